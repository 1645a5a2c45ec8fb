#include "shell/objectmanager/TWOMDB_MesPoints.h"

#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOMDB_Project.h"

BORLEX_CLASS_IMPL(TWOMDB_MesPoints, TWOM_Elementar)

QString TWOMDB_MesPoints::GetUserClassName() const
{
    return LocalizedString(2379);
}

QString TWOMDB_MesPoints::PRJ_ID() const
{
    const TWOMDB_Project* project = GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}
