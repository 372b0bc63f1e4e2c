#pragma once

#include <iterator>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>

namespace vd {

// Small double-ended queue with positional reads from the front. The road keeps its chain of
// placed pieces in one. It holds whatever T is (usually a handle); it never checks for an item
// pushed twice.
template <typename T>
class StackQueue {
public:
    StackQueue() = default;

    int Count() const { return static_cast<int>(linkedList.size()); }

    void Push_front(T obj) { Insert(linkedList.begin(), std::move(obj)); }
    void Push_back(T obj) { Insert(linkedList.end(), std::move(obj)); }

    // The ends need at least one item: callers check Count first.
    T Pop_front() {
        RequireItems("Pop_front");
        return Remove(linkedList.begin());
    }
    T Pop_back() {
        RequireItems("Pop_back");
        return Remove(std::prev(linkedList.end()));
    }
    T Peek_front() const {
        RequireItems("Peek_front");
        return linkedList.front();
    }
    T Peek_back() const {
        RequireItems("Peek_back");
        return linkedList.back();
    }

    // Walks from the front, so it costs O(index). Indices below 0 read the first item, indices
    // past the end the last one; an empty queue gives T's default value.
    T At(int index) const {
        if (linkedList.empty()) return T{};
        auto it = linkedList.begin();
        for (int i = 0; i < index; ++i) {
            auto next = std::next(it);
            if (next == linkedList.end()) break;
            it = next;
        }
        return *it;
    }

private:
    // Removed nodes wait in a second list and come back on the next push, so a queue that moves
    // along (the road, piece by piece) allocates nothing once it has reached its length.
    void Insert(typename std::list<T>::iterator before, T obj) {
        if (spareNodes.empty()) {
            linkedList.insert(before, std::move(obj));
            return;
        }
        spareNodes.front() = std::move(obj);
        linkedList.splice(before, spareNodes, spareNodes.begin());
    }
    T Remove(typename std::list<T>::iterator node) {
        T item = std::move(*node);
        *node = T{};
        spareNodes.splice(spareNodes.begin(), linkedList, node);
        return item;
    }

    void RequireItems(const char* operation) const {
        if (linkedList.empty())
            throw std::out_of_range(std::string("StackQueue::") + operation + " on an empty queue");
    }

    std::list<T> linkedList;
    std::list<T> spareNodes;
};

}  // namespace vd
