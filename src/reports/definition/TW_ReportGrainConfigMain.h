#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;

// The particle-size parameter line of a grain-size report: a text of result macros printed in
// one cell.
class TWClass_ReportGrainConfigMain : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportGrainConfigMain)

    enum : uint8_t
    {
        PropFont = 1,
        PropParams = 2,
        PropWide = 3,
    };

    void InitProperties() override;
    // "Particle size parameter".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 307; }
    int32_t ClassChangeMsg() const override { return 203; }
    TW_Borlex* GetFrameInfoHandler() override;

    TWClass_Font* Font() const;
    QString Params() const { return GetPVString(PropParams); }
    void SetParams(const QString& text) { SetPVString(PropParams, text); }
    // The width of the single cell.
    uint32_t Wide() const { return GetPVWord32(PropWide); }
    void SetWide(uint32_t width) { SetPVWord32(PropWide, width); }
};
