// vd_netem: a UDP proxy for one client of the duel server, with loss, delay, jitter and
// reordering in each direction, seeded so a run can be repeated. The client talks to the
// proxy's address; the proxy talks to the server from a socket of its own.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "duel/netem/Impairment.h"
#include "engine/net/Address.h"
#include "engine/net/enet/UdpSocket.h"

namespace {

using engine::net::Address;
using engine::net::UdpSocket;
using vd::duel::Impairment;

volatile std::sig_atomic_t sStop = 0;
extern "C" void OnStop(int) { sStop = 1; }

const char* kUsage =
    "usage: vd_netem --to HOST:PORT [options]\n"
    "  --to HOST:PORT     the server the client's datagrams go to (IPv4)\n"
    "  --listen HOST:PORT where the client sends (default 127.0.0.1:0, a free port)\n"
    "  --port-file F      the listening port is written to F once bound\n"
    "  --seed N           the random seed (default 1)\n"
    "  --loss P           each datagram lost with probability P, both ways (0..1)\n"
    "  --delay MS         each datagram held MS milliseconds, both ways\n"
    "  --jitter MS        plus a uniform 0..MS milliseconds, both ways\n"
    "  --up-loss, --up-delay, --up-jitter        the same, client to server only\n"
    "  --down-loss, --down-delay, --down-jitter  the same, server to client only\n"
    "  --no-reorder       a datagram never overtakes one sent before it\n"
    "SIGTERM or SIGINT ends it; it prints what passed and what was lost each way.\n";

bool ParseNumber(const std::string& text, double low, double high, double& out) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end || !(v >= low && v <= high)) return false;
    out = v;
    return true;
}

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Pending {
    double due;
    std::uint64_t order;
    bool up;  // client to server
    std::vector<std::uint8_t> bytes;
    bool operator>(const Pending& o) const { return due != o.due ? due > o.due : order > o.order; }
};

struct Counts {
    std::uint64_t passed = 0, lost = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<Address> to, listen = Address::Parse("127.0.0.1:0");
    std::string portFile;
    std::uint64_t seed = 1;
    Impairment::Settings up, down;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--no-reorder") {
            up.reorder = down.reorder = false;
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "vd_netem: " << a << " needs a value\n" << kUsage;
            return 2;
        }
        const std::string v = argv[++i];
        double number = 0;
        auto both = [&](double Impairment::Settings::*field, double high, bool upSide, bool downSide) {
            if (!ParseNumber(v, 0.0, high, number)) return false;
            if (upSide) up.*field = number;
            if (downSide) down.*field = number;
            return true;
        };
        bool ok = true;
        if (a == "--to") ok = (to = Address::Parse(v)).has_value();
        else if (a == "--listen") ok = (listen = Address::Parse(v)).has_value();
        else if (a == "--port-file") ok = !(portFile = v).empty();
        else if (a == "--seed") ok = ParseNumber(v, 0, 1e15, number) && (seed = static_cast<std::uint64_t>(number), true);
        else if (a == "--loss") ok = both(&Impairment::Settings::loss, 1.0, true, true);
        else if (a == "--delay") ok = both(&Impairment::Settings::delayMs, 60000, true, true);
        else if (a == "--jitter") ok = both(&Impairment::Settings::jitterMs, 60000, true, true);
        else if (a == "--up-loss") ok = both(&Impairment::Settings::loss, 1.0, true, false);
        else if (a == "--up-delay") ok = both(&Impairment::Settings::delayMs, 60000, true, false);
        else if (a == "--up-jitter") ok = both(&Impairment::Settings::jitterMs, 60000, true, false);
        else if (a == "--down-loss") ok = both(&Impairment::Settings::loss, 1.0, false, true);
        else if (a == "--down-delay") ok = both(&Impairment::Settings::delayMs, 60000, false, true);
        else if (a == "--down-jitter") ok = both(&Impairment::Settings::jitterMs, 60000, false, true);
        else {
            std::cerr << "vd_netem: unknown argument '" << a << "'\n" << kUsage;
            return 2;
        }
        if (!ok) {
            std::cerr << "vd_netem: " << a << " cannot take '" << v << "'\n";
            return 2;
        }
    }
    if (!to) {
        std::cerr << "vd_netem: --to HOST:PORT is needed\n" << kUsage;
        return 2;
    }

    const auto front = UdpSocket::Bind(*listen);
    const auto back = UdpSocket::Bind(Address{"127.0.0.1", 0});
    const auto bound = front ? front->LocalAddress() : std::nullopt;
    if (!front || !back || !bound) {
        std::cerr << "vd_netem: cannot bind " << listen->ToString() << "\n";
        return 1;
    }
    if (!portFile.empty()) {
        const std::string temporary = portFile + ".part";
        std::ofstream(temporary) << bound->port << "\n";
        std::error_code ec;
        std::filesystem::rename(temporary, portFile, ec);
        if (ec) {
            std::cerr << "vd_netem: cannot write " << portFile << "\n";
            return 1;
        }
    }
    std::signal(SIGTERM, OnStop);
    std::signal(SIGINT, OnStop);
    std::cerr << "vd_netem: " << bound->port << " -> " << to->ToString() << ", up loss " << up.loss
              << " delay " << up.delayMs << "+" << up.jitterMs << " ms, down loss " << down.loss << " delay "
              << down.delayMs << "+" << down.jitterMs << " ms" << (up.reorder ? "" : ", in order") << ", seed " << seed
              << std::endl;

    Impairment upLink(up, seed * 2 + 1), downLink(down, seed * 2 + 2);
    std::priority_queue<Pending, std::vector<Pending>, std::greater<>> queue;
    std::optional<Address> client;  // the first sender; anyone else is not this link's client
    Counts upCounts, downCounts;
    std::uint64_t strangers = 0, order = 0;
    auto take = [&](std::optional<UdpSocket::Datagram> datagram, bool isUp) {
        if (!datagram) return false;
        if (isUp && !client) client = datagram->from;
        if (datagram->from != (isUp ? *client : *to)) {
            ++strangers;
            return true;
        }
        Counts& counts = isUp ? upCounts : downCounts;
        const auto due = (isUp ? upLink : downLink).Schedule(NowMs());
        if (!due) {
            ++counts.lost;
            return true;
        }
        ++counts.passed;
        queue.push({*due, order++, isUp, std::move(datagram->bytes)});
        return true;
    };
    while (!sStop) {
        double wait = 100;
        if (!queue.empty()) wait = std::clamp(queue.top().due - NowMs(), 0.0, 100.0);
        UdpSocket::WaitAny({front.get(), back.get()}, static_cast<std::uint32_t>(wait));
        while (take(front->Receive(), true)) {}
        while (take(back->Receive(), false)) {}
        const double now = NowMs();
        while (!queue.empty() && queue.top().due <= now) {
            const Pending& p = queue.top();
            if (p.up) back->SendTo(*to, p.bytes.data(), p.bytes.size());
            else if (client) front->SendTo(*client, p.bytes.data(), p.bytes.size());
            queue.pop();
        }
    }
    std::cerr << "vd_netem: up " << upCounts.passed << " passed, " << upCounts.lost << " lost; down " << downCounts.passed
              << " passed, " << downCounts.lost << " lost; " << strangers << " from strangers" << std::endl;
    return 0;
}
