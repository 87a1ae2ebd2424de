// Reads the law table from the resource script as the resource compiler will see it, and checks
// that every entry is a law the program can show: no entry may end the program.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "quirkle/core/law_entry.h"
#include "quirkle/core/law_number.h"

namespace quirkle_test {
namespace {

using namespace quirkle;

// Undoes the escapes of a resource string: \n, \\ and doubled quotes. Any other escape, a
// lone quote or a CR is a fault of the script.
bool Unescape(const std::string& raw, std::string& out, std::string& fault) {
    // On failure out holds the text up to the fault and fault names it.
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\\') {
            // A backslash at the very end reads as '\0' and so counts as an unknown escape.
            char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
            if (next == 'n')
                out += '\n';
            else if (next == '\\')
                out += '\\';
            else {
                fault = "unknown escape";
                return false;
            }
            // Skips the escape's second character, which has already been handled.
            ++i;
        } else if (c == '"') {
            // The pattern below keeps inner quotes in the body, so a doubled quote arrives here
            // and becomes one literal quote.
            if (i + 1 < raw.size() && raw[i + 1] == '"') {
                out += '"';
                ++i;
            } else {
                fault = "lone quote";
                return false;
            }
        } else if (c == '\r') {
            fault = "CR in entry";
            return false;
        } else {
            out += c;
        }
    }
    return true;
}

class QuirkleLawTableTest : public ::testing::Test {
protected:
    std::map<int, std::string> entries;
    std::string script;

    void SetUp() override {
        // Binary mode keeps the bytes of each line as they are, CRs included.
        std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/quirkle/resources/laws.rc", std::ios::binary);
        ASSERT_TRUE(in) << "laws.rc not found";
        // Number, comma, then a quoted body; the greedy group runs to the last quote of the line,
        // so 5, "a ""b""" gives the body a ""b"", which unescapes to a "b".
        std::regex entryLine(R"re(^\s*(\d+)\s*,\s*"(.*)"\s*$)re");
        std::string line;
        while (std::getline(in, line)) {
            // The whole script is kept for checks that look at text outside the entry lines.
            script += line + "\n";
            std::smatch m;
            if (!std::regex_match(line, m, entryLine)) continue;
            // The pattern admits only digits here, so stoi sees a plain decimal number.
            int number = std::stoi(m[1]);
            std::string text, fault;
            EXPECT_TRUE(Unescape(m[2], text, fault)) << "entry " << number << ": " << fault;
            // emplace refuses a second entry with the same number, keeping the first and failing
            // the test.
            EXPECT_TRUE(entries.emplace(number, text).second) << "entry " << number << " twice";
        }
    }
};

TEST_F(QuirkleLawTableTest, IsLanguageNeutral) {
    // Searched in the raw script text, so the statement must appear spelled exactly this way.
    EXPECT_NE(script.find("LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL"), std::string::npos);
}

TEST_F(QuirkleLawTableTest, HoldsNumbersOneTo334WithoutTheMissing277) {
    EXPECT_EQ(entries.count(277), 0u);
    EXPECT_EQ(entries.count(kHighestLaw), 1u);
    for (int n = 1; n <= kHighestLaw; ++n) {
        if (n != 277) {
            EXPECT_EQ(entries.count(n), 1u) << "entry " << n << " is missing";
        }
    }
    // The lowest and highest numbers must be 1 and kHighestLaw, so the table holds no number
    // outside the law range.
    EXPECT_EQ(entries.begin()->first, 1);
    EXPECT_EQ(entries.rbegin()->first, kHighestLaw);
}

TEST_F(QuirkleLawTableTest, EveryEntryIsAShortLawInPlainText) {
    for (const auto& [number, entry] : entries) {
        // kMaxEntryLength is 255, counted after unescaping.
        EXPECT_LE(entry.size(), kMaxEntryLength) << "entry " << number;
        std::optional<LawParts> law = SplitEntry(entry);
        ASSERT_TRUE(law.has_value()) << "entry " << number << " has no ~";
        EXPECT_FALSE(law->text.empty()) << "entry " << number;
        // A third tilde would survive into the extra part and be shown, so none may appear.
        EXPECT_EQ(law->extra.find('~'), std::string::npos) << "entry " << number;
        for (char c : entry) {
            unsigned char u = static_cast<unsigned char>(c);
            // Only newline and printable ASCII 32 .. 126 are allowed in an entry.
            EXPECT_TRUE(u == '\n' || (u >= 32 && u < 127)) << "entry " << number;
        }
    }
}

TEST_F(QuirkleLawTableTest, HoldsTheThreeEntryFormsAsShipped) {
    // Name and text only, name with text and extra, and an empty name with an empty extra;
    // operator[] gives an empty string for a missing number, which then fails the comparison.
    EXPECT_EQ(entries[1], "Quirkle's Law #1~Nothing is as easy as it looks.");
    EXPECT_EQ(entries[156],
              "Laws of Programming #3~The subtlest bugs cause the greatest damage and "
              "problems.~ Corollary:\nA subtle bug will modify storage thereby masquerading as "
              "some other problem.");
    EXPECT_EQ(entries[192],
              "~Help a man when he is in trouble and he will remember you when he is in "
              "trouble again.~");
}

}  // namespace
}  // namespace quirkle_test
