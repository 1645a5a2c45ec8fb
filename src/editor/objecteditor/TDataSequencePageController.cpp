/*
 * Fills a side list with the object's data sequences, shows the table of the chosen one in the
 * editor's grid, and deletes or exports sequences. FItems holds the rows, FSelection the chosen
 * row numbers and SndActDesc the descriptor of the one sequence on show. Showing the page takes
 * three steps in order: fill the list, derive SndActDesc from the selection, look up the table by
 * it for the grid. Changes to the sequences follow a fixed order too: post pending edits where
 * they are to be kept, free the grid, change the object, refresh the page. Row numbers fit only
 * the current FItems, so a refill renews the selection as well.
 */
#include "editor/objecteditor/TDataSequencePageController.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDataSequencePageControllerDetail {

constexpr uint16_t TextReallyRemoveSequence = 2175;
constexpr uint16_t TextRemoveSequence = 2176;
constexpr uint16_t TextReallyRemoveAll = 2738;
constexpr uint16_t TextExport = 2438;
constexpr uint16_t TextExportDone = 7321;
constexpr uint16_t TextExportCaption = 6446;
// Takes the file path as its argument; used both for a refused file name and for a failed write.
constexpr uint16_t TextFileNotCreated = 1709;

// The file of the sequence inside the folder: the object's long name and the sequence's display
// text, made a valid file name. A name that would still lead out of the folder is refused.
QString SequenceFileName(const QString& folder, const QString& longName, const QString& display)
{
    // For the folder "D:/out", the long name "A1" and the display text "qc" the path becomes
    // "D:/out/A1_qc.CSV".
    const QDir directory(folder);
    const QString path = directory.absoluteFilePath(MakeValidFileName(longName + u'_' + display) + u".CSV"_s);
    // The closing slash makes the prefix test stop at the folder's border: without it
    // "D:/out2/x.CSV" would pass as lying inside "D:/out".
    const QString root = QDir::cleanPath(directory.absolutePath()) + u'/';
    if (!QDir::cleanPath(path).startsWith(root))
        throw EBorlexError::CreateResFmt(TextFileNotCreated, {TWVariant(path)});
    return path;
}

// Writes the lines as UTF-8 with a byte-order mark; the file appears only when it is complete.
void SaveCsvLines(const QString& path, const QStringList& lines)
{
    // An empty list leaves just the three mark bytes; the last line ends with CR LF like the
    // others.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    TSafeFileWriter::WriteFile(path, bytes, TextFileNotCreated);
}

} // namespace TDataSequencePageControllerDetail

using namespace TDataSequencePageControllerDetail;

// Keeps a reference to the editor, which therefore has to outlive this controller.
TDataSequencePageController::TDataSequencePageController(TObjectEditorController& editor) : FEditor(editor) {}

// Defined here because the header only forward-declares TWClass_Table, and destroying
// FDummyDataSeq needs the complete type.
TDataSequencePageController::~TDataSequencePageController() = default;

// ---- Building ---------------------------------------------------------------------------------------

void TDataSequencePageController::BuildPage()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object)
        return;
    FEditor.UI().MapPreviewVisible(false);
    // The editor loads objects without their sequence values.
    object->DATASEQ_CheckLoadData();
    // An empty preferred descriptor makes the list start on its first row.
    FillSequenceList(QString());
    SelectCurrentSequence();
    ShowSequenceGrid();
}

// Rebuilds the rows and picks the selection from preferredDesc. A descriptor found in row 3
// selects row 3, one that is not found selects row 0, and "#" leaves nothing selected, for callers
// that choose the row themselves afterwards. SndActDesc and the grid stay as they are until the
// page is refreshed.
void TDataSequencePageController::FillSequenceList(const QString& preferredDesc)
{
    FItems.clear();
    FSelection.clear();
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object)
        return ListChanged();
    QStringList lines;
    object->DATASEQ_AddNames(lines, true, uint8_t(SequenceListKind()), true, false);
    // Sorted before the items are made, because a row number in FSelection is the item's position
    // in this order.
    lines.sort();
    int32_t preferred = -1;
    for (const QString& line : lines) {
        const TDataSequenceListItem item = MakeListItem(line);
        if (item.Desc.compare(preferredDesc, Qt::CaseInsensitive) == 0)
            preferred = int32_t(FItems.size());
        FItems.push_back(item);
    }
    // The -1 of a missing match is raised to 0 here, which gives the fallback to the first row.
    if (preferredDesc != u"#"_s && !FItems.empty())
        FSelection.push_back(std::max(preferred, 0));
    ListChanged();
}

void TDataSequencePageController::ListChanged()
{
    FEditor.UI().SequenceListChanged();
}

// Clears SndActDesc first, so that it stays empty with no object, with no selection or with
// several selected rows. IsSingleEditableSequence and CurrentSequenceTable rely on that.
void TDataSequencePageController::SelectCurrentSequence()
{
    SndActDesc.clear();
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || FSelection.size() != 1)
        return;
    const TDataSequenceListItem& item = FItems[size_t(FSelection.front())];
    SndActDesc = item.Desc;
    PrepareSequenceTable(item.Desc, item.Name);
}

// Returns a table the object owns, or null when no single sequence is shown. The design-profile
// list has one working table for whichever profile is chosen; the other kinds look their table up
// by descriptor.
TWClass_Table* TDataSequencePageController::CurrentSequenceTable() const
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (object && !SndActDesc.isEmpty() && SequenceListKind() == sndlt_dp)
        return object->DesignProfile.get();
    return object && !SndActDesc.isEmpty() ? object->DATASEQ_GetTable(SndActDesc) : nullptr;
}

// Expects SndActDesc to be settled already. Shows the sequence's own table if there is one,
// otherwise an empty table with the same columns, and returns without a grid when no structure can
// be found.
void TDataSequencePageController::ShowSequenceGrid()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object)
        return;
    // The design profiles' working table gives the page its columns also before the first profile,
    // so that the page (and its New button) stays.
    if (SequenceListKind() == sndlt_dp && !object->DesignProfile)
        object->DATASEQ_CreateDesignProfileTable();
    const TWClass_TableStructure* structure =
        SequenceListKind() != sndlt_dp ? object->TABLES_ReadStructure(uint16_t(11))
        : object->DesignProfile        ? object->DesignProfile->TableStructure()
                                       : nullptr;
    if (!structure)
        return;
    TWClass_Table* table = CurrentSequenceTable();
    if (!table) {
        // Without a single sequence an empty read-only table of the data structure stands in.
        FDummyDataSeq = TW_Borlex::CreateRoot<TWClass_Table>();
        TWClass_FieldDefs& fields = *FDummyDataSeq->TableStructure()->FieldDefs();
        fields.AppendFields(*structure->FieldDefs(), 0, QString(), {}, structure->FieldDefs()->Count() - 1);
        fields.SetFieldCnt();
        FEditor.ShowPageGrid(FDummyDataSeq.get());
        if (FEditor.FGrid)
            FEditor.FGrid->SetDataEdit(false);
        return;
    }
    // An empty header keeps the long name the depth field already has.
    if (const QString header = object->DATASEQ_GetUniplotParamDescriptionHeader(SndActDesc);
        !header.isEmpty())
        if (TWClass_FieldDef* depth = table->TableStructure()->FieldDefs()->FindFieldDef(u"DEPTH"_s))
            depth->SetField_Long(header);
    object->DATASEQ_PrepareEditStructure(*table, SndActDesc);
    // The handlers are set before the grid is shown. They capture this controller and ask for the
    // current table when they run, so they follow a later change of sequence.
    FEditor.FPageGrid.OnDataSequenceBeforeInsert = [this](TWClass_Record* focused) {
        BeforeInsertRecord(focused);
    };
    FEditor.FPageGrid.OnDataSequenceAfterDelete = [this] { AfterDeleteRecord(); };
    FEditor.ShowPageGrid(table);
    if (FEditor.FGrid)
        FEditor.FGrid->SetDataEdit(IsSingleEditableSequence());
}

// Edits are posted while the grid and SndActDesc still belong to the old sequence. The refresh
// refills the list, since the change may have added or removed sequences, and so the selection
// falls back to the first row.
void TDataSequencePageController::ChangeSequences(const std::function<void()>& change)
{
    if (FEditor.InEditMode())
        PostSequence(false);
    FreeGrid();
    try {
        change();
    } catch (...) {
        RefreshSequencePage(true);
        throw;
    }
    RefreshSequencePage(true);
}

// Releases the grid before the tables it shows are changed or removed. Clearing GridShown tells
// the editor that the page has no grid at the moment.
void TDataSequencePageController::FreeGrid()
{
    FEditor.FreePageEditors();
    FEditor.GridShown = false;
}

// Commits what was typed into the grid and passes the change on to where the sequence is stored.
// It finds the table through SndActDesc, so it must run before another sequence is selected.
void TDataSequencePageController::PostSequence(bool rebuild)
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object)
        return;
    if (TWClass_Table* table = CurrentSequenceTable(); table && FEditor.FGrid) {
        FEditor.FGrid->PostDataEdit();
        // Design profiles are written back from their working table and skip the blob branch
        // below, even when the object keeps blobs.
        if (table == object->DesignProfile.get() && table->STATE_CalculateUpdated())
            object->DATASEQ_UpdateDesignProfiles();
        // Sequences kept as blobs are written through their register record.
        else if (object->DATASEQ_HasBlobs() && table->STATE_CalculateUpdated())
            if (TWClass_Record* registry = object->DATASEQ_ReturnSndRegRecord(SndActDesc))
                registry->SetRecordState(trst_update);
    }
    if (!rebuild)
        return;
    // The sequences' working tables go back into the data table, also after a removal.
    FreeGrid();
    object->DATASEQ_UpdatedTempTables();
    ShowSequenceGrid();
}

// With refill the list is read again and its first row selected; without it FSelection stays, so
// callers set the selection beforehand.
void TDataSequencePageController::RefreshSequencePage(bool refill)
{
    FreeGrid();
    if (refill)
        FillSequenceList(QString());
    SelectCurrentSequence();
    ShowSequenceGrid();
    FEditor.Changed();
}

// Drops rows outside the list and sorts the rest: with four items, {5, 2, 0} becomes {0, 2}. An
// unchanged selection returns early, which spares the grid a rebuild.
void TDataSequencePageController::SetSelection(const std::vector<int32_t>& rows)
{
    std::vector<int32_t> selection;
    for (const int32_t row : rows)
        if (row >= 0 && row < int32_t(FItems.size()))
            selection.push_back(row);
    std::sort(selection.begin(), selection.end());
    if (selection == FSelection)
        return;
    // SndActDesc still names the old sequence here, so its pending edits reach the right table
    // before the refresh switches over.
    if (FEditor.InEditMode())
        PostSequence(false);
    FSelection = selection;
    RefreshSequencePage(false);
}

// Takes the rows unchecked, so they must come from the current FItems. The grid is not touched.
void TDataSequencePageController::FillSequenceSelection(const std::vector<int32_t>& rows)
{
    FSelection = rows;
    ListChanged();
}

// Selects the first item whose descriptor or name equals the value exactly, case included, and
// refreshes the page. Without a match the selection ends up empty.
void TDataSequencePageController::SelectSequence(const QString& value, bool byDescriptor)
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if ((byDescriptor ? FItems[i].Desc : FItems[i].Name) == value) {
            FSelection = {int32_t(i)};
            ListChanged();
            RefreshSequencePage(false);
            return;
        }
    FSelection.clear();
    ListChanged();
}

void TDataSequencePageController::SetAutoDepth(bool ticked)
{
    AutoDepth = ticked;
    if (ticked && FEditor.FGrid)
        FEditor.FGrid->ResetUserView();
}

// Works through the DEPTH field's default value, which is set just before the grid inserts the
// record.
void TDataSequencePageController::BeforeInsertRecord(TWClass_Record* focused)
{
    TWClass_Table* table = CurrentSequenceTable();
    if (!table || !FEditor.FGrid)
        return;
    TWClass_FieldDef* depth = table->TableStructure()->FieldDefs()->FindFieldDef(u"DEPTH"_s);
    if (!depth)
        return;
    // Clears a default left over from an earlier insert with automatic depth, so that the new
    // record starts without a depth.
    if (!AutoDepth) {
        depth->SetField_Def(QString());
        return;
    }
    const int32_t depthTo = table->TableStructure()->GetDepthToFldNr();
    // A focused record reaching down to 2.4 gives the new one the depth 2.5 with the step 0.1.
    // Without a focused record or a depth-to field the default is left as it is.
    if (focused && depthTo >= 0)
        depth->SetField_Def(Ext_FloatToStrDot(focused->GetValueReal(depthTo) + DepthStep));
}

// For sequences kept as blobs, a deletion is passed on at once: the register record is marked as
// updated here and does not wait for PostSequence.
void TDataSequencePageController::AfterDeleteRecord()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || !object->DATASEQ_HasBlobs())
        return;
    if (object->DesignProfile && CurrentSequenceTable() == object->DesignProfile.get())
        object->DATASEQ_UpdateDesignProfiles();
    if (TWClass_Record* registry = object->DATASEQ_ReturnSndRegRecord(SndActDesc))
        registry->SetRecordState(trst_update);
}

// ---- State ------------------------------------------------------------------------------------------

bool TDataSequencePageController::IsSingleEditableSequence() const
{
    // Needs edit mode, exactly one selected row and a sequence that is not read-only.
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    return object && FEditor.InEditMode() && FSelection.size() == 1 && !SndActDesc.isEmpty() &&
           !object->DATASEQ_IsReadOnly(SndActDesc);
}

// One removable sequence in the selection is enough, because DeleteSequence passes over the
// read-only ones.
bool TDataSequencePageController::CanRemoveSequences() const
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || !FEditor.InEditMode())
        return false;
    return std::any_of(FSelection.cbegin(), FSelection.cend(),
                       [&](int32_t row) { return !object->DATASEQ_IsReadOnly(FItems[size_t(row)].Desc); });
}

// Visibility depends on the page being active; whether a button can be pressed is decided in
// ControlStatus.
bool TDataSequencePageController::ControlVisible(int32_t tag) const
{
    switch (tag) {
    case BT_SND1:
    case BT_SND2:
    case BT_SND3:
    case BT_SND4:
    case btn_SNDExport:
    case BT_DSCalc:
        return FEditor.GBActEditor == SNDEditor;
    case BT_StmSond:
        return FEditor.GBActEditor == SNDEditor && HasSequenceMasterData();
    default:
        return false;
    }
}

bool TDataSequencePageController::ControlStatus(int32_t tag) const
{
    if (FEditor.GBActEditor != SNDEditor || !FEditor.BorlexObject())
        return false;
    switch (tag) {
    case BT_SND1:
        return FEditor.InEditMode();
    case BT_SND2:
        return IsSingleEditableSequence();
    case BT_SND3:
        return CanRemoveSequences();
    case BT_SND4:
        // In the all and general lists this button imports, which also makes sense with an empty
        // list. In the other lists it removes everything and so needs at least one item.
        return FEditor.InEditMode() &&
               (SequenceListKind() == sndlt_all || SequenceListKind() == sndlt_gds || !FItems.empty());
    // Export changes no data and is therefore offered outside edit mode too, for one or several
    // rows.
    case btn_SNDExport:
        return !FSelection.empty();
    case BT_DSCalc:
        return IsSingleEditableSequence();
    case BT_StmSond:
        return FSelection.size() == 1;
    default:
        return false;
    }
}

// ---- Commands ---------------------------------------------------------------------------------------

void TDataSequencePageController::NewSequence(const QString& name)
{
    // The caller has checked that there is an object. The free descriptor is passed to the list as
    // the preferred one, so the new sequence's row is selected wherever its name sorts.
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (FEditor.InEditMode())
        PostSequence(false);
    FreeGrid();
    SndActDesc = object->DATASEQ_ReturnFreeSndDesc();
    PrepareSequenceTable(SndActDesc, name);
    FillSequenceList(SndActDesc);
    RefreshSequencePage(false);
}

void TDataSequencePageController::RemoveSequenceCommand()
{
    if (!CanRemoveSequences())
        return;
    // Several rows get one common question, a single row a question with its name; the default
    // answer is No in both.
    if (FSelection.size() > 1) {
        DeleteSelectedSequences();
        return;
    }
    // A copy, since the refresh below rebuilds FItems.
    const TDataSequenceListItem item = FItems[size_t(FSelection.front())];
    if (MessageDialogResFmt(TextReallyRemoveSequence, {TWVariant(item.Display)}, TextRemoveSequence,
                            {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    FreeGrid();
    DeleteSequence(item);
    RefreshSequencePage(true);
}

// Returns false only when the user declines; read-only sequences that were passed over do not
// change the result.
bool TDataSequencePageController::DeleteSelectedSequences()
{
    if (MessageDialogRes(TextReallyRemoveAll, TextRemoveSequence, {mbYes, mbNo}, mbNo, mtConfirmation) !=
        mrYes)
        return false;
    FreeGrid();
    // The items are copied before the first deletion, and the page is refreshed once after the
    // last one.
    std::vector<TDataSequenceListItem> selected;
    for (const int32_t row : FSelection)
        selected.push_back(FItems[size_t(row)]);
    for (const TDataSequenceListItem& item : selected)
        DeleteSequence(item);
    RefreshSequencePage(true);
    return true;
}

// Leaves the grid and the list to the caller, who frees the grid before and refreshes the page
// after.
void TDataSequencePageController::DeleteSequence(const TDataSequenceListItem& item)
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    // Read-only sequences stay.
    if (!object->DATASEQ_IsReadOnly(item.Desc)) {
        // Design profiles are deleted by name, the other sequences by descriptor.
        if (SequenceListKind() == sndlt_dp)
            object->DATASEQ_DeleteDesignProfile(item.Name);
        else
            object->DATASEQ_DeleteSndTable(item.Desc);
    }
    // No sequence counts as shown until the refresh selects one, so nothing looks up the deleted
    // table.
    SndActDesc.clear();
}

void TDataSequencePageController::ExportSequencesCsv()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || FSelection.empty())
        return;
    // Only a single selected sequence is put through the editor's check; with several rows no
    // sequence is open for editing.
    if (FSelection.size() < 2 && !FEditor.CheckBeforeCommand())
        return;
    // The loop below moves SndActDesc from sequence to sequence, so the shown one is remembered
    // here.
    const QString remembered = SndActDesc;
    QString folder;
    if (!FEditor.UI().SelectSequenceExportFolder(folder))
        return;
    if (FEditor.InEditMode())
        PostSequence(false);
    FreeGrid();
    const std::vector<int32_t> rows = FSelection;
    // The page comes back with the sequence it showed, also when a file cannot be written.
    const auto restore = [&] {
        SndActDesc = remembered;
        FillSequenceSelection(rows);
        RefreshSequencePage(false);
    };
    try {
        TProgressActionScope progress(TextExport, int32_t(rows.size()), false);
        const QString longName = object->GENDATA_GetLongName();
        for (const int32_t row : rows) {
            const TDataSequenceListItem& item = FItems[size_t(row)];
            // CurrentSequenceTable reads SndActDesc, so it is pointed at the row being exported.
            SndActDesc = item.Desc;
            ProgressAction_SetActionTxtInc(item.Display);
            const TWClass_Table* table = CurrentSequenceTable();
            if (!table)
                continue;
            QStringList lines;
            object->DATASEQ_ExportCsv(*table, item.Display, lines, item.Desc);
            // One file per sequence; files written before a failure stay in the folder.
            SaveCsvLines(SequenceFileName(folder, longName, item.Display), lines);
        }
    } catch (...) {
        // The page is restored before the error travels on, and the completion message is skipped.
        restore();
        throw;
    }
    restore();
    MessageBoxRes(TextExportDone, TextExportCaption, mtInformation);
}
