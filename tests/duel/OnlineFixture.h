/*
 * Runs game services inside the test process against a separate vd-server, so a test crosses real
 * sockets in real time. SetUp starts the server in a fresh folder; Player and SignedIn add sides
 * to mSides. RunUntil is the motor: it steps the engine, pumps the sides and tests the condition
 * again. TearDown drops the sides first and then expects the server to exit with 0.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "duel/DuelServerProcess.h"
#include "engine/core/GameObject.h"
#include "engine/net/enet/EnetDatagramSession.h"
#include "engine/testing/EngineFixture.h"
#include "multiplayer/gameservice/MessageFacade.h"
#include "multiplayer/gameservice/MultiplayerManager.h"
#include "netproto/ControlRecord.h"
#include "services/gameservice/RtmOnline.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/services/gameservice/OnlinePlayer.h"

namespace vd::duel {

// A real vd-server process on loopback and game services of this process connected to it over
// real sockets, on the wall clock (the engine's clock is stepped by the time that passed).
class OnlineFixture : public ::testing::Test {
protected:
    using Side = testing::OnlinePlayer;

    void SetUp() override {
        testing::StartOnEmptyStore();
        MultiplayerManager::SetOpponentCarWriter([](const std::string&) {});
        // The pid and the test's name keep runs going on at the same time out of each other's
        // folders.
        mFolder = std::filesystem::temp_directory_path() /
                  ("vd-duel-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mFolder);
        StartServer();
    }
    void TearDown() override {
        mSides.clear();
        // A test that killed its server resets mServer itself, which skips this check of the exit
        // status.
        if (mServer) {
            EXPECT_EQ(mServer->Stop(), 0) << mServer->Log();
        }
        mServer.reset();
        MultiplayerManager::SetOpponentCarWriter({});
        std::filesystem::remove_all(mFolder);
    }

    // A test may call this again after stopping the server: the folder is the same, so the new
    // process gets the old one's data.
    void StartServer() {
        std::string error;
        mServer = DuelServerProcess::Start(mFolder / "server", &error);
        ASSERT_TRUE(mServer) << error;
    }

    // A game service on the server; `loss` drops that share of what it receives.
    Side& Player(const std::string& name, const std::string& keyName = {}, double loss = 0) {
        RtmOnline::Settings settings;
        settings.server = mServer->Address();
        // The key file is named after keyName, or after the player when that is empty. Two sides
        // with different names can so share one key, and two with the same name can have different
        // ones.
        settings.keyFile = mFolder / ((keyName.empty() ? name : keyName) + ".key");
        settings.playerName = name;
        settings.gameVersion = 115;
        // The first side gets 1, the second 2, so two lossy sides do not share a seed.
        const std::uint32_t seed = static_cast<std::uint32_t>(mSides.size() + 1);
        mSides.push_back(std::make_unique<Side>(settings, [loss, seed] {
            engine::net::SessionOptions options;
            options.channels = netproto::kDuelChannelCount;
            auto session = engine::net::EnetDatagramSession::Open(std::nullopt, options);
            if (session && loss > 0) engine::net::EnetDatagramSession::SetIncomingLoss(*session, loss, seed);
            return session;
        }));
        // The reference stays good when mSides grows, because the vector holds pointers; clearing
        // mSides ends it.
        return *mSides.back();
    }

    Side& SignedIn(const std::string& name, const std::string& keyName = {}, double loss = 0) {
        Side& s = Player(name, keyName, loss);
        s.rtm->SignIn({}, true);
        // ASSERT_TRUE needs a function returning void, so a failed sign-in is recorded here and
        // the test goes on.
        EXPECT_TRUE(RunUntil([&] { return s.rtm->IsAuthenticated(); }, 10)) << name << " did not sign in";
        return s;
    }

    // Pumps everyone at about 60 frames a second for that long of the wall clock.
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // The condition is tested before the deadline and before any pumping, so one that already
    // holds returns true without a frame.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!done()) {
            const auto now = std::chrono::steady_clock::now();
            if (now - start > std::chrono::duration<double>(seconds)) return false;
            // The engine advances by the time the last pass really took, which keeps its clock
            // level with the server's.
            mRun.SetFrameTime(std::chrono::duration<double>(now - last).count());
            last = now;
            mRun.Step(1);
            for (auto& s : mSides) s->rtm->Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    static bool Has(const Side& s, const std::string& event) { return s.Has(event); }
    static std::uint8_t ViewOf(const Side& s) { return s.View(); }

    engine::testkit::EngineFixture mRun{1.0 / 60.0};
    std::filesystem::path mFolder;
    std::optional<DuelServerProcess> mServer;
    // Declared last and so destroyed first, before the server and the engine.
    std::vector<std::unique_ptr<Side>> mSides;
};

}  // namespace vd::duel
