// Every vocabulary command of the menus, in both spellings, with the shipped settings and
// word material: each opens its exercise, none reports an unreadable file.
#include "lexomo/tests/lexomo_driver.h"
#include "common/win32/gdi.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "testing/harness/read_file.h"

namespace lexomo_test {
namespace {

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
// clang-format off
constexpr Set kSets[] = {
    {IDM_MEN101, "Men101"}, {IDM_MEN102, "Men102"}, {IDM_MEN103, "Men103"}, {IDM_MEN104, "Men104"}, {IDM_MEN105, "Men105"},
    {IDM_MEN106, "Men106"}, {IDM_MEN107, "Men107"}, {IDM_MEN108, "Men108"}, {IDM_MEN109, "Men109"}, {IDM_MEN110, "Men110"},
    {IDM_MEN111, "Men111"}, {IDM_MEN202, "Men202"}, {IDM_MEN203, "Men203"}, {IDM_MEN204, "Men204"}, {IDM_MEN205, "Men205"},
    {IDM_MEN206, "Men206"}, {IDM_MEN207, "Men207"}, {IDM_MEN208, "Men208"}, {IDM_MEN209, "Men209"}, {IDM_MEN210, "Men210"},
    {IDM_MEN211, "Men211"}, {IDM_MEN301, "Men301"}, {IDM_MEN302, "Men302"}, {IDM_MEN303, "Men303"}, {IDM_MEN304, "Men304"},
    {IDM_MEN305, "Men305"}, {IDM_MEN306, "Men306"}, {IDM_MEN307, "Men307"}, {IDM_MEN308, "Men308"}, {IDM_MEN401, "Men401"},
    {IDM_MEN402, "Men402"}, {IDM_MEN403, "Men403"}, {IDM_MEN404, "Men404"}, {IDM_MEN405, "Men405"}, {IDM_MEN406, "Men406"},
    {IDM_MEN407, "Men407"}, {IDM_MEN408, "Men408"}, {IDM_MEN409, "Men409"}, {IDM_MEN410, "Men410"}, {IDM_MEN411, "Men411"},
    {IDM_MEN501, "Men501"}, {IDM_MEN502, "Men502"}, {IDM_MEN503, "Men503"}, {IDM_MEN504, "Men504"}, {IDM_MEN505, "Men505"},
    {IDM_MEN506, "Men506"}, {IDM_MEN507, "Men507"}, {IDM_MEN508, "Men508"}, {IDM_MEN509, "Men509"}, {IDM_MEN601, "Men601"},
    {IDM_MEN602, "Men602"}, {IDM_MEN603, "Men603"}, {IDM_MEN604, "Men604"}, {IDM_MEN605, "Men605"}, {IDM_MEN606, "Men606"},
    {IDM_MEN607, "Men607"}, {IDM_MEN608, "Men608"}, {IDM_MEN609, "Men609"}, {IDM_MEN610, "Men610"}, {IDM_MEN701, "Men701"},
    {IDM_MEN702, "Men702"}, {IDM_MEN703, "Men703"}, {IDM_MEN704, "Men704"}, {IDM_MEN705, "Men705"}, {IDM_MEN706, "Men706"},
    {IDM_MEN707, "Men707"}, {IDM_MEN708, "Men708"}, {IDM_MEN709, "Men709"}, {IDM_MEN710, "Men710"}, {IDM_MEN711, "Men711"},
    {IDM_MEN801, "Men801"}, {IDM_MEN802, "Men802"}, {IDM_MEN803, "Men803"}, {IDM_MEN804, "Men804"}, {IDM_MEN805, "Men805"},
    {IDM_MEN806, "Men806"}, {IDM_MEN901, "Men901"}, {IDM_MEN902, "Men902"}, {IDM_MEN903, "Men903"}, {IDM_MEN904, "Men904"},
    {IDM_MEN905, "Men905"}, {IDM_MEN906, "Men906"}, {IDM_MEN907, "Men907"}, {IDM_MEN908, "Men908"}, {IDM_MEN909, "Men909"},
    {IDM_MEN910, "Men910"}, {IDM_MEN911, "Men911"},
};
// clang-format on

// The entries of a vocabulary file as the trainer cuts them (pieces of at most 58 bytes, up to
// the first CR), and the longest one.
std::vector<std::string> Entries(const std::string& path, size_t* longest) {
    const std::string bytes = wt::FileContents(path);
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
    wt::Command(frame, IDM_MEN101);
    HWND exercise = trainer.WaitFor(kExerciseTitle);
    ASSERT_TRUE(exercise);
    RECT question, answer, comment;
    GetClientRect(wt::Control(exercise, IDC_EXERCISE_QUESTION), &question);
    GetClientRect(wt::Control(exercise, IDC_EXERCISE_ANSWER), &answer);
    GetClientRect(wt::Control(exercise, IDC_EXERCISE_COMMENT), &comment);
    trainer.PressButton(exercise, IDCANCEL);

    HDC dc = GetDC(nullptr);
    std::ostringstream misfits;
    {  // the fonts are deselected and deleted before the screen's device context goes back
        auto arial = [&](int height) {
            return CreateFontA(height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        };
        suite::win32::Font big(arial(30)), small(arial(20));
        for (const char* section : {"Dateien", "ReformDateien"}) {
            for (const Set& set : kSets) {
                std::string file = ShippedValue(section, set.key);
                file = file.substr(0, file.find(','));
                size_t longest = 0;
                const std::vector<std::string> entries =
                    Entries(wt::SourcePath("lexomo/data/" + file), &longest);
                EXPECT_FALSE(entries.empty()) << section << " " << set.key << " " << file;
                const std::string layout = ShippedValue("BibTypen", set.key);
                const bool pairs = layout != "0" && layout != "1";
                suite::win32::Selection font(dc, longest <= 35 ? big.Get() : small.Get());
                for (size_t i = 0; i < entries.size(); ++i) {
                    const bool isQuestion = !pairs || i % 2 == 0;
                    const int room = isQuestion ? question.right : answer.right;
                    const int width = TextWidth(dc, entries[i]);
                    if (width > room)
                        misfits << section << " " << set.key << " "
                                << (isQuestion ? "question" : "answer") << " \"" << entries[i] << "\" "
                                << width << " > " << room << "\n";
                }
            }
        }
        suite::win32::Selection font(dc, big.Get());
        for (const Set& set : kSets) {
            const std::string instruction = ShippedValue("Kommentare", set.key);
            const int width = TextWidth(dc, instruction);
            if (width > comment.right)
                misfits << set.key << " instruction \"" << instruction << "\" " << width << " > "
                        << comment.right << "\n";
        }
        // The shipped praise texts take the same line after a right answer.
        const int praises = std::stoi("0" + ShippedValue("Lobe", "Anzahl"));
        EXPECT_GT(praises, 0);
        for (int i = 1; i <= praises; ++i) {
            const std::string praise = ShippedValue("Lobe", "Lob" + std::to_string(i));
            const int width = TextWidth(dc, praise);
            if (width > comment.right)
                misfits << "praise \"" << praise << "\" " << width << " > " << comment.right << "\n";
        }
    }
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
                    EXPECT_NE(wt::MessageBoxText(box), "Kann Vokabeldatei nicht einlesen !");
                    trainer.PressButton(box, IDOK);
                }
                return false;
            }));
            ASSERT_TRUE(trainer.Close(exercise, IDCANCEL));
        }
    }
}

}  // namespace
}  // namespace lexomo_test
