/*
 * Starts a vd-server on a port the system picks and learns that port from a file the server
 * writes. Start removes the old port file, spawns the program and polls through WaitForPortFile;
 * only a port read in time gives an object.
 */
#include "duel/DuelServerProcess.h"

#include <csignal>
#include <fstream>
#include <thread>

namespace vd::duel {

std::filesystem::path ServerProgram() { return VD_SERVER_PATH; }

std::optional<std::uint16_t> WaitForPortFile(engine::testkit::SpawnedProcess& process, const std::filesystem::path& file,
                                             std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < until && process.Running()) {
        // Opened afresh at each poll, since the file may not exist yet. A missing, empty or
        // non-numeric file fails the extraction and costs one more 10 ms sleep.
        std::ifstream in(file);
        int port = 0;
        if (in >> port && port > 0 && port < 65536) return static_cast<std::uint16_t>(port);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

std::optional<DuelServerProcess> DuelServerProcess::Start(const std::filesystem::path& dataDir, std::string* error,
                                                          std::chrono::milliseconds deadline) {
    std::filesystem::create_directories(dataDir);
    const auto portFile = dataDir / "port";
    // A server restarted on the same folder would otherwise be given the previous server's port,
    // read before the new one has written its own.
    std::filesystem::remove(portFile);
    auto process = engine::testkit::SpawnedProcess::Start(
        {{ServerProgram().string(), "--listen", "127.0.0.1:0", "--port-file", portFile.string(), "--data-dir",
          dataDir.string()},
         {},
         dataDir / "server.log"});
    if (!process) {
        if (error) *error = "cannot start " + ServerProgram().string();
        return std::nullopt;
    }
    if (const auto port = WaitForPortFile(*process, portFile, deadline))
        return DuelServerProcess(std::move(*process), engine::net::Address{"127.0.0.1", *port});
    if (error) *error = "vd-server did not come up: " + process->Output();
    return std::nullopt;
}

void DuelServerProcess::Kill() {
    mProcess.Signal(SIGKILL);
    mProcess.Wait(std::chrono::seconds(5));
}

}  // namespace vd::duel
