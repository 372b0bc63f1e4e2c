/*
 * Tests the red-black tree's shape, colours, order and errors through small hand-traced trees and
 * a long random run against std::set. Most tests build a tree with TreeOf, change it, then ask
 * IsValid for the colour rules and InOrder for the sorted contents. The small trees depend on
 * insertion order, so the expected roots and colours hold only for the sequences given. Recorder
 * supplies the visitor for the traversal test.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "core/collections/RedBlackTree.h"

namespace vd::RedBlack {
namespace {

using IntTree = RedBlackTree<int>;

// Walks from the smallest item by Next until it returns null; an empty tree has a null First and
// gives an empty list.
std::vector<int> InOrder(const IntTree& tree) {
    std::vector<int> items;
    for (const auto* n = tree.First(); n; n = IntTree::Next(n)) items.push_back(n->Item);
    return items;
}

// Items are added one at a time in list order, which decides the shape and colours that the tests
// below expect.
IntTree TreeOf(std::initializer_list<int> items) {
    IntTree tree;
    for (int item : items) tree.Add(item);
    return tree;
}

// The item is recorded before it is compared, so the one that stops the walk is still in the list.
// The default of -1 stops nowhere as long as the tree holds no -1.
class Recorder : public ITreeVisitor<int> {
public:
    explicit Recorder(int stopAt = -1) : mStopAt(stopAt) {}
    bool Visit(const TreeNode<int>& node) override {
        seen.push_back(node.Item);
        return node.Item != mStopAt;
    }
    std::vector<int> seen;

private:
    int mStopAt;
};

// This tree accepts a red root, unlike the common textbook form, and IsValid must agree.
TEST(RedBlackTree, SingleItemIsARedRoot) {
    auto tree = TreeOf({1});
    ASSERT_NE(tree.Root(), nullptr);
    EXPECT_TRUE(tree.Root()->IsRed());
    EXPECT_EQ(tree.Root()->Parent, nullptr);
    EXPECT_TRUE(tree.IsValid());
}

// Adding 3 below red 2 puts two reds in a row with no uncle, so 2 is rotated up and turns black
// over red 1 and red 3.
TEST(RedBlackTree, ThreeAscendingItemsBalanceAroundTheMiddle) {
    auto tree = TreeOf({1, 2, 3});
    const auto* root = tree.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Item, 2);
    EXPECT_TRUE(root->IsBlack());
    ASSERT_NE(root->LeftChild, nullptr);
    ASSERT_NE(root->RightChild, nullptr);
    EXPECT_EQ(root->LeftChild->Item, 1);
    EXPECT_EQ(root->RightChild->Item, 3);
    EXPECT_TRUE(root->LeftChild->IsRed());
    EXPECT_TRUE(root->RightChild->IsRed());
    EXPECT_EQ(root->LeftChild->Parent, root);
    EXPECT_TRUE(root->LeftChild->IsLeftChild());
    EXPECT_TRUE(root->RightChild->IsRightChild());
    // The parent is the root, so there is no grandparent to supply an uncle.
    EXPECT_EQ(root->LeftChild->Uncle(), nullptr);
    EXPECT_TRUE(tree.IsValid());
}

// A recolouring that climbs to the root leaves it red; a later climb that stops below it
// colours it black again.
TEST(RedBlackTree, RootColourFollowsTheInsertionFixup) {
    // Adding 4 under red 3 finds red uncle 1: both turn black and root 2 turns red.
    auto tree = TreeOf({1, 2, 3, 4});
    EXPECT_EQ(tree.Root()->Item, 2);
    EXPECT_TRUE(tree.Root()->IsRed());
    EXPECT_TRUE(tree.IsValid());
    // Here 5 goes under red 4, which has no sibling, so a rotation below the root settles it and
    // the root's colour is untouched.
    tree.Add(5);
    EXPECT_TRUE(tree.Root()->IsRed());
    EXPECT_TRUE(tree.IsValid());
    // Now 6 goes under red 5 with red uncle 3. Both turn black and 4 turns red below the red root,
    // which is then coloured black.
    tree.Add(6);
    EXPECT_TRUE(tree.Root()->IsBlack());
    EXPECT_TRUE(tree.IsValid());
    EXPECT_EQ(InOrder(tree), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(RedBlackTree, DuplicateIsRefusedAndChangesNothing) {
    // One duplicate is tried on a leaf (3) and one on the root (5), so both depths of the search
    // are covered.
    auto tree = TreeOf({5, 3, 8});
    EXPECT_THROW(tree.Add(3), InternalError);
    EXPECT_THROW(tree.Add(5), InternalError);
    EXPECT_EQ(tree.Count(), 3);
    EXPECT_TRUE(tree.IsValid());
    EXPECT_EQ(InOrder(tree), (std::vector<int>{3, 5, 8}));
}

// Node pointers do not stay tied to their items: after a removal, a held pointer may show the
// predecessor's item, as the root does here.
TEST(RedBlackTree, RemovingANodeWithTwoChildrenKeepsThePredecessorInIt) {
    auto tree = TreeOf({1, 2, 3});
    const auto* root = tree.Root();
    ASSERT_EQ(root->Item, 2);
    tree.Remove(2);
    EXPECT_EQ(tree.Root(), root) << "the node stays; only its item changes";
    EXPECT_EQ(root->Item, 1);
    EXPECT_EQ(InOrder(tree), (std::vector<int>{1, 3}));
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_TRUE(tree.IsValid());
}

TEST(RedBlackTree, RemovingAMissingItemThrowsKeyNotFound) {
    auto tree = TreeOf({1, 2});
    EXPECT_THROW(tree.Remove(7), KeyNotFound);
    EXPECT_EQ(tree.Count(), 2);
    IntTree empty;
    EXPECT_THROW(empty.Remove(0), KeyNotFound);
}

TEST(RedBlackTree, RemovingTheLastItemEmptiesTheTree) {
    auto tree = TreeOf({4});
    tree.Remove(4);
    EXPECT_EQ(tree.Root(), nullptr);
    EXPECT_EQ(tree.First(), nullptr);
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_TRUE(tree.IsValid());
    // An emptied tree must take new items like a fresh one.
    tree.Add(9);
    EXPECT_EQ(InOrder(tree), std::vector<int>{9});
}

// Random adds and removes against std::set: every step must leave a valid, sorted tree.
TEST(RedBlackTree, StaysValidThroughRandomAddsAndRemoves) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> pick(0, 199);
    IntTree tree;
    std::set<int> model;
    for (int step = 0; step < 4000; ++step) {
        int item = pick(rng);
        // Two steps in three are adds, so the tree grows and adds run into duplicates among the
        // 200 possible values.
        bool add = rng() % 3 != 0;
        if (add) {
            // The model is changed first, and its answer decides whether the tree must accept the
            // same step or throw.
            if (model.insert(item).second)
                tree.Add(item);
            else
                EXPECT_THROW(tree.Add(item), InternalError);
        } else if (model.erase(item)) {
            tree.Remove(item);
        } else {
            EXPECT_THROW(tree.Remove(item), KeyNotFound);
        }
        // An assertion stops the run at the first bad step, before a damaged tree is changed
        // further.
        ASSERT_TRUE(tree.IsValid()) << "after step " << step;
        ASSERT_EQ(tree.Count(), static_cast<int>(model.size()));
    }
    EXPECT_EQ(InOrder(tree), std::vector<int>(model.begin(), model.end()));
    // Drain completely, checking each removal.
    for (int item : std::vector<int>(model.begin(), model.end())) {
        tree.Remove(item);
        ASSERT_TRUE(tree.IsValid());
    }
    EXPECT_EQ(tree.Count(), 0);
}

TEST(RedBlackTree, FindAndFindGreaterEqual) {
    auto tree = TreeOf({10, 20, 30, 40, 50});
    struct Case {
        int probe;
        int exact;    // -1: none
        int atLeast;  // -1: none
    };
    // A null result is turned into -1 for comparison. Probe 11 has no exact match and 20 as the
    // next item; 51 lies above all items, so both searches give null.
    for (Case c : {Case{5, -1, 10}, Case{10, 10, 10}, Case{11, -1, 20}, Case{35, -1, 40},
                   Case{50, 50, 50}, Case{51, -1, -1}}) {
        const auto* exact = tree.Find(c.probe);
        const auto* atLeast = tree.FindGreaterEqual(c.probe);
        EXPECT_EQ(exact ? exact->Item : -1, c.exact) << "probe " << c.probe;
        EXPECT_EQ(atLeast ? atLeast->Item : -1, c.atLeast) << "probe " << c.probe;
    }
    EXPECT_EQ(IntTree().FindGreaterEqual(3), nullptr);
}

// Next does not accept the null that ends a walk, so loops must test the node before they advance,
// as InOrder does.
TEST(RedBlackTree, NextOfNothingIsAnInternalError) {
    EXPECT_THROW(IntTree::Next(static_cast<const TreeNode<int>*>(nullptr)), InternalError);
}

TEST(RedBlackTree, TravelTreeWalksPreOrderAndStopsWhenAsked) {
    auto tree = TreeOf({1, 2, 3, 4, 5, 6});  // 2(1, 4(3, 5(-, 6)))
    Recorder all;
    EXPECT_TRUE(tree.TravelTree(all));
    EXPECT_EQ(all.seen, (std::vector<int>{2, 1, 4, 3, 5, 6}));
    // Stopping at 3 leaves 5 and 6 unvisited, and the false result has to pass up through 4 and 2
    // to end the whole walk.
    Recorder stop(3);
    EXPECT_FALSE(tree.TravelTree(stop));
    EXPECT_EQ(stop.seen, (std::vector<int>{2, 1, 4, 3}));
    Recorder none;
    // True means that no visitor asked to stop, so an empty tree also gives true.
    EXPECT_TRUE(IntTree().TravelTree(none));
    EXPECT_TRUE(none.seen.empty());
}

// Rotating at the root without recolouring is how the structure can be broken on purpose.
TEST(RedBlackTree, IsValidCatchesBrokenColouring) {
    auto uneven = TreeOf({1, 2, 3});  // black 2 (red 1, red 3)
    uneven.LeftRotate();              // red 3 (black 2 (red 1, -), -)
    EXPECT_EQ(uneven.Root()->Item, 3);
    // A rotation keeps the sorted order, so only the colour check can notice this damage.
    EXPECT_EQ(InOrder(uneven), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(uneven.IsValid()) << "paths carry different numbers of black nodes";

    auto redRed = TreeOf({1, 2, 3, 4, 5});  // red 2 (black 1, black 4 (red 3, red 5))
    ASSERT_TRUE(redRed.Root()->IsRed());
    redRed.LeftRotate();  // red 3 ends up under red 2
    // The result is black 4 (red 2 (black 1, red 3), red 5), where red 3 has a red parent.
    EXPECT_EQ(redRed.Root()->Item, 4);
    EXPECT_FALSE(redRed.IsValid());

    auto leaf = TreeOf({1});
    leaf.LeftRotate();  // no child to rotate up: nothing happens
    leaf.RightRotate();
    EXPECT_TRUE(leaf.IsValid());
    EXPECT_EQ(leaf.Root()->Item, 1);
}

TEST(RedBlackTree, CustomOrderAndClear) {
    RedBlackTree<int, std::greater<int>> tree;
    for (int item : {1, 5, 3}) tree.Add(item);
    std::vector<int> items;
    for (const auto* n = tree.First(); n; n = tree.Next(n)) items.push_back(n->Item);
    EXPECT_EQ(items, (std::vector<int>{5, 3, 1}));
    // In descending order the tree runs 5, 3, 1, and the first item that does not come before 4 is
    // 3, although 3 is the smaller number.
    EXPECT_EQ(tree.FindGreaterEqual(4)->Item, 3) << "'not below' follows the tree's order";
    tree.Clear();
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.Root(), nullptr);
    EXPECT_TRUE(tree.IsValid());
}

}  // namespace
}  // namespace vd::RedBlack
