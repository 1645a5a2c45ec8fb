/*
 * Draws the map and turns mouse and wheel input into calls on the controller, which holds the
 * point, the extent and the view. The controller answers through two callbacks set in the
 * constructor: one refreshes the menu button, status line and map, the other passes moved
 * coordinates on to the window. Painting uses a cached background image, identified by a key made
 * from the view; when the key no longer fits, a fetch is queued and the map is painted again once
 * the image is there. The status strip takes the lower edge, so drawing and zooming go by MapRect
 * and not by the whole widget.
 */
#include "editor/objecteditor/ui/TBorlexVEZOGeometriePanel.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
#include <QWheelEvent>

#include <cmath>

namespace TBorlexVEZOGeometriePanelDetail {

// In pixels. The 16 pixel icon set at y = 4 is centred in it: 4 + 16 + 4.
constexpr int StatusHeight = 24;

// The largest 1, 2 or 5 times a power of ten not above the value.
double RoundedDown(double value)
{
    // The value must be above zero, as the logarithm has no finite result otherwise. For 450 the
    // power is 100; 500 is too large, so the result is 200.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {5.0, 2.0, 1.0}) {
        if (step * power <= value)
            return step * power;
    }
    // Reached when rounding in log10 or pow puts the power itself just above the value.
    return power;
}

} // namespace TBorlexVEZOGeometriePanelDetail

TBorlexVEZOGeometriePanel::TBorlexVEZOGeometriePanel(QWidget* owner) : QWidget(owner)
{
    using namespace TBorlexVEZOGeometriePanelDetail;
    setMouseTracking(false);
    setAutoFillBackground(false);
    auto* menuPanel = new QFrame(this);
    menuPanel->setFrameShape(QFrame::Panel);
    menuPanel->setFrameShadow(QFrame::Raised);
    menuPanel->setGeometry(16, 16, 24, 24);
    MenuButton = new QToolButton(menuPanel);
    MenuButton->setAutoRaise(true);
    MenuButton->setGeometry(0, 0, 24, 24);
    MenuButton->setArrowType(Qt::DownArrow);
    MenuPopup = new QMenu(this);
    MenuPopup->addAction(LocalizedString(10204), this, [this] { FController.ZoomToValidExtent(); });
    MenuPopup->addAction(LocalizedString(10208), this, [this] { FController.CenterObjectInExtent(); });
    // Opens the menu directly below the button, at its lower left corner.
    connect(MenuButton, &QToolButton::clicked, this,
            [this] { MenuPopup->popup(MenuButton->mapToGlobal(QPoint(0, MenuButton->height()))); });
    ActionPopup = new QMenu(this);
    ActionPopup->addAction(LocalizedString(10219), this, [this] { FController.MoveObjectHere(); });
    // Has no handler, so choosing it just closes the popup.
    ActionPopup->addAction(LocalizedString(1560));

    auto* statusBar = new QFrame(this);
    // resizeEvent finds the bar by this name and sets its geometry, since the panel has no layout.
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    statusBar->setFrameShape(QFrame::Panel);
    statusBar->setFrameShadow(QFrame::Raised);
    StatusImage = new QLabel(statusBar);
    StatusImage->setGeometry(8, 4, 16, 16);
    StatusImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    StatusLabel = new QLabel(statusBar);
    StatusLabel->move(30, 6);
    QPalette red = StatusLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    StatusLabel->setPalette(red);

    FController.OnChanged = [this] { SyncControls(); };
    FController.OnCoordinateChanged = [this](double x, double y, int32_t code) {
        // Tested at each call and not here in the constructor, because the window can assign its
        // handler only after the panel exists.
        if (OnCoordinateChanged)
            OnCoordinateChanged(this, x, y, code);
    };
    SyncControls();
}

QRect TBorlexVEZOGeometriePanel::MapRect() const
{
    // The lower bound keeps the height from going negative in a panel lower than the status bar.
    return QRect(0, 0, width(), std::max(0, height() - TBorlexVEZOGeometriePanelDetail::StatusHeight));
}

void TBorlexVEZOGeometriePanel::SyncControls()
{
    MenuButton->setEnabled(FController.MenuButtonEnabled());
    const QString text = FController.StatusText();
    StatusImage->setVisible(!text.isEmpty());
    StatusLabel->setText(text);
    // The label is in no layout, so it must be fitted to each new text or a longer one would be
    // cut off.
    StatusLabel->adjustSize();
    update();
}

void TBorlexVEZOGeometriePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FController.SetViewSize(MapRect().size());
    // QRect::bottom() is the last row inside, hence the + 1. With a height of 300 the map covers
    // rows 0 to 275 and the bar starts at 276.
    if (auto* statusBar = findChild<QFrame*>(QStringLiteral("StatusBar")))
        statusBar->setGeometry(0, MapRect().bottom() + 1, width(),
                               TBorlexVEZOGeometriePanelDetail::StatusHeight);
}

void TBorlexVEZOGeometriePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = MapRect();
    painter.fillRect(area, Qt::white);
    // In these cases the map area stays plain white, without a background, point or scale bar.
    if (!FController.Visible() || FController.Areal())
        return;
    painter.setClipRect(area);
    // The background is fetched after the painting (a web service answers in an event loop of its
    // own), then painted.
    const QString key = BackgroundKey();
    // The pending flag lets repaints that come before the timer fires share one fetch. The timer
    // is tied to this panel and does not fire once the panel is gone.
    if (key != FBackgroundKey && !FBackgroundPending) {
        FBackgroundPending = true;
        QTimer::singleShot(0, this, [this] { ApplicationRunGuarded([this] { FetchBackground(); }); });
    }
    // An image of another view would lie in the wrong place, so until the new one arrives the
    // frame and the point stand on white.
    if (key == FBackgroundKey && !FBackground.isNull())
        painter.drawImage(area.topLeft(), FBackground);
    painter.setRenderHint(QPainter::Antialiasing);
    if (FController.HasExtent()) {
        const QRectF extent = FController.ValidExtent();
        QPolygonF frame;
        for (const QPointF& corner :
             {extent.bottomLeft(), extent.bottomRight(), extent.topRight(), extent.topLeft()})
            frame << FController.MapToScreen(corner);
        painter.setPen(QPen(Qt::red, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(frame);
    }
    if (FController.HasPoint()) {
        // The object is a diagonal cross, 7.5 pixels to each side of its point.
        const QPointF centre = FController.MapToScreen(FController.ObjectPoint());
        painter.setPen(QPen(Qt::black, 1));
        const double half = 7.5;
        painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
        painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
    }
    PaintScaleBar(painter);
}

QString TBorlexVEZOGeometriePanel::BackgroundKey() const
{
    const QRectF shown = FController.ViewExtent();
    const QRect area = MapRect();
    // Fifteen significant digits make even a small pan or zoom give a new key. The pixel size
    // belongs to it because the image is painted unscaled.
    return u"%1 %2 %3 %4 %5 %6x%7"_s.arg(FController.ViewEPSG())
        .arg(shown.left(), 0, 'g', 15)
        .arg(shown.top(), 0, 'g', 15)
        .arg(shown.width(), 0, 'g', 15)
        .arg(shown.height(), 0, 'g', 15)
        .arg(area.width())
        .arg(area.height());
}

void TBorlexVEZOGeometriePanel::FetchBackground()
{
    FBackgroundPending = false;
    // Computed afresh, because the view may have moved between the queuing and this call.
    const QString key = BackgroundKey();
    if (key == FBackgroundKey)
        return;
    // Stored before the image is requested. That request can run an event loop, and a repaint
    // inside it would otherwise find the key outdated and queue the same fetch again.
    FBackgroundKey = key;
    FBackground = QImage();
    FBackground = FController.BackgroundImage();
    update();
}

void TBorlexVEZOGeometriePanel::PaintScaleBar(QPainter& painter)
{
    // 200 x 35 pixels, 230 pixels from the right edge and 60 from the bottom.
    const QRect bar(width() - 230, height() - 60, 200, 35);
    // The scale is in map units per pixel, so the bar is at most about 180 pixels long. At 2.5
    // units per pixel, 450 is rounded down to 200 and drawn 80 pixels long.
    const double units = TBorlexVEZOGeometriePanelDetail::RoundedDown(FController.ViewScale() * 180.0);
    const int length = static_cast<int>(std::lround(units / FController.ViewScale()));
    // The unit is inferred from the size of the extent: a right edge up to 180 and a top edge up
    // to 90 are read as degrees. Without an extent the label is in metres or kilometres, 2000
    // giving "2 km".
    const bool degrees = FController.HasExtent() && std::abs(FController.ValidExtent().right()) <= 180.0 &&
                         std::abs(FController.ValidExtent().top()) <= 90.0;
    QString label;
    if (degrees)
        label = QString::number(units, 'g', 6) + u'\u00B0';
    else if (units >= 1000.0)
        label = QString::number(units / 1000.0, 'g', 6) + QStringLiteral(" km");
    else
        label = QString::number(units, 'g', 6) + QStringLiteral(" m");
    painter.setPen(QPen(Qt::black, 1));
    const int y = bar.bottom() - 8;
    painter.drawLine(bar.left(), y, bar.left() + length, y);
    painter.drawLine(bar.left(), y - 5, bar.left(), y + 3);
    painter.drawLine(bar.left() + length, y - 5, bar.left() + length, y + 3);
    painter.drawText(QRect(bar.left(), bar.top(), 200, 20), Qt::AlignLeft | Qt::AlignBottom, label);
}

void TBorlexVEZOGeometriePanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        FController.LeftPress(event->position());
        setCursor(FController.Mode() == TMapGeometryPanelController::mEdit ? Qt::SizeAllCursor
                                                                           : Qt::ClosedHandCursor);
    } else if (event->button() == Qt::RightButton && FController.RightPress(event->position())) {
        ActionPopup->popup(event->globalPosition().toPoint());
    }
}

void TBorlexVEZOGeometriePanel::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count as dragging only with the left button held; the right one must not pan.
    if (event->buttons() & Qt::LeftButton)
        FController.MouseMove(event->position());
}

void TBorlexVEZOGeometriePanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    FController.Release(event->position());
    unsetCursor();
    setFocus();
}

void TBorlexVEZOGeometriePanel::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt sends the second press of a double click here instead of to mousePressEvent, so LeftPress
    // runs once while Release runs twice.
    FController.DoubleClick();
}

void TBorlexVEZOGeometriePanel::wheelEvent(QWheelEvent* event)
{
    // Zooming needs the pointer over the map, not the status bar. The event is accepted either
    // way, so a surrounding widget does not scroll with it.
    if (MapRect().contains(event->position().toPoint()))
        FController.ZoomAt(event->position(), event->angleDelta().y() < 0 ? 0 : 1);
    event->accept();
}
