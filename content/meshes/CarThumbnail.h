#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace vd {

// A picture of a catalogue car for the car bar: a three-quarter front view in its file's paint,
// on a transparent background with straight (not premultiplied) alpha. It is drawn in software
// from the car's own meshes, so it needs no window and looks the same headless.
class CarThumbnail {
public:
    // Nothing for a car the catalogue's files do not have, or for a size outside [8, 2048].
    static std::shared_ptr<engine::Texture2D> Render(std::string_view carName, int width, int height);
};

}  // namespace vd
