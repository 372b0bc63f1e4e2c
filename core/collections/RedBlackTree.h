#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

namespace vd::RedBlack {

// A broken invariant inside the tree, or an item added twice.
class InternalError : public std::logic_error {
public:
    InternalError() : std::logic_error("red-black tree internal error") {}
};

// Stepping or reading through an iterator after the collection it walks has changed.
class CollectionModified : public std::logic_error {
public:
    CollectionModified() : std::logic_error("the collection changed during the walk") {}
};

// Removing or reading an item that is not there.
class KeyNotFound : public std::out_of_range {
public:
    KeyNotFound() : std::out_of_range("key not found") {}
};

enum class NodeColor { Black = 0, Red = 1 };

template <typename T>
struct TreeNode {
    explicit TreeNode(T item) : Item(std::move(item)) {}

    TreeNode* Parent = nullptr;
    TreeNode* LeftChild = nullptr;
    TreeNode* RightChild = nullptr;
    NodeColor Color = NodeColor::Red;
    T Item;

    TreeNode* GrandParent() const { return Parent ? Parent->Parent : nullptr; }
    TreeNode* Uncle() const {
        TreeNode* g = GrandParent();
        if (!g) return nullptr;
        return g->LeftChild == Parent ? g->RightChild : g->LeftChild;
    }
    bool IsBlack() const { return Color == NodeColor::Black; }
    bool IsRed() const { return Color == NodeColor::Red; }
    bool IsLeftChild() const { return Parent && Parent->LeftChild == this; }
    bool IsRightChild() const { return Parent && Parent->RightChild == this; }
};

// A missing child counts as black.
template <typename T>
bool NodeIsBlack(const TreeNode<T>* node) {
    return node == nullptr || node->IsBlack();
}

template <typename T>
class ITreeVisitor {
public:
    virtual ~ITreeVisitor() = default;
    // False stops the walk.
    virtual bool Visit(const TreeNode<T>& node) = 0;
};

template <typename T>
class CountVisitor : public ITreeVisitor<T> {
public:
    int Count() const { return mCount; }
    bool Visit(const TreeNode<T>&) override {
        ++mCount;
        return true;
    }

private:
    int mCount = 0;
};

// Checks parent links, red-red pairs and that every path ending at a missing child carries the
// same number of black nodes.
template <typename T>
class ValidatorVisitor : public ITreeVisitor<T> {
public:
    bool Visit(const TreeNode<T>& node) override {
        if (node.LeftChild && node.LeftChild->Parent != &node) return false;
        if (node.RightChild && node.RightChild->Parent != &node) return false;
        if (node.IsRed() && node.Parent && node.Parent->IsRed()) return false;
        if (node.LeftChild && node.RightChild) return true;
        int blacks = 0;
        for (const TreeNode<T>* n = &node; n; n = n->Parent)
            if (n->IsBlack()) ++blacks;
        if (m_blackHeight < 0) m_blackHeight = blacks;
        return blacks == m_blackHeight;
    }

private:
    int m_blackHeight = -1;
};

// Red-black tree of unique items with parent links and no sentinel leaves. Less orders the items;
// lookups may pass any probe type Less can compare with T in both directions. The root is not
// forced black: a red root is a valid tree.
template <typename T, typename Less = std::less<T>>
class RedBlackTree {
public:
    using Node = TreeNode<T>;

    RedBlackTree() = default;
    explicit RedBlackTree(Less comparer) : m_comparer(std::move(comparer)) {}
    ~RedBlackTree() { Clear(); }

    RedBlackTree(const RedBlackTree&) = delete;
    RedBlackTree& operator=(const RedBlackTree&) = delete;
    RedBlackTree(RedBlackTree&& other) noexcept
        : m_root(std::exchange(other.m_root, nullptr)),
          mCount(std::exchange(other.mCount, 0)),
          m_comparer(std::move(other.m_comparer)) {
        ++other.mVersion;
    }
    RedBlackTree& operator=(RedBlackTree&& other) noexcept {
        if (this != &other) {
            Clear();
            m_root = std::exchange(other.m_root, nullptr);
            mCount = std::exchange(other.mCount, 0);
            m_comparer = std::move(other.m_comparer);
            ++other.mVersion;
        }
        return *this;
    }

    int Count() const { return mCount; }
    // Changes with every added or removed item (and a clear or move), so a walk can tell that
    // the nodes it holds may be gone.
    std::uint64_t Version() const { return mVersion; }
    const Node* Root() const { return m_root; }
    const Less& Comparer() const { return m_comparer; }

    // An item equal to a stored one is refused with InternalError; the tree is left unchanged.
    void Add(T item) {
        if (!m_root) {
            m_root = new Node(std::move(item));
            ++mCount;
            ++mVersion;
            return;
        }
        Node* parent = m_root;
        bool left = false;
        for (Node* n = m_root; n;) {
            parent = n;
            if (m_comparer(item, n->Item)) {
                left = true;
                n = n->LeftChild;
            } else if (m_comparer(n->Item, item)) {
                left = false;
                n = n->RightChild;
            } else {
                throw InternalError();
            }
        }
        Node* node = new Node(std::move(item));
        node->Parent = parent;
        (left ? parent->LeftChild : parent->RightChild) = node;
        ++mCount;
        ++mVersion;
        InsertFixup(node);
    }

    // KeyNotFound when no stored item equals probe.
    template <typename K = T>
    void Remove(const K& probe) {
        Node* target = FindNode(probe, true);
        if (!target) throw KeyNotFound();
        Node* removed = target;
        if (target->LeftChild && target->RightChild) {
            // Two children: the in-order predecessor's item moves up and its node goes instead.
            Node* pred = target->LeftChild;
            while (pred->RightChild) pred = pred->RightChild;
            target->Item = std::move(pred->Item);
            removed = pred;
        }
        Node* substitute = removed->LeftChild ? removed->LeftChild : removed->RightChild;
        Node* parent = removed->Parent;
        RemoveNode(removed, substitute);
        if (removed->IsBlack()) {
            if (substitute && substitute->IsRed())
                substitute->Color = NodeColor::Black;
            else
                DeleteFixup(substitute, parent);
        }
        delete removed;
        --mCount;
        ++mVersion;
    }

    template <typename K = T>
    Node* Find(const K& probe) {
        return FindNode(probe, true);
    }
    template <typename K = T>
    const Node* Find(const K& probe) const {
        return FindNode(probe, true);
    }

    // The node holding the smallest item not below probe, or none.
    template <typename K = T>
    Node* FindGreaterEqual(const K& probe) {
        return FindNode(probe, false);
    }
    template <typename K = T>
    const Node* FindGreaterEqual(const K& probe) const {
        return FindNode(probe, false);
    }

    Node* First() { return Leftmost(m_root); }
    const Node* First() const { return Leftmost(m_root); }

    // In-order successor; none after the largest item.
    static Node* Next(Node* node) {
        return const_cast<Node*>(Next(static_cast<const Node*>(node)));
    }
    static const Node* Next(const Node* node) {
        if (!node) throw InternalError();
        if (node->RightChild) return Leftmost(node->RightChild);
        const Node* n = node;
        while (n->Parent && n->IsRightChild()) n = n->Parent;
        return n->Parent;
    }

    void Clear() {
        // Iterative so a deep tree cannot exhaust the stack.
        Node* n = m_root;
        while (n) {
            if (n->LeftChild) {
                n = n->LeftChild;
            } else if (n->RightChild) {
                n = n->RightChild;
            } else {
                Node* parent = n->Parent;
                if (parent)
                    (parent->LeftChild == n ? parent->LeftChild : parent->RightChild) = nullptr;
                delete n;
                n = parent;
            }
        }
        m_root = nullptr;
        mCount = 0;
        ++mVersion;
    }

    // Pre-order walk (node, left subtree, right subtree); false as soon as a visit says stop.
    bool TravelTree(ITreeVisitor<T>& visitor) const { return Travel(m_root, visitor); }

    bool IsValid() const {
        CountVisitor<T> counter;
        TravelTree(counter);
        if (counter.Count() != mCount) return false;
        if (m_root && m_root->Parent) return false;
        ValidatorVisitor<T> validator;
        return TravelTree(validator);
    }

    // Rotate at the root without touching colours; nothing when the needed child is missing.
    void LeftRotate() {
        if (m_root && m_root->RightChild) RotateLeft(m_root);
    }
    void RightRotate() {
        if (m_root && m_root->LeftChild) RotateRight(m_root);
    }

private:
    static Node* Leftmost(Node* n) {
        if (n)
            while (n->LeftChild) n = n->LeftChild;
        return n;
    }
    static const Node* Leftmost(const Node* n) { return Leftmost(const_cast<Node*>(n)); }

    template <typename K>
    Node* FindNode(const K& probe, bool exact) const {
        Node* n = m_root;
        Node* last = nullptr;
        bool lastBelow = false;
        while (n) {
            last = n;
            if (m_comparer(probe, n->Item)) {
                lastBelow = true;
                n = n->LeftChild;
            } else if (m_comparer(n->Item, probe)) {
                lastBelow = false;
                n = n->RightChild;
            } else {
                return n;
            }
        }
        if (exact || !last) return nullptr;
        return lastBelow ? last : Next(last);
    }

    static bool Travel(const Node* node, ITreeVisitor<T>& visitor) {
        if (!node) return true;
        if (!visitor.Visit(*node)) return false;
        return Travel(node->LeftChild, visitor) && Travel(node->RightChild, visitor);
    }

    // Points the parent's link (or the root) at the substitute.
    void RemoveNode(Node* removed, Node* substitute) {
        Node* parent = removed->Parent;
        if (!parent) {
            if (removed != m_root) throw InternalError();
            m_root = substitute;
        } else if (parent->LeftChild == removed) {
            parent->LeftChild = substitute;
        } else if (parent->RightChild == removed) {
            parent->RightChild = substitute;
        } else {
            throw InternalError();
        }
        if (substitute) substitute->Parent = parent;
    }

    void Relink(Node* oldChild, Node* newChild) {
        Node* parent = oldChild->Parent;
        newChild->Parent = parent;
        if (!parent)
            m_root = newChild;
        else if (parent->LeftChild == oldChild)
            parent->LeftChild = newChild;
        else
            parent->RightChild = newChild;
    }

    void RotateLeft(Node* x) {
        Node* y = x->RightChild;
        if (!y) throw InternalError();
        x->RightChild = y->LeftChild;
        if (y->LeftChild) y->LeftChild->Parent = x;
        Relink(x, y);
        y->LeftChild = x;
        x->Parent = y;
    }

    void RotateRight(Node* y) {
        Node* x = y->LeftChild;
        if (!x) throw InternalError();
        y->LeftChild = x->RightChild;
        if (x->RightChild) x->RightChild->Parent = y;
        Relink(y, x);
        x->RightChild = y;
        y->Parent = x;
    }

    void InsertFixup(Node* node) {
        while (node->Parent && node->Parent->IsRed()) {
            Node* parent = node->Parent;
            if (parent == m_root) break;
            Node* grand = parent->Parent;
            Node* uncle = node->Uncle();
            if (!NodeIsBlack(uncle)) {
                parent->Color = NodeColor::Black;
                uncle->Color = NodeColor::Black;
                grand->Color = NodeColor::Red;
                node = grand;
                continue;
            }
            if (parent->IsLeftChild() && node->IsRightChild()) {
                node = parent;
                RotateLeft(node);
            } else if (parent->IsRightChild() && node->IsLeftChild()) {
                node = parent;
                RotateRight(node);
            }
            grand = node->GrandParent();
            if (node->Parent->IsLeftChild())
                RotateRight(grand);
            else
                RotateLeft(grand);
            grand->Color = NodeColor::Red;
            break;
        }
        // Only the two stops colour the parent; a red node that climbed to the root stays red.
        if (node->Parent && node->Parent->IsRed()) node->Parent->Color = NodeColor::Black;
    }

    // node carries the missing black; it may be none, so its parent is passed along.
    void DeleteFixup(Node* node, Node* parent) {
        while (parent) {
            bool onLeft = parent->LeftChild == node;
            Node* sibling = onLeft ? parent->RightChild : parent->LeftChild;
            if (!sibling) throw InternalError();
            if (sibling->IsRed()) {
                sibling->Color = NodeColor::Black;
                parent->Color = NodeColor::Red;
                if (onLeft)
                    RotateLeft(parent);
                else
                    RotateRight(parent);
                sibling = onLeft ? parent->RightChild : parent->LeftChild;
                if (!sibling) throw InternalError();
            }
            Node* outer = onLeft ? sibling->RightChild : sibling->LeftChild;
            Node* inner = onLeft ? sibling->LeftChild : sibling->RightChild;
            if (NodeIsBlack(outer) && NodeIsBlack(inner)) {
                sibling->Color = NodeColor::Red;
                if (parent->IsRed()) {
                    parent->Color = NodeColor::Black;
                    return;
                }
                node = parent;
                parent = node->Parent;
                continue;
            }
            if (NodeIsBlack(outer)) {
                inner->Color = NodeColor::Black;
                sibling->Color = NodeColor::Red;
                if (onLeft)
                    RotateRight(sibling);
                else
                    RotateLeft(sibling);
                sibling = inner;
                outer = onLeft ? sibling->RightChild : sibling->LeftChild;
            }
            sibling->Color = parent->Color;
            parent->Color = NodeColor::Black;
            outer->Color = NodeColor::Black;
            if (onLeft)
                RotateLeft(parent);
            else
                RotateRight(parent);
            return;
        }
        if (node != m_root) throw InternalError();
    }

    Node* m_root = nullptr;
    int mCount = 0;
    std::uint64_t mVersion = 0;
    Less m_comparer;
};

}  // namespace vd::RedBlack
