// GIF files (GIF87a and GIF89a) read into the packed DIB form: the first frame, interlaced or
// not, with its local or the global colour table. Transparency is ignored: a transparent
// pixel shows the colour its index has in the table. The LZW decoding is stb_image's.
#pragma once

#include "lexomo/pictures/packed_dib.h"

namespace lexomo::pictures {

bool LooksLikeGif(const std::uint8_t* data, std::size_t size);

std::optional<Bytes> DecodeGif(const std::uint8_t* data, std::size_t size);

}  // namespace lexomo::pictures
