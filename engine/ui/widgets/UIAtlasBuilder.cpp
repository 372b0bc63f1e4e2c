/*
 * Collects pictures with their names, finds a power-of-two image they all fit in and copies them
 * into it, with one sprite entry per name. Add and Alias only fill the list; Build does the work
 * and leaves the list as it is, so it can run again after more pictures are added. Build sorts
 * once, lets Pack try one size after another, then draws at the places Pack wrote. Places count
 * from the top-left while pixel rows count from the bottom, so the copy turns rows over.
 */
#include "engine/ui/widgets/UIAtlasBuilder.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace engine::ui {

namespace {

// Clear pixels next to drawn ones take their colour (weighted by alpha), alpha kept at 0: the
// filter then blends an edge into its own colour instead of black.
std::vector<Color32> Bled(const Texture2D& image) {
    std::vector<Color32> pixels = image.GetPixels32();
    const std::vector<Color32>& from = image.GetPixels32();
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            if (from[i].a != 0) continue;
            unsigned r = 0, g = 0, b = 0, weight = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const Color32 c = from[static_cast<std::size_t>(ny) * static_cast<std::size_t>(w) + static_cast<std::size_t>(nx)];
                    // Clear neighbours have a = 0 and add nothing. Red 200 at alpha 255 beside red
                    // 100 at alpha 85 gives (51000 + 8500) / 340 = 175.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, weight += c.a;
                }
            // With no drawn neighbour the weight is 0: the pixel keeps its colour and nothing is
            // divided by zero.
            if (weight > 0)
                pixels[i] = Color32{static_cast<std::uint8_t>(r / weight), static_cast<std::uint8_t>(g / weight),
                                    static_cast<std::uint8_t>(b / weight), 0};
        }
    return pixels;
}

}  // namespace

void UIAtlasBuilder::Add(std::string name, std::shared_ptr<const Texture2D> image, Borders borders) {
    // A null picture is dropped silently. Pack and Build rely on this, as they use each image
    // without a check.
    if (!image) return;
    mPictures.push_back(Picture{{std::move(name)}, std::move(image), borders});
}

bool UIAtlasBuilder::Alias(std::string name, const std::string& of) {
    // Aliases are searched too, so an alias of an alias works. The new name joins the same picture
    // and takes no extra room in the atlas.
    for (Picture& p : mPictures)
        if (std::find(p.names.begin(), p.names.end(), of) != p.names.end()) {
            p.names.push_back(std::move(name));
            return true;
        }
    return false;
}

bool UIAtlasBuilder::Pack(int width, int height, const std::vector<std::size_t>& order, std::vector<Place>& places) const {
    // A failed try leaves some places filled in, so each try starts from a fresh list. It is
    // indexed like mPictures, not like order.
    places.assign(mPictures.size(), Place{});
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i : order) {
        const Texture2D& image = *mPictures[i].image;
        const int w = image.width() + 2 * mMargin, h = image.height() + 2 * mMargin;
        // Wider than the whole image: a new shelf would not help either.
        if (w > width) return false;
        // Two 30 x 30 pictures with margin 2 take 34 x 34 each. At width 64 the second would end
        // at 68, so it opens a shelf at y = 34 and is placed at (2, 36); at height 64 that shelf
        // ends at 68 and the try fails.
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > height) return false;
        places[i] = Place{x + mMargin, y + mMargin};
        x += w;
        shelf = std::max(shelf, h);
    }
    return true;
}

UIAtlasPtr UIAtlasBuilder::Build(int maxSize, std::string& error) const {
    std::vector<std::size_t> order(mPictures.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Tallest first: the first picture of a shelf sets its height and later ones fit under it.
    // Equal heights stay in the order they were added.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return mPictures[a].image->height() > mPictures[b].image->height();
    });
    std::vector<Place> places;
    int width = 0, height = 0;
    // Tries 64 x 32, 64 x 64, 128 x 64, 128 x 128 and so on. A width of 0 means nothing has fitted
    // yet, which is also the outcome when maxSize is below 64. An empty list fits the first size.
    for (int side = 64; side <= maxSize && width == 0; side *= 2)
        for (int h : {side / 2, side})
            if (h >= 1 && Pack(side, h, order, places)) {
                width = side, height = h;
                break;
            }
    if (width == 0) {
        error = "the pictures of the atlas " + mName + " do not fit in " + std::to_string(maxSize) + " x " +
                std::to_string(maxSize) + " pixels";
        return nullptr;
    }

    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> atlas(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{0, 0, 0, 0});
    auto result = std::make_shared<UIAtlas>(mName);
    for (std::size_t i = 0; i < mPictures.size(); ++i) {
        const Picture& picture = mPictures[i];
        const Texture2D& image = *picture.image;
        const std::vector<Color32> pixels = Bled(image);
        const int w = image.width(), h = image.height();
        // The texture's rows run upwards: a place from the top is the row height - 1 - y.
        for (int dy = -mMargin; dy < h + mMargin; ++dy)
            for (int dx = -mMargin; dx < w + mMargin; ++dx) {
                // Clamping makes the margin repeat the edge: with w = 10 and margin 2, dx runs
                // from -2 to 11 and sx is 0, 0, 0..9, 9, 9.
                const int sx = std::clamp(dx, 0, w - 1), sy = std::clamp(dy, 0, h - 1);
                // Image row sy from the top is its row h - 1 - sy from the bottom.
                const Color32 c = pixels[static_cast<std::size_t>(h - 1 - sy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(sx)];
                const int ax = places[i].x + dx, ayTop = places[i].y + dy;
                atlas[static_cast<std::size_t>(height - 1 - ayTop) * static_cast<std::size_t>(width) + static_cast<std::size_t>(ax)] = c;
            }
        // Each name gets its own entry over the same rectangle, margin left out.
        for (const std::string& name : picture.names) {
            UISpriteData data;
            data.name = name;
            data.x = places[i].x;
            data.y = places[i].y;
            data.width = w;
            data.height = h;
            data.borderLeft = picture.borders.left;
            data.borderRight = picture.borders.right;
            data.borderTop = picture.borders.top;
            data.borderBottom = picture.borders.bottom;
            result->AddSprite(std::move(data));
        }
    }
    texture->SetPixels32(std::move(atlas));
    texture->wrapMode = TextureWrapMode::Clamp;
    texture->Apply();
    result->SetTexture(std::move(texture));
    return result;
}

}  // namespace engine::ui
