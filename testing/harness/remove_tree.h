// Folder removal for the Windows tests and the tools beside them that do not link GoogleTest
// (the start-up benchmark).
#pragma once

#include <string>

namespace wt {

// Deletes a folder with everything in it, read-only files too.
void RemoveTree(const std::string& dir);

}  // namespace wt
