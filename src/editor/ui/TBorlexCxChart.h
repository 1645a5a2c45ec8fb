#pragma once

#include "editor/grid/TBorlexCxChartView.h"

#include <QWidget>

class TBorlexCxGridControl;

// A small value chart beside a data grid: the column chart draws the focused column's values as a
// line, the row chart the focused record's numeric values as bars. A click on a value focuses it in
// the grid; the hint shows it.
class TBorlexCxChart : public QWidget
{
public:
    TBorlexCxChart(QWidget* owner, TBorlexCxChartType chartType);
    ~TBorlexCxChart() override;

    TBorlexCxChartView& View() { return FView; }
    const TBorlexCxChartView& View() const { return FView; }
    // Binds the chart to the grid (its column or row chart, by the chart type) and builds it; none
    // unbinds it.
    void BindGrid(TBorlexCxGridControl* grid);

    // The drawing's place of a value and the value at a place (-1 for none).
    QRectF PlotRect() const;
    QPointF ValuePosition(int index) const;
    int IndexAt(const QPoint& position) const;
    // The value axis as drawn.
    void AxisLimits(double& minimum, double& maximum) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    double YOf(double value) const;

    TBorlexCxChartView FView;
};
