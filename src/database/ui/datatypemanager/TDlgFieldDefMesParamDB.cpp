/*
 * Lists the properties of one database parameter in a tree, grouped by category, beside the system
 * library's values, and lets the user copy a value into the database or edit the system value. A
 * property row's number sits in its node, and the handlers pass that number to FRules, which
 * decides what is allowed and makes the change. Buttons, double-click and drop end in SysToDBClick
 * or EditSysParamClick. After a change, even a failed one, Refresh rebuilds the tree from the
 * field definitions. ExecuteFieldDefMesParamDB offers to add a missing system parameter before the
 * modal loop starts.
 */
#include "database/ui/datatypemanager/TDlgFieldDefMesParamDB.h"

#include "commands/TW_MessageDialogs.h"
#include "database/datatypemanager/TFieldDefMesParamDBRules.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TDlgInputNameSimple.h"
#include "gui/TDlgSelDesc.h"
#include "gui/TFRM_Dlg_IntegerSpin.h"
#include "gui/TFRM_Dlg_Memo.h"
#include "gui/TFRM_Dlg_StringDropDown.h"
#include "gui/TFRM_Dlg_YesNo.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/ui/TDlgSelectMethod.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgFieldDefMesParamDBDetail {

// Item data role, set on the property column, that links a node to its row number. Category nodes
// hold 0, which is also what SelectedRow returns without a selection, so a number of 1 or more
// means a real property row.
constexpr int RowNumberRole = Qt::UserRole + 1;
// Class images of the rows: the parameter without a system counterpart, equal and differing
// values.
constexpr int32_t ImageParameter = 110;
constexpr int32_t ImageEqual = 364;
constexpr int32_t ImageDiffers = 420;

// Picks the category's image by the resource number of its caption, so a category given another
// caption number falls to the default image 381 until it gets a case here.
int32_t CategoryImage(uint16_t caption)
{
    switch (caption) {
    case 2324:
        return 206;
    case 6317:
        return 299;
    case 2416:
        return 111;
    case 5232:
        return 385;
    case 5832:
        return 169;
    default:
        return 381;
    }
}

// Start of the list entry that clears the dictionary. EditRow puts the localized text and an empty
// pair of brackets behind it.
const QString NoDictionary = u" <"_s;

} // namespace TDlgFieldDefMesParamDBDetail

using namespace TDlgFieldDefMesParamDBDetail;

// The rules object is created before any widget, and Refresh comes last because it fills FTree and
// then sets both speed buttons, which must exist by then.
TDlgFieldDefMesParamDB::TDlgFieldDefMesParamDB(TWClass_MeasurementDataType& dataType, TWClass_FieldDef& fieldDef,
                                               TWClass_FieldDef* sysField, TPJO_Database* database, QWidget* parent)
    : TBorlexDlgForm(parent),
      FRules(std::make_unique<TFieldDefMesParamDBRules>(dataType, fieldDef, sysField, database))
{
    setObjectName(u"TDlgFieldDefMesParamDB"_s);
    resize(560, 560);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    const auto speedButton = [this, top](const QString& name, uint16_t hint, CPR_GlyphsImages1 glyph,
                                         std::function<void()> onClick) {
        auto* b = new TBorlexSpeedButton(this);
        b->setObjectName(name);
        // The click handler is captured by value: the std::function parameter ends with this
        // lambda's call, while the button keeps its handler for as long as it lives.
        b->BorlexSetup(0, 0, 0, 0, hint, glyph, [onClick] { ApplicationRunGuarded(onClick); });
        b->setEnabled(false);
        top->addWidget(b, 0, Qt::AlignTop);
        return b;
    };
    FSBSysToDB = speedButton(u"SB_SysToDB"_s, 5248, GlyphI_SysToDB, [this] { SysToDBClick(); });
    FSBEditSysParam = speedButton(u"SB_EditSysParam"_s, 5249, GlyphI_EditSysParam, [this] { EditSysParamClick(); });
    FLBToDB = new QLabel(this);
    FLBToDB->setObjectName(u"LBToDB"_s);
    FLBToDB->setWordWrap(true);
    FLBToDB->setText(LocalizedString(5256) + u' ' +
                     LocalizedStringFmt(5257, {TWVariant(LocalizedString(2425)), TWVariant(LocalizedString(2324))}));
    top->addWidget(FLBToDB, 1);
    layout->addLayout(top);

    FPNView = new TBorlexPanel(this);
    FPNView->setObjectName(u"PNView"_s);
    auto* viewLayout = new QVBoxLayout(FPNView);
    viewLayout->setContentsMargins(10, 5, 10, 0);
    FTree = new TBorlexCxTreeList(FPNView);
    FTree->setObjectName(u"TLProperties"_s);
    FTree->SetReadOnlyView();
    FTree->AddColumnRes(5882, 300);
    FTree->AddColumnRes(2324, 85);
    FTree->AddColumnRes(2425, 85);
    FTree->setDragEnabled(true);
    FTree->setDragDropMode(QAbstractItemView::DragDrop);
    FTree->viewport()->setAcceptDrops(true);
    // Qt delivers drag and drop events of an item view to its viewport, not to the view itself, so
    // the filter has to sit there to see them before the tree does.
    FTree->viewport()->installEventFilter(this);
    viewLayout->addWidget(FTree);
    layout->addWidget(FPNView, 1);

    auto* sys = new QHBoxLayout;
    auto* picture = new QLabel(this);
    if (const TBorlexImageList* images = PropImages())
        picture->setPixmap(images->Pixmap(ImageDiffers));
    sys->addWidget(picture, 0, Qt::AlignTop);
    FLBSys = new QLabel(this);
    FLBSys->setObjectName(u"LBSys"_s);
    FLBSys->setWordWrap(true);
    FLBSys->setText(LocalizedString(5258) + u' ' + LocalizedStringFmt(5259, {TWVariant(LocalizedString(2425))}));
    sys->addWidget(FLBSys, 1);
    layout->addLayout(sys);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& name, uint16_t textId, CPR_GlyphsImages1 glyph) {
        return TBorlexButton::AddToRow(this, *buttons, name, textId, glyph);
    };
    FButtonHelp = button(u"ButtonHelp"_s, 2684, GlyphI_Help);
    buttons->addStretch(1);
    FButtonClose = button(u"ButtonClose"_s, 1659, GlyphI_CloseSmall);
    FButtonClose->setDefault(true);
    layout->addLayout(buttons);

    connect(FButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FTree, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // A double-click edits only in the system column. It follows the state of the edit button, so
    // the conditions in UpdateButtons, such as an existing system parameter, hold here as well.
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int column) {
        if (column == colSystem && FSBEditSysParam->isEnabled())
            ApplicationRunGuarded([this] { EditSysParamClick(); });
    });
    setWindowTitle(LocalizedStringColon(5233) + u"  "_s + fieldDef.Field_Long() + u" ["_s + fieldDef.Field_Name() +
                   u']');
    Refresh();
}

// The tree is a child widget and is deleted by the QWidget base, after FRules and the other
// members are gone. Cutting the filter and the connections first keeps a late selection signal
// from running UpdateButtons on destroyed members.
TDlgFieldDefMesParamDB::~TDlgFieldDefMesParamDB()
{
    FTree->viewport()->removeEventFilter(this);
    disconnect(FTree, nullptr, this, nullptr);
}

TWClass_FieldDef* TDlgFieldDefMesParamDB::SysField() const
{
    return FRules->SysField();
}

// Searches the nodes one after another and returns the first match. Pass 1 or higher: 0 is the
// mark of the category nodes and identifies no property.
QTreeWidgetItem* TDlgFieldDefMesParamDB::RowNode(int row) const
{
    for (QTreeWidgetItem* node : FTree->AllNodes()) {
        if (node->data(colProperty, RowNumberRole).toInt() == row)
            return node;
    }
    return nullptr;
}

// Gives 0 both when there is no single selected node and when a category is selected, so callers
// need just one test for "no property".
int TDlgFieldDefMesParamDB::SelectedRow() const
{
    QTreeWidgetItem* node = FTree->GetSingleSelectedNode();
    return node ? node->data(colProperty, RowNumberRole).toInt() : 0;
}

// Rebuilds the tree from scratch and selects the same property again by its number. Node pointers
// taken before the call are invalid afterwards; keep the row number instead.
void TDlgFieldDefMesParamDB::Refresh()
{
    FInSetup = true;
    // Has to be read before the tree is cleared, since the number is stored in the node that is
    // about to be deleted.
    const int selected = SelectedRow();
    {
        // Without the blocker, clearing and selecting would run UpdateButtons against a
        // half-filled tree. The inner block ends the blocking early, and the buttons are then
        // updated once by the direct call below.
        const QSignalBlocker blocker(FTree);
        FTree->clear();
        const TWClass_FieldDef& field = FRules->FieldDef();
        const TWClass_FieldDef* system = FRules->SysField();
        for (const TMesParamCategory& category : FRules->Categories()) {
            auto* categoryNode = new QTreeWidgetItem(FTree, {LocalizedString(category.Caption)});
            categoryNode->setData(colProperty, RowNumberRole, 0);
            categoryNode->setFlags(categoryNode->flags() & ~Qt::ItemIsDragEnabled);
            FTree->SetNodeImage(categoryNode, CategoryImage(category.Caption));
            for (const int row : category.Rows) {
                auto* node = new QTreeWidgetItem(categoryNode);
                node->setText(colProperty, LocalizedString(TFieldDefMesParamDBRules::RowDef(row)->Caption));
                node->setText(colDatabase, TFieldDefMesParamDBRules::CellText(row, &field));
                node->setText(colSystem, TFieldDefMesParamDBRules::CellText(row, system));
                node->setData(colProperty, RowNumberRole, row);
                // Differs is asked only when a system parameter exists; without one every property
                // row gets the neutral parameter image.
                FTree->SetNodeImage(node, !system ? ImageParameter : FRules->Differs(row) ? ImageDiffers : ImageEqual);
                if (row == selected)
                    node->setSelected(true);
            }
        }
        FTree->expandAll();
    }
    FInSetup = false;
    UpdateButtons();
}

// Both buttons need a property row and a system parameter. Taking over also needs a difference:
// with the same value on both sides, the edit button can be on while the take-over button stays
// off.
void TDlgFieldDefMesParamDB::UpdateButtons()
{
    const int row = SelectedRow();
    const bool one = row >= 1 && FRules->SysField();
    // A row that cannot be taken over or edited leaves its button off rather than doing nothing.
    FSBEditSysParam->setEnabled(one && FRules->CanEditSystem(row));
    FSBSysToDB->setEnabled(one && FRules->CanTakeOver(row) && FRules->Differs(row));
}

// Ends in one of three ways when the system parameter is missing: a plain notice if system editing
// is not allowed, an offer to add the parameter if the system library has the data type, or
// otherwise an offer to add the whole data type.
void TDlgFieldDefMesParamDB::CheckCopyParamToSysConfig()
{
    if (FRules->SysField())
        return;
    const TWClass_FieldDef& field = FRules->FieldDef();
    const QString notDefined = LocalizedString(5261) + u"\r\n\r\n"_s;
    if (!TFieldDefMesParamDBRules::SystemEditAllowed()) {
        MessageDialogText(LocalizedStringFmt(5260, {TWVariant(field.Field_Long())}) + u' ' + notDefined +
                              LocalizedString(2909),
                          LocalizedString(5233), {mbOK}, mbOK, mtInformation);
        return;
    }
    if (FRules->SystemHasDataType()) {
        const QString text = LocalizedStringFmt(5260, {TWVariant(field.Field_Long())}) + u' ' + notDefined +
                             LocalizedString(5262);
        if (MessageDialogText(text, LocalizedString(5233), {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
            return;
        // The tree is redrawn before the exception goes on, so the view matches whatever state the
        // failed attempt left. The rethrow leaves the reporting to the caller's guard.
        try {
            FRules->AddParameterToSystem();
        } catch (...) {
            Refresh();
            throw;
        }
    } else {
        const QString text =
            LocalizedStringFmt(5269, {TWVariant(FRules->DataType().DisplayNameUILocalized())}) + u' ' + notDefined +
            LocalizedString(5268);
        if (MessageDialogText(text, LocalizedString(5233), {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
            return;
        try {
            FRules->AddDataTypeToSystem();
        } catch (...) {
            Refresh();
            throw;
        }
    }
    Refresh();
}

// Checks the row again although the button is normally off for an unsuitable one, because a drop
// calls this later through a timer and the method is public. An empty refusal text means the
// take-over may go ahead.
void TDlgFieldDefMesParamDB::SysToDBClick()
{
    const int row = SelectedRow();
    if (FInSetup || !FRules->CanTakeOver(row))
        return;
    const QString refusal = FRules->TakeOverRefusal(row);
    if (!refusal.isEmpty()) {
        MessageDialogText(refusal, LocalizedString(5233), {mbOK}, mbOK, mtInformation);
        return;
    }
    try {
        FRules->TakeOver(row);
    } catch (...) {
        Refresh();
        throw;
    }
    Refresh();
}

// Gives the lower left corner of the system column's header in screen coordinates, where the
// editors open. The viewport position of the section takes horizontal scrolling into account.
QPoint TDlgFieldDefMesParamDB::BelowSystemHeader() const
{
    const QHeaderView* header = FTree->header();
    return header->mapToGlobal(QPoint(header->sectionViewportPosition(colSystem), header->height()));
}

// Changes the field handed in, which EditSystemParameter supplies, and not the one shown in the
// tree. False covers cancelling, an unknown row, a row without editor and a rejected value; in
// these cases the field has not been written.
bool TDlgFieldDefMesParamDB::EditRow(int row, TWClass_FieldDef& field)
{
    const TMesParamRowDef* def = TFieldDefMesParamDBRules::RowDef(row);
    if (!def)
        return false;
    const QPoint at = BelowSystemHeader();
    const QString label = LocalizedStringColon(def->Caption);
    switch (def->Editor) {
    case TMesParamEditor::None:
        return false;
    case TMesParamEditor::Choice: {
        TBorlexStringList choices;
        // Two kinds of row share the choice editor: row 1 picks from the field types, any other
        // from the dictionary input types.
        if (row == 1)
            TWClass_FieldDef::BuildFieldTypesList(choices);
        else
            TWClass_FieldDef::BuildDictionaryInputTypeList(choices);
        QString text = TFieldDefMesParamDBRules::RowText(field, row);
        if (!StringDropDownDialog(text, label, choices.ToQStringList(), at))
            return false;
        TFieldDefMesParamDBRules::SetRowText(field, row, text);
        return true;
    }
    case TMesParamEditor::Number: {
        // Row 2 edits the length within the limits the field itself reports; any other number row
        // edits the decimals from 0 to 10.
        const bool length = row == 2;
        int value = length ? field.Field_Len() : field.Field_Dec();
        const int minimum = length ? field.Field_Len_Min() : 0;
        const int maximum = length ? field.Field_Len_Max() : 10;
        if (!SelectIntegerValue(value, label, minimum, at, maximum))
            return false;
        // Length and decimals are valid only as a pair, so the new number is tested with the
        // stored other one. Setting 3 decimals on a field of length 5 tests (5, 3); if that fails,
        // the field stays as it was.
        if (!(length ? field.IsValidFieldLen(value, field.Field_Dec()) : field.IsValidFieldLen(field.Field_Len(), value)))
            return false;
        if (length)
            field.SetField_Len(static_cast<uint8_t>(value));
        else
            field.SetField_Dec(static_cast<uint8_t>(value));
        return true;
    }
    case TMesParamEditor::Text: {
        QString text = TFieldDefMesParamDBRules::RowText(field, row);
        const QString before = text;
        // Confirming an unchanged text counts as no edit, so false is returned and nothing is
        // written.
        if (!InputNameDialogSimple(def->Caption, text, QString(), def->MaxLength, def->Required) || text == before)
            return false;
        TFieldDefMesParamDBRules::SetRowText(field, row, text);
        return true;
    }
    case TMesParamEditor::Memo: {
        QString text = TFieldDefMesParamDBRules::RowText(field, row);
        if (!MemoDialog(text, label, def->Required, def->MaxLength, at))
            return false;
        TFieldDefMesParamDBRules::SetRowText(field, row, text);
        return true;
    }
    case TMesParamEditor::YesNo: {
        bool value = TFieldDefMesParamDBRules::RowOption(field, row);
        if (!YesNoDialog(value, label, at))
            return false;
        TFieldDefMesParamDBRules::SetRowOption(field, row, value);
        return true;
    }
    case TMesParamEditor::Dictionary: {
        TBorlexStringList names;
        // If the current registration is of another class, the cast gives null and the list holds
        // just the entry for no dictionary.
        if (auto* registration = dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current()))
            registration->GetDictionaryNameDescList(names);
        QStringList items = names.ToQStringList();
        // The last entry stands for no dictionary.
        items.append(NoDictionary + LocalizedString(2454) + u"> [ ]"_s);
        QString descriptor = field.Field_Dic();
        if (!SelectDescription(items, 5832, descriptor))
            return false;
        // Trimming turns a descriptor made of blanks into an empty one.
        field.SetField_Dic(descriptor.trimmed());
        return true;
    }
    case TMesParamEditor::Method: {
        // A temporary object that receives the user's selection. Only its number is kept, stored
        // as decimal text, so method 12 becomes "12".
        auto method = TW_Borlex::CreateRoot<TWClass_MesValueMethod>();
        if (!TDlgSelectMethod::Execute(LocalizedString(7828), *method))
            return false;
        field.SetField_Met(QString::number(method->Ident()));
        return true;
    }
    }
    return false;
}

// The checks run from cheap to binding: a suitable row, then the permission to edit the system
// library, then the confirmation, and only then the editor.
void TDlgFieldDefMesParamDB::EditSysParamClick()
{
    const int row = SelectedRow();
    if (FInSetup || !FRules->CanEditSystem(row))
        return;
    if (!TFieldDefMesParamDBRules::SystemEditAllowed()) {
        MessageDialogText(LocalizedString(5250) + u"\r\n"_s + LocalizedString(2909), LocalizedString(5249), {mbOK},
                          mbOK, mtInformation);
        return;
    }
    // The confirmation is recorded only after a Yes, so a refused question stays due and comes
    // again at the next attempt.
    if (TFieldDefMesParamDBRules::SystemEditConfirmationDue()) {
        const QString text = LocalizedStringFmt(5272, {TWVariant(FRules->SysField()->Field_Long())}) + u' ' +
                             LocalizedString(5273) + u"\r\n\r\n"_s + LocalizedString(5839);
        const QPoint at = BelowSystemHeader();
        if (MessageDialogTextAt(text, LocalizedString(5249), {mbYes, mbNo}, mbYes, mtConfirmation, at.x(), at.y(),
                                ewpt_TopLeft) != mrYes)
            return;
        TFieldDefMesParamDBRules::SystemEditConfirmed();
    }
    try {
        FRules->EditSystemParameter([this, row](TWClass_FieldDef& field) { return EditRow(row, field); });
    } catch (...) {
        Refresh();
        throw;
    }
    Refresh();
}

// Takes over drag handling completely for the tree's viewport: the three drag events return true
// here, so the tree's own code, which would move nodes about, does not run for them.
bool TDlgFieldDefMesParamDB::eventFilter(QObject* watched, QEvent* event)
{
    if (FTree && watched == FTree->viewport() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
        // One cast serves the three event types because Qt derives the drag enter and drag move
        // events from QDropEvent.
        auto* drop = static_cast<QDropEvent*>(event);
        // Only the selected row dropped onto its own database cell takes its property over.
        const QPoint at = drop->position().toPoint();
        QTreeWidgetItem* target = FTree->itemAt(at);
        const bool ownCell = drop->source() == FTree && target && target == FTree->GetSingleSelectedNode() &&
                             FTree->columnAt(at.x()) == colDatabase && FSBSysToDB->isEnabled();
        // Accepted wherever the pointer comes in, since Qt sends no move events to a widget that
        // refused the enter. The cell is judged on each later move and on the drop.
        if (event->type() == QEvent::DragEnter) {
            drop->acceptProposedAction();
            return true;
        }
        if (!ownCell) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // A drag that ends as a move makes the source view remove the dragged row, which is why
        // the result is set to copy after the proposed action was accepted.
        if (event->type() == QEvent::Drop) {
            // The drop itself moves nothing; the property is taken over once the drag has ended.
            drop->setDropAction(Qt::CopyAction);
            // Refresh deletes the tree's nodes and a refusal opens a message box, neither of which
            // belongs inside a running drag. With the dialog as context, the call is dropped if
            // the dialog is gone by then.
            QTimer::singleShot(0, this, [this] { ApplicationRunGuarded([this] { SysToDBClick(); }); });
        }
        return true;
    }
    return TBorlexDlgForm::eventFilter(watched, event);
}

// Blocks until the dialog is closed. The result of exec is not needed, because closing neither
// applies nor undoes anything.
void TDlgFieldDefMesParamDB::ExecuteFieldDefMesParamDB(TWClass_MeasurementDataType& dataType,
                                                       TWClass_FieldDef& fieldDef, TWClass_FieldDef* sysField,
                                                       TPJO_Database* database)
{
    TDlgFieldDefMesParamDB dialog(dataType, fieldDef, sysField, database, QApplication::activeWindow());
    dialog.MoveToParentCenter();
    // The offer to add a missing parameter to the system library comes as the dialog opens, so
    // that the dialog shows the outcome from its first look.
    ApplicationRunGuarded([&dialog] { dialog.CheckCopyParamToSysConfig(); });
    dialog.exec();
}
