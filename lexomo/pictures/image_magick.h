// ImageMagick as the independent reader the picture readers are compared with.
#pragma once

#include "lexomo/pictures/packed_dib.h"

#include <string>

namespace lexomo_test {

using lexomo::pictures::Bytes;
using lexomo::pictures::Rgb;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // top row first
};

// Runs "convert <arguments>"; true on success.
bool Convert(const std::string& arguments);
// ImageMagick's decoding of a file (its first frame), colour channels only.
Picture MagickDecode(const std::string& path);
// A packed DIB as a picture.
Picture FromDib(const Bytes& dib);
// Same size, and every pixel within tolerance on each channel (0: exactly the same).
void ExpectSamePicture(const Picture& ours, const Picture& magick, int tolerance);

void WriteBytes(const std::string& path, const Bytes& bytes);

}  // namespace lexomo_test
