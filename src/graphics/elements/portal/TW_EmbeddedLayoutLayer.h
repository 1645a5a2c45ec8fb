/*
 * Packs four on/off switches into one stored integer. The getters shift their bit down and mask
 * it, while the setters read the whole value, change one bit and write it back through
 * SetOptions(), so the other bits survive.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The drawing layer that receives the elements of an embedded layout.
class TWClass_EmbeddedLayoutLayer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_EmbeddedLayoutLayer)

    enum : uint8_t
    {
        PropOptions = 1,
    };

    void InitProperties() override;
    // "Drawing layer properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 210; }

    int32_t Options() const { return GetPVInt32(PropOptions); }
    void SetOptions(int32_t value) { SetPVInt32(PropOptions, value); }
    bool LayerVisible() const { return Bit(0); }
    void SetLayerVisible(bool on) { SetBit(0, on); }
    bool LayerScreen() const { return Bit(1); }
    void SetLayerScreen(bool on) { SetBit(1, on); }
    bool LayerPrinter() const { return Bit(2); }
    void SetLayerPrinter(bool on) { SetBit(2, on); }
    bool LayerQuickSetting() const { return Bit(3); }
    void SetLayerQuickSetting(bool on) { SetBit(3, on); }

private:
    bool Bit(int bit) const { return (Options() >> bit) & 1; }
    // With Options() at 7, SetBit(3, true) stores 15 and SetBit(1, false) stores 5.
    void SetBit(int bit, bool on) { SetOptions(on ? Options() | (1 << bit) : Options() & ~(1 << bit)); }
};
