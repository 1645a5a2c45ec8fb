/*
 * Connects the archive's windows, functions and pages with the registries through which the
 * program reaches them by method code, document hook or document class, so that callers need not
 * know the window types.
 */
#include "archive/ui/ArchiveUiRegistration.h"

#include "archive/ui/TADCMan.h"
#include "archive/ui/TADCPreview.h"
#include "archive/ui/TDlgAddADC.h"
#include "archive/ui/TDlgBrowseADC.h"
#include "archive/ui/TMETH_RTFEditor.h"
#include "archive/ui/TMethADCPrintGraphics.h"
#include "archive/ui/TMethImportDocuments.h"
#include "archive/ui/TWFRM_DocImportDepths.h"
#include "archive/ui/TWFRM_DocumentImportRegExStandard.h"
#include "commands/TW_MethodHandler.h"
#include "documents/TW_DocumentHooks.h"
#include "documents/standards/TW_DocImportDepths.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "documents/standards/TW_DocumentImportRegExStandards.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"

void ArchiveUi_RegisterMethodForms()
{
    // What is registered is a factory: the window is made when the factory is called, not here.
    RegisterMethodForm(CWT_ADCManager, [] { return CreateBorlexForm<TADCMan>(); });
    RegisterMethodForm(CWT_ADCPreview, [] { return CreateBorlexForm<TADCPreview>(); });
    RegisterMethodForm(CWT_ADCRTF, [] { return CreateBorlexForm<TMETH_RTFEditor>(); });
    RegisterMethodForm(CWT_ADCPrintGraphics, [] { return CreateBorlexForm<TMethADCPrintGraphics>(); });
    RegisterMethodForm(CWT_DocumentImport, [] { return CreateBorlexForm<TMethImportDocuments>(); });
}

void ArchiveUi_InstallHooks()
{
    SetDocumentViewerHook(&ShowArchiveDocumentInViewer);
    SetAddGraphicAsDocumentHook(&AddGraphicToArchiveFolder);
}

void RegisterArchiveFrameClasses(TBorlexFrameClasses& registry)
{
    // The collection of standards is shown by the general collection page, while a single standard
    // and the depths have pages of their own. The registry has to outlive these calls, as they
    // only fill it.
    registry.RegisterClass<TWClass_DocumentImportRegExStandards, TWFRM_Collection>();
    registry.RegisterClass<TWClass_DocumentImportRegExStandard, TWFRM_DocumentImportRegExStandard>();
    registry.RegisterClass<TWClass_DocImportDepths, TWFRM_DocImportDepths>();
}
