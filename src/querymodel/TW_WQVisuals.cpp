/*
 * Manages the collection of view fields and turns it into pieces of SQL: the sort list, the field
 * list and additions to a select list. The AddVisual overloads build on each other, each setting
 * one more property of the new item. The text methods walk the items in collection order and pass
 * over those without a field name, so an unfinished view field never leaves an empty entry between
 * commas.
 */
#include "querymodel/TW_WQVisuals.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "querymodel/TW_WQFieldParts.h"
#include "querymodel/TW_WQVisual.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQVisuals, TW_Borlex)

void TWClass_WQVisuals::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQVisual::StaticClass());
}

void TWClass_WQVisuals::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6934;
}

QString TWClass_WQVisuals::GetUserClassName() const
{
    return LocalizedString(1950);
}

void TWClass_WQVisuals::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQVisual::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 306;
    options.HintRes = 3256;
}

TWClass_WQVisual* TWClass_WQVisuals::Item(qsizetype index) const
{
    // The cast gives null for an item of another class, which is why the loops below test the
    // pointer before using it.
    return dynamic_cast<TWClass_WQVisual*>(At(index));
}

TWClass_WQVisual* TWClass_WQVisuals::AddVisual()
{
    return AddClassToCollection<TWClass_WQVisual>();
}

TWClass_WQVisual* TWClass_WQVisuals::AddVisual(const QString& fieldName)
{
    // Sort type is not set here, so the item keeps the one from its own InitProperties, ascending
    // by default. Use the overload with a sort type to keep a field out of the ORDER BY text.
    TWClass_WQVisual* visual = AddVisual();
    visual->SetFieldName(fieldName);
    return visual;
}

TWClass_WQVisual* TWClass_WQVisuals::AddVisual(const QString& fieldName, const QString& extendText)
{
    TWClass_WQVisual* visual = AddVisual(fieldName);
    visual->SetExtendText(extendText);
    return visual;
}

TWClass_WQVisual* TWClass_WQVisuals::AddVisual(const QString& fieldName, const QString& extendText,
                                               TWQ_VisualSort sortType)
{
    TWClass_WQVisual* visual = AddVisual(fieldName, extendText);
    visual->SetSortType(sortType);
    return visual;
}

QString TWClass_WQVisuals::GetOrderBy() const
{
    // Collection order is sort priority. With A ascending, B unsorted and C descending the result
    // is "A, C DESC". The ORDER BY keyword is not included, and the text is empty when nothing
    // sorts.
    QStringList parts;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQVisual* visual = Item(i);
        if (!visual || visual->FieldName().isEmpty() || visual->SortType() == wqvs_NoSort)
            continue;
        parts.append(visual->FieldName() + (visual->SortType() == wqvs_DescSort ? u" DESC"_s : QString()));
    }
    return parts.join(u", "_s);
}

QString TWClass_WQVisuals::GetOrderBy(const QStringList& fieldList) const
{
    // Same rules as above, but a field must also be in fieldList. The whole name is compared, so a
    // name with a table part does not match the bare field name.
    QStringList parts;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQVisual* visual = Item(i);
        if (!visual || visual->FieldName().isEmpty() || visual->SortType() == wqvs_NoSort ||
            !fieldList.contains(visual->FieldName(), Qt::CaseInsensitive))
            continue;
        parts.append(visual->FieldName() + (visual->SortType() == wqvs_DescSort ? u" DESC"_s : QString()));
    }
    return parts.join(u", "_s);
}

QString TWClass_WQVisuals::GetFieldList() const
{
    // Repeated field names are kept here, unlike in AddToSelectList.
    QStringList parts;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQVisual* visual = Item(i); visual && !visual->FieldName().isEmpty())
            parts.append(visual->FieldName());
    }
    return parts.join(u", "_s);
}

void TWClass_WQVisuals::AddToSelectList(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQVisual* visual = Item(i);
        // Looking the name up first keeps a field that is already selected, for example by a
        // condition, from being added twice.
        if (visual && !visual->FieldName().isEmpty() && list.IndexOf(visual->FieldName()) < 0)
            list.Add(visual->FieldName());
    }
}

bool TWClass_WQVisuals::HasTable(const QString& tableName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQVisual* visual = Item(i);
            visual && WQFieldTablePart(visual->FieldName()).compare(tableName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
