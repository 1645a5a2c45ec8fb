#pragma once

#include "graphics/elements/text/TWO_ChartTypeSource.h"
#include "gui/TW3PropertyFrame.h"

#include <QString>

#include <span>

class QListWidgetItem;
class TBorlexLabel;
class TBorlexListBox;
class TWClass_WDChart;

// The chart type: a list of large pictures, one per offered type (rose charts are not offered),
// the current type marked. A press on an entry's picture makes its type the chart's type.
class TWFRM_WDChart : public TW3PropertyFrame
{
public:
    explicit TWFRM_WDChart(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The chart takes the type of the entry with the caption; the tree is rebuilt or its series
    // refreshed, and the chart is recalculated.
    void SelectChartType(const QString& caption);

    TBorlexListBox* ListView() const { return FListView; }
    // The entry's picture (with its state) in the list's viewport: the part a press selects by.
    QRect PictureRect(const QListWidgetItem* item) const;

    // The offered types in list order, with their caption text numbers.
    struct TEntry
    {
        uint16_t Caption;
        TCTO_DiagrammTyp Type;
    };
    static std::span<const TEntry> Entries();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_WDChart* Chart() const;
    void FillList(TCTO_DiagrammTyp current, bool helpEntries);

    TBorlexListBox* FListView = nullptr;
    TBorlexLabel* FHelpLabel = nullptr;
};
