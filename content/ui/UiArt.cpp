/*
 * Turns the art manifest and its rasterised PNGs into two sprite atlases, and answers which sprite
 * names exist. Load checks the manifest, decodes each picture, builds the screens' atlas and then
 * the cars', and registers the two only once both are built, so a failed run adds nothing to the
 * library. Faults in the manifest and the PNGs are gathered and logged together instead of
 * stopping at the first. The name queries do not depend on Load: they read the manifest themselves
 * on first use.
 */
#include "content/ui/UiArt.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "content/meshes/CarThumbnail.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/widgets/UIAtlasBuilder.h"
#include "engine/ui/widgets/UIAtlasLibrary.h"
#include "profile/CarCatalogue.h"

namespace vd {

namespace {

// Written only by a Load that gets both atlases built; a failed one leaves the earlier figure
// standing.
std::size_t gTextureBytes = 0;

// The picture of a car whose own cannot be drawn.
constexpr std::string_view kGenericCar = "car_card";

// Gives null with the file's path and the reason in error; on success error is left untouched.
std::shared_ptr<engine::Texture2D> ReadPng(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": missing (the build rasterises the art; build the game again)";
        return nullptr;
    }
    // The extra parentheses round the first iterator matter: without them the line would declare a
    // function instead of a vector.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = std::make_shared<engine::Texture2D>();
    if (!image->LoadImage(bytes)) {
        error = file.string() + ": not a PNG that can be read";
        return nullptr;
    }
    return image;
}

}  // namespace

std::filesystem::path UiArt::SourceFolder() { return ContentFolder::Path() / "ui" / "art"; }
// An installed game has the pictures beside their SVG files; a checkout, in its build.
std::filesystem::path UiArt::BuiltFolder() {
    return ContentFolder::IsSourceTree() ? std::filesystem::path(VD_ART_DIR) : SourceFolder();
}

std::string UiArt::CardName(std::string_view car) { return "card_" + std::string(car); }

UiArt::Manifest UiArt::ReadManifest(const std::filesystem::path& sourceFolder) {
    std::string text;
    Manifest manifest;
    if (!ReadDataFile(sourceFolder / kManifest, text, manifest.errors)) return manifest;
    return ReadManifest(text, sourceFolder);
}

// Only an entry without a usable file name is dropped. One with any other fault stays in pictures,
// so a non-empty list does not mean a good manifest: look at errors too.
UiArt::Manifest UiArt::ReadManifest(std::string_view text, const std::filesystem::path& sourceFolder) {
    Manifest manifest;
    FieldReader r{std::string(kManifest)};
    const Field root = r.Parse(text);
    if (root) {
        r.OnlyKnown(root, {"atlas", "sprites"});
        r.String(root, "atlas", manifest.atlas);
        r.NotEmpty(FieldReader::Join(root.path, "atlas"), manifest.atlas);
        std::map<std::string, std::string, std::less<>> seen;  // name -> the field that gave it
        const Field sprites = r.Array(root, "sprites");
        for (std::size_t i = 0; i < r.Size(sprites); ++i) {
            const Field s = r.Element(sprites, i);
            r.OnlyKnown(s, {"file", "names", "border", "icon"});
            Picture p;
            if (!r.String(s, "file", p.file)) continue;
            const std::string fileField = FieldReader::Join(s.path, "file");
            // The name later gets ".svg" and ".png" appended and is joined to two folders, so
            // "button" passes while "button.svg" and "hud/button" are refused.
            if (p.file.empty() || p.file.find_first_of("/\\.") != std::string::npos) {
                r.Fault(fileField, "must be a file name without folder or extension");
                continue;
            }
            // A missing SVG does not skip the entry, so its names and border are still checked in
            // the same run.
            if (!std::filesystem::is_regular_file(sourceFolder / (p.file + ".svg")))
                r.Fault(fileField, "no " + p.file + ".svg in the art folder");
            if (r.Has(s, "names")) {
                const Field names = r.Array(s, "names");
                for (std::size_t n = 0; n < r.Size(names); ++n) {
                    std::string name;
                    const Field element = r.Element(names, n);
                    if (r.ReadString(element, name)) {
                        if (name.empty()) r.Fault(element.path, "must not be empty");
                        else p.names.push_back(std::move(name));
                    }
                }
                if (r.Size(names) == 0) r.Fault(FieldReader::Join(s.path, "names"), "must name at least one sprite");
            } else {
                p.names.push_back(p.file);
            }
            for (std::size_t n = 0; n < p.names.size(); ++n) {
                const std::string field = r.Has(s, "names") ? FieldReader::Index(FieldReader::Join(s.path, "names"), n) : fileField;
                // emplace keeps the first entry, so a name used three times is reported twice,
                // each time pointing at the place that had it first.
                auto [at, fresh] = seen.emplace(p.names[n], field);
                if (!fresh) r.Fault(field, "the sprite \"" + p.names[n] + "\" is named already at " + at->second);
            }
            if (r.Has(s, "border")) {
                std::vector<float> border;
                const std::string field = FieldReader::Join(s.path, "border");
                if (r.FloatArray(s, "border", border)) {
                    if (border.size() != 4) {
                        r.Fault(field, "must be [left, right, top, bottom]");
                    } else {
                        for (float b : border) r.Between(field, b, 0, 512);
                        // The manifest's order is left, right, top, bottom, and fractions are cut
                        // off: 24.7 becomes 24.
                        p.left = static_cast<int>(border[0]), p.right = static_cast<int>(border[1]);
                        p.top = static_cast<int>(border[2]), p.bottom = static_cast<int>(border[3]);
                    }
                }
            }
            r.Bool(s, "icon", p.icon, false);
            manifest.pictures.push_back(std::move(p));
        }
    }
    manifest.errors = r.TakeFaults();
    return manifest;
}

namespace {

// icons is always a subset of names. The transparent std::less<> lets a string_view be looked up
// without building a string.
struct Known {
    std::set<std::string, std::less<>> names, icons;
};

// Built on the first call and kept for the life of the process, so later edits to the manifest are
// not seen. Manifest faults are passed over here; Load is what reports them.
const Known& KnownNames() {
    static const Known known = [] {
        Known k;
        for (const UiArt::Picture& p : UiArt::ReadManifest(UiArt::SourceFolder()).pictures) {
            k.names.insert(p.names.begin(), p.names.end());
            if (p.icon) k.icons.insert(p.names.begin(), p.names.end());
        }
        // A car's picture shows the car: it tells the cards apart as an icon does.
        for (const CarCatalogueEntry& car : CarCatalogue::Entries())
            for (const std::string& name : {UiArt::CardName(car.name), std::string(car.name)}) {
                k.names.insert(name);
                k.icons.insert(name);
            }
        return k;
    }();
    return known;
}

}  // namespace

const std::set<std::string, std::less<>>& UiArt::Names() { return KnownNames().names; }
bool UiArt::ShowsIcon(std::string_view sprite) { return KnownNames().icons.count(sprite) > 0; }

bool UiArt::Load() { return Load(SourceFolder(), BuiltFolder()); }

bool UiArt::Load(const std::filesystem::path& sourceFolder, const std::filesystem::path& builtFolder) {
    const auto start = std::chrono::steady_clock::now();
    Manifest manifest = ReadManifest(sourceFolder);
    // Starts from the manifest's faults and goes on to the PNGs regardless, so one run shows both
    // kinds.
    std::vector<std::string> errors = manifest.errors;
    engine::ui::UIAtlasBuilder ui(manifest.atlas.empty() ? std::string(kUiAtlas) : manifest.atlas);
    std::shared_ptr<const engine::Texture2D> genericCar;
    for (const Picture& p : manifest.pictures) {
        std::string error;
        auto image = ReadPng(builtFolder / (p.file + ".png"), error);
        if (!image) {
            errors.push_back(std::string(kManifest) + ": " + error);
            continue;
        }
        // This can only be checked here, as the size is unknown until the PNG is decoded. With
        // left and right at 24 each, a picture 40 wide is refused, while one 48 wide passes with
        // no middle left to stretch.
        if (p.left + p.right > image->width() || p.top + p.bottom > image->height()) {
            errors.push_back(std::string(kManifest) + ": " + p.file + ": the border is wider than the picture (" +
                             std::to_string(image->width()) + " x " + std::to_string(image->height()) + ")");
            continue;
        }
        ui.Add(p.names.front(), image, {p.left, p.right, p.top, p.bottom});
        // The picture is packed once, under its first name; the others are aliases of that sprite.
        for (std::size_t n = 1; n < p.names.size(); ++n) ui.Alias(p.names[n], p.names.front());
        for (const std::string& name : p.names)
            if (name == kGenericCar) genericCar = image;
    }
    // Also reported when the manifest names the sprite but its picture was rejected above, so it
    // may follow another fault about the same file.
    if (!genericCar) errors.push_back(std::string(kManifest) + ": no sprite \"" + std::string(kGenericCar) + "\", the cars' picture");
    if (!FaultList::LogAll("UI art", errors, "no atlas was made")) return false;

    std::string error;
    auto uiAtlas = ui.Build(kMaxAtlasSize, error);
    engine::ui::UIAtlasBuilder cars{std::string(kCarAtlas)};
    // Each car's picture is drawn from its own meshes; one that cannot be drawn shows the generic car.
    const std::string generic = "generic_car";
    // Added even if each car draws well, so that the aliases below have a target. Names() does not
    // list this sprite.
    cars.Add(generic, genericCar);
    for (const CarCatalogueEntry& car : CarCatalogue::Entries()) {
        const std::string card = CardName(car.name);
        if (auto picture = CarThumbnail::Render(car.name, kCarWidth, kCarHeight)) {
            cars.Add(card, std::move(picture));
        } else {
            engine::Log::Warning("UI art: no picture of the car " + std::string(car.name) + "; it shows the generic one");
            cars.Alias(card, generic);
        }
        // The bare name follows the card, whichever way that was filled: "<car>" leads to
        // "card_<car>", which is either the car's own picture or an alias of the generic one.
        cars.Alias(std::string(car.name), card);
    }
    // Skipped when the first build failed, so error still holds that build's message.
    auto carAtlas = uiAtlas ? cars.Build(kMaxAtlasSize, error) : nullptr;
    if (!uiAtlas || !carAtlas) {
        engine::Log::Error("UI art: " + error + "; no atlas was made");
        return false;
    }
    // Counted afresh, so a second Load does not add to the first one's total.
    gTextureBytes = 0;
    for (const auto& atlas : {uiAtlas, carAtlas}) {
        // Four bytes a pixel: a 2048 x 1024 atlas counts 8,388,608 bytes, logged below as 8 MB.
        gTextureBytes += static_cast<std::size_t>(atlas->texture()->width()) * static_cast<std::size_t>(atlas->texture()->height()) * 4;
        engine::ui::UIAtlasLibrary::Add(atlas);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("UI art: " + std::to_string(uiAtlas->sprites().size()) + " sprites in " +
                      std::to_string(uiAtlas->texture()->width()) + " x " + std::to_string(uiAtlas->texture()->height()) +
                      ", " + std::to_string(CarCatalogue::Entries().size()) + " cars in " +
                      std::to_string(carAtlas->texture()->width()) + " x " + std::to_string(carAtlas->texture()->height()) +
                      " (" + std::to_string(gTextureBytes / (1024 * 1024)) + " MB) in " + std::to_string(static_cast<int>(ms)) + " ms");
    return true;
}

std::size_t UiArt::TextureBytes() { return gTextureBytes; }

}  // namespace vd
