#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/evaluation/TW_MacroTypes.h"

#include <QString>

#include <cstdint>

class TWClass_FieldDef;
class TWClass_Macro;

// One distinct parameter token of a macro text: its parts (name, record condition, texts before
// and after, format), what it was bound to, the value found and the value formatted for the
// macro's final text. A value below the detection limit is carried as the negated limit (below
// 0.5 is held as -0.5, BelowDetectionLimit set).
class TWClass_MacroParameter : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MacroParameter)

    enum : uint8_t
    {
        PropParameterType = 1,
        PropParameterState = 2,
        PropParameterFormat = 3,
        PropParameterRelation = 4,
        PropParameter = 5,
        PropParameterDef = 6,
        PropParameterIndex = 7,
        PropTextBefore = 8,
        PropTextAfter = 9,
        PropFormat = 10,
        PropRecordCondition = 11,
        PropBorlexObjectTableName = 12,
        PropBorlexObjectFieldName = 13,
        PropDataTypeDescriptor = 14,
        PropRecordValue = 15,
        PropBelowDetectionLimit = 16,
        PropBelowDetectionValue = 17,
        PropFinalValue = 18,
        PropDepthFieldIndex = 19,
        PropStatisticType = 20,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return ParameterRelation(); }

    // --- Stored items ---
    TMacroParameterType ParameterType() const
    {
        return static_cast<TMacroParameterType>(GetPVByte(PropParameterType));
    }
    void SetParameterType(TMacroParameterType type) { SetPVByte(PropParameterType, type); }
    TMacroParameterState ParameterState() const
    {
        return static_cast<TMacroParameterState>(GetPVByte(PropParameterState));
    }
    void SetParameterState(TMacroParameterState state) { SetPVByte(PropParameterState, state); }
    TMacroParameterFormat ParameterFormat() const
    {
        return static_cast<TMacroParameterFormat>(GetPVByte(PropParameterFormat));
    }
    void SetParameterFormat(TMacroParameterFormat format) { SetPVByte(PropParameterFormat, format); }
    // The whole token as it stands in the macro text, both "$" included.
    QString ParameterRelation() const { return GetPVString(PropParameterRelation); }
    void SetParameterRelation(const QString& token) { SetPVString(PropParameterRelation, token); }
    // The name part of the token (a leading "%" kept).
    QString Parameter() const { return GetPVString(PropParameter); }
    // Renaming drops the keyed look-up of the list the parameter stands in.
    void SetParameter(const QString& name);
    TWClass_FieldDef* ParameterDef() const;
    int16_t ParameterIndex() const { return GetPVInt16(PropParameterIndex); }
    void SetParameterIndex(int16_t index) { SetPVInt16(PropParameterIndex, index); }
    QString TextBefore() const { return GetPVString(PropTextBefore); }
    void SetTextBefore(const QString& text) { SetPVString(PropTextBefore, text); }
    QString TextAfter() const { return GetPVString(PropTextAfter); }
    void SetTextAfter(const QString& text) { SetPVString(PropTextAfter, text); }
    QString Format() const { return GetPVString(PropFormat); }
    void SetFormat(const QString& format) { SetPVString(PropFormat, format); }
    QString RecordCondition() const { return GetPVString(PropRecordCondition); }
    void SetRecordCondition(const QString& condition);
    QString BorlexObjectTableName() const { return GetPVString(PropBorlexObjectTableName); }
    void SetBorlexObjectTableName(const QString& name) { SetPVString(PropBorlexObjectTableName, name); }
    QString BorlexObjectFieldName() const { return GetPVString(PropBorlexObjectFieldName); }
    void SetBorlexObjectFieldName(const QString& name) { SetPVString(PropBorlexObjectFieldName, name); }
    QString DataTypeDescriptor() const { return GetPVString(PropDataTypeDescriptor); }
    void SetDataTypeDescriptor(const QString& descriptor) { SetPVString(PropDataTypeDescriptor, descriptor); }
    QString RecordValue() const { return GetPVString(PropRecordValue); }
    bool BelowDetectionLimit() const { return GetPVBoolean(PropBelowDetectionLimit); }
    void SetBelowDetectionLimit(bool value) { SetPVBoolean(PropBelowDetectionLimit, value); }
    double BelowDetectionValue() const { return GetPVReal(PropBelowDetectionValue); }
    void SetBelowDetectionValue(double value) { SetPVReal(PropBelowDetectionValue, value); }
    QString FinalValue() const { return GetPVString(PropFinalValue); }
    void SetFinalValue(const QString& value) { SetPVString(PropFinalValue, value); }
    int16_t DepthFieldIndex() const { return GetPVInt16(PropDepthFieldIndex); }
    void SetDepthFieldIndex(int16_t index) { SetPVInt16(PropDepthFieldIndex, index); }
    TMacroStatisticType StatisticType() const
    {
        return static_cast<TMacroStatisticType>(GetPVByte(PropStatisticType));
    }
    void SetStatisticType(TMacroStatisticType type) { SetPVByte(PropStatisticType, type); }

    // --- Operations ---
    // The format letter of Format: B, D, M, O, R; any other leaves mpfmt_without.
    void ParseFormatSettings();
    // The text between the first "(" of Format and the next ")"; empty without.
    QString FormatArgument() const;
    // Same name and same record condition, both ignoring case.
    bool IsSameMacroParameter(const TWClass_MacroParameter& other) const;
    // What binding found: kind, state, field definition and index, statistic, object table and
    // field, data type.
    void SetParsingInfo(const TWClass_MacroParameter& parsed);
    // What evaluation found: kind, state, value and the below-detection-limit flag.
    void SetValueInfo(const TWClass_MacroParameter& parsed);
    void ResetValueInfo() { SetParameterState(mpast_undefined); }
    // The value; the state becomes mpast_EmptyValue for an empty text, else mpast_RecordValue.
    void SetRecordValueFromString(const QString& value);
    void SetRecordValueFromValue(const QString& value, bool belowDetectionLimit);
    // MIN, MAX, SUM, COUNT, MEAN, STDDEV, VARIANCE, VARIANCECOEFF (ignoring case) set the
    // statistic; true when the text is one of them. Any other text leaves it unchanged.
    bool DetectStatisticType(const QString& statisticOperator);
    // FinalValue from the value, the state, the format and the type of the owning macro.
    void FormatValue();
    // The macro that owns the parameter; none.
    TWClass_Macro* OwningMacro() const;

private:
    void ForgetListLookup() const;
};
