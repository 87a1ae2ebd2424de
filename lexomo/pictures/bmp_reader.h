// Windows BMP files read into the packed DIB form: 1, 4, 8, 16, 24 and 32 bits per pixel,
// bottom-up and top-down rows, RLE8 and RLE4 compression, bit fields, and the old OS/2 header.
// Every read stays inside the given bytes; anything damaged gives nullopt.
#pragma once

#include "lexomo/pictures/packed_dib.h"

namespace lexomo::pictures {

// True when the bytes start like a BMP file the reader knows (signature and header kind).
bool LooksLikeBmp(const std::uint8_t* data, std::size_t size);

std::optional<Bytes> DecodeBmp(const std::uint8_t* data, std::size_t size);

}  // namespace lexomo::pictures
