/*
 * Turns a JSON layout into a tree of engine objects in two passes. The first walks the nodes depth
 * first, creating objects and components and queuing the steps that refer to nodes by path; the
 * second runs that queue once the path map is complete. Both passes record mistakes in a shared
 * FieldReader and mostly carry on, so one load can report several of them. BuildScreen then
 * decides: a recorded fault destroys the tree, otherwise the tree is handed over, activated if the
 * options ask for it. LoadFile also keeps parsed documents for the life of the process, so
 * building a screen again skips reading and parsing.
 */
#include "content/ui/LayoutLoader.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "content/ui/UiArt.h"
#include "core/text/NumberPattern.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Resources.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/events/UIEventListener.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/UIAnchor.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "localization/LanguageSource.h"
#include "localization/UILocalizationElement.h"
#include "race/hud/output/OutputChannel.h"
#include "race/hud/output/OutputNode.h"

namespace vd {

namespace {

using engine::GameObject;
using engine::ui::Binding;
using engine::ui::BindingRegistry;
using engine::ui::ValueKind;

// The keys a node may carry, whatever its kind; Node checks separately that a key suits the kind.
// A new key has to be added here and also to the OnlyKnown call in Node, which passes the entries
// one by one as indexes 0 to 20.
constexpr std::string_view kNodeKeys[] = {"name", "kind", "active", "x", "y", "width", "height", "depth",
                                          "anchor", "touch", "sprite", "fill", "textRow", "color",
                                          "components", "outputs", "onClick", "onPress", "onRelease",
                                          "tweeners", "children"};

// Limits that keep every value a layout gives inside what the widget kit computes with: draw and
// touch order is panel depth x 1000 + widget depth in an int, and positions are pixels of a
// virtual screen at most 8192 wide. Real screens nest a handful of levels; the cap keeps a
// runaway file from exhausting the stack or the memory (each level carries its parent's path).
constexpr int kMaxNesting = 32;
// By the formula above, the largest order value is 10000 x 1000 + 10000 = 10,010,000, far below
// the int limit of 2,147,483,647. Raising either depth limit means doing this sum again.
constexpr int kMaxPanelDepth = 10000;
constexpr int kMaxWidgetDepth = 10000;
constexpr float kMaxPosition = 100000.0f;
constexpr int kMaxTweenGroup = 1000;

// Matches the exact spelling, case included: "topLeft" is found, "topleft" is not. On a miss it
// returns false and leaves out as it was. The map can hold string views because its keys are
// literals, which live as long as the process.
bool SideFromName(std::string_view name, engine::ui::UIAnchor::Side& out) {
    using S = engine::ui::UIAnchor::Side;
    static const std::map<std::string_view, S> kSides{
        {"left", S::Left}, {"right", S::Right}, {"top", S::Top}, {"bottom", S::Bottom},
        {"topLeft", S::TopLeft}, {"topRight", S::TopRight}, {"bottomLeft", S::BottomLeft},
        {"bottomRight", S::BottomRight}, {"center", S::Center}};
    auto it = kSides.find(name);
    if (it == kSides.end()) return false;
    out = it->second;
    return true;
}

// Builds one file's tree; names (object paths, handlers, values set on components) that may
// point forward are kept and resolved once the whole tree exists.
class Builder {
public:
    // Keeps references to all three arguments, so they must outlive the builder. BuildScreen meets
    // this by using the builder only inside its own call.
    Builder(FieldReader& reader, const BindingRegistry& registry, const LayoutLoader::Options& options)
        : r(reader), registry(registry), options(options) {}

    // Returns the root even when faults were recorded, and does not destroy it; the caller has to
    // look at the reader and clean up. Sizes left out of the file become 1280 x 720, and these
    // defaults pass through the same range checks as given values.
    GameObject* Build(const Field& file) {
        std::string rootName = "Layout";
        r.String(file, "name", rootName, rootName);
        int width = 1280, height = 720;
        r.Int(file, "width", width, width);
        r.Int(file, "height", height, height);
        r.IntBetween(FieldReader::Join(file.path, "width"), width, 320, 8192);
        r.IntBetween(FieldReader::Join(file.path, "height"), height, 240, 8192);
        r.OnlyKnown(file, {"name", "width", "height", "nodes"});

        root = GameObject::Create(rootName);
        // Must come before anything is added under the root. With the root inactive, components do
        // not wake while their values, references and handlers are still unset; BuildScreen
        // activates the tree when it is complete.
        root->SetActive(false);
        auto* uiRoot = root->AddComponent<engine::ui::UIRoot>();
        uiRoot->manualWidth = width;
        uiRoot->manualHeight = height;
        // A window narrower than the file's aspect grows the virtual screen's height instead of
        // cutting the sides off, so every button stays on screen.
        uiRoot->fitWidth = true;
        // The camera object is not entered in objects, so a path in the layout cannot name it.
        GameObject::Create("Camera", root->transform())->AddComponent<engine::ui::UICamera>();

        const Field nodes = r.Array(file, "nodes");
        // The empty parent key keeps the root's name out of lookup paths. Under the root
        // "RaceHud", the node "LeftGauges" is reported as "RaceHud/LeftGauges" but looked up as
        // "LeftGauges".
        for (std::size_t i = 0; i < r.Size(nodes); ++i) Node(r.Element(nodes, i), root, rootName, "", 1);
        // Steps run in the order they were queued. A step must not add to later itself, since
        // growing the vector would invalidate this loop.
        for (auto& step : later) step();
        return root;
    }

private:
    // Builds one node and then, by recursion, its children. It carries two paths: path starts with
    // the root's name and is used in messages, key leaves it out and is what the layout uses to
    // refer to nodes. When the name is missing, malformed or a repeat, the node is skipped with
    // everything below it, because its children would have no valid path.
    void Node(const Field& element, GameObject* parent, const std::string& parentPath, const std::string& parentKey,
              int level) {
        std::string name;
        if (!r.String(element, "name", name)) return;
        // The slash separates path levels, so a node named "a/b" would get the same key as the
        // child "b" of a node "a". These first faults use the element's own path, as there is no
        // usable name yet.
        if (name.empty() || name.find('/') != std::string::npos) {
            r.Fault(FieldReader::Join(element.path, "name"), "must be a name without \"/\"");
            return;
        }
        const std::string path = parentPath + "/" + name;
        const std::string key = parentKey.empty() ? name : parentKey + "/" + name;
        const Field node{element.value, path};  // faults below name the node
        // A key must lead to exactly one object. Equal names are fine under different parents
        // ("Left/Value" and "Right/Value"), but for siblings the first one stays and the second is
        // faulted and not built.
        if (objects.count(key)) {
            r.Fault(path, "is given twice");
            return;
        }
        r.OnlyKnown(node, {kNodeKeys[0], kNodeKeys[1], kNodeKeys[2], kNodeKeys[3], kNodeKeys[4], kNodeKeys[5],
                           kNodeKeys[6], kNodeKeys[7], kNodeKeys[8], kNodeKeys[9], kNodeKeys[10], kNodeKeys[11],
                           kNodeKeys[12], kNodeKeys[13], kNodeKeys[14], kNodeKeys[15], kNodeKeys[16],
                           kNodeKeys[17], kNodeKeys[18], kNodeKeys[19], kNodeKeys[20]});

        GameObject* go = GameObject::Create(name, parent->transform());
        objects[key] = go;

        std::string kind = "object";
        r.String(node, "kind", kind, kind);
        float x = 0, y = 0;
        r.Float(node, "x", x, 0.0f);
        r.Float(node, "y", y, 0.0f);
        r.Between(FieldReader::Join(path, "x"), x, -kMaxPosition, kMaxPosition);
        r.Between(FieldReader::Join(path, "y"), y, -kMaxPosition, kMaxPosition);

        // Stays null for plain objects and panels. The key checks, the touch area and the collider
        // below use this to tell whether the node has something with a size.
        engine::ui::UIWidget* widget = nullptr;
        if (kind == "panel") {
            auto* panel = go->AddComponent<engine::ui::UIPanel>();
            int depth = 0;
            r.Int(node, "depth", depth, 0);
            r.IntBetween(FieldReader::Join(path, "depth"), depth, -kMaxPanelDepth, kMaxPanelDepth);
            panel->SetDepth(depth);
        } else if (kind == "widget" || kind == "sprite" || kind == "label") {
            if (kind == "sprite") {
                auto* sprite = go->AddComponent<engine::ui::UISprite>();
                std::string spriteName;
                r.String(node, "sprite", spriteName, "");
                // An empty or absent sprite name is accepted without a lookup. A spriteExists
                // function in the options replaces the UiArt check altogether, which lets a caller
                // build layouts against its own set of names.
                if (!spriteName.empty() && !(options.spriteExists ? options.spriteExists(spriteName) : UiArt::Knows(spriteName)))
                    r.Fault(FieldReader::Join(path, "sprite"), "no atlas has the sprite \"" + spriteName + "\"");
                sprite->SetSpriteName(spriteName);
                float fill = 1;
                r.Float(node, "fill", fill, 1.0f);
                r.Between(FieldReader::Join(path, "fill"), fill, 0, 1);
                sprite->SetFillAmount(fill);
                widget = sprite;
            } else if (kind == "label") {
                auto* label = go->AddComponent<engine::ui::UILabel>();
                widget = label;
                // The tag keeps the row and the label together so the text can be written again
                // later, for example in another language. Rows count from 0, so with 100 rows the
                // last valid one is 99.
                if (r.Has(node, "textRow")) {
                    int row = 0;
                    if (r.Int(node, "textRow", row)) {
                        r.IntBetween(FieldReader::Join(path, "textRow"), row, 0, options.textRowCount - 1);
                        auto* tag = go->AddComponent<UILocalizationElement>();
                        tag->ID = row;
                        tag->Label = label;
                        // Gives the label its first text straight away. Without a table, or
                        // without a text for this row and language, SetText is not called.
                        if (const std::string* text = Texts() ? Texts()->Find(row, LanguageSource::Current()) : nullptr)
                            label->SetText(*text);
                    }
                }
            } else {
                widget = go->AddComponent<engine::ui::UIWidget>();
            }
            // Defaults for the three widget kinds: 100 x 100 at depth 0. A size of 0 is allowed, a
            // negative one is not. Panels read their depth in their own branch above, against
            // their own limit.
            int width = 100, height = 100, depth = 0;
            r.Int(node, "width", width, 100);
            r.Int(node, "height", height, 100);
            r.Int(node, "depth", depth, 0);
            r.IntBetween(FieldReader::Join(path, "width"), width, 0, 8192);
            r.IntBetween(FieldReader::Join(path, "height"), height, 0, 8192);
            r.IntBetween(FieldReader::Join(path, "depth"), depth, -kMaxWidgetDepth, kMaxWidgetDepth);
            widget->SetDimensions(width, height);
            widget->SetDepth(depth);
            std::vector<float> color;
            // A color needs all four components, each from 0 to 1. The size is checked first
            // because the elements are then read by fixed index.
            if (r.Has(node, "color") && r.FloatArray(node, "color", color)) {
                if (color.size() != 4) {
                    r.Fault(FieldReader::Join(path, "color"), "must be [r, g, b, a]");
                } else {
                    for (float c : color) r.Between(FieldReader::Join(path, "color"), c, 0, 1);
                    widget->SetColor({color[0], color[1], color[2], color[3]});
                }
            }
        } else if (kind != "object") {
            // After this fault the node goes on as a plain object, so mistakes in its other keys
            // and in its children are still reported in the same run.
            r.Fault(FieldReader::Join(path, "kind"), "must be object, panel, widget, sprite or label");
        }
        // Keys that would have no effect are faults instead of being ignored. The test is for
        // presence, not value: even "touch": false on a panel is refused.
        if (!widget)
            for (std::string_view k : {"width", "height", "sprite", "fill", "textRow", "color", "touch"})
                if (r.Has(node, k)) r.Fault(FieldReader::Join(path, k), "needs a widget, sprite or label");
        // The widget test avoids a second message for the same key: "fill" on a panel was already
        // reported by the loop above, while "fill" on a label is reported here.
        if (kind != "sprite")
            for (std::string_view k : {"sprite", "fill"})
                if (widget && r.Has(node, k)) r.Fault(FieldReader::Join(path, k), "needs a sprite");
        if (kind != "label" && widget && r.Has(node, "textRow"))
            r.Fault(FieldReader::Join(path, "textRow"), "needs a label");

        std::string anchor;
        // With an anchor, x and y become a pixel offset from the chosen side and the local
        // position is left to UIAnchor; without one, they are the local position itself. So x =
        // 150 with "left" is stored as pixelOffset 150, and the node gets its place when the
        // anchor is applied.
        if (r.String(node, "anchor", anchor, "") && !anchor.empty()) {
            engine::ui::UIAnchor::Side side{};
            if (!SideFromName(anchor, side)) {
                r.Fault(FieldReader::Join(path, "anchor"),
                        "must be left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight or center");
            } else {
                auto* a = go->AddComponent<engine::ui::UIAnchor>();
                a->side = side;
                a->pixelOffset = {x, y};
            }
        } else {
            go->transform()->SetLocalPosition({x, y, 0});
        }

        bool touch = false;
        r.Bool(node, "touch", touch, false);
        // The order matters: the collider has to exist before ResizeCollider can fit it, and the
        // widget's dimensions were set further up, so the first fit already uses the final size.
        if (touch && widget) {
            go->AddComponent<engine::ui::UIBoxCollider>();
            widget->autoResizeBoxCollider = true;
            widget->ResizeCollider();
        }

        // Outputs looks up its targets on this node at once, so Components and Tweeners have to
        // run before it. Handlers only queues its lookups and does not depend on this order.
        Components(node, go);
        Tweeners(node, go);
        Outputs(node, go);
        Handlers(node, go, touch);

        bool active = true;
        r.Bool(node, "active", active, true);
        const Field children = r.Has(node, "children") ? r.Array(node, "children") : Field{};
        // Top-level nodes are level 1, so a node at level 32 may exist but may not have children.
        // An empty children list at that level is not a fault.
        if (r.Size(children) > 0 && level >= kMaxNesting)
            r.Fault(FieldReader::Join(path, "children"),
                    "nested deeper than " + std::to_string(kMaxNesting) + " levels");
        else
            for (std::size_t i = 0; i < r.Size(children); ++i) Node(r.Element(children, i), go, path, key, level + 1);
        // An inactive node still gets its components and children built and entered in objects, so
        // paths elsewhere in the file can refer to them.
        if (!active) go->SetActive(false);
    }

    // Creates the listed components during the first pass but only queues their values, because a
    // value may be the path of a node that has not been built yet.
    void Components(const Field& node, GameObject* go) {
        if (!r.Has(node, "components")) return;
        const Field list = r.Array(node, "components");
        for (std::size_t i = 0; i < r.Size(list); ++i) {
            const Field c = r.Element(list, i);
            r.OnlyKnown(c, {"type", "set"});
            std::string type;
            if (!r.String(c, "type", type)) continue;
            if (!registry.HasType(type)) {
                r.Fault(FieldReader::Join(c.path, "type"), "\"" + type + "\" is not a registered component");
                continue;
            }
            // Called for its effect, the component on the node; the result is not needed. The
            // component must be there before Outputs looks for it and before the queued values are
            // set.
            registry.ComponentOn(*go, type, true);
            const bool hasSet = r.Has(c, "set");
            const Field set = hasSet ? r.Object(c, "set") : Field{};
            // A "set" that is present but not an object has already failed. Going on would also
            // report each required property as missing, which would hide the real mistake.
            if (hasSet && !set) continue;
            // This also runs when "set" is absent: the empty field has no members, so each
            // required property gets its own fault.
            for (const std::string& member : registry.RequiredProperties(type))
                if (!r.Has(set, member))
                    r.Fault(FieldReader::Join(FieldReader::Join(c.path, "set"), member),
                            "missing (" + type + " cannot work without it)");
            if (!set) continue;
            // nlohmann::json keeps object members sorted by key, so values are set in alphabetical
            // order, not in file order: "alpha" is set before "width" even if the file lists it
            // second. Setters of one component must not rely on the order written in the layout.
            for (auto it = set.value->begin(); it != set.value->end(); ++it) {
                const std::string field = FieldReader::Join(set.path, it.key());
                // Points into the parsed document instead of copying the value. It stays valid
                // because the queued steps run inside Build, while the caller's reader still holds
                // the document.
                const nlohmann::json* value = &it.value();
                // Paths may name nodes further down the file: set once all exist.
                later.push_back([this, go, type, property = it.key(), field, value] {
                    SetValue(go, type, property, field, *value);
                });
            }
        }
    }

    // Finds the node a path value refers to, and records the fault itself when it returns null, so
    // callers add no message of their own. It may be used only from queued steps; during the first
    // pass a node further down the file would look missing.
    GameObject* ObjectAt(const std::string& field, const nlohmann::json& value, const std::string& requiredType = {}) {
        if (!value.is_string()) {
            r.Fault(field, "must be the path of a node");
            return nullptr;
        }
        auto it = objects.find(value.get<std::string>());
        if (it == objects.end()) {
            r.Fault(field, "no node \"" + value.get<std::string>() + "\"");
            return nullptr;
        }
        // The false asks for a lookup without adding the component. Naming a node that lacks the
        // required type is a mistake in the layout, not a request to create it.
        if (!requiredType.empty() && !registry.ComponentOn(*it->second, requiredType, false)) {
            r.Fault(field, "\"" + value.get<std::string>() + "\" has no " + requiredType);
            return nullptr;
        }
        return it->second;
    }

    // Applies one JSON value to one property: it resolves the setter, checks the range if the
    // binding has one, then checks the JSON type and converts. A value that fails a check is
    // reported and the setter is not called.
    void SetValue(GameObject* go, const std::string& type, const std::string& property, const std::string& field,
                  const nlohmann::json& value) {
        Binding b = registry.ResolveProperty(*go, type, property);
        if (!b.found) {
            r.Fault(field, b.error);
            return;
        }
        auto mistyped = [&](const char* what) { r.Fault(field, std::string("must be ") + what); };
        // Both ends belong to the range: for [0, 1] the value 1 passes and 1.2 does not. Values
        // that are not numbers skip this test and get the type message below. Written as a negated
        // "inside", the test would also refuse NaN, for which every comparison is false.
        if (b.ranged && value.is_number() && !(value.get<double>() >= b.min && value.get<double>() <= b.max)) {
            r.Fault(field, "must lie in [" + FieldReader::Num(static_cast<float>(b.min)) + ", " +
                               FieldReader::Num(static_cast<float>(b.max)) + "] (is " + value.dump() + ")");
            return;
        }
        // Each case takes from b.call the function type that belongs to its kind. std::get throws
        // when the variant holds another type, so a binding's kind and the signature stored in it
        // must be kept in step.
        switch (b.kind) {
            case ValueKind::Text:
                if (!value.is_string()) return mistyped("a text");
                std::get<std::function<void(std::string_view)>>(b.call)(value.get<std::string>());
                break;
            case ValueKind::Float: {
                if (!value.is_number()) return mistyped("a number");
                const double v = value.get<double>();
                // Converting a double outside float's range is undefined, so the size is tested
                // before the cast. The limit is just under the largest float, about 3.4028e38;
                // 1e39 is refused.
                if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return mistyped("a finite number");
                std::get<std::function<void(float)>>(b.call)(static_cast<float>(v));
                break;
            }
            case ValueKind::Int:
                // Tested as 64 bits before narrowing: 3000000000 is refused instead of wrapping to
                // a negative int. A number written as 2.0 is a floating-point value in JSON terms
                // and is refused too.
                if (!value.is_number_integer() || value.get<std::int64_t>() < INT32_MIN ||
                    value.get<std::int64_t>() > INT32_MAX)
                    return mistyped("a whole number");
                std::get<std::function<void(int)>>(b.call)(static_cast<int>(value.get<std::int64_t>()));
                break;
            case ValueKind::Bool:
                if (!value.is_boolean()) return mistyped("true or false");
                std::get<std::function<void(bool)>>(b.call)(value.get<bool>());
                break;
            case ValueKind::Object:
                // A null target has already been reported by ObjectAt, so the setter is just left
                // out.
                if (GameObject* target = ObjectAt(field, value, b.requiredType))
                    std::get<std::function<void(GameObject*)>>(b.call)(target);
                break;
            case ValueKind::ObjectList: {
                if (!value.is_array()) return mistyped("a list of node paths");
                std::vector<GameObject*> targets;
                for (std::size_t i = 0; i < value.size(); ++i) {
                    GameObject* target = ObjectAt(FieldReader::Index(field, i), value[i], b.requiredType);
                    // A list is set whole or not at all. The first bad entry ends the step, so
                    // later entries of the same list are not checked in this run. An empty list is
                    // valid and is passed on as such.
                    if (!target) return;
                    targets.push_back(target);
                }
                std::get<std::function<void(const std::vector<GameObject*>&)>>(b.call)(targets);
                break;
            }
            default: r.Fault(field, "cannot be set from a layout"); break;
        }
    }

    // Adds a tween component per list entry, so one node can carry several, for instance a
    // position and an alpha tween. The group number is stored with each tween.
    void Tweeners(const Field& node, GameObject* go) {
        if (!r.Has(node, "tweeners")) return;
        const Field list = r.Array(node, "tweeners");
        for (std::size_t i = 0; i < r.Size(list); ++i) {
            const Field t = r.Element(list, i);
            r.OnlyKnown(t, {"type", "from", "to", "duration", "delay", "style", "group", "play"});
            std::string type, style = "once";
            float duration = 1, delay = 0;
            int group = 0;
            bool play = false;
            r.String(t, "type", type);
            r.Float(t, "duration", duration, 1.0f);
            r.Float(t, "delay", delay, 0.0f);
            r.String(t, "style", style, style);
            r.Int(t, "group", group, 0);
            r.Bool(t, "play", play, false);
            // The duration must be above zero, while a delay of 0 is fine and is also the default.
            r.Positive(FieldReader::Join(t.path, "duration"), duration);
            r.NonNegative(FieldReader::Join(t.path, "delay"), delay);
            r.IntBetween(FieldReader::Join(t.path, "group"), group, 0, kMaxTweenGroup);
            engine::ui::UITweener* tween = nullptr;
            const std::size_t n = type == "alpha" ? 1 : 3;
            std::vector<float> from, to;
            r.FloatArray(t, "from", from);
            r.FloatArray(t, "to", to);
            // This must stay ahead of the type branches, which read from[0] to from[2] without a
            // check of their own. Alpha takes one number; other types, unknown ones included, are
            // measured against three.
            if (from.size() != n || to.size() != n) {
                r.Fault(t.path, n == 1 ? "from and to must be [alpha]" : "from and to must be [x, y, z]");
                continue;
            }
            for (float v : from) r.Finite(FieldReader::Join(t.path, "from"), v);
            for (float v : to) r.Finite(FieldReader::Join(t.path, "to"), v);
            if (type == "position") {
                auto* p = go->AddComponent<engine::ui::TweenPosition>();
                p->from = {from[0], from[1], from[2]};
                p->to = {to[0], to[1], to[2]};
                tween = p;
            } else if (type == "scale") {
                auto* s = go->AddComponent<engine::ui::TweenScale>();
                s->from = {from[0], from[1], from[2]};
                s->to = {to[0], to[1], to[2]};
                tween = s;
            } else if (type == "alpha") {
                auto* a = go->AddComponent<engine::ui::TweenAlpha>();
                a->from = from[0];
                a->to = to[0];
                tween = a;
            } else {
                r.Fault(FieldReader::Join(t.path, "type"), "must be position, scale or alpha");
                continue;
            }
            using Style = engine::ui::UITweener::Style;
            if (style == "once") tween->style = Style::Once;
            else if (style == "loop") tween->style = Style::Loop;
            else if (style == "pingPong") tween->style = Style::PingPong;
            else r.Fault(FieldReader::Join(t.path, "style"), "must be once, loop or pingPong");
            tween->duration = duration;
            tween->delay = delay;
            tween->tweenGroup = group;
            // Since play defaults to false, a tween without that key is present but disabled until
            // something enables it.
            tween->SetEnabled(play);
        }
    }

    // Ties output channels to members of components on this node. A faulty entry is skipped or
    // reported and the loop goes on with the next.
    void Outputs(const Field& node, GameObject* go) {
        if (!r.Has(node, "outputs")) return;
        const Field list = r.Array(node, "outputs");
        for (std::size_t i = 0; i < r.Size(list); ++i) {
            const Field o = r.Element(list, i);
            r.OnlyKnown(o, {"channel", "component", "property", "method", "arg", "format", "suffix"});
            int channel = 0;
            std::string component, property, method, arg, format = "0.00", suffix;
            r.Int(o, "channel", channel);
            r.String(o, "component", component);
            r.String(o, "property", property, "");
            r.String(o, "method", method, "");
            r.String(o, "arg", arg, "");
            r.String(o, "format", format, format);
            r.String(o, "suffix", suffix, "");
            // Checked before the cast further down, so the number turned into an EOutputChannel is
            // always one of the usable channels.
            if (channel < 0 || channel >= kUsableOutputChannels) {
                r.Fault(FieldReader::Join(o.path, "channel"),
                        "must be between 0 and " + std::to_string(kUsableOutputChannels - 1));
                continue;
            }
            if (!NumberPattern(format).Valid())
                r.Fault(FieldReader::Join(o.path, "format"), "must be a digit pattern such as 0.00");
            // The two sides are equal both when neither name is given and when both are, so this
            // one test demands exactly one of them.
            if (property.empty() == method.empty()) {
                r.Fault(o.path, "needs one of property and method");
                continue;
            }
            // Components of the node itself exist by now (created before its outputs).
            Binding b = registry.Resolve(*go, component, property, method, arg);
            // The binding serves only as a check here and is then dropped. OutputNode receives the
            // names, so a misspelled member shows up while the layout is built and not when the
            // node first uses it.
            if (!b.found) {
                r.Fault(o.path, b.error);
                continue;
            }
            auto* out = go->AddComponent<OutputNode>();
            out->channel = static_cast<EOutputChannel>(channel);
            out->componentName = component;
            out->PropertyName = property;
            out->MethodName = method;
            out->MethodArg = arg;
            out->stringFormat = format;
            out->prefix = suffix;
        }
    }

    using Calls = std::vector<std::function<void()>>;

    // Connects touch events to the methods named in the layout. A node without handler keys gets
    // no listener. The missing touch area is only recorded, so faults in the handler lists are
    // still found.
    void Handlers(const Field& node, GameObject* go, bool touch) {
        const bool any = r.Has(node, "onClick") || r.Has(node, "onPress") || r.Has(node, "onRelease");
        if (!any) return;
        if (!touch) r.Fault(node.path, "has handlers but takes no touches (touch: true)");
        // The lists are empty when the listener is connected and are filled by queued steps.
        // Shared ownership lets the listener's functions see the later entries and keeps the lists
        // alive after the builder is gone.
        auto click = std::make_shared<Calls>(), press = std::make_shared<Calls>(), release = std::make_shared<Calls>();
        HandlerList(node, "onClick", go, click);
        HandlerList(node, "onPress", go, press);
        HandlerList(node, "onRelease", go, release);
        auto* listener = engine::ui::UIEventListener::Get(go);
        listener->onClick = [click] {
            for (const auto& f : *click) f();
        };
        // One event serves both lists: down = true runs the onPress entries, down = false the
        // onRelease entries, each in file order.
        listener->onPress = [press, release](bool down) {
            for (const auto& f : down ? *press : *release) f();
        };
    }

    // Reads the names of each handler now and leaves the lookup to a queued step, since the target
    // may be a node further down the file. An entry that fails to resolve adds nothing to the
    // list.
    void HandlerList(const Field& node, std::string_view key, GameObject* go, const std::shared_ptr<Calls>& out) {
        if (!r.Has(node, key)) return;
        const Field list = r.Array(node, key);
        for (std::size_t i = 0; i < r.Size(list); ++i) {
            const Field h = r.Element(list, i);
            r.OnlyKnown(h, {"target", "component", "method"});
            std::string target, component, method;
            r.String(h, "target", target, "");
            r.String(h, "component", component);
            r.String(h, "method", method);
            later.push_back([this, h, go, target, component, method, out] {
                // Without a target the handler belongs to the node that declares it; with one, the
                // path starts below the root, as for object values.
                GameObject* on = go;
                if (!target.empty()) {
                    auto it = objects.find(target);
                    if (it == objects.end()) {
                        r.Fault(FieldReader::Join(h.path, "target"), "no node \"" + target + "\"");
                        return;
                    }
                    on = it->second;
                }
                Binding b = registry.ResolveHandler(*on, component, method);
                if (!b.found) {
                    r.Fault(h.path, b.error);
                    return;
                }
                // Goes into the list the listener already shares, so nothing has to be connected
                // again.
                out->push_back(std::get<std::function<void()>>(b.call));
            });
        }
    }

    FieldReader& r;
    const BindingRegistry& registry;
    const LayoutLoader::Options& options;
    // Holding the table here keeps the texts that Find points to alive while labels copy from
    // them.
    std::shared_ptr<const SceneTextTable> texts;
    // Separate from the pointer so that a failed load is remembered too; testing only for null
    // would repeat it for each label.
    bool textsLooked = false;

    // Loads the table at the first label with a text row, so layouts without such labels never
    // load it. Returns null when no table is named or loading gave none, and callers must check
    // for that.
    const SceneTextTable* Texts() {
        if (!textsLooked && !options.textTable.empty()) texts = engine::Resources::LoadData<SceneTextTable>(options.textTable);
        textsLooked = true;
        return texts.get();
    }
    // Not owned: the builder never destroys the tree, BuildScreen does so after a fault.
    GameObject* root = nullptr;
    std::map<std::string, GameObject*> objects;  // by path below the root
    // The steps capture this, so the builder must stay in place until Build has run them.
    std::vector<std::function<void()>> later;
};

}  // namespace

namespace {

// Shared end of Parse and LoadFile. The result holds either a root or a list of errors, never
// both.
LayoutLoader::Result BuildScreen(FieldReader& reader, const Field& file,
                                 const LayoutLoader::Options& options) {
    LayoutLoader::Result result;
    if (!file) {
        result.errors = reader.TakeFaults();
        return result;
    }
    const BindingRegistry& registry = options.registry ? *options.registry : BindingRegistry::Instance();
    Builder builder(reader, registry, options);
    GameObject* root = builder.Build(file);
    // Covers faults from both passes, and comes before activation so that no component wakes in a
    // tree that is about to be destroyed.
    if (!reader.Empty()) {
        engine::Destroy(root);
        result.errors = reader.TakeFaults();
        return result;
    }
    // With activate off, the caller receives a complete but inactive tree whose anchors have not
    // been applied here.
    if (options.activate) {
        root->SetActive(true);
        // Edge anchors place their nodes now, so screens that measure positions when they start
        // see the anchored ones.
        for (auto* anchor : root->GetComponentsInChildren<engine::ui::UIAnchor>(true)) anchor->Apply();
    }
    result.root = root;
    return result;
}

}  // namespace

// Does not touch the document cache, so the text is parsed on each call; fileName does not have to
// be a real file.
LayoutLoader::Result LayoutLoader::Parse(std::string_view text, std::string_view fileName,
                                         const Options& options) {
    FieldReader reader{std::string(fileName)};
    const Field file = reader.Parse(text);
    return BuildScreen(reader, file, options);
}

// A screen is built again at each load of its scene; its file is read and parsed once a process
// (the start-up check reads every one), so a scene's first frame does not parse its screens.
LayoutLoader::Result LayoutLoader::LoadFile(const std::filesystem::path& file, const Options& options) {
    // Keyed by the path as passed in, so two spellings of one file are parsed separately. Edits on
    // disk after the first successful parse are not seen by this process. The map has no lock, so
    // calls must not overlap on different threads.
    static std::map<std::filesystem::path, std::shared_ptr<const nlohmann::json>> sDocuments;
    FieldReader reader{file.filename().string()};
    if (auto found = sDocuments.find(file); found != sDocuments.end())
        return BuildScreen(reader, reader.Use(found->second), options);
    std::string text;
    std::vector<std::string> unreadable;
    // A file that cannot be read is not remembered, so the next call tries it again.
    if (!ReadDataFile(file, text, unreadable)) {
        Result result;
        result.errors = std::move(unreadable);
        return result;
    }
    const Field root = reader.Parse(text);
    // Stored once the text parses, even if building then finds faults; a later load builds from
    // the same document and runs the same checks. The reader shares ownership with the map, so the
    // document stays valid for this build.
    if (root) sDocuments[file] = reader.Document();
    return BuildScreen(reader, root, options);
}

std::filesystem::path LayoutLoader::DefaultFolder() { return ContentFolder::Path() / "ui"; }

}  // namespace vd
