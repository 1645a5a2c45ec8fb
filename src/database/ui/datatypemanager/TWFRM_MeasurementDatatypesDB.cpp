/*
 * Shows the data types of one database as a searchable list and turns clicks into calls on a
 * TDataTypeManager, which is built anew whenever the frame gets another property object. A change
 * of either search text, and a completed add, delete or parameter removal, rebuilds the list
 * through FillList, which ends by setting the buttons in SetState. Data type rows hold their model
 * object, so the handlers get from a row back to the model with DataTypeOfRow. Record counts are
 * kept on the data types, and after a count they are only copied into the rows.
 * SetPropertyClassObject has to run before SetupEdits, since the list stays empty without a
 * manager.
 */
#include "database/ui/datatypemanager/TWFRM_MeasurementDatatypesDB.h"

#include "commands/TW_MessageDialogs.h"
#include "database/datatypemanager/TDataTypeManager.h"
#include "database/ui/datatypemanager/TDlgAddDataTypeToDB.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/ui/TDlgSelectParameters.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace TWFRM_MeasurementDatatypesDBDetail {

// The numbers follow the order in which the constructor adds the columns; a column moved there
// needs its number changed here.
constexpr int ColumnName = 0;
constexpr int ColumnDescriptor = 1;
constexpr int ColumnSystem = 2;
constexpr int ColumnParameters = 3;
constexpr int ColumnRecords = 4;
constexpr int ColumnModel = 5;
constexpr int32_t InSystemImage = 111;
constexpr int32_t NotInSystemImage = 420;
constexpr int32_t GroupImage = 381;
constexpr int32_t ParameterImage = 110;

// Gives null for group and parameter rows, which are added without an object; callers tell the
// kinds of row apart by that.
TWClass_MeasurementDataType* DataTypeOfRow(QTreeWidgetItem* row)
{
    return dynamic_cast<TWClass_MeasurementDataType*>(TBorlexCxTreeList::NodeObject(row));
}

// A negative count leaves the cell blank so that it is not mistaken for an empty data type: -1
// gives no text, 0 gives "0".
QString RecordsText(int32_t records)
{
    return records < 0 ? QString() : QString::number(records);
}

// The parameter groups frame reads JumpToParam under the same key, so both texts have to stay
// equal.
const QString ManagerRegistryKey = u"ChildWindows\\DATATYPEMANAGER"_s;

} // namespace TWFRM_MeasurementDatatypesDBDetail

using namespace TWFRM_MeasurementDatatypesDBDetail;

// The search line is laid out from left to right by measured widths, so a label needs its caption
// and adjustSize before the next control asks where it ends. The search and list signals are
// connected last, because FillList and SetState touch the list and all the buttons.
TWFRM_MeasurementDatatypesDB::TWFRM_MeasurementDatatypesDB(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(760, 460);
    QWidget* panel = FindFramePanel();

    auto* labelDT = new TBorlexLabel(panel);
    labelDT->setObjectName(u"LBSearchDT"_s);
    labelDT->SetCaption(LocalizedStringColon(5270));
    labelDT->move(10, 12);
    labelDT->adjustSize();
    FSearchDT = new TBorlexEdit(panel);
    FSearchDT->setObjectName(u"EDSearchDT"_s);
    FSearchDT->setGeometry(labelDT->RightEnd() + 10, 9, 160, 21);
    auto* labelParam = new TBorlexLabel(panel);
    labelParam->setObjectName(u"LBSearchParam"_s);
    labelParam->SetCaption(LocalizedStringColon(5271));
    labelParam->move(FSearchDT->x() + FSearchDT->width() + 20, 12);
    labelParam->adjustSize();
    FSearchParam = new TBorlexEdit(panel);
    FSearchParam->setObjectName(u"EDSearchParam"_s);
    FSearchParam->setGeometry(labelParam->RightEnd() + 10, 9, 160, 21);
    FDeleteParameters = new TBorlexButton(panel);
    FDeleteParameters->setObjectName(u"btn_DeleteParameters"_s);
    FDeleteParameters->setText(LocalizedString(6942));
    FDeleteParameters->setToolTip(LocalizedString(8308));
    FDeleteParameters->setIcon(GlyphButtonIcon(GlyphI_Delete));
    FDeleteParameters->adjustSize();
    FDeleteParameters->move(FSearchParam->x() + FSearchParam->width() + 20, 7);
    connect(FDeleteParameters, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { DeleteParametersClick(); }); });

    auto* listPanel = new TBorlexPanel(panel);
    listPanel->setObjectName(u"PNDataTypes"_s);
    listPanel->setGeometry(0, 36, 760, 390);
    FList = new TBorlexCxTreeList(listPanel);
    FList->setObjectName(u"TLDataTypes"_s);
    FList->PlaceInParent(listPanel, 10, 5, 40, 10);
    FList->AddColumnRes(6420, 250);
    FList->AddColumnRes(7097, 90);
    FList->AddImageComboColumn(2461, 60, {InSystemImage, NotInSystemImage});
    FList->AddColumnRes(5209, 80);
    FList->AddColumnRes(5210, 80);
    FList->AddColumnRes(6408, 80);
    FList->SetReadOnlyView();
    // Without a parameter search the tree is a flat list and needs no expand marks; FillList turns
    // them on when it adds child rows.
    FList->setRootIsDecorated(false);

    const int left = 760 - 31;
    const auto button = [listPanel, left](const QString& name, int top, uint16_t hint,
                                          CPR_GlyphsImages1 glyph, std::function<void()> onClick) {
        auto* b = new TBorlexSpeedButton(listPanel);
        b->setObjectName(name);
        b->BorlexSetup(left, top, 0, 0, hint, glyph, std::move(onClick));
        return b;
    };
    FSBAdd = button(u"SB_Add"_s, 5, 7066, GlyphI_Plus, [this] { AddClick(); });
    FSBDelete = button(u"SB_Delete"_s, 33, 5178, GlyphI_Delete, [this] { DeleteClick(); });
    FSBCount = button(u"SB_Count"_s, 69, 5211, GlyphI_Calculate, [this] { CountClick(); });
    FSBDataTypeToSys =
        button(u"SB_DataTypeToSys"_s, 105, 5266, GlyphI_DataTypeToSystem, [this] { DataTypeToSysClick(); });
    // Both need a suitable selection, which SetState checks once there are rows.
    FSBDelete->setEnabled(false);
    FSBDataTypeToSys->setEnabled(false);

    // The legend of the "System" column.
    const auto legend = [panel](int top, int32_t image, uint16_t text) {
        auto* picture = new TBorlexImage(panel);
        picture->setGeometry(10, top, 16, 16);
        // Without an image list the legend keeps its text and just lacks the picture.
        if (TBorlexImageList* images = PropImages())
            picture->setPixmap(images->Icon(image).pixmap(16, 16));
        auto* label = new TBorlexLabel(panel);
        label->SetCaption(LocalizedString(text));
        label->move(32, top + 1);
        label->adjustSize();
    };
    legend(428, InSystemImage, 5264);
    legend(444, NotInSystemImage, 5265);

    // FillList reads both edits itself, so the text sent with the signal is not needed.
    connect(FSearchDT, &QLineEdit::textChanged, this, [this] { FillList(); });
    connect(FSearchParam, &QLineEdit::textChanged, this, [this] { FillList(); });
    // FillList blocks the signals of the list and calls SetState on its own; this handler serves
    // selections made by the user or by AddClick.
    connect(FList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!InSetup())
            SetState();
    });
    connect(FList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* row) { ApplicationRunGuarded([this, row] { ListDoubleClick(row); }); });
}

// The controls' own destruction reports nothing to a frame half gone.
TWFRM_MeasurementDatatypesDB::~TWFRM_MeasurementDatatypesDB()
{
    // The child widgets are deleted by the base class destructor, when members such as FManager no
    // longer exist. The search is recursive, so the controls inside the list panel are covered as
    // well.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

// Null when the frame has no object or one of another class, so callers check the result before
// use.
TWClass_MeasurementDataTypes* TWFRM_MeasurementDatatypesDB::DataTypes() const
{
    return dynamic_cast<TWClass_MeasurementDataTypes*>(GetPropertyClassObject());
}

void TWFRM_MeasurementDatatypesDB::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // The base class goes first, because DataTypes reads the object it stores.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // The old manager was made for the previous collection. It is dropped before the checks, so an
    // object of another class leaves the frame without a manager and the handlers return early.
    FManager.reset();
    TWClass_MeasurementDataTypes* types = DataTypes();
    if (!types)
        return;
    const auto* description = static_cast<const TWClass_MeasurementDescription*>(
        types->GetParentClass(TWClass_MeasurementDescription::StaticClass()));
    const auto* owner = description ? dynamic_cast<TWClass_Database*>(description->ParentDatabase) : nullptr;
    // A missing database does not prevent the manager: the data types can still be listed, while
    // SetState keeps the buttons disabled.
    FManager = std::make_unique<TDataTypeManager>(*types, owner ? owner->WDODatabase() : nullptr);
}

void TWFRM_MeasurementDatatypesDB::SetupEdits()
{
    FillList();
}

QTreeWidgetItem* TWFRM_MeasurementDatatypesDB::RowOf(const TWClass_MeasurementDataType* dataType) const
{
    // The null test matters because group and parameter rows have a null object too; without it a
    // null argument would match the first of them.
    for (QTreeWidgetItem* row : FList->AllNodes()) {
        if (dataType && DataTypeOfRow(row) == dataType)
            return row;
    }
    return nullptr;
}

void TWFRM_MeasurementDatatypesDB::FillList()
{
    // Clearing and filling would otherwise report selection changes and run SetState on a
    // half-built list; the single call at the end takes their place.
    const QSignalBlocker blocker(FList);
    FList->clear();
    FList->setRootIsDecorated(false);
    if (!FManager) {
        SetState();
        return;
    }
    // Trimmed so that a text of blanks counts as no parameter search.
    const QString parameterSearch = FSearchParam->text().trimmed();
    // Only the data type search decides which data types are listed. The parameter search adds
    // child rows, so a data type without a matching parameter keeps its own row.
    for (const TDataTypeManagerRow& entry : FManager->Rows(FSearchDT->text())) {
        TBorlexListViewItem* row = FList->AddObjectNode(nullptr, entry.DataType, {});
        row->setText(ColumnName, entry.DisplayName);
        row->setText(ColumnDescriptor, entry.Descriptor);
        // The value is an index into the images given to the column: 0 shows InSystemImage, 1
        // shows NotInSystemImage.
        FList->SetImageComboValue(row, ColumnSystem, entry.InSystemLibrary ? 0 : 1);
        row->setText(ColumnParameters, QString::number(entry.Parameters));
        row->setText(ColumnRecords, RecordsText(entry.Records));
        row->setText(ColumnModel, entry.Model);
        if (parameterSearch.isEmpty())
            continue;
        // The matching parameters below their groups; the parameter rows carry no object.
        FList->setRootIsDecorated(true);
        const TWClass_MeasurementParameterGroups* groups = entry.DataType->MeasurementParameterGroups();
        // The null test is part of the loop condition, so a data type without groups gets no child
        // rows; the field loop below treats a group without fields the same way.
        for (qsizetype g = 0; groups && g < groups->Count(); ++g) {
            const TWClass_MeasurementParameterGroup* group = groups->Group(g);
            TBorlexListViewItem* groupRow = FList->AddObjectNode(row, nullptr, {});
            groupRow->setText(ColumnName, group->DisplayNameUILocalized());
            FList->SetNodeImage(groupRow, GroupImage);
            const TWClass_FieldDefs* fields = group->ParamDefs();
            for (qsizetype f = 0; fields && f < fields->Count(); ++f) {
                const TWClass_FieldDef* field = fields->FieldDef(f);
                // A hit in the long name or in the field name is enough, whatever the case: "temp"
                // finds "Temperature".
                if (!field->Field_Long().contains(parameterSearch, Qt::CaseInsensitive) &&
                    !field->Field_Name().contains(parameterSearch, Qt::CaseInsensitive))
                    continue;
                TBorlexListViewItem* parameterRow = FList->AddObjectNode(groupRow, nullptr, {});
                parameterRow->setText(ColumnName, field->Field_Long());
                parameterRow->setText(ColumnDescriptor, field->Field_Name());
                FList->SetNodeImage(parameterRow, ParameterImage);
            }
            // Whether a group has a hit is known only after its fields are searched, so its row is
            // made first and removed again if it stayed empty. Deleting the item also takes it out
            // of its parent.
            if (groupRow->childCount() == 0)
                delete groupRow;
        }
    }
    if (!parameterSearch.isEmpty())
        FList->expandAll();
    SetState();
}

// Null for a selected group or parameter row; the selection is not passed up to the data type
// above it.
TWClass_MeasurementDataType* TWFRM_MeasurementDatatypesDB::SelectedDataType() const
{
    return DataTypeOfRow(FList->GetSingleSelectedNode());
}

// All the buttons need a database behind the manager, and two of them also depend on the selected
// data type. It has to run after each change of the selection or of the presence in the system
// library.
void TWFRM_MeasurementDatatypesDB::SetState()
{
    const bool enabled = ShowEnabled() && FManager && FManager->Database();
    const TWClass_MeasurementDataType* selected = SelectedDataType();
    FSBDelete->setEnabled(enabled && TDataTypeManager::CanRemove(selected));
    FSBDataTypeToSys->setEnabled(enabled && TDataTypeManager::CanTakeOver(selected));
    FSBAdd->setEnabled(enabled);
    FSBCount->setEnabled(enabled);
    FDeleteParameters->setEnabled(enabled);
}

// Writes into the existing rows instead of refilling, which keeps the selection and the expanded
// rows.
void TWFRM_MeasurementDatatypesDB::FillRecordCounts()
{
    for (QTreeWidgetItem* row : FList->AllNodes()) {
        if (const TWClass_MeasurementDataType* type = DataTypeOfRow(row))
            row->setText(ColumnRecords, RecordsText(type->RecordCount));
    }
}

void TWFRM_MeasurementDatatypesDB::CountClick()
{
    if (!FManager)
        return;
    FManager->CountRecords();
    FillRecordCounts();
}

void TWFRM_MeasurementDatatypesDB::AddClick()
{
    if (!FManager || !FManager->Database())
        return;
    // The dialog hands back only the descriptor, by which the new data type is looked up below.
    QString descriptor;
    if (!TDlgAddDataTypeToDB::ExecuteAddDataTypeToDB(*FManager->Database(), descriptor))
        return;
    TWClass_MeasurementDataTypes* types = DataTypes();
    if (!types)
        return;
    // Sorted before the refreshes, so that the tree view and the list are both built from the new
    // order.
    types->SortUpByValue(TWClass_MeasurementDataType::PropDisplayNameCLDefault, true);
    // A data type just added holds no records, so its count is set without asking the database.
    if (TWClass_MeasurementDescription* description = FManager->Description()) {
        if (TWClass_MeasurementDataType* added = description->DATATYPE_ROOT_FindDataType(descriptor))
            added->RecordCount = 0;
    }
    types->TreeViewUI_RefreshChildNodes(false);
    FillList();
    // FillList has replaced the rows, so the new one is searched afresh. If the search text hides
    // it, RowOf gives null and nothing is selected.
    if (TWClass_MeasurementDescription* description = FManager->Description()) {
        if (QTreeWidgetItem* row = RowOf(description->DATATYPE_ROOT_FindDataType(descriptor)))
            FList->setCurrentItem(row);
    }
}

void TWFRM_MeasurementDatatypesDB::DeleteClick()
{
    TWClass_MeasurementDataType* type = SelectedDataType();
    if (!FManager || !type)
        return;
    // The count comes before the question, and a failed count ends the deletion with nothing asked
    // or removed. The rows are refreshed in both cases, so they show what the data types now hold.
    const bool counted = FManager->CountRecords(type);
    FillRecordCounts();
    if (!counted)
        return;
    // RemoveQuestion sets this flag along with the text, and it selects the icon of the message.
    // No is the default button, so a quick Enter does not delete.
    bool warning = false;
    const QString question = TDataTypeManager::RemoveQuestion(*type, warning);
    if (MessageDialogText(question, LocalizedString(5178), {mbYes, mbNo}, mbNo,
                          warning ? mtWarning : mtConfirmation) != mrYes)
        return;
    // Until FillList runs, the list still has a row for the removed data type, so nothing may read
    // the rows in between.
    FManager->Remove(*type);
    if (TWClass_MeasurementDataTypes* types = DataTypes())
        types->TreeViewUI_RefreshChildNodes(false);
    FillList();
}

void TWFRM_MeasurementDatatypesDB::DataTypeToSysClick()
{
    const TWClass_MeasurementDataType* type = SelectedDataType();
    // Tested again although the button depends on it, because the method is public and can be
    // called without the button.
    if (!FManager || !TDataTypeManager::CanTakeOver(type))
        return;
    // This permission does not affect the button; a click without it is answered with a message.
    if (!TDataTypeManager::SystemEditAllowed()) {
        MessageDialogText(LocalizedString(5250) + u"\r\n"_s + LocalizedString(2909), LocalizedString(5266),
                          {mbOK}, mbOK, mtInformation);
        return;
    }
    FManager->TakeOver(*type);
    // Only one icon changes, so the list is not refilled. Its value is asked from the library
    // again rather than taken for granted.
    if (QTreeWidgetItem* row = RowOf(type))
        FList->SetImageComboValue(row, ColumnSystem, TDataTypeManager::InSystemLibrary(*type) ? 0 : 1);
    SetState();
    MessageDialogText(LocalizedStringFmt(5267, {TWVariant(type->DisplayNameUILocalized())}),
                      LocalizedString(5266), {mbOK}, mbOK, mtInformation);
}

void TWFRM_MeasurementDatatypesDB::DeleteParametersClick()
{
    if (!FManager || !FManager->Database())
        return;
    FManager->CountRecords();
    FillRecordCounts();
    // The dialog reports only whether it was confirmed, so the choice reaches DropParameters in
    // this collection, which is owned here.
    std::unique_ptr<TWClass_MeasurementDataTypes> candidates = FManager->DeleteCandidates();
    if (!TDlgSelectParameters::ExecuteSelectParametersDialog(LocalizedString(6942), LocalizedString(8308),
                                                             false, *candidates))
        return;
    const QStringList leftEmpty = FManager->DropParameters(*candidates);
    if (TWClass_MeasurementDataTypes* types = DataTypes())
        types->TreeViewUI_RefreshChildNodes(false);
    FillList();
    // The messages come after the refill, so the list behind them already shows the result.
    for (const QString& name : leftEmpty)
        MessageDialogText(u'\'' + name + u"'\r\n\r\n"_s + LocalizedString(5207), LocalizedString(6942), {mbOK},
                          mbOK, mtWarning);
}

void TWFRM_MeasurementDatatypesDB::ListDoubleClick(QTreeWidgetItem* row)
{
    if (!row)
        return;
    if (TWClass_MeasurementDataType* type = DataTypeOfRow(row)) {
        SelectTVNode(type, false);
        return;
    }
    QTreeWidgetItem* group = row->parent();
    // A parameter row lies below its group row and that below the data type row, so the data type
    // is two parents up.
    TWClass_MeasurementDataType* type = group ? DataTypeOfRow(group->parent()) : nullptr;
    if (!type)
        return;
    // Written before the jump, because the parameter groups frame reads and clears the value in
    // its SetupEdits; afterwards it could come too late.
    ExtReg_WriteString(ManagerRegistryKey, QString(), u"JumpToParam"_s, row->text(ColumnDescriptor));
    SelectTVNode(type->MeasurementParameterGroups(), false);
}
