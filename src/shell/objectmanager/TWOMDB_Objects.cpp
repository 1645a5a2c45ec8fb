#include "shell/objectmanager/TWOMDB_Objects.h"

#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOMDB_Project.h"

BORLEX_CLASS_IMPL(TWOMDB_Objects, TWOM_Elementar)

QString TWOMDB_Objects::GetUserClassName() const
{
    return LocalizedString(2330);
}

QString TWOMDB_Objects::PRJ_ID() const
{
    const TWOMDB_Project* project = GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}
