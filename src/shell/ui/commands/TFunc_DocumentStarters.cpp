/*
 * Opens a viewer or the document manager for the selected tree node. In each command
 * AcceptWOMClass picks the target from the node and keeps it in pointer members, and
 * ExecuteModalOK works from those members, so it does nothing unless an acceptance succeeded
 * before it. The two show commands share TakeNodeDocument, while the manager command keeps an
 * owner node and hands the entry to preselect over through SetADCManagerStartFinderID.
 */
#include "shell/ui/commands/TFunc_DocumentStarters.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "documents/TW_DocumentHooks.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Programs.h"
#include "foundation/util/TW_SystemUtils.h"
#include "shell/objectmanager/TWOMDB_DocumentElement.h"
#include "shell/objectmanager/TWOMDB_Documents.h"
#include "shell/objectmanager/TWOM_Elementar.h"

using namespace Qt::StringLiterals;

namespace TFuncDocumentStartersDetail {

constexpr uint16_t TextNoProgram = 5845;
constexpr uint16_t TextShowDocument = 2890;
// The main window's code that starts the document manager on the selected node.
constexpr uint16_t StartDocumentManagerCode = 30;

// The node's document and database, its loaded data dropped first, unless an open command window
// uses it.
bool TakeNodeDocument(TWOM_Elementar* node, TWClass_DocumentItem*& document, TWClass_Database*& database)
{
    // Cleared before any test, so that a refused node can't leave the pointers of an earlier call
    // in the caller's members.
    document = nullptr;
    database = nullptr;
    if (!node || !node->IsDocument() || node->ADCOpenInDocumentMethod())
        return false;
    database = node->GetDatabase();
    if (!database)
        return false;
    // The document is fetched only after the close, so no pointer obtained before it is handed on.
    node->CloseADCData();
    document = node->GetADCObject();
    // A null document refuses the node but leaves the database set, so callers test both pointers.
    return document != nullptr;
}

} // namespace TFuncDocumentStartersDetail

using namespace TFuncDocumentStartersDetail;

bool TFunc_ADCShowPDF::AcceptWOMClass()
{
    return TakeNodeDocument(WOMClass(), FADCObject, FDataBase);
}

void TFunc_ADCShowPDF::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    if (!FADCObject || !FDataBase)
        return;
    // With no program registered for PDF files, the command ends here, before a file is prepared.
    if (GetFileAssociationCommand(u".PDF"_s).isEmpty()) {
        MessageBoxTextAt(LocalizedStringFmt(TextNoProgram, {u".PDF"_s}), LocalizedString(TextShowDocument), mtError,
                         -1, -1);
        return;
    }
    const QString fileName = FDataBase->DOCUMENTS_ADCPrepareOLE(*FADCObject, true);
    OpenWithAssociatedProgram(fileName);
}

bool TFunc_ADCShowADCL::AcceptWOMClass()
{
    return TakeNodeDocument(WOMClass(), FADCObject, FDataBase);
}

void TFunc_ADCShowADCL::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    if (!FADCObject || !FDataBase)
        return;
    QString text;
    FDataBase->DOCUMENTS_ShowDocument(FADCObject->GetINVID_PRJID(), FADCObject->ADC_FILE(), text, false);
}

bool TFunc_StartAdcManager::AcceptWOMClass()
{
    FDocumentsOwnerNode = nullptr;
    // The start ID is reset on every attempt, because a documents node is accepted below without
    // setting one and would otherwise inherit the ID of an earlier node.
    SetADCManagerStartFinderID(QString());
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    const bool documentsNode = node->InheritsFrom(TWOMDB_Documents::StaticClass());
    auto* element = dynamic_cast<TWOMDB_DocumentElement*>(node);
    if (!documentsNode && !element)
        return false;
    FDocumentsOwnerNode = node->GetDocumentsOwnerNode();
    if (!FDocumentsOwnerNode)
        return false;
    if (documentsNode)
        return true;
    const TWClass_DocumentStructureNode* structureNode = element->DocumentStructureNode;
    const TWClass_DocumentStructure* structure = structureNode ? structureNode->DocumentStructure() : nullptr;
    if (!structure) {
        // The owner is dropped again, because ExecuteModalOK takes a set owner as its sign that
        // the node was accepted.
        FDocumentsOwnerNode = nullptr;
        return false;
    }
    SetADCManagerStartFinderID(structure->GetADCFinderID(structureNode));
    return true;
}

void TFunc_StartAdcManager::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    if (!FDocumentsOwnerNode)
        return;
    // The owner must be selected, and pending events handled, before the message is posted, since
    // the manager starts on whatever node is then selected.
    FDocumentsOwnerNode->TreeViewUI_SelectNode();
    AppProcessMessages();
    PostBorlexMessage({StartDocumentManagerCode, 0, {}});
}
