#include "lexomo/pictures/stb_gif.h"

#include "lexomo/pictures/packed_dib.h"

// stb_image is third-party code compiled here as it comes; the build reads its folder as a
// system include, so its own warnings are not reported as ours.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STBI_MAX_DIMENSIONS 16384
#include <stb_image.h>

#include <climits>

namespace lexomo::pictures {

bool DecodeFirstGifFrame(const std::uint8_t* data, std::size_t size, int* width, int* height,
                         std::vector<std::uint8_t>* rgba) {
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return false;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), width, height, &channels, 4);
    if (!pixels) return false;
    const std::size_t bytes = static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 4;
    rgba->assign(pixels, pixels + bytes);
    stbi_image_free(pixels);
    return true;
}

}  // namespace lexomo::pictures
