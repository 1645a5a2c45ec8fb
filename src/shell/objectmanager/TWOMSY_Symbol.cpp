#include "shell/objectmanager/TWOMSY_Symbol.h"

#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_Symbol, TWOM_Elementar)

void TWOMSY_Symbol::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_EditSgn;
}

void TWOMSY_Symbol::GetMethodList()
{
    const bool edit = TWOMSY_System::EditMode();
    AddIconMethod(CWT_EditSgn, MI_EditSgn, TWOMSY_System::EditOrViewText(edit));
    if (edit)
        AddIconMethod(CWT_ExportCGMSymbols, MI_ExportCGMSymbols, 4182);
}
