#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DataSeqDrawSeries;
class TWClass_DataSeqLayout;
class TWClass_DataSeqSeries;
class TWClass_DepthAxis;
class TWClass_ValueAxis;

// The parameters of a measured-curve element (data sequences against depth): the series with
// their options, the value axis, the depth axis and the presentation options. Cross sections use
// them as a scene kind too.
class TWClass_DataSeq : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeq)

    enum : uint8_t
    {
        PropDrawSeries = 2,
        PropParameterAchse = 3,
        PropTiefenAchse = 4,
        PropLayout = 5,
    };

    // The label fonts: value-axis labels bottom and centred, depth-axis labels bottom and right.
    static constexpr uint16_t ValueLabelAlign = 14;
    static constexpr uint16_t DepthLabelAlign = 10;

    void InitProperties() override;
    // The label alignments are set again, and a master scale goes into every serie's own axis.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }
    // In a graphic document the scale of the element first, then series, axes and presentation.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_DataSeqDrawSeries* DrawSeries() const;
    TWClass_ValueAxis* ParameterAchse() const;
    TWClass_DepthAxis* TiefenAchse() const;
    TWClass_DataSeqLayout* Layout() const;
    TWClass_DataSeqSeries* Serien() const;

    // Loads the sign and symbol libraries the series and the background use; with a replacement
    // library its name goes into every fill first.
    void LoadSgnSymTabs(const QString& changeBRLXDEF) const;
};
