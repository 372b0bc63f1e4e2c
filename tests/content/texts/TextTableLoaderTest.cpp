/*
 * Checks the path of the game's texts from JSON through TextTableLoader to a SceneTextTable, and
 * on to the data assets that TextTables registers. A text is looked up by row id and language
 * number, and a translation left out of a row shows the English text instead. The first tests hold
 * the files of the default folder to fixed contents, the next give Parse small texts, and the last
 * register whole folders. Those work with a copy in the temporary directory, so files can be
 * damaged without touching the real ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/texts/TextTableLoader.h"
#include "content/texts/TextTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "localization/SceneTextTable.h"
#include "tests/content/ContentFileSupport.h"

namespace vd {
namespace {

using json = nlohmann::json;

using testing::ReadText;

using testing::Joined;

// Gives back an empty table when loading fails, so the missing result is not dereferenced and the
// test can go on. ASSERT cannot be used here, since it returns without a value and this function
// has to return one.
SceneTextTable LoadShipped(std::string_view file, int rows) {
    auto result = TextTableLoader::LoadFile(TextTableLoader::DefaultFolder() / file, rows);
    EXPECT_TRUE(result.ok()) << Joined(result.errors);
    return result.ok() ? *result.table : SceneTextTable();
}

// Turns a missing cell into a text that differs from an empty one, so a wrong index does not pass
// for a blank row. The fallback is static because a reference to it is returned.
const std::string& Cell(const SceneTextTable& table, int row, int language) {
    static const std::string none = "<none>";
    const std::string* text = table.Find(row, language);
    return text ? *text : none;
}

constexpr int kEn = 0, kTr = 1, kDe = 2, kFr = 3, kEs = 4, kPtBr = 5, kPtPt = 6, kRu = 7;

// Every row is written with its id and English text; the row that labels nothing is empty in
// every language, every other cell holds a text (the garage's tabs, buttons and price caption
// took the other rows that once labelled nothing).
TEST(TextTables, ShippedTablesHaveEveryRowInEveryLanguage) {
    struct Shipped {
        std::string_view file;
        int rows;
        std::set<int> free;
        std::set<int> portugueseDiffer;
    };
    for (const Shipped& s : {Shipped{TextTableLoader::kMenuFile, SceneTextTable::kMenuRowCount, {116},
                                     {29, 70, 92, 94, 96}},
                             Shipped{TextTableLoader::kGUIFile, 39, {}, {}}}) {
        SCOPED_TRACE(std::string(s.file));
        const json raw = json::parse(ReadText(TextTableLoader::DefaultFolder() / s.file));
        ASSERT_EQ(raw.at("rows").size(), static_cast<std::size_t>(s.rows));
        for (const json& row : raw.at("rows")) {
            EXPECT_TRUE(row.contains("id"));
            EXPECT_TRUE(row.contains("en")) << row.dump();
        }

        const SceneTextTable table = LoadShipped(s.file, s.rows);
        ASSERT_EQ(table.RowCount(), s.rows);
        for (int row = 0; row < s.rows; ++row) {
            for (int language = 0; language < 8; ++language)
                EXPECT_EQ(Cell(table, row, language).empty(), s.free.count(row) == 1) << row << "/" << language;
            // Works the same way. Row 70 is listed because its Brazilian text ends in a blank and
            // a colon and the other does not; a row that leaves both languages out shows English
            // twice and counts as equal.
            EXPECT_EQ(Cell(table, row, kPtBr) != Cell(table, row, kPtPt), s.portugueseDiffer.count(row) == 1)
                << row;
        }
    }
}

// Typed from the tables by hand, blanks, line breaks and spellings as they stand.
TEST(TextTables, ShippedTextsAreExact) {
    const SceneTextTable menu = LoadShipped(TextTableLoader::kMenuFile, SceneTextTable::kMenuRowCount);
    const SceneTextTable gui = LoadShipped(TextTableLoader::kGUIFile, 39);
    struct Pin {
        const SceneTextTable* table;
        int row;
        int language;
        std::string text;
    };
    const std::vector<Pin> pins = {
        {&menu, 0, kEn, "NEXT"},
        {&menu, 0, kRu, "NEXT"},  // given in English only
        {&menu, 6, kRu, "2 РАЗАМОЩНОСТЬ\nДВИГАТЕЛЯ"},
        {&menu, 17, kTr, "ÇİFT YÖN"},
        {&menu, 37, kDe, "THESE SETTINGS MAY REDUCE PERFORMANCE ON LOW POWERED DEVICES"},
        {&menu, 66, kTr, "İVME;TUŞLAR;DİREKSİYON"},
        {&menu, 70, kPtBr, "DISTÂNCIA TOTAL PERCORRIDA :"},
        {&menu, 70, kPtPt, "DISTÂNCIA TOTAL PERCORRIDA"},
        {&menu, 82, kEn, "TOTAL DRIVE TIME: "},
        {&menu, 82, kTr, "TOPLAM SÜRÜŞ ZAMANI :"},
        {&menu, 92, kDe, "UNS AUF\nFACEBOOK\nMÖGEN"},
        {&menu, 128, kFr, "-TERMINER\n EN PREMIER"},
        {&menu, 132, kDe, "EINWILLIGUNG ZURÜCKZIEHEN UND BEENDEN "},
        {&menu, 132, kEs, "RETIRAR EL CONSENTIMIENTO Y DEJAR DE FUMAR"},
        {&menu, 133, kTr,
         "13 YAŞINDA VEYA DAHA BÜYÜK OLDUĞUNUZU VE İLGİLERİME GÖRE KULLANICI TABANLI REKLAMLARIN GÖSTERİLMESİ "
         "İÇİN BU CİHAZIN REKLAM TANITIM KİMLİĞİNİ REKLAM FİRMALARINA GÖNDERİLMESİNE İZİN VERDİĞİNİZİ "
         "ONAYLAMIŞTINIZ.\nDİLERSENİZ GİZLİLİK POLİTİKASINI TEKRAR OKUYABİLİR VE ONAYINIZI GERİ ALABİLİRSİNİZ. "
         "ONAYINIZI GERİ ALDIĞINIZ TAKDİRDE OYUN KAPANACAKTIR."},
        {&gui, 1, kEs, "SÍ"},
        {&gui, 8, kPtPt, "PONTUACÃO NO JOGO"},
        {&gui, 13, kRu, "ОБРАТНАЯ\nСТОРАНА"},
        {&gui, 14, kFr, "XXXXX"},
        {&gui, 19, kEs, "ÚLTIMO\nADELANTAMIENTO "},
        {&gui, 29, kEs, "TIME AGREGADO"},
        {&gui, 31, kRu, "ОСТАЛЬНОЕ\nОСТАЛЬНОЕ"},
        {&gui, 35, kEn, "THIS GAME IS USING INTEREST BASED ADVERTISEMENTS AND NOT FOR THE USERS  UNDER THE AGE OF 13."},
        {&gui, 38, kDe, "VIDEOANZEIGE\nANSEHEN"},
    };
    for (const Pin& pin : pins)
        EXPECT_EQ(Cell(*pin.table, pin.row, pin.language), pin.text) << pin.row << "/" << pin.language;

    // The long consent texts: the ends that are easy to lose.
    const std::string& consent = Cell(menu, 133, kEn);
    // Lengths here are bytes. That equals letters in this English text, so 40 and 17 cut where the
    // expected strings end; the last of the 17 is a trailing blank.
    EXPECT_EQ(consent.substr(0, 40), "YOU HAVE CURRENTLY REPRESENT THAT YOU AR");
    EXPECT_EQ(consent.substr(consent.size() - 17), "GAME WILL CLOSE. ");
    const std::string& dialog = Cell(gui, 37, kRu);
    // Cyrillic letters take two bytes in UTF-8, so the cut is made at the first empty line and not
    // at a counted length.
    EXPECT_EQ(dialog.substr(0, dialog.find("\n\n")), " -Я В ВОЗРАСТЕ 13 ЛЕТ И СТАРШЕ.");
}

TEST(TextTableLoader, ALeftOutLanguageShowsTheEnglishText) {
    // Row 1 stands before row 0, so the id and not the place in the list decides the row. Row 0
    // has an empty English text, which is allowed and leaves the row blank in each language.
    const auto result = TextTableLoader::Parse(
        R"({"rows": [{"id": 1, "en": "GO", "tr": "GİT", "ru": "ВПЕРЕД"}, {"id": 0, "en": ""}]})", "T.json", 2);
    ASSERT_TRUE(result.ok()) << Joined(result.errors);
    const SceneTextTable& t = *result.table;
    EXPECT_EQ(Cell(t, 1, kEn), "GO");
    EXPECT_EQ(Cell(t, 1, kTr), "GİT");
    EXPECT_EQ(Cell(t, 1, kRu), "ВПЕРЕД");
    for (int language : {kDe, kFr, kEs, kPtBr, kPtPt}) EXPECT_EQ(Cell(t, 1, language), "GO");
    for (int language = 0; language < 8; ++language) EXPECT_EQ(Cell(t, 0, language), "");
    // Outside the table there is no text at all.
    EXPECT_EQ(t.Find(2, kEn), nullptr);
    EXPECT_EQ(t.Find(-1, kEn), nullptr);
    EXPECT_EQ(t.Find(1, 8), nullptr);
    EXPECT_EQ(t.Find(1, -1), nullptr);
}

TEST(TextTableLoader, FaultsNameFileAndField) {
    // A valid second row for cases that break only the first, so that row 1 is not missing as
    // well.
    const std::string good1 = R"({"id": 1, "en": "B"})";
    struct Case {
        std::string text;
        std::string fault;
    };
    // Parse is told to expect two rows, so ids run from 0 to 1 and an id of 2 is already outside.
    // In the second text the byte C3 opens a two-byte UTF-8 character that 28 cannot complete, and
    // the whole file counts as invalid JSON. An empty translation is a fault, unlike an empty
    // English text.
    const std::vector<Case> cases = {
        {"not json", "T.json: not valid JSON"},
        {"{\"rows\": [{\"id\": 0, \"en\": \"\xC3\x28\"}, " + good1 + "]}", "T.json: not valid JSON"},
        {"[]", "T.json: the file must hold one object"},
        {"{}", "T.json: rows: missing"},
        {R"({"rows": 3})", "T.json: rows: must be a list"},
        {R"({"rows": [], "table": "menu"})", "T.json: table: unknown field"},
        {R"({"rows": [{"id": 0, "en": "A"}, 5]})", "T.json: rows[1]: must be an object"},
        {R"({"rows": [{"id": 0, "en": "A", "pt": "B"}, )" + good1 + "]}", "T.json: rows[0].pt: unknown field"},
        {R"({"rows": [{"id": 0, "en": "A"}, {"id": 2, "en": "B"}]})", "T.json: rows[1].id: must lie in [0, 1] (is 2)"},
        {R"({"rows": [{"id": 0, "en": "A"}, {"id": -1, "en": "B"}]})", "T.json: rows[1].id: must lie in [0, 1]"},
        {R"({"rows": [{"id": 0, "en": "A"}, {"id": "1", "en": "B"}]})", "T.json: rows[1].id: must be a whole number"},
        {R"({"rows": [{"id": 0, "en": "A"}, {"en": "B"}]})", "T.json: rows[1].id: missing"},
        {R"({"rows": [{"id": 0, "en": "A"}, {"id": 0, "en": "B"}]})",
         "T.json: rows[1].id: row 0 is given twice (also rows[0])"},
        {R"({"rows": [{"id": 0, "en": "A"}]})", "T.json: rows: row 1 is missing"},
        {R"({"rows": [{"id": 0, "en": "A"}, {"id": 1, "tr": "B"}]})", "T.json: rows[1].en: missing"},
        {R"({"rows": [{"id": 0, "en": "A"}, {"id": 1, "en": 7}]})", "T.json: rows[1].en: must be a text"},
        {R"({"rows": [{"id": 0, "en": "A"}, {"id": 1, "en": "B", "ru": null}]})", "T.json: rows[1].ru: must be a text"},
        {R"({"rows": [{"id": 0, "en": "A"}, {"id": 1, "en": "B", "tr": ""}]})",
         "T.json: rows[1].tr: must not be empty (leave it out to show the English text)"},
    };
    for (const Case& c : cases) {
        const auto result = TextTableLoader::Parse(c.text, "T.json", 2);
        EXPECT_FALSE(result.ok()) << c.text;
        // Searches all faults joined together, because one mistake can bring others: an id of 2
        // also leaves row 1 without an entry.
        EXPECT_NE(Joined(result.errors).find(c.fault), std::string::npos) << c.text << "\n" << Joined(result.errors);
    }
}

// Gives each test an engine, a private copy of the text files and no registered assets left
// behind. The engine is a member, so it is made before SetUp and destroyed after TearDown, and
// Resources is cleared while it still exists.
class TextTablesTest : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx;
    std::filesystem::path folder;
    void SetUp() override {
        // Tests run side by side, also from other build trees: each needs its own copy.
        folder = std::filesystem::temp_directory_path() /
                 ("vd-text-tables-" + std::to_string(std::random_device{}()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        // Copying without options fails if a file is already there, so leftovers go first.
        std::filesystem::remove_all(folder);
        std::filesystem::copy(TextTableLoader::DefaultFolder(), folder);
    }
    void TearDown() override {
        engine::Resources::Clear();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(TextTablesTest, BothTablesAreRegisteredAsDataAssets) {
    ASSERT_TRUE(TextTables::RegisterAll());
    // Runs on top of the registration just made, so registering the same asset names again must
    // succeed.
    EXPECT_TRUE(TextTables::RegisterAll(folder));
    const auto menu = engine::Resources::LoadData<SceneTextTable>(SceneTextTable::kMenuAsset);
    const auto gui = engine::Resources::LoadData<SceneTextTable>(SceneTextTable::kGUIAsset);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(menu->RowCount(), SceneTextTable::kMenuRowCount);
    EXPECT_EQ(gui->RowCount(), SceneTextTable::kGUIRowCount);
}

TEST_F(TextTablesTest, OneBadFileRegistersNothingAndIsNamed) {
    json gui = json::parse(ReadText(folder / TextTableLoader::kGUIFile));
    gui["rows"][3]["ru"] = 12;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // RegisterAll reads the file.
    std::ofstream(folder / TextTableLoader::kGUIFile) << gui.dump();

    engine::LogCapture log;
    EXPECT_FALSE(TextTables::RegisterAll(folder));
    EXPECT_TRUE(log.Contains("GUITexts.json: rows[3].ru: must be a text"));
    // The menu file is still good, yet its table must be absent too: either both tables are
    // registered or neither.
    EXPECT_EQ(engine::Resources::LoadData<SceneTextTable>(SceneTextTable::kMenuAsset), nullptr);
    EXPECT_EQ(engine::Resources::LoadData<SceneTextTable>(SceneTextTable::kGUIAsset), nullptr);

    std::filesystem::remove(folder / TextTableLoader::kMenuFile);
    // Drops the messages of the first run, so the check below can only be met by the second.
    log.Clear();
    EXPECT_FALSE(TextTables::RegisterAll(folder));
    EXPECT_TRUE(log.Contains("MenuTexts.json: cannot be read"));
}

}  // namespace
}  // namespace vd
