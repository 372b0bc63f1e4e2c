#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// The pictures of the screens. The art is SVG under content/ui/art, rasterised by the build into
// PNGs (rsvg-convert); `Art.json` there names each picture's sprites and its nine-slice borders:
//
//   {"atlas": "Ui",
//    "sprites": [{"file": "button", "names": ["button", "Button"], "border": [24, 24, 24, 24]},
//                {"file": "pause", "icon": true}]}
//
// (names default to the file's; border is [left, right, top, bottom] in pixels; icon: the picture
// itself says what it is, as a label would, so a button showing it needs no label). Start-up packs
// them into one atlas, and one picture of each catalogue car ("card_<car>" and "<car>", drawn from
// its meshes) into a second, and gives both to the widget kit's atlas library.
class UiArt {
public:
    static constexpr std::string_view kManifest = "Art.json";
    static constexpr std::string_view kUiAtlas = "Ui";
    static constexpr std::string_view kCarAtlas = "Cars";
    // A car picture's size in pixels: twice the garage card's.
    static constexpr int kCarWidth = 240, kCarHeight = 140;
    // The largest side of an atlas image.
    static constexpr int kMaxAtlasSize = 4096;

    struct Picture {
        std::string file;                // without .svg / .png
        std::vector<std::string> names;  // the first is the file's unless the manifest names others
        int left = 0, right = 0, top = 0, bottom = 0;
        bool icon = false;
    };
    struct Manifest {
        std::string atlas;
        std::vector<Picture> pictures;
        std::vector<std::string> errors;  // "Art.json: sprites[3].border: ..."
        bool ok() const { return errors.empty(); }
    };

    // <content folder>/ui/art, and where its PNGs are: the build's folder for a checkout, beside
    // the SVG files for an installed game.
    static std::filesystem::path SourceFolder();
    static std::filesystem::path BuiltFolder();

    // The manifest with its faults, the sources' files checked against the folder.
    static Manifest ReadManifest(const std::filesystem::path& sourceFolder);
    static Manifest ReadManifest(std::string_view text, const std::filesystem::path& sourceFolder);

    // Every sprite name a screen may use: the manifest's and the cars' (read once a process).
    static const std::set<std::string, std::less<>>& Names();
    static bool Knows(std::string_view sprite) { return Names().count(sprite) > 0; }
    // Whether the sprite's picture carries an icon (or is a car's picture).
    static bool ShowsIcon(std::string_view sprite);
    // The names of a catalogue car's picture.
    static std::string CardName(std::string_view car);

    // Packs both atlases from the built PNGs and puts them in the atlas library; false with every
    // fault logged (a missing PNG says to build the game).
    static bool Load();
    static bool Load(const std::filesystem::path& sourceFolder, const std::filesystem::path& builtFolder);
    // The atlases' texture memory after the last Load, in bytes.
    static std::size_t TextureBytes();
};

}  // namespace vd
