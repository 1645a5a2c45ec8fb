#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QFrame;
class TBorlexCheckBox;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexSpeedButton;
class TWClass_MultiSelectedObjects;
class TWFRM_OtherLayer;
class TWFRM_ZReihenfolge;

// The page of several selected elements: their layer and their place in the drawing order, on the
// sub-pages that single elements use.
class TWFRM_MultiSelection : public TW3PropertyFrame
{
public:
    explicit TWFRM_MultiSelection(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TWFRM_OtherLayer* OtherLayerFrame() const { return FOtherLayerFrame; }
    TWFRM_ZReihenfolge* ZReiheFrame() const { return FZReiheFrame; }

private:
    TWFRM_OtherLayer* FOtherLayerFrame = nullptr;
    QFrame* FBV1 = nullptr;
    TWFRM_ZReihenfolge* FZReiheFrame = nullptr;
};

// What the selected elements can become: one row per group command with its button, its caption
// and a status that says why it can or cannot be done. A button only reports its code; the
// graphics window does the work on the selection.
class TWFRM_MultiSelectionGroup : public TW3PropertyFrame
{
public:
    // One row of the page.
    struct TRow
    {
        const char16_t* Button;
        const char16_t* Caption;
        const char16_t* Status;
        uint16_t Glyph;
        uint16_t CaptionText;
        uint16_t PossibleText;
        // The text when not possible; NotPossibleWithCount when the query counted something.
        uint16_t NotPossibleText;
        uint16_t NotPossibleWithCount;
        uint16_t Code;
        bool (TWClass_MultiSelectedObjects::*Query)(int32_t& count) const;
    };
    static const std::array<TRow, 5>& Rows();

    explicit TWFRM_MultiSelectionGroup(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexSpeedButton* Button(size_t row) const { return FButtons[row]; }
    TBorlexLabel* CaptionLabel(size_t row) const { return FCaptions[row]; }
    TBorlexLabel* StatusLabel(size_t row) const { return FStatus[row]; }

private:
    TWClass_MultiSelectedObjects* Selection() const;

    std::array<TBorlexSpeedButton*, 5> FButtons{};
    std::array<TBorlexLabel*, 5> FCaptions{};
    std::array<TBorlexLabel*, 5> FStatus{};
};

// The anchor point and dynamic positioning of all selected elements at once (change 254).
class TWFRM_MultiAnchorsGroup : public TW3PropertyFrame
{
public:
    static constexpr uint16_t AnchorChange = 254;

    explicit TWFRM_MultiAnchorsGroup(QWidget* owner = nullptr);

    void SetupEdits() override;

    // The button of the anchor type (0 top left ... 8 bottom right).
    TBorlexSpeedButton* AnchorButton(int anchorType) const { return FAnchorButtons[size_t(anchorType)]; }
    TBorlexCheckBox* CbxDynamic() const { return FCbxDynamic; }

private:
    TWClass_MultiSelectedObjects* Selection() const;
    void AnchorClicked(int anchorType);
    void DynamicClicked();

    TBorlexGroupBox* FGBAnchors = nullptr;
    std::array<TBorlexSpeedButton*, 9> FAnchorButtons{};
    TBorlexCheckBox* FCbxDynamic = nullptr;
};
