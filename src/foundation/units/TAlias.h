#pragma once

#include "foundation/units/TNodeBase.h"

// Pattern node that stands for another node: it compares and clones as its target.
class TAlias : public TNodeBase
{
public:
    // The target is not owned and must outlive the alias.
    explicit TAlias(const TNodeBase* target) : alias_(target) {}

    const TNodeBase* Target() const { return alias_; }

    bool Compare(const TNodeBase& other) const override;
    // A copy of the target; nullptr without one.
    std::unique_ptr<TNodeBase> Clone() const override;
    QString ClassName() const override;

private:
    const TNodeBase* alias_;
};
