#include "jabster/core/word_list.h"

#include <gtest/gtest.h>

namespace jabster_test {
namespace {

using namespace jabster;

using Lines = std::vector<std::string>;

TEST(jabsterSplitLinesTest, LineEndsAndTheEndOfTheText) {
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},          // LF CR is two line ends
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},  // an empty middle line is an entry
        {"a\n\nb\n", {"a", "", "b"}},        // also between bare LFs
        {"a\r\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {" a \r\n\tb", {" a ", "\tb"}},                   // blanks are kept
        {std::string("a\r\nb\0c\r\nd", 10), {"a", "b"}},  // NUL ends the text
        {std::string("\0a", 2), {}},
        {"caf\xE9\r\n", {"caf\xE9"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

}  // namespace
}  // namespace jabster_test
