// The layer page's commands that open a dialog of their own: the duplicate of a layer and the
// DIN 4022 preview of the shown layer.
#include "editor/objecteditor/TObjectEditorController.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/dialogs/TDin4022Print.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/objecteditor/TLayerTextEditorController.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// For a versioned layer table in title view the command goes to DuplicateLayerVersion(); otherwise
// it works on the layer mask alone, and each other page or state ends it without a message.
void TObjectEditorController::DuplicateLayerCommand()
{
    if (IsLayerVersionTitle()) {
        DuplicateLayerVersion();
        return;
    }
    // Layers of the layer mask only: the title data of a version are duplicated by their own rules.
    if (ProgramBusy() || !FInEditMode || !FEditNote || FEditNote->EdType != MSKEdLayerData ||
        GBActEditor != SCHEditor || ActiveTableReadOnly())
        return;
    bool asLast = true;
    if (!FUI->AskDuplicateLayer(asLast))
        return;
    // The destination is a record index from 0. With five layers and the third one shown (index
    // 2), the copy goes to 5, behind the last layer, or to 3, right after the shown one.
    const int32_t destination = asLast ? FEditNote->RecordCount() : FEditNote->Current0RecordIndex() + 1;
    FEditNote->DuplicateRecord(destination);
}

// Asks whichever page control exists, in the order text editor, mask, grid. For mask and grid the
// index from 0 is raised by one, so a grid index of -1 becomes 0, which Din4022PreviewCommand()
// takes as no layer.
int32_t TObjectEditorController::CurrentLayerNumber()
{
    if (FFullText)
        return FFullText->CurrentMainLayer();
    if (FEditNote) {
        FEditNote->SetLayerRecord(FEditNote->Current0RecordIndex(), false, false);
        return FEditNote->Current0RecordIndex() + 1;
    }
    if (FGrid)
        return FGrid->FocusedRecordIndex() + 1;
    return 0;
}

// The layer number and the translation setting go into the dialog as variables and are used
// afterwards with the values it left there.
void TObjectEditorController::Din4022PreviewCommand()
{
    if (ProgramBusy() || !FBorlexObject || GBActEditor != SCHEditor || !CheckBeforeCommand())
        return;
    // The preview is handed the object and not the page's widgets, so pending input has to be in
    // the object before the dialog opens.
    if (FInEditMode)
        UpdateObjFromMethod();
    int32_t layer = CurrentLayerNumber();
    if (layer <= 0)
        return;
    const QString table = ActiveLayerTable();
    // The structure is looked up by the layer table itself, while the data come from the active
    // table, which for versioned layers is the working table of the shown version.
    const TWClass_TableStructure* structure =
        FBorlexObject->ObjectTypeDefinitions()->TableStructureByDescriptor(LayerTableDescriptor());
    // The table's translation setting the first time, then the one the preview was left with.
    if (Din4022Translation < 0)
        Din4022Translation =
            structure && structure->Description() ? structure->Description()->Tab_Language() : 1;
    if (!ExecuteDin4022PreviewDialog(*FBorlexObject, table, layer, Din4022Translation))
        return;
    // The dialog counts layers from 1, the page controls from 0: layer 3 is set as record 2.
    if (FFullText)
        FFullText->SetCurrentMainLayer(layer - 1);
    else if (FEditNote)
        FEditNote->SetLayerRecord(layer - 1, false, FUI->WindowActive());
    else if (FGrid)
        FGrid->SetFocusedRecordIndex(layer - 1);
    FUI->ControlsChanged();
}

// ---- Main layers and their components

bool TObjectEditorController::LayerTableHasComponents() const
{
    if (!FBorlexObject)
        return false;
    const TWClass_TableStructure* structure =
        FBorlexObject->ObjectTypeDefinitions()->TableStructureByDescriptor(LayerTableDescriptor());
    return structure && structure->Description() && structure->Description()->LayerHasComponents();
}

// Every refusal comes before ActLayerID or ActMainDS is changed, so a refused switch leaves the
// page and its state as they were. Asking for the state already shown does nothing.
void TObjectEditorController::SwitchLayerComponents(bool toComponents, int32_t startRecord)
{
    if (ProgramBusy() || !FEditNote || !FBorlexObject || GBActEditor != SCHEditor ||
        toComponents == (ActLayerID != -1))
        return;
    // A refusal leaves the pressed button of the shown state.
    if (!CheckBeforeCommand()) {
        Changed();
        return;
    }
    const QString table = ActiveLayerTable();
    const TWClass_Table* layers = FBorlexObject->TABLES_FindTable(table);
    const TWClass_TableStructure* structure = layers ? layers->TableStructure() : nullptr;
    int32_t layerID = -1;
    if (toComponents) {
        const TWClass_Record* main = FEditNote->CurrentRecord();
        const int32_t idField = structure ? structure->GetDepthLayerIDFld() : 2;
        if (!main || idField < 0) {
            Changed();
            return;
        }
        // This ID ties the components to their main layer. It is kept in a local variable until
        // the checks below have passed and only then becomes ActLayerID.
        layerID = main->GetValueInt(idField);
        const bool editing = FInEditMode && !ActiveTableReadOnly();
        // Without editing, an empty component list could only be looked at, so the switch ends
        // with a message. While editing, the empty list is allowed, because components can be
        // entered there.
        if (!editing && layers->GetTypeDependedRecordCount(layerID) <= 0) {
            MessageBoxRes(2302, 2298, mtInformation);
            Changed();
            return;
        }
        // Components need a main layer with content: while editing, a main layer whose mask is
        // still empty is refused.
        if (editing && FEditNote->MaskIsEmpty()) {
            MessageBoxRes(2301, 1635, mtInformation);
            Changed();
            return;
        }
    }
    // Input still in the mask is posted before ClearMethod() takes the page down. The deletion in
    // the other branch runs only outside edit mode and on the way back to the main layers.
    if (FInEditMode) {
        FEditNote->PostDataEdit();
    } else if (!toComponents && !ActiveTableReadOnly() && FEditNote->MaskIsEmpty()) {
        // A component left empty is not kept.
        FBorlexObject->LAYERS_DeleteRecord(table, FEditNote->Current0RecordIndex(), ActLayerID);
    }
    // startRecord counts only on the way to the components. On the way back the remembered main
    // layer is used: leaving main layer 4 stores ActMainDS = 4, and the return shows record 3,
    // counted from 0.
    int32_t target = startRecord;
    if (toComponents) {
        ActMainDS = FEditNote->Current0RecordIndex() + 1;
        ActLayerID = layerID;
    } else {
        ActLayerID = -1;
        target = ActMainDS;
    }
    // ActLayerID is already set here, so the new page is built for the state being entered.
    // FEditNote has to be tested again afterwards, as the rebuild may leave no mask.
    ClearMethod();
    BuildEditorPage();
    if (FEditNote)
        FEditNote->SetLayerRecord(std::max(0, target - 1), false, FUI->WindowActive());
    Changed();
}

// recordIndex counts through the whole layer table, in which main layers and components lie
// together, while the mask shows just one of the two kinds. Where there are components the index
// is therefore split into a main layer and a component position. An open object and a mask editor
// on the page are preconditions.
bool TObjectEditorController::ShowFaultyLayer(int32_t recordIndex)
{
    const TWClass_Table* layers = FBorlexObject->TABLES_FindTable(ActiveLayerTable());
    const TWClass_TableStructure* structure = layers ? layers->TableStructure() : nullptr;
    // Without components the table index and the mask's record index are the same.
    if (!structure || !structure->Description() || !structure->Description()->LayerHasComponents()) {
        FEditNote->SetLayerRecord(recordIndex, false, FUI->WindowActive());
        return true;
    }
    int32_t layerID = -1;
    int32_t mainDS = -1;
    int32_t subDS = -1;
    // For the second component of the third main layer this gives mainDS 2 and subDS 1, both from
    // 0. A main layer itself leaves subDS negative, and the method ends after showing it.
    if (!layers->FindLayerRecord(recordIndex, structure->GetDepthLayerIDFld(),
                                 structure->GetDepthLayerCntFld(), layerID, mainDS, subDS))
        return false;
    // From the components the way leads over the main layers.
    if (ActLayerID != -1) {
        ActLayerID = -1;
        ClearMethod();
        BuildEditorPage();
        if (!FEditNote)
            return false;
    }
    FEditNote->SetLayerRecord(mainDS, false, FUI->WindowActive());
    if (subDS >= 0) {
        // ActMainDS counts from 1, hence the added one; it lets the user return from the
        // components to this main layer.
        ActMainDS = mainDS + 1;
        ActLayerID = layerID;
        ClearMethod();
        BuildEditorPage();
        if (!FEditNote)
            return false;
        FEditNote->SetLayerRecord(subDS, false, FUI->WindowActive());
    }
    return true;
}

// ---- Laboratory layers from the field layers

void TObjectEditorController::CopyFieldLayersCommand()
{
    // CanChangeNode() shows an input error itself, so the command can end here without a message
    // of its own.
    if (ProgramBusy() || !FBorlexObject || !CanChangeNode(true))
        return;
    if (MessageDialogRes(4149, 4148, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // Done before the copy, so that field layers edited on the page are taken over with their
    // latest input.
    if (FInEditMode)
        UpdateObjFromMethod();
    // The page is taken down before the records change and built again afterwards, so no editor
    // holds on to laboratory layers that the copy replaces.
    ClearMethod();
    // Source and target are the same object; values are matched between the two tables by field
    // name.
    FBorlexObject->TABLES_AssignDataByFieldName(*FBorlexObject, QStringLiteral("QERNFLD"),
                                                QStringLiteral("QERNLAB"), nullptr);
    BuildEditorPage();
}

// ---- Versions of the layer description

void TObjectEditorController::BuildVersionedLayerPage()
{
    // Prepares the version in ActSVZVersion, stores the names of its two tables for the other
    // methods, and then shows either the title mask or the layers, depending on
    // LayerVersionTitleDown.
    int32_t versionRecordIndex = -1;
    QString titleTable;
    QString layerTable;
    const TWClass_Table* layers = FBorlexObject->EDIT_PrepareVersion(
        vttps_Layer, ActSVZVersion, versionRecordIndex, titleTable, layerTable);
    // With both names cleared, ActiveLayerTable() returns an empty name and does not point to the
    // tables of a version shown earlier.
    if (!layers) {
        SVZTitDesc.clear();
        SVZDatDesc.clear();
        return;
    }
    SVZTitDesc = titleTable;
    SVZDatDesc = layers->Descriptor();
    SVZTitleRecordIndex = versionRecordIndex;
    if (LayerVersionTitleDown) {
        TWClass_Mask* mask = Registration()->LoadBorlexEditMask(SVZTitDesc, gmaskt_GeneralDataLayerData,
                                                                TMaskSelectionOption::mslop_AllowDialog);
        if (!mask)
            return;
        ShowMaskPage(mask, SVZTitDesc, MSKEdLayerVersionData, SVZTitDesc);
        // A version without a title record (-1) opens the mask on the first record.
        FEditNote->SetCurrent0RecordIndex(std::max(0, versionRecordIndex));
        FEditNote->ShowData(FUI->WindowActive());
        return;
    }
    // Data are read from the working table, while the mask page also gets the layer table's
    // descriptor for the structure.
    if (FSettings.FullTextEditor)
        ShowFullTextPage(SVZDatDesc);
    else
        ShowLayerMaskPage(SVZDatDesc, LayerTableDescriptor());
}

void TObjectEditorController::SwitchLayerVersionView(bool title)
{
    if (ProgramBusy() || !FBorlexObject || GBActEditor != SCHEditor || !SchichtVersions ||
        title == LayerVersionTitleDown)
        return;
    // A refusal leaves the pressed button of the shown view.
    if (!CanChangeNode(true)) {
        Changed();
        return;
    }
    // Input is stored first and the version is read from the mask next, both while the title page
    // still exists; ClearMethod() comes after them.
    if (FInEditMode)
        UpdateObjFromMethod();
    // The version chosen in the title data is the one whose layers are shown.
    if (LayerVersionTitleDown && FEditNote && FEditNote->CurrentTTabsVersion() != -1)
        ActSVZVersion = FEditNote->CurrentTTabsVersion();
    // A layer ID belongs to the version it was read from, so the layers open on the main layers
    // and not on the components of an earlier one.
    if (!title)
        ActLayerID = -1;
    LayerVersionTitleDown = title;
    ClearMethod();
    BuildEditorPage();
    Changed();
}

// Returns true only when the title record was really duplicated; a refusal, a No to the question
// and a failed copy all return false.
bool TObjectEditorController::DuplicateLayerVersion()
{
    if (ProgramBusy() || !FInEditMode || !FEditNote || !FBorlexObject)
        return false;
    const int32_t version = FEditNote->CurrentTTabsVersion();
    // Interpretations start from the first data collection only.
    if (Ext_SameTextAZ(SVZTitDesc, u"S3SCHTIT"_s) &&
        !FBorlexObject->LAYERS_SEP3SchichtVersionIsERST(version)) {
        MessageBoxRes(4457, 2741, mtInformation);
        return false;
    }
    if (MessageDialogRes(2742, 2741, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    if (!FEditNote->DuplicateRecord(FEditNote->RecordCount()))
        return false;
    // Read again after the copy, so the layer view opens on the version the mask now stands on.
    ActSVZVersion = FEditNote->CurrentTTabsVersion();
    MessageBoxRes(2743, 2741, mtInformation);
    return true;
}

// Counterpart of DuplicateLayerVersion() with the opposite rule: in the S3SCHTIT table the first
// data collection is the one version that may not be deleted.
void TObjectEditorController::DeleteLayerVersion()
{
    if (!FEditNote || !FBorlexObject)
        return;
    const int32_t version = FEditNote->CurrentTTabsVersion();
    if (version == -1)
        return;
    if (Ext_SameTextAZ(SVZTitDesc, u"S3SCHTIT"_s) &&
        FBorlexObject->LAYERS_SEP3SchichtVersionIsERST(version)) {
        MessageBoxRes(4455, 2307, mtInformation);
        return;
    }
    if (MessageDialogRes(2309, 2307, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // The version number was read above because the mask is gone after this call. The deletion
    // returns the version to show next, which the rebuilt page then opens.
    ClearMethod();
    ActSVZVersion = FBorlexObject->TTABS_DeleteVersion(vttps_Layer, version);
    BuildEditorPage();
}
