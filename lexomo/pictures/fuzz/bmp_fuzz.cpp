// Any bytes as a BMP file: the reader must refuse or produce a well-formed picture.
#include "lexomo/pictures/bmp_reader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexomo::pictures;
    LooksLikeBmp(data, size);
    if (std::optional<Bytes> dib = DecodeBmp(data, size)) {
        std::optional<DibLayout> layout = DescribeDib(dib->data(), dib->size());
        if (!layout) std::abort();
        PixelAt(dib->data(), *layout, layout->width - 1, layout->height - 1);
    }
    return 0;
}
