/*
 * Exercises the request wait object, the picture loader with its cache, Base64, the shared
 * connection check and the share call against a scripted web transport, a recording launcher and
 * an in-memory preference store. A test starts a request, scripts its outcome, then steps the
 * engine fixture so that routines resume and callbacks run. An outcome is either registered for an
 * address beforehand with Serve or given to a request already started with Answer. The two fixture
 * arguments are the real seconds per frame and the time scale, so game time and real time differ
 * wherever the scale is not 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/Base64.h"
#include "core/web/URLLoader.h"
#include "core/web/WWWRequest.h"
#include "core/web/ZorvSharing.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/PlatformFakes.h"
#include "tests/core/TimingHost.h"

using engine::Time;
using engine::WebRequest;
using engine::testkit::EngineFixture;
using engine::testkit::PlatformFakes;
using engine::testkit::ScriptedWebTransport;
using vd::URLLoader;
using vd::WWWRequest;
using vd::testing::TimingHost;

namespace {

class WebLoadingTest : public ::testing::Test {
protected:
    // Each test gets a fresh in-memory store, so a picture cached by one test cannot satisfy a
    // load in another.
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    }
    PlatformFakes fakes;
};

// Takes the shared pointer by value so that the coroutine frame keeps the request alive across its
// suspensions. `endedAt` points at a local of the test and must outlive the routine. The tests
// start it at -1, so a negative value means the wait has not ended.
engine::Routine WaitOn(std::shared_ptr<WWWRequest> wait, double* endedAt) {
    co_await wait->Wait();
    *endedAt = Time::realtimeSinceStartup();
}

// Width and height differ and the marked pixel sits in the far corner, at (2, 1), so a decode that
// swapped the axes or lost the last column would show up.
std::vector<std::uint8_t> SmallPng() {
    engine::Texture2D texture(3, 2);
    texture.SetPixel32(2, 1, engine::Color32(10, 20, 30, 255));
    return texture.EncodeToPNG();
}

engine::WebResponse Bytes(std::vector<std::uint8_t> bytes, long code = 200) {
    return {code, {}, std::move(bytes)};
}

// --- the wait object ---

TEST_F(WebLoadingTest, TheWaitEndsWhenTheRequestFinishesAndCountsScaledTime) {
    EngineFixture fx(0.02, 1.2f);
    auto* host = TimingHost::Create();
    fx.Step();
    auto wait = std::make_shared<WWWRequest>(WebRequest::Get("http://example.com/config.txt"));
    double endedAt = -1;
    host->StartRoutine(WaitOn(wait, &endedAt));
    // Nine further frames without an answer: the wait must still be pending, and the text absent
    // rather than empty.
    fx.Step(9);
    EXPECT_LT(endedAt, 0);
    EXPECT_FALSE(wait->isDone());
    EXPECT_EQ(wait->text(), std::nullopt);

    fakes.web->Answer(ScriptedWebTransport::Ok("100;0;100;0;0:40:0"));
    fx.Step();
    EXPECT_GE(endedAt, 0);
    EXPECT_TRUE(wait->Completed());
    EXPECT_EQ(wait->text(), "100;0;100;0;0:40:0");
    EXPECT_EQ(wait->url(), "http://example.com/config.txt");
    // The first step ran in the starting frame (the engine's first, 1/60 s × 1.2), then one
    // step per frame of 0.02 s × 1.2.
    EXPECT_NEAR(wait->requestDuration, 0.02f + 10 * 0.024f, 1e-4);
}

TEST_F(WebLoadingTest, AServerThatNeverAnswersEndsTheWaitAfterThirtyScaledSeconds) {
    EngineFixture fx(0.1, 1.2f);
    auto* host = TimingHost::Create();
    const double start = Time::realtimeSinceStartup();
    auto wait = std::make_shared<WWWRequest>(WebRequest::Get("https://example.com/slow"));
    double endedAt = -1;
    host->StartRoutine(WaitOn(wait, &endedAt));
    // 400 frames of 0.1 s allow 40 s of real time, well past the expected 25 s, so a wait that
    // fails to time out fails here instead of looping for ever.
    ASSERT_TRUE(fx.StepUntil([&] { return endedAt >= 0; }, 400));
    // 30 s of game time at 1.2 is 25 s of real time; the wait ends on the step past it.
    EXPECT_NEAR(endedAt - start, 25.0, 0.15);
    // After a timeout both flags are false. A transport error instead leaves isDone true and
    // Completed false, as the next test shows, so isDone alone does not mean success.
    EXPECT_FALSE(wait->isDone());
    EXPECT_FALSE(wait->Completed());
    EXPECT_EQ(wait->text(), std::nullopt);
    // The request itself goes on.
    EXPECT_FALSE(fakes.web->started[0]->stopRequested());
}

TEST_F(WebLoadingTest, AnErrorEndsTheWaitAtOnceAndPausedTimeNeverTimesOut) {
    EngineFixture fx(0.1, 0.00001f);
    auto* host = TimingHost::Create();
    auto wait = std::make_shared<WWWRequest>(WebRequest::Get("https://example.com/a"), 30.0f);
    double endedAt = -1;
    host->StartRoutine(WaitOn(wait, &endedAt));
    // 100 real seconds at a scale of 0.00001 add about 0.001 s of game time, far below the 30 s
    // limit. A timeout counted in real time would have ended the wait here.
    fx.StepSeconds(100);
    EXPECT_LT(endedAt, 0);  // paused: game time hardly moves

    fakes.web->Answer(ScriptedWebTransport::Fail("couldn't connect"));
    fx.Step();
    EXPECT_GE(endedAt, 0);
    EXPECT_TRUE(wait->isDone());
    EXPECT_FALSE(wait->Completed());
    EXPECT_EQ(wait->error(), "couldn't connect");
    EXPECT_EQ(wait->text(), std::nullopt);
}

TEST_F(WebLoadingTest, AMissingRequestIsRefusedAndResetForgetsTheRequest) {
    try {
        // The null request is refused in the constructor, and the exception's text is exactly the
        // argument's name.
        WWWRequest wait(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "wwwRequest");
    }
    EngineFixture fx;
    WWWRequest wait(WebRequest::Get("http://example.com/"), 5.0f);
    fx.Step();
    EXPECT_TRUE(wait.MoveNext());
    // Reset drops the request and zeroes both the limit and the elapsed time, so the object cannot
    // be waited on again as it stands.
    wait.Reset();
    EXPECT_EQ(wait.wwwRequest, nullptr);
    EXPECT_EQ(wait.timeout, 0.0f);
    EXPECT_EQ(wait.requestDuration, 0.0f);
    EXPECT_FALSE(wait.MoveNext());  // a reset wait ends instead of reading a missing request
    EXPECT_FALSE(wait.isDone());
    EXPECT_EQ(wait.text(), std::nullopt);
}

// --- pictures ---

TEST_F(WebLoadingTest, LoadTextureDecodesAPictureAndGivesNothingForAnyFailure) {
    EngineFixture fx;
    auto* loader = URLLoader::Instance();
    // The answer is registered before the load starts, so a single frame is enough to deliver it.
    fakes.web->Serve("https://example.com/avatar.png", Bytes(SmallPng()));
    engine::Texture2DPtr picture;
    int calls = 0;
    loader->LoadTexture("https://example.com/avatar.png", [&](engine::Texture2DPtr t) {
        picture = t;
        ++calls;
    });
    fx.Step();
    ASSERT_EQ(calls, 1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
    EXPECT_EQ(picture->GetPixel32(2, 1), engine::Color32(10, 20, 30, 255));

    struct Case {
        const char* url;
        engine::WebResponse response;
    };
    auto png = SmallPng();
    // The 404 case carries a valid picture, so its status alone has to make it fail. The truncated
    // case keeps 20 bytes: the PNG signature, the header chunk's length and type, and the width,
    // but not the height.
    const std::vector<Case> failures = {
        {"https://example.com/empty", Bytes({})},
        {"https://example.com/garbage", Bytes({'<', 'h', 't', 'm', 'l', '>'})},
        {"https://example.com/truncated", Bytes({png.begin(), png.begin() + 20})},
        {"https://example.com/missing", Bytes(png, 404)},
        {"https://example.com/error", ScriptedWebTransport::Fail("timed out")},
    };
    for (const auto& c : failures) fakes.web->Serve(c.url, c.response);
    std::vector<std::string> urls;
    for (const auto& c : failures) urls.push_back(c.url);
    // This address has no scripted answer, and the load must still report back with no picture.
    urls.push_back("file:///home/player/picture.png");
    for (const auto& url : urls) {
        bool called = false;
        // Starts as a real texture, so finding null afterwards proves that the callback delivered
        // null and was not merely skipped.
        engine::Texture2DPtr got = std::make_shared<engine::Texture2D>();
        loader->LoadTexture(url, [&](engine::Texture2DPtr t) {
            called = true;
            got = t;
        });
        fx.Step(2);
        EXPECT_TRUE(called) << url;
        EXPECT_EQ(got, nullptr) << url;
    }
}

TEST_F(WebLoadingTest, ADownloadWhoseLoaderIsDestroyedNeverCallsBack) {
    EngineFixture fx;
    auto* loader = URLLoader::Instance();
    bool called = false;
    loader->LoadTexture("https://example.com/avatar.png", [&](engine::Texture2DPtr) { called = true; });
    fx.Step();
    // Destroying the loader's object while the download is in flight must also stop the request.
    // The answer that follows then has nobody to reach, which matters to callers whose callbacks
    // capture objects that may be gone.
    engine::Destroy(loader->gameObject());
    fakes.web->Answer(Bytes(SmallPng()));
    fx.Step(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(fakes.web->started[0]->stopRequested());
}

TEST_F(WebLoadingTest, TheCachedVariantKeepsThePictureAsBase64Png) {
    EngineFixture fx;
    auto* loader = URLLoader::Instance();
    auto& store = engine::PlayerPrefs::Store();
    // The loader stores a picture under a fixed prefix followed by the caller's key, here
    // "player7". Changing the prefix would orphan the pictures already stored.
    const std::string key = "12azxc53xz_player7";
    int got = 0, nothing = 0;
    // The conditional yields one of the two counters as an lvalue, so a null picture increments
    // `nothing` and a real one increments `got`.
    auto count = [&](engine::Texture2DPtr t) { ++(t ? got : nothing); };

    // No key or no address: nothing, at once, without a request.
    loader->LoadTextureCached("https://example.com/a.png", "", count, false);
    loader->LoadTextureCached("", "player7", count, false);
    EXPECT_EQ(nothing, 2);
    EXPECT_TRUE(fakes.web->started.empty());

    // A failed download leaves the cache alone.
    fakes.web->Serve("https://example.com/a.png", ScriptedWebTransport::Fail("offline"));
    loader->LoadTextureCached("https://example.com/a.png", "player7", count, false);
    fx.Step();
    // Two refused calls plus this failed download make three.
    EXPECT_EQ(nothing, 3);
    EXPECT_FALSE(store.HasKey(key));

    fakes.web->Serve("https://example.com/a.png", Bytes(SmallPng()));
    // Not forced, yet it goes to the network because the failed attempt stored nothing under the
    // key.
    loader->LoadTextureCached("https://example.com/a.png", "player7", count, false);
    fx.Step();
    EXPECT_EQ(got, 1);
    const std::string stored = store.GetString(key);
    auto decoded = vd::Base64::Decode(stored);
    ASSERT_TRUE(decoded);
    // These eight bytes are the PNG signature, so the stored text holds an encoded picture, not
    // raw pixels.
    EXPECT_EQ(std::vector<std::uint8_t>(decoded->begin(), decoded->begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));

    // From the cache: no request, the same picture.
    const auto requests = fakes.web->started.size();
    engine::Texture2DPtr cached;
    loader->LoadTextureCached("https://example.com/a.png", "player7",
                              [&](engine::Texture2DPtr t) { cached = t; }, false);
    // No frame was stepped since the call, so a cache hit must run its callback before
    // LoadTextureCached returns.
    EXPECT_EQ(fakes.web->started.size(), requests);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->width(), 3);
    EXPECT_EQ(cached->GetPixel32(2, 1), engine::Color32(10, 20, 30, 255));

    // Forced: downloads again.
    loader->LoadTextureCached("https://example.com/a.png", "player7", count, true);
    EXPECT_EQ(fakes.web->started.size(), requests + 1);

    // A stored text that is not a picture gives nothing, as does an empty one.
    for (const char* bad : {"not base64!", "AAAA", ""}) {
        // "not base64!" fails to decode, while "AAAA" decodes properly to three zero bytes and
        // then fails as a picture, so both stages are covered.
        store.SetString(key, bad);
        bool called = false;
        engine::Texture2DPtr t = std::make_shared<engine::Texture2D>();
        loader->LoadTextureCached("https://example.com/a.png", "player7",
                                  [&](engine::Texture2DPtr p) {
                                      called = true;
                                      t = p;
                                  },
                                  false);
        EXPECT_TRUE(called) << bad;
        EXPECT_EQ(t, nullptr) << bad;
    }
}

TEST_F(WebLoadingTest, Base64RoundTripsAndRefusesMalformedText) {
    const std::vector<std::uint8_t> bytes{0, 1, 2, 253, 254, 255, 'a'};
    // Lengths 0 to 7 cover each remainder modulo 3, and so each padding: 3 bytes need none, 2 need
    // one sign and 1 needs two.
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + n);
        auto text = vd::Base64::Encode(part);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(vd::Base64::Decode(text), part);
    }
    // 'M' and 'a' are 0x4D 0x61, which split into the six-bit groups 19, 22 and 4 (the last filled
    // with two zero bits): T, W, E, then one padding sign.
    EXPECT_EQ(vd::Base64::Encode(std::vector<std::uint8_t>{'M', 'a'}), "TWE=");
    // In order: missing padding, a letter after padding, one letter that cannot fill a byte,
    // padding in mid-text, a line break, and a character from the URL-safe alphabet.
    for (const char* bad : {"TWE", "TW=E", "T===", "TWE=TWE=", "TW\nE=", "TWE-"})
        EXPECT_EQ(vd::Base64::Decode(bad), std::nullopt) << bad;
}

// --- connectivity ---

TEST_F(WebLoadingTest, ConnectionChecksShareOneRequestAndThenForgetTheirListeners) {
    EngineFixture fx(0.1, 1.2f);
    auto* loader = URLLoader::Instance();
    std::vector<std::string> heard;
    loader->CheckInternetConnection("https://example.com/ping",
                                    [&](bool ok) { heard.push_back(ok ? "a ok" : "a fail"); });
    // The second caller joins the check in progress: its address is not requested, and it receives
    // the outcome for the first one.
    loader->CheckInternetConnection("https://example.com/other",
                                    [&](bool ok) { heard.push_back(ok ? "b ok" : "b fail"); });
    EXPECT_TRUE(loader->mCheckingConnection);
    ASSERT_EQ(fakes.web->started.size(), 1u);
    EXPECT_EQ(fakes.web->started[0]->url(), "https://example.com/ping");
    fakes.web->Answer(ScriptedWebTransport::Ok(""));  // an empty answer still connects
    fx.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"a ok", "b ok"}));
    EXPECT_FALSE(loader->onCheckInternetConnectionEvent.HasSubscribers());
    EXPECT_FALSE(loader->mCheckingConnection);

    // An error, and a server that never answers within 30 s of game time: false.
    heard.clear();
    loader->CheckInternetConnection("https://example.com/ping",
                                    [&](bool ok) { heard.push_back(ok ? "c ok" : "c fail"); });
    fakes.web->Answer(ScriptedWebTransport::Fail("no route"));
    fx.Step();
    loader->CheckInternetConnection("https://example.com/ping",
                                    [&](bool ok) { heard.push_back(ok ? "d ok" : "d fail"); });
    // At a scale of 1.2 this is 29.76 s of game time, just under the limit. The further 0.5 s
    // brings it to 30.36 s, and the unanswered check reports failure.
    fx.StepSeconds(24.8);
    EXPECT_EQ(heard, (std::vector<std::string>{"c fail"}));
    fx.StepSeconds(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"c fail", "d fail"}));
}

TEST_F(WebLoadingTest, AListenerThatChecksAgainFromItsHandlerHearsTheNewCheck) {
    EngineFixture fx;
    auto* loader = URLLoader::Instance();
    std::vector<std::string> heard;
    loader->CheckInternetConnection("https://example.com/ping", [&](bool ok) {
        heard.push_back(ok ? "first ok" : "first fail");
        // The handler starts a new check while the old one is still being reported. The loader
        // must accept it as a separate request, without passing it the old outcome or dropping its
        // listener when the first check's listeners are cleared.
        loader->CheckInternetConnection("https://example.com/ping", [&](bool again) {
            heard.push_back(again ? "again ok" : "again fail");
        });
    });
    fakes.web->Answer(ScriptedWebTransport::Fail("offline"));
    fx.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"first fail"}));
    ASSERT_EQ(fakes.web->started.size(), 2u);
    fakes.web->Answer(ScriptedWebTransport::Ok("pong"));
    fx.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"first fail", "again ok"}));
    EXPECT_FALSE(loader->onCheckInternetConnectionEvent.HasSubscribers());
}

// --- sharing ---

TEST_F(WebLoadingTest, SharingHandsTheTextsToTheLauncherAndSwallowsFailures) {
    engine::LogCapture log;
    vd::ZorvSharing::Share("Share", "Vantor Dash", "I drove 12 km! https://example.com/store");
    ASSERT_EQ(fakes.launcher->calls.size(), 1u);
    // Subject and body are percent-encoded, so spaces, "!", ":" and "/" become %20, %21, %3A and
    // %2F. A raw "&" in a text would otherwise begin a new mailto field. The first argument does
    // not appear in the command.
    EXPECT_EQ(fakes.launcher->calls[0],
              (std::vector<std::string>{
                  "xdg-open", "mailto:?subject=Vantor%20Dash&body=I%20drove%2012%20km%21%20"
                              "https%3A%2F%2Fexample.com%2Fstore"}));
    EXPECT_TRUE(log.Contains("share call start"));
    EXPECT_TRUE(log.Contains("share call end"));

    struct Throwing final : engine::ILauncher {
        bool Launch(const std::vector<std::string>&) override {
            throw std::runtime_error("launcher broke");
        }
    };
    engine::Desktop::SetLauncher(std::make_shared<Throwing>());
    // Drops the lines of the first share, so the warning found below can only come from the
    // throwing launcher.
    log.Clear();
    EXPECT_NO_THROW(vd::ZorvSharing::Share("a", "b", "c"));
    bool warned = false;
    for (const auto& [level, line] : log.Lines())
        warned |= level == engine::LogLevel::Warning && line == "launcher broke";
    EXPECT_TRUE(warned);
}

}  // namespace
