#pragma once

// Texts a chart writes at a relative position: the equation and statistics of the regression they
// lie below, its test values, or the texts of the trend line they lie below.

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_Font;
class TWClass_RegressionChiTestSettings;
class TWClass_RegressionFTestSettings;
class TWClass_RegressionTTestSettings;

enum TRegrResTextType : uint8_t
{
    rrtt_RegressionFormula = 0,
    rrtt_RSquare = 1,
    rrtt_FValue = 2,
    rrtt_AdjRSquare = 3,
    rrtt_PValue = 4,
    rrtt_ChiSquare = 5,
    rrtt_CriticalT = 6,
    rrtt_FitFormula = 7,
    rrtt_FitCorrCoeff = 8,
    rrtt_FitQuality = 9,
    rrtt_FitFValue = 10,
    rrtt_FitRSquare = 11,
    rrtt_CriticalF = 12,
    rrtt_TValues = 13,
    rrtt_ValStatistics = 14,
};

// The four texts of a fitted trend line.
struct TTrendLineInfo
{
    QString Formula;
    QString CorrCoeff;
    QString FitQuality;
    QString FStatistic;
};

// Answered by the time-line regression to the text results below it.
class IRegressionTextSource
{
public:
    virtual ~IRegressionTextSource() = default;
    virtual QString RegressionFormula() const = 0;
    virtual QString RSquare() const = 0;
    virtual QString RSquareAdj() const = 0;
    virtual QString FStatistic() const = 0;
    virtual QString PValue() const = 0;
    virtual QString TValues() const = 0;
    virtual QString ValStatistics() const = 0;
};

// Answered by a calculated line (trend line) to the text results below it.
class ITrendLineTextSource
{
public:
    virtual ~ITrendLineTextSource() = default;
    virtual const TTrendLineInfo& TrendLineTexts() const = 0;
};

class TWClass_RegressionTextResult : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RegressionTextResult)

    enum : uint8_t
    {
        PropTextType = 1,
        PropRxPos = 2,
        PropRyPos = 3,
        PropClipText = 4,
        PropFont = 5,
        PropTTestSettings = 6,
        PropChiTestSettings = 7,
        PropFTestSettings = 8,
    };

    static constexpr uint16_t RegressionClassNumber = 1127;
    static constexpr uint16_t CalculatedLineClassNumber = 392;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AfterComplete() override;
    // The type's name below a regression or below a calculated line; empty for a type the place
    // does not offer.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    // The settings of the type's test, then the font.
    void TreeViewUI_CreateChildNodes() override;

    TRegrResTextType TextType() const { return TRegrResTextType(GetPVByte(PropTextType)); }
    void SetTextType(TRegrResTextType value) { SetPVByte(PropTextType, value); }
    double RxPos() const { return GetPVReal(PropRxPos); }
    void SetRxPos(double value) { SetPVReal(PropRxPos, value); }
    double RyPos() const { return GetPVReal(PropRyPos); }
    void SetRyPos(double value) { SetPVReal(PropRyPos, value); }
    bool ClipText() const { return GetPVBoolean(PropClipText); }
    void SetClipText(bool value) { SetPVBoolean(PropClipText, value); }
    TWClass_Font* Font() const;
    TWClass_RegressionTTestSettings* TTestSettings() const;
    TWClass_RegressionChiTestSettings* ChiTestSettings() const;
    TWClass_RegressionFTestSettings* FTestSettings() const;

    // Whether the text result lies below a regression.
    bool BelowRegression() const { return HasAsParent(RegressionClassNumber); }
    // The types offered where the result lies, in the order of the page.
    static QList<TRegrResTextType> OfferedTypes(bool belowRegression);
    static QString TypeName(TRegrResTextType type, bool belowRegression);

    QString DisplayText() const;
    double BufferedValue() const { return FBufferedValue; }
    void SetBufferedValue(double value) { FBufferedValue = value; }
    void ClearDisplay();

private:
    double FBufferedValue = 0.0;
};

class TWClass_RegressionTextResults : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RegressionTextResults)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Results (text)".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 88; }

    TWClass_RegressionTextResult* Result(qsizetype index) const;
    TWClass_RegressionTextResult* AddResult(TRegrResTextType type);
    void ClearDisplays();
};
