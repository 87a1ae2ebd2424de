// The names a program's image exports, as the loader finds them: the window system's callbacks
// that a program makes known by name.
#pragma once

#include <windows.h>

#include <string>

namespace wt {

// Whether the image (a program or DLL of this test's processor) exports a function of this
// exact name. The image is mapped without running it or loading what it imports.
inline bool ImageExports(const std::string& image, const char* name) {
    HMODULE module = LoadLibraryExA(image.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (!module) return false;
    const bool found = GetProcAddress(module, name) != nullptr;
    FreeLibrary(module);
    return found;
}

}  // namespace wt
