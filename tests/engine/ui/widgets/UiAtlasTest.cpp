/*
 * Builds small atlases from generated pictures and reads them back to prove where each picture
 * landed. The first two tests pack pictures with UIAtlasBuilder, look the sprites up by name and
 * compare texels through AtlasPixel, which turns a sprite's top-down position into the texture's
 * bottom-up rows. The last test hands a built atlas to UIAtlasLibrary and inspects the triangles
 * that a sprite fills from it. The library is shared static state, so that test clears it before
 * use and again at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/widgets/UIAtlasBuilder.h"
#include "engine/ui/widgets/UIAtlasLibrary.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A picture of one colour, its top row marked white so the tests can tell up from down.
std::shared_ptr<Texture2D> Picture(int w, int h, Color32 colour) {
    auto t = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px(static_cast<std::size_t>(w * h), colour);
    // Rows are stored bottom up, so the top row is the last one: for a 40x20 picture it is pixels
    // 760 to 799.
    for (int x = 0; x < w; ++x) px[static_cast<std::size_t>((h - 1) * w + x)] = Color32{255, 255, 255, 255};
    t->SetPixels32(std::move(px));
    return t;
}

// The atlas texel under a sprite's pixel (x, y counted from the sprite's top-left corner).
Color32 AtlasPixel(const UIAtlas& atlas, const UISpriteData& s, int x, int y) {
    const Texture2D& t = *atlas.texture();
    // Sprite y counts down and texture rows count up, hence the flip: with s.y = 2 in a texture
    // 128 high, y = 0 reads row 125. Negative x or y reaches into the margin.
    return t.GetPixel32(s.x + x, t.height() - 1 - (s.y + y));
}

bool Same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(UiAtlasBuilder, PacksEveryPictureApartTheRightWayUpWithItsEdgesRepeatedAndItsAliases) {
    const Color32 red{200, 0, 0, 255}, green{0, 200, 0, 255}, blue{0, 0, 200, 255};
    UIAtlasBuilder builder("Test");
    builder.Add("red", Picture(40, 20, red), {6, 6, 4, 4});
    builder.Add("green", Picture(100, 60, green));
    builder.Add("blue", Picture(10, 70, blue));
    EXPECT_TRUE(builder.Alias("tomato", "red"));
    // An alias needs a picture already added under the target name.
    EXPECT_FALSE(builder.Alias("ghost", "nobody"));
    std::string error;
    const UIAtlasPtr atlas = builder.Build(4096, error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_TRUE(atlas->texture());
    const Texture2D& tex = *atlas->texture();
    // Powers of two, as small as holds them.
    EXPECT_EQ(tex.width() & (tex.width() - 1), 0);
    EXPECT_EQ(tex.height() & (tex.height() - 1), 0);
    // Only the area is bounded, so either orientation passes. With 2-texel margins the pictures
    // take 44x24, 104x64 and 14x74, 8748 texels in all, more than 128x64 can hold.
    EXPECT_LE(tex.width() * tex.height(), 256 * 128);

    struct Case {
        const char* name;
        int w, h;
        Color32 colour;
    };
    std::vector<const UISpriteData*> placed;
    for (const Case& c : {Case{"red", 40, 20, red}, Case{"green", 100, 60, green}, Case{"blue", 10, 70, blue}}) {
        SCOPED_TRACE(c.name);
        const UISpriteData* s = atlas->GetSprite(c.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width, c.w);
        EXPECT_EQ(s->height, c.h);
        EXPECT_GE(s->x, 2);
        EXPECT_GE(s->y, 2);
        EXPECT_LE(s->x + s->width + 2, tex.width());
        EXPECT_LE(s->y + s->height + 2, tex.height());
        EXPECT_TRUE(Same(AtlasPixel(*atlas, *s, 0, 0), Color32{255, 255, 255, 255})) << "the top row is on top";
        EXPECT_TRUE(Same(AtlasPixel(*atlas, *s, c.w - 1, c.h - 1), c.colour));
        // The margin repeats the edge: filtering at the edge reads the picture's own colour.
        EXPECT_TRUE(Same(AtlasPixel(*atlas, *s, -1, c.h), c.colour));
        // The outermost margin corner repeats the picture's corner pixel, which is white because
        // it lies in the top row.
        EXPECT_TRUE(Same(AtlasPixel(*atlas, *s, -2, -2), Color32{255, 255, 255, 255}));
        // The drawing reads the same rectangle: the uv rectangle's top-left texel is the picture's.
        const Vector4 uv = atlas->UvRect(*s);
        const int tx = static_cast<int>(uv.x * static_cast<float>(tex.width()) + 0.5f);
        // The top of the uv rectangle is the edge above the top row, so one is taken off: an edge
        // at 126 means row 125. Adding 0.5 rounds away float error before the cast.
        const int ty = static_cast<int>((uv.y + uv.w) * static_cast<float>(tex.height()) + 0.5f) - 1;
        EXPECT_TRUE(Same(tex.GetPixel32(tx, ty), Color32{255, 255, 255, 255}));
        placed.push_back(s);
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const UISpriteData &a = *placed[i], &b = *placed[j];
            // Two margins of 2 lie between neighbours, so a gap of 4 along one axis is enough.
            const bool apart = a.x + a.width + 4 <= b.x || b.x + b.width + 4 <= a.x || a.y + a.height + 4 <= b.y ||
                               b.y + b.height + 4 <= a.y;
            EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap or touch";
        }
    const UISpriteData* tomato = atlas->GetSprite("tomato");
    ASSERT_NE(tomato, nullptr);
    EXPECT_EQ(tomato->x, atlas->GetSprite("red")->x);
    EXPECT_EQ(tomato->borderLeft, 6);
    EXPECT_EQ(tomato->borderTop, 4);
}

TEST(UiAtlasBuilder, AClearPixelTakesItsDrawnNeighboursColourAndAPictureTooLargeIsRefusedByName) {
    auto t = std::make_shared<Texture2D>(4, 1);
    // Only x = 1 is drawn. Pixel 2 touches it and pixel 3 does not. Filtering mixes in the colour
    // of clear pixels too, so a black neighbour would darken the dot's edge.
    t->SetPixels32({Color32{0, 0, 0, 0}, Color32{250, 10, 10, 255}, Color32{0, 0, 0, 0}, Color32{0, 0, 0, 0}});
    UIAtlasBuilder builder("Bleed");
    builder.Add("dot", t);
    std::string error;
    const UIAtlasPtr atlas = builder.Build(64, error);
    ASSERT_TRUE(atlas) << error;
    const UISpriteData& s = *atlas->GetSprite("dot");
    const Color32 next = AtlasPixel(*atlas, s, 2, 0), far = AtlasPixel(*atlas, s, 3, 0);
    EXPECT_EQ(next.r, 250);
    EXPECT_EQ(next.a, 0);
    EXPECT_EQ(far.r, 0) << "only the drawn pixel's neighbours take its colour";

    UIAtlasBuilder big("Huge");
    big.Add("wall", std::make_shared<Texture2D>(100, 10));
    // The picture is 100 wide and the limit is 64, so no atlas comes back and the message must
    // carry the atlas's name and the limit.
    EXPECT_FALSE(big.Build(64, error));
    EXPECT_NE(error.find("Huge"), std::string::npos) << error;
    EXPECT_NE(error.find("64"), std::string::npos) << error;
}

// A sprite with borders keeps its corners at their size however far it is stretched, and one
// with no atlas of its own finds its picture in the library.
TEST(UiSpriteArt, ASlicedSpriteKeepsItsCornersAndALibrarySpriteRedrawsWhenTheLibraryChanges) {
    uitest::UiScene scene;
    UIAtlasBuilder builder("Slices");
    builder.Add("plate", Picture(40, 40, Color32{90, 90, 90, 255}), {10, 10, 10, 10});
    std::string error;
    const UIAtlasPtr atlas = builder.Build(256, error);
    ASSERT_TRUE(atlas) << error;
    // An atlas left by another test could already hold a "plate" and spoil the check for plain
    // drawing.
    UIAtlasLibrary::Clear();

    UISprite* sprite = scene.Box("Plate", scene.root, 0, 0, 200, 60, 1);
    sprite->SetSpriteName("plate");
    SpriteShape plain;
    sprite->FillSprite(plain);
    EXPECT_FALSE(plain.texture) << "no atlas holds it yet: drawn plain";
    const std::uint64_t before = sprite->drawVersion();

    UIAtlasLibrary::Add(atlas);
    EXPECT_GT(sprite->drawVersion(), before);
    SpriteShape shape;
    sprite->FillSprite(shape);
    EXPECT_EQ(shape.texture, atlas->texture());
    // Nine slices, each two triangles of three corners.
    ASSERT_EQ(shape.triangles.size(), 9u * 6u);
    std::set<float> xs, ys;
    for (const auto& c : shape.triangles) xs.insert(c.local.x), ys.insert(c.local.y);
    // The sprite is centred, so a width of 200 runs from -100 to 100 and the 10-pixel borders cut
    // at -90 and 90. The sets drop repeated corners and leave just the cut lines.
    EXPECT_EQ(xs, (std::set<float>{-100, -90, 90, 100}));
    EXPECT_EQ(ys, (std::set<float>{-30, -20, 20, 30}));

    // Smaller than its borders: they shrink alike and nothing folds over.
    sprite->SetDimensions(10, 10);
    SpriteShape small;
    sprite->FillSprite(small);
    for (const auto& c : small.triangles) {
        EXPECT_GE(c.local.x, -5.0f);
        EXPECT_LE(c.local.x, 5.0f);
    }
    UIAtlasLibrary::Clear();
}

}  // namespace
