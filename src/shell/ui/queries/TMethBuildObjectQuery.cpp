/*
 * Drives the query builder, a window of three stacked pages: the query with its sub-queries, the
 * choice of a template, and the editing of one sub-query. AcceptWOMClass builds a controller
 * around a work query, and its SingleQuery is the sub-query that the pages share. Page 1 leads to
 * page 2 for a new sub-query or to page 3 for an existing one, and page 3 returns to page 1. Edits
 * reach the controller at once or on leaving page 3; Save passes them on. FInSetup marks the times
 * when code fills the widgets, so that their signals are not taken for user input.
 */
#include "shell/ui/queries/TMethBuildObjectQuery.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeViewNode.h"
#include "gui/TWE_ComCtrlTreeViewHandler.h"
#include "queries/commands/TWQ_QueryBuilderController.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "queries/ui/QueriesUiControls.h"
#include "queries/ui/TWQ_DragListBox.h"
#include "queries/ui/TWQ_DragTreeView.h"
#include "queries/ui/TWQ_DropLineEdit.h"
#include "queries/ui/TWQ_DropMemo.h"
#include "querymodel/TW_FavouredQueryLayouts.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQOrder.h"
#include "querymodel/TW_WQOrders.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultField.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisual.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <QHelpEvent>
#include <QMimeData>
#include <QToolTip>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TMethBuildObjectQueryDetail {

constexpr int WindowWidth = 600;
constexpr int WindowHeight = 650;
constexpr int HintMilliseconds = 5000;
// The test's result when one record or none meets the sub-query ("1 records" reads wrong).
constexpr uint16_t TextOneTested = 10338;
constexpr uint16_t TextNoneTested = 10339;
// The drags of the window: fields or a whole table of the tables tree, values, parts of the where
// tree (moved within it).
const QString FieldMime = u"application/x-borlex-query-field"_s;
const QString TableMime = u"application/x-borlex-query-table"_s;
const QString ValueMime = u"application/x-borlex-query-value"_s;
const QString NodeMime = u"application/x-borlex-query-node"_s;

// Null data gives an empty string, and so does a missing format, for which QMimeData returns an
// empty array.
QString MimeText(const QMimeData* data, const QString& type)
{
    return data ? QString::fromUtf8(data->data(type)) : QString();
}

// The text id is passed twice and the text then cleared, so just the glyph is left on the button.
TBorlexButton* IconButton(QWidget* parent, const QString& name, uint16_t hint, CPR_GlyphsImages1 glyph, int x,
                          int y)
{
    TBorlexButton* button = PlaceQueryButton(parent, name, hint, glyph, hint, x, y, 40);
    button->setText(QString());
    return button;
}

// Null for a null object, for one not shown in a tree, and for one whose tree node is of another
// type.
QTreeWidgetItem* ViewNodeOf(const TW_Borlex* object)
{
    return object ? dynamic_cast<TBorlexTreeViewNode*>(object->TreeViewUI_TreeNode()) : nullptr;
}

} // namespace TMethBuildObjectQueryDetail

using namespace TMethBuildObjectQueryDetail;

TMethBuildObjectQuery::TMethBuildObjectQuery(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(WindowWidth, WindowHeight);
    setMinimumSize(WindowWidth, WindowHeight);
    // Must precede ShowPage, which uses the pages, the buttons and the template view without
    // testing them.
    BuildFrame();
    ShowPage(1);
}

// FController is a member and is destroyed after this body, so the sub-query can still be reached
// here to part it from its view.
TMethBuildObjectQuery::~TMethBuildObjectQuery()
{
    // The views go before the trees and queries they show.
    if (FController && FController->SingleQuery)
        FController->SingleQuery->TreeViewUI_ClearConnection();
}

void TMethBuildObjectQuery::BuildFrame()
{
    auto* icon = new TBorlexImage(this);
    icon->setObjectName(u"ImgCaption"_s);
    icon->setGeometry(8, 6, 48, 48);
    if (const TBorlexImageList* images = MethodImagesMasked())
        icon->SetImageFromImageList(*images, MI_ModifyQuery);
    FLBCaption = PlaceQueryLabel(this, u"LBCaption"_s, QString(), 64, 6);
    QFont bold = FLBCaption->font();
    bold.setBold(true);
    FLBCaption->setFont(bold);
    FLBHelp = PlaceQueryText(this, u"LBHelp"_s, QString(), 64, 24, 528, 36);
    // The three pages take the same place in the window; ShowPage keeps one of them visible.
    for (int i = 0; i < 3; ++i) {
        FPages[i] = new QWidget(this);
        FPages[i]->setObjectName(u"PN"_s + QString::number(i + 1) + u"_Step"_s);
        FPages[i]->setGeometry(8, 64, 584, 540);
    }
    BuildPage1(FPages[0]);
    BuildPage2(FPages[1]);
    BuildPage3(FPages[2]);
    FLBDS = PlaceQueryLabel(this, u"LBDS"_s, QString(), 8, 620);
    FBtnOK = PlaceQueryButton(this, u"BtnOK"_s, 1651, GlyphI_OK, 1651, 214, 612);
    FBtnCancel = PlaceQueryButton(this, u"BtnCancel"_s, 1652, GlyphI_CancelWork, 1652, 308, 612);
    FBtnAssign = PlaceQueryButton(this, u"BtnAssign"_s, 1725, GlyphI_Save, 1725, 402, 612);
    FButtonHelp = PlaceQueryButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help, 2684, 496, 612);
    // Click handlers run inside ApplicationRunGuarded, so that an exception from the controller
    // does not pass through Qt's event code.
    connect(FBtnOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { OKClick(); }); });
    connect(FBtnCancel, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { CancelClick(); }); });
    connect(FBtnAssign, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { AssignClick(); }); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethBuildObjectQuery::BuildPage1(QWidget* page)
{
    PlaceQueryLabel(page, u"S1LB_QueryName"_s, LocalizedStringColon(1952), 8, 8);
    FS1ED_QueryName = PlaceQueryEdit(page, u"S1ED_QueryName"_s, 140, 5, 436, 100);
    FS1LB_Hint = PlaceQueryText(page, u"S1LB_Hint"_s, QString(), 8, 34, 568, 46);
    PlaceQueryLabel(page, u"S1LB_TeilAbfragen"_s, LocalizedStringColon(2398), 8, 84);
    FS1LI_TeilAbfragen = new TBorlexListBox(page);
    FS1LI_TeilAbfragen->setObjectName(u"S1LI_TeilAbfragen"_s);
    FS1LI_TeilAbfragen->setGeometry(8, 102, 440, 150);
    FS1BT_New = PlaceQueryButton(page, u"S1BT_New"_s, 1719, GlyphI_Plus, 1719, 456, 102, 120);
    FS1BT_Work = PlaceQueryButton(page, u"S1BT_Work"_s, 1666, GlyphI_Stift, 1666, 456, 132, 120);
    FS1BT_Delete = PlaceQueryButton(page, u"S1BT_Delete"_s, 1721, GlyphI_Delete, 1721, 456, 162, 120);
    FS1ME_Info = PlaceQueryMemo(page, u"S1ME_Info"_s, 8, 260, 568, 110);
    FS1ME_Info->setReadOnly(true);
    auto* options = PlaceQueryGroup(page, u"S1GB1"_s, LocalizedString(1367), 8, 378, 568, 62);
    FS1BT_Layouts =
        PlaceQueryButton(options, u"S1BT_Layouts"_s, 1058, GlyphI_SelectLayout, 1058, 10, 24, 180);
    FS1BT_Layouts->setText(LocalizedStringEllipsis(1058));
    FS1BT_VEZOLayerConfig =
        PlaceQueryButton(options, u"S1BT_VEZOLayerConfig"_s, 3167, GlyphI_AddFileLayer, 3167, 196, 24, 180);
    FS1BT_VEZOLayerConfig->setText(LocalizedStringEllipsis(3167));
    FS1BT_TemplateDestFields = PlaceQueryButton(options, u"S1BT_TemplateDestFields"_s, 6513,
                                                GlyphI_Schraubenschluessel, 6513, 382, 24, 180);
    FS1BT_TemplateDestFields->setText(LocalizedStringEllipsis(6513));
    auto* order = PlaceQueryGroup(page, u"S1GB_Order"_s, LocalizedString(2609), 8, 446, 200, 90);
    FS1_RBNone = PlaceQueryRadio(order, u"S1_RBNone"_s, LocalizedString(1810), 10, 20, 182);
    FS1_RBAsc = PlaceQueryRadio(order, u"S1_RBAsc"_s, LocalizedString(1959), 10, 42, 182);
    FS1_RBDes = PlaceQueryRadio(order, u"S1_RBDes"_s, LocalizedString(1960), 10, 64, 182);
    auto* combination =
        PlaceQueryGroup(page, u"S1GB_Combination"_s, LocalizedStringColon(2398), 216, 446, 360, 90);
    FS1_RBUnion = PlaceQueryRadio(combination, u"S1_RBUnion"_s, LocalizedString(2146), 10, 20, 342);
    FS1_RBSequence = PlaceQueryRadio(combination, u"S1_RBSequence"_s, LocalizedString(2143), 10, 48, 342);
    connect(FS1LI_TeilAbfragen, &QListWidget::itemSelectionChanged, this,
            [this] { ApplicationRunGuarded([this] { SubQuerySelected(); }); });
    connect(FS1LI_TeilAbfragen, &QListWidget::itemDoubleClicked, this,
            [this] { ApplicationRunGuarded([this] { EditClick(); }); });
    connect(FS1BT_New, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { NewClick(); }); });
    connect(FS1BT_Work, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { EditClick(); }); });
    connect(FS1BT_Delete, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { DeleteClick(); }); });
    // The object to edit is fetched at the click and not when connecting: no controller exists yet
    // at this point, and each accepted node brings a new one.
    connect(FS1BT_Layouts, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded(
            [this] { EditInPropertyDialog(FController->WorkQuery().FavouredQueryLayouts(), 1058); });
    });
    connect(FS1BT_VEZOLayerConfig, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded(
            [this] { EditInPropertyDialog(FController->WorkQuery().VEZO_LayerConfig(), 3167); });
    });
    connect(FS1BT_TemplateDestFields, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            // These fields belong to the selected sub-query and not to the whole query, so a click
            // without a selection does nothing.
            if (FController->SingleQuery)
                EditInPropertyDialog(FController->SingleQuery->TemplateDef()->TemplateDestFields(), 6513);
        });
    });
    // Switching the pair fires toggled on both buttons, so the rule runs twice; it reads just the
    // present state and ends with the same result.
    connect(FS1_RBUnion, &QRadioButton::toggled, this, [this] { ApplyOrderRule(); });
    connect(FS1_RBSequence, &QRadioButton::toggled, this, [this] { ApplyOrderRule(); });
}

void TMethBuildObjectQuery::BuildPage2(QWidget* page)
{
    FS2LB_What = PlaceQueryText(page, u"S2LB_What"_s, QString(), 8, 8, 568, 40);
    FTemplateTV = new TWQ_DragTreeView(page);
    FTemplateTV->setObjectName(u"TemplateTV"_s);
    // The view is of the dragging kind, but templates are chosen by selection only.
    FTemplateTV->setDragEnabled(false);
    FTemplateTV->setGeometry(8, 52, 568, 330);
    FTemplateTV->setHeaderHidden(true);
    FTemplateTV->SetImages(PropImagesMasked());
    FS2ME_Info = PlaceQueryMemo(page, u"S2ME_Info"_s, 8, 390, 568, 146);
    FS2ME_Info->setReadOnly(true);
    connect(FTemplateTV, &QTreeWidget::currentItemChanged, this,
            [this] { ApplicationRunGuarded([this] { TemplateSelected(); }); });
    // A click on the item that is already current sends no currentItemChanged, so clicks are
    // handled as well.
    connect(FTemplateTV, &QTreeWidget::itemClicked, this,
            [this] { ApplicationRunGuarded([this] { TemplateSelected(); }); });
}

// Lays out fields, values and test on the left. On the right the where area, the statement memo
// and the preview share one place, and CentralAreaChanged shows one of them. Inside the where area
// the detail panels overlap too, and WhereNodeSelected picks the one for the selected node.
void TMethBuildObjectQuery::BuildPage3(QWidget* page)
{
    PlaceQueryLabel(page, u"S3LB_TeilName"_s, LocalizedString(1970), 8, 8);
    FS3ED_TeilName = PlaceQueryEdit(page, u"S3ED_TeilName"_s, 140, 5, 436, 100);
    PlaceQueryLabel(page, u"S3LB_Fields"_s, LocalizedStringColon(1946), 8, 34);
    FS3TV_Fields = new TWQ_DragTreeView(page);
    FS3TV_Fields->setObjectName(u"S3TV_Fields"_s);
    FS3TV_Fields->setGeometry(8, 52, 200, 200);
    FS3TV_Fields->setHeaderHidden(true);
    FS3TV_Fields->SetImages(PropImagesMasked());
    FS3TV_Fields->MakeMimeData = [this](const QList<QTreeWidgetItem*>& items) {
        return FieldsDragData(items);
    };
    FS3BT_Werte = PlaceQueryButton(page, u"S3BT_Werte"_s, 1953, GlyphI_Search, 1953, 8, 258, 110);
    FS3CB_AutoValues = PlaceQueryCheckBox(page, u"S3CB_AutoValues"_s, LocalizedString(1954), 124, 260, 84);
    FS3BO_Werte = new TWQ_DragListBox(page);
    FS3BO_Werte->setObjectName(u"S3BO_Werte"_s);
    FS3BO_Werte->setGeometry(8, 288, 200, 110);
    FS3BO_Werte->setMouseTracking(true);
    // Tooltip events arrive at the viewport, so eventFilter can supply dictionary texts only if it
    // is installed there.
    FS3BO_Werte->viewport()->installEventFilter(this);
    FS3BO_Werte->MakeMimeData = [this](const QList<QListWidgetItem*>& items) {
        return ValuesDragData(items);
    };
    FS3Bt_SQLTest = PlaceQueryButton(page, u"S3Bt_SQLTest"_s, 1956, GlyphI_Play, 1956, 8, 404, 200);
    FLBTestRes = new TBorlexListBox(page);
    FLBTestRes->setObjectName(u"LBTestRes"_s);
    FLBTestRes->setGeometry(8, 434, 200, 102);
    FS3RB_Where = PlaceQueryRadio(page, u"S3RB_Where"_s, QString(), 216, 34, 170);
    FS3RB_PrevSQL = PlaceQueryRadio(page, u"S3RB_PrevSQL"_s, QString(), 390, 34, 186);
    FWhereArea = new QWidget(page);
    FWhereArea->setObjectName(u"PNWhere"_s);
    FWhereArea->setGeometry(216, 56, 360, 480);
    FS3TV_Where = new TWQ_DragTreeView(FWhereArea);
    FS3TV_Where->setObjectName(u"S3TV_Where"_s);
    FS3TV_Where->setGeometry(0, 0, 360, 250);
    FS3TV_Where->setHeaderHidden(true);
    FS3TV_Where->SetImages(PropImagesMasked());
    FS3TV_Where->setDragDropMode(QAbstractItemView::DragDrop);
    FS3TV_Where->setAcceptDrops(true);
    FS3TV_Where->setMouseTracking(true);
    FS3TV_Where->viewport()->installEventFilter(this);
    FS3TV_Where->MakeMimeData = [this](const QList<QTreeWidgetItem*>& items) { return WhereDragData(items); };
    // This answers while the drag hovers; DropOnWhere asks the same question again before it
    // changes anything.
    FS3TV_Where->OnDragOver = [this](QTreeWidgetItem* target, const QMimeData* data) {
        return CanDropOnWhere(target, data);
    };
    FS3TV_Where->OnDragDrop = [this](QTreeWidgetItem* target, const QMimeData* data) {
        ApplicationRunGuarded([this, target, data] { DropOnWhere(target, data); });
    };
    FS3LB_Bed = PlaceQueryLabel(FWhereArea, u"S3LB_Bed"_s, LocalizedString(2405), 0, 258);
    FS3ED_Clausel = new TWQ_DropLineEdit(FWhereArea);
    FS3ED_Clausel->setObjectName(u"S3ED_Clausel"_s);
    FS3ED_Clausel->setGeometry(0, 276, 270, 22);
    // The label's caption doubles as state: WhereNodeSelected gives it text 1958 for a visual, and
    // value drops are then refused. Whoever changes one of the two captions must change the other,
    // or values could be dropped into a visual's text.
    FS3ED_Clausel->CanDrop = [this](const QMimeData* data) {
        return data && data->hasFormat(ValueMime) && FS3BO_Werte->currentItem() &&
               FS3LB_Bed->text() != LocalizedStringColon(1958);
    };
    FS3ED_Clausel->OnDrop = [this](const QMimeData* data) {
        const QString value =
            TWQ_QueryBuilderController::DroppedValueText(MimeText(data, ValueMime), SelectedFieldLetter());
        // The value is appended after a blank, so several drops collect in one condition. setText
        // fires textChanged, through which ConditionEdited stores the result.
        FS3ED_Clausel->setText(FS3ED_Clausel->text() + u' ' + value);
    };
    FS3BT_Dict = IconButton(FWhereArea, u"S3BT_Dict"_s, 1747, GlyphI_DicAdd, 274, 275);
    FS3BT_Delete = IconButton(FWhereArea, u"S3BT_Delete"_s, 2403, GlyphI_Delete, 318, 275);
    FWherePanel = PlaceQueryGroup(FWhereArea, u"WherePanel"_s, LocalizedString(1406), 0, 306, 360, 60);
    FRBAnd = PlaceQueryRadio(FWherePanel, u"RBAnd"_s, LocalizedString(2402), 10, 24, 150);
    FRBOr = PlaceQueryRadio(FWherePanel, u"RBOr"_s, LocalizedString(2401), 170, 24, 150);
    FOrderPanel = PlaceQueryGroup(FWhereArea, u"OrderPanel"_s, LocalizedString(3586), 0, 306, 360, 70);
    FCBWOM = PlaceQueryCheckBox(FOrderPanel, u"CBWOM"_s, LocalizedString(3587), 10, 20, 340);
    FCBDB = PlaceQueryCheckBox(FOrderPanel, u"CBDB"_s, LocalizedString(3588), 10, 44, 340);
    FParamPanel = PlaceQueryGroup(FWhereArea, u"ParamPanel"_s, LocalizedString(5924), 0, 306, 360, 120);
    FCBParamRequired =
        PlaceQueryCheckBox(FParamPanel, u"CBParamRequired"_s, LocalizedString(5923), 10, 20, 340);
    PlaceQueryLabel(FParamPanel, u"LBDefaultValue"_s, LocalizedStringColon(5925), 10, 49);
    FEDDefaultValue = new TWQ_DropLineEdit(FParamPanel);
    FEDDefaultValue->setObjectName(u"EDDefaultValue"_s);
    FEDDefaultValue->setGeometry(130, 46, 176, 22);
    FEDDefaultValue->CanDrop = [this](const QMimeData* data) { return data && data->hasFormat(ValueMime); };
    FEDDefaultValue->OnDrop = [this](const QMimeData* data) {
        // Unlike a drop on the condition, this replaces the former text, since the default is a
        // single value.
        FEDDefaultValue->setText(TWQ_QueryBuilderController::DroppedDefaultValue(MimeText(data, ValueMime),
                                                                                 SelectedFieldLetter()));
    };
    FS3BT_DictParam = IconButton(FParamPanel, u"S3BT_DictParam"_s, 1747, GlyphI_DicAdd, 310, 45);
    FCBDistance =
        PlaceQueryCheckBox(FParamPanel, u"CBDistance"_s, LocalizedString(4345) + u" ( + - )"_s, 10, 80, 180);
    FEDDistance = new TBorlexSpinEdit(FParamPanel);
    FEDDistance->setObjectName(u"EDDistance"_s);
    FEDDistance->SetSpinValueType(vtFloat);
    FEDDistance->SetFloatDecimals(2);
    FEDDistance->SetIncrement(100);
    FEDDistance->SetMinValue(0);
    FEDDistance->SetMaxValue(10000000);
    FEDDistance->setGeometry(196, 78, 110, 22);
    FVisualPanel = PlaceQueryGroup(FWhereArea, u"VisualPanel"_s, QString(), 0, 258, 360, 220);
    PlaceQueryLabel(FVisualPanel, u"LBMemoMacro"_s,
                    LocalizedString(1142) + u" - "_s + LocalizedStringColon(2384), 10, 8);
    FMemoMacro = PlaceQueryMemo(FVisualPanel, u"MemoMacro"_s, 10, 26, 340, 80);
    PlaceQueryLabel(FVisualPanel, u"LBMemoUpdateMacro"_s,
                    LocalizedString(1142) + u" - "_s + LocalizedStringColon(1735), 10, 112);
    FMemoUpdateMacro = PlaceQueryMemo(FVisualPanel, u"MemoUpdateMacro"_s, 10, 130, 340, 80);
    FMEAltSQL = new TWQ_DropMemo(page);
    FMEAltSQL->setObjectName(u"MEAltSQL"_s);
    FMEAltSQL->setGeometry(216, 56, 360, 480);
    FMEAltSQL->CanDrop = [](const QMimeData* data) {
        return data && (data->hasFormat(ValueMime) || data->hasFormat(FieldMime));
    };
    FMEAltSQL->OnDrop = [this](const QMimeData* data) {
        // A value wins if both formats are present. A field reference gets a blank on each side so
        // that it does not run into the words next to it.
        const QString text = data->hasFormat(ValueMime)
                                 ? TWQ_QueryBuilderController::DroppedValueText(MimeText(data, ValueMime),
                                                                                SelectedFieldLetter())
                                 : u' ' + MimeText(data, FieldMime) + u' ';
        FMEAltSQL->InsertText(text);
        FMEAltSQL->setFocus();
    };
    FMEPreview = PlaceQueryMemo(page, u"MEPreview"_s, 216, 56, 360, 480);
    FMEPreview->setReadOnly(true);

    connect(FS3ED_TeilName, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Filling the edit from code sends the same signal as typing; without this test, opening a
        // sub-query would count as an edit. The other change handlers of this page rely on
        // FInSetup in the same way.
        if (FInSetup || !FController || !FController->SingleQuery)
            return;
        FController->SetSubQueryName(text);
        FController->SingleQuery->TreeViewUI_RefreshNodeName();
    });
    connect(FS3TV_Fields, &QTreeWidget::currentItemChanged, this,
            [this] { ApplicationRunGuarded([this] { FieldSelectionChanged(); }); });
    connect(FS3BT_Werte, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ShowValues(true); }); });
    connect(FS3CB_AutoValues, &QCheckBox::toggled, this, [this](bool on) {
        if (FInSetup || !FController || !FController->SingleQuery)
            return;
        FController->SingleQuery->SetPreviewTableValues(on);
        FController->Changed();
        // Switching on shows the current field's values at once; switching off leaves the list as
        // it is until another field is selected.
        if (on)
            ApplicationRunGuarded([this] { ShowValues(false); });
    });
    connect(FS3Bt_SQLTest, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { TestClick(); }); });
    // Connecting one button of the pair is enough, since its toggled signal fires when it is
    // checked and when it loses the check to the other.
    connect(FS3RB_Where, &QRadioButton::toggled, this,
            [this] { ApplicationRunGuarded([this] { CentralAreaChanged(); }); });
    connect(FS3TV_Where, &QTreeWidget::currentItemChanged, this,
            [this] { ApplicationRunGuarded([this] { WhereNodeSelected(); }); });
    connect(FS3TV_Where, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        ApplicationRunGuarded([this, item] {
            TW_Borlex* object = TBorlexTreeView::NodeData(item);
            // ToggleSort tells whether the object reacted to the double click, and only then is
            // its image drawn anew.
            if (object && FController->ToggleSort(*object))
                object->TreeViewUI_RefreshImage();
        });
    });
    connect(FS3ED_Clausel, &QLineEdit::textChanged, this,
            [this](const QString& text) { ApplicationRunGuarded([this, text] { ConditionEdited(text); }); });
    connect(FS3BT_Dict, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { DictionaryClick(false); }); });
    connect(FS3BT_DictParam, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { DictionaryClick(true); }); });
    connect(FS3BT_Delete, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { DeleteNodeClick(); }); });
    connect(FRBAnd, &QRadioButton::toggled, this, [this](bool on) {
        if (FInSetup || !FController || !FController->SingleQuery)
            return;
        // Only the And button is connected: its state false means Or. The nodes below the where
        // node are refreshed after the switch.
        FController->SetAndTree(on);
        TWClass_WQWhere* where = FController->SingleQuery->Where();
        where->TreeViewUI_RefreshChildNodes(true);
    });
    // Common path for simple edits of a condition: write runs only outside setup and with a
    // condition selected, and the controller is then told of the change. With another kind of node
    // selected nothing happens.
    const auto conditionEdit = [this](const std::function<void(TWClass_WQAnd&)>& write) {
        TWClass_WQAnd* condition = SelectedCondition();
        if (FInSetup || !condition)
            return;
        write(*condition);
        FController->Changed();
    };
    connect(FCBParamRequired, &QCheckBox::toggled, this,
            [conditionEdit](bool on) { conditionEdit([on](TWClass_WQAnd& c) { c.SetParamRequired(on); }); });
    connect(FEDDefaultValue, &QLineEdit::textChanged, this, [this](const QString& text) {
        TWClass_WQAnd* condition = SelectedCondition();
        if (FInSetup || !condition)
            return;
        FController->SetDefaultValue(*condition, text);
    });
    connect(FCBDistance, &QCheckBox::toggled, this, [this, conditionEdit](bool on) {
        conditionEdit([on](TWClass_WQAnd& c) { c.SetAddDistanceValue(on); });
        // Reloads the panel after the user's click. WhereNodeSelected sets this box itself, so
        // without the test it would start itself again from within its own setup.
        if (!FInSetup)
            WhereNodeSelected();
    });
    // Stores the distance when editing ends, on Enter or when the focus leaves, and not at each
    // key press.
    connect(FEDDistance, &QAbstractSpinBox::editingFinished, this, [this, conditionEdit] {
        conditionEdit([this](TWClass_WQAnd& c) { c.SetDistanceValue(FEDDistance->CheckedValue()); });
    });
    // The first argument picks which flag of the selected order is written: true for UseWOM, false
    // for UseDB.
    const auto orderEdit = [this](bool wom, bool on) {
        auto* order = dynamic_cast<TWClass_WQOrder*>(SelectedWhereObject());
        if (FInSetup || !order)
            return;
        if (wom)
            order->SetUseWOM(on);
        else
            order->SetUseDB(on);
        FController->Changed();
    };
    connect(FCBWOM, &QCheckBox::toggled, this, [orderEdit](bool on) { orderEdit(true, on); });
    connect(FCBDB, &QCheckBox::toggled, this, [orderEdit](bool on) { orderEdit(false, on); });
    // Writes both macros whenever one memo changes. The setup test therefore matters: while
    // WhereNodeSelected fills the first memo, the second may still hold the text of an earlier
    // sub-query, which would otherwise be stored as this one's update macro.
    const auto macroEdit = [this] {
        if (FInSetup || !FController || !FController->SingleQuery)
            return;
        FController->SingleQuery->SetVisualMacro(Ext_TrimRightBlanks(FMemoMacro->toPlainText()));
        FController->SingleQuery->SetVisualUpdateMacro(Ext_TrimRightBlanks(FMemoUpdateMacro->toPlainText()));
        FController->Changed();
    };
    connect(FMemoMacro, &QPlainTextEdit::textChanged, this, macroEdit);
    connect(FMemoUpdateMacro, &QPlainTextEdit::textChanged, this, macroEdit);
}

void TMethBuildObjectQuery::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2317));
    FLBCaption->SetCaption(LocalizedString(2335));
    FLBHelp->SetCaption(LocalizedString(2336));
    FS1LB_Hint->SetCaption(LocalizedString(2404));
    FS2LB_What->SetCaption(LocalizedString(2399));
}

// Pages 1 and 2 share topic 2951; page 3 has 2966 for a sub-query with the user's own statement
// and 2955 for the rest.
int32_t TMethBuildObjectQuery::GetHelpID() const
{
    if (Page() != 3 || !FController || !FController->SingleQuery)
        return 2951;
    return FController->SingleQuery->QueryType() == wqsqt_UserSQL ? 2966 : 2955;
}

int TMethBuildObjectQuery::Page() const
{
    for (int i = 0; i < 3; ++i) {
        // isHidden reports the page's own flag, so the right page is found even while the window
        // as a whole is not yet shown; isVisible would be false for all three.
        if (FPages[i] && !FPages[i]->isHidden())
            return i + 1;
    }
    return 1;
}

TBorlexTreeView* TMethBuildObjectQuery::TemplateTV() const
{
    return FTemplateTV;
}

// Collects what the controller needs from the node. Object and measurement query nodes qualify if
// they yield a query and a definition; on false the setup may be partly filled and must not be
// used.
bool TMethBuildObjectQuery::PrepareSetup(TWOM_Elementar& node, TWQ_QueryBuilderController::TSetup& setup)
{
    auto* objectNode = dynamic_cast<TWOMDB_ObjectQuery*>(&node);
    if (!objectNode && !dynamic_cast<TWOMDB_MesQuery*>(&node))
        return false;
    TWClass_WQQuery* nodeQuery = node.ObjectQueryNeeded();
    if (!nodeQuery ||
        !node.GetObjectPrjDefInfo(setup.Database, setup.PrjDef, setup.PrjDefs, setup.PrjDefsPool))
        return false;
    setup.NodeQuery = nodeQuery;
    const TWOMDB_Project* project = node.GetProjektKnoten();
    // Null when the node belongs to no project.
    setup.ProjectParams = project ? project->ProjectParams() : nullptr;
    setup.ObjectQueryNode = objectNode != nullptr;
    setup.NodeHasChildren = node.Count() > 0;
    // The callbacks below hold this bare pointer, so the node has to live as long as a controller
    // that may call them.
    TWOM_Elementar* shown = &node;
    // ReleaseResult writes this flag and ShowResult reads it later. It is shared on the heap
    // because it must outlive this method and be the same for both callbacks.
    auto expanded = std::make_shared<bool>(false);
    setup.Link.ReleaseResult = [shown, expanded] {
        *expanded = shown->TreeViewUI_NodeIsExpanded();
        // The child nodes point into the result that is replaced.
        shown->TreeViewUI_RemoveChildNodes();
    };
    // Counterpart of ReleaseResult and to be called after it. The node is marked as having
    // children although they were removed, and is expanded again only if it was open before.
    setup.Link.ShowResult = [shown, expanded] {
        shown->TreeViewUI_RefreshNodeName();
        shown->TreeViewUI_SetHasChildren(true);
        if (*expanded)
            shown->Expand();
    };
    setup.Link.RefreshCaption = [shown] { shown->TreeViewUI_RefreshNodeName(); };
    return true;
}

bool TMethBuildObjectQuery::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    TWQ_QueryBuilderController::TSetup setup;
    // Nothing of the window is touched before this test, so a refused node leaves the present
    // controller and pages as they are.
    if (!node || !PrepareSetup(*node, setup))
        return false;
    FLBHelp->SetCaption(LocalizedString(2336));
    FS1LB_Hint->SetCaption(LocalizedString(2404));
    FS2LB_What->SetCaption(LocalizedString(2399));
    FController = std::make_unique<TWQ_QueryBuilderController>(setup);
    // Covers the filling of page 1. FillSubQueries restores the flag as it found it, so it stays
    // set until the radio buttons are done.
    FInSetup = true;
    TWClass_WQQuery& work = FController->WorkQuery();
    FS1ED_QueryName->setText(work.QueryName());
    FillSubQueries(-1);
    const TWQ_SingleQueriesSort sort = work.Queries()->SortType();
    (sort == wqsqs_AscSort ? FS1_RBAsc : sort == wqsqs_DescSort ? FS1_RBDes : FS1_RBNone)->setChecked(true);
    (work.Queries()->ExecuteSequence() ? FS1_RBSequence : FS1_RBUnion)->setChecked(true);
    FInSetup = false;
    // Called by hand because setChecked on a button that is already checked sends no toggled
    // signal.
    ApplyOrderRule();
    UpdateRecordCount();
    ShowPage(1);
    return true;
}

void TMethBuildObjectQuery::DoneMethod()
{
    // The sub-query lets go of its tree nodes before the views below are emptied.
    if (FController && FController->SingleQuery)
        FController->SingleQuery->TreeViewUI_ClearConnection();
    FS3TV_Where->clear();
    FS3TV_Fields->clear();
    FTemplateTV->clear();
}

// Shows one page and gives the shared Assign button its role there: save on page 1, next on page
// 2, back to the query on page 3. OK exists on page 1 alone, and Cancel is missing on page 3,
// which is left through Assign.
void TMethBuildObjectQuery::ShowPage(int page)
{
    for (int i = 0; i < 3; ++i)
        FPages[i]->setVisible(i + 1 == page);
    FBtnOK->setVisible(page == 1);
    FBtnCancel->setVisible(page != 3);
    // On page 2 the button needs a current item that stands for a sub-query template; other items
    // of the tree cannot be taken.
    FBtnAssign->setEnabled(page != 2 || (FTemplateTV->currentItem() &&
                                         dynamic_cast<TWClass_WQSingleQuery*>(
                                             TBorlexTreeView::NodeData(FTemplateTV->currentItem()))));
    switch (page) {
    case 1:
        FBtnAssign->setText(LocalizedString(1725));
        SetQueryButtonGlyph(FBtnAssign, GlyphI_Save);
        // The ampersand marks the shortcut key in a button text and would show as a plain
        // character in the tooltip.
        FBtnAssign->setToolTip(QString(LocalizedString(1725)).remove(u'&'));
        break;
    case 2:
        FBtnAssign->setText(LocalizedString(1699));
        SetQueryButtonGlyph(FBtnAssign, GlyphI_PfeilRechts);
        FBtnAssign->setToolTip(QString(LocalizedString(1699)).remove(u'&'));
        break;
    default:
        FBtnAssign->setText(LocalizedString(1651));
        SetQueryButtonGlyph(FBtnAssign, GlyphI_OK);
        FBtnAssign->setToolTip(LocalizedString(1651));
        break;
    }
}

// ---- Page 1 -----------------------------------------------------------------------------------------

void TMethBuildObjectQuery::FillSubQueries(int selected)
{
    // The old value is kept instead of assuming false, because AcceptWOMClass calls this within
    // its own setup.
    const bool previous = FInSetup;
    FInSetup = true;
    FS1LI_TeilAbfragen->clear();
    FS1LI_TeilAbfragen->addItems(FController->SubQueryNames());
    // A number outside the list, such as -1, leaves no sub-query selected.
    if (selected >= 0 && selected < FS1LI_TeilAbfragen->count())
        FS1LI_TeilAbfragen->setCurrentRow(selected);
    else
        FS1LI_TeilAbfragen->setCurrentRow(-1);
    FInSetup = previous;
    // Called by hand, since filling an empty list or setting the row it already has may send no
    // selection signal.
    SubQuerySelected();
}

void TMethBuildObjectQuery::SubQuerySelected()
{
    // A list can have a current item that is not selected, so both are tested. Row -1 stands for
    // no selection.
    const int row = FS1LI_TeilAbfragen->currentItem() && FS1LI_TeilAbfragen->currentItem()->isSelected()
                        ? FS1LI_TeilAbfragen->currentRow()
                        : -1;
    TWClass_WQSingleQuery* single = FController ? FController->SubQueryAt(row) : nullptr;
    // Here the list selection becomes the sub-query that the edit, delete and field steps work on,
    // so it must be reset to null when nothing is selected.
    if (FController)
        FController->SingleQuery = single;
    FS1BT_Work->setEnabled(single != nullptr);
    FS1BT_Delete->setEnabled(single != nullptr);
    FS1BT_TemplateDestFields->setEnabled(single != nullptr);
    FS1ME_Info->setPlainText(single ? FController->SubQueryHint(*single) : QString());
}

void TMethBuildObjectQuery::ApplyOrderRule()
{
    if (!FController)
        return;
    const bool enabled = FController->OrderButtonsEnabled(FS1_RBUnion->isChecked());
    // The choice goes back to "none" before the buttons are disabled; otherwise Save would still
    // read a sort order that the user can no longer change.
    if (!enabled)
        FS1_RBNone->setChecked(true);
    FS1_RBNone->setEnabled(enabled);
    FS1_RBAsc->setEnabled(enabled);
    FS1_RBDes->setEnabled(enabled);
}

void TMethBuildObjectQuery::UpdateRecordCount()
{
    FLBDS->SetCaption(FController ? FController->RecordCountText() : QString());
}

void TMethBuildObjectQuery::NewClick()
{
    // The view is emptied before the old template tree is replaced, since its items refer to
    // objects of that tree.
    FTemplateTV->clear();
    FTemplateTree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    FController->PrepareTemplates(*FTemplateTree, FS1ED_QueryName->text());
    FTemplateTree->ItemsToTreeView(FTemplateTV->TreeViewHandler(), false);
    FS2ME_Info->clear();
    ShowPage(2);
    // Comes after ShowPage because it updates the Assign button only while page 2 is showing.
    TemplateSelected();
}

void TMethBuildObjectQuery::EditClick()
{
    // A double click in the list leads here too, so the disabled button alone does not rule out an
    // empty selection.
    if (!FController->SingleQuery)
        return;
    // Takes over the query name typed on page 1 before that page is left.
    FController->TakeName(FS1ED_QueryName->text());
    FController->Page = TWQ_QueryBuilderController::TPage::SubQuery;
    ShowPage(3);
    OpenSubQuery();
}

void TMethBuildObjectQuery::DeleteClick()
{
    TWClass_WQSingleQuery* single = FController->SingleQuery;
    if (!single)
        return;
    // No is the preset answer, and any result other than Yes keeps the sub-query.
    if (MessageDialogResFmt(2408, {single->QueryName()}, 2407, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    FController->DeleteSubQuery(*single);
    // Refilling with -1 also sets the controller's SingleQuery to null by way of SubQuerySelected,
    // so it does not go on pointing to the deleted sub-query.
    FillSubQueries(-1);
    ApplyOrderRule();
}

void TMethBuildObjectQuery::EditInPropertyDialog(TW_Borlex* object, uint16_t captionId)
{
    if (!object)
        return;
    // The dots that mark the button as opening a dialog are cut from the caption. Changed is
    // called only when the dialog reports success.
    if (ExecuteClassPropertiesDialog(object, LocalizedString(captionId).remove(u"..."_s), nullptr,
                                     GetCenterPos(), ewpt_Center, TPropertyEditOptions(), 600, 500, 300))
        FController->Changed();
}

void TMethBuildObjectQuery::Save()
{
    const TWQ_SingleQueriesSort sort = FS1_RBAsc->isChecked()   ? wqsqs_AscSort
                                       : FS1_RBDes->isChecked() ? wqsqs_DescSort
                                                                : wqsqs_NoSort;
    // The record count is refreshed on both ways out. The exception is thrown on, so that OKClick
    // does not reach accept after a save that failed.
    try {
        FController->Save(sort, FS1_RBSequence->isChecked(), FS1ED_QueryName->text());
    } catch (...) {
        UpdateRecordCount();
        throw;
    }
    UpdateRecordCount();
}

// One button serves three pages, so the visible page decides: save, take the chosen template, or
// return from the sub-query.
void TMethBuildObjectQuery::AssignClick()
{
    switch (Page()) {
    case 1:
        Save();
        break;
    case 2:
        NextClick();
        break;
    default:
        LeaveSubQuery();
        break;
    }
}

void TMethBuildObjectQuery::OKClick()
{
    if (Page() != 1)
        return;
    Save();
    accept();
}

void TMethBuildObjectQuery::CancelClick()
{
    // On page 2 Cancel just gives up the new sub-query and returns to page 1; nothing has been
    // added by then. Elsewhere it closes the window.
    if (Page() == 2) {
        FTemplateTV->clear();
        FController->Page = TWQ_QueryBuilderController::TPage::Query;
        ShowPage(1);
        return;
    }
    reject();
}

// ---- Page 2 -----------------------------------------------------------------------------------------

void TMethBuildObjectQuery::TemplateSelected()
{
    QTreeWidgetItem* item = FTemplateTV->currentItem();
    auto* single = item ? dynamic_cast<TWClass_WQSingleQuery*>(TBorlexTreeView::NodeData(item)) : nullptr;
    FS2ME_Info->setPlainText(single ? FController->SubQueryHint(*single) : QString());
    // The signal can also come while another page shows, for example when the view is cleared, and
    // the button then has another role that must not be disabled.
    if (Page() == 2)
        FBtnAssign->setEnabled(single != nullptr);
}

void TMethBuildObjectQuery::NextClick()
{
    QTreeWidgetItem* item = FTemplateTV->currentItem();
    auto* templateQuery =
        item ? dynamic_cast<TWClass_WQSingleQuery*>(TBorlexTreeView::NodeData(item)) : nullptr;
    if (!templateQuery)
        return;
    // Must run while the template tree is alive, because templateQuery belongs to it; the view and
    // then the tree are dropped after this call.
    FController->AddFromTemplate(*templateQuery);
    FTemplateTV->clear();
    FTemplateTree.reset();
    ShowPage(3);
    OpenSubQuery();
}

// ---- Page 3 -----------------------------------------------------------------------------------------

void TMethBuildObjectQuery::OpenSubQuery()
{
    TWClass_WQSingleQuery* single = FController->SingleQuery;
    if (!single)
        return;
    // Held just for the radio buttons, the statement and the check box. The name below is set
    // after it ends, because its signal is meant to act.
    FInSetup = true;
    const bool userSQL = single->QueryType() == wqsqt_UserSQL;
    if (userSQL) {
        FS3RB_Where->setText(LocalizedString(1950));
        FS3RB_PrevSQL->setText(LocalizedString(1949));
        FMEAltSQL->setPlainText(single->UserSQL()->SQL());
        // A user's statement opens with its text in view, the other types with the where tree.
        // CentralAreaChanged ignores the toggle during setup and is called further down.
        FS3RB_PrevSQL->setChecked(true);
    } else {
        FS3RB_Where->setText(LocalizedString(1948) + u'/' + LocalizedString(1950));
        FS3RB_PrevSQL->setText(LocalizedString(1951));
        FMEAltSQL->clear();
        FS3RB_Where->setChecked(true);
    }
    FS3CB_AutoValues->setChecked(single->PreviewTableValues());
    FInSetup = false;
    // The name edit stores its text at once: an empty name becomes "Unnamed".
    FS3ED_TeilName->setText(single->QueryName());
    // Stored by hand as well, because setText sends no textChanged if the edit already holds the
    // same text.
    FController->SetSubQueryName(FS3ED_TeilName->text());
    // Emptied before FTableTree is replaced, as the items refer to the old tree's objects.
    FS3TV_Fields->clear();
    FTableTree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    try {
        FController->BuildTableTree(*FTableTree);
    } catch (const std::exception& error) {
        // A user's statement that does not run yet shows no columns; the page stays usable.
        ApplicationShowException(error);
    }
    FTableTree->ItemsToTreeView(FS3TV_Fields->TreeViewHandler(), true);
    FS3TV_Where->clear();
    // The flag is raised only while the sub-query builds its nodes for this view and is taken back
    // right after.
    single->WOMBuildMethod = true;
    single->TreeViewUI_AddRootClassTree(FS3TV_Where->TreeViewHandler());
    single->WOMBuildMethod = false;
    if (QTreeWidgetItem* root = ViewNodeOf(single))
        root->setExpanded(true);
    FS3BO_Werte->clear();
    // Forgets which field the value list belonged to; otherwise ShowValues could take values of
    // the former sub-query for current ones.
    FOldFldList.clear();
    FLastWerteHint = -1;
    FLBTestRes->clear();
    // These two calls make up for the signals that were ignored or never sent during the filling,
    // and bring the right side in line with the new sub-query.
    CentralAreaChanged();
    WhereNodeSelected();
    FBtnAssign->setEnabled(true);
}

void TMethBuildObjectQuery::LeaveSubQuery()
{
    // Remembered before the controller leaves the sub-query, because its tree connection and its
    // row in the list are needed afterwards.
    TWClass_WQSingleQuery* single = FController->SingleQuery;
    FController->LeaveSubQuery(FMEAltSQL->toPlainText(), FS3CB_AutoValues->isChecked());
    // The sub-query lets go of its nodes first; after that the where view can be cleared and the
    // table tree released.
    if (single)
        single->TreeViewUI_ClearConnection();
    FS3TV_Where->clear();
    FS3TV_Fields->clear();
    FTableTree.reset();
    ShowPage(1);
    // Selects the sub-query just edited again, which also makes it the controller's SingleQuery.
    FillSubQueries(FController->IndexOfSubQuery(single));
    ApplyOrderRule();
}

// Picks one of three areas: the where tree if its button is checked, else the editable statement
// for a user's SQL, else the read-only preview. The preview is built only in the last case.
void TMethBuildObjectQuery::CentralAreaChanged()
{
    TWClass_WQSingleQuery* single = FController ? FController->SingleQuery : nullptr;
    if (!single || FInSetup)
        return;
    const bool whereShown = FS3RB_Where->isChecked();
    const bool userSQL = single->QueryType() == wqsqt_UserSQL;
    FWhereArea->setVisible(whereShown);
    FMEAltSQL->setVisible(!whereShown && userSQL);
    FMEPreview->setVisible(!whereShown && !userSQL);
    if (whereShown || userSQL)
        return;
    // Cleared first, so that no statement of an earlier state remains if there is no physical
    // database or building the new one throws.
    FMEPreview->clear();
    TPJO_Database* physical = FController->Physical();
    if (!physical)
        return;
    auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    const TWDO_SQLStatement statement = runner->GetExecuteSQL(
        *physical, *single, FController->ProjectID(), FController->WorkQuery().QueryResultType(),
        WQBuildOption(qbusqlo_Preview) | WQBuildOption(qbusqlo_Execute));
    FMEPreview->setPlainText(statement.Render(*physical));
}

TW_Borlex* TMethBuildObjectQuery::SelectedWhereObject() const
{
    QTreeWidgetItem* item = FS3TV_Where->currentItem();
    return item ? TBorlexTreeView::NodeData(item) : nullptr;
}

TWClass_WQAnd* TMethBuildObjectQuery::SelectedCondition() const
{
    return dynamic_cast<TWClass_WQAnd*>(SelectedWhereObject());
}

// Finds the dictionary behind a field reference. Null results if the field names no dictionary,
// the current registration is of another type, or loading finds none; callers test for it.
TWClass_Dictionary* TMethBuildObjectQuery::DictionaryOfField(const QString& reference) const
{
    const QString descriptor = FController->FieldDictionary(reference);
    TWClass_DictionaryRegistration* registration =
        dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    if (descriptor.isEmpty() || !registration)
        return nullptr;
    TPJO_Database* physical = FController->Physical();
    return registration->TryLoadDictionary(descriptor, physical ? physical->OwnerDatabase() : nullptr);
}

// Brings the lower part of the where area in line with the selected tree node. The casts sort out
// the node's kind, the edit row and its delete button are set up from that, and then the panel for
// the kind is shown and filled. With nothing selected the row is disabled and the panels are
// hidden.
void TMethBuildObjectQuery::WhereNodeSelected()
{
    if (!FController || !FController->SingleQuery)
        return;
    TW_Borlex* object = SelectedWhereObject();
    auto* condition = dynamic_cast<TWClass_WQAnd*>(object);
    auto* group = dynamic_cast<TWClass_WQOr*>(object);
    auto* visual = dynamic_cast<TWClass_WQVisual*>(object);
    auto* order = dynamic_cast<TWClass_WQOrder*>(object);
    auto* resultField = dynamic_cast<TWClass_WQResultField*>(object);
    const bool visuals = dynamic_cast<TWClass_WQVisuals*>(object) != nullptr;
    const bool where = dynamic_cast<TWClass_WQWhere*>(object) != nullptr;
    const bool dictionary = condition && DictionaryOfField(condition->FieldName());
    // Without it, setting the texts and boxes below would run the edit handlers and write old
    // widget contents into the newly selected object.
    FInSetup = true;
    QString label = LocalizedString(2405);
    QString text;
    bool editEnabled = false;
    // Serves two ends: zero means that the node cannot be deleted here, any other value is the
    // text id for the delete button's tooltip.
    uint16_t deleteHint = 0;
    if (condition) {
        text = condition->Condition();
        editEnabled = true;
        deleteHint = 2403;
    } else if (group) {
        deleteHint = 2403;
    } else if (visual) {
        label = LocalizedStringColon(1958);
        text = visual->ExtendText();
        editEnabled = true;
        deleteHint = 4921;
    } else if (order) {
        deleteHint = 4922;
    } else if (resultField) {
        deleteHint = 4923;
    }
    FS3LB_Bed->SetCaption(label);
    FS3LB_Bed->setEnabled(editEnabled);
    FS3ED_Clausel->setText(text);
    FS3ED_Clausel->setEnabled(editEnabled);
    FS3BT_Dict->setEnabled(dictionary);
    FS3BT_Delete->setEnabled(deleteHint != 0);
    FS3BT_Delete->setToolTip(deleteHint != 0 ? LocalizedString(deleteHint)
                                             : LocalizedString(1721).remove(u'&'));
    // The panel for visuals begins at the same place as this row, so the row is hidden while that
    // panel shows.
    FS3LB_Bed->setVisible(!visuals);
    FS3ED_Clausel->setVisible(!visuals);
    FS3BT_Dict->setVisible(!visuals);
    FS3BT_Delete->setVisible(!visuals);
    FParamPanel->setVisible(condition != nullptr);
    FOrderPanel->setVisible(order != nullptr);
    FWherePanel->setVisible(where);
    FVisualPanel->setVisible(visuals);
    if (condition) {
        const bool isParam = condition->IsParam();
        FCBParamRequired->setChecked(condition->ParamRequired());
        FEDDefaultValue->setText(condition->DefaultValue());
        FCBDistance->setChecked(condition->AddDistanceValue());
        FEDDistance->SetValue(condition->DistanceValue());
        // For a condition that is no parameter the panel stays visible but disabled, so its values
        // can still be read.
        FParamPanel->setEnabled(isParam);
        FS3BT_DictParam->setEnabled(isParam && dictionary);
        // A distance around the value makes sense for numbers only: a parameter on a field with
        // letter C gets the panel, but both distance controls are disabled.
        const bool numeric = FController->FieldTypeLetter(condition->FieldName()) == u'N';
        FCBDistance->setEnabled(isParam && numeric);
        FEDDistance->setEnabled(isParam && numeric);
    } else if (order) {
        FCBWOM->setChecked(order->UseWOM());
        FCBDB->setChecked(order->UseDB());
    } else if (where) {
        (FController->SingleQuery->AndTree() ? FRBAnd : FRBOr)->setChecked(true);
    } else if (visuals) {
        FMemoMacro->setPlainText(FController->SingleQuery->VisualMacro());
        FMemoUpdateMacro->setPlainText(FController->SingleQuery->VisualUpdateMacro());
    }
    // Set to false and not to the earlier value, so this method must not be called from within
    // another setup section.
    FInSetup = false;
}

void TMethBuildObjectQuery::ConditionEdited(const QString& text)
{
    if (FInSetup)
        return;
    TW_Borlex* object = SelectedWhereObject();
    if (auto* condition = dynamic_cast<TWClass_WQAnd*>(object)) {
        // Noted before the text is stored, because the new text decides whether the condition is a
        // parameter.
        const bool wasParam = condition->IsParam();
        FController->SetCondition(*condition, text);
        condition->TreeViewUI_RefreshNodeName();
        // The condition may have become a parameter, or stopped being one.
        if (wasParam != condition->IsParam()) {
            // WhereNodeSelected sets the text again, which moves the cursor to the end; without
            // restoring it, the user's next letter would land in the wrong place.
            const int position = FS3ED_Clausel->cursorPosition();
            WhereNodeSelected();
            FS3ED_Clausel->setCursorPosition(position);
        }
    } else if (auto* visual = dynamic_cast<TWClass_WQVisual*>(object)) {
        // Visuals keep their text themselves, so the controller has to be told of the change
        // separately.
        visual->SetExtendText(text);
        visual->TreeViewUI_RefreshNodeName();
        FController->Changed();
    }
}

void TMethBuildObjectQuery::DeleteNodeClick()
{
    TW_Borlex* object = SelectedWhereObject();
    if (!object)
        return;
    // The controller returns the object whose children are to be shown again, or null if it
    // deleted nothing. The deleted object must not be used after this.
    TW_Borlex* shown = FController->DeleteNode(*object);
    if (!shown)
        return;
    shown->TreeViewUI_RefreshChildNodes(true);
    shown->TreeViewUI_SelectNode();
    WhereNodeSelected();
}

void TMethBuildObjectQuery::DictionaryClick(bool forDefault)
{
    TWClass_WQAnd* condition = SelectedCondition();
    TWClass_Dictionary* dictionary = condition ? DictionaryOfField(condition->FieldName()) : nullptr;
    if (!dictionary)
        return;
    QString code;
    if (!SearchDictionaryCode(dictionary, QString(), TSIDOptions(), code) || code.isEmpty())
        return;
    // A default value is replaced by the bare code, whereas a condition gets it appended in
    // quotes: "= " and code 12 become "= '12'".
    if (forDefault)
        FEDDefaultValue->setText(code);
    else
        FS3ED_Clausel->setText(FS3ED_Clausel->text() + u'\'' + code + u'\'');
}

// The reference is made from the table node's text and the field node's text. A table node has no
// parent and gives an empty string, which callers read as "no field".
QString TMethBuildObjectQuery::FieldReferenceOf(const QTreeWidgetItem* node) const
{
    if (!node || !node->parent())
        return QString();
    return TWQ_QueryBuilderController::FieldReference(node->parent()->text(0), node->text(0));
}

QChar TMethBuildObjectQuery::SelectedFieldLetter() const
{
    const QString reference = FieldReferenceOf(FS3TV_Fields->currentItem());
    // Without a selected field a value is treated as letter C.
    return reference.isEmpty() ? u'C' : FController->FieldTypeLetter(reference);
}

void TMethBuildObjectQuery::ShowValues(bool fromButton)
{
    const QString reference = FieldReferenceOf(FS3TV_Fields->currentItem());
    // The same field is not read again while its values are listed; an empty list is always read
    // anew.
    if (reference == FOldFldList && FS3BO_Werte->count() > 0)
        return;
    FS3BO_Werte->clear();
    FLastWerteHint = -1;
    // Remembers the field of the listed values, which the test above and the tooltips in ValueHint
    // depend on.
    FOldFldList = reference;
    if (!reference.isEmpty())
        FS3BO_Werte->addItems(FController->ReadValues(reference));
    if (fromButton)
        FS3BO_Werte->setFocus();
}

void TMethBuildObjectQuery::FieldSelectionChanged()
{
    if (FInSetup)
        return;
    if (FS3CB_AutoValues->isChecked()) {
        ShowValues(false);
        return;
    }
    // With automatic values off, the old field's values are removed and its reference forgotten,
    // so that the button reads afresh for the new field.
    FS3BO_Werte->clear();
    FOldFldList.clear();
}

void TMethBuildObjectQuery::TestClick()
{
    FLBTestRes->clear();
    QStringList names;
    // The statement and check box are passed along because page 3 hands them over only here and on
    // leaving. The call returns the count and fills the names to list.
    const int found = FController->TestQuery(FMEAltSQL->toPlainText(), FS3CB_AutoValues->isChecked(), names);
    FLBTestRes->addItems(names);
    if (found <= 1)
        MessageBoxRes(found == 1 ? TextOneTested : TextNoneTested, 2370, mtInformation);
    else
        MessageBoxResFmt(2406, {found, std::min(found, TWQ_QueryBuilderController::MaxTestNames)}, 2370,
                         mtInformation);
}

QMimeData* TMethBuildObjectQuery::FieldsDragData(const QList<QTreeWidgetItem*>& items) const
{
    if (items.isEmpty())
        return nullptr;
    QTreeWidgetItem* node = items.first();
    auto* data = new QMimeData;
    // A node at the top is a table: its field references travel together, one per line. A field
    // node travels alone under the other format, so the drop side can tell the two apart.
    if (!node->parent()) {
        QStringList references;
        for (int i = 0; i < node->childCount(); ++i) {
            const QString reference = FieldReferenceOf(node->child(i));
            if (!reference.isEmpty())
                references.append(reference);
        }
        data->setData(TableMime, references.join(u'\n').toUtf8());
        return data;
    }
    data->setData(FieldMime, FieldReferenceOf(node).toUtf8());
    return data;
}

QMimeData* TMethBuildObjectQuery::ValuesDragData(const QList<QListWidgetItem*>& items) const
{
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // Carries the plain value; it is formatted at the drop, according to the letter of the field
    // selected then.
    data->setData(ValueMime, items.first()->text().toUtf8());
    return data;
}

// Visuals, orders and result fields can be dragged; for anything else null is returned and no data
// is offered. The data is just a marker, and the object itself waits in FDraggedWhereObject until
// the drop.
QMimeData* TMethBuildObjectQuery::WhereDragData(const QList<QTreeWidgetItem*>& items)
{
    FDraggedWhereObject = items.isEmpty() ? nullptr : TBorlexTreeView::NodeData(items.first());
    if (!dynamic_cast<TWClass_WQVisual*>(FDraggedWhereObject) &&
        !dynamic_cast<TWClass_WQOrder*>(FDraggedWhereObject) &&
        !dynamic_cast<TWClass_WQResultField*>(FDraggedWhereObject)) {
        FDraggedWhereObject = nullptr;
        return nullptr;
    }
    auto* data = new QMimeData;
    data->setData(NodeMime, QByteArray("node"));
    return data;
}

// Tells whether a drag may end on this node. The format decides which rule applies: the controller
// judges a single field, and a whole table goes to the result fields or one of them.
bool TMethBuildObjectQuery::CanDropOnWhere(QTreeWidgetItem* target, const QMimeData* data) const
{
    TW_Borlex* object = target ? TBorlexTreeView::NodeData(target) : nullptr;
    if (!object || !data || !FController->SingleQuery)
        return false;
    if (data->hasFormat(FieldMime))
        return TWQ_QueryBuilderController::CanDropField(object, *FController->SingleQuery);
    if (data->hasFormat(TableMime))
        return dynamic_cast<TWClass_WQResultFields*>(object) || dynamic_cast<TWClass_WQResultField*>(object);
    // Moving needs a target of the same class other than the dragged object, so an order can go
    // before another order but not among the visuals.
    if (data->hasFormat(NodeMime))
        return FDraggedWhereObject && FDraggedWhereObject != object &&
               FDraggedWhereObject->ClassType().Name() == object->ClassType().Name();
    return false;
}

void TMethBuildObjectQuery::ShowInWhereTree(TW_Borlex* shown, TW_Borlex* selected, bool focusCondition)
{
    // The children are rebuilt before selecting, since a newly added object has no node in the
    // view until then.
    if (shown)
        shown->TreeViewUI_RefreshChildNodes(true);
    if (selected)
        selected->TreeViewUI_SelectNode();
    WhereNodeSelected();
    if (focusCondition)
        FS3ED_Clausel->setFocus();
}

void TMethBuildObjectQuery::DropOnWhere(QTreeWidgetItem* target, const QMimeData* data)
{
    if (!CanDropOnWhere(target, data))
        return;
    TW_Borlex* object = TBorlexTreeView::NodeData(target);
    TWClass_WQSingleQuery* single = FController->SingleQuery;
    if (data->hasFormat(FieldMime)) {
        // The controller decides from the target what the field becomes and returns the new
        // object, or null if nothing was added.
        TW_Borlex* added = FController->DropField(MimeText(data, FieldMime), *object);
        if (!added)
            return;
        // A new condition still needs its text, so the where node is refreshed and the cursor goes
        // to the condition edit; other objects are just shown under their parent.
        if (dynamic_cast<TWClass_WQAnd*>(added))
            ShowInWhereTree(single->Where(), added, true);
        else
            ShowInWhereTree(added->ParentBorlex(), added, false);
        return;
    }
    if (data->hasFormat(TableMime)) {
        // Reverses the joining in FieldsDragData; an empty table gives an empty list here, not one
        // empty reference.
        const QStringList references = MimeText(data, TableMime).split(u'\n', Qt::SkipEmptyParts);
        if (FController->DropTable(references, *object))
            ShowInWhereTree(single->ResultFields(), single->ResultFields(), false);
        return;
    }
    TW_Borlex* moved = FDraggedWhereObject;
    // Forgotten before the move, so that a later drop cannot use this object a second time.
    FDraggedWhereObject = nullptr;
    if (moved && FController->MoveBefore(*moved, *object))
        ShowInWhereTree(moved->ParentBorlex(), moved, false);
}

// Uses the field whose values are listed and not the one selected in the tree. An empty string
// means that there is no row or no dictionary.
QString TMethBuildObjectQuery::ValueHint(int row) const
{
    QListWidgetItem* item = FS3BO_Werte->item(row);
    TWClass_Dictionary* dictionary = item ? DictionaryOfField(FOldFldList) : nullptr;
    if (!dictionary)
        return QString();
    return dictionary->TRANSLATE_Content(item->text(), TWB_WhatText::Klartext, TSVO_TransOpts()) + u"   "_s;
}

QString TMethBuildObjectQuery::ConditionHint(TWClass_WQAnd& condition) const
{
    TWClass_Dictionary* dictionary = DictionaryOfField(condition.FieldName());
    if (!dictionary)
        return QString();
    // One tooltip line per code found in the condition: two codes give two lines.
    QStringList codes;
    condition.GetCodeList(codes);
    QStringList lines;
    for (const QString& code : codes)
        lines.append(dictionary->SEARCH_DefaultLong(code, true));
    return lines.join(u'\n');
}

bool TMethBuildObjectQuery::eventFilter(QObject* watched, QEvent* event)
{
    // Only tooltips are handled here, and without a controller no field could be looked up, so
    // everything else goes to the base class.
    if (event->type() != QEvent::ToolTip || !FController)
        return TBorlexMethodForm::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    QString hint;
    // Looking up a text may load a dictionary and fail; the guard shows the error, and the empty
    // hint then takes the path below.
    ApplicationRunGuarded([&] {
        if (watched == FS3BO_Werte->viewport()) {
            const QModelIndex index = FS3BO_Werte->indexAt(help->pos());
            FLastWerteHint = index.isValid() ? index.row() : -1;
            hint = FLastWerteHint >= 0 ? ValueHint(FLastWerteHint) : QString();
            // A row without a text counts as no row.
            if (hint.isEmpty())
                FLastWerteHint = -1;
        } else if (watched == FS3TV_Where->viewport()) {
            QTreeWidgetItem* item = FS3TV_Where->itemAt(help->pos());
            FLastWhereHint = item ? TBorlexTreeView::NodeData(item) : nullptr;
            if (auto* condition = dynamic_cast<TWClass_WQAnd*>(FLastWhereHint))
                hint = ConditionHint(*condition);
        }
    });
    if (hint.isEmpty()) {
        // Removes a tooltip left from another row or node; the event still counts as handled, so
        // the view shows none of its own.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    auto* widget = static_cast<QWidget*>(watched);
    QToolTip::showText(help->globalPos(), hint, widget, QRect(), HintMilliseconds);
    return true;
}
