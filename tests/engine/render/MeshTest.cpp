#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// A unit quad in the xy plane, facing -z (clockwise seen from -z), with uv and normals.
std::shared_ptr<Mesh> Quad() {
    auto mesh = Mesh::Create("Quad");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

TEST(Mesh, RecalculatedNormalsFaceTheFrontAndBoundsFollowTriangles) {
    auto quad = Quad();
    ASSERT_EQ(quad->normals().size(), 4u);
    for (const Vector3& n : quad->normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
    EXPECT_EQ(quad->bounds().center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(quad->bounds().size(), Vector3(1, 1, 0));
}

TEST(Mesh, WritesThatBreakTheLayoutAreRefused) {
    LogCapture log;
    auto quad = Quad();
    EXPECT_FALSE(quad->SetTriangles({0, 1, 4}));   // no vertex 4
    EXPECT_FALSE(quad->SetTriangles({0, 1, -1}));  // negative
    EXPECT_FALSE(quad->SetTriangles({0, 1}));      // not whole triangles
    EXPECT_FALSE(quad->SetNormals({{0, 0, 1}}));   // wrong length
    EXPECT_FALSE(quad->SetVertices({{0, 0, 0}}));  // triangles would dangle
    EXPECT_EQ(quad->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(quad->vertexCount(), 4);
    EXPECT_TRUE(log.Contains("Mesh"));

    // Growing the vertex array grows the attributes in use with it.
    std::vector<Vector3> more = quad->vertices();
    more.push_back({2, 2, 2});
    EXPECT_TRUE(quad->SetVertices(more));
    EXPECT_EQ(quad->uv().size(), 5u);
    EXPECT_TRUE(quad->colors().empty());
}

TEST(Mesh, CombineMergesPartsMovedByTheirMatrices) {
    auto quad = Quad();
    const Matrix4x4 moved = Matrix4x4::Translate({10, 0, 0});
    const Matrix4x4 turned = Matrix4x4::TRS({0, 0, 5}, Quaternion::Euler(0, 90, 0), {2, 2, 2});

    Mesh merged("Merged");
    merged.CombineMeshes({{quad, 0, moved}, {quad, 0, turned}});
    EXPECT_EQ(merged.vertexCount(), 8);
    EXPECT_EQ(merged.subMeshCount(), 1);
    EXPECT_EQ(merged.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(merged.vertices()[2], Vector3(11, 1, 0));
    // (1, 1, 0) scaled by 2, turned 90 degrees about y, moved by (0, 0, 5).
    EXPECT_EQ(merged.vertices()[6], Vector3(0, 2, 3));
    EXPECT_EQ(merged.normals()[0], Vector3(0, 0, -1));
    EXPECT_EQ(merged.normals()[4], Vector3(-1, 0, 0));
    EXPECT_EQ(merged.uv().size(), 8u);
    EXPECT_EQ(merged.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(merged.bounds().max(), Vector3(11, 2, 5));

    // Unmerged, each part is a sub-mesh; without matrices the parts stay where they are.
    Mesh split;
    split.CombineMeshes({{quad, 0, moved}, {quad, 0, turned}}, false, false);
    EXPECT_EQ(split.subMeshCount(), 2);
    EXPECT_EQ(split.GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(split.vertices()[6], Vector3(1, 1, 0));
}

TEST(Mesh, CombineSkipsBrokenPartsAndKeepsMirroredFacesOutward) {
    LogCapture log;
    auto quad = Quad();
    Mesh merged;
    merged.CombineMeshes({{nullptr, 0, Matrix4x4::identity()},
                          {quad, 3, Matrix4x4::identity()},
                          {quad, 0, Matrix4x4::Scale({-1, 1, 1})}});
    EXPECT_TRUE(log.Contains("instance 0"));
    EXPECT_TRUE(log.Contains("instance 1"));
    ASSERT_EQ(merged.vertexCount(), 4);
    // Mirrored in x: the winding flips so the recomputed normal still faces -z.
    EXPECT_EQ(merged.triangles(), (std::vector<int>{0, 2, 1, 0, 3, 2}));
    merged.RecalculateNormals();
    EXPECT_EQ(merged.normals()[0], Vector3(0, 0, -1));

    // Combining nothing leaves an empty mesh.
    merged.CombineMeshes({});
    EXPECT_EQ(merged.vertexCount(), 0);
    EXPECT_TRUE(merged.triangles().empty());
}

}  // namespace

namespace {

TEST(Mesh, RewriteReplacesEverythingInPlaceOrNothing) {
    auto mesh = Quad();
    const std::vector<Vector3> v = {{0, 0, 0}, {2, 0, 0}, {0, 0, 3}};
    const std::vector<Color> c = {Color(0, 0, 0, 0.5f), Color(0, 0, 0, 0.5f), Color(0, 0, 0, 1)};
    const std::vector<int> t = {0, 2, 1};
    ASSERT_TRUE(mesh->Rewrite(v, {}, {}, c, {}, t));
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_TRUE(mesh->uv().empty());
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_EQ(mesh->triangles(), t);
    EXPECT_FLOAT_EQ(mesh->colors()[2].a, 1.0f);
    EXPECT_FLOAT_EQ(mesh->bounds().max().z, 3.0f);

    LogCapture log;
    const std::uint64_t version = mesh->version();
    const std::vector<int> pastTheEnd = {0, 1, 3};
    EXPECT_FALSE(mesh->Rewrite(v, {}, {}, c, {}, pastTheEnd));
    const std::vector<Color> shortColours = {Color(0, 0, 0, 1)};
    EXPECT_FALSE(mesh->Rewrite(v, {}, {}, shortColours, {}, t));
    EXPECT_TRUE(log.Contains("Mesh"));
    EXPECT_EQ(mesh->version(), version);
    EXPECT_EQ(mesh->vertexCount(), 3);
}

// In-place writes change only their range, move the version on, and refuse any range or index
// outside the mesh, or an array the mesh does not use, leaving it as it was.
TEST(Mesh, InPlaceWritesStayInsideTheMesh) {
    auto mesh = Quad();  // four vertices with uv, no colours; two triangles
    const std::vector<Vector3> two = {{5, 0, 0}, {6, 0, 0}};
    const std::vector<Vector2> twoUv = {{0.5f, 0.5f}, {0.25f, 0.25f}};
    std::uint64_t version = mesh->version();
    ASSERT_TRUE(mesh->WriteVertices(2, two, {}, {}, {}, twoUv));
    EXPECT_GT(mesh->version(), version);
    EXPECT_EQ(mesh->vertices()[1], Vector3(0, 1, 0));
    EXPECT_EQ(mesh->vertices()[3], Vector3(6, 0, 0));
    EXPECT_EQ(mesh->uv()[2], Vector2(0.5f, 0.5f));
    EXPECT_EQ(mesh->normals()[2], Vector3(0, 0, -1));  // not given: left alone
    const std::vector<int> flat = {3, 3, 3};
    ASSERT_TRUE(mesh->WriteTriangles(0, 3, flat));
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 3, 3, 3}));

    LogCapture log;
    version = mesh->version();
    const std::vector<Color> colours = {Color(0, 0, 0, 1)};
    const std::vector<int> pastTheEnd = {0, 1, 4};
    EXPECT_FALSE(mesh->WriteVertices(3, two, {}, {}, {}, {}));          // one past the end
    EXPECT_FALSE(mesh->WriteVertices(-1, two, {}, {}, {}, {}));
    EXPECT_FALSE(mesh->WriteVertices(0, {}, {}, {}, colours, {}));      // no colours in use
    EXPECT_FALSE(mesh->WriteTriangles(0, 0, pastTheEnd));
    EXPECT_FALSE(mesh->WriteTriangles(0, 4, flat));
    EXPECT_FALSE(mesh->WriteTriangles(1, 0, flat));
    EXPECT_TRUE(log.Contains("Mesh"));
    EXPECT_EQ(mesh->version(), version);
    EXPECT_EQ(mesh->vertices()[0], Vector3(0, 0, 0));
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 3, 3, 3}));
}

}  // namespace
