#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The quick setting of a search point: X and Y with three decimals. In the property panel
// entering either field edits the point in the page's dialog (change 321 on OK); in the dialog
// every change is stored at once, unreported.
class TWFRM_QVC_Coordinates : public TWFRM_LayerColumnPage
{
public:
    // The change code of a confirmed dialog.
    static constexpr uint16_t PointChange = 321;

    explicit TWFRM_QVC_Coordinates(QWidget* owner = nullptr);

    // The dialog on the point, as entering a field opens it; true on OK.
    bool EditInDialog();

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FInDialog = false;
};
