#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QSlider;
class QTimer;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexGDIComboBox;
class TBorlexSpeedButton;
class TBorlexSpinEdit;
class TWClass_VEZO_MiniLayout;

// The page of a mini graphic drawn onto the map at its objects: whether it is on, its layout
// file, where it sits at the object, transparency, allowed overlapping, white areas and the frame
// round each picture.
class TWFRM_VEZO_MiniLayout : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_MiniLayout(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBActive() const { return FCBActive; }
    TBorlexButtonEdit* EditLayoutFile() const { return FEditLayoutFile; }
    QSlider* TrackBarTransparency() const { return FTrackBarTransparency; }
    QSlider* TrackBarOverlapping() const { return FTrackBarOverlapping; }
    QTimer* TransparencyTimer() const { return FTransparencyTimer; }
    QTimer* OverlappingTimer() const { return FOverlappingTimer; }
    TBorlexCheckBox* CheckRemoveWhite() const { return FCheckRemoveWhite; }
    TBorlexCheckBox* CheckDrawBorder() const { return FCheckDrawBorder; }
    TBorlexSpinEdit* EdWidthPixel() const { return FEdWidthPixel; }
    TBorlexGDIComboBox* ColorBox() const { return FColorBox; }
    // The placement buttons in the order of the corners, top-left to bottom-right.
    TBorlexSpeedButton* CornerButton(int corner) const { return FCornerButtons.at(size_t(corner)); }
    // How often the pictures' transparency was recomputed.
    int AlphaRefreshCount() const { return FAlphaRefreshCount; }

private:
    TWClass_VEZO_MiniLayout* MiniLayout() const;
    void ApplyLayoutFile();
    void ChooseLayoutFile();

    TBorlexCheckBox* FCBActive = nullptr;
    TBorlexButtonEdit* FEditLayoutFile = nullptr;
    QSlider* FTrackBarTransparency = nullptr;
    QSlider* FTrackBarOverlapping = nullptr;
    QTimer* FTransparencyTimer = nullptr;
    QTimer* FOverlappingTimer = nullptr;
    TBorlexCheckBox* FCheckRemoveWhite = nullptr;
    TBorlexCheckBox* FCheckDrawBorder = nullptr;
    TBorlexSpinEdit* FEdWidthPixel = nullptr;
    TBorlexGDIComboBox* FColorBox = nullptr;
    std::array<TBorlexSpeedButton*, 9> FCornerButtons{};
    int FAlphaRefreshCount = 0;
};
