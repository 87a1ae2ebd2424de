// Every vocabulary command of the menus, in both spellings, with the shipped settings and
// word material: each opens its exercise, none reports an unreadable file.
#include "lexomo_driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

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

// The entries of a vocabulary file as the trainer cuts them (pieces of at most 58 bytes, up to
// the first CR), and the longest one.
std::vector<std::string> Entries(const std::string& path, size_t* longest) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> entries;
    *longest = 0;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = std::min(bytes.size(), at + 58);
        size_t lf = bytes.find('\n', at);
        if (lf != std::string::npos && lf < end) end = lf + 1;
        std::string piece = bytes.substr(at, end - at);
        piece = piece.substr(0, piece.find_first_of(std::string("\r\0", 2)));
        *longest = std::max(*longest, piece.size());
        entries.push_back(piece);
        at = end;
    }
    return entries;
}

int TextWidth(HDC dc, const std::string& text) {
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// Every question and answer of the shipped material, every instruction line and every praise
// text fits its field of the exercise window in the font the window chooses ("Arial", 30 pixels
// for sets whose entries have at most 35 characters, 20 for longer ones; the instruction and
// praise line always 30). A longer text would be cut off or wrapped out of sight.
TEST(LexomoAllSets, EveryTaskAndInstructionFitsItsField) {
    Trainer trainer;
    trainer.UseSet("Men101", "probe.txt", "Hund");
    HWND frame = trainer.Start();
    ASSERT_TRUE(frame);
    wt::Command(frame, 32853);
    HWND exercise = trainer.WaitFor(kExerciseTitle);
    ASSERT_TRUE(exercise);
    RECT question, answer, comment;
    GetClientRect(wt::Control(exercise, kQuestion), &question);
    GetClientRect(wt::Control(exercise, kAnswer), &answer);
    GetClientRect(wt::Control(exercise, kComment), &comment);
    trainer.PressButton(exercise, IDCANCEL);

    HDC dc = GetDC(nullptr);
    auto arial = [&](int height) {
        return CreateFontA(height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    };
    HFONT big = arial(30), small = arial(20);
    std::ostringstream misfits;
    for (const char* section : {"Dateien", "ReformDateien"}) {
        for (const Set& set : kSets) {
            std::string file = ShippedValue(section, set.key);
            file = file.substr(0, file.find(','));
            size_t longest = 0;
            const std::vector<std::string> entries = Entries(wt::SourcePath("lexomo/data/" + file), &longest);
            EXPECT_FALSE(entries.empty()) << section << " " << set.key << " " << file;
            const std::string layout = ShippedValue("BibTypen", set.key);
            const bool pairs = layout != "0" && layout != "1";
            HGDIOBJ old = SelectObject(dc, longest <= 35 ? big : small);
            for (size_t i = 0; i < entries.size(); ++i) {
                const bool isQuestion = !pairs || i % 2 == 0;
                const int room = isQuestion ? question.right : answer.right;
                const int width = TextWidth(dc, entries[i]);
                if (width > room)
                    misfits << section << " " << set.key << " " << (isQuestion ? "question" : "answer") << " \""
                            << entries[i] << "\" " << width << " > " << room << "\n";
            }
            SelectObject(dc, old);
        }
    }
    HGDIOBJ old = SelectObject(dc, big);
    for (const Set& set : kSets) {
        const std::string instruction = ShippedValue("Kommentare", set.key);
        const int width = TextWidth(dc, instruction);
        if (width > comment.right)
            misfits << set.key << " instruction \"" << instruction << "\" " << width << " > " << comment.right << "\n";
    }
    // The shipped praise texts take the same line after a right answer.
    const int praises = std::stoi("0" + ShippedValue("Lobe", "Anzahl"));
    EXPECT_GT(praises, 0);
    for (int i = 1; i <= praises; ++i) {
        const std::string praise = ShippedValue("Lobe", "Lob" + std::to_string(i));
        const int width = TextWidth(dc, praise);
        if (width > comment.right) misfits << "praise \"" << praise << "\" " << width << " > " << comment.right << "\n";
    }
    SelectObject(dc, old);
    DeleteObject(big);
    DeleteObject(small);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(misfits.str(), "");
}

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
