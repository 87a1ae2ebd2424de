/*
 * Keeps five bookmark slots and five tasks with the twelve menu items that show them. Each setter
 * changes the slot and updates the item texts, checks and enabling, so Items() can be applied to
 * the menu as it stands. A bookmark enables the next bookmark item; a second bookmark enables the
 * task items. Clearing the bookmarks disables the task items, and clearing the tasks re-enables
 * task 1 only while slot 2 holds a record.
 */
#include "provio/app/marks.h"

#include <algorithm>
#include <stdexcept>

#include "provio/app/proverb_text.h"
#include "provio/app/texts.h"

namespace provio {

Marks::Marks() {
    for (int i = 0; i < kSlotCount; ++i) {
        // Item layout: indexes 0 to 4 are bookmarks, 5 clears them, 6 to 10 are tasks, and 11
        // clears them.
        items_[i].id = kBookmarkItemIds[i];
        items_[6 + i].id = kTaskItemIds[i];
    }
    items_[5].id = kClearBookmarksId;
    items_[11].id = kClearTasksId;
    ClearBookmarks();
    ClearTasks();
    // This runs after ClearBookmarks, replacing the text it set, so only the start state shows the
    // start text.
    ItemRef(kClearBookmarksId).text = kClearBookmarksStartText;
}

const MenuItemState& Marks::Item(int id) const {
    for (const MenuItemState& item : items_) {
        if (item.id == id) return item;
    }
    // Item, and ItemRef through it, throws for an id outside the twelve.
    throw std::out_of_range("no such menu item");
}

// items_ is not const, so casting away the const of Item's result is allowed.
MenuItemState& Marks::ItemRef(int id) { return const_cast<MenuItemState&>(Item(id)); }

void Marks::SetBookmark(int k, int32_t record, const std::string& english) {
    // k is used unchecked as a 1 ... 5 index.
    bookmarks_[k - 1] = record;
    MenuItemState& item = ItemRef(kBookmarkItemIds[k - 1]);
    item.text = MarkItemText(k, english);
    item.checked = true;
    if (k < kSlotCount) ItemRef(kBookmarkItemIds[k]).enabled = true;
    if (k == 1) ItemRef(kClearBookmarksId).enabled = true;
    // The second bookmark enables every task item up to one past the defined tasks.
    if (k == 2) EnableTaskItemsUpToNext();
    // max keeps the count when an earlier slot is filled again.
    bookmarkCount_ = std::max(bookmarkCount_, k);
}

void Marks::EnableTaskItemsUpToNext() {
    // With taskCount_ 2, task items 1 to 3 are enabled; with 5 the count stays at 5.
    const int last = std::min(taskCount_ + 1, kSlotCount);
    for (int i = 0; i < last; ++i) ItemRef(kTaskItemIds[i]).enabled = true;
}

// Slots fill in order, so the next one follows the highest used; after slot 5 this is 0.
int Marks::NextBookmarkSlot() const { return bookmarkCount_ < kSlotCount ? bookmarkCount_ + 1 : 0; }

void Marks::ClearBookmarks() {
    bookmarks_.fill(kEmptySlot);
    for (int i = 0; i < kSlotCount; ++i) {
        MenuItemState& item = ItemRef(kBookmarkItemIds[i]);
        item.text = EmptyItemText(i + 1);
        // Only the first bookmark item stays enabled, and every task item is disabled, though
        // tasks_ keeps its tasks.
        item.enabled = i == 0;
        item.checked = false;
        ItemRef(kTaskItemIds[i]).enabled = false;
    }
    MenuItemState& clear = ItemRef(kClearBookmarksId);
    clear.text = kClearBookmarksText;
    clear.enabled = false;
    bookmarkCount_ = 0;
}

void Marks::DefineTask(int k, int j, const std::string& english) {
    Task& task = tasks_[k - 1];
    task.question = bookmarks_[j - 1];
    // choices copies all five slots, empty ones as kEmptySlot, at the time the task is defined.
    task.choices = bookmarks_;
    MenuItemState& item = ItemRef(kTaskItemIds[k - 1]);
    item.text = MarkItemText(k, english);
    item.checked = true;
    if (k < kSlotCount) ItemRef(kTaskItemIds[k]).enabled = true;
    if (k == 1) ItemRef(kClearTasksId).enabled = true;
    taskCount_ = std::max(taskCount_, k);
}

void Marks::ClearTasks() {
    tasks_.fill(Task{});
    for (int i = 0; i < kSlotCount; ++i) {
        MenuItemState& item = ItemRef(kTaskItemIds[i]);
        item.text = EmptyItemText(i + 1);
        item.checked = false;
        // Task 1 is offered only while bookmark slot 2 holds a record.
        item.enabled = i == 0 && bookmarks_[1] != kEmptySlot;
    }
    MenuItemState& clear = ItemRef(kClearTasksId);
    clear.text = kClearTasksText;
    clear.enabled = false;
    taskCount_ = 0;
}

}  // namespace provio
