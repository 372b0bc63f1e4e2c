/*
 * Keeps one process-wide list, empty at first: Register replaces it whole, Load returns a
 * reference to it.
 */
#include "services/ads/AdConfigList.h"

#include <utility>

namespace vd {
namespace {
AdConfigList& Registered() {
    static AdConfigList sList;
    return sList;
}
}  // namespace

const AdConfigList& AdConfigList::Load() { return Registered(); }

void AdConfigList::Register(AdConfigList list) { Registered() = std::move(list); }

}  // namespace vd
