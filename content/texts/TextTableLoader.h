#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/SceneTextTable.h"

namespace vd {

// Reads and checks a text-table file of the tagged labels:
//   {"rows": [{"id": 0, "en": "NEXT"}, {"id": 6, "en": "...", "tr": "...", ...}, ...]}
// Every row from 0 to the table's last is given once, with its English text ("" for a row that
// labels nothing). Another language may be left out; that cell shows the English text. A
// language that is given must not be empty. Faults name file and field
// ("MenuTexts.json: rows[12].tr: must be a text").
class TextTableLoader {
public:
    // The file keys of the languages, in language-index order.
    static constexpr std::array<std::string_view, LocalizedTexts::LanguageCount> kLanguageKeys{
        "en", "tr", "de", "fr", "es", "pt-BR", "pt-PT", "ru"};

    struct Result {
        std::optional<SceneTextTable> table;  // set only when there was no fault
        std::vector<std::string> errors;
        bool ok() const { return table.has_value(); }
    };

    // One file's text with the table's row count; fileName is used for the messages.
    static Result Parse(std::string_view text, std::string_view fileName, int rowCount);
    static Result LoadFile(const std::filesystem::path& file, int rowCount);

    // The folder of the text tables: <content folder>/texts, with MenuTexts.json and
    // GUITexts.json.
    static std::filesystem::path DefaultFolder();
    static constexpr std::string_view kMenuFile = "MenuTexts.json";
    static constexpr std::string_view kGUIFile = "GUITexts.json";
};

}  // namespace vd
