/*
 * Keeps an image as one array of 8-bit RGBA pixels, and reads, edits, resizes and converts it to
 * and from PNG through libpng's simplified API. The width, the height and the pixel array change
 * together, so the array holds exactly width * height entries, and the index arithmetic relies on
 * that. Loading decodes into local buffers and replaces the members only after the last step that
 * can fail. Saving goes through the raw byte form, and both directions flip the row order with a
 * negative stride.
 */
#include "engine/render/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr Color32 kWhite{255, 255, 255, 255};

int ClampSize(int size) {
    return std::clamp(size, 1, Texture2D::kMaxDimension);
}

}  // namespace

Texture2D::Texture2D() : Texture2D(2, 2) {}

Texture2D::Texture2D(int width, int height) {
    mWidth = ClampSize(width);
    mHeight = ClampSize(height);
    mPixels.assign(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight), kWhite);
}

Color Texture2D::GetPixel(int x, int y) const {
    return static_cast<Color>(GetPixel32(x, y));
}

// Reading and writing treat stray coordinates differently: reading (-1, 0) gives the pixel at (0,
// 0), while SetPixel32 at (-1, 0) does nothing.
Color32 Texture2D::GetPixel32(int x, int y) const {
    // Clamped like a sampler in clamp mode, so a stray coordinate never reads outside.
    x = std::clamp(x, 0, mWidth - 1);
    // The upper bound is never below 0, because the constructor, Resize and LoadImage all keep
    // both sides at 1 or more; std::clamp is undefined when its bounds cross.
    y = std::clamp(y, 0, mHeight - 1);
    return mPixels[Index(x, y)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    SetPixel32(x, y, Color32(color));
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (InRange(x, y)) mPixels[Index(x, y)] = color;
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
    // A wrong count would break the width * height rule, so the old pixels stay.
    if (pixels.size() != mPixels.size()) return false;
    mPixels = std::move(pixels);
    return true;
}

std::vector<std::uint8_t> Texture2D::GetRawTextureData() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(mPixels.size() * 4);
    for (const Color32& p : mPixels) {
        bytes.push_back(p.r);
        bytes.push_back(p.g);
        bytes.push_back(p.b);
        bytes.push_back(p.a);
    }
    return bytes;
}

bool Texture2D::Resize(int width, int height) {
    // Unlike the constructor, which clamps, this refuses a bad size before touching any member.
    if (width < 1 || height < 1 || width > kMaxDimension || height > kMaxDimension) return false;
    mWidth = width;
    mHeight = height;
    mPixels.assign(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight), kWhite);
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    // The PNG signature is 8 bytes long, so the shorter inputs must go before png_sig_cmp reads
    // them.
    if (bytes.size() < 8 || bytes.size() > kMaxEncodedBytes) return false;
    if (png_sig_cmp(bytes.data(), 0, 8) != 0) return false;

    png_image image;
    // libpng expects a zeroed structure with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return false;
    }
    // The header is trusted only as far as the caps: check before allocating anything.
    const auto width = image.width;
    const auto height = image.height;
    if (width < 1 || height < 1 || width > static_cast<png_uint_32>(kMaxDimension) ||
        height > static_cast<png_uint_32>(kMaxDimension) ||
        static_cast<std::size_t>(width) * height > kMaxPixels) {
        png_image_free(&image);
        return false;
    }

    // Asking for RGBA makes libpng convert grey, palette and 16-bit images, so four bytes a pixel
    // holds for each of them.
    image.format = PNG_FORMAT_RGBA;
    // With the side capped at 4096 the stride is at most 16384 bytes, which fits the signed type
    // it is negated in.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> decoded(stride * height);
    // A negative stride stores the rows bottom-up, which is our pixel order.
    if (!png_image_finish_read(&image, nullptr, decoded.data(), -static_cast<png_int_32>(stride),
                               nullptr)) {
        png_image_free(&image);
        return false;
    }
    png_image_free(&image);

    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] =
            Color32(decoded[i * 4], decoded[i * 4 + 1], decoded[i * 4 + 2], decoded[i * 4 + 3]);
    }
    mWidth = static_cast<int>(width);
    mHeight = static_cast<int>(height);
    mPixels = std::move(pixels);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(mWidth);
    image.height = static_cast<png_uint_32>(mHeight);
    image.format = PNG_FORMAT_RGBA;

    const std::vector<std::uint8_t> raw = GetRawTextureData();
    const auto stride = -static_cast<png_int_32>(mWidth * 4);
    // The first call has no output buffer and only reports the size needed; the second writes the
    // file.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, raw.data(), stride, nullptr)) {
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, raw.data(), stride, nullptr)) {
        return {};
    }
    // The second call sets the size to the bytes it wrote, so any excess is cut off.
    out.resize(size);
    return out;
}

}  // namespace engine
