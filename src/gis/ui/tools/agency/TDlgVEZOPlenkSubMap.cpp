/*
 * Shows the scanned images for the area in view in a second viewer beside the main map. SetupEdits
 * loads the grid layer and has to come first, because RefreshExtent returns without a grid.
 * RefreshExtent takes over the main view if asked, reads the field value of each grid shape in
 * view and swaps the image layers to match. The mouse handlers move the second viewer alone and do
 * not choose images again. FSubGIS owns grid and images; FInfoGrid merely points into it, so loops
 * over the layers have to leave the grid out.
 */
#include "gis/ui/tools/agency/TDlgVEZOPlenkSubMap.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/query/TW_VEZO_BehaviorPleSubMap.h"
#include "gis/tools/agency/TVEZOPlenkSubMapImages.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOPlenkSubMapDetail {

constexpr uint16_t TextCaption = 8211; // "Object maps"
constexpr uint16_t TextZoom = 11572;
constexpr uint16_t TextMove = 2967;
constexpr uint16_t TextRefresh = 1269;
constexpr uint16_t TextTransparency = 4916;
const QString GridName = u"MappingInfoGrid"_s;

TBorlexButton* ToolButton(QWidget* parent, const QString& name, uint16_t hint, int32_t glyph)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setToolTip(LocalizedString(hint));
    button->setIcon(GlyphButtonIcon(glyph));
    button->setAutoDefault(false);
    return button;
}

} // namespace TDlgVEZOPlenkSubMapDetail

TDlgVEZOPlenkSubMap::TDlgVEZOPlenkSubMap(QWidget* parent)
    : TVEZOMapToolDlg(parent), FSubGIS(std::make_unique<TW_GisViewer>())
{
    using namespace TDlgVEZOPlenkSubMapDetail;
    setObjectName(u"DlgVEZOPlenkSubMap"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    resize(600, 600);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    SBtn_ZoomInOut = ToolButton(this, u"SBtn_ZoomInOut"_s, TextZoom, GlyphI_Search);
    SBtn_Pan = ToolButton(this, u"SBtn_Pan"_s, TextMove, GlyphI_MouseArrow);
    SBtn_Refresh = ToolButton(this, u"SBtn_Refresh"_s, TextRefresh, GlyphI_DateTime);
    for (TBorlexButton* button : {SBtn_ZoomInOut, SBtn_Pan})
        button->setCheckable(true);
    SBtn_ZoomInOut->setChecked(true);
    TrackBar_Transparary = new QSlider(Qt::Horizontal, this);
    TrackBar_Transparary->setObjectName(u"TrackBar_Transparary"_s);
    TrackBar_Transparary->setToolTip(LocalizedString(TextTransparency));
    TrackBar_Transparary->setRange(0, 10);
    tools->addWidget(SBtn_ZoomInOut);
    tools->addWidget(SBtn_Pan);
    tools->addWidget(SBtn_Refresh);
    tools->addWidget(TrackBar_Transparary);
    tools->addStretch();
    layout->addLayout(tools);
    Canvas = new TW_MapCanvas(this);
    Canvas->setObjectName(u"SubGIS"_s);
    Canvas->SetViewer(FSubGIS.get());
    layout->addWidget(Canvas, 1);

    // A click on a checkable button toggles it, so a second click on the active mode would switch
    // it off. Setting both states keeps exactly one button down, and setChecked does not emit
    // clicked, so the two handlers do not call each other.
    connect(SBtn_ZoomInOut, &QAbstractButton::clicked, this, [this] {
        FPanMode = false;
        SBtn_ZoomInOut->setChecked(true);
        SBtn_Pan->setChecked(false);
    });
    connect(SBtn_Pan, &QAbstractButton::clicked, this, [this] {
        FPanMode = true;
        SBtn_Pan->setChecked(true);
        SBtn_ZoomInOut->setChecked(false);
    });
    // The button keeps this window's own view and chooses the images for it, for example after a
    // drag.
    connect(SBtn_Refresh, &QAbstractButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { RefreshExtent(false, true); }); });
    connect(TrackBar_Transparary, &QSlider::valueChanged, this, [this] { SetTransparency(); });
    // In the pan mode a drag moves the view.
    Canvas->OnMouseDown = [this](QMouseEvent& event) { FDragStart = event.position(); };
    Canvas->OnMouseUp = [this](QMouseEvent& event) {
        if (!FPanMode)
            return;
        // The view moves once, at release, by the whole distance from the press.
        FSubGIS->PanByPixels(event.position() - FDragStart);
        FSubGIS->NotifyChanged();
    };
    // The wheel zooms about the mouse: out by 1.25 towards the user, in by 0.8 away from him.
    Canvas->OnWheel = [this](bool zoomIn, double x, double y) {
        // The map point under the mouse is read before and after the zoom, and the centre is
        // shifted by the difference so that the point stays put. With the centre at x 1100 and the
        // mouse over 1000, factor 1.25 puts 1020 under the mouse; the new centre 1100 + 1000 -
        // 1020 = 1080 brings 1000 back.
        double mx = 0;
        double my = 0;
        FSubGIS->ClientToMap(x, y, mx, my);
        const double factor = zoomIn ? 1 / 0.8 : 1 / 1.25;
        FSubGIS->SetZoom(FSubGIS->Zoom() * factor);
        double nx = 0;
        double ny = 0;
        FSubGIS->ClientToMap(x, y, nx, ny);
        double cx = 0;
        double cy = 0;
        FSubGIS->ClientToMap(FSubGIS->PixelWidth() / 2.0, FSubGIS->PixelHeight() / 2.0, cx, cy);
        FSubGIS->SetCenter(cx + mx - nx, cy + my - ny);
        FSubGIS->NotifyChanged();
    };
}

TDlgVEZOPlenkSubMap::~TDlgVEZOPlenkSubMap()
{
    // The canvas is a child widget, deleted by the base class after the members, so it has to let
    // go of the viewer before FSubGIS destroys it.
    Canvas->SetViewer(nullptr);
}

void TDlgVEZOPlenkSubMap::SetupEdits(TW_GisViewer* masterGIS, const TWClass_VEZO_BehaviorPleSubMap& settings)
{
    using namespace TDlgVEZOPlenkSubMapDetail;
    FMasterGIS = masterGIS;
    if (!masterGIS)
        return;
    // The same file, compared without regard to case, keeps its grid. Otherwise the pointer is
    // cleared with the removal, since it would dangle and the block below opens a grid only when
    // there is none.
    if (FInfoGrid && FInfoGrid->Path().compare(settings.MappingShape(), Qt::CaseInsensitive) != 0) {
        FSubGIS->Remove(FInfoGrid);
        FInfoGrid = nullptr;
    }
    FSourceFolder = settings.SourceFolder();
    FInfoField = settings.MappingField();
    if (!FInfoGrid) {
        std::unique_ptr<TW_GisLayer> grid = TW_GisFiles::Open(settings.MappingShape(), GridName);
        grid->SetPath(settings.MappingShape());
        // The grid only chooses the images: it is not drawn.
        grid->Active = false;
        FInfoGrid = FSubGIS->Add(std::move(grid));
    }
    // Forced, because the window may not be showing yet.
    RefreshExtent(true, true);
}

void TDlgVEZOPlenkSubMap::ForgetMap()
{
    FMasterGIS = nullptr;
}

void TDlgVEZOPlenkSubMap::RefreshExtent(bool takeExtent, bool force)
{
    // Force overrides just the visibility test; a nested call or a missing grid still ends here.
    if ((!isVisible() && !force) || FInRefresh || !FInfoGrid)
        return;
    FInRefresh = true;
    // The flag is reset on an exception too; otherwise one failed refresh would block the later
    // ones.
    const auto done = qScopeGuard([this] { FInRefresh = false; });
    // Size, coordinate system, zoom and centre are set before VisibleExtent is read below, so that
    // the cells are chosen for the new view.
    FSubGIS->SetPixelSize(std::max(1, Canvas->width()), std::max(1, Canvas->height()));
    if (takeExtent && FMasterGIS) {
        const TGisExtent view = FMasterGIS->VisibleExtent();
        FSubGIS->SetCRS(FMasterGIS->CRS());
        FSubGIS->SetZoom(FMasterGIS->Zoom());
        FSubGIS->SetCenter((view.XMin + view.XMax) / 2, (view.YMin + view.YMax) / 2);
    }
    QStringList values;
    if (const auto* grid = dynamic_cast<const TW_GisLayerVector*>(FInfoGrid)) {
        const qsizetype field = grid->FindField(FInfoField);
        if (field >= 0)
            grid->ForEachShape(nullptr, FSubGIS->VisibleExtent(), [&](TW_GisShape& shape) {
                values.append(grid->ValueText(shape, field));
                return true;
            });
    }
    const std::vector<TVEZOPlenkSubMapImages::TImage> wanted =
        TVEZOPlenkSubMapImages::Select(values, FSourceFolder, FProtocol);
    // The names are collected before anything is removed, since a removal inside the loop would
    // shift its indices. Leaving out the grid keeps it from being listed for removal.
    QStringList shown;
    for (qsizetype i = 0; i < FSubGIS->LayerCount(); ++i)
        if (FSubGIS->Layer(i) != FInfoGrid)
            shown.append(FSubGIS->Layer(i)->Name());
    for (const QString& name : TVEZOPlenkSubMapImages::LayersToRemove(shown, wanted))
        FSubGIS->Remove(FSubGIS->FindLayer(name));
    for (const TVEZOPlenkSubMapImages::TImage& image : TVEZOPlenkSubMapImages::ImagesToAdd(shown, wanted)) {
        try {
            std::unique_ptr<TW_GisLayer> layer = TW_GisFiles::Open(image.Path, image.Name);
            // The slider runs against the layer value: 0 gives 100, 3 gives 70 and 10 gives 0.
            // SetTransparency uses the same formula, so new images match those already shown.
            layer->Transparency = static_cast<uint8_t>(100 - TrackBar_Transparary->value() * 10);
            FSubGIS->Add(std::move(layer));
        } catch (const EBorlexError& error) {
            // An image that does not open is told once; the others still show.
            FProtocol.append(error.Message());
        }
    }
    FSubGIS->NotifyChanged();
}

void TDlgVEZOPlenkSubMap::SetTransparency()
{
    for (qsizetype i = 0; i < FSubGIS->LayerCount(); ++i)
        if (FSubGIS->Layer(i) != FInfoGrid)
            FSubGIS->Layer(i)->Transparency = static_cast<uint8_t>(100 - TrackBar_Transparary->value() * 10);
    FSubGIS->NotifyChanged();
}
