#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace engine::ui {
class UILabel;
}

namespace vd {

// Shows a number plate's text on the car itself: a plate with the label's characters in raised
// dots, made again when the label's text changes. The label stays the plate's record (the
// set-up writes it); it is never drawn on the screen.
class PlateLook : public engine::Behaviour {
public:
    PlateLook() = default;
    // A copy makes a mesh of its own for the plate it is given.
    PlateLook(const PlateLook& other) : engine::Behaviour(other), Label(other.Label), Width(other.Width), Height(other.Height) {}

    engine::Ref<engine::ui::UILabel> Label;
    float Width = 0.52f;   // m
    float Height = 0.12f;  // m

    // The plate facing +z around its middle: the plate samples u 0.25 and the characters u 0.75
    // of a two-colour palette. Digits, letters (either case) and "-" are drawn; any other
    // character leaves its place empty.
    static engine::MeshPtr BuildMesh(std::string_view text, float width, float height);

    void Start() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Show();

    std::uint64_t mShownVersion = 0;
    bool mShown = false;
    engine::MeshPtr mMesh;
};

}  // namespace vd
