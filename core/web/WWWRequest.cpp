/*
 * Waits on a web request from a routine, adding up scaled frame time until the request is done or
 * the time-out has passed. The query methods read the held request's state and give false or empty
 * values once Reset has dropped it.
 */
#include "core/web/WWWRequest.h"

#include <stdexcept>

#include "engine/time/Time.h"

namespace vd {

WWWRequest::WWWRequest(engine::WebRequestPtr request, float aTimeout)
    : wwwRequest(std::move(request)), timeout(aTimeout) {
    if (!wwwRequest) throw std::invalid_argument("wwwRequest");
}

bool WWWRequest::MoveNext() {
    if (!wwwRequest) return false;
    requestDuration += engine::Time::deltaTime();
    if (wwwRequest->isDone()) return false;
    // A sum equal to the limit still waits: with 30 s, 30.0 goes on and 30.1 ends.
    return requestDuration <= timeout;
}

engine::Routine WWWRequest::Wait() {
    while (MoveNext()) co_await engine::NextFrame{};
}

bool WWWRequest::Completed() const { return wwwRequest && wwwRequest->succeeded(); }
bool WWWRequest::isDone() const { return wwwRequest && wwwRequest->isDone(); }
std::string WWWRequest::url() const { return wwwRequest ? wwwRequest->url() : std::string(); }
std::string WWWRequest::error() const {
    return wwwRequest ? wwwRequest->error() : std::string();
}

std::optional<std::string> WWWRequest::text() const {
    if (!Completed()) return std::nullopt;
    return wwwRequest->text();
}

void WWWRequest::Reset() {
    wwwRequest.reset();
    timeout = 0;
    requestDuration = 0;
}

}  // namespace vd
