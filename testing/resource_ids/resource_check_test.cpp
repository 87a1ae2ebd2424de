// The resource-id check finds each kind of fault it is there for, and stays quiet where a program
// reuses ids on purpose.
#include "testing/resource_ids/resource_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/harness/case_names.h"
#include "testing/harness/temp_folder.h"

namespace {

using resource_check::Rules;

// Which of the six fault lists a case expects to hold its one fault; Nothing means every list must
// stay empty.
enum class Found { HeaderFault, KindClash, Undefined, ResourceClash, ControlClash, OutOfRange, Nothing };

struct Case {
    const char* name;
    const char* header;
    const char* script;
    // Rules is brace-initialised in field order, so {true, false, true} lets controls repeat
    // between dialogs, keeps kinds in shared ranges and names controls after their dialog, and a
    // fourth number, as 335 does, sets the first string id.
    Rules rules;
    Found found;
    // Matched as a substring, so a case can name just the ids involved, as "overlaps" does,
    // without the whole message.
    const char* mentions;  // a part of the fault's text
};

// clang-format off
const Case kCases[] = {
    {"CommandsShareAValue", "#define IDM_OPEN 100\n#define IDM_SAVE 100\n", "", {}, Found::KindClash,
     "IDM_SAVE and IDM_OPEN are both 100"},
    {"CommandsOfBothPrefixesAreOneKind", "#define ID_APP_EXIT 7\n#define IDM_CLOSE 7 // x\n", "", {},
     Found::KindClash, "IDM_CLOSE and ID_APP_EXIT"},
    {"KindsMayShareAValue", "#define IDD_MAIN 100\n#define IDB_MAIN 100\n", "", {}, Found::Nothing, ""},
    {"ControlsRepeatOnPurpose", "#define IDC_A 1000\n#define IDC_B 1000\n", "", {true, false},
     Found::Nothing, ""},
    {"ControlsRepeatByMistake", "#define IDC_A 1000\n#define IDC_B 1000\n", "", {}, Found::KindClash,
     "IDC_B and IDC_A"},
    {"ControlsOfOneNamedDialogShareAValue",
     "#define IDC_OPTIONS_A 1000\n#define IDC_OPTIONS_B 1000\n#define IDC_WORDS_A 1000\n", "",
     {true, false, true}, Found::KindClash, "IDC_OPTIONS_B and IDC_OPTIONS_A are both 1000"},
    {"ControlsOfTwoNamedDialogsShareAValue", "#define IDC_OPTIONS_A 1000\n#define IDC_WORDS_A 1000\n",
     "", {true, false, true}, Found::Nothing, ""},
    {"StringAmongTheNumberedStrings", "#define IDS_TITLE 334\n#define IDS_HELP 335\n", "",
     {false, false, false, 335}, Found::KindClash, "IDS_TITLE is 334, among the numbered strings"},
    {"RangesOverlap", "#define IDI_APP 100\n#define IDC_A 50\n#define IDC_B 150\n", "", {false, true},
     Found::KindClash, "overlaps"},
    {"ValueTooLarge", "#define IDC_A 65536\n", "", {}, Found::HeaderFault, "IDC_A = 65536"},
    {"ValueZero", "#define IDM_A 0x0\n", "", {}, Found::HeaderFault, "IDM_A = 0"},
    {"ValueNotANumber", "#define IDC_A 1\n#define IDC_B (IDC_A + 1)\n", "", {}, Found::HeaderFault,
     "IDC_B is not a plain number"},
    {"NameDefinedTwice", "#define IDC_A 1\n#define IDC_A 2\n", "", {}, Found::HeaderFault,
     "IDC_A is defined again"},
    {"ScriptUsesAnUndefinedName", "#define IDC_A 1001\n",
     "IDD_MISSING DIALOG 0, 0, 10, 10\nCAPTION \"x\"\nBEGIN\n  LTEXT \"\", IDC_A, 1, 1, 1, 1\nEND\n",
     {}, Found::Undefined, "IDD_MISSING"},
    {"ControlsClashInOneDialog", "#define IDD_ONE 1\n#define IDC_A 1001\n#define IDC_B 1001\n",
     "IDD_ONE DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT IDC_A, 1, 1, 1, 1\n"
     "  PUSHBUTTON \"B, with a comma\", IDC_B, 1, 1, 1, 1\n  LTEXT \"\", -1, 1, 1, 1, 1\n"
     "  LTEXT \"\", -1, 1, 1, 1, 1\nEND\n",
     {true, false}, Found::ControlClash, "IDC_B and IDC_A are both 1001"},
    {"ControlStatementsGoOnOverLines", "#define IDC_A 1001\n#define IDC_B 1001\n",
     "D DIALOG 0, 0, 10, 10\nBEGIN\n  CONTROL \"a\",\n    IDC_A, \"Button\", 0, 1, 1, 1, 1\n"
     "  CONTROL \"b\", IDC_B, \"Button\", BS_PUSHBUTTON\n    | WS_TABSTOP, 1, 1, 1, 1\nEND\n",
     {true, false}, Found::ControlClash, "IDC_B and IDC_A are both 1001"},
    {"ControlOnOkButtonsId", "",
     "D DIALOG 0, 0, 10, 10\nBEGIN\n  CONTROL \"x\", 1, \"Button\", 0, 1, 1, 1, 1\n"
     "  DEFPUSHBUTTON \"OK\", IDOK, 1, 1, 1, 1\nEND\n",
     {}, Found::ControlClash, "IDOK and 1"},
    {"ControlsRepeatBetweenDialogs", "#define IDC_A 1001\n",
     "ONE DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT IDC_A, 1, 1, 1, 1\nEND\n"
     "TWO DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT IDC_A, 1, 1, 1, 1\nEND\n",
     {}, Found::Nothing, ""},
    {"StringTakenTwice", "#define IDS_A 5\n",
     "STRINGTABLE\nBEGIN\n  5, \"five\"\n  IDS_A \"also five\"\nEND\n", {}, Found::ResourceClash,
     "string IDS_A is taken by 5"},
    {"DialogTakenTwice", "#define IDD_A 7\n",
     "IDD_A DIALOG 0, 0, 1, 1\nBEGIN\nEND\n7 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n", {},
     Found::ResourceClash, "DIALOG 7 is taken by IDD_A"},
    {"NamedResourceTakenTwice", "", "M MENU\nBEGIN\nEND\nm MENU\nBEGIN\nEND\n", {},
     Found::ResourceClash, "MENU m is taken by M"},
    {"MenuCommandOutOfRange", "",
     "M MENU\nBEGIN\n  POPUP \"&File\"\n  BEGIN\n    MENUITEM \"&Open\", 70000\n  END\nEND\n", {},
     Found::OutOfRange, "command 70000"},
};
// clang-format on

class ResourceIdCheck : public testing::TestWithParam<Case> {};

// Each case gets a fresh temporary folder; the script always starts by including resource.h, so
// its names resolve through the header even when the case's script text is empty.
TEST_P(ResourceIdCheck, FindsTheFault) {
    const Case& c = GetParam();
    wt::TempFolder folder;
    folder.Write("resource.h", c.header);
    folder.Write("test.rc", std::string("#include \"resource.h\"\n") + c.script);
    // The folder is the header's include root, but ReadScript is given no root, so the script
    // finds only what sits beside it.
    auto header = resource_check::ReadHeader(folder.File("resource.h"), folder.Path());
    auto script = resource_check::ReadScript(folder.File("test.rc"), header);
    // If a statement was not understood, the other lists may lack faults they should hold, so the
    // case stops before comparing them; unreadable[0] is streamed only when the assertion fails,
    // that is when the list is not empty.
    ASSERT_TRUE(script.unreadable.empty()) << script.unreadable[0];

    // Every list is checked in every case, so a case also proves its fault is reported once and
    // under no other kind.
    const std::vector<std::pair<Found, std::vector<std::string>>> lists = {
        {Found::HeaderFault, resource_check::HeaderFaults(header)},
        {Found::KindClash, resource_check::KindClashes(header, c.rules)},
        {Found::Undefined, script.undefinedNames},
        {Found::ResourceClash, script.resourceClashes},
        {Found::ControlClash, script.controlClashes},
        {Found::OutOfRange, script.outOfRange},
    };
    for (const auto& [kind, faults] : lists) {
        if (kind != c.found) {
            // As above, faults[0] is read only when the list is not empty.
            EXPECT_TRUE(faults.empty()) << faults[0];
            continue;
        }
        // An ASSERT, so a wrong count ends the test before find reads faults[0], which would not
        // exist for an empty list.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.mentions), std::string::npos) << faults[0];
    }
}

// Each case runs as a test of its own, named by its name field.
INSTANTIATE_TEST_SUITE_P(Cases, ResourceIdCheck, testing::ValuesIn(kCases),
                         wt::CaseNames([](const Case& c) { return c.name; }));

// A script shared by several programs is included by its path from the tree's root, which the
// resource compiler searches after the including script's folder: the reader finds it there too,
// and a fault inside it is reported.
TEST(ResourceIdScriptIncludes, AScriptUnderTheIncludeRootIsRead) {
    wt::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "program" / "resources");
    std::filesystem::create_directories(folder.Path() / "common");
    folder.Write("program/resources/resource.h", "#define IDS_A 1\n");
    folder.Write("common/shared.rc", "STRINGTABLE\nBEGIN\n  IDS_B \"b\"\nEND\n");
    folder.Write("program/resources/test.rc",
                 "#include \"resource.h\"\n#include \"common/shared.rc\"\n");
    // The header is read with the folder as root, though here it includes nothing.
    auto header = resource_check::ReadHeader(folder.File("program/resources/resource.h"), folder.Path());

    // With the folder as root, "common/shared.rc" is found under it although it is not beside
    // test.rc; IDS_B, which the header never defines, must be the only undefined name, proving the
    // shared script was read.
    auto withRoot =
        resource_check::ReadScript(folder.File("program/resources/test.rc"), header, folder.Path());
    EXPECT_TRUE(withRoot.unreadable.empty()) << withRoot.unreadable[0];
    ASSERT_EQ(withRoot.undefinedNames.size(), 1u);
    // IDS_A is defined but never used, so it adds no fault; only the name used in the shared
    // script appears.
    EXPECT_NE(withRoot.undefinedNames[0].find("IDS_B"), std::string::npos);

    // Without a root, the include of "common/shared.rc" cannot be found, and the test expects it
    // to show up as exactly one unreadable statement rather than pass unnoticed.
    auto withoutRoot = resource_check::ReadScript(folder.File("program/resources/test.rc"), header);
    EXPECT_EQ(withoutRoot.unreadable.size(), 1u);
}

}  // namespace
