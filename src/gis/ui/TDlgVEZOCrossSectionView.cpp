/*
 * Shows the state of a TVEZOCrossSectionView in a tool window and passes user actions and map
 * events on to it. The window keeps almost no state of its own: after a change in the view,
 * UpdateButtons reads everything back into the status bar, previews and buttons. SetupEdits
 * supplies the map, and until the view has one, selection and extent events are ignored. A
 * double-click on the graphic hands the current part over to the graphics window.
 */
#include "gis/ui/TDlgVEZOCrossSectionView.h"

#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TVEZOCrossSectionView.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/ui/TW_GisToolButton.h"
#include "gis/ui/TW_MapCanvas.h"

#include "commands/TW_MethodHandler.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOCrossSectionViewDetail {

constexpr uint16_t TextCaption = 8228;
constexpr uint16_t TextVisibleExtent = 4213;
constexpr uint16_t TextCurrentSection = 8231;
constexpr uint16_t TextSectionLine = 2776;
constexpr uint16_t TextPrevious = 3925;
constexpr uint16_t TextNext = 3926;

// A colour swatch of the legend with its label.
QLabel* LegendRow(QWidget* parent, QVBoxLayout* layout, const QString& name, const QColor& colour, uint16_t text)
{
    auto* row = new QHBoxLayout;
    auto* swatch = new QLabel(parent);
    swatch->setFixedSize(16, 10);
    // QColor::name gives the #rrggbb form a style sheet accepts, for example #00ff00 for QColor(0,
    // 255, 0).
    swatch->setStyleSheet(u"background-color: "_s + colour.name() + u"; border: 1px solid black;"_s);
    auto* label = new QLabel(LocalizedString(text), parent);
    label->setObjectName(name);
    row->addWidget(swatch);
    row->addWidget(label, 1);
    layout->addLayout(row);
    return label;
}

} // namespace TDlgVEZOCrossSectionViewDetail

TDlgVEZOCrossSectionView::TDlgVEZOCrossSectionView(QWidget* parent)
    : TBorlexToolDlg(parent), FView(std::make_unique<TVEZOCrossSectionView>())
{
    using namespace TDlgVEZOCrossSectionViewDetail;
    setObjectName(u"DlgVEZOCrossSectionView"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    SBtn_Prev = GisToolButton(this, u"SBtn_Prev"_s, TextPrevious, GlyphI_ViewPrev);
    SBtn_Next = GisToolButton(this, u"SBtn_Next"_s, TextNext, GlyphI_ViewNext);
    tools->addWidget(SBtn_Prev);
    tools->addWidget(SBtn_Next);
    layout->addWidget(tools);

    auto* split = new QSplitter(this);
    auto* left = new QWidget(split);
    left->setObjectName(u"Panel_Left"_s);
    auto* leftLayout = new QVBoxLayout(left);
    LinePreview = new TW_MapCanvas(left);
    LinePreview->setObjectName(u"Panel_CrossSectionLine"_s);
    LinePreview->setMinimumSize(160, 120);
    // The canvas only borrows the viewer, which belongs to FView; the destructor has to detach it
    // again.
    LinePreview->SetViewer(&FView->LineViewer());
    LinePreview->hide();
    leftLayout->addWidget(LinePreview, 1);
    auto* legend = new QVBoxLayout;
    LB_VisibleExtent = LegendRow(left, legend, u"LB_VisibleExtent"_s, Qt::blue, TextVisibleExtent);
    LB_CrossSectionPart = LegendRow(left, legend, u"LB_CrossSectionPart"_s, QColor(0, 255, 0), TextCurrentSection);
    LB_SectionLine = LegendRow(left, legend, u"LB_SectionLine"_s, Qt::gray, TextSectionLine);
    leftLayout->addLayout(legend);
    GraphicPreview = new TWL_GraphicPaintBox(split);
    GraphicPreview->setObjectName(u"Panel_CrossSectionGraphic"_s);
    GraphicPreview->SetShowWorldPage(false);
    GraphicPreview->SetTransparentDrawing(false);
    GraphicPreview->hide();
    // The result of OnOpenGraphic is dropped here, so a refusal by the graphics window is not
    // shown after a double-click.
    GraphicPreview->OnDblClick = [this] { ApplicationRunGuarded([this] { OnOpenGraphic(); }); };
    split->addWidget(left);
    split->addWidget(GraphicPreview);
    // Index 1 is the graphic, which takes the extra width when the window grows.
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    layout->addWidget(StatusBar1);

    connect(SBtn_Prev, &QToolButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            FView->Prev();
            GraphicPreview->update();
            UpdateButtons();
        });
    });
    connect(SBtn_Next, &QToolButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            FView->Next();
            GraphicPreview->update();
            UpdateButtons();
        });
    });
    resize(700, 300);
    UpdateButtons();
}

TDlgVEZOCrossSectionView::~TDlgVEZOCrossSectionView()
{
    // FView is destroyed right after this body, but the child widgets only later, in the QWidget
    // destructor. Without these two calls they would still point to a viewer and a graphic that
    // may be gone.
    LinePreview->SetViewer(nullptr);
    GraphicPreview->SetBorlexGraphic(nullptr);
}

void TDlgVEZOCrossSectionView::SetupEdits(TWClass_VEZO_Map* map)
{
    FView->SetupEdits(map);
    // Size and position are set just once, at the first call with a map that has a viewer; later
    // calls keep what the user has arranged. The flag stays set until such a map arrives.
    if (FFirstSetup && map && map->GISView()) {
        FFirstSetup = false;
        resize(std::max(300, map->GISView()->PixelWidth()), height());
        // Puts the middle of the window on the middle of the usable screen area: on an area of
        // 1920 x 1040 starting at 0,0, a window of 700 x 300 moves to 610,370.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    UpdateButtons();
}

void TDlgVEZOCrossSectionView::MapSelectionChanged()
{
    // Events that arrive while the window is hidden are dropped, not queued.
    if (!isVisible() || !FView->Map())
        return;
    FView->MapSelectionChanged();
    UpdateButtons();
}

void TDlgVEZOCrossSectionView::ExtentFromMasterGIS()
{
    if (!isVisible() || !FView->Map())
        return;
    FView->ExtentFromMasterGIS();
    UpdateButtons();
}

void TDlgVEZOCrossSectionView::UpdateButtons()
{
    StatusBar1->showMessage(FView->StatusText());
    // The graphic is fetched anew each time, and the paint box gets null while none is visible, so
    // it does not hold on to an earlier one.
    GraphicPreview->SetBorlexGraphic(FView->GraphicVisible() ? FView->Graphic() : nullptr);
    GraphicPreview->setVisible(FView->GraphicVisible());
    // The line is shown only together with the graphic, even if the view could show it alone.
    LinePreview->setVisible(FView->LineVisible() && FView->GraphicVisible());
    SBtn_Prev->setEnabled(FView->CanPrev());
    SBtn_Next->setEnabled(FView->CanNext());
    GraphicPreview->update();
}

bool TDlgVEZOCrossSectionView::OnOpenGraphic(QString* message)
{
    // Parameters and document are checked before the graphics window is requested, so nothing is
    // opened when there is no part to show. These early returns leave message untouched; only
    // COM_OpenGraphicFile receives it.
    const QString params = FView->ZoomParams();
    TWClass_DocumentItem* document = FView->CurrentDocument();
    if (params.isEmpty() || !document)
        return false;
    auto* window = dynamic_cast<TGRF_MAIN*>(BorlexMethodHandler().GraphicMethodNeeded());
    if (!window)
        return false;
    // Quick view is switched off before the document is loaded into the window.
    if (window->IsQuickViewMode())
        window->QuickView_Off(false);
    if (!window->ADCLoadDocument(document, 0))
        return false;
    // The result is kept so that the window comes to the front even when opening fails.
    const bool done = window->COM_OpenGraphicFile(params, message);
    window->raise();
    window->activateWindow();
    return done;
}

void TDlgVEZOCrossSectionView::keyPressEvent(QKeyEvent* event)
{
    // Escape and Ctrl+F4 hide the window instead of destroying it, so the view, size and position
    // remain for the next time. The base class does not see these keys.
    if (event->key() == Qt::Key_Escape || (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::ControlModifier))) {
        hide();
        return;
    }
    TBorlexToolDlg::keyPressEvent(event);
}
