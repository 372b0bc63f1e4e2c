#pragma once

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

    void Push_front(T obj) { linkedList.push_front(std::move(obj)); }
    void Push_back(T obj) { linkedList.push_back(std::move(obj)); }

    // The ends need at least one item: callers check Count first.
    T Pop_front() {
        RequireItems("Pop_front");
        T item = std::move(linkedList.front());
        linkedList.pop_front();
        return item;
    }
    T Pop_back() {
        RequireItems("Pop_back");
        T item = std::move(linkedList.back());
        linkedList.pop_back();
        return item;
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
    void RequireItems(const char* operation) const {
        if (linkedList.empty())
            throw std::out_of_range(std::string("StackQueue::") + operation + " on an empty queue");
    }

    std::list<T> linkedList;
};

}  // namespace vd
