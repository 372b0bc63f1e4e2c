#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/events/EventDelegate.h"
#include "engine/ui/events/UIEventReceiver.h"

namespace engine::ui {

class UILabel;

// A drop-down choice among text items. A click opens or closes the list; choosing an item sets
// the value, closes the list and runs the change list.
class UIPopupList : public Behaviour, public UIEventReceiver {
public:
    UIPopupList() = default;
    UIPopupList(const UIPopupList&) = default;

    std::vector<std::string> items;
    // Shows the chosen item when set.
    Ref<UILabel> textLabel;

    EventDelegateList onChange;
    // The popup whose change list runs now.
    static UIPopupList* current();

    const std::string& value() const { return mValue; }
    // The change list runs when the value changes and notify is set.
    void Set(const std::string& value, bool notify = true);
    void SetValue(const std::string& value) { Set(value, true); }
    // Index of the value among the items, -1 when it is none of them.
    int selectedIndex() const;
    // Chooses the item at the index; out of range does nothing.
    void SelectIndex(int index, bool notify = true);

    void AddItem(std::string item) { items.push_back(std::move(item)); }
    void Clear() { items.clear(); }

    bool isOpen() const { return mOpen; }
    void Open();
    void Close();

    void OnClick() override;
    void OnSelect(bool selected) override;

protected:
    void OnCloned(const CloneMap& map) override;

private:
    std::string mValue;
    bool mOpen = false;
};

}  // namespace engine::ui
