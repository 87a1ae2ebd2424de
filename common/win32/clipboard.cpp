#include "common/win32/clipboard.h"

#include <algorithm>
#include <cstring>

namespace suite::win32 {

namespace {

// Owns a global block until the clipboard takes it.
class GlobalBlock {
public:
    explicit GlobalBlock(size_t size) : block_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size)) {}
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    ~GlobalBlock() {
        if (block_) GlobalFree(block_);
    }
    HGLOBAL Get() const { return block_; }
    void Release() { block_ = nullptr; }

private:
    HGLOBAL block_;
};

// Another program (a clipboard viewer, the desktop's own clipboard bridge) may hold the
// clipboard open for a moment; a copy that gave up at once would be lost without a word.
constexpr int kOpenAttempts = 20;
constexpr DWORD kOpenRetryMs = 50;

bool OpenClipboardWhenFree(HWND owner) {
    for (int attempt = 1;; ++attempt) {
        if (OpenClipboard(owner)) return true;
        if (attempt == kOpenAttempts) return false;
        Sleep(kOpenRetryMs);
    }
}

// Open for the time of one hand-over; closed on every path.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) : open_(OpenClipboardWhenFree(owner)) {}
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    bool IsOpen() const { return open_; }

private:
    bool open_;
};

}  // namespace

bool PutOnClipboard(HWND owner, UINT format, const void* bytes, size_t size, ClipboardMode mode,
                    size_t blockSize) {
    GlobalBlock block(std::max<size_t>({size, blockSize, 1}));
    if (!block.Get()) return false;
    if (void* target = GlobalLock(block.Get())) {
        if (size > 0) std::memcpy(target, bytes, size);
        GlobalUnlock(block.Get());
    } else {
        return false;
    }
    OpenedClipboard clipboard(owner);
    if (!clipboard.IsOpen()) return false;
    if (mode == ClipboardMode::Replace) EmptyClipboard();
    if (!SetClipboardData(format, block.Get())) return false;
    block.Release();  // the clipboard owns it now
    return true;
}

}  // namespace suite::win32
