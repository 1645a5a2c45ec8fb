#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexLabel;
class TBorlexSpinEdit;

// The frame of a text: the lines between its lines, its outline and the distances of the outline
// from the text, in millimetres with one decimal. Rich texts have no lines between their lines.
class TWFRM_TextFrame : public TW3PropertyFrame
{
public:
    explicit TWFRM_TextFrame(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    // Shows 2 mm in every edit instead of an object's values.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDTop() const { return FEdits[0]; }
    TBorlexSpinEdit* EDBottom() const { return FEdits[1]; }
    TBorlexSpinEdit* EDRight() const { return FEdits[2]; }
    TBorlexSpinEdit* EDLeft() const { return FEdits[3]; }
    // "SubFrameTextLine" and "SubFrameTextBorder", TWFRM_BasicLineHorz frames.
    TW3PropertyFrame* TextLineFrame() const { return FTextLineFrame; }
    TW3PropertyFrame* TextBorderFrame() const { return FTextBorderFrame; }

private:
    bool IsRichText() const;
    void PlaceParts(bool richText);
    void MarginChanged(int index);

    TBorlexLabel* FLBTL = nullptr;
    TW3PropertyFrame* FTextLineFrame = nullptr;
    TBorlexLabel* FLBTB = nullptr;
    TW3PropertyFrame* FTextBorderFrame = nullptr;
    TBorlexPanel* FPNMargin = nullptr;
    TBorlexLabel* FLBMargin = nullptr;
    std::array<TBorlexSpinEdit*, 4> FEdits{};
};
