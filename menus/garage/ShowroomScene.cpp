/*
 * Builds the showroom's object tree under a single root: turntable, two directional lights, and a
 * camera hung from a pivot. Build returns raw pointers to the pieces that callers need later,
 * while the pivot can be reached only as the camera's parent.
 */
#include "menus/garage/ShowroomScene.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/RTSCam.h"

namespace vd {

namespace {

// A flat disc of the given radius facing up.
std::shared_ptr<engine::Mesh> Disc(float radius, int segments) {
    // Vertex 0 is the centre and rim point i sits at index i + 1, so 48 segments give 49 vertices
    // and 48 triangles.
    auto mesh = engine::Mesh::Create("ShowroomFloor");
    std::vector<engine::Vector3> vertices{{0, 0, 0}};
    std::vector<engine::Vector3> normals{{0, 1, 0}};
    std::vector<int> triangles;
    for (int i = 0; i < segments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
        normals.push_back({0, 1, 0});
        // The last segment closes the ring on index 1, the first rim point: with 48 segments, i =
        // 47 yields the triangle {0, 1, 48}. Naming the next point before the current one sets the
        // winding; swapping them would turn the face over.
        const int next = i + 1 < segments ? i + 2 : 1;
        triangles.insert(triangles.end(), {0, next, i + 1});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

void AddLight(engine::GameObject* parent, const char* name, const engine::Vector3& euler, float intensity) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalEulerAngles(euler);
    auto* light = go->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = intensity;
}

}  // namespace

ShowroomScene::Parts ShowroomScene::Build() {
    Parts parts;
    parts.root = engine::GameObject::Create("Showroom");
    parts.floor = engine::GameObject::Create("Turntable", parts.root->transform());
    // Only x and z follow the show position; the disc itself stays at height 0.
    parts.floor->transform()->SetLocalPosition({GarageManager::kShowPosition.x, 0.0f, GarageManager::kShowPosition.z});
    parts.floor->AddComponent<engine::MeshFilter>()->SetSharedMesh(Disc(3.2f, 48));
    auto material = engine::Material::Create();
    material->SetColor(engine::Color{0.16f, 0.17f, 0.2f, 1.0f});
    parts.floor->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    AddLight(parts.root, "KeyLight", {50.0f, -30.0f, 0.0f}, 1.1f);
    AddLight(parts.root, "FillLight", {20.0f, 150.0f, 0.0f}, 0.4f);

    // The pivot needs to exist before the camera, which is created as its child. The camera gets
    // no local position here, since placing it within the pivot's space is the rig's work.
    engine::GameObject* pivot = engine::GameObject::Create("CameraPivot", parts.root->transform());
    pivot->transform()->SetLocalPosition({GarageManager::kShowPosition.x, 0.6f, 0.0f});
    parts.camera = engine::GameObject::Create("ShowroomCamera", pivot->transform());
    auto* camera = parts.camera->AddComponent<engine::Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->nearClipPlane = kNearClipPlane;
    parts.rig = parts.camera->AddComponent<RTSCam>();
    return parts;
}

}  // namespace vd
