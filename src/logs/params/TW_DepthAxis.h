#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_AxisGraphic;
class TWClass_DepthAxisParams;
class TWClass_DepthAxisText;

// The depth axis of a measured-curve element: its division, labels and axis lines.
class TWClass_DepthAxis : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DepthAxis)

    enum : uint8_t
    {
        PropSkala = 1,
        PropBeschriftung = 2,
        PropDarstellung = 3,
    };

    void InitProperties() override;
    // The lengths the ticks take when they choose are set again.
    void CheckPropertyValues() override;
    // "Depth axis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 7; }
    int32_t ClassChangeMsg() const override { return 202; }
    // The division, the labels and both lines.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_DepthAxisParams* Skala() const;
    TWClass_DepthAxisText* Beschriftung() const;
    TWClass_AxisGraphic* Darstellung() const;
};
