#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/notifications/NotificationData.h"

namespace vd {

// The notification list, authored in content/services/NotificationData.json:
//
//   {"notifications": [{"title": "...", "message": "...", "delay": 86400,
//                       "repeat": false, "repeatInterval": 60}]}
//
// Each field but the title and the message is optional (delay 10 s, no repeat, every 60 s);
// delays and intervals are seconds between 0 and a year.
class NotificationDataLoader {
public:
    static constexpr std::string_view kFile = "NotificationData.json";

    struct Result {
        std::shared_ptr<NotificationData> data;
        std::vector<std::string> errors;
        bool ok() const { return errors.empty(); }
    };
    static Result Parse(std::string_view text, std::string_view fileName);
    static Result LoadFile(const std::filesystem::path& file);

    // Loads, checks and registers the list; on any fault logs them all and returns false.
    static bool RegisterAll(const std::filesystem::path& folder);
    static bool RegisterAll();  // <content folder>/services
};

}  // namespace vd
