/*
 * Checks the table of stored profile properties from two sides. The first test takes each numeric
 * row's own bounds or rule, derives values at and beyond them, and sends them through the getter,
 * the setter and a save import, so the three paths must agree with the row. The other tests hold
 * the table against figures written out here, since a wrong bound in a row would satisfy the first
 * test. Each probe step begins on an empty store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataFields.h"
#include "profile/SerializableDictionary.h"

namespace vd::testing {
namespace {

using Fields = PlayerDataFields;
using Dict = SerializableDictionary;

PlayerData& Profile() {
    return PlayerData::Instance();
}

// The values a row is probed with: its bounds and just beyond them, its default, and whatever a
// rule without a range decides on.
template <typename T>
std::vector<T> Probes(const ProfileField<T>& row) {
    // The default is probed for every row, so a default that its own row refuses fails at the
    // setter check only if Holds says otherwise than the setter.
    std::vector<T> probes = {row.def};
    if constexpr (std::is_same_v<T, float>) {
        if (row.ranged) {
            // nextafter gives the closest float outside each bound, which catches a check that is
            // off by the smallest step. For a range of 0 to 1 the midpoint probe is 0.5.
            probes.insert(probes.end(), {row.lo, row.hi, std::nextafter(row.lo, -1e9f),
                                         std::nextafter(row.hi, 1e9f), row.lo - 1.0f, row.hi + 1.0f,
                                         (row.lo + row.hi) / 2});
        }
    } else {
        if (row.ranged) {
            probes.insert(probes.end(), {row.lo, row.hi});
            // The guards avoid integer overflow. Gold's upper bound is the largest int, so it gets
            // no probe above hi.
            if (row.lo > std::numeric_limits<T>::min()) probes.push_back(row.lo - 1);
            if (row.hi < std::numeric_limits<T>::max()) probes.push_back(row.hi + 1);
        }
        // A rule may accept values with gaps between them, so a whole run from -3 to 10 is tried
        // instead of two ends.
        if (row.rule)
            for (T v = -3; v <= 10; ++v) probes.push_back(v);
    }
    return probes;
}

// Writes below PlayerData, with the profile's password, so a value that the setter would refuse
// can still be placed in the store for the getter to meet.
template <typename T>
bool StoreRaw(std::string_view key, T value) {
    const std::string& pw = PlayerData::Password();
    if constexpr (std::is_same_v<T, int>)
        return PlayerPrefsCryp::SetInt(key, value, pw);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return PlayerPrefsCryp::SetLong(key, value, pw);
    else
        return PlayerPrefsCryp::SetFloat(key, value, pw);
}

// A save-game text carrying this one value.
template <typename T>
Dict::Bytes SaveOf(std::string_view key, T value) {
    // The dictionary is shared static state. Without the clear, the entry of an earlier probe
    // would travel in this save as well.
    Dict::Clear();
    Dict::Serialize(key, value);
    return Dict::GetByteArray();
}

class PlayerDataFieldsTest : public ProfileTest {
protected:
    // For every probe: the getter reads a stored value as the row says, the setter stores what
    // the row holds and nothing else, and a save may carry exactly the same values.
    template <typename T>
    void ProbeNumber(const Fields::Bound<T>& bound, bool inSave) {
        const ProfileField<T>& row = *bound.field;
        for (const T v : Probes(row)) {
            // The row's own verdict is the expected result for all three paths.
            const bool holds = row.Holds(v);
            SCOPED_TRACE(std::string(row.name) + " = " + std::to_string(v));
            StartOnEmptyStore();
            ASSERT_TRUE(StoreRaw(row.key, v));
            // With CameraMode, whose range is 1 to 4 and default 1, a stored 5 has to read as 1.
            EXPECT_EQ((Profile().*bound.get)(), holds ? v : row.def) << "getter";

            StartOnEmptyStore();
            EXPECT_EQ((Profile().*bound.set)(v), holds) << "setter";
            // The raw key is checked because the getter's fallback to the default would hide a
            // refused value that was stored after all.
            EXPECT_EQ(Store().HasKey(row.key), holds) << "setter";
            if (holds) {
                EXPECT_EQ((Profile().*bound.get)(), v);
            }

            if (!inSave) continue;
            StartOnEmptyStore();
            EXPECT_EQ(Profile().SetSaveGameData(SaveOf(row.key, v)), holds) << "import";
            EXPECT_EQ((Profile().*bound.get)(), holds ? v : row.def) << "import";
        }
    }
};

TEST_F(PlayerDataFieldsTest, GetterSetterAndImportAcceptTheSameValues) {
    engine::LogCapture quiet;
    const auto saved = Fields::SaveGameOrder();
    for (const Fields::AnyBound& any : Fields::All()) {
        // The address comparison works because the save-game rows are the leading part of the same
        // array that All() walks. It needs the loop variable to be a reference, as a copy would
        // have an unrelated address.
        const bool inSave = &any < saved.data() + saved.size();
        std::visit(
            [&](const auto& bound) {
                using T = std::remove_cvref_t<decltype(*bound.field)>;
                // Bool and text rows are passed over here, as Probes and StoreRaw deal in numbers.
                if constexpr (std::is_same_v<typename T::Value, int> ||
                              std::is_same_v<typename T::Value, float> ||
                              std::is_same_v<typename T::Value, std::int64_t>)
                    ProbeNumber(bound, inSave);
            },
            any);
    }
}

TEST_F(PlayerDataFieldsTest, TheRangesAreTheOnesStoredProfilesHave) {
    struct Range {
        std::string_view name;
        double def, lo, hi;
    };
    const Range today[] = {
        {"SoundLevel", 1, 0, 1},
        {"MusicLevel", 1, 0, 1},
        {"Language", 0, 0, 7},
        {"Units", 0, 0, 1},
        {"LastQualityLevel", 1, 0, 1},
        {"ControllerMode", 0, 0, 5},
        {"ControllerSensitivity", 0.5, 0, 1},
        {"CameraMode", 1, 1, 4},
        {"Gold", 0, 0, std::numeric_limits<int>::max()},
        {"LastWayType", 1, 1, 2},
        {"LastMultiRaceType", 1, 1, 2},
        {"LastTimeOfDay", 1, 1, 3},
        {"LastModeType", 1, 1, 5},
        {"TrafficDensity", 15, 0, 30},
        {"DailyBonusCurrentDay", 1, 1, 7},
        {"RateUsStatus", 0, -1, 1},
    };
    std::vector<Range> ranged;
    for (const Fields::AnyBound& any : Fields::All())
        std::visit(
            [&](const auto& bound) {
                const auto& row = *bound.field;
                // Text rows have to be dropped at compile time, since their bounds could not be
                // cast to double.
                if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(row.def)>,
                                              std::string_view>) {
                    if (row.ranged)
                        ranged.push_back({row.name, static_cast<double>(row.def),
                                          static_cast<double>(row.lo),
                                          static_cast<double>(row.hi)});
                }
            },
            any);
    // Equal sizes together with the lookup by name below also expose a ranged row that is absent
    // from the list.
    ASSERT_EQ(ranged.size(), std::size(today));
    for (const Range& want : today) {
        const auto row = std::find_if(ranged.begin(), ranged.end(),
                                      [&](const Range& r) { return r.name == want.name; });
        ASSERT_NE(row, ranged.end()) << want.name;
        EXPECT_EQ(row->def, want.def) << want.name;
        EXPECT_EQ(row->lo, want.lo) << want.name;
        EXPECT_EQ(row->hi, want.hi) << want.name;
    }
}

TEST_F(PlayerDataFieldsTest, EveryPropertyHasOneRowAndOneKey) {
    std::vector<std::string_view> keys;
    for (const Fields::AnyBound& any : Fields::All())
        std::visit([&](const auto& bound) { keys.push_back(bound.field->key); }, any);
    EXPECT_EQ(keys.size(), 59u);
    std::sort(keys.begin(), keys.end());
    // Sorting puts equal keys side by side, so finding no equal neighbours proves that no two
    // properties share a key.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_EQ(Fields::SaveGameOrder().size(), 54u);
}

}  // namespace
}  // namespace vd::testing
