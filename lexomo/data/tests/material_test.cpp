// The shipped word material: every set of the menus has its files in both spellings, every
// line fits the reader's pieces, pair files hold whole pairs with no empty task, all text is
// Windows-1252, every gap can be filled with one of the choices the instruction line offers,
// and the two spellings differ only where the 1996 reform changed a word.
#include "lexomo/core/line_file.h"
#include "lexomo/core/vocabulary.h"
#include "lexomo/core/lexomo_settings.h"
#include "lexomo/core/profile_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "testing/harness/read_file.h"

namespace lexomo_test {
namespace {

using namespace lexomo;

const std::string kData = LEXOMO_DATA_DIR;

struct SetEntry {
    const char* key;
    const char* menuText;
};

// The vocabulary entries of the menus, set key and menu text.
// clang-format off
const SetEntry kSets[] = {
    {"Men101", "Grundwortschatz 1.Klasse"}, {"Men102", "Grundwortschatz 2.Klasse"},
    {"Men103", "Grundwortschatz 3.Klasse"}, {"Men104", "Grundwortschatz 4.Klasse"},
    {"Men105", "Ich bin Heimwerker"}, {"Men106", "Vati's Auto"}, {"Men107", "Mutti's Kochbuch"},
    {"Men108", "Unser schöner Garten"}, {"Men109", "Ich liebe die Natur"}, {"Men110", "Fremdwörter"},
    {"Men111", "Eigene Wortschätze 1"},
    {"Men202", "Das doppelte Lottchen"}, {"Men203", "Sherlock Holmes"}, {"Men204", "Robinson Crusoe"},
    {"Men205", "Der letzte Mohikaner"}, {"Men206", "Die Schatzinsel"}, {"Men207", "Winnetou"},
    {"Men208", "Baron Münchhausen"}, {"Men209", "Tom Sawyers Abenteuer"}, {"Men210", "Oliver Twist"},
    {"Men211", "Eigene Wortschätze 2"},
    {"Men301", "ä oder e ?"}, {"Men302", "b oder p ?"}, {"Men303", "d oder t ?"}, {"Men304", "g oder k ?"},
    {"Men305", "m oder n ?"}, {"Men306", "f oder v ?"}, {"Men307", "v oder w ?"},
    {"Men308", "Eigene Wortschätze 3"},
    {"Men401", "f oder ff ?"}, {"Men402", "l oder ll ?"}, {"Men403", "m oder mm ?"}, {"Men404", "n oder nn ?"},
    {"Men405", "r oder rr ?"}, {"Men406", "s oder ss ?"}, {"Men407", "z oder tz ?"},
    {"Men408", "b oder bb, p oder pp ?"}, {"Men409", "d oder dd, t oder tt ?"},
    {"Men410", "g oder gg, k oder ck ?"}, {"Men411", "Eigene Wortschätze 4"},
    {"Men501", "a, aa oder ah ?"}, {"Men502", "e, ee, eh oder a ?"}, {"Men503", "ä oder äh ?"},
    {"Men504", "ö oder öh ?"}, {"Men505", "i, ie oder ih ?"}, {"Men506", "o, oo oder oh ?"},
    {"Men507", "u oder uh, ü oder üh ?"}, {"Men508", "Dehnungs-H"}, {"Men509", "Eigene Wortschätze 5"},
    {"Men601", "ai oder ei ?"}, {"Men602", "äu oder eu ?"}, {"Men603", "bl oder pl ?"}, {"Men604", "gr oder kr ?"},
    {"Men605", "-ig, -isch, -ich ?"}, {"Men606", "x, chs, cks, ks oder gs ?"}, {"Men607", "ng oder nk ?"},
    {"Men608", "s, ss oder ß ?"}, {"Men609", "st oder ßt ?"}, {"Men610", "Eigene Wortschätze 6"},
    {"Men701", "Welcher Buchstabe folgt ?"}, {"Men702", "Hier fehlt doch ein Buchstabe !"},
    {"Men703", "Ordne die Buchstaben nach dem Alphabet !"}, {"Men704", "Jemand hat die Vokale vertauscht !"},
    {"Men705", "Wie lautet das Adjektiv ?"}, {"Men706", "Finde die Selbstlaute !"},
    {"Men707", "Ordne den Silbensalat !"}, {"Men708", "Wieviele Silben hat das Wort ?"},
    {"Men709", "Trenne richtig !"}, {"Men710", "Welches Wort steht in der Mitte ?"},
    {"Men711", "Eigene Wortschätze 7"},
    {"Men801", "Welches ist die richtige Schreibweise ?"}, {"Men802", "Welches Wort kommt zuletzt ?"},
    {"Men803", "Groß- und Kleinschreibung !"}, {"Men804", "Diktatsätze !"},
    {"Men805", "Bilde den Plural der Wörter !"}, {"Men806", "Eigene Wortschätze 8"},
    {"Men901", "A-C"}, {"Men902", "D"}, {"Men903", "E-F"}, {"Men904", "G-I"}, {"Men905", "J-L"},
    {"Men906", "M-O"}, {"Men907", "P-R"}, {"Men908", "S"}, {"Men909", "T-U"}, {"Men910", "V-Y"},
    {"Men911", "Z"},
};
// clang-format on

// Spellings the 1996 reform replaced; none may appear in a reformed file.
// clang-format off
const std::set<std::string> kOldSpellings = {
    "daß", "muß", "mußte", "wußte", "Fluß", "Schloß", "Kuß", "Nuß", "naß", "Faß", "Schuß",
    "bißchen", "Gebiß", "Biß", "Paß", "Haß", "häßlich", "Imbiß", "Kompaß", "Rußland", "Eßlöffel",
    "Meßbecher", "ißt", "läßt", "paßt", "küßt", "mißt", "gefaßt", "Schiffahrt", "Stengel", "Tip",
    "Känguruh", "Mikrophon", "numerieren", "Rolladen", "Zierat", "Zäheit", "Greuel", "greulich",
    "schneuzen", "behende", "Gemse", "plazieren", "rauh", "Roheit", "Stop", "Mop", "Karamel", "As",
    "Brennessel", "Eisschnellauf", "Stilleben", "Stoffetzen", "Stallaterne", "Zuk-ker", "Fen-ster",
    "Ki-ste", "We-ste", "Jak-ke", "Dek-ke", "Mu-ster", "überschwenglich", "belemmert", "Tolpatsch",
    "Täßchen", "Abschluß", "Entschluß", "Erdgeschoß", "Gewißheit", "gewiß", "Mißtrauen",
    "mißtrauisch", "Walroß", "Roß", "Genuß", "Guß", "radfahren", "Dreß", "Fitneß", "Fairneß",
    "Kongreß", "Prozeß", "Stewardeß", "keß", "Boß", "Baß", "Ausschuß", "Schlußlicht", "Vergiß",
    "Laß", "Zuschuß", "vergeßlich", "wäßrig", "Kokosnuß", "Roßkastanie", "Walnuß",
};
// clang-format on

// Settings values name files relative to the program folder, with Windows separators.
std::string DataPath(const std::string& value) {
    std::string name = value.substr(0, value.find(','));
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    return kData + "/" + name;
}

bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) ||
           c == '-';
}

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::string token;
    for (char c : text + " ") {
        if (IsLetter(static_cast<unsigned char>(c))) {
            token += c;
        } else if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
    }
    return tokens;
}

// CR LF lines of printable Windows-1252 text. A vocabulary file ends without a line end (the
// line rules would make an empty task of it); jokes and the settings file end with one.
void ExpectWellFormedText(const std::string& path, std::size_t maxLine, bool vocabulary) {
    SCOPED_TRACE(path);
    const std::string bytes = wt::FileContents(path);
    ASSERT_FALSE(bytes.empty());
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2) == "\r\n", !vocabulary);
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
            EXPECT_LE(i - 1 - lineStart, maxLine) << bytes.substr(lineStart, i - 1 - lineStart);
            lineStart = i + 1;
            continue;
        }
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
            continue;
        }
        // Control characters and the five codes Windows-1252 leaves undefined.
        EXPECT_FALSE(c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 ||
                     c == 0x9D)
            << "byte " << int(c) << " at " << i;
    }
}

class LexomoMaterial : public ::testing::Test {
protected:
    LexomoMaterial() : ini_(kData + "/lexomo.ini"), settings_(ini_) {}
    ProfileFile ini_;
    LexomoSettings settings_;
};

TEST_F(LexomoMaterial, EverySetHasItsFilesInBothSpellings) {
    ASSERT_EQ(std::size(kSets), 87u);
    for (const SetEntry& set : kSets) {
        SCOPED_TRACE(set.key);
        EXPECT_EQ(settings_.SetTitle(set.key), set.menuText);
        EXPECT_FALSE(settings_.SetComment(set.key).empty());
        const bool own = settings_.SetTitle(set.key).rfind("Eigene", 0) == 0;
        for (bool reformed : {false, true}) {
            const std::string value = settings_.SetFileValue(set.key, reformed);
            ASSERT_FALSE(value.empty());
            WordList list;
            ASSERT_TRUE(ReadLineFile(DataPath(value), list)) << value;
            for (const std::string& entry : list) EXPECT_FALSE(entry.empty()) << value;
            const bool pairs = IsPairsLayout(settings_.SetLayout(set.key));
            if (pairs) {
                EXPECT_EQ(list.size() % 2, 0u) << value << ": not whole pairs";
            }
            const std::size_t tasks = pairs ? list.size() / 2 : list.size();
            EXPECT_GE(tasks, own ? 4u : 25u) << value;
        }
    }
}

TEST_F(LexomoMaterial, EveryFileIsWellFormedWindows1252) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kData)) {
        const std::string path = entry.path().string();
        if (!entry.is_regular_file() || path.find("/tools/") != std::string::npos ||
            path.find("/tests/") != std::string::npos || entry.path().filename() == "CMakeLists.txt")
            continue;
        // Line files must fit the reader's pieces; the settings file only the string buffer.
        if (entry.path().extension() == ".txt" || entry.path().extension() == ".ini") {
            const std::string name = entry.path().filename().string();
            const bool vocabulary = entry.path().extension() == ".txt" && name.rfind("witz", 0) != 0 &&
                                    name != "eigene_liesmich.txt";
            ExpectWellFormedText(path, entry.path().extension() == ".txt" ? 56 : 4095, vocabulary);
            ++files;
        }
    }
    EXPECT_GT(files, 180);
}

TEST_F(LexomoMaterial, ReformedFilesTeachNoOldSpelling) {
    for (const SetEntry& set : kSets) {
        const std::string path = DataPath(settings_.SetFileValue(set.key, true));
        for (const std::string& token : Tokens(wt::FileContents(path)))
            EXPECT_EQ(kOldSpellings.count(token), 0u) << path << ": " << token;
    }
    // The old files do use them: the list is not empty by mistake.
    EXPECT_NE(wt::FileContents(DataPath(settings_.SetFileValue("Men608", false))).find("Flu\xDF"),
              std::string::npos);
}

// The choices an instruction line offers: "Setze b, bb, p oder pp ein !" gives b, bb, p, pp;
// the lengthening-h lesson asks whether an h is missing.
std::vector<std::string> OfferedChoices(const std::string& comment) {
    if (comment.rfind("Fehlt hier ein h", 0) == 0) return {"h", ""};
    const std::string head = "Setze ", tail = " ein !";
    if (comment.rfind(head, 0) != 0 || comment.size() < head.size() + tail.size() ||
        comment.compare(comment.size() - tail.size(), tail.size(), tail) != 0)
        return {};
    std::string list = comment.substr(head.size(), comment.size() - head.size() - tail.size());
    std::vector<std::string> choices;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(", ", start);
        std::size_t oder = list.find(" oder ", start);
        std::size_t end = std::min(comma, oder);
        choices.push_back(
            list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + (end == comma ? 2 : 6);
    }
    for (std::string& c : choices) {
        if (!c.empty() && c[0] == '-') c.erase(0, 1);                  // "-ig": a word ending
        if (c.empty() || c.find(' ') != std::string::npos) return {};  // "Setze die Selbstlaute ein !"
    }
    return choices;
}

char Upper(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    if (u == 0xE4 || u == 0xF6 || u == 0xFC) return static_cast<char>(u - 32);  // ä ö ü
    return c;
}

TEST_F(LexomoMaterial, EveryGapIsFilledByOneOfTheOfferedChoices) {
    int lessons = 0;
    for (const SetEntry& set : kSets) {
        const std::vector<std::string> choices = OfferedChoices(settings_.SetComment(set.key));
        if (choices.empty()) continue;
        ++lessons;
        for (bool reformed : {false, true}) {
            const std::string value = settings_.SetFileValue(set.key, reformed);
            SCOPED_TRACE(value);
            WordList list;
            ASSERT_TRUE(ReadLineFile(DataPath(value), list));
            ASSERT_EQ(list.size() % 2, 0u);
            for (std::size_t i = 0; i < list.size(); i += 2) {
                const std::string& question = list[i];
                const std::string& answer = list[i + 1];
                const std::size_t gap = question.find('_');
                ASSERT_NE(gap, std::string::npos) << question;
                EXPECT_EQ(question.find('_', gap + 1), std::string::npos) << question;
                int fits = 0;
                for (const std::string& choice : choices) {
                    // At the start of a noun the letter is a capital.
                    std::string capital = choice;
                    if (gap == 0 && !capital.empty()) capital[0] = Upper(capital[0]);
                    std::string filled = question, filledCapital = question;
                    filled.replace(gap, 1, choice);
                    filledCapital.replace(gap, 1, capital);
                    if (filled == answer || filledCapital == answer) ++fits;
                }
                EXPECT_EQ(fits, 1) << question << " -> " << answer;
            }
        }
    }
    EXPECT_EQ(lessons, 34);
}

// Everyday words a child may well write into a gap although the task means another word:
// the pairs a primary school drills because they sound alike or differ by one letter
// (viel/fiel, Ratte/Rate, Rad/Rat, Haken/Hacken) and the small words that begin with a gap,
// which hides whether the word starts with a capital (ihnen). A gap whose other offered choice
// gives one of them has two right answers, and the child is told the other one is wrong.
// clang-format off
const std::set<std::string> kWordsAChildWrites = {
    "viel", "fiel", "Ratte", "Rate", "Rad", "Rat", "Haken", "Hacken", "Vetter", "fetter",
    "ihnen", "Ihnen", "Wal", "Wahl", "Lid", "Lied", "Made", "Matte", "Wade", "Watte", "Lade",
    "Latte", "malen", "mahlen", "seid", "seit", "Tod", "tot", "Stadt", "statt", "Seite", "Saite",
    "Miene", "Mine", "wider", "wieder", "Leere", "Lehre", "Mal", "Mahl", "Boot", "bot", "Schrot",
    "Schrott", "Bett", "Beet", "Stiel", "Stil", "fast", "fasst", "Felle", "Fälle", "Wände",
    "Wende", "Sohle", "Sole", "Lerche", "Lärche",
};
// clang-format on

TEST_F(LexomoMaterial, NoGapAlsoMakesAnotherWordAChildWrites) {
    for (const SetEntry& set : kSets) {
        const std::vector<std::string> choices = OfferedChoices(settings_.SetComment(set.key));
        for (bool reformed : {false, true}) {
            if (choices.empty()) continue;
            WordList list;
            ASSERT_TRUE(ReadLineFile(DataPath(settings_.SetFileValue(set.key, reformed)), list));
            for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
                const std::string& question = list[i];
                const std::string& answer = list[i + 1];
                if (question.find('_') == std::string::npos) continue;
                // The choices are small letters: at the start of a word, where the child
                // cannot see the case, it writes a word that is no noun small.
                for (const std::string& choice : choices) {
                    std::string word = question;
                    word.replace(word.find('_'), 1, choice);
                    EXPECT_FALSE(word != answer && kWordsAChildWrites.count(word))
                        << set.key << (reformed ? " neu: " : " alt: ") << question << " -> " << answer
                        << ", also " << word;
                }
            }
        }
    }
}

// The status prompt of every vocabulary command (the string table of lexomo.rc, "IDM_MEN706"
// for the set "Men706"), as the status bar shows it while the entry is highlighted.
std::vector<std::pair<std::string, std::string>> SetPrompts() {
    std::vector<std::pair<std::string, std::string>> prompts;
    std::istringstream script(wt::FileContents(kData + "/../resources/lexomo.rc"));
    const std::string head = "IDM_MEN";
    for (std::string line; std::getline(script, line);) {
        const std::size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || line.compare(at, head.size(), head) != 0) continue;
        const std::size_t open = line.find('"'), close = line.rfind('"');
        if (open == std::string::npos || close <= open) continue;  // a menu item, not a prompt
        prompts.emplace_back("Men" + line.substr(at + head.size(), 3),
                             line.substr(open + 1, close - open - 1));
    }
    return prompts;
}

// The syllable counts a child writes out.
const std::set<std::string> kNumberWords = {"eins", "zwei", "drei", "vier", "f\xFCnf", "sechs"};

bool IsVowel(char c) {
    return std::string("aeiouyAEIOUY\xE4\xF6\xFC\xC4\xD6\xDC").find(c) != std::string::npos;
}

// What a prompt tells the child to type is what the set's answers are: the prompt may be all a
// child reads before it starts the set.
TEST_F(LexomoMaterial, WhatAStatusPromptAsksToWriteIsWhatTheAnswersAre) {
    struct Rule {
        const char* phrase;
        bool (*fits)(const std::string& answer);
    };
    const Rule rules[] = {
        {"Selbstlaute des Wortes auf",
         [](const std::string& a) { return !a.empty() && std::all_of(a.begin(), a.end(), IsVowel); }},
        {"als Zahlwort", [](const std::string& a) { return kNumberWords.count(a) > 0; }},
        {"mit Bindestrichen", [](const std::string& a) { return a.find('-') != std::string::npos; }},
    };
    const auto prompts = SetPrompts();
    ASSERT_GT(prompts.size(), 70u);
    int checked = 0;
    for (const auto& [key, prompt] : prompts) {
        for (const Rule& rule : rules) {
            if (prompt.find(rule.phrase) == std::string::npos) continue;
            ++checked;
            const bool pairs = IsPairsLayout(settings_.SetLayout(key));
            for (bool reformed : {false, true}) {
                WordList list;
                ASSERT_TRUE(ReadLineFile(DataPath(settings_.SetFileValue(key, reformed)), list)) << key;
                for (std::size_t i = pairs ? 1 : 0; i < list.size(); i += pairs ? 2 : 1)
                    EXPECT_TRUE(rule.fits(list[i])) << key << " \"" << prompt << "\": " << list[i];
            }
        }
    }
    EXPECT_GE(checked, 2);
}

// Whether the reformed text can come from the old one by the reform's changes alone: ß to ss,
// a third equal letter where words meet or a doubled one after a short vowel (Tipp), e to ä
// and eu to äu by the word's family, an h dropped or added (rau, Rohheit), z to tz, ph to f,
// capitals (heute Abend), a word parted (Rad fahren), and the new hyphenation of st and ck.
bool ReformCanChange(const std::string& a, const std::string& b, std::size_t i, std::size_t j,
                     int depth = 0) {
    if (depth > 200) return false;
    if (i == a.size() && j == b.size()) return true;
    const auto at = [](const std::string& s, std::size_t k) { return k < s.size() ? s[k] : '\0'; };
    const auto starts = [](const std::string& s, std::size_t k, const char* t) {
        return s.compare(k, std::strlen(t), t) == 0;
    };
    const char x = at(a, i), y = at(b, j);
    if (x && x == y && ReformCanChange(a, b, i + 1, j + 1, depth + 1)) return true;
    if (x == '\xDF' && starts(b, j, "ss") && ReformCanChange(a, b, i + 1, j + 2, depth + 1)) return true;
    if (x == 'e' && y == '\xE4' && ReformCanChange(a, b, i + 1, j + 1, depth + 1)) return true;
    if (x && Upper(x) == y && x != y && ReformCanChange(a, b, i + 1, j + 1, depth + 1)) return true;
    if (x == 'z' && starts(b, j, "tz") && ReformCanChange(a, b, i + 1, j + 2, depth + 1)) return true;
    if (starts(a, i, "ph") && y == 'f' && ReformCanChange(a, b, i + 2, j + 1, depth + 1)) return true;
    if (starts(a, i, "-st") && starts(b, j, "s-t") && ReformCanChange(a, b, i + 3, j + 3, depth + 1))
        return true;
    if (starts(a, i, "k-k") && starts(b, j, "-ck") && ReformCanChange(a, b, i + 3, j + 3, depth + 1))
        return true;
    if (x == 'h' && ReformCanChange(a, b, i + 1, j, depth + 1)) return true;
    if ((y == 'h' || y == ' ') && ReformCanChange(a, b, i, j + 1, depth + 1)) return true;
    // A letter added beside the same letter.
    if (y && std::isalpha(static_cast<unsigned char>(y)) &&
        (at(b, j + 1) == y || (j > 0 && b[j - 1] == y)) && ReformCanChange(a, b, i, j + 1, depth + 1))
        return true;
    return false;
}

TEST_F(LexomoMaterial, TheSpellingsDifferOnlyByTheReform) {
    // The rule itself, on the reform's kinds of change and on changes it never made.
    // clang-format off
    for (const auto& [old, reformed] : std::vector<std::pair<std::string, std::string>>{
             {"da\xDF", "dass"}, {"Schiffahrt", "Schifffahrt"}, {"Stengel", "St\xE4ngel"},
             {"rauh", "rau"}, {"Roheit", "Rohheit"}, {"Tip", "Tipp"}, {"plazieren", "platzieren"},
             {"Mikrophon", "Mikrofon"}, {"heute abend", "heute Abend"}, {"radfahren", "Rad fahren"},
             {"Fen-ster", "Fens-ter"}, {"Zuk-ker", "Zu-cker"}, {"Schi_ahrt", "Schiff_ahrt"}})
        EXPECT_TRUE(ReformCanChange(old, reformed, 0, 0)) << old;
    for (const auto& [old, reformed] : std::vector<std::pair<std::string, std::string>>{
             {"Fluss", "Flu\xDF"}, {"Haus", "Maus"}, {"Rad", "Rat"}, {"das", "da\xDF"}, {"Hund", ""}})
        EXPECT_FALSE(ReformCanChange(old, reformed, 0, 0)) << old << " -> " << reformed;
    // clang-format on

    int changed = 0;
    for (const SetEntry& set : kSets) {
        WordList old, reformed;
        ASSERT_TRUE(ReadLineFile(DataPath(settings_.SetFileValue(set.key, false)), old));
        ASSERT_TRUE(ReadLineFile(DataPath(settings_.SetFileValue(set.key, true)), reformed));
        ASSERT_EQ(old.size(), reformed.size()) << set.key;
        for (std::size_t i = 0; i < old.size(); ++i) {
            if (old[i] == reformed[i]) continue;
            ++changed;
            EXPECT_TRUE(ReformCanChange(old[i], reformed[i], 0, 0))
                << set.key << ": " << old[i] << " -> " << reformed[i];
        }
    }
    EXPECT_GT(changed, 100);
}

TEST_F(LexomoMaterial, JokesPraiseAndPictures) {
    const int jokes = settings_.JokeCount();
    EXPECT_GE(jokes, 20);
    for (int i = 1; i <= jokes; ++i) {
        const std::string path = kData + "/witz" + std::to_string(i) + ".txt";
        WordList lines;
        ASSERT_TRUE(ReadLineFile(path, lines)) << path;
        EXPECT_LE(lines.size(), 9u) << path;  // what the joke window has room for
    }
    EXPECT_FALSE(std::filesystem::exists(kData + "/witz" + std::to_string(jokes + 1) + ".txt"));

    EXPECT_GE(settings_.PraiseCount(), 10);
    for (int i = 1; i <= settings_.PraiseCount(); ++i) {
        const std::string praise = settings_.PraiseText(i);
        EXPECT_FALSE(praise.empty()) << i;
        EXPECT_LE(praise.size(), 34u) << praise;  // the praise editor's limit
    }
    EXPECT_GT(settings_.PictureCount(), 0);
    EXPECT_GT(settings_.BackgroundPictureCount(), 0);
    EXPECT_LT(settings_.BackgroundPictureCount(), settings_.PictureCount());
    for (int i = 0; i < settings_.PictureCount(); ++i)
        EXPECT_FALSE(settings_.PictureName(i).empty()) << i;
    EXPECT_EQ(settings_.BackgroundForMainWindow(), "lexomo.bmp");
}

}  // namespace
}  // namespace lexomo_test
