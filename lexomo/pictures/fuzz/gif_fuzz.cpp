// Any bytes as a GIF file: the reader refuses them or makes a well-formed picture of the size
// of the file's logical screen, rows and all.
#include "lexomo/pictures/gif_reader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexomo::pictures;
    if (std::optional<Bytes> dib = DecodeGif(data, size)) {
        std::optional<DibLayout> layout = DescribeDib(dib->data(), dib->size());
        if (!layout) std::abort();
        if (size < 10) std::abort();
        if (layout->width != (data[6] | data[7] << 8) || layout->height != (data[8] | data[9] << 8))
            std::abort();
        if (dib->size() < layout->bitsOffset + layout->rowBytes * layout->height) std::abort();
        PixelAt(dib->data(), *layout, layout->width - 1, layout->height - 1);
    }
    return 0;
}
