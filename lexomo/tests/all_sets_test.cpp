// Every vocabulary command of the menus, in both spellings, with the shipped settings and
// word material: each opens its exercise, none reports an unreadable file.
#include "lexomo_driver.h"

#include <gtest/gtest.h>

namespace {

using namespace lexomo_test;

// Copies the files of a source folder matching a pattern into a folder of the working directory.
void CopyFiles(const wt::TempDir& dir, const std::string& from, const std::string& pattern,
               const std::string& to) {
    if (!to.empty()) CreateDirectoryA(dir.File(to).c_str(), nullptr);
    const std::string folder = wt::SourcePath(from);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\" + pattern).c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE) << from;
    do {
        dir.Copy(folder + "\\" + found.cFileName, (to.empty() ? "" : to + "\\") + found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

std::string ShippedValue(const char* section, const std::string& key) {
    char value[512] = {};
    GetPrivateProfileStringA(section, key.c_str(), "", value, sizeof value,
                             wt::SourcePath("lexomo/data/lexomo.ini").c_str());
    return value;
}

// The menu commands and their set keys, in menu order.
struct Set {
    int command;
    const char* key;
};
constexpr Set kSets[] = {
    {32853, "Men101"}, {32854, "Men102"}, {32855, "Men103"}, {32856, "Men104"}, {32777, "Men105"},
    {32778, "Men106"}, {32779, "Men107"}, {32780, "Men108"}, {32781, "Men109"}, {32782, "Men110"},
    {32783, "Men111"}, {32785, "Men202"}, {32786, "Men203"}, {32787, "Men204"}, {32788, "Men205"},
    {32789, "Men206"}, {32793, "Men207"}, {32794, "Men208"}, {32795, "Men209"}, {32796, "Men210"},
    {32797, "Men211"}, {32798, "Men301"}, {32799, "Men302"}, {32800, "Men303"}, {32801, "Men304"},
    {32802, "Men305"}, {32803, "Men306"}, {32804, "Men307"}, {32805, "Men308"}, {32806, "Men401"},
    {32807, "Men402"}, {32808, "Men403"}, {32809, "Men404"}, {32810, "Men405"}, {32811, "Men406"},
    {32812, "Men407"}, {32813, "Men408"}, {32814, "Men409"}, {32815, "Men410"}, {32816, "Men411"},
    {32817, "Men501"}, {32818, "Men502"}, {32819, "Men503"}, {32820, "Men504"}, {32821, "Men505"},
    {32822, "Men506"}, {32823, "Men507"}, {32824, "Men508"}, {32825, "Men509"}, {32826, "Men601"},
    {32827, "Men602"}, {32828, "Men603"}, {32829, "Men604"}, {32830, "Men605"}, {32831, "Men606"},
    {32832, "Men607"}, {32833, "Men608"}, {32834, "Men609"}, {32835, "Men610"}, {32836, "Men701"},
    {32837, "Men702"}, {32838, "Men703"}, {32839, "Men704"}, {32840, "Men705"}, {32841, "Men706"},
    {32842, "Men707"}, {32843, "Men708"}, {32844, "Men709"}, {32845, "Men710"}, {32846, "Men711"},
    {32847, "Men801"}, {32848, "Men802"}, {32849, "Men803"}, {32850, "Men804"}, {32851, "Men805"},
    {32852, "Men806"}, {32868, "Men901"}, {32869, "Men902"}, {32870, "Men903"}, {32872, "Men904"},
    {32873, "Men905"}, {32874, "Men906"}, {32875, "Men907"}, {32876, "Men908"}, {32877, "Men909"},
    {32878, "Men910"}, {32879, "Men911"},
};

TEST(LexomoAllSets, EveryMenuCommandOpensItsExerciseInBothSpellings) {
    Trainer trainer;
    const std::string ini = wt::WindowsDir() + "\\lexomo.ini";
    wt::CopyFileTo(wt::SourcePath("lexomo/data/lexomo.ini"), ini);
    trainer.Set("Aufgaben", "1");
    trainer.Set("Lernmethode", "0");
    trainer.Set("Sound", "0");
    CopyFiles(trainer.Dir(), "lexomo/data/alt", "*.txt", "alt");
    CopyFiles(trainer.Dir(), "lexomo/data/neu", "*.txt", "neu");
    CopyFiles(trainer.Dir(), "lexomo/data", "eigen*.txt", "");
    HWND frame = trainer.Start();
    ASSERT_TRUE(frame);
    for (const char* spelling : {"0", "1"}) {
        trainer.Set("Wortschatz", spelling);
        for (const Set& set : kSets) {
            SCOPED_TRACE(std::string(set.key) + " spelling " + spelling);
            const std::string title = ShippedValue("Menues", set.key);
            ASSERT_FALSE(title.empty());
            wt::Command(frame, set.command);
            HWND exercise = nullptr;
            ASSERT_TRUE(wt::WaitUntil([&] {
                exercise = trainer.WaitFor(title, 50);
                if (exercise) return true;
                // A set without a task says so before its window shows; a missing file never.
                if (HWND box = trainer.WaitFor("Lexomo", 50)) {
                    for (HWND text : wt::Children(box, "Static")) {
                        EXPECT_NE(wt::Text(text), "Kann Vokabeldatei nicht einlesen !");
                    }
                    trainer.PressButton(box, IDOK);
                }
                return false;
            }));
            trainer.PressButton(exercise, IDCANCEL);
            ASSERT_TRUE(wt::WaitForWindowGone(exercise));
        }
    }
}

}  // namespace
