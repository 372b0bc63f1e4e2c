/*
 * Loads scenes through the engine fixture and checks the text that labels and popups end up with
 * once a localization table is applied. A scene's load creates its manager, takes in the tagged
 * elements and applies one table: the menu table in the menu scene, the GUI table elsewhere.
 * Setting a language in PlayerData changes nothing on screen by itself, so the tests that switch
 * language in a loaded menu scene follow with ApplyMenuLocalization. Widgets start with marker
 * text, which makes it visible whether an element was written or skipped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/texts/TextTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UIPopupList.h"
#include "localization/SceneTextTable.h"
#include "localization/UILocalizationElement.h"
#include "localization/UILocalizationManager.h"
#include "profile/PlayerData.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UIPopupList;

// MenuSceneIndex() reports this index after the menu scene loads, and -1 after either of the other
// two, which is how the tests tell which table is in use.
constexpr int kMenuScene = 8;
constexpr int kHighwayScene = 2;
constexpr int kSplashScene = 1;

// A label tagged with a row; it shows "scene text" until the table is applied. Made inside a
// scene builder, where every Awake waits for the builder's end, so the fields are set in time.
UILabel* TaggedLabel(const std::string& name, int id, bool addPrefix = false, std::string prefix = {}) {
    GameObject* go = GameObject::Create(name);
    auto* label = go->AddComponent<UILabel>();
    label->SetText("scene text");
    auto* element = go->AddComponent<UILocalizationElement>();
    element->ID = id;
    element->Label = label;
    element->AddPrefix = addPrefix;
    element->Prefix = std::move(prefix);
    return label;
}

// Only PopUpList is set and Label stays unset, so the row's text can reach nothing but the items.
// The "old" entry shows that applying a row replaces the list instead of adding to it.
UIPopupList* TaggedPopup(const std::string& name, int id) {
    GameObject* go = GameObject::Create(name);
    auto* popup = go->AddComponent<UIPopupList>();
    popup->items = {"old"};
    auto* element = go->AddComponent<UILocalizationElement>();
    element->ID = id;
    element->PopUpList = popup;
    return popup;
}

// Counts matching log lines, not matches: a line holding the fragment twice still adds 1. This
// lets a test demand exactly one message, which a plain Contains would not prove.
int LinesWith(const engine::LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.second.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

// The store is emptied before each test so that a language set by an earlier one cannot leak in.
// The text tables are registered before any scene loads, because the load itself applies them; if
// registration fails, the ASSERT keeps the test body from running.
class UILocalizationTest : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx;
    void SetUp() override {
        testing::StartOnEmptyStore();
        ASSERT_TRUE(TextTables::RegisterAll());
    }
    void TearDown() override { engine::Resources::Clear(); }
};

TEST_F(UILocalizationTest, MenuLabelsTakeTheirTextOnLoadAndAgainAfterALanguageChange) {
    UILabel *next = nullptr, *twoWay = nullptr, *back = nullptr, *unprefixed = nullptr, *copy = nullptr;
    UIPopupList* controller = nullptr;
    fx.LoadScene(kMenuScene, [&](engine::Scene) {
        next = TaggedLabel("Next", 0);
        twoWay = TaggedLabel("TwoWay", 17);
        back = TaggedLabel("Back", 1, true, " >");
        unprefixed = TaggedLabel("Garage", 2, false, " >");
        copy = TaggedLabel("TwoWayAgain", 17);
        controller = TaggedPopup("Controller", 66);
        // The selection is made before the table is applied, so the later check on value() can
        // show that replacing the items leaves it alone, even when the new list no longer contains
        // it.
        controller->Set("BUTTONS", false);
    });

    // The scene's load applied the menu table once, in English.
    EXPECT_EQ(next->text(), "NEXT");
    EXPECT_EQ(twoWay->text(), "TWO WAY");
    EXPECT_EQ(copy->text(), "TWO WAY");  // two elements of one row both receive it
    EXPECT_EQ(back->text(), "BACK >");   // the "prefix" follows the text
    EXPECT_EQ(unprefixed->text(), "GARAGE");
    EXPECT_EQ(controller->items, (std::vector<std::string>{"TILT", "BUTTONS", "WHEEL"}));

    // A new language shows only once the table is applied again.
    ASSERT_TRUE(PlayerData::Instance().SetLanguage(1));
    // The frames run before the check rule out an update that is merely delayed: the text is still
    // English after three steps.
    fx.Step(3);
    EXPECT_EQ(twoWay->text(), "TWO WAY");
    UILocalizationManager::Instance()->ApplyMenuLocalization();
    EXPECT_EQ(twoWay->text(), "ÇİFT YÖN");
    EXPECT_EQ(copy->text(), "ÇİFT YÖN");
    EXPECT_EQ(next->text(), "NEXT");  // not translated: English
    EXPECT_EQ(controller->items, (std::vector<std::string>{"İVME", "TUŞLAR", "DİREKSİYON"}));
    EXPECT_EQ(controller->value(), "BUTTONS");  // the owner selects its item again itself

    ASSERT_TRUE(PlayerData::Instance().SetLanguage(7));
    UILocalizationManager::Instance()->ApplyMenuLocalization();
    EXPECT_EQ(twoWay->text(), "ДВУ-\nСТОРОНКА");
}

TEST_F(UILocalizationTest, EveryOtherSceneUsesTheGUITable) {
    // Set before the load, so the load's own pass already writes Russian and no second apply is
    // needed.
    ASSERT_TRUE(PlayerData::Instance().SetLanguage(7));
    for (int scene : {kSplashScene, kHighwayScene}) {
        SCOPED_TRACE(scene);
        UILabel* yes = nullptr;
        fx.LoadScene(scene, [&](engine::Scene) { yes = TaggedLabel("Yes", 1); });
        EXPECT_EQ(yes->text(), "ДА");  // GUI row 1, not the menu's "BACK"
        EXPECT_EQ(UILocalizationManager::Instance()->MenuSceneIndex(), -1);

        // This scene has no menu table: asking for it only logs.
        engine::LogCapture log;
        UILocalizationManager::Instance()->ApplyMenuLocalization();
        EXPECT_TRUE(log.Contains("Any Error"));
        EXPECT_EQ(yes->text(), "ДА");
    }
}

TEST_F(UILocalizationTest, EachSceneHasItsOwnManagerAndAppliesItsTableOnce) {
    UILabel* menuLabel = nullptr;
    fx.LoadScene(kMenuScene, [&](engine::Scene) { menuLabel = TaggedLabel("Next", 0); });
    // The Ref turns false once its object is destroyed, so it can be tested after the next load,
    // when a raw pointer would dangle.
    engine::Ref<UILocalizationManager> menuManager(UILocalizationManager::Instance());
    EXPECT_EQ(menuManager->MenuSceneIndex(), kMenuScene);
    EXPECT_EQ(menuLabel->text(), "NEXT");

    UILabel* raceLabel = nullptr;
    fx.LoadScene(kHighwayScene, [&](engine::Scene) { raceLabel = TaggedLabel("Paused", 6); });
    EXPECT_FALSE(menuManager);  // it ended with the menu scene
    EXPECT_EQ(raceLabel->text(), "PAUSED");

    // A further scene load (additive) is not this manager's: it applied its own scene once.
    ASSERT_TRUE(PlayerData::Instance().SetLanguage(2));
    // Putting the marker back, with the language changed as well, makes a second pass over this
    // label show up: it would overwrite the marker.
    raceLabel->SetText("scene text");
    engine::SceneManager::LoadScene(kSplashScene, engine::LoadSceneMode::Additive);
    EXPECT_EQ(raceLabel->text(), "scene text");
}

TEST_F(UILocalizationTest, LateAndDestroyedElements) {
    GameObject* late = nullptr;
    UILabel* lateLabel = nullptr;
    GameObject* doomed = nullptr;
    UILabel* survivor = nullptr;
    fx.LoadScene(kMenuScene, [&](engine::Scene) {
        lateLabel = TaggedLabel("Late", 5);
        late = lateLabel->gameObject();
        late->SetActive(false);  // wakes, and registers, only when first shown
        doomed = TaggedLabel("Doomed", 5)->gameObject();
        survivor = TaggedLabel("Survivor", 5);
    });
    EXPECT_EQ(lateLabel->text(), "scene text");
    late->SetActive(true);
    EXPECT_EQ(lateLabel->text(), "scene text");  // registered, but keeps its text for now

    // No frame is stepped between the destruction and the apply, so the manager has to cope with
    // an element destroyed in the same frame. The survivor uses the same row and was created
    // later, which shows that the pass still reaches the others.
    engine::Destroy(doomed);
    ASSERT_TRUE(PlayerData::Instance().SetLanguage(3));
    UILocalizationManager::Instance()->ApplyMenuLocalization();
    EXPECT_EQ(lateLabel->text(), "SETTINGS");  // row 5 is given in English only
    EXPECT_EQ(survivor->text(), "SETTINGS");
}

// A copy registers itself and writes into its own label, not the original's.
TEST_F(UILocalizationTest, ACopiedLabelWritesItsOwnText) {
    UILabel* original = nullptr;
    fx.LoadScene(kMenuScene, [&](engine::Scene) { original = TaggedLabel("TwoWay", 17); });
    GameObject* copy = engine::Instantiate(original->gameObject());
    ASSERT_NE(copy, nullptr);
    // With the original gone, only the copy's own element can write the text. The language changes
    // as well because the copy may already carry the English "TWO WAY", which would prove nothing.
    engine::Destroy(original->gameObject());

    ASSERT_TRUE(PlayerData::Instance().SetLanguage(1));
    UILocalizationManager::Instance()->ApplyMenuLocalization();
    EXPECT_EQ(copy->GetComponent<UILabel>()->text(), "ÇİFT YÖN");
}

TEST_F(UILocalizationTest, ARowOrLanguageOutsideTheTableIsSkippedWithOneLogLine) {
    UILabel *inside = nullptr, *beyond = nullptr, *negative = nullptr;
    // The capture starts before the load, since the load's own pass is what logs the bad rows.
    engine::LogCapture log;
    fx.LoadScene(kMenuScene, [&](engine::Scene) {
        inside = TaggedLabel("Inside", 132);
        // The row count is the first index past the end: valid rows run from 0 to the count minus
        // 1, the range the message prints.
        beyond = TaggedLabel("Beyond", SceneTextTable::kMenuRowCount);
        negative = TaggedLabel("Negative", -1);
    });
    EXPECT_EQ(inside->text(), "WITHDRAW CONSENT AND QUIT");
    EXPECT_EQ(beyond->text(), "scene text");
    EXPECT_EQ(negative->text(), "scene text");
    const std::string last = std::to_string(SceneTextTable::kMenuRowCount - 1);
    EXPECT_EQ(LinesWith(log, "'Beyond': row " + std::to_string(SceneTextTable::kMenuRowCount) +
                                 " is outside the menu table (0-" + last + ")"),
              1);
    EXPECT_EQ(LinesWith(log, "'Negative': row -1 is outside the menu table"), 1);
    // Two lines in total: one for each bad row and none for the valid one, which also shows that
    // the load made a single pass.
    EXPECT_EQ(log.Lines().size(), 2u);

    log.Clear();
    inside->SetText("scene text");
    // The argument is used in place of the stored language. An invalid one stops the pass before
    // any row is looked up: one line is logged, although the two elements with bad rows are still
    // registered and would add their own.
    UILocalizationManager::Instance()->ApplyMenuLocalization(8);
    EXPECT_EQ(inside->text(), "scene text");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Language 8 is outside 0-7"));
    log.Clear();
    UILocalizationManager::Instance()->ApplyMenuLocalization(-1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(inside->text(), "scene text");
}

// Calls SetText directly, with no table or manager involved. The label receives the whole string
// plus the suffix, separators included, while the popup receives the pieces without it.
TEST_F(UILocalizationTest, TheSetterSplitsPopupItemsAndKeepsTheSuffixOffThem) {
    engine::GameObject* go = GameObject::Create("Both");
    go->SetActive(false);  // not registered: only the setter is under test
    auto* label = go->AddComponent<UILabel>();
    auto* popup = go->AddComponent<UIPopupList>();
    auto* element = go->AddComponent<UILocalizationElement>();
    element->Label = label;
    element->PopUpList = popup;
    element->AddPrefix = true;
    element->Prefix = ":";

    struct Case {
        std::string text;
        std::vector<std::string> items;
    };
    // Each semicolon separates two items and empty pieces are kept, so n semicolons give n + 1
    // items: "A;;B" gives "A", "" and "B", ";" gives two empty items, and an empty string gives
    // one.
    for (const Case& c : {Case{"A;B;C", {"A", "B", "C"}}, Case{"A;;B", {"A", "", "B"}}, Case{"ONE", {"ONE"}},
                          Case{"", {""}}, Case{";", {"", ""}}}) {
        element->SetText(c.text);
        EXPECT_EQ(popup->items, c.items) << c.text;
        EXPECT_EQ(label->text(), c.text + ":");
    }

    // Neither widget: nothing to write, and nothing breaks.
    auto* bare = GameObject::Create("Bare")->AddComponent<UILocalizationElement>();
    bare->SetText("X");
}

}  // namespace
}  // namespace vd
