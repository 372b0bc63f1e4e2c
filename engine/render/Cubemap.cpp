/*
 * Stores six square faces as row-by-row pixel arrays, which the read and the write index in the
 * same way.
 */
#include "engine/render/Cubemap.h"

#include <algorithm>

namespace engine {

Cubemap::Cubemap(int size) {
    const int s = std::clamp(size, 1, 2048);
    mWidth = mHeight = s;
    for (auto& face : mFaces)
        face.assign(static_cast<std::size_t>(s) * s, Color32{255, 255, 255, 255});
}

Color32 Cubemap::GetPixel32(CubemapFace face, int x, int y) const {
    x = std::clamp(x, 0, mWidth - 1);
    y = std::clamp(y, 0, mHeight - 1);
    // Row y starts at y * mWidth: on a face 4 wide, (1, 2) is element 9.
    return mFaces[static_cast<std::size_t>(face)][static_cast<std::size_t>(y) * mWidth + x];
}

void Cubemap::SetPixel(CubemapFace face, int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    mFaces[static_cast<std::size_t>(face)][static_cast<std::size_t>(y) * mWidth + x] =
        Color32(color);
}

}  // namespace engine
