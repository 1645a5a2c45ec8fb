#include "shell/objectmanager/TWOMSY_Sign.h"

#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_Sign, TWOM_Elementar)

void TWOMSY_Sign::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_EditSgn;
}

void TWOMSY_Sign::GetMethodList()
{
    const bool edit = TWOMSY_System::EditMode();
    AddIconMethod(CWT_EditSgn, MI_EditSgn, TWOMSY_System::EditOrViewText(edit));
    if (edit && !MethodIsActive(CWT_EditSgn))
        AddIconMethod(CWT_ImportSig, MI_SigImport, 2303);
}
