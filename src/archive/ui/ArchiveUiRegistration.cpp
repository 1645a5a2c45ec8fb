#include "archive/ui/ArchiveUiRegistration.h"

#include "archive/ui/TADCMan.h"
#include "archive/ui/TADCPreview.h"
#include "archive/ui/TMETH_RTFEditor.h"
#include "archive/ui/TMethADCPrintGraphics.h"
#include "archive/ui/TDlgBrowseADC.h"
#include "commands/TW_MethodHandler.h"
#include "documents/TW_DocumentHooks.h"

void ArchiveUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_ADCManager, [] { return CreateBorlexForm<TADCMan>(); });
    RegisterMethodForm(CWT_ADCPreview, [] { return CreateBorlexForm<TADCPreview>(); });
    RegisterMethodForm(CWT_ADCRTF, [] { return CreateBorlexForm<TMETH_RTFEditor>(); });
    RegisterMethodForm(CWT_ADCPrintGraphics, [] { return CreateBorlexForm<TMethADCPrintGraphics>(); });
}

void ArchiveUi_InstallHooks()
{
    SetDocumentViewerHook(&ShowArchiveDocumentInViewer);
}
