/*
 * Draws the boards fetched from the game service, one at a time, and pages through them. A screen
 * request leads to Show, which stores the current boards, fills the labels and only then activates
 * the root widget; paging refills from the stored boards without asking the service again. mBoards
 * and mBoard are the shared state, and mBoard must be a valid index whenever mBoards is not empty.
 * Start has to run first, as it subscribes to the requests and hides the root.
 */
#include "menus/gameservices/LeaderboardUI.h"

#include <algorithm>
#include <cstdint>

#include "core/sound/SoundController.h"
#include "core/text/DisplayCulture.h"
#include "engine/ui/widgets/Markup.h"
#include "localization/TextCase.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "profile/NumberText.h"

namespace vd {
namespace {

// "TIME_ONE" reads "TIME ONE".
std::string BoardTitle(const std::string& key) {
    std::string title = key;
    for (char& c : title)
        if (c == '_') c = ' ';
    return title;
}

// The name is upper-cased before it is escaped, so the escaping works on the final text. The value
// is 64-bit but is formatted as an int, hence the clamp: 3,000,000,000 shows as 2,147,483,647.
std::string RowText(const RtmInterface::BoardRow& row) {
    // A name from the service is outside text: capitals, and never a colour tag.
    return NumberText::FormatInt(row.rank) + ". " +
           engine::ui::EscapeMarkup(ToUpperText(row.playerName, DisplayCulture::Current().name)) + "   " +
           NumberText::FormatInt(static_cast<int>(std::clamp<std::int64_t>(row.value, INT32_MIN, INT32_MAX)));
}

// A label that is not set is skipped, so callers need no test of their own.
void SetText(const engine::Ref<engine::ui::UILabel>& label, std::string text) {
    if (auto* l = label.get()) l->SetText(std::move(text));
}

}  // namespace

void LeaderboardUI::Start() {
    // The menu's sound player, unless the layout names another.
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
    else mSound = static_cast<IMenuSoundInterface*>(vd::SoundController::Instance());
    if (RtmInterface* rtm = NetworkUtils::Rtm()) {
        engine::Ref<LeaderboardUI> self(this);
        // The handler goes through a Ref and drops the request when that is empty. A request for
        // any other screen closes this one.
        rtm->ScreenRequested.Subscribe(this, [self](RtmInterface::Screen screen) {
            auto* p = self.get();
            if (!p) return;
            if (screen == RtmInterface::Screen::Leaderboards) p->Show();
            else p->Hide();
        });
    }
    SetText(PreviousLabel, "<");
    SetText(NextLabel, ">");
    if (auto* root = RootWidget.get()) root->gameObject()->SetActive(false);
}

bool LeaderboardUI::IsOpen() const {
    const auto* root = RootWidget.get();
    return root && root->gameObject()->activeSelf();
}

void LeaderboardUI::Show() {
    RtmInterface* rtm = NetworkUtils::Rtm();
    mBoards = rtm ? rtm->Leaderboards(kRows) : std::vector<RtmInterface::Board>{};
    // The chosen board is kept between openings unless the list became too short: index 4 with 3
    // boards goes back to 0.
    if (mBoard >= static_cast<int>(mBoards.size())) mBoard = 0;
    Fill();
    if (auto* root = RootWidget.get()) root->gameObject()->SetActive(true);
}

void LeaderboardUI::Hide() {
    if (auto* root = RootWidget.get()) root->gameObject()->SetActive(false);
}

void LeaderboardUI::Fill() {
    if (mBoards.empty()) {
        SetText(BoardLabel, "-");
        SetText(FirstColumn, "");
        SetText(SecondColumn, "");
        SetText(PlayerRow, "");
        return;
    }
    const RtmInterface::Board& board = mBoards[static_cast<std::size_t>(mBoard)];
    SetText(BoardLabel, BoardTitle(board.key) + "   " + NumberText::FormatInt(mBoard + 1) + "/" +
                            NumberText::FormatInt(static_cast<int>(mBoards.size())));
    // Every column holds its 25 lines, so the rows start at its top however few there are.
    std::string columns[2];
    // Rows 0 to 24 go left and 25 to 49 right. The line break comes before each row except a
    // column's first, so both columns get 24 breaks even when the board runs out of rows.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRows); ++i) {
        std::string& column = columns[i < kRows / 2 ? 0 : 1];
        if (i % (kRows / 2) != 0) column += "\n";
        if (i < board.top.size()) column += RowText(board.top[i]);
        else if (i == 0) column += "-";
    }
    SetText(FirstColumn, columns[0]);
    SetText(SecondColumn, columns[1]);
    SetText(PlayerRow, board.player ? RowText(*board.player) : std::string("-"));
}

void LeaderboardUI::PlayButtonSound() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
}

void LeaderboardUI::OnPreviousBoardClicked() {
    PlayButtonSound();
    if (mBoards.empty()) return;
    const int n = static_cast<int>(mBoards.size());
    // Adding n keeps the sum from going negative: with 3 boards, index 0 gives (0 + 3 - 1) % 3 =
    // 2. The empty test above rules out a modulo by zero.
    mBoard = (mBoard + n - 1) % n;
    Fill();
}

void LeaderboardUI::OnNextBoardClicked() {
    PlayButtonSound();
    if (mBoards.empty()) return;
    mBoard = (mBoard + 1) % static_cast<int>(mBoards.size());
    Fill();
}

void LeaderboardUI::OnCloseButtonClicked() {
    PlayButtonSound();
    Hide();
}

}  // namespace vd
