/*
 * Sorts window class names into kinds and compares two window trees entry by entry. ClassKind
 * lowercases a name and keeps it only when it equals one of the listed system classes; any other
 * name becomes "own". TreeDifferences walks both trees in step up to the shorter length and
 * reports each unlike pair as two lines built by Describe. It then lists the entries that only the
 * longer tree has. Because entries are matched by position, one inserted window puts every later
 * pair out of step, and each of those pairs is reported.
 */
#include "testing/startup_bench/window_tree.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace startup_bench {

namespace {

// The window system's own classes, and those of its common controls that a first screen uses.
const char* const kSystemClasses[] = {
    "button",
    "static",
    "edit",
    "listbox",
    "combobox",
    "comboboxex32",
    "combolbox",
    "scrollbar",
    "mdiclient",
    "#32770",
    "msctls_statusbar32",
    "toolbarwindow32",
    "msctls_trackbar32",
    "msctls_progress32",
    "msctls_updown32",
    "systabcontrol32",
    "syslistview32",
    "systreeview32",
    "tooltips_class32",
    "richedit20a",
    "richedit",
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Describe(const WindowNode& node) {
    char text[160];
    // The "%*s" with width depth*2 and an empty string indents the text two spaces per level.
    // snprintf cuts a description longer than 159 characters.
    std::snprintf(text, sizeof text, "%*s%s at %d,%d size %dx%d style %08lx ex %08lx", node.depth * 2,
                  "", node.kind.c_str(), node.left, node.top, node.width, node.height, node.style,
                  node.exStyle);
    return text;
}

// There is no tolerance: a one-pixel shift or a single style bit is a difference.
bool Alike(const WindowNode& a, const WindowNode& b) {
    return a.depth == b.depth && a.kind == b.kind && a.left == b.left && a.top == b.top &&
           a.width == b.width && a.height == b.height && a.style == b.style && a.exStyle == b.exStyle;
}

}  // namespace

std::string ClassKind(const std::string& className) {
    std::string lower = Lower(className);
    // Only a whole-name match counts, so "Buttons" stays "own". Lowercasing first makes "BUTTON"
    // match the lowercase list.
    for (const char* system : kSystemClasses)
        if (lower == system) return lower;
    return "own";
}

std::vector<std::string> TreeDifferences(const WindowTree& program, const WindowTree& yardstick) {
    std::vector<std::string> differences;
    const size_t common = std::min(program.size(), yardstick.size());
    for (size_t i = 0; i < common; ++i) {
        if (Alike(program[i], yardstick[i])) continue;
        // Windows are numbered from 1 by their index in the flattened tree, not within their
        // parent, so index 2 prints as "window 3".
        differences.push_back("window " + std::to_string(i + 1) + ": program   " + Describe(program[i]));
        differences.push_back("window " + std::to_string(i + 1) + ": yardstick " +
                              Describe(yardstick[i]));
    }
    for (size_t i = common; i < program.size(); ++i)
        differences.push_back("only the program has window " + std::to_string(i + 1) + ": " +
                              Describe(program[i]));
    for (size_t i = common; i < yardstick.size(); ++i)
        differences.push_back("only the yardstick has window " + std::to_string(i + 1) + ": " +
                              Describe(yardstick[i]));
    return differences;
}

}  // namespace startup_bench
