/*
 * Follows a recorded drive from the car to disk and back: the recorder samples a moving object
 * into RecordData, RecordFile turns that into text lines and parses them again, and CarPlayer and
 * the ghost controller replay and fade it. Tests that need the data folder use Folder to point it
 * at a directory of their own. The Recorded fixture installs callbacks, so its clock and car name
 * take the place of a race. Playing and sampling follow that clock, so tests move it by hand next
 * to fx.Step(). The older RecordManager with its own line layout is checked last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/EngineFixture.h"
#include "race/recording/CarPlayer.h"
#include "race/recording/CarRecorder.h"
#include "race/recording/GhostVehicleController.h"
#include "race/recording/RecordFile.h"
#include "race/recording/RecordManager.h"
#include "race/recording/RecordingRace.h"
#include "race/recording/Tools.h"

namespace vd::Recording {
namespace {

// A data folder of its own for each test.
struct Folder {
    std::filesystem::path path;
    // Must be built while a test runs, because the directory takes the current test's name. That
    // name keeps tests apart within a run.
    Folder() {
        path = std::filesystem::temp_directory_path() /
               ("vd-records-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run under the same name may have left, since tests count files
        // here.
        std::filesystem::remove_all(path);
        engine::DataFolder::SetPath(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

// Builds n samples 0.16 s apart. Values such as 7.77 * i + 0.1 have no short binary form, so a
// writer with too few digits fails the round trip. Rotations are normalised up front because the
// parser normalises them too.
RecordData Sample(int n) {
    RecordData d;
    d.mObjectName = "MiniCooper";
    d.mFloatMetaData0 = 1234;
    for (int i = 0; i < n; ++i) {
        RecordElement e;
        e.mPosition = {0.1f * static_cast<float>(i), 0.3f, 7.77f * static_cast<float>(i) + 0.1f};
        e.mRotation = engine::Quaternion::Euler(1.5f * static_cast<float>(i), 10.0f, 0.25f).normalized();
        e.mSteerAngle = -3.3f + static_cast<float>(i);
        e.mTime = 0.16f * static_cast<float>(i);
        d.RecordList.push_back(e);
    }
    return d;
}

// Ends every line with eol, the last one included.
std::string Text(const std::vector<std::string>& lines, const char* eol = "\n") {
    std::string t;
    for (const auto& l : lines) t += l + eol;
    return t;
}

// Compares the bits, which is stricter than ==: 0.0 and -0.0 count as different.
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Five samples make 14 + 9 * 5 = 59 lines: a header of 14 that starts with the count, then nine
// lines a sample.
TEST(RecordFile, ARoundTripHasFourteenPlusNineNLinesAndGivesTheSamplesBack) {
    const RecordData d = Sample(5);
    const auto lines = RecordFile::Lines(d);
    ASSERT_EQ(lines.size(), 14u + 9u * 5u);
    EXPECT_EQ(lines[0], "5");
    EXPECT_EQ(lines[2], "False");
    EXPECT_EQ(lines[3], "1234");
    EXPECT_EQ(lines[7], "0.16");
    // A file with Windows line ends has to read the same. eol[1] is the line feed of "\r\n" but
    // the closing zero of "\n", which picks the label.
    for (const char* eol : {"\n", "\r\n"}) {
        const auto back = RecordFile::Parse(Text(lines, eol), "/data/x");
        ASSERT_TRUE(back) << "line ends " << (eol[1] ? "CRLF" : "LF");
        ASSERT_EQ(back->RecordList.size(), 5u);
        EXPECT_EQ(back->mObjectName, "MiniCooper");
        EXPECT_EQ(back->mFileName, "/data/x");
        EXPECT_EQ(back->mIntMetaData1, d.mIntMetaData1);
        for (std::size_t i = 0; i < 5; ++i) {
            // Position, steering and time must come back bit for bit. The rotation gets a small
            // tolerance, as normalising it again may move the last digits.
            const auto &a = d.RecordList[i], &b = back->RecordList[i];
            EXPECT_TRUE(Same(a.mPosition.x, b.mPosition.x) && Same(a.mPosition.z, b.mPosition.z) &&
                        Same(a.mSteerAngle, b.mSteerAngle) && Same(a.mTime, b.mTime));
            EXPECT_NEAR(a.mRotation.w, b.mRotation.w, 1e-6f);
        }
    }
}

// What a malformed file gets: nothing, with the message unless the count itself is no count.
TEST(RecordFile, TheTableOfMalformedFiles) {
    const auto good = RecordFile::Lines(Sample(3));
    auto with = [&](std::size_t line, std::string value) {
        auto l = good;
        l[line] = std::move(value);
        return Text(l);
    };
    struct Case {
        const char* name;
        std::string text;
        bool message;
    };
    // A count that cannot be read or is not positive ends quietly, while a fault after a usable
    // count logs the load error. A count of 4 over three samples would need 50 lines, but the text
    // has 41.
    std::vector<Case> cases = {
        {"a count that is no number", with(0, "abc"), false},
        {"a count of 0", with(0, "0"), false},
        {"a negative count", with(0, "-3"), false},
        {"an empty file", "", false},
        {"a count far above the samples", with(0, "2147483647"), true},
        {"a count one above the samples", with(0, "4"), true},
        {"a NaN position", with(14, "NaN"), true},
        {"an infinite time", with(22, "inf"), true},
        {"a decimal comma", with(15, "0,3"), true},
        {"a metadata float with a comma", with(7, "0,16"), true},
        {"a bool that is no bool", with(2, "maybe"), true},
        {"a rotation of length 0", [&] {
             auto l = good;
             for (std::size_t k = 17; k <= 20; ++k) l[k] = "0";
             return Text(l);
         }(),
         true},
        {"a line longer than the cap", with(1, std::string(RecordFile::kMaxLineLength + 1, 'x')), true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message from an earlier one cannot satisfy this one.
        engine::LogCapture log;
        EXPECT_EQ(RecordFile::Parse(c.text, "x"), nullptr) << c.name;
        EXPECT_EQ(log.Contains(RecordFile::kLoadError), c.message) << c.name;
    }
    // Blanks around a value and booleans in any case still read.
    auto relaxed = good;
    relaxed[2] = " true ";
    relaxed[3] = "1234 ";
    const auto read = RecordFile::Parse(Text(relaxed), "x");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->mBoolMetaData0);
    // A rotation comes back normalised.
    auto scaled = good;
    // The rotation 2, 0, 0, 0 has length 2, so dividing by it gives w = 1. Length 0 cannot be
    // normalised and is refused in the table above.
    scaled[17] = "2";
    scaled[18] = scaled[19] = scaled[20] = "0";
    EXPECT_NEAR(RecordFile::Parse(Text(scaled), "x")->RecordList[0].mRotation.w, 1.0f, 1e-6f);
}

// A name is map, car and a mode ending, srvl for 0 and chge for 1. Map and car must be known ones,
// so path parts such as "../" never get into a name. "bmw_1" has an underscore of its own, so
// names cannot be split by counting underscores.
TEST(RecordFile, NamesComeOnlyFromTheCatalogueAndTheMapsAndStayInTheDataFolder) {
    Folder folder;
    EXPECT_EQ(Tools::RecordFileName("Highway", "MiniCooper", 0), "Highway_MiniCooper_srvl");
    EXPECT_EQ(Tools::RecordFileName("City", "bmw_1", 1), "City_bmw_1_chge");
    for (auto [level, car] : {std::pair{"Highway", "../x"}, std::pair{"../Highway", "MiniCooper"}, std::pair{"Moon", "MiniCooper"},
                              std::pair{"Highway", "Mini/Cooper"}, std::pair{"Highway", ""}})
        EXPECT_FALSE(Tools::RecordFileName(level, car, 0)) << level << " " << car;
    // RecordPath checks the finished name again: a missing ending, an unknown car or an added
    // ".txt" each gives no path.
    for (const char* name : {"../Highway_MiniCooper_srvl", "Highway_MiniCooper_srvl/..", "Highway_MiniCooper", "x", "",
                             "Highway_Nobody_srvl", "Highway_MiniCooper_srvl.txt"})
        EXPECT_FALSE(Tools::RecordPath(name)) << name;
    const auto path = Tools::RecordPath("Desert_MiniCooper_srvl");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path(), engine::DataFolder::Path());
}

// A missing file is an ordinary state before the first recording, so Read returns null without the
// load error.
TEST(RecordFile, WrittenWholeAndReadBackAMissingFileIsNoRecordingAndNoMessage) {
    Folder folder;
    const auto path = *Tools::RecordPath("Highway_MiniCooper_srvl");
    engine::LogCapture log;
    EXPECT_EQ(RecordFile::Read(path), nullptr);
    EXPECT_FALSE(log.Contains(RecordFile::kLoadError));
    ASSERT_TRUE(RecordFile::Write(Sample(4), path));
    const auto back = RecordFile::Read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RecordList.size(), 4u);
    EXPECT_EQ(back->mFileName, path.string());
    // No stray temporary file beside it.
    int files = 0;
    // Counts regular files after the write; the recording itself is the one expected.
    for (auto& e : std::filesystem::directory_iterator(folder.path)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

// The recorder and the player on scene objects, on a race clock of the test's own.
struct Recorded : ::testing::Test {
    engine::testkit::EngineFixture fx{0.02, 1.2f};
    Folder folder;
    // Starts above zero, so a first sample with time 0 shows that sample times are relative to the
    // start of recording.
    float clock = 5.0f;
    std::string car = "MiniCooper";
    // The callbacks capture the fixture and read clock and car when called, so a test can change
    // either at any time. The destructor uninstalls them because they must not outlive the
    // fixture.
    Recorded() {
        RecordingRace race;
        race.raceTime = [this] { return clock; };
        race.level = [] { return std::string("Highway"); };
        race.car = [this] { return car; };
        race.raceMode = [] { return 0; };
        RecordingRace::Install(race);
    }
    ~Recorded() override { RecordingRace::Uninstall(); }
};

TEST_F(Recorded, TheFirstSampleHasTimeZeroAndSamplesFollowTheIntervalUntilStopped) {
    auto* go = engine::GameObject::Create("Car");
    auto* recorder = go->AddComponent<CarRecorder>();
    recorder->StartRecord();
    // Each round moves the clock 0.05 s, so samples fall on every fourth frame: three frames make
    // 0.15 s, still below the 0.16 s interval.
    for (int i = 0; i < 50; ++i) {
        clock += 0.05f;
        go->transform()->SetPosition({0, 0, static_cast<float>(i)});
        fx.Step();
    }
    // The shift is reported before the car moves to its new coordinates. World z is then 60 - 400
    // = -340, and the recorder has to add the 400 back to store 60.
    recorder->OnOriginShifted(-400);
    go->transform()->SetPosition({0, 0, 60 - 400});
    // Brings the clock to 7.7, 0.25 s past the sample at 7.45, so the coming frame is due for one.
    clock += 0.2f;
    fx.Step();
    const auto data = recorder->StopRecord(true, 777);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->RecordList.front().mTime, 0.0f);
    EXPECT_EQ(data->mFileName, "Highway_MiniCooper_srvl");
    EXPECT_EQ(data->mFloatMetaData0, 777.0f);
    // The mark starts at 0 whatever the clock says, so the first frame samples too; then one each
    // time the clock moved on more than 0.16 s (every 0.2 s here, 5.05 to 7.45), and the last.
    EXPECT_EQ(data->RecordList.size(), 1u + 13u + 1u);
    EXPECT_NEAR(data->RecordList.back().mPosition.z, 60.0f, 1e-3f);  // the origin shift undone
    EXPECT_TRUE(recorder->IsRecordedBefore());
    EXPECT_EQ(recorder->StopRecord(true, 0), nullptr);  // no longer recording
}

// The refusal comes at StartRecord. StopRecord then has nothing to return, and its save flag
// leaves no file behind.
TEST_F(Recorded, ACarOutsideTheCatalogueIsNotRecorded) {
    car = "../../etc/x";
    auto* recorder = engine::GameObject::Create("Car")->AddComponent<CarRecorder>();
    engine::LogCapture log;
    recorder->StartRecord();
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_TRUE(log.Contains("Not recording"));
    EXPECT_EQ(recorder->StopRecord(true, 1), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

// The data runs at 10 m/s with 40 samples, ending at 39 * 0.16 = 6.24 s and 62.4 m. The speed
// limit is exclusive: 0.01 is ignored and the old 1.0 stays, while 0.02 is taken.
TEST_F(Recorded, ThePlayerFollowsTheSamplesAndTakesOnlyPlaySpeedsAbove001) {
    auto data = std::make_shared<RecordData>();
    for (int i = 0; i < 40; ++i)
        data->RecordList.push_back({{0, 0, 10.0f * 0.16f * static_cast<float>(i)}, engine::Quaternion::identity(), 0,
                                    0.16f * static_cast<float>(i)});
    auto* go = engine::GameObject::Create("Ghost");
    auto* player = go->AddComponent<CarPlayer>();
    player->SetPlaySpeed(0.01f);
    EXPECT_EQ(player->PlaySpeed(), 1.0f);
    player->SetPlaySpeed(0.02f);
    EXPECT_EQ(player->PlaySpeed(), 0.02f);
    player->SetPlaySpeed(1.0f);
    EXPECT_FALSE(player->StartPlay(true));  // nothing to play yet
    // Data, start index and clock are set before StartPlay, which returns false without data and
    // also while already playing.
    player->SetRecordData(data);
    player->SeekIndex(0);
    clock = 0;
    ASSERT_TRUE(player->StartPlay(true));
    EXPECT_FALSE(player->StartPlay(true));  // already playing
    int finished = 0;
    player->OnFinishedEvent.Subscribe([&] { ++finished; });
    // 150 steps of 0.02 s make 3 s, about 30 m along and well before the end, so the finished
    // event must not have fired.
    for (int i = 0; i < 150; ++i) {
        clock += 0.02f;
        fx.Step();
    }
    // It moves along the recording at about its 10 m/s, nose forward.
    EXPECT_NEAR(player->GetSpeed() / 3.6f, 10.0f, 2.5f);
    EXPECT_GT(player->GetSignedSpeed(), 0.0f);
    EXPECT_GT(go->transform()->position().z, 20.0f);
    EXPECT_EQ(finished, 0);
    // Another 6 s takes the clock to 9, past the last sample at 6.24 s.
    for (int i = 0; i < 300; ++i) {
        clock += 0.02f;
        fx.Step();
    }
    EXPECT_GT(finished, 0);
    // It ends a sample or two short of the last one: there it stops following.
    EXPECT_NEAR(go->transform()->position().z, data->RecordList.back().mPosition.z, 4.0f);
}

TEST_F(Recorded, AGhostFadesByItsDistanceToThePlayersCar) {
    auto* playerCar = engine::GameObject::Create("Player");
    RecordingRace race;
    race.raceTime = [this] { return clock; };
    race.playerVehicle = [playerCar] { return playerCar->transform(); };
    // Replaces the fixture's callbacks with a set that also names the player's car, which the
    // ghost measures its distance from.
    RecordingRace::Install(race);
    auto* go = engine::GameObject::Create("Ghost");
    auto material = engine::Material::Create();
    material->SetColor("_TintColor", engine::Color(1, 1, 1, 1));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    go->AddComponent<CarPlayer>();
    auto* ghost = go->AddComponent<GhostVehicleController>();
    // The colour's alpha of 0.2 is the ceiling that the fade works up to.
    ghost->mGhostColor = engine::Color(0.4f, 1, 1, 0.2f);
    ghost->Init();
    EXPECT_EQ(ghost->GhostAlpha(), 0.0f);
    EXPECT_FALSE(go->GetComponent<engine::Renderer>()->enabled());
    // An alpha of -1 marks a band where the ghost keeps the alpha it had. wait is the value
    // UpdateGhostVisibility returns, larger for far distances.
    struct Band {
        float distance;
        float alpha;
        float wait;
    };
    // The fade works on the squared distance: the expected alphas fit 0.2 * (d * d - 3) / 77. For
    // d * d = 41.5 that is 0.2 * 38.5 / 77 = 0.1, and at distance 1 it is held at 0. From 10 on
    // nothing changes, so the last two rows keep the 0.1997 left by the third and must stay after
    // it.
    for (const Band b : {Band{1, 0, 0.03f}, Band{std::sqrt(41.5f), 0.5f * 0.2f, 0.05f}, Band{std::sqrt(79.9f), 0.2f * 76.9f / 77.0f, 0.05f},
                         Band{10, -1, 0.2f}, Band{25, -1, 0.5f}}) {
        go->transform()->SetPosition({b.distance, 0, 0});
        const float before = ghost->GhostAlpha();
        EXPECT_FLOAT_EQ(ghost->UpdateGhostVisibility(), b.wait) << b.distance;
        EXPECT_NEAR(ghost->GhostAlpha(), b.alpha < 0 ? before : b.alpha, 1e-5f) << b.distance;
    }
}

// This layout has 8 header lines and 8 a sample, against 14 and 9 in RecordFile: three samples
// make 32 lines here and 41 there. The two texts are therefore not interchangeable.
TEST_F(Recorded, TheOlderRecordManagerKeepsEightLinesASample) {
    auto* go = engine::GameObject::Create("Car");
    auto* manager = go->AddComponent<RecordManager>();
    EXPECT_FALSE(manager->Init("Highway", "../x", 0));
    ASSERT_TRUE(manager->Init("City", "MiniCooper", 1));
    manager->StartRecord();
    fx.Step(40);
    const auto data = manager->StopRecord(true, 50);
    ASSERT_TRUE(data);
    EXPECT_EQ(RecordManager::Lines(*data).size(), 8u + 8u * data->RecordList.size());
    // LoadRecord takes no name, so it relies on the map, car and mode given to Init.
    const auto back = manager->LoadRecord();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RecordList.size(), data->RecordList.size());
    engine::LogCapture log;
    auto lines = RecordManager::Lines(*data);
    // A count far above the samples present is refused with the same message as in RecordFile.
    lines[0] = "2147483647";
    EXPECT_EQ(RecordManager::Parse(Text(lines), "x"), nullptr);
    EXPECT_TRUE(log.Contains(RecordFile::kLoadError));
}

}  // namespace
}  // namespace vd::Recording
