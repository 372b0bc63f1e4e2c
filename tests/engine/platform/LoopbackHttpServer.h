#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vd::testing {

// A tiny HTTP server on 127.0.0.1 with a port the system picks. It answers every request with
// the same configured reply, one connection at a time, and stops (closing everything) when
// destroyed.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool sendLength = true;  // without it the body ends when the connection closes
        bool hang = false;       // read the request, then never answer
        std::string extraHeaders;
    };

    explicit LoopbackHttpServer(Reply reply) : mReply(std::move(reply)) {
        mListen = ::socket(AF_INET, SOCK_STREAM, 0);
        if (mListen < 0) throw std::runtime_error("socket");
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(mListen, 8) != 0) {
            ::close(mListen);
            throw std::runtime_error("bind");
        }
        socklen_t len = sizeof addr;
        ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len);
        mPort = ntohs(addr.sin_port);
        mThread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        mStop = true;
        mThread.join();
        ::close(mListen);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return mPort; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(mPort) + path;
    }
    // The first line of every request received so far.
    std::vector<std::string> RequestLines() const {
        std::lock_guard lock(mMutex);
        return mRequestLines;
    }

private:
    // Waits for the socket to become readable, a little at a time, until told to stop.
    bool WaitReadable(int fd) const {
        while (!mStop) {
            pollfd p{fd, POLLIN, 0};
            const int rc = ::poll(&p, 1, 20);
            if (rc > 0) return true;
            if (rc < 0) return false;
        }
        return false;
    }

    void Serve() {
        while (!mStop) {
            if (!WaitReadable(mListen)) break;
            const int client = ::accept(mListen, nullptr, nullptr);
            if (client < 0) continue;
            Handle(client);
            ::close(client);
        }
    }

    void Handle(int client) {
        std::string request;
        char buffer[2048];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            if (!WaitReadable(client)) return;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard lock(mMutex);
            mRequestLines.push_back(request.substr(0, request.find("\r\n")));
        }
        if (mReply.hang) {
            // Hold the connection open; the client gives up or the server stops.
            while (!mStop && WaitReadable(client)) {
                if (::recv(client, buffer, sizeof buffer, 0) <= 0) return;
            }
            return;
        }
        std::string head = "HTTP/1.1 " + std::to_string(mReply.status) + " Status\r\n";
        head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
        if (mReply.sendLength) head += "Content-Length: " + std::to_string(mReply.body.size()) + "\r\n";
        head += mReply.extraHeaders;
        head += "\r\n";
        SendAll(client, head);
        SendAll(client, mReply.body);
    }

    static void SendAll(int fd, const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size()) {
            const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    Reply mReply;
    int mListen = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::thread mThread;
    mutable std::mutex mMutex;
    std::vector<std::string> mRequestLines;
};

}  // namespace vd::testing
