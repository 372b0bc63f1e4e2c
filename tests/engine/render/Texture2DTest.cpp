/*
 * Checks PNG loading, encoding and pixel access of a texture. The input images are built in memory
 * with libpng, so decoding is tested against an independent writer as well as against the
 * texture's own encoder. PNG stores the top row first while the texture counts rows from the
 * bottom, so the expected pixels appear with their rows swapped.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Writes an RGBA PNG with libpng directly, top row first as the format stores it.
std::vector<std::uint8_t> WritePng(int width, int height,
                                   const std::vector<std::uint8_t>& rgbaTopDown) {
    // The simplified libpng API needs the structure zeroed and its version set before use.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and only reports the size needed. The second call
    // fills a buffer of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgbaTopDown.data(), 0, nullptr))
        return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgbaTopDown.data(), 0, nullptr))
        return {};
    // The second call sets size to the bytes really written, so the buffer is cut to match.
    out.resize(size);
    return out;
}

// 2 x 2: top row red, green; bottom row blue, half-transparent white.
std::vector<std::uint8_t> TinyPng() {
    return WritePng(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128});
}

TEST(Texture2D, LoadImageDecodesWithTheBottomRowFirst) {
    Texture2D tex;
    ASSERT_TRUE(tex.LoadImage(TinyPng()));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_EQ(tex.height(), 2);
    // Row 0 is the bottom one, so the blue pixel that opens the second row of the file comes
    // first.
    EXPECT_EQ(tex.GetPixel32(0, 0), Color32(0, 0, 255, 255));
    EXPECT_EQ(tex.GetPixel32(1, 0), Color32(255, 255, 255, 128));
    EXPECT_EQ(tex.GetPixel32(0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(tex.GetPixel32(1, 1), Color32(0, 255, 0, 255));

    // What we encode reads back the same.
    Texture2D again(1, 1);
    // Starts at 1 x 1, so the load must also change the size to 2 x 2.
    ASSERT_TRUE(again.LoadImage(tex.EncodeToPNG()));
    EXPECT_EQ(again.GetPixels32(), tex.GetPixels32());
}

TEST(Texture2D, BadInputLoadsNothingAndLeavesTheTextureAsItWas) {
    const std::vector<std::uint8_t> good = TinyPng();
    ASSERT_FALSE(good.empty());

    std::vector<std::uint8_t> truncated(good.begin(),
                                        good.begin() + static_cast<long>(good.size() / 2));
    std::vector<std::uint8_t> corrupt = good;
    // A PNG ends with a 12 byte end chunk, preceded by the 4 byte checksum of the image data. The
    // 20th byte from the end therefore still belongs to that data.
    corrupt[corrupt.size() - 20] ^= 0xFF;  // inside the image data: its checksum fails
    std::vector<std::uint8_t> notPng(64, 0x42);
    // 5000 pixels wide: past the size cap, however small the file is.
    const std::vector<std::uint8_t> wide =
        WritePng(5000, 1, std::vector<std::uint8_t>(5000 * 4, 7));
    ASSERT_FALSE(wide.empty());

    const std::vector<std::vector<std::uint8_t>> bad{truncated, corrupt, notPng, wide, {}};
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // A new texture for each case, with a width none of the inputs has and one marked pixel,
        // so even a partial load would show.
        Texture2D tex(3, 1);
        tex.SetPixel32(0, 0, Color32(1, 2, 3, 4));
        EXPECT_FALSE(tex.LoadImage(bad[i])) << "case " << i;
        EXPECT_EQ(tex.width(), 3) << "case " << i;
        EXPECT_EQ(tex.height(), 1) << "case " << i;
        EXPECT_EQ(tex.GetPixel32(0, 0), Color32(1, 2, 3, 4)) << "case " << i;
    }
}

TEST(Texture2D, PixelAccessStaysInside) {
    Texture2D tex(2, 2);
    EXPECT_EQ(tex.GetPixel32(1, 1), Color32(255, 255, 255, 255));
    tex.SetPixel(5, 5, Color::red());  // ignored
    tex.SetPixel(1, 1, Color::red());
    // (9, 9) clamps to (1, 1), the pixel just set to red.
    EXPECT_EQ(tex.GetPixel(9, 9), Color::red());  // reads clamp to the edge
    // A 2 x 2 texture needs exactly 4 colours, so 3 are refused.
    EXPECT_FALSE(tex.SetPixels32(std::vector<Color32>(3)));
    EXPECT_FALSE(tex.Resize(0, 4));
    EXPECT_FALSE(tex.Resize(Texture2D::kMaxDimension + 1, 1));
    EXPECT_TRUE(tex.Resize(4, 1));
    // 4 x 1 pixels at 4 bytes each make 16.
    EXPECT_EQ(tex.GetRawTextureData().size(), 16u);
}

}  // namespace
