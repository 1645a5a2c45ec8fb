#include "shell/ui/AgencyProjectNodesOfShell.h"

#include "agency/ui/AgencyProjectsUiRegistration.h"
#include "database/model/TW_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_Project.h"

TWClass_Database* TAgencyProjectNodesOfShell::DatabaseOfNode(TWOM_Elementar* node)
{
    auto* database = dynamic_cast<TWOMDB_Database*>(node);
    return database && database->GetWDODatabase() ? database->GetDatabase() : nullptr;
}

bool TAgencyProjectNodesOfShell::NodeOffers(TWOM_Elementar* node, TMethodIdent ident)
{
    if (!node)
        return false;
    // The command list of a node that is not selected is built only when asked for.
    if (!node->HasMethodInList(ident))
        node->BuildMethodList();
    return node->HasMethodInList(ident);
}

TWOM_Elementar* TAgencyProjectNodesOfShell::SelectedNode(TWOM_Elementar* databasesRoot)
{
    if (!databasesRoot)
        return nullptr;
    return dynamic_cast<TWOM_Elementar*>(
        databasesRoot->TreeViewUI_SelectedObjectClass(TWOM_Elementar::StaticClass()));
}

QStringList TAgencyProjectNodesOfShell::ProjectNodeIDs(TWOM_Elementar* databaseNode)
{
    QStringList ids;
    auto* database = dynamic_cast<TWOMDB_Database*>(databaseNode);
    if (!database)
        return ids;
    database->Expand();
    for (const TWOMDB_Project* project : database->ChildNodes<TWOMDB_Project>())
        if (project->ProjectParams())
            ids.append(project->ProjectParams()->PrjID());
    return ids;
}

TMapSheetTarget TAgencyProjectNodesOfShell::OpenProjectNode(TWOM_Elementar* databaseNode,
                                                            const QString& projectID)
{
    TMapSheetTarget target;
    auto* database = dynamic_cast<TWOMDB_Database*>(databaseNode);
    TWOMDB_Project* project = database ? database->SearchProjektKnoten(projectID) : nullptr;
    if (!project)
        return target;
    target.NodeFound = true;
    project->Expand();
    target.Project = project->GetProjekt();
    return target;
}

void TAgencyProjectNodesOfShell::RefreshProjectQueries(TWOM_Elementar* databasesRoot,
                                                       const QString& databaseName, const QString& projectID)
{
    auto* root = dynamic_cast<TWOMDB_Databases*>(databasesRoot);
    TWOMDB_Database* database = root ? root->FindDatabaseByName(databaseName) : nullptr;
    if (TWOMDB_Project* project = database ? database->SearchProjektKnoten(projectID) : nullptr)
        project->RefreshOpenQuerys();
}

void TAgencyProjectNodesOfShell::Install()
{
    static TAgencyProjectNodesOfShell nodes;
    IAgencyProjectNodes::Install(&nodes);
    AgencyProjectsUi_RegisterMethodForms();
}
