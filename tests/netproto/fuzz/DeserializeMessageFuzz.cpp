// libFuzzer entry for the frame codec: every input gives nothing or a message that keeps the
// frame rules, and a decoded message encodes again without fault.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "netproto/FrameRules.h"
#include "netproto/RtmDataManipulator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace netproto;
    std::uint8_t target = 0;
    FrameFault fault = FrameFault::None;
    auto message = RtmDataManipulator::DeserializeMessage(std::span(data, size), target, &fault);
    if (!message) {
        if (fault == FrameFault::None) std::abort();
        return 0;
    }
    const MessageKindInfo* kind = RtmDataManipulator::Find(message->MessageId());
    if (!kind || !kind->TargetAllowed(target) || size < kind->FrameSize()) std::abort();
    if (const auto* s = message->As<PlayerState>(); s && !FrameRules::InRange(*s)) std::abort();
    if (const auto* f = message->As<FinishInfo>(); f && !std::isfinite(f->Time)) std::abort();
    if (RtmDataManipulator::SerializeMessage(*message, target).size() != kind->FrameSize()) std::abort();
    return 0;
}
