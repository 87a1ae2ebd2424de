/*
 * Deletes depth first: each file after its attributes are cleared so read-only ones go too, each
 * subfolder by recursion, then the emptied folder; failures are ignored.
 */
#include "testing/harness/remove_tree.h"

#include <windows.h>

namespace wt {

void RemoveTree(const std::string& dir) {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = data.cFileName;
            // Without this skip the recursion would enter the folder itself and its parent.
            if (name == "." || name == "..") continue;
            std::string full = dir + "\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(full);
            } else {
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(find, &data));
        FindClose(find);
    }
    RemoveDirectoryA(dir.c_str());
}

}  // namespace wt
