// Screenshots of the trainer's windows with the shipped pictures, saved for the eye in the
// artefact folder: the main window, an exercise, the wrong-answer dialog, both rewards, every
// options page and the small dialogs.
#include "lexomo/tests/lexomo_driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace lexomo_test {
namespace {

// Copies every entry of the media folder that is not a directory, then the one joke text.
// ASSERT_NE in this void helper ends only the helper.
void CopyShippedMedia(const wt::TempDir& dir) {
    const std::string folder = wt::SourcePath("lexomo/data/media");
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            dir.Copy(folder + "\\" + found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    dir.Copy(wt::SourcePath("lexomo/data/witz1.txt"));
}

// The first reward picture of the shipped settings.
std::string ShippedPicture() {
    // Reads Bild0 of the shipped settings. A missing key gives an empty name.
    char name[MAX_PATH] = {};
    GetPrivateProfileStringA("Bilder", "Bild0", "", name, MAX_PATH,
                             wt::SourcePath("lexomo/data/lexomo.ini").c_str());
    return name;
}

TEST(LexomoScreens, SavesTheWindowsForTheEye) {
    Trainer trainer;
    CopyShippedMedia(trainer.Dir());
    trainer.Set("Hintergrundbild", "lexomo.bmp");
    trainer.UseSet("Men101", "tiere.txt", "Hund\r\nKatze\r\n");
    trainer.Set("Aufgaben", "1");
    trainer.Set("Witze", "1");
    trainer.Ini("Bilder", "Anzahl", "1");
    trainer.Ini("Bilder", "Bild0", ShippedPicture());
    trainer.Ini("Bilder", "AnzahlHinter", "2");
    trainer.Ini("Bilder", "Bild1", "lexomo.bmp");
    trainer.Ini("Bilder", "Bild2", ShippedPicture());
    trainer.Ini("Lobe", "Anzahl", "1");
    trainer.Ini("Lobe", "Lob1", "Super gemacht!");
    trainer.Ini("Farben", "Rot", "255");
    trainer.Ini("Farben", "Gruen", "255");
    trainer.Ini("Farben", "Blau", "0");
    HWND frame = trainer.Start();
    ASSERT_TRUE(frame);
    // Each screenshot is taken in the state the steps above leave.
    trainer.Screenshot("main");

    struct Reward {
        const char* kind;
        const char* title;
        const char* shot;
    } rewards[] = {{"0", kPictureRewardTitle, "picture-reward"}, {"1", kJokeRewardTitle, "joke-reward"}};
    for (const Reward& reward : rewards) {
        trainer.Set("Belohnungsart", reward.kind);
        wt::Command(frame, IDM_MEN101);
        HWND exercise = trainer.WaitFor(kExerciseTitle);
        ASSERT_TRUE(exercise);
        // Only the pictures round adds the wrong answer "Hnud" and the shots of the exercise, the
        // wrong-answer dialog and the praise.
        if (reward.kind[0] == '0') {
            wt::SetText(wt::Control(exercise, IDC_EXERCISE_ANSWER), "Hnud");
            trainer.Screenshot("exercise");
            trainer.PressButton(exercise, IDOK);
            HWND wrong = trainer.WaitFor(kWrongAnswerTitle);
            ASSERT_TRUE(wrong);
            trainer.Screenshot("wrong-answer");
            ASSERT_TRUE(trainer.Close(wrong, IDCANCEL));
        }
        trainer.Answer(exercise, "Hund");
        if (reward.kind[0] == '0') trainer.Screenshot("praise");
        trainer.PressButton(exercise, IDOK);
        HWND dialog = trainer.WaitFor(reward.title);
        ASSERT_TRUE(dialog);
        trainer.Screenshot(reward.shot);
        ASSERT_TRUE(trainer.Close(dialog, IDOK));
    }

    wt::Command(frame, IDM_SETTINGS);
    HWND sheet = trainer.WaitFor(kOptionsTitle);
    ASSERT_TRUE(sheet);
    for (int page = 0; page < 4; ++page) {
        // Each page is selected and shot in turn.
        wt::Send(sheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
        trainer.Screenshot("options-" + std::to_string(page + 1));
    }
    ASSERT_TRUE(trainer.Close(sheet, IDCANCEL));

    struct Small {
        int command;
        const char* title;
        const char* shot;
    } smalls[] = {{IDM_SOUND, "Sound", "sound"},
                  {IDM_CHOOSE_SPELLING, "Auswahl des Wortschatzes", "spelling"},
                  {IDM_OWN_PRAISE, "Eigene Lobe eingeben", "own-praise"},
                  {IDM_CONTACT, "Fragen und Probleme ?", "contact"},
                  {ID_APP_ABOUT, "Info über Lexomo", "about"}};
    // Each small dialog is opened by its menu command, shot and cancelled.
    for (const Small& small : smalls) {
        wt::Command(frame, small.command);
        HWND dialog = trainer.WaitFor(small.title);
        ASSERT_TRUE(dialog) << small.title;
        trainer.Screenshot(small.shot);
        ASSERT_TRUE(trainer.Close(dialog, IDCANCEL));
    }
}

}  // namespace

namespace {

// Creates the folder `to` in the trainer's folder, ignoring a failure when it exists, and copies
// every .txt file of `from` into it under the same name.
void CopyFolder(const wt::TempDir& dir, const std::string& from, const std::string& to) {
    CreateDirectoryA(dir.File(to).c_str(), nullptr);
    const std::string folder = wt::SourcePath(from);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.txt").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    do {
        dir.Copy(folder + "\\" + found.cFileName, to + "\\" + found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// The learning methods and both text layouts with the shipped settings and material: a short
// word in Blitz while it shows, a reversed entry, a long sentence in the small font, and the
// left-aligned layout.
TEST(LexomoScreens, SavesTheLearningMethodsWithTheShippedMaterial) {
    Trainer trainer;
    // A bare file name in the private-profile calls refers to the Windows directory, so the
    // shipped settings are copied there.
    wt::CopyFileTo(wt::SourcePath("lexomo/data/lexomo.ini"), wt::WindowsDir() + "\\lexomo.ini");
    CopyFolder(trainer.Dir(), "lexomo/data/alt", "alt");
    CopyFolder(trainer.Dir(), "lexomo/data/neu", "neu");
    trainer.Dir().Copy(wt::SourcePath("lexomo/data/media/BackGround.bmp"));
    trainer.Set("Sound", "0");
    trainer.Set("Wortschatz", "1");
    trainer.Set("Aufgaben", "2");
    trainer.Set("Zeittakt", "4000");
    HWND frame = trainer.Start();
    ASSERT_TRUE(frame);

    struct View {
        const char* method;
        const char* centred;
        int command;
        const char* key;
        const char* shot;
    } views[] = {{"1", "1", IDM_MEN101, "Men101", "blitz"},
                 {"2", "1", IDM_MEN701, "Men701", "backwards"},
                 {"0", "1", IDM_MEN804, "Men804", "long-sentence"},
                 {"0", "0", IDM_MEN801, "Men801", "left-aligned"}};
    // The method and the centring are stored before each command opens its exercise.
    for (const View& view : views) {
        trainer.Set("Lernmethode", view.method);
        trainer.Set("Zentriere", view.centred);
        char title[256] = {};
        // The exercise window is titled with the menu text from [Menues], so it is looked up by
        // that text.
        GetPrivateProfileStringA("Menues", view.key, "", title, sizeof title,
                                 wt::SourcePath("lexomo/data/lexomo.ini").c_str());
        wt::Command(frame, view.command);
        HWND exercise = trainer.WaitFor(title);
        ASSERT_TRUE(exercise) << view.key;
        trainer.Screenshot(view.shot);
        // For method "1", the exercise is closed only once Cancel is enabled, waiting up to 8
        // seconds.
        if (view.method[0] == '1') {
            ASSERT_TRUE(
                wt::WaitUntil([&] { return wt::IsEnabled(wt::Control(exercise, IDCANCEL)); }, 8000));
        }
        ASSERT_TRUE(trainer.Close(exercise, IDCANCEL));
    }
}

}  // namespace

namespace {

// The menus as a child opens them: the first, the spelling reform with its submenu, the options.
TEST(LexomoScreens, SavesTheMenus) {
    Trainer trainer;
    HWND frame = trainer.Start();
    ASSERT_TRUE(frame);
    wt::Activate(frame);
    // With the last flag set, the 'U' key opens the first menu.
    wt::PressKey('U', false, false, true);
    trainer.Screenshot("menu-unser-tag");
    for (int step = 0; step < 8; ++step) wt::PressKey(VK_RIGHT);  // on to "Reform"
    for (int step = 0; step < 2; ++step) wt::PressKey(VK_DOWN);   // its submenu "Üben"
    wt::PressKey(VK_RIGHT);
    trainer.Screenshot("menu-reform");
    // Escape closes the submenu, and the right arrow then moves on to the options menu.
    wt::PressKey(VK_ESCAPE);
    wt::PressKey(VK_RIGHT);
    trainer.Screenshot("menu-optionen");
    // Two Escapes close the open menu and then leave the menu bar.
    wt::PressKey(VK_ESCAPE);
    wt::PressKey(VK_ESCAPE);
}

}  // namespace
}  // namespace lexomo_test
