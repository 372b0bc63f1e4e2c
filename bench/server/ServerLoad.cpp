// Load on a running vd-server: N clients over real sockets sign in, pair up by quick match and
// race: every client sends car states at 10 Hz for the run, and the other member of its room
// times each one from its send to its arrival (an upper bound of its age at the server's forward,
// which is one hop earlier). With --server-pid it also reports the server's CPU time per
// forwarded state.
//
//   vd_server_load --server 127.0.0.1:PORT [--clients 500] [--seconds 30] [--threads 4] [--server-pid PID]
#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/enet/EnetDatagramSession.h"
#include "netproto/ControlCodec.h"
#include "netproto/RtmDataManipulator.h"

namespace {

using namespace netproto;
using Clock = std::chrono::steady_clock;

// Milliseconds on the steady clock. Its epoch is arbitrary, so only the difference of two values
// from this process means anything.
double Ms(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

// The position doubles as the sequence number: the state at index n is sent at (n + 1) * kStepM,
// and Poll turns it back into n.
constexpr float kStepM = 2.0f;  // 20 m/s at 10 states a second

// One simulated player. The main thread sets it up, then a single worker sends and polls for it;
// during the race another thread reads only its sendMs and capacity.
struct Client {
    std::unique_ptr<engine::net::DatagramSession> session;
    std::optional<engine::net::PeerId> peer;
    std::array<unsigned char, 32> pk{};
    std::array<unsigned char, 64> sk{};
    bool connected = false, signedIn = false, searching = false;
    std::string selfId, otherId;
    int view = 0;
    int partner = -1;
    std::uint32_t sent = 0;
    // Atomic because the partner may be polled by a different worker while this client is still
    // storing times.
    std::unique_ptr<std::atomic<double>[]> sendMs;  // by sequence, written before the state leaves
    std::size_t capacity = 0;
    std::vector<double> ages;    // of the partner's states that arrived
    // Counts each car state that arrives, while ages grows only when the sequence is within the
    // partner's capacity.
    std::uint32_t received = 0;
    double lastBeat = 0;
};

void Send(Client& c, std::uint8_t channel, const std::vector<std::uint8_t>& data, bool reliable = true) {
    // Without a peer the data is dropped silently; the client then never signs in and the wait in
    // main runs out.
    if (c.peer)
        c.session->Send(*c.peer, channel, reliable ? engine::net::Delivery::Reliable : engine::net::Delivery::Unreliable,
                        data);
}

void Control(Client& c, const ControlRecord& r) { Send(c, 2, ControlCodec::Encode(r)); }

// Services a client; `partners` reads the other members' send times.
void Poll(Client& c, std::vector<Client>& all, bool racing) {
    engine::net::SessionEvent e;
    while (c.session->Poll(e)) {
        // Read for each event, so one long drain does not charge its own duration to a single
        // arrival time. The age still includes the wait for this poll.
        const double now = Ms(Clock::now());
        if (e.type == engine::net::SessionEvent::Type::Connected) {
            c.connected = true;
            // Sign-in is driven by the replies: Hello here, then the challenge is answered with a
            // signature, then SignedIn sets the flag main waits for.
            Control(c, Hello{kControlVersion, 115, "load", c.pk});
        } else if (e.type == engine::net::SessionEvent::Type::Disconnected) {
            c.connected = false;
        } else if (e.channel == 2) {
            auto record = ControlCodec::Decode(e.data);
            if (!record) continue;
            if (auto* ch = std::get_if<Challenge>(&*record)) {
                const auto message = SignInMessage(ch->nonce, c.pk);
                Auth auth;
                crypto_sign_detached(auth.signature.data(), nullptr, message.data(), message.size(), c.sk.data());
                Control(c, auth);
            } else if (std::holds_alternative<SignedIn>(*record)) {
                c.signedIn = true;
            } else if (auto* room = std::get_if<RoomConnected>(&*record); room && room->ok) {
                // A selfId that is no longer empty is what main takes as having found a room.
                c.selfId = room->selfId;
                for (const auto& m : room->members)
                    if (m.id != room->selfId) c.otherId = m.id;
                // Both members compare the same two ids, so they arrive at opposite views without
                // agreeing on them.
                c.view = c.selfId < c.otherId ? 1 : 2;
            }
        } else if (e.channel == 1 && racing && c.partner >= 0) {
            // States count only in the workers' polls, which pass racing as true after the
            // partners and send times are in place.
            std::uint8_t target = 0;
            auto message = RtmDataManipulator::DeserializeMessage(e.data, target);
            if (!message || !message->As<PlayerState>()) continue;
            // Adding 0.5 before the cut rounds to the nearest step: 6 m gives 3.5, then 3, then
            // index 2. A position of 0 wraps round to the largest size_t, which the capacity check
            // below turns away.
            const auto seq = static_cast<std::size_t>(message->As<PlayerState>()->PositionZ / kStepM + 0.5f) - 1;
            const Client& p = all[static_cast<std::size_t>(c.partner)];
            if (seq < p.capacity) c.ages.push_back(now - p.sendMs[seq].load());
            ++c.received;
        }
    }
}

// Reads user and system time from Linux's /proc. The result is empty when the file cannot be read,
// as there is then no closing bracket to find.
std::optional<double> ServerCpuSeconds(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name stands in brackets and may itself hold spaces or brackets, so the fields
    // are counted from the last one.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    // Skips the bracket and the space after it, which makes the first word read field 3; the loop
    // counts from there to utime (14) and stime (15).
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stod(f);
        if (i == 15) stime = std::stod(f);
    }
    // For example, 250 user and 50 system ticks make 3.0 s.
    return (utime + stime) / 100.0;  // clock ticks of 10 ms
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<engine::net::Address> server;
    int clients = 500, threads = 4;
    double seconds = 30;
    long serverPid = 0;
    // Arguments are taken as pairs of name and value, so a last name with no value after it is not
    // read.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--server") server = engine::net::Address::Parse(v);
        else if (a == "--clients") clients = std::stoi(v);
        else if (a == "--seconds") seconds = std::stod(v);
        else if (a == "--threads") threads = std::stoi(v);
        else if (a == "--server-pid") serverPid = std::stol(v);
    }
    // Rooms hold two players, so an odd number such as 501 is refused: one client would be left
    // without a partner.
    if (!server || clients < 2 || clients % 2 || threads < 1) {
        std::cerr << "usage: vd_server_load --server HOST:PORT [--clients EVEN] [--seconds S] [--threads T] [--server-pid PID]\n";
        return 2;
    }
    if (sodium_init() < 0) return 1;

    // Sized once and never grown, because the workers hold references into it and index each
    // other's clients.
    std::vector<Client> all(static_cast<std::size_t>(clients));
    engine::net::SessionOptions options;
    options.channels = kDuelChannelCount;
    for (Client& c : all) {
        crypto_sign_keypair(c.pk.data(), c.sk.data());
        c.session = engine::net::EnetDatagramSession::Open(std::nullopt, options);
        if (!c.session) return 1;
        // This only starts the connection; the Connected event that triggers the Hello comes out
        // of a later Poll.
        c.peer = c.session->Connect(*server, kControlVersion);
    }
    auto pollAll = [&](bool racing) {
        for (Client& c : all) Poll(c, all, racing);
    };
    // Polls all clients from the main thread until the predicate holds for each of them. Returns
    // false once the limit has passed, and main then exits with 1.
    auto waitFor = [&](auto done, double limitS, const char* what) {
        const auto until = Clock::now() + std::chrono::duration<double>(limitS);
        while (!std::all_of(all.begin(), all.end(), done)) {
            if (Clock::now() > until) {
                std::cerr << "vd_server_load: not every client " << what << " within " << limitS << " s\n";
                return false;
            }
            pollAll(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };
    if (!waitFor([](const Client& c) { return c.signedIn; }, 60, "signed in")) return 1;
    for (Client& c : all) Control(c, QuickMatch{65793});
    if (!waitFor([](const Client& c) { return !c.selfId.empty(); }, 60, "found a room")) return 1;
    std::map<std::string, int> byId;
    for (std::size_t i = 0; i < all.size(); ++i) byId[all[i].selfId] = static_cast<int>(i);
    // at() throws if the other member is not one of this run's clients, so nobody else may be
    // looking for a match on the server during the run.
    for (Client& c : all) c.partner = byId.at(c.otherId);
    for (Client& c : all) {
        Send(c, 0, RtmDataManipulator::SerializeMessage(VersionInfo{115}, kNoViews));
        Send(c, 0, RtmDataManipulator::SerializeMessage(RoomSetup{}, kNoViews));
    }
    // Each step once the server has the last (the referee takes them in this order only).
    auto settle = [&] {
        // A fixed half second of polling, with no check of a reply; polling goes on so that the
        // connections are serviced meanwhile.
        const auto until = Clock::now() + std::chrono::milliseconds(500);
        while (Clock::now() < until) pollAll(false);
    };
    settle();
    for (Client& c : all) Send(c, 0, RtmDataManipulator::SerializeMessage(ReadyInfo{}, kNoViews));
    settle();
    for (Client& c : all) Send(c, 0, RtmDataManipulator::SerializeMessage(StartInfo{}, kNoViews));
    // Ten a second: a run of 30 s gives 300 states for each client.
    const auto states = static_cast<std::size_t>(seconds * 10);
    for (Client& c : all) {
        // Must be allocated before any worker starts, since a partner's thread reads these slots
        // without a lock.
        c.sendMs = std::make_unique<std::atomic<double>[]>(states);
        c.capacity = states;
    }

    // -1 stands for a time that was not asked for or could not be read, and suppresses the CPU
    // line at the end.
    const double cpuBefore = serverPid ? ServerCpuSeconds(serverPid).value_or(-1) : -1;
    const auto start = Clock::now();
    // Each thread owns a share of the clients: it sends their states on time and polls them.
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (;;) {
                const auto now = Clock::now();
                const double elapsed = std::chrono::duration<double>(now - start).count();
                bool more = false;
                // Strided shares: with 4 threads, thread 1 takes clients 1, 5, 9 and so on. No two
                // threads touch the same session.
                for (std::size_t i = static_cast<std::size_t>(t); i < all.size(); i += static_cast<std::size_t>(threads)) {
                    Client& c = all[i];
                    // Staggered over the 100 ms so the load is even.
                    const double offset = 0.1 * static_cast<double>(i) / static_cast<double>(all.size());
                    // The number of states that should have left by now. At 0.26 s with an offset
                    // of 0.05 s that is 2.1, cut to 2, plus 1: three states. The max keeps the
                    // cast away from negative values.
                    const auto due = static_cast<std::size_t>(std::max(0.0, (elapsed - offset) * 10.0)) + 1;
                    // At most one state per client and pass, so a client that fell behind catches
                    // up over several passes instead of in one burst.
                    if (c.sent < states && c.sent < due) {
                        PlayerState s;
                        s.PositionZ = kStepM * static_cast<float>(c.sent + 1);
                        s.SpeedMs = 20;
                        // Stored before the send: the partner's thread could otherwise receive the
                        // state first and work out its age from an empty slot.
                        c.sendMs[c.sent].store(Ms(Clock::now()));
                        Send(c, 1, RtmDataManipulator::SerializeMessage(s, static_cast<std::uint8_t>(c.view)), false);
                        // Flushed at once so that time spent queued in the client does not add to
                        // the measured age.
                        c.session->Flush();
                        ++c.sent;
                    }
                    if (c.sent < states) more = true;
                    Poll(c, all, true);
                }
                // Polling goes on for a second beyond the run, so states still on their way are
                // counted. A thread also stays until its clients have sent all their states.
                if (!more && elapsed > seconds + 1.0) return;
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        });
    // After the joins the counters and ages, which are not atomic, can be read from this thread.
    for (auto& w : workers) w.join();
    // Includes the extra second of polling, so a 30 s run shows about 31 s.
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpuAfter = serverPid ? ServerCpuSeconds(serverPid).value_or(-1) : -1;

    std::vector<double> ages;
    std::uint64_t sent = 0, received = 0;
    for (const Client& c : all) {
        ages.insert(ages.end(), c.ages.begin(), c.ages.end());
        sent += c.sent;
        received += c.received;
    }
    std::sort(ages.begin(), ages.end());
    // Takes the value at rank q of the sorted ages: with 1000 of them, 0.5 picks index 500. The
    // min keeps a q of 1 inside the vector, and no ages at all give 0.
    auto at = [&](double q) { return ages.empty() ? 0.0 : ages[std::min(ages.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ages.size())))]; };
    // upper_bound finds the first age above 100, so one of exactly 100 ms is not over.
    const auto over = static_cast<std::size_t>(ages.end() - std::upper_bound(ages.begin(), ages.end(), 100.0));
    std::printf("clients %d in %d rooms, %.1f s: states sent %llu, arrived %llu (%.2f %%)\n", clients, clients / 2, wall,
                static_cast<unsigned long long>(sent), static_cast<unsigned long long>(received),
                sent ? 100.0 * static_cast<double>(received) / static_cast<double>(sent) : 0.0);
    std::printf("age from send to arrival (ms): median %.2f, p99 %.2f, p99.9 %.2f, max %.2f; over 100 ms: %zu\n", at(0.5),
                at(0.99), at(0.999), ages.empty() ? 0.0 : ages.back(), over);
    // Arrived states serve as the count of forwarded ones; testing received also avoids a division
    // by zero.
    if (cpuBefore >= 0 && cpuAfter >= 0 && received)
        std::printf("server CPU %.2f s over the run: %.1f us per forwarded state (heartbeats and polling included)\n",
                    cpuAfter - cpuBefore, 1e6 * (cpuAfter - cpuBefore) / static_cast<double>(received));
    // One state older than 100 ms is enough for exit code 3. Lost states show in the printed
    // percentage but do not change the code.
    return over == 0 ? 0 : 3;
}
