#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// An RGBA8 image held in memory. Pixel (0, 0) is the bottom-left corner; rows run upwards, so
// the pixel array holds the bottom row first (PNG rows are flipped on load and save).
class Texture2D : public Texture {
public:
    // Decoded images larger than this on either side, or with more pixels than kMaxPixels, are
    // refused, so a hostile file cannot make us allocate without bound.
    static constexpr int kMaxDimension = 4096;
    static constexpr std::size_t kMaxPixels = std::size_t{4096} * 4096;
    // Encoded input larger than this is refused before decoding.
    static constexpr std::size_t kMaxEncodedBytes = std::size_t{32} * 1024 * 1024;

    // A 2 x 2 white texture, as a freshly made texture stands in before anything is loaded.
    Texture2D();
    // Sizes are clamped to [1, kMaxDimension]; the pixels start opaque white.
    Texture2D(int width, int height);
    Texture2D(const Texture2D& other) = default;

    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Out-of-range coordinates are ignored.
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, Color32 color);

    const std::vector<Color32>& GetPixels32() const { return mPixels; }
    // Ignored unless the array holds exactly width * height pixels.
    bool SetPixels32(std::vector<Color32> pixels);
    // Raw bytes, 4 per pixel (r, g, b, a), bottom row first.
    std::vector<std::uint8_t> GetRawTextureData() const;

    // New size with opaque white pixels; refused (false) outside [1, kMaxDimension].
    bool Resize(int width, int height);
    // Uploads to the GPU on a real renderer; the headless build keeps the pixels only.
    void Apply() { ++mApplyCount; }
    int applyCount() const { return mApplyCount; }

    // Decodes a PNG. On any failure (corrupt, truncated, too large, not a PNG) the texture is
    // left exactly as it was and false comes back.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // The texture as an 8-bit RGBA PNG; empty only if encoding failed.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) +
               static_cast<std::size_t>(x);
    }
    bool InRange(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

    std::vector<Color32> mPixels;
    int mApplyCount = 0;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
