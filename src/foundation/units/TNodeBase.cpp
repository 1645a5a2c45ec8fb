/*
 * Keeps the links of a unit expression tree consistent and provides the traversals that node
 * classes build on. Parsing is handed to TNodeParser. Normalize counts a step in the environment
 * and then calls the node's own NormalizeSelf, which usually comes back through NormalizeChildren
 * for the level below. Child lists change through methods that set or clear the parent pointer
 * together with the ownership, and the parser relies on those pointers to climb the tree.
 */
#include "foundation/units/TNodeBase.h"

#include "foundation/units/TNodeMathEnv.h"
#include "foundation/units/TNodeParser.h"

#include <algorithm>
#include <typeinfo>

using namespace Qt::StringLiterals;

TNodeBase::~TNodeBase() = default;

std::unique_ptr<TNodeBase> TNodeBase::Parse(const QString& text, TNodeMathEnv& env,
                                            TUnitConversionProtocol& protocol)
{
    return TNodeParser(text, env, protocol).Parse();
}

std::unique_ptr<TNodeBase> TNodeBase::Normalize(std::unique_ptr<TNodeBase> node, TNodeMathEnv& env,
                                                TUnitConversionProtocol& protocol)
{
    // A null node passes through and costs no step.
    if (!node)
        return node;
    env.CountNormalizeStep(protocol);
    std::unique_ptr<TNodeBase> replacement = node->NormalizeSelf(env, protocol);
    if (!replacement)
        return node;
    // The replacement is often a former child or a fresh node, so it leaves here as a root; a
    // caller that puts it into a tree sets the parent again.
    replacement->parent_ = nullptr;
    return replacement;
}

TNodeBase* TNodeBase::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

void TNodeBase::AddChild(std::unique_ptr<TNodeBase> child)
{
    InsertChild(ChildCount(), std::move(child));
}

void TNodeBase::InsertChild(int index, std::unique_ptr<TNodeBase> child)
{
    // Null children are refused here, which lets the loops below dereference children without a
    // check.
    if (!child)
        return;
    // An index outside the list is moved to its nearest end: with 2 children, 7 appends and -1
    // prepends.
    index = std::clamp(index, 0, ChildCount());
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
}

std::unique_ptr<TNodeBase> TNodeBase::TakeChild(int index)
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    std::unique_ptr<TNodeBase> child = std::move(children_[static_cast<size_t>(index)]);
    // Later children move down by one, so calling this with 0 again and again takes them in order.
    children_.erase(children_.begin() + index);
    if (child)
        child->parent_ = nullptr;
    return child;
}

std::unique_ptr<TNodeBase> TNodeBase::ReplaceChild(int index, std::unique_ptr<TNodeBase> child)
{
    // On a bad index or a null child the tree stays as it was; a child passed with a bad index is
    // freed on return.
    if (index < 0 || index >= ChildCount() || !child)
        return nullptr;
    std::unique_ptr<TNodeBase> old = std::move(children_[static_cast<size_t>(index)]);
    child->parent_ = this;
    children_[static_cast<size_t>(index)] = std::move(child);
    if (old)
        old->parent_ = nullptr;
    return old;
}

int TNodeBase::IndexOfChild(const TNodeBase* child) const
{
    for (int i = 0; i < ChildCount(); ++i) {
        // Searches by identity, not by Compare, since equal nodes such as the two operands of m*m
        // may stand side by side.
        if (children_[static_cast<size_t>(i)].get() == child)
            return i;
    }
    return -1;
}

QString TNodeBase::ToString() const
{
    QString text = ClassName() + u'(';
    for (size_t i = 0; i < children_.size(); ++i) {
        if (i > 0)
            text += u", "_s;
        text += children_[i]->ToString();
    }
    return text + u')';
}

std::unique_ptr<TNodeBase> TNodeBase::NormalizeSelf(TNodeMathEnv& /*env*/,
                                                    TUnitConversionProtocol& /*protocol*/)
{
    return nullptr;
}

void TNodeBase::NormalizeChildren(TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    for (auto& child : children_) {
        child = Normalize(std::move(child), env, protocol);
        // Normalize may have returned another object whose parent is null, so the link is set for
        // each child again.
        child->parent_ = this;
    }
}

void TNodeBase::FlattenSameClass()
{
    // Iterative, so that a long chain of nested operators costs no recursion.
    size_t i = 0;
    while (i < children_.size()) {
        if (!SameClass(*children_[i])) {
            ++i;
            continue;
        }
        // The nested node must be held here until its children are moved out, because erasing its
        // slot would otherwise free them.
        std::unique_ptr<TNodeBase> nested = std::move(children_[i]);
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
        size_t at = i;
        for (auto& grandChild : nested->children_) {
            grandChild->parent_ = this;
            children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at++), std::move(grandChild));
        }
        // The index is not advanced, so the children just inserted are examined too: [(a*(b*c)),
        // d] becomes [a, (b*c), d] and then [a, b, c, d].
        nested->children_.clear();
    }
}

bool TNodeBase::SameClass(const TNodeBase& other) const
{
    // Compares the dynamic types exactly; a node of a derived class does not count as the same
    // class.
    return typeid(*this) == typeid(other);
}

bool TNodeBase::CompareChildrenInOrder(const TNodeBase& other) const
{
    if (!SameClass(other) || children_.size() != other.children_.size())
        return false;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->Compare(*other.children_[i]))
            return false;
    }
    return true;
}

bool TNodeBase::CompareChildrenAnyOrder(const TNodeBase& other) const
{
    if (!SameClass(other) || children_.size() != other.children_.size())
        return false;
    // Each child of the other node can be used once, so duplicates must match in number: for m*m
    // against m*s the first m takes the only m, the second finds no partner, and the result is
    // false.
    std::vector<bool> used(other.children_.size(), false);
    for (const auto& child : children_) {
        bool paired = false;
        for (size_t j = 0; j < other.children_.size() && !paired; ++j) {
            if (!used[j] && child->Compare(*other.children_[j])) {
                used[j] = true;
                paired = true;
            }
        }
        if (!paired)
            return false;
    }
    return true;
}

void TNodeBase::CloneChildrenInto(TNodeBase& copy) const
{
    // AddChild makes the copy the parent of the cloned children; the copy is expected to start
    // without children.
    for (const auto& child : children_)
        copy.AddChild(child->Clone());
}
