#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/net/Address.h"
#include "engine/testing/SpawnedProcess.h"

namespace vd::duel {

// A vd-server process for tests: listening on 127.0.0.1 and a free port, its database in
// `dataDir`, its log in dataDir/server.log. Ended by its pid when the object goes.
class DuelServerProcess {
public:
    // None (with the log's text in `error`) when it did not come up within the deadline.
    static std::optional<DuelServerProcess> Start(const std::filesystem::path& dataDir, std::string* error = nullptr,
                                                  std::chrono::milliseconds deadline = std::chrono::seconds(10));

    const engine::net::Address& Address() const { return mAddress; }
    engine::testkit::SpawnedProcess& Process() { return mProcess; }
    // SIGTERM and the exit status (0 after a clean stop).
    int Stop() { return mProcess.Stop(); }
    void Kill();
    std::string Log() const { return mProcess.Output(); }

private:
    DuelServerProcess(engine::testkit::SpawnedProcess process, engine::net::Address address)
        : mProcess(std::move(process)), mAddress(std::move(address)) {}

    engine::testkit::SpawnedProcess mProcess;
    engine::net::Address mAddress;
};

// The path of the vd-server that was built with the tests.
std::filesystem::path ServerProgram();

// The port a starting tool wrote whole to its port file, once it has; none when the process
// ended or the deadline passed first.
std::optional<std::uint16_t> WaitForPortFile(engine::testkit::SpawnedProcess& process, const std::filesystem::path& file,
                                             std::chrono::milliseconds deadline);

}  // namespace vd::duel
