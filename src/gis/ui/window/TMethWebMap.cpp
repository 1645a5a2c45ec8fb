/*
 * Shows the objects of a query node, or a single object node, on an OpenStreetMap base map.
 * BuildMap reads the objects into a table and puts a query layer made from it above the base map.
 * When the objects state no coordinate system, ChooseCandidate finds the possible ones, and with
 * several of them draws a clickable preview of each. The viewer, the map and the current object
 * layer are shared by all these steps, so an object layer is taken off before the next is made.
 * Mouse handling pans the map, reports the pointer's coordinates and opens an object's editors.
 */
#include "gis/ui/window/TMethWebMap.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodIdent.h"
#include "database/model/ObjectINVID.h"
#include "database/model/TObjectLOCRegistry.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisRenderer.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_TMSConfig.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "gis/ui/TEGISWorldLocator.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gis/ui/window/TBorlexVEZOScaleBar.h"
#include "gis/window/IBorlexMapNode.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TDlgSelectEPSGCode.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TMethWebMapDetail {

constexpr uint16_t TextCaption = 3035;
constexpr uint16_t TextChooseSystem = 8183;
constexpr uint16_t TextNoSystemForObjects = 8184;
constexpr uint16_t TextLabels = 4836;
constexpr uint16_t TextTileService = 8570;
constexpr uint16_t TextDataManagement = 2314;
constexpr uint16_t TextMeasurementData = 6210;
// How near a press must be to an object to hit it, in pixels.
constexpr double HitPixels = 5;
constexpr int32_t WebMercator = 3857;
// The strip has to hold a row of previews: PreviewSize plus 10 pixels of margin, 310 in all.
constexpr int OptionsHeight = 320;
constexpr int PreviewSize = 300;
constexpr int LocatorWidth = 240;
constexpr int LocatorHeight = 150;
const QString RegistryKey = u"ChildWindows\\"_s;
const QString RegistrySection = u"MapView"_s;

// The base map: OpenStreetMap's tiles from the configured tile servers.
std::unique_ptr<TWClass_VEZO_TMSConfig> BaseMapConfig()
{
    auto config = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfig>();
    config->SetServiceName(LocalizedString(TextTileService));
    config->SetServiceDescription(u"OpenStreetMaps Tiles"_s);
    config->SetServiceConfigString(TWClass_VEZO_TMSConfigs::OSMTilesConfigString());
    return config;
}

} // namespace TMethWebMapDetail

// Builds the widgets first and the map last. Canvas and scale bar get the viewer as a plain
// pointer, while this window keeps ownership. The base map is not loaded here; it comes with the
// first node that BuildMap accepts.
TMethWebMap::TMethWebMap(QWidget* parent)
    : TBorlexMethodForm(parent), FViewer(std::make_unique<TW_GisViewer>())
{
    setObjectName(u"TMethWebMap"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QToolBar(this);
    bar->setObjectName(u"ToolBar"_s);
    FCSButton = new QToolButton(bar);
    FCSButton->setObjectName(u"TBtn_CoordinateSystem"_s);
    FCSButton->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Zielscheibe));
    bar->addWidget(FCSButton);
    FLabelsButton = new QToolButton(bar);
    FLabelsButton->setObjectName(u"TBtn_Labels"_s);
    FLabelsButton->setCheckable(true);
    FLabelsButton->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Stift));
    bar->addWidget(FLabelsButton);
    layout->addWidget(bar);

    FOptionsPanel = new QWidget(this);
    FOptionsPanel->setObjectName(u"Panel_Options"_s);
    auto* options = new QHBoxLayout(FOptionsPanel);
    options->setContentsMargins(0, 0, 0, 0);
    FScrollBox = new QScrollArea(FOptionsPanel);
    FScrollBox->setObjectName(u"ScrollBox_Previews"_s);
    FScrollContent = new QWidget;
    FScrollBox->setWidget(FScrollContent);
    options->addWidget(FScrollBox, 1);
    layout->addWidget(FOptionsPanel);
    SetOptionsHeight(0);

    FMapPanel = new QWidget(this);
    FMapPanel->setObjectName(u"Panel_Map"_s);
    auto* mapLayout = new QVBoxLayout(FMapPanel);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    FCanvas = new TW_MapCanvas(FMapPanel);
    FCanvas->setObjectName(u"WebMap"_s);
    FCanvas->SetViewer(FViewer.get());
    mapLayout->addWidget(FCanvas);
    layout->addWidget(FMapPanel, 1);
    // Hidden until BuildMap has objects to work on, so a window on an unsuitable node shows no
    // empty map.
    FMapPanel->hide();
    // The locator floats over the map's upper right corner.
    FLocatorPanel = new QFrame(FMapPanel);
    FLocatorPanel->setObjectName(u"Panel_Locator"_s);
    // The panel belongs to no layout, so only its size counts here; eventFilter moves it to its
    // corner whenever the map panel is shown or resized.
    FLocatorPanel->setGeometry(0, 0, TMethWebMapDetail::LocatorWidth, TMethWebMapDetail::LocatorHeight);
    auto* locator = new QVBoxLayout(FLocatorPanel);
    locator->setContentsMargins(1, 1, 1, 1);
    FLocator = new TEGISWorldLocator(FLocatorPanel);
    locator->addWidget(FLocator);
    FLocatorPanel->hide();
    // Installed after the locator panel exists, because the filter moves that panel on the map
    // panel's first resize or show.
    FMapPanel->installEventFilter(this);
    auto* status = new QHBoxLayout;
    status->setContentsMargins(4, 2, 4, 2);
    // Panels 0 and 1 take longitude and latitude, panels 2 and 3 the same point in the object
    // layer's system; ShowPointer fills them.
    for (int i = 0; i < 4; ++i) {
        FStatus[i] = new QLabel(this);
        FStatus[i]->setObjectName(u"StatusPanel%1"_s.arg(i));
        FStatus[i]->setMinimumWidth(140);
        status->addWidget(FStatus[i]);
    }
    status->addStretch(1);
    layout->addLayout(status);
    // The wheel zooms about the pointer; the scale bar stands at the map's lower right.
    FCanvas->OnWheel = [this](bool zoomIn, double x, double y) {
        ApplicationRunGuarded([&] {
            bool handled = false;
            if (FViewer->LayerCount() > 0)
                FMap->Zoom(zoomIn, x, y, handled);
        });
    };
    FScaleBar = new TBorlexVEZOScaleBar(FCanvas);
    FScaleBar->SetViewer(FViewer.get());
    // The scale bar must exist before this filter is installed, since each resize of the canvas
    // places it anew.
    FCanvas->installEventFilter(this);
    FCanvas->OnMouseMove = [this](QMouseEvent& event) {
        // During a drag just the drawn picture is shifted. The viewer's extent stays as it was
        // until MouseUp applies the whole offset at once.
        if (FPanning)
            FCanvas->SetPanOffset(event.position() - FPanStart);
        ApplicationRunGuarded([&] { ShowPointer(event.position().x(), event.position().y()); });
    };
    FCanvas->OnMouseDown = [this](QMouseEvent& event) { ApplicationRunGuarded([&] { MouseDown(event); }); };
    FCanvas->OnMouseUp = [this](QMouseEvent& event) { ApplicationRunGuarded([&] { MouseUp(event); }); };
    FCanvas->setFocusPolicy(Qt::StrongFocus);

    FObjectMenu = new QMenu(this);
    FObjectMenu->setObjectName(u"Popup_Object"_s);
    FObjectMenu->setToolTipsVisible(true);
    // Entries are created without text, which CreateHintsAndTags supplies later. The tag is kept
    // twice: as the action's data, to find its text, and in the handler, to tell OpenObjectEditor
    // which editor to start.
    const auto addEntry = [this](const QString& name, int tag, int picture) {
        QAction* entry =
            FObjectMenu->addAction(BorlexListIcon(TBorlexPictureList::Props, picture), QString());
        entry->setObjectName(name);
        entry->setData(tag);
        connect(entry, &QAction::triggered, this,
                [this, tag] { ApplicationRunGuarded([&] { OpenObjectEditor(tag); }); });
    };
    addEntry(u"PopupBE"_s, 1, PR_User);
    addEntry(u"PopupME"_s, 2, PR_SingleInv);
    resize(900, 700);

    FMap = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    // Ties the map to the viewer; the destructor calls the same method with null to undo this.
    FMap->LoadMapSettings(FViewer.get(), UseCompleteLoading);
    FLocator->Prepare();
    FShowLabels = ExtReg_ReadBool(TMethWebMapDetail::RegistryKey, TMethWebMapDetail::RegistrySection,
                                  u"ShowLabels"_s, true);
    FLabelsButton->setChecked(FShowLabels);

    connect(FLabelsButton, &QToolButton::clicked, this, [this] {
        // FShowLabels holds the state, not the button. The checkable button has already toggled
        // itself by the time of the click, and ApplyLabels sets it again from the field.
        ApplicationRunGuarded([this] {
            FShowLabels = !FShowLabels;
            ApplyLabels();
        });
    });
    connect(FCSButton, &QToolButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            FCandidates.clear();
            ChooseCandidate();
            ApplyLabels();
        });
    });
}

// The canvas is a child widget and is deleted by the QWidget base class, after this class's
// members are gone. It therefore has to let go of the viewer here, and so does the map, while the
// viewer still exists.
TMethWebMap::~TMethWebMap()
{
    ClearPreviews();
    FCanvas->SetViewer(nullptr);
    if (FMap)
        FMap->LoadMapSettings(nullptr, UseCompleteLoading);
}

void TMethWebMap::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TMethWebMapDetail::TextCaption));
    FCSButton->setToolTip(LocalizedString(TMethWebMapDetail::TextChooseSystem));
    FLabelsButton->setToolTip(LocalizedString(TMethWebMapDetail::TextLabels));
    for (QAction* entry : FObjectMenu->actions()) {
        const uint16_t text = entry->data().toInt() == 1 ? TMethWebMapDetail::TextDataManagement
                                                         : TMethWebMapDetail::TextMeasurementData;
        entry->setText(LocalizedString(text));
        entry->setToolTip(LocalizedString(text));
    }
}

bool TMethWebMap::AcceptWOMClass()
{
    return true;
}

void TMethWebMap::InitMethod()
{
    CreateHintsAndTags();
}

void TMethWebMap::LoadWOMClass()
{
    ApplicationRunGuarded([this] { BuildMap(WOMClass()); });
    SetControlStatus();
}

// Stores the label switch under the key the constructor reads, where a missing value counts as
// switched on.
void TMethWebMap::DoneMethod()
{
    ExtReg_WriteBool(TMethWebMapDetail::RegistryKey, TMethWebMapDetail::RegistrySection, u"ShowLabels"_s,
                     FShowLabels);
}

// Height 0 folds the strip away altogether; any positive height opens it.
void TMethWebMap::SetOptionsHeight(int height)
{
    FOptionsPanel->setFixedHeight(height);
    FOptionsPanel->setVisible(height > 0);
}

// Rebuilds the object layer for a node. A node without a command, or with a command that is
// neither an object query nor an object, returns before anything is touched, so the map shown
// before stays.
void TMethWebMap::BuildMap(TWOM_Elementar* node)
{
    std::unique_ptr<TWQ_CommandNode> command = node ? IBorlexMapNode::CommandNode(node) : nullptr;
    if (!command || (command->Kind() != TWQ_CommandNode::TKind::ObjectQuery &&
                     command->Kind() != TWQ_CommandNode::TKind::Object))
        return;
    bool single = false;
    const std::vector<TObjectLOCRegistry> objects = ReadWebMapObjects(*command, single);
    // ReadWebMapObjects sets single. A single object is judged by itself, and when it could not be
    // read the info stays at its defaults; otherwise the whole list is judged together.
    TGISRelevantData info =
        single ? (objects.empty() ? TGISRelevantData() : GISRelevantDataOfObject(objects.front()))
               : GISRelevantDataOfObjects(objects);
    // Labels use the short name unless the query brings a label macro of its own that is not
    // empty.
    FLabelMacro = u"{SHORTNAME}"_s;
    if (TWClass_WQQuery* query = command->Query(); query && !query->GetQueryLabelMacro(false).isEmpty())
        FLabelMacro = query->GetQueryLabelMacro(false);
    // The layer on the map was made from the old table, so it goes before FObjects is replaced.
    RemoveObjectLayer();
    FObjects = CreateWebMapObjectTable();
    for (const TObjectLOCRegistry& object : objects) {
        // Objects without coordinates get no row and so do not appear on the map.
        if (object.HasCoordinates())
            AppendWebMapObject(*FObjects, object);
    }
    // Must come before AddBaseMap, which takes the database from FNode.
    FNode = std::move(command);
    FShortInfo = info;
    if (FShortInfo.CoordinateState == fullEPSG)
        SetOptionsHeight(0);
    // The base map is added once and stays in place when the window moves on to other nodes.
    if (FViewer->LayerCount() == 0)
        AddBaseMap();
    ClearPreviews();
    FMapPanel->show();
    // Without any extent there is nothing to place or label, and the base map is shown alone.
    if (FShortInfo.DataExtent.Empty)
        return;
    // Objects without a system need a chosen or guessed code. In the other cases 0 is handed
    // through to the query layer in place of such a code.
    if (FShortInfo.CoordinateState == noEPSG)
        ChooseCandidate();
    else
        ShowCandidate(0);
    ApplyLabels();
}

void TMethWebMap::AddBaseMap()
{
    FMap->SetCurrentDB(FNode ? FNode->Database() : nullptr);
    // Settings and viewer both take the tiles' own system before the layer is prepared. From here
    // on, viewer coordinates are Web Mercator metres, which ShowObjects relies on for its margin.
    FMap->MapSettings()->SetEPSGCode(TMethWebMapDetail::WebMercator);
    FViewer->SetCRS(TW_GisCRS::FromEPSG(TMethWebMapDetail::WebMercator));
    const std::unique_ptr<TWClass_VEZO_TMSConfig> config = TMethWebMapDetail::BaseMapConfig();
    FMap->PrepareTMSLayer(*config, UseCompleteLoading);
}

void TMethWebMap::ClearPreviews()
{
    // Captions and images are children of the panel and are deleted with it.
    for (TMapPreviewItem& item : FPreviews)
        delete item.Panel;
    FPreviews.clear();
    FCandidates.clear();
    // No system has the code -1, so the next preview clicked counts as a change.
    FCodeInView = -1;
}

// Finds the codes the coordinates could belong to. With none, the user is asked, and cancelling
// leaves the object layer as it is. One code is shown directly; two or more open the strip with a
// preview each, and the first of them is shown in the map.
void TMethWebMap::ChooseCandidate()
{
    for (TMapPreviewItem& item : FPreviews)
        delete item.Panel;
    FPreviews.clear();
    FCandidates = WebMapCandidateCodes(FShortInfo);
    if (FCandidates.empty()) {
        int32_t code = 0;
        if (!SelectEPSGCodeDialog(TMethWebMapDetail::TextNoSystemForObjects, true, code) || code == 0)
            return;
        FCandidates.push_back(code);
    }
    if (FCandidates.size() > 1) {
        SetOptionsHeight(TMethWebMapDetail::OptionsHeight);
        // The previews are drawn through the one viewer, each with its own object layer for a
        // moment. Hiding the map keeps these passing views off the screen.
        FMapPanel->hide();
        for (const int32_t code : FCandidates)
            MakePreview(code);
        FMapPanel->show();
        HighlightPreview(0);
    } else {
        SetOptionsHeight(0);
    }
    ShowCandidate(FCandidates.front());
    FLocatorPanel->show();
}

// Makes the object layer in the given system and fits the view to it. The layer's extent is in the
// objects' system and has to be converted to the viewer's first. With an empty extent the view
// stays where it was.
void TMethWebMap::ShowObjects(int32_t epsg)
{
    FObjectLayer = FMap->PrepareBorlexQueryLayerFromTable(*FObjects, uint32_t(epsg));
    TGisExtent extent;
    if (FObjectLayer && FObjectLayer->TatukLayer()) {
        const TW_GisLayer* layer = FObjectLayer->TatukLayer();
        extent = TW_GisViewer::ConvertExtent(layer->Extent(), layer->CRS().EPSG(), FViewer->CRS().EPSG());
    }
    if (extent.Empty)
        return;
    // One point has an extent without width or height, which cannot be fitted. It is widened by
    // 1000 metres on each side: x = 500000 becomes 499000 to 501000.
    if (FObjects->TableData()->Count() < 2)
        extent =
            TGisExtent::Of(extent.XMin - 1000, extent.YMin - 1000, extent.XMax + 1000, extent.YMax + 1000);
    FViewer->SetVisibleExtent(extent);
    FViewer->SetZoom(FViewer->Zoom() * 0.95);
    FViewer->NotifyChanged();
}

// Takes the object layer off the map, found by its pointer because its index is not kept.
// FObjectLayer is cleared before the removal, so the field never points to a removed layer.
void TMethWebMap::RemoveObjectLayer()
{
    if (!FObjectLayer)
        return;
    TWClass_VEZO_Layers* layers = FMap->VEZO_Layers();
    qsizetype index = -1;
    for (qsizetype i = 0; i < layers->Count() && index < 0; ++i) {
        if (layers->Layer(i) == FObjectLayer)
            index = i;
    }
    FObjectLayer = nullptr;
    // With fewer than two layers nothing is removed, so the map keeps at least one.
    if (index >= 0 && FMap->VEZO_Layers()->Count() >= 2)
        FMap->RemoveVEZOLayer(index);
}

// The old layer goes first: ShowPointer and ApplyLabels work only while the map has exactly two
// layers, the base map and the objects.
void TMethWebMap::ShowCandidate(int32_t epsg)
{
    RemoveObjectLayer();
    ShowObjects(epsg);
    FCodeInView = epsg;
    if (!FViewer->VisibleExtent().Empty) {
        FLocator->LocateExtent(FViewer->VisibleExtent(), 5, FViewer->CRS().EPSG());
        FLocatorPanel->raise();
    }
}

// Puts the objects on the map in this system, paints the view into an image and takes the layer
// off again. The preview is thus a fixed picture and does not follow later changes of the map.
void TMethWebMap::MakePreview(int32_t epsg)
{
    TMapPreviewItem item;
    item.EPSG = epsg;
    item.Panel = new QFrame(FScrollContent);
    item.Panel->setObjectName(u"Preview_%1"_s.arg(epsg));
    // FPreviews does not hold this item yet, so its size is the new position: the first panel
    // starts at x = 5, the second at 305, the third at 605.
    item.Panel->setGeometry(int(FPreviews.size()) * TMethWebMapDetail::PreviewSize + 5, 5,
                            TMethWebMapDetail::PreviewSize, TMethWebMapDetail::PreviewSize);
    item.Panel->setAutoFillBackground(true);
    item.Panel->installEventFilter(this);
    item.Caption = new QLabel(VEZOCoordinateSystemByEPSG(epsg).FriendlyName, item.Panel);
    item.Caption->setGeometry(4, 4, 292, 18);
    item.Caption->setAlignment(Qt::AlignCenter);
    QFont bold = item.Caption->font();
    bold.setBold(true);
    bold.setPointSize(7);
    item.Caption->setFont(bold);
    item.Caption->setStyleSheet(u"color: palette(highlight); background: white;"_s);
    item.MapImage = new QLabel(item.Panel);
    item.MapImage->setGeometry(4, 18, 292, 278);
    // The labels let mouse events through to the panel, whose event filter handles clicks and
    // hovering.
    item.MapImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    item.Caption->setAttribute(Qt::WA_TransparentForMouseEvents);

    ShowObjects(epsg);
    QImage picture(292, 278, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    if (!FViewer->VisibleExtent().Empty) {
        QPainter painter(&picture);
        TW_GisRenderer(*FViewer).Render(painter, QRectF(0, 0, 292, 278), FViewer->VisibleExtent(),
                                        logicalDpiX());
    }
    item.MapImage->setPixmap(QPixmap::fromImage(picture));
    // Remembered for the locator picture below, which is made after the layer has gone.
    const TGisExtent shown = FViewer->VisibleExtent();
    RemoveObjectLayer();

    item.LocatorImage = new QLabel(item.Panel);
    item.LocatorImage->setGeometry(5, 202, 150, 92);
    item.LocatorImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!shown.Empty) {
        FLocator->LocateExtent(shown, 5, FViewer->CRS().EPSG());
        QImage locator(150, 92, QImage::Format_ARGB32);
        FLocator->SnapShot(locator, logicalDpiX());
        item.LocatorImage->setPixmap(QPixmap::fromImage(locator));
    }
    // Appears only while the pointer is over the preview; eventFilter switches it on Enter and
    // Leave.
    item.LocatorImage->hide();
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    item.Panel->show();
    FPreviews.push_back(item);
    FScrollContent->resize(int(FPreviews.size()) * TMethWebMapDetail::PreviewSize + 10,
                           TMethWebMapDetail::PreviewSize + 10);
}

void TMethWebMap::HighlightPreview(qsizetype index)
{
    for (qsizetype i = 0; i < qsizetype(FPreviews.size()); ++i) {
        QPalette palette = FPreviews[size_t(i)].Panel->palette();
        palette.setColor(QPalette::Window,
                         i == index ? palette.color(QPalette::Highlight) : palette.color(QPalette::Button));
        FPreviews[size_t(i)].Panel->setPalette(palette);
    }
}

void TMethWebMap::PreviewClicked(qsizetype index, bool doubleClick)
{
    if (index < 0 || index >= qsizetype(FPreviews.size()))
        return;
    const int32_t code = FPreviews[size_t(index)].EPSG;
    HighlightPreview(index);
    if (doubleClick)
        SetOptionsHeight(0);
    // A double click follows a press that has already shown this code, yet it shows the candidate
    // again after folding the strip.
    if (code != FCodeInView || doubleClick)
        ShowCandidate(code);
    ApplyLabels();
}

bool TMethWebMap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FCanvas && event->type() == QEvent::Resize)
        FScaleBar->PlaceInViewer();
    // Ten pixels from the right and top edges: a panel 900 wide puts the 240 wide locator at x =
    // 650. Below 250 pixels it stays at the left edge.
    if (watched == FMapPanel && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        FLocatorPanel->move(std::max(0, FMapPanel->width() - FLocatorPanel->width() - 10), 10);
    for (qsizetype i = 0; i < qsizetype(FPreviews.size()); ++i) {
        const TMapPreviewItem& item = FPreviews[size_t(i)];
        if (watched != item.Panel)
            continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The clicked panel is still handling this event, so PreviewClicked must not delete
            // previews or change FPreviews.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                ApplicationRunGuarded([&] { PreviewClicked(i, false); });
            return true;
        case QEvent::MouseButtonDblClick:
            ApplicationRunGuarded([&] { PreviewClicked(i, true); });
            return true;
        case QEvent::Enter:
            item.LocatorImage->show();
            break;
        case QEvent::Leave:
            item.LocatorImage->hide();
            break;
        default:
            break;
        }
    }
    return TBorlexMethodForm::eventFilter(watched, event);
}

void TMethWebMap::ShowPointer(double px, double py)
{
    if (FViewer->LayerCount() == 0 || !FViewer->CRS().IsSet())
        return;
    double x = 0;
    double y = 0;
    FViewer->ClientToMap(px, py, x, y);
    double longitude = 0;
    double latitude = 0;
    // A point a system cannot take shows no coordinates, on every move, without a message.
    try {
        // EPSG 4326 is WGS 84, in degrees.
        VEZOCoordConvert2D(FViewer->CRS().EPSG(), 4326, x, y, longitude, latitude);
    } catch (const EBorlexError&) {
        for (QLabel* panel : FStatus)
            panel->clear();
        return;
    }
    FStatus[0]->setText(Ext_FloatToStrGeneralDot(longitude));
    FStatus[1]->setText(Ext_FloatToStrGeneralDot(latitude));
    // Zero stands for no object layer in place; the two right panels are then emptied.
    const int32_t objects = FObjectLayer && FObjectLayer->TatukLayer() && FMap->VEZO_Layers()->Count() == 2
                                ? int32_t(FObjectLayer->LayerEPSGCode())
                                : 0;
    if (objects <= 0) {
        FStatus[2]->clear();
        FStatus[3]->clear();
        return;
    }
    double ox = 0;
    double oy = 0;
    try {
        VEZOCoordConvert2D(FViewer->CRS().EPSG(), objects, x, y, ox, oy);
    } catch (const EBorlexError&) {
        // The point is valid on the globe but not in the objects' system, so longitude and
        // latitude stay.
        FStatus[2]->clear();
        FStatus[3]->clear();
        return;
    }
    FStatus[2]->setText(Ext_FloatToStrGeneralDot(ox));
    FStatus[3]->setText(Ext_FloatToStrGeneralDot(oy));
}

// Label settings belong to the layer, so this runs again after each new object layer. Without one,
// just the button is brought into line.
void TMethWebMap::ApplyLabels()
{
    FLabelsButton->setChecked(FShowLabels);
    if (!FObjectLayer || !FObjectLayer->TatukLayer() || FMap->VEZO_Layers()->Count() != 2)
        return;
    // The layer labels one field: the first one the macro names between braces.
    const QRegularExpressionMatch first = QRegularExpression(u"\\{([^{}]+)\\}"_s).match(FLabelMacro);
    // "{SHORTNAME} ({DEPTH})" gives SHORTNAME. A macro without braces is taken whole as the field
    // name, and if trimming leaves nothing, SHORTNAME is used.
    const QString field = first.hasMatch() ? first.captured(1).trimmed() : FLabelMacro.trimmed();
    TW_GisLayer* layer = FObjectLayer->TatukLayer();
    layer->Params().SetValue(u"Label.Field"_s, field.isEmpty() ? u"SHORTNAME"_s : field);
    layer->Params().SetValue(u"Label.Visible"_s, FShowLabels ? u"YES"_s : u"NO"_s);
    FViewer->NotifyChanged();
}

// A left press on an object opens its menu; elsewhere it starts panning.
void TMethWebMap::MouseDown(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || FViewer->LayerCount() == 0)
        return;
    const TW_GisLayerVector* objects = FObjectLayer ? FObjectLayer->TatukVectorLayer() : nullptr;
    const TW_GisShape* shape = nullptr;
    if (objects && objects->IsVisible() && FViewer->Zoom() > 0) {
        // The object layer is in the objects' system, the pointer in the viewer's: the tolerance
        // is 5 pixels beside the pointer, measured in the layer.
        const int32_t from = FViewer->CRS().EPSG();
        const int32_t to = objects->CRS().EPSG();
        const auto toLayer = [&](double px, double py, double& lx, double& ly) {
            FViewer->ClientToMap(px, py, lx, ly);
            if (from > 0 && to > 0 && from != to)
                VEZOCoordConvert2D(from, to, lx, ly, lx, ly);
        };
        double lx = 0;
        double ly = 0;
        double ex = 0;
        double ey = 0;
        // A point the objects' system cannot take holds no object: the press pans.
        try {
            toLayer(event.position().x(), event.position().y(), lx, ly);
            toLayer(event.position().x() + TMethWebMapDetail::HitPixels, event.position().y(), ex, ey);
            // The second point went through the same conversion, so the distance between the two
            // is the tolerance in layer units. If five pixels to the right come out 3 and 4 units
            // away, the radius is 5.
            shape = objects->Locate(lx, ly, std::hypot(ex - lx, ey - ly));
        } catch (const EBorlexError&) {
            shape = nullptr;
        }
    }
    // The menu needs the object's ID. When the layer lacks that field, a press on an object pans
    // as well.
    const qsizetype field = shape ? objects->FindField(FObjectLayer->GetObjIDFieldname()) : -1;
    if (field < 0) {
        FPanning = true;
        FPanStart = event.position();
        return;
    }
    // Kept in a field because popup returns at once and the entry is chosen later.
    FClickedObjectID = objects->ValueText(*shape, field);
    FObjectMenu->popup(event.globalPosition().toPoint());
}

void TMethWebMap::MouseUp(const QMouseEvent& event)
{
    if (FPanning) {
        FPanning = false;
        const QPointF offset = event.position() - FPanStart;
        // The temporary shift is taken back before the viewer moves; otherwise the drag would
        // count twice.
        FCanvas->SetPanOffset(QPointF());
        FViewer->PanByPixels(offset);
    }
    FCanvas->setFocus();
}

void TMethWebMap::OpenObjectEditor(int tag)
{
    int32_t objectID = 0;
    if (FClickedObjectID.isEmpty() || !INVID_TryObjectID(FClickedObjectID, objectID))
        return;
    TWOM_Elementar* node =
        IBorlexMapNode::ObjectNode(WOMClass(), INVID_ProjectID(FClickedObjectID), objectID);
    if (!node)
        return;
    // The posted message names only the command, so the object has to be selected in the tree
    // beforehand.
    IBorlexMapNode::SelectNode(node);
    PostBorlexMessage(
        {bmc_StartMethod, tag == 1 ? int32_t(CWT_BASEditor) : int32_t(CWT_MESEditor), QString()});
}
