#include "SignPickerSteps.h"

#include "gui/TSgnDrawGrid.h"
#include "gui/TSignBox.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

void ClickSignCell(TSignBox& box, int32_t entry)
{
    TSgnDrawGrid* grid = box.Grid();
    const int columns = grid->columnCount();
    ASSERT_GT(columns, 0);
    grid->scrollTo(grid->model()->index(entry / columns, entry % columns));
    const QRect cell = grid->CellRect(entry);
    ASSERT_TRUE(cell.isValid()) << "no cell for entry " << entry;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void PickComboItem(QComboBox& combo, int item)
{
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    const QRect rect = view->visualRect(view->model()->index(item, 0));
    ASSERT_TRUE(rect.isValid()) << "no item " << item;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

bool SignCellIsDrawn(TSignBox& box, int32_t entry)
{
    TSgnDrawGrid* grid = box.Grid();
    const int columns = grid->columnCount();
    if (columns <= 0)
        return false;
    grid->scrollTo(grid->model()->index(entry / columns, entry % columns));
    const QRect cell = grid->CellRect(entry).adjusted(3, 3, -3, -3);
    const QImage image = grid->viewport()->grab().toImage();
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (image.valid(x, y) && image.pixelColor(x, y) != QColor(Qt::white))
                return true;
    return false;
}

TColorDialogAnswer::TColorDialogAnswer(TColorDialogRun run) : FPrevious(SetColorDialogRun(std::move(run))) {}

TColorDialogAnswer::~TColorDialogAnswer()
{
    SetColorDialogRun(std::move(FPrevious));
}

TColorDialogRun TColorDialogAnswer::Choose(uint32_t color, int* shown)
{
    return [color, shown](QColorDialog& dialog) {
        if (shown)
            ++*shown;
        dialog.setCurrentColor(BorlexColorToQColor(color));
        return int(QDialog::Accepted);
    };
}

TColorDialogRun TColorDialogAnswer::Cancel(int* shown)
{
    return [shown](QColorDialog&) {
        if (shown)
            ++*shown;
        return int(QDialog::Rejected);
    };
}
