#include "quirkle/core/law_number.h"

#include <gtest/gtest.h>

#include "testing/harness/case_names.h"

namespace quirkle_test {
namespace {

using namespace quirkle;

TEST(QuirkleWrapLawNumber, KeepsTheRangeAndWrapsBothEnds) {
    EXPECT_EQ(WrapLawNumber(1), 1);
    EXPECT_EQ(WrapLawNumber(277), 277);
    EXPECT_EQ(WrapLawNumber(334), 334);
    EXPECT_EQ(WrapLawNumber(335), 1);
    EXPECT_EQ(WrapLawNumber(0), 334);
    EXPECT_EQ(WrapLawNumber(-5), 334);
    EXPECT_EQ(WrapLawNumber(1e300), 1);
    EXPECT_EQ(WrapLawNumber(-1e300), 334);
}

struct StartCase {
    const char* stored;
    int expected;
};

class QuirkleStartingLawNumberTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(QuirkleStartingLawNumberTest, AdvancesTheStoredNumber) {
    EXPECT_EQ(StartingLawNumber(GetParam().stored), GetParam().expected)
        << "stored \"" << GetParam().stored << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, QuirkleStartingLawNumberTest,
    ::testing::Values(
        StartCase{"0", 1},           // the default: first start
        StartCase{"1", 2},
        StartCase{"276", 277},       // the missing entry is skipped later, by GetLaw
        StartCase{"333", 334},
        StartCase{"334", 1},         // wraps to the first law
        StartCase{"-5", 334},        // negative values start at the last law
        StartCase{"-1", 334},        // -1 + 1 = 0
        StartCase{"abc", 1},         // no number counts as 0
        StartCase{"", 1},
        StartCase{"12abc", 13},      // the number at the start counts
        StartCase{"   42", 43},      // leading blanks are skipped
        StartCase{"\t 7 ", 8},
        StartCase{"00", 1},          // only exactly "0" is special; 00 + 1 is 1 anyway
        StartCase{" 0", 1},
        StartCase{"1.5", 2},         // 2.5 rounds to the even 2
        StartCase{"2.5", 4},         // 3.5 rounds to the even 4
        StartCase{"2.4", 3},
        StartCase{"-0.5", 334},      // 0.5 rounds to 0, which wraps
        StartCase{"1e2", 101},       // an exponent continues a number
        StartCase{"12e", 13},        // ... only with digits after it
        StartCase{"+9", 10},
        StartCase{"- 9", 1},         // a sign alone is no number
        StartCase{".5", 2},          // 1.5 rounds to 2
        // Values whose successor leaves 16 bits wrap like any other value out of range.
        StartCase{"32767", 1},
        StartCase{"99999999999999999999", 1},
        StartCase{"-32769", 334},
        StartCase{"1e999", 1},
        StartCase{"-1e999", 334}),
    wt::CaseNames([](const StartCase& c) { return std::string("stored ") + (*c.stored ? c.stored : "nothing"); }));
// clang-format on

}  // namespace
}  // namespace quirkle_test
