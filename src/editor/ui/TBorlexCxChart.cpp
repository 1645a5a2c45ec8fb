/*
 * Draws the values of a chart view as a line or as bars and turns mouse positions back into value
 * indexes. BindGrid links the view and the grid in both directions, and the view's OnChanged then
 * asks for a repaint. Painting, clicks and hints share PlotRect and the same division into equal
 * slots, so a click meets the value drawn there. A change to that geometry has to be made in the
 * drawing and in IndexAt together.
 */
#include "editor/ui/TBorlexCxChart.h"

#include "editor/grid/TBorlexCxGridControl.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace TBorlexCxChartDetail {

constexpr int MarkerSize = 5;
constexpr int TitleHeight = 18;
constexpr int AxisWidth = 48;
constexpr int Margin = 6;

} // namespace TBorlexCxChartDetail

TBorlexCxChart::TBorlexCxChart(QWidget* owner, TBorlexCxChartType chartType)
    : QWidget(owner), FView(chartType)
{
    setMinimumSize(120, 80);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    // update() only schedules a paint, so several changes in a row end in one drawing.
    FView.OnChanged = [this] { update(); };
}

TBorlexCxChart::~TBorlexCxChart()
{
    // Unbinding clears the grid's pointer to FView, which would otherwise outlast the chart.
    BindGrid(nullptr);
    // FView is destroyed after this body; without its callback it can no longer reach the widget
    // on the way.
    FView.OnChanged = nullptr;
}

void TBorlexCxChart::BindGrid(TBorlexCxGridControl* grid)
{
    if (TBorlexCxGridControl* old = FView.BorlexCxGrid) {
        TBorlexCxChartView*& slot =
            FView.ChartType() == gcxct_column ? old->ColumnValuesChartView : old->RowValuesChartView;
        // The slot is emptied only if it still holds this view; another chart bound to the same
        // grid since then keeps its place.
        if (slot == &FView)
            slot = nullptr;
    }
    FView.BorlexCxGrid = grid;
    if (!grid) {
        FView.SetActive(false);
        return;
    }
    (FView.ChartType() == gcxct_column ? grid->ColumnValuesChartView : grid->RowValuesChartView) = &FView;
    // A row chart needs its record before the graph is built, so it starts with the focused one.
    if (FView.ChartType() == gcxct_row)
        FView.SetBorlexRecordIndex(grid->FocusedRecordIndex());
    FView.SetActive(true);
    FView.BuildGraph();
}

QRectF TBorlexCxChart::PlotRect() const
{
    using namespace TBorlexCxChartDetail;
    const int top = Margin + (FView.Title().isEmpty() ? 0 : TitleHeight);
    // A widget of 200 by 100 without a title gives a plot at (48, 6) of 146 by 88. The lower bound
    // of 1 keeps the slot width above zero in a very small widget.
    return QRectF(AxisWidth, top, std::max(1, width() - AxisWidth - Margin),
                  std::max(1, height() - top - Margin));
}

void TBorlexCxChart::AxisLimits(double& minimum, double& maximum) const
{
    const TBorlexCxChartAxis& axis = FView.Axis();
    if (!axis.Automatic) {
        minimum = axis.Minimum;
        maximum = axis.Maximum;
        return;
    }
    // A line scales to its values, bars from zero.
    minimum = FView.ChartType() == gcxct_row ? 0.0 : 1e300;
    // The line starts with reversed limits, so its first value replaces both. Bars start at 0 and
    // 0: the values 3 and 8 give 0 to 8, and -2 and 5 give -2 to 5.
    maximum = FView.ChartType() == gcxct_row ? 0.0 : -1e300;
    for (const std::optional<double>& value : FView.Values()) {
        if (value) {
            minimum = std::min(minimum, *value);
            maximum = std::max(maximum, *value);
        }
    }
    // Limits still reversed mean that no value was present.
    if (minimum > maximum) {
        minimum = 0.0;
        maximum = 1.0;
    }
    // Equal limits would make YOf divide by zero. A line with the single value 5 gets 4 to 6, and
    // bars that are all zero get -1 to 1.
    if (minimum == maximum) {
        minimum -= 1.0;
        maximum += 1.0;
    }
}

double TBorlexCxChart::YOf(double value) const
{
    double minimum = 0.0;
    double maximum = 1.0;
    AxisLimits(minimum, maximum);
    const QRectF plot = PlotRect();
    // Screen y grows downwards, hence the subtraction from the bottom. On an axis of 0 to 10 with
    // the plot from 6 to 94, the value 2.5 lies at 94 - 0.25 * 88 = 72.
    return plot.bottom() - (value - minimum) / (maximum - minimum) * plot.height();
}

QPointF TBorlexCxChart::ValuePosition(int index) const
{
    const size_t count = FView.Values().size();
    if (index < 0 || size_t(index) >= count)
        return {};
    const QRectF plot = PlotRect();
    const double slot = plot.width() / double(count);
    const std::optional<double>& value = FView.Values()[size_t(index)];
    // The point sits in the middle of its slot: with 4 values on a plot 160 wide starting at 48,
    // index 1 lies at 48 + 40 * 1.5 = 108. An empty value is placed on the base line.
    return {plot.left() + slot * (index + 0.5), value ? YOf(*value) : plot.bottom()};
}

int TBorlexCxChart::IndexAt(const QPoint& position) const
{
    const size_t count = FView.Values().size();
    const QRectF plot = PlotRect();
    // Five pixels above and below the plot still count, so that points at the limits are easy to
    // hit.
    if (count == 0 || !plot.adjusted(0, -5, 0, 5).contains(position))
        return -1;
    const int index = int((position.x() - plot.left()) / (plot.width() / double(count)));
    // The right edge belongs to the plot but divides to the count itself: with 4 slots of 40, an
    // offset of 160 gives 4 and is brought back to 3.
    return std::clamp(index, 0, int(count) - 1);
}

void TBorlexCxChart::paintEvent(QPaintEvent* /*event*/)
{
    using namespace TBorlexCxChartDetail;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!FView.Title().isEmpty()) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(QRect(Margin, Margin, width() - 2 * Margin, TitleHeight),
                         Qt::AlignCenter | Qt::TextSingleLine, FView.Title());
    }
    if (!FView.HasSeries() || FView.Values().empty())
        return;
    const QRectF plot = PlotRect();
    double minimum = 0.0;
    double maximum = 1.0;
    AxisLimits(minimum, maximum);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawText(QRectF(0, plot.top() - 6, AxisWidth - 4, 12), Qt::AlignRight | Qt::AlignVCenter,
                     QLocale().toString(maximum, 'g', 6));
    painter.drawText(QRectF(0, plot.bottom() - 6, AxisWidth - 4, 12), Qt::AlignRight | Qt::AlignVCenter,
                     QLocale().toString(minimum, 'g', 6));
    const std::vector<std::optional<double>>& values = FView.Values();
    const double slot = plot.width() / double(values.size());
    painter.save();
    // The clip is wider than the plot by one marker size, so markers at the edge stay whole while
    // values far outside a fixed axis are cut off.
    painter.setClipRect(plot.adjusted(-MarkerSize, -MarkerSize, MarkerSize, MarkerSize));
    if (FView.ChartType() == gcxct_row) {
        // Bars stand on zero if the axis contains it, else on the nearer limit: on an axis of 10
        // to 20 they start at 10.
        const double zero = YOf(std::clamp(0.0, minimum, maximum));
        for (size_t i = 0; i < values.size(); ++i) {
            if (!values[i])
                continue;
            // The hues are spread evenly over the colour circle: 4 values get 0, 90, 180 and 270.
            const QColor colour =
                QColor::fromHsv(int(i * 360 / std::max<size_t>(values.size(), 1)) % 360, 160, 220);
            const double y = YOf(*values[i]);
            // A bar fills 70 percent of its slot, 28 of 40 pixels with 6 free on each side.
            // Negative values hang below the zero line, and a height of at least 1 keeps a zero
            // value visible.
            const QRectF bar(plot.left() + slot * double(i) + slot * 0.15, std::min(y, zero), slot * 0.7,
                             std::max(1.0, std::fabs(zero - y)));
            painter.fillRect(bar, colour);
            painter.setPen(colour.darker());
            painter.drawRect(bar);
        }
    } else {
        painter.setPen(QPen(Qt::red, 1));
        for (size_t i = 1; i < values.size(); ++i) {
            // Empty points leave gaps.
            if (values[i - 1] && values[i])
                painter.drawLine(ValuePosition(int(i - 1)), ValuePosition(int(i)));
        }
        const int focused = FView.DataRowIndex();
        if (FView.Markers()) {
            for (size_t i = 0; i < values.size(); ++i) {
                if (!values[i])
                    continue;
                const bool isFocused = int(i) == focused;
                const QPointF at = ValuePosition(int(i));
                const QRectF marker(at.x() - MarkerSize / 2.0, at.y() - MarkerSize / 2.0, MarkerSize,
                                    MarkerSize);
                painter.fillRect(marker, isFocused ? QColor(Qt::red) : QColor(Qt::white));
                painter.setPen(isFocused ? QColor(Qt::black) : QColor(128, 128, 128));
                painter.drawRect(marker);
            }
        } else if (focused >= 0 && size_t(focused) < values.size() && values[size_t(focused)]) {
            // Without markers only the focused value is marked, by a hollow square of 10 by 10.
            const QPointF at = ValuePosition(focused);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(
                QRectF(at.x() - MarkerSize, at.y() - MarkerSize, 2 * MarkerSize, 2 * MarkerSize));
        }
    }
    painter.restore();
}

void TBorlexCxChart::mousePressEvent(QMouseEvent* event)
{
    const int index = IndexAt(event->position().toPoint());
    if (index >= 0 && event->button() == Qt::LeftButton)
        FView.ValueClick(index);
    QWidget::mousePressEvent(event);
}

bool TBorlexCxChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Off the plot the index is -1 and goes to ValueHint as it is; an empty answer hides a
        // hint still on show.
        const QString hint = FView.ValueHint(IndexAt(help->pos()));
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}
