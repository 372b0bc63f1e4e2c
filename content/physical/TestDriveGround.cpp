/*
 * Reads the test drive ground from its file and builds the drawn and solid objects for it.
 * LoadFile fetches the text and passes it to Parse, which sends each field through one
 * FieldReader; that reader gathers the faults, and they are handed to the Result at the end. Build
 * works from the struct's fields alone and does not look at the faults, so a caller has to check
 * ok() first. Fields that could not be read keep the defaults of the struct.
 */
#include "content/physical/TestDriveGround.h"

#include <cmath>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/physics/dynamics/MeshCollider.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace vd {
namespace {

using engine::Vector3;

// Returns true once two numbers were read, even if one is out of range: the range fault is
// recorded and the values are still stored. On false, a and b keep what they held.
bool Pair(FieldReader& r, const Field& f, std::string_view key, float& a, float& b, float lo, float hi) {
    std::vector<float> v;
    if (!r.FloatArray(f, key, v)) return false;
    const std::string field = FaultList::Join(f.path, key);
    if (v.size() != 2) {
        r.Fault(field, "needs two numbers (x, z)");
        return false;
    }
    r.Between(FaultList::Index(field, 0), v[0], lo, hi);
    r.Between(FaultList::Index(field, 1), v[1], lo, hi);
    a = v[0], b = v[1];
    return true;
}

// Takes exactly three components and fixes the alpha at 1, so a file cannot make a surface
// see-through. Any other count leaves the colour as it was.
void Colour(FieldReader& r, const Field& f, engine::Color& out) {
    std::vector<float> v;
    if (!r.FloatArray(f, "color", v)) return;
    const std::string field = FaultList::Join(f.path, "color");
    if (v.size() != 3) return r.Fault(field, "needs three components (red, green, blue)");
    for (std::size_t i = 0; i < 3; ++i) r.Between(FaultList::Index(field, i), v[i], 0.0f, 1.0f);
    out = engine::Color(v[0], v[1], v[2], 1);
}

engine::MaterialPtr Paint(const std::string& name, const engine::Color& c) {
    auto m = engine::Material::Create();
    m->SetName(name);
    m->SetColor(c);
    return m;
}

// A flat grid on y 0, in tiles of at most 20 m, faces up.
engine::MeshPtr Plane(float sizeX, float sizeZ) {
    // A side of 200 gives 10 tiles of 20, and 210 gives 11 of about 19.1. The lower bound of 1
    // keeps the divisions by nx and nz below from dividing by zero.
    const int nx = std::max(1, static_cast<int>(std::ceil(sizeX / 20.0f)));
    const int nz = std::max(1, static_cast<int>(std::ceil(sizeZ / 20.0f)));
    auto mesh = engine::Mesh::Create("TestDriveGround");
    std::vector<Vector3> v;
    std::vector<int> t;
    // Both loops include the last edge, giving (nx + 1) * (nz + 1) vertices, row by row along x
    // and centred on the origin. The triangle indices below depend on this order.
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i)
            v.push_back({-sizeX / 2 + sizeX * static_cast<float>(i) / static_cast<float>(nx), 0,
                         -sizeZ / 2 + sizeZ * static_cast<float>(j) / static_cast<float>(nz)});
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            // The tile's corners: b is next to a along x, c is one row further along z. With nx =
            // 10 the first tile has a 0, b 1, c 11, d 12, and the order a, c, d and a, d, b turns
            // both triangles upwards.
            const int a = j * (nx + 1) + i, b = a + 1, c = a + nx + 1, d = c + 1;
            t.insert(t.end(), {a, c, d, a, d, b});
        }
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// A cone as an eight-sided pyramid frustum on a square base plate, its base on y 0.
engine::MeshPtr Cone(float base, float height) {
    auto mesh = engine::Mesh::Create("TestDriveCone");
    std::vector<Vector3> v;
    std::vector<int> t;
    constexpr int kSides = 8;
    // For a base of 0.36 the cone is about 0.151 in radius at the foot and 0.029 at the tip, on a
    // plate reaching 0.18 to each side.
    const float r0 = base * 0.42f, r1 = base * 0.08f, plate = base * 0.5f;
    // Corners 0 to 3 lie on the ground and 4 to 7 at 0.04, the plate's top.
    for (float y : {0.0f, 0.04f})
        for (float x : {-plate, plate})
            for (float z : {-plate, plate}) v.push_back({x, y, z});
    const int p = 0;
    // Only the plate's top face gets triangles. The four lower corners have none, but they carry
    // the mesh's vertices down to y 0.
    t.insert(t.end(), {p + 4, p + 5, p + 7, p + 4, p + 7, p + 6});
    // The ring starts after the plate's eight corners. Each step adds a foot vertex and then a tip
    // vertex, so side i has its foot at ring + 2 * i and its tip one further.
    const int ring = static_cast<int>(v.size());
    for (int i = 0; i < kSides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSides;
        v.push_back({r0 * std::cos(a), 0.04f, r0 * std::sin(a)});
        v.push_back({r1 * std::cos(a), height, r1 * std::sin(a)});
    }
    for (int i = 0; i < kSides; ++i) {
        // The remainder closes the ring: for the last side, i = 7, a is 22 and b goes back to 8.
        const int a = ring + 2 * i, b = ring + 2 * ((i + 1) % kSides);
        t.insert(t.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Makes the visible part only; colliders and layers are added by Build, since the ground and the
// cones need different ones.
engine::GameObject* Drawn(const std::string& name, engine::Transform* parent, const engine::MeshPtr& mesh,
                          const engine::MaterialPtr& material) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

}  // namespace

std::filesystem::path TestDriveGround::DefaultFile() {
    return ContentFolder::Path() / "physical" / "TestDrive.json";
}

TestDriveGround::Result TestDriveGround::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    // If the file can't be read, the result carries the error and a ground of default values.
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string());
}

TestDriveGround::Result TestDriveGround::Parse(std::string_view text, std::string_view fileName) {
    FieldReader r{std::string(fileName)};
    Result result;
    TestDriveGround& g = result.ground;
    const Field root = r.Parse(text);
    // Without a readable root all fields are skipped, and the result holds the defaults together
    // with the faults found.
    if (root) {
        r.OnlyKnown(root, {"description", "ground", "patches", "cone", "cones", "start"});
        std::string description;
        r.String(root, "description", description, "");
        if (const Field f = r.Object(root, "ground")) {
            r.OnlyKnown(f, {"size", "center", "color"});
            Pair(r, f, "size", g.sizeX, g.sizeZ, 20.0f, 10000.0f);
            Pair(r, f, "center", g.centerX, g.centerZ, -10000.0f, 10000.0f);
            Colour(r, f, g.color);
        }
        const Field patches = r.Array(root, "patches");
        for (std::size_t i = 0; i < r.Size(patches); ++i) {
            const Field f = r.Element(patches, i);
            Patch p;
            r.OnlyKnown(f, {"layer", "size", "center", "color"});
            // Build hands this name's layer number to SetLayer, so an unknown name, which gives a
            // negative number, has to be caught here. A layer that could not be read does not get
            // this second fault.
            if (r.String(f, "layer", p.layer) && engine::LayerMask::NameToLayer(p.layer) < 0)
                r.Fault(FaultList::Join(f.path, "layer"), "names no layer (" + p.layer + ")");
            Pair(r, f, "size", p.sizeX, p.sizeZ, 1.0f, 10000.0f);
            Pair(r, f, "center", p.centerX, p.centerZ, -10000.0f, 10000.0f);
            Colour(r, f, p.color);
            g.patches.push_back(p);
        }
        if (const Field f = r.Object(root, "cone")) {
            r.OnlyKnown(f, {"mass", "base", "height", "color"});
            r.Float(f, "mass", g.coneMass);
            r.Float(f, "base", g.coneBase);
            r.Float(f, "height", g.coneHeight);
            // The check also runs when the file gave no usable value. The defaults 2.5, 0.36 and
            // 0.62 lie inside the ranges, so they add no fault.
            r.Between(FaultList::Join(f.path, "mass"), g.coneMass, 0.1f, 100.0f);
            r.Between(FaultList::Join(f.path, "base"), g.coneBase, 0.05f, 2.0f);
            r.Between(FaultList::Join(f.path, "height"), g.coneHeight, 0.05f, 3.0f);
            Colour(r, f, g.coneColor);
        }
        const Field cones = r.Array(root, "cones");
        for (std::size_t i = 0; i < r.Size(cones); ++i) {
            const Field f = r.Element(cones, i);
            std::vector<float> v;
            // Reads at most two numbers and stops at once when the element is missing.
            for (std::size_t k = 0; f && f.value && k < 2; ++k) {
                float x = 0;
                if (r.ReadFloat(r.Element(f, k), x)) v.push_back(x);
            }
            // Both counts are needed: [1, "a"] leaves one number in v, while [1, 2, 3] fills v
            // with two and is caught only by the element's own size.
            if (v.size() != 2 || r.Size(f) != 2) {
                r.Fault(FaultList::Index("cones", i), "needs two numbers (x, z)");
                continue;
            }
            g.cones.push_back({v[0], 0, v[1]});
        }
        float sx = 0, sz = 0;
        if (Pair(r, root, "start", sx, sz, -10000.0f, 10000.0f)) g.start = {sx, 0, sz};
    }
    // Has to come last, after every check has had the chance to add its fault.
    result.errors = r.TakeFaults();
    return result;
}

engine::GameObject* TestDriveGround::Build() const {
    engine::GameObject* root = engine::GameObject::Create("TestDriveGround");
    engine::GameObject* ground = Drawn("Asphalt", root->transform(), Plane(sizeX, sizeZ), Paint("TestDrive/Asphalt", color));
    ground->transform()->SetPosition({centerX, 0, centerZ});
    ground->SetLayer(engine::LayerMask::NameToLayer("Asphalt"));
    // The collider uses the very mesh that is drawn. No Rigidbody is added here, so the ground
    // stays in place.
    ground->AddComponent<engine::MeshCollider>()->SetSharedMesh(ground->GetComponent<engine::MeshFilter>()->sharedMesh());
    // A patch lies 2 cm above the asphalt, so the wheels find it first. Patches are surfaces too:
    // Bullet's rays against a box hundreds of metres long land centimetres off.
    for (const Patch& p : patches) {
        engine::GameObject* patch =
            Drawn(p.layer, root->transform(), Plane(p.sizeX, p.sizeZ), Paint("TestDrive/" + p.layer, p.color));
        patch->transform()->SetPosition({p.centerX, 0.02f, p.centerZ});
        patch->SetLayer(engine::LayerMask::NameToLayer(p.layer));
        patch->AddComponent<engine::MeshCollider>()->SetSharedMesh(patch->GetComponent<engine::MeshFilter>()->sharedMesh());
    }
    // One mesh and one material serve all the cones, so a change to either shows on each of them.
    const auto coneMesh = Cone(coneBase, coneHeight);
    const auto coneMaterial = Paint("TestDrive/Cone", coneColor);
    const int coneLayer = engine::LayerMask::NameToLayer("Cone");
    for (std::size_t i = 0; i < cones.size(); ++i) {
        engine::GameObject* cone = Drawn("Cone" + std::to_string(i), root->transform(), coneMesh, coneMaterial);
        cone->transform()->SetPosition(cones[i]);
        cone->SetLayer(coneLayer);
        auto* hull = cone->AddComponent<engine::MeshCollider>();
        // A body that moves needs a convex shape, as physics engines such as Bullet don't move
        // free triangle meshes. The ground and the patches stand still and can do without.
        hull->SetConvex(true);
        hull->SetSharedMesh(coneMesh);
        auto* body = cone->AddComponent<engine::Rigidbody>();
        body->SetMass(coneMass);
        body->SetAngularDrag(0.5f);
    }
    return root;
}

}  // namespace vd
