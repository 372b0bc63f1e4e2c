#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

// Base of image assets. Textures are shared assets, held by std::shared_ptr.
class Texture : public Object {
public:
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

protected:
    Texture() = default;
    explicit Texture(std::string name) : Object(std::move(name)) {}
    Texture(const Texture&) = default;

    int mWidth = 0;
    int mHeight = 0;
};

}  // namespace engine
