// vd_hostile: a dishonest duel client for the tests. It signs in, quick-matches, plays its part
// of the set-up so the race starts, then sends every kind of frame the referee must refuse
// (during the lobby a few, during the race the rest) while it keeps driving, until the server
// kicks it. It exits 0 when the server's answers were right: kicked for its refusals, its own
// frames never echoed, everything the honest peer sent decodable and finite.
#include <sodium.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Address.h"
#include "engine/net/enet/EnetDatagramSession.h"
#include "netproto/ControlRecord.h"
#include "netproto/RtmDataManipulator.h"
#include "server/DuelTestClient.h"

namespace {

using namespace netproto;
using Clock = std::chrono::steady_clock;
using vdserver::testing::DuelTestClient;

const char* kUsage =
    "usage: vd_hostile --server HOST:PORT [--name NAME] [--variant N] [--version N] [--seconds S]\n"
    "  signs in, quick-matches the variant (default 65793), sends the game's version (default 115)\n"
    "  and a set-up, gets ready, then sends refused frames while it drives, until it is kicked or\n"
    "  S seconds (default 120) have passed. Exit 0: kicked as it should be; 1: the server's answers\n"
    "  were wrong; 2: a bad argument.\n";

bool Fail(const std::string& why) {
    std::cerr << "vd_hostile: " << why << std::endl;
    return false;
}

bool Finite(const PlayerState& s) {
    for (float v : {s.PositionX, s.LateralPositionY, s.PositionZ, s.LongitudalRotationX, s.SteeringRotationY,
                    s.LateralRotationZ, s.SpeedMs, s.LateralSpeedMs, s.ReservedFloat1, s.ReservedFloat2,
                    s.ReservedFloat3})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<engine::net::Address> server;
    std::string name = "Mallory";
    std::uint32_t variant = 65793;
    int version = 115;
    double seconds = 120;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= argc) {
            std::cerr << kUsage;
            return 2;
        }
        const std::string v = argv[++i];
        if (a == "--server") server = engine::net::Address::Parse(v);
        else if (a == "--name") name = v;
        else if (a == "--variant") variant = static_cast<std::uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
        else if (a == "--version") version = std::atoi(v.c_str());
        else if (a == "--seconds") seconds = std::atof(v.c_str());
        else {
            std::cerr << "vd_hostile: unknown argument '" << a << "'\n" << kUsage;
            return 2;
        }
    }
    if (!server || sodium_init() < 0) {
        std::cerr << kUsage;
        return 2;
    }
    engine::net::SessionOptions options;
    options.channels = kDuelChannelCount;
    options.maxPacketBytes = 2 * 1024 * 1024;  // so the big packet leaves and meets the server's cap
    std::string error;
    auto session = engine::net::EnetDatagramSession::Open(std::nullopt, options, &error);
    if (!session) return Fail(error), 1;
    DuelTestClient client(std::move(session), name);
    client.Connect(*server);

    const auto begin = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - begin).count(); };
    auto pump = [&](double forSeconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(forSeconds);
        do {
            client.Poll();
            client.Beat();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (Clock::now() < until);
    };
    auto until = [&](auto done, double within) {
        const double end = elapsed() + within;
        while (!done() && elapsed() < end && !client.Disconnected()) pump(0.02);
        return done();
    };

    pump(0.3);
    client.SignIn();
    if (!until([&] { return client.Account().has_value(); }, 10)) return Fail("not signed in"), 1;
    client.Send(QuickMatch{variant});
    if (!until([&] { return client.Last<RoomConnected>() != nullptr; }, 60)) return Fail("never matched"), 1;
    const RoomConnected room = *client.Last<RoomConnected>();
    if (!room.ok || room.members.size() != 2) return Fail("the room did not connect"), 1;
    const std::string& otherId = room.members[0].id == room.selfId ? room.members[1].id : room.members[0].id;
    const std::uint8_t ownView = room.selfId < otherId ? 1 : 2;
    const std::uint8_t otherView = ownView == 1 ? 2 : 1;
    std::cout << "vd_hostile: in room, view " << int(ownView) << std::endl;

    auto frame = [](const auto& message, std::uint8_t target) { return RtmDataManipulator::SerializeMessage(message, target); };
    std::vector<std::vector<std::uint8_t>> sentByUs;
    auto send = [&](std::uint8_t channel, std::vector<std::uint8_t> bytes, bool reliable = true) {
        client.SendFrame(channel, bytes, reliable);
        sentByUs.push_back(std::move(bytes));
    };
    PlayerState car;
    car.PositionX = ownView == 1 ? -1.5f : 1.5f;
    car.SpeedMs = 30.0f;
    auto drive = [&](double dt) {
        car.PositionZ += car.SpeedMs * static_cast<float>(dt);
        send(1, frame(car, ownView), false);
    };

    // The set-up, as a game sends it, and ready: the honest game's race can start.
    send(0, frame(VersionInfo{version}, kNoViews));
    pump(0.2);
    RoomSetup setup;
    setup.RandomSeed = 7;
    setup.CarSelection = "bmw_1";
    send(0, frame(setup, kNoViews));
    pump(1.0);
    send(0, frame(ReadyInfo{}, kNoViews));
    // A few refusals in the lobby, fewer than a kick needs.
    send(0, frame(ReadyInfo{}, kNoViews));         // a second ready
    send(0, frame(FinishInfo{95.0f}, kNoViews));  // a finish before the start
    send(0, frame(setup, kNoViews));               // a set-up out of phase
    if (!until([&] { return client.Last<StartStamp>() != nullptr; }, 30)) return Fail("no start stamp"), 1;
    send(0, frame(StartInfo{}, kNoViews));
    for (int i = 0; i < 50; ++i) {  // the count-down and the first seconds of the race, honestly
        drive(0.1);
        pump(0.1);
    }

    // Every refused kind, with honest states between, until the kick.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> refused;
    auto add = [&](std::uint8_t channel, std::vector<std::uint8_t> bytes) { refused.emplace_back(channel, std::move(bytes)); };
    add(1, frame(car, otherView));  // the other's car
    add(1, frame(car, 0));          // no view
    for (int field = 0; field < 11; ++field) {
        PlayerState bad = car;
        float* fields[] = {&bad.PositionX, &bad.LateralPositionY, &bad.PositionZ, &bad.LongitudalRotationX,
                           &bad.SteeringRotationY, &bad.LateralRotationZ, &bad.SpeedMs, &bad.LateralSpeedMs,
                           &bad.ReservedFloat1, &bad.ReservedFloat2, &bad.ReservedFloat3};
        *fields[field] = field % 2 ? inf : nan;
        add(1, frame(bad, ownView));
    }
    PlayerState fast = car, wide = car, jump = car;
    fast.SpeedMs = 1e6f;
    wide.PositionX = 1e4f;
    jump.PositionZ += 500.0f;
    add(1, frame(fast, ownView));
    add(1, frame(wide, ownView));
    add(1, frame(jump, ownView));
    add(0, frame(car, ownView));           // a state on the reliable channel
    add(1, frame(setup, kNoViews));        // a set-up on the states' channel
    add(0, frame(setup, kNoViews));        // a set-up mid-race: it would reload the other's race
    add(0, frame(FinishInfo{10.0f}, kNoViews));  // a finish far too early
    add(0, frame(FinishInfo{nan}, kNoViews));
    auto cut = frame(car, ownView);
    cut.pop_back();
    add(1, cut);                                         // one byte short
    add(1, [&] { auto b = frame(car, ownView); b.push_back(0); return b; }());  // one byte long
    for (std::uint8_t id : {0, 5, 9, 200}) add(0, {id, kNoViews, 0, 0, 0, 0});
    for (int i = 0; i < 40; ++i) add(1, frame(car, otherView));  // and more, to reach a kick

    // A packet over the server's cap, from a second connection of ours: ENet sends a packet that
    // large reliably whatever it is asked, and one the server never takes clogs the link behind it.
    auto second = engine::net::EnetDatagramSession::Open(std::nullopt, options, &error);
    if (!second) return Fail(error), 1;
    DuelTestClient oversized(std::move(second), name + "2");
    oversized.Connect(*server);
    // Connected once the server's heartbeats come.
    for (int i = 0; i < 40 && oversized.Heartbeats() == 0; ++i) {
        oversized.Poll();
        pump(0.05);
    }
    if (!oversized.SendFrame(0, std::vector<std::uint8_t>(1024 * 1024, 2))) return Fail("the big packet was not sent"), 1;
    oversized.Poll();

    std::size_t next = 0;
    double lastDrive = elapsed();
    const double end = seconds;
    while (!client.Last<Kicked>() && !client.Disconnected() && elapsed() < end) {
        if (next < refused.size()) {
            send(refused[next].first, refused[next].second, refused[next].first != 1);
            ++next;
        }
        oversized.Poll();
        if (elapsed() - lastDrive >= 0.1) {
            drive(elapsed() - lastDrive);
            lastDrive = elapsed();
        }
        pump(0.1);
    }

    bool ok = true;
    // The kick's record may not outrun the disconnect that follows it.
    const Kicked* record = client.Last<Kicked>();
    const bool kicked = record || client.Disconnected();
    if (!kicked) ok = Fail("never kicked");
    else if (record && record->reason != Kicked::Reason::Refusals) ok = Fail("kicked for another reason");
    std::size_t states = 0;
    for (const auto& f : client.Frames()) {
        for (const auto& mine : sentByUs)
            if (f.bytes == mine && f.channel == 1) ok = Fail("a frame of ours came back");
        std::uint8_t target = 0;
        auto decoded = RtmDataManipulator::DeserializeMessageAsSent(f.bytes, target);
        if (!decoded) {
            ok = Fail("the peer's frame does not decode");
            continue;
        }
        if (const auto* s = decoded->As<PlayerState>()) {
            ++states;
            if (!Finite(*s)) ok = Fail("the peer sent a non-finite state");
        }
    }
    if (!oversized.Frames().empty()) ok = Fail("the big packet's connection was answered with frames");
    std::cout << "vd_hostile: sent " << next << " refused frames and one of 1 MiB, received " << client.Frames().size()
              << " frames (" << states << " states) from the peer, " << (kicked ? "kicked" : "not kicked") << " after "
              << elapsed() << " s" << std::endl;
    return ok ? 0 : 1;
}
