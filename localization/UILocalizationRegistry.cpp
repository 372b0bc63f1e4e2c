/*
 * Groups elements by row number so that one table lookup serves every element sharing a row. Add
 * appends to the row's list or opens a new one; Apply goes through the lists and passes the text
 * to each element still alive.
 */
#include "localization/UILocalizationRegistry.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "localization/SceneTextTable.h"
#include "localization/UILocalizationElement.h"

namespace vd {

void UILocalizationRegistry::Add(UILocalizationElement* element) {
    if (!element) return;
    // A linear search keeps the rows in order of first registration, which is also the order in
    // which Apply writes them.
    for (auto& [id, list] : mLists) {
        if (id == element->ID) {
            list.emplace_back(element);
            return;
        }
    }
    mLists.emplace_back(element->ID, List{engine::Ref<UILocalizationElement>(element)});
}

int UILocalizationRegistry::Count() const {
    int count = 0;
    for (const auto& entry : mLists) count += static_cast<int>(entry.second.size());
    return count;
}

void UILocalizationRegistry::Apply(const SceneTextTable& table, int language,
                                   std::string_view tableName) const {
    // SetText runs outside code, and an Add during the walk could reallocate the lists. Elements
    // added meanwhile wait for the next Apply.
    const auto snapshot = mLists;
    for (const auto& [id, list] : snapshot) {
        const std::string* text = table.Find(id, language);
        for (const auto& ref : list) {
            UILocalizationElement* element = ref.get();
            if (!element) continue;
            if (!text) {
                engine::Log::Warning("UILocalizationElement on '" + element->gameObject()->name() +
                                     "': row " + std::to_string(id) + " is outside the " +
                                     std::string(tableName) + " table (0-" +
                                     std::to_string(table.RowCount() - 1) + "); skipped");
                continue;
            }
            element->SetText(*text);
        }
    }
}

}  // namespace vd
