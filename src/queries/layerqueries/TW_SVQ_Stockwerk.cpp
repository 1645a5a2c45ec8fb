/*
 * Sets up the storey restriction, whose one property is a child list of IDs, and gives that list
 * out typed through StockwerkList.
 */
#include "queries/layerqueries/TW_SVQ_Stockwerk.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Stockwerk, TW_Borlex)

void TWClass_SVQ_Stockwerk::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_IDList>(PropStockwerkList);
}

QString TWClass_SVQ_Stockwerk::GetUserClassName() const
{
    return LocalizedString(2103);
}

TWClass_IDList* TWClass_SVQ_Stockwerk::StockwerkList() const
{
    return ChildAs<TWClass_IDList>(PropStockwerkList);
}
