#include "shell/objectmanager/TWOMSY_Publications.h"

#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_Publications, TWOM_Elementar)

QString TWOMSY_Publications::GetUserClassName() const
{
    return LocalizedString(2135);
}

void TWOMSY_Publications::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
    if (TWOMSY_System::EditMode())
        AddIconMethod(CWT_NewPublication, MI_PublicationNew, 2148);
}
