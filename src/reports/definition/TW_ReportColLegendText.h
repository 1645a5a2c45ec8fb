#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The legend label of a report column.
class TWClass_ReportColLegendText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportColLegendText)

    enum : uint8_t
    {
        PropShowAlways = 1,
        PropLegendText = 2,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Legend label".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }

    // The entry shows even when the column has no content.
    bool ShowAlways() const { return GetPVBoolean(PropShowAlways); }
    void SetShowAlways(bool value) { SetPVBoolean(PropShowAlways, value); }
    QString LegendText() const { return GetPVString(PropLegendText); }
    void SetLegendText(const QString& text) { SetPVString(PropLegendText, text); }
};
