// The link, pumping-test and result-table pages of the object data editor.
#include "editor/objecteditor/TObjectEditorController.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "foundation/text/TBorlexStringList.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

namespace TObjectEditorTablePagesDetail {

constexpr uint16_t TextReallyDeletePumpingTest = 2765;
constexpr uint16_t TextDeletePumpingTest = 2766;
// The link type of an object type whose links name investigations.
constexpr int32_t InvestigationLinked = 2;

} // namespace TObjectEditorTablePagesDetail

using namespace TObjectEditorTablePagesDetail;

// The selection callback is attached after BuildTablePage and only when that call has left a grid
// shown, since it serves the cells of that grid.
void TObjectEditorController::BuildLinkPage()
{
    BuildTablePage(LNKEditor);
    if (GridShown)
        FPageGrid.OnSelectLinkID = [this](bool otherLink, QString& displayText, QString& id) {
            return SelectLinkId(otherLink, displayText, id);
        };
}

// Lets the user pick an investigation for a link record and returns false when nothing could be
// chosen. With otherLink the choice covers investigations of a linked object, otherwise those of
// the edited object itself. The result comes back through displayText and id.
bool TObjectEditorController::SelectLinkId(bool otherLink, QString& displayText, QString& id)
{
    TWClass_BorlexObject* object = FBorlexObject.get();
    TWClass_InputMaskRegistration* registration = Registration();
    if (GBActEditor != LNKEditor || !HasActiveEditor() || !FProject || !object || !registration)
        return false;
    const TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions();
    const TWClass_TableStructure* structure =
        definitions->TableStructureByDescriptor(registration->LastUsedLinkTable, object->ObjectDescriptor());
    if (!structure)
        return false;
    if (otherLink)
        return FUI->SelectLinkedInvestigation(FNode.Database, *structure, object->ObjectID(), displayText,
                                              id);
    TBorlexStringList investigations;
    // The list kind depends on the object type's link type: InvestigationLinked (2) asks for kind
    // 3, any other link type for kind 1.
    object->INVID_GetInvIDList(definitions->ObjectLinkType() == InvestigationLinked ? 3 : 1, investigations);
    // The long name of field 4 goes along to the selection; a table without that field passes an
    // empty text. Note that this call takes id before displayText, the reverse of the call above.
    const TWClass_FieldDef* kindField = structure->FieldDefs()->FieldDef(4);
    return FUI->SelectInvestigation(investigations.ToQStringList(),
                                    kindField ? kindField->Field_Long() : QString(), id, displayText);
}

// Shows the first result table (type 37) found for the object type. Without one the map preview is
// still hidden, but no page is built.
void TObjectEditorController::BuildResultTablePage()
{
    TWClass_BorlexObject* object = FBorlexObject.get();
    if (!object)
        return;
    FUI->MapPreviewVisible(false);
    const QString descriptor =
        object->ObjectTypeDefinitions()->TableStructureDescByType(37, true, -1, object->ObjectDescriptor());
    if (descriptor.isEmpty())
        return;
    ShowClassPage(object->TABLES_TableNeeded(descriptor));
}

// Builds one of two views of the pumping test in ActHNMVersion: the title data in a mask, or the
// steps in a grid when PumpingTestSteps is set. Both views start from the same prepared version,
// because that call also supplies the title record and the master table's descriptor.
void TObjectEditorController::BuildPumpingTestPage()
{
    TWClass_BorlexObject* object = FBorlexObject.get();
    TWClass_InputMaskRegistration* registration = Registration();
    if (!object || !registration)
        return;
    FUI->MapPreviewVisible(false);
    int32_t titleRecordIndex = -1;
    QString masterDescriptor;
    QString detailDescriptor;
    // The version's steps are edited in a working table of their own.
    TWClass_Table* steps = object->EDIT_PrepareVersion(vttps_Pumping, ActHNMVersion, titleRecordIndex,
                                                       masterDescriptor, detailDescriptor);
    if (!steps || ActHNMVersion < 0)
        return;
    if (!PumpingTestSteps) {
        TWClass_Mask* mask = registration->LoadBorlexEditMask(masterDescriptor, gmaskt_GeneralDataPumpTest,
                                                              TMaskSelectionOption::mslop_AllowDialog);
        if (!mask)
            return;
        ShowMaskPage(mask, masterDescriptor, MSKEdHNM);
        // The mask counts records from 1, the table from 0: title index 0 is shown as record 1.
        FEditNote->SetCurrentRecordIndex(titleRecordIndex + 1);
        FEditNote->ShowData(FUI->WindowActive());
        return;
    }
    ShowPageGrid(steps);
}

// Changes between the title mask and the step grid. The old view is posted and cleared while
// PumpingTestSteps still describes it; only then does the flag change and BuildEditorPage create
// the other view.
void TObjectEditorController::SwitchPumpingTestView(bool toSteps)
{
    if (ProgramBusy() || toSteps == PumpingTestSteps)
        return;
    if (!CanChangeNode(true)) {
        // After a refusal the view stays as it was, and Changed lets the window bring its controls
        // back in line with it.
        Changed();
        return;
    }
    if (FInEditMode)
        UpdateObjFromMethod();
    ClearMethod();
    PumpingTestSteps = toSteps;
    BuildEditorPage();
}

// Works from the title view only, as the step view has no title mask to delete from. Unlike the
// view switch, it does not call UpdateObjFromMethod first, because the shown version is about to
// go.
void TObjectEditorController::DeletePumpingTest()
{
    if (!FBorlexObject || PumpingTestSteps || !FEditNote)
        return;
    if (MessageDialogRes(TextReallyDeletePumpingTest, TextDeletePumpingTest, {mbYes, mbNo}, mbYes,
                         mtConfirmation) != mrYes)
        return;
    ClearMethod();
    // The call returns the version to show next, so ActHNMVersion no longer names the deleted one
    // when the page is rebuilt.
    ActHNMVersion = FBorlexObject->TTABS_DeleteVersion(vttps_Pumping, ActHNMVersion);
    BuildEditorPage();
}

// Chooses another mask for the pumping test's title table. Pending input is posted before the
// dialog, and the page is rebuilt only if a different mask was really chosen.
void TObjectEditorController::SelectPumpingTestMask()
{
    if (ProgramBusy() || PumpingTestSteps || !FBorlexObject || !CheckBeforeCommand())
        return;
    if (FInEditMode)
        UpdateObjFromMethod();
    QString title;
    QString steps;
    qsizetype versionField = -1;
    if (!FBorlexObject->TTABS_GetTITDesc(vttps_Pumping, title, versionField, steps))
        return;
    bool changed = false;
    if (!SelectNewMask(title, gmaskt_GeneralDataPumpTest, true, changed) || !changed)
        return;
    ClearMethod();
    BuildEditorPage();
}

// Writes the step grid back into the object and shows the page again. The cell being edited is
// posted first, and the grid is released before the working tables are updated, so that no grid
// stays attached to a table that is being replaced.
void TObjectEditorController::PostPumpingTestSteps()
{
    if (!FGrid || !FBorlexObject)
        return;
    FGrid->PostDataEdit();
    // The steps are edited in the version's working table, which goes back into the step table.
    FPageGrid.FreeGrid();
    FGrid = nullptr;
    FUI->FreePageGrid();
    GridShown = false;
    FBorlexObject->TTABS_UpdateTempTables(23, FBorlexObject->PumpingTables);
    BuildPumpingTestPage();
    // The rebuild may end early without a grid. A new one does not know the editor's mode yet, so
    // the mode is handed to it here.
    if (FGrid)
        FGrid->SetDataEdit(FInEditMode);
}
