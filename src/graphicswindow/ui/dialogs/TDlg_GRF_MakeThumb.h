#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QImage>
#include <QPoint>

#include <optional>

class QLabel;
class TBorlexButton;
class TWClass_Graphic;

// Renews the stored preview picture of a layout: the stored preview (or a hint that there is
// none) beside a freshly drawn one. Apply stores the new preview; Cancel puts back the thumbnail
// the graphic showed before.
class TDlg_GRF_MakeThumb : public TBorlexDlgForm
{
public:
    explicit TDlg_GRF_MakeThumb(TWClass_Graphic& graphic, QWidget* parent = nullptr);
    ~TDlg_GRF_MakeThumb() override;

    // The dialog centred on the screen point; true when the new preview was stored.
    static bool Execute(TWClass_Graphic& graphic, const QPoint& point, QWidget* parent = nullptr);

    QLabel* ExistingPreview() const { return LBExisting; }
    QLabel* NewPreview() const { return LBNew; }
    TBorlexButton* ButtonApply() const { return BtApply; }
    TBorlexButton* ButtonCancel() const { return BtCancel; }

    void accept() override;
    void reject() override;

private:
    TWClass_Graphic& FGraphic;
    // The thumbnail before the new one was drawn; none when the graphic had none.
    std::optional<QImage> FOldThumb;
    bool FFinished = false;
    QLabel* LBExisting = nullptr;
    QLabel* LBNew = nullptr;
    TBorlexButton* BtApply = nullptr;
    TBorlexButton* BtCancel = nullptr;
};
