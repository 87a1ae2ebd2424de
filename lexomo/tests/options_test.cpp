// The options sheet and the praise editor of the running trainer: what each page shows, what
// its rules allow, and what is written only when the sheet is confirmed.
#include "lexomo/tests/lexomo_driver.h"

#include <algorithm>
#include <climits>

#include <commctrl.h>
#include <gtest/gtest.h>

namespace lexomo_test {
namespace {

// Each test calls trainer_.Start() first, then drives the options sheet through these helpers by
// window messages.
class LexomoOptions : public ::testing::Test {
protected:
    // Sends the settings menu command to the main window and looks for the sheet by its title. A
    // null result means the sheet never appeared, so callers ASSERT on it before using it.
    HWND OpenSheet() {
        wt::Command(trainer_.Frame(), IDM_SETTINGS);
        HWND sheet = trainer_.WaitFor(kOptionsTitle);
        // wt::Handled is called only for a sheet that was found; a null handle skips it.
        if (sheet) wt::Handled(sheet);
        return sheet;
    }
    // PSM_SETCURSEL takes a zero-based tab index. A property sheet creates a page's dialog when
    // that page is first selected, so PSM_GETCURRENTPAGEHWND is asked only after Handled, when the
    // page now shown exists.
    HWND ShowPage(HWND sheet, int index) {
        wt::Send(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
        wt::Handled(sheet);
        return reinterpret_cast<HWND>(wt::Send(sheet, PSM_GETCURRENTPAGEHWND));
    }
    // Closing with IDOK is what makes the pages store their values. ASSERT_TRUE in this void
    // helper ends only the helper; the calling test goes on.
    void Confirm(HWND sheet) {
        ASSERT_TRUE(trainer_.Close(sheet, IDOK));
        // The main window finishes the command that opened the sheet before its next message.
        wt::Handled(trainer_.Frame());
    }

    Trainer trainer_;
};

// Cancel writes nothing, even after a click on the page. OK writes only what the shown pages hold:
// confirming at once stores the reward kind from page 0, but no key of the method or counts page.
TEST_F(LexomoOptions, PagesWriteOnlyWhenShownAndConfirmed) {
    ASSERT_TRUE(trainer_.Start());
    HWND sheet = OpenSheet();
    ASSERT_TRUE(sheet);
    // The button with the Apply id carries the text "Hilfe" and stays enabled.
    EXPECT_EQ(wt::Text(wt::Control(sheet, ID_APPLY_NOW)), "Hilfe");
    EXPECT_TRUE(wt::IsEnabled(wt::Control(sheet, ID_APPLY_NOW)));
    EXPECT_EQ(wt::Text(wt::Control(sheet, IDCANCEL)), "Abbruch");
    HWND page = ShowPage(sheet, 0);
    // The pictures choice is checked although no key is stored.
    EXPECT_TRUE(wt::IsChecked(wt::Control(page, IDC_REWARD_PICTURES)));  // "Bilder" with no key
    wt::Click(wt::Control(page, IDC_REWARD_JOKES));
    // The jokes click is dropped with Cancel: Get still reports "<missing>", its answer for an
    // absent key.
    ASSERT_TRUE(trainer_.Close(sheet, IDCANCEL));
    EXPECT_EQ(trainer_.Get("Belohnungsart"), "<missing>");

    sheet = OpenSheet();
    ASSERT_TRUE(sheet);
    // Confirming without a change writes "0", the pictures choice shown on page 0.
    Confirm(sheet);
    EXPECT_EQ(trainer_.Get("Belohnungsart"), "0");      // rewards turn from none to pictures
    EXPECT_EQ(trainer_.Get("Zentriere"), "<missing>");  // page 2 never shown
    EXPECT_EQ(trainer_.Get("Aufgaben"), "<missing>");
}

// The four page titles fit one row of tabs in the pages' font, and the sheet is no taller
// than the pages need: every page lies whole inside the tab frame, above the buttons.
TEST_F(LexomoOptions, TheFourTitlesShareOneRowOfTabsAndEveryPageFits) {
    ASSERT_TRUE(trainer_.Start());
    HWND sheet = OpenSheet();
    ASSERT_TRUE(sheet);
    // PSM_GETTABCONTROL gives the sheet's tab control, whose item count and row count are checked.
    HWND tabs = reinterpret_cast<HWND>(wt::Send(sheet, PSM_GETTABCONTROL));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(wt::Send(tabs, TCM_GETITEMCOUNT), 4);
    EXPECT_EQ(wt::Send(tabs, TCM_GETROWCOUNT), 1);
    RECT frame, ok;
    GetWindowRect(tabs, &frame);
    GetWindowRect(wt::Control(sheet, IDOK), &ok);
    // Both rectangles are in screen coordinates, so the tab frame must end above the OK button.
    EXPECT_LE(frame.bottom, ok.top);
    // TCM_GETITEMRECT writes into the memory its lParam points to. That memory must live in the
    // trainer's process, so the RECT goes through a buffer there and is read back.
    RemoteBuffer buffer(sheet, sizeof(RECT));
    wt::Send(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(buffer.Address()));
    RECT tab;
    buffer.Read(&tab, sizeof tab);
    // INT_MAX makes the first page's spare always replace it.
    int leastSpare = INT_MAX;
    for (int index = 0; index < 4; ++index) {
        HWND page = ShowPage(sheet, index);
        ASSERT_TRUE(page) << index;
        RECT area;
        GetWindowRect(page, &area);
        EXPECT_GE(area.top, frame.top) << index;
        EXPECT_LE(area.bottom, frame.bottom) << index;
        // Starting at the page top makes a page without children count its whole height as spare.
        int lowest = area.top;
        // Only direct children are walked, by GW_CHILD and then GW_HWNDNEXT; controls nested
        // deeper are not counted.
        for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT control;
            GetWindowRect(child, &control);
            lowest = std::max(lowest, static_cast<int>(control.bottom));
        }
        EXPECT_LE(lowest, area.bottom) << "page " << index + 1 << " is cut off";
        // Spare is the page bottom minus the lowest control bottom. For example, a page ending at
        // 400 with its lowest control at 380 leaves 20.
        leastSpare = std::min(leastSpare, static_cast<int>(area.bottom) - lowest);
    }
    // The tallest page leaves less than a row of tabs free: no room kept for a second row.
    EXPECT_LT(leastSpare, tab.bottom - tab.top);
    ASSERT_TRUE(trainer_.Close(sheet, IDCANCEL));
}

// Before Start, the keys make random order on, repetitions off and the display time empty.
TEST_F(LexomoOptions, MethodPageKeepsRepetitionsAndTakesDigitsOnly) {
    trainer_.Set("Zuf\xE4llig", "1");
    trainer_.Set("Wiederholungen", "0");
    trainer_.Set("Zeittakt", "");
    ASSERT_TRUE(trainer_.Start());
    HWND sheet = OpenSheet();
    ASSERT_TRUE(sheet);
    HWND page = ShowPage(sheet, 1);
    HWND random = wt::Control(page, IDC_METHOD_RANDOM);
    HWND repetitions = wt::Control(page, IDC_METHOD_REPETITIONS);
    EXPECT_TRUE(wt::IsChecked(random));
    EXPECT_FALSE(wt::IsChecked(repetitions));
    EXPECT_FALSE(
        wt::IsChecked(wt::Control(page, IDC_METHOD_CENTRED)));  // "Zentriere" missing reads 0 here

    // Turning random off turns repetitions on by itself.
    wt::Click(random);
    EXPECT_FALSE(wt::IsChecked(random));
    EXPECT_TRUE(wt::IsChecked(repetitions));
    // With random off, unchecking repetitions brings a box titled "Lexomo", and the box stays
    // checked after it is closed.
    wt::Click(repetitions);
    HWND box = trainer_.WaitFor("Lexomo");
    ASSERT_TRUE(box);
    EXPECT_NE(wt::MessageBoxText(box).find("muß diese Funktion eingeschaltet bleiben"),
              std::string::npos);
    ASSERT_TRUE(trainer_.Close(box, IDOK));
    EXPECT_TRUE(wt::IsChecked(repetitions));

    // Clicking the middle of the field gives it the focus for the typed keys. EM_SETSEL 0, -1
    // selects everything, so the typing replaces the old text.
    HWND time = wt::Control(page, IDC_METHOD_DISPLAY_TIME);
    RECT field = wt::ClientRect(time);
    wt::ClickAt(time, field.right / 2, field.bottom / 2);
    wt::Send(time, EM_SETSEL, 0, -1);
    wt::TypeText("12a3");
    // The letter is refused, so "12a3" arrives as "123". The wait allows for the keys being
    // processed after TypeText returns.
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::Text(time) == "123"; }, 5000)) << wt::Text(time);
    wt::PressKey(VK_BACK);
    EXPECT_EQ(wt::Text(time), "123");

    // Confirming stores the display time as typed, the swapped method switches, "0" for the
    // missing centring key, and "0" for Lernmethode, which was never set.
    Confirm(sheet);
    EXPECT_EQ(trainer_.Get("Zeittakt"), "123");
    EXPECT_EQ(trainer_.Get("Zuf\xE4llig"), "0");
    EXPECT_EQ(trainer_.Get("Wiederholungen"), "1");
    EXPECT_EQ(trainer_.Get("Zentriere"), "0");
    EXPECT_EQ(trainer_.Get("Lernmethode"), "0");
}

// The counts page (index 2) starts empty when no key exists. Its texts are stored verbatim, even
// words such as "zwei".
TEST_F(LexomoOptions, CountsAreStoredAsTyped) {
    ASSERT_TRUE(trainer_.Start());
    HWND sheet = OpenSheet();
    ASSERT_TRUE(sheet);
    HWND page = ShowPage(sheet, 2);
    EXPECT_EQ(wt::Text(wt::Control(page, IDC_COUNTS_TASKS)), "");
    wt::SetText(wt::Control(page, IDC_COUNTS_TASKS), "12");
    wt::SetText(wt::Control(page, IDC_COUNTS_JOKES), "zwei");
    Confirm(sheet);
    EXPECT_EQ(trainer_.Get("Aufgaben"), "12");
    EXPECT_EQ(trainer_.Get("Witze"), "zwei");
}

TEST_F(LexomoOptions, BackgroundPageSetsThePictureAndTheMainWindowRepaints) {
    // Only q8.bmp is copied in. The list holds two names from AnzahlHinter=2, Bild1 and Bild2, and
    // neither file exists in the folder.
    trainer_.Dir().Copy(wt::SourcePath("lexomo/tests/fixtures/q8.bmp"));
    trainer_.Set("Hintergrundbild", "q8.bmp");
    trainer_.Ini("Bilder", "AnzahlHinter", "2");
    trainer_.Ini("Bilder", "Bild1", "zebra.bmp");
    trainer_.Ini("Bilder", "Bild2", "fehlt.bmp");
    HWND frame = trainer_.Start();
    ASSERT_TRUE(frame);
    // A pixel inside the centred 33 x 21 picture: red while it is drawn.
    RECT client = wt::ClientRect(frame);
    // For a client area of 640 x 480, the point is ((640 - 33) / 2 + 4, (480 - 21) / 2 + 4) =
    // (307, 233): four pixels into the picture's top-left quarter, away from any rounding at its
    // edge.
    POINT inside = {(client.right - 33) / 2 + 4, (client.bottom - 21) / 2 + 4};
    ClientToScreen(frame, &inside);
    auto pixel = [&] {
        return wt::CapturePixels(RECT{inside.x, inside.y, inside.x + 1, inside.y + 1})[0];
    };
    // WaitUntil retries until the main window has painted the picture.
    ASSERT_TRUE(wt::WaitUntil([&] { return pixel() == 0xFF0000u; })) << std::hex << pixel();

    HWND sheet = OpenSheet();
    ASSERT_TRUE(sheet);
    HWND page = ShowPage(sheet, 3);
    EXPECT_EQ(wt::Text(wt::Control(page, IDC_BACKGROUND_NAME)), "q8.bmp");
    HWND list = wt::Control(page, IDC_BACKGROUND_LIST);
    // The names come out alphabetically, not in the Bild1, Bild2 order.
    EXPECT_EQ(wt::ListItems(list), (std::vector<std::string>{"fehlt.bmp", "zebra.bmp"}));
    trainer_.PressButton(page, IDC_BACKGROUND_SET);  // nothing selected: nothing happens
    EXPECT_EQ(wt::Text(wt::Control(page, IDC_BACKGROUND_NAME)), "q8.bmp");
    // Index 0 selects "fehlt.bmp", and Set copies it into the name field.
    wt::Send(list, LB_SETCURSEL, 0);
    trainer_.PressButton(page, IDC_BACKGROUND_SET);
    EXPECT_EQ(wt::Text(wt::Control(page, IDC_BACKGROUND_NAME)), "fehlt.bmp");
    Confirm(sheet);
    EXPECT_EQ(trainer_.Get("Hintergrundbild"), "fehlt.bmp");
    // Written 1, reset by the main window.
    EXPECT_TRUE(wt::WaitUntil([&] { return trainer_.Get("Changed") == "0"; }, 5000)) << trainer_.Get("Changed");
    // After the confirmed switch to a file that does not exist, the pixel turns 0x808080 and no
    // longer shows the red quarter.
    EXPECT_TRUE(wt::WaitUntil([&] { return pixel() == 0x808080u; })) << std::hex << pixel();
}

// Five old Lob keys sit beside Anzahl=0, and the editor starts empty: Anzahl, not the keys
// present, decides how many are loaded.
TEST(LexomoOwnPraise, SortsAndStoresInListOrder) {
    Trainer trainer;
    for (int i = 1; i <= 5; ++i) trainer.Ini("Lobe", "Lob" + std::to_string(i), "alt");
    trainer.Ini("Lobe", "Anzahl", "0");
    ASSERT_TRUE(trainer.Start());
    wt::Command(trainer.Frame(), IDM_OWN_PRAISE);
    HWND editor = trainer.WaitFor("Eigene Lobe eingeben");
    ASSERT_TRUE(editor);
    HWND list = wt::Control(editor, IDC_PRAISE_LIST);
    EXPECT_EQ(wt::ListCount(list), 0);
    // Each Add clears the entry field, ready for the next text.
    for (const char* text : {"Super", "Klasse", "Toll"}) {
        wt::SetText(wt::Control(editor, IDC_PRAISE_NEW), text);
        trainer.PressButton(editor, IDC_PRAISE_ADD);
        EXPECT_EQ(wt::Text(wt::Control(editor, IDC_PRAISE_NEW)), "");
    }
    // The list keeps its items sorted, and the last one added, "Toll" at index 2, stays selected.
    EXPECT_EQ(wt::ListItems(list), (std::vector<std::string>{"Klasse", "Super", "Toll"}));
    EXPECT_EQ(wt::ListSelection(list), 2);
    wt::Send(list, LB_SETCURSEL, 0);
    trainer.PressButton(editor, IDC_PRAISE_DELETE);  // "Klasse" goes
    // OK renumbers the list from Lob1 and sets Anzahl to its count, here 2. Keys above that count
    // are left as they were.
    ASSERT_TRUE(trainer.Close(editor, IDOK));
    EXPECT_EQ(wt::IniRead("lexomo.ini", "Lobe", "Lob1"), "Super");
    EXPECT_EQ(wt::IniRead("lexomo.ini", "Lobe", "Lob2"), "Toll");
    EXPECT_EQ(wt::IniRead("lexomo.ini", "Lobe", "Lob3"), "alt");  // stays, unused
    EXPECT_EQ(wt::IniRead("lexomo.ini", "Lobe", "Anzahl"), "2");
}

TEST(LexomoSmallDialogs, SoundAndTextColourWriteOnlyWhenConfirmed) {
    Trainer trainer;
    trainer.Set("Sound", "0");
    ASSERT_TRUE(trainer.Start());
    // Cancel runs first, so the stored "0" is seen unchanged before OK writes "1".
    for (const char* button : {"cancel", "ok"}) {
        SCOPED_TRACE(button);
        wt::Command(trainer.Frame(), IDM_SOUND);
        HWND sound = trainer.WaitFor("Sound");
        ASSERT_TRUE(sound);
        EXPECT_FALSE(wt::IsChecked(wt::Control(sound, IDC_SOUND_ON)));
        wt::Click(wt::Control(sound, IDC_SOUND_ON));
        // The first letter of the name tells OK from Cancel.
        ASSERT_TRUE(trainer.Close(sound, button[0] == 'o' ? IDOK : IDCANCEL));
        EXPECT_EQ(trainer.Get("Sound"), button[0] == 'o' ? "1" : "0");
    }

    // No [Farben] keys: the colour dialog starts on white; OK stores it and the custom colours.
    wt::Command(trainer.Frame(), IDM_TEXT_COLOUR);
    // "#32770" is the window class of standard dialogs. The process id limits the search to the
    // trainer's windows, which finds the colour dialog.
    wt::WindowQuery query;
    query.className = "#32770";
    query.pid = trainer.Pid();
    HWND colour = wt::WaitForWindow(query);
    ASSERT_TRUE(colour);
    ASSERT_TRUE(trainer.Close(colour, IDOK));
    // The dialog is gone before the program has stored its choice; the text colour comes last.
    wt::WaitUntil([] { return !wt::IniRead("lexomo.ini", "Farben", "Blau").empty(); }, 3000);
    for (const char* key : {"Rot", "Gruen", "Blau"}) {
        EXPECT_EQ(wt::IniRead("lexomo.ini", "Farben", key), "255") << key;
        // Custom colour slot 15 holds the same white, under "Rot15", "Gruen15" and "Blau15".
        EXPECT_EQ(wt::IniRead("lexomo.ini", "CustomColors", std::string(key) + "15"), "255") << key;
    }
}

// Each round runs a one-task exercise answered rightly, once for each reward kind. The picture is
// a damaged file and no joke files exist.
TEST(LexomoRewardDialogs, DamagedOrMissingFilesShowNothingAndGoOn) {
    Trainer trainer;
    trainer.UseSet("Men101", "hund.txt", "Hund\r\n");
    trainer.Set("Aufgaben", "1");
    trainer.Set("Sound", "1");  // no sound files here: silent
    trainer.Set("Witze", "3");  // no joke files either
    trainer.Dir().Copy(wt::SourcePath("lexomo/tests/fixtures/truncated.bmp"));
    trainer.Ini("Bilder", "Anzahl", "1");
    trainer.Ini("Bilder", "Bild0", "truncated.bmp");
    HWND frame = trainer.Start();
    ASSERT_TRUE(frame);
    struct Case {
        const char* kind;
        const char* title;
    } cases[] = {{"0", kPictureRewardTitle}, {"1", kJokeRewardTitle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The reward kind is stored before each exercise is started.
        trainer.Set("Belohnungsart", c.kind);
        wt::Command(frame, IDM_MEN101);
        HWND exercise = trainer.WaitFor(kExerciseTitle);
        ASSERT_TRUE(exercise);
        trainer.Answer(exercise, "Hund");
        trainer.PressButton(exercise, IDOK);
        HWND reward = trainer.WaitFor(c.title);
        ASSERT_TRUE(reward);
        // The whole dialog is invalidated, so the damaged picture must go through painting.
        InvalidateRect(reward, nullptr, TRUE);
        wt::Painted(reward);
        ASSERT_TRUE(trainer.Close(reward, IDOK));
        // After the reward is closed, the test waits for the Lobe key to read "0".
        EXPECT_TRUE(wt::WaitUntil([&] { return trainer.Get("Lobe") == "0"; }, 5000)) << trainer.Get("Lobe");
    }
    // The main window still exists after both rounds.
    EXPECT_TRUE(IsWindow(frame));
}

}  // namespace
}  // namespace lexomo_test
