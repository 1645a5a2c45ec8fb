#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;

// One picture of a layout list: its name, by which layouts find it (ignoring case), and a preview.
class TWFRM_LayoutListPicture : public TW3PropertyFrame
{
public:
    explicit TWFRM_LayoutListPicture(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexEdit* EDName() const { return FEDName; }
    QWidget* AMon() const { return FAMon; }
    // The preview as drawn into the box.
    QImage PreviewImage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NameChanged();

    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
    QWidget* FAMon = nullptr;
};
