#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "duel/GameProcess.h"
#include "engine/net/enet/UdpSocket.h"

namespace vd::duel {
namespace {

using engine::net::UdpSocket;
using Clock = std::chrono::steady_clock;

double NowMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

struct Seen {
    int count = 0, outOfOrder = 0;
    double minDelay = 1e9;
    std::uint32_t last = 0;
};

// Datagrams numbered and stamped: what arrives, how late and in what order, each way.
void Take(UdpSocket& socket, Seen& seen, std::vector<UdpSocket::Datagram>* keep = nullptr) {
    while (auto d = socket.Receive()) {
        std::uint32_t n = 0;
        double sent = 0;
        std::memcpy(&n, d->bytes.data(), 4);
        std::memcpy(&sent, d->bytes.data() + 4, 8);
        const double delay = NowMs() - sent;
        seen.minDelay = std::min(seen.minDelay, delay);
        if (seen.count && n < seen.last) ++seen.outOfOrder;
        seen.last = std::max(seen.last, n);
        ++seen.count;
        if (keep) keep->push_back(std::move(*d));
    }
}

// The proxy between a client and a server socket: the loss, the delay and the order asked for,
// each way on its own.
TEST(Netem, LosesDelaysAndReordersEachWayAsAsked) {
    struct Case {
        std::vector<std::string> args;
        double upLoss, downLoss, minDelay;
        bool reorders;
    };
    const Case cases[] = {
        {{"--loss", "0.2", "--delay", "20", "--jitter", "100", "--seed", "5"}, 0.2, 0.2, 20, true},
        {{"--up-loss", "0.5", "--down-delay", "30", "--no-reorder", "--jitter", "10"}, 0.5, 0.0, 0, false},
    };
    const auto folder = std::filesystem::temp_directory_path() / ("vd-netem-" + std::to_string(Clock::now().time_since_epoch().count()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        auto server = UdpSocket::Bind({"127.0.0.1", 0});
        auto client = UdpSocket::Bind({"127.0.0.1", 0});
        ASSERT_TRUE(server && client);
        std::string error;
        auto proxy = NetemProcess::Start(*server->LocalAddress(), folder, c.args, &error);
        ASSERT_TRUE(proxy) << error;
        constexpr int kSent = 1000;
        Seen up, down;
        // The server answers each datagram it gets with a fresh stamp, back through the proxy.
        auto serve = [&] {
            std::vector<UdpSocket::Datagram> atServer;
            Take(*server, up, &atServer);
            for (auto& d : atServer) {
                const double t = NowMs();
                std::memcpy(d.bytes.data() + 4, &t, 8);
                server->SendTo(d.from, d.bytes.data(), d.bytes.size());
            }
            Take(*client, down);
        };
        for (std::uint32_t i = 0; i < kSent; ++i) {
            std::uint8_t bytes[12];
            const double now = NowMs();
            std::memcpy(bytes, &i, 4);
            std::memcpy(bytes + 4, &now, 8);
            ASSERT_TRUE(client->SendTo(proxy->Address(), bytes, sizeof bytes));
            serve();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        for (auto end = Clock::now() + std::chrono::milliseconds(400); Clock::now() < end;) {
            UdpSocket::WaitAny({server.get(), client.get()}, 20);
            serve();
        }
        EXPECT_NEAR(up.count, kSent * (1 - c.upLoss), kSent * 0.05);
        EXPECT_NEAR(down.count, up.count * (1 - c.downLoss), kSent * 0.05);
        // Never early; how late a busy machine lets it be is not the proxy's to promise.
        EXPECT_GE(up.minDelay + down.minDelay, c.minDelay);
        EXPECT_EQ(up.outOfOrder + down.outOfOrder > 0, c.reorders);
        proxy->Stop();
        EXPECT_NE(proxy->Log().find("lost"), std::string::npos) << proxy->Log();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vd::duel
