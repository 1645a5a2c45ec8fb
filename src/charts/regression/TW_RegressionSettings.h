#pragma once

// The stored settings of the tests that regression result texts show: the t-test on the mean of
// the residuals, the F-test of the fit and the classified chi-square test of the residuals.

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

enum TCuttingType : uint8_t
{
    Calc_OneSided,
    Calc_TwoSided,
};

class TWClass_RegressionTTestSettings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RegressionTTestSettings)

    enum : uint8_t
    {
        PropSignifikanz = 1,
        PropCuttingType = 2,
    };

    void InitProperties() override;
    // "Preferences".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    // The significance level of the test.
    double Signifikanz() const { return GetPVReal(PropSignifikanz); }
    void SetSignifikanz(double value) { SetPVReal(PropSignifikanz, value); }
    TCuttingType CuttingType() const;
    void SetCuttingType(TCuttingType value) { SetPVByte(PropCuttingType, value); }
};

class TWClass_RegressionFTestSettings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RegressionFTestSettings)

    enum : uint8_t
    {
        PropProbability = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    double Probability() const { return GetPVReal(PropProbability); }
    void SetProbability(double value) { SetPVReal(PropProbability, value); }
};

class TWClass_RegressionChiTestSettings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RegressionChiTestSettings)

    enum : uint8_t
    {
        PropBinCount = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    int16_t BinCount() const { return GetPVInt16(PropBinCount); }
    void SetBinCount(int16_t value) { SetPVInt16(PropBinCount, value); }
};
