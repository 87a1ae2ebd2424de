#include "provio_fixture.h"

#include "build_key.h"
#include "lumbra.h"

namespace provio_test {

void WriteTable(const std::string& path, const std::vector<Proverb>& rows) {
    provio::LumbraEngine engine;
    ASSERT_TRUE(engine.DbCreate(path, {{"ENGLISCH", 'C', 80}, {"DEUTSCH", 'C', 80}, {"GRUPPE", 'C', 3}}));
    ASSERT_TRUE(engine.DbOpen(path));
    engine.DbSetKey(provio::kBuildScrambleKey);
    for (const Proverb& row : rows) {
        engine.DbSetField("ENGLISCH", row.english);
        engine.DbSetField("DEUTSCH", row.german);
        engine.DbSetField("GRUPPE", row.group);
        ASSERT_TRUE(engine.DbAppend());
        if (row.flagged) engine.DbSetDeleted(engine.DbCount() - 1);
    }
    engine.DbClose();
}

std::vector<Proverb> ReadTable(const std::string& path) {
    provio::LumbraEngine engine;
    std::vector<Proverb> rows;
    if (!engine.DbOpen(path)) return rows;
    engine.DbSetKey(provio::kBuildScrambleKey);
    for (int32_t n = 0; n < engine.DbCount(); ++n) {
        const int result = engine.DbRead(n);
        rows.push_back({engine.DbGetField("ENGLISCH"), engine.DbGetField("DEUTSCH"),
                        engine.DbGetField("GRUPPE"), result == provio::kRecordDeleted});
    }
    return rows;
}

std::vector<Proverb> NumberedProverbs(int count) {
    std::vector<Proverb> rows;
    for (int n = 0; n < count; ++n) {
        rows.push_back({"English " + std::to_string(n), "Deutsch " + std::to_string(n),
                        std::to_string(n % 256)});
    }
    return rows;
}

std::string Line(const std::string& text, bool flagged) {
    return std::string(flagged ? "*" : " ") + "\t" + text;
}

void ProvioTest::TearDown() {
    if (HasFailure()) Screenshot("failure");
    program.reset();
}

void ProvioTest::Start() {
    // Wine has a built-in CTL3D32 of its own; the program's own library beside it must win.
    static const bool overridden = [] {
        wt::RegWrite("Software\\Wine\\DllOverrides", "ctl3d32", "native,builtin");
        return true;
    }();
    (void)overridden;
    program.emplace(wt::Program::Start(wt::BinPath("provio.exe"), "", dir.Path()));
    main = wt::WaitForWindow({kMainTitle, "TorvaneClass", program->Pid()}, 15000);
    ASSERT_NE(main, nullptr) << "no main window";
    wt::Settle(300);
}

void ProvioTest::Quit() {
    Command(1009);
    ASSERT_TRUE(program->WaitExit(10000));
}

void ProvioTest::SelectLine(int line) const {
    wt::Send(EnglishList(), LB_SETCURSEL, line);
    wt::Send(GermanList(), LB_SETCURSEL, line);
}

void ProvioTest::Command(int id) const {
    wt::Command(main, id);
}

void ProvioTest::ListKey(WORD key) const {
    wt::Activate(main);
    wt::Settle(100);
    wt::PressKey(key);
    wt::Settle(300);
}

HWND ProvioTest::WaitDialog(const std::string& title, int timeoutMs) const {
    return wt::WaitForWindow({title, "#32770", program->Pid()}, timeoutMs);
}

std::string ProvioTest::BoxText(HWND box) {
    return wt::Text(wt::Control(box, 0xFFFF));
}

void ProvioTest::Press(HWND dialog, int buttonId) {
    HWND button = wt::Control(dialog, buttonId);
    ASSERT_NE(button, nullptr) << "no button " << buttonId;
    wt::Click(button);
    EXPECT_TRUE(wt::WaitForWindowGone(dialog, 10000));
    wt::Settle(200);
}

bool ProvioTest::WaitLines(const std::vector<std::string>& lines, int timeoutMs) const {
    return wt::WaitUntil([&] { return EnglishLines() == lines; }, timeoutMs);
}

void ProvioTest::Screenshot(const std::string& name) const {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    wt::SaveScreenshot(wt::ArtifactDir() + "\\provio-" + info->test_suite_name() + "-" +
                       info->name() + "-" + name + ".bmp");
}

}  // namespace provio_test
