#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "localization/LanguageSource.h"
#include "profile/CarrierInfo.h"
#include "profile/CipherSettings.h"
#include "profile/PlayerData.h"
#include "profile/PlayerPrefsCryp.h"
#include "profile/VehicleInfo.h"

namespace vd::testing {

// The sound panel and the run-time texts read the profile, as the game's start-up installs them.
inline void InstallProfileReaders() {
    SoundLevelStore::Install([]() -> SoundLevelStore& { return PlayerData::Instance(); });
    LanguageSource::Install([] { return PlayerData::Instance().Language(); });
}

// An empty in-memory store read with the built-in cipher and no cached values, with the profile
// readers installed; the log shows errors only.
inline void StartOnEmptyStore() {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    InstallProfileReaders();
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    CipherSettings::RestoreDefaults();
    PlayerPrefsCryp::ClearCache();
}

// Every test starts on an empty store with the built-in cipher. The car and career registries
// live for the process (as in the game), so the same few records are registered up front and
// "MiniCooper" is always the catalogue's first car.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartOnEmptyStore();
        VehicleInfo::CreateVehicleInfoInstance("MiniCooper", 0);
        VehicleInfo::CreateVehicleInfoInstance("bmw_1", 1);
        VehicleInfo::CreateVehicleInfoInstance("ToyotaGT86", 2);
        CarrierInfo::CreateCarrierInfoInstance("LEVEL 1", 1, 1);
        CarrierInfo::CreateCarrierInfoInstance("LEVEL 2", 2, 2);
        CarrierInfo::CreateCarrierInfoInstance("LEVEL 3", 3, 3);
    }

    void TearDown() override { CipherSettings::RestoreDefaults(); }

    static engine::PreferenceStore& Store() { return engine::PlayerPrefs::Store(); }
    static const std::string& Password() { return CipherSettings::Current().Password; }
};

}  // namespace vd::testing
