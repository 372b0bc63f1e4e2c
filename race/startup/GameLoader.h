#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/singletons/ZorvSingleManager.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/time/Routine.h"
#include "race/controller/GameScenario.h"

namespace vd {

class CarrierInfo;

// The persistent scene loader: the menu and every race scene. For a race it applies a career
// level's own density, way, time of day and map, picks the scene and sends the level-start
// events. One per process; a second copy in a later scene removes itself.
class GameLoader : public ZorvSingleManager<GameLoader> {
public:
    // Load progress 0..1, reaching 1 when the load waits for its activation.
    using ProgressCallback = std::function<void(float)>;

    static inline engine::Ref<GameLoader> thisRef;

    void Awake() override;
    void OnDestroy() override;

    // False, with a log line, when the load was not started (another is still pending, or
    // the scene could not be loaded): nothing was changed then.
    bool LoadMenu(ProgressCallback aOnProgress, bool aLoadCarrierMenu);
    bool LoadGame(ProgressCallback aOnProgress);
    bool IsLoading() const { return mPending && !mPending->isDone(); }

    // A career level's traffic density: 13 on overtake levels, else by the level's number.
    static int CarrierTrafficDensity(const CarrierInfo& level);
    // "Highway", "Desert" or "City", with "Night" at midnight.
    static std::string SceneName(const std::string& level, GameScenario::ETimeOfDayType timeOfDay);

private:
    bool StartLoading(const std::string& sceneName, ProgressCallback aOnProgress);
    static engine::Routine Loading(std::shared_ptr<engine::AsyncOperation> operation, ProgressCallback aOnProgress);

    std::shared_ptr<engine::AsyncOperation> mPending;
};

}  // namespace vd
