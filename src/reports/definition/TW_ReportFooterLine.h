#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;

// What a summary line shows: a text, or one statistic of every column's values.
enum class TRepFooterLineType : uint8_t
{
    trfoolt_text = 0,
    trfoolt_count = 1,
    trfoolt_min = 2,
    trfoolt_max = 3,
    trfoolt_sum = 4,
    trfoolt_mean = 5,
    trfoolt_median = 6,
    trfoolt_stddev = 7,
    trfoolt_variance = 8,
    trfoolt_varianceCoefficient = 9,
    trfoolt_PAlpha = 10,
    trfoolt_CoefficientYg = 11,
    trfoolt_NumberX = 12,
};

// One summary line above or below a table report.
class TWClass_ReportFooterLine : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportFooterLine)

    enum : uint8_t
    {
        PropFooterLineName = 1,
        PropFooterLineType = 2,
        PropDecimals = 3,
        PropCellJoin = 4,
        PropFont = 5,
        PropUseConfidenceInterval = 6,
        PropProbability_Alpha = 7,
    };

    void InitProperties() override;
    // The name takes the font's Cyrillic form when its character set asks for it.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "1: " and the name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    // The label; for a text line its text, which may hold selector macros of the graphic.
    QString FooterLineName() const { return GetPVString(PropFooterLineName); }
    void SetFooterLineName(const QString& name) { SetPVString(PropFooterLineName, name); }
    // The stored byte as it stands: a type this program does not know shows nothing.
    TRepFooterLineType FooterLineType() const { return TRepFooterLineType(GetPVByte(PropFooterLineType)); }
    void SetFooterLineType(TRepFooterLineType type) { SetPVByte(PropFooterLineType, uint8_t(type)); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t decimals) { SetPVByte(PropDecimals, decimals); }
    // The label spans the first CellJoin columns; 0: no label cell.
    uint8_t CellJoin() const { return GetPVByte(PropCellJoin); }
    void SetCellJoin(uint8_t count) { SetPVByte(PropCellJoin, count); }
    TWClass_Font* Font() const;
    bool UseConfidenceInterval() const { return GetPVBoolean(PropUseConfidenceInterval); }
    void SetUseConfidenceInterval(bool value) { SetPVBoolean(PropUseConfidenceInterval, value); }
    double Probability_Alpha() const { return GetPVReal(PropProbability_Alpha); }
    void SetProbability_Alpha(double alpha) { SetPVReal(PropProbability_Alpha, alpha); }

    // The caption under which a type is offered and the formula shown with it.
    static QString FooterLineTypeCaption(TRepFooterLineType type);
    static QString FooterLineTypeFormula(TRepFooterLineType type);
};
