// lexomo from its zip: it copies its prepared settings into the Windows directory, draws its
// background picture, opens a shipped set, and a perfect exercise earns a picture drawn through
// DIB_DLL (a BMP file) and through CONV_GIF (a GIF file).
#include <gtest/gtest.h>

#include <set>

#include "lexomo/resources/resource.h"
#include "testing/downloads/downloads.h"
#include "testing/harness/harness.h"

namespace downloads_test {
namespace {

const char kFrameTitle[] = "Lexomo f\xFCr Windows 95 V2.01";
const char kPictureRewardTitle[] =
    "Und jetzt ein h\xFC"
    "bsches Bild ";

// Different colours in the middle of a window's client area, where a centred picture lies: a
// plain window has one or two, the shipped pictures have more than a hundred.
size_t ColoursInTheMiddle(HWND window) {
    RECT client = wt::ClientRect(window);
    POINT middle = {(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    ClientToScreen(window, &middle);
    const RECT area = {middle.x - 100, middle.y - 50, middle.x + 100, middle.y + 50};
    const std::vector<uint32_t> pixels = wt::CapturePixels(area);
    return std::set<uint32_t>(pixels.begin(), pixels.end()).size();
}

constexpr size_t kPictureColours = 16;

// As a click of the button: the owner-drawn buttons send their command.
void Press(HWND window, int id) {
    wt::Post(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
             reinterpret_cast<LPARAM>(wt::Control(window, id)));
}

void SetParameter(const std::string& key, const std::string& value) {
    wt::IniWrite("lexomo.ini", "Parameter", key, value);
}

TEST(LexomoDownload, OpensASetAndShowsARewardPictureThroughEachPictureLibrary) {
    const std::string folder = ProgramFolder("lexomo");
    for (const char* file : {"lexomo.exe", "DIB_DLL.dll", "CONV_GIF.dll"})
        EXPECT_EQ(WrongMachine(folder + "\\" + file), "");
    wt::Program lexomo = wt::Program::Start(folder + "\\lexomo.exe", "", folder);
    HWND frame = wt::WaitForWindow(kFrameTitle, lexomo.Pid(), Patience());
    ASSERT_NE(frame, nullptr);
    // The background picture, a BMP file beside the program.
    EXPECT_TRUE(wt::WaitUntil([&] { return ColoursInTheMiddle(frame) >= kPictureColours; }, Patience()))
        << "no background picture";
    wt::Screenshot("downloads-" + Arch() + "-lexomo");

    const std::string set = wt::IniRead("lexomo.ini", "Menues", "Men101");
    ASSERT_FALSE(set.empty()) << "the prepared settings did not reach the Windows directory";
    // One task, rewarded with the one picture of the list, quietly.
    SetParameter("Sound", "0");
    SetParameter("Aufgaben", "1");
    SetParameter("Belohnungsart", "0");
    wt::IniWrite("lexomo.ini", "Bilder", "Anzahl", "1");
    for (const char* picture : {"sonne.bmp", "drache.gif"}) {
        SCOPED_TRACE(picture);
        wt::IniWrite("lexomo.ini", "Bilder", "Bild0", picture);
        wt::Command(frame, IDM_MEN101);
        HWND exercise = wt::WaitForDialog(set, lexomo.Pid(), Patience());
        ASSERT_NE(exercise, nullptr);
        HWND question = wt::Control(exercise, IDC_EXERCISE_QUESTION);
        ASSERT_TRUE(wt::WaitUntil([&] { return !wt::Text(question).empty(); }, Patience()));
        wt::SetText(wt::Control(exercise, IDC_EXERCISE_ANSWER), wt::Text(question));
        Press(exercise, IDOK);
        HWND praise = wt::Control(exercise, IDC_EXERCISE_COMMENT);
        ASSERT_TRUE(wt::WaitUntil([&] { return !wt::Text(praise).empty(); }, Patience()));
        Press(exercise, IDOK);

        HWND reward = wt::WaitForDialog(kPictureRewardTitle, lexomo.Pid(), Patience());
        ASSERT_NE(reward, nullptr);
        EXPECT_TRUE(
            wt::WaitUntil([&] { return ColoursInTheMiddle(reward) >= kPictureColours; }, Patience()))
            << ColoursInTheMiddle(reward) << " colours";
        wt::Screenshot("downloads-" + Arch() + "-lexomo-" + picture);
        Press(reward, IDOK);
        ASSERT_TRUE(wt::WaitForWindowGone(reward, Patience()));
        // The exercise is over once the trainer has reset its count of praised tasks.
        EXPECT_TRUE(wt::WaitUntil([] { return wt::IniRead("lexomo.ini", "Parameter", "Lobe") == "0"; },
                                  Patience()));
    }
    wt::Post(frame, WM_CLOSE);
    EXPECT_TRUE(lexomo.WaitExit(Patience()));
}

}  // namespace
}  // namespace downloads_test
