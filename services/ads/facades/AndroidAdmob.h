#pragma once

#include "services/ads/facades/ZorvAdmob.h"

namespace vd {

// The older banner facade on Android: its ids come from the Android fields of the string keys.
class AndroidAdmob : public ZorvAdmob {
public:
    void RetreiveAdUnitIDs() override;
};

}  // namespace vd
