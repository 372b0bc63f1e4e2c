#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vd {

// The garage's car bar and the career list's level bar, as their screens use them.
class IItemSelectInterface {
public:
    using ItemHandler = std::function<void(std::string_view)>;
    virtual ~IItemSelectInterface() = default;
    // Raised with an item's name when the player clicks it; the token unsubscribes.
    virtual int SubscribeItemSelected(ItemHandler handler) = 0;
    virtual void UnsubscribeItemSelected(int token) = 0;
    // Centres the named item and marks it; raises nothing. An unknown name changes nothing.
    virtual void SelectItem(std::string_view name, bool withAnimation) = 0;
};

}  // namespace vd
