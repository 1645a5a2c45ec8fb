#include "shell/objectmanager/TWOMSY_LayerQueries.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWOMSY_LayerQueries, TWOM_Elementar)

QString TWOMSY_LayerQueries::GetUserClassName() const
{
    return LocalizedString(4084);
}

void TWOMSY_LayerQueries::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
    AddIconMethod(CWT_WLQPath, MI_WLQManager, 2494);
    AddIconMethod(CWT_WLQNew, MI_WLQNew, 4423);
}
