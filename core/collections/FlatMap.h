#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace vd {

// A map kept as one array sorted by key: found by binary search, walked in key order, and, once
// it has held its largest number of entries, no allocation on insert or erase (erasing keeps the
// room). For the small maps a race frame changes all the time. Inserting or erasing moves the
// entries after it, so iterators last only until the next change.
template <typename K, typename V>
class FlatMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return mItems.begin(); }
    iterator end() { return mItems.end(); }
    const_iterator begin() const { return mItems.begin(); }
    const_iterator end() const { return mItems.end(); }
    std::size_t size() const { return mItems.size(); }
    bool empty() const { return mItems.empty(); }
    void clear() { mItems.clear(); }
    void reserve(std::size_t n) { mItems.reserve(n); }

    iterator find(const K& key) {
        const iterator it = LowerBound(key);
        return it != mItems.end() && it->first == key ? it : mItems.end();
    }
    const_iterator find(const K& key) const { return const_cast<FlatMap*>(this)->find(key); }
    bool contains(const K& key) const { return find(key) != end(); }

    // Like a map's: an entry already there stays as it is.
    std::pair<iterator, bool> emplace(const K& key, V value) {
        const iterator it = LowerBound(key);
        if (it != mItems.end() && it->first == key) return {it, false};
        return {mItems.emplace(it, key, std::move(value)), true};
    }
    V& operator[](const K& key) { return emplace(key, V{}).first->second; }

    std::size_t erase(const K& key) {
        const iterator it = find(key);
        if (it == mItems.end()) return 0;
        mItems.erase(it);
        return 1;
    }
    iterator erase(const_iterator it) { return mItems.erase(it); }

private:
    iterator LowerBound(const K& key) {
        return std::lower_bound(mItems.begin(), mItems.end(), key,
                                [](const value_type& item, const K& k) { return item.first < k; });
    }

    std::vector<value_type> mItems;
};

}  // namespace vd
