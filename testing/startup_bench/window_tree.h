// The windows a program shows at start, as the start-up benchmark reads them from outside, and
// the comparison that keeps a layout yardstick in step with its program: a ratio of a program to
// a yardstick that shows other windows measures nothing.
#pragma once

#include <string>
#include <vector>

namespace startup_bench {

struct WindowNode {
    int depth = 0;     // 0 for a top-level window, 1 for its children, and so on
    std::string kind;  // a system class in lower case ("button", "listbox"), or "own"
    int left = 0;      // a top-level window on the screen, a child in its parent's client area
    int top = 0;
    int width = 0;
    int height = 0;
    unsigned long style = 0;
    unsigned long exStyle = 0;
};

// Top-level windows in the order the window system lists them, each followed by its children
// (depth first, in the same order).
using WindowTree = std::vector<WindowNode>;

// What a window's class is, as far as a yardstick has to match it: the system's control
// classes by name (their names ignore case), every class a program registers itself as "own"
// (a yardstick names its classes after itself).
std::string ClassKind(const std::string& className);

// One line per window that differs (kind, place, size, style or extended style) and per window
// that one tree has and the other lacks; none when the trees are alike.
std::vector<std::string> TreeDifferences(const WindowTree& program, const WindowTree& yardstick);

}  // namespace startup_bench
