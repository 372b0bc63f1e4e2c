#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/widgets/UIAtlas.h"

namespace engine::ui {

// Packs pictures into one atlas image. Each picture gets a margin that repeats its edge pixels,
// and its clear pixels take the colour of their drawn neighbours, so filtering at a sprite's edge
// reads neither another sprite nor black.
class UIAtlasBuilder {
public:
    struct Borders {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    explicit UIAtlasBuilder(std::string name, int margin = 2) : mName(std::move(name)), mMargin(margin) {}

    // A picture under a name; more names may show the same picture (Alias).
    void Add(std::string name, std::shared_ptr<const Texture2D> image, Borders borders);
    void Add(std::string name, std::shared_ptr<const Texture2D> image) { Add(std::move(name), std::move(image), Borders{}); }
    // Another name for a picture added before; false when there is none of that name.
    bool Alias(std::string name, const std::string& of);

    // The smallest power-of-two image (wider than high, at most maxSize a side) that holds them
    // all, or none with the reason.
    UIAtlasPtr Build(int maxSize, std::string& error) const;

private:
    struct Picture {
        std::vector<std::string> names;
        std::shared_ptr<const Texture2D> image;
        Borders borders;
    };
    struct Place {
        int x = 0, y = 0;  // of the picture, margin excluded, from the top-left
    };
    // Shelves in order of height; false when they do not fit.
    bool Pack(int width, int height, const std::vector<std::size_t>& order, std::vector<Place>& places) const;

    std::string mName;
    int mMargin;
    std::vector<Picture> mPictures;
};

}  // namespace engine::ui
