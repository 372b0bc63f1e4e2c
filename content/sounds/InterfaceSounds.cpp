/*
 * Loads the list of interface sounds and builds a scene's sound player from it. Parse checks the
 * JSON against the table of player slots, RegisterAll keeps the accepted list in a static vector,
 * and Build walks that vector and fills the matching fields of a new SoundController. The list has
 * to be registered before Build, which otherwise makes a player without sources. A further sound
 * needs a row in kSlots, as both Parse and Build look names up there.
 */
#include "content/sounds/InterfaceSounds.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vd {
namespace {

using Source = SoundController::Source;

// Ties a name in the file to two fields of SoundController through pointers to members, so Build
// can set them by name without a branch for each sound. A row must pair a source with its own
// level; the compiler accepts a wrong pair, as the types are the same.
struct Slot {
    std::string_view name;
    Source SoundController::*source;
    float SoundController::*level;
};

// The player's sources by the names a file uses.
constexpr Slot kSlots[] = {
    {"MenuBackGroundMusic", &SoundController::MenuBackGroundMusic, &SoundController::MenuBackGroundMusicLevel},
    {"ButtonSoundEffect", &SoundController::ButtonSoundEffect, &SoundController::ButtonSoundLevel},
    {"CashRegisterSound", &SoundController::CashRegisterSound, &SoundController::CashRegisterSoundLevel},
    {"VehicleSetupSound", &SoundController::VehicleSetupSound, &SoundController::VehicleSetupSoundLevel},
    {"CashSound", &SoundController::CashSound, &SoundController::CashSoundLevel},
    {"CoinSound", &SoundController::CoinSound, &SoundController::CoinSoundLevel},
    {"TypingSound", &SoundController::TypingSound, &SoundController::TypingSoundLevel},
    {"AchievementSound", &SoundController::AchievementSound, &SoundController::AchievementSoundLevel},
    {"GameOverTranstitionSound", &SoundController::GameOverTranstitionSound,
     &SoundController::GameOverTranstitionSoundLevel},
    {"CoinCountSound", &SoundController::CoinCountSound, &SoundController::CoinCountSoundLevel},
    {"CheckPointSound", &SoundController::CheckPointSound, &SoundController::CheckPointSoundLevel},
    {"TikTakSound", &SoundController::TikTakSound, &SoundController::TikTakSoundLevel},
    {"EngineSound", &SoundController::EngineSound, &SoundController::EngineSoundLevel},
    {"CarPassSound", &SoundController::CarPassSound, &SoundController::CarPassSoundLevel},
    {"CarPassSound2", &SoundController::CarPassSound2, &SoundController::CarPassSound2Level},
    {"CountDownSound", &SoundController::CountDownSound, &SoundController::CountDownSoundLevel},
    {"CountDownLastSound", &SoundController::CountDownLastSound, &SoundController::CountDownLastSoundLevel},
    {"ImpactSound", &SoundController::ImpactSound, &SoundController::ImpactSoundLevel},
};

const Slot* SlotNamed(std::string_view name) {
    for (const Slot& slot : kSlots)
        if (slot.name == name) return &slot;
    return nullptr;
}

// The one list shared by RegisterAll and Build. As a function-local static it is made, empty, at
// the first call, so it does not depend on the order in which other statics are set up.
std::vector<InterfaceSounds::Sound>& Registered() {
    static std::vector<InterfaceSounds::Sound> sounds;
    return sounds;
}

}  // namespace

InterfaceSounds::Result InterfaceSounds::Parse(std::string_view text, std::string_view fileName) {
    Result result;
    FieldReader r{std::string(fileName)};
    const Field root = r.Parse(text);
    r.OnlyKnown(root, {"sounds"});
    const Field list = r.Array(root, "sounds");
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < r.Size(list); ++i) {
        const Field e = r.Element(list, i);
        if (!e.value->is_object()) {
            r.Fault(e.path, "must be an object");
            continue;
        }
        r.OnlyKnown(e, {"source", "length", "level", "loop"});
        Sound sound;
        if (r.String(e, "source", sound.source)) {
            const std::string field = FaultList::Join(e.path, "source");
            if (!SlotNamed(sound.source))
                r.Fault(field, "\"" + sound.source + "\" is not a sound of the player");
            else if (std::find(seen.begin(), seen.end(), sound.source) != seen.end())
                r.Fault(field, "\"" + sound.source + "\" is given twice");
            // Unknown and repeated names are noted as well. A known name given three times makes
            // two faults, one for each entry after the first; an unknown one gets the other fault
            // each time, as that test comes first.
            seen.push_back(sound.source);
        }
        if (r.Float(e, "length", sound.length))
            r.Between(FaultList::Join(e.path, "length"), sound.length, 0.01f, 600.0f);
        if (r.Float(e, "level", sound.level)) r.Between(FaultList::Join(e.path, "level"), sound.level, 0, 1);
        r.Bool(e, "loop", sound.loop, false);
        result.sounds.push_back(std::move(sound));
    }
    result.errors = r.TakeFaults();
    if (!result.errors.empty()) result.sounds.clear();
    return result;
}

InterfaceSounds::Result InterfaceSounds::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string());
}

bool InterfaceSounds::RegisterAll(const std::filesystem::path& folder) {
    Result result = LoadFile(folder / std::string(kFile));
    for (const auto& fault : result.errors) engine::Log::Error(fault);
    if (!result.ok()) return false;
    // Replaces the earlier list as a whole; after a fault this line is not reached and the earlier
    // list stays.
    Registered() = std::move(result.sounds);
    return true;
}

bool InterfaceSounds::RegisterAll() { return RegisterAll(ContentFolder::Path() / "sounds"); }

engine::GameObject* InterfaceSounds::Build() {
    engine::GameObject* object = engine::GameObject::Create("SoundController");
    auto* player = object->AddComponent<SoundController>();
    for (const Sound& sound : Registered()) {
        const Slot* slot = SlotNamed(sound.source);
        // Parse refuses names that are not in kSlots, so a registered name has a slot; the test
        // keeps a null pointer from being used below.
        if (!slot) continue;
        // Each sound gets a child object of its own, named after its source, under the player's
        // transform.
        auto* source = engine::GameObject::Create(sound.source, object->transform())->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Create("Interface/" + sound.source, sound.length));
        source->playOnAwake = false;
        source->loop = sound.loop;
        // For "CoinSound" these two lines set player->CoinSound and player->CoinSoundLevel. Fields
        // of sounds not in the list keep what SoundController gave them.
        player->*(slot->source) = source;
        player->*(slot->level) = sound.level;
    }
    return object;
}

}  // namespace vd
