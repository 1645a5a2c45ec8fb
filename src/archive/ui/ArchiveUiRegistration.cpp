#include "archive/ui/ArchiveUiRegistration.h"

#include "archive/ui/TADCMan.h"
#include "commands/TW_MethodHandler.h"

void ArchiveUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_ADCManager, [] { return CreateBorlexForm<TADCMan>(); });
}
