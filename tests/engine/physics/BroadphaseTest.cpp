/*
 * Ray queries and trigger events are checked here against slow references that visit every
 * registered box in order. The randomised tests build a seeded scene, change it between rays or
 * frames, run the reference and the engine on the same state, and demand the same colliders in the
 * same order, with ray results equal bit for bit. The other tests place a few boxes by hand to pin
 * ties, moves, copies, reshaping and removal. Each test opens an EngineFixture before it creates
 * objects, because the references read the world through Engine::Current(). Trigger callbacks
 * write to one global list, which must be emptied just before the step being judged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// The engine's random source on a fixed seed.
struct Rng {
    // Rng holds no state of its own: seeding restarts the shared Random stream, so a second Rng
    // made halfway through a test would rewind the first.
    explicit Rng(std::uint32_t seed) { Random::InitState(seed); }
    float Range(float a, float b) { return Random::Range(a, b); }
    // Callers index containers with Range(0, size), so they rely on the upper bound being excluded
    // for integers.
    int Range(int a, int b) { return Random::Range(a, b); }
};

// Every box in registration order, each tested exactly: what a query must give, found the slow way.
bool BruteRaycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                  float maxDistance, int mask) {
    // The negated comparison refuses a NaN distance as well as a negative one, while infinity
    // passes. The first half drops directions shorter than about 1e-5, which could not be
    // normalised reliably.
    if (direction.sqrMagnitude() < 1e-10f || !(maxDistance >= 0.0f)) return false;
    const Vector3 dir = direction.normalized();
    bool found = false;
    for (BoxCollider* box : Engine::Current().physics().Colliders()) {
        if (!box || !box->IsQueryable() || (mask & (1 << box->gameObject()->layer())) == 0)
            continue;
        RaycastHit candidate;
        // After the first hit the reach shrinks to the best distance so far. The strict comparison
        // matters: a later box at exactly the same distance must not replace the one registered
        // earlier.
        if (Physics::RaycastBox(*box, origin, dir, found ? hit.distance : maxDistance, candidate) &&
            (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

// Stricter than comparing floats: 0.0f and -0.0f count as different here, and two NaNs with the
// same bits count as equal.
bool SameBits(const Vector3& a, const Vector3& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The reference goes first and the engine's answer second. Call it only after both reported a hit,
// since neither struct means anything after a miss.
void ExpectSameHit(const RaycastHit& want, const RaycastHit& got) {
    EXPECT_EQ(want.collider, got.collider);
    EXPECT_EQ(std::memcmp(&want.distance, &got.distance, sizeof(float)), 0);
    EXPECT_TRUE(SameBits(want.point, got.point));
    EXPECT_TRUE(SameBits(want.normal, got.normal));
}

// RaycastAll the slow way: every box tested, nearest first, ties in registration order.
std::vector<RaycastHit> BruteRaycastAll(const Vector3& origin, const Vector3& dir, float reach, int mask) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* box : Engine::Current().physics().Colliders()) {
        RaycastHit h;
        // Unlike the nearest-hit reference, the reach is never shortened, because each hit within
        // it belongs in the result.
        if (box && box->IsQueryable() && (mask & (1 << box->gameObject()->layer())) &&
            Physics::RaycastBox(*box, origin, dir.normalized(), reach, h))
            hits.push_back(h);
    }
    // The sort has to be stable: the hits were collected in registration order, and twins at one
    // distance must keep it.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// The box test computed afresh from the transform each time, one axis after another: the kept
// world box and the batched divisions must give exactly this.
bool FreshRaycastBox(const BoxCollider& box, const Vector3& origin, const Vector3& dir,
                     float maxDistance, RaycastHit& hit) {
    const Transform* t = box.transform();
    const Quaternion rot = t->rotation();
    const Vector3 scale = t->lossyScale();
    const Vector3 center = t->TransformPoint(box.center);
    // These are unit vectors, so the dot products below are lengths along the box's own axes, and
    // scale enters through the half extents alone.
    const Vector3 axis[3] = {rot * Vector3::right(), rot * Vector3::up(), rot * Vector3::forward()};
    // The absolute value keeps the extents positive under a mirrored scale: size 2 with scale -3
    // gives a half extent of 3.
    const float half[3] = {std::fabs(box.size.x * scale.x) * 0.5f,
                           std::fabs(box.size.y * scale.y) * 0.5f,
                           std::fabs(box.size.z * scale.z) * 0.5f};
    const Vector3 rel = origin - center;
    // The ray is inside the box where its intervals for all three axes overlap. The interval
    // starts unbounded, and each axis can only narrow it.
    float tmin = -Physics::kInfinity, tmax = Physics::kInfinity;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        const float h = half[i];
        const float o = Vector3::Dot(rel, axis[i]);
        const float d = Vector3::Dot(dir, axis[i]);
        // The ray runs parallel to this pair of faces, so dividing by d is no use. Outside the
        // slab it can never enter; inside, the axis sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (o < -h || o > h) return false;
            continue;
        }
        // For a half extent of 0.5, a box 50 ahead and a ray along the axis, o is -50 and d is 1,
        // giving t1 = 49.5 and t2 = 50.5. The ray enters by the negative face, hence the sign of
        // -1.
        float t1 = (-h - o) / d, t2 = (h - o) / d;
        float sign = -1.0f;
        // With d negative the ray meets the positive face first, so the two distances trade places
        // and the normal turns round.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // The latest entry decides the distance and the normal. When two axes tie, as on an edge,
        // the strict comparison keeps the lower axis.
        if (t1 > tmin) {
            tmin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tmax = std::min(tmax, t2);
        // The ray has left one slab before entering another. Equal values pass, so grazing an edge
        // counts as a hit.
        if (tmin > tmax) return false;
    }
    // A negative entry means the origin is inside the box or the box lies behind, and both are
    // misses. An entry of exactly 0 or exactly maxDistance is a hit. enterAxis stays -1 if the
    // direction was parallel to all three axes.
    if (tmin < 0.0f || enterAxis < 0 || tmin > maxDistance) return false;
    hit.collider = const_cast<BoxCollider*>(&box);
    hit.distance = tmin;
    // Results are compared by their bits, so rewriting this arithmetic in an equivalent form could
    // round differently and fail the tests.
    hit.point = origin + dir * tmin;
    hit.normal = axis[enterAxis] * enterSign;
    return true;
}

// A road's worth of boxes: roots, children four deep, rotated and scaled, some on other layers,
// some inactive or disabled, some triggers, and pairs of identical boxes for ties.
struct Road {
    // BuildRoad fills this with 76 boxes: 60 single ones, 6 twins and 10 on cars. The 70 movers
    // leave out the twins, so a move can part a box from its twin, and they hold the car roots,
    // which carry no box themselves.
    std::vector<BoxCollider*> boxes;
    std::vector<Transform*> movers;
};

// Everything is drawn from one random stream, so adding, removing or reordering a draw changes the
// rest of the scene and the rays that follow it.
Road BuildRoad(Rng& rng) {
    Road road;
    for (int i = 0; i < 60; ++i) {
        auto* go = GameObject::Create("box" + std::to_string(i));
        // Braced lists evaluate left to right, which fixes the order of the three draws. Ordinary
        // function arguments would not promise that.
        go->transform()->SetPosition(
            {rng.Range(-8.0f, 8.0f), rng.Range(0.0f, 2.0f), rng.Range(0.0f, 400.0f)});
        if (i % 3 == 0)
            go->transform()->SetEulerAngles({rng.Range(0.0f, 40.0f), rng.Range(0.0f, 360.0f), 0});
        if (i % 7 == 0) go->SetLayer(9);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {rng.Range(0.5f, 3.0f), rng.Range(0.5f, 2.0f), rng.Range(1.0f, 6.0f)};
        box->center = {0, rng.Range(-0.5f, 0.5f), 0};
        // These conditions overlap on purpose of the moduli: box 0 is rotated, on layer 9, a
        // trigger, disabled and inactive all at once, while box 5 is just a trigger.
        box->isTrigger = i % 5 == 0;
        if (i % 11 == 0) box->SetEnabled(false);
        if (i % 13 == 0) go->SetActive(false);
        road.boxes.push_back(box);
        road.movers.push_back(go->transform());
        if (i % 10 == 0) {  // an exact twin: ties go to the one registered first
            // Pose and shape are copied, but layer, trigger flag and enabled state stay at their
            // defaults. The original at i = 0 is disabled and inactive, so there the twin alone
            // can be hit; i = 10 to 50 give real ties until one of the pair is moved or reshaped.
            auto* twin = GameObject::Create("twin" + std::to_string(i));
            twin->transform()->SetPositionAndRotation(go->transform()->position(),
                                                      go->transform()->rotation());
            auto* t = twin->AddComponent<BoxCollider>();
            t->size = box->size;
            t->center = box->center;
            road.boxes.push_back(t);
        }
    }
    for (int car = 0; car < 10; ++car) {
        Transform* parent = GameObject::Create("car" + std::to_string(car))->transform();
        parent->SetPosition({rng.Range(-6.0f, 6.0f), 0.5f, rng.Range(0.0f, 400.0f)});
        parent->SetEulerAngles({0, rng.Range(-20.0f, 20.0f), 0});
        road.movers.push_back(parent);
        // Each part becomes the parent of the next, so the local values pile up: four turns of 5
        // degrees make 20, and four x scales of 1.1 make about 1.46. Moving the root has to reach
        // a box four levels down.
        for (int level = 0; level < 4; ++level) {
            auto* go = GameObject::Create("part", parent);
            go->transform()->SetLocalPosition({0.2f, 0.1f, 0.3f * static_cast<float>(level)});
            go->transform()->SetLocalScale({1.1f, 0.9f, 1.0f});
            go->transform()->SetLocalEulerAngles({0, 5, 0});
            parent = go->transform();
        }
        // By now parent names the deepest part, which is the one that gets the box.
        auto* box = parent->gameObject()->AddComponent<BoxCollider>();
        box->size = {1.8f, 1.4f, 4.2f};
        road.boxes.push_back(box);
    }
    return road;
}

// The index picks the kind of ray, so the mix is fixed. The first three are exactly axis-aligned
// and reach the parallel case on unrotated boxes; the others are not unit length, so the queries
// must normalise them.
Vector3 RandomDirection(Rng& rng, int i) {
    switch (i % 5) {
        case 0:
            return {0, 0, 1};
        case 1:
            return {0, 0, -1};
        case 2:
            return {1, 0, 0};
        case 3:
            return {rng.Range(-0.2f, 0.2f), rng.Range(-0.1f, 0.1f), 1};
        default:
            return {rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
    }
}

TEST(Broadphase, RaycastsAgreeWithTestingEveryBoxAsTheSceneChangesBetweenRays) {
    testkit::EngineFixture fx;
    Rng rng(7);
    Road road = BuildRoad(rng);
    fx.Step();
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        SCOPED_TRACE("ray " + std::to_string(i));
        if (i % 17 == 0) {  // a write between two rays of the same frame must be seen
            Transform* t = road.movers[static_cast<std::size_t>(
                rng.Range(0, static_cast<int>(road.movers.size())))];
            t->Translate({rng.Range(-1.0f, 1.0f), 0, rng.Range(-30.0f, 30.0f)},
                         Transform::Space::World);
            t->Rotate({0, rng.Range(-10.0f, 10.0f), 0});
        }
        if (i % 29 == 0) {
            BoxCollider* b = road.boxes[static_cast<std::size_t>(
                rng.Range(0, static_cast<int>(road.boxes.size())))];
            b->size = {rng.Range(0.5f, 9.0f), rng.Range(0.5f, 3.0f), rng.Range(1.0f, 30.0f)};
            b->center.Set(0, 0, rng.Range(-5.0f, 5.0f));
        }
        // Steps are rare, so nearly all rays have to notice changes without a new frame beginning.
        if (i % 97 == 0) fx.Step();
        Vector3 origin{rng.Range(-9.0f, 9.0f), rng.Range(0.0f, 2.0f), rng.Range(-20.0f, 420.0f)};
        // Starting at a box's own position puts many origins inside a box, where that box must be
        // ignored and those beyond it still found.
        if (i % 23 == 0)
            origin = road.boxes[static_cast<std::size_t>(i) % road.boxes.size()]
                         ->transform()
                         ->position();
        const Vector3 dir = RandomDirection(rng, i);
        // One ray in four is unbounded. The rest are cut anywhere from 0 to 120, so some boxes on
        // the line fall just out of reach.
        const float reach = i % 4 == 0 ? Physics::kInfinity : rng.Range(0.0f, 120.0f);
        const int mask = i % 6 == 0 ? (1 << 9) : LayerMask::kDefaultRaycastLayers;
        RaycastHit want, got;
        const bool w = BruteRaycast(origin, dir, want, reach, mask);
        // A mismatch stops the test here, because the hit structs could not be compared if one
        // side missed.
        ASSERT_EQ(w, Physics::Raycast(origin, dir, got, reach, mask));
        if (w) ExpectSameHit(want, got);
        hits += w ? 1 : 0;

        std::vector<RaycastHit> all = Physics::RaycastAll(origin, dir, reach, mask);
        std::vector<RaycastHit> allWant = BruteRaycastAll(origin, dir, reach, mask);
        ASSERT_EQ(all.size(), allWant.size());
        // Comparing index by index also checks the order, including which twin comes first.
        for (std::size_t k = 0; k < all.size(); ++k) ExpectSameHit(allWant[k], all[k]);
    }
    EXPECT_GT(hits, 300) << "the rays should meet boxes often enough to mean something";
}

TEST(Broadphase, TheKeptBoxTestGivesExactlyWhatAFreshOneGives) {
    testkit::EngineFixture fx;
    Rng rng(3);
    Road road = BuildRoad(rng);
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        // The index i / 50 runs from 0 to 79 over 70 movers, so each is turned at least once and
        // the first ten twice. Between turns the kept box is reused as it stands.
        if (i % 50 == 0)
            road.movers[static_cast<std::size_t>(i / 50) % road.movers.size()]->Rotate({3, 7, 0});
        // The box test is called directly, without the layer and enabled checks of a query, so
        // disabled and inactive boxes are compared too.
        const BoxCollider& box = *road.boxes[static_cast<std::size_t>(i) % road.boxes.size()];
        const Vector3 target = box.transform()->position();
        const Vector3 origin = target + Vector3{rng.Range(-6.0f, 6.0f), rng.Range(-3.0f, 3.0f),
                                                rng.Range(-9.0f, 9.0f)};
        // Every third ray runs along world z and the rest aim near the box. Both functions receive
        // the same normalised vector, since the reference does not normalise it.
        const Vector3 dir = (i % 3 == 0 ? Vector3{0, 0, 1}
                                        : target - origin + Vector3{rng.Range(-1.0f, 1.0f), 0, 0})
                                .normalized();
        RaycastHit want, got;
        // The origin is at most about 11.2 from the target, so the limit of 50 is not what decides
        // these results.
        const bool w = FreshRaycastBox(box, origin, dir, 50.0f, want);
        ASSERT_EQ(w, Physics::RaycastBox(box, origin, dir, 50.0f, got)) << i;
        if (w) ExpectSameHit(want, got);
        hits += w ? 1 : 0;
    }
    EXPECT_GT(hits, 1000);
}

TEST(Broadphase, TiesGoToTheBoxRegisteredFirstWhereverItSits) {
    testkit::EngineFixture fx;
    auto make = [](const char* name, float z) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        return go->AddComponent<BoxCollider>();
    };
    BoxCollider* first = make("first", 50);
    // Registered between the two tied boxes but placed behind them, so registration order and
    // order along z differ.
    make("far", 80);
    BoxCollider* second = make("second", 50);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, first);
    // The first one moves away along z and back: the sweep's order changes, the answer does not.
    first->transform()->SetPosition({0, 0, 500});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, second);
    first->transform()->SetPosition({0, 0, 50});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, first);
    // The expected distances are 49.5, 49.5 and 79.5, with the tied pair in registration order.
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, first);
    EXPECT_EQ(all[1].collider, second);
}

TEST(Broadphase, AMoveIsSeenByTheNextRayHoweverTheBoxWasReadInBetween) {
    testkit::EngineFixture fx;
    auto* car = GameObject::Create("car");
    car->transform()->SetPosition({0, 0, 50});
    BoxCollider* body = car->AddComponent<BoxCollider>();
    // The rig has no box of its own. It stands between car and roof so that a move can reach the
    // roof through an ancestor and leave the body alone.
    Transform* rig = GameObject::Create("rig", car->transform())->transform();
    BoxCollider* roof = GameObject::Create("roof", rig)->AddComponent<BoxCollider>();
    roof->transform()->SetLocalPosition({0, 3, 0});
    fx.Step();
    RaycastHit hit;
    // At height 3 the ray can meet just the roof, which spans 2.5 to 3.5, while the body ends at
    // 0.5.
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, roof);
    // Someone else brings the kept box up to date before the ray: the sweep must still move it.
    car->transform()->SetPosition({0, 0, 20});
    EXPECT_EQ(body->bounds().center, Vector3(0, 0, 20));
    EXPECT_EQ(roof->bounds().center, Vector3(0, 3, 20));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The default box is one unit wide, so its near face is at 20 - 0.5.
    EXPECT_FLOAT_EQ(hit.distance, 19.5f);
    // A parent two levels up moves the roof alone, between two rays of the same frame.
    rig->SetLocalPosition({0, 0, 200});
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, roof);
    // The car stands at 20 and the rig is 200 further on, so the roof's near face is at 219.5.
    EXPECT_FLOAT_EQ(hit.distance, 219.5f);
    // A roof still found at its old place, 19.5 away, would be within this reach.
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, 100.0f));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, body);
}

TEST(Broadphase, DestroyedAndDisabledBoxesLeaveQueriesAtOnce) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("wall");
    go->transform()->SetPosition({0, 0, 10});
    auto* box = go->AddComponent<BoxCollider>();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetEnabled(true);
    // The box is switched on again first, so the layer alone accounts for the next miss.
    go->SetLayer(LayerMask::kIgnoreRaycast);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    go->SetLayer(0);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    Destroy(go);
    // No step has run since Destroy, yet the query must already miss. The collider list is checked
    // for being empty after the step.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    fx.Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(fx.engine().physics().Colliders().empty());
}

TEST(Broadphase, ACopiedBoxIsWhereItsCopyIs) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("wall");
    go->transform()->SetPosition({0, 0, 10});
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    // Reading the bounds before the copy is made gives the original an up-to-date world box at x =
    // 0, which must not turn up in the copy.
    EXPECT_EQ(box->bounds().center, Vector3(0, 0, 10));
    GameObject* copy = Instantiate(go, {30, 0, 10}, Quaternion::identity());
    auto* copied = copy->GetComponent<BoxCollider>();
    EXPECT_EQ(copied->bounds().center, Vector3(30, 0, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({30, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, copied);
    // The size of 2 was copied as well: the centre is 10 away and the half extent is 1.
    EXPECT_FLOAT_EQ(hit.distance, 9);
    EXPECT_EQ(box->bounds().center, Vector3(0, 0, 10));
}

TEST(Broadphase, ReshapingIsSeenByTheNextQueryOrAtLatestTheNextFrame) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("wall");
    go->transform()->SetPosition({0, 0, 50});
    auto* box = go->AddComponent<BoxCollider>();
    // The near face is at 49.5, beyond the reach of 40.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 40.0f));
    box->size = {1, 1, 30};  // reaches back to z = 35
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 40.0f));
    box->center.Set(0, 0, 10);  // now from z = 45
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 40.0f));
    box->size.z = 40;  // one component: from z = 40 once the frame starts
    fx.Step();
    RaycastHit hit;
    // The centre is now at 60 and the half length is 20, so the face lies at exactly 40. A hit at
    // the very limit counts.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 40.0f));
    EXPECT_FLOAT_EQ(hit.distance, 40.0f);
}

// --- triggers ---

struct Event {
    // self is the object whose callback ran and other is the one it met. Names must be unique
    // within a test, or different events would compare equal.
    std::string self, other;
    bool enter;
    bool operator==(const Event&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print events when a comparison
// fails.
[[maybe_unused]] void PrintTo(const Event& e, std::ostream* os) {
    *os << e.self << (e.enter ? " enters " : " leaves ") << e.other;
}
// Shared by all recorders and kept from one test to the next, so clear it right before the step
// whose events are compared.
std::vector<Event> gEvents;

class Recorder : public Behaviour {
public:
    void OnTriggerEnter(BoxCollider* other) override {
        gEvents.push_back({gameObject()->name(), other->gameObject()->name(), true});
    }
    void OnTriggerExit(BoxCollider* other) override {
        gEvents.push_back({gameObject()->name(), other->gameObject()->name(), false});
    }
};

// All against all in registration order, as a reference for what the sweep must find and in
// which order it must report it.
struct RefPair {
    // In pairs built by AllAgainstAll, a is a trigger, while b may be a trigger or a solid box.
    BoxCollider *a, *b;
};
std::vector<RefPair> AllAgainstAll() {
    std::vector<BoxCollider*> live;
    for (auto* box : Engine::Current().physics().Colliders())
        if (box && box->IsQueryable()) live.push_back(box);
    std::vector<RefPair> now;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (!live[i]->isTrigger) continue;
        for (std::size_t k = 0; k < live.size(); ++k) {
            // Boxes on the same object never form a pair.
            if (k == i || live[k]->gameObject() == live[i]->gameObject()) continue;
            // Two triggers would be found from both sides, so the earlier one keeps the pair:
            // triggers 2 and 5 give (2, 5) and not (5, 2). A solid box is not skipped, because it
            // never starts a pair itself.
            if (live[k]->isTrigger && k < i) continue;
            // The bounds are compared first, and a pair must pass the overlap test as well.
            if (!live[i]->bounds().Intersects(live[k]->bounds()) ||
                !PhysicsWorld::Overlap(*live[i], *live[k]))
                continue;
            now.push_back({live[i], live[k]});
        }
    }
    return now;
}

// Works out the callbacks due when the pairs change from one list to the other: all exits in the
// old order, then all enters in the new order, the pair's first box told before its second. It
// reads names and active states as it runs, so call it after the frame's changes and while the
// boxes are alive.
std::vector<Event> ExpectedEvents(const std::vector<RefPair>& before,
                                  const std::vector<RefPair>& after) {
    // The order within a pair can flip without the boxes parting. Trigger 5 over solid 2 is (5,
    // 2); once 2 becomes a trigger too, the pair is listed as (2, 5), and no event is due.
    auto same = [](const RefPair& p, const RefPair& q) {
        return (p.a == q.a && p.b == q.b) || (p.a == q.b && p.b == q.a);
    };
    auto name = [](BoxCollider* b) { return b->gameObject()->name(); };
    std::vector<Event> events;
    // Behaviours on an object switched off hear nothing.
    auto tell = [&](BoxCollider* self, BoxCollider* other, bool enter) {
        // The check covers the listener alone: when one object is switched off, its partner still
        // hears the exit.
        if (self->gameObject()->activeInHierarchy())
            events.push_back({name(self), name(other), enter});
    };
    for (auto& p : before) {
        if (std::any_of(after.begin(), after.end(), [&](auto& q) { return same(p, q); })) continue;
        tell(p.a, p.b, false);
        tell(p.b, p.a, false);
    }
    for (auto& p : after) {
        if (std::any_of(before.begin(), before.end(), [&](auto& q) { return same(p, q); }))
            continue;
        tell(p.a, p.b, true);
        tell(p.b, p.a, true);
    }
    return events;
}

TEST(Broadphase, TriggerEventsMatchTestingEveryPairInOrder) {
    testkit::EngineFixture fx;
    Rng rng(11);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 80; ++i) {
        auto* go = GameObject::Create("o" + std::to_string(i));
        go->transform()->SetPosition({rng.Range(-4.0f, 4.0f), 0, rng.Range(0.0f, 120.0f)});
        go->transform()->SetEulerAngles({0, rng.Range(0.0f, 90.0f), 0});
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {rng.Range(0.5f, 3.0f), 1, rng.Range(1.0f, 8.0f)};
        box->isTrigger = i % 3 == 0;
        go->AddComponent<Recorder>();
        objects.push_back(go);
    }
    fx.Step();
    // Taken after a step with nothing moved since, so it describes the pairs the world already
    // knows. The events of that first step are thrown away.
    std::vector<RefPair> before = AllAgainstAll();
    gEvents.clear();
    int seen = 0;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (int m = 0; m < 10; ++m) {
            GameObject* go =
                objects[static_cast<std::size_t>(rng.Range(0, static_cast<int>(objects.size())))];
            go->transform()->Translate({rng.Range(-1.0f, 1.0f), 0, rng.Range(-6.0f, 6.0f)},
                                       Transform::Space::World);
        }
        // Switches off objects 4, 13, 22 and so on up to 58, and none comes back. Their open pairs
        // must end with an exit for the other side.
        if (frame % 9 == 4) objects[static_cast<std::size_t>(frame)]->SetActive(false);
        // The reference has to be taken after all of this frame's writes and before the step, so
        // that both judge the same poses.
        const std::vector<RefPair> after = AllAgainstAll();
        const std::vector<Event> want = ExpectedEvents(before, after);
        gEvents.clear();
        fx.Step();  // triggers are dispatched before Update, on the poses written above
        ASSERT_EQ(gEvents, want);
        seen += static_cast<int>(want.size());
        before = after;
    }
    EXPECT_GT(seen, 40) << "the boxes should meet and part often enough to mean something";
}

// Road pieces: boxes hundreds of metres long, which queries look at apart from the sweep, among
// short ones, and boxes that are reshaped across that line, moved, put on other layers and made
// triggers or not, each between two rays of a frame.
TEST(Broadphase, LongBoxesAndBoxesReshapedAcrossThemAgreeWithTestingEveryBox) {
    testkit::EngineFixture fx;
    Rng rng(17);
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 48; ++i) {
        auto* go = GameObject::Create("box" + std::to_string(i));
        const bool road = i % 6 == 0;
        go->transform()->SetPosition({rng.Range(-8.0f, 8.0f), rng.Range(0.0f, 2.0f), rng.Range(-200.0f, 600.0f)});
        if (i % 4 == 1) go->transform()->SetEulerAngles({0, rng.Range(0.0f, 30.0f), 0});
        if (i % 5 == 2) go->SetLayer(9);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {rng.Range(0.5f, 4.0f), rng.Range(0.2f, 2.0f), road ? rng.Range(100.0f, 600.0f) : rng.Range(1.0f, 8.0f)};
        box->isTrigger = i % 7 == 3;
        boxes.push_back(box);
    }
    fx.Step();
    // Six entries, matched by the Range(0, 6) below; a change in their number must be made there
    // too.
    const float lengths[] = {2.0f, 50.0f, 63.9f, 64.1f, 200.0f, 600.0f};
    // Each call draws again, so the edits below usually land on different boxes.
    auto pick = [&] { return boxes[static_cast<std::size_t>(rng.Range(0, static_cast<int>(boxes.size())))]; };
    int hits = 0;
    for (int i = 0; i < 2500; ++i) {
        SCOPED_TRACE("ray " + std::to_string(i));
        // The right side of an assignment is evaluated first, so the length is drawn before the
        // box.
        if (i % 13 == 0) pick()->size.z = lengths[rng.Range(0, 6)];  // one component
        if (i % 17 == 0) pick()->transform()->Translate({0, 0, rng.Range(-300.0f, 300.0f)}, Transform::Space::World);
        if (i % 31 == 0) pick()->gameObject()->SetLayer(rng.Range(0, 2) == 0 ? 0 : 9);
        // Rays hit triggers and solid boxes alike, so this flip must not change any ray's result.
        if (i % 53 == 0) pick()->isTrigger = rng.Range(0, 2) == 0;
        if (i % 97 == 0) fx.Step();
        const Vector3 origin{rng.Range(-9.0f, 9.0f), rng.Range(-1.0f, 3.0f), rng.Range(-250.0f, 650.0f)};
        // A ray straight down can meet a long box far from its centre, up to 300 metres away for a
        // length of 600.
        const Vector3 dir = i % 3 == 0 ? Vector3{0, -1, 0} : RandomDirection(rng, i);
        const float reach = i % 4 == 0 ? Physics::kInfinity : rng.Range(0.0f, 80.0f);
        const int mask = i % 6 == 0 ? (1 << 9) : LayerMask::kDefaultRaycastLayers;
        RaycastHit want, got;
        const bool w = BruteRaycast(origin, dir, want, reach, mask);
        ASSERT_EQ(w, Physics::Raycast(origin, dir, got, reach, mask));
        if (w) ExpectSameHit(want, got);
        hits += w ? 1 : 0;
        const std::vector<RaycastHit> allWant = BruteRaycastAll(origin, dir, reach, mask);
        const std::vector<RaycastHit> all = Physics::RaycastAll(origin, dir, reach, mask);
        ASSERT_EQ(all.size(), allWant.size());
        for (std::size_t k = 0; k < all.size(); ++k) ExpectSameHit(allWant[k], all[k]);
    }
    EXPECT_GT(hits, 500);
}

// Triggers along a road of long boxes: long boxes that are triggers and long ones that are not,
// short ones moving past them, and boxes that become triggers (or stop being ones) after the
// world has already sorted them.
TEST(Broadphase, TriggerEventsAlongLongBoxesMatchTestingEveryPair) {
    testkit::EngineFixture fx;
    Rng rng(23);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 60; ++i) {
        auto* go = GameObject::Create("o" + std::to_string(i));
        go->transform()->SetPosition({rng.Range(-4.0f, 4.0f), 0, rng.Range(0.0f, 400.0f)});
        auto* box = go->AddComponent<BoxCollider>();
        // Boxes 0, 20 and 40 are long triggers, and 10, 30 and 50 are long solid boxes.
        box->size = {rng.Range(0.5f, 3.0f), 1, i % 10 == 0 ? rng.Range(100.0f, 500.0f) : rng.Range(1.0f, 8.0f)};
        box->isTrigger = i % 4 == 0;
        go->AddComponent<Recorder>();
        objects.push_back(go);
    }
    fx.Step();
    std::vector<RefPair> before = AllAgainstAll();
    int seen = 0;
    for (int frame = 0; frame < 80; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (int m = 0; m < 12; ++m) {
            GameObject* go = objects[static_cast<std::size_t>(rng.Range(0, static_cast<int>(objects.size())))];
            go->transform()->Translate({rng.Range(-1.0f, 1.0f), 0, rng.Range(-20.0f, 20.0f)}, Transform::Space::World);
        }
        // A ray first, so the world has read this frame's boxes before the flag changes.
        Physics::Raycast({0, 0, -10}, {0, 0, 1});
        // Flipping the flag makes or ends pairs without any movement: two overlapping solid boxes
        // become a pair as soon as one is a trigger. The reference below is therefore taken after
        // the flip.
        if (frame % 5 == 2) {
            auto* box = objects[static_cast<std::size_t>(rng.Range(0, static_cast<int>(objects.size())))]
                            ->GetComponent<BoxCollider>();
            box->isTrigger = !box->isTrigger;
        }
        const std::vector<RefPair> after = AllAgainstAll();
        const std::vector<Event> want = ExpectedEvents(before, after);
        gEvents.clear();
        fx.Step();
        ASSERT_EQ(gEvents, want);
        seen += static_cast<int>(want.size());
        before = after;
    }
    EXPECT_GT(seen, 40);
}

}  // namespace

TEST(Broadphase, MovesAreSeenPastAFullMoveJournalAndByEveryBoxOfTheMovedObject) {
    testkit::EngineFixture fx;
    auto* car = GameObject::Create("car");
    BoxCollider* body = car->AddComponent<BoxCollider>();
    // Two boxes on one object, three units apart in height, so a ray at y = 0 or y = 3 tells which
    // of them followed a move.
    BoxCollider* bumper = car->AddComponent<BoxCollider>();
    bumper->center = {0, 3, 0};
    auto* other = GameObject::Create("other");
    // At x = 20 this box stays clear of the rays aimed at the car.
    other->transform()->SetPosition({20, 0, 500});
    other->AddComponent<BoxCollider>();
    fx.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, body);
    // One move, then far more moves of another object than the journal keeps, each read back in
    // between, and no query among them.
    other->transform()->SetPosition({20, 0, 300});
    EXPECT_EQ(other->transform()->localToWorldMatrix().MultiplyPoint3x4({}).z, 300.0f);
    for (int i = 0; i < 40000; ++i) {
        car->transform()->SetPosition({0, 0, static_cast<float>(i % 1000)});
        // Whole numbers up to 999 are exact in a float, so plain equality is fine here.
        ASSERT_EQ(body->bounds().center.z, static_cast<float>(i % 1000)) << i;
    }
    car->transform()->SetPosition({0, 0, 100});
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, body);
    // The ray starts at -10 and the near face is at 99.5.
    EXPECT_FLOAT_EQ(hit.distance, 109.5f);
    ASSERT_TRUE(Physics::Raycast({0, 3, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, bumper);
    EXPECT_FLOAT_EQ(hit.distance, 109.5f);
    // Short of where it was: the sweep must have moved it, not only the exact test.
    ASSERT_TRUE(Physics::Raycast({20, 0, -10}, {0, 0, 1}, hit, 400.0f));
    // At its old place of 500 the near face would be 509.5 away, beyond the reach of 400.
    EXPECT_EQ(hit.collider->gameObject(), other);
    EXPECT_FLOAT_EQ(hit.distance, 309.5f);
    // One move after the last query: both boxes of the object follow it.
    car->transform()->SetPosition({0, 0, 400});
    ASSERT_TRUE(Physics::Raycast({0, 3, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, bumper);
    EXPECT_FLOAT_EQ(hit.distance, 409.5f);
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, body);
    EXPECT_FLOAT_EQ(hit.distance, 409.5f);
}
