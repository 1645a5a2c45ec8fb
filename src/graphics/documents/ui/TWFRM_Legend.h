#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class QLabel;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_LegendItemStructure;
class TWClass_LegendOptions;

// The settings of a legend element: the element whose signs it collects, the spacing of its
// entries, their alignment, the distance to its edge, an optional fixed width, and breaking it
// up into single symbols and texts. Lengths show in millimetres with one decimal.
class TWFRM_LegendOptions : public TW3PropertyFrame
{
public:
    explicit TWFRM_LegendOptions(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;
    // The choice of the display source, as the button or typing in the field opens it.
    void ChooseSource();
    void BreakUp();

    TBorlexPanel* PNSource() const { return FPNSource; }
    TBorlexButtonEdit* EDSource() const { return FEDSource; }
    TBorlexSpinEdit* SESpaceX() const { return FSESpaceX; }
    TBorlexSpinEdit* SESpaceY() const { return FSESpaceY; }
    TBorlexRadioButton* RBAlign(int index) const { return FRBAlign[index]; }
    TBorlexSpinEdit* SEBorderX() const { return FSEBorderX; }
    TBorlexSpinEdit* SEBorderY() const { return FSEBorderY; }
    TBorlexCheckBox* CBFixedWidth() const { return FCBFixedWidth; }
    TBorlexSpinEdit* SEFixedWidth() const { return FSEFixedWidth; }
    TBorlexButton* BTBreakUp() const { return FBTBreakUp; }

private:
    TWClass_LegendOptions* Options() const;
    TBorlexSpinEdit* AddLengthEdit(QWidget* parent, const QString& name, uint8_t ident, double minimum,
                                   double maximum);
    void LengthChanged(TBorlexSpinEdit* edit, uint8_t ident);
    void AlignChanged(int index);
    void FixedWidthChanged();

    TBorlexPanel* FPNSource = nullptr;
    TBorlexButtonEdit* FEDSource = nullptr;
    TBorlexSpinEdit* FSESpaceX = nullptr;
    TBorlexSpinEdit* FSESpaceY = nullptr;
    TBorlexRadioButton* FRBAlign[3] = {};
    TBorlexSpinEdit* FSEBorderX = nullptr;
    TBorlexSpinEdit* FSEBorderY = nullptr;
    TBorlexCheckBox* FCBFixedWidth = nullptr;
    TBorlexSpinEdit* FSEFixedWidth = nullptr;
    TBorlexButton* FBTBreakUp = nullptr;
    bool FChoosing = false;
};

// One legend entry: where its text stands beside the symbol and the largest symbol size.
class TWFRM_LegendItemStructure : public TW3PropertyFrame
{
public:
    explicit TWFRM_LegendItemStructure(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // 0 left, 1 right, 2 top, 3 bottom.
    TBorlexRadioButton* RBPosition(int index) const { return FRBPosition[index]; }
    QLabel* LBPosition(int index) const { return FLBPosition[index]; }
    TBorlexSpinEdit* SEWidth() const { return FSEWidth; }
    TBorlexSpinEdit* SEHeight() const { return FSEHeight; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_LegendItemStructure* Structure() const;
    void PositionChanged(int index);
    void SizeChanged(TBorlexSpinEdit* edit, uint8_t ident);

    TBorlexRadioButton* FRBPosition[4] = {};
    QLabel* FLBPosition[4] = {};
    TBorlexSpinEdit* FSEWidth = nullptr;
    TBorlexSpinEdit* FSEHeight = nullptr;
};
