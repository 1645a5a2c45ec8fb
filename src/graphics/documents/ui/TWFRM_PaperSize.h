#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;

// The frame of one paper format: its name, and its width and height in centimetres or inches.
// While inches are shown the object holds inches; leaving the frame turns them back into
// centimetres.
class TWFRM_PaperSize : public TW3PropertyFrame
{
public:
    explicit TWFRM_PaperSize(QWidget* owner = nullptr);

    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    bool ShowMetric = true;

    TBorlexEdit* TbxName() const { return FTbxName; }
    TBorlexRadioButton* RbtMetric() const { return FRbtMetric; }
    TBorlexRadioButton* RbtUs() const { return FRbtUs; }
    TBorlexSpinEdit* TbxWidth() const { return FTbxWidth; }
    TBorlexSpinEdit* TbxHeight() const { return FTbxHeight; }

private:
    TBorlexSpinEdit* AddSpinEdit(const QString& name, uint16_t caption, uint8_t ident, int top);
    void SwitchUnit(bool metric);
    void ScaleSides(double factor);
    void SideChanged(TBorlexSpinEdit* edit, uint8_t ident);

    TBorlexLabel* FLblName = nullptr;
    TBorlexEdit* FTbxName = nullptr;
    TBorlexLabel* FLblUnit = nullptr;
    TBorlexRadioButton* FRbtMetric = nullptr;
    TBorlexRadioButton* FRbtUs = nullptr;
    TBorlexSpinEdit* FTbxHeight = nullptr;
    TBorlexSpinEdit* FTbxWidth = nullptr;
};
