/*
 * Table tests for RestoresListSelection. Each case pairs a command id with the expected answer,
 * and the id-range cases check both ends and one past each end.
 */
#include "provio/app/command_selection.h"

#include <gtest/gtest.h>

#include "provio/resources/resource.h"

namespace provio_test {
namespace {

using namespace provio;

// name becomes the suffix of the generated test name through the lambda, so each one must be
// unique and a valid identifier.
struct CommandCase {
    const char* name;
    int command;
    bool restores;
};

// An empty fixture; it only lets TEST_P take CommandCase values.
class ProvioCommandSelection : public testing::TestWithParam<CommandCase> {};

TEST_P(ProvioCommandSelection, RestoresOnlyAfterTheLineCommands) {
    // One expectation per case, so a failure names exactly the command whose answer differs.
    EXPECT_EQ(RestoresListSelection(GetParam().command), GetParam().restores);
}

// The edges of the two id ranges matter: the refresh and counting commands sit between them.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Commands, ProvioCommandSelection,
    testing::Values(CommandCase{"Copy", IDM_COPY, true}, CommandCase{"Edit", IDM_EDIT, true},
                    CommandCase{"Cleanup", IDM_CLEANUP, true},
                    CommandCase{"NextBookmark", IDM_NEXT_BOOKMARK, true},
                    CommandCase{"FirstBookmark", IDM_BOOKMARK1, true},
                    CommandCase{"ClearBookmarks", IDM_CLEAR_BOOKMARKS, true},
                    CommandCase{"FirstTask", IDM_TASK1, true},
                    CommandCase{"ClearTasks", IDM_CLEAR_TASKS, true},
                    CommandCase{"Search", IDM_SEARCH, false},
                    CommandCase{"FindNext", IDM_FIND_NEXT, false},
                    CommandCase{"New", IDM_NEW, false}, CommandCase{"Exit", IDM_EXIT, false},
                    CommandCase{"Print", IDM_PRINT, false},
                    CommandCase{"PrinterSetup", IDM_PRINTER_SETUP, false},
                    CommandCase{"RefreshList", IDM_REFRESH_LIST, false},
                    CommandCase{"PastClearBookmarks", IDM_CLEAR_BOOKMARKS + 1, false},
                    CommandCase{"PastClearTasks", IDM_CLEAR_TASKS + 1, false}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace provio_test
