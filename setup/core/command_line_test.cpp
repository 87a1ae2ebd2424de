/*
 * Table-driven test of ParseCommandLine. Each case gives the argument text, the expected Kind and,
 * for silent runs, the expected destination. The cases cover switches in either case, blanks and
 * tabs, quoted and unquoted paths, and the rule that "/D=" takes the rest of the line. They also
 * cover lines without "/S" and "/S" lines that are malformed, glued to another switch, quoted or
 * placed late.
 */
#include "setup/core/command_line.h"

#include <gtest/gtest.h>

namespace setup_test {
namespace {

using namespace setup;

using Kind = Invocation::Kind;

TEST(setupCommandLine, SilentRunsAndTheirDestination) {
    struct Case {
        const char* arguments;
        Kind kind;
        // Ignored unless kind is Silent.
        const char* destination;  // for silent runs
    };
    // The bare "/S" cases expect the default destination to be C:\PROVIO.
    const Case cases[] = {
        {"/S", Kind::Silent, "C:\\PROVIO"},
        {"/s", Kind::Silent, "C:\\PROVIO"},
        {"  /S  ", Kind::Silent, "C:\\PROVIO"},
        {"/S /D=C:\\TOOLS\\PROVIO", Kind::Silent, "C:\\TOOLS\\PROVIO"},
        {"/S /d=D:\\", Kind::Silent, "D:\\"},
        {"/S /D=C:\\My Programs\\Provio  ", Kind::Silent, "C:\\My Programs\\Provio"},
        {"/S /D=\"C:\\My Programs\\Provio\"", Kind::Silent, "C:\\My Programs\\Provio"},
        {"/S /D=\"C:\\My Programs\\Provio\" ", Kind::Silent, "C:\\My Programs\\Provio"},
        {"/S\t/D=C:\\A", Kind::Silent, "C:\\A"},
        // "/D=" takes the rest of the line, whatever it holds.
        {"/S /D=C:\\A /S", Kind::Silent, "C:\\A /S"},
        {"", Kind::Dialogs, ""},
        {"/D=C:\\A", Kind::Dialogs, ""},
        {"\"/D=C:\\a b\"", Kind::Dialogs, ""},
        {"-S", Kind::Dialogs, ""},
        {"S", Kind::Dialogs, ""},
        {"/", Kind::Dialogs, ""},
        {"/DS", Kind::Dialogs, ""},
        // "/S" on the line, but not in a form understood: never the dialogs.
        {"/D=C:\\A /S", Kind::Unreadable, ""},
        {"/SILENT", Kind::Unreadable, ""},
        {"/S /X", Kind::Unreadable, ""},
        {"/S /D=", Kind::Unreadable, ""},
        {"/S /D=  ", Kind::Unreadable, ""},
        {"/S /D=\"\"", Kind::Unreadable, ""},
        {"/S/D=C:\\A", Kind::Unreadable, ""},
        {"/S \"/D=C:\\a b\"", Kind::Unreadable, ""},
        {"\"/S\"", Kind::Unreadable, ""},
        {"/X /s", Kind::Unreadable, ""},
    };
    for (const Case& c : cases) {
        const Invocation invocation = ParseCommandLine(c.arguments);
        // The argument text is streamed into any failure message, so the failing case can be
        // identified.
        EXPECT_EQ(invocation.kind, c.kind) << c.arguments;
        // Only silent runs are checked for a destination, because the other kinds leave it empty.
        if (c.kind == Kind::Silent) {
            EXPECT_EQ(invocation.destination, c.destination) << c.arguments;
        }
    }
}

}  // namespace
}  // namespace setup_test
