/*
 * Keeps the generalisation operations of a layer query as a collection whose item options,
 * look-ups and name list come from static helpers of the operation class. Its own part is the
 * caption and a veto on deletion by the user: it climbs to the enclosing layer query, which knows
 * the calculations, and asks whether the operation's id is still needed.
 */
#include "queries/layerqueries/TW_SVQ_Generalisations.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Generalisations, TW_Borlex)

void TWClass_SVQ_Generalisations::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SVQ_Operation::StaticClass());
}

void TWClass_SVQ_Generalisations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    TWClass_SVQ_Operation::SetCollectionOptions(options);
}

QString TWClass_SVQ_Generalisations::GetUserClassName() const
{
    return LocalizedString(4522);
}

TWClass_SVQ_Operation* TWClass_SVQ_Generalisations::Operation(qsizetype index) const
{
    return TWClass_SVQ_Operation::OperationAt(*this, index);
}

TWClass_SVQ_Operation* TWClass_SVQ_Generalisations::FindOperation(uint16_t id) const
{
    return TWClass_SVQ_Operation::FindOperationIn(*this, id);
}

void TWClass_SVQ_Generalisations::GetOperationList(QStringList& list) const
{
    TWClass_SVQ_Operation::AppendOperationList(*this, list);
}

bool TWClass_SVQ_Generalisations::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    const auto* operation = dynamic_cast<const TWClass_SVQ_Operation*>(item);
    const auto* query =
        static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()));
    // An item of another type, or a collection outside a layer query, cannot be checked and is let
    // go. Otherwise CanDeleteThisGeneralID answers 0 for a free id and 1 for one in use, so the 1
    // leads to the message and to false, which keeps the item.
    if (!operation || !query || query->CanDeleteThisGeneralID(operation->OperationID()) == 0)
        return true;
    // "This generalisation is used in a calculation and cannot be deleted.", "Delete".
    MessageBoxText(LocalizedString(4566), LocalizedString(1086), 0);
    return false;
}
