/*
 * Pins down the sharing rules of materials and meshes: the shared accessors hand back the object
 * as it was set, while material(), materials() and mesh() make a private copy on first use and
 * return that same copy afterwards. The tests edit one side and read the other to prove that the
 * two are separate. One test works on a Material alone, covering default values, the render queue
 * and copying.
 */
#include <gtest/gtest.h>

#include "engine/core/Lifetime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using engine::testkit::EngineFixture;

namespace {

// Gives two values that differ from the defaults the tests below rely on, so a copy that lost them
// would show.
MaterialPtr Paint() {
    auto paint = Material::Create(Shader("Body"));
    paint->SetName("Paint");
    paint->SetColor("_DiffuseColor", Color::blue());
    paint->SetFloat("_Intensity", 0.5f);
    return paint;
}

TEST(Material, OwnCopyIsMadeOnceAndLeavesTheSharedMaterialAlone) {
    EngineFixture fx;
    MaterialPtr shared = Paint();
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    MaterialPtr own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Paint (Instance)");
    EXPECT_EQ(own->GetColor("_DiffuseColor"), Color::blue());
    // Red goes to the copy alone; the checks that follow read the blue original and then both
    // renderers to see who holds what.
    own->SetColor("_DiffuseColor", Color::red());

    EXPECT_EQ(shared->GetColor("_DiffuseColor"), Color::blue());
    EXPECT_EQ(a->material(), own);  // not copied again
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Editing the shared material reaches every renderer still using it.
    shared->SetFloat("_Intensity", 2.0f);
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Intensity"), 2.0f);
    EXPECT_FLOAT_EQ(own->GetFloat("_Intensity"), 0.5f);

    // A copy of the object shares the first renderer's copy but makes its own when asked.
    GameObject* clone = Instantiate(a->gameObject());
    auto* c = clone->GetComponent<MeshRenderer>();
    EXPECT_EQ(c->sharedMaterial(), own);
    // The clone was given the same material but not the first renderer's claim to it, so asking
    // makes another copy. Were the claim cloned too, the 9 set below would also show in the first
    // object.
    MaterialPtr cloneOwn = c->material();
    EXPECT_NE(cloneOwn, own);
    cloneOwn->SetFloat("_Intensity", 9.0f);
    EXPECT_FLOAT_EQ(own->GetFloat("_Intensity"), 0.5f);
}

TEST(Material, MaterialsCopiesEverySlotOnceAndEmptySlotsStayEmpty) {
    EngineFixture fx;
    auto* r = GameObject::Create("R")->AddComponent<MeshRenderer>();
    // With no material set there is nothing to copy, and asking must give null rather than a
    // made-up material.
    EXPECT_EQ(r->material(), nullptr);
    MaterialPtr first = Paint(), second = Paint();
    r->SetSharedMaterials({first, second, nullptr});
    const auto owns = r->materials();
    ASSERT_EQ(owns.size(), 3u);
    EXPECT_NE(owns[0], first);
    EXPECT_NE(owns[1], second);
    EXPECT_EQ(owns[2], nullptr);
    // Vectors of pointers compare by identity, so this holds only if the second call returns the
    // very same copies.
    EXPECT_EQ(r->materials(), owns);
    EXPECT_EQ(r->material(), owns[0]);

    // A material put in a slot is taken as given and copied only when asked for.
    r->SetMaterial(first);
    EXPECT_EQ(r->sharedMaterial(), first);
    EXPECT_NE(r->material(), first);
}

TEST(Material, ValuesDefaultsPropertiesAndQueue) {
    Shader::Register(Shader("Glass", {"_ReflectValue", "_MainTex", "_AlphaTex"}, 3000));
    Material glass(std::string_view("Glass"));
    EXPECT_EQ(glass.shader().name(), "Glass");
    EXPECT_TRUE(glass.HasProperty("_ReflectValue"));
    EXPECT_FALSE(glass.HasProperty("_Cube"));
    EXPECT_EQ(glass.renderQueue(), 3000);
    glass.SetRenderQueue(2450);
    EXPECT_EQ(glass.renderQueue(), 2450);
    // -1 removes the override, so the queue reads 3000 from the shader again rather than 2450.
    glass.SetRenderQueue(-1);
    EXPECT_EQ(glass.renderQueue(), 3000);

    // Unset values read as the defaults.
    EXPECT_FLOAT_EQ(glass.GetFloat("_Emission"), 0.0f);
    EXPECT_EQ(glass.GetColor("_TintColor"), Color::white());
    EXPECT_TRUE(glass.GetMatrix("_Rotation").isIdentity());
    EXPECT_EQ(glass.GetTexture("_Cube"), nullptr);

    auto cube = std::make_shared<Texture2D>(4, 4);
    glass.SetTexture("_Cube", cube);
    glass.SetMatrix("_Rotation", Matrix4x4::Rotate(Quaternion::Euler(30, 0, 0)));
    glass.SetInt("_Mode", 3);
    glass.SetColor(Color::red());
    // The shader does not declare "_Cube", and the same question was answered false above; setting
    // a value is enough to make it a property.
    EXPECT_TRUE(glass.HasProperty("_Cube"));
    EXPECT_EQ(glass.GetInt("_Mode"), 3);
    EXPECT_EQ(glass.GetColor("_Color"), Color::red());

    // A copy is a new material with the same values, edited on its own.
    Material copy(glass);
    EXPECT_NE(copy.InstanceId(), glass.InstanceId());
    EXPECT_EQ(copy.GetTexture("_Cube"), cube);
    EXPECT_EQ(copy.GetMatrix("_Rotation"), glass.GetMatrix("_Rotation"));
    // The override was removed before copying, so the copy reads the shader's queue as well.
    EXPECT_EQ(copy.renderQueue(), 3000);
    copy.SetColor(Color::green());
    EXPECT_EQ(glass.color(), Color::red());

    // The registry is shared by the whole process, so "Glass" is taken out again for later tests.
    // Find() still returns a usable shader for the unknown name, one without the declared
    // properties.
    Shader::ClearRegistry();
    EXPECT_FALSE(Shader::Find("Glass").Declares("_MainTex"));
}

TEST(MeshFilter, OwnMeshCopyIsMadeOnce) {
    EngineFixture fx;
    auto* filter = GameObject::Create("F")->AddComponent<MeshFilter>();
    // No mesh yet: mesh() gives the filter an empty one of its own.
    MeshPtr empty = filter->mesh();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(filter->sharedMesh(), empty);
    EXPECT_EQ(filter->mesh(), empty);

    // Setting a shared mesh replaces the filter's own empty one, and the next mesh() call must
    // copy again instead of returning the earlier mesh.
    auto asset = Mesh::Create("Road");
    asset->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    filter->SetSharedMesh(asset);
    MeshPtr own = filter->mesh();
    EXPECT_NE(own, asset);
    own->SetVertices({{5, 5, 5}, {1, 0, 0}, {0, 1, 0}});
    // The first vertex moved to (5, 5, 5) in the copy, so (0, 0, 0) here shows that the vertex
    // array was not shared.
    EXPECT_EQ(asset->vertices()[0], Vector3(0, 0, 0));
    EXPECT_EQ(filter->mesh(), own);
}

}  // namespace
