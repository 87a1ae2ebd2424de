// Packed DIBs in movable global memory, as both picture DLLs hand them to the trainer.
#pragma once

#include "lexomo/pictures/packed_dib.h"

#include <windows.h>

#include <cstring>

namespace lexomo::pictures {

inline HGLOBAL ToGlobalMemory(const std::optional<Bytes>& dib) {
    if (!dib || dib->empty()) return nullptr;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, dib->size());
    if (!memory) return nullptr;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(target, dib->data(), dib->size());
    GlobalUnlock(memory);
    return memory;
}

}  // namespace lexomo::pictures
