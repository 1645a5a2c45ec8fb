#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// How a measurement import treats the values it takes: rounding, cutting, the plausibility check,
// the date and name of records that lack them, and what the protocol records.
class TWClass_GMesImportOptionsValidation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImportOptionsValidation)

    enum : uint8_t
    {
        PropRoundNumbers = 1,
        PropCutText = 2,
        PropIgnorePlausibilityErrors = 3,
        PropUseAutoDate = 4,
        PropAutoDate = 5,
        PropUseAutoName = 6,
        PropAutoName = 7,
        PropDetailProtocol = 8,
        PropCalcRecordChanges = 9,
    };

    void InitProperties() override;

    bool RoundNumbers() const { return GetPVBoolean(PropRoundNumbers); }
    void SetRoundNumbers(bool value) { SetPVBoolean(PropRoundNumbers, value); }
    bool CutText() const { return GetPVBoolean(PropCutText); }
    void SetCutText(bool value) { SetPVBoolean(PropCutText, value); }
    bool IgnorePlausibilityErrors() const { return GetPVBoolean(PropIgnorePlausibilityErrors); }
    void SetIgnorePlausibilityErrors(bool value) { SetPVBoolean(PropIgnorePlausibilityErrors, value); }
    bool UseAutoDate() const { return GetPVBoolean(PropUseAutoDate); }
    void SetUseAutoDate(bool value) { SetPVBoolean(PropUseAutoDate, value); }
    // A day number (0 is no date).
    double AutoDate() const { return GetPVTDateTime(PropAutoDate); }
    void SetAutoDate(double value) { SetPVTDateTime(PropAutoDate, value); }
    bool UseAutoName() const { return GetPVBoolean(PropUseAutoName); }
    void SetUseAutoName(bool value) { SetPVBoolean(PropUseAutoName, value); }
    QString AutoName() const { return GetPVString(PropAutoName); }
    void SetAutoName(const QString& name) { SetPVString(PropAutoName, name); }
    bool DetailProtocol() const { return GetPVBoolean(PropDetailProtocol); }
    void SetDetailProtocol(bool value) { SetPVBoolean(PropDetailProtocol, value); }
    bool CalcRecordChanges() const { return GetPVBoolean(PropCalcRecordChanges); }
    void SetCalcRecordChanges(bool value) { SetPVBoolean(PropCalcRecordChanges, value); }
};
