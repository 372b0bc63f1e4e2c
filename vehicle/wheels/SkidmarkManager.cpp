#include "vehicle/wheels/SkidmarkManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace vd {

namespace {
bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void SkidmarkManager::Awake() {
    if (maxMarks < 1) maxMarks = 1;
    skidmarks.assign(static_cast<std::size_t>(maxMarks), markSection{});
    engine::GameObject* go = gameObject();
    auto* filter = go->GetComponent<engine::MeshFilter>();
    if (!filter) filter = go->AddComponent<engine::MeshFilter>();
    if (!filter->sharedMesh()) filter->SetSharedMesh(engine::Mesh::Create("Skidmarks"));
    // A manager made on demand has no renderer: give it the plain mark material.
    if (!go->GetComponent<engine::MeshRenderer>()) {
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::Material::Create("SkidmarksVertexAlpha"));
    }
    mMesh = filter->sharedMesh();
}

void SkidmarkManager::Start() {
    engine::Transform* t = transform();
    if (t->position() != engine::Vector3(0.0f, 0.0f, 0.0f)) t->SetPosition({0.0f, 0.0f, 0.0f});
    if (auto* filter = gameObject()->GetComponent<engine::MeshFilter>()) mMesh = filter->sharedMesh();
}

int SkidmarkManager::AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal,
                                 float intensity, int lastIndex) {
    if (skidmarks.empty()) return -1;
    if (intensity > 1.0f) intensity = 1.0f;
    if (!(intensity >= 0.0f) || !Finite(pos) || !Finite(normal)) return -1;

    const auto count = static_cast<int>(skidmarks.size());
    markSection& curr = skidmarks[static_cast<std::size_t>(numMarks % count)];
    curr.pos = pos + normal * groundOffset;
    curr.normal = normal;
    curr.intensity = intensity;
    curr.lastIndex = lastIndex;

    if (lastIndex != -1 && lastIndex >= 0) {
        markSection& last = skidmarks[static_cast<std::size_t>(lastIndex % count)];
        engine::Vector3 across = engine::Vector3::Cross(curr.pos - last.pos, normal);
        const float length = across.magnitude();
        across = length > 1e-5f ? across / length : engine::Vector3(0.0f, 0.0f, 0.0f);
        const engine::Vector3 half = across * (markWidth * 0.5f);
        curr.posl = curr.pos + half;
        curr.posr = curr.pos - half;
        curr.tangent = engine::Vector4(across.x, across.y, across.z, 1.0f);
        if (last.lastIndex == -1) {
            // A chain's first segment has no length: its start takes the new point's edges.
            last.tangent = curr.tangent;
            last.posl = curr.posl;
            last.posr = curr.posr;
        }
    }
    const int index = numMarks;
    ++numMarks;
    updated = true;
    return index;
}

void SkidmarkManager::ShiftSkidMarks(float distance) {
    for (markSection& s : skidmarks) {
        s.pos.z += distance;
        s.posl.z += distance;
        s.posr.z += distance;
    }
    updated = true;
}

void SkidmarkManager::SetMaxMarks(int val) {
    if (val == maxMarks || val < 1) return;
    maxMarks = val;
    skidmarks.assign(static_cast<std::size_t>(maxMarks), markSection{});
    updated = true;
}

void SkidmarkManager::SetReferenceTransform(engine::Transform* aReference) {
    mReference = engine::Ref<engine::Transform>(aReference);
}

bool SkidmarkManager::Drawn(const markSection& section) const {
    return section.lastIndex != -1 && section.lastIndex > numMarks - maxMarks;
}

int SkidmarkManager::SegmentCount() const {
    int segments = 0;
    const int n = std::min(numMarks, static_cast<int>(skidmarks.size()));
    for (int i = 0; i < n; ++i)
        if (Drawn(skidmarks[static_cast<std::size_t>(i)])) ++segments;
    return segments;
}

void SkidmarkManager::LateUpdate() { RebuildIfUpdated(); }

void SkidmarkManager::RebuildIfUpdated() {
    if (!updated) return;
    updated = false;
    Rebuild();
}

void SkidmarkManager::Rebuild() {
    if (!mMesh) return;
    mMesh->Clear();
    const int segments = SegmentCount();
    if (segments == 0) return;

    const auto vertexCount = static_cast<std::size_t>(segments) * 4;
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector2> uvs;
    std::vector<int> triangles;
    vertices.reserve(vertexCount);
    normals.reserve(vertexCount);
    tangents.reserve(vertexCount);
    colors.reserve(vertexCount);
    uvs.reserve(vertexCount);
    triangles.reserve(static_cast<std::size_t>(segments) * 6);

    const auto count = static_cast<int>(skidmarks.size());
    const int n = std::min(numMarks, count);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const markSection& curr = skidmarks[static_cast<std::size_t>(i)];
        if (!Drawn(curr)) continue;
        const markSection& last = skidmarks[static_cast<std::size_t>(curr.lastIndex % count)];
        vertices.insert(vertices.end(), {last.posl, last.posr, curr.posl, curr.posr});
        normals.insert(normals.end(), {last.normal, last.normal, curr.normal, curr.normal});
        tangents.insert(tangents.end(), {last.tangent, last.tangent, curr.tangent, curr.tangent});
        const engine::Color from(0.0f, 0.0f, 0.0f, last.intensity);
        const engine::Color to(0.0f, 0.0f, 0.0f, curr.intensity);
        colors.insert(colors.end(), {from, from, to, to});
        uvs.insert(uvs.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
        const int v = 4 * k;
        triangles.insert(triangles.end(), {v, v + 2, v + 1, v + 2, v + 3, v + 1});
        ++k;
    }
    mMesh->SetVertices(std::move(vertices));
    mMesh->SetNormals(std::move(normals));
    mMesh->SetTangents(std::move(tangents));
    mMesh->SetTriangles(std::move(triangles));
    mMesh->SetColors(std::move(colors));
    mMesh->SetUV(std::move(uvs));
}

}  // namespace vd
