/*
 * Compares FlatMap with std::map under random changes, then checks that emptying and refilling it
 * reuses the same memory.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "core/collections/FlatMap.h"

namespace vd {
namespace {

// Random inserts, overwrites and erases: the flat map answers and walks as std::map does.
TEST(FlatMap, AgreesWithAnOrderedMapUnderRandomChanges) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 rng(4);
    FlatMap<int, int> flat;
    std::map<int, int> want;
    for (int step = 0; step < 4000; ++step) {
        // With 64 keys over 4000 steps, inserts often meet a present key and erases an absent one.
        const int key = static_cast<int>(rng() % 64);
        switch (rng() % 4) {
            case 0: {
                const auto [it, added] = flat.emplace(key, step);
                const auto [wit, wadded] = want.emplace(key, step);
                ASSERT_EQ(added, wadded);
                // A refused emplace must return the existing entry with its old value, not the new
                // step.
                ASSERT_EQ(it->second, wit->second);
                break;
            }
            case 1:
                flat[key] = step;
                want[key] = step;
                break;
            case 2:
                ASSERT_EQ(flat.erase(key), want.erase(key));
                break;
            default:
                ASSERT_EQ(flat.contains(key), want.contains(key));
                break;
        }
        ASSERT_EQ(flat.size(), want.size());
    }
    using Items = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Items(flat.begin(), flat.end()), Items(want.begin(), want.end()));
}

TEST(FlatMap, KeepsItsRoomWhenEntriesGo) {
    FlatMap<int, int> map;
    for (int i = 0; i < 40; ++i) map.emplace(i, i);
    const auto* first = &*map.begin();
    for (int i = 0; i < 40; ++i) map.erase(i);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(3), map.end());
    // Descending keys each go in front of the rest, so key 0 ends up at the remembered address.
    for (int i = 39; i >= 0; --i) map.emplace(i, -i);
    EXPECT_EQ(&*map.begin(), first) << "refilled in the same memory";
    EXPECT_EQ(map.begin()->second, 0);
    EXPECT_EQ(map.find(7)->second, -7);
}

}  // namespace
}  // namespace vd
