// libFuzzer entry for the control records' codec: every input gives nothing (with its fault) or
// a record whose encoding is the input itself, byte for byte.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "netproto/ControlCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace netproto;
    ControlFault fault = ControlFault::None;
    auto record = ControlCodec::Decode(std::span(data, size), &fault);
    if (!record) {
        if (fault == ControlFault::None) std::abort();
        return 0;
    }
    const auto again = ControlCodec::Encode(*record);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    return 0;
}
