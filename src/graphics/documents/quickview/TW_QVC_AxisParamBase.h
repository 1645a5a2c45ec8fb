#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The quick setting of a chart axis's parameter: the formula giving its values, a range of the
// user's own with its decimals, and the axis title. The chart fills it from its axis.
class TWClass_QVC_AxisParamBase : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_AxisParamBase)

    static constexpr uint16_t ClassNumber = 542;

    enum : uint8_t
    {
        PropFormula = 1,
        PropUserRange = 2,
        PropUserVon = 3,
        PropUserBis = 4,
        PropDecimals = 5,
        PropAxisLabel = 6,
    };

    void InitProperties() override;
    int32_t ClassChangeMsg() const override { return 203; }
    QString GetUserClassName() const override;
    // The caption of the setting's page: which axis it is.
    virtual QString GetFrameCaption() const { return QString(); }

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool value) { SetPVBoolean(PropUserRange, value); }
    double UserVon() const { return GetPVReal(PropUserVon); }
    void SetUserVon(double value) { SetPVReal(PropUserVon, value); }
    double UserBis() const { return GetPVReal(PropUserBis); }
    void SetUserBis(double value) { SetPVReal(PropUserBis, value); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t value) { SetPVByte(PropDecimals, value); }
    QString AxisLabel() const { return GetPVString(PropAxisLabel); }
    void SetAxisLabel(const QString& value) { SetPVString(PropAxisLabel, value); }

protected:
    // The portal form of the selectors that offer one: a single parameter, the formula, described
    // by the caption and its type.
    int32_t FormulaPortalParameterInfo(QStringList* list) const;
    void AssignFormulaPortalParam(const QStringList& values);
};
