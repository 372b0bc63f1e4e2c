// Plays the game in the real window for a given time, as a player on autopilot would: from the
// menu into a race (endless and time races on each map, by day, in the evening and at night),
// the throttle held with a little weaving until the game over, then Home and the next race.
// Samples the resident set size, the heap in use and what the allocator holds once a second, and
// writes the samples and a summary: start, peak, end and the slopes after the warm-up, and the
// longest frame around each race's start (its count-down and first seconds, where a first use of
// anything shows).
//
// Usage: vd_window_soak [--seconds s] [--warmup s] [--out file] [--max-slope kib-per-min] [--fast]
//                       [--unshown]
//   --seconds    how long to play (600)
//   --warmup     samples before this are left out of the slope (240: one round of the three
//                races, each map and time of day loaded once)
//   --out        the samples as CSV (window-soak.csv); the summary goes to the same name with
//                ".summary" added, and to stdout
//   --max-slope  the heap's slope after warm-up above which the run fails (256 KiB a minute)
//   --fast       frames as fast as they draw instead of 60 a second (more game in the time)
//   --unshown    frames drawn but never shown, as the play tests step the game, at 60 a second
// Runs under a display; without one: xvfb-run -s '-screen 0 1280x720x24' vd_window_soak ...
// Exit codes: 0 flat, 1 could not start, 2 bad arguments, 3 the heap in use grew.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/GameContent.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/window/GameWindow.h"
#include "engine/platform/window/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/testing/UiDriver.h"
#include "profile/CipherSettings.h"
#include "profile/PlayerPrefsCryp.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "race/startup/GameLoader.h"
#include "vehicle/IVehicleControlInterface.h"

namespace {

using engine::KeyCode;
using vd::GameManager;
using vd::GameScenario;

constexpr const char* kUsage =
    "usage: vd_window_soak [--seconds s] [--warmup s] [--out file] [--max-slope kib-per-min] [--fast] "
    "[--unshown]\n";

struct Settings {
    double seconds = 600;
    double warmup = 240;
    std::string out = "window-soak.csv";
    double maxSlope = 256;
    bool fast = false;
    bool unshown = false;
};

std::optional<double> ReadNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Settings> Parse(int argc, char** argv, std::string& error) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--fast" || arg == "--unshown") {
            (arg == "--fast" ? s.fast : s.unshown) = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = "missing value after " + std::string(arg);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (arg == "--out") {
            s.out = value;
            continue;
        }
        const auto number = ReadNumber(value);
        if (!number) {
            error = "not a number of zero or more: " + std::string(arg) + " " + std::string(value);
            return std::nullopt;
        }
        if (arg == "--seconds") s.seconds = *number;
        else if (arg == "--warmup") s.warmup = *number;
        else if (arg == "--max-slope") s.maxSlope = *number;
        else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    return s;
}

// A field of /proc/self/status in KiB ("VmRSS", "RssAnon", "RssFile"); 0 when it cannot be read.
long StatusKiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.size() > field.size() && line.compare(0, field.size(), field) == 0 && line[field.size()] == ':') {
            std::istringstream fields(line.substr(field.size() + 1));
            long kib = 0;
            fields >> kib;
            return kib;
        }
    return 0;
}

long ResidentKiB() { return StatusKiB("VmRSS"); }

// The bytes the allocator has handed out and not had back, in KiB. Growth in the resident set
// with this flat is not the program's own: the allocator's free lists or the driver's mappings.
long HeapKiB() { return static_cast<long>(mallinfo2().uordblks / 1024); }
// What the allocator holds from the system, in use or not, in KiB.
long AllocatorKiB() {
    const auto info = mallinfo2();
    return static_cast<long>((info.arena + info.hblkhd) / 1024);
}

struct Sample {
    double seconds;
    long kib;
    long heapKib;
    long allocatorKib;
    long anonKib, fileKib;  // the resident set's anonymous and file-backed parts
};

// Least squares, in KiB a minute.
double SlopePerMinute(const std::vector<Sample>& samples, long Sample::*value, double from) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples) {
        if (s.seconds < from) continue;
        const double x = s.seconds / 60.0, y = static_cast<double>(s.*value);
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return n >= 2 && d > 0 ? (n * sxy - sx * sy) / d : 0.0;
}

// One race of the cycle of three. The first is chosen by touches through the menu; the locked
// maps and times of day of a fresh profile (the desert in the evening, the city at night) go
// through the game's loader as the menu hands a race over.
struct RacePick {
    GameScenario::EModeType mode;
    const char* modeButton;
    const char* level;
    const char* trackButton;
    GameScenario::ETimeOfDayType time;
    bool byMenu;
};

const RacePick& PickFor(int race) {
    using Mode = GameScenario::EModeType;
    using Time = GameScenario::ETimeOfDayType;
    static const RacePick kCycle[] = {
        {Mode::eINFINITE, "Infinite", "Highway", "HighWay", Time::eMORNING, true},
        {Mode::eTIME, "Time", "Desert", "Desert", Time::eEVENING, false},
        {Mode::eINFINITE, "Infinite", "City", "City", Time::eMIDNIGHT, false},
    };
    return kCycle[race % 3];
}

// The longest frame of one race's start: from the first frame of the count-down to some seconds
// into the race. The frame that loads the race's scene is the loading screen's and is left out.
struct StartFrames {
    static constexpr double kRacingSeconds = 5;
    double worstMs = 0;
    double worstAt = 0;  // seconds since the count-down came up
    bool worstRacing = false;
    int frames = 0;
};

class Autopilot {
public:
    Autopilot(engine::testkit::EngineFixture& fx, engine::platform::GameWindow& front, bool unshown, bool paced)
        : mFx(fx), mFront(front), mUi(fx), mUnshown(unshown), mPaced(paced) {}

    // One displayed frame and whatever the player does before it. False when the game quit.
    bool Frame();

    // Faults: a tap nothing took, a race or menu the game did not start when asked.
    int races = 0, gameOvers = 0, faults = 0;
    long frames = 0;
    // The resident set a second after each time the menu came up.
    std::vector<std::pair<long, long>> menuKiB;  // resident, heap
    // One for each race whose start was watched to the end.
    std::vector<StartFrames> starts;

private:
    enum class Phase { Boot, Menu, Loading, Racing, GameOver, Home };
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
    void Enter(Phase phase) {
        // A start not watched to the end (the race did not come) is not one.
        if (phase == Phase::Menu) mStart.reset();
        mPhase = phase;
        mSince = frames;
    }
    long InPhase() const { return frames - mSince; }
    void Keys(bool up, bool left, bool right) {
        auto& input = mFx.engine().input();
        input.SetKey(KeyCode::UpArrow, up);
        input.SetKey(KeyCode::LeftArrow, left);
        input.SetKey(KeyCode::RightArrow, right);
    }
    void Click(const std::string& path) {
        engine::GameObject* target = mUi.Find(path);
        if (mUi.Click(target)) return;
        ++faults;
        std::string why = "it is not there";
        if (target && !target->activeInHierarchy()) why = "it is hidden";
        else if (engine::GameObject* over = Covering(target)) why = "\"" + PathOf(*over) + "\" took it";
        engine::Log::Warning("[soak] a tap on " + path + " did not reach it: " + why);
    }
    void Step();
    // What a tap at the object would reach instead of it, if anything.
    engine::GameObject* Covering(engine::GameObject* target) const {
        if (!target || !target->activeInHierarchy()) return nullptr;
        engine::GameObject* over = mUi.HitAt(mUi.ScreenPointOf(target));
        return over && over != target ? over : nullptr;
    }
    static std::string PathOf(const engine::GameObject& go) {
        std::string path = go.name();
        for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }

    engine::testkit::EngineFixture& mFx;
    engine::platform::GameWindow& mFront;
    engine::testkit::UiDriver mUi;
    bool mUnshown, mPaced;
    std::chrono::steady_clock::time_point mNextUnshown;
    Phase mPhase = Phase::Boot;
    long mSince = 0;
    // The start being watched, and the wall clock at its first frame.
    std::optional<StartFrames> mStart;
    std::chrono::steady_clock::time_point mStartedAt;
};

bool Autopilot::Frame() {
    const auto begin = std::chrono::steady_clock::now();
    Step();
    mFx.clock().Advance(mFx.frameTime());
    ++frames;
    bool going = true;
    if (mUnshown) {
        mFx.engine().Step();
        going = !engine::Application::quitRequested();
    } else {
        going = mFront.RunFrame();
    }
    if (mStart) {
        const auto end = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - begin).count();
        if (mStart->frames++ == 0) mStartedAt = begin;
        if (ms > mStart->worstMs) {
            mStart->worstMs = ms;
            mStart->worstAt = std::chrono::duration<double>(begin - mStartedAt).count();
            mStart->worstRacing = mPhase == Phase::Racing;
        }
    }
    if (mUnshown && mPaced) {
        // Kept to 60 a second like a shown frame; a slow frame is not made up for.
        mNextUnshown = std::max(mNextUnshown + std::chrono::microseconds(16667), std::chrono::steady_clock::now());
        std::this_thread::sleep_until(mNextUnshown);
    }
    return going;
}

void Autopilot::Step() {
    constexpr long kSecond = 60;
    switch (mPhase) {
        case Phase::Boot:
            if (Scene() == "Menu") Enter(Phase::Menu);
            break;
        case Phase::Menu: {
            // The menu settles, then the race is chosen as a player taps it, or handed to the
            // loader.
            const RacePick& pick = PickFor(races);
            const long t = InPhase();
            if (t == kSecond) menuKiB.push_back({ResidentKiB(), HeapKiB()});
            // A dialog the menu opens on the way back (a rating prompt, a daily bonus) is closed
            // with the back key, as a player would.
            if (t == kSecond + 30) {
                if (engine::GameObject* over = Covering(mUi.Find("MainMenu/NextButton"))) {
                    engine::Log::Warning("[soak] closing " + PathOf(*over) + " with the back key");
                    mFx.engine().input().SetKey(KeyCode::Escape, true);
                }
            } else if (t == kSecond + 31) {
                mFx.engine().input().SetKey(KeyCode::Escape, false);
            }
            if (pick.byMenu) {
                if (t == 2 * kSecond) Click("MainMenu/NextButton");
                else if (t == 2 * kSecond + 40) Click(std::string("MainMenu/ModeSelectionMenu/") + pick.modeButton);
                else if (t == 2 * kSecond + 100) Click(std::string("MainMenu/TrackSelectionMenu/") + pick.trackButton);
                else if (t == 2 * kSecond + 170) Click("MainMenu/NextButton");
            }
            if ((!pick.byMenu && t == 2 * kSecond) || (pick.byMenu && t == 15 * kSecond && Scene() == "Menu")) {
                if (pick.byMenu) {
                    ++faults;
                    engine::Log::Warning("[soak] the menu did not start the race; loading it directly");
                }
                auto& scenario = GameScenario::Instance();
                scenario.SetModeType(pick.mode);
                scenario.SetLevel(pick.level);
                scenario.SetTimeOfDayType(pick.time);
                scenario.SetTrafficDensity(30);
                auto* loader = vd::GameLoader::Instance();
                if (!loader || !loader->LoadGame({})) ++faults;
            }
            if (Scene() != "Menu") Enter(Phase::Loading);
            break;
        }
        case Phase::Loading:
            if (auto* race = engine::FindObjectOfType<GameManager>()) {
                if (!mStart) mStart.emplace();
                if (race->GameState() == GameManager::EGameState::eRacing) {
                    ++races;
                    Enter(Phase::Racing);
                }
            }
            break;
        case Phase::Racing: {
            auto* race = engine::FindObjectOfType<GameManager>();
            if (!race) break;
            if (mStart && (InPhase() >= static_cast<long>(StartFrames::kRacingSeconds * kSecond) ||
                           race->GameState() == GameManager::EGameState::eGameOver)) {
                starts.push_back(*mStart);
                mStart.reset();
            }
            if (race->GameState() == GameManager::EGameState::eGameOver) {
                Keys(false, false, false);
                ++gameOvers;
                Enter(Phase::GameOver);
                break;
            }
            // Throttle held; a short swerve every few seconds, one way then the other.
            const long t = InPhase();
            const long beat = t % (4 * kSecond);
            const bool swerve = beat < kSecond / 2;
            const bool left = swerve && (t / (4 * kSecond)) % 2 == 0;
            Keys(true, left, swerve && !left);
            // A car that never meets the traffic in two minutes crashes anyway, every few
            // seconds, so the round goes on to its game over.
            if (t > 120 * kSecond && t % (5 * kSecond) == 0 && race->Vehicle())
                race->Vehicle()->OnCrashEvent().Invoke(engine::Vector3{}, {}, true);
            break;
        }
        case Phase::GameOver:
            // The results count up, then Home; tapped again each few seconds until it takes.
            if (InPhase() >= 5 * kSecond && InPhase() % (3 * kSecond) == 0) Click("RaceHud/GameOver/Buttons/Home");
            if (InPhase() > 30 * kSecond) {
                ++faults;
                engine::Log::Warning("[soak] the game over did not go home; loading the menu directly");
                if (auto* loader = vd::GameLoader::Instance()) loader->LoadMenu({}, false);
                Enter(Phase::Home);
            }
            if (Scene() == "Menu") Enter(Phase::Menu);
            break;
        case Phase::Home:
            if (Scene() == "Menu") Enter(Phase::Menu);
            break;
    }
}

std::filesystem::path FreshFolder() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    auto folder = std::filesystem::temp_directory_path() / ("vd-soak-" + std::to_string(stamp));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto settings = Parse(argc, argv, error);
    if (!settings) {
        std::cerr << "vd_window_soak: " << error << "\n" << kUsage;
        return 2;
    }
    if (!engine::platform::Window::DisplayPresent()) {
        std::cerr << "vd_window_soak: no display; run it under Xvfb (xvfb-run -s '-screen 0 1280x720x24')\n";
        return 1;
    }
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    const auto folder = FreshFolder();
    engine::DataFolder::SetPath(folder);
    engine::PlayerPrefs::SetStore(engine::SqlitePreferenceStore::Open(folder / "preferences.db"));
    vd::CipherSettings::RestoreDefaults();
    vd::PlayerPrefsCryp::ClearCache();
    GameScenario::ResetForTesting();

    int status = 0;
    {
        engine::testkit::EngineFixture fx{1.0 / 60.0, 1.0f};
        fx.engine().app().dataPath = folder.string();
        auto window = engine::platform::Window::Open({});
        if (!window) {
            std::cerr << "vd_window_soak: the display gives no OpenGL 3.3 window\n";
            return 1;
        }
        engine::platform::GameWindowSettings windowSettings;
        windowSettings.paced = !settings->fast;
        auto front = engine::platform::GameWindow::Create(fx.engine(), std::move(window), windowSettings, error);
        if (!front || !vd::app::RegisterGame(error)) {
            std::cerr << "vd_window_soak: " << error << "\n";
            return 1;
        }
        fx.engine().Boot();

        std::ofstream csv(settings->out);
        if (!csv) {
            std::cerr << "vd_window_soak: cannot write " << settings->out << "\n";
            return 1;
        }
        csv << "seconds,rss_kib,heap_kib,allocator_kib,rss_anon_kib,rss_file_kib,scene,races,game_overs\n";
        Autopilot pilot(fx, *front, settings->unshown, !settings->fast);
        std::vector<Sample> samples;
        const auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        double nextSample = 0;
        while (elapsed() < settings->seconds) {
            if (!pilot.Frame()) break;
            if (const double now = elapsed(); now >= nextSample) {
                samples.push_back({now, ResidentKiB(), HeapKiB(), AllocatorKiB(), StatusKiB("RssAnon"), StatusKiB("RssFile")});
                const Sample& s = samples.back();
                csv << static_cast<long>(now) << ',' << s.kib << ',' << s.heapKib << ',' << s.allocatorKib << ','
                    << s.anonKib << ',' << s.fileKib << ','
                    << engine::SceneManager::GetActiveScene().name() << ',' << pilot.races << ',' << pilot.gameOvers
                    << '\n';
                csv.flush();
                nextSample += 1.0;
            }
        }
        fx.engine().Quit();

        long peak = 0;
        for (const Sample& s : samples) peak = std::max(peak, s.kib);
        const double slope = SlopePerMinute(samples, &Sample::kib, settings->warmup);
        const double heapSlope = SlopePerMinute(samples, &Sample::heapKib, settings->warmup);
        // The verdict is on the heap in use: the resident set also follows the allocator's and
        // the driver's free pages, which rise and fall with each scene without a leak.
        const bool grew = heapSlope > settings->maxSlope;
        std::ostringstream summary;
        summary << "played " << (samples.empty() ? 0.0 : samples.back().seconds) << " s, " << pilot.frames
                << " frames, " << pilot.races << " races, " << pilot.gameOvers << " game overs, "
                << pilot.faults << " faults\n"
                << "resident KiB: start " << (samples.empty() ? 0 : samples.front().kib) << ", max " << peak
                << ", end " << (samples.empty() ? 0 : samples.back().kib) << "; heap KiB: start "
                << (samples.empty() ? 0 : samples.front().heapKib) << ", end "
                << (samples.empty() ? 0 : samples.back().heapKib) << "\n"
                << "KiB at each menu (resident/heap):";
        for (auto [rss, heap] : pilot.menuKiB) summary << ' ' << rss << '/' << heap;
        summary << "\n"
                << "slope after " << settings->warmup << " s: " << slope << " KiB a minute resident, " << heapSlope
                << " KiB a minute heap in use (" << (grew ? "grows" : "flat") << "; the limit is "
                << settings->maxSlope << ")\n"
                << "longest frame of each race start (count-down and " << StartFrames::kRacingSeconds
                << " s of racing), ms:";
        double worstStart = 0;
        for (const StartFrames& start : pilot.starts) {
            summary << ' ' << std::fixed << std::setprecision(1) << start.worstMs << " ("
                    << (start.worstRacing ? "racing" : "count-down") << ", " << start.worstAt << " s in, of "
                    << start.frames << " frames)";
            worstStart = std::max(worstStart, start.worstMs);
        }
        summary << "\nlongest race-start frame: " << worstStart << " ms\n";
        std::cout << summary.str();
        std::ofstream(settings->out + ".summary") << summary.str();
        status = grew ? 3 : 0;
        front.reset();
    }
    engine::PlayerPrefs::SetStore(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return status;
}
