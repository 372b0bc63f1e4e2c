/*
 * Bakes the colours into a texture one texel high, slot i landing in column i, whose centre UvOf
 * gives.
 */
#include "content/meshes/Palette.h"

namespace vd {

std::shared_ptr<engine::Texture2D> Palette::Texture(std::string name) const {
    // An empty palette still gets one texel, just as UvOf counts at least one.
    auto texture = std::make_shared<engine::Texture2D>(size() < 1 ? 1 : size(), 1);
    texture->SetName(std::move(name));
    texture->filterMode = engine::FilterMode::Point;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    for (int i = 0; i < size(); ++i) texture->SetPixel(i, 0, mColours[static_cast<std::size_t>(i)]);
    texture->Apply();
    return texture;
}

}  // namespace vd
