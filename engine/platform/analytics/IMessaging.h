#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// A push message: its data and, when it carries one, its notification.
struct PushMessage {
    std::map<std::string, std::string> data;
    bool hasNotification = false;
    std::string title;
    std::string body;
};

enum class TopicStatus { Subscribed, Failed, Cancelled };

// The push-messaging part of the cloud service.
class IMessaging {
public:
    virtual ~IMessaging() = default;
    // `done` may run on a worker thread of the service.
    virtual void SubscribeTopic(const std::string& topic, std::function<void(TopicStatus)> done) = 0;
    Event<std::string>& TokenReceived() { return mToken; }
    Event<PushMessage>& MessageReceived() { return mMessage; }

private:
    Event<std::string> mToken;
    Event<PushMessage> mMessage;
};

}  // namespace engine
