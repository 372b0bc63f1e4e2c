#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "localization/SceneTextTable.h"

namespace engine::ui {
class BindingRegistry;
}

namespace vd {

// Builds a screen from a layout file: a UI root of the file's virtual size with a UI camera,
// and under it a tree of nodes, each a plain object, panel, widget, sprite or label with its
// position (or screen-edge anchor), size, depth, touch area, tweeners, components created by
// type name, the values set on them, output-node bindings and button handlers. Every type,
// property, method and handler is looked up in the binding registry; a label's text is a row
// of the text table (set at once, and again by the scene's localization manager) or comes from
// a channel or code, never from the file.
//
//   {"name": "RaceHud", "width": 1280, "height": 720,
//    "nodes": [{"name": "LeftGauges", "kind": "panel", "anchor": "left", "x": 150, ...,
//               "children": [...]}]}
//
// Faults name the file and the node ("RaceHud.json: RaceHud/LeftGauges.outputs[0].channel:
// must be between 0 and 20").
class LayoutLoader {
public:
    struct Options {
        // Rows of the text table labels may name (the GUI table's by default).
        int textRowCount = SceneTextTable::kGUIRowCount;
        // The registered text table a tagged label takes its first text from, in the player's
        // language; a label that wakes after its scene's texts were written keeps that one.
        // None registered: the label starts empty.
        std::string_view textTable = SceneTextTable::kGUIAsset;
        // Where names resolve; the process's registry when none.
        const engine::ui::BindingRegistry* registry = nullptr;
        // Activate the built tree (Awake of every component) once it is complete.
        bool activate = true;
        // Whether an atlas has a sprite of this name; the screens' art (UiArt) when none.
        std::function<bool(std::string_view)> spriteExists;
    };

    struct Result {
        engine::GameObject* root = nullptr;  // set only when there was no fault
        std::vector<std::string> errors;
        bool ok() const { return root != nullptr; }
    };

    // One file's text; fileName is used for the messages. On a fault nothing built stays.
    static Result Parse(std::string_view text, std::string_view fileName, const Options& options);
    static Result Parse(std::string_view text, std::string_view fileName) { return Parse(text, fileName, Options{}); }
    static Result LoadFile(const std::filesystem::path& file, const Options& options);
    static Result LoadFile(const std::filesystem::path& file) { return LoadFile(file, Options{}); }

    // <content folder>/ui
    static std::filesystem::path DefaultFolder();
};

}  // namespace vd
