#pragma once

#include <vector>

#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"
#include "multiplayer/gameservice/RtmInterface.h"

namespace vd {

// The leaderboards as the game draws them for a service without a screen of its own: one board
// at a time, its best 50 in two columns and the player's own row, with the previous and next
// boards a tap away. Opens when the service asks for it.
class LeaderboardUI : public engine::Behaviour {
public:
    static constexpr int kRows = 50;

    engine::Ref<engine::GameObject> SoundController;
    engine::Ref<engine::ui::UIWidget> RootWidget;
    engine::Ref<engine::ui::UILabel> BoardLabel;
    engine::Ref<engine::ui::UILabel> FirstColumn;   // ranks 1 to 25
    engine::Ref<engine::ui::UILabel> SecondColumn;  // ranks 26 to 50
    engine::Ref<engine::ui::UILabel> PlayerRow;
    engine::Ref<engine::ui::UILabel> PreviousLabel, NextLabel;

    void Start() override;

    void Show();
    void Hide();
    bool IsOpen() const;
    int BoardIndex() const { return mBoard; }

    void OnPreviousBoardClicked();
    void OnNextBoardClicked();
    void OnCloseButtonClicked();

private:
    void Fill();
    void PlayButtonSound();

    std::vector<RtmInterface::Board> mBoards;
    int mBoard = 0;
    engine::Ref<IMenuSoundInterface> mSound;
};

}  // namespace vd
