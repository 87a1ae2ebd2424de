#include "setup/core/command_line.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

TEST(setupCommandLine, SilentRunsAndTheirDestination) {
    struct Case {
        const char* arguments;
        std::optional<std::string> destination;  // nothing: the dialog run
    };
    const Case cases[] = {
        {"/S", "C:\\PROVIO"},
        {"/s", "C:\\PROVIO"},
        {"  /S  ", "C:\\PROVIO"},
        {"/S /D=C:\\TOOLS\\PROVIO", "C:\\TOOLS\\PROVIO"},
        {"/S /d=D:\\", "D:\\"},
        {"/S /D=C:\\My Programs\\Provio  ", "C:\\My Programs\\Provio"},
        {"/S /D=\"C:\\My Programs\\Provio\"", "C:\\My Programs\\Provio"},
        {"/S\t/D=C:\\A", "C:\\A"},
        // "/D=" takes the rest of the line, whatever it holds.
        {"/S /D=C:\\A /S", "C:\\A /S"},
        {"", std::nullopt},
        {"/D=C:\\A", std::nullopt},
        {"/D=C:\\A /S", std::nullopt},
        {"/SILENT", std::nullopt},
        {"/S /X", std::nullopt},
        {"/S /D=", std::nullopt},
        {"/S /D=\"\"", std::nullopt},
        {"-S", std::nullopt},
        {"S", std::nullopt},
        {"/", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<SilentRun> run = ParseCommandLine(c.arguments);
        ASSERT_EQ(run.has_value(), c.destination.has_value()) << c.arguments;
        if (run) {
            EXPECT_EQ(run->destination, *c.destination) << c.arguments;
        }
    }
}

}  // namespace
}  // namespace setup
