#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIGrid.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "menus/achievements/ZorvAchievementManager.h"

namespace vd {

// One row of the achievements list: the name, description and reward, the type's icon, and the
// claim button, shown while the reward is reached and not yet claimed.
class AchievementLayout : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> name, description, reward;
    engine::Ref<engine::ui::UIWidget> button;
    engine::Ref<engine::ui::UISprite> iconSprite, bg;
    std::string id;

    static constexpr engine::Color kReachedColor{8.0f / 255.0f, 231.0f / 255.0f, 8.0f / 255.0f, 1.0f};

    // unlock: the entry is reached; claimed: its reward is paid.
    void Init(const std::string& title, int cash, bool unlock, bool claimed, const std::string& ID,
              const std::string& desc, EACHIEVEMENTTYPE type);
    // The claim button: remembers the row's ID for the claim popup and opens it.
    void ClickToClaim();

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Color mOpenColor{1, 1, 1, 1};
    bool mColorTaken = false;
};

// The achievements list of the game-services panel: a row per achievement, made from the row
// template, laid out by the grid, with the ads item after the rows. The rows follow the
// achievements' state and the player's language.
class AchievementUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::ui::UIGrid> iGrid;
    engine::Ref<engine::GameObject> adsItem;

    void Start() override;
    void Update() override;

    const std::vector<engine::Ref<AchievementLayout>>& Rows() const { return mRows; }
    // Fills every row again from the manager's list.
    void Refresh();

private:
    std::vector<engine::Ref<AchievementLayout>> mRows;
    int mShownChanges = -1;
    int mShownLanguage = -1;
};

}  // namespace vd
