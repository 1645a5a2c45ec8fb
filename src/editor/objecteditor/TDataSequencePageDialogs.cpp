// The data-sequence page's commands that go through the page's dialogs: new and renamed
// sequences and design profiles, the master data of a sequence, and the calculations.
#include "editor/objecteditor/TDataSequencePageController.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/objecteditor/IDataSequenceImport.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TW_QueryMethod_CalcDataSequences.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TDataSequencePageDialogsDetail {

constexpr uint16_t SeqDlgTextSequenceName = 2174;
constexpr uint16_t SeqDlgTextNew = 2202;
constexpr uint16_t SeqDlgTextRename = 2203;
constexpr uint16_t SeqDlgTextNewDesignProfile = 8705;
constexpr uint16_t SeqDlgTextNewGeneralData = 8707;
constexpr uint16_t SeqDlgTextRenameDesignProfile = 8711;
constexpr uint16_t SeqDlgTextRenameGeneralData = 8712;
constexpr uint16_t SeqDlgTextNoMasks = 2679;
constexpr uint16_t SeqDlgTextInputForm = 2279;
constexpr uint16_t SeqDlgTextOpenGraphic = 1078;
constexpr uint16_t SeqDlgTextCalculatingSequences = 3525;
// The name dialog without names dictionary takes the whole sequence name.
constexpr int SeqDlgMaxSequenceName = 40;

// Objects of this type have their own master-data dialog and need no registered input mask.
bool SeqDlgIsSep3ObjectType(const TWClass_BorlexObject& object)
{
    return object.ObjectDescriptor().compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0;
}

// Gives an empty string for a structure without a description.
QString SeqDlgTableDescriptor(const TWClass_TableStructure& structure)
{
    const TWClass_TableDescription* description = structure.Description();
    return description ? description->Tab_Desc() : QString();
}

// Also false when no mask registration is loaded.
bool SeqDlgHasRegisteredMask(const QString& descriptor)
{
    const TWClass_InputMaskRegistration* registration = InputMaskRegistration();
    return registration && registration->GetRegistrationItemByDescriptor(descriptor);
}

} // namespace TDataSequencePageDialogsDetail

using namespace TDataSequencePageDialogsDetail;

// Gives the name dialogs the names already taken in the list kind. Without an object the result is
// empty.
QStringList TDataSequencePageController::UsedNames(int32_t kind) const
{
    QStringList names;
    if (const TWClass_BorlexObject* object = FEditor.BorlexObject())
        object->DATASEQ_AddNames(names, false, uint8_t(kind), true, true);
    names.sort();
    return names;
}

// Picks the dialog by what the object defines. PCPT and design-profile lists branch off first;
// then sequence types take precedence, a plain input box serves the list of all sequences without
// a names dictionary, and the profile-name dialog covers the rest.
void TDataSequencePageController::NewSequenceCommand()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || !FEditor.InEditMode())
        return;
    const int32_t kind = SequenceListKind();
    // PCPT files come in through their import.
    if (kind == sndlt_pcpt)
        return ImportPcptFile();
    if (kind == sndlt_dp)
        return NewDesignProfile();
    const TWClass_DataSequenceTypesHolder* types = object->DATASEQ_GetDataSequenceTypes();
    const QString dictionary = object->DATASEQ_GetNamesDictionary();
    const QStringList used = UsedNames(kind);
    QString name;
    bool confirmed = false;
    if (types) {
        // The dialog requires a type, but for these kinds only the name is used afterwards.
        TSVO_DesignProfilType type = dpt_user;
        confirmed = FEditor.UI().SequenceTypeDialog(used, SeqDlgTextNewGeneralData, types, type, kind, name);
    } else if (kind == sndlt_all && dictionary.isEmpty()) {
        confirmed = FEditor.UI().InputSequenceName(SeqDlgTextSequenceName, name, SeqDlgMaxSequenceName, used);
    } else {
        confirmed = FEditor.UI().SequenceProfileNameDialog(used, SeqDlgTextNew, dictionary, name);
    }
    // A cancelled dialog leaves the object and the grid untouched, since nothing has been posted
    // or freed yet.
    if (confirmed)
        NewSequence(name);
}

// Relies on NewSequenceCommand for the checks of object and edit mode.
void TDataSequencePageController::NewDesignProfile()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    const TWClass_DataSequenceTypesHolder* types = object->DATASEQ_GetDataSequenceTypes();
    const QStringList used = UsedNames(sndlt_dp);
    QString name;
    TSVO_DesignProfilType type = dpt_user;
    const bool confirmed =
        types ? FEditor.UI().SequenceTypeDialog(used, SeqDlgTextNewDesignProfile, types, type, sndlt_dp, name)
              : FEditor.UI().DesignProfileDialog(used, false, name, type);
    if (!confirmed)
        return;
    if (FEditor.InEditMode())
        PostSequence(false);
    FreeGrid();
    // dpt_rename is the start value the rename dialog uses and no type for a profile to be created
    // with, so it is stored as dpt_user.
    object->DATASEQ_CreateDesignProfile(name, uint8_t(type == dpt_rename ? dpt_user : type));
    // Creating the profile gives back no descriptor. The list is therefore filled with "#", which
    // selects nothing, and the new row is then found by its name.
    FillSequenceList(u"#"_s);
    SelectSequence(name, false);
}

// Renames the single editable sequence; the list kind decides the dialog and the way the name is
// stored. Every dialog comes before the first change, so cancelling leaves the sequence as it was.
void TDataSequencePageController::RenameSequenceCommand()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || !IsSingleEditableSequence())
        return;
    const int32_t kind = SequenceListKind();
    // The PCPT data are updated: removed, then read again from a file.
    if (kind == sndlt_pcpt) {
        // A declined removal also stops the import, so the existing data stay.
        if (RemoveAllSequences())
            ImportPcptFile();
        return;
    }
    const QString current = FItems[size_t(FSelection.front())].Name;
    const QString dictionary = object->DATASEQ_GetNamesDictionary();
    QStringList used = UsedNames(kind);
    QString name = current;
    if (kind == sndlt_all) {
        if (!dictionary.isEmpty()) {
            if (!FEditor.UI().SequenceProfileNameDialog(used, SeqDlgTextSequenceName, dictionary, name))
                return;
        } else {
            // The sequence's own name must not count as taken, or confirming it unchanged would
            // look like a duplicate. An unchanged name then ends the command below.
            used.removeAll(current);
            if (!FEditor.UI().InputSequenceName(SeqDlgTextSequenceName, name, SeqDlgMaxSequenceName, used) ||
                name == current)
                return;
        }
        // The descriptor identifies the sequence across the rename, so its row is found again even
        // when the new name sorts elsewhere.
        const QString descriptor = SndActDesc;
        PostSequence(false);
        object->DATASEQ_RenameSndTable(descriptor, name);
        FillSequenceList(descriptor);
        RefreshSequencePage(false);
        return;
    }
    const TWClass_DataSequenceTypesHolder* types = object->DATASEQ_GetDataSequenceTypes();
    TSVO_DesignProfilType type = dpt_rename;
    const bool confirmed =
        types ? FEditor.UI().SequenceTypeDialog(
                    used, kind == sndlt_dp ? SeqDlgTextRenameDesignProfile : SeqDlgTextRenameGeneralData,
                    types, type, kind, name)
              : FEditor.UI().SequenceProfileNameDialog(used, SeqDlgTextRename, dictionary, name);
    if (!confirmed)
        return;
    // Edits are posted under the old name, while SndActDesc and the grid still belong together.
    PostSequence(false);
    if (kind == sndlt_dp) {
        // The grid shows the profile's working table, so it is released before that table is
        // prepared under the new name.
        FreeGrid();
        object->DATASEQ_RenameDesignProfile(name);
        object->DATASEQ_PrepareDesignProfileTable(name);
    } else if (kind == sndlt_gds) {
        // The prefix is added here, not typed by the user: "A" is stored as "_GDS:A".
        object->DATASEQ_RenameSndTable(SndActDesc, QString::fromUtf16(GeneralDataPrefix) + name);
    }
    // Selected by name as after creating a design profile, with "#" keeping the first row from
    // being chosen in between.
    FillSequenceList(u"#"_s);
    SelectSequence(name, false);
}

// Decides whether the master-data button is visible: true for the type with its own dialog,
// otherwise only when structure 10 exists and a mask is registered for its descriptor.
bool TDataSequencePageController::HasSequenceMasterData() const
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object)
        return false;
    if (SeqDlgIsSep3ObjectType(*object))
        return true;
    const TWClass_TableStructure* registry = object->TABLES_ReadStructure(uint16_t(10));
    return registry && SeqDlgHasRegisteredMask(SeqDlgTableDescriptor(*registry));
}

// Table option 4 on the register structure blocks editing even in edit mode; a structure that is
// not found does not.
bool TDataSequencePageController::SequenceMasterDataEditable() const
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    const TWClass_TableStructure* registry = object ? object->TABLES_ReadStructure(uint16_t(10)) : nullptr;
    return FEditor.InEditMode() && !FEditor.ActiveTableReadOnly() &&
           !(registry && registry->HasTableOption(4));
}

// Opens the master data of the shown sequence, for viewing only when they are not editable. The
// object type with its own dialog is handled first and needs neither the register structure nor a
// mask.
void TDataSequencePageController::EditSequenceMasterData()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (TObjectEditorController::ProgramBusy() || !object || !FEditor.CheckBeforeCommand())
        return;
    const bool editable = SequenceMasterDataEditable();
    if (SeqDlgIsSep3ObjectType(*object)) {
        FEditor.UI().SequenceMasterDataDialog(*object, SndActDesc, editable);
        FEditor.Changed();
        return;
    }
    TWClass_TableStructure* registry = object->TABLES_FindStructure(uint16_t(10));
    if (!registry)
        return;
    if (!SeqDlgHasRegisteredMask(SeqDlgTableDescriptor(*registry))) {
        MessageBoxRes(SeqDlgTextNoMasks, SeqDlgTextInputForm, mtInformation);
        return;
    }
    // The register record is looked up by the shown sequence's descriptor; without one there is
    // nothing to open.
    TWClass_Record* record = object->DATASEQ_ReturnSndRegRecord(SndActDesc);
    if (!record)
        return;
    // The mask writes into the record as the user types: a cancelled edit puts the values back.
    const qsizetype fieldCount = registry->FieldDefs()->Count();
    QStringList values;
    for (qsizetype i = 0; i < fieldCount; ++i)
        values.append(record->GetValue(i));
    // The state is saved with the values, so that a cancelled edit does not leave the record
    // marked as changed.
    const TRecordState state = record->RecordState();
    const TWClass_TableDescription* description = registry->Description();
    const QString mask = SeqDlgTableDescriptor(*registry);
    const QString caption = description ? description->DisplayNameUILocalized() : mask;
    // Only a record in the state trst_read becomes trst_update; one with another state already
    // keeps it.
    if (FEditor.UI().MaskEditRecord(caption, mask, registry, editable, record)) {
        if (editable && record->RecordState() == trst_read)
            record->SetRecordState(trst_update);
    } else {
        // Only values that differ are written back. The state is restored last, so it holds
        // whatever SetValue may have done to it.
        for (qsizetype i = 0; i < fieldCount; ++i)
            if (record->GetValue(i) != values[i])
                record->SetValue(i, values[i]);
        record->SetRecordState(state);
    }
    FEditor.Changed();
}

// Runs what the dialog returns: operation 1 with a chosen calculation computes sequences,
// operation 2 changes the base with the entered value, and other results do nothing. Both go
// through ChangeSequences, so edits are posted first and the page comes back even after an error.
void TDataSequencePageController::CalculateSequences()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || !FEditor.CheckBeforeCommand())
        return;
    TWClass_DataseqCalculation* calculation = nullptr;
    // The start value handed to the dialog; it is used afterwards only by operation 2.
    double baseLine = 0.5;
    const int32_t operation = FEditor.UI().SequenceCalculationDialog(
        calculation, IDataSequenceImport::Current().CanChangeRostBasis(*object), baseLine);
    if (operation == 1 && calculation) {
        ChangeSequences([&] {
            TProgressActionScope progress(SeqDlgTextCalculatingSequences, 3, false);
            // This return leaves just the lambda; ChangeSequences still refreshes the page after a
            // formula.
            if (calculation->CalculationType() == tdsct_formula) {
                ProgressAction_SetActionTxtInc(LocalizedString(SeqDlgTextCalculatingSequences));
                object->DATASEQ_CalculateFormula(calculation->Text());
                return;
            }
            // The layout's charts compute the series: the graphics lie above the editor and install
            // the step at start-up.
            ProgressAction_SetActionTxtInc(LocalizedString(SeqDlgTextOpenGraphic));
            // The name stays empty when the editor's node has no database.
            const QString databaseName = FEditor.FNode.Database ? FEditor.FNode.Database->DatabaseName() : QString();
            // The step is a replaceable function; while none is installed, a layout calculation
            // changes nothing.
            if (const auto& layoutSeries = TWClass_QueryMethod_CalcDataSequences::LayoutSeries())
                layoutSeries(calculation->Text(), databaseName, *object);
        });
    } else if (operation == 2) {
        ChangeSequences([&] { IDataSequenceImport::Current().ChangeRostBasis(*object, baseLine); });
    }
}
