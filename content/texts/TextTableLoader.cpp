/*
 * Turns a text-table file into a SceneTextTable. Parse places rows by id, not by their order in
 * the file, fills untranslated cells with the English text, and sets the table only when no fault
 * was found. Result::ok() tests the table, so a failed read in LoadFile counts as failure too.
 */
#include "content/texts/TextTableLoader.h"

#include <cstddef>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"

namespace vd {

TextTableLoader::Result TextTableLoader::Parse(std::string_view text, std::string_view fileName,
                                               int rowCount) {
    Result result;
    FieldReader r{std::string(fileName)};
    const Field root = r.Parse(text);
    r.OnlyKnown(root, {"rows"});
    const Field rows = r.Array(root, "rows");

    // Sized up front so that a row can be stored by id. A rowCount below 0 gives an empty table;
    // cast to size_t it would ask for a huge one.
    std::vector<SceneTextTable::Row> table(rowCount > 0 ? static_cast<std::size_t>(rowCount) : 0);
    std::map<int, std::string> givenAt;  // row id -> the path that gave it
    for (std::size_t i = 0; i < r.Size(rows); ++i) {
        const Field row = r.Element(rows, i);
        if (!row.value->is_object()) {
            r.Fault(row.path, "must be an object");
            continue;
        }
        r.OnlyKnown(row, {"id", kLanguageKeys[0], kLanguageKeys[1], kLanguageKeys[2], kLanguageKeys[3],
                          kLanguageKeys[4], kLanguageKeys[5], kLanguageKeys[6], kLanguageKeys[7]});
        int id = -1;
        const bool idOk = r.Int(row, "id", id);
        // With a rowCount of 10, id 10 is refused, as ids run from 0 to 9; skipping the row keeps
        // the index into table in bounds.
        if (idOk && (id < 0 || id >= rowCount)) {
            r.IntBetween(FaultList::Join(row.path, "id"), id, 0, rowCount - 1);
            continue;
        }
        if (idOk) {
            // emplace leaves an existing entry alone, so the first row keeps the id: if rows[2]
            // and rows[5] both give 3, the fault is put on rows[5] and names rows[2].
            auto [it, fresh] = givenAt.emplace(id, row.path);
            if (!fresh) {
                r.Fault(FaultList::Join(row.path, "id"),
                        "row " + std::to_string(id) + " is given twice (also " + it->second + ")");
                continue;
            }
        }

        // The texts are read even when the id could not be, so that their faults show in the same
        // run.
        SceneTextTable::Row texts;
        r.String(row, kLanguageKeys[0], texts[0]);
        for (std::size_t language = 1; language < texts.size(); ++language) {
            const std::string_view key = kLanguageKeys[language];
            if (!r.Has(row, key)) {
                texts[language] = texts[0];  // not translated: the English text shows
                continue;
            }
            if (r.String(row, key, texts[language]) && texts[language].empty())
                r.Fault(FaultList::Join(row.path, key),
                        "must not be empty (leave it out to show the English text)");
        }
        if (idOk) table[static_cast<std::size_t>(id)] = std::move(texts);
    }
    // Without a usable rows array this search would add a fault for each id and bury the real one.
    if (rows) {
        for (int id = 0; id < rowCount; ++id)
            if (!givenAt.count(id)) r.Fault("rows", "row " + std::to_string(id) + " is missing");
    }

    result.errors = r.TakeFaults();
    if (result.errors.empty()) result.table = SceneTextTable(std::move(table));
    return result;
}

TextTableLoader::Result TextTableLoader::LoadFile(const std::filesystem::path& file, int rowCount) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string(), rowCount);
}

std::filesystem::path TextTableLoader::DefaultFolder() {
    return ContentFolder::Path() / "texts";
}

}  // namespace vd
