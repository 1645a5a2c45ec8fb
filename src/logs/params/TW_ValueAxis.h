#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_AxisGraphic;
class TWClass_ValueAxisParams;
class TWClass_ValueAxisText;

// The parameter axis of a measured-curve element: its scale (the master scale of every serie
// when UseMasterSkala is set), labels and axis lines.
class TWClass_ValueAxis : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ValueAxis)

    enum : uint8_t
    {
        PropUseMasterSkala = 1,
        PropSkala = 2,
        PropBeschriftung = 3,
        PropDarstellung = 4,
        PropAllowQuickConfig = 5,
    };

    void InitProperties() override;
    // The lengths the ticks take when they choose are set again.
    void CheckPropertyValues() override;
    // "Parameter axis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 6; }
    int32_t ClassChangeMsg() const override { return 213; }
    // Inside measured-curve parameters: the scale where it serves, the labels and both lines.
    void TreeViewUI_CreateChildNodes() override;

    bool UseMasterSkala() const { return GetPVBoolean(PropUseMasterSkala); }
    void SetUseMasterSkala(bool value) { SetPVBoolean(PropUseMasterSkala, value); }
    TWClass_ValueAxisParams* Skala() const;
    TWClass_ValueAxisText* Beschriftung() const;
    TWClass_AxisGraphic* Darstellung() const;
    bool AllowQuickConfig() const { return GetPVBoolean(PropAllowQuickConfig); }
    void SetAllowQuickConfig(bool value) { SetPVBoolean(PropAllowQuickConfig, value); }
};
