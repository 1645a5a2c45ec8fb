/*
 * Matches a node against a list of class checks and keeps a non-owning pointer to the node that
 * passed, so that node must outlive any use of Match.
 */
#include "foundation/units/TWildcard.h"

using namespace Qt::StringLiterals;

bool TWildcard::Compare(const TNodeBase& other) const
{
    for (TNodeClassCheck isOfClass : supportList_) {
        if (isOfClass(other)) {
            match_ = &other;
            return true;
        }
    }
    // A failed comparison leaves the earlier match in place.
    return false;
}

std::unique_ptr<TNodeBase> TWildcard::Clone() const
{
    auto copy = std::make_unique<TWildcard>();
    copy->supportList_ = supportList_;
    // The copy points to the same matched node, not to a clone of it.
    copy->match_ = match_;
    return copy;
}

QString TWildcard::ClassName() const
{
    return u"TWildcard"_s;
}
