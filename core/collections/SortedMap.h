#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "core/collections/RedBlackTree.h"

namespace vd::RedBlack {

// Ordered dictionary on the red-black tree, with lower- and upper-bound queries. Entries are
// ordered by key only; values play no part in the order.
template <typename TKey, typename TValue, typename Less = std::less<TKey>>
class SortedMap {
public:
    using Pair = std::pair<TKey, TValue>;

    // Orders pairs by key; also compares a bare key with a pair so lookups need no probe value.
    class KeyValuePairComparer {
    public:
        KeyValuePairComparer() = default;
        explicit KeyValuePairComparer(Less comparer) : m_comparer(std::move(comparer)) {}
        bool operator()(const Pair& a, const Pair& b) const { return m_comparer(a.first, b.first); }
        bool operator()(const TKey& a, const Pair& b) const { return m_comparer(a, b.first); }
        bool operator()(const Pair& a, const TKey& b) const { return m_comparer(a.first, b); }
        const Less& KeyComparer() const { return m_comparer; }

    private:
        Less m_comparer;
    };

    using Tree = RedBlackTree<Pair, KeyValuePairComparer>;
    using Node = typename Tree::Node;

    // In-order walk over the live tree; the key of an entry must not be changed through it.
    // Once an entry is added or removed (or the map cleared or moved), stepping or reading
    // throws CollectionModified instead of touching nodes that may be gone.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;
        using pointer = const Pair*;
        using reference = const Pair&;

        Iterator() = default;
        Iterator(const Tree& tree, std::uint64_t version, const Node* node)
            : mTree(&tree), mVersion(version), mNode(node) {}
        reference operator*() const { return Live()->Item; }
        pointer operator->() const { return &Live()->Item; }
        Iterator& operator++() {
            mNode = Tree::Next(Live());
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& other) const { return mNode == other.mNode; }

    private:
        const Node* Live() const {
            if (mTree && mTree->Version() != mVersion) throw CollectionModified();
            return mNode;
        }

        const Tree* mTree = nullptr;
        std::uint64_t mVersion = 0;
        const Node* mNode = nullptr;
    };

    // The entries from one position to the end, in key order.
    class ItemRange {
    public:
        ItemRange(const Tree& tree, const Node* first)
            : mTree(&tree), mVersion(tree.Version()), mFirst(first) {}
        Iterator begin() const { return Iterator(*mTree, mVersion, mFirst); }
        Iterator end() const { return Iterator(); }
        bool empty() const { return mFirst == nullptr; }

    private:
        const Tree* mTree;
        std::uint64_t mVersion;
        const Node* mFirst;
    };

    SortedMap() = default;
    explicit SortedMap(Less comparer) : m_tree(KeyValuePairComparer(std::move(comparer))) {}

    int Count() const { return m_tree.Count(); }
    bool IsValid() const { return m_tree.IsValid(); }
    const Tree& GetTree() const { return m_tree; }

    // An existing key raises InternalError and changes nothing.
    void Add(TKey key, TValue value) { m_tree.Add(Pair(std::move(key), std::move(value))); }
    void Add(Pair pair) { m_tree.Add(std::move(pair)); }

    // KeyNotFound when the key is missing.
    const TValue& Item(const TKey& key) const {
        const Node* node = m_tree.Find(key);
        if (!node) throw KeyNotFound();
        return node->Item.second;
    }

    // An existing key keeps its stored key object and takes the new value.
    void SetItem(const TKey& key, TValue value) {
        if (Node* node = m_tree.Find(key))
            node->Item.second = std::move(value);
        else
            m_tree.Add(Pair(key, std::move(value)));
    }

    bool ContainsKey(const TKey& key) const { return m_tree.Find(key) != nullptr; }

    // False and TValue's default when the key is missing.
    bool TryGetValue(const TKey& key, TValue& value) const {
        if (const Node* node = m_tree.Find(key)) {
            value = node->Item.second;
            return true;
        }
        value = TValue{};
        return false;
    }

    bool Remove(const TKey& key) {
        try {
            m_tree.Remove(key);
            return true;
        } catch (const KeyNotFound&) {
            return false;
        } catch (const InternalError&) {
            return false;
        }
    }

    // True when the key is present with an equal value.
    bool Contains(const Pair& pair) const {
        const Node* node = m_tree.Find(pair.first);
        return node && node->Item.second == pair.second;
    }
    bool Remove(const Pair& pair) {
        if (!Contains(pair)) return false;
        return Remove(pair.first);
    }

    // Value of the first entry whose key is not below key; KeyNotFound when there is none.
    const TValue& LowerBound(const TKey& key) const { return NodeValue(LowerBoundEqual(key)); }
    // Value of the first entry whose key is above key; KeyNotFound when there is none.
    const TValue& UpperBound(const TKey& key) const { return NodeValue(UpperBoundNode(key)); }
    ItemRange LowerBoundItems(const TKey& key) const {
        return ItemRange(m_tree, LowerBoundEqual(key));
    }
    ItemRange UpperBoundItems(const TKey& key) const {
        return ItemRange(m_tree, UpperBoundNode(key));
    }

    void Clear() { m_tree.Clear(); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(static_cast<std::size_t>(Count()));
        for (const auto& pair : *this) keys.push_back(pair.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(static_cast<std::size_t>(Count()));
        for (const auto& pair : *this) values.push_back(pair.second);
        return values;
    }

    Iterator begin() const { return Iterator(m_tree, m_tree.Version(), m_tree.First()); }
    Iterator end() const { return Iterator(); }

private:
    const Node* LowerBoundEqual(const TKey& key) const { return m_tree.FindGreaterEqual(key); }

    // Equality is judged by the map's own ordering, so a custom comparer that groups keys
    // (say, ignoring case) never hands back an entry equal to key as "above" it.
    const Node* UpperBoundNode(const TKey& key) const {
        const Node* node = LowerBoundEqual(key);
        if (node && !m_tree.Comparer().KeyComparer()(key, node->Item.first))
            node = Tree::Next(node);
        return node;
    }

    static const TValue& NodeValue(const Node* node) {
        if (!node) throw KeyNotFound();
        return node->Item.second;
    }

    Tree m_tree;
};

}  // namespace vd::RedBlack
