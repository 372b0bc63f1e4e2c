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
    const int segments = SegmentCount();
    // Sized once and written in place: this runs every frame while tyres mark.
    const auto vertexCount = static_cast<std::size_t>(segments) * 4;
    Scratch& b = mScratch;
    b.vertices.resize(vertexCount);
    b.normals.resize(vertexCount);
    b.tangents.resize(vertexCount);
    b.colors.resize(vertexCount);
    b.uvs.resize(vertexCount);
    b.triangles.resize(static_cast<std::size_t>(segments) * 6);

    const auto count = static_cast<int>(skidmarks.size());
    const int n = std::min(numMarks, count);
    std::size_t v = 0, tri = 0;
    for (int i = 0; i < n; ++i) {
        const markSection& curr = skidmarks[static_cast<std::size_t>(i)];
        if (!Drawn(curr)) continue;
        const markSection& last = skidmarks[static_cast<std::size_t>(curr.lastIndex % count)];
        b.vertices[v] = last.posl;
        b.vertices[v + 1] = last.posr;
        b.vertices[v + 2] = curr.posl;
        b.vertices[v + 3] = curr.posr;
        b.normals[v] = b.normals[v + 1] = last.normal;
        b.normals[v + 2] = b.normals[v + 3] = curr.normal;
        b.tangents[v] = b.tangents[v + 1] = last.tangent;
        b.tangents[v + 2] = b.tangents[v + 3] = curr.tangent;
        b.colors[v] = b.colors[v + 1] = engine::Color(0.0f, 0.0f, 0.0f, last.intensity);
        b.colors[v + 2] = b.colors[v + 3] = engine::Color(0.0f, 0.0f, 0.0f, curr.intensity);
        b.uvs[v] = {0.0f, 0.0f};
        b.uvs[v + 1] = {1.0f, 0.0f};
        b.uvs[v + 2] = {0.0f, 1.0f};
        b.uvs[v + 3] = {1.0f, 1.0f};
        const int k = static_cast<int>(v);
        b.triangles[tri] = k;
        b.triangles[tri + 1] = k + 2;
        b.triangles[tri + 2] = k + 1;
        b.triangles[tri + 3] = k + 2;
        b.triangles[tri + 4] = k + 3;
        b.triangles[tri + 5] = k + 1;
        v += 4;
        tri += 6;
    }
    if (segments == 0) {
        mMesh->Clear();
        return;
    }
    mMesh->Rewrite(b.vertices, b.normals, b.tangents, b.colors, b.uvs, b.triangles);
}

}  // namespace vd
