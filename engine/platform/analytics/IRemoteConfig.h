#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// One remote-configuration value: a flag, a whole number or a text.
using RemoteValue = std::variant<bool, std::int64_t, std::string>;
using RemoteValues = std::map<std::string, RemoteValue>;

enum class RemoteFetchStatus { Success, Failure, Cancelled };

// The remote-configuration part of the cloud service: defaults, a fetch of the server's values
// and their activation. Every `done` may run on a worker thread of the service.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void SetDefaults(const RemoteValues& defaults, std::function<void()> done) = 0;
    // Asks for the server's values; a cache expiry of 0 always asks the server.
    virtual void Fetch(double cacheExpirySeconds, std::function<void(RemoteFetchStatus)> done) = 0;
    // Makes the fetched values the ones read.
    virtual void Activate(std::function<void(bool activated)> done) = 0;
    // The active value of the key, else its default; none when neither exists.
    virtual std::optional<RemoteValue> Get(const std::string& key) const = 0;
};

}  // namespace engine
