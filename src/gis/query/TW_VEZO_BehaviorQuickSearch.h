/*
 * Declares the options for a quick search hit: three switches and a zoom percentage. The accessors
 * hold no state of their own; they read and write the numbered properties of the base class, which
 * InitProperties must have created.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

// What a quick-search hit does on the map.
class TWClass_VEZO_BehaviorQuickSearch : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_BehaviorQuickSearch)

    enum : uint8_t
    {
        // Each number ties a property to its accessors, so they must stay distinct.
        PropUseFlash = 1,
        PropUseSelect = 2,
        PropUseZoom = 3,
        PropZoomPercent = 4,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 322; }

    bool UseFlash() const { return GetPVBoolean(PropUseFlash); }
    void SetUseFlash(bool on) { SetPVBoolean(PropUseFlash, on); }
    bool UseSelect() const { return GetPVBoolean(PropUseSelect); }
    void SetUseSelect(bool on) { SetPVBoolean(PropUseSelect, on); }
    bool UseZoom() const { return GetPVBoolean(PropUseZoom); }
    void SetUseZoom(bool on) { SetPVBoolean(PropUseZoom, on); }
    // Held as a byte, so 0 to 255 fit.
    uint8_t ZoomPercent() const { return GetPVByte(PropZoomPercent); }
    void SetZoomPercent(uint8_t percent) { SetPVByte(PropZoomPercent, percent); }
};
