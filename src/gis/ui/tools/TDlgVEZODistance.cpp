/*
 * Lists the points of a measured path and their distances. The measuring state lives in FTool:
 * points, mouse moves and the end of the path are passed to it, and ShowRows then copies its rows
 * and sum into the widgets. The list holds no data of its own, so a change in the tool is seen
 * only after ShowRows has run.
 */
#include "gis/ui/tools/TDlgVEZODistance.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZODistanceDetail {

constexpr uint16_t TextCaption = 5082; // "Measure distance"
constexpr uint16_t TextX = 3849;
constexpr uint16_t TextY = 3850;
constexpr uint16_t TextDeltaX = 11314;
constexpr uint16_t TextDeltaY = 11315;
constexpr uint16_t TextDeltaXY = 11316;
constexpr int RowImage = 12;

} // namespace TDlgVEZODistanceDetail

TDlgVEZODistance::TDlgVEZODistance(QWidget* parent) : TVEZOMapToolDlg(parent)
{
    using namespace TDlgVEZODistanceDetail;
    setObjectName(u"DlgVEZODistance"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    List = new QTreeWidget(this);
    List->setObjectName(u"List"_s);
    List->setRootIsDecorated(false);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setHeaderLabels({LocalizedString(TextX), LocalizedString(TextY), LocalizedString(TextDeltaX),
                           LocalizedString(TextDeltaY), LocalizedString(TextDeltaXY)});
    for (int column = 0; column < List->columnCount(); ++column)
        List->setColumnWidth(column, 70);
    List->header()->setStretchLastSection(true);
    layout->addWidget(List, 1);
    LB_Sum = new QLabel(this);
    LB_Sum->setObjectName(u"LB_Sum"_s);
    layout->addWidget(LB_Sum, 0, Qt::AlignRight);
    // The tool's callback reads this window's OnFinished when it fires, so OnFinished may be
    // assigned or replaced after construction.
    FTool.OnFinished = [this] {
        if (OnFinished)
            OnFinished();
    };
    resize(420, 220);
}

void TDlgVEZODistance::SetupEdits(TW_GisViewer* viewer)
{
    FTool.SetupEdits(viewer);
    ShowRows();
}

void TDlgVEZODistance::AddSegmentPoint(double x, double y)
{
    // The first point opens the window, so the caller need not show it.
    if (isHidden())
        show();
    FTool.AddSegmentPoint(x, y);
    ShowRows();
}

void TDlgVEZODistance::ShowDistanceInfo(double x, double y)
{
    // The list is rewritten only when the tool answers true, which spares work on calls that
    // change nothing.
    if (FTool.ShowDistanceInfo(x, y))
        ShowRows();
}

void TDlgVEZODistance::EndPath()
{
    FTool.EndPath();
    ShowRows();
}

void TDlgVEZODistance::ShowRows()
{
    using namespace TDlgVEZODistanceDetail;
    const std::vector<TVEZODistanceTool::TRow>& rows = FTool.Rows();
    // Surplus items go from the end: with 5 items and 3 rows the last two are deleted.
    // takeTopLevelItem hands over ownership, hence the delete.
    while (List->topLevelItemCount() > static_cast<int>(rows.size()))
        delete List->takeTopLevelItem(List->topLevelItemCount() - 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = List->topLevelItem(static_cast<int>(i));
        // The remaining items are reused and only their texts change. A missing item is created
        // with the list as parent, which appends it, so item i keeps matching row i.
        if (!item) {
            item = new QTreeWidgetItem(List);
            item->setIcon(0, BorlexListIcon(TBorlexPictureList::Glyphs, RowImage));
        }
        const TVEZODistanceTool::TRow& row = rows[i];
        item->setText(0, TVEZODistanceTool::NumberText(row.X));
        item->setText(1, TVEZODistanceTool::NumberText(row.Y));
        item->setText(2, TVEZODistanceTool::NumberText(row.DeltaX));
        item->setText(3, TVEZODistanceTool::NumberText(row.DeltaY));
        item->setText(4, TVEZODistanceTool::NumberText(row.DeltaXY));
    }
    LB_Sum->setText(FTool.SumText());
}
