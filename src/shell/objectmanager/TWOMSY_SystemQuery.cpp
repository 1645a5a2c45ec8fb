#include "shell/objectmanager/TWOMSY_SystemQuery.h"

#include "shell/objectmanager/TWOMSY_System.h"

#include <QFileInfo>

BORLEX_CLASS_IMPL(TWOMSY_SystemQuery, TWOM_Elementar)

void TWOMSY_SystemQuery::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_EditSystemQuery;
}

QString TWOMSY_SystemQuery::GetUserClassName() const
{
    return QFileInfo(FileName).completeBaseName();
}

void TWOMSY_SystemQuery::GetMethodList()
{
    AddIconMethod(CWT_EditSystemQuery, MI_ModifyQuery, TWOMSY_System::EditMode() ? 2317 : 1788);
}
