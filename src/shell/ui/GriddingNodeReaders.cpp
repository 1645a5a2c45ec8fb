/*
 * Gives the gridding windows two callbacks that translate a tree node into their input, one for
 * measurement queries and one for databases. A node of another class, or null, yields a default
 * result.
 */
#include "shell/ui/GriddingNodeReaders.h"

#include "export/ui/gridding/GriddingUiRegistration.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"

namespace GriddingNodeReadersDetail {

TSurferExportNode ReadSurferExportNode(TWOM_Elementar* node)
{
    TSurferExportNode result;
    auto* query = dynamic_cast<TWOMDB_MesQuery*>(node);
    if (!query)
        return result;
    // Set by the node's class alone, whatever the two calls below return.
    result.MesQuery = true;
    result.Database = query->GetDatabase();
    result.Query = query->ExecutedObjectQueryNeeded();
    return result;
}

TSurferIsoNode ReadSurferIsoNode(TWOM_Elementar* node)
{
    TSurferIsoNode result;
    auto* database = dynamic_cast<TWOMDB_Database*>(node);
    if (!database)
        return result;
    database->Expand();
    result.Database = database->GetDatabase();
    // The callback keeps the raw node pointer, so the node has to outlive the result that carries
    // it.
    result.RefreshDocuments = [database] { database->RefreshDocumentsNode(); };
    return result;
}

} // namespace GriddingNodeReadersDetail

void GriddingShellUi_RegisterMethodForms()
{
    GriddingUi_RegisterMethodForms(&GriddingNodeReadersDetail::ReadSurferExportNode,
                                   &GriddingNodeReadersDetail::ReadSurferIsoNode);
}

void GriddingShellUi_UnregisterMethodForms()
{
    GriddingUi_UnregisterMethodForms();
}
