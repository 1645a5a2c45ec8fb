/*
 * Shows the chart kinds as a picture list and switches the edited chart to the kind whose picture
 * is pressed. One table gives the order, captions and types; SetupEdits fills the list from it and
 * marks the chart's current type. A mouse press reaches the page through its event filter, is
 * tested against the picture's area, and goes on to SelectChartType by caption. There the type is
 * set, the tree is brought in line, the change is reported, and the page sets itself up again.
 */
#include "charts/ui/TWFRM_WDChart.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/ui/ChartPageRules.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMWDChartDetail {

constexpr uint16_t TextDiagramType = 6434;
constexpr int32_t HelpTopicDiagramTypes = 622;
constexpr int ChartImageSize = 32;
constexpr int StateImageSize = 16;
constexpr uint16_t ChangeCalculatePictures = 203;
// TWClass_WDChartParams, the root of a chart's settings.
constexpr uint16_t ChartParamsClassNumber = 310;

// The order here is the order in the list. SelectChartType finds its row by comparing localized
// captions, so no two rows may have captions that read the same in a language; the type of an
// earlier one could then never be chosen.
constexpr TWFRM_WDChart::TEntry EntryTable[] = {
    {6209, wdtTimeLine}, {7548, wdtXY},           {6643, wdtTri},   {6776, wdtPiper},
    {3737, wdtDurov},    {3738, wdtGeneseBbg},    {5753, wdtSingleCharts}, {5394, wdtGrain},
    {5610, wdtSchoeller}, {3976, wdtCircle},      {8737, wdtStiff},
};

// The class picture of the chart kind's model, for the list's own pictures.
int32_t ClassImageOf(const TWClass_WDChart* chart, TCTO_DiagrammTyp type)
{
    // Stays null without a chart, for a type outside the cases, or when the chart has no model of
    // that kind; picture 56 then stands in.
    const TW_Borlex* kind = nullptr;
    if (chart) {
        switch (type) {
        case wdtTimeLine: kind = chart->TimeLineChart(); break;
        case wdtXY: kind = chart->XYChart(); break;
        case wdtTri: kind = chart->Triangle(); break;
        case wdtPiper: kind = chart->PiperChart(); break;
        case wdtDurov: kind = chart->DurovChart(); break;
        case wdtGeneseBbg: kind = chart->GeneseChart(); break;
        case wdtSingleCharts: kind = chart->SingleCharts(); break;
        case wdtGrain: kind = chart->GrainChart(); break;
        case wdtSchoeller: kind = chart->SchoellerChart(); break;
        case wdtCircle: kind = chart->CircleChart(); break;
        case wdtStiff: kind = chart->StiffChart(); break;
        default: break;
        }
    }
    return kind ? kind->ClassImageIndex() : 56;
}

// The entry's picture: the state (1 chosen, 2 not) left of the chart kind's picture.
QIcon EntryIcon(int32_t classImage, int state)
{
    // The pixmap is 16 + 2 + 32 = 50 wide and 32 high. The state picture sits at the bottom left,
    // from y = 32 - 16 = 16, and the kind's picture starts at x = 18. The list's icon size uses
    // the same sum, so change both together.
    QPixmap pixmap(StateImageSize + 2 + ChartImageSize, ChartImageSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (TBorlexImageList* states = StateImagesMasked())
        painter.drawPixmap(0, ChartImageSize - StateImageSize, states->Pixmap(state));
    // Either image list may be missing; its part of the icon then stays transparent.
    if (TBorlexImageList* images = PropImagesMasked())
        painter.drawPixmap(QRect(StateImageSize + 2, 0, ChartImageSize, ChartImageSize), images->Pixmap(classImage));
    painter.end();
    return QIcon(pixmap);
}

} // namespace TWFRMWDChartDetail

std::span<const TWFRM_WDChart::TEntry> TWFRM_WDChart::Entries()
{
    return TWFRMWDChartDetail::EntryTable;
}

TWFRM_WDChart::TWFRM_WDChart(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMWDChartDetail;
    AlignClient = true;
    SetDesignSize(300, 360);
    ClientAlignFramePanel();
    QWidget* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    FHelpLabel = new TBorlexLabel(panel);
    FHelpLabel->setObjectName(u"LB_DiagrammModulesHelp"_s);
    FHelpLabel->SetCaption(LocalizedString(TextDiagramType));
    FHelpLabel->setCursor(Qt::PointingHandCursor);
    FHelpLabel->setToolTip(LocalizedString(TextDiagramType));
    FHelpLabel->installEventFilter(this);
    layout->addWidget(FHelpLabel);
    FListView = new TBorlexListBox(panel);
    FListView->setObjectName(u"ListView1"_s);
    FListView->setViewMode(QListView::IconMode);
    FListView->setIconSize(QSize(StateImageSize + 2 + ChartImageSize, ChartImageSize));
    FListView->setGridSize(QSize(120, 72));
    FListView->setResizeMode(QListView::Adjust);
    FListView->setMovement(QListView::Static);
    FListView->setWordWrap(true);
    FListView->setSelectionMode(QAbstractItemView::SingleSelection);
    FListView->setToolTip(LocalizedString(TextDiagramType));
    // An item view gets its mouse events on the viewport, so a filter on the list itself would not
    // see the presses.
    FListView->viewport()->installEventFilter(this);
    layout->addWidget(FListView, 1);
}

TWClass_WDChart* TWFRM_WDChart::Chart() const
{
    return dynamic_cast<TWClass_WDChart*>(FPropBorlex);
}

void TWFRM_WDChart::FillList(TCTO_DiagrammTyp current, bool helpEntries)
{
    using namespace TWFRMWDChartDetail;
    // Clearing and refilling must not be taken for a choice by the user; SelectChartType returns
    // while setup runs.
    const TSetupGuard guard(this);
    const TWClass_WDChart* chart = Chart();
    FListView->clear();
    for (const TEntry& entry : EntryTable) {
        const bool chosen = entry.Type == current;
        auto* item = new QListWidgetItem(EntryIcon(ClassImageOf(chart, entry.Type), chosen ? 1 : 2),
                                         LocalizedString(entry.Caption), FListView);
        item->setData(Qt::UserRole, int(entry.Type));
        item->setToolTip(LocalizedString(entry.Caption));
        item->setSelected(chosen);
    }
    // Help mode adds two sample entries, one per state picture: not chosen first, then chosen and
    // selected. They carry no type in the user role, unlike the entries from the table.
    if (helpEntries) {
        new QListWidgetItem(EntryIcon(ClassImageOf(chart, wdtTimeLine), 2), LocalizedString(6209), FListView);
        auto* xy = new QListWidgetItem(EntryIcon(ClassImageOf(chart, wdtXY), 1), LocalizedString(7548), FListView);
        xy->setSelected(true);
    }
}

void TWFRM_WDChart::SetupEdits()
{
    const TWClass_WDChart* chart = Chart();
    // Without a chart the type is wdtUnknown, which has no row in the table, so no entry is
    // marked.
    FillList(chart ? chart->ChartType() : wdtUnknown, false);
}

void TWFRM_WDChart::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (helpCtrlClassMode)
        FillList(wdtUnknown, true);
}

QRect TWFRM_WDChart::PictureRect(const QListWidgetItem* item) const
{
    // For a cell 120 wide starting at 0, the 50 wide icon starts at (120 - 50) / 2 = 35 and the
    // area is 32 + 4 = 36 high.
    const QRect cell = FListView->visualItemRect(item);
    const QSize icon = FListView->iconSize();
    // The picture stands centred at the top of its cell, the caption below it.
    return QRect(cell.left() + (cell.width() - icon.width()) / 2, cell.top(), icon.width(), icon.height() + 4);
}

bool TWFRM_WDChart::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == FHelpLabel) {
            ShowHelpTopic(TWFRMWDChartDetail::HelpTopicDiagramTypes);
            return true;
        }
        if (watched == FListView->viewport() && mouse->button() == Qt::LeftButton) {
            const QPoint point = mouse->position().toPoint();
            QListWidgetItem* item = FListView->itemAt(point);
            // Only a press on the picture chooses; one on the caption only selects the entry.
            if (item && PictureRect(item).contains(point))
                SelectChartType(item->text());
        }
    }
    // A press on the list still goes on to the view after the type change, so normal selection
    // follows; only a press on the help label is consumed.
    return TW3PropertyFrame::eventFilter(watched, event);
}

void TWFRM_WDChart::SelectChartType(const QString& caption)
{
    using namespace TWFRMWDChartDetail;
    TWClass_WDChart* chart = Chart();
    if (InSetup() || !chart)
        return;
    const TEntry* chosen = nullptr;
    for (const TEntry& entry : EntryTable)
        if (LocalizedString(entry.Caption) == caption)
            chosen = &entry;
    if (!chosen)
        return;
    // Must be asked before SetChartType, as it compares the old type with the new one.
    const bool rebuild = ChartPage_TypeChangeRebuildsTree(chart->ChartType(), chosen->Type);
    chart->SetChartType(chosen->Type);
    chart->TreeViewUI_RefreshChildNodes(false);
    if (auto* params = static_cast<TWClass_WDChartParams*>(chart->GetParentClass(TWClass_WDChartParams::StaticClass()))) {
        // The parts of the new type carry their help before their nodes are made.
        params->AssignHelpIds();
        // A rebuild starts from the parent of class ChartParamsClassNumber and then selects the
        // chart's node again. Without a rebuild only the nodes below the series are refreshed, if
        // there are any series.
        if (rebuild) {
            chart->TreeViewUI_RebuildParentClass(ChartParamsClassNumber);
            SelectTVNode(chart, false);
        } else if (TWClass_WDChartSeries* series = params->Series()) {
            series->TreeViewUI_RefreshChildNodes(false);
        }
    }
    // Reported last, when the type and the tree already agree, and followed by a new setup that
    // moves the mark to the chosen entry.
    PropertyChange(ChangeCalculatePictures);
    RunSetupEdits();
}
