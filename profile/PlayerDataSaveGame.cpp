// The profile's export to and import from the save-game text (cloud saves).

#include <functional>
#include <limits>
#include <set>
#include <type_traits>
#include <variant>

#include "core/text/Utf16.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "profile/KnownNames.h"
#include "profile/NumberText.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataFields.h"
#include "profile/PlayerPrefsCryp.h"

namespace vd {
namespace {

using Dict = SerializableDictionary;

template <typename T>
using SetArg = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

template <typename T>
using Allowed = std::function<bool(const T&)>;

// One value of the save: its key, how the profile reads and writes it, and which imported
// values may be written (no test: any value of the type).
template <typename T>
struct Field {
    std::string key;
    std::function<T()> get;
    std::function<bool(SetArg<T>)> set;
    Allowed<T> allowed;
};

// A colour picker's position: two floats under key + "_x" and key + "_y", written as a pair.
struct PickerField {
    std::string key;
    std::function<engine::Vector2()> get;
    std::function<bool(engine::Vector2)> set;
};

using AnyField = std::variant<Field<bool>, Field<int>, Field<float>, Field<std::int64_t>,
                              Field<std::string>, PickerField>;

template <typename T, typename Owner>
Field<T> Make(std::string_view key, Owner& owner, T (Owner::*get)() const,
              bool (Owner::*set)(SetArg<T>), std::type_identity_t<Allowed<T>> allowed = {}) {
    return {std::string(key), [&owner, get] { return (owner.*get)(); },
            [&owner, set](SetArg<T> value) { return (owner.*set)(value); }, std::move(allowed)};
}

PickerField Picker(const std::string& key, VehicleInfo& car,
                   engine::Vector2 (VehicleInfo::*get)() const,
                   bool (VehicleInfo::*set)(engine::Vector2)) {
    return {key, [&car, get] { return (car.*get)(); },
            [&car, set](engine::Vector2 value) { return (car.*set)(value); }};
}

// One property of the profile's rows as a field of the save: what it may carry is what the
// row accepts, so the import refuses exactly what the setter would.
template <typename T>
AnyField FromRow(PlayerData& p, const PlayerDataFields::Bound<T>& bound) {
    const ProfileField<T>& row = *bound.field;
    if constexpr (std::is_same_v<T, std::string_view>) {
        Field<std::string> field = Make(row.key, p, bound.get, bound.set);
        field.allowed = [&row](const std::string& v) { return row.Imports(v); };
        field.set = [set = std::move(field.set), &row](std::string_view v) {
            return set(row.Imported(v));
        };
        return field;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Make(row.key, p, bound.get, bound.set);
    } else {
        return Make(row.key, p, bound.get, bound.set,
                    [&row](const T& v) { return row.Imports(v); });
    }
}

std::vector<AnyField> ProfileFields(PlayerData& p) {
    std::vector<AnyField> fields;
    for (const PlayerDataFields::AnyBound& bound : PlayerDataFields::SaveGameOrder())
        fields.push_back(std::visit([&p](const auto& b) { return FromRow(p, b); }, bound));
    return fields;
}

// The record's name key comes first.
std::vector<AnyField> VehicleFields(VehicleInfo& car) {
    using V = VehicleInfo;
    const V::Keys& k = car.GetKeys();
    const Allowed<std::string> ownName = [&car](const std::string& v) {
        return V::FindVehicleInfo(v) == &car;
    };
    const Allowed<std::string> plate = [](const std::string& v) { return V::IsPlateAllowed(v); };
    return {
        Make(k.sName, car, &V::Name, &V::SetName, ownName),
        Make(k.sOwned, car, &V::Owned, &V::SetOwned),
        Make(k.sEngineUpgrade, car, &V::EngineUpgrade, &V::SetEngineUpgrade),
        Make(k.sBrakeUpgrade, car, &V::BrakeUpgrade, &V::SetBrakeUpgrade),
        Make(k.sHandlingUpgrade, car, &V::HandlingUpgrade, &V::SetHandlingUpgrade),
        Make(k.sGearRatios, car, &V::GearRatios, &V::SetGearRatios),
        Make(k.sRideHeight, car, &V::RideHeight, &V::SetRideHeight),
        Make(k.sFrontCamber, car, &V::FrontCamber, &V::SetFrontCamber),
        Make(k.sRearCamber, car, &V::RearCamber, &V::SetRearCamber),
        Make(k.sPlate, car, &V::Plate, &V::SetPlate, plate),
        Picker(k.sBodyColorThumbPos, car, &V::BodyColorThumbPos, &V::SetBodyColorThumbPos),
        Picker(k.sRimColorThumbPos, car, &V::RimColorThumbPos, &V::SetRimColorThumbPos),
    };
}

std::vector<AnyField> CarrierFields(CarrierInfo& level) {
    using C = CarrierInfo;
    const C::Keys& k = level.GetKeys();
    const Allowed<std::string> ownName = [&level](const std::string& v) {
        return C::FindCarrierInfo(v) == &level;
    };
    return {
        Make(k.sName, level, &C::Name, &C::SetName, ownName),
        Make(k.sDone, level, &C::Done, &C::SetDone),
        Make(k.sDoneWithBonus, level, &C::DoneWithBonus, &C::SetDoneWithBonus),
        Make(k.sCurrent, level, &C::Current, &C::SetCurrent),
        Make(k.sScore, level, &C::Score, &C::SetScore),
    };
}

std::vector<AnyField> StatFields(GameStats& s) {
    using G = GameStats;
    return {
        Make(G::TOTALDISTANCETRAVELLED, s, &G::TotalDistanceTravelled,
             &G::SetTotalDistanceTravelled),
        Make(G::TOTALOVERTAKESTAKEN, s, &G::TotalOvertakesTaken, &G::SetTotalOvertakesTaken),
        Make(G::MAXOVERTAKECOMBO, s, &G::MaxOvertakeCombo, &G::SetMaxOvertakeCombo),
        Make(G::REVERSEDIRTIME, s, &G::ReverseDirTime, &G::SetReverseDirTime),
        Make(G::MONEYEARNED, s, &G::MoneyEarned, &G::SetMoneyEarned),
        Make(G::MONEYSPEND, s, &G::MoneySpend, &G::SetMoneySpend),
        Make(G::HIGHSPEEDTIME, s, &G::HighSpeedTime, &G::SetHighSpeedTime),
        Make(G::GOLDEARNED, s, &G::GoldEarned, &G::SetGoldEarned),
        Make(G::NUMBEROFGAMESPLAYED, s, &G::NumberOfGamesPlayed, &G::SetNumberOfGamesPlayed),
        Make(G::TOTALRACETIME, s, &G::TotalRaceTime, &G::SetTotalRaceTime),
        Make(G::MAXSPEED, s, &G::MaxSpeed, &G::SetMaxSpeed),
        Make(G::AVERAGESPEED, s, &G::AverageSpeed, &G::SetAverageSpeed),
        Make(G::NUMBEROFCRASHES, s, &G::NumberOfCrashes, &G::SetNumberOfCrashes),
        Make(G::NUMBEROFNITROUSED, s, &G::NumberOfNitroUsed, &G::SetNumberOfNitroUsed),
        Make(G::DRIVERSCORE, s, &G::DriverScore, &G::SetDriverScore),
    };
}

const std::string& NameKey(const std::vector<AnyField>& fields) {
    return std::get<Field<std::string>>(fields.front()).key;
}

// ---- Export ----------------------------------------------------------------------------------

template <typename T>
void Export(const Field<T>& field) {
    Dict::Serialize(field.key, field.get());
}

void Export(const PickerField& field) {
    const engine::Vector2 position = field.get();
    Dict::Serialize(field.key + "_x", position.x);
    Dict::Serialize(field.key + "_y", position.y);
}

void ExportAll(const std::vector<AnyField>& fields) {
    for (const AnyField& field : fields) std::visit([](const auto& f) { Export(f); }, field);
}

// A record goes out only under the name it belongs to: one whose stored name is not its own
// could not be loaded back, so it is left out whole (a save that lacks it keeps the car as it
// is) rather than breaking the import of everything else.
template <typename Record>
void ExportRecord(const std::vector<AnyField>& fields, const Record* found, const Record& record,
                  std::string_view what) {
    if (found != &record) {
        engine::Log::Warning(std::string("SaveGame: ") + std::string(what) + " under \"" +
                             NameKey(fields) + "\" has no stored name of its own; left out");
        return;
    }
    ExportAll(fields);
}

// ---- Import ----------------------------------------------------------------------------------

// A hostile save may hold huge texts; log lines get only their start, cut on a whole character.
std::string Cut(const std::string& text) {
    return ShortenUtf8(text, 40);
}

std::string Describe(const SerializableDictionary::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return "\"" + Cut(v) + "\"";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, float>) {
                return NumberText::FormatFloat(v).value_or("?");
            } else {
                return std::to_string(v);
            }
        },
        value);
}

// Checks every value of a parsed save against what the profile accepts and queues the writes;
// nothing touches the store until all of them have passed.
class ImportPlan {
public:
    explicit ImportPlan(const Dict::Values& values) : mValues(values) {
        if (values.empty()) Problem("the text holds no values");
    }

    void AddAll(const std::vector<AnyField>& fields) {
        for (const AnyField& field : fields) std::visit([this](const auto& f) { Take(f); }, field);
    }

    // A record's values count only together with its name, which must be the record's own.
    void AddRecord(const std::vector<AnyField>& fields) {
        const std::string& nameKey = NameKey(fields);
        if (mValues.contains(nameKey)) {
            AddAll(fields);
            return;
        }
        bool orphans = false;
        for (const AnyField& field : fields)
            std::visit([&](const auto& f) { orphans = Forget(f) || orphans; }, field);
        if (orphans) Problem("values for the record of \"" + nameKey + "\" without its name");
    }

    // Whatever the save holds beyond the profile's keys (a save from a newer build) is left
    // out, with one log line for all of it.
    void SkipUnknownKeys() {
        std::size_t count = 0;
        std::string named;
        for (const auto& [key, value] : mValues) {
            if (mKnown.contains(key)) continue;
            if (key.empty()) {  // no save of any build writes a record without a key
                Problem("a record without a key");
                continue;
            }
            if (++count <= kLoggedProblems) named += (count > 1 ? ", \"" : "\"") + Cut(key) + "\"";
        }
        if (count == 0) return;
        engine::Log::Warning("SaveGame: skipped " + std::to_string(count) +
                             " key(s) this game does not know: " + named +
                             (count > kLoggedProblems ? ", ..." : ""));
    }

    const std::vector<std::string>& Problems() const { return mProblems; }
    std::size_t ProblemCount() const { return mProblemCount; }

    // Writes every queued value in one batch, so a crash midway leaves the old profile. If the
    // store refuses one, the batch is undone; the keys are also put back one by one, for a
    // store without transactions.
    bool Apply() {
        engine::PreferenceStore& store = engine::PlayerPrefs::Store();
        std::vector<Saved> before;
        for (const Write& write : mWrites)
            for (const std::string& key : write.keys) before.push_back(Snapshot(store, key));
        const std::string* refused = nullptr;
        {
            auto batch = PlayerData::BeginBatch();
            for (const Write& write : mWrites) {
                if (write.apply()) continue;
                refused = &write.keys.front();
                break;
            }
            if (refused)
                batch.Rollback();
            else if (batch.Commit())
                return true;
        }
        engine::Log::Error("ZXC exception SetSaveGameData 3: the store refused \"" +
                           (refused ? *refused : std::string("the batch")) +
                           "\"; the profile is put back as it was");
        for (auto it = before.rbegin(); it != before.rend(); ++it) Restore(store, *it);
        return false;
    }

private:
    struct Write {
        std::vector<std::string> keys;
        std::function<bool()> apply;
    };
    struct Saved {
        std::string key;
        std::variant<std::monostate, std::string, int, float> value;
    };

    void Problem(std::string text) {
        ++mProblemCount;
        if (mProblems.size() < kLoggedProblems) mProblems.push_back(std::move(text));
    }

    // The value under `key` when the save holds it with type T; another type is a problem.
    template <typename T>
    const T* Find(const std::string& key) {
        mKnown.insert(key);
        auto found = mValues.find(key);
        if (found == mValues.end()) return nullptr;
        if (const T* value = std::get_if<T>(&found->second)) return value;
        Problem(key + ": value " + Describe(found->second) + " has the wrong type");
        return nullptr;
    }

    template <typename T>
    void Take(const Field<T>& field) {
        const T* value = Find<T>(field.key);
        if (!value) return;  // a save that lacks the key keeps the stored value
        if (field.allowed && !field.allowed(*value)) {
            Problem(field.key + ": value " + Describe(*value) + " is not allowed");
            return;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            if (!PlayerPrefsCryp::CanEncode(*value, PlayerData::Password())) {
                Problem(field.key + ": value " + Describe(*value) + " cannot be stored");
                return;
            }
        }
        mWrites.push_back({{field.key}, [set = field.set, v = *value] { return set(v); }});
    }

    void Take(const PickerField& field) {
        const std::string xKey = field.key + "_x";
        const std::string yKey = field.key + "_y";
        const bool hasX = mValues.contains(xKey);
        const bool hasY = mValues.contains(yKey);
        const float* x = Find<float>(xKey);
        const float* y = Find<float>(yKey);
        if (hasX != hasY) {
            Problem(field.key + ": only one half of a picker position");
            return;
        }
        if (!x || !y) return;
        mWrites.push_back(
            {{xKey, yKey}, [set = field.set, v = engine::Vector2(*x, *y)] { return set(v); }});
    }

    // Marks the field's keys as the profile's; true when the save holds any of them.
    template <typename T>
    bool Forget(const Field<T>& field) {
        mKnown.insert(field.key);
        return mValues.contains(field.key);
    }
    bool Forget(const PickerField& field) {
        const std::string xKey = field.key + "_x";
        const std::string yKey = field.key + "_y";
        mKnown.insert(xKey);
        mKnown.insert(yKey);
        return mValues.contains(xKey) || mValues.contains(yKey);
    }

    static Saved Snapshot(const engine::PreferenceStore& store, const std::string& key) {
        if (!store.HasKey(key)) return {key, std::monostate{}};
        if (auto text = store.FindString(key)) return {key, std::move(*text)};
        if (auto number = store.FindInt(key)) return {key, *number};
        if (auto number = store.FindFloat(key)) return {key, *number};
        return {key, std::monostate{}};
    }

    static void Restore(engine::PreferenceStore& store, const Saved& saved) {
        const bool ok = std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    return store.DeleteKey(saved.key);
                else if constexpr (std::is_same_v<T, std::string>)
                    return store.SetString(saved.key, v);
                else if constexpr (std::is_same_v<T, int>)
                    return store.SetInt(saved.key, v);
                else
                    return store.SetFloat(saved.key, v);
            },
            saved.value);
        if (!ok) engine::Log::Error("SaveGame: could not put \"" + saved.key + "\" back");
    }

    static constexpr std::size_t kLoggedProblems = 10;

    const Dict::Values& mValues;
    std::set<std::string, std::less<>> mKnown;
    std::vector<Write> mWrites;
    std::vector<std::string> mProblems;
    std::size_t mProblemCount = 0;
};

}  // namespace

std::vector<std::uint8_t> PlayerData::GetSaveGameData() {
    Dict::Clear();
    for (VehicleInfo* car : VehicleInfo::GetVehicleInfoList())
        ExportRecord(VehicleFields(*car), VehicleInfo::FindVehicleInfo(car->Name()), *car,
                     "car record");
    for (CarrierInfo* level : CarrierInfo::GetCarrierInfoList())
        ExportRecord(CarrierFields(*level), CarrierInfo::FindCarrierInfo(level->Name()), *level,
                     "career level");
    ExportAll(StatFields(GameStat()));
    ExportAll(ProfileFields(*this));
    return Dict::GetByteArray();
}

bool PlayerData::SetSaveGameData(std::span<const std::uint8_t> data) {
    if (!Dict::Deserialize(data)) {
        engine::Log::Warning(
            "ZXC exception SetSaveGameData 1: the save-game text is malformed; nothing loaded");
        return false;
    }
    ImportPlan plan(Dict::GetValues());
    for (VehicleInfo* car : VehicleInfo::GetVehicleInfoList()) plan.AddRecord(VehicleFields(*car));
    for (CarrierInfo* level : CarrierInfo::GetCarrierInfoList())
        plan.AddRecord(CarrierFields(*level));
    plan.AddAll(StatFields(GameStat()));
    plan.AddAll(ProfileFields(*this));
    plan.SkipUnknownKeys();
    if (plan.ProblemCount() != 0) {
        for (const std::string& problem : plan.Problems())
            engine::Log::Warning("ZXC exception SetSaveGameData 2: " + problem);
        engine::Log::Warning(
            "ZXC exception SetSaveGameData 2: " + std::to_string(plan.ProblemCount()) +
            " problem(s) in the save-game text; nothing loaded");
        return false;
    }
    return plan.Apply();
}

bool PlayerData::CheckMoneyForLoadingSavedGameData() const {
    auto cash = Dict::GetValue(CASH);
    if (!cash || !std::holds_alternative<int>(*cash)) {
        engine::Log::Warning(
            "ZXC exception CheckMoneyForLoadingSavedGameData: no cash value in "
            "the last parsed save-game text");
        return false;
    }
    return std::get<int>(*cash) < Cash();
}

}  // namespace vd
