/*
 * Records a topic only while mStatus is Subscribed, then posts the answer to the main thread, or
 * gives it directly without an engine.
 */
#include "engine/platform/analytics/DesktopMessaging.h"

#include <utility>

#include "engine/app/Engine.h"

namespace engine {

void DesktopMessaging::SubscribeTopic(const std::string& topic, std::function<void(TopicStatus)> done) {
    if (mStatus == TopicStatus::Subscribed) mTopics.insert(topic);
    if (!done) return;
    // Copied, so a later SetStatus leaves this answer alone.
    const TopicStatus status = mStatus;
    if (Engine* engine = Engine::CurrentOrNull()) engine->PostToMainThread([done = std::move(done), status] { done(status); });
    else done(status);
}

}  // namespace engine
