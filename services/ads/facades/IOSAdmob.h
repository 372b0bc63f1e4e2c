#pragma once

#include "services/ads/facades/ZorvAdmob.h"

namespace vd {

// The older banner facade on iOS: its ids come from the iOS fields of the string keys.
class IOSAdmob : public ZorvAdmob {
public:
    void RetreiveAdUnitIDs() override;
};

}  // namespace vd
