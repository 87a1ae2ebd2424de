#include "conv_gif.h"

#include "gif_reader.h"
#include "windows/global_dib.h"

#include <cstdio>

using namespace lexomo::pictures;

BOOL WINAPI ConvertIsGIFFile(LPCSTR fileName) {
    if (!fileName) return FALSE;
    std::FILE* file = std::fopen(fileName, "rb");
    if (!file) return FALSE;
    std::uint8_t start[6] = {};
    const std::size_t got = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    return LooksLikeGif(start, got) ? TRUE : FALSE;
}

HGLOBAL WINAPI ConvertGIFtoDIB(LPCSTR fileName) {
    const std::optional<Bytes> file = ReadPictureFile(fileName);
    if (!file) return nullptr;
    return ToGlobalMemory(DecodeGif(file->data(), file->size()));
}
