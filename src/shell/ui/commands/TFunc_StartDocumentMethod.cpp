/*
 * Finds the first command that can open the node's document and starts it through
 * TADC_MethodStarter, with AcceptWOMClass storing the document, database and method for
 * ExecuteModalOK.
 */
#include "shell/ui/commands/TFunc_StartDocumentMethod.h"

#include "archive/ui/TADC_MethodStarter.h"
#include "shell/objectmanager/TWOM_Elementar.h"

bool TFunc_StartDocumentMethod::AcceptWOMClass()
{
    FADCObject = nullptr;
    FDataBase = nullptr;
    FCalledMethod = CWT_Unknown;
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    // The order sets the priority, because the search stops at the first method that accepts.
    for (const TMethodIdent method : {CWT_GrfMain, CWT_ADCRTF, CWT_FuncADCShowPDF, CWT_FuncADCShowADCL, CWT_VEZO,
                                      CWT_RebuildVEZO}) {
        // Fresh pointers for each try keep the results of a refused method out of the members.
        TWClass_DocumentItem* document = nullptr;
        TWClass_Database* database = nullptr;
        if (node->ADCCanOpenInDocumentMethod(method, document, database)) {
            FADCObject = document;
            FDataBase = database;
            FCalledMethod = method;
            return true;
        }
    }
    return false;
}

void TFunc_StartDocumentMethod::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    if (!FADCObject || !FDataBase)
        return;
    TADC_MethodStarter starter(WOMClass());
    starter.StartMethod(*FADCObject, *FDataBase, FCalledMethod);
}
