/*
 * Sends and receives single UDP datagrams through ENet's socket functions, without its hosts or
 * peers. Bind makes a non-blocking socket that the object owns until its destructor; a caller
 * sleeps in WaitAny and then calls Receive until it gives none.
 */
#include "engine/net/enet/UdpSocket.h"

#include <enet/enet.h>

#include <algorithm>

namespace engine::net {
namespace {

// Takes numeric addresses only; a host name fails instead of waiting for a resolver.
bool ToEnet(const Address& address, ENetAddress& out) {
    out.port = address.port;
    return enet_address_set_host_ip(&out, address.host.c_str()) == 0;
}

Address FromEnet(const ENetAddress& address) {
    char text[64] = {};
    enet_address_get_host_ip(&address, text, sizeof text);
    return Address{text, address.port};
}

}  // namespace

std::unique_ptr<UdpSocket> UdpSocket::Bind(const Address& at) {
    ENetAddress address{};
    if (!ToEnet(at, address)) return nullptr;
    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket == ENET_SOCKET_NULL) return nullptr;
    // Receive relies on the socket not blocking, so failing to set that counts as a failed bind,
    // and the socket is closed.
    if (enet_socket_bind(socket, &address) != 0 || enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1) != 0) {
        enet_socket_destroy(socket);
        return nullptr;
    }
    // Room for a burst while the tool is holding datagrams back.
    enet_socket_set_option(socket, ENET_SOCKOPT_RCVBUF, 1 << 20);
    enet_socket_set_option(socket, ENET_SOCKOPT_SNDBUF, 1 << 20);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<UdpSocket>(new UdpSocket(socket));
}

UdpSocket::~UdpSocket() { enet_socket_destroy(mSocket); }

std::optional<Address> UdpSocket::LocalAddress() const {
    ENetAddress address{};
    if (enet_socket_get_address(mSocket, &address) != 0) return std::nullopt;
    return FromEnet(address);
}

bool UdpSocket::SendTo(const Address& to, const std::uint8_t* data, std::size_t size) {
    ENetAddress address{};
    if (!ToEnet(to, address)) return false;
    ENetBuffer buffer{};
    // ENetBuffer has no const form; sending only reads the bytes.
    buffer.data = const_cast<std::uint8_t*>(data);
    buffer.dataLength = size;
    return enet_socket_send(mSocket, &address, &buffer, 1) == static_cast<int>(size);
}

std::optional<UdpSocket::Datagram> UdpSocket::Receive() {
    // Larger than any UDP payload, whose length field has 16 bits, so no datagram is cut short.
    std::vector<std::uint8_t> bytes(65536);
    ENetAddress from{};
    ENetBuffer buffer{};
    buffer.data = bytes.data();
    buffer.dataLength = bytes.size();
    const int n = enet_socket_receive(mSocket, &from, &buffer, 1);
    // 0 means nothing was waiting and a negative number is an error; the caller sees none for
    // both.
    if (n <= 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(n));
    return Datagram{FromEnet(from), std::move(bytes)};
}

void UdpSocket::WaitAny(const std::vector<UdpSocket*>& sockets, std::uint32_t ms) {
    ENetSocketSet set;
    ENET_SOCKETSET_EMPTY(set);
    int highest = 0;
    for (const UdpSocket* s : sockets) {
        ENET_SOCKETSET_ADD(set, s->mSocket);
        // On POSIX systems select must be told the highest descriptor to look at.
        highest = std::max(highest, s->mSocket);
    }
    enet_socketset_select(highest, &set, nullptr, ms);
}

}  // namespace engine::net
