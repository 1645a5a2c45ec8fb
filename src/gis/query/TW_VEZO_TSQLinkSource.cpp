/*
 * Stores a link to another operation as plain text in one string property and collects the names
 * that may go there, by walking up to the enclosing operation and then to the collection around
 * it.
 */
#include "gis/query/TW_VEZO_TSQLinkSource.h"

#include "gis/query/TW_VEZO_TopoOperation.h"
#include "gis/query/TW_VEZO_TopoOperations.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_TSQLinkSource, TW_Borlex)

void TWClass_VEZO_TSQLinkSource::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLinkName);
}

void TWClass_VEZO_TSQLinkSource::GetPossibleLinkSources(QStringList& list) const
{
    list.clear();
    const auto* operation = ParentSupports<TWClass_VEZO_TopoOperation>();
    const TWClass_VEZO_TopoOperations* operations =
        operation ? operation->ParentSupports<TWClass_VEZO_TopoOperations>() : nullptr;
    if (!operations)
        return;
    for (qsizetype i = 0; i < operations->Count(); ++i) {
        if (const TWClass_VEZO_TopoOperation* item = operations->Operation(i))
            list.append(item->GetUserClassName());
    }
    // Takes out one entry only, so a second operation with the same name stays in the list.
    list.removeOne(operation->GetUserClassName());
}
