// The options dialog and the settings file "provio.set".
#include "provio/tests/provio_fixture.h"

#include "provio/app/settings.h"

namespace provio_test {
namespace {

// Every test begins with a 10-row table and calls Start itself, so a test can first write a
// provio.set for the program to read.
class OptionsTest : public ProvioTest {
protected:
    void SetUp() override { UseTable(NumberedProverbs(10)); }
    std::string GroupCaptionIn(int command, const std::string& title) const {
        Command(command);
        HWND dialog = WaitDialog(title);
        // Without a dialog, the returned text names the title, so a failing expectation shows
        // which dialog never came.
        if (!dialog) return "(no dialog " + title + ")";
        std::string caption = wt::Text(wt::Control(dialog, IDC_GROUP3));
        Press(dialog, IDCANCEL);
        return caption;
    }
    // Types a name for the third group in the options dialog and leaves it with button.
    bool RenameThirdGroup(const std::string& name, int button) const {
        Command(IDM_OPTIONS);
        HWND dialog = WaitDialog("Optionen");
        if (!dialog) return false;
        wt::SetText(wt::Control(dialog, IDC_GROUP3), name);
        Press(dialog, button);
        return true;
    }
    // The result of Assign is ignored here; a failed assign then shows up as wrong field values.
    static provio::SettingsRecord Record(const std::string& bytes) {
        provio::SettingsRecord record;
        record.Assign(bytes);
        return record;
    }
};

TEST_F(OptionsTest, ARenamedGroupShowsEverywhereAndReachesTheFileAtExit) {
    Start();
    Command(IDM_OPTIONS);
    HWND dialog = WaitDialog("Optionen");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(wt::IsChecked(wt::Control(dialog, IDC_OPTIONS_COPY_ALL)));
    EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_GROUP3)), "Gruppe3");
    EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_OPTIONS_TASK_TITLE)), "Arbeitsblatt Provio");
    EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_OPTIONS_BOOKMARK_TITLE)), "Provio <-> Sprichw\xF6rter");
    // The edit takes at most 10 characters, exactly the length of "Tiere & Co".
    EXPECT_EQ(wt::Send(wt::Control(dialog, IDC_GROUP3), EM_GETLIMITTEXT), 10);
    Screenshot("options");
    // Ten characters, the edit's whole room, with an "&" that a caption must show, not hide.
    wt::SetText(wt::Control(dialog, IDC_GROUP3), "Tiere & Co");
    wt::SetText(wt::Control(dialog, IDC_OPTIONS_FOOTER), "Fu\xDFzeile");
    wt::Send(wt::Control(dialog, IDC_OPTIONS_COPY_ALL), BM_SETCHECK, BST_UNCHECKED);
    wt::Send(wt::Control(dialog, IDC_OPTIONS_COPY_GERMAN), BM_SETCHECK, BST_CHECKED);
    Press(dialog, IDOK);

    // The caption shows "&&", so the label shows a literal ampersand and underlines nothing, while
    // the file keeps the single "&".
    EXPECT_EQ(GroupCaptionIn(IDM_NEW, "Neues Sprichwort"), "Tiere && Co");
    SelectLine(0);
    EXPECT_EQ(GroupCaptionIn(IDM_EDIT, "Sprichwort editieren"), "Tiere && Co");
    EXPECT_EQ(GroupCaptionIn(IDM_DELETE_GROUPS, "Gruppen l\xF6schen"), "Tiere && Co");
    // OK alone writes no file; the settings reach the file when the program quits.
    EXPECT_FALSE(dir.Exists("provio.set"));

    // The new copy mode holds at once.
    SelectLine(2);
    Command(IDM_COPY);
    // With only the German box checked, copying the selected line puts just its German text on the
    // clipboard.
    EXPECT_TRUE(wt::WaitUntil([] { return wt::ClipboardText() == "Deutsch 2"; }))
        << wt::ClipboardText();

    Quit();
    const std::string bytes = dir.Read("provio.set");
    ASSERT_EQ(bytes.size(), 400u);
    provio::SettingsRecord saved = Record(bytes);
    // The German-only choice is stored as copy mode 2; GroupName counts from 0, so 2 is the third
    // group.
    EXPECT_EQ(saved.CopyMode(), 2);
    EXPECT_EQ(saved.GroupName(2), "Tiere & Co");
    EXPECT_EQ(saved.Footer(), "Fu\xDFzeile");
}

TEST_F(OptionsTest, AbbruchTakesNothingOverAndSaveWritesAtOnce) {
    Start();
    ASSERT_TRUE(RenameThirdGroup("Verworfen", IDCANCEL));
    // The save command writes the file at once, with the default name still in place because the
    // cancel dropped the rename.
    Command(IDM_SAVE_OPTIONS);
    EXPECT_TRUE(wt::WaitUntil([&] { return dir.Exists("provio.set"); }));
    EXPECT_EQ(Record(dir.Read("provio.set")).GroupName(2), "Gruppe3");
}

TEST_F(OptionsTest, AChangeReachesTheFileWhenTheWindowsSessionEnds) {
    Start();
    ASSERT_TRUE(RenameThirdGroup("Sitzung", IDOK));
    // A shut-down that another program refused ends nothing.
    wt::Send(main, WM_ENDSESSION, FALSE, 0);
    EXPECT_FALSE(dir.Exists("provio.set"));
    // When the session ends, Windows ends the program after this message: its message loop
    // never ends, so the settings are written now or not at all.
    wt::Send(main, WM_ENDSESSION, TRUE, 0);
    ASSERT_TRUE(dir.Exists("provio.set"));
    EXPECT_EQ(Record(dir.Read("provio.set")).GroupName(2), "Sitzung");
    // The process is ended here, as the comment above says Windows does after the message.
    program->Kill();
}

TEST_F(OptionsTest, AShortSettingsFileIsIgnored) {
    provio::SettingsRecord record;
    provio::DefaultSettings(record, {"a", "b", "c"});
    record.SetGroupName(2, "Kurz");
    record.SetCopyMode(1);
    // One byte short of the 400 a settings file holds, so the program starts with its defaults and
    // ignores the changed name and copy mode.
    dir.Write("provio.set", record.ByteString().substr(0, 399));
    Start();
    Command(IDM_OPTIONS);
    HWND dialog = WaitDialog("Optionen");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(wt::Text(wt::Control(dialog, IDC_GROUP3)), "Gruppe3");
    EXPECT_TRUE(wt::IsChecked(wt::Control(dialog, IDC_OPTIONS_COPY_ALL)));
    Press(dialog, IDCANCEL);
    Quit();
    // On quitting, the short file is replaced by a whole 400-byte one.
    EXPECT_EQ(dir.Read("provio.set").size(), 400u);
}

TEST_F(OptionsTest, ASettingsFileThatCannotBeReplacedStaysWhole) {
    provio::SettingsRecord record;
    provio::DefaultSettings(record, {"a", "b", "c"});
    record.SetGroupName(2, "Alt");
    dir.Write("provio.set", record.ByteString());
    // The side file cannot be created: a directory holds its name.
    ASSERT_TRUE(CreateDirectoryA(dir.File("provio.set.neu").c_str(), nullptr));
    Start();
    // The existing file was read, since its group name shows in the dialog.
    EXPECT_EQ(GroupCaptionIn(IDM_NEW, "Neues Sprichwort"), "Alt");
    Command(IDM_OPTIONS);
    HWND dialog = WaitDialog("Optionen");
    ASSERT_NE(dialog, nullptr);
    wt::SetText(wt::Control(dialog, IDC_GROUP3), "Neu");
    Press(dialog, IDOK);
    Quit();
    // The failed save still ends the program with exit code 0 and leaves the old file byte for
    // byte as it was.
    EXPECT_EQ(program->ExitCode(), 0u);
    EXPECT_EQ(dir.Read("provio.set"), record.ByteString());
    RemoveDirectoryA(dir.File("provio.set.neu").c_str());
}

}  // namespace
}  // namespace provio_test
