/*
 * Forwards comparison and cloning to a borrowed target node; without a target, nothing compares
 * equal.
 */
#include "foundation/units/TAlias.h"

using namespace Qt::StringLiterals;

bool TAlias::Compare(const TNodeBase& other) const
{
    return alias_ && alias_->Compare(other);
}

std::unique_ptr<TNodeBase> TAlias::Clone() const
{
    return alias_ ? alias_->Clone() : nullptr;
}

QString TAlias::ClassName() const
{
    return u"TAlias"_s;
}
