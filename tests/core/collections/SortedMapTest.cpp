/*
 * Exercises a sorted map through its public calls: bound lookups, bound ranges, iteration, reads,
 * writes, removal and custom ordering. Several tests start from the same small map of tens and
 * flatten what they walk into a vector of keys, so that order and content are compared in a single
 * check. Lookups that find nothing are expected to throw, while removals and the range forms
 * answer with false or an empty range. Walks are also checked against changes made to the map
 * while an iterator or range is still held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/collections/SortedMap.h"

namespace vd::RedBlack {
namespace {

using Map = SortedMap<int, std::string>;

Map Tens() {
    Map map;
    // The keys go in as 20, 10, 30, so a walk that gives 10, 20, 30 proves the map's ordering and
    // not the order of insertion.
    map.Add(20, "twenty");
    map.Add(10, "ten");
    map.Add(30, "thirty");
    return map;
}

// Takes a whole map as well as a bound range, since it needs only a range-for whose entries unpack
// into key and value.
template <typename Range>
std::vector<int> KeysOf(const Range& range) {
    std::vector<int> keys;
    for (const auto& [key, value] : range) keys.push_back(key);
    return keys;
}

struct CaseInsensitiveLess {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
    }
};

// The lower bound is the first key not less than the probe and the upper bound the first key
// greater than it; both return the value stored there. Probe 10 gives "ten" and "twenty", while
// 15, which is absent, gives "twenty" for both.
TEST(SortedMap, BoundsOverTens) {
    const auto map = Tens();
    struct Case {
        int key;
        const char* lower;  // nullptr: KeyNotFound
        const char* upper;
    };
    for (Case c :
         {Case{5, "ten", "ten"}, Case{10, "ten", "twenty"}, Case{15, "twenty", "twenty"},
          Case{20, "twenty", "thirty"}, Case{30, "thirty", nullptr}, Case{31, nullptr, nullptr}}) {
        if (c.lower)
            EXPECT_EQ(map.LowerBound(c.key), c.lower) << "LowerBound(" << c.key << ")";
        else
            EXPECT_THROW(map.LowerBound(c.key), KeyNotFound) << "LowerBound(" << c.key << ")";
        if (c.upper)
            EXPECT_EQ(map.UpperBound(c.key), c.upper) << "UpperBound(" << c.key << ")";
        else
            EXPECT_THROW(map.UpperBound(c.key), KeyNotFound) << "UpperBound(" << c.key << ")";
    }
}

TEST(SortedMap, BoundItemsRunToTheEnd) {
    const auto map = Tens();
    EXPECT_EQ(KeysOf(map.LowerBoundItems(15)), (std::vector<int>{20, 30}));
    EXPECT_EQ(KeysOf(map.LowerBoundItems(10)), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(KeysOf(map.UpperBoundItems(10)), (std::vector<int>{20, 30}));
    // Past the last key the range forms are empty, where the single-value forms throw KeyNotFound.
    EXPECT_TRUE(map.UpperBoundItems(30).empty());
    EXPECT_TRUE(KeysOf(map.LowerBoundItems(99)).empty());
    // A range can be walked again.
    auto range = map.LowerBoundItems(20);
    EXPECT_EQ(KeysOf(range), KeysOf(range));
}

TEST(SortedMap, AWalkOverAChangedMapThrowsInsteadOfReadingFreedNodes) {
    {
        auto map = Tens();
        auto walk = [&] {
            // The first pass removes key 10 and the walk throws when it tries to go on, so exactly
            // one removal gets through and two entries remain.
            for (const auto& entry : map) map.Remove(entry.first);
        };
        EXPECT_THROW(walk(), CollectionModified);
        EXPECT_EQ(map.Count(), 2);
    }
    {
        auto map = Tens();
        auto it = map.begin();
        map.Add(40, "forty");
        // The iterator was taken before the Add, so reading through it and advancing it must both
        // be refused, even though the entry it stood on is still in the map.
        EXPECT_THROW((void)it->first, CollectionModified);
        EXPECT_THROW(++it, CollectionModified);
    }
    {
        auto map = Tens();
        const auto range = map.LowerBoundItems(20);
        map.Clear();
        EXPECT_THROW((void)*range.begin(), CollectionModified);
        // Only iterators and ranges from before the change are refused; a fresh begin() on the
        // emptied map works and equals end().
        EXPECT_TRUE(map.begin() == map.end());
    }
    {
        // A new value for a present key moves no node: the walk goes on.
        auto map = Tens();
        std::vector<int> keys;
        for (const auto& entry : map) {
            map.SetItem(entry.first, "changed");
            keys.push_back(entry.first);
        }
        EXPECT_EQ(keys, (std::vector<int>{10, 20, 30}));
        EXPECT_EQ(map.Item(30), "changed");
    }
}

TEST(SortedMap, TypedReadsAndWrites) {
    auto map = Tens();
    EXPECT_EQ(map.Item(20), "twenty");
    EXPECT_THROW(map.Item(25), KeyNotFound);
    // Add refuses a key that is present, whereas SetItem below overwrites 20 and inserts the
    // missing 25, taking the count from 3 to 4.
    EXPECT_THROW(map.Add(20, "again"), InternalError);
    EXPECT_EQ(map.Item(20), "twenty") << "a refused Add changes nothing";
    EXPECT_EQ(map.Count(), 3);

    map.SetItem(20, "XX");
    map.SetItem(25, "twenty-five");
    EXPECT_EQ(map.Item(20), "XX");
    EXPECT_EQ(map.Count(), 4);

    std::string value = "stale";
    EXPECT_TRUE(map.TryGetValue(25, value));
    EXPECT_EQ(value, "twenty-five");
    // A miss resets the output instead of leaving it alone: value holds "twenty-five" before this
    // call and an empty string after it.
    EXPECT_FALSE(map.TryGetValue(26, value));
    EXPECT_EQ(value, "");

    EXPECT_TRUE(map.ContainsKey(10));
    EXPECT_FALSE(map.ContainsKey(11));
    EXPECT_EQ(KeysOf(map), (std::vector<int>{10, 20, 25, 30}));
    EXPECT_EQ(map.Values(), (std::vector<std::string>{"ten", "XX", "twenty-five", "thirty"}));
    EXPECT_TRUE(map.IsValid());
}

TEST(SortedMap, RemoveAnswersInsteadOfThrowing) {
    auto map = Tens();
    EXPECT_FALSE(map.Remove(15));
    EXPECT_TRUE(map.Remove(20));
    EXPECT_FALSE(map.Remove(20));
    EXPECT_EQ(map.Keys(), (std::vector<int>{10, 30}));

    // The pair forms look at the value too.
    EXPECT_FALSE(map.Contains({10, "TEN"}));
    // A matching key with a different value is no match, so the entry stays and the later call
    // with "ten" can still remove it.
    EXPECT_FALSE(map.Remove(Map::Pair{10, "TEN"}));
    EXPECT_TRUE(map.Contains({10, "ten"}));
    EXPECT_TRUE(map.Remove(Map::Pair{10, "ten"}));
    EXPECT_EQ(map.Count(), 1);
    EXPECT_TRUE(map.IsValid());

    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.begin(), map.end());
    EXPECT_THROW(map.LowerBound(0), KeyNotFound);
}

// With a comparer that groups keys, writing keeps the stored key and the upper bound skips the
// whole group the probe belongs to.
TEST(SortedMap, CustomComparerDecidesEqualityEverywhere) {
    SortedMap<std::string, int, CaseInsensitiveLess> map;
    map.Add("abc", 1);
    map.Add("Abd", 2);
    // "ABC" and "abc" are equal because neither sorts before the other, so Add sees a duplicate.
    EXPECT_THROW(map.Add("ABC", 3), InternalError);
    map.SetItem("ABC", 7);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map.begin()->first, "abc");
    EXPECT_EQ(map.Item("aBc"), 7);
    EXPECT_EQ(map.LowerBound("ABC"), 7);
    // The upper bound passes over the stored "abc" and lands on "Abd", whose value is 2. Nothing
    // follows the "abd" group, so the next probe throws.
    EXPECT_EQ(map.UpperBound("ABC"), 2);
    EXPECT_THROW(map.UpperBound("ABD"), KeyNotFound);
}

TEST(SortedMap, ReversedOrderReversesBounds) {
    SortedMap<int, int, std::greater<int>> map;
    for (int key : {10, 20, 30}) map.Add(key, key * 2);
    EXPECT_EQ(KeysOf(map), (std::vector<int>{30, 20, 10}));
    // Bounds follow the comparer's order 30, 20, 10. The first key not before 25 is 20, with value
    // 40, and the first key after 20 is 10, with value 20.
    EXPECT_EQ(map.LowerBound(25), 40);
    EXPECT_EQ(map.UpperBound(20), 20);
    EXPECT_THROW(map.UpperBound(10), KeyNotFound);
}

}  // namespace
}  // namespace vd::RedBlack
