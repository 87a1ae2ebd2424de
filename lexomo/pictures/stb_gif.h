// The one door to the third-party GIF decoder (stb_image), kept in its own source file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lexomo::pictures {

// The first frame as RGBA rows, top row first; false when the decoder refuses the data.
bool DecodeFirstGifFrame(const std::uint8_t* data, std::size_t size, int* width, int* height,
                         std::vector<std::uint8_t>* rgba);

}  // namespace lexomo::pictures
