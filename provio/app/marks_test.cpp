/*
 * Tests the bookmark and task menu model through its public calls alone. Each test starts from a
 * fresh Marks, sets or clears bookmarks and tasks, and then reads back the items' enabled and
 * checked flags, their texts and the slot counts. Together they pin down which items a given mix
 * of set bookmarks and defined tasks unlocks, and what clearing each kind keeps.
 */
#include "provio/app/marks.h"

#include <gtest/gtest.h>

namespace provio_test {
namespace {

using namespace provio;

// Reads only the enabled flag of the item with this menu id.
bool Enabled(const Marks& m, int id) { return m.Item(id).enabled; }

TEST(Marks, AtStartOnlyTheFirstBookmarkItemIsAvailable) {
    Marks m;
    for (const MenuItemState& item : m.Items()) {
        // At the start every item except 1205 is greyed, and none is checked.
        EXPECT_EQ(item.enabled, item.id == 1205) << item.id;
        EXPECT_FALSE(item.checked);
    }
    EXPECT_EQ(m.Item(1210).text, "&2.");
    EXPECT_EQ(m.Item(1250).text, "&L\xF6schen der Merker");
    EXPECT_EQ(m.Item(1350).text, "&L\xF6schen der Aufgaben");
    EXPECT_EQ(m.NextBookmarkSlot(), 1);
    // Once the user has cleared the bookmarks, the item says so.
    m.SetBookmark(1, 3, "x");
    m.ClearBookmarks();
    EXPECT_EQ(m.Item(1250).text, "&L\xF6schen der Markierungen");
    EXPECT_FALSE(Enabled(m, 1250));
}

TEST(Marks, TaskItemsBecomeAvailableOnceBookmarksOneAndTwoAreSet) {
    Marks m;
    m.SetBookmark(1, 10, "Where there is a will there is a way");
    EXPECT_TRUE(Enabled(m, 1210));
    EXPECT_TRUE(Enabled(m, 1250));
    EXPECT_FALSE(Enabled(m, 1300));
    EXPECT_TRUE(m.Item(1205).checked);
    // The trimmed text is cut after 27 characters: "Where there is a will there" is exactly 27, so
    // " is a way" is dropped.
    EXPECT_EQ(m.Item(1205).text, "&1.Where there is a will there");
    m.SetBookmark(2, 20, "Second");
    EXPECT_TRUE(Enabled(m, 1300));
    EXPECT_FALSE(Enabled(m, 1310));
    EXPECT_EQ(m.BookmarkCount(), 2);
}

TEST(Marks, MarkierenFillsTheSlotsInOrderThenStops) {
    Marks m;
    for (int expected = 1; expected <= 5; ++expected) {
        ASSERT_EQ(m.NextBookmarkSlot(), expected);
        m.SetBookmark(expected, expected * 10, "x");
    }
    // With all five slots taken, 0 means no free slot remains.
    EXPECT_EQ(m.NextBookmarkSlot(), 0);
}

TEST(Marks, ATaskTakesTheChosenQuestionAndAllFiveSlots) {
    Marks m;
    m.SetBookmark(1, 11, "one");
    m.SetBookmark(2, 22, "two");
    m.SetBookmark(3, 33, "three");
    m.DefineTask(1, 2, "two");
    EXPECT_EQ(m.TaskAt(1).question, 22);
    // The task copies all five bookmark slots; the two unset slots come back as -1.
    EXPECT_EQ(m.TaskAt(1).choices, (std::array<int32_t, 5>{11, 22, 33, -1, -1}));
    EXPECT_TRUE(m.Item(1300).checked);
    EXPECT_EQ(m.Item(1300).text, "&1.two");
    EXPECT_TRUE(Enabled(m, 1310));
    EXPECT_TRUE(Enabled(m, 1350));
    EXPECT_EQ(m.TaskCount(), 1);
}

TEST(Marks, ClearingBookmarksGreysTaskItemsButKeepsTasks) {
    Marks m;
    m.SetBookmark(1, 1, "a");
    m.SetBookmark(2, 2, "b");
    m.DefineTask(1, 1, "a");
    m.ClearBookmarks();
    // Clearing bookmarks greys every task item, but clear-tasks (1350) stays enabled because the
    // defined task survives.
    for (int id : kTaskItemIds) EXPECT_FALSE(Enabled(m, id)) << id;
    EXPECT_TRUE(Enabled(m, 1350));
    EXPECT_EQ(m.TaskAt(1).question, 1);
    EXPECT_EQ(m.TaskCount(), 1);
    EXPECT_TRUE(Enabled(m, 1205));
    EXPECT_FALSE(m.Item(1205).checked);
    EXPECT_EQ(m.Item(1205).text, "&1.");
    EXPECT_EQ(m.Bookmark(1), kEmptySlot);
    EXPECT_EQ(m.NextBookmarkSlot(), 1);
}

TEST(Marks, ClearingTasksEnablesTheFirstTaskOnlyWithTwoBookmarks) {
    Marks m;
    m.SetBookmark(1, 1, "a");
    // With only one bookmark set, clearing tasks must not enable the first task item.
    m.ClearTasks();
    EXPECT_FALSE(Enabled(m, 1300));
    m.SetBookmark(2, 2, "b");
    m.DefineTask(1, 1, "a");
    m.ClearTasks();
    EXPECT_TRUE(Enabled(m, 1300));
    EXPECT_FALSE(m.Item(1300).checked);
    EXPECT_FALSE(Enabled(m, 1310));
    EXPECT_FALSE(Enabled(m, 1350));
    EXPECT_EQ(m.TaskAt(1).question, kEmptySlot);
}

TEST(Marks, AfterFiveTasksSettingTwoBookmarksEnablesAllTaskItems) {
    Marks m;
    m.SetBookmark(1, 1, "a");
    m.SetBookmark(2, 2, "b");
    // Fills all five task slots, so after the clear and two new bookmarks every task item is
    // enabled, not just the first.
    for (int k = 1; k <= 5; ++k) m.DefineTask(k, 1, "a");
    m.ClearBookmarks();
    m.SetBookmark(1, 1, "a");
    m.SetBookmark(2, 2, "b");
    for (int id : kTaskItemIds) EXPECT_TRUE(Enabled(m, id)) << id;
}

}  // namespace
}  // namespace provio_test
