/*
 * Shows the documents of an owner as a tree beside an information, a preview and a description
 * page, and carries out commands on them. FController holds the sets and decides what is allowed;
 * the tree items carry pointers to its sets and nodes. Commands such as adding, deleting and
 * moving first call CanLeaveNode, which saves the description and settles a document open in
 * another program. They then change the set in memory, mark it and update the tree. Marked trees
 * are written when the window closes or enclosed objects are hidden; folder deletions and moves
 * between owners are written at once.
 */
#include "archive/ui/TADCMan.h"
#include "archive/ui/TDLG_ADC_EditAliasNames.h"
#include "archive/ui/TDlgAddADC.h"
#include "archive/ui/TDlgBrowseADC.h"
#include "archive/ui/TDlgAddADCReg.h"

#include "archive/ui/TADC_MethodStarter.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentHooks.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/W3_TC.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TADCManDetail {

// Filled by SetNodeReader and read in AcceptWOMClass. Constant initialisation makes the hook
// usable before the dynamic initialisers of other source files run, whatever their order.
constinit TBorlexFunctionHook<TADCMan::TNodeReader> NodeReaderHook(u"TADCMan::SetNodeReader");
const TBorlexHookRegistration NodeReaderHookRegistered(NodeReaderHook);

// An owner's item carries SetRole, a folder's or document's item NodeRole, and no item both.
// GetNodeDocument therefore answers null for an owner. The stored pointers own nothing: an item
// has to be emptied, removed or rebuilt when the object behind it goes.
constexpr int SetRole = Qt::UserRole + 1;  // the owner's document set of an owner node
constexpr int NodeRole = Qt::UserRole + 2; // the structure node of a folder or document node

constexpr uint16_t TextHint1 = 2901;
constexpr uint16_t TextHint2 = 2902;
constexpr uint16_t TextNoTypesAnywhere = 2844;
constexpr uint16_t TextNoTypesInDatabase = 2849;
constexpr uint16_t TextRegister = 2850;
constexpr uint16_t TextEnclosed = 2925;
constexpr uint16_t TextNewDocument = 2898;
constexpr uint16_t TextDelete = 1086;
constexpr uint16_t TextNewFolder = 2897;
constexpr uint16_t TextFolder = 2930;
constexpr uint16_t TextDocument = 2891;
constexpr uint16_t TextPreview = 2280;
constexpr uint16_t TextDescription = 2877;
constexpr uint16_t TextShowDocument = 2890;
constexpr uint16_t TextStartLinkedProgram = 2879;
constexpr uint16_t TextSaveAs = 2923;
constexpr uint16_t TextReplace = 2924;
constexpr uint16_t TextName = 2051;
constexpr uint16_t TextType = 2854;
constexpr uint16_t TextSize = 2892;
constexpr uint16_t TextDate = 2053;
constexpr uint16_t TextUpdatePreview = 1417;
constexpr uint16_t TextApply = 1750;
constexpr uint16_t TextClose = 1659;
constexpr uint16_t TextAliases = 2871;
constexpr uint16_t TextHelp = 2684;
constexpr uint16_t TextLevels = 2926;
constexpr uint16_t TextWhich = 2927;
constexpr uint16_t TextProjects = 2591;
constexpr uint16_t TextObjects = 2330;
constexpr uint16_t TextMeasuringPoint = 1287;
constexpr uint16_t TextOnlyWithDocuments = 2928;
constexpr uint16_t TextAllEnclosed = 2929;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextNoFurtherObjects = 2948;
constexpr uint16_t TextNoSubObjectsWithDocuments = 2949;
constexpr uint16_t TextWidth = 1050;
constexpr uint16_t TextHeight = 1051;
constexpr uint16_t TextPosition = 1256;
constexpr uint16_t TextSaveChanges = 1685;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextDeleteDocument = 2874;
constexpr uint16_t TextDocumentInUse = 2905;
constexpr uint16_t TextEditGraphic = 2315;
constexpr uint16_t TextContinueGraphic = 3319;
constexpr uint16_t TextAddDocument = 2856;
constexpr uint16_t TextFolderInUse = 2965;
constexpr uint16_t TextDeleteFolder = 2899;
constexpr uint16_t TextFolderDocuments = 2900;
constexpr uint16_t TextUntitled = 1042;
constexpr uint16_t TextChangeLink = 2931;
constexpr uint16_t TextMoveFolderInUse = 2966;
constexpr uint16_t TextMove = 2967;
constexpr uint16_t TextDocumentManagement = 2843;
constexpr uint16_t TextSave = 2274;
constexpr uint16_t TextBeingEdited = 2881;
constexpr uint16_t TextCloseTheProgram = 2895;
constexpr uint16_t TextProgramGone = 2896;
constexpr uint16_t TextCloseCaption = 2884;
constexpr uint16_t TextStoreChanges = 2883;
constexpr uint16_t TextRunsProgram = 11515;

// The table type of a document description.
constexpr uint16_t DescriptionTableType = 33;

// The code of the main window that selects ADCManagerLastFinderID's entry in the tree.
constexpr int32_t SelectDocumentEntryCode = 62;

TBorlexButton* AddButton(QWidget* parent, QBoxLayout& row, const QString& name, uint16_t text, int32_t glyph)
{
    return TBorlexButton::AddToRow(parent, row, name, text, glyph);
}

TBorlexLabel* AddLabel(QWidget* parent, QBoxLayout& layout, const QString& name)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout.addWidget(label);
    return label;
}

QIcon NodeIcon(int32_t image)
{
    return BorlexListIcon(TBorlexPictureList::Props, image);
}

} // namespace TADCManDetail

using namespace TADCManDetail;

// ---- Preview monitor

TADCPreviewMonitor::TADCPreviewMonitor(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a mouse button is held, and the position
    // line would not follow the mouse.
    setMouseTracking(true);
    // The widget promises to paint all its pixels, and Qt does not erase the background first.
    // That is why the paths of paintEvent without a picture fill the whole rectangle white.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TADCPreviewMonitor::SetDocument(TWClass_DocumentItem* item, bool draw)
{
    // Kept as a bare pointer and used again at the next paint. Code that frees the document has to
    // pass null here first, as ReplaceDocument and DeleteEntry do.
    FItem = item;
    FDraw = draw;
    // Until the next paint no picture is known.
    FPicture = QRectF();
    FWidth = FHeight = 0;
    update();
}

void TADCPreviewMonitor::SetNotice(const QString& notice)
{
    // A notice takes precedence over the document: as long as it is not empty, paintEvent draws
    // nothing else and WorldPoint answers false. An empty text brings the document back.
    FNotice = notice;
    update();
}

void TADCPreviewMonitor::paintEvent(QPaintEvent* /*event*/)
{
    FPicture = QRectF();
    FWidth = FHeight = 0;
    if (!FNotice.isEmpty()) {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::TextWordWrap, FNotice);
        return;
    }
    if (!FDraw || !FItem) {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Drawing a document can raise, and Qt does not support exceptions that pass through its event
    // handling, so the work runs guarded.
    ApplicationRunGuarded([this] {
        if (!FItem->DrawPreview(*this)) {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
        }
        int32_t width = 0;
        int32_t height = 0;
        if (FItem->GetImageSize(width, height) && width > 0 && height > 0) {
            // The picture fitted centred with equal scales.
            const double scale = std::min(double(this->width()) / width, double(this->height()) / height);
            // A picture of 400 x 200 in a monitor of 300 x 300 gets the scale min(0.75, 1.5) =
            // 0.75. It is shown as 300 x 150 with its top left corner at (0, 75).
            const QSizeF size(width * scale, height * scale);
            FPicture = QRectF(QPointF((this->width() - size.width()) / 2, (this->height() - size.height()) / 2), size);
            FWidth = width;
            FHeight = height;
        }
    });
    // The picture's rectangle is known only after painting, so the position line is refreshed from
    // here, with the picture's top left corner in place of the mouse. Without a picture WorldPoint
    // fails for the point passed and the line is emptied.
    if (OnMouseMove)
        OnMouseMove(FPicture.isValid() ? FPicture.topLeft().toPoint() : QPoint());
}

// Turns a point of the widget into units of the picture. With a 400 x 200 picture shown as 300 x
// 150 at (0, 75), the point (150, 150) becomes x = 150 * 400 / 300 = 200 and y = 75 * 200 / 150 =
// 100. Points beside the picture are clamped to its nearest edge. While no picture is painted the
// answer is false and the outputs keep their values.
bool TADCPreviewMonitor::WorldPoint(const QPoint& point, int& x, int& y, int& width, int& height) const
{
    if (!FPicture.isValid() || FWidth <= 0 || FHeight <= 0)
        return false;
    width = FWidth;
    height = FHeight;
    x = std::clamp(int(std::lround((point.x() - FPicture.left()) * FWidth / FPicture.width())), 0, FWidth);
    y = std::clamp(int(std::lround((point.y() - FPicture.top()) * FHeight / FPicture.height())), 0, FHeight);
    return true;
}

void TADCPreviewMonitor::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

// ---- Enclosed objects dialog

TDlg_ADCSubParams::TDlg_ADCSubParams(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"Dlg_ADCSubParams"_s);
    auto* layout = new QVBoxLayout(this);
    FLBLevels = AddLabel(this, *layout, u"LBLevels"_s);
    FCB1 = new QCheckBox(this);
    FCB1->setObjectName(u"CB1"_s);
    FCB2 = new QCheckBox(this);
    FCB2->setObjectName(u"CB2"_s);
    FCB3 = new QCheckBox(this);
    FCB3->setObjectName(u"CB3"_s);
    for (QCheckBox* box : {FCB1, FCB2, FCB3})
        layout->addWidget(box);
    FLBWhich = AddLabel(this, *layout, u"LBWhich"_s);
    FRB1 = new QRadioButton(this);
    FRB1->setObjectName(u"RB1"_s);
    // Radio buttons with the same parent exclude each other, so one of the two stays checked and
    // Params needs to read only FRB2.
    FRB1->setChecked(true);
    FRB2 = new QRadioButton(this);
    FRB2->setObjectName(u"RB2"_s);
    layout->addWidget(FRB1);
    layout->addWidget(FRB2);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = AddButton(this, *buttons, u"BtnOK"_s, TextOK, GlyphI_OK);
    FBtnCancel = AddButton(this, *buttons, u"BtnCancel"_s, TextCancel, GlyphI_CancelWork);
    FBtnHelp = AddButton(this, *buttons, u"ButtonHelp"_s, TextHelp, GlyphI_Help);
    FBtnOK->setDefault(true);
    layout->addLayout(buttons);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    CreateHintsAndTags();
}

void TDlg_ADCSubParams::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TextEnclosed));
    FLBLevels->SetCaption(LocalizedString(TextLevels));
    FLBWhich->SetCaption(LocalizedString(TextWhich));
    FCB1->setText(LocalizedString(TextProjects));
    FCB2->setText(LocalizedString(TextObjects));
    FCB3->setText(LocalizedString(TextMeasuringPoint));
    FRB1->setText(LocalizedString(TextOnlyWithDocuments));
    FRB2->setText(LocalizedString(TextAllEnclosed));
}

// Presets the levels for the kind of owner; a disabled box shows a choice that is fixed. For a
// database the projects are fixed on, objects and measuring points are free. For a project the
// objects are fixed on and measuring points are free. For other owners only measuring points are
// left, fixed on.
void TDlg_ADCSubParams::ApplyInitialType()
{
    const auto set = [](QCheckBox* box, bool checked, bool enabled) {
        box->setChecked(checked);
        box->setEnabled(enabled);
    };
    if (InitialType == AdcTet_Database) {
        set(FCB1, true, false);
        set(FCB2, true, true);
        set(FCB3, true, true);
    } else if (InitialType == AdcTet_Project) {
        set(FCB1, false, false);
        set(FCB2, true, false);
        set(FCB3, true, true);
    } else {
        set(FCB1, false, false);
        set(FCB2, false, false);
        set(FCB3, true, false);
    }
}

void TDlg_ADCSubParams::showEvent(QShowEvent* event)
{
    // The caller sets InitialType after the constructor has run, so the boxes can be preset only
    // now. Showing the dialog again starts from the presets and drops earlier choices.
    ApplyInitialType();
    TBorlexDlgForm::showEvent(event);
}

TDocumentManagerSubParams TDlg_ADCSubParams::Params() const
{
    // The values follow the order of the fields in TDocumentManagerSubParams. A disabled box
    // counts like any other, which is how the fixed levels get into the result.
    return {FCB1->isChecked(), FCB2->isChecked(), FCB3->isChecked(), FRB2->isChecked()};
}

// ---- Document manager

TADCMan::TADCMan(QWidget* parent) : TBorlexMethodForm(parent)
{
    BuildWindow();
    // The controller knows no windows; through this function its rules learn that a command window
    // works on a document. The function captures nothing, so it does not depend on the life of
    // this window.
    FController.SetUsedInCommand([](const QString& databaseName, int32_t documentID) {
        return BorlexMethods().ADCUsedInMethod(databaseName, documentID);
    });
}

TADCMan::~TADCMan()
{
    // The editor works on a record that belongs to a document of the controller's sets. It has to
    // go now, while FController still exists: Qt deletes child widgets only after the members of
    // this class are gone.
    FreeDescriptionEditor();
}

TADCMan::TNodeReader TADCMan::SetNodeReader(TNodeReader reader)
{
    return NodeReaderHook.Install(std::move(reader));
}

// Builds and connects the controls without reading any documents. FHintPanel and FWorkPanel share
// the same place, and LoadPrimaryDocuments exchanges them. The order of the tabs matters: page 0
// is information, page 1 preview and page 2 description, and FCurrentPage is compared with these
// numbers in many methods.
void TADCMan::BuildWindow()
{
    setObjectName(u"ADCMan"_s);
    resize(860, 600);
    setMinimumSize(870, 610);
    auto* layout = new QVBoxLayout(this);

    auto* topPanel = new QWidget(this);
    topPanel->setObjectName(u"TopPanel"_s);
    auto* topLayout = new QHBoxLayout(topPanel);
    auto* image = new TBorlexLabel(topPanel);
    image->setObjectName(u"Image1"_s);
    image->setPixmap(BorlexListPicture(TBorlexPictureList::Glyphs, GlyphI_Documents, QSize(32, 32), false));
    topLayout->addWidget(image);
    FLBHint = AddLabel(topPanel, *topLayout, u"LBHint"_s);
    topLayout->setStretch(1, 1);
    layout->addWidget(topPanel);

    FHintPanel = new QWidget(this);
    FHintPanel->setObjectName(u"HintPanel"_s);
    auto* hintLayout = new QVBoxLayout(FHintPanel);
    FNoLocTypesLabel = AddLabel(FHintPanel, *hintLayout, u"NoLocTypesLabel"_s);
    FNoLocTypesLabel->hide();
    auto* hintRow = new QHBoxLayout();
    FBTLocType1 = AddButton(FHintPanel, *hintRow, u"BTLocType1"_s, TextRegister, GlyphI_Plus);
    FBTLocType1->hide();
    hintRow->addStretch();
    hintLayout->addLayout(hintRow);
    hintLayout->addStretch();
    layout->addWidget(FHintPanel, 1);

    FWorkPanel = new QWidget(this);
    FWorkPanel->setObjectName(u"WorkPanel"_s);
    FWorkPanel->hide();
    auto* workLayout = new QHBoxLayout(FWorkPanel);
    auto* splitter = new QSplitter(FWorkPanel);
    workLayout->addWidget(splitter);
    auto* treePanel = new QWidget(splitter);
    auto* treeLayout = new QVBoxLayout(treePanel);
    FDocTreeView = new QTreeWidget(treePanel);
    FDocTreeView->setObjectName(u"DocTreeView"_s);
    FDocTreeView->setColumnCount(1);
    treeLayout->addWidget(FDocTreeView, 1);
    FCBSubDoks = new QCheckBox(treePanel);
    FCBSubDoks->setObjectName(u"CBSubDoks"_s);
    // Disabled until SetPrimaryParams knows whether the owner can have enclosed objects.
    FCBSubDoks->setEnabled(false);
    treeLayout->addWidget(FCBSubDoks);
    auto* docButtons = new QHBoxLayout();
    docButtons->setObjectName(u"DocBtPanel"_s);
    FBTNewDoc = AddButton(treePanel, *docButtons, u"BTNewDoc"_s, TextNewDocument, GlyphI_NewDocument);
    FBTDel = AddButton(treePanel, *docButtons, u"BTDel"_s, TextDelete, GlyphI_Delete);
    FBTNewFolder = AddButton(treePanel, *docButtons, u"BTNewFolder"_s, TextNewFolder, GlyphI_Insert);
    treeLayout->addLayout(docButtons);
    splitter->addWidget(treePanel);

    FPreviewPage = new QTabWidget(splitter);
    FPreviewPage->setObjectName(u"PreviewPage"_s);
    splitter->addWidget(FPreviewPage);
    splitter->setSizes({320, 520});

    auto* tabInfo = new QWidget(FPreviewPage);
    tabInfo->setObjectName(u"TabInfo"_s);
    auto* infoLayout = new QVBoxLayout(tabInfo);
    FInfoPanel = new QWidget(tabInfo);
    FInfoPanel->setObjectName(u"InfoPanel"_s);
    auto* infoPanelLayout = new QVBoxLayout(FInfoPanel);
    auto* typeRow = new QHBoxLayout();
    FIconImage = new TBorlexLabel(FInfoPanel);
    FIconImage->setObjectName(u"IconImage"_s);
    typeRow->addWidget(FIconImage);
    FLBInfoType = AddLabel(FInfoPanel, *typeRow, u"LBInfoType"_s);
    typeRow->setStretch(1, 1);
    infoPanelLayout->addLayout(typeRow);
    FLBStore = AddLabel(FInfoPanel, *infoPanelLayout, u"LBStore"_s);
    FLBAlias = AddLabel(FInfoPanel, *infoPanelLayout, u"LBAlias"_s);
    FLBSize = AddLabel(FInfoPanel, *infoPanelLayout, u"LBSize"_s);
    FLBDate = AddLabel(FInfoPanel, *infoPanelLayout, u"LBDate"_s);
    FLBGuid = AddLabel(FInfoPanel, *infoPanelLayout, u"LBGuid"_s);
    FLBReadOnly1 = AddLabel(FInfoPanel, *infoPanelLayout, u"LBReadOnly1"_s);
    FLBReadOnly1->setStyleSheet(u"color: #b00000"_s);
    auto* infoButtons = new QVBoxLayout();
    FBTExplorer = AddButton(FInfoPanel, *infoButtons, u"BTExplorer"_s, TextShowDocument, GlyphI_FileOpen);
    FBTOLE = AddButton(FInfoPanel, *infoButtons, u"BTOLE"_s, TextStartLinkedProgram, GlyphI_Stift);
    FBTSaveAs = AddButton(FInfoPanel, *infoButtons, u"BTSaveAs"_s, TextSaveAs, GlyphI_Save);
    FBTExchange = AddButton(FInfoPanel, *infoButtons, u"BTExchange"_s, TextReplace, GlyphI_Refresh);
    infoPanelLayout->addLayout(infoButtons);
    infoPanelLayout->addStretch();
    infoLayout->addWidget(FInfoPanel);
    FLVPanel = new QWidget(tabInfo);
    FLVPanel->setObjectName(u"LVPanel"_s);
    auto* lvLayout = new QVBoxLayout(FLVPanel);
    FLV = new QTreeWidget(FLVPanel);
    FLV->setObjectName(u"LV"_s);
    FLV->setRootIsDecorated(false);
    FLV->setColumnCount(4);
    // A click on a header sorts the rows through the controller. The sorting of the view itself is
    // not used, so its indicator stays hidden.
    FLV->header()->setSectionsClickable(true);
    FLV->header()->setSortIndicatorShown(false);
    for (const auto& [column, width] : {std::pair{0, 180}, {1, 100}, {2, 70}, {3, 110}})
        FLV->setColumnWidth(column, width);
    lvLayout->addWidget(FLV, 1);
    FLBReadOnly2 = AddLabel(FLVPanel, *lvLayout, u"LBReadOnly2"_s);
    FLBReadOnly2->setStyleSheet(u"color: #b00000"_s);
    infoLayout->addWidget(FLVPanel, 1);
    FPreviewPage->addTab(tabInfo, QString());

    auto* tabPreview = new QWidget(FPreviewPage);
    tabPreview->setObjectName(u"TabPreview"_s);
    auto* previewLayout = new QVBoxLayout(tabPreview);
    FPreviewMonitor = new TADCPreviewMonitor(tabPreview);
    FPreviewMonitor->setObjectName(u"PreviewMonitor"_s);
    previewLayout->addWidget(FPreviewMonitor, 1);
    FPreviewRichEdit = new QTextEdit(tabPreview);
    FPreviewRichEdit->setObjectName(u"PreviewRichEdit"_s);
    FPreviewRichEdit->setReadOnly(true);
    // The rich-text view and the drawn monitor share this page; ShowPreview shows one and hides
    // the other.
    FPreviewRichEdit->hide();
    previewLayout->addWidget(FPreviewRichEdit, 1);
    auto* previewRow = new QHBoxLayout();
    FCBPreview = new QCheckBox(tabPreview);
    FCBPreview->setObjectName(u"CBPreview"_s);
    FCBPreview->setChecked(true);
    previewRow->addWidget(FCBPreview);
    FLBPosition = AddLabel(tabPreview, *previewRow, u"LBPosition"_s);
    previewRow->setStretch(1, 1);
    FBTExplorerPreview =
        AddButton(tabPreview, *previewRow, u"BTExplorerPreview"_s, TextShowDocument, GlyphI_FileOpen);
    FBTExplorerPreview->hide();
    previewLayout->addLayout(previewRow);
    FPreviewPage->addTab(tabPreview, QString());

    auto* tabData = new QWidget(FPreviewPage);
    tabData->setObjectName(u"TabData"_s);
    auto* dataLayout = new QVBoxLayout(tabData);
    auto* dataRow = new QHBoxLayout();
    FLBMaskName = AddLabel(tabData, *dataRow, u"LBMaskName"_s);
    dataRow->setStretch(0, 1);
    FBTUeb = AddButton(tabData, *dataRow, u"BTUeb"_s, TextApply, GlyphI_OK);
    FBTUeb->hide();
    dataLayout->addLayout(dataRow);
    FEditPanel = new QWidget(tabData);
    FEditPanel->setObjectName(u"EditPanel"_s);
    dataLayout->addWidget(FEditPanel, 1);
    FPreviewPage->addTab(tabData, QString());
    layout->addWidget(FWorkPanel, 1);

    auto* bottom = new QHBoxLayout();
    bottom->setObjectName(u"BottomPanel"_s);
    FBTLocType2 = AddButton(this, *bottom, u"BTLocType2"_s, TextRegister, GlyphI_Plus);
    FBTLocType2->hide();
    FBTAlias = AddButton(this, *bottom, u"BTAlias"_s, TextAliases, GlyphI_Stift);
    FBTAlias->hide();
    bottom->addStretch();
    FButtonEnd = AddButton(this, *bottom, u"ButtonEnd"_s, TextClose, GlyphI_PropClose);
    FButtonHelp = AddButton(this, *bottom, u"ButtonHelp"_s, TextHelp, GlyphI_Help);
    layout->addLayout(bottom);

    connect(FBTOLE, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { OpenInProgram(); }); });
    // In the view itself only the edit key starts renaming, so clicks just select or expand.
    // Whether an item can be edited at all depends on its flag, which SetButtonStatus sets.
    FDocTreeView->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // Entries are dragged onto folders and documents; the manager moves them itself.
    FDocTreeView->setDragEnabled(true);
    FDocTreeView->setAcceptDrops(true);
    FDocTreeView->setDragDropMode(QAbstractItemView::DragDrop);
    FDocTreeView->viewport()->setAcceptDrops(true);
    // An item view receives its drag and drop events at the viewport, so the filter has to sit
    // there and not on the tree widget.
    FDocTreeView->viewport()->installEventFilter(this);
    connect(FBTNewDoc, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { NewDocument(); }); });
    connect(FBTNewFolder, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { NewFolder(); }); });
    connect(FBTDel, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { DeleteEntry(); }); });
    connect(FBTExchange, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ReplaceDocument(); }); });
    // Qt sends this for a changed icon, flag or data role as well as for a new text. Code that
    // changes items itself blocks the tree's signals or sets FInSelectionChange, or the change
    // would be taken for a rename.
    connect(FDocTreeView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
        if (!FInSelectionChange)
            ApplicationRunGuarded([&] { NodeRenamed(node); });
    });

    connect(FDocTreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                // FCurrentItem is the last item whose selection was accepted. Code that sets it to
                // null before selecting, as BuildPrimaryTree and DropOn do, makes even the same
                // item count as newly chosen.
                if (FInSelectionChange || current == FCurrentItem)
                    return;
                ApplicationRunGuarded([&] {
                    // The view has already moved on when this signal arrives. If the entry may not
                    // be left, the previous item is made current again, with the flag set so that
                    // going back does not ask a second time.
                    if (previous && !CanLeaveNode()) {
                        FInSelectionChange = true;
                        FDocTreeView->setCurrentItem(previous);
                        FInSelectionChange = false;
                        return;
                    }
                    FCurrentItem = current;
                    SelectionChanged();
                });
            });
    connect(FLV->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The rows are sorted, not the lines of the view, which are then built anew from them.
        FController.SortRows(FRows, column);
        ShowFolderRows();
    });
    connect(FLV, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        const auto* node = current ? static_cast<TWClass_DocumentStructureNode*>(current->data(0, NodeRole).value<void*>())
                                   : nullptr;
        // A line of the folder list changes the read-only notes and nothing else. The commands go
        // on working with the tree's current item, so the buttons are left as they are.
        if (!node)
            return;
        const TDocumentManagerButtons buttons = FController.ButtonStatus(node);
        FLBReadOnly1->setVisible(buttons.ReadOnlyShown);
        FLBReadOnly1->SetCaption(buttons.ReadOnlyText);
        FLBReadOnly2->setVisible(buttons.ReadOnlyShown);
        FLBReadOnly2->SetCaption(buttons.ReadOnlyText);
    });
    connect(FPreviewPage, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == FCurrentPage)
            return;
        ApplicationRunGuarded([&] {
            // The page has changed already, so a refusal has to turn it back, with signals blocked
            // to keep this from running again. FCurrentPage still holds the page being left, and
            // SaveDescription needs that to recognise the description page.
            if (!CanLeaveNode()) {
                const QSignalBlocker block(FPreviewPage);
                FPreviewPage->setCurrentIndex(FCurrentPage);
                return;
            }
            FCurrentPage = index;
            FLBPosition->setVisible(index == 1 && FCBPreview->isChecked());
            // Preview and description are brought up to date when their page opens. Page 0 needs
            // nothing here, because SelectionChanged fills it whichever page is open.
            if (index == 1)
                ShowPreview();
            else if (index == 2)
                ShowDescription();
        });
    });
    connect(FCBPreview, &QCheckBox::toggled, this, [this](bool checked) {
        // Forgetting the text shown last makes ShowPreview convert it again when the box is ticked
        // once more; by then SelectionChanged has prepared the data anew.
        if (!checked)
            FLastRTFADCObj = nullptr;
        FLBPosition->setVisible(checked && FCurrentPage == 1);
        ApplicationRunGuarded([this] { SelectionChanged(); });
    });
    FPreviewMonitor->OnMouseMove = [this](const QPoint& point) { UpdatePosition(point); };
    // The clicked signal comes from the user and not from setChecked, so SubDoksClicked can put
    // the box back without being called again.
    connect(FCBSubDoks, &QCheckBox::clicked, this, [this](bool checked) {
        ApplicationRunGuarded([&] { SubDoksClicked(checked); });
    });
    connect(FBTExplorer, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ShowDocument(); }); });
    connect(FBTExplorerPreview, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ShowDocument(); }); });
    connect(FBTSaveAs, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { SaveDocumentAs(); }); });
    connect(FBTUeb, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { SaveDescription(false); }); });
    for (TBorlexButton* button : {FBTLocType1, FBTLocType2})
        connect(button, &QPushButton::clicked, this,
                [this] { ApplicationRunGuarded([this] { RegisterDescriptions(); }); });
    connect(FBTAlias, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (FController.Database())
                ExecuteEditAliasNamesDialog(*FController.Database(), this);
        });
    });
    connect(FButtonEnd, &QPushButton::clicked, this, [this] { close(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    CreateHintsAndTags();
}

void TADCMan::CreateHintsAndTags()
{
    FLBHint->SetCaption(LocalizedString(TextHint1) + u' ' + LocalizedString(TextHint2));
    FCBSubDoks->setText(LocalizedString(TextEnclosed));
    FPreviewPage->setTabText(0, LocalizedString(TextFolder) + u" / "_s + LocalizedString(TextDocument));
    FPreviewPage->setTabText(1, LocalizedString(TextPreview));
    FPreviewPage->setTabText(2, LocalizedString(TextDescription));
    FLV->setHeaderLabels({LocalizedString(TextName), LocalizedString(TextType),
                          LocalizedString(TextSize) + u" (KB)"_s, LocalizedString(TextDate)});
    FDocTreeView->setHeaderLabels({LocalizedString(TextFolder) + u" / "_s + LocalizedString(TextDocument)});
    FCBPreview->setText(LocalizedString(TextUpdatePreview));
    // Before an owner is set there is no name for the caption; SetPrimaryParams sets the title
    // later.
    if (FController.Database())
        setWindowTitle(FController.Caption());
}

void TADCMan::SetPrimaryParams(const QString& projectID, const QString& objectID, TWClass_Database* database,
                               TWOM_Elementar* databaseNode, const QString& displayName,
                               TADC_TreeEntryType linkLevel, bool readOnly)
{
    FDataBaseNode = databaseNode;
    // The controller goes first, because the caption and the answer of CanShowEnclosedObjects come
    // from what it takes over here.
    FController.SetPrimaryParams(projectID, objectID, database, displayName, linkLevel, readOnly);
    setWindowTitle(FController.Caption());
    FCBSubDoks->setEnabled(FController.CanShowEnclosedObjects());
}

// Decides whether the window can work on the selected object. With CallFromBaseEdit nothing is
// read, so the owner has to come through a call of SetPrimaryParams. Otherwise changes must be
// allowed, and the installed reader turns the object into keys, database, name, level and right to
// write. An answer that is not valid or names no database refuses the window.
bool TADCMan::AcceptWOMClass()
{
    if (CallFromBaseEdit)
        return true;
    if (!WOMClass() || !BorlexMethods().CheckAllowChange(false, true))
        return false;
    const TNodeReader& reader = NodeReaderHook.Current();
    const TADCManNode node = reader ? reader(WOMClass()) : TADCManNode{};
    if (!node.Valid || !node.Database)
        return false;
    // Kept for StructureChangesStored, which calls it with the sets whose trees were stored.
    FDocumentsChanged = node.DocumentsChanged;
    SetPrimaryParams(node.ProjectID, node.ObjectID, node.Database, WOMClass(), node.Name, node.LinkLevel,
                     node.ReadOnly);
    return true;
}

void TADCMan::InitAfterShow()
{
    // The window can be shown more than once, but the documents are read the first time only.
    // Reading them again would rebuild the tree and lose the selection.
    if (!FFirstActivate)
        return;
    FFirstActivate = false;
    LoadPrimaryDocuments();
}

// Chooses between the hint page and the work page. Without usable description types only a text is
// shown, no documents are read and FWorkPanel stays hidden. If just the database lacks the types,
// the register button appears too, and RegisterDescriptions calls this method again once there are
// some.
void TADCMan::LoadPrimaryDocuments()
{
    switch (FController.Start()) {
    case dms_NoTypesAnywhere:
        FNoLocTypesLabel->SetCaption(LocalizedString(TextNoTypesAnywhere));
        FNoLocTypesLabel->show();
        return;
    case dms_NoTypesInDatabase:
        FNoLocTypesLabel->SetCaption(LocalizedString(TextNoTypesInDatabase));
        FNoLocTypesLabel->show();
        FBTLocType1->show();
        FBTLocType1->setEnabled(FController.CanRegisterDescriptions());
        return;
    case dms_Work:
        break;
    }
    FHintPanel->hide();
    FWorkPanel->show();
    FBTLocType2->show();
    FBTLocType2->setEnabled(FController.CanRegisterDescriptions());
    FBTAlias->setVisible(FController.CanEditAliases());
    FBTAlias->setEnabled(FController.CanEditAliases());
    // Has to come before the tree is built, since the tree items take pointers to the nodes read
    // here.
    FController.LoadPrimaryDocuments();
    BuildPrimaryTree();
    FDocTreeView->setFocus();
    // The entry asked for by the command that opened this manager, once: a later opening from
    // another node starts at its own owner.
    const QString startID = ADCManagerStartFinderID();
    SetADCManagerStartFinderID(QString());
    const TWClass_DocumentStructureNode* start = FController.FindStartNode(startID);
    // Items are matched by the node pointer they carry. If there is no start node the loop does
    // not run, and the owner's node chosen by BuildPrimaryTree stays current.
    for (QTreeWidgetItemIterator it(FDocTreeView); start && *it; ++it) {
        if (GetNodeDocument(*it) == start) {
            FDocTreeView->setCurrentItem(*it);
            (*it)->setExpanded(true);
            break;
        }
    }
}

QTreeWidgetItem* TADCMan::AddObjectTreeNode(QTreeWidgetItem* parent, TWClass_DocumentsOfObject& set,
                                            const QString& text)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FDocTreeView);
    item->setText(0, text);
    item->setData(0, SetRole, QVariant::fromValue<void*>(&set));
    // The set chooses the image of its owner; the function passed turns the image's index into the
    // icon of the item.
    set.SetRootImageIndex([item](int32_t image) { item->setIcon(0, NodeIcon(image)); });
    return item;
}

void TADCMan::AddSetTree(QTreeWidgetItem* ownerNode, const TWClass_DocumentsOfObject& set)
{
    // The set walks its own structure and calls back with the entries. The item returned for an
    // entry is handed in again as the parent of what lies below it, so the document classes need
    // not know Qt's tree.
    set.GenTree(
        [](void* parent, const QString& text, int32_t image, TWClass_DocumentStructureNode* node) -> void* {
            auto* item = new QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent));
            item->setText(0, text);
            item->setIcon(0, NodeIcon(image));
            item->setData(0, NodeRole, QVariant::fromValue<void*>(node));
            return item;
        },
        ownerNode);
}

// Builds the tree of the primary owner from the set in memory. Besides the first loading, it
// serves after a failed transaction, when the set has been read again and the old items no longer
// fit its nodes.
void TADCMan::BuildPrimaryTree()
{
    TWClass_DocumentsOfObject* primary = FController.PrimarySet();
    if (!primary)
        return;
    // Clearing the tree changes the current item while old items vanish. The flag keeps the
    // selection and rename handlers out until the new tree stands, and FCurrentItem is then
    // emptied because its item is deleted.
    FInSelectionChange = true;
    FDocTreeView->clear();
    QTreeWidgetItem* root = AddObjectTreeNode(nullptr, *primary, FController.PrimaryNodeName());
    AddSetTree(root, *primary);
    root->setExpanded(true);
    if (root->childCount() > 0)
        root->child(0)->setExpanded(true);
    FInSelectionChange = false;
    FCurrentItem = nullptr;
    // Done with the flag off again, so that this selection runs SelectionChanged and fills the
    // pages.
    FDocTreeView->setCurrentItem(root);
}

// Null stands for three cases: no item, an owner's item, and an item whose role was emptied
// because its node is being deleted. Callers treat them alike as no entry.
TWClass_DocumentStructureNode* TADCMan::GetNodeDocument(const QTreeWidgetItem* node) const
{
    return node ? static_cast<TWClass_DocumentStructureNode*>(node->data(0, NodeRole).value<void*>()) : nullptr;
}

// Climbs from the item to the nearest owner. An entry below an enclosed object thus gets the set
// of that object and not the primary one, although the primary owner lies further up the same
// branch.
TWClass_DocumentsOfObject* TADCMan::GetNodeDocumentsOfObject(const QTreeWidgetItem* node) const
{
    for (; node; node = node->parent())
        if (auto* set = static_cast<TWClass_DocumentsOfObject*>(node->data(0, SetRole).value<void*>()))
            return set;
    return nullptr;
}

TWClass_DocumentItem* TADCMan::GetSelectedDocument() const
{
    const TWClass_DocumentStructureNode* node = GetNodeDocument(FDocTreeView->currentItem());
    return node && node->IsDocument() ? node->DocumentItem() : nullptr;
}

// Brings the buttons and pages in line with the current entry. It is called by the selection
// handler, and directly where the entry stays the same but its content or the preview setting has
// changed.
void TADCMan::SelectionChanged()
{
    TWClass_DocumentItem* item = GetSelectedDocument();
    TWClass_Database* database = FController.Database();
    // The follow-up steps run whatever preparing the document raised; then the error is shown.
    std::exception_ptr failure;
    if (item && database) {
        try {
            database->DOCUMENTS_LoadDocumentDescription(*item);
            if (FCBPreview->isChecked()) {
                // Data prepared earlier are dropped first, so that the preview is made from what
                // is prepared now.
                item->UnPrepareData();
                database->DOCUMENTS_ADCPrepare(*item, TADC_PrepareOption::AdcPo_RaiseException);
            }
        } catch (...) {
            failure = std::current_exception();
        }
    }
    ShowPreview();
    // Must run before ShowDescription, which takes the right to edit from the visible state of
    // FBTUeb set here.
    SetButtonStatus();
    FreeDescriptionEditor();
    if (FCurrentPage == 2)
        ShowDescription();
    ShowDocumentInfo(false);
    if (failure)
        std::rethrow_exception(failure);
}

void TADCMan::SetButtonStatus()
{
    const TWClass_DocumentStructureNode* node = GetNodeDocument(FDocTreeView->currentItem());
    const TDocumentManagerButtons buttons = FController.ButtonStatus(node);
    FBTSaveAs->setEnabled(buttons.SaveAs);
    FBTNewDoc->setEnabled(buttons.NewDocument);
    FBTNewFolder->setEnabled(buttons.NewFolder);
    FBTDel->setEnabled(buttons.Delete);
    FBTExchange->setEnabled(buttons.Exchange);
    FBTOLE->setEnabled(buttons.EditInProgram);
    if (QTreeWidgetItem* current = FDocTreeView->currentItem()) {
        const bool renamable = CanRenameNode(current);
        // Whether an item can be renamed is settled when it becomes current. New flags would be
        // reported as a changed item and reach NodeRenamed, hence the blocked signals.
        const QSignalBlocker block(FDocTreeView);
        current->setFlags(renamable ? current->flags() | Qt::ItemIsEditable : current->flags() & ~Qt::ItemIsEditable);
    }
    FBTUeb->setVisible(buttons.ApplyVisible);
    FLBReadOnly1->setVisible(buttons.ReadOnlyShown);
    FLBReadOnly1->SetCaption(buttons.ReadOnlyText);
    FLBReadOnly2->setVisible(buttons.ReadOnlyShown);
    FLBReadOnly2->SetCaption(buttons.ReadOnlyText);
}

// A document shows the information panel, a folder the list of its entries, and an owner's node
// neither. keepType leaves the icon and the type line as they are, for calls made after the data
// of the shown document were read again.
void TADCMan::ShowDocumentInfo(bool keepType)
{
    QTreeWidgetItem* current = FDocTreeView->currentItem();
    const TWClass_DocumentStructureNode* node = GetNodeDocument(current);
    const TWClass_DocumentItem* item = GetSelectedDocument();
    if (item) {
        FLVPanel->hide();
        const TDocumentManagerInfo info = FController.DocumentInfo(*item);
        if (!keepType) {
            // The node is not null here, since GetSelectedDocument answers a document only when
            // the current item has a node.
            const QIcon icon = NodeIcon(node->ClassImageIndex());
            FIconImage->setPixmap(icon.pixmap(32, 32));
            FIconImage->setVisible(!icon.isNull());
            FLBInfoType->SetCaption(info.TypeName);
        }
        FLBStore->SetCaption(info.Place);
        FLBAlias->SetCaption(info.Alias);
        FLBSize->SetCaption(info.Size);
        FLBDate->SetCaption(info.Date);
        FLBGuid->SetCaption(info.Guid);
        FBTExplorer->setEnabled(info.CanShow);
        FBTExplorerPreview->setVisible(info.CanShow);
        FBTOLE->setText(info.EditCaption);
        // In a button's text the ampersand marks the shortcut letter; a tooltip has no shortcut,
        // so the mark is taken out. From "&Edit" the tooltip gets "Edit".
        FBTOLE->setToolTip(QString(info.EditCaption).remove(u'&'));
        FInfoPanel->show();
        return;
    }
    FInfoPanel->hide();
    FBTExplorerPreview->hide();
    if (node && node->IsFolder()) {
        FillFolderList(*node);
        FLVPanel->show();
    } else {
        FLVPanel->hide();
    }
}

void TADCMan::FillFolderList(const TWClass_DocumentStructureNode& folder)
{
    FRows = FController.FolderRows(folder);
    ShowFolderRows();
}

void TADCMan::ShowFolderRows()
{
    // Clearing and filling the list would otherwise call the handler that updates the read-only
    // notes. Updates are off meanwhile, so that the lines appear together.
    const QSignalBlocker block(FLV);
    FLV->setUpdatesEnabled(false);
    FLV->clear();
    for (const TDocumentManagerRow& row : FRows) {
        auto* line = new QTreeWidgetItem(FLV);
        line->setText(0, row.Name);
        line->setText(1, row.Type);
        line->setText(2, row.Size);
        line->setText(3, row.Date);
        line->setIcon(0, NodeIcon(row.Image));
        line->setData(0, NodeRole, QVariant::fromValue<void*>(row.Node));
    }
    FLV->setUpdatesEnabled(true);
}

void TADCMan::ShowPreview()
{
    FLBPosition->SetCaption(QString());
    TWClass_DocumentItem* item = GetSelectedDocument();
    // The rich-text view is used only with the preview page open, the data prepared and the
    // preview switched on. Choosing RTF documents on the other pages therefore costs no
    // conversion, and without data the drawn monitor takes over.
    const bool rtf = FCurrentPage == 1 && item && item->IsRTF() && item->ADC_DATA && FCBPreview->isChecked();
    if (rtf) {
        FPreviewMonitor->hide();
        FPreviewRichEdit->show();
        // Remembers whose text the view holds, so that coming back to the page does not convert it
        // again. Only the pointer is compared: where a document's data change or the document is
        // freed, the field has to be set to null, or the old text would stay.
        if (item != FLastRTFADCObj) {
            // Latin-1 turns each byte into the character with the same number, so the escapes in
            // the RTF reach the converter unchanged.
            RTFTextToRichEdit(QString::fromLatin1(item->ADC_DATA->Data()), *FPreviewRichEdit->document());
            FLastRTFADCObj = item;
        }
        return;
    }
    FPreviewRichEdit->hide();
    FPreviewMonitor->show();
    FPreviewMonitor->SetDocument(item, FCBPreview->isChecked());
}

void TADCMan::UpdatePosition(const QPoint& point)
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    if (!FPreviewMonitor->WorldPoint(point, x, y, width, height)) {
        FLBPosition->SetCaption(QString());
        return;
    }
    FLBPosition->SetCaption(LocalizedString(TextWidth) + u": "_s + QString::number(width) + u"  "_s +
                            LocalizedString(TextHeight) + u": "_s + QString::number(height) + u"    "_s +
                            LocalizedString(TextPosition) + u"  X: "_s + QString::number(x) + u"  Y: "_s +
                            QString::number(y));
}

// The editor, the copy of the values and the document they belong to are given up together,
// because SaveDescription relies on all three. Call it before the document or its record is freed.
// A second call does no harm, as deleting a null pointer does nothing.
void TADCMan::FreeDescriptionEditor()
{
    delete FEditNote;
    FEditNote = nullptr;
    FDescriptionShown.reset();
    FDescriptionItem = nullptr;
    if (FLBMaskName)
        FLBMaskName->SetCaption(QString());
}

// Builds the editor for the current document's description. It needs the loaded record, the type
// definitions, the table structure found through ADC_DESC and the registration of masks; if one is
// missing the page stays empty. When no mask is found, the table's descriptor serves as the
// caption.
void TADCMan::ShowDescription()
{
    FreeDescriptionEditor();
    TWClass_DocumentItem* item = GetSelectedDocument();
    TWClass_Database* database = FController.Database();
    TWClass_ObjectTypeDefinitions* definitions =
        database && database->WDODatabase() ? database->WDODatabase()->DatabaseOTD() : nullptr;
    if (!item || !item->ADC_DESCRecord || !definitions)
        return;
    // The dictionaries of this one description type are loaded before its table structure is
    // looked up below.
    definitions->LoadObjectTypeDictionaries(database, item->ADC_DESC(), {}, {},
                                            TWClass_ObjectTypeDefinitions::dilopt_CheckObjectTypeInstalled);
    const QString tableDescriptor =
        definitions->TableStructureDescByType(DescriptionTableType, false, -1, item->ADC_DESC());
    TWClass_TableStructure* structure = definitions->TableStructureByDescriptor(tableDescriptor);
    TWClass_InputMaskRegistration* masks = TWClass_InputMaskRegistration::Installed();
    if (tableDescriptor.isEmpty() || !structure || !masks)
        return;
    TWClass_Mask* mask = masks->LoadBorlexMask(tableDescriptor);
    // The right to edit is read from the apply button. isVisible is true only if the parents are
    // shown as well, so this works because the description page is already open when the method is
    // called.
    const bool editable = FBTUeb->isVisible() && FBTUeb->isEnabled();
    FEditNote = TBorlexMaskEditor::CreateBorlexPanelDS(FEditPanel, false, editable, mask, tableDescriptor,
                                                       item->ADC_DESCRecord.get(), structure);
    FEditNote->show();
    FDescriptionItem = item;
    FDescriptionShown = TW_Borlex::CreateRoot<TWClass_Record>();
    // The editor writes straight into the document's record, so a copy of the first values is
    // needed. SaveDescription compares with it to find changes and restores from it when the user
    // declines.
    FDescriptionShown->AssignValues(*item->ADC_DESCRecord);
    const TWClass_LocalizeStrings* caption = mask ? mask->CaptionLocalizeStrings() : nullptr;
    FLBMaskName->SetCaption(caption ? caption->GetUIString(UserLanguage()) : tableDescriptor);
}

// Stores what was changed in the description. True means that the caller may go on, which includes
// no change at all and a user who declined to save. False, after a syntax error or a failed write,
// keeps the user at the entry. ask is false for the apply button and true on leaving.
bool TADCMan::SaveDescription(bool ask)
{
    if (FCurrentPage != 2 || !FEditNote)
        return true;
    // The document whose description the editor shows (the tree may show the next one already).
    TWClass_DocumentItem* item = FDescriptionItem;
    TWClass_Database* database = FController.Database();
    if (!item || !database || !item->ADC_DESCRecord)
        return true;
    // Checked before the input is posted, so that faulty input does not get into the record on
    // this way.
    if (!FEditNote->Controller().CheckSyntax(false))
        return false;
    FEditNote->Controller().PostDataEdit();
    // The editor writes into the record without marking it: a change is what differs from the
    // values shown first.
    const TWClass_Record& record = *item->ADC_DESCRecord;
    // The larger count is taken so that values present in just one of the records are compared
    // too. With 5 and 7 values the comparison runs from index 0 to 6.
    const qsizetype values = std::max(record.ValueCount(), FDescriptionShown ? FDescriptionShown->ValueCount() : 0);
    if (FDescriptionShown && record.CompareRecord(*FDescriptionShown, 0, values - 1))
        return true;
    // Marks the record for the update. The ways on that end well, declined or stored, set it back
    // to trst_read; after a failed write the mark stays, and so does the input.
    item->ADC_DESCRecord->SetRecordState(trst_update);
    if (ask && MessageDialogText(LocalizedString(TextSaveChanges), LocalizedString(TextDescription), {mbYes, mbNo},
                                 mbYes, mtConfirmation) != mrYes) {
        // Not saved: the description is again what the database holds.
        if (FDescriptionShown)
            item->ADC_DESCRecord->AssignValues(*FDescriptionShown);
        item->ADC_DESCRecord->SetRecordState(trst_read);
        return true;
    }
    try {
        database->DOCUMENTS_HandleDescription(tecmd_update, *item);
        item->ADC_DESCRecord->SetRecordState(trst_read);
        // The stored values are the new base for comparison. Without this, leaving the entry after
        // pressing apply would ask about the same change again.
        FDescriptionShown->AssignValues(*item->ADC_DESCRecord);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
        return false;
    }
    return true;
}

// Asked before the selection, the page or the entries change. Both steps may show dialogs and
// write to the database. The description comes first, and if it holds the user back, the question
// about the other program is not put.
bool TADCMan::CanLeaveNode()
{
    return SaveDescription(true) && CheckOLEEditEnd();
}

// Graphics, RTF documents and maps open in windows of this program. Other types are put out as a
// file and opened with the program linked to them, after which the file is watched by its time
// until CheckOLEEditEnd settles it.
void TADCMan::OpenInProgram()
{
    TWClass_DocumentItem* item = GetSelectedDocument();
    TWClass_Database* database = FController.Database();
    if (!item || !database || !CanLeaveNode())
        return;
    if (IsGraphicDocumentFileType(item->ADC_TYPE()) || item->IsRTF() || item->IsVEZOMap()) {
        OpenInOwnWindow(*item, *database);
        return;
    }
    const QString fileName = database->DOCUMENTS_ADCPrepareOLE(*item, false);
    // A file that would itself run is opened only after a clear yes; the preset button is no.
    if (IsRunnableDocumentFile(fileName) &&
        MessageDialogText(LocalizedStringFmt(TextRunsProgram, {item->ADC_NAME()}), LocalizedString(TextShowDocument),
                          {mbYes, mbNo}, mbNo, mtWarning) != mrYes) {
        // The file of a document stored in the database was put out just for this opening and can
        // go. For other documents the file is the document itself and has to stay.
        if (item->StoredInDB())
            QFile::remove(fileName);
        return;
    }
    if (!ShowDocumentItem(fileName, false)) {
        MessageBoxTextAt(LocalizedStringFmt(5845, {QString(u'.' + item->ADC_TYPE())}), LocalizedString(TextShowDocument),
                         mtError, -1, -1);
        if (item->StoredInDB())
            QFile::remove(fileName);
        return;
    }
    // From here on the document counts as open in another program, and CanLeaveNode asks about it
    // until CheckOLEEditEnd clears FOLEADCObject. The time kept is compared later to find out
    // whether the file was changed.
    FOLEADCObject = item;
    FOLEFileName = fileName;
    FOLEFileAge = QFileInfo(fileName).lastModified();
}

void TADCMan::OpenInOwnWindow(TWClass_DocumentItem& item, TWClass_Database& database)
{
    if (item.IsVEZOMap()) {
        // A map is not loaded from here: an open map window is told to rebuild, otherwise the map
        // command is started. In both cases the manager closes.
        const bool mapOpen = BorlexMethods().FindMethodForm(CWT_VEZO) != nullptr;
        PostBorlexMessage({bmc_StartMethod, mapOpen ? CWT_RebuildVEZO : CWT_VEZO, {}});
        close();
        return;
    }
    const TMethodIdent method = item.IsRTF() ? CWT_ADCRTF : CWT_GrfMain;
    // The window's own answer to the load tells nothing here (the RTF editor gives none): the
    // document went over when its window is open; a load that fails raises.
    TADC_MethodStarter starter(WOMClass());
    starter.StartMethod(item, database, method);
    // If no window of the method is open, the document did not go over, and the manager stays open
    // with it.
    if (!BorlexMethods().FindMethodForm(method))
        return;
    PostBorlexMessage({bmc_StartMethod, method, {}});
    close();
}

// Settles a document that was opened in another program; without one the answer is true at once.
// False means that the editing goes on or its result could not be stored, and then FOLEADCObject
// and the file stay as they are for the next attempt.
bool TADCMan::CheckOLEEditEnd()
{
    TWClass_DocumentItem* item = FOLEADCObject;
    TWClass_Database* database = FController.Database();
    if (!item || !database)
        return true;
    // The program's state cannot be known: the user tells whether it still edits the file.
    const QString question = LocalizedStringFmt(TextBeingEdited, {item->ADC_NAME()}) + u'\n' +
                             LocalizedString(TextCloseTheProgram) + u"\n\n"_s + LocalizedString(TextProgramGone);
    // OK sends the user back to close the other program, so the entry is not left. Any other
    // answer says that the program is gone, and only then is the file looked at.
    if (MessageDialogText(question, LocalizedString(TextCloseCaption), {mbOK, mbCancel}, mbOK, mtInformation) == mrOk)
        return false;
    const QFileInfo file(FOLEFileName);
    // Any other time counts as a change, also an earlier one. A file that no longer exists counts
    // as unchanged.
    const bool changed = file.exists() && file.lastModified() != FOLEFileAge;
    // Emptying FOLEADCObject is what ends the editing; without it, leaving an entry would put the
    // question again. removeFile is passed as true only for documents stored in the database.
    const auto finish = [this](bool removeFile) {
        if (removeFile)
            QFile::remove(FOLEFileName);
        FOLEADCObject = nullptr;
        FOLEFileName.clear();
    };
    // Here the other program has already written into the document's own file. The manager just
    // reads it again if it changed, and the file is kept.
    if (!item->StoredInDB()) {
        if (changed) {
            item->UnPrepareData();
            database->DOCUMENTS_ADCPrepare(*item, {});
            ShowPreview();
            ShowDocumentInfo(true);
        }
        finish(false);
        return true;
    }
    if (!changed) {
        finish(true);
        return true;
    }
    // Yes writes the edited file back, no removes it together with its changes, and cancel leaves
    // everything as it was, so that the question returns at the next leaving.
    switch (MessageDialogText(LocalizedStringFmt(TextStoreChanges, {item->ADC_NAME()}), LocalizedString(TextConfirmation),
                              {mbYes, mbNo, mbCancel}, mbYes, mtConfirmation)) {
    case mrYes: {
        QFile edited(FOLEFileName);
        if (!edited.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = edited.readAll();
        edited.close();
        try {
            // The edited file is removed only after the database has taken its bytes. After a
            // refusal or an error it still exists, and the user can try again without losing the
            // work.
            if (!database->DOCUMENTS_UpdateDocumentData(*item, bytes, GetFileDate(FOLEFileName)))
                return false;
        } catch (const std::exception& error) {
            ApplicationShowException(error);
            return false;
        }
        finish(true);
        // The data held by the document are still those from before the editing. They are dropped
        // and prepared again, and the preview is shown anew from them.
        item->UnPrepareData();
        database->DOCUMENTS_ADCPrepare(*item, {});
        FLastRTFADCObj = nullptr;
        ShowPreview();
        ShowDocumentInfo(true);
        return true;
    }
    case mrNo:
        finish(true);
        return true;
    default:
        return false;
    }
}

// Ticking the box asks for the levels and hangs the enclosed owners below the primary one.
// Clearing it stores the changed trees and takes those owners away again.
void TADCMan::SubDoksClicked(bool checked)
{
    if (FInSubDoksClick)
        return;
    // The dialogs below run an event loop of their own, in which another click could arrive; the
    // flag turns it away. The scope guard resets it on every way out, an exception included.
    FInSubDoksClick = true;
    const auto done = qScopeGuard([this] { FInSubDoksClick = false; });
    if (!CanLeaveNode()) {
        // The box already shows its new state when the click is reported, so a refusal has to set
        // it back.
        FCBSubDoks->setChecked(!checked);
        return;
    }
    if (!checked) {
        // HideEnclosedObjects drops the sets of the enclosed owners, so changes in their trees
        // have to be stored before that.
        SaveStructureChanges();
        QTreeWidgetItem* root = FDocTreeView->topLevelItem(0);
        if (!root)
            return;
        // The owner's node becomes current before items are deleted, so that the pages no longer
        // show a document from a set that is about to go.
        FDocTreeView->setCurrentItem(root);
        // The first child is the primary owner's own tree and stays; enclosed owners were added
        // behind it. With children 0 to 3, the loop removes 3, 2 and 1.
        while (root->childCount() > 1)
            delete root->takeChild(root->childCount() - 1);
        // Comes after the items are deleted, because they carry pointers into the sets dropped
        // here.
        FController.HideEnclosedObjects();
        return;
    }
    TDlg_ADCSubParams dialog(this);
    dialog.InitialType = FController.PrimaryLinkObjType();
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted) {
        FCBSubDoks->setChecked(false);
        return;
    }
    const TDocumentManagerSubParams params = dialog.Params();
    QTreeWidgetItem* root = FDocTreeView->topLevelItem(0);
    if (!root)
        return;
    // The function makes the item of an owner found and the entries below it. The item returned
    // serves as the parent for owners enclosed in that one, so the levels nest in the tree as they
    // do in the data.
    const int found = FController.ShowEnclosedObjects(
        params, root, [this](void* parent, TWClass_DocumentsOfObject& set, const QString& name) -> void* {
            QTreeWidgetItem* node = AddObjectTreeNode(static_cast<QTreeWidgetItem*>(parent), set, name);
            AddSetTree(node, set);
            return node;
        });
    if (found == 0)
        MessageBoxTextAt(LocalizedString(params.AllObjects ? TextNoFurtherObjects : TextNoSubObjectsWithDocuments),
                         LocalizedString(TextEnclosed), mtInformation, -1, -1);
}

void TADCMan::RegisterDescriptions()
{
    TWClass_Database* database = FController.Database();
    if (!database || !ExecuteRegisterDocDescDialog(*database, QString(), this))
        return;
    // From the hint page the owner's documents are read now, so that none of them looks lost.
    if (FHintPanel->isVisible() && FController.Start() == dms_Work) {
        FNoLocTypesLabel->hide();
        FBTLocType1->hide();
        LoadPrimaryDocuments();
    }
}

void TADCMan::ShowDocument()
{
    TWClass_DocumentItem* item = GetSelectedDocument();
    if (item && FController.Database())
        FController.Database()->DOCUMENTS_DisplayDocument(*item);
}

void TADCMan::SaveDocumentAs()
{
    TWClass_DocumentItem* item = GetSelectedDocument();
    QString fileName;
    if (!item || !FController.Database() || !DocumentSaveFileDialog(item->GetFileSaveFilter(), fileName))
        return;
    FController.Database()->DOCUMENTS_SaveAs(*item, fileName);
}

// Writes the changed trees in one transaction and reports them only after the commit. If the
// transaction raises, StructureChangesStored is not reached, so the sets stay marked and a later
// call tries again.
void TADCMan::SaveStructureChanges()
{
    TWClass_Database* database = FController.Database();
    if (!database || !FController.StructureChanged())
        return;
    std::vector<const TWClass_DocumentsOfObject*> written;
    database->WDODatabase()->WDO_RunInTransaction([&] { written = FController.WriteStructureChanges(); });
    StructureChangesStored(written);
}

// The part of storing that follows the commit, also used by DeleteEntry and DropOn, which run
// transactions of their own. The sets lose their mark and are reported through FDocumentsChanged
// if it is set. The refresh of object data and of an open graphics window is left out when nothing
// was written.
void TADCMan::StructureChangesStored(const std::vector<const TWClass_DocumentsOfObject*>& written)
{
    FController.StructureChangesWritten(written, [this](const TWClass_DocumentsOfObject& changed) {
        if (FDocumentsChanged)
            FDocumentsChanged(changed);
    });
    if (written.empty())
        return;
    ObjDataChanged();
    if (auto* graphics = dynamic_cast<TGRF_MAIN*>(BorlexMethods().FindMethodForm(CWT_GrfMain)))
        graphics->ADCDataChanged(FController.Database());
}

// Decides whether the window may close. First the entry has to be left, then the changed trees are
// stored. The answer turns to true only at the end of the guarded steps, so a refusal or an error
// on the way leaves it false.
bool TADCMan::CanDestroyMethod()
{
    // A failure on the way keeps the window open with what it has not saved.
    bool allowed = false;
    ApplicationRunGuarded([&] {
        if (!CanLeaveNode())
            return;
        SaveStructureChanges();
        const TWClass_DocumentStructureNode* node = GetNodeDocument(FDocTreeView->currentItem());
        if (node) {
            // Remembers the entry by its finder id, since the node itself goes with this window.
            // The queued code then lets the main window select the entry in its own tree. With an
            // owner's node current there is no entry to pass on.
            SetADCManagerLastFinderID(TDocumentManagerController::FinderID(*node));
            BorlexMethodHandler().StartupMethods().push_front({SelectDocumentEntryCode, 0});
        }
        allowed = true;
    });
    return allowed;
}

void TADCMan::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
}

// Chooses the help page by the current entry. An owner's node and the root folder of a structure
// share 1984, other folders have 2015, and for a document the open page decides: 2019 information,
// 2020 preview, 2021 description.
int32_t TADCMan::GetHelpID() const
{
    const QTreeWidgetItem* current = FDocTreeView->currentItem();
    const TWClass_DocumentStructureNode* node = GetNodeDocument(current);
    if (!node)
        return 1984;
    if (node->IsFolder())
        return node->DocumentStructure() && node->DocumentStructure()->RootNode() == node ? 1984 : 2015;
    switch (FCurrentPage) {
    case 1:
        return 2020;
    case 2:
        return 2021;
    default:
        return 2019;
    }
}

// ---- Editing commands

QTreeWidgetItem* TADCMan::AddDocumentNode(QTreeWidgetItem* folder, TWClass_DocumentsOfObject& set,
                                          int32_t documentID)
{
    // The document must already be in the set; only its entry in the folder tree and its tree item
    // are made here. An unknown id or a parent item without a node gives null before anything is
    // added.
    TWClass_DocumentItem* item = set.FindADCObjectByID(documentID);
    TWClass_DocumentStructureNode* folderNode = GetNodeDocument(folder);
    if (!item || !folderNode)
        return nullptr;
    TWClass_DocumentStructureNode* node = set.DocumentStructure()->AddDocument(folderNode, documentID);
    const QSignalBlocker block(FDocTreeView);
    auto* treeNode = new QTreeWidgetItem(folder);
    treeNode->setText(0, item->ADC_NAME());
    treeNode->setIcon(0, NodeIcon(item->GetTreeViewImageIndex()));
    treeNode->setData(0, NodeRole, QVariant::fromValue<void*>(node));
    return treeNode;
}

void TADCMan::NewDocument()
{
    QTreeWidgetItem* folder = FDocTreeView->currentItem();
    const TWClass_DocumentStructureNode* folderNode = GetNodeDocument(folder);
    TWClass_DocumentsOfObject* set = GetNodeDocumentsOfObject(folder);
    TWClass_Database* database = FController.Database();
    // CanLeaveNode stands last because it may ask the user and write data; the plain checks before
    // it spare that when nothing can be added anyway.
    if (!folderNode || !folderNode->IsFolder() || !set || !database || !CanLeaveNode())
        return;
    QList<int32_t> ids;
    TAddedGraphic graphic;
    // A negative answer ends the command without a change. Otherwise the ids hold the documents
    // added, which can be more than one, and each gets an entry in the folder.
    if (ExecuteAddDocumentDialog(*database, *set, nullptr, &ids, this, &graphic) < 0)
        return;
    QTreeWidgetItem* last = nullptr;
    for (int32_t id : ids)
        if (QTreeWidgetItem* added = AddDocumentNode(folder, *set, id))
            last = added;
    FController.MarkStructureChanged(*set);
    folder->setExpanded(true);
    // Of several new documents the last one that got an item becomes current.
    if (last)
        FDocTreeView->setCurrentItem(last);
    FDocTreeView->setFocus();
    // Comes last, because the offer opens the tree's current document, and that has to be the new
    // graphic by now.
    if (graphic.IsGraphic && graphic.WasNewGraphic)
        OfferGraphicEditing();
}

void TADCMan::OfferGraphicEditing()
{
    auto* graphics = dynamic_cast<TGRF_MAIN*>(BorlexMethods().FindMethodForm(CWT_GrfMain));
    if (!graphics)
        return;
    // The new graphic lives in the archive from now on: its unsaved page goes.
    graphics->RemoveActGraphicPage();
    if (MessageDialogText(LocalizedString(TextContinueGraphic), LocalizedString(TextAddDocument),
                          {mbYes, mbNo}, mbYes, mtConfirmation) == mrYes)
        OpenInProgram();
}

void TADCMan::NewFolder()
{
    QTreeWidgetItem* folder = FDocTreeView->currentItem();
    TWClass_DocumentStructureNode* folderNode = GetNodeDocument(folder);
    TWClass_DocumentsOfObject* set = GetNodeDocumentsOfObject(folder);
    if (!folderNode || !folderNode->IsFolder() || !set || !CanLeaveNode())
        return;
    const QString name = LocalizedString(TextNewFolder);
    TWClass_DocumentStructureNode* node = set->DocumentStructure()->AddFolder(folderNode, name);
    QTreeWidgetItem* treeNode = nullptr;
    {
        // Filling the item would be reported as a change and reach NodeRenamed before the folder
        // is ready.
        const QSignalBlocker block(FDocTreeView);
        treeNode = new QTreeWidgetItem(folder);
        treeNode->setText(0, name);
        treeNode->setIcon(0, NodeIcon(node->ClassImageIndex()));
        treeNode->setData(0, NodeRole, QVariant::fromValue<void*>(node));
    }
    FController.MarkStructureChanged(*set);
    folder->setExpanded(true);
    // Selecting the folder runs SelectionChanged, and SetButtonStatus in it gives the item its
    // editable flag. New tree items do not have this flag, and editItem below could not open an
    // editor without it.
    FDocTreeView->setCurrentItem(treeNode);
    FDocTreeView->setFocus();
    if (CanRenameNode(treeNode))
        FDocTreeView->editItem(treeNode);
}

void TADCMan::ReplaceDocument()
{
    QTreeWidgetItem* current = FDocTreeView->currentItem();
    TWClass_DocumentStructureNode* node = GetNodeDocument(current);
    TWClass_DocumentItem* old = GetSelectedDocument();
    TWClass_DocumentsOfObject* set = GetNodeDocumentsOfObject(current);
    TWClass_Database* database = FController.Database();
    if (!node || !old || !set || !database || !CanLeaveNode())
        return;
    TAddedGraphic graphic;
    // With the old document passed, the dialog replaces that one instead of adding to the folder,
    // and the answer is the id of the new document, or negative if nothing was replaced.
    const int32_t id = ExecuteAddDocumentDialog(*database, *set, old, nullptr, this, &graphic);
    if (id < 0)
        return;
    TWClass_DocumentItem* replacement = set->FindADCObjectByID(id);
    // The old document is gone from the database; the description editor and the preview let go of
    // its item before it leaves the set, and its node takes the new id.
    FreeDescriptionEditor();
    FPreviewMonitor->SetDocument(nullptr, false);
    FLastRTFADCObj = nullptr;
    set->DocumentItems()->FreeCollectionItem(old);
    node->SetDocumentID(id);
    FController.MarkStructureChanged(*set);
    if (replacement) {
        const QSignalBlocker block(FDocTreeView);
        current->setText(0, replacement->ADC_NAME());
        current->setIcon(0, NodeIcon(replacement->GetTreeViewImageIndex()));
    }
    FDocTreeView->setFocus();
    // The same tree item stays current, so the view reports no change, and the pages have to be
    // refreshed by a direct call.
    SelectionChanged();
    ShowDocumentInfo(true);
    if (graphic.IsGraphic && graphic.WasNewGraphic)
        OfferGraphicEditing();
}

void TADCMan::DeleteEntry()
{
    QTreeWidgetItem* current = FDocTreeView->currentItem();
    TWClass_DocumentStructureNode* node = GetNodeDocument(current);
    TWClass_DocumentsOfObject* set = GetNodeDocumentsOfObject(current);
    TWClass_Database* database = FController.Database();
    QTreeWidgetItem* parent = current ? current->parent() : nullptr;
    // An owner's item has no node and so cannot be deleted here. The parent is needed because it
    // takes over the selection.
    if (!node || !parent || !set || !database || !CanLeaveNode())
        return;
    if (node->IsDocument()) {
        TWClass_DocumentItem* item = node->DocumentItem();
        if (!item)
            return;
        if (FController.DocumentUsedInMethod(item->ADC_ID())) {
            MessageBoxTextAt(LocalizedStringFmt(TextDocumentInUse, {item->ADC_NAME(), LocalizedString(TextEditGraphic)}),
                             LocalizedString(TextDelete), mtInformation, -1, -1);
            return;
        }
        if (MessageDialogText(LocalizedStringFmt(TextDeleteDocument, {item->ADC_NAME()}),
                              LocalizedString(TextConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            return;
        FreeDescriptionEditor();
        // The database goes first: if it raises, the set and the tree still hold the document. The
        // description editor was given up before, since it works on the document's record.
        database->DOCUMENTS_DeleteDocument(*item);
        if (FLastRTFADCObj == item)
            FLastRTFADCObj = nullptr;
        FPreviewMonitor->SetDocument(nullptr, false);
        {
            const QSignalBlocker block(FDocTreeView);
            // The node goes with the document below. With the role emptied, GetNodeDocument
            // answers null for this item and no handler follows a stale pointer until the item is
            // deleted.
            current->setData(0, NodeRole, QVariant());
        }
        set->DeleteADCObject(item);
        FController.MarkStructureChanged(*set);
        // The parent is selected while the item still exists, since the selection handler receives
        // it as the previous one. If the current item were deleted, the view would choose a
        // neighbour by itself.
        FDocTreeView->setCurrentItem(parent);
        delete current;
        return;
    }
    if (!node->IsFolder())
        return;
    TWClass_DocumentStructure& structure = *set->DocumentStructure();
    // The ids are collected before anything is deleted. They serve three times: one document in
    // use stops the whole command, their number goes into the question, and after the commit the
    // documents are freed by them.
    std::vector<int32_t> ids;
    structure.GetChildDocuments(node, ids);
    for (int32_t id : ids) {
        if (FController.DocumentUsedInMethod(id)) {
            MessageBoxTextAt(LocalizedString(TextFolderInUse), LocalizedString(TextDelete), mtInformation, -1, -1);
            return;
        }
    }
    QString question = LocalizedStringFmt(TextDeleteFolder, {node->NodeName()});
    if (!ids.empty())
        question += u"\r\n"_s + LocalizedStringFmt(TextFolderDocuments, {static_cast<int32_t>(ids.size())});
    if (MessageDialogText(question, LocalizedString(TextConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    {
        const QSignalBlocker block(FDocTreeView);
        current->setData(0, NodeRole, QVariant());
    }
    FDocTreeView->setCurrentItem(parent);
    FLastRTFADCObj = nullptr;
    FPreviewMonitor->SetDocument(nullptr, false);
    // The documents and the folder go together: a failure leaves the archive as it was.
    std::vector<const TWClass_DocumentsOfObject*> written;
    try {
        database->WDODatabase()->WDO_RunInTransaction([&] {
            for (int32_t id : ids)
                if (TWClass_DocumentItem* item = set->FindADCObjectByID(id))
                    database->DOCUMENTS_DeleteDocument(*item);
            // The folder belongs to its parent collection and is freed through it. The node
            // pointer must not be used after this.
            if (TW_Borlex* siblings = node->ParentBorlex())
                siblings->FreeCollectionItem(node);
            FController.MarkStructureChanged(*set);
            // Written inside the transaction, so that the tree without the folder is committed
            // together with the deletion of its documents.
            written = FController.WriteStructureChanges();
        });
    } catch (...) {
        // The tree in memory lost the folder; the stored one still holds it.
        database->DOCUMENTS_HandleStructure(tecmd_select, *set);
        // After reading, the tree in memory equals the stored one, so the set loses its mark. The
        // empty function is passed because nothing has changed for others.
        FController.StructureChangesWritten({set}, {});
        BuildPrimaryTree();
        throw;
    }
    // The documents leave memory only after the commit. Up to that point the transaction could
    // still fail, and the rebuilt tree would need them.
    for (int32_t id : ids)
        if (TWClass_DocumentItem* item = set->FindADCObjectByID(id))
            set->DocumentItems()->FreeCollectionItem(item);
    delete current;
    StructureChangesStored(written);
}

// Owners' nodes, automatic entries, entries that are read-only or in use, and anything in a
// database opened read-only keep their names. The lock of the folder tree counts for folders only,
// so a document inside a locked tree can still be renamed.
bool TADCMan::CanRenameNode(const QTreeWidgetItem* treeNode) const
{
    const TWClass_DocumentStructureNode* node = GetNodeDocument(treeNode);
    if (!node || !(node->IsFolder() || node->IsDocument()) || node->IsAutoNode)
        return false;
    if (FController.Database() && FController.Database()->OpensReadOnly())
        return false;
    bool inUse = false;
    if (FController.IsStructureNodeReadOnly(*node, inUse))
        return false;
    return !(node->IsFolder() && FController.IsFolderStructureLocked(node->DocumentsOfObject(), node));
}

void TADCMan::NodeRenamed(QTreeWidgetItem* treeNode)
{
    TWClass_DocumentStructureNode* node = GetNodeDocument(treeNode);
    TWClass_DocumentsOfObject* set = GetNodeDocumentsOfObject(treeNode);
    if (!node || !set)
        return;
    // Blanks at the end are cut, so "Plan  " becomes "Plan". If nothing is left, the folder or
    // document gets the localized word for untitled in square brackets, and an entry without a
    // name cannot arise here.
    QString name = treeNode->text(0);
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    if (name.isEmpty())
        name = u'[' + LocalizedString(TextUntitled) + u']';
    if (name != treeNode->text(0)) {
        // Putting the corrected text into the item would report another change and call this
        // method again.
        const QSignalBlocker block(FDocTreeView);
        treeNode->setText(0, name);
    }
    // A folder's name is part of the tree, so marking the set is enough and it is stored with the
    // tree later. A document's name is a field of the document and is written to the database at
    // once, after the right to write has been checked.
    if (node->IsFolder()) {
        if (name == node->NodeName())
            return;
        node->SetNodeName(name);
        FController.MarkStructureChanged(*set);
        return;
    }
    TWClass_DocumentItem* item = node->DocumentItem();
    if (!item || name == item->ADC_NAME())
        return;
    TWClass_Database* database = FController.Database();
    if (database) {
        // Without the right to write documents the entry keeps its name.
        try {
            database->WDODatabase()->USERRIGHTS_CheckWrite(dbw_Documents);
        } catch (...) {
            const QSignalBlocker block(FDocTreeView);
            treeNode->setText(0, item->ADC_NAME());
            throw;
        }
    }
    item->SetADC_NAME(name);
    FController.MarkStructureChanged(*set);
    if (database)
        database->DOCUMENTS_HandleDocumentData(tecmd_update, *item, item->ADC_FILE().isEmpty());
}

void TADCMan::keyPressEvent(QKeyEvent* event)
{
    // Lets F2 rename the current entry when a key press reaches the window, even if the tree
    // itself does not have the focus. Combinations with Alt or Ctrl are left to the base class;
    // Shift makes no difference.
    if (event->key() == Qt::Key_F2 && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        QTreeWidgetItem* current = FDocTreeView->currentItem();
        if (current && CanRenameNode(current)) {
            FDocTreeView->editItem(current);
            return;
        }
    }
    TBorlexMethodForm::keyPressEvent(event);
}

bool TADCMan::eventFilter(QObject* watched, QEvent* event)
{
    if (!FDocTreeView || watched != FDocTreeView->viewport())
        return TBorlexMethodForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Qt derives the drag-enter event from the drag-move event, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        QTreeWidgetItem* target = FDocTreeView->itemAt(drag->position().toPoint());
        // Only entries dragged from this tree are taken. What is dragged is the tree's current
        // item, so no data have to be read from the event. An empty place or an owner's node gives
        // a null target, which CanDropOn has to judge.
        const bool allowed = drag->source() == FDocTreeView &&
                             FController.CanDropOn(GetNodeDocument(FDocTreeView->currentItem()), GetNodeDocument(target));
        if (allowed)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QTreeWidgetItem* target = FDocTreeView->itemAt(drop->position().toPoint());
        // The manager moves the entry; the view moves nothing by itself.
        drop->setDropAction(Qt::IgnoreAction);
        // Accepted with the ignore action set: the drop counts as handled, but the view, which
        // removes dragged rows after a move action, leaves them in place.
        drop->accept();
        ApplicationRunGuarded([&] { DropOn(target); });
        return true;
    }
    default:
        return TBorlexMethodForm::eventFilter(watched, event);
    }
}

// Moves the current entry onto the target in four steps: the rules and questions, the move in
// memory, the same move of the tree item, and, between two owners, the writing. False means that
// nothing was moved.
bool TADCMan::DropOn(QTreeWidgetItem* target)
{
    QTreeWidgetItem* source = FDocTreeView->currentItem();
    TWClass_DocumentStructureNode* sourceNode = GetNodeDocument(source);
    TWClass_DocumentStructureNode* targetNode = GetNodeDocument(target);
    if (!source || !target || !FController.CanDropOn(sourceNode, targetNode) || !CanLeaveNode())
        return false;
    TWClass_DocumentsOfObject* sourceSet = sourceNode->DocumentsOfObject();
    TWClass_DocumentsOfObject* targetSet = targetNode->DocumentsOfObject();
    // A folder takes its documents along, so a single one that a command window works on holds the
    // whole folder back.
    if (sourceNode->IsFolder() && sourceSet && sourceSet->DocumentStructure()) {
        std::vector<int32_t> ids;
        sourceSet->DocumentStructure()->GetChildDocuments(sourceNode, ids);
        for (int32_t id : ids) {
            if (FController.DocumentUsedInMethod(id)) {
                MessageBoxTextAt(LocalizedString(TextMoveFolderInUse), LocalizedString(TextMove), mtInformation, -1, -1);
                return false;
            }
        }
    }
    const bool otherSet = sourceSet != targetSet;
    if (otherSet) {
        const auto ownerText = [this](QTreeWidgetItem* item) {
            // Looks for the nearest item that carries a set, like GetNodeDocumentsOfObject, and
            // takes its text. The question thus names both owners as the tree shows them.
            for (; item; item = item->parent())
                if (item->data(0, SetRole).value<void*>())
                    return item->text(0);
            return QString();
        };
        if (MessageDialogText(LocalizedStringFmt(TextChangeLink, {ownerText(source), ownerText(target)}),
                              LocalizedString(TextConfirmation), {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
            return false;
    }
    // Has to be found out before MoveNode changes the source's parent. Afterwards a target folder
    // would be the parent in every case, and the item would go to the first place where the last
    // one is meant.
    const bool ontoOwnParent = targetNode->IsFolder() && TDocumentManagerController::ParentNode(*sourceNode) == targetNode;
    const QList<int32_t> ids = FController.MoveNode(*sourceNode, *targetNode);
    {
        const QSignalBlocker block(FDocTreeView);
        // Taking the current item out makes the view choose another one for a moment. The handlers
        // must not follow it, since the tree and the nodes do not agree until the item is back in.
        FInSelectionChange = true;
        QTreeWidgetItem* oldParent = source->parent();
        // The item is moved by the same rule that MoveNode applies to the nodes: to the first
        // place in its own parent, to the end of another folder, or in front of a document. If the
        // two differed, the tree would show another order than the one stored.
        oldParent->takeChild(oldParent->indexOfChild(source));
        if (targetNode->IsFolder()) {
            if (ontoOwnParent)
                target->insertChild(0, source);
            else
                target->addChild(source);
            target->setExpanded(true);
        } else {
            QTreeWidgetItem* parent = target->parent();
            // The index is taken after the source has left the tree. With A, B, C, D and A dropped
            // on C, C now has index 1, and inserting there gives B, A, C, D.
            parent->insertChild(parent->indexOfChild(target), source);
        }
        FInSelectionChange = false;
    }
    FCurrentItem = nullptr;
    FDocTreeView->setCurrentItem(source);
    FDocTreeView->setFocus();
    // Within one owner only the order of the tree has changed, and the mark set by MoveNode lets
    // it be stored later. Between owners the links of the documents change in the database, so
    // links and trees are written now.
    if (otherSet && FController.Database()) {
        TProgressActionScope progress(TextDocumentManagement, 2, false);
        ProgressAction_SetActionTxtInc(LocalizedString(TextSave));
        // The links and both folder trees change together; the others hear of it after the commit.
        TWClass_Database& database = *FController.Database();
        std::vector<const TWClass_DocumentsOfObject*> written;
        try {
            database.WDODatabase()->WDO_RunInTransaction([&] {
                database.DOCUMENTS_ChangeDocumentsLinks(ids, *sourceSet, *targetSet);
                written = FController.WriteStructureChanges();
            });
        } catch (...) {
            // The trees in memory hold the move; the stored ones do not.
            database.DOCUMENTS_HandleStructure(tecmd_select, *sourceSet);
            database.DOCUMENTS_HandleStructure(tecmd_select, *targetSet);
            // Both sets were just read back, so neither has anything to store. The tree is then
            // rebuilt, because its items still show the move and point to nodes from before the
            // reading.
            FController.StructureChangesWritten({sourceSet, targetSet}, {});
            BuildPrimaryTree();
            throw;
        }
        StructureChangesStored(written);
    }
    return true;
}
