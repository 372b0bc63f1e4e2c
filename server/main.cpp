#include <sodium.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/net/enet/EnetDatagramSession.h"
#include "server/ServerOptions.h"
#include "server/coord/LocalCoordinator.h"
#include "server/node/DuelNode.h"
#include "server/store/SqliteStore.h"

namespace {

std::atomic<bool> gStop{false};

extern "C" void OnStopSignal(int) { gStop = true; }

std::uint64_t NowMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Log(const std::string& line) {
    const std::time_t now = std::time(nullptr);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
    std::cerr << stamp << " vd-server: " << line << std::endl;
}

// The port, written whole under another name and renamed, so a reader never sees half of it.
bool WritePortFile(const std::filesystem::path& file, std::uint16_t port) {
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << port << "\n";
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = vdserver::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "vd-server: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << vdserver::ServerUsageText();
        return 0;
    }
    if (sodium_init() < 0) {
        Log("libsodium cannot start");
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(options->dataDir, ec);
    auto store = vdserver::SqliteStore::Open(options->dataDir / "server.db", &error);
    if (!store) {
        Log(error);
        return 1;
    }
    engine::net::SessionOptions session;
    session.maxPeers = options->maxPeers;
    session.channels = netproto::kDuelChannelCount;
    // A saved game and its header fit in one packet.
    session.maxPacketBytes = netproto::kMaxSavedGameBytes + 1024;
    auto transport = engine::net::EnetDatagramSession::Open(options->listen, session, &error);
    if (!transport) {
        Log("cannot listen on " + options->listen.ToString() + ": " + error);
        return 1;
    }
    const auto bound = transport->LocalAddress();
    if (options->portFile && (!bound || !WritePortFile(*options->portFile, bound->port))) {
        Log("cannot write the port file " + options->portFile->string());
        return 1;
    }

    vdserver::LocalCoordinator coordinator([] { return randombytes_random(); });
    vdserver::DuelNode::Options nodeOptions;
    nodeOptions.random = [](std::uint8_t* out, std::size_t n) { randombytes_buf(out, n); };
    nodeOptions.unixNow = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    nodeOptions.log = Log;
    vdserver::DuelNode node(*transport, *store, coordinator, nodeOptions);

    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
    Log("listening on " + (bound ? bound->ToString() : options->listen.ToString()) + ", data in " +
        options->dataDir.string());
    while (!gStop) {
        const auto started = std::chrono::steady_clock::now();
        node.Poll(NowMs());
        transport->Wait(5);
        // Busy: at most one pass a millisecond, so a pass handles every datagram that came in the
        // meantime instead of one pass (and one walk over every connection) per datagram. A state
        // waits a millisecond at most for it.
        std::this_thread::sleep_until(started + std::chrono::milliseconds(1));
    }
    Log("stopping");
    node.Shutdown(NowMs());
    // A moment for the goodbyes to leave.
    const std::uint64_t until = NowMs() + 200;
    while (NowMs() < until && node.Sessions() > 0) {
        node.Poll(NowMs());
        transport->Wait(10);
    }
    Log("stopped");
    return 0;
}
