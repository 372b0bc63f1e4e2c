/*
 * Compares the cached world matrix, rotation, position and inverse of a Transform with values
 * worked out anew from the local poses. MakeChain builds four nested objects and a separate one;
 * the tests read them to fill the caches, change something, and let ExpectFresh look for stale
 * results. The version of a transform and the global change count are checked as well, since they
 * have to move with changes and stay put on reads.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// The world matrix as the parent chain gives it, computed afresh every time.
Matrix4x4 Uncached(const Transform* t) {
    const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? Uncached(t->parent()) * local : local;
}

Quaternion UncachedRotation(const Transform* t) {
    return t->parent() ? UncachedRotation(t->parent()) * t->localRotation() : t->localRotation();
}

// Bit for bit: the cache must give exactly what a fresh computation gives.
void ExpectFresh(const Transform* t) {
    const Matrix4x4 want = Uncached(t);
    const Matrix4x4& got = t->localToWorldMatrix();
    EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << t->gameObject()->name();
    const Quaternion wantRot = UncachedRotation(t);
    const Quaternion gotRot = t->rotation();
    EXPECT_EQ(std::memcmp(&wantRot, &gotRot, sizeof wantRot), 0) << t->gameObject()->name();
    // Goes through the parent's matrix instead of reading the translation out of want, as the two
    // routes may round differently.
    const Vector3 wantPos = t->parent() ? Uncached(t->parent()).MultiplyPoint3x4(t->localPosition())
                                        : t->localPosition();
    const Vector3 gotPos = t->position();
    EXPECT_EQ(std::memcmp(&wantPos, &gotPos, sizeof wantPos), 0) << t->gameObject()->name();
}

// t[0] is the root and t[3] the deepest child; other is a root of its own.
struct Chain {
    Transform* t[4];
    Transform* other;
};

// Each level has a turn and an uneven scale, and all but the root a sideways offset, so a level
// that is skipped or out of date changes the leaf's result. For example, level 2 sits at (3, 0.25,
// -1) with scale (1.2, 0.9, 1.2).
Chain MakeChain() {
    Chain c{};
    Transform* parent = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create("level" + std::to_string(i), parent);
        c.t[i] = go->transform();
        c.t[i]->SetLocalPosition(
            {1.5f * static_cast<float>(i), 0.25f, -3.0f + static_cast<float>(i)});
        c.t[i]->SetLocalEulerAngles({10.0f * static_cast<float>(i), 33.0f, 5.0f});
        c.t[i]->SetLocalScale({1.0f + 0.1f * static_cast<float>(i), 0.9f, 1.2f});
        parent = c.t[i];
    }
    c.other = GameObject::Create("other")->transform();
    c.other->SetPosition({7, -2, 40});
    c.other->SetEulerAngles({0, 90, 0});
    return c;
}

TEST(TransformCache, EveryChangeAboveReachesTheDeepestChild) {
    testkit::EngineFixture fx;
    Chain c = MakeChain();
    for (auto* t : c.t) ExpectFresh(t);
    const auto before = c.t[3]->version();

    // Each write below lands between two reads of the cached leaf.
    const std::function<void()> changes[] = {
        [&] {
            // Three levels above the leaf, so the change has to pass through t[1] and t[2] to
            // reach it.
            c.t[0]->SetLocalPosition({4, 5, 6});
        },
        [&] { c.t[1]->SetLocalRotation(Quaternion::Euler(0, 45, 0)); },
        [&] {
            c.t[2]->SetLocalScale({2, 2, 0.5f});
        },
        [&] {
            c.t[0]->SetPosition({-1, 0, 100});
        },
        [&] { c.t[1]->SetRotation(Quaternion::Euler(5, 5, 5)); },
        [&] {
            c.t[2]->Translate({0, 0, 3});
        },
        [&] {
            c.t[1]->Rotate({0, 15, 0});
        },
        [&] {
            // Turns about the world axis, while the Rotate before it uses the default space.
            c.t[0]->Rotate({0, 15, 0}, Transform::Space::World);
        },
        [&] {
            c.t[2]->LookAt({0, 0, 0});
        },
        [&] {
            c.t[1]->SetLocalEulerAngles({0, 0, 90});
        },
        [&] { c.t[2]->SetParent(c.other); },        // moved under another root, world kept
        [&] { c.t[2]->SetParent(c.t[0], false); },  // back, keeping the local pose
        [&] { c.t[0]->DetachChildren(); },
        [&] { c.t[2]->SetParent(c.t[1]); },
    };
    // Compared after each change and then renewed, so every single change has to move the version,
    // not just the run as a whole.
    auto last = c.t[3]->version();
    int step = 0;
    // The changes build on each other and must keep their order. The last four put t[2] under
    // other, then under t[0], then make t[1] and t[2] roots, and finally put t[2] back under t[1].
    // t[3] hangs below t[2] throughout, so each one affects it.
    for (const auto& change : changes) {
        SCOPED_TRACE("change " + std::to_string(step++));
        (void)c.t[3]->localToWorldMatrix();
        // The read just before filled the leaf's cache, so a change that fails to mark it as out
        // of date shows up as an old matrix below.
        change();
        EXPECT_NE(c.t[3]->version(), last);
        last = c.t[3]->version();
        for (auto* t : c.t) ExpectFresh(t);
        ExpectFresh(c.other);
    }
    EXPECT_NE(c.t[3]->version(), before);
}

TEST(TransformCache, ReadingChangesNothingAndOthersKeepTheirVersion) {
    testkit::EngineFixture fx;
    Chain c = MakeChain();
    (void)c.t[3]->position();
    const auto leaf = c.t[3]->version();
    const auto other = c.other->version();
    // Counts changes to all transforms, while version() belongs to one; a write to the leaf must
    // move the count but not the version of other.
    const auto count = Transform::ChangeCount();
    (void)c.t[3]->rotation();
    (void)c.t[3]->worldToLocalMatrix();
    EXPECT_EQ(c.t[3]->version(), leaf);
    EXPECT_EQ(Transform::ChangeCount(), count);

    c.t[3]->SetLocalPosition({1, 1, 1});
    EXPECT_NE(c.t[3]->version(), leaf);
    EXPECT_EQ(c.other->version(), other) << "a change elsewhere leaves this transform's version";
    EXPECT_NE(Transform::ChangeCount(), count);
}

TEST(TransformCache, InverseFollowsTheWorldMatrix) {
    testkit::EngineFixture fx;
    Chain c = MakeChain();
    const Vector3 p{3, 4, 5};
    EXPECT_EQ(c.t[3]->InverseTransformPoint(c.t[3]->TransformPoint(p)), p);
    // Moves a level two above the leaf after the inverse has been used, so an inverse kept from
    // before would be wrong.
    c.t[1]->SetLocalPosition({-20, 3, 9});
    const Matrix4x4 want = Uncached(c.t[3]).inverse();
    const Matrix4x4& got = c.t[3]->worldToLocalMatrix();
    EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0);
    EXPECT_EQ(c.t[3]->InverseTransformPoint(c.t[3]->TransformPoint(p)), p);
}

TEST(TransformCache, DestroyingAParentLeavesTheChildUnparented) {
    testkit::EngineFixture fx;
    Chain c = MakeChain();
    GameObject* mid = c.t[2]->gameObject();
    (void)c.t[2]->position();
    // No step may run before the checks below, since they read transforms of the destroyed
    // objects.
    Destroy(c.t[1]->gameObject());
    // The destroyed subtree's memory lives to the end of the frame; its root reads as a root.
    EXPECT_EQ(c.t[1]->parent(), nullptr);
    ExpectFresh(c.t[1]);
    // t[2] went down with its parent, and its pose must still come out right against t[1], which
    // now counts as a root.
    ExpectFresh(c.t[2]);
    EXPECT_TRUE(mid->IsDestroyed());
    ExpectFresh(c.t[0]);
}

TEST(TransformCache, ACopyStartsFromTheOriginalsPose) {
    testkit::EngineFixture fx;
    Chain c = MakeChain();
    (void)c.t[3]->position();
    // Copies from the middle of the chain, so the new root has no level0 above it and its leaf
    // must not reuse the matrix cached in the original.
    GameObject* copy = Instantiate(c.t[1]->gameObject(), {9, 9, 9}, Quaternion::Euler(0, 30, 0));
    Transform* leaf = copy->transform()->Find("level2/level3");
    ASSERT_NE(leaf, nullptr);
    ExpectFresh(leaf);
    copy->transform()->SetPosition({0, 0, 0});
    ExpectFresh(leaf);
    // Moving the copy must leave the original leaf's results correct too.
    ExpectFresh(c.t[3]);
}

}  // namespace
