// Puts bytes on the clipboard in one format.
#pragma once

#include <windows.h>

#include <cstddef>

namespace suite::win32 {

enum class ClipboardMode {
    Replace,  // empties the clipboard first: the owner's bytes are its only content
    Add,      // keeps what is there (a second format of the same content)
};

// Copies size bytes into a movable global block and hands it to the clipboard as format.
// blockSize, when larger than size, pads the block with zero bytes (a text then ends with its
// terminator even when size does not count it). While another window holds the clipboard open,
// waits for it up to about a second. Returns false when the clipboard could not be opened or
// did not take the block; the block is then freed.
bool PutOnClipboard(HWND owner, UINT format, const void* bytes, size_t size,
                    ClipboardMode mode = ClipboardMode::Replace, size_t blockSize = 0);

}  // namespace suite::win32
