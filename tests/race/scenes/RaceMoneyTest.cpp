#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/widgets/UILabel.h"
#include "localization/LocalizedTexts.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "profile/PlayerPrefsCryp.h"
#include "race/links/RaceServices.h"
#include "tests/race/scenes/AssembledRace.h"

namespace vd {
namespace {

using Info = Config::Game::GameOverInfo;

// A rewarded video as a provider may answer it: at once, a few frames later, twice, or only
// after the five seconds the desktop's panel shows.
class VideoProvider : public RaceServices {
public:
    enum class Answer { kAtOnce, kLater, kTwice };
    Answer answer = Answer::kAtOnce;
    bool watched = true;
    int shown = 0;
    std::vector<std::function<void(bool)>> pending;
    std::vector<std::pair<std::string, long long>> scores;

    bool IsVideoAvaliable() override { return true; }
    void LoadVideo() override {}
    void ShowBanner() override {}
    void HideMREC() override {}
    void ReportScore(std::string_view key, long long value) override { scores.emplace_back(key, value); }
    void LoadMenu(bool) override {}
    void LoadGame() override {}
    void ShowVideo(std::function<void(bool)> done) override {
        ++shown;
        if (answer == Answer::kLater) {
            pending.push_back(std::move(done));
            return;
        }
        done(watched);
        if (answer == Answer::kTwice) done(watched);
    }
    void AnswerPending() {
        auto answers = std::move(pending);
        pending.clear();
        for (auto& done : answers) done(watched);
    }
};

// A store whose transactions never commit (a disk that fails at the end of a write): every
// batch rolls back; single writes are kept.
class CommitFailingStore final : public engine::PreferenceStore {
public:
    bool HasKey(std::string_view key) const override { return mValues.count(std::string(key)) > 0; }
    std::optional<std::string> FindString(std::string_view key) const override { return Find<std::string>(key); }
    std::optional<int> FindInt(std::string_view key) const override { return Find<int>(key); }
    std::optional<float> FindFloat(std::string_view key) const override { return Find<float>(key); }
    bool SetString(std::string_view key, std::string_view value) override { return Put(key, std::string(value)); }
    bool SetInt(std::string_view key, int value) override { return Put(key, value); }
    bool SetFloat(std::string_view key, float value) override { return Put(key, value); }
    bool DeleteKey(std::string_view key) override { return mValues.erase(std::string(key)) > 0 || true; }
    bool DeleteAll() override {
        mValues.clear();
        return true;
    }

protected:
    bool BeginTransaction() override {
        mBefore = mValues;
        return true;
    }
    bool CommitTransaction() override { return false; }
    void RollbackTransaction() override { mValues = mBefore; }

private:
    using Value = std::variant<std::string, int, float>;
    template <typename T>
    std::optional<T> Find(std::string_view key) const {
        auto it = mValues.find(std::string(key));
        if (it == mValues.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
        return std::get<T>(it->second);
    }
    bool Put(std::string_view key, Value value) {
        mValues[std::string(key)] = std::move(value);
        return true;
    }
    std::map<std::string, Value> mValues, mBefore;
};

class RaceMoneyTest : public testing::AssembledRace {
protected:
    void SetUp() override {
        AssembledRace::SetUp();
        RaceServices::Install(&video);
    }
    // A time race whose clock runs out at 600 m, to the game-over screen with its buttons.
    void RaceToTheGameOverScreen() {
        ASSERT_NO_FATAL_FAILURE(Race(Mode::eTIME));
        ASSERT_TRUE(script.RunUntil([&] { return gm->Vehicle()->GetDistanceMeters() >= 600; }, 60 * 60));
        gm->SetRaceClockValue(0.01f);
        ASSERT_TRUE(script.RunUntil([&] { return gm->GameState() == State::eGameOver; }, 60 * 5));
        ASSERT_TRUE(script.RunUntil([&] { return Shown("GameOver/Buttons") && Shown("GameOver/WatchVideo"); }, 60 * 10));
        script.Run(30);
    }
    std::string TotalShown() const {
        auto* label = Hud("GameOver/Money/Total/Value")->GetComponent<engine::ui::UILabel>();
        return label ? label->text() : "";
    }

    VideoProvider video;
};

// However often and fast the doubling button is tapped, and however the video answers, the race
// pays its earnings once more, once.
TEST_F(RaceMoneyTest, TheDoublingVideoPaysOncePerRace) {
    struct Case {
        std::vector<int> taps;  // frames, from the first
        VideoProvider::Answer answer;
    };
    using A = VideoProvider::Answer;
    const std::vector<Case> cases{
        {{0}, A::kAtOnce},        {{0, 4}, A::kAtOnce},    {{0, 4, 8}, A::kAtOnce},
        {{0, 4, 8}, A::kTwice},   {{0, 4, 8}, A::kLater},  {{0, 4, 8, 120, 330}, A::kLater},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.taps.size() << " taps, answer " << static_cast<int>(c.answer));
        GameScenario::ResetForTesting();
        testing::StartOnEmptyStore();
        video = VideoProvider{};
        video.answer = c.answer;
        ASSERT_NO_FATAL_FAILURE(RaceToTheGameOverScreen());
        const int earned = Info::TotalMoneyEarned;
        ASSERT_GT(earned, 0);
        PlayerData& profile = PlayerData::Instance();
        const int cash = profile.Cash();
        const int moneyEarned = profile.GameStat().MoneyEarned();

        const engine::Vector2 button = PointOf("GameOver/WatchVideo");
        const int first = script.frame();
        for (int tap : c.taps) script.TapAt(first + tap, button);
        if (c.answer == A::kLater) script.At(first + 300, [&] { video.AnswerPending(); });  // the panel's 5 s
        script.Run(420);

        EXPECT_EQ(video.shown, 1) << "one video, however often the button was tapped";
        EXPECT_EQ(profile.Cash(), cash + earned);
        EXPECT_EQ(profile.GameStat().MoneyEarned(), moneyEarned + earned);
        EXPECT_EQ(Info::TotalMoneyEarned, 2 * earned);
        EXPECT_EQ(TotalShown(), std::to_string(2 * earned));
        EXPECT_FALSE(Shown("GameOver/WatchVideo"));
        // A second answer, even a late one, pays nothing more.
        if (c.answer == A::kLater) {
            script.At(script.frame(), [&] { video.AnswerPending(); });
            script.Run(2);
            EXPECT_EQ(profile.Cash(), cash + earned);
        }
        ExpectNoFaults();
    }
}

// A video closed before its end pays nothing; the race's own earnings stay paid.
TEST_F(RaceMoneyTest, AVideoNotWatchedPaysNothing) {
    video.watched = false;
    ASSERT_NO_FATAL_FAILURE(RaceToTheGameOverScreen());
    const int earned = Info::TotalMoneyEarned;
    const int cash = PlayerData::Instance().Cash();
    script.TapAt(script.frame(), PointOf("GameOver/WatchVideo"));
    script.Run(120);
    EXPECT_EQ(video.shown, 1);
    EXPECT_EQ(PlayerData::Instance().Cash(), cash);
    EXPECT_EQ(Info::TotalMoneyEarned, earned);
    ExpectNoFaults();
}

// An answer that comes after the race scene has gone (the player left for the menu) still pays
// the player what was offered, once, and touches nothing of the scene.
TEST_F(RaceMoneyTest, ALateAnswerAfterTheSceneHasGonePaysOnce) {
    video.answer = VideoProvider::Answer::kLater;
    ASSERT_NO_FATAL_FAILURE(RaceToTheGameOverScreen());
    const int earned = Info::TotalMoneyEarned;
    const int cash = PlayerData::Instance().Cash();
    script.TapAt(script.frame(), PointOf("GameOver/WatchVideo"));
    script.Run(10);
    fx.LoadScene(engine::BuildList::IndexOf("Menu"), [](engine::Scene) {});  // the race scene goes
    script.Run(2);
    EXPECT_EQ(engine::FindObjectOfType<GameManager>(), nullptr);
    video.AnswerPending();
    video.AnswerPending();
    EXPECT_EQ(PlayerData::Instance().Cash(), cash + earned);
}

// A game over whose results cannot be stored says so and shows nothing as paid, and the boards
// hear of no result the player does not have.
TEST_F(RaceMoneyTest, AGameOverThatCannotBeStoredShowsTheFailureAndReportsNothing) {
    engine::PlayerPrefs::SetStore(std::make_unique<CommitFailingStore>());
    PlayerPrefsCryp::ClearCache();
    PlayerData& profile = PlayerData::Instance();
    ASSERT_TRUE(profile.SetCash(100));
    ASSERT_NO_FATAL_FAILURE(Race(Mode::eINFINITE));
    ASSERT_TRUE(script.RunUntil([&] { return gm->Vehicle()->GetDistanceMeters() >= 400; }, 60 * 60));
    gm->Vehicle()->OnCrashEvent().Invoke(engine::Vector3{0, 0, 1}, {}, true);
    // The extra life lapses, and the game over cannot store the race.
    ASSERT_TRUE(script.RunUntil([&] { return gm->GameState() == State::eGameOver; }, 60 * 8));
    ASSERT_TRUE(script.RunUntil([&] { return Shown("GameOver/Buttons"); }, 60 * 10));
    script.Run(30);

    EXPECT_FALSE(Info::ResultsSaved);
    EXPECT_EQ(profile.Cash(), 100) << "the profile is as it was";
    EXPECT_EQ(profile.GameStat().NumberOfGamesPlayed(), 0);
    EXPECT_TRUE(video.scores.empty()) << "no board hears of it";
    EXPECT_EQ(Info::TotalMoneyEarned, 0);
    EXPECT_TRUE(Shown("GameOver/NotSaved"));
    EXPECT_EQ(Hud("GameOver/NotSaved")->GetComponent<engine::ui::UILabel>()->text(), LocalizedTexts::ResultsNotSaved(0));
    EXPECT_FALSE(Shown("GameOver/Doubler")) << "nothing shown as paid twice";
    EXPECT_FALSE(Shown("GameOver/WatchVideo")) << "no doubling of what was not paid";
    ExpectNoFaults();
}

// The race's own doubling is shown with its row: the total is twice the rows because every race
// with earnings pays them twice, and the row says so.
TEST_F(RaceMoneyTest, TheGameOverRowsSayWhyTheTotalIsTwiceTheirSum) {
    ASSERT_NO_FATAL_FAILURE(RaceToTheGameOverScreen());
    ASSERT_TRUE(Info::CashDoubler);
    EXPECT_TRUE(Shown("GameOver/Doubler"));
    EXPECT_EQ(Hud("GameOver/Doubler")->GetComponent<engine::ui::UILabel>()->text(), "2X CASH\nDOUBLER");
    EXPECT_EQ(TotalShown(), std::to_string(Info::TotalMoneyEarned));
    EXPECT_EQ(Info::TotalMoneyEarned, 2 * Info::TotalMoney);
    EXPECT_FALSE(Shown("GameOver/NotSaved"));
}

}  // namespace
}  // namespace vd
