#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class TBorlexButton;
class TBorlexLabel;
class TBorlexSpinEdit;
class TW3PropertyFrame;
class TWClass_GraphicElementar;
class TWClass_GraphicPage;

// The pop-up of the position frame: the four position values of an element in centimetres. While
// the user types, the proposal goes into the page's position record and the frame reports it, so
// that the graphics window shows the element's outline there; leaving erases the preview.
class TWRF_BasicRectPos : public TBorlexDlgForm
{
public:
    TWRF_BasicRectPos(TW3PropertyFrame* parentFrame, TWClass_GraphicPage* page,
                      TWClass_GraphicElementar* element, int defField, QWidget* parent = nullptr);

    TBorlexSpinEdit* Edit(int number) const { return FEdits[number - 1]; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    // Hundredths of a centimetre, as the page's record holds them.
    int32_t Value(int number) const;
    void SetValue(int number, int32_t value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Preview();
    void ErasePreview();
    void TryAccept();

    TW3PropertyFrame* FParentFrame;
    TWClass_GraphicPage* FPage;
    TWClass_GraphicElementar* FElement;
    int FDefField;
    bool FInSetup = true;
    TBorlexLabel* FLabels[4] = {};
    TBorlexSpinEdit* FEdits[4] = {};
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// The position dialog at the screen point with edit editNumber (1 X1, 2 Y1, 3 X2, 4 Y2) focused and
// the four values (hundredths of a centimetre) to start from. True when the user confirmed and a
// value differs from its start; the values are handed back on every confirmation.
bool EditRectPositionDialog(TW3PropertyFrame* positionFrame, TWClass_GraphicPage* page,
                            TWClass_GraphicElementar* element, const QPoint& screenPoint, int editNumber,
                            int32_t& y2, int32_t& x2, int32_t& y1, int32_t& x1);
