/*
 * Exports the GIF half of the picture functions: the test reads only the 6-byte signature with its
 * version, and the conversion decodes the whole file and hands its packed DIB over as a global
 * memory handle.
 */
#include "lexomo/gif/conv_gif.h"

#include "lexomo/pictures/gif_reader.h"
#include "lexomo/pictures/windows/global_dib.h"

using namespace lexomo::pictures;

BOOL WINAPI ConvertIsGIFFile(LPCSTR fileName) {
    std::uint8_t start[6] = {};
    const std::size_t got = ReadPictureFileStart(fileName, start, sizeof start);
    return LooksLikeGif(start, got) ? TRUE : FALSE;
}

HGLOBAL WINAPI ConvertGIFtoDIB(LPCSTR fileName) {
    const std::optional<Bytes> file = ReadPictureFile(fileName);
    if (!file) return nullptr;
    return ToGlobalMemory(DecodeGif(file->data(), file->size()));
}
