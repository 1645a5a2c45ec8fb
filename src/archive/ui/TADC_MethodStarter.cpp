/*
 * Puts a document into the command window that edits it, reusing an open window or starting a new
 * one. The window is found first, an open preview is then switched to its in-use notice, and only
 * after that is the document prepared and loaded. The preview has thus stopped drawing the
 * document before the preparation touches it.
 */
#include "archive/ui/TADC_MethodStarter.h"

#include "archive/ui/TADCPreview.h"
#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexMethodForm.h"

bool TADC_MethodStarter::StartMethod(TWClass_DocumentItem& document, TWClass_Database& database,
                                     TMethodIdent method)
{
    TBorlexMethodForm* window = BorlexMethods().FindMethodForm(method);
    if (window) {
        BorlexMethods().BringChildToFront(method);
        if (auto* graphics = dynamic_cast<TGRF_MAIN*>(window))
            graphics->ShowFullGraphic();
    } else {
        TMethodStartRequest request;
        request.MethodIdent = method;
        request.WOMClass = FWOMClass;
        request.OnCreate = [](TBorlexMethodForm* form) {
            if (auto* graphics = dynamic_cast<TGRF_MAIN*>(form))
                graphics->StartWithQV = false;
        };
        window = BorlexMethodHandler().ShowBorlexMethod(request);
    }
    // Function commands end when they have run; a PDF is shown by its own program.
    if (!window || document.IsPDF())
        return false;
    // Without an open preview the cast yields null and the step is skipped; a preview is not
    // needed for loading.
    if (auto* preview = dynamic_cast<TADCPreview*>(BorlexMethods().FindMethodForm(CWT_ADCPreview)))
        preview->DocumentNowLoadedInDocumentMethod();
    database.DOCUMENTS_ADCPrepare(document, TADC_PrepareOptions(TADC_PrepareOption::AdcPo_RaiseException) |
                                                TADC_PrepareOption::AdcPo_WithOutGraphicFirstCalc);
    return window->ADCLoadDocument(&document, 0);
}
