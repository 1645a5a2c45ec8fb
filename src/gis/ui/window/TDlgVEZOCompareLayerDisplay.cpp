/*
 * Compares a layer's display options in the map with those stored for its archive document, and
 * stores the map's options on request. ShowCompareLayerDisplay drives it: Setup reads both texts
 * and picks the mode, which leads to storing at once, a message, or the dialog. In the dialog two
 * viewers each open their own copy of the layer, one per text. Listeners keep the viewers at the
 * same extent, with FInSync stopping a change from echoing back.
 */
#include "gis/ui/window/TDlgVEZOCompareLayerDisplay.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/layout/TBorlexVEZOLegend.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOCompareLayerDisplayDetail {

// These names locate the saved window size; changing one makes Setup miss sizes saved earlier and
// use the defaults.
const QString RegistryKey = u"ChildWindows"_s;
const QString RegistrySection = u"VEZO"_s;
const QString RegistryWidth = u"CMPLAYEROPTWIDTH"_s;
const QString RegistryHeight = u"CMPLAYEROPTHIGHT"_s;
constexpr int DefaultWidth = 700;
constexpr int DefaultHeight = 350;
constexpr int LegendWidth = 120;
constexpr int LegendPictureSize = 16;

constexpr uint16_t TextCaption = 8529;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextApply = 1750;
constexpr uint16_t TextFromDocument = 4848;
constexpr uint16_t TextFromMap = 4952;
constexpr uint16_t TextQuestion = 4999;
constexpr uint16_t TextTransferred = 5055;
constexpr uint16_t TextNoDifference = 4842;
constexpr uint16_t TextNote = 3189;

// The active layer when it is one of the archive's layers (a web layer may have no document).
TWClass_VEZO_LayerADC* ArchiveLayer(const TWClass_VEZO_Map* map)
{
    // The cast also gives null for an active layer of another class, so callers test one pointer
    // for both cases.
    return map ? dynamic_cast<TWClass_VEZO_LayerADC*>(map->ActiveBorlexLayer()) : nullptr;
}

} // namespace TDlgVEZOCompareLayerDisplayDetail

// Builds both halves empty; Setup loads the layers later, and only in interactive mode. The
// listeners are added last, when both viewers and canvases exist.
TDlgVEZOCompareLayerDisplay::TDlgVEZOCompareLayerDisplay(QWidget* parent)
    : TBorlexDlgForm(parent), FLeftViewer(std::make_unique<TW_GisViewer>()),
      FRightViewer(std::make_unique<TW_GisViewer>())
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    setObjectName(u"DlgVEZOCompareLayerDisplay"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(LocalizedString(TextQuestion), this);
    question->setObjectName(u"LBQuestion"_s);
    question->setWordWrap(true);
    layout->addWidget(question);
    auto* views = new QHBoxLayout;
    // Builds one half: a caption above a legend and a canvas. Object names derive from the
    // panel's, so "PNLeft" gives "PNLeftCaption", "PNLeftLegend" and "PNLeftViewer".
    const auto half = [this](const QString& name, uint16_t caption, TW_GisViewer& viewer) {
        auto* panel = new QWidget(this);
        panel->setObjectName(name);
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(LocalizedStringColon(caption), panel);
        label->setObjectName(name + u"Caption"_s);
        column->addWidget(label);
        auto* row = new QHBoxLayout;
        // The legend only shows what the view draws: the user neither picks nor switches layers.
        auto* legend = new QTreeView(panel);
        legend->setObjectName(name + u"Legend"_s);
        legend->setHeaderHidden(true);
        // The tree owns its model. LoadViews casts it back to QStandardItemModel without a check,
        // so the model's class must not change here alone.
        legend->setModel(new QStandardItemModel(legend));
        legend->setEnabled(false);
        legend->setFixedWidth(LegendWidth);
        row->addWidget(legend);
        auto* canvas = new TW_MapCanvas(panel);
        canvas->setObjectName(name + u"Viewer"_s);
        canvas->SetViewer(&viewer);
        row->addWidget(canvas, 1);
        column->addLayout(row, 1);
        return std::tuple{panel, canvas, legend};
    };
    std::tie(FLeftHalf, FLeftCanvas, FLeftLegend) = half(u"PNLeft"_s, TextFromDocument, *FLeftViewer);
    QWidget* right = nullptr;
    std::tie(right, FRightCanvas, FRightLegend) = half(u"PNRight"_s, TextFromMap, *FRightViewer);
    // The left half gets no stretch because PlaceHalves fixes its width; the right half takes what
    // remains.
    views->addWidget(FLeftHalf);
    views->addWidget(right, 1);
    layout->addLayout(views, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FBtApply = TBorlexButton::AddToRow(this, *buttons, u"BtApply"_s, TextApply, GlyphI_OK);
    FBtCancel = TBorlexButton::AddToRow(this, *buttons, u"BtCancel"_s, TextCancel, GlyphI_CancelWork);
    layout->addLayout(buttons);
    connect(FBtApply, &QPushButton::clicked, this, [this] {
        // If storing raises, accept() is not reached and the dialog stays open.
        ApplicationRunGuarded([this] {
            StoreOptionsInDocument();
            accept();
        });
    });
    connect(FBtCancel, &QPushButton::clicked, this, &QDialog::reject);
    ConnectCanvas(FLeftCanvas, *FLeftViewer);
    ConnectCanvas(FRightCanvas, *FRightViewer);
    FLeftViewer->AddListener([this](TW_GisViewer& viewer) { SyncExtent(viewer, *FRightViewer); });
    FRightViewer->AddListener([this](TW_GisViewer& viewer) { SyncExtent(viewer, *FLeftViewer); });
}

TDlgVEZOCompareLayerDisplay::~TDlgVEZOCompareLayerDisplay()
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    // The silent and nothing-to-do modes never size the window, so writing then would replace the
    // user's saved size with an arbitrary one.
    if (FInteractive) {
        ExtReg_WriteInteger(RegistryKey, RegistrySection, RegistryWidth, width());
        ExtReg_WriteInteger(RegistryKey, RegistrySection, RegistryHeight, height());
    }
    // The canvases go with the widget tree; they must not paint a viewer that is gone.
    FLeftCanvas->SetViewer(nullptr);
    FRightCanvas->SetViewer(nullptr);
}

// Must run before Mode() or StoreOptionsInDocument() is used, since it fills the document, both
// option texts and the mode.
void TDlgVEZOCompareLayerDisplay::Setup(TWClass_VEZO_Map* map, const QPoint& position)
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    // Keeps resizeEvent from placing the halves while the window is still being sized; PlaceHalves
    // is called explicitly below.
    FInSetup = true;
    move(position);
    FMap = map;
    // Interactive is also the outcome without an archive layer, a positive document number, a
    // database or a document. The dialog then opens with empty views and Apply disabled.
    FMode = dcm_interactive;
    if (TWClass_VEZO_LayerADC* layer = ArchiveLayer(map); layer && layer->ADC_ID() > 0 && map->Database()) {
        // The kernel layer holds what the map shows now.
        layer->GetLayerParamsFromGIS();
        // Has to follow the call above, or the text could lack changes made in the map. A layer
        // without basic data gives an empty text.
        FCurrentOptions = layer->LayerBasic() ? layer->LayerBasic()->LayerConfigString() : QString();
        FDocument = map->Database()->DOCUMENTS_ReadDocumentItem(layer->ADC_ID());
        if (FDocument) {
            FStoredOptions = map->Database()->DOCUMENTS_GetVEZODocInfo(*FDocument);
            // Emptiness is tested before equality, so two empty texts count as silent, not as
            // nothing to do.
            if (FStoredOptions.isEmpty())
                FMode = dcm_silent;
            else if (FStoredOptions.compare(FCurrentOptions, Qt::CaseInsensitive) == 0)
                FMode = dcm_NothingToDo;
        }
    }
    // Without a document there is nothing to store the options in.
    FBtApply->setEnabled(FDocument != nullptr);
    if (FMode == dcm_interactive) {
        FInteractive = true;
        resize(ExtReg_ReadInteger(RegistryKey, RegistrySection, RegistryWidth, DefaultWidth),
               ExtReg_ReadInteger(RegistryKey, RegistrySection, RegistryHeight, DefaultHeight));
        PlaceHalves();
        LoadViews();
    }
    FInSetup = false;
}

// Shared by the silent mode and Apply. It writes the text captured in Setup, so panning or zooming
// in the dialog has no effect on what is stored.
void TDlgVEZOCompareLayerDisplay::StoreOptionsInDocument()
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    if (!FDocument || !FMap || !FMap->Database())
        return;
    FMap->Database()->DOCUMENTS_SetVEZODocInfo(*FDocument, FCurrentOptions);
}

void TDlgVEZOCompareLayerDisplay::LoadViews()
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    const TWClass_VEZO_LayerADC* layer = ArchiveLayer(FMap);
    if (!layer || !FDocument)
        return;
    // Both viewers get the same coordinate system because SyncExtent copies coordinates from one
    // to the other without converting them. Code 0 means none is set, and the viewers keep their
    // own.
    if (const uint32_t epsg = FMap->MapSettings() ? FMap->MapSettings()->EPSGCode() : 0; epsg != 0) {
        FLeftViewer->SetCRS(TW_GisCRS::FromEPSG(int32_t(epsg)));
        FRightViewer->SetCRS(TW_GisCRS::FromEPSG(int32_t(epsg)));
    }
    LoadView(*FLeftViewer, FStoredOptions, true);
    LoadView(*FRightViewer, FCurrentOptions, false);
    // The legends are built from the viewers' layers, so they come after both views are loaded.
    FillLegend(*FLeftViewer, *static_cast<QStandardItemModel*>(FLeftLegend->model()), *FLeftLegend);
    FillLegend(*FRightViewer, *static_cast<QStandardItemModel*>(FRightLegend->model()), *FRightLegend);
}

// Builds the legend in a temporary object and copies it into a two-level tree: layers at the top,
// their legend items below. Earlier rows are cleared, so a repeated call does not double them.
void TDlgVEZOCompareLayerDisplay::FillLegend(const TW_GisViewer& viewer, QStandardItemModel& model,
                                             QTreeView& legend)
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    TBorlexVEZOLegend built;
    built.SetImageSize(LegendPictureSize, LegendPictureSize);
    built.Options = lo_VectorLayers | lo_PixelLayers;
    built.RebuildLegend(viewer);
    model.clear();
    for (const TLegendLayer& layer : built.Layers()) {
        auto* layerItem = new QStandardItem(layer.DisplayName);
        for (const TLegendItem& item : layer.LegendItems) {
            auto* child = new QStandardItem(item.DisplayName);
            // An item whose picture index lies outside the image list is shown with its text
            // alone.
            if (item.ImageIndex >= 0 && size_t(item.ImageIndex) < built.ImageList().size())
                child->setIcon(QIcon(QPixmap::fromImage(built.ImageList()[size_t(item.ImageIndex)])));
            layerItem->appendRow(child);
        }
        model.appendRow(layerItem);
    }
    // The tree is disabled, so the user could not open a closed branch.
    legend.expandAll();
}

// Opens the map layer's source a second time, so the options applied here leave the layer in the
// map untouched. It relies on LoadViews having checked that the archive layer exists.
void TDlgVEZOCompareLayerDisplay::LoadView(TW_GisViewer& viewer, const QString& options, bool legendSymbols)
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    const auto* layer = ArchiveLayer(FMap);
    std::unique_ptr<TW_GisLayer> shown = OpenVEZOLayerADC(layer->FileName(), layer->DisplayName(),
                                                          layer->SpecialParamString(), layer->LayerType());
    shown->SetParamsText(options);
    // The document's view names its line and area symbols in its legend, whatever the options say.
    if (legendSymbols && dynamic_cast<TW_GisLayerVector*>(shown.get())) {
        TW_GisLayerParams& params = shown->Params();
        for (qsizetype section = 0; section < params.SectionCount(); ++section) {
            params.SetValue(u"Line.ShowLegend"_s, u"TRUE"_s, section);
            params.SetValue(u"Area.ShowLegend"_s, u"TRUE"_s, section);
        }
    }
    // Transparency is copied from the map's layer to both views, so it does not show up as a
    // difference between them.
    if (layer->TatukLayer())
        shown->Transparency = layer->TatukLayer()->Transparency;
    // Adding the layer and zooming to it may notify listeners. The flag keeps these intermediate
    // extents from reaching the other viewer; the notification after it is cleared passes on the
    // final one.
    FInSync = true;
    viewer.Add(std::move(shown));
    viewer.FullExtentView();
    FInSync = false;
    viewer.NotifyChanged();
}

// The handlers hold the viewer by reference, so it must live as long as the canvas can call them.
// FDragStart and FDragging are shared by both canvases, which suffices as one pointer drags one
// map at a time.
void TDlgVEZOCompareLayerDisplay::ConnectCanvas(TW_MapCanvas* canvas, TW_GisViewer& viewer)
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    // The wheel zooms the viewer under the pointer about the pointer.
    canvas->OnWheel = [&viewer](bool zoomIn, double px, double py) {
        const TGisExtent& visible = viewer.VisibleExtent();
        if (visible.Empty)
            return;
        double x = 0;
        double y = 0;
        viewer.ClientToMap(px, py, x, y);
        // The factors are reciprocal, so one step in and one step out about the same point restore
        // the extent.
        const double factor = zoomIn ? 0.8 : 1.25;
        // Scales the distance from the pointer to each edge, which keeps the map point under the
        // pointer in place. With x from 0 to 100, the pointer at 25 and factor 0.8, the new range
        // is 5 to 85, and 25 is still a quarter of the way across.
        viewer.SetVisibleExtent(
            TGisExtent::Of(x - (x - visible.XMin) * factor, y - (y - visible.YMin) * factor,
                           x + (visible.XMax - x) * factor, y + (visible.YMax - y) * factor));
        viewer.NotifyChanged();
    };
    // Both viewers are in drag mode: a held button moves the map.
    canvas->OnMouseDown = [this](QMouseEvent& event) {
        FDragStart = event.position().toPoint();
        // Pressing another button during a drag ends it, as the flag is set anew on each press.
        FDragging = event.button() == Qt::LeftButton;
    };
    canvas->OnMouseMove = [this, &viewer](QMouseEvent& event) {
        if (!FDragging || viewer.VisibleExtent().Empty)
            return;
        const QPoint now = event.position().toPoint();
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Both points are converted before the centre moves, so their difference is measured in
        // one and the same view.
        viewer.ClientToMap(FDragStart.x(), FDragStart.y(), x0, y0);
        viewer.ClientToMap(now.x(), now.y(), x1, y1);
        // The start moves along, so each event shifts the map by the step since the last one and
        // not by the whole drag.
        FDragStart = now;
        const TGisExtent& visible = viewer.VisibleExtent();
        // The centre moves against the pointer: dragging 10 units towards greater x lowers the
        // centre's x by 10, and the map follows the hand.
        viewer.SetCenter(visible.CenterX() - (x1 - x0), visible.CenterY() - (y1 - y0));
        viewer.NotifyChanged();
    };
    canvas->OnMouseUp = [this](QMouseEvent&) { FDragging = false; };
}

void TDlgVEZOCompareLayerDisplay::SyncExtent(const TW_GisViewer& changed, TW_GisViewer& other)
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    if (FInSync)
        return;
    const TGisExtent& extent = changed.VisibleExtent();
    if (extent.Empty)
        return;
    const TGisExtent& current = other.VisibleExtent();
    if (!current.Empty && current.XMin == extent.XMin && current.YMin == extent.YMin)
        return;
    // Notifying the other viewer calls its own listener, which leads back here with the roles
    // swapped; the flag ends that at once.
    FInSync = true;
    other.SetVisibleExtent(extent);
    other.NotifyChanged();
    FInSync = false;
}

void TDlgVEZOCompareLayerDisplay::PlaceHalves()
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    // At a width of 700 the left half gets 340 pixels; at 90 the result of 35 is raised to 50.
    FLeftHalf->setFixedWidth(std::max(width() / 2 - 10, 50));
}

void TDlgVEZOCompareLayerDisplay::resizeEvent(QResizeEvent* event)
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    TBorlexDlgForm::resizeEvent(event);
    if (!FInSetup)
        PlaceHalves();
}

// The dialog object is created in each mode, as Setup makes the decision, but is shown only in
// interactive mode. Errors raised by Setup or by silent storing pass to the caller.
bool ShowCompareLayerDisplay(TWClass_VEZO_Map* map, const QPoint& position, QWidget* owner)
{
    using namespace TDlgVEZOCompareLayerDisplayDetail;
    TDlgVEZOCompareLayerDisplay dialog(owner);
    dialog.Setup(map, position);
    switch (dialog.Mode()) {
    case dcm_silent:
        // Storing comes first, so the message appears only when no error was raised.
        dialog.StoreOptionsInDocument();
        MessageBoxRes(TextTransferred, TextNote, mtInformation);
        break;
    case dcm_NothingToDo:
        MessageBoxRes(TextNoDifference, TextNote, mtInformation);
        break;
    case dcm_interactive:
        dialog.exec();
        break;
    }
    return true;
}
