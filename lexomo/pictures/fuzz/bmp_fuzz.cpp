// Any bytes as a BMP file: the reader refuses them or makes a well-formed picture of the size
// the file's header gives, rows and all.
#include "lexomo/pictures/bmp_reader.h"

#include <cstdlib>

namespace {

std::int64_t U16(const std::uint8_t* p) { return p[0] | p[1] << 8; }
std::int64_t I32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(U16(p) | U16(p + 2) << 16));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexomo::pictures;
    LooksLikeBmp(data, size);
    if (std::optional<Bytes> dib = DecodeBmp(data, size)) {
        std::optional<DibLayout> layout = DescribeDib(dib->data(), dib->size());
        if (!layout) std::abort();
        if (size < 26) std::abort();
        // A 12-byte header holds 16-bit sides; the others 32-bit ones, negative height: top-down.
        const bool core = I32(data + 14) == 12;
        const std::int64_t width = core ? U16(data + 18) : I32(data + 18);
        std::int64_t height = core ? U16(data + 20) : I32(data + 22);
        if (height < 0) height = -height;
        if (layout->width != width || layout->height != height) std::abort();
        if (dib->size() < layout->bitsOffset + layout->rowBytes * layout->height) std::abort();
        PixelAt(dib->data(), *layout, layout->width - 1, layout->height - 1);
    }
    return 0;
}
