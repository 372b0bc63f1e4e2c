/*
 * Reads the notification list from JSON, checks its fields and registers the result as one shared
 * NotificationData. RegisterAll runs LoadFile, LoadFile runs Parse, and the list is registered
 * only when no fault was recorded.
 */
#include "content/services/NotificationDataLoader.h"

#include <nlohmann/json.hpp>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "engine/core/Log.h"

namespace vd {
namespace {
// The upper limit for both times, in seconds: 365 * 24 * 3600 = 31,536,000, a whole number that a
// float holds exactly.
constexpr float kYear = 365.0f * 24 * 3600;
}

NotificationDataLoader::Result NotificationDataLoader::Parse(std::string_view text, std::string_view fileName) {
    Result result;
    // Made before the text is parsed, so a result of Parse has a list object even when there are
    // faults; after a failed read in LoadFile, data is still null.
    result.data = std::make_shared<NotificationData>();
    FieldReader r{std::string(fileName)};
    const Field root = r.Parse(text);
    r.OnlyKnown(root, {"notifications"});
    const Field list = r.Array(root, "notifications");
    for (std::size_t i = 0; i < r.Size(list); ++i) {
        const Field e = r.Element(list, i);
        if (!e.value->is_object()) {
            r.Fault(e.path, "must be an object");
            continue;
        }
        r.OnlyKnown(e, {"title", "message", "delay", "repeat", "repeatInterval"});
        NotificationData::NotificationItem item;
        if (r.String(e, "title", item.notificationTitle))
            r.NotEmpty(FaultList::Join(e.path, "title"), item.notificationTitle);
        if (r.String(e, "message", item.notificationMessage))
            r.NotEmpty(FaultList::Join(e.path, "message"), item.notificationMessage);
        if (r.Float(e, "delay", item.delayInSeconds, 10.0f))
            r.Between(FaultList::Join(e.path, "delay"), item.delayInSeconds, 0, kYear);
        r.Bool(e, "repeat", item.repeat, false);
        // The interval is checked even when repeat is false, so an entry that does not repeat
        // still fails the file with a repeatInterval of 0.5. The lower limit is 1 second here, not
        // 0 as for the delay.
        if (r.Float(e, "repeatInterval", item.repeatInterval, 60.0f))
            r.Between(FaultList::Join(e.path, "repeatInterval"), item.repeatInterval, 1, kYear);
        result.data->notifications.push_back(std::move(item));
    }
    result.errors = r.TakeFaults();
    if (!result.errors.empty()) result.data->notifications.clear();
    return result;
}

NotificationDataLoader::Result NotificationDataLoader::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string());
}

bool NotificationDataLoader::RegisterAll(const std::filesystem::path& folder) {
    Result result = LoadFile(folder / std::string(kFile));
    for (const auto& fault : result.errors) engine::Log::Error(fault);
    if (!result.ok()) return false;
    NotificationData::Register(std::move(result.data));
    return true;
}

bool NotificationDataLoader::RegisterAll() { return RegisterAll(ContentFolder::Path() / "services"); }

}  // namespace vd
