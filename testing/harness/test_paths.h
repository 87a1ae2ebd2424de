// Paths of the build machine as the Windows tests and the tools beside them see them under Wine.
// Free of GoogleTest, so the start-up benchmark shares them with the harness.
#pragma once

#include <string>

namespace wt {

// A path of the build machine (a file of the build tree) as Wine sees it: drive Z: is the root.
std::string HostToWindows(std::string path);
// The other way: a Windows path as the build machine names it (Wine's own file name mapping),
// for a host program started from a test. Empty where no Wine maps it (on Windows itself).
std::string WindowsToHost(const std::string& path);
// A file of the source tree ("provio/data/proverbs.tsv") as a Windows path.
std::string SourcePath(const std::string& relative);
// A file beside the running executable (programs, DLLs and tests share build/<arch>/bin).
std::string BinPath(const std::string& name);

}  // namespace wt
