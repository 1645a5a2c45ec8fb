/*
 * Holds the classifications of a layer query as a collection of TWClass_SVQ_Operation items.
 * Collection options, access by index, search by id and the text list are passed on to static
 * functions of that class, with this collection as the argument.
 */
#include "queries/layerqueries/TW_SVQ_Classifications.h"

#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Classifications, TW_Borlex)

void TWClass_SVQ_Classifications::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SVQ_Operation::StaticClass());
}

void TWClass_SVQ_Classifications::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    TWClass_SVQ_Operation::SetCollectionOptions(options);
}

QString TWClass_SVQ_Classifications::GetUserClassName() const
{
    return LocalizedString(4392);
}

TWClass_SVQ_Operation* TWClass_SVQ_Classifications::Operation(qsizetype index) const
{
    return TWClass_SVQ_Operation::OperationAt(*this, index);
}

TWClass_SVQ_Operation* TWClass_SVQ_Classifications::FindOperation(uint16_t id) const
{
    return TWClass_SVQ_Operation::FindOperationIn(*this, id);
}

void TWClass_SVQ_Classifications::GetOperationList(QStringList& list) const
{
    // Changes to the entry format belong in AppendOperationList, which receives the caller's list
    // directly.
    TWClass_SVQ_Operation::AppendOperationList(*this, list);
}
