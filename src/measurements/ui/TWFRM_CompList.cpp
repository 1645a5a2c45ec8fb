/*
 * Edits a compare list: three text fields for its head and a grid for its entries. The grid works
 * on a table of its own, which BuildGrid fills from the list's fields; adding, editing, deleting
 * and moving change that table first, and WriteBack then carries it into the list. The table has
 * to outlive the grid that shows it, so both are freed together in FreeGrid. An import goes the
 * other way, changing the list and then rebuilding table and grid from it.
 */
#include "measurements/ui/TWFRM_CompList.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/ui/TFrmCompField.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QColor>
#include <QMouseEvent>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TWFRM_CompListDetail {

// A missing configuration or system part counts as permission. The right is asked again at each
// add, delete, move, import and export, not only when the buttons are set up.
bool CompListSystemEditAllowed()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return !system || system->SystemEdit();
}

// Description and pattern are separated by a bar. Both file dialogs use the same filter.
QString CompListFilter()
{
    return LocalizedString(7379) + u" (*.txt)|*.txt"_s;
}

// Import and export pass the same key to their dialogs.
const QString CompListFolderKey = u"MeasurementCompareLists"_s;

TBorlexEdit* AddListEdit(QWidget* panel, const QString& name, uint16_t text, int top)
{
    auto* label = new TBorlexLabel(panel);
    label->SetCaption(LocalizedStringColon(text));
    label->setGeometry(8, top, 120, 21);
    auto* edit = new TBorlexEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(130, top, 290, 21);
    label->setBuddy(edit);
    return edit;
}

// The tag is taken as a TW_Borlex pointer without a check, and only after that is its class
// tested. It must therefore hold such an object or null. A missing record, an empty tag or another
// class gives null.
TWClass_CompListField* ValueOf(const TWClass_Record* record)
{
    return record ? dynamic_cast<TWClass_CompListField*>(static_cast<TW_Borlex*>(record->BorlexTag)) : nullptr;
}

} // namespace TWFRM_CompListDetail

using namespace TWFRM_CompListDetail;

TWFRM_CompList::TWFRM_CompList(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 420);
    AlignClient = true;
    ClientAlignFramePanel();
    QWidget* panel = FindFramePanel();
    FTbxListName = AddListEdit(panel, u"tbx_ListName"_s, 6960, 8);
    FTbxShort = AddListEdit(panel, u"tbx_Short"_s, 6967, 36);
    FTbxStand = AddListEdit(panel, u"tbx_Stand"_s, 6963, 64);
    auto* buttons = new TBorlexPanel(panel);
    buttons->setObjectName(u"pan_Buttons"_s);
    buttons->setGeometry(0, 92, 430, 30);
    FBtnImport = new TBorlexSpeedButton(buttons);
    FBtnImport->setObjectName(u"btn_Import"_s);
    FBtnImport->BorlexSetup(6, 3, 0, 0, 6510, GlyphI_Import, [this] { ImportClick(); });
    FBtnExport = new TBorlexSpeedButton(buttons);
    FBtnExport->setObjectName(u"btn_Export"_s);
    FBtnExport->BorlexSetup(34, 3, 0, 0, 6446, GlyphI_Export, [this] { ExportClick(); });
    FSBAdd = new TBorlexSpeedButton(buttons);
    FSBAdd->setObjectName(u"SB_Add"_s);
    FSBAdd->BorlexSetup(72, 3, 0, 0, 4197, GlyphI_Plus, [this] { AddClick(); });
    FSBDelete = new TBorlexSpeedButton(buttons);
    FSBDelete->setObjectName(u"SB_Delete"_s);
    FSBDelete->BorlexSetup(100, 3, 0, 0, 4200, GlyphI_Delete, [this] { DeleteClick(); });
    FSBUp = new TBorlexSpeedButton(buttons);
    FSBUp->setObjectName(u"SB_Up"_s);
    FSBUp->BorlexSetup(136, 3, 0, 0, 3227, GlyphI_PfeilHoch, [this] { MoveFocused(-1); });
    FSBDown = new TBorlexSpeedButton(buttons);
    FSBDown->setObjectName(u"SB_Down"_s);
    FSBDown->BorlexSetup(164, 3, 0, 0, 3228, GlyphI_PfeilRunter, [this] { MoveFocused(1); });
    FPanGrid = new TBorlexPanel(panel);
    FPanGrid->setObjectName(u"pan_Grid"_s);
    FPanGrid->setGeometry(0, 124, 430, 290);

    // These states are set once, when the frame is built. Only the two move buttons are set again
    // later, by UpdateMoveButtons, because they also depend on the focused row.
    const bool editable = CompListSystemEditAllowed();
    for (QWidget* control : std::initializer_list<QWidget*>{FBtnImport, FBtnExport, FTbxListName, FSBAdd,
                                                             FSBDelete, FSBUp, FSBDown})
        control->setEnabled(editable);
    FTbxShort->setReadOnly(!editable);
    FTbxStand->setReadOnly(!editable);

    connect(FTbxListName, &QLineEdit::textChanged, this, [this](const QString& text) {
        TWClass_CompList* list = List();
        if (InSetup() || !list)
            return;
        list->SetListName(text);
        RefreshClassName();
        PropertyChange(208);
    });
    connect(FTbxShort, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (TWClass_CompList* list = List(); list && !InSetup())
            list->SetShort(text);
    });
    connect(FTbxStand, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (TWClass_CompList* list = List(); list && !InSetup())
            list->SetStand(text);
    });
}

// The grid is a child of a panel, and Qt would delete it only in the base destructor, after the
// table member is gone. Freeing it here keeps it from outliving its table.
TWFRM_CompList::~TWFRM_CompList()
{
    FreeGrid();
}

TWClass_CompList* TWFRM_CompList::List() const
{
    return dynamic_cast<TWClass_CompList*>(GetPropertyClassObject());
}

// The base comes first, since BuildGrid reads the new list through List().
void TWFRM_CompList::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    BuildGrid();
}

// The order matters: the grid lets go of its views and is deleted before the table it shows. The
// pointer is cleared, so a second call, as from the destructor after a failed build, does nothing.
void TWFRM_CompList::FreeGrid()
{
    if (FGrid) {
        FGrid->ReleaseViews();
        delete FGrid;
        FGrid = nullptr;
    }
    FTable.reset();
}

// Starts afresh each time and leaves neither grid nor table when the frame has no list. The
// structure has to be complete before the rows are copied in, so the extra field is added ahead of
// the transfer.
void TWFRM_CompList::BuildGrid()
{
    FreeGrid();
    TWClass_CompList* list = List();
    if (!list)
        return;
    FTable = TW_Borlex::CreateRoot<TWClass_Table>();
    if (const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(u"COMPLISTFIELD"_s))
        FTable->TableStructure()->AssignClass(system);
    // The grid shows long name, field name, value and unit; a fifth field keeps the parameter.
    FTable->TableStructure()->FieldDefs()->AddField(u"CLF_FIELD"_s, u"M"_s, QString(), 0, 5, 0, 0);
    FTable->CollectionClassToTable(list->CompListFields(), {});
    FGrid = TBorlexDataGrid::Create(FPanGrid);
    if (!FGrid) {
        // No grid is installed (a headless run): nothing to edit.
        FTable.reset();
        return;
    }
    FGrid->setObjectName(u"Grid"_s);
    FGrid->AlignClientWithMargins(FPanGrid, 6, 6, 0, 0);
    FGrid->Initialize(FTable.get());
    // Indexes 0 to 3 are the visible columns. The added parameter field stays in the table without
    // being shown.
    FGrid->ShowFields({0, 1, 2, 3});
    FGrid->ApplyBestFit();
    // Values change through the value dialog only.
    FGrid->OnCanEditCell = [](const TWClass_Record*, int) { return false; };
    FGrid->OnFocusedRecordChanged = [this](TWClass_Record*) { UpdateMoveButtons(); };
    // The colour depends on the list as a whole, not on the cell: one difference among the entries
    // turns every cell red. Without a comparison the colour is invalid, which means none is set.
    FGrid->OnCellBackground = [this](const TWClass_Record*, int) {
        const TWClass_CompList* shown = List();
        const TW_BorlexCompare* compare = shown && ShowCompareFrame() ? shown->Compare_CompareInfo() : nullptr;
        const bool different = compare && dynamic_cast<const TWClass_CompList*>(compare->CompareResultClass) &&
                               shown->CompListFields()->Compare_GetCompareState() == ccmpst_SameClassChildsDifferent;
        return different ? QColor(Qt::red) : QColor();
    };
    // The connection ends when the grid is deleted, so rebuilding doesn't leave a second handler
    // behind.
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (!InSetup())
            EditFocused();
    });
    FGrid->SetEditMode(true);
    UpdateMoveButtons();
}

// Loads the head fields under the guard, so their handlers don't store them again. The grid is
// only refreshed; its rows come from BuildGrid.
void TWFRM_CompList::SetupEdits()
{
    const TWClass_CompList* list = List();
    if (!list)
        return;
    TSetupGuard guard(this);
    FTbxListName->setText(list->ListName());
    FTbxShort->setText(list->Short());
    FTbxStand->setText(list->Stand());
    if (FGrid)
        FGrid->RefreshView();
    UpdateMoveButtons();
}

// Posts a pending cell edit before the frame is left, and accepts in every case.
bool TWFRM_CompList::FrameIsValid(bool /*showErrorMessage*/)
{
    if (FGrid)
        FGrid->PostEditValue();
    return true;
}

// The list learns of changed rows only through this call, so each step that alters the table has
// to be followed by it. Without a table, as when no grid is installed, the list is left alone.
void TWFRM_CompList::WriteBack()
{
    if (TWClass_CompList* list = List(); list && FTable)
        FTable->CollectionTableToClass(list->CompListFields(), {});
}

// With three rows, row 0 can only go down, row 2 only up and row 1 both ways. A single row, an
// empty table or no focus disables both buttons.
void TWFRM_CompList::UpdateMoveButtons()
{
    const int count = FTable ? FTable->RecordCount() : 0;
    const int row = FGrid && count > 0 ? FGrid->FocusedRow() : -1;
    const bool editable = CompListSystemEditAllowed();
    FSBDown->setEnabled(editable && row >= 0 && row < count - 1);
    FSBUp->setEnabled(editable && row > 0 && row < count);
}

// The dialog fills a separate value, and the record is appended only after it is confirmed, so
// cancelling leaves no empty row. The new row is the last one and receives the focus.
void TWFRM_CompList::AddClick()
{
    TWClass_CompList* list = List();
    if (!list || !FTable || !FGrid || !CompListSystemEditAllowed())
        return;
    auto value = TW_Borlex::CreateRoot<TWClass_CompListField>();
    if (!TFrmCompField::Execute(TFrmCompField::ModeAdd, list->MemberOfDatTyp(), list->CompListFields(), *value))
        return;
    TWClass_Record* record = FTable->AppendRecord();
    value->CollectionItemToRecord(record);
    WriteBack();
    FGrid->RefreshView();
    FGrid->FocusRow(FTable->RecordCount() - 1);
    UpdateMoveButtons();
    PropertyChange(0);
}

// The dialog works on a copy, so cancelling leaves the entry untouched. Once confirmed, both the
// value behind the record and the record's cells are updated, then the list.
void TWFRM_CompList::EditFocused()
{
    TWClass_CompList* list = List();
    TWClass_Record* record = FGrid ? FGrid->FocusedRecord() : nullptr;
    TWClass_CompListField* value = ValueOf(record);
    if (!list || !record || !value)
        return;
    auto copy = TW_Borlex::CreateRoot<TWClass_CompListField>();
    copy->AssignClass(value);
    if (!TFrmCompField::Execute(TFrmCompField::ModeEdit, list->MemberOfDatTyp(), list->CompListFields(), *copy))
        return;
    value->AssignClass(copy.get());
    value->CollectionItemToRecord(record);
    WriteBack();
    FGrid->RefreshView();
    PropertyChange(0);
}

void TWFRM_CompList::DeleteClick()
{
    if (!FGrid || !FTable || !CompListSystemEditAllowed())
        return;
    FGrid->DeleteSelectedRecords();
    WriteBack();
    FGrid->RefreshView();
    UpdateMoveButtons();
    PropertyChange(0);
}

// The step is -1 or 1. In a table of four rows, moving row 3 down gives target 4 and ends here
// without a change. The focus follows the moved row, so repeated clicks carry the same entry on.
void TWFRM_CompList::MoveFocused(int step)
{
    if (!FGrid || !FTable || !CompListSystemEditAllowed())
        return;
    const int row = FGrid->FocusedRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= FTable->RecordCount())
        return;
    FTable->TableData()->Exchange(row, target);
    WriteBack();
    FGrid->RefreshView();
    FGrid->FocusRow(target);
    UpdateMoveButtons();
    PropertyChange(0);
}

// Writes from the list and not from the table, which works because each change to the rows has
// already been written back.
void TWFRM_CompList::ExportClick()
{
    const TWClass_CompList* list = List();
    if (!list || !CompListSystemEditAllowed())
        return;
    QString fileName;
    if (!ExecuteSaveFileDialog(CompListFilter(), fileName, CompListFolderKey))
        return;
    try {
        list->ExportToFile(fileName);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
    }
}

// Asks first, with No as the default, and only then for the file. Cancelling either one leaves the
// list as it is.
void TWFRM_CompList::ImportClick()
{
    TWClass_CompList* list = List();
    if (!list || !CompListSystemEditAllowed())
        return;
    if (MessageDialogRes(7381, 6921, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    QString fileName;
    if (!ExecuteOpenFileDialog(CompListFilter(), fileName, CompListFolderKey))
        return;
    try {
        list->ImportFromFile(fileName);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
    }
    // The table still holds the rows from before the import, so it is built again. This also runs
    // after a reported error, and the frame then shows whatever the list contains at that point.
    if (!InSetup())
        BuildGrid();
    RunSetupEdits();
    RefreshClassName();
    PropertyChange(208);
}
