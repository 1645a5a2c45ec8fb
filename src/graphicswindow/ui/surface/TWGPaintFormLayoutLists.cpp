// The layout-list operations of the drawing surface that open dialogs.
#include "graphicswindow/ui/surface/TWGPaintForm.h"

#include "editor/ui/TDlg_TWProp.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphicswindow/ui/surface/TDlgShowMemo.h"
#include "graphicswindow/ui/thumbs/TDlg_Grf_SelectLayoutFromLayoutList.h"

using namespace Qt::StringLiterals;

namespace TWGPaintFormLayoutListsDetail {

constexpr uint16_t TextFillPatternDefinition = 2838;
constexpr int MemoWidth = 459;
constexpr int MemoHeight = 331;

} // namespace TWGPaintFormLayoutListsDetail

QPoint TWGPaintForm::ScreenCenter() const
{
    return mapToGlobal(rect().center());
}

void TWGPaintForm::ShowAsciiSignDef()
{
    using namespace TWGPaintFormLayoutListsDetail;
    TDlgShowMemo::ShowModal(this, TextFillPatternDefinition, FModel.AsciiSignDefLines(), ScreenCenter(), MemoHeight,
                            MemoWidth);
}

void TWGPaintForm::ConfigureLayoutList()
{
    TWClass_LayoutList* list = FModel.LayoutList();
    if (!list)
        return;
    const int32_t remembered = FModel.ReleaseDocumentForListEdit();
    viewport()->update();
    bool confirmed = false;
    try {
        confirmed = ExecuteClassPropertiesDialog(list, list->ClassFileName(), nullptr, ScreenCenter(), ewpt_Center,
                                                 TPropertyEditOptions(), -1, -1, -1, {}, this);
    } catch (...) {
        FModel.ShowLayoutAfterListEdit(false, remembered);
        throw;
    }
    FModel.ShowLayoutAfterListEdit(confirmed, remembered);
}

int32_t TWGPaintForm::CallLayoutListManager(const QPoint& leftTopPos)
{
    TWClass_LayoutList* list = FModel.LayoutList();
    if (!list)
        return -1;
    int32_t id = FModel.ActLayoutNumbofLayoutList();
    int32_t report = FModel.ActReport();
    if (!TDlg_Grf_SelectLayoutFromLayoutList::SelectLayout(*list, id, report, leftTopPos, this))
        return -1;
    FModel.SetActReport(report);
    return id;
}
