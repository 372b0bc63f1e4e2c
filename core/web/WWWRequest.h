#pragma once

#include <optional>
#include <string>

#include "engine/platform/WebRequest.h"
#include "engine/time/Routine.h"

namespace vd {

// Lets a routine wait for a web request, with a time-out in scaled game time. The time-out only
// ends the wait: the request goes on, and the caller decides from the request's own state.
class WWWRequest {
public:
    static constexpr float DEFAULT_TIMEOUT_SECONDS = 30.0f;

    // A missing request is a caller's mistake: std::invalid_argument naming "wwwRequest".
    explicit WWWRequest(engine::WebRequestPtr request)
        : WWWRequest(std::move(request), DEFAULT_TIMEOUT_SECONDS) {}
    WWWRequest(engine::WebRequestPtr request, float timeout);

    // One wait step, once per frame: true while the wait goes on.
    bool MoveNext();
    // The wait as a routine step: co_await wait.Wait(). The object must outlive the wait.
    engine::Routine Wait();

    bool Completed() const;  // done without an error
    bool isDone() const;
    std::string url() const;
    std::string error() const;
    // The request's text once Completed, else nothing.
    std::optional<std::string> text() const;

    // Forgets the request; a wait on a reset object ends at its next step.
    void Reset();

    engine::WebRequestPtr wwwRequest;
    float timeout = DEFAULT_TIMEOUT_SECONDS;
    float requestDuration = 0;
};

}  // namespace vd
