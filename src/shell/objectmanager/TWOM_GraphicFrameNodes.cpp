/*
 * Translates object-manager nodes, handed over as plain TW_Borlex, into the answers graphics code
 * needs. The three lookups first cast to TWOM_Elementar and give false or null for another type.
 * Install registers one shared static instance with the interface, and Remove registers null in
 * its place.
 */
#include "shell/objectmanager/TWOM_GraphicFrameNodes.h"

#include "database/model/TW_Database.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Project.h"

bool TWOM_GraphicFrameNodes::DescribeNode(const TW_Borlex& node, TGraphicWOMNodeInfo& info) const
{
    const auto* element = dynamic_cast<const TWOM_Elementar*>(&node);
    if (!element)
        return false;
    if (dynamic_cast<const TWOMDB_Database*>(element)) {
        info.Kind = TGraphicWOMNodeInfo::wnk_Database;
    } else if (const auto* project = dynamic_cast<const TWOMDB_Project*>(element)) {
        info.Kind = TGraphicWOMNodeInfo::wnk_Project;
        info.ProjectParams = project->ProjectParams();
    } else {
        return false;
    }
    // Database is filled only when the model and the physical database both exist. Otherwise it is
    // null although the call returns true, so callers must test it separately.
    TWClass_Database* database = element->GetDatabase();
    info.Database = database && element->GetWDODatabase() ? database : nullptr;
    return true;
}

TWClass_WQSingleQuery* TWOM_GraphicFrameNodes::ParentSingleQuery(const TW_Borlex& node) const
{
    const auto* element = dynamic_cast<const TWOM_Elementar*>(&node);
    return element ? element->GetParentSingleQuery() : nullptr;
}

TWClass_WQResultObject* TWOM_GraphicFrameNodes::QueryResultObject(const TW_Borlex& node) const
{
    const auto* element = dynamic_cast<const TWOM_Elementar*>(&node);
    return element ? element->GetQueryResultObject() : nullptr;
}

void TWOM_GraphicFrameNodes::Install()
{
    static const TWOM_GraphicFrameNodes nodes;
    IBorlexGraphicWOMNodes::Install(&nodes);
}

void TWOM_GraphicFrameNodes::Remove()
{
    IBorlexGraphicWOMNodes::Install(nullptr);
}
