// Entry point of every Windows test: GoogleTest plus a screenshot of the screen whenever a
// test fails, saved under the artefact directory with the test's name.
#include "testing/harness/harness.h"

#include <gtest/gtest.h>

namespace {

class ScreenshotOnFailure : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!info.result()->Failed()) return;
        std::string name = std::string(info.test_suite_name()) + "." + info.name();
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
        std::string path = wt::ArtifactDir() + "\\" + name + ".bmp";
        if (wt::SaveScreenshot(path)) printf("screenshot: %s\n", path.c_str());
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wt::ClaimDesktop();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenshotOnFailure);
    return RUN_ALL_TESTS();
}
