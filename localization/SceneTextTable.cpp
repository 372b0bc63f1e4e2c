/*
 * Looks texts up by row and language index, handing out a pointer into the table's own rows, so
 * the result is valid only while the table lives.
 */
#include "localization/SceneTextTable.h"

#include <cstddef>
#include <utility>

namespace vd {

SceneTextTable::SceneTextTable(std::vector<Row> rows) : mRows(std::move(rows)) {}

int SceneTextTable::RowCount() const {
    return static_cast<int>(mRows.size());
}

const std::string* SceneTextTable::Find(int row, int language) const {
    if (row < 0 || row >= RowCount()) return nullptr;
    if (language < 0 || language >= LocalizedTexts::LanguageCount) return nullptr;
    return &mRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(language)];
}

}  // namespace vd
