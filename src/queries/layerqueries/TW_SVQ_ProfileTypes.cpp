/*
 * Holds the profile types of a layer query as a collection of operations and leaves the collection
 * settings, lookups and listing to the static functions of the operation class.
 */
#include "queries/layerqueries/TW_SVQ_ProfileTypes.h"

#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_ProfileTypes, TW_Borlex)

void TWClass_SVQ_ProfileTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    // The items are plain operations; standing in this collection is what makes their
    // OperationType() wlqo_abfolge.
    LoadClassCollection(TWClass_SVQ_Operation::StaticClass());
}

void TWClass_SVQ_ProfileTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Comes after the base call so that the shared settings prevail.
    TWClass_SVQ_Operation::SetCollectionOptions(options);
}

QString TWClass_SVQ_ProfileTypes::GetUserClassName() const
{
    return LocalizedString(4550);
}

TWClass_SVQ_Operation* TWClass_SVQ_ProfileTypes::Operation(qsizetype index) const
{
    return TWClass_SVQ_Operation::OperationAt(*this, index);
}

TWClass_SVQ_Operation* TWClass_SVQ_ProfileTypes::FindOperation(uint16_t id) const
{
    return TWClass_SVQ_Operation::FindOperationIn(*this, id);
}

void TWClass_SVQ_ProfileTypes::GetOperationList(QStringList& list) const
{
    // Entries are added to the list; what it already holds stays.
    TWClass_SVQ_Operation::AppendOperationList(*this, list);
}
