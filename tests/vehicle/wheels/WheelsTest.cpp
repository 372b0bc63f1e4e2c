#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/WheelController.h"
#include "vehicle/wheels/SkidDecision.h"
#include "vehicle/wheels/SkidmarkManager.h"
#include "vehicle/wheels/WheelHitInfoManager.h"

namespace vd {
namespace {

// One segment as the mark mesh draws it: its four corners and the alpha at either end.
struct Segment {
    engine::Vector3 corner[4];
    float from = 0.0f, to = 0.0f;
};

// The segments the mesh draws, in slot order: every quad whose triangles are not collapsed.
std::vector<Segment> DrawnSegments(const engine::Mesh& mesh) {
    std::vector<Segment> out;
    const std::vector<int> triangles = mesh.triangles();
    for (std::size_t t = 0; t + 5 < triangles.size(); t += 6) {
        const int* q = &triangles[t];
        if (q[0] == q[1] && q[1] == q[2] && q[3] == q[4] && q[4] == q[5]) continue;
        const auto first = static_cast<std::size_t>(q[0]);
        Segment s;
        for (std::size_t k = 0; k < 4; ++k) s.corner[k] = mesh.vertices()[first + k];
        s.from = mesh.colors()[first].a;
        s.to = mesh.colors()[first + 2].a;
        out.push_back(s);
    }
    return out;
}

// What the ring should draw: each section whose predecessor is still in the ring, in section order.
std::vector<Segment> ExpectedSegments(const SkidmarkManager& m) {
    std::vector<Segment> out;
    const int count = static_cast<int>(m.skidmarks.size());
    for (int i = 0; i < std::min(m.numMarks, count); ++i) {
        const SkidmarkManager::markSection& curr = m.skidmarks[static_cast<std::size_t>(i)];
        if (curr.lastIndex == -1 || curr.lastIndex <= m.numMarks - m.maxMarks) continue;
        const SkidmarkManager::markSection& last = m.skidmarks[static_cast<std::size_t>(curr.lastIndex % count)];
        out.push_back({{last.posl, last.posr, curr.posl, curr.posr}, last.intensity, curr.intensity});
    }
    return out;
}

class Wheels : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx{1.0 / 60.0, Config::Game::TimeScale};
    WheelController* wheels = nullptr;
    engine::AudioSource* squeal = nullptr;
    engine::Transform* contact[4] = {};

    void SetUp() override {
        testing::StartOnEmptyStore();
        PlayerData::Instance().SetSoundLevel(1.0f);
        fx.LoadScene(2, [](engine::Scene) {});
    }

    void Build(bool fwd, bool rwd) {
        auto* car = engine::GameObject::Create("Car");
        car->SetActive(false);
        wheels = car->AddComponent<WheelController>();
        wheels->fwd = fwd;
        wheels->rwd = rwd;
        const float x[4] = {-0.8f, 0.8f, -0.8f, 0.8f};
        const float z[4] = {1.3f, 1.3f, -1.3f, -1.3f};
        for (int i = 0; i < 4; ++i) {
            contact[i] = engine::GameObject::Create("Skid", car->transform())->transform();
            contact[i]->SetLocalPosition({x[i], 0.0f, z[i]});
        }
        wheels->FrontLeftSkidPosition = contact[0];
        wheels->FrontRightSkidPosition = contact[1];
        wheels->RearLeftSkidPosition = contact[2];
        wheels->RearRightSkidPosition = contact[3];
        squeal = engine::GameObject::Create("Squeal", car->transform())
                     ->AddComponent<engine::AudioSource>();
        squeal->SetClip(engine::AudioClip::Create("TyreSqueal", 1.5f));
        squeal->loop = true;
        squeal->playOnAwake = false;
        wheels->WheelSKidSoundSource = squeal;
        wheels->WheelSkidSoundLevel = 1.0f;
        car->SetActive(true);
    }

    // One frame of marks; the car moves 0.5 m forward between frames.
    void Frame(float speed, float throttle, float brake, float steering, float acc,
               bool gearChange = false) {
        wheels->HandleWheelSkidmarks2(1.0f / 60.0f, speed, throttle, brake, steering, acc, gearChange);
        engine::Transform* t = wheels->transform();
        t->SetPosition(t->position() + engine::Vector3(0.0f, 0.0f, 0.5f));
    }
    SkidmarkManager& Marks() { return *SkidmarkManager::Instance(); }
};

TEST_F(Wheels, SpinMatchesSpeedAndWrapsToOneTurn) {
    Build(true, false);
    wheels->mWheelRadius = 0.284f;
    wheels->Simulate(1.0f, 30.0f, 0.0f, true);
    EXPECT_NEAR(wheels->GetWheelRPM(), 1009.2f, 0.5f);
    // 60,550 degrees a second, wrapped: 60,550 - 168 x 360 = 70.
    EXPECT_NEAR(wheels->mWheelRotation, std::fmod(1009.2f * 60.0f, 360.0f), 30.0f);
    EXPECT_GE(wheels->mWheelRotation, 0.0f);
    EXPECT_LT(wheels->mWheelRotation, 360.0f);
    wheels->Simulate(1.0f / 60.0f, -30.0f, 0.0f, true);  // reversing stays in range too
    EXPECT_GE(wheels->mWheelRotation, 0.0f);
}

TEST_F(Wheels, ThresholdsFollowTheDrive) {
    struct Row {
        bool fwd, rwd;
        float power, gear;
    };
    for (const Row& r : {Row{true, false, 4.2f, 2.3f}, Row{false, false, 4.2f, 2.3f},
                         Row{false, true, 4.2f, 2.7f}, Row{true, true, 5.0f, 3.2f}}) {
        const SkidDecision::Thresholds th = SkidDecision::ForDrive(r.fwd, r.rwd);
        EXPECT_FLOAT_EQ(th.powerSpin, r.power);
        EXPECT_FLOAT_EQ(th.gearChangeSpin, r.gear);
    }
}

TEST_F(Wheels, DecisionTable) {
    const SkidDecision::Thresholds rwd = SkidDecision::ForDrive(false, true);
    SkidDecision::Memory m;
    // Full brake at 100 km/h or below: nothing; at 28 m/s four marks of 0.45.
    SkidDecision d = SkidDecision::Decide({0.016f, 27.7f, 0, 1, 0, 0, false}, rwd, m);
    EXPECT_FALSE(d.Any());
    d = SkidDecision::Decide({0.016f, 28.0f, 0, 1, 0, 0, false}, rwd, m);
    EXPECT_TRUE(d.front && d.rearLeft && d.rearRight);
    EXPECT_FLOAT_EQ(d.frontIntensity, 0.45f);
    EXPECT_FLOAT_EQ(d.rearRightIntensity, 0.45f);

    // Power spin with hysteresis: 4.3 spins, 4.1 holds only after a spin, below 4.0 stops. (In
    // 32-bit floats 4.2 - 0.2 lies just under 4, so exactly 4.0 still holds a spin.)
    d = SkidDecision::Decide({0.016f, 20.0f, 1, 0, 0, 4.3f, false}, rwd, m);
    EXPECT_TRUE(d.rearLeft && d.rearRight && !d.front);
    EXPECT_FLOAT_EQ(d.rearLeftIntensity, 0.9f);
    d = SkidDecision::Decide({0.016f, 20.0f, 1, 0, 0, 4.1f, false}, rwd, m);
    EXPECT_TRUE(d.rearLeft);
    d = SkidDecision::Decide({0.016f, 20.0f, 1, 0, 0, 3.99f, false}, rwd, m);
    EXPECT_FALSE(d.Any());
    d = SkidDecision::Decide({0.016f, 20.0f, 1, 0, 0, 4.1f, false}, rwd, m);
    EXPECT_FALSE(d.Any()) << "4.1 from rest does not start a spin";

    // Gear-change spin counts for half a second above its own threshold.
    SkidDecision::Memory g;
    d = SkidDecision::Decide({0.1f, 20.0f, 1, 0, 0, 3.0f, true}, rwd, g);
    EXPECT_TRUE(d.rearLeft);
    for (int i = 0; i < 3; ++i) d = SkidDecision::Decide({0.1f, 20.0f, 1, 0, 0, 3.0f, false}, rwd, g);
    EXPECT_TRUE(d.rearLeft);  // 0.4 s
    d = SkidDecision::Decide({0.1f, 20.0f, 1, 0, 0, 3.0f, false}, rwd, g);
    EXPECT_FALSE(d.Any());  // 0.5 s: over, and the timer went back to 0
    EXPECT_FLOAT_EQ(g.gearChangeSpinTimer, 0.0f);

    // Steering 0.9 at 30 m/s marks only the rear-left tyre.
    SkidDecision::Memory s;
    d = SkidDecision::Decide({0.016f, 30.0f, 0, 0, 0.9f, 0, false}, rwd, s);
    EXPECT_TRUE(d.rearLeft && !d.rearRight && !d.front);
    EXPECT_FLOAT_EQ(d.rearLeftIntensity, 0.81f);
    d = SkidDecision::Decide({0.016f, 30.0f, 0, 0, -0.9f, 0, false}, rwd, s);
    EXPECT_TRUE(d.rearRight && !d.rearLeft);
}

TEST_F(Wheels, BrakingDrawsFourChainsAndTheSquealStartsOnce) {
    Build(true, false);
    Frame(30.0f, 0, 1, 0, 0);
    EXPECT_EQ(Marks().numMarks, 4);
    EXPECT_EQ(Marks().SegmentCount(), 0) << "chain starts have no predecessor";
    EXPECT_TRUE(squeal->isPlaying());
    EXPECT_FLOAT_EQ(squeal->volume(), 1.0f);
    Frame(30.0f, 0, 1, 0, 0);
    Frame(30.0f, 0, 1, 0, 0);
    fx.Step();  // the mesh is rebuilt after the frame
    EXPECT_EQ(Marks().SegmentCount(), 8);
    const engine::Mesh& mesh = *Marks().mMesh;
    const std::vector<Segment> drawn = DrawnSegments(mesh);
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_FLOAT_EQ(drawn[0].from, 0.45f);
    EXPECT_FLOAT_EQ(mesh.colors()[0].r, 0.0f);
    // A ribbon 0.275 m wide, lifted 0.02 m.
    EXPECT_NEAR((drawn[0].corner[0] - drawn[0].corner[1]).magnitude(), 0.275f, 1e-4f);
    EXPECT_NEAR(drawn[0].corner[0].y, 0.02f, 1e-5f);

    Frame(20.0f, 0, 0, 0, 0);  // released: chains broken, squeal stopped
    EXPECT_EQ(wheels->mLastSkidmarkFL, -1);
    EXPECT_EQ(wheels->mLastSkidmarkRR, -1);
    EXPECT_FALSE(squeal->isPlaying());
}

TEST_F(Wheels, SquealNeedsAVolumeOfAtLeastFiveHundredths) {
    Build(true, false);
    wheels->WheelSkidSoundLevel = 0.05f;
    Frame(30.0f, 0, 1, 0, 0);
    EXPECT_TRUE(squeal->isPlaying());
    Frame(20.0f, 0, 0, 0, 0);
    wheels->WheelSkidSoundLevel = 0.049f;
    Frame(30.0f, 0, 1, 0, 0);
    EXPECT_FALSE(squeal->isPlaying());
}

TEST_F(Wheels, RingWrapsAtItsSizeAndDropsOverwrittenSegments) {
    SkidmarkManager& m = Marks();
    ASSERT_EQ(m.skidmarks.size(), 1024u);
    int last = -1;
    for (int i = 0; i < 1024; ++i) last = m.AddSkidMark({0.0f, 0.0f, 0.5f * i}, {0, 1, 0}, 1.0f, last);
    EXPECT_EQ(last, 1023);
    // A segment is drawn while its predecessor's index is above numMarks - maxMarks, so the
    // one from section 0 already goes once the ring is full.
    EXPECT_EQ(m.SegmentCount(), 1022);
    // The 1025th section overwrites section 0 and continues the chain.
    last = m.AddSkidMark({0.0f, 0.0f, 512.0f}, {0, 1, 0}, 1.0f, last);
    EXPECT_EQ(last, 1024);
    EXPECT_EQ(m.skidmarks[0].lastIndex, 1023);
    EXPECT_NEAR(m.skidmarks[0].pos.z, 512.0f, 1e-4f);
    // Section 1 pointed at index 0, now overwritten: not drawn; section 0 now joins 1023.
    EXPECT_EQ(m.SegmentCount(), 1022);
    m.RebuildIfUpdated();
    const std::vector<Segment> drawn = DrawnSegments(*m.mMesh);
    ASSERT_EQ(drawn.size(), 1022u);
    EXPECT_NEAR(drawn[0].corner[2].z, 512.0f, 1e-3f);  // section 0 is segment 0

    // Intensities above 1 are capped; negative or non-finite input adds nothing.
    EXPECT_EQ(m.AddSkidMark({0, 0, 0}, {0, 1, 0}, -0.1f, -1), -1);
    EXPECT_EQ(m.AddSkidMark({NAN, 0, 0}, {0, 1, 0}, 0.5f, -1), -1);
    const int capped = m.AddSkidMark({0, 0, 0}, {0, 1, 0}, 3.0f, -1);
    EXPECT_FLOAT_EQ(m.skidmarks[static_cast<std::size_t>(capped % 1024)].intensity, 1.0f);
}

TEST_F(Wheels, OriginShiftMovesEverySection) {
    SkidmarkManager& m = Marks();
    const int a = m.AddSkidMark({1, 0, 500}, {0, 1, 0}, 0.5f, -1);
    m.AddSkidMark({1, 0, 501}, {0, 1, 0}, 0.5f, a);
    m.RebuildIfUpdated();
    m.ShiftSkidMarks(-400.0f);
    EXPECT_TRUE(m.updated);
    EXPECT_NEAR(m.skidmarks[1].pos.z, 101.0f, 1e-4f);
    EXPECT_NEAR(m.skidmarks[1].posl.z, 101.0f, 1e-3f);
    m.RebuildIfUpdated();
    const std::vector<Segment> drawn = DrawnSegments(*m.mMesh);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].corner[2].z, 101.0f, 1e-3f);
}

// The mesh is brought up to date slot by slot; at every frame it must draw exactly what the ring
// holds: four interleaved chains that break and restart, far past the ring's wrap, with an origin
// shift on the way, and its bounds must be those of the segments drawn.
TEST_F(Wheels, TheMeshAlwaysDrawsWhatTheRingHolds) {
    SkidmarkManager& m = Marks();
    int last[4] = {-1, -1, -1, -1};
    std::uint32_t noise = 12345;
    auto next = [&noise] { return noise = noise * 1664525u + 1013904223u; };
    for (int frame = 0; frame < 900; ++frame) {
        const float z = 0.4f * static_cast<float>(frame);
        for (int tyre = 0; tyre < 4; ++tyre) {
            if (next() % 23 == 0) {  // the tyre lets go for a frame
                last[tyre] = -1;
                continue;
            }
            const float x = static_cast<float>(tyre) * 1.5f + 0.01f * static_cast<float>(next() % 7);
            const float intensity = 0.1f * static_cast<float>(next() % 11);
            last[tyre] = m.AddSkidMark({x, 0.0f, z}, {0.0f, 1.0f, 0.0f}, intensity, last[tyre]);
        }
        if (frame == 500) m.ShiftSkidMarks(-150.0f);
        m.RebuildIfUpdated();
        if (frame % 50 != 49 && frame != 500) continue;
        SCOPED_TRACE(frame);
        const std::vector<Segment> drawn = DrawnSegments(*m.mMesh);
        const std::vector<Segment> expected = ExpectedSegments(m);
        ASSERT_EQ(drawn.size(), expected.size());
        engine::Vector3 lo = expected.front().corner[0], hi = lo;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            for (int k = 0; k < 4; ++k) {
                ASSERT_EQ(drawn[i].corner[k], expected[i].corner[k]) << i;
                lo = engine::Vector3::Min(lo, expected[i].corner[k]);
                hi = engine::Vector3::Max(hi, expected[i].corner[k]);
            }
            ASSERT_EQ(drawn[i].from, expected[i].from) << i;
            ASSERT_EQ(drawn[i].to, expected[i].to) << i;
        }
        // Bounds keep a centre and extents: equal up to their rounding.
        EXPECT_LT((m.mMesh->bounds().min() - lo).magnitude(), 1e-3f);
        EXPECT_LT((m.mMesh->bounds().max() - hi).magnitude(), 1e-3f);
    }
    EXPECT_GT(m.numMarks, 3 * m.maxMarks);
}

TEST_F(Wheels, UnknownGroundIsGravel) {
    const WheelHitInfoManager& table = *WheelHitInfoManager::Instance();
    EXPECT_EQ(table.getWheelHitInfo(0).Name, "gravel");
    EXPECT_TRUE(table.getWheelHitInfo(24).SkidEnabled);
    EXPECT_FLOAT_EQ(table.getWheelHitInfo(24).LatFrictionMultiplier, 1.3f);
    EXPECT_FLOAT_EQ(table.getWheelHitInfo(25).LonFrictionMultiplier, 0.8f);
}

}  // namespace
}  // namespace vd
