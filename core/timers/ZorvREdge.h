#pragma once

namespace vd {

// True exactly at the rising edge of a signal.
class ZorvREdge {
public:
    bool IsRised(bool val) {
        const bool rised = val && !mVal;
        mVal = val;
        return rised;
    }

private:
    bool mVal = false;
};

}  // namespace vd
