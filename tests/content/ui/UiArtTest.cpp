/*
 * Checks that the sprites the game's user interface asks for exist and tell the player something.
 * The fixture loads the atlases once into the shared UIAtlasLibrary; one test then walks the JSON
 * layouts recursively and gathers faults into lists, and another looks up the names that the menus
 * and the car catalogue supply from code. Two tests outside the fixture cover the manifest
 * reader's error texts and a load from a folder without built pictures. Because the atlas library
 * is static state, whoever fills it or needs it empty has to clear it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/ui/LayoutLoader.h"
#include "content/ui/UiArt.h"
#include "engine/ui/widgets/UIAtlasLibrary.h"
#include "menus/MenuManager.h"
#include "menus/SettingsMenuManager.h"
#include "profile/CarCatalogue.h"

namespace {

using namespace vd;
using nlohmann::json;
namespace fs = std::filesystem;

// The result of the one load is kept in a static, so every test using the fixture asserts it
// first: without atlases each lookup would fail and bury the real cause.
class UiArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loaded = UiArt::Load(); }
    static void TearDownTestSuite() { engine::ui::UIAtlasLibrary::Clear(); }
    static bool InAtlas(const std::string& sprite) { return engine::ui::UIAtlasLibrary::Holding(sprite) != nullptr; }
    static inline bool loaded = false;
};

// Searches depth first and stops at the first match. The node itself is not tested, only its
// descendants, so a caller that cares about the node's own values must check them separately.
bool AnyBelow(const json& node, const auto& pred) {
    if (!node.contains("children")) return false;
    for (const json& c : node["children"])
        if (pred(c) || AnyBelow(c, pred)) return true;
    return false;
}

// A node needs "touch" set to true and also something that reacts: one of the three handler keys,
// or a UIButton or UIToggle component. A touchable node with neither, such as a plain blocker, is
// not counted.
bool IsButton(const json& node) {
    if (!node.value("touch", false)) return false;
    for (const char* key : {"onClick", "onPress", "onRelease"})
        if (node.contains(key)) return true;
    if (node.contains("components"))
        for (const json& c : node["components"])
            if (c.value("type", "") == "UIButton" || c.value("type", "") == "UIToggle") return true;
    return false;
}

// Walks every node of every layout of the game, collecting what a player could not read.
void Check(const json& node, const std::string& path, std::vector<std::string>& missing, std::vector<std::string>& blank,
           int& buttons) {
    // The path grows by one name per level, for example "Menu.json/Panel/Play", so a failure
    // points at the node; an unnamed node shows as "?".
    const std::string here = path + "/" + node.value("name", "?");
    const std::string sprite = node.value("sprite", "");
    // An empty sprite is no fault at this point, since many nodes draw nothing; only buttons are
    // required to have one, below.
    if (!sprite.empty() && !engine::ui::UIAtlasLibrary::Holding(sprite)) missing.push_back(here + " (" + sprite + ")");
    if (IsButton(node)) {
        ++buttons;
        const bool label = AnyBelow(node, [](const json& c) { return c.value("kind", "") == "label"; });
        // The button's own sprite may be the icon, or any sprite beneath it, whereas a label
        // counts only when it is a descendant.
        const bool icon = UiArt::ShowsIcon(sprite) ||
                          AnyBelow(node, [](const json& c) { return UiArt::ShowsIcon(c.value("sprite", "")); });
        // A button needs a sprite and, besides that, a label or an icon. One with a label but no
        // sprite is reported as "(no sprite)"; one with a sprite that is no icon and no label
        // below is reported with the sprite's name.
        if (sprite.empty() || !(label || icon)) blank.push_back(here + (sprite.empty() ? " (no sprite)" : " (" + sprite + ")"));
    }
    // The walk goes on below buttons too, so a button nested in another is counted and judged by
    // itself.
    if (node.contains("children"))
        for (const json& c : node["children"]) Check(c, here, missing, blank, buttons);
}

TEST_F(UiArtTest, EveryButtonOfEveryLayoutHasArtAndALabelOrAnIconAndEverySpriteIsInAnAtlas) {
    ASSERT_TRUE(loaded);
    std::vector<std::string> missing, blank;
    int layouts = 0, buttons = 0;
    // The iterator does not enter subfolders, so a layout is checked only when it lies directly in
    // this folder.
    for (const auto& entry : fs::directory_iterator(LayoutLoader::DefaultFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const json file = json::parse(in);
        ++layouts;
        for (const json& node : file["nodes"]) Check(node, entry.path().filename().string(), missing, blank, buttons);
    }
    // Both lower bounds keep the test from passing on an empty walk: with no layouts read, the two
    // fault lists would be empty as well.
    EXPECT_GE(layouts, 8);
    EXPECT_GE(buttons, 100) << "the walk found too few buttons to be a real check";
    for (const std::string& m : missing) ADD_FAILURE() << "no atlas has the sprite of " << m;
    for (const std::string& b : blank) ADD_FAILURE() << "a button with neither label nor icon: " << b;
}

// The names the menus put on their sprites while they run.
TEST_F(UiArtTest, EveryPictureTheMenusChooseAtRunTimeIsInAnAtlas) {
    ASSERT_TRUE(loaded);
    std::vector<std::string> names;
    // Language indices 0 to 7 are asked for; a further language needs this bound raised to be
    // covered.
    for (int i = 0; i < 8; ++i) names.push_back(SettingsMenuManager::GetLanguageString(i));
    for (const auto* group : {&MenuManager::ModeNames()}) names.insert(names.end(), group->begin(), group->end());
    for (const char* n : MenuManager::TrackNames()) names.push_back(n);
    for (const char* n : MenuManager::TimeOfDayNames()) names.push_back(n);
    for (const char* n : MenuManager::WayNames()) names.push_back(n);
    for (const char* n : MenuManager::MultiplayerTypeNames()) names.push_back(n);
    // These four are literals here, so they do not follow a change of the names elsewhere.
    for (const char* n : {"eSPEED", "eOVERTAKE", "eMETERS", "eSPECIAL"}) names.push_back(n);
    for (const CarCatalogueEntry& car : CarCatalogue::Entries()) {
        // Each car adds two names, its own and that of its card, and both must be found and count
        // as icons.
        names.push_back(std::string(car.name));
        names.push_back(UiArt::CardName(car.name));
    }
    for (const std::string& n : names) {
        EXPECT_FALSE(n.empty());
        EXPECT_TRUE(InAtlas(n)) << "no atlas has \"" << n << "\"";
        EXPECT_TRUE(UiArt::ShowsIcon(n)) << "\"" << n << "\" tells the player nothing";
    }
    // The limit is 32 MiB, or 33,554,432 bytes, for the texture memory reported by UiArt.
    EXPECT_LE(UiArt::TextureBytes(), 32u * 1024u * 1024u);
    // Each car shows a picture of its own, drawn from its meshes.
    std::set<std::pair<int, int>> places;
    for (const CarCatalogueEntry& car : CarCatalogue::Entries()) {
        const engine::ui::UIAtlasPtr* atlas = engine::ui::UIAtlasLibrary::Holding(UiArt::CardName(car.name));
        // The assertion has to come before the next line, which dereferences the atlas pointer.
        ASSERT_NE(atlas, nullptr);
        const engine::ui::UISpriteData* card = (*atlas)->GetSprite(UiArt::CardName(car.name));
        EXPECT_EQ(card->width, UiArt::kCarWidth);
        places.emplace(card->x, card->y);
    }
    // The set drops repeated positions, so two cars whose cards start at the same x and y leave it
    // one short of the catalogue.
    EXPECT_EQ(places.size(), CarCatalogue::Entries().size()) << "cars share a picture";
}

TEST(UiArtManifest, EachFaultNamesTheFieldAndAGoodEntryReadsWhole) {
    const fs::path folder = UiArt::SourceFolder();
    const UiArt::Manifest good = UiArt::ReadManifest(
        R"({"atlas": "Ui", "sprites": [{"file": "button_plate", "names": ["Button", "Knob"], "border": [22, 21, 20, 19], "icon": false},
                                       {"file": "pause", "icon": true}]})",
        folder);
    // The streamed message is evaluated only on failure, so front() is not called on the empty
    // error list of a good manifest.
    ASSERT_TRUE(good.ok()) << good.errors.front();
    ASSERT_EQ(good.pictures.size(), 2u);
    EXPECT_EQ(good.pictures[0].names, (std::vector<std::string>{"Button", "Knob"}));
    // The border reads left, right, top, bottom. Its four numbers differ, so [22, 21, 20, 19]
    // giving 21 and 19 here shows that no sides were swapped.
    EXPECT_EQ(good.pictures[0].right, 21);
    EXPECT_EQ(good.pictures[0].bottom, 19);
    // An entry without "names" takes its file name as its single sprite name.
    EXPECT_EQ(good.pictures[1].names, (std::vector<std::string>{"pause"}));
    EXPECT_TRUE(good.pictures[1].icon);

    // The sprites text is the JSON array put into an otherwise good manifest, and the fault is the
    // full text expected of the first error.
    struct Case {
        const char* sprites;
        const char* fault;
    };
    // Each case breaks one rule. In the third, "pause" is already taken by the first entry's
    // default name, so the message points to sprites[0].file and not to a names field.
    for (const Case& c : {
             Case{R"([{"file": "no_such_art"}])", "Art.json: sprites[0].file: no no_such_art.svg in the art folder"},
             Case{R"([{"file": "../pause"}])", "Art.json: sprites[0].file: must be a file name without folder or extension"},
             Case{R"([{"file": "pause"}, {"file": "camera", "names": ["pause"]}])",
                  "Art.json: sprites[1].names[0]: the sprite \"pause\" is named already at sprites[0].file"},
             Case{R"([{"file": "pause", "border": [1, 2, 3]}])", "Art.json: sprites[0].border: must be [left, right, top, bottom]"},
             Case{R"([{"file": "pause", "names": []}])", "Art.json: sprites[0].names: must name at least one sprite"},
             Case{R"([{"file": "pause", "colour": "red"}])", "Art.json: sprites[0].colour: unknown field"},
         }) {
        const UiArt::Manifest m = UiArt::ReadManifest(std::string(R"({"atlas": "Ui", "sprites": )") + c.sprites + "}", folder);
        ASSERT_FALSE(m.ok()) << c.sprites;
        EXPECT_EQ(m.errors.front(), c.fault) << c.sprites;
    }
}

// A missing picture is the build's to make: the start-up says so and makes no atlas.
TEST(UiArtLoad, AMissingBuiltPictureStopsTheStartUpWithWhatToDo) {
    const fs::path empty = fs::temp_directory_path() / "vd_no_art";
    fs::create_directories(empty);
    // Atlases left by an earlier load would make the emptiness check below fail, whatever this
    // load did.
    engine::ui::UIAtlasLibrary::Clear();
    // The art sources are the real ones; only the folder of built pictures is empty, so that alone
    // makes the load fail.
    EXPECT_FALSE(UiArt::Load(UiArt::SourceFolder(), empty));
    EXPECT_TRUE(engine::ui::UIAtlasLibrary::atlases().empty());
    fs::remove_all(empty);
}

}  // namespace
