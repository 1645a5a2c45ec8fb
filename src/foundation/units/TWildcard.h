#pragma once

#include "foundation/units/TNodeBase.h"

#include <vector>

// Pattern node: equal to any node of one of its supported classes (or a class derived from
// one), which it then remembers as its match.
class TWildcard : public TNodeBase
{
public:
    // Tells whether a node is of one node class.
    using TNodeClassCheck = bool (*)(const TNodeBase&);

    TWildcard() = default;

    template <class TNodeClass> void AddSupport() { supportList_.push_back(&IsOfClass<TNodeClass>); }
    // The node of the last successful comparison; nullptr before one.
    const TNodeBase* Match() const { return match_; }

    bool Compare(const TNodeBase& other) const override;
    std::unique_ptr<TNodeBase> Clone() const override;
    QString ClassName() const override;

private:
    template <class TNodeClass> static bool IsOfClass(const TNodeBase& node)
    {
        return dynamic_cast<const TNodeClass*>(&node) != nullptr;
    }

    // Remembering the match is the point of comparing with a pattern, so it changes on Compare.
    mutable const TNodeBase* match_ = nullptr;
    std::vector<TNodeClassCheck> supportList_;
};
