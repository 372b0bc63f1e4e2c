#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/platform/analytics/IMessaging.h"

namespace engine {

// The desktop has no push service: no token ever arrives and no message; a topic subscription
// is noted here and answers on a later frame. Tests raise tokens and messages through the
// events and may fail the subscription.
class DesktopMessaging final : public IMessaging {
public:
    void SubscribeTopic(const std::string& topic, std::function<void(TopicStatus)> done) override;
    void SetStatus(TopicStatus status) { mStatus = status; }
    const std::set<std::string>& Topics() const { return mTopics; }

private:
    std::set<std::string> mTopics;
    TopicStatus mStatus = TopicStatus::Subscribed;
};

}  // namespace engine
