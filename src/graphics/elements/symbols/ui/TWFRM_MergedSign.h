#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

#include <array>
#include <cstdint>

class TBorlexButton;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TSignBox;
class TWClass_GraphicSign;
class TWClass_MergedSign;

// What the slots of the pattern page make of a fill: the main signs in order with the empty slots
// squeezed out, their intensities (0 keeps the stored one), the extra and overlay signs, and the
// captions of the four main slots.
struct TMergedSignWrite
{
    std::array<uint16_t, 4> MainSigns{};
    std::array<uint8_t, 4> Intensities{};
    uint16_t ExtraSign = 0;
    uint8_t ExtraIntensity = 0;
    std::array<uint16_t, 4> OverlaySigns{};
    std::array<QString, 4> Captions;
};

// The slots 0 to 3 the main signs, 4 the extra sign, 5 to 8 the overlay signs (0 empty); a raster
// fill uses the main slots only and keeps the intensities it has (stored: those of the fill's main
// signs 1 to 4 now). The extra sign counts fully when `very` is set.
TMergedSignWrite MergedSignWriteBack(const std::array<int32_t, 9>& slots, bool vector, bool very,
                                     const std::array<uint8_t, 4>& stored);

// The pattern of a fill: a plain raster fill, or up to four vector signs of a sign library mixed
// by intensity, an extra sign and four overlay signs. The slot chosen on the left takes the sign
// picked in the picker; every change goes to the fill at once.
class TWFRM_MergedSign : public TW3PropertyFrame
{
public:
    static constexpr uint16_t RedrawChange = 201;
    // Slots 0 to 3 the main signs, 4 the extra sign, 5 to 8 the overlay signs.
    static constexpr int SlotCount = 9;

    explicit TWFRM_MergedSign(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Vector signs of the default library "BRLXDEF".
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* RBRaster() const { return FRBRaster; }
    TBorlexRadioButton* RBVector() const { return FRBVector; }
    TBorlexCBDropDownList* CBSignTabs() const { return FCBSignTabs; }
    // The slot's radio button (0 to 8).
    TBorlexRadioButton* SlotButton(int slot) const { return FSlots[size_t(slot)]; }
    TBorlexCheckBox* CHZus() const { return FCHZus; }
    TSignBox* TheSignBox() const { return FSignBox; }
    TBorlexButton* BTReset() const { return FBTReset; }
    // The working slots of the page (raster indices or vector sign numbers, 0 empty).
    const std::array<int32_t, SlotCount>& WorkSlots() const;

private:
    TWClass_MergedSign* Merged() const;
    TWClass_GraphicSign* OwningSign() const;
    bool VectorMode() const;
    void SwitchMode(bool vector);
    int SelectedSlot() const;
    void ShowSlotInPicker(int slot);
    void SignPicked();
    void KindClicked(bool vector);
    void LibraryChosen();
    void Reset();
    // Writes the slots into the fill, sets its standard colours, renews the captions, reports.
    void Changed();
    void WriteBack();
    // The intensities of the fill's main signs 1 to 4.
    std::array<uint8_t, 4> StoredIntensities() const;
    void RefreshCaptions();

    TBorlexRadioButton* FRBRaster = nullptr;
    TBorlexRadioButton* FRBVector = nullptr;
    TBorlexLabel* FLBTab = nullptr;
    TBorlexCBDropDownList* FCBSignTabs = nullptr;
    std::array<TBorlexRadioButton*, SlotCount> FSlots{};
    TBorlexLabel* FLBOv = nullptr;
    TBorlexCheckBox* FCHZus = nullptr;
    TSignBox* FSignBox = nullptr;
    TBorlexButton* FBTReset = nullptr;
    std::array<int32_t, SlotCount> FWorkSgnR{};
    std::array<int32_t, SlotCount> FWorkSgnV{};
};
