/*
 * Runs the map window: it turns a map document's bytes into a TWClass_VEZO_Map shown by one
 * TW_GisViewer and keeps legend, tool bar, tool windows, status line and tree selection in step
 * with it. RebuildMap frees the old map and starts the load; MapLoadEnded completes it from the
 * message loop, and until then FOnLoadingData holds most gestures back. User actions arrive
 * through ToolButtonClicked, LegendCommand and the Viewer handlers, which change map or viewer and
 * then refresh the controls. MapChanged compares the map with FBorlexMapOld, which is therefore
 * renewed after a load and a successful save.
 */
#include "gis/ui/window/TMethVEzoWindow.h"

#include "gis/ui/window/TDlgVEZOLayerPresentation.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentsOfObject.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "gis/formats/TEGISFormatConverter.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/map/TW_VEZO_LayerCrossSection.h"
#include "gis/map/TW_VEZO_LayerElementar.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_MapStartView.h"
#include "gis/map/TW_VEZO_QuickSearchParams.h"
#include "gis/query/TW_VEZO_Behavior.h"
#include "gis/query/TW_VEZO_BehaviorPleSubMap.h"
#include "gis/query/TW_VEZO_BehaviorSelection.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "gis/query/TW_VEZO_ObjectMethod.h"
#include "gis/query/TW_VEZO_SingleObjectMethods.h"
#include "gis/tools/agency/TEGIS_PlenkSearchBRG.h"
#include "gis/ui/TDlgVEZOCrossSectionView.h"
#include "gis/ui/TDlgVEZOOpenTMS.h"
#include "gis/ui/TDlgVEZOOpenWMS.h"
#include "gis/ui/TDlgVEZOSearchInPolygon.h"
#include "gis/ui/TDlg_VEZO_Print.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gis/ui/VEZOVectorExportFormats.h"
#include "gis/ui/tools/TDlgVEZOAttributeTable.h"
#include "gis/ui/tools/TDlgVEZODistance.h"
#include "gis/ui/tools/TDlgVEZODragDropHelper.h"
#include "gis/ui/tools/TDlgVEZOGoogleSearch.h"
#include "gis/ui/tools/TDlgVEZOInfoTool.h"
#include "gis/ui/tools/TDlgVEZOOpenElevationTool.h"
#include "gis/ui/tools/TDlgVEZORasterInterpol.h"
#include "gis/ui/tools/TDlgVEZOSetCenterPoint.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkCompareLayers.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkInterpol.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchAdress.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchBRG.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchBlatt.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchMNR.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkSubMap.h"
#include "gis/ui/window/TBorlexMiniMapPanel.h"
#include "gis/ui/window/TBorlexVEZOScaleBar.h"
#include "gis/ui/window/TDlgVEZOCompareLayerDisplay.h"
#include "gis/window/IBorlexMapNode.h"
#include "graphicswindow/ui/portal/BorlexPortalDisplay.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/TBorlexCxNumericEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TDlgGetName.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/objecttypes/TTableTypeSet.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace TMethVEzoWindowDetail {

// Also the threshold of the fold: Splitter_TOCMoved folds the legend when it is dragged to this
// width or below, and a smaller stored width is raised to it.
constexpr int LegendMinimumWidth = 160;
// Screen pixels, not map units: ShowWholeMap divides them by the zoom, so the margin looks equally
// wide for a small and a large map.
constexpr double WholeMapMarginPixels = 16;
// The main window's message that closes a command window.
constexpr uint16_t CloseMethodCode = 48;
constexpr uint16_t TextMapsModul = 4846;
constexpr uint16_t TextReadOnly = 4947;
constexpr uint16_t TextLegend = 1335;
constexpr uint16_t TextScale = 1120;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextInformation = 3876;
constexpr uint16_t TextSaveQuestion = 11576;
constexpr uint16_t TextReadOnlyNote = 11577;
constexpr uint16_t TextCloseDigitizingFirst = 11750;
constexpr uint16_t TextStorePositionQuestion = 11751;
constexpr uint16_t TextPlenkSuffix = 11264;
// "The map does not contain a Borlex layer. A search for measurement points is not possible."
constexpr uint16_t TextNoQueryLayer = 5046;
constexpr uint16_t TextAddLayerNeedsMap = 11822;
// The object commands a click of the object-data method runs on a cross-section layer's
// documents and that shows the selection in the object details.
constexpr int32_t CrossSectionDocumentMethod = 56;
constexpr int32_t PortalDisplayMethod = 18;
// How long the end of an edit keeps a click from starting a new one (the rest of a double click).
constexpr int DoubleClickMilliseconds = 300;
constexpr uint16_t TextLayerMode = 11578;
constexpr uint16_t TextFormatNotSupported = 10976;
constexpr uint16_t TextGroupMode = 11579;
constexpr uint16_t TextLayerColumn = 11580;
constexpr uint16_t TextSelected = 11581;
constexpr uint16_t TextMapProperties = 4939;
constexpr uint16_t TextPreferences = 1545;
constexpr uint16_t TextCoordinateSystem = 8563;
// The codes the property frames of the map settings, the layers and the preferences report.
constexpr uint16_t PropertyChangeRepaint = 307;
constexpr uint16_t PropertyChangePreferences = 308;
constexpr uint16_t PropertyChangeMiniMap = 309;
constexpr uint16_t PropertyChangeCoordinateSystem = 310;
constexpr uint16_t PropertyChangeOverlays = 311;
constexpr uint16_t PropertyChangeActiveLayer = 312;
constexpr uint16_t TextQuickSearch = 8164;
constexpr uint16_t TextShowLegend = 4879;
constexpr uint16_t TextHideLegend = 11590;
constexpr int SideBarWidth = 23;
constexpr int DetailsSideBarWidth = 24;
// The least width of the open object details in pixels. The folded column is held at
// DetailsSideBarWidth instead, so the limits of the splitter column have to change with each fold.
constexpr int DetailsMinimumWidth = 370;
constexpr uint16_t TextShowDetails = 11641;
// A notch of the wheel scrolls the portal display by so many pixels.
constexpr int PortalWheelPixels = 8;
constexpr uint16_t TextGISFilesFilter = 11728;
// The document description type of the GIS files a map links.
const QString LayerDocumentType = QStringLiteral("DOC_THEM");
// What the program's tree gives with a dragged node.
const QString TreeNodesMime = QStringLiteral("application/x-qabstractitemmodeldatalist");
// The document types a drop onto the map takes.
constexpr uint16_t TextOtherDatabase = 11739;
constexpr uint16_t TextNoSubQueries = 11740;
constexpr uint16_t TextCreateSubQuery = 11741;
constexpr uint16_t TextUserSQLQuery = 11742;
constexpr uint16_t TextUseQueryAssistant = 11743;
constexpr uint16_t TextDocumentNotInFolder = 11744;
constexpr uint16_t TextDocumentBranchOnly = 11745;
constexpr uint16_t TextDocumentsOfOthers = 11746;
// RestoreWindowLayout and DoneMethod use the same key, section and value names; a name changed in
// one of them loses the user's stored widths.
const QString RegistryKey = QStringLiteral("ChildWindows");
const QString RegistrySection = QStringLiteral("VEZO");

// The pictures of the commands' buttons and menu entries.
QIcon CommandIcon(int32_t number)
{
    // Built once, at the first call. A command without an entry gets an empty icon, which leaves
    // its button or menu entry without a picture but otherwise working.
    static const std::map<int32_t, int> pictures = {
        {TEGIS_Commands::CmdSaveMap, GlyphI_VEZOSave},
        {TEGIS_Commands::CmdMapSettings, GlyphI_Gear},
        {TEGIS_Commands::CmdPrint, GlyphI_Printer},
        {TEGIS_Commands::CmdFullExtent, GlyphI_VEZOFullExtent},
        {TEGIS_Commands::CmdPan, GlyphI_ZoomPan},
        {TEGIS_Commands::CmdZoom, GlyphI_Zoom},
        {TEGIS_Commands::CmdSelect, GlyphI_MouseArrow},
        {TEGIS_Commands::CmdAddLayer, GlyphI_AddFileLayer},
        {TEGIS_Commands::CmdAddWMSLayer, GlyphI_AddWMSLayer},
        {TEGIS_Commands::CmdAddTMSLayer, GlyphI_AddTMSLayer},
        {TEGIS_Commands::CmdSelectNew, GlyphI_NewDocument},
        {TEGIS_Commands::CmdSelectAdd, GlyphI_Plus},
        {TEGIS_Commands::CmdSelectRemove, GlyphI_FilterDelete},
        {TEGIS_Commands::CmdDeleteSelection, GlyphI_Delete},
        {TEGIS_Commands::CmdTargetAllLayers, GlyphI_AddAll},
        {TEGIS_Commands::CmdTargetActiveOnly, GlyphI_MainLayer},
        {TEGIS_Commands::CmdTargetTopMost, GlyphI_Vordergrund},
        {TEGIS_Commands::CmdPreviousView, GlyphI_ViewPrev},
        {TEGIS_Commands::CmdNextView, GlyphI_ViewNext},
        {TEGIS_Commands::CmdQuickSearch, GlyphI_Search},
        {TEGIS_Commands::CmdToolWindows, GlyphI_Gear},
        {TEGIS_Commands::CmdInformation, GlyphI_Information},
        {TEGIS_Commands::CmdMeasureDistance, GlyphI_SelectLine},
        {TEGIS_Commands::CmdAttributeTable, GlyphI_TableSelection2},
        {TEGIS_Commands::CmdGoTo, GlyphI_ZoomPan},
        {TEGIS_Commands::CmdCrossSectionPreview, GlyphI_AllSectionLineProjection},
        {TEGIS_Commands::CmdElevation, GlyphI_Interpol},
        {TEGIS_Commands::CmdSearchAddress, GlyphI_WorldFolder},
        {TEGIS_Commands::CmdSearchInPolygons, GlyphI_DrawEditPolyLine},
        {TEGIS_Commands::CmdDigitize, GlyphI_DrawPolyLine},
        {TEGIS_Commands::CmdDigitizeObject, GlyphI_DrawBoreHole},
        {TEGIS_Commands::CmdDigitizeExisting, GlyphI_DrawCircle},
        {TEGIS_Commands::CmdDigitizeExistingMeasuringPoint, GlyphI_DrawCircle},
        {TEGIS_Commands::CmdDigitizePolygon, GlyphI_Polygon},
        {TEGIS_Commands::CmdEditShapes, GlyphI_PolygonStift},
        {TEGIS_Commands::CmdStopEditing, GlyphI_Stop},
        {TEGIS_Commands::CmdSaveEdits, GlyphI_Save},
        {TEGIS_Commands::CmdCancelEdits, GlyphI_Undo},
        {TEGIS_Commands::CmdPreferences, GlyphI_Schraubenschluessel},
        {TEGIS_Commands::CmdObjectData, GlyphI_Hotlink},
        {TEGIS_Commands::CmdAgency, GlyphI_Plenk},
        {TEGIS_Commands::CmdAgencySearchSheet, GlyphI_LayoutOverview},
        {TEGIS_Commands::CmdAgencySearchAddress, GlyphI_WorldFolder},
        {TEGIS_Commands::CmdAgencySearchMeasuringPoint, GlyphI_Search},
        {TEGIS_Commands::CmdAgencySearchLocation, GlyphI_Zielscheibe},
        {TEGIS_Commands::CmdAgencyBoreholes, GlyphI_DrawBoreHole},
        {TEGIS_Commands::CmdAgencyGroundwater, GlyphI_DrawGroundwater},
        {TEGIS_Commands::CmdAgencyObjectMaps, GlyphI_Objects},
        {TEGIS_Commands::CmdAgencyCompareLayers, GlyphI_Scales},
    };
    const auto found = pictures.find(number);
    return found == pictures.end() ? QIcon() : BorlexListIcon(TBorlexPictureList::Glyphs, found->second);
}

// The selection target of a selection-menu entry; -1 for the other entries.
int TargetOf(int32_t number)
{
    switch (number) {
    case TEGIS_Commands::CmdTargetAllLayers:
        return tm_AllLayers;
    case TEGIS_Commands::CmdTargetActiveOnly:
        return tm_ActiveOnly;
    case TEGIS_Commands::CmdTargetTopMost:
        return tm_TopMost;
    default:
        return -1;
    }
}

// A folded column's side bar: its width, and at its top the button that opens the column again.
QWidget* SideBar(QWidget* parent, const QString& name, int width, const QString& buttonName, int glyph,
                 QToolButton*& button)
{
    // The button goes out through the reference parameter, so that the caller can connect it. Bar
    // and button belong to their Qt parents and need no delete.
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    bar->setFixedWidth(width);
    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    button = new QToolButton(bar);
    button->setObjectName(buttonName);
    button->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, glyph));
    button->setAutoRaise(true);
    layout->addWidget(button);
    layout->addStretch(1);
    return bar;
}

// The small button of an open column that folds it.
QToolButton* FoldButton(QWidget* parent, const QString& name, int glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, glyph));
    button->setAutoRaise(true);
    button->setIconSize(QSize(12, 12));
    return button;
}

// The bit of the legend's item that names the kernel layer shown.
constexpr int LayerNameRole = Qt::UserRole + 1;
// The caption of a group entry of the legend in group mode.
constexpr int GroupRole = Qt::UserRole + 2;
constexpr uint16_t TextGroupName = 1957;
constexpr uint16_t TextUntitled = 1042;
constexpr uint16_t TextRemoveGroupQuestion = 8171;
constexpr uint16_t TextNameRequired = 1643;
constexpr uint16_t TextNameExists = 1644;
constexpr uint16_t TextInputControl = 1635;

// The agency's search dialogs open modal below the given button of the tool bar.
template <typename TDialog>
void ExecSearchBelow(QWidget* owner, TWClass_VEZO_Map* map, const QToolButton* button)
{
    // The dialog lives only for this call. It gets the map and the button's lower left corner in
    // screen coordinates before exec, since exec does not return until it is closed.
    TDialog dialog(owner);
    dialog.SetupEdits(map, button->mapToGlobal(button->rect().bottomLeft()));
    dialog.exec();
}

} // namespace TMethVEzoWindowDetail

using namespace TMethVEzoWindowDetail;

// Builds all controls and connects them; no map is loaded here. The splitter's children are made
// in the order legend, map area, object details, and the other methods address them by the indices
// 0, 1 and 2 that follow from it. The texts are set later by CreateHintsAndTags.
TMethVEzoWindow::TMethVEzoWindow(QWidget* parent)
    : TBorlexMethodForm(parent), FViewer(std::make_unique<TW_GisViewer>())
{
    setObjectName(u"TMethVEzoWindow"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FCaption = new QLabel(this);
    FCaption->setObjectName(u"CaptionPanel"_s);
    FCaption->setFixedHeight(24);
    FCaption->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(FCaption);

    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(u"Splitter_TOC"_s);
    layout->addWidget(FSplitter, 1);

    auto* left = new QWidget(FSplitter);
    left->setObjectName(u"Panel_Left"_s);
    auto* leftOuter = new QHBoxLayout(left);
    leftOuter->setContentsMargins(0, 0, 0, 0);
    leftOuter->setSpacing(0);
    // The side bar shown while the legend column is collapsed.
    FLegendSideBar =
        SideBar(left, u"Panel_TOC_Left"_s, SideBarWidth, u"SBtn_ShowTOC"_s, GlyphI_RightSmall, FShowLegend);
    leftOuter->addWidget(FLegendSideBar);
    FLegendSideBar->hide();
    FLegendColumn = new QWidget(left);
    FLegendColumn->setObjectName(u"Panel_TOC"_s);
    leftOuter->addWidget(FLegendColumn, 1);
    auto* leftLayout = new QVBoxLayout(FLegendColumn);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout();
    header->setSpacing(0);
    FLegendTabs = new QTabBar(FLegendColumn);
    header->addWidget(FLegendTabs, 1);
    FHideLegend = FoldButton(FLegendColumn, u"TBtn_HideToc"_s, GlyphI_LeftSmall);
    FHideLegend->setFixedWidth(16);
    header->addWidget(FHideLegend);
    leftLayout->addLayout(header);
    connect(FHideLegend, &QToolButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { HideTOC(); }); });
    connect(FShowLegend, &QToolButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ShowTOC(); }); });
    FLegendTabs->setObjectName(u"Legend_Tabs"_s);
    FLegendTabs->setUsesScrollButtons(false);
    FLegendTabs->setExpanding(true);
    FLegendTabs->setElideMode(Qt::ElideRight);
    // Tab 0 is the layer mode and tab 1 the group mode, which LegendInGroupMode tells by the
    // index. The first tab added already raises currentChanged; that signal is connected further
    // down, when the legend it fills exists.
    FLegendTabs->addTab(QString());
    FLegendTabs->addTab(QString());
    FLegend = new QTreeView(FLegendColumn);
    FLegend->setObjectName(u"Panel_TOC_Legend"_s);
    FLegendModel = new QStandardItemModel(0, 1, FLegend);
    FLegend->setModel(FLegendModel);
    FLegend->setRootIsDecorated(false);
    FLegend->setEditTriggers(QAbstractItemView::NoEditTriggers);
    leftLayout->addWidget(FLegend, 1);
    // The quick search: the active layer's values of its search field, and the button that shows
    // the chosen one's object.
    auto* quickSearch = new QWidget(FLegendColumn);
    quickSearch->setObjectName(u"Panel_QuickSearch"_s);
    auto* quickLayout = new QHBoxLayout(quickSearch);
    quickLayout->setContentsMargins(2, 2, 2, 2);
    quickLayout->setSpacing(2);
    FQuickSearchBox = new QComboBox(quickSearch);
    FQuickSearchBox->setObjectName(u"Cbx_QuickSearch"_s);
    FQuickSearchBox->setEnabled(false);
    // The filter watches the box for focus and keys: the values are fetched when the user enters
    // it, not each time another layer becomes active.
    FQuickSearchBox->installEventFilter(this);
    quickLayout->addWidget(FQuickSearchBox, 1);
    // Only the commands with a place of their own get their buttons here; BuildTools passes over
    // them.
    for (const TEGIS_Command& command : TEGIS_Commands::Table()) {
        if (!command.OwnPlace)
            continue;
        auto* button = new QToolButton(quickSearch);
        button->setObjectName(command.Control);
        button->setIcon(CommandIcon(command.Number));
        button->setAutoRaise(true);
        const int32_t number = command.Number;
        connect(button, &QToolButton::clicked, this,
                [this, number] { ApplicationRunGuarded([this, number] { ToolButtonClicked(number); }); });
        quickLayout->addWidget(button);
        // Entered under its number like the buttons of the tool bar, so that Button and
        // RefreshControlStatus reach it in the same way.
        FButtons[number] = button;
    }
    // Enter (or a click) on an entry of the open list shows its object.
    connect(FQuickSearchBox, &QComboBox::activated, this,
            [this](int index) { ApplicationRunGuarded([this, index] { RunQuickSearch(index); }); });
    leftLayout->addWidget(quickSearch);
    FMiniMap = new TBorlexMiniMapPanel(FLegendColumn);
    FMiniMap->setFixedHeight(154);
    leftLayout->addWidget(FMiniMap);
    // The area let go in the overview: the main view's new centre.
    FMiniMap->OnCenter = [this](double x, double y) {
        // The overview can report a new centre at a time when the viewer has nothing to move:
        // without a map, during a load, or with no layer in it.
        if (!FBorlexMap || FOnLoadingData || FViewer->LayerCount() == 0)
            return;
        FViewer->SetCenter(x, y);
        UpdateStatus();
        SetControlStatus();
    };
    // The model raises itemChanged for changes made by code too. LegendItemChanged sorts those out
    // by the fill flag and by comparing the tick with the layer's own state.
    connect(FLegendModel, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        ApplicationRunGuarded(
            [this, item] { LegendItemChanged(item->index(), item->checkState() == Qt::Checked); });
    });
    // A click on a layer makes it the active layer; Del removes the active layer.
    connect(FLegend->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                ApplicationRunGuarded([this, current] { LegendLayerChosen(current); });
            });
    connect(FLegend, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        ApplicationRunGuarded([this, index] { ShowLayerPresentation(index); });
    });
    // Keys reach the tree itself, while drags and drops reach its viewport; that is why the filter
    // is installed on both.
    FLegend->installEventFilter(this);
    // Nodes of the tree dragged onto the legend are taken as onto the map.
    FLegend->setAcceptDrops(true);
    FLegend->viewport()->setAcceptDrops(true);
    FLegend->viewport()->installEventFilter(this);
    // The context menu of the legend: groups in group mode, the chosen layer's work otherwise.
    FLegendMenu = new QMenu(this);
    FLegendMenu->setObjectName(u"Popup_Legend"_s);
    FLegend->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLegend, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ApplicationRunGuarded([this, at] {
            if (BuildLegendMenu(FLegend->indexAt(at)))
                FLegendMenu->popup(FLegend->viewport()->mapToGlobal(at));
        });
    });
    connect(FLegendTabs, &QTabBar::currentChanged, this,
            [this](int) { ApplicationRunGuarded([this] { FillLegend(); }); });

    auto* area = new QWidget(FSplitter);
    area->setObjectName(u"Panel_MapArea"_s);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(0);
    auto* bar = new QWidget(area);
    bar->setObjectName(u"Panel_MapToolbar_Default"_s);
    bar->setFixedHeight(30);
    // The buttons do not hold the map area wide: a narrow area shows the first of them.
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    areaLayout->addWidget(bar);
    // Fills FButtons and FMenuEntries for the tool bar. RefreshControlStatus asks some of these
    // buttons without a null test, so it must not run before this call.
    BuildTools(bar);
    FCanvas = new TW_MapCanvas(area);
    FCanvas->setObjectName(u"Panel_Map"_s);
    areaLayout->addWidget(FCanvas, 1);
    // The object details' column: its place (the portal display joins it), a button that folds
    // it, and the side bar shown while it is folded.
    auto* right = new QWidget(FSplitter);
    right->setObjectName(u"Panel_Right"_s);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    FDetailsSideBar = SideBar(right, u"Panel_PD_Right"_s, DetailsSideBarWidth, u"SBtn_ShowPortalDisplay"_s,
                              GlyphI_LeftSmall, FShowDetails);
    rightLayout->addWidget(FDetailsSideBar);
    FDetailsPanel = new QWidget(right);
    FDetailsPanel->setObjectName(u"Panel_PortalDisplay"_s);
    auto* detailsLayout = new QVBoxLayout(FDetailsPanel);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    // The portal display shows the selected node's portal layouts; its own button folds the column.
    FPortalDisplay = new TWL_BorlexPortalDisplay(FDetailsPanel);
    FPortalDisplay->OnHide = [this] { HidePortalDisplay(); };
    detailsLayout->addWidget(FPortalDisplay, 1);
    // The wheel scrolls the portal layout rather than zooming it.
    FPortalDisplay->GraphicDisplay()->viewport()->installEventFilter(this);
    rightLayout->addWidget(FDetailsPanel, 1);
    connect(FShowDetails, &QToolButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ShowPortalDisplay(); }); });

    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setStretchFactor(2, 0);
    FSplitter->setChildrenCollapsible(false);
    // Dragged to nothing, the object details fold to their side bar.
    FSplitter->setCollapsible(2, true);
    // The signal gives the number of the handle: 2 lies between map area and object details, 1
    // between legend and map area.
    connect(FSplitter, &QSplitter::splitterMoved, this, [this](int, int index) {
        ApplicationRunGuarded([this, index] {
            if (index == 2)
                Splitter_PortalDisplayMoved();
            else
                Splitter_TOCMoved();
        });
    });
    // Comes after the three columns are in the splitter, as it sets the limits and handles of both
    // outer ones.
    RestoreWindowLayout();

    auto* status = new QWidget(this);
    status->setObjectName(u"PNBottom"_s);
    status->setFixedHeight(33);
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(6, 0, 6, 0);
    FStatusSelection = new QLabel(status);
    FStatusSelection->setObjectName(u"StatusSelection"_s);
    FStatusMouse = new QLabel(status);
    FStatusMouse->setObjectName(u"StatusMouse"_s);
    FStatusCS = new QLabel(status);
    FStatusCS->setObjectName(u"StatusCoordinateSystem"_s);
    // The scale section: its picture, "1:" and the number the user may type.
    FScaleIcon = new QLabel(status);
    FScaleIcon->setObjectName(u"ScaleIcon"_s);
    FScaleIcon->setPixmap(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Scales).pixmap(16, 16));
    auto* scaleOne = new QLabel(u"1:"_s, status);
    FScaleEdit = new TBorlexCxNumericEdit(status);
    FScaleEdit->setObjectName(u"ScaleEdit"_s);
    FScaleEdit->SetupNumericEdit(0, false, true, false);
    // The window checks the typed scale itself: refused with its message, the old number kept.
    FScaleEdit->Properties().CheckedByOwner = true;
    FScaleEdit->setFixedWidth(90);
    FScaleEdit->setEnabled(false);
    // The field reports the end of editing on Enter and again when it loses the focus. The second
    // report does no harm: ApplyTypedScale returns when the text equals the scale already shown.
    connect(FScaleEdit, &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { ApplyTypedScale(); }); });
    statusLayout->addWidget(FStatusSelection);
    statusLayout->addStretch(1);
    statusLayout->addWidget(FScaleIcon);
    statusLayout->addWidget(scaleOne);
    statusLayout->addWidget(FScaleEdit);
    statusLayout->addSpacing(12);
    statusLayout->addWidget(FStatusMouse);
    statusLayout->addSpacing(12);
    statusLayout->addWidget(FStatusCS);
    layout->addWidget(status);

    // The settings have to exist before the first RefreshControlStatus, SetupViewerPanel or
    // LoadMapFromDocument, which use them without a null test.
    FUserSettings = TW_Borlex::CreateRoot<TWClass_VEZO_Behavior>();
    FUserSettings->LoadFromUserRegistry();

    FCanvas->OnMouseDown = [this](QMouseEvent& event) { ViewerMouseDown(event); };
    FCanvas->OnMouseMove = [this](QMouseEvent& event) { ViewerMouseMove(event); };
    FCanvas->OnMouseUp = [this](QMouseEvent& event) { ViewerMouseUp(event); };
    FCanvas->OnWheel = [this](bool zoomIn, double x, double y) { ViewerWheel(zoomIn, x, y); };
    FFunctions.OnSubsequentPoint = [this](double x, double y) { DigitizeSubsequentPoint(x, y); };
    // A double click ends the shape being edited; otherwise its second press is a press.
    FCanvas->OnDoubleClick = [this](QMouseEvent& event) {
        if (FFunctions.Editor().Editing())
            ViewerDoubleClick();
        else
            ViewerMouseDown(event);
    };
    FFunctions.OnStartEdit = [this] { RefreshControlStatus(); };
    // The tool windows are made at their first use, so these callbacks ask for the window each
    // time instead of holding a pointer to it.
    FFunctions.OnWayPoint = [this](double x, double y) {
        if (FDistanceDlg)
            FDistanceDlg->AddSegmentPoint(x, y);
    };
    FFunctions.OnWayPointMove = [this](double x, double y) {
        if (FDistanceDlg)
            FDistanceDlg->ShowDistanceInfo(x, y);
    };
    FFunctions.OnInfoPoint = [this](double x, double y) {
        if (FInfoDlg)
            FInfoDlg->ShowShapeInfo(x, y);
    };
    FFunctions.OnWayPointsEnd = [this] {
        if (FDistanceDlg)
            FDistanceDlg->EndPath();
    };
    // Reached however FFunctions reports the end of an edit; ShapeEditEnded then puts the viewer
    // back to selecting.
    FFunctions.OnEndEdit = [this] { ShapeEditEnded(); };
    FFunctions.OnCreateObject = [this](TWOM_Elementar* databaseNode, const TDigitizeData& data, double x,
                                       double y) { CreateDigitizedObject(databaseNode, data, x, y); };

    // A child of the canvas, so it lies over the map and has to be placed anew whenever the canvas
    // changes its size (see eventFilter).
    FScaleBar = new TBorlexVEZOScaleBar(FCanvas);
    FScaleBar->hide();
    FCanvas->installEventFilter(this);
    FCanvas->setAcceptDrops(true);
    FHistoryMenu = new QMenu(this);
    FHistoryMenu->setObjectName(u"Popup_History"_s);
    // BuildTools leaves the history commands out, because their menu belongs to the right mouse
    // button in the viewer and not to the bar.
    for (const TEGIS_Command& command : TEGIS_Commands::Table()) {
        if (!command.InHistoryMenu)
            continue;
        const int32_t number = command.Number;
        QAction* entry = FHistoryMenu->addAction(CommandIcon(number), QString());
        entry->setData(number);
        connect(entry, &QAction::triggered, this,
                [this, number] { ApplicationRunGuarded([this, number] { ToolButtonClicked(number); }); });
        FMenuEntries[number] = entry;
    }
    // The entries follow the history each time the menu opens.
    connect(FHistoryMenu, &QMenu::aboutToShow, this,
            [this] { ApplicationRunGuarded([this] { RefreshControlStatus(); }); });
    // The listener holds a pointer to this window; its id is kept so that the destructor can take
    // it off again.
    FViewerListener = FViewer->AddListener([this](TW_GisViewer&) { ViewerChanged(); });
}

// Takes things down from the outside in: first the windows that work on the map, then the viewer's
// listener, the canvas's viewer and the map pointer held by FFunctions, and the map itself last.
// Freed earlier, the map would still be referred to by these.
TMethVEzoWindow::~TMethVEzoWindow()
{
    FreeToolWindows();
    // They tell the window when they hide: they go before its members.
    delete FDistanceDlg;
    FDistanceDlg = nullptr;
    delete FGotoDlg;
    FGotoDlg = nullptr;
    delete FPlenkSearchAdressDlg;
    FPlenkSearchAdressDlg = nullptr;
    delete FAttributeTableDlg;
    FAttributeTableDlg = nullptr;
    delete FInfoDlg;
    FInfoDlg = nullptr;
    FViewer->RemoveListener(FViewerListener);
    FCanvas->SetViewer(nullptr);
    FFunctions.SetCurrentMap(nullptr);
    FBorlexMap.reset();
}

// Goes through the command table once and gives each command its place by its flags. History
// commands and those with their own place are left to the constructor; tool, agency, digitising
// and selection commands become menu entries; the rest become buttons on the bar. With several
// menu flags set, the tool menu comes before the agency menu and that before the digitising menu.
void TMethVEzoWindow::BuildTools(QWidget* bar)
{
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 2, 2, 2);
    barLayout->setSpacing(2);
    FSelectionMenu = new QMenu(this);
    FSelectionMenu->setObjectName(u"Popup_Selection"_s);
    const auto commandMenu = [this](const QString& name) {
        auto* menu = new QMenu(this);
        menu->setObjectName(name);
        // The hints tell why an entry is disabled.
        menu->setToolTipsVisible(true);
        connect(menu, &QMenu::aboutToShow, this,
                [this] { ApplicationRunGuarded([this] { RefreshControlStatus(); }); });
        return menu;
    };
    FToolMenu = commandMenu(u"Popup_ToolWindows"_s);
    FDigitizeMenu = commandMenu(u"Popup_DigiMode"_s);
    FAgencyMenu = commandMenu(u"Popup_Plenk"_s);
    FObjectDataMenu = new QMenu(this);
    FObjectDataMenu->setObjectName(u"Popup_Hotlink"_s);
    // The one menu without fixed entries: what it offers depends on the active layer, so it is
    // filled anew at each opening and its entries are not kept in FMenuEntries.
    connect(FObjectDataMenu, &QMenu::aboutToShow, this,
            [this] { ApplicationRunGuarded([this] { FillObjectDataMenu(); }); });
    // Buttons for the right end are put aside until the stretch is in the layout; added at once
    // they would stand in the middle of the others.
    std::vector<QToolButton*> rightEnd;
    for (const TEGIS_Command& command : TEGIS_Commands::Table()) {
        const int32_t number = command.Number;
        if (command.InHistoryMenu || command.OwnPlace)
            continue;
        if (command.InToolMenu || command.InDigitizeMenu || command.InAgencyMenu) {
            QMenu* menu = command.InToolMenu ? FToolMenu : command.InAgencyMenu ? FAgencyMenu : FDigitizeMenu;
            QAction* entry = menu->addAction(CommandIcon(number), QString());
            entry->setData(number);
            connect(entry, &QAction::triggered, this,
                    [this, number] { ApplicationRunGuarded([this, number] { ToolButtonClicked(number); }); });
            FMenuEntries[number] = entry;
            continue;
        }
        if (command.InSelectionMenu) {
            if (number == TEGIS_Commands::CmdTargetAllLayers)
                FSelectionMenu->addSeparator();
            QAction* entry = FSelectionMenu->addAction(CommandIcon(number), QString());
            entry->setData(number);
            // Only the three selection targets can be ticked. RefreshControlStatus later ticks the
            // one that equals the user's target mode.
            entry->setCheckable(TargetOf(number) >= 0);
            connect(entry, &QAction::triggered, this,
                    [this, number] { ApplicationRunGuarded([this, number] { ToolButtonClicked(number); }); });
            FMenuEntries[number] = entry;
            continue;
        }
        auto* button = new QToolButton(bar);
        button->setObjectName(command.Control);
        button->setIcon(CommandIcon(number));
        button->setIconSize(QSize(24, 24));
        button->setAutoRaise(true);
        button->setProperty("Tag", number);
        // These buttons stand for a method of the viewer and stay pressed. A click on the pressed
        // pan button would by itself release it; the refresh at the end of ToolButtonClicked sets
        // it back to what the map's current method says.
        if (number == TEGIS_Commands::CmdSelect || number == TEGIS_Commands::CmdPan ||
            number == TEGIS_Commands::CmdZoom || number == TEGIS_Commands::CmdDigitize ||
            number == TEGIS_Commands::CmdObjectData)
            button->setCheckable(true);
        if (number == TEGIS_Commands::CmdObjectData) {
            button->setMenu(FObjectDataMenu);
            // With MenuButtonPopup the button itself still starts its command, and only the arrow
            // beside it opens the menu.
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        if (number == TEGIS_Commands::CmdDigitize) {
            button->setMenu(FDigitizeMenu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        if (number == TEGIS_Commands::CmdSelect) {
            button->setMenu(FSelectionMenu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        if (number == TEGIS_Commands::CmdToolWindows || number == TEGIS_Commands::CmdAgency) {
            button->setMenu(number == TEGIS_Commands::CmdAgency ? FAgencyMenu : FToolMenu);
            // These two have nothing to start but their menu, so it opens with the press itself.
            button->setPopupMode(QToolButton::InstantPopup);
        }
        connect(button, &QToolButton::clicked, this,
                [this, number] { ApplicationRunGuarded([this, number] { ToolButtonClicked(number); }); });
        if (command.AtRightEnd)
            rightEnd.push_back(button);
        else
            barLayout->addWidget(button);
        FButtons[number] = button;
        // Asked with an empty state, as there is no map yet: buttons that belong to certain states
        // begin hidden. RefreshControlStatus shows and hides the editing and agency buttons later.
        if (!TEGIS_Commands::Visible(number, TEGIS_ControlState()))
            button->hide();
    }
    barLayout->addStretch(1);
    for (QToolButton* button : rightEnd)
        barLayout->addWidget(button);
}

void TMethVEzoWindow::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TextMapsModul));
    FLegendTabs->setTabText(0, LocalizedString(TextLayerMode));
    FLegendTabs->setTabText(1, LocalizedString(TextGroupMode));
    FLegendModel->setHorizontalHeaderLabels({LocalizedString(TextLayerColumn)});
    FLegend->setToolTip(LocalizedString(TextLegend));
    FShowLegend->setToolTip(LocalizedString(TextShowLegend));
    FQuickSearchBox->setToolTip(LocalizedString(TextQuickSearch));
    FLegendSideBar->setToolTip(LocalizedString(TextShowLegend));
    FHideLegend->setToolTip(LocalizedString(TextHideLegend));
    FShowDetails->setToolTip(LocalizedString(TextShowDetails));
    FDetailsSideBar->setToolTip(LocalizedString(TextShowDetails));
    FScaleIcon->setToolTip(LocalizedString(TextScale));
    FScaleEdit->setToolTip(LocalizedString(TextScale));
    for (const TEGIS_Command& command : TEGIS_Commands::Table()) {
        // A command that is only a menu entry has no button, and one that is only a button has no
        // entry, so both look-ups are tested.
        if (QToolButton* button = Button(command.Number))
            button->setToolTip(LocalizedString(command.HintNumber));
        if (auto entry = FMenuEntries.find(command.Number); entry != FMenuEntries.end()) {
            // Dots mark the entries of the tool and agency menus, and the polygon command gets its
            // own suffix. These are part of the text, so they are added again each time the texts
            // are set.
            entry->second->setText(
                LocalizedString(command.HintNumber) +
                (command.InToolMenu || command.InAgencyMenu ? u"..."_s : QString()) +
                (command.Number == TEGIS_Commands::CmdDigitizePolygon ? LocalizedString(TextPlenkSuffix)
                                                                      : QString()));
            if (command.Rule == TEGIS_Command::NotBuilt)
                entry->second->setToolTip(NotBuiltHint());
        }
    }
    // The status line contains translated words as well and is put together again with them.
    UpdateStatus();
}

// Gives nullptr for a command without a button, as for pure menu entries. Loops over the command
// table must test for that; the calls that use the result directly name commands whose buttons are
// made during construction.
QToolButton* TMethVEzoWindow::Button(int32_t number) const
{
    const auto found = FButtons.find(number);
    return found == FButtons.end() ? nullptr : found->second;
}

// ---- Node and document

void TMethVEzoWindow::LoadWOMClass()
{
    // The digitising data kept from before belongs to the node that was selected then, so it is
    // dropped ahead of every early return below.
    FDigitizeInfoRead = false;
    // The map settings may ask for the selected node in the portal display on every change; the
    // column opens when the user or the object command asks for it.
    if (FBorlexMap && FBorlexMap->MapSettings()->AutoShowPortalDisplay())
        ApplicationRunGuarded([this] { NodeToPortalDisplay(WOMClass()); });
    // Set while SelectionToObjectManager moves the tree's selection. The node change is then the
    // window's own doing and must neither open a map nor touch the controls.
    if (FInWOMSelection)
        return;
    // A document that cannot be read as a map gives its error; the window stays, without a map.
    if (isVisible() || FFirstInit)
        ApplicationRunGuarded([this] { HandleNodeChange(WOMClass()); });
    // Dropped only after HandleNodeChange has run, because that method reads it: the first node
    // may open its map, later ones may not.
    FFirstInit = false;
    SetControlStatus();
}

// Gets as far as RebuildMap only while FFirstInit holds and only for a document that is a map.
// Later selections therefore leave the open map alone, even when they stand on another map.
void TMethVEzoWindow::HandleNodeChange(TWOM_Elementar* node)
{
    if (!node)
        return;
    const TMapNodeInfo info = IBorlexMapNode::Read(node);
    // A node of another database is nothing to the open map.
    if (FBorlexMap && info.Database != FDatabase)
        return;
    // Maps are switched by the rebuild command only.
    if (info.IsDocument && FFirstInit && info.Document && info.Document->IsVEZOMap())
        RebuildMap(node);
}

// True only for the document behind the open map. The ids are compared rather than the pointers,
// as the window holds a copy of the item; an object of another class fails the cast and gives
// false.
bool TMethVEzoWindow::ADCLoadDocument(TW_Borlex* adcObject, int32_t)
{
    auto* document = dynamic_cast<TWClass_DocumentItem*>(adcObject);
    return document && FCurrentMapADC && FBorlexMap && document->ADC_ID() == FCurrentMapADC->ADC_ID();
}

// Puts the node's map in place of the open one without asking about changes, so a caller with a
// map open goes through CanDestroyMethod first. A node that is no document, or lacks item or
// database, leaves everything as it is. Once FreeMap has run there is no way back: if the load
// then fails, the window has a document but no map, which is why the other methods test FBorlexMap
// on its own.
void TMethVEzoWindow::RebuildMap(TWOM_Elementar* node)
{
    const TMapNodeInfo info = IBorlexMapNode::Read(node);
    if (!info.IsDocument || !info.Document || !info.Database)
        return;
    // The item of the node belongs to the tree; the window works with its own copy, which outlives
    // a change of the node.
    auto copy = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    copy->AssignClass(info.Document);
    FreeMap();
    FCurrentMapADC = std::move(copy);
    FDatabase = info.Database;
    LoadMapFromDocument(info);
    if (FCurrentMapADC)
        FCurrentMapADC->SetIsReadOnly(info.Document->IsReadOnly());
    SetControlStatus();
}

// Handles two kinds of window. Those built round one map are deleted and their pointers set to
// null, which makes the next click create a new one; those that may stay open only forget the map.
// FreeMap calls this first, while the map they refer to still exists.
void TMethVEzoWindow::FreeToolWindows()
{
    // They work on the map: they go with it.
    delete FCrossSecViewDlg;
    FCrossSecViewDlg = nullptr;
    delete FSearchInPolygonDlg;
    FSearchInPolygonDlg = nullptr;
    delete FGoogleSearchDlg;
    FGoogleSearchDlg = nullptr;
    if (FPlenkInterpolDlg)
        FPlenkInterpolDlg->ForgetMap();
    if (FPlenkSubMapDlg)
        FPlenkSubMapDlg->ForgetMap();
    if (FAttributeTableDlg)
        FAttributeTableDlg->ForgetMap();
    // The layer comparison holds the map's layers and its searches run on them; the comparison
    // itself is stored per user and comes back with the next window.
    // (Looked up by its C++ type: the class has no meta object of its own, so findChild would
    // take any dialog of the window.)
    for (QObject* child : children())
        if (auto* compare = dynamic_cast<TDlgVEZOPlenkCompareLayers*>(child)) {
            // The delete changes the list of children the loop is walking through, so the loop has
            // to end right after it.
            delete compare;
            break;
        }
}

// Lets go of the map in the order of dependence: tool windows, FFunctions and overlays first, then
// the viewer's layers, then the map with its saved copy. FCurrentMapADC and FDatabase are left to
// the caller, who sets them anew in RebuildMap or clears them in ADCCanDatabaseClose.
void TMethVEzoWindow::FreeMap()
{
    FreeToolWindows();
    FFunctions.SetCurrentMap(nullptr);
    FCanvas->ClearOverlays();
    FViewer->Clear();
    FBorlexMap.reset();
    FBorlexMapOld.reset();
    FLegendModel->removeRows(0, FLegendModel->rowCount());
    FOnLoadingData = false;
    // Recorded views are extents of the old map and would lead to empty places in the next one.
    FHistory.Clear();
    // -1 says that no limit is known yet; UpdateStatus then takes the first valid scale of the
    // next map.
    FScaleMaximum = -1;
    FQuickSearchLayerChanged = true;
    // These are plain pointers to shapes of the layers just removed, so they must not outlast
    // them.
    FQuickSearchShapes.clear();
    FQuickSearchBox->clear();
    FMiniMap->BuildMiniMap(nullptr);
    FScaleBar->SetViewer(nullptr);
    FScaleBar->hide();
}

// Reads the prepared document into a new map, connects its events and starts its load into the
// viewer. It returns before the map is ready to use: MapLoadEnded does the rest. Any exception on
// the way leaves the window as far as FreeMap and the steps done here have brought it.
void TMethVEzoWindow::LoadMapFromDocument(const TMapNodeInfo& info)
{
    TWClass_DocumentItem& document = *FCurrentMapADC;
    // The node's item is prepared (its content read from the archive); the window keeps a copy.
    info.Database->DOCUMENTS_ADCPrepare(*info.Document,
                                        TADC_PrepareOptions(TADC_PrepareOption::AdcPo_RaiseException));
    // An item without content makes no map; the window then stays empty, as the old map is already
    // gone.
    if (!info.Document->ADC_DATA)
        return;
    QString caption = document.ADC_NAME();
    if (info.Document->IsReadOnly())
        caption += u' ' + LocalizedString(TextReadOnly);
    FCaption->setText(caption);
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    info.Document->ADC_DATA->SetPosition(0);
    map->LoadFromBytes(info.Document->ADC_DATA->Data());
    if (info.Document->IsReadOnly())
        MessageBoxRes(TextReadOnlyNote, TextInformation, mtInformation);
    // Becomes the window's map only after its bytes have been read without an exception, so a
    // document that cannot be read leaves FBorlexMap null instead of half filled.
    FBorlexMap = std::move(map);
    FBorlexMap->SetCurrentDB(info.Database);
    FBorlexMap->InitUserSettings(FUserSettings.get());
    // Both events are connected before LoadMapSettings, as the load can come to its end during
    // that call.
    FBorlexMap->OnMapLoaded = [this] { MapLoaded(); };
    FBorlexMap->OnMapSelectionChanged = [this] { HandleMapSelection(); };
    FOnLoadingData = true;
    SetControlStatus();
    FCanvas->SetViewer(FViewer.get());
    FBorlexMap->LoadMapSettings(FViewer.get(), UseThreadLoading);
    // A first saved state, without which ControlState would report no map. MapLoadEnded replaces
    // it by the state after the load. The copy has the class of the original, which the cast
    // relies on, and release hands its ownership to FBorlexMapOld.
    FBorlexMapOld.reset(static_cast<TWClass_VEZO_Map*>(FBorlexMap->CreateRootClassCopy().release()));
    FFunctions.SetCurrentMap(FBorlexMap.get());
    FOnLoadingData = true;
    // The load may have ended, and been reported, inside LoadMapSettings. Reporting it once more
    // costs nothing, because MapLoaded queues the end only once.
    if (FBorlexMap->LoadPassEnded())
        MapLoaded();
}

bool TMethVEzoWindow::EnsureMap()
{
    // With a map present this only tells whether it can be worked on: during a load the answer is
    // false, and the caller adds nothing.
    if (FBorlexMap)
        return !FOnLoadingData;
    // A web layer needs no document: the first one added makes an empty map of its own, which
    // has no document to be saved into.
    FBorlexMap = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    FBorlexMap->SetCurrentDB(FDatabase);
    FBorlexMap->InitUserSettings(FUserSettings.get());
    FBorlexMap->OnMapLoaded = [this] { MapLoaded(); };
    FBorlexMap->OnMapSelectionChanged = [this] { HandleMapSelection(); };
    FCanvas->SetViewer(FViewer.get());
    // Unlike the load from a document this one is asked to be complete on return, so
    // FOnLoadingData can be cleared a few lines on without waiting for MapLoadEnded.
    FBorlexMap->LoadMapSettings(FViewer.get(), UseCompleteLoading);
    FBorlexMapOld.reset(static_cast<TWClass_VEZO_Map*>(FBorlexMap->CreateRootClassCopy().release()));
    FFunctions.SetCurrentMap(FBorlexMap.get());
    FOnLoadingData = false;
    return true;
}

void TMethVEzoWindow::MapLoaded()
{
    // The map ends its load pass after this event: the window takes the loaded map from the
    // message loop, with the viewer at its final size.
    if (FLoadEndQueued)
        return;
    // Further reports that arrive before the timer has run are dropped by the test above.
    FLoadEndQueued = true;
    // Zero milliseconds means the next turn of the message loop. With the window as context object
    // the call is dropped if the window goes first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work starts, so that a load begun during MapLoadEnded can queue its
        // own end.
        FLoadEndQueued = false;
        ApplicationRunGuarded([this] { MapLoadEnded(); });
    });
}

void TMethVEzoWindow::MapLoadEnded()
{
    // Between the report and this call the map may have been freed, for instance with its
    // database.
    if (!FBorlexMap)
        return;
    // Has to come first: UpdateStatus, RecordView and the viewer's listener return at once while
    // it is set, and the new map would show neither scale nor history.
    FOnLoadingData = false;
    FillLegend();
    ShowTopLayer();
    // The object details would open by themselves for a map of objects that asks for it; as long
    // as nothing shows an object in the column, it stays folded rather than taking the map's room.
    HidePortalDisplay();
    // A new map: a new history, and the scale edit takes at most the scale of the start view.
    FHistory.Clear();
    FScaleMaximum = -1;
    {
        // Showing the start view can take several changes of the viewer. The flag keeps
        // ViewerChanged from recording each of them; the one RecordView after the block makes the
        // start view the first entry of the history.
        FNavigating = true;
        const auto steps = qScopeGuard([this] { FNavigating = false; });
        const TWClass_VEZO_MapStartView* view = FBorlexMap->MapSettings()->MapStartView();
        // A map without a start view is shown whole, like one that asks for it.
        if (!view || view->StartViewType() == svt_FullExtent)
            ShowWholeMap();
        else
            FBorlexMap->ShowStartExtent();
    }
    RecordView();
    SetupViewerPanel();
    FMiniMap->BuildMiniMap(FBorlexMap.get());
    // Brings the viewer's settings into the map before the copy is made. MapChanged does the same
    // before it compares, so without this step a map just opened could count as changed.
    FBorlexMap->GetCurrentMapSettingsFromGIS(
        {TWClass_VEZO_Map::scs_AllLayers, TWClass_VEZO_Map::scs_LayerGroup});
    // What the load made of the map is its saved state.
    FBorlexMapOld.reset(static_cast<TWClass_VEZO_Map*>(FBorlexMap->CreateRootClassCopy().release()));
    UpdateStatus();
    SetControlStatus();
}

void TMethVEzoWindow::ShowWholeMap()
{
    if (!FBorlexMap)
        return;
    // Two steps, one view.
    const bool navigating = FNavigating;
    // The former value is kept because of the two kinds of caller. From MapLoadEnded the flag is
    // already set and the caller records the view; from the tool button it is not, and the guard
    // records one view for both steps.
    FNavigating = true;
    const auto record = qScopeGuard([this, navigating] {
        FNavigating = navigating;
        if (!navigating)
            RecordView();
    });
    FBorlexMap->FullExtent();
    // A margin around the map, so that the markers on its border show whole.
    const double zoom = FViewer->Zoom();
    TGisExtent extent = FViewer->VisibleExtent();
    // Without a usable zoom the margin cannot be computed; the view stays as FullExtent left it
    // and is still recorded by the guard.
    if (zoom <= 0 || extent.Empty)
        return;
    // The zoom is in pixels for each map unit: at 0.5 the 16 pixels become 32 units on every side,
    // at 4 they become 4 units.
    const double margin = WholeMapMarginPixels / zoom;
    FViewer->SetVisibleExtent(TGisExtent::Of(extent.XMin - margin, extent.YMin - margin, extent.XMax + margin,
                                             extent.YMax + margin));
}

// Makes the legend row of one layer; the caller appends it to the model, which then owns it. The
// row carries the kernel's layer name instead of a pointer, so LegendLayer looks the layer up each
// time and finds nothing once it has been removed. A kernel layer unknown to the map shows its own
// caption.
QStandardItem* TMethVEzoWindow::LegendLayerItem(TW_GisLayer& layer) const
{
    TWClass_VEZO_LayerElementar* borlexLayer =
        FBorlexMap ? FBorlexMap->GetBorlexLayerByTatukLayer(&layer) : nullptr;
    auto* item = new QStandardItem(borlexLayer ? borlexLayer->DisplayName() : layer.Caption());
    item->setCheckable(true);
    item->setCheckState(layer.Active ? Qt::Checked : Qt::Unchecked);
    item->setData(layer.Name(), LayerNameRole);
    return item;
}

// Builds the legend from scratch after each change of layers or groups. The current row is lost
// with the old rows, so callers that need a chosen layer follow up with ShowTopLayer or set the
// row themselves.
void TMethVEzoWindow::FillLegend()
{
    // While rows are removed and added the tree can report a new current row. With the flag set,
    // LegendLayerChosen and LegendItemChanged do not take that for the user's choice.
    FFillingLegend = true;
    const auto filled = qScopeGuard([this] { FFillingLegend = false; });
    FLegendModel->removeRows(0, FLegendModel->rowCount());
    const bool groups = FBorlexMap && LegendInGroupMode();
    FLegend->setRootIsDecorated(groups);
    // Tested only after the rows are gone, so that a window without a map also ends up with an
    // empty legend.
    if (!FBorlexMap)
        return;
    // Remembers the layers already standing under a group. A layer named by two groups shows under
    // the first one only, and the last loop adds those not found here.
    std::vector<const TW_GisLayer*> placed;
    const auto isPlaced = [&](const TW_GisLayer* layer) {
        return std::find(placed.begin(), placed.end(), layer) != placed.end();
    };
    // A map layer can refer to a kernel layer the viewer does not hold; such a member gets no row.
    const auto inViewer = [&](const TW_GisLayer* layer) {
        for (qsizetype i = 0; i < FViewer->LayerCount(); ++i)
            if (FViewer->Layer(i) == layer)
                return true;
        return false;
    };
    if (groups) {
        // Each group with its layers, then the layers of no group. Groups name their layers by
        // display name, which a rename in the layer's properties changes, not the kernel's name.
        for (const QString& caption : FBorlexMap->Hierarchy_GetGroupNames()) {
            auto* group =
                new QStandardItem(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Folder), caption);
            group->setData(caption, GroupRole);
            for (TWClass_VEZO_LayerElementar* member : FBorlexMap->Hierarchy_GetGroupLayers(caption))
                if (TW_GisLayer* layer = member->TatukLayer(); layer && inViewer(layer) && !isPlaced(layer)) {
                    group->appendRow(LegendLayerItem(*layer));
                    placed.push_back(layer);
                }
            // Appended even when no layer was found for it, so that a new, still empty group can
            // be seen and chosen.
            FLegendModel->appendRow(group);
        }
    }
    // The topmost layer first, as it lies over the others.
    for (qsizetype i = FViewer->LayerCount() - 1; i >= 0; --i)
        if (TW_GisLayer* layer = FViewer->Layer(i); !isPlaced(layer))
            FLegendModel->appendRow(LegendLayerItem(*layer));
    FLegend->expandAll();
}

bool TMethVEzoWindow::LegendInGroupMode() const
{
    return FLegendTabs->currentIndex() == 1;
}

// Gives nullptr for an invalid index and for a group row, which carries no layer name. The callers
// use that to tell layers from groups.
TW_GisLayer* TMethVEzoWindow::LegendLayer(const QModelIndex& index) const
{
    const QString name = index.isValid() ? index.data(LayerNameRole).toString() : QString();
    return name.isEmpty() ? nullptr : FViewer->FindLayer(name);
}

QString TMethVEzoWindow::LegendGroup(const QModelIndex& index) const
{
    return index.isValid() ? index.data(GroupRole).toString() : QString();
}

// Looks at the top rows and one level below them, which is as deep as FillLegend nests layers. The
// result is an invalid index when the layer has no row.
QModelIndex TMethVEzoWindow::LegendIndexOf(const QString& layerName) const
{
    for (int row = 0; row < FLegendModel->rowCount(); ++row) {
        const QStandardItem* item = FLegendModel->item(row);
        if (item->data(LayerNameRole).toString() == layerName)
            return item->index();
        for (int child = 0; child < item->rowCount(); ++child)
            if (item->child(child)->data(LayerNameRole).toString() == layerName)
                return item->child(child)->index();
    }
    return {};
}

void TMethVEzoWindow::ShowTopLayer()
{
    // The topmost layer of the viewer becomes the chosen and active layer.
    if (!FBorlexMap || FViewer->LayerCount() == 0)
        return;
    // The viewer's last layer lies on top, the same order by which FillLegend puts it first. The
    // legend must be filled before this look-up.
    const QModelIndex top = LegendIndexOf(FViewer->Layer(FViewer->LayerCount() - 1)->Name());
    if (!top.isValid())
        return;
    // Setting the index that is already current raises no signal, so in that case the choice is
    // passed on by hand.
    if (FLegend->currentIndex() == top)
        LegendLayerChosen(top);
    else
        FLegend->setCurrentIndex(top);
}

// Edits the kernel layer's parameters and, after OK, copies them back to the map layer, where
// saving finds them. Rows of groups and kernel layers without a map layer are passed over, as
// there would be nothing to keep the result.
void TMethVEzoWindow::ShowLayerPresentation(const QModelIndex& index)
{
    if (!FBorlexMap || FOnLoadingData)
        return;
    TW_GisLayer* layer = LegendLayer(index);
    TWClass_VEZO_LayerElementar* borlexLayer =
        layer ? FBorlexMap->GetBorlexLayerByTatukLayer(layer) : nullptr;
    if (!borlexLayer)
        return;
    // The double-clicked layer becomes the active one first, so that the dialog and the rest of
    // the window speak of the same layer.
    LegendLayerChosen(index);
    TDlgVEZOLayerPresentation dialog(*layer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The map layer keeps what the kernel layer now shows.
    borlexLayer->GetLayerParamsFromGIS();
    FViewer->NotifyChanged();
    SetControlStatus();
}

// The place where the legend's current row becomes the map's active layer. It is reached through
// the tree's signal, through ShowTopLayer and through a double click.
void TMethVEzoWindow::LegendLayerChosen(const QModelIndex& index)
{
    // A group entry leaves the active layer as it is.
    TW_GisLayer* layer = LegendLayer(index);
    if (FFillingLegend || !FBorlexMap || !layer)
        return;
    FBorlexMap->SetActiveLayer(layer);
    // The attribute table shows the active layer and has to be set up again with it, even while
    // its window is hidden.
    if (FAttributeTableDlg)
        FAttributeTableDlg->SetupEdits(FBorlexMap.get());
    // Another layer: the quick search fetches its values when entered again.
    FQuickSearchLayerChanged = true;
    FQuickSearchShapes.clear();
    FQuickSearchBox->clear();
    SetControlStatus();
}

// Handles events of the portal view, the quick-search box, the canvas and the legend. Returning
// true ends the event here; the branches that only react to something, such as the focus, a resize
// or a drag leaving, fall through to the base class so that the widget still gets its event.
bool TMethVEzoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is already installed on other widgets while the constructor is running, before
    // the portal display is made; hence the test of the pointer.
    if (event->type() == QEvent::Wheel && FPortalDisplay &&
        watched == FPortalDisplay->GraphicDisplay()->viewport()) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // One notch of a wheel is an angle of 120. Turned towards the user it gives -120, so
        // notches is -1 and the view moves by +8 pixels. The division is in whole numbers: a finer
        // step of 60 gives 0 and moves nothing.
        const int notches = wheel->angleDelta().y() / 120;
        const int pixels = -notches * PortalWheelPixels;
        if (wheel->modifiers() & Qt::ShiftModifier)
            FPortalDisplay->Scroll(pixels, 0);
        else
            FPortalDisplay->Scroll(0, pixels);
        return true;
    }
    // Costs a read only when the active layer has changed since the last fill; FillQuickSearch
    // returns at once otherwise.
    if (watched == FQuickSearchBox && event->type() == QEvent::FocusIn)
        ApplicationRunGuarded([this] { FillQuickSearch(); });
    if (watched == FQuickSearchBox && event->type() == QEvent::KeyPress && FBorlexMap) {
        // Any key but those that move on opens the list, where typing finds the entry.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Tab, Backtab, Escape, Return and Enter keep their usual meaning, so that the box can be
        // left and an entry taken with the keyboard.
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape && key != Qt::Key_Return &&
            key != Qt::Key_Enter) {
            ApplicationRunGuarded([this] { FillQuickSearch(); });
            if (FQuickSearchBox->count() > 0) {
                // The key goes to the open list: it finds the entry, Enter then shows it.
                const QString text = static_cast<QKeyEvent*>(event)->text();
                FQuickSearchBox->showPopup();
                if (!text.trimmed().isEmpty())
                    FQuickSearchBox->view()->keyboardSearch(text);
                // The key has been used for the search in the list; passed on, the box itself
                // would act on it a second time.
                return true;
            }
        }
    }
    if (watched == FCanvas && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && FBorlexMap &&
        FBorlexMap->CurrentMethod() == TWClass_VEZO_Map::methDigitize) {
        // Escape gives up digitising before anything is stored.
        ApplicationRunGuarded([this] { EndDigitizing(); });
        return true;
    }
    if (watched == FCanvas && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // Del on the viewer deletes the shape being digitised, never a layer.
        ApplicationRunGuarded([this] {
            if (!FBorlexMap)
                return;
            FFunctions.DoDelete();
            ShowOverlays();
        });
        return true;
    }
    if (watched == FCanvas && event->type() == QEvent::Resize)
        FScaleBar->PlaceInViewer();
    if ((watched == FCanvas || (FLegend && watched == FLegend->viewport())) &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        // A drag-enter event is derived from the drag-move event, so one cast serves both.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Stays false when the judgement does not come to its end, and the drag is then refused.
        bool accept = false;
        ApplicationRunGuarded([&] { accept = GISDragOver(*drag, event->type() == QEvent::DragEnter); });
        if (accept) {
            // Set explicitly, so that the drop does not count as a move, which would let the
            // source take its node away.
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    if ((watched == FCanvas || (FLegend && watched == FLegend->viewport())) &&
        event->type() == QEvent::DragLeave)
        ForgetDrag();
    if ((watched == FCanvas || (FLegend && watched == FLegend->viewport())) &&
        event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        ApplicationRunGuarded([&] { GISDragDrop(*drop); });
        return true;
    }
    if (watched == FLegend && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        ApplicationRunGuarded([this] {
            // RemoveActiveLayer tests neither of these itself and uses the map at once.
            if (FBorlexMap && !FOnLoadingData)
                RemoveActiveLayer();
        });
        return true;
    }
    return TBorlexMethodForm::eventFilter(watched, event);
}

void TMethVEzoWindow::LegendItemChanged(const QModelIndex& index, bool visible)
{
    TW_GisLayer* layer = LegendLayer(index);
    // The last condition stops changes of the row that are not a new tick, such as a new text,
    // from redrawing the map.
    if (FFillingLegend || !FBorlexMap || !layer || layer->Active == visible)
        return;
    layer->Active = visible;
    FViewer->NotifyChanged();
    SetControlStatus();
}

// Takes the active layer out of the map and brings legend, overview and quick search up to date.
// The caller makes sure that there is a loaded map.
void TMethVEzoWindow::RemoveActiveLayer()
{
    if (!FBorlexMap->RemoveActiveLayer())
        return;
    // The shapes kept for the quick search belong to the removed layer, so flag, pointers and
    // entries go together.
    FQuickSearchLayerChanged = true;
    FQuickSearchShapes.clear();
    FQuickSearchBox->clear();
    // The order matters: ShowTopLayer looks for the row of the new top layer, which exists only
    // after the legend has been filled.
    FillLegend();
    ShowTopLayer();
    FMiniMap->BuildMiniMap(FBorlexMap.get());
    FViewer->NotifyChanged();
    SetControlStatus();
}

// ---- The legend's context menu

TEGIS_LegendState TMethVEzoWindow::LegendState() const
{
    // Collects the facts from which TEGIS_LegendCommands decides what can be done. It returns
    // early without a map or a usable map layer, and the fields not reached keep their defaults.
    TEGIS_LegendState state;
    state.HasMap = FBorlexMap && FBorlexMapOld && !FOnLoadingData && FViewer->LayerCount() > 0;
    if (!state.HasMap)
        return state;
    TW_GisLayer* active = FBorlexMap->ActiveLayer();
    state.ActiveLayer = active != nullptr;
    // Two different things are called vector here: this one is the kernel layer that holds the
    // shapes, while mapVector below is the map's own layer object. Either can be missing.
    auto* vector = dynamic_cast<TW_GisLayerVector*>(active);
    state.Vector = vector != nullptr;
    // Every active kernel layer that is no vector layer counts as a pixel layer.
    state.Pixel = active && !vector;
    state.Scope = vector && !vector->ScopeCondition().isEmpty();
    // Ends at the first selected shape; in a layer with nothing selected all shapes are looked at.
    for (qsizetype i = 0; vector && !state.HasSelection && i < vector->ShapeCount(); ++i) {
        const TW_GisShape* shape = vector->Shape(i);
        state.HasSelection = shape && shape->Selected;
    }
    TWClass_VEZO_LayerElementar* layer = FBorlexMap->ActiveBorlexLayer();
    // A layer that failed to load stays in the legend, but the commands that need its data see it
    // as absent.
    state.ActiveMapLayer = layer && !layer->HasLoadErrors();
    if (!state.ActiveMapLayer)
        return state;
    auto* mapVector = dynamic_cast<TWClass_VEZO_LayerElementarVector*>(layer);
    state.Points = mapVector && mapVector->HasPoints();
    auto* query = dynamic_cast<TWClass_VEZO_LayerQuery*>(layer);
    state.QueryLayer = query != nullptr;
    state.QueryParams = query && query->WQQuery() && query->WQQuery()->HasParams();
    return state;
}

// Builds the menu for the row under the mouse and returns whether there is anything to show; on
// false it is not opened. State and commands go by the active layer and not by the index, so the
// row is made current before either is asked.
bool TMethVEzoWindow::BuildLegendMenu(const QModelIndex& at)
{
    FLegendMenu->clear();
    if (!FBorlexMap || FOnLoadingData || FViewer->LayerCount() == 0)
        return false;
    // The entry under the mouse becomes the chosen one.
    if (at.isValid() && FLegend->currentIndex() != at)
        FLegend->setCurrentIndex(at);
    const QModelIndex chosen = FLegend->currentIndex();
    const QString group = LegendGroup(chosen);
    const TEGIS_LegendState state = LegendState();
    // Adds one entry. Number, group name and text are fixed when the menu is built, and the lambda
    // holds copies of them, because the entry is triggered long after this method has returned.
    const auto add = [this, &state](QMenu& menu, int32_t number, uint16_t text, int glyph, bool dots,
                                    const QString& argument = QString()) {
        QAction* entry = menu.addAction(BorlexListIcon(TBorlexPictureList::Glyphs, glyph),
                                        LocalizedString(text) + (dots ? u"..."_s : QString()));
        entry->setData(number);
        entry->setEnabled(TEGIS_LegendCommands::Enabled(number, state));
        connect(entry, &QAction::triggered, this, [this, number, argument] {
            ApplicationRunGuarded([this, number, argument] { LegendCommand(number, argument); });
        });
        return entry;
    };
    // What belongs to work not built yet is shown disabled with its hint.
    const auto notBuilt = [](QAction* entry) { DisableNotBuilt(*entry); };
    using L = TEGIS_LegendCommands;
    if (LegendInGroupMode()) {
        add(*FLegendMenu, L::CmdNewGroup, 2350, GlyphI_Folder, true);
        if (!group.isEmpty()) {
            add(*FLegendMenu, L::CmdDeleteGroup, 2351, GlyphI_Delete, false, group);
            add(*FLegendMenu, L::CmdRenameGroup, 2203, GlyphI_TextEditor, false, group);
        }
    }
    // For a group, or with no layer chosen, only the group entries apply. In layer mode there are
    // none, the menu is empty and the result is false.
    if (!group.isEmpty() || !LegendLayer(chosen))
        return !FLegendMenu->isEmpty();
    if (!FLegendMenu->isEmpty())
        FLegendMenu->addSeparator();
    add(*FLegendMenu, L::CmdChangeParameters, 2514, GlyphI_EditSysParam, true);
    add(*FLegendMenu, L::CmdZoomToLayer, 11729, GlyphI_ZoomPage, false);
    add(*FLegendMenu, L::CmdZoomToSelection, 11730, GlyphI_ZoomIn, false);
    add(*FLegendMenu, L::CmdRefresh, 1269, GlyphI_Refresh, false);
    FLegendMenu->addSeparator();
    add(*FLegendMenu, L::CmdRemoveLayer, 4931, GlyphI_Delete, false);
    QMenu* groups = FLegendMenu->addMenu(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_JoinGroups),
                                         LocalizedString(11731) + u"..."_s);
    groups->setObjectName(u"Popup_Legend_Groups"_s);
    groups->menuAction()->setData(L::CmdAssignToGroup);
    groups->setEnabled(L::Enabled(L::CmdAssignToGroup, state));
    TWClass_VEZO_LayerElementar* active = FBorlexMap->ActiveBorlexLayer();
    // The layer's own group is left out of the targets below, compared without regard to case. A
    // layer in no group gets all of them.
    const QString own = active ? FBorlexMap->Hierarchy_GetGroupName(*active) : QString();
    const QStringList names = FBorlexMap->Hierarchy_GetGroupNames();
    // Group names come from the user and have no text number: the entry is made with 0 and given
    // its name afterwards. The name travels as the argument that LegendCommand receives.
    for (const QString& name : names)
        if (name.compare(own, Qt::CaseInsensitive) != 0)
            add(*groups, L::CmdMoveToGroup, 0, GlyphI_Folder, false, name)->setText(name);
    if (!names.isEmpty())
        groups->addSeparator();
    add(*groups, L::CmdMoveToNewGroup, 2350, GlyphI_Folder, true);
    FLegendMenu->addSeparator();
    QMenu* exports = FLegendMenu->addMenu(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Export),
                                          LocalizedString(2438));
    exports->setObjectName(u"Popup_Legend_Export"_s);
    exports->menuAction()->setData(L::CmdExport);
    exports->setEnabled(L::Enabled(L::CmdExport, state));
    // A vector layer gets the list of export formats and the actions on its shapes, a pixel layer
    // one raster export. With neither, the export menu stays empty.
    if (state.Vector) {
        for (const TVEZOVectorExportFormat& format : VEZO_VectorExportFormats())
            add(*exports, format.Command, format.Text, GlyphI_Export, true);
        QMenu* actions = FLegendMenu->addMenu(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Gear),
                                              LocalizedString(10191));
        actions->setObjectName(u"Popup_Legend_Actions"_s);
        actions->menuAction()->setData(L::CmdActions);
        actions->setEnabled(L::Enabled(L::CmdActions, state));
        add(*actions, L::CmdInterpolation, 4951, GlyphI_Interpol, true);
        add(*actions, L::CmdFilterSelected, 11732, GlyphI_FilterDataset, false);
        add(*actions, L::CmdResetFilter, 11733, GlyphI_FilterDelete, false);
        add(*actions, L::CmdSelectVisible, 11734, GlyphI_AddAll, false);
    } else if (state.Pixel) {
        // The text is the file filter's: the menu shows its name.
        add(*exports, L::CmdExportRaster, 8527, GlyphI_Export, true)
            ->setText(LocalizedString(8527).section(u'|', 0, 0) + u"..."_s);
    }
    FLegendMenu->addSeparator();
    add(*FLegendMenu, L::CmdProperties, 1342, GlyphI_Gear, true);
    add(*FLegendMenu, L::CmdPresentation, 3167, GlyphI_EditLayerGeneral, true);
    add(*FLegendMenu, L::CmdAttachDisplayOptions, 8529, GlyphI_EditObjectLink, true);
    return true;
}

// Asks for a group name until one is accepted or the dialog is cancelled. The change itself is
// made by the function passed as take while the dialog is still open, so after a true the callers
// only have to fill the legend again. An empty own stands for a new group.
bool TMethVEzoWindow::AskGroupName(QString& name, const QString& own,
                                   const std::function<bool(const QString&)>& take)
{
    QStringList names = FBorlexMap->Hierarchy_GetGroupNames();
    // When renaming, the group's present name is no hindrance: with it in the list, changing only
    // the case, such as roads to Roads, would be refused as taken.
    names.removeIf(
        [&](const QString& other) { return !own.isEmpty() && other.compare(own, Qt::CaseInsensitive) == 0; });
    bool changed = false;
    // The map has the last word (it compares stored names too, and drops "&"): a name it refuses
    // is told at the dialog, which keeps what was typed.
    return InputNameDialog(TextGroupName, name, &names, true, true, 100, changed, [&](const QString& typed) {
        if (take(typed))
            return true;
        // Tells the two reasons apart by what is left of the name: a typed & leaves nothing and
        // gives the message that a name is required, while Roads refused by the map gives the one
        // that it exists.
        MessageBoxRes(QString(typed).remove(u'&').trimmed().isEmpty() ? TextNameRequired : TextNameExists,
                      TextInputControl, mtWarning);
        return false;
    });
}

// Carries out an entry of the legend menu on the active layer; argument is the group's name for
// the group commands and empty otherwise. Status line and controls are refreshed at the end
// whatever the command did.
void TMethVEzoWindow::LegendCommand(int32_t number, const QString& argument)
{
    // Asked again with a fresh state, as layer and selection can have changed since the menu was
    // built.
    if (!TEGIS_LegendCommands::Enabled(number, LegendState()))
        return;
    using L = TEGIS_LegendCommands;
    // Either pointer may be null: a map can be without an active layer, and a layer need not be a
    // vector layer. The cases below test the one they use.
    TWClass_VEZO_LayerElementar* active = FBorlexMap->ActiveBorlexLayer();
    auto* vector = dynamic_cast<TWClass_VEZO_LayerElementarVector*>(active);
    switch (number) {
    case L::CmdNewGroup: {
        QString name = LocalizedString(TextUntitled);
        if (AskGroupName(name, QString(),
                         [this](const QString& typed) { return FBorlexMap->Hierarchy_AddGroup(typed); }))
            FillLegend();
        break;
    }
    case L::CmdRenameGroup: {
        QString name = argument;
        if (AskGroupName(name, argument, [&](const QString& typed) {
                return FBorlexMap->Hierarchy_RenameGroup(argument, typed);
            }))
            FillLegend();
        break;
    }
    case L::CmdDeleteGroup: {
        // A group with layers goes only after the question, with its layers.
        if (!FBorlexMap->Hierarchy_GetGroupMembers(argument).isEmpty() &&
            MessageDialogResFmt(TextRemoveGroupQuestion, {TWVariant::FromString(argument)}, TextConfirmation,
                                {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            break;
        // Its layers leave the map together with the group, so everything that lists layers is
        // built anew, as after removing a single one.
        if (FBorlexMap->Hierarchy_RemoveGroup(argument)) {
            // The layer searched so far may be among those removed. With the flag set,
            // QuickSearchShape hands out none of the old shapes.
            FQuickSearchLayerChanged = true;
            FillLegend();
            ShowTopLayer();
            FMiniMap->BuildMiniMap(FBorlexMap.get());
            FViewer->NotifyChanged();
        }
        break;
    }
    case L::CmdMoveToGroup:
        if (active && FBorlexMap->Hierarchy_MoveLayerToGroup(*active, argument, false))
            FillLegend();
        break;
    case L::CmdMoveToNewGroup: {
        QString name = LocalizedString(TextUntitled);
        if (active && AskGroupName(name, QString(), [&](const QString& typed) {
                // True is passed here, where the group is still to be made, and false in the case
                // above, where it is chosen from the existing ones.
                return FBorlexMap->Hierarchy_MoveLayerToGroup(*active, typed, true);
            }))
            FillLegend();
        break;
    }
    case L::CmdRemoveLayer:
        RemoveActiveLayer();
        break;
    case L::CmdChangeParameters:
    case L::CmdRefresh:
        // Changing the parameters asks for them first; the legend shows the new kernel layer.
        if (FBorlexMap->RefreshActiveLayer(number == L::CmdChangeParameters)) {
            FillLegend();
            RefreshControlStatus();
        }
        break;
    case L::CmdZoomToLayer:
        FBorlexMap->ZoomToLayer();
        break;
    case L::CmdZoomToSelection:
        FBorlexMap->ZoomToSelection();
        break;
    case L::CmdExportSHP:
    case L::CmdExportGML:
    case L::CmdExportMIF:
    case L::CmdExportKML:
    case L::CmdExportJSON:
    case L::CmdExportRaster:
        if (TW_GisLayer* layer = FBorlexMap->ActiveLayer())
            ExportGISLayerWithDialog(*layer, number);
        break;
    case L::CmdFilterSelected:
        if (vector) {
            // The condition limits the layer to its selected shapes. LegendState reports a
            // condition that is not empty as a scope, and CmdResetFilter clears it with an empty
            // text.
            vector->SetScopeCondition(u"GIS_SELECTED = True"_s);
            FViewer->NotifyChanged();
        }
        break;
    case L::CmdResetFilter:
        if (vector) {
            vector->SetScopeCondition(QString());
            FViewer->NotifyChanged();
        }
        break;
    case L::CmdSelectVisible:
        if (vector) {
            vector->SetSelectCondition(u"GIS_Hidden = False"_s);
            FViewer->NotifyChanged();
        }
        break;
    case L::CmdProperties:
        if (active) {
            // The name is taken before the dialog opens, because its changes apply directly.
            // Groups refer to layers by display name, so after the dialog the old and the new name
            // are both needed to keep the layer in its group.
            const QString oldName = active->DisplayName();
            const QString caption = LocalizedString(1342) + u": "_s + oldName;
            ExecuteClassPropertiesDialog(active, caption, nullptr, QCursor::pos(), ewpt_TopLeft,
                                         TPropertyEditOptions(trpop_EffectDesign) | trpop_EditWithoutBackup,
                                         600, 500, 200, PropertyChangeHook(), this);
            FBorlexMap->Hierarchy_RenameLayer(oldName, active->DisplayName());
            FillLegend();
            // Filling the legend has dropped the current row. The layer is found again by its
            // kernel name, which the display name does not affect.
            if (const QModelIndex renamed =
                    LegendIndexOf(active->TatukLayer() ? active->TatukLayer()->Name() : QString());
                renamed.isValid())
                FLegend->setCurrentIndex(renamed);
            FViewer->NotifyChanged();
        }
        break;
    case L::CmdPresentation:
        ShowLayerPresentation(FLegend->currentIndex());
        break;
    case L::CmdAttachDisplayOptions:
        ShowCompareLayerDisplay(FBorlexMap.get(), FLegendMenu->pos(), this);
        break;
    case L::CmdInterpolation:
        if (active)
            ShowRasterInterpolation(active, FLegendMenu->pos(), this);
        break;
    default:
        break;
    }
    UpdateStatus();
    SetControlStatus();
}

// ---- State and saving

bool TMethVEzoWindow::ReadOnly() const
{
    // A map without a document counts as read-only. A map made by EnsureMap for a web layer is
    // therefore never offered for saving.
    return !FCurrentMapADC || FCurrentMapADC->IsReadOnly() || (FDatabase && FDatabase->OpensReadOnly());
}

// Tells whether the map differs from its saved state. It changes the map in doing so: the settings
// made in the viewer are first brought into it, or a layer switched off in the legend would go
// unnoticed. While a map loads, the answer is false.
bool TMethVEzoWindow::MapChanged()
{
    if (!FBorlexMap || !FBorlexMapOld || FOnLoadingData)
        return false;
    FBorlexMap->GetCurrentMapSettingsFromGIS(
        {TWClass_VEZO_Map::scs_AllLayers, TWClass_VEZO_Map::scs_LayerGroup});
    return !FBorlexMap->Compare_ClassIdenticalWith(FBorlexMapOld.get());
}

// The result says whether the caller may go on, not whether something was written. It is true
// without a map, without changes, for a read-only map and after the answer No; it is false after
// Cancel, after closing the question and when storing failed. With silent set, the question is
// left out.
bool TMethVEzoWindow::SaveMapIfChanged(bool silent)
{
    if (!FBorlexMap)
        return true;
    if (!MapChanged() || ReadOnly())
        return true;
    if (!silent) {
        raise();
        const int answer = MessageDialogRes(TextSaveQuestion, TextConfirmation, {mbYes, mbNo, mbCancel},
                                            mbYes, mtConfirmation);
        if (answer == mrCancel || answer == mrNone) {
            SetControlStatus();
            return false;
        }
        if (answer == mrNo) {
            // No keeps the changes in the open map and leaves the saved state as it was, so the
            // map still counts as changed afterwards.
            SetControlStatus();
            return true;
        }
    }
    // Not stored (no database, the size limit, a cancel) is never reported as saved: the window stays.
    bool saved = false;
    if (FDatabase) {
        // MapChanged has just brought the viewer's settings into the map, so the bytes hold what
        // the user sees.
        saved = FDatabase->DOCUMENTS_UpdateDocumentData(*FCurrentMapADC, FBorlexMap->SaveToBytes(),
                                                        Ext_NowDateTime());
        // The comparison state moves on only after the database has taken the map. After a failure
        // the changes are still seen as unsaved.
        if (saved)
            FBorlexMapOld.reset(static_cast<TWClass_VEZO_Map*>(FBorlexMap->CreateRootClassCopy().release()));
    }
    SetControlStatus();
    return saved;
}

// Asked by the rebuild command before it switches maps; a false result keeps the window and its
// map.
bool TMethVEzoWindow::CanDestroyMethod()
{
    return SaveMapIfChanged(false);
}

void TMethVEzoWindow::SetColumnWidths(int legend)
{
    // The splitter fits these sizes to its real width within the limits of each column, so the
    // large figure in the middle is no width the map area will really have. Folded, the details
    // get their side bar's width whatever width was saved.
    FSplitter->setSizes({legend, 4000, FPortalDisplayOpen ? FSavedPDWidth : DetailsSideBarWidth});
}

int TMethVEzoWindow::DetailsWidth() const
{
    // Gives 0 when the splitter has no such column, and also when the column has been dragged
    // shut, which Splitter_PortalDisplayMoved looks for.
    return FSplitter->sizes().value(2);
}

void TMethVEzoWindow::ShowPortalDisplay()
{
    if (FPortalDisplayOpen)
        return;
    // Set before SetColumnWidths, which chooses between the saved width and the side bar's width
    // by this flag.
    FPortalDisplayOpen = true;
    FDetailsSideBar->hide();
    FDetailsPanel->show();
    PreparePortalDisplay();
    QWidget* column = FSplitter->widget(2);
    // Folding has pinned the column to the width of its side bar by equal limits. They are opened
    // before the sizes are set; otherwise the column would stay that narrow.
    column->setMaximumWidth(QWIDGETSIZE_MAX);
    column->setMinimumWidth(DetailsMinimumWidth);
    FSplitter->handle(2)->setEnabled(true);
    SetColumnWidths(LegendWidth());
}

void TMethVEzoWindow::HidePortalDisplay()
{
    if (!FPortalDisplayOpen)
        return;
    // Opened again, the column is never narrower than its least width.
    FSavedPDWidth = std::max(DetailsMinimumWidth, DetailsWidth());
    // From here on the width of the column is that of the side bar; the width to come back to has
    // been saved above.
    FPortalDisplayOpen = false;
    FDetailsPanel->hide();
    FDetailsSideBar->show();
    QWidget* column = FSplitter->widget(2);
    // The minimum goes down first, as it is still the open column's 370 and would lie above the
    // new maximum of 24. Equal limits then hold the column at the side bar's width, and its handle
    // is switched off.
    column->setMinimumWidth(DetailsSideBarWidth);
    column->setMaximumWidth(DetailsSideBarWidth);
    FSplitter->handle(2)->setEnabled(false);
    SetColumnWidths(LegendWidth());
}

void TMethVEzoWindow::Splitter_PortalDisplayMoved()
{
    // Only a column dragged shut is handled here. Any other width is left alone and is read when
    // the column is folded or the window closes.
    if (FPortalDisplayOpen && DetailsWidth() == 0) {
        // A column at 0 counts as collapsed for the splitter. It gets its least width back first,
        // so that HidePortalDisplay folds a visible column and the side bar appears.
        FSplitter->widget(2)->setMinimumWidth(DetailsMinimumWidth);
        FSplitter->setSizes({LegendWidth(), 4000, DetailsMinimumWidth});
        HidePortalDisplay();
    }
}

void TMethVEzoWindow::RestoreWindowLayout()
{
    // A stored width below the minimum is raised: 90 becomes 160. With nothing stored the minimum
    // is taken as well.
    FSavedTOCWidth = std::max(LegendMinimumWidth, ExtReg_ReadInteger(RegistryKey, RegistrySection,
                                                                     u"TOCWidth"_s, LegendMinimumWidth));
    // The object details start folded; a map may open them.
    FPortalDisplayOpen = true;
    // Does nothing on a column marked as closed, which is why the flag is raised just before. It
    // also overwrites FSavedPDWidth with the current width, so the stored width may be read only
    // after it.
    HidePortalDisplay();
    FSavedPDWidth = std::max(DetailsMinimumWidth, ExtReg_ReadInteger(RegistryKey, RegistrySection,
                                                                     u"PDWidth"_s, DetailsMinimumWidth));
    // Applied even when the legend is to start folded: HideTOC takes the width to come back to
    // from the column as it stands.
    SetColumnWidths(FSavedTOCWidth);
    if (!ExtReg_ReadBool(RegistryKey, RegistrySection, u"TOCState"_s, true))
        HideTOC();
}

int TMethVEzoWindow::LegendWidth() const
{
    return FSplitter->sizes().value(0);
}

void TMethVEzoWindow::HideTOC()
{
    if (!FTOCOpen)
        return;
    // Read before the limits below narrow the column; afterwards only the side bar's width could
    // be measured.
    FSavedTOCWidth = std::max(LegendMinimumWidth, LegendWidth());
    FTOCOpen = false;
    FLegendColumn->hide();
    FLegendSideBar->show();
    // Equal limits hold the column at the side bar's width, whatever the splitter does when the
    // window is resized.
    FSplitter->widget(0)->setMinimumWidth(SideBarWidth);
    FSplitter->widget(0)->setMaximumWidth(SideBarWidth);
    SetColumnWidths(SideBarWidth);
    FSplitter->handle(1)->setEnabled(false);
}

void TMethVEzoWindow::ShowTOC()
{
    if (FTOCOpen)
        return;
    FTOCOpen = true;
    FLegendSideBar->hide();
    FLegendColumn->show();
    // The limits set by HideTOC are lifted before the saved width is applied, or the column would
    // stay at 23 pixels.
    FSplitter->widget(0)->setMinimumWidth(0);
    FSplitter->widget(0)->setMaximumWidth(QWIDGETSIZE_MAX);
    FSplitter->handle(1)->setEnabled(true);
    SetColumnWidths(FSavedTOCWidth);
}

void TMethVEzoWindow::Splitter_TOCMoved()
{
    // Dragged down to the least width: the legend column collapses.
    const int width = LegendWidth();
    // At 170 pixels the legend stays open, at 160 or less it folds. A width of 0 means that the
    // splitter itself collapsed the column.
    if (FTOCOpen && (width == 0 || width <= LegendMinimumWidth)) {
        SetColumnWidths(LegendMinimumWidth);
        HideTOC();
        // Opened again, the legend begins at its least width and not at whatever it measured
        // during the drag.
        FSavedTOCWidth = LegendMinimumWidth;
    }
}

// Stores the window's layout and frees the map. It does not ask about unsaved changes;
// CanDestroyMethod is the place for that.
void TMethVEzoWindow::DoneMethod()
{
    // A folded legend measures only its side bar, so the width saved at folding is written
    // instead. The details' width below follows the same rule.
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"TOCWidth"_s,
                        FTOCOpen ? LegendWidth() : FSavedTOCWidth);
    ExtReg_WriteBool(RegistryKey, RegistrySection, u"TOCState"_s, FTOCOpen);
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"PDWidth"_s,
                        FPortalDisplayOpen ? DetailsWidth() : FSavedPDWidth);
    FreeMap();
    FCanvas->SetViewer(nullptr);
}

// Compares the id and the database name together, as an id says nothing about which database it
// belongs to. The case of the name does not matter.
bool TMethVEzoWindow::ADCUsedInMethod(const QString& dataBaseName, int32_t adcId)
{
    return FBorlexMap && FCurrentMapADC && FCurrentMapADC->ADC_ID() == adcId &&
           FCurrentMapADC->ADCLink_DatabaseName().compare(dataBaseName, Qt::CaseInsensitive) == 0;
}

// Asked before a database closes. A map from another database lets it go at once and stays.
// Otherwise the map is offered for saving, and a false result keeps the database open. A window
// without a map takes the second way too and is closed with the database.
bool TMethVEzoWindow::ADCCanDatabaseClose(const QString& dataBaseName)
{
    if (FBorlexMap && FCurrentMapADC &&
        FCurrentMapADC->ADCLink_DatabaseName().compare(dataBaseName, Qt::CaseInsensitive) != 0)
        return true;
    if (!SaveMapIfChanged(false))
        return false;
    // The map goes before its document and database are dropped, since it was given the database
    // as its current one.
    FreeMap();
    FCurrentMapADC.reset();
    FDatabase = nullptr;
    SetControlStatus();
    // The main window closes this window once the database has closed.
    PostBorlexMessage({CloseMethodCode, int32_t(MIdent), {}});
    return true;
}

// ---- Commands

TEGIS_ControlState TMethVEzoWindow::ControlState()
{
    // Collects everything TEGIS_Commands needs to tell which commands are enabled and visible.
    // Without a loaded map it returns early and the remaining fields keep their defaults.
    TEGIS_ControlState state;
    state.Loading = FOnLoadingData;
    state.HasMap = FBorlexMap && FBorlexMapOld && !FOnLoadingData;
    if (!state.HasMap)
        return state;
    state.NotEmpty = FViewer->LayerCount() > 0;
    // MapChanged brings the viewer's settings into the map, so each refresh of the controls does
    // that too. This is why the method cannot be const.
    state.Changed = MapChanged();
    state.ReadOnly = ReadOnly();
    const TGisExtent full = FViewer->FullExtent();
    const TGisExtent visible = FViewer->VisibleExtent();
    if (auto* searchable = dynamic_cast<TWClass_VEZO_LayerElementarVector*>(FBorlexMap->ActiveBorlexLayer()))
        state.CanQuickSearch = searchable->LayerBasic() && searchable->LayerBasic()->QuickSearchParams() &&
                               searchable->LayerBasic()->QuickSearchParams()->CanQuickSearch();
    state.HasCrossSection = FBorlexMap->ContainsLayerType(lt_BorlexWGF);
    state.ActiveMapLayer = FBorlexMap->ActiveBorlexLayer() != nullptr;
    state.PointDigiMode = FBorlexMap->DigiMode == TWClass_VEZO_Map::digimode_Point ||
                          FBorlexMap->DigiMode == TWClass_VEZO_Map::digiMode_SubSeqDigiPoint ||
                          FBorlexMap->DigiMode == TWClass_VEZO_Map::digiMode_SubSeqDigiPoly;
    const TWClass_VEZO_LayerElementar* active = FBorlexMap->ActiveBorlexLayer();
    state.ObjectDataLayer =
        active && (active->LayerType() == lt_BorlexQuery || active->LayerType() == lt_BorlexWGF);
    // This call also renews FDigitizeInfoOfMeasuringPoint, which is read further down, and so has
    // to stand before those lines.
    const TWOMNodeDigitizeInfo& digitize = DigitizeInfoOfNode();
    // An object takes a position; a measuring point an outline, whatever its object keeps.
    state.CanDigitizeExisting =
        digitize.Possible && !digitize.Done &&
        (FDigitizeInfoOfMeasuringPoint || digitize.Kind == TWOMNodeDigitizeInfo::CoordinateFields);
    const auto* query = dynamic_cast<const TWClass_VEZO_LayerQuery*>(active);
    const TW_GisLayerVector* vector =
        FBorlexMap->ActiveLayer() ? FBorlexMap->ActiveLayer()->AsVector() : nullptr;
    state.QueryLayer = query && query->IsBorlexQueryLayer();
    state.EditableLayer = vector && vector->SupportsPolygons() && query && query->ContainsClassBlob();
    const auto* basic = active ? active->LayerBasic() : nullptr;
    // Editing needs an editable layer only; drawing a new polygon also needs a layer that is
    // marked for digitising.
    state.ShapeModeWorks = (FBorlexMap->DigiMode == TWClass_VEZO_Map::digimode_Edit && state.EditableLayer) ||
                           (FBorlexMap->DigiMode == TWClass_VEZO_Map::digimode_Polygon &&
                            state.EditableLayer && basic && basic->UseForDigitize());
    state.Editing = FFunctions.Editor().Editing();
    state.NetworkPlenk = VEZONetworkPlenk();
    state.ExistingIsMeasuringPoint = FDigitizeInfoOfMeasuringPoint;
    state.CanGoBack = FHistory.CanGoBack();
    state.CanGoForward = FHistory.CanGoForward();
    // True as soon as some part of the map lies outside the view on one side. With the map from 0
    // to 100 and the view from 10 to 120, the left edge makes it true.
    state.CanPan = full.XMin < visible.XMin || full.YMin < visible.YMin || full.XMax > visible.XMax ||
                   full.YMax > visible.YMax;
    return state;
}

int32_t TMethVEzoWindow::GetControlStatus(int32_t tag)
{
    // Works out the whole state anew for this one question, so the answer fits the moment of a
    // click and not the last refresh.
    return TEGIS_Commands::Enabled(tag, ControlState()) ? 1 : 0;
}

void TMethVEzoWindow::SetControlStatus()
{
    RefreshControlStatus();
}

// Brings buttons, menu entries, the quick-search box and the pressed tool into line with one
// ControlState. The state is taken once at the top, so that all controls are judged by the same
// facts.
void TMethVEzoWindow::RefreshControlStatus()
{
    const TEGIS_ControlState state = ControlState();
    for (const auto& [number, button] : FButtons) {
        button->setEnabled(TEGIS_Commands::Enabled(number, state));
        // Layers are added to an open map: without one the button says so.
        if (number == TEGIS_Commands::CmdAddLayer)
            button->setToolTip(state.HasMap || state.Loading
                                   ? LocalizedString(TEGIS_Commands::Find(number)->HintNumber)
                                   : LocalizedString(TEGIS_Commands::Find(number)->HintNumber) + u'\n' +
                                         LocalizedString(TextAddLayerNeedsMap));
        // Only these buttons come and go with the state; the others keep the visibility that
        // BuildTools gave them.
        if (number == TEGIS_Commands::CmdStopEditing || number == TEGIS_Commands::CmdSaveEdits ||
            number == TEGIS_Commands::CmdCancelEdits || number == TEGIS_Commands::CmdAgency)
            button->setVisible(TEGIS_Commands::Visible(number, state));
    }
    const int target = FUserSettings->VEZO_BehaviorSelection()->TargetMode();
    for (const auto& [number, entry] : FMenuEntries) {
        entry->setVisible(TEGIS_Commands::Visible(number, state));
        entry->setEnabled(TEGIS_Commands::Enabled(number, state));
        if (entry->isCheckable())
            entry->setChecked(TargetOf(number) == target);
    }
    // The box has no rule of its own and follows its button, which the loop above must have set
    // already.
    FQuickSearchBox->setEnabled(Button(TEGIS_Commands::CmdQuickSearch)->isEnabled());
    // A layer without object commands cannot stay in the object-data method.
    if (FBorlexMap && FBorlexMap->CurrentMethod() == TWClass_VEZO_Map::methHotlink &&
        !Button(TEGIS_Commands::CmdObjectData)->isEnabled())
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methSelect);
    // Read after the fallback above, so that the select button is the one pressed when the
    // object-data method has just been left.
    const auto method = FBorlexMap ? FBorlexMap->CurrentMethod() : TWClass_VEZO_Map::methSelect;
    const std::pair<int32_t, TWClass_VEZO_Map::TEGIS_CurrentMethod> checks[] = {
        {TEGIS_Commands::CmdSelect, TWClass_VEZO_Map::methSelect},
        {TEGIS_Commands::CmdPan, TWClass_VEZO_Map::methPan},
        {TEGIS_Commands::CmdZoom, TWClass_VEZO_Map::methZoom},
        {TEGIS_Commands::CmdDigitize, TWClass_VEZO_Map::methDigitize},
        {TEGIS_Commands::CmdObjectData, TWClass_VEZO_Map::methHotlink},
    };
    // Methods without a button here, such as information or measuring, leave all five released.
    for (const auto& [number, checked] : checks)
        if (QToolButton* button = Button(number))
            button->setChecked(FBorlexMap && method == checked);
}

// Starts every command of bar and menus. Most cases only set the map's method, which then decides
// what the mouse does in the viewer; others open a tool window or change the view. Status line and
// controls are refreshed at the end, which also corrects the pressed buttons.
void TMethVEzoWindow::ToolButtonClicked(int32_t number)
{
    // Commands that are not enabled end here. The cases below rely on it and use FBorlexMap
    // without a test; those that may begin without a map go through EnsureMap.
    if (!GetControlStatus(number))
        return;
    // Another tool gives up the shape being edited: its vertices go back, nothing is stored.
    const auto leaveEdit = qScopeGuard([this] {
        // Runs when the method ends and so sees the method the command has set. A command that
        // leaves the map in digitising keeps the shape begun.
        ApplicationRunGuarded([this] {
            if (FBorlexMap && FBorlexMap->CurrentMethod() != TWClass_VEZO_Map::methDigitize) {
                FFunctions.CancelEdit();
                ShowOverlays();
            }
        });
    });
    switch (number) {
    case TEGIS_Commands::CmdSaveMap:
        // Pressing the button is the answer already, so the save runs without its question.
        SaveMapIfChanged(true);
        break;
    case TEGIS_Commands::CmdMapSettings:
        ChooseMapSettings();
        break;
    case TEGIS_Commands::CmdPrint:
        PrintMap();
        break;
    case TEGIS_Commands::CmdPreferences:
        ChoosePreferences();
        break;
    case TEGIS_Commands::CmdFullExtent:
        ShowWholeMap();
        break;
    case TEGIS_Commands::CmdZoom:
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methZoom);
        break;
    case TEGIS_Commands::CmdPan:
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methPan);
        break;
    case TEGIS_Commands::CmdSelect:
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methSelect);
        break;
    case TEGIS_Commands::CmdObjectData:
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methHotlink);
        break;
    case TEGIS_Commands::CmdDigitize:
        // The button toggles digitising in the chosen mode.
        if (FBorlexMap->CurrentMethod() == TWClass_VEZO_Map::methDigitize)
            EndDigitizing();
        else
            FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methDigitize);
        break;
    case TEGIS_Commands::CmdDigitizeObject:
    case TEGIS_Commands::CmdDigitizeExisting:
    case TEGIS_Commands::CmdDigitizeExistingMeasuringPoint:
    case TEGIS_Commands::CmdDigitizePolygon:
    case TEGIS_Commands::CmdEditShapes: {
        // Ties each command to its digitising mode. All of them end in the same method, and the
        // mode tells FFunctions what a click means.
        const std::pair<int32_t, TWClass_VEZO_Map::TEGIS_DigiMode> modes[] = {
            {TEGIS_Commands::CmdDigitizeObject, TWClass_VEZO_Map::digimode_Point},
            {TEGIS_Commands::CmdDigitizeExisting, TWClass_VEZO_Map::digiMode_SubSeqDigiPoint},
            {TEGIS_Commands::CmdDigitizeExistingMeasuringPoint, TWClass_VEZO_Map::digiMode_SubSeqDigiPoly},
            {TEGIS_Commands::CmdDigitizePolygon, TWClass_VEZO_Map::digimode_Polygon},
            {TEGIS_Commands::CmdEditShapes, TWClass_VEZO_Map::digimode_Edit},
        };
        // A shape begun in another mode is given up.
        FFunctions.CancelEdit();
        // The tree keeps its node while the mode lasts: its object is the one placed.
        FFunctions.SetSubsequentObject(IBorlexMapNode::Read(WOMClass()).InvID);
        for (const auto& [entry, mode] : modes)
            if (entry == number)
                FBorlexMap->DigiMode = mode;
        // Set after the mode, so that digitising does not begin in the mode used before.
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methDigitize);
        break;
    }
    case TEGIS_Commands::CmdStopEditing:
        FFunctions.EndEdit();
        ShowOverlays();
        FViewer->NotifyChanged();
        break;
    case TEGIS_Commands::CmdSelectNew:
    case TEGIS_Commands::CmdSelectAdd:
    case TEGIS_Commands::CmdSelectRemove:
        FBorlexMap->SelectionMode = number == TEGIS_Commands::CmdSelectNew   ? TWClass_VEZO_Map::selModeNew
                                    : number == TEGIS_Commands::CmdSelectAdd ? TWClass_VEZO_Map::selModeAdd
                                                                             : TWClass_VEZO_Map::selModeRem;
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methSelect);
        break;
    case TEGIS_Commands::CmdTargetAllLayers:
    case TEGIS_Commands::CmdTargetActiveOnly:
    case TEGIS_Commands::CmdTargetTopMost:
        // The target is the user's: written at once.
        FUserSettings->VEZO_BehaviorSelection()->SetTargetMode(
            static_cast<TTargetModeEnum>(TargetOf(number)));
        FUserSettings->SaveToUserRegistry();
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methSelect);
        break;
    case TEGIS_Commands::CmdDeleteSelection:
        FBorlexMap->ClearSelection();
        FBorlexMap->FireMapSelectionChanged();
        // HandleMapSelection passes a selection on to the tree only while selecting or in the
        // object-data method. The direct call empties the tree's selection from the other methods
        // as well.
        SelectionToObjectManager();
        FViewer->NotifyChanged();
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methSelect);
        break;
    case TEGIS_Commands::CmdQuickSearch:
        // The names come with the box's focus; pressed before one was chosen, the list opens.
        FillQuickSearch();
        // With a chosen row the search runs at once. Row -1 and rows without a shape give none,
        // and the list opens for choosing instead.
        if (QuickSearchShape(FQuickSearchBox->currentIndex()))
            RunQuickSearch(FQuickSearchBox->currentIndex());
        else if (FQuickSearchBox->count() > 0) {
            FQuickSearchBox->setFocus(Qt::OtherFocusReason);
            FQuickSearchBox->showPopup();
        }
        break;
    case TEGIS_Commands::CmdPreviousView:
    case TEGIS_Commands::CmdNextView:
        ShowHistoryView(number == TEGIS_Commands::CmdPreviousView);
        break;
    case TEGIS_Commands::CmdAddLayer:
        AddFileLayers();
        break;
    case TEGIS_Commands::CmdCrossSectionPreview:
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methShowCrossSection);
        // Made at the first use and kept for the next one, until FreeToolWindows deletes it with
        // the map.
        if (!FCrossSecViewDlg)
            FCrossSecViewDlg = new TDlgVEZOCrossSectionView(this);
        FCrossSecViewDlg->SetupEdits(FBorlexMap.get());
        FCrossSecViewDlg->show();
        FCrossSecViewDlg->raise();
        break;
    case TEGIS_Commands::CmdMeasureDistance:
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methDistance);
        if (!FDistanceDlg) {
            FDistanceDlg = new TDlgVEZODistance(this);
            // Hidden, the window takes its measuring line with it.
            FDistanceDlg->OnHidden = [this] {
                FFunctions.EndMeasuring();
                ShowOverlays();
            };
        }
        // Set up at each call and not just when the window is made, as it may have been closed in
        // the meantime.
        FDistanceDlg->SetupEdits(FViewer.get());
        FDistanceDlg->show();
        FDistanceDlg->raise();
        break;
    case TEGIS_Commands::CmdInformation:
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methInfo);
        if (!FInfoDlg)
            FInfoDlg = new TDlgVEZOInfoTool(this);
        FInfoDlg->SetupEdits(FViewer.get());
        FInfoDlg->show();
        FInfoDlg->raise();
        break;
    case TEGIS_Commands::CmdAttributeTable:
        // Kept across maps: FreeToolWindows only makes the window forget its map, and the
        // SetupEdits below gives it the present one.
        if (!FAttributeTableDlg) {
            FAttributeTableDlg = new TDlgVEZOAttributeTable(this);
            FAttributeTableDlg->OnMapChanged = [this] { UpdateStatus(); };
        }
        FAttributeTableDlg->show();
        FAttributeTableDlg->raise();
        FAttributeTableDlg->SetupEdits(FBorlexMap.get());
        break;
    case TEGIS_Commands::CmdGoTo:
        if (!FGotoDlg) {
            FGotoDlg = new TDlgVEZOSetCenterPoint(this);
            // ShowOverlays draws the mark only while this window is visible. Drawing again both on
            // a move and on hiding makes the mark follow the point and then disappear.
            FGotoDlg->OnMoved = [this] { ShowOverlays(); };
            FGotoDlg->OnHidden = [this] { ShowOverlays(); };
        }
        FGotoDlg->show();
        FGotoDlg->raise();
        FGotoDlg->SetupEdits(FViewer.get());
        break;
    case TEGIS_Commands::CmdAgencySearchAddress: {
        if (!FPlenkSearchAdressDlg) {
            FPlenkSearchAdressDlg = new TDlgVEZOPlenkSearchAdress(this);
            FPlenkSearchAdressDlg->OnMoved = [this] { ShowOverlays(); };
            FPlenkSearchAdressDlg->OnHidden = [this] { ShowOverlays(); };
        }
        QToolButton* agency = Button(TEGIS_Commands::CmdAgency);
        FPlenkSearchAdressDlg->SetupEdits(FViewer.get(), agency->mapToGlobal(agency->rect().bottomLeft()));
        FPlenkSearchAdressDlg->show();
        FPlenkSearchAdressDlg->raise();
        break;
    }
    case TEGIS_Commands::CmdSearchInPolygons: {
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methSelect);
        if (!FSearchInPolygonDlg)
            FSearchInPolygonDlg = new TDlgVEZOSearchInPolygon(this);
        QToolButton* tools = Button(TEGIS_Commands::CmdToolWindows);
        FSearchInPolygonDlg->SetupEdits(FBorlexMap.get(), tools->mapToGlobal(tools->rect().bottomLeft()));
        FSearchInPolygonDlg->show();
        FSearchInPolygonDlg->raise();
        break;
    }
    case TEGIS_Commands::CmdElevation: {
        // Modal and on the stack, so the function given to it cannot be called after this case has
        // ended.
        TDlgVEZOOpenElevationTool dialog(this);
        dialog.SetupEdits(FBorlexMap.get());
        dialog.AddFileLayerToMap = [this](const QString& fileName, const QString& displaySetting) {
            return AddFileLayerToDBAndMap(fileName, displaySetting);
        };
        dialog.move(mapToGlobal(rect().center()) - dialog.rect().center());
        dialog.exec();
        // The dialog may have added layers to the map, so the legend is filled whatever the user
        // did in it.
        FillLegend();
        break;
    }
    case TEGIS_Commands::CmdSearchAddress: {
        if (!FGoogleSearchDlg)
            FGoogleSearchDlg = new TDlgVEZOGoogleSearch(this);
        QToolButton* tools = Button(TEGIS_Commands::CmdToolWindows);
        FGoogleSearchDlg->SetupEdits(FViewer.get(), tools->mapToGlobal(tools->rect().bottomLeft()));
        FGoogleSearchDlg->exec();
        break;
    }
    case TEGIS_Commands::CmdAgencySearchSheet:
        ExecSearchBelow<TDlgVEZOPlenkSearchBlatt>(this, FBorlexMap.get(), Button(TEGIS_Commands::CmdAddWMSLayer));
        break;
    case TEGIS_Commands::CmdAgencySearchMeasuringPoint: {
        // The search runs over the points of query layers, so at least one must be in the map;
        // otherwise the user is told and no dialog opens.
        bool queryLayer = false;
        for (const TWClass_VEZO_LayerElementarVector* layer : FBorlexMap->VEZO_Layers()->VectorLayers())
            queryLayer = queryLayer || layer->LayerType() == lt_BorlexQuery;
        if (!queryLayer) {
            MessageBoxRes(TextNoQueryLayer, TextInformation, mtInformation);
            break;
        }
        ExecSearchBelow<TDlgVEZOPlenkSearchMNR>(this, FBorlexMap.get(), Button(TEGIS_Commands::CmdAddWMSLayer));
        break;
    }
    case TEGIS_Commands::CmdAgencySearchLocation:
        ExecSearchBelow<TDlgVEZOPlenkSearchBRG>(this, FBorlexMap.get(), Button(TEGIS_Commands::CmdAddWMSLayer));
        break;
    case TEGIS_Commands::CmdAgencyBoreholes:
        if (TEGIS_PlenkSearchBRG::Setup(*FBorlexMap))
            FViewer->NotifyChanged();
        break;
    case TEGIS_Commands::CmdAgencyObjectMaps:
        if (!FPlenkSubMapDlg)
            FPlenkSubMapDlg = new TDlgVEZOPlenkSubMap(this);
        FPlenkSubMapDlg->show();
        FPlenkSubMapDlg->raise();
        // The preferences as last stored: a new grid file is taken on opening.
        FUserSettings->LoadFromUserRegistry();
        FPlenkSubMapDlg->SetupEdits(FViewer.get(), *FUserSettings->VEZO_BehaviorPleSubMap());
        break;
    case TEGIS_Commands::CmdAgencyGroundwater:
        if (!FPlenkInterpolDlg)
            FPlenkInterpolDlg = new TDlgVEZOPlenkInterpol(this);
        FPlenkInterpolDlg->show();
        FPlenkInterpolDlg->raise();
        FPlenkInterpolDlg->SetupEdits(FBorlexMap.get());
        break;
    case TEGIS_Commands::CmdAddWMSLayer:
        // This command may be the first thing done in an empty window: EnsureMap then makes a map
        // for the layer. It answers false only while a map is loading.
        if (EnsureMap()) {
            QToolButton* button = Button(number);
            ShowVEZOOpenWMSDialog(*FBorlexMap, button->mapToGlobal(button->rect().bottomLeft()), this);
        }
        break;
    case TEGIS_Commands::CmdAgencyCompareLayers:
        if (EnsureMap())
            ShowVEZOPlenkCompareLayers(FBorlexMap.get(), this);
        break;
    case TEGIS_Commands::CmdAddTMSLayer:
        if (EnsureMap()) {
            QToolButton* button = Button(number);
            TDlgVEZOOpenTMS dialog(this);
            dialog.SetupEdits(FBorlexMap.get(), button->mapToGlobal(button->rect().bottomLeft()));
            dialog.exec();
            FillLegend();
        }
        break;
    default:
        break;
    }
    UpdateStatus();
    SetControlStatus();
}

// Prints from copies, so nothing done for the pages reaches the open map or its document. A map
// without a document is not printed.
void TMethVEzoWindow::PrintMap()
{
    if (!FBorlexMap || !FCurrentMapADC)
        return;
    // The print works on copies: the map's print extent is the view, its selection the window's.
    std::unique_ptr<TW_Borlex> itemCopy = FCurrentMapADC->CreateCopy();
    std::unique_ptr<TW_Borlex> mapCopy = FBorlexMap->CreateCopy();
    auto* item = dynamic_cast<TWClass_DocumentItem*>(itemCopy.get());
    // Both plain pointers stay valid when the map copy is moved into the item below: it only
    // changes its owner, and itemCopy lives until the method returns.
    auto* map = dynamic_cast<TWClass_VEZO_Map*>(mapCopy.get());
    if (!item || !map)
        return;
    // The copy is given the database anew before its pages are made.
    map->SetCurrentDB(FDatabase);
    // The copy of the item holds the copy of the map as its prepared map: the pages show it.
    item->ADC_PRDATA = std::move(mapCopy);
    item->VEZO_CreateMapInfo(nullptr);
    const TGisExtent visible = FViewer->VisibleExtent();
    map->PrintExtent = TWO_Extent{visible.XMin, visible.YMin, visible.XMax, visible.YMax};
    map->PRINT_AssignMapSelection(*FViewer);
    TDlg_VEZO_Print::ShowMapPrintDialog(*map, *item, this);
}

void TMethVEzoWindow::ChooseMapSettings()
{
    // The button's lower right corner is where the dialog opens; this method depends on the button
    // having been made by BuildTools.
    QToolButton* button = Button(TEGIS_Commands::CmdMapSettings);
    // Every change applies at once; the dialog offers only its close button.
    ExecuteClassPropertiesDialog(FBorlexMap->MapSettings(), LocalizedString(TextMapProperties), nullptr,
                                 button->mapToGlobal(button->rect().bottomRight()), ewpt_TopLeft,
                                 TPropertyEditOptions(trpop_EffectDesign) | trpop_EditWithoutBackup, 650, 550,
                                 200, PropertyChangeHook(), this);
    // Repaints once more after the dialog has closed and brings the save button up to date, as
    // each setting is part of the map that MapChanged compares.
    FViewer->NotifyChanged();
    SetControlStatus();
}

void TMethVEzoWindow::ChoosePreferences()
{
    QToolButton* button = Button(TEGIS_Commands::CmdPreferences);
    // Every change applies at once; the preferences are the user's, kept when the dialog closes.
    ExecuteClassPropertiesDialog(FUserSettings.get(), LocalizedString(TextPreferences) + u':', nullptr,
                                 button->mapToGlobal(button->rect().bottomRight()), ewpt_TopLeft,
                                 TPropertyEditOptions(trpop_EffectDesign) | trpop_EditWithoutBackup, 500, 400,
                                 200, PropertyChangeHook(), this);
    // Saved without asking whether anything changed: the dialog has worked on the settings
    // themselves and keeps no earlier state to compare with.
    FUserSettings->SaveToUserRegistry();
}

// The frames report other events too; only a property change goes on, with the frame's code
// telling what has to be redrawn. The function holds this window's pointer and is used by dialogs
// that are its children.
TFrameNotifyHook TMethVEzoWindow::PropertyChangeHook()
{
    return [this](uint16_t notification, uint16_t param, TW_Borlex*) {
        if (notification == fnt_PropertyChange)
            HandlePropertyChange(param);
    };
}

void TMethVEzoWindow::HandlePropertyChange(uint16_t code)
{
    // The preferences can be open while there is no map or one is loading. The cases below all
    // work on the map, so only the controls are refreshed then.
    if (!FBorlexMap || FOnLoadingData) {
        RefreshControlStatus();
        return;
    }
    switch (code) {
    case PropertyChangeRepaint:
        FViewer->NotifyChanged();
        break;
    case PropertyChangePreferences:
        SetupViewerPanel();
        break;
    case PropertyChangeMiniMap:
        FMiniMap->BuildMiniMap(FBorlexMap.get());
        break;
    case PropertyChangeCoordinateSystem:
        // Needed for the scale bar, which is shown only for a map with a coordinate system: it
        // appears or goes with the new code.
        SetupViewerPanel();
        FViewer->SetCRS(TW_GisCRS::FromEPSG(int32_t(FBorlexMap->MapSettings()->EPSGCode())));
        FViewer->NotifyChanged();
        UpdateStatus();
        break;
    case PropertyChangeOverlays:
        FBorlexMap->OVERLAY_RefreshAll();
        break;
    case PropertyChangeActiveLayer:
        FBorlexMap->RefreshActiveLayerParams();
        break;
    default:
        break;
    }
    RefreshControlStatus();
}

// ---- File layers

std::unique_ptr<TWClass_DocumentsOfObject> TMethVEzoWindow::MapRootFolder()
{
    // Reads the set of documents the map may link, or gives nullptr where there is none, as for a
    // map made by EnsureMap without a document. The caller owns the result, and every call reads
    // it anew.
    if (!FBorlexMap || !FCurrentMapADC || !FDatabase)
        return nullptr;
    return ReadMapRootFolder(*FDatabase, *FCurrentMapADC);
}

std::unique_ptr<TWClass_DocumentItem> TMethVEzoWindow::InsertLayerDocument(TWClass_DocumentsOfObject& set,
                                                                           const QString& fileName,
                                                                           const QString& displaySetting)
{
    // A file already linked in the set keeps its document; a negative number means it is not there
    // yet. This comes before the test for the file itself, so a linked file that cannot be found
    // at the moment still gives its document.
    const int32_t linked = FDatabase->DOCUMENTS_CheckAlreadyInsertedFile(&set, fileName);
    if (linked >= 0)
        return FDatabase->DOCUMENTS_ReadDocumentItem(linked);
    // A missing file gives nullptr without a message, while an unsupported type throws; the
    // callers simply add nothing for the first.
    if (!QFileInfo::exists(fileName))
        return nullptr;
    // A file the map cannot show gets no document.
    if (!TWClass_VEZO_Map::IsGISFileType(QFileInfo(fileName).suffix()))
        throw EBorlexError::CreateResFmt(TextFormatNotSupported, {QDir::toNativeSeparators(fileName)});
    // The document, its place in the set's folders and its display setting are one unit of work.
    // The tables are made first: a table made inside would end the transaction early on servers
    // that commit on DDL.
    FDatabase->DOCUMENTS_PrepareTablesForAdding(LayerDocumentType);
    std::unique_ptr<TWClass_DocumentItem> item;
    // An error in either step takes back both: a link without its display setting would otherwise
    // remain in the database. The item is declared outside so that it survives the function.
    FDatabase->WDODatabase()->WDO_RunInTransaction([&] {
        item = FDatabase->DOCUMENTS_InsertLink(set, fileName, false, LayerDocumentType);
        if (!displaySetting.isEmpty())
            FDatabase->DOCUMENTS_SetVEZODocInfo(*item, displaySetting);
    });
    return item;
}

bool TMethVEzoWindow::AddFileLayerToDBAndMap(const QString& fileName, const QString& displaySetting)
{
    // The null extent is what tells the common method that the file carries its own position; the
    // 0 is then not used.
    return AddFileLayerDocument(fileName, displaySetting, 0, nullptr);
}

bool TMethVEzoWindow::AddFileLayerToDBAndMapGeoRef(const QString& fileName, int32_t epsgCode,
                                                   const TGisExtent& extent, const QString& displaySetting)
{
    return AddFileLayerDocument(fileName, displaySetting, epsgCode, &extent);
}

// Links the file to the map's document set and adds it as a layer. With an extent the layer is
// placed by the given code and extent, without one it is prepared from the document alone. False
// means that nothing was added: no document set, a load under way, or a missing file.
bool TMethVEzoWindow::AddFileLayerDocument(const QString& fileName, const QString& displaySetting,
                                           int32_t epsgCode, const TGisExtent* extent)
{
    std::unique_ptr<TWClass_DocumentsOfObject> set = MapRootFolder();
    if (!set || FOnLoadingData)
        return false;
    std::unique_ptr<TWClass_DocumentItem> item = InsertLayerDocument(*set, fileName, displaySetting);
    if (!item)
        return false;
    if (extent)
        FBorlexMap->AddLayerFromDoc(item.get(), epsgCode, *extent, displaySetting);
    else
        FBorlexMap->PrepareLayerFromDoc(item.get(), displaySetting);
    LayersAdded();
    return true;
}

void TMethVEzoWindow::AddFileLayers()
{
    // Read before the file dialog opens, so that the user is not asked for files that could not be
    // linked anyway.
    std::unique_ptr<TWClass_DocumentsOfObject> set = MapRootFolder();
    if (!set)
        return;
    QStringList files;
    QString mainFile;
    if (!OpenFilesDialog(LocalizedString(TextGISFilesFilter), files, mainFile, true, u"AddVEZOLayers"_s))
        return;
    QList<int32_t> linked;
    QStringList fresh;
    // Splits the chosen files into ids of documents already in the set and names still to be
    // linked, so a file is not linked twice.
    FDatabase->DOCUMENTS_CheckAlreadyInserted(set.get(), files, linked, fresh);
    // Whatever was added before an error stays in the map and shows in the legend.
    const auto show = qScopeGuard([this] { LayersAdded(); });
    // Each file is linked in its own transaction. If the third one fails, the first two stay
    // linked and in the map.
    for (const QString& file : fresh)
        if (std::unique_ptr<TWClass_DocumentItem> item = InsertLayerDocument(*set, file, QString()))
            FBorlexMap->PrepareLayerFromDoc(item.get(), QString());
    // These files only get a layer; their documents exist already and are read by id. One that
    // cannot be read is passed over.
    for (const int32_t id : linked)
        if (std::unique_ptr<TWClass_DocumentItem> item = FDatabase->DOCUMENTS_ReadDocumentItem(id))
            FBorlexMap->PrepareLayerFromDoc(item.get(), QString());
}

// ---- Nodes dragged from the tree

void TMethVEzoWindow::ShowAlertHint(const QString& text)
{
    // Text and count are kept besides the display, since the tool tip itself is gone after 8000
    // milliseconds.
    FAlertHint = text;
    ++FAlertHintCount;
    QToolTip::showText(QCursor::pos(), text, this, QRect(), 8000);
}

TWOM_Elementar* TMethVEzoWindow::DraggedNode(const QDropEvent& event) const
{
    // What the program's tree drags is its selected node.
    if (!event.mimeData() || !event.mimeData()->hasFormat(TreeNodesMime))
        return nullptr;
    // Other item views of Qt use the same format for their drags, so the format alone does not
    // prove where one comes from: a source inside the program must be its tree.
    if (event.source() && !dynamic_cast<const TBorlexTreeView*>(event.source()))
        return nullptr;
    // The node is taken from the tree's selection and not from the dragged data, which this method
    // does not decode.
    return IBorlexMapNode::SelectedNode(WOMDB_Databases);
}

// Gives the node's own item, which stays the tree's, or nullptr when it cannot become a layer. A
// wrong type is refused silently; a document outside the map's set is refused with a hint if
// explain is set.
TWClass_DocumentItem* TMethVEzoWindow::CanDropDocument(const TMapNodeInfo& info, bool explain)
{
    TWClass_DocumentItem* item = info.Document;
    if (!item || !TDlgVEZODragDropHelper::DroppedDocumentType(item->ADC_TYPE()))
        return nullptr;
    std::unique_ptr<TWClass_DocumentsOfObject> set = MapRootFolder();
    if (set && set->FindADCObjectByID(item->ADC_ID()))
        return item;
    // Told once for each document, however often it is dragged.
    if (explain && FDraggedDoc != item->ADC_ID()) {
        FDraggedDoc = item->ADC_ID();
        ShowAlertHint(LocalizedString(TextDocumentNotInFolder) + u'\n' +
                      LocalizedString(TextDocumentBranchOnly) + LocalizedString(TextDocumentsOfOthers));
    }
    return nullptr;
}

void TMethVEzoWindow::ForgetDrag()
{
    FDragAccepted = false;
    FDragNode = nullptr;
    FDragQuery.reset();
    FDragDocument = nullptr;
    // The list points into FDragFolderSet and is therefore emptied before the set is freed.
    FDragFolderDocuments.clear();
    FDragFolderSet.reset();
}

// Decides once, as the drag enters, whether the node can be dropped, and keeps what it has read
// for the drop. The many move events that follow then only look at FDragAccepted, without reading
// the database again.
void TMethVEzoWindow::JudgeDrag(const QDropEvent& event)
{
    ForgetDrag();
    if (FOnLoadingData || !FBorlexMap || !FCurrentMapADC)
        return;
    TWOM_Elementar* node = DraggedNode(event);
    const TMapNodeInfo info = IBorlexMapNode::Read(node);
    if (!node || !info.Database)
        return;
    // Layers come from the map's own database. The names are compared without regard to case, and
    // a refusal is told to the user.
    if (info.DatabaseName.compare(FCurrentMapADC->ADCLink_DatabaseName(), Qt::CaseInsensitive) != 0) {
        ShowAlertHint(LocalizedString(TextOtherDatabase));
        return;
    }
    if (info.IsQuery) {
        std::unique_ptr<TWQ_CommandNode> commandNode = IBorlexMapNode::CommandNode(node);
        TWClass_WQQuery* query = commandNode ? commandNode->Query() : nullptr;
        if (!query)
            return;
        // A group of queries is taken without this test. Any other query needs a first single
        // query, and that one must not be the user's own SQL.
        if (query->QueryExecuteType() != wqqet_group) {
            const TWClass_WQSingleQuery* first = query->FirstSingleQuery();
            if (!first) {
                ShowAlertHint(LocalizedString(TextNoSubQueries) + u'\n' +
                              LocalizedString(TextCreateSubQuery));
                return;
            }
            if (first->QueryType() == wqsqt_UserSQL) {
                ShowAlertHint(LocalizedString(TextUserSQLQuery) + u'\n' +
                              LocalizedString(TextUseQueryAssistant));
                return;
            }
        }
        // The command node is kept as a whole, because the drop hands it to the map.
        FDragQuery = std::move(commandNode);
    } else if (info.IsDocument) {
        FDragDocument = CanDropDocument(info, true);
        if (!FDragDocument)
            return;
    } else if (info.IsDocumentFolder) {
        // The folder's documents of the map's document set are offered for choice.
        FDragFolderSet = MapRootFolder();
        if (!FDragFolderSet)
            return;
        for (const QString& id : info.FolderDocumentIDs)
            if (const TWClass_DocumentItem* item = FDragFolderSet->FindADCObjectByID(id.toInt()))
                FDragFolderDocuments.push_back(item);
    } else {
        return;
    }
    // Reached only when none of the refusals above has returned, so the accepted flag can stand
    // for all of them. A folder without fitting documents also gets here; its drop then opens no
    // dialog.
    FDragNode = node;
    FDragAccepted = true;
}

// Judges anew only for an entering drag. The other conditions are asked each time, as a load can
// begin or the map can go while the mouse is moving.
bool TMethVEzoWindow::GISDragOver(const QDropEvent& event, bool entering)
{
    if (entering)
        JudgeDrag(event);
    return FDragAccepted && !FOnLoadingData && FBorlexMap && FCurrentMapADC;
}

void TMethVEzoWindow::GISDragDrop(const QDropEvent& event)
{
    // Guards run in the reverse order of their making: the drag is forgotten first and the window
    // refreshed after it. Both happen on each way out, a refused drop or an exception included.
    const auto refresh = qScopeGuard([this] { LayersAdded(); });
    const auto forget = qScopeGuard([this] { ForgetDrag(); });
    // Only the node judged as the drag came in is taken.
    if (!GISDragOver(event, false) || DraggedNode(event) != FDragNode)
        return;
    if (FDragQuery)
        FBorlexMap->PrepareBorlexQueryLayerFromWOMNode(*FDragQuery);
    else if (FDragDocument && TDlgVEZODragDropHelper::IsWebService(*FDragDocument)) {
        TDlgVEZODragDropHelper dialog(this);
        dialog.SetupEdits(FBorlexMap.get());
        // One layer is added at once; several are offered for choice.
        if (!dialog.ListWMSLayers(*FDragDocument))
            return;
        dialog.move(QCursor::pos());
        dialog.exec();
    } else if (FDragDocument)
        TDlgVEZODragDropHelper::AddDroppedDocument(*FBorlexMap, *FDragDocument);
    else if (FDragFolderSet) {
        TDlgVEZODragDropHelper dialog(this);
        dialog.SetupEdits(FBorlexMap.get());
        // A folder without layer documents opens no dialog.
        if (!dialog.FillFromFolder(FDragFolderDocuments))
            return;
        // At the drop point.
        dialog.move(QCursor::pos());
        dialog.exec();
    }
}

// Brings legend, active layer, overview and controls up to date after layers were added. It also
// runs from guards when nothing was added or no map is there, so it has to bear both.
void TMethVEzoWindow::LayersAdded()
{
    if (!FBorlexMap)
        return;
    FillLegend();
    ShowTopLayer();
    FMiniMap->BuildMiniMap(FBorlexMap.get());
    FViewer->NotifyChanged();
    SetControlStatus();
}

// ---- Mouse

void TMethVEzoWindow::ViewerMouseDown(QMouseEvent& event)
{
    // An empty viewer takes no gestures.
    if (!FBorlexMap || FViewer->LayerCount() == 0 || FOnLoadingData)
        return;
    ApplicationRunGuarded([&] {
        // Given with each press, so that FFunctions works on the map now open and not on one from
        // an earlier gesture.
        FFunctions.SetCurrentMap(FBorlexMap.get());
        // New objects go into the map's database, in the project of its document.
        FFunctions.SetDigitizeTarget(
            FCurrentMapADC
                ? IBorlexMapNode::DatabaseNode(WOMDB_Databases, FCurrentMapADC->ADCLink_DatabaseName())
                : nullptr,
            FCurrentMapADC ? FCurrentMapADC->GetBorlexProjectID() : QString());
        if (event.button() == Qt::LeftButton)
            FLeftMouseDown = true;
        if (event.button() == Qt::MiddleButton) {
            FMiddleMouseDown = true;
            // The middle button drags the map unless it already pans; the tool comes back on release.
            if (!FMiddlePan && FBorlexMap->CurrentMethod() != TWClass_VEZO_Map::methPan) {
                // Kept for ViewerMouseUp, which gives the tool back. CanChangeNode reads it too,
                // as the map itself reports panning in the meantime.
                FOldGISMethod = FBorlexMap->CurrentMethod();
                FMiddlePan = true;
                FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methPan);
            }
        }
        // Comes after the change of method, so that a press of the middle button already begins
        // the pan.
        FFunctions.MouseDown(event.button(), event.modifiers(), event.position().x(), event.position().y());
        ShowOverlays();
        FViewer->NotifyChanged();
        // The right button opens the views, except while measuring, where it ends the path.
        if (event.button() == Qt::RightButton &&
            FBorlexMap->CurrentMethod() != TWClass_VEZO_Map::methDistance)
            FHistoryMenu->popup(event.globalPosition().toPoint());
    });
}

void TMethVEzoWindow::ViewerMouseMove(QMouseEvent& event)
{
    if (!FBorlexMap || FViewer->LayerCount() == 0 || FOnLoadingData)
        return;
    ApplicationRunGuarded([&] {
        // The position under the mouse as text in the map's coordinates, shown on each move
        // whether a button is held or not.
        const TWClass_VEZO_Map::TCoordString mouse =
            FBorlexMap->GetMouse(event.position().x(), event.position().y());
        FStatusMouse->setText(mouse.X + u" / "_s + mouse.Y);
        // The last argument tells whether the mouse is dragging. The button must be held now and
        // must also have been pressed in this viewer: a button pressed elsewhere and moved over
        // the map is no drag.
        FFunctions.MouseMove(event.modifiers(), event.position().x(), event.position().y(),
                             (FLeftMouseDown && event.buttons().testFlag(Qt::LeftButton)) ||
                                 (FMiddleMouseDown && event.buttons().testFlag(Qt::MiddleButton)));
        ShowOverlays();
    });
}

void TMethVEzoWindow::ViewerMouseUp(QMouseEvent& event)
{
    // Taken before the flag is cleared, because the guard below needs to know what this release
    // was.
    const bool middle = event.button() == Qt::MiddleButton && FMiddleMouseDown;
    if (middle)
        FMiddleMouseDown = false;
    // The tool the middle button replaced comes back on every path, a failing MouseUp included.
    const auto restore = qScopeGuard([this, middle] {
        FLeftMouseDown = false;
        // Without FMiddlePan the middle button found the map already panning and replaced nothing,
        // so there is nothing to give back.
        if (!middle || !FMiddlePan)
            return;
        FMiddlePan = false;
        if (FBorlexMap)
            ApplicationRunGuarded([this] {
                FBorlexMap->SetCurrentMethod(FOldGISMethod);
                RefreshControlStatus();
            });
    });
    if (!FBorlexMap || FViewer->LayerCount() == 0)
        return;
    ApplicationRunGuarded([&] {
        // The pan method is still set here; the guard gives back the old tool only after
        // FFunctions has ended the gesture with it.
        FFunctions.MouseUp(event.button(), event.modifiers(), event.position().x(), event.position().y());
        ShowOverlays();
        FViewer->NotifyChanged();
    });
}

// Zooms at the mouse position whatever tool is active. Status line and controls follow because the
// scale and the possible pan have changed.
void TMethVEzoWindow::ViewerWheel(bool zoomIn, double x, double y)
{
    if (!FBorlexMap || FViewer->LayerCount() == 0)
        return;
    ApplicationRunGuarded([&] {
        bool handled = false;
        FBorlexMap->Zoom(zoomIn, x, y, handled);
        UpdateStatus();
        SetControlStatus();
    });
}

// Keeps the digitising data of the selected node, as ControlState asks for it at each refresh and
// it is collected from the database. It holds until another node is current or FDigitizeInfoRead
// is cleared, which happens on a node change and after a position or outline was placed.
const TWOMNodeDigitizeInfo& TMethVEzoWindow::DigitizeInfoOfNode()
{
    TWOM_Elementar* node = WOMClass();
    if (FDigitizeInfoRead && node == FDigitizeInfoNode)
        return FDigitizeInfo;
    // Set before the read: if that fails, the node keeps the empty data, and the error does not
    // come back with each refresh of the buttons.
    FDigitizeInfoRead = true;
    FDigitizeInfoNode = node;
    FDigitizeInfo = TWOMNodeDigitizeInfo();
    const TMapNodeInfo info = IBorlexMapNode::Read(node);
    FDigitizeInfoOfMeasuringPoint = info.IsMeasuringPoint;
    // A measuring point's id begins with its object's: the object is the one placed.
    if (FDatabase && info.Database == FDatabase && (info.IsObject || info.IsMeasuringPoint) &&
        !info.InvID.isEmpty())
        FDigitizeInfo = TEGIS_Functions::Digitize_CollectWOMObjectInfo(*FDatabase, info.InvID);
    return FDigitizeInfo;
}

void TMethVEzoWindow::ViewerDoubleClick()
{
    if (!FBorlexMap || FViewer->LayerCount() == 0 || FOnLoadingData)
        return;
    ApplicationRunGuarded([this] {
        FFunctions.SetCurrentMap(FBorlexMap.get());
        // A double click is passed on as the end of the shape. What follows, such as the change
        // back to selecting, comes through OnEndEdit.
        FFunctions.DblClick();
        ShowOverlays();
        FViewer->NotifyChanged();
    });
}

void TMethVEzoWindow::ShapeEditEnded()
{
    // The double-click mark is cleared only after a delay, so that the remaining press of the
    // double click does not begin a new shape.
    QTimer::singleShot(DoubleClickMilliseconds, this, [this] { FFunctions.ClearDoubleClick(); });
    // An outline of the node's object is drawn once, as its position is placed once.
    if (FBorlexMap && FBorlexMap->DigiMode == TWClass_VEZO_Map::digiMode_SubSeqDigiPoly) {
        FBorlexMap->DigiMode = TWClass_VEZO_Map::digimode_Point;
        // The node's object has its outline now; the data read before still says that it can be
        // placed.
        FDigitizeInfoRead = false;
    }
    if (FBorlexMap)
        FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methSelect);
    RefreshControlStatus();
}

// Opens the window for a new object at the digitised point. x and y are canvas pixels and are
// turned into a screen position, while the coordinates to be stored travel in data.
void TMethVEzoWindow::CreateDigitizedObject(TWOM_Elementar* databaseNode, const TDigitizeData& data, double x,
                                            double y)
{
    TMethodStartRequest request;
    request.MethodIdent = CWT_CreateLoc;
    request.Pos = FCanvas->mapToGlobal(QPoint(qRound(x), qRound(y)));
    request.PosType = ewpt_TopLeft;
    request.WOMClass = databaseNode;
    // Only the address is passed on. The data belongs to the caller and is valid for the length of
    // this call.
    request.DigitizeData = &data;
    BorlexMethodHandler().ShowBorlexMethod(request);
}

void TMethVEzoWindow::EndDigitizing()
{
    if (!FBorlexMap)
        return;
    FFunctions.CancelEdit();
    ShowOverlays();
    // Going back to the point mode also frees the tree: CanChangeNode holds the node only in the
    // two modes that place an existing object.
    FBorlexMap->DigiMode = TWClass_VEZO_Map::digimode_Point;
    FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methSelect);
    RefreshControlStatus();
}

bool TMethVEzoWindow::CanChangeNode(bool showMessage)
{
    // A middle-button pan only lends the viewer for the gesture: the digitising goes on under it.
    const uint8_t method =
        FMiddlePan && FBorlexMap ? FOldGISMethod : uint8_t(FBorlexMap ? FBorlexMap->CurrentMethod() : 0);
    // The node is held only while an existing object is being placed, since the next click stores
    // a position for the object of that node. In all other modes the tree may move on.
    if (!FBorlexMap || method != TWClass_VEZO_Map::methDigitize ||
        (FBorlexMap->DigiMode != TWClass_VEZO_Map::digiMode_SubSeqDigiPoint &&
         FBorlexMap->DigiMode != TWClass_VEZO_Map::digiMode_SubSeqDigiPoly))
        return true;
    if (showMessage)
        ShowAlertHint(LocalizedString(TextCloseDigitizingFirst));
    return false;
}

// Stores the clicked position for the object selected in the tree, after a question. It returns
// without a word when the node is no object of the map's database or its id cannot be split; px
// and py are pixels of the viewer.
void TMethVEzoWindow::DigitizeSubsequentPoint(double px, double py)
{
    const TMapNodeInfo info = IBorlexMapNode::Read(WOMClass());
    QString projectID;
    int objectID = 0;
    if (!FDatabase || info.Database != FDatabase || !info.IsObject ||
        !FDatabase->WDODatabase() || !SplitSVObjectID(info.InvID, projectID, objectID))
        return;
    double x = 0;
    double y = 0;
    FViewer->ClientToMap(px, py, x, y);
    TObjectDatabaseAccess access(*FDatabase->WDODatabase(), FDatabase);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, projectID, objectID, MakeTableTypeSet({1}), {});
    const int32_t mapEPSG = int32_t(FBorlexMap->MapSettings()->EPSGCode());
    const bool hasEPSG = object->GENDATA_HasField(u"EPSG"_s);
    const int32_t objectEPSG = hasEPSG ? object->GENDATA_GetFieldContentInteger(u"EPSG"_s) : 0;
    // The object keeps the system it is stored in; one without takes the map's.
    int32_t epsg = mapEPSG;
    // Converted only when both codes are known and differ. With the map in 25832 and the object in
    // 31467, x and y are converted and 31467 stays the object's code. An object without a code
    // takes the map's coordinates as they are.
    if (objectEPSG > 0 && mapEPSG > 0 && objectEPSG != mapEPSG) {
        double converted[2] = {0, 0};
        VEZOCoordConvert2D(mapEPSG, objectEPSG, x, y, converted[0], converted[1]);
        x = converted[0];
        y = converted[1];
        epsg = objectEPSG;
    } else if (objectEPSG > 0) {
        epsg = objectEPSG;
    }
    // The question and the stored lines use the same two texts, so what the user confirms is what
    // is written.
    const QString xText = Ext_FloatToStrGeneralDot(x);
    const QString yText = Ext_FloatToStrGeneralDot(y);
    if (MessageDialogResFmt(
            TextStorePositionQuestion,
            {TWVariant::FromString(xText), TWVariant::FromString(yText),
             TWVariant::FromString(epsg > 0 ? QString::number(epsg) : u"-"_s),
             TWVariant::FromString(object->GENDATA_GetLongName().isEmpty() ? object->GENDATA_GetShortName()
                                                                           : object->GENDATA_GetLongName())},
            TextConfirmation, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    QStringList lines{u"XCOORD="_s + xText, u"YCOORD="_s + yText};
    // Written only where the object's data has the field at all and a code is known; coordinates
    // alone are stored otherwise.
    if (hasEPSG && epsg > 0)
        lines.append(u"EPSG="_s + QString::number(epsg));
    // One save, one transaction.
    access.OBJECT_ReplaceObjectGeneralData(projectID, objectID, lines);
    // The object has a position now, so the data that called it still to be placed is read again
    // at the next refresh.
    FDigitizeInfoRead = false;
    EndDigitizing();
}

void TMethVEzoWindow::ShowOverlays()
{
    // Brings the marks of the shape being edited up to the present view before they are collected
    // in the next line.
    FFunctions.UpdateEditOverlays();
    std::vector<TGisOverlay> overlays = FFunctions.Overlays();
    // The go-to's point is marked while its window shows.
    if (FGotoDlg && FGotoDlg->isVisible()) {
        const QPointF marker = FGotoDlg->ResultMarkerPoint();
        // A coordinate that is not a number is unequal even to itself. The comparison leaves the
        // mark out as long as the window has no valid point.
        if (marker.x() == marker.x() && marker.y() == marker.y()) {
            double px = 0;
            double py = 0;
            // Overlays are in pixels of the canvas, not in map units. They are right only for the
            // present view, so ViewerChanged calls this method again after each change.
            FViewer->MapToClient(marker.x(), marker.y(), px, py);
            overlays.push_back(TGisOverlay::Cross(QPointF(px, py)));
        }
    }
    // So is the agency's chosen address.
    if (FPlenkSearchAdressDlg && FPlenkSearchAdressDlg->isVisible() &&
        FPlenkSearchAdressDlg->HasAdressResult()) {
        const QPointF marker = FPlenkSearchAdressDlg->ResultMarkerPoint();
        double px = 0;
        double py = 0;
        FViewer->MapToClient(marker.x(), marker.y(), px, py);
        overlays.push_back(TGisOverlay::Cross(QPointF(px, py)));
    }
    // Replaces all marks at once; what is not in the list disappears from the canvas.
    FCanvas->SetOverlays(overlays);
    FCanvas->SetPanOffset(FFunctions.PanOffset());
}

// Called by the map when its selection changes. It tells the open tool windows first, then passes
// the selection to the tree, and in the object-data method finally starts the chosen command on
// the node this has selected.
void TMethVEzoWindow::HandleMapSelection()
{
    UpdateStatus();
    if (FCrossSecViewDlg && FBorlexMap &&
        FBorlexMap->CurrentMethod() == TWClass_VEZO_Map::methShowCrossSection)
        FCrossSecViewDlg->MapSelectionChanged();
    if (FSearchInPolygonDlg)
        FSearchInPolygonDlg->MapSelectionChanged();
    if (FPlenkInterpolDlg)
        // A layer that cannot be used or a failed read is told; the map's selection stands.
        ApplicationRunGuarded([this] { FPlenkInterpolDlg->MapSelectionChanged(); });
    const auto method = FBorlexMap ? FBorlexMap->CurrentMethod() : TWClass_VEZO_Map::methSelect;
    // While measuring, asking for information or using other tools, a selection stays in the map
    // and the tree keeps its node.
    if (method != TWClass_VEZO_Map::methSelect && method != TWClass_VEZO_Map::methHotlink)
        return;
    // The first half does its work in both methods. When selecting, the method ends here; in the
    // object-data method it goes on only if the tree has really taken the selection.
    if (!SelectionToObjectManager() || method != TWClass_VEZO_Map::methHotlink)
        return;
    // The object command chosen in the object-data menu runs on the node the click selected.
    const TWClass_VEZO_LayerElementar* layer = FBorlexMap->ActiveBorlexLayer();
    if (!layer || layer->HasLoadErrors())
        return;
    // The number was put on the layer by ObjectDataMethodChosen or came with it; numbers not
    // listed below start nothing.
    const int32_t command = layer->CurrentHotlinkMethodID();
    if (command == 2 && layer->IsCrossSectionLayer()) {
        // A cross-section's documents open from the node of the selected documents.
        if (IBorlexMapNode::Read(IBorlexMapNode::SelectedNode(WOMDB_Databases)).IsObjectsSelectionDocument)
            BorlexMethodHandler().InternalExecuteMethodParams(CrossSectionDocumentMethod, QString());
    } else if (command == 1 || command == 2 || command == 3 || command == 8) {
        BorlexMethodHandler().InternalExecuteMethodParams(command, QString());
    } else if (command == PortalDisplayMethod) {
        ShowSelectionInPortalDisplay();
    }
}

// Opens the object details only if the map's settings allow it; without that, the command has no
// effect.
void TMethVEzoWindow::ShowSelectionInPortalDisplay()
{
    if (FBorlexMap && FBorlexMap->MapSettings()->AutoShowPortalDisplay())
        ShowNodeInPortalDisplay(IBorlexMapNode::SelectedNode(WOMDB_Databases));
}

void TMethVEzoWindow::ShowNodeInPortalDisplay(TWOM_Elementar* node)
{
    ShowPortalDisplay();
    NodeToPortalDisplay(node);
}

// Fills the portal display without opening its column; ShowNodeInPortalDisplay does both.
// LoadWOMClass uses this one, so a folded column stays folded.
void TMethVEzoWindow::NodeToPortalDisplay(TWOM_Elementar* node)
{
    PreparePortalDisplay();
    FPortalDisplay->WOMNodeToPortalDisplay(node, true, false);
}

// The portal display is set up at its first use. The flag is set before that, so a failing set-up
// is not tried again with each node.
void TMethVEzoWindow::PreparePortalDisplay()
{
    if (FPortalDisplayPrepared)
        return;
    FPortalDisplayPrepared = true;
    FPortalDisplay->InitGraphicDisplay(WOMDB_Databases);
}

bool TMethVEzoWindow::SelectionToObjectManager()
{
    // Refused while the tree is already being changed from here, as the change comes back to this
    // window, and also when another window does not let the present node go.
    if (!FBorlexMap || !FCurrentMapADC || FInWOMSelection || !BorlexMethods().CanLeaveNode())
        return false;
    QStringList objects;
    QStringList points;
    QStringList documents;
    FBorlexMap->GetSelectedObjectIDs(objects, points, documents);
    // The tree's selection changes below: the window keeps its map meanwhile.
    FInWOMSelection = true;
    const auto restore = qScopeGuard([this] { FInWOMSelection = false; });
    return IBorlexMapNode::SelectionToTree(WOMDB_Databases, FCurrentMapADC->ADCLink_DatabaseName(), objects,
                                           points, documents);
}

void TMethVEzoWindow::UpdateStatus()
{
    // Without a usable map the whole line is emptied and the scale field locked, so that no
    // figures of the former map remain.
    if (!FBorlexMap || FOnLoadingData) {
        FScaleEdit->clear();
        FScaleEdit->setEnabled(false);
        FStatusSelection->clear();
        FStatusMouse->clear();
        FStatusCS->clear();
        return;
    }
    const TW_GisCRS& crs = FViewer->CRS();
    FStatusCS->setText(crs.IsSet() ? LocalizedString(TextCoordinateSystem) + u": "_s + crs.Name()
                                   : QString());
    // 0 or less means that there is no scale to show; the field is then empty and locked.
    const int scale = FBorlexMap->CurrentScale();
    FScaleEdit->setEnabled(scale > 0);
    // What the user is typing stays until the field is left.
    if (!FScaleEdit->hasFocus() || !FScaleEdit->isModified())
        FScaleEdit->setText(scale > 0 ? QString::number(scale) : QString());
    // The first valid scale after a load becomes the largest number the user may type: a map that
    // opens at 1:50000 accepts 50000 but not 60000.
    if (FScaleMaximum < 0 && scale > 0)
        FScaleMaximum = scale;
    QStringList objects;
    QStringList points;
    QStringList documents;
    FBorlexMap->GetSelectedObjectIDs(objects, points, documents);
    // Counts the three kinds together: 3 objects, 2 measuring points and no document show as 5.
    FStatusSelection->setText(
        LocalizedStringFmt(TextSelected, {int32_t(objects.size() + points.size() + documents.size())}));
}

// ---- Views and scale

void TMethVEzoWindow::ViewerChanged()
{
    // The viewer also reports changes during a load or while a map is being freed; nothing here
    // could be drawn then.
    if (!FBorlexMap || FOnLoadingData)
        return;
    // While the flag is set, the method that set it records the view itself, once, after its last
    // step.
    if (!FNavigating)
        RecordView();
    FScaleBar->update();
    FMiniMap->MiniMapRefresh();
    if (FPlenkSubMapDlg)
        ApplicationRunGuarded([this] { FPlenkSubMapDlg->RefreshExtent(true, false); });
    // The shape being edited and the go-to's mark follow the view.
    if (FFunctions.Editor().Editing() || (FGotoDlg && FGotoDlg->isVisible()) ||
        (FPlenkSearchAdressDlg && FPlenkSearchAdressDlg->isVisible()))
        ShowOverlays();
}

void TMethVEzoWindow::RecordView()
{
    if (!FBorlexMap || FOnLoadingData || FViewer->LayerCount() == 0)
        return;
    // The viewer drawn in another size shows the same view: it takes the place of the view shown.
    const QSize size(FViewer->PixelWidth(), FViewer->PixelHeight());
    if (FHistory.Count() > 0 && size != FRecordedSize)
        FHistory.ReplaceCurrent(FViewer->VisibleExtent());
    else
        FHistory.Record(FViewer->VisibleExtent());
    FRecordedSize = size;
}

// Goes one step back or forward in the recorded views. The history moves its position first and
// answers false at either end, in which case the view stays as it is.
void TMethVEzoWindow::ShowHistoryView(bool back)
{
    if (!(back ? FHistory.GoBack() : FHistory.GoForward()))
        return;
    // Without the flag ViewerChanged would record this view as a new one while the history is only
    // being looked through.
    FNavigating = true;
    const auto restore = qScopeGuard([this] { FNavigating = false; });
    FViewer->SetVisibleExtent(FHistory.Current());
    // The view as the viewer fitted it, so that it is not taken for a new one.
    FHistory.ReplaceCurrent(FViewer->VisibleExtent());
    FRecordedSize = QSize(FViewer->PixelWidth(), FViewer->PixelHeight());
}

// Takes the number typed as the scale. Empty or unreadable text and numbers outside the limits are
// refused with a message and the old number comes back; an unchanged number does nothing.
void TMethVEzoWindow::ApplyTypedScale()
{
    if (!FBorlexMap || FOnLoadingData)
        return;
    const int shown = FBorlexMap->CurrentScale();
    const QString oldText = shown > 0 ? QString::number(shown) : QString();
    const QString typed = FScaleEdit->text().trimmed();
    // UpdateStatus leaves a field alone that has the focus and counts as modified. Cleared here,
    // the mark no longer keeps it from showing the scale really reached.
    FScaleEdit->setModified(false);
    if (typed == oldText)
        return;
    // The lower limit is 1 and the upper one the scale of the start view: with 50000 as the limit,
    // 0.5 and 60000 are refused and 25000 is taken. As long as no limit is known, only the lower
    // one counts.
    double value = 0;
    QString refusal;
    if (!Ext_TryStrToFloat(typed, value))
        refusal = LocalizedString(6064);
    else if (value < 1 || (FScaleMaximum > 0 && value > FScaleMaximum))
        refusal = OutOfRangeMessage(1, FScaleMaximum > 0 ? FScaleMaximum : 1, 0);
    if (!refusal.isEmpty()) {
        // Put back before the message appears, so that the end of editing caused by the message
        // finds an unchanged number.
        FScaleEdit->setText(oldText);
        RefuseEditValueAt(FScaleEdit, refusal);
        return;
    }
    FViewer->SetScaleNumber(value);
    UpdateStatus();
    SetControlStatus();
}

// Applies the user's preferences to the viewer. It runs after each load and again when the
// preferences or the coordinate system change.
void TMethVEzoWindow::SetupViewerPanel()
{
    // The user's preferences: selected objects drawn filled or as outline only, and the scale bar.
    FViewer->SelectionOutlineOnly = FUserSettings->VEZO_BehaviorSelection()->ShowOnlySelectionOutline();
    SetupScaleBar();
    FViewer->NotifyChanged();
}

void TMethVEzoWindow::SetupScaleBar()
{
    // Only a map with a coordinate system has a scale; the user may do without the bar.
    const bool show =
        FBorlexMap && FUserSettings->ShowScalebar() && FBorlexMap->MapSettings()->EPSGCode() != 0;
    FScaleBar->SetViewer(show ? FViewer.get() : nullptr);
    // Placed even when it stays hidden, and raised at the end because it shares the canvas with
    // the map drawn below it.
    FScaleBar->PlaceInViewer();
    FScaleBar->setVisible(show);
    FScaleBar->raise();
}

// ---- Object data

namespace TMethVEzoWindowDetail {

// The commands the layer offers on its objects: a query layer those of its query's layer
// settings, a cross-section layer its own; none for other layers.
const TWClass_VEZO_SingleObjectMethods* ObjectMethodsOf(const TWClass_VEZO_LayerElementar* layer)
{
    // A query layer has its commands only through its query and that query's layer settings; a
    // missing link on the way gives nullptr, which the callers take as no commands. The result
    // belongs to the layer or its query and is not freed here.
    if (const auto* query = dynamic_cast<const TWClass_VEZO_LayerQuery*>(layer)) {
        const TWClass_WQQuery* wq = query->WQQuery();
        const auto* config =
            wq ? dynamic_cast<const TWClass_VEZO_LayerConfig*>(wq->VEZO_LayerConfig()) : nullptr;
        return config ? config->SingleObjectMethods() : nullptr;
    }
    if (const auto* sections = dynamic_cast<const TWClass_VEZO_LayerCrossSection*>(layer))
        return sections->SingleObjectMethods();
    return nullptr;
}

// The entries whose command a click on an object starts.
bool IsObjectMethodEntry(int32_t number)
{
    return number == 1089 || number == 1090 || number == 1091 || number == 1095 || number == 1127;
}

} // namespace TMethVEzoWindowDetail

void TMethVEzoWindow::FillObjectDataMenu()
{
    // The entries of the last opening go first; without a map the menu then stays empty.
    FObjectDataMenu->clear();
    if (!FBorlexMap || FOnLoadingData)
        return;
    // Asked at each opening, because the user may have chosen another layer since.
    const TWClass_VEZO_SingleObjectMethods* methods = ObjectMethodsOf(FBorlexMap->ActiveBorlexLayer());
    for (qsizetype i = 0; methods && i < methods->Count(); ++i) {
        const TWClass_VEZO_ObjectMethod* method = methods->Method(i);
        if (!method)
            continue;
        const QString caption = method->GetUserClassName();
        const int32_t number = method->Tag();
        QIcon icon = BorlexListIcon(TBorlexPictureList::Methods, method->SmallMethodIcon());
        // A command whose picture the program's list lacks shows the object-data picture.
        if (icon.isNull())
            icon = CommandIcon(TEGIS_Commands::CmdObjectData);
        QAction* entry = FObjectDataMenu->addAction(icon, caption);
        entry->setData(number);
        // The caption is captured besides the number, as ObjectDataMethodChosen finds the command
        // by it.
        connect(entry, &QAction::triggered, this, [this, number, caption] {
            ApplicationRunGuarded([this, number, caption] { ObjectDataMethodChosen(number, caption); });
        });
    }
}

// Remembers the chosen command on the active layer and switches the viewer to the object-data
// method. Nothing is started yet: the next click on an object leads to HandleMapSelection, which
// reads the command from the layer.
void TMethVEzoWindow::ObjectDataMethodChosen(int32_t number, const QString& caption)
{
    if (!FBorlexMap || FOnLoadingData)
        return;
    TWClass_VEZO_LayerElementar* layer = FBorlexMap->ActiveBorlexLayer();
    const TWClass_VEZO_SingleObjectMethods* methods = ObjectMethodsOf(layer);
    // For other numbers the loop does not run at all, and the layer keeps the command it had.
    // Found methods imply a layer, so it needs no test inside.
    for (qsizetype i = 0; IsObjectMethodEntry(number) && methods && i < methods->Count(); ++i) {
        const TWClass_VEZO_ObjectMethod* method = methods->Method(i);
        if (method && method->GetUserClassName() == caption) {
            layer->SetCurrentHotlinkMethodID(method->MethodID());
            layer->SetCurrentHotlinkCursorID(method->CursorID());
            break;
        }
    }
    FBorlexMap->SetCurrentMethod(TWClass_VEZO_Map::methHotlink);
    RefreshControlStatus();
}

// ---- Quick search

void TMethVEzoWindow::FillQuickSearch()
{
    if (!FBorlexMap || FOnLoadingData || !FQuickSearchLayerChanged)
        return;
    // Cleared before the read. A layer without a search field is then asked once and not again
    // with every key pressed in the box.
    FQuickSearchLayerChanged = false;
    FQuickSearchBox->clear();
    FQuickSearchShapes.clear();
    auto* active = dynamic_cast<TWClass_VEZO_LayerElementarVector*>(FBorlexMap->ActiveBorlexLayer());
    const TWClass_VEZO_QuickSearchParams* params =
        active && active->LayerBasic() ? active->LayerBasic()->QuickSearchParams() : nullptr;
    if (!params || !params->CanQuickSearch())
        return;
    QStringList values;
    std::vector<TW_GisShape*> shapes;
    params->UpdatePrefetchedFieldValues(values, shapes);
    // The entries sorted by their text; each keeps its object.
    std::vector<qsizetype> order(static_cast<size_t>(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
        order[static_cast<size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return values[a].localeAwareCompare(values[b]) < 0; });
    for (const qsizetype i : order) {
        // Text and shape are added in the same step, which keeps row and index equal for
        // QuickSearchShape. A value without a shape gets a null pointer, so that the rows after it
        // do not shift.
        FQuickSearchBox->addItem(values[i]);
        FQuickSearchShapes.push_back(static_cast<size_t>(i) < shapes.size() ? shapes[static_cast<size_t>(i)]
                                                                            : nullptr);
    }
    // The box makes its first entry current by itself. Reset to -1, the search button opens the
    // list instead of running a search nobody has chosen.
    FQuickSearchBox->setCurrentIndex(-1);
}

TW_GisShape* TMethVEzoWindow::QuickSearchShape(int index) const
{
    // The box's rows and the objects are filled together, row by row.
    if (FQuickSearchLayerChanged || index < 0 || index >= FQuickSearchBox->count() ||
        static_cast<size_t>(index) >= FQuickSearchShapes.size())
        return nullptr;
    // Can still be nullptr for a value that had no shape, so callers test the result as well as
    // the row.
    return FQuickSearchShapes[static_cast<size_t>(index)];
}

// Shows the object of a chosen row. Rows without an object and layers that cannot be searched are
// passed over without a message.
void TMethVEzoWindow::RunQuickSearch(int index)
{
    if (!FBorlexMap || FOnLoadingData)
        return;
    TW_GisShape* shape = QuickSearchShape(index);
    auto* active = dynamic_cast<TWClass_VEZO_LayerElementarVector*>(FBorlexMap->ActiveBorlexLayer());
    if (!shape || !active || !active->LayerBasic())
        return;
    FQuickSearchBox->hidePopup();
    {
        // Centre and zoom: two steps, one view.
        FNavigating = true;
        const auto steps = qScopeGuard([this] { FNavigating = false; });
        // The parameters are not tested again: shapes are in the list only if the active layer
        // offered them, and a change of the layer clears the list.
        active->LayerBasic()->QuickSearchParams()->DoQuickSearch(shape);
    }
    // Records the view reached after the centring and the zoom, so that one step back leads to
    // where the user was before the search.
    RecordView();
    UpdateStatus();
    SetControlStatus();
}
