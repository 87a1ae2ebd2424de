/*
 * Test helpers that check the picture readers against ImageMagick. MagickDecode shells out to
 * identify for the first frame's size, then to convert for raw 8-bit RGB. FromDib walks a packed
 * DIB through DescribeDib and PixelAt into the same top-row-first Picture. ExpectSamePicture then
 * compares the two. Both Pictures list pixels row by row, so index i is pixel x = i % width, y = i
 * / width.
 */
#include "lexomo/pictures/image_magick.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "testing/harness/read_file.h"

namespace lexomo_test {

using namespace lexomo::pictures;

bool Convert(const std::string& arguments) {
    // convert's error output is thrown away, so only its exit status decides the result.
    return std::system(("convert " + arguments + " 2>/dev/null").c_str()) == 0;
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Picture MagickDecode(const std::string& path) {
    Picture picture;
    // The "[0]" suffix makes both tools read only the first frame, and the single quotes keep
    // spaces in the path intact for the shell.
    const std::string first = "'" + path + "[0]'";
    std::string command = "identify -format '%w %h' " + first;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        // If identify fails to print two numbers, width is set to 0, and ExpectSamePicture's first
        // assertion then reports it.
        if (std::fscanf(pipe, "%d %d", &picture.width, &picture.height) != 2) picture.width = 0;
        pclose(pipe);
    }
    const std::string raw = path + ".rgb";
    // Turning alpha off makes the dump exactly three bytes per pixel, and the loop below drops any
    // trailing partial triple.
    if (!Convert(first + " -alpha off -depth 8 'rgb:" + raw + "'")) return Picture{};
    Bytes bytes = wt::FileBytes(raw);
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        picture.pixels.push_back(Rgb{bytes[i], bytes[i + 1], bytes[i + 2]});
    return picture;
}

Picture FromDib(const Bytes& dib) {
    Picture picture;
    std::optional<DibLayout> layout = DescribeDib(dib.data(), dib.size());
    // An unrecognised block gives an empty Picture, which then fails the size comparison.
    if (!layout) return picture;
    picture.width = layout->width;
    picture.height = layout->height;
    for (int y = 0; y < layout->height; ++y)
        for (int x = 0; x < layout->width; ++x)
            picture.pixels.push_back(PixelAt(dib.data(), *layout, x, y));
    return picture;
}

void ExpectSamePicture(const Picture& ours, const Picture& magick, int tolerance) {
    // An ASSERT in a void helper returns only from the helper, not from the calling test.
    ASSERT_GT(magick.width, 0);
    ASSERT_EQ(ours.width, magick.width);
    ASSERT_EQ(ours.height, magick.height);
    ASSERT_EQ(ours.pixels.size(), magick.pixels.size());
    for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
        const Rgb& a = ours.pixels[i];
        const Rgb& b = magick.pixels[i];
        // The channels are promoted to int, so each difference can be negative before std::abs is
        // applied.
        if (std::abs(a.red - b.red) > tolerance || std::abs(a.green - b.green) > tolerance ||
            std::abs(a.blue - b.blue) > tolerance) {
            ADD_FAILURE() << "pixel " << i % ours.width << "," << i / ours.width << ": ours "
                          << int(a.red) << "/" << int(a.green) << "/" << int(a.blue) << ", ImageMagick "
                          << int(b.red) << "/" << int(b.green) << "/" << int(b.blue);
            // The check stops at the first differing pixel, so a wrong picture adds one failure
            // instead of one per pixel.
            return;
        }
    }
}

}  // namespace lexomo_test
