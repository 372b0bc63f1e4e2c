#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace vd {

class SceneTextTable;
class UILocalizationElement;

// The tagged elements of one table kind, listed by row in the order their rows first
// registered. It only grows; a destroyed element stays listed and is skipped.
class UILocalizationRegistry {
public:
    void Add(UILocalizationElement* element);
    int Count() const;

    // Writes the language's text of each element's row into it, walking a snapshot of the lists.
    // An element whose row lies outside the table is skipped with one log line. The language
    // must lie inside the table (the manager checks it).
    void Apply(const SceneTextTable& table, int language, std::string_view tableName) const;

private:
    using List = std::vector<engine::Ref<UILocalizationElement>>;
    std::vector<std::pair<int, List>> mLists;
};

}  // namespace vd
