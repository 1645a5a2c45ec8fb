/*
 * Holds the export fields of a single query as a collection of one item class. AddResultField
 * appends entries without looking for duplicates, AddToSelectList merges their names into a
 * caller's list and drops the repeats, and HasTable tells whether one of the names belongs to a
 * given table.
 */
#include "querymodel/TW_WQResultFields.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "querymodel/TW_WQFieldParts.h"
#include "querymodel/TW_WQResultField.h"
#include "querymodel/TW_WQSingleQuery.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQResultFields, TW_Borlex)

void TWClass_WQResultFields::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQResultField::StaticClass());
}

void TWClass_WQResultFields::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6958;
}

QString TWClass_WQResultFields::GetUserClassName() const
{
    // In a frame query list the fields are the frame's result; elsewhere they are exported.
    if (HasAsParent(WQFrameQueriesClassNumber))
        return LocalizedString(3036);
    return LocalizedString(3036) + u" ("_s + LocalizedString(5830) + u')';
}

void TWClass_WQResultFields::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQResultField::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 306;
    options.HintRes = 3256;
}

TWClass_WQResultField* TWClass_WQResultFields::Item(qsizetype index) const
{
    // The cast gives null for an entry of another class, which is why the loops below test each
    // field before using it.
    return dynamic_cast<TWClass_WQResultField*>(At(index));
}

TWClass_WQResultField* TWClass_WQResultFields::AddResultField(const QString& fieldName)
{
    auto* field = AddClassToCollection<TWClass_WQResultField>();
    field->SetFieldName(fieldName);
    return field;
}

void TWClass_WQResultFields::AddToSelectList(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQResultField* field = Item(i);
        // Names already in the list count as well, whoever put them there: with fields A, empty,
        // B, A and a list holding B, only A is added, once.
        if (field && !field->FieldName().isEmpty() && list.IndexOf(field->FieldName()) < 0)
            list.Add(field->FieldName());
    }
}

bool TWClass_WQResultFields::HasTable(const QString& tableName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Only the table part of the name is compared, ignoring case, and the first match ends the
        // search.
        if (const TWClass_WQResultField* field = Item(i);
            field && WQFieldTablePart(field->FieldName()).compare(tableName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
