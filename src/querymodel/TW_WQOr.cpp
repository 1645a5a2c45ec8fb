/*
 * Manages one group of conditions in a where tree and derives its label and image from its place
 * there. The conditions sit in a collection in slot 1, which the counting, adding and tree methods
 * all go through. Whether the groups are joined by AND is not stored here but read from the
 * enclosing single query on each call.
 */
#include "querymodel/TW_WQOr.h"

#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQAnds.h"
#include "querymodel/TW_WQSingleQuery.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQOr, TW_Borlex)

void TWClass_WQOr::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WQAnds>(1);
}

void TWClass_WQOr::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6922;
}

bool TWClass_WQOr::UnderAndTree() const
{
    // The static cast relies on GetParentClass returning an object of the class asked for, or
    // null. A group outside a single query counts as not under an AND tree.
    const auto* single =
        static_cast<const TWClass_WQSingleQuery*>(GetParentClass(TWClass_WQSingleQuery::StaticClass()));
    return single && single->AndTree();
}

QString TWClass_WQOr::GetUserClassName() const
{
    QString name;
    // A group with a SortID below 2 gets a neutral text, since no group before it needs a joining
    // word; from 2 on the text depends on the kind of tree.
    if (SortID < 2)
        name = LocalizedString(2400);
    else
        name = LocalizedString(UnderAndTree() ? 2402 : 2401);
    // An empty group has no first condition, so its label is the leading text, the blanks and the
    // dots.
    const TWClass_WQAnd* first = AndCount() > 0 ? AndAt(0) : nullptr;
    return name + u"  "_s + (first ? first->GetUserClassName() : QString()) + u"  ..."_s;
}

int32_t TWClass_WQOr::ClassImageIndex() const
{
    return UnderAndTree() ? 154 : 155;
}

bool TWClass_WQOr::CollectionCompareItemID(TWVariant& id) const
{
    // The label serves as the compare ID, so it changes with the group's SortID, the kind of tree
    // and the name of the first condition.
    id = TWVariant(GetUserClassName());
    return true;
}

void TWClass_WQOr::TreeViewUI_CreateChildNodes()
{
    // The node of a group lists its conditions directly.
    if (TWClass_WQAnds* ands = Ands()) {
        for (qsizetype i = 0; i < ands->Count(); ++i)
            TreeViewUI_AddChildNode(ands->Item(i));
    }
}

TWClass_WQAnds* TWClass_WQOr::Ands() const
{
    return ChildAs<TWClass_WQAnds>(1);
}

qsizetype TWClass_WQOr::AndCount() const
{
    const TWClass_WQAnds* ands = Ands();
    return ands ? ands->Count() : 0;
}

TWClass_WQAnd* TWClass_WQOr::AndAt(qsizetype index) const
{
    // Needs an existing collection and an index below AndCount, which returns 0 when the
    // collection is missing.
    return Ands()->Item(index);
}

TWClass_WQAnd* TWClass_WQOr::AddAnd()
{
    return Ands()->AddClassToCollection<TWClass_WQAnd>();
}

TWClass_WQAnd* TWClass_WQOr::AddAnd(const QString& fieldName, const QString& condition, bool required)
{
    TWClass_WQAnd* item = AddAnd();
    item->SetFieldName(fieldName);
    item->SetCondition(condition);
    item->SetParamRequired(required);
    return item;
}

bool TWClass_WQOr::UseExtendedSyntax() const
{
    // One condition with extended syntax is enough to make the whole group use it; an empty group
    // does not.
    for (qsizetype i = 0; i < AndCount(); ++i) {
        if (AndAt(i)->UseExtendedSyntax())
            return true;
    }
    return false;
}
