#pragma once

#include "gui/TBorlexDlgForm.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QPoint;
class QRadioButton;
class TBorlexButton;
class TBorlexPaintBox;

// The settings of the layer-joining tool of the graphics editor: where the joining area meets the
// logs (each choice with its picture) and the two switches. A choice of the border takes effect at
// once; OK writes the three settings, Cancel writes nothing and puts the border back.
class TDLG_GRF_SectionToolConfig : public TBorlexDlgForm
{
public:
    explicit TDLG_GRF_SectionToolConfig(QWidget* parent = nullptr);

    // The radio button of a border (1 contained edges, 2 centre line, 3 outside edges, 4 perimeter).
    QRadioButton* BorderButton(int border) const;
    // The picture of a border.
    TBorlexPaintBox* BorderPicture(int border) const;
    QCheckBox* AutoConnect2() const { return FCBAutoConnect2; }
    QCheckBox* AutoFillSign() const { return FCBAutoFillSign; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

    void accept() override;
    void reject() override;

    // How a border joins two layers, drawn into a picture of 180 x 136.
    static void PaintBorderPicture(QPainter& painter, int border);

private:
    void ShowBorder(int border);

    std::array<QRadioButton*, 4> FBorders{};
    std::array<TBorlexPaintBox*, 4> FPictures{};
    QCheckBox* FCBAutoConnect2 = nullptr;
    QCheckBox* FCBAutoFillSign = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    // The border in effect when the dialog opened.
    uint8_t FBorderBefore = 1;
};

// The dialog centred on the screen point ((-1, -1): on the active window); true on OK.
bool ExecuteSectionToolConfigDialog(const QPoint& center);
