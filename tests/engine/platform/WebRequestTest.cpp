/*
 * Checks how a web request ends: with a body, or with an error and no bytes. Tests of transfer
 * behaviour fetch from a loopback server on a real socket and poll with WaitDone, while tests of
 * address checks and of competing results use a scripted transport that answers only when told to.
 * Where a test holds both a server and a request, the server is declared first, so the request is
 * destroyed before it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "engine/testing/PlatformFakes.h"
#include "tests/engine/platform/LoopbackHttpServer.h"

using engine::WebRequest;
using engine::WebRequestOptions;
using vd::testing::LoopbackHttpServer;
using Clock = std::chrono::steady_clock;

namespace {

// Polls as the game does, but on real time: these tests talk to a real socket. Bounded.
bool WaitDone(const WebRequest& request, double seconds = 5.0) {
    // The steady clock is unaffected by changes to the system time. isDone is asked once more
    // after the loop, so a request that finishes during the last sleep still counts.
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!request.isDone() && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return request.isDone();
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        // A proxy from the environment must not stand between us and the loopback server.
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
    }
};

TEST_F(WebRequestTest, RefusesEveryAddressButHttpAndHttpsAtOnce) {
    engine::testkit::PlatformFakes fakes;  // nothing may reach a transport
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/config.txt",
                            "javascript:alert(1)", "data:text/plain,hi", "gopher://127.0.0.1/",
                            "", "127.0.0.1/config.txt", "http:/127.0.0.1/", "http://",
                            "https://example.com/a b", "http://example.com/\r\nHost: x"}) {
        // Refusal happens inside Get: the request is done on return, with no polling. Besides
        // other schemes, the list holds a missing scheme, a single slash, an empty host and
        // characters that would split the request line.
        auto request = WebRequest::Get(url);
        EXPECT_TRUE(request->isDone()) << url;
        EXPECT_EQ(request->error(), WebRequest::kRefusedAddress) << url;
        EXPECT_TRUE(request->bytes().empty()) << url;
        EXPECT_FALSE(request->succeeded()) << url;
    }
    EXPECT_TRUE(fakes.web->started.empty());

    // Scheme letters are case-blind.
    auto upper = WebRequest::Get("HTTPS://example.com/config.txt");
    EXPECT_FALSE(upper->isDone());
    EXPECT_EQ(fakes.web->started.size(), 1u);
}

TEST_F(WebRequestTest, DeliversTheBodyAndStatusOfALoopbackServer) {
    LoopbackHttpServer server({200, "100;0;100;0;0;1:40:1", true, false, {}});
    auto request = WebRequest::Get(server.Url("/remote/config.txt"));
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "100;0;100;0;0;1:40:1");
    EXPECT_EQ(request->downloadedBytes(), 20u);
    // The server notes the request line before it replies, so the line is there once the request
    // is done. One line means that one request was sent.
    ASSERT_EQ(server.RequestLines().size(), 1u);
    EXPECT_EQ(server.RequestLines()[0], "GET /remote/config.txt HTTP/1.1");
}

TEST_F(WebRequestTest, AnErrorStatusIsAFailureThatDeliversNothing) {
    LoopbackHttpServer server({404, "<html>not here</html>", true, false, {}});
    auto request = WebRequest::Get(server.Url());
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->error(), "HTTP 404");
    EXPECT_TRUE(request->bytes().empty());
    EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, ARedirectOffTheWebIsNotFollowed) {
    // The extra header brings its own line ending, because the server adds the closing blank line
    // straight after it.
    LoopbackHttpServer server({302, "", true, false, "Location: file:///etc/passwd\r\n"});
    auto request = WebRequest::Get(server.Url());
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error(), "");
    EXPECT_TRUE(request->bytes().empty());
}

TEST_F(WebRequestTest, StopsAtTheSizeCap) {
    WebRequestOptions options;
    options.maxBytes = 1000;
    struct Case {
        std::size_t size;
        bool sendLength;
        bool ok;
    };
    // With a length the answer is refused up front; without one the transfer stops on the byte
    // that passes the cap. Exactly the cap is allowed.
    for (const Case c : {Case{1000, true, true}, Case{1000, false, true}, Case{1001, true, false},
                         Case{1001, false, false}, Case{200000, false, false}}) {
        // The reply is fixed when the server is built, so each case builds a new one.
        LoopbackHttpServer server({200, std::string(c.size, 'x'), c.sendLength, false, {}});
        auto request = WebRequest::Get(server.Url(), options);
        ASSERT_TRUE(WaitDone(*request)) << c.size;
        if (c.ok) {
            EXPECT_TRUE(request->succeeded()) << c.size << " " << request->error();
            EXPECT_EQ(request->downloadedBytes(), c.size);
        } else {
            // Without a length, bytes below the cap have already arrived when the transfer stops;
            // they are dropped as well.
            EXPECT_EQ(request->error(), WebRequest::kTooLarge) << c.size << " " << c.sendLength;
            EXPECT_TRUE(request->bytes().empty());
        }
    }
}

TEST_F(WebRequestTest, AServerThatNeverAnswersEndsAtTheTimeOut) {
    LoopbackHttpServer server({200, "", true, true, {}});
    WebRequestOptions options;
    options.timeoutSeconds = 0.3;
    const auto start = Clock::now();
    auto request = WebRequest::Get(server.Url(), options);
    // While it runs nothing is handed over.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_TRUE(request->bytes().empty());

    ASSERT_TRUE(WaitDone(*request, 5.0));
    // The limit is 0.3 s: the check after 100 ms falls well inside it, and the lower bound of 250
    // ms leaves a little room for timer precision.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_EQ(request->error(), WebRequest::kTimedOut);
    EXPECT_TRUE(request->bytes().empty());
}

TEST_F(WebRequestTest, DroppingOrAbortingARunningRequestDoesNotWaitForTheTimeOut) {
    LoopbackHttpServer server({200, "", true, true, {}});
    WebRequestOptions options;
    options.timeoutSeconds = 60;

    auto aborted = WebRequest::Get(server.Url(), options);
    // Gives the request time to reach the server, which reads it and stays silent, so that Abort
    // meets a running transfer.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    aborted->Abort();
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), WebRequest::kAborted);

    const auto start = Clock::now();
    {
        auto dropped = WebRequest::Get(server.Url(), options);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }  // joins its worker
    // Destroying the aborted request falls inside the timed span too. The bound of 10 s is far
    // below the 60 s timeout, so waiting for that would fail the test.
    aborted.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

TEST_F(WebRequestTest, AConnectionRefusedIsAFailure) {
    int port = 0;
    {
        LoopbackHttpServer closed({200, "", true, false, {}});
        // The system picked this port for a server that is gone by the end of the block, so
        // nothing should be listening there.
        port = closed.port();
    }
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/");
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error(), "");
}

TEST_F(WebRequestTest, TheFirstResultHandedOverWins) {
    engine::testkit::PlatformFakes fakes;
    auto request = WebRequest::Get("http://example.com/a");
    ASSERT_EQ(fakes.web->PendingCount(), 1);
    // A transport that reports an error with a body: the body is dropped.
    EXPECT_TRUE(fakes.web->Answer({200, "broken", {'a', 'b'}}));
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->bytes().empty());
    // A second result is turned down: Finish returns false and the first error stands, though the
    // late one was a success.
    EXPECT_FALSE(fakes.web->started[0]->Finish(engine::testkit::ScriptedWebTransport::Ok("late")));
    EXPECT_EQ(request->error(), "broken");
}

}  // namespace
