#pragma once

namespace vd {

// Whether the screen has a notch the interface must keep clear of. Our builds run in desktop
// windows, which have none.
struct ScreenNotch {
    static constexpr bool Present() { return false; }
};

}  // namespace vd
