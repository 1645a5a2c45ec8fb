/*
 * Shows one layer-query file and decides from its folder whether the user may change it. AllowEdit
 * selects the text of the edit command and is one condition for delete.
 */
#include "shell/objectmanager/TWOMSY_LayerQuery.h"

#include "foundation/config/TW_BorlexConfigSystem.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"

#include <QDir>
#include <QFileInfo>

BORLEX_CLASS_IMPL(TWOMSY_LayerQuery, TWOM_Elementar)

QString TWOMSY_LayerQuery::GetUserClassName() const
{
    return QFileInfo(PhysFileName).completeBaseName();
}

bool TWOMSY_LayerQuery::AllowEdit() const
{
    const TWClass_BorlexConfigSystem* system = SystemConfig();
    if (system && system->SystemEdit())
        return true;
    const TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    if (!registry)
        return true;
    const QString folder = QDir::cleanPath(QFileInfo(PhysFileName).absolutePath());
    // The added slash makes QFileInfo take the whole string as a folder: "D:/lib/wlq/" gives
    // "D:/lib/wlq", while without it the result would be "D:/lib".
    const QString systemFolder = QDir::cleanPath(QFileInfo(registry->SystemFolder() + u'/').absolutePath());
    return folder.compare(systemFolder, Qt::CaseInsensitive) != 0;
}

void TWOMSY_LayerQuery::GetMethodList()
{
    AddIconMethod(CWT_WLQEdit, MI_WLQManager, AllowEdit() ? 2427 : 2430);
    // Delete is held back while the edit command is active for this file.
    if (AllowEdit() && !MethodIsActive(CWT_WLQEdit))
        AddIconMethod(CWT_WLQDelete, MI_WLQDelete, 4426);
}
