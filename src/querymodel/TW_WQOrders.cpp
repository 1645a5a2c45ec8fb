/*
 * Collects the sorting fields of a single query and turns them into sort texts, select list
 * entries and table checks. Most of this work runs through the entries in collection order and
 * takes those meant for the requested target, the object tree or the database. That order matters,
 * as the first field in the result is the primary sort key.
 */
#include "querymodel/TW_WQOrders.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "querymodel/TW_WQFieldParts.h"
#include "querymodel/TW_WQOrder.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQOrders, TW_Borlex)

void TWClass_WQOrders::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQOrder::StaticClass());
}

void TWClass_WQOrders::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6951;
}

QString TWClass_WQOrders::GetUserClassName() const
{
    return LocalizedString(3584);
}

void TWClass_WQOrders::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQOrder::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 306;
    options.HintRes = 3256;
}

TWClass_WQOrder* TWClass_WQOrders::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_WQOrder*>(At(index));
}

TWClass_WQOrder* TWClass_WQOrders::AddOrder()
{
    return AddClassToCollection<TWClass_WQOrder>();
}

TWClass_WQOrder* TWClass_WQOrders::AddOrder(const QString& fieldName)
{
    TWClass_WQOrder* order = AddOrder();
    order->SetFieldName(fieldName);
    return order;
}

// Entries "T.A" ascending and "T.B" descending give "T.A, T.B DESC". The keyword ORDER BY is not
// part of the result, and the text is empty when no entry qualifies, so a caller can test for that
// before adding the keyword.
QString TWClass_WQOrders::GetOrderBy(bool forWOM) const
{
    QStringList parts;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQOrder* order = Item(i);
        if (order && !order->FieldName().isEmpty() && order->UsedFor(forWOM))
            parts.append(order->FieldName() + (order->SortType() == wqvo_DescSort ? u" DESC"_s : QString()));
    }
    return parts.join(u", "_s);
}

QString TWClass_WQOrders::GetOrderBy(bool forWOM, const QStringList& fieldList) const
{
    QStringList parts;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQOrder* order = Item(i);
        // The full field text is compared, ignoring case: "t.a" in the list admits "T.A", but a
        // plain "A" does not. Entries not in the list are dropped without notice, and the rest
        // keep their order.
        if (order && !order->FieldName().isEmpty() && order->UsedFor(forWOM) &&
            fieldList.contains(order->FieldName(), Qt::CaseInsensitive))
            parts.append(order->FieldName() + (order->SortType() == wqvo_DescSort ? u" DESC"_s : QString()));
    }
    return parts.join(u", "_s);
}

void TWClass_WQOrders::AddToSelectList(bool forWOM, TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQOrder* order = Item(i);
        // Fields already in the list are skipped, so a field that is selected and also sorted by
        // is not added twice. New ones go to the end, which leaves the positions of the existing
        // entries unchanged.
        if (order && !order->FieldName().isEmpty() && order->UsedFor(forWOM) &&
            list.IndexOf(order->FieldName()) < 0)
            list.Add(order->FieldName());
    }
}

bool TWClass_WQOrders::HasTable(bool forWOM, const QString& tableName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQOrder* order = Item(i);
        // A field name without a dot has an empty table part, so it matches no named table: "T.A"
        // counts for "t", a plain "A" does not. An empty table name would match such entries,
        // including those with no field name yet.
        if (order && order->UsedFor(forWOM) &&
            WQFieldTablePart(order->FieldName()).compare(tableName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
