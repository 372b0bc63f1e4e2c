#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "vehicle/looks/PlateLook.h"

namespace vd {
namespace {

int Quads(const engine::MeshPtr& mesh) { return static_cast<int>(mesh->GetTriangles(0).size() / 6); }

// The plate is one quad; each character adds one quad per run of dots in its rows, and stays
// inside the plate.
TEST(PlateLook, ThePlatesCharactersAreRaisedDotsInsideThePlate) {
    const float width = 0.52f, height = 0.12f;
    EXPECT_EQ(Quads(PlateLook::BuildMesh("", width, height)), 1);
    EXPECT_EQ(Quads(PlateLook::BuildMesh("-", width, height)), 2);
    EXPECT_EQ(Quads(PlateLook::BuildMesh("?%", width, height)), 1) << "characters it cannot draw leave a gap";
    EXPECT_EQ(Quads(PlateLook::BuildMesh("a", width, height)), Quads(PlateLook::BuildMesh("A", width, height)));
    const auto mesh = PlateLook::BuildMesh("VD-2026-XYZ", width, height);
    EXPECT_GT(Quads(mesh), 40);
    const engine::Bounds& b = mesh->bounds();
    EXPECT_LE(b.max().x, width * 0.5f + 1e-4f);
    EXPECT_GE(b.min().x, -width * 0.5f - 1e-4f);
    EXPECT_LE(b.max().y, height * 0.5f + 1e-4f);
    EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
}

}  // namespace
}  // namespace vd
