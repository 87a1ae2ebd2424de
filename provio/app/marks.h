// Bookmarks ("Merker") and tasks ("Aufgaben") of one run, and the state of their menu items.
// The shell reads the English texts of records and applies Items() to the menu bar.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace provio {

constexpr int kSlotCount = 5;
constexpr int32_t kEmptySlot = -1;

// Menu commands of the bookmark and task menus.
constexpr std::array<int, kSlotCount> kBookmarkItemIds = {1205, 1210, 1220, 1230, 1240};
constexpr int kClearBookmarksId = 1250;
constexpr std::array<int, kSlotCount> kTaskItemIds = {1300, 1310, 1320, 1330, 1340};
constexpr int kClearTasksId = 1350;

struct MenuItemState {
    int id = 0;
    std::string text;
    bool enabled = false;
    bool checked = false;
};

struct Task {
    int32_t question = kEmptySlot;
    std::array<int32_t, kSlotCount> choices{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
};

class Marks {
public:
    // Both lists cleared, the items as at program start.
    Marks();

    // Slot k (1 ... 5) := record, whose English text is given.
    void SetBookmark(int k, int32_t record, const std::string& english);
    // The slot the "Markieren" button fills next (1 ... 5), or 0 when all five are used.
    int NextBookmarkSlot() const;
    void ClearBookmarks();

    // Task k (1 ... 5) takes bookmark slot j (1 ... 5) as its question and all five slots as its
    // choices; the English text is that of the question's record.
    void DefineTask(int k, int j, const std::string& english);
    void ClearTasks();

    int32_t Bookmark(int k) const { return bookmarks_[k - 1]; }
    int BookmarkCount() const { return bookmarkCount_; }
    const Task& TaskAt(int k) const { return tasks_[k - 1]; }
    int TaskCount() const { return taskCount_; }

    // The twelve items: bookmarks 1 ... 5, clear bookmarks, tasks 1 ... 5, clear tasks.
    const std::array<MenuItemState, 12>& Items() const { return items_; }
    const MenuItemState& Item(int id) const;

private:
    MenuItemState& ItemRef(int id);
    void EnableTaskItemsUpToNext();

    std::array<int32_t, kSlotCount> bookmarks_{};
    int bookmarkCount_ = 0;
    std::array<Task, kSlotCount> tasks_{};
    int taskCount_ = 0;
    std::array<MenuItemState, 12> items_{};
};

}  // namespace provio
