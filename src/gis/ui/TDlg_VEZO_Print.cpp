/*
 * Lists the layouts that can carry one map, previews them and passes the chosen one to the printer
 * or the graphics window. ShowMapPrintDialog reads the document set, fills the dialog's unowned
 * pointers and builds the tree through FirstActivation before the modal loop starts. From then on
 * the tree's selection drives everything: HandleTVChange has CheckLayoutPreview put the map into a
 * layout when it is first needed, then switches the views. Print and edit commands come back from
 * the layout's page through FFrameHandler to HandlePropChange. The layouts belong to FQVLayouts,
 * while tree, thumbnails, paint box and page only refer to them.
 */
#include "gis/ui/TDlg_VEZO_Print.h"

#include "database/model/TW_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentHooks.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/ui/TDlg_VEZO_PrintTemplate.h"
#include "commands/TW_MethodHandler.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "database/schema/TW_ProjectParams.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/thumbs/TQVLayoutTreeNodes.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gui/BorlexImages.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexImageList.h"
#include "logs/elements/TW_DrawVarPicture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOPrintDetail {

constexpr uint16_t TextPrintMap = 4192;
constexpr uint16_t TextCurrentTemplates = 4193;
constexpr uint16_t TextMoreTemplates = 4194;
constexpr uint16_t TextSelectLayoutHint = 4195;
constexpr uint16_t TextPageFormats = 4211;
constexpr uint16_t TextFullMap = 4212;
constexpr uint16_t TextCurrentMapView = 4213;
constexpr uint16_t TextRecalculation = 1494;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextHelp = 2684;
// Values for SpecialImageIndex of the tree's folders, not text ids like the block above.
constexpr int32_t ImageCurrentTemplates = 157;
constexpr int32_t ImagePageFormats = 60;
constexpr int32_t ImageFullMap = 185;
constexpr int32_t ImageCurrentMapView = 322;

// The folder node above a document node; none.
TWClass_DocumentStructureNode* ParentFolderNode(const TWClass_DocumentStructureNode& node)
{
    // The walk ends at the first structure node it meets. If that node is not a folder the result
    // is null, even when a folder lies further up.
    for (TW_Borlex* parent = node.ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (auto* folder = dynamic_cast<TWClass_DocumentStructureNode*>(parent))
            return folder->IsFolder() ? folder : nullptr;
    return nullptr;
}

// The archive source of a variable picture that shows the map document (by its name, or by "Map"
// before the map was assigned); none.
TWClass_PictureDataSource* MapPictureSource(TWClass_GraphicElementar* member, const TWClass_DocumentItem& mapADC)
{
    // A member of another class, or a null one, fails the cast and leaves source null, so callers
    // can pass every child of a frame without testing it.
    auto* picture = dynamic_cast<TWClass_DrawVarPicture*>(member);
    TWClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (!source || source->PictureType() != gpt_adc || source->VarPictureSource() != gvps_adc)
        return nullptr;
    // Upper and lower case do not count. For a map document named "Harbour" the macros "harbour"
    // and "MAP" both match, while "Harbour 2" does not.
    const QString macro = source->PictureSourceMacro();
    return macro.compare(mapADC.ADC_NAME(), Qt::CaseInsensitive) == 0 ||
                   macro.compare(u"Map"_s, Qt::CaseInsensitive) == 0
               ? source
               : nullptr;
}

// Looks at the frame's direct children and stops at the first match; one map picture is enough for
// GraphicForEditing to redirect the whole frame.
bool FrameShowsMap(const TWClass_GraphicGroup& frame, const TWClass_DocumentItem& mapADC)
{
    for (qsizetype j = 0; j < frame.ChildCount(); ++j)
        if (MapPictureSource(frame.ChildAt(j), mapADC))
            return true;
    return false;
}

// The variable pictures of the page's frames that show the map document show the print's map
// item.
void ShowMapInPictures(TWClass_Graphic& graphic, TWClass_DocumentItem& mapADC)
{
    // The list may be null; the loop condition tests it, so a graphic without objects is left as
    // it is.
    const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        // An element that is no group gives a null frame, and the inner loop then does not run.
        // The sources found receive the address of the caller's item, not a copy, so that item has
        // to stay alive while the page uses it.
        auto* frame = dynamic_cast<TWClass_GraphicGroup*>(objects->ElementAt(i));
        for (qsizetype j = 0; frame && j < frame->ChildCount(); ++j)
            if (TWClass_PictureDataSource* source = MapPictureSource(frame->ChildAt(j), mapADC))
                source->CurrentADCObject = &mapADC;
    }
}

} // namespace TDlgVEZOPrintDetail

// The map's own link supplies the keys, so the set describes the map's owner. The caller owns the
// set, and every item or node taken from it is valid only as long as the set lives.
std::unique_ptr<TWClass_DocumentsOfObject> ReadMapRootFolder(TWClass_Database& database,
                                                             const TWClass_DocumentItem& mapADC)
{
    auto set = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    set->PRJID = mapADC.ADCLink_PRJID();
    set->INVID = mapADC.ADCLink_INVID();
    // Keys and level have to be in the set before the read, which gets nothing else to tell it
    // whose documents are wanted. CheckLayoutPreview later passes the same level on to
    // VEZO_AssignMap.
    set->LinkType = ADCOwnerLevel(set->INVID);
    database.DOCUMENTS_ReadDocumentsOfObject(*set);
    return set;
}

// Builds the empty window only. No map is known yet, so the layouts wait for FirstActivation,
// which needs the pointers that ShowMapPrintDialog sets after construction.
TDlg_VEZO_Print::TDlg_VEZO_Print(QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDlgVEZOPrintDetail;
    setObjectName(u"TDlg_VEZO_Print"_s);
    setWindowTitle(LocalizedString(TextPrintMap));
    FQVLayouts = std::make_unique<TWClass_QVLayouts>();
    // Set while the collection is still empty, ahead of the folders that PreparePrintLayouts adds.
    FQVLayouts->ShowVEZOPrintLayouts = true;
    FFrameHandler = std::make_unique<TBorlexFrameHandler>();
    // Only property changes are taken from the layout's page. The handler captures this and is
    // owned by the dialog, so it ends with it.
    FFrameHandler->OnNotify = [this](uint16_t notification, uint16_t code, TW_Borlex*) {
        if (notification == fnt_PropertyChange)
            ApplicationRunGuarded([this, code] { HandlePropChange(code); });
    };

    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(u"HorSplitter"_s);
    splitter->setChildrenCollapsible(false);
    auto* left = new QSplitter(Qt::Vertical, splitter);
    left->setObjectName(u"LeftPanel"_s);
    left->setChildrenCollapsible(false);
    FTree = new QTreeWidget(left);
    FTree->setObjectName(u"QVLayoutsTree"_s);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    FTree->setHeaderLabels({LocalizedString(TextPrintMap)});
    FTree->header()->setVisible(false);
    auto* frameBox = new QWidget(left);
    frameBox->setObjectName(u"FrameBox"_s);
    auto* frameLayout = new QVBoxLayout(frameBox);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    FHint = new QLabel(LocalizedString(TextSelectLayoutHint), frameBox);
    FHint->setObjectName(u"LBHint"_s);
    FHint->setWordWrap(true);
    FHint->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    frameLayout->addWidget(FHint);
    // The cast is unchecked and holds because the frame class asked to create the page is the same
    // type.
    FLayoutPage = static_cast<TWFRM_VEZO_PrintLayout*>(FrameClassOf<TWFRM_VEZO_PrintLayout>().Create(frameBox));
    frameLayout->addWidget(FLayoutPage);
    FLayoutPage->setVisible(false);
    left->addWidget(FTree);
    left->addWidget(frameBox);

    auto* right = new QWidget(splitter);
    right->setObjectName(u"RightPanel"_s);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    FQVThumbView = new TQV_ThumbView(right);
    FQVThumbView->setObjectName(u"QVThumbView"_s);
    // Paint box and thumbnail view share the right panel; HandleTVChange shows one of them at a
    // time, so the box starts hidden.
    FGraphicBox = new TWL_GraphicPaintBox(right);
    FGraphicBox->setObjectName(u"GraphicBox"_s);
    FGraphicBox->setVisible(false);
    rightLayout->addWidget(FQVThumbView);
    rightLayout->addWidget(FGraphicBox);
    splitter->addWidget(left);
    splitter->addWidget(right);
    // Index 1 is the right panel: it takes the extra width when the window grows, and the tree
    // keeps its own.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout();
    FButtonOK = NewQVDialogButton(this, u"ButtonOK"_s, TextOK, QStyle::SP_DialogOkButton);
    FButtonHelp = NewQVDialogButton(this, u"ButtonHelp"_s, TextHelp, QStyle::SP_DialogHelpButton);
    buttons->addStretch(1);
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonHelp);
    layout->addLayout(buttons);

    // OK only closes the dialog. Printing is started from the layout's page.
    connect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // User clicks and setCurrentItem calls both arrive here, so code that wants another preview
    // just selects a node.
    connect(FTree, &QTreeWidget::itemSelectionChanged, this,
            [this] { ApplicationRunGuarded([this] { HandleTVChange(); }); });
    // A double click on a thumbnail selects the matching tree node, and the selection signal then
    // changes the preview. The object's layout is looked up first, its folder only when there is
    // no layout.
    connect(FQVThumbView, &QListWidget::doubleClicked, this, [this](const QModelIndex& index) {
        ApplicationRunGuarded([this, index] {
            const TQVThumbObject object = FQVThumbView->ObjectOf(FQVThumbView->item(index.row()));
            if (QTreeWidgetItem* node = object.Layout ? NodeOf(object.Layout) : NodeOf(object.Folder))
                FTree->setCurrentItem(node);
        });
    });
    // Near full screen.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    // Multiplied before divided, to keep the integer result exact: an available area of 1920 by
    // 1040 gives a window of 1728 by 936. The splitter below then gets 576 and 1152.
    resize(screen.width() * 9 / 10, screen.height() * 9 / 10);
    splitter->setSizes({width() / 3, width() * 2 / 3});
    // The layout's page takes a third of the left side.
    left->setSizes({height() * 2 / 3, height() / 3});
}

// The detaching has to happen in this body: the members FQVLayouts and FFrameHandler are destroyed
// right after it, while the child widgets live on until the base class deletes them. A view still
// holding a layout would then point to freed memory.
TDlg_VEZO_Print::~TDlg_VEZO_Print()
{
    // The views let go of the tree's layouts before the tree goes.
    FQVThumbView->ClearQVObject();
    FGraphicBox->SetBorlexGraphic(nullptr);
    FLayoutPage->SetLayoutEntry(nullptr, 0, nullptr);
    FTree->clear();
}

void TDlg_VEZO_Print::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    // After ShowMapPrintDialog the flag is already down and nothing happens here. The call serves
    // a dialog that is shown without having been activated before.
    if (FFirstActivate)
        ApplicationRunGuarded([this] { FirstActivation(); });
}

// Everything that can rule the dialog out is tested before the form is created, so a false result
// for these reasons leaves nothing to clean up.
bool TDlg_VEZO_Print::ShowMapPrintDialog(TWClass_VEZO_Map& map, TWClass_DocumentItem& mapADC, QWidget* parent)
{
    using namespace TDlgVEZOPrintDetail;
    TWClass_Database* database = map.Database();
    if (!database)
        return false;
    // Declared ahead of the dialog's guard on purpose: locals are destroyed in reverse order, so
    // the dialog goes first and its pointers into the set stay valid to its end.
    std::unique_ptr<TWClass_DocumentsOfObject> set = ReadMapRootFolder(*database, mapADC);
    const TWClass_DocumentStructureNode* node = set->FindDocumentNode(mapADC.ADC_ID());
    TWClass_DocumentStructureNode* folder = node ? ParentFolderNode(*node) : nullptr;
    if (!folder)
        return false;
    auto* dialog = CreateBorlexForm<TDlg_VEZO_Print>(parent ? parent : ActiveProgramForm());
    // Deletes the dialog on every way out, also by an exception, instead of leaving it to its
    // parent.
    const auto free = qScopeGuard([dialog] { delete dialog; });
    // The four pointers must be set before FirstActivation, which returns without building the
    // tree when map or document item is missing.
    dialog->FBorlexMap = &map;
    dialog->FMapADC = &mapADC;
    dialog->FDocumentsOfObject = set.get();
    dialog->FMapFolder = folder;
    // The tree is built before the dialog shows: its progress window would otherwise serve the
    // dialog's events while half of it is there.
    ApplicationRunGuarded([dialog] { dialog->FirstActivation(); });
    // Accepted comes from the OK button and also from HandlePropChange, which accepts the dialog
    // once EditGraphic is done.
    return dialog->exec() == QDialog::Accepted;
}

void TDlg_VEZO_Print::FirstActivation()
{
    // Lowered before any work, so the show event that follows does not build the tree a second
    // time, even if this run returns early or throws.
    FFirstActivate = false;
    if (!FBorlexMap || !FMapADC)
        return;
    {
        // Two steps, one announced before the map is prepared and one before the layouts. The
        // inner block ends the progress before the tree is filled.
        TProgressActionScope progress(TDlgVEZOPrintDetail::TextPrintMap, 2, false);
        ProgressAction_SetActionTxtInc(LocalizedString(TDlgVEZOPrintDetail::TextRecalculation));
        // The map comes before the layouts, because the archive templates are calculated with it
        // while PreparePrintLayouts runs.
        FBorlexMap->PrepareDrawBorlexClass(FMapADC, FBorlexMap->Database());
        FBorlexMap->InPrintPreview = true;
        ProgressAction_SetActionTxtInc(LocalizedString(TDlgVEZOPrintDetail::TextRecalculation));
        PreparePrintLayouts();
    }
    // The nodes refer to layouts of FQVLayouts, so the tree is filled only after all folders are
    // complete.
    FTree->clear();
    for (const auto& root : FQVLayouts->LayoutFolders())
        AddQVLayoutFolderNode(*FTree, nullptr, *root);
    FTree->expandAll();
    // Switched on only now, when the layouts have been read and the tree stands.
    FQVThumbView->SetUseThreads(true);
    // Selecting the first root runs HandleTVChange and so produces the first preview. With no
    // roots the window stays with the hint.
    if (QTreeWidgetItem* first = FTree->topLevelItem(0))
        FTree->setCurrentItem(first);
}

// Adds the folders in a fixed order: stored templates, configured templates, page formats. The
// stored templates get the map here; the others wait for CheckLayoutPreview.
void TDlg_VEZO_Print::PreparePrintLayouts()
{
    using namespace TDlgVEZOPrintDetail;
    // While the templates are prepared, document preparation builds no maps of its own.
    SetMapPrintPreparationRunning(true);
    // Clears the switch also when a step throws. It sets false rather than an earlier value, so
    // this preparation must not be nested in another one.
    const auto running = qScopeGuard([] { SetMapPrintPreparationRunning(false); });

    TWClass_QVLayoutFolder* templates = FQVLayouts->AddRootFolder(LocalizedString(TextCurrentTemplates));
    templates->SpecialImageIndex = ImageCurrentTemplates;
    AddTemplatesOfMapFolder(*templates);

    // The folder's layout files are read at once, not by the loaders of the thumbnails.
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr) {
        // LoadInThreads is static and thus shared by every layout in the program. The old value is
        // put back at the end of this block, by exception too, before the page formats are made.
        const bool inThreads = TWClass_QVLayout::LoadInThreads;
        TWClass_QVLayout::LoadInThreads = false;
        const auto restore = qScopeGuard([inThreads] { TWClass_QVLayout::LoadInThreads = inThreads; });
        // A null result means there is no such folder to show; the dialog then simply goes without
        // that branch.
        if (TWClass_QVLayoutFolder* more = FQVLayouts->AddFolder(system->VEZOLayoutFolder()))
            more->FolderName = LocalizedString(TextMoreTemplates);
    }

    TWClass_QVLayoutFolder* formats = FQVLayouts->AddRootFolder(LocalizedString(TextPageFormats));
    formats->SpecialImageIndex = ImagePageFormats;
    TWClass_QVLayoutFolder* fullMap = formats->AddSubFolder(LocalizedString(TextFullMap), qvlft_folder);
    fullMap->SpecialImageIndex = ImageFullMap;
    // The argument separates the two sets of pages: false here for the full map, true below for
    // the current view.
    fullMap->AddVEZOFormatLayouts(false);
    TWClass_QVLayoutFolder* currentView = formats->AddSubFolder(LocalizedString(TextCurrentMapView), qvlft_folder);
    currentView->SpecialImageIndex = ImageCurrentMapView;
    currentView->AddVEZOFormatLayouts(true);
}

// Turns the graphics stored beside the map into entries that are fully calculated at once. One bad
// template costs only its own entry, since each is handled in its own try blocks.
void TDlg_VEZO_Print::AddTemplatesOfMapFolder(TWClass_QVLayoutFolder& folder)
{
    TWClass_Database* database = FBorlexMap->Database();
    if (!database || !FMapFolder || !FDocumentsOfObject)
        return;
    // Ids are collected first, as their number is the length of the progress. Only direct children
    // count; documents in subfolders are not taken.
    std::vector<int32_t> ids;
    for (qsizetype i = 0; i < FMapFolder->ChildCount(); ++i)
        if (const TWClass_DocumentStructureNode* child = FMapFolder->Child(i); child && child->IsDocument())
            ids.push_back(child->DocumentID());
    TProgressActionScope progress(1997, int32_t(ids.size()), false);
    const QString mapID = QString::number(FMapADC->ADC_ID());
    for (const int32_t id : ids) {
        TWClass_DocumentItem* item = FDocumentsOfObject->FindADCObjectByID(id);
        if (!item)
            continue;
        // Stepped before the type test, so documents of other types move the progress too. With
        // five documents found and two of them templates, it still advances five times.
        ProgressAction_SetActionTxtInc(item->ADC_NAME());
        // Blanks and case are ignored: " wgf " is accepted, "PDF" is passed over.
        const QString type = item->ADC_TYPE().trimmed();
        if (type.compare(u"WGF"_s, Qt::CaseInsensitive) != 0 && type.compare(u"WLO"_s, Qt::CaseInsensitive) != 0)
            continue;
        // Preparation loads content into the item, so it works on a copy and the set's own item
        // stays as it was read. Whatever is not handed to the entry goes with the copy at the end
        // of the pass.
        std::unique_ptr<TW_Borlex> copy = item->CreateCopy();
        auto* prepared = dynamic_cast<TWClass_DocumentItem*>(copy.get());
        if (!prepared)
            continue;
        // The RaiseException option is what makes a failed preparation arrive in the catch below.
        try {
            database->DOCUMENTS_ADCPrepare(*prepared, TADC_PrepareOptions(TADC_PrepareOption::AdcPo_RaiseException) |
                                                          TADC_PrepareOption::AdcPo_GraphicDisplay);
        } catch (const std::exception&) {
            // A template that cannot be prepared is left out.
            continue;
        }
        // The content is a variant; get_if gives null when it holds something else, and such a
        // document is skipped.
        auto* content = std::get_if<std::unique_ptr<TW_Borlex>>(&prepared->ADC_PRDATA);
        auto* graphic = content ? dynamic_cast<TWClass_Graphic*>(content->get()) : nullptr;
        if (!graphic)
            continue;
        auto entry = std::make_shared<TWClass_QVLayout>();
        try {
            // False drops the template silently, whereas an exception lists it with its message.
            if (!graphic->VEZO_RefreshMap(FBorlexMap, mapID, true))
                continue;
            graphic->CalcAllDraw();
            // The copy owns the graphic up to here, so a throw in the refresh or calculation still
            // frees it. Release and take belong together: without the release, copy and entry
            // would both delete it.
            content->release();
            entry->TakeGraphic(std::unique_ptr<TWClass_Graphic>(graphic));
            // Points to the set's item, since the copy ends with this pass. A set ADCObject also
            // marks the entry as an archive template for CheckLayoutPreview and GraphicForEditing.
            entry->ADCObject = item;
            entry->FileName = item->ADC_NAME();
            entry->VEZOPrintCalculated = true;
        } catch (const std::exception& e) {
            // Listed with its message, without a page.
            entry = std::make_shared<TWClass_QVLayout>();
            // A fresh entry replaces the half-filled one, so it has neither graphic nor ADCObject.
            // HandleTVChange shows the message in place of the page.
            entry->LoadException = GetErrorMessageText(e, false);
            entry->FileName = item->ADC_NAME();
        }
        folder.AddLayout(std::move(entry));
    }
}

QTreeWidgetItem* TDlg_VEZO_Print::NodeOf(const TWClass_QVLayout* layout) const
{
    return QVNodeOfLayout(*FTree, layout);
}

QTreeWidgetItem* TDlg_VEZO_Print::NodeOf(const TWClass_QVLayoutFolder* folder) const
{
    return QVNodeOfFolder(*FTree, folder);
}

// The tree allows a single selection, so the first item is the only one. Null tells
// HandlePropChange that there is nothing to print or edit.
TWClass_QVLayout* TDlg_VEZO_Print::SelectedLayout() const
{
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    return selected.isEmpty() ? nullptr : QVLayoutOfNode(selected.first());
}

// Brings the right panel, the layout's page, the hint and the title in line with the selected
// node. The views drop their old object first, then exactly one of three cases applies: layout,
// folder or no selection.
void TDlg_VEZO_Print::HandleTVChange()
{
    using namespace TDlgVEZOPrintDetail;
    FQVThumbView->ClearQVObject();
    QApplication::processEvents();
    // Read after the pending events have run, since these can change the selection.
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    QTreeWidgetItem* node = selected.isEmpty() ? nullptr : selected.first();
    QString addition;
    FLayoutPage->SetLayoutEntry(nullptr, 0, nullptr);
    if (TWClass_QVLayout* layout = QVLayoutOfNode(node)) {
        addition = layout->FileName;
        if (TWClass_Graphic* graphic = layout->WGraphic()) {
            // Must come before the paint box gets the graphic, so that the page appears with the
            // map already in it.
            CheckLayoutPreview(*layout);
            FGraphicBox->SetBorlexGraphic(graphic);
            FGraphicBox->setVisible(true);
            // The longer side of the page is passed on: 210 by 297 gives 297, and 420 by 297 gives
            // 420.
            FLayoutPage->SetLayoutEntry(layout, std::max(graphic->GetPageSizeX(), graphic->GetPageSizeY()),
                                        FFrameHandler.get());
            FLayoutPage->setVisible(true);
            FHint->setVisible(false);
        } else {
            FGraphicBox->SetBorlexGraphic(nullptr);
            FGraphicBox->setVisible(false);
            FLayoutPage->setVisible(false);
            // A template that failed shows why.
            FHint->setText(layout->LoadException);
            FHint->setVisible(true);
        }
        FQVThumbView->setVisible(false);
    } else if (TWClass_QVLayoutFolder* folder = QVFolderOfNode(node)) {
        // The layouts are calculated before the thumbnail view receives the folder, so its
        // pictures show the map.
        BuildFolderPreview(*folder);
        addition = folder->SourceName;
        FQVThumbView->SetQVObject(folder);
        FQVThumbView->setVisible(true);
        FGraphicBox->setVisible(false);
        FLayoutPage->setVisible(false);
        FHint->setText(LocalizedString(TextSelectLayoutHint));
        FHint->setVisible(true);
    } else {
        FQVThumbView->setVisible(false);
        FGraphicBox->setVisible(false);
        FLayoutPage->setVisible(false);
    }
    const QString caption = LocalizedString(TextPrintMap);
    // For a layout file named "A4" the title is the caption, three spaces and "(A4)"; without an
    // addition it is the caption alone.
    setWindowTitle(addition.isEmpty() ? caption : caption + u"   ("_s + addition + u')');
}

// Covers only the folder's own layouts. Children without a layout are passed over, so the pages of
// a subfolder are calculated when that subfolder or one of its pages is selected.
void TDlg_VEZO_Print::BuildFolderPreview(TWClass_QVLayoutFolder& folder)
{
    std::vector<TWClass_QVLayout*> layouts;
    for (const TWClass_QVLayoutFolder::TChild& child : folder.FolderObjects())
        if (child.Layout)
            layouts.push_back(child.Layout.get());
    TProgressActionScope progress(1997, int32_t(layouts.size()), false);
    for (TWClass_QVLayout* layout : layouts) {
        ProgressAction_SetActionTxtInc(layout->GetUserClassName());
        CheckLayoutPreview(*layout);
    }
}

// Can be called on every selection: the work is done once for each layout, and later calls return
// at the test.
void TDlg_VEZO_Print::CheckLayoutPreview(TWClass_QVLayout& layout)
{
    TWClass_Graphic* graphic = layout.WGraphic();
    if (layout.ADCObject || layout.VEZOPrintCalculated || !graphic || !FBorlexMap || !FMapADC ||
        !FDocumentsOfObject)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors are stacked, so each set needs its restore, also when the calculation
    // throws.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    graphic->VEZO_AssignMap(nullptr, FMapADC, FDocumentsOfObject->LinkType);
    // A generated page's frame reads no archive (it has no object-manager node here): its pictures
    // get the print's map item, which the refresh then binds.
    TDlgVEZOPrintDetail::ShowMapInPictures(*graphic, *FMapADC);
    graphic->VEZO_RefreshMap(FBorlexMap, QString::number(FMapADC->ADC_ID()), true);
    // Calculated after the map is bound, because the drawing depends on it.
    graphic->CalcAllDraw();
    ++FCalculatedLayouts;
    QApplication::processEvents();
    FGraphicBox->update();
    // The thumbnail is drawn anew with the map; the entry's graphic stays (it is no file to load).
    graphic->QView_ClearThumb();
    // Marked last: if a step above throws, the layout stays unmarked and the next selection tries
    // again.
    layout.VEZOPrintCalculated = true;
}

// Printing leaves the dialog open for further layouts. Editing closes it when EditGraphic returns
// true, while a cancelled question keeps it open.
void TDlg_VEZO_Print::HandlePropChange(uint16_t code)
{
    TWClass_QVLayout* layout = SelectedLayout();
    if (!layout)
        return;
    if (code == qvpc_MapPrint)
        layout->Print(true, QString(), QString());
    else if (code == qvpc_MapEditGraphic && EditGraphic(*layout))
        accept();
}

// The caller gets a graphic of its own, so changes made in the graphics window do not reach the
// layout in the tree. Null means the layout has no page or no map document is set.
std::unique_ptr<TWClass_Graphic> TDlg_VEZO_Print::GraphicForEditing(TWClass_QVLayout& layout) const
{
    TWClass_Graphic* graphic = layout.WGraphic();
    if (!graphic || !FMapADC)
        return nullptr;
    auto copy = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Written to bytes and read back, which gives a copy that shares no objects with the original.
    copy->LoadFromBytes(graphic->SaveToBytes());
    copy->SetIsLayout(false);
    copy->SetIsQuickLayout(false);
    // The pages made here read no archive; in the graphics window their map frames read the
    // map's owner: the object, the project or the database the map belongs to.
    if (layout.ADCObject)
        return copy;
    // The owner's level decides how much of the link each map frame needs; frames without the map
    // keep their parameters.
    const TADC_TreeEntryType level = ADCOwnerLevel(FMapADC->ADCLink_INVID());
    const TWClass_GraphicObjects* objects = copy->GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        auto* frame = dynamic_cast<TWClass_SObjectFrame*>(objects->ElementAt(i));
        if (!frame || !TDlgVEZOPrintDetail::FrameShowsMap(*frame, *FMapADC))
            continue;
        TWClass_SObjectFrameParams* params = frame->FrameParams();
        // The link is filled from the outside in. A map of project 12 gets the database name,
        // project id 12 and WLSCon_Project, but no INVID; a map of the database stops after the
        // name, and only a map of an object gets all three.
        params->ProjectParams()->SetPrjDatabaseName(FMapADC->ADCLink_DatabaseName());
        if (level == AdcTet_Database) {
            params->SetConnectionType(WLSCon_Database);
            continue;
        }
        params->ProjectParams()->SetPrjID(FMapADC->ADCLink_PRJID());
        if (level == AdcTet_Project) {
            params->SetConnectionType(WLSCon_Project);
        } else {
            params->SetINVID(FMapADC->ADCLink_INVID());
            params->SetConnectionType(WLSCon_Data);
        }
    }
    return copy;
}

TWClass_DocumentItem* TDlg_VEZO_Print::AddTemplateToDocuments(TWClass_Graphic& graphic, const QString& name)
{
    TWClass_Database* database = FBorlexMap ? FBorlexMap->Database() : nullptr;
    if (!database || !FDocumentsOfObject || !FMapFolder || !FMapADC)
        return nullptr;
    const int32_t id = AddGraphicAsDocument(*database, *FDocumentsOfObject, *FMapFolder, graphic, name);
    // A negative id means that no document was stored.
    if (id < 0)
        return nullptr;
    // The archive's dialog keeps the stored item in the set it wrote into.
    return FDocumentsOfObject->FindADCObjectByID(id);
}

// The result says whether the dialog may close, not whether a window opened: false only without a
// graphic or after a cancelled question.
bool TDlg_VEZO_Print::EditGraphic(TWClass_QVLayout& layout)
{
    std::unique_ptr<TWClass_Graphic> graphic = GraphicForEditing(layout);
    if (!graphic)
        return false;
    auto* document = dynamic_cast<TWClass_DocumentItem*>(layout.ADCObject);
    bool asNewGraphic = false;
    if (!document) {
        // WGraphic cannot be null here, since GraphicForEditing would have returned nothing. The
        // file name stands in for an empty description.
        QString name = layout.WGraphic()->Description();
        if (name.isEmpty())
            name = layout.FileName;
        switch (AskTemplateUse(name)) {
        case vtu_Cancelled:
            return false;
        case vtu_NewGraphic:
            asNewGraphic = true;
            break;
        case vtu_NewDocument:
            // Set before storing, so the archived graphic carries the name as its description.
            graphic->SetDescription(name);
            document = AddTemplateToDocuments(*graphic, name);
            // A cancelled archive dialog stores nothing; the print dialog still closes.
            if (!document)
                return true;
            break;
        }
    }
    auto* window = dynamic_cast<TGRF_MAIN*>(BorlexMethodHandler().GraphicMethodNeeded());
    // Without a graphics window the copy is dropped, but a document stored just before remains in
    // the archive.
    if (!window)
        return true;
    if (window->IsQuickViewMode())
        window->QuickView_Off(false);
    // Its first calculation, as for every graphic read from the archive: the frames connect to
    // their owner and the pictures read their documents.
    graphic->CALC_Initialization();
    if (asNewGraphic) {
        // A new graphic that was never saved.
        graphic->IsNewGraph = true;
        graphic->IsBadGraph = true;
        window->ShowGraphicInstance(std::move(graphic));
    } else {
        graphic->IsNewGraph = false;
        graphic->IsBadGraph = false;
        window->LoadADCDocument(*document, std::move(graphic));
    }
    window->raise();
    window->activateWindow();
    return true;
}
