#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/net/Address.h"

namespace engine::net {

// A plain UDP socket without sessions, for tools that pass datagrams on as they came (a test
// proxy that loses and delays them). Never blocks but in Wait.
class UdpSocket {
public:
    struct Datagram {
        Address from;
        std::vector<std::uint8_t> bytes;
    };

    // Bound to `at` (port 0 picks a free one), or none when it cannot be.
    static std::unique_ptr<UdpSocket> Bind(const Address& at);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    std::optional<Address> LocalAddress() const;
    bool SendTo(const Address& to, const std::uint8_t* data, std::size_t size);
    // One datagram that has come, or none.
    std::optional<Datagram> Receive();
    // Until one of the sockets has a datagram, or `ms` milliseconds passed.
    static void WaitAny(const std::vector<UdpSocket*>& sockets, std::uint32_t ms);

private:
    explicit UdpSocket(int socket) : mSocket(socket) {}
    int mSocket;
};

}  // namespace engine::net
