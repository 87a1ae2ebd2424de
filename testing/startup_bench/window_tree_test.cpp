/*
 * Checks TreeDifferences and ClassKind against a small fixed tree. Identical trees, and two empty
 * trees, give no lines. Every single change to a field, an added or removed window, or two swapped
 * children gives lines in both argument orders. One changed width yields exactly two lines, which
 * name the window and both sizes. Class names map to system kinds in any case, and unknown names
 * map to "own".
 */
#include "testing/startup_bench/window_tree.h"

#include <gtest/gtest.h>

#include <functional>

namespace startup_bench {
namespace {

// A main window of the program's own class with a button and a list inside it.
WindowTree SmallTree() {
    // The fields follow WindowNode's order: depth, kind, left, top, width, height, style, exStyle.
    // The main window is at depth 0, and the button and the list are its children at depth 1.
    return {
        {0, "own", 100, 50, 525, 386, 0x14CA0000, 0x00000100},
        {1, "button", 7, 6, 25, 22, 0x5000000B, 0},
        {1, "listbox", 26, 65, 450, 115, 0x50810501, 0},
    };
}

TEST(StartupBenchWindowTree, AlikeTreesShowNoDifference) {
    EXPECT_TRUE(TreeDifferences(SmallTree(), SmallTree()).empty());
    EXPECT_TRUE(TreeDifferences({}, {}).empty());
}

TEST(StartupBenchWindowTree, EveryPropertyOfEveryWindowCounts) {
    const struct {
        const char* change;
        std::function<void(WindowTree&)> apply;
    } cases[] = {
        {"kind", [](WindowTree& t) { t[1].kind = "static"; }},
        {"left by one pixel", [](WindowTree& t) { t[2].left += 1; }},
        {"top by one pixel", [](WindowTree& t) { t[0].top -= 1; }},
        {"width by one pixel", [](WindowTree& t) { t[2].width += 1; }},
        {"height by one pixel", [](WindowTree& t) { t[1].height -= 1; }},
        {"one style bit", [](WindowTree& t) { t[1].style ^= 0x00010000; }},
        {"one extended style bit", [](WindowTree& t) { t[0].exStyle |= 0x00000008; }},
        {"depth: a child made a grandchild", [](WindowTree& t) { t[2].depth = 2; }},
        {"a window more",
         [](WindowTree& t) {
             // The extra window lies past the common length, so it is reported by an "only ...
             // has" loop rather than by the paired comparison.
             t.push_back({1, "static", 0, 0, 10, 10, 0, 0});
         }},
        {"a window less", [](WindowTree& t) { t.pop_back(); }},
        {"two children swapped", [](WindowTree& t) { std::swap(t[1], t[2]); }},
    };
    for (const auto& c : cases) {
        WindowTree changed = SmallTree();
        c.apply(changed);
        EXPECT_FALSE(TreeDifferences(changed, SmallTree()).empty()) << c.change;
        // Both argument orders are checked because extra windows are reported by a separate loop
        // for each side.
        EXPECT_FALSE(TreeDifferences(SmallTree(), changed).empty()) << c.change << ", the other way";
    }
}

TEST(StartupBenchWindowTree, OnlyTheDifferingWindowIsReported) {
    WindowTree changed = SmallTree();
    changed[2].width = 451;
    std::vector<std::string> differences = TreeDifferences(changed, SmallTree());
    // Index 2 is printed as "window 3", and the program line shows 451x115 while the yardstick
    // line shows 450x115.
    ASSERT_EQ(differences.size(), 2u);  // the program's window and the yardstick's
    EXPECT_NE(differences[0].find("window 3"), std::string::npos) << differences[0];
    EXPECT_NE(differences[0].find("451x115"), std::string::npos) << differences[0];
    EXPECT_NE(differences[1].find("450x115"), std::string::npos) << differences[1];
}

TEST(StartupBenchWindowTree, SystemClassesByNameInAnyCaseOwnClassesAlike) {
    const struct {
        const char* className;
        const char* kind;
    } cases[] = {
        {"Button", "button"},         {"BUTTON", "button"},       {"ComboBox", "combobox"},
        {"ListBox", "listbox"},       {"ScrollBar", "scrollbar"}, {"Static", "static"},
        {"ProvioLayoutFrame", "own"}, {"TForm1", "own"},          {"clsKV32", "own"},
        {"Buttons", "own"},  // a name that only starts like a system class is the program's own
    };
    for (const auto& c : cases) EXPECT_EQ(ClassKind(c.className), c.kind) << c.className;
}

}  // namespace
}  // namespace startup_bench
