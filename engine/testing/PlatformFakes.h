#pragma once

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Desktop.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/WebRequest.h"

namespace engine::testkit {

// Records every argument vector instead of starting a process.
class RecordingLauncher final : public ILauncher {
public:
    bool Launch(const std::vector<std::string>& argv) override {
        calls.push_back(argv);
        return result;
    }
    std::vector<std::vector<std::string>> calls;
    bool result = true;
};

// Web transfers that the test answers. An address given to Serve is answered as soon as it
// starts; any other stays pending until Answer.
class ScriptedWebTransport final : public IWebTransport {
public:
    std::thread Start(std::shared_ptr<WebTransfer> transfer) override {
        started.push_back(transfer);
        auto it = served.find(transfer->url());
        if (it != served.end()) transfer->Finish(it->second);
        return {};
    }

    void Serve(const std::string& url, WebResponse response) { served[url] = std::move(response); }
    static WebResponse Ok(const std::string& body, long code = 200) {
        return {code, {}, std::vector<std::uint8_t>(body.begin(), body.end())};
    }
    static WebResponse Fail(const std::string& error) { return {0, error, {}}; }

    // Answers the latest started transfer that is still pending.
    bool Answer(WebResponse response) {
        for (auto it = started.rbegin(); it != started.rend(); ++it)
            if (!(*it)->finished()) return (*it)->Finish(std::move(response));
        return false;
    }
    int PendingCount() const {
        int n = 0;
        for (const auto& t : started) n += t->finished() ? 0 : 1;
        return n;
    }

    std::vector<std::shared_ptr<WebTransfer>> started;
    std::map<std::string, WebResponse> served;
};

// Installs the fakes for one test and puts the real ones back after it.
class PlatformFakes {
public:
    PlatformFakes()
        : launcher(std::make_shared<RecordingLauncher>()),
          web(std::make_shared<ScriptedWebTransport>()) {
        Desktop::SetLauncher(launcher);
        WebRequest::SetTransport(web);
    }
    ~PlatformFakes() {
        Desktop::SetLauncher(nullptr);
        WebRequest::SetTransport(nullptr);
    }
    PlatformFakes(const PlatformFakes&) = delete;
    PlatformFakes& operator=(const PlatformFakes&) = delete;

    std::shared_ptr<RecordingLauncher> launcher;
    std::shared_ptr<ScriptedWebTransport> web;
};

}  // namespace engine::testkit
