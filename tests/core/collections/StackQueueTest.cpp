/*
 * Exercises a double-ended queue with pushes, pops and peeks at both ends plus indexed reads.
 * Indexed reads are lenient, clamping the index or giving a default value, while pops and peeks on
 * an empty queue throw std::out_of_range. Shared and move-only pointers serve as items to check
 * copying and moving.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/collections/StackQueue.h"

namespace vd {
namespace {

StackQueue<std::string> MakeCab() {
    StackQueue<std::string> queue;
    queue.Push_back("a");
    queue.Push_back("b");
    // The front push comes last, so the order from front to back is c, a, b.
    queue.Push_front("c");
    return queue;
}

TEST(StackQueue, PushesAtBothEndsKeepOrder) {
    auto queue = MakeCab();
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(queue.At(0), "c");
    EXPECT_EQ(queue.At(1), "a");
    EXPECT_EQ(queue.At(2), "b");
    EXPECT_EQ(queue.Peek_front(), "c");
    EXPECT_EQ(queue.Peek_back(), "b");
    EXPECT_EQ(queue.Count(), 3) << "peeks must not remove";
}

TEST(StackQueue, AtClampsOutOfRangeIndices) {
    auto queue = MakeCab();
    struct Case {
        int index;
        const char* expected;
    };
    // With three items the index is clamped to 0 through 2: -5 reads "c", and both 3 and 1 << 30
    // read "b".
    for (Case c : {Case{-5, "c"}, Case{-1, "c"}, Case{0, "c"}, Case{3, "b"}, Case{5, "b"},
                   Case{1 << 30, "b"}})
        EXPECT_EQ(queue.At(c.index), c.expected) << "index " << c.index;
}

TEST(StackQueue, AtOnEmptyQueueGivesDefault) {
    StackQueue<std::shared_ptr<int>> handles;
    // An empty queue has no index to clamp to, so At returns a default-built item, null for a
    // pointer and 0 for an int.
    EXPECT_EQ(handles.At(0), nullptr);
    EXPECT_EQ(handles.At(7), nullptr);
    StackQueue<int> numbers;
    EXPECT_EQ(numbers.At(-1), 0);
}

TEST(StackQueue, PopsTakeFromEachEnd) {
    auto queue = MakeCab();
    EXPECT_EQ(queue.Pop_back(), "b");
    EXPECT_EQ(queue.Pop_front(), "c");
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(queue.Peek_front(), "a");
    EXPECT_EQ(queue.Peek_back(), "a");
    EXPECT_EQ(queue.Pop_front(), "a");
    EXPECT_EQ(queue.Count(), 0);
}

TEST(StackQueue, EndsOfEmptyQueueThrow) {
    StackQueue<int> queue;
    EXPECT_THROW(queue.Pop_front(), std::out_of_range);
    EXPECT_THROW(queue.Pop_back(), std::out_of_range);
    EXPECT_THROW(queue.Peek_front(), std::out_of_range);
    EXPECT_THROW(queue.Peek_back(), std::out_of_range);
    EXPECT_EQ(queue.Count(), 0);
    // Still usable after the failures.
    queue.Push_front(4);
    EXPECT_EQ(queue.Pop_back(), 4);
}

TEST(StackQueue, SameItemMayBePushedTwiceAndIsNotOwned) {
    auto piece = std::make_shared<int>(9);
    StackQueue<std::shared_ptr<int>> queue;
    queue.Push_back(piece);
    queue.Push_front(piece);
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.At(0), queue.At(1));
    // Popping one entry leaves the other in place, still pointing at the same int.
    EXPECT_EQ(queue.Pop_front().get(), piece.get());
    EXPECT_EQ(*queue.Peek_back(), 9);
}

// A unique_ptr cannot be copied, so this test compiles only while the pushes and pops used here
// move their items.
TEST(StackQueue, MoveOnlyItemsPassThrough) {
    StackQueue<std::unique_ptr<int>> queue;
    queue.Push_back(std::make_unique<int>(1));
    queue.Push_front(std::make_unique<int>(2));
    EXPECT_EQ(*queue.Pop_back(), 1);
    EXPECT_EQ(*queue.Pop_front(), 2);
}

}  // namespace
}  // namespace vd
