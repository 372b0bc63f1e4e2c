#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizedTexts.h"

namespace vd {

// One of the two text tables of the scenes' tagged labels: rows of eight texts, one per language
// index. The tables are data (content/texts), read and checked at start-up and registered as the
// data assets named below; the scene's UILocalizationManager takes them from there.
class SceneTextTable {
public:
    using Row = std::array<std::string, LocalizedTexts::LanguageCount>;

    static constexpr int kMenuRowCount = 171;  // the scene "Menu"
    static constexpr int kGUIRowCount = 39;    // every other scene
    static constexpr std::string_view kMenuAsset = "Texts/Menu";
    static constexpr std::string_view kGUIAsset = "Texts/GUI";

    SceneTextTable() = default;
    explicit SceneTextTable(std::vector<Row> rows);

    int RowCount() const;
    // Nothing when the row or the language lies outside the table.
    const std::string* Find(int row, int language) const;

private:
    std::vector<Row> mRows;
};

}  // namespace vd
