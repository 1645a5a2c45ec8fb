#pragma once

#include "foundation/text/TBorlexStringList.h"
#include "schema/tables/TMesValueExtensionType.h"

#include <QString>

#include <cstdint>

// The extension of one measured value in memory: lines key=value with the key number in decimal
// (2=< or 7=remark). Texts are kept as they are, integers in decimal, dates as dd.mm.yyyy and
// date-times as dd.mm.yyyy hh:nn:ss:zzz; the date 0 is the empty text.
class TMEMClass_MesValueExtension : public TBorlexStringList
{
public:
    // Appends key=value when the key has no line (an empty value too); otherwise replaces the
    // line's value, an empty value removing the line.
    void SetExtensionValue(int32_t index, const QString& value);
    void SetExtensionValueInt(int32_t index, int32_t value);
    void SetExtensionValueDate(int32_t index, double value);
    void SetExtensionValueDateTime(int32_t index, double value);
    // Empty when the key has no line.
    QString GetExtensionValue(int32_t index) const;
    // 0 when the trimmed value is empty or no integer.
    int32_t GetExtensionValueInt(int32_t index) const;
    // 0 when the value is empty or no date.
    double GetExtensionValueDate(int32_t index) const;
    // 0 when the value is empty or no date-time; the time parts are optional.
    double GetExtensionValueDateTime(int32_t index) const;

    // The lines of another extension replace these.
    void Assign(const TMEMClass_MesValueExtension& source);

    QString MesChar() const { return GetExtensionValue(mvext_MesChar); }
    void SetMesChar(const QString& value) { SetExtensionValue(mvext_MesChar, value); }
    QString MesSensib() const { return GetExtensionValue(mvext_MesSensib); }
    void SetMesSensib(const QString& value) { SetExtensionValue(mvext_MesSensib, value); }
    int32_t MesMethod() const { return GetExtensionValueInt(mvext_MesMethod); }
    void SetMesMethod(int32_t value) { SetExtensionValueInt(mvext_MesMethod, value); }
    QString MesComment() const { return GetExtensionValue(mvext_MesComment); }
    void SetMesComment(const QString& value) { SetExtensionValue(mvext_MesComment, value); }
    QString MesLaboratory() const { return GetExtensionValue(mvext_MesLaboratory); }
    void SetMesLaboratory(const QString& value) { SetExtensionValue(mvext_MesLaboratory, value); }
    QString MesLabNr() const { return GetExtensionValue(mvext_MesLabNr); }
    void SetMesLabNr(const QString& value) { SetExtensionValue(mvext_MesLabNr, value); }
    QString MesEvidence() const { return GetExtensionValue(mvext_MesEvidence); }
    void SetMesEvidence(const QString& value) { SetExtensionValue(mvext_MesEvidence, value); }
    QString MesConfidence() const { return GetExtensionValue(mvext_MesConfidence); }
    void SetMesConfidence(const QString& value) { SetExtensionValue(mvext_MesConfidence, value); }
    QString MesMatrix() const { return GetExtensionValue(mvext_MesMatrix); }
    void SetMesMatrix(const QString& value) { SetExtensionValue(mvext_MesMatrix, value); }
    QString MesExtraction() const { return GetExtensionValue(mvext_MesExtraction); }
    void SetMesExtraction(const QString& value) { SetExtensionValue(mvext_MesExtraction, value); }
    double MesDate() const { return GetExtensionValueDate(mvext_MesDate); }
    void SetMesDate(double value) { SetExtensionValueDate(mvext_MesDate, value); }
    QString MesTime() const { return GetExtensionValue(mvext_MesTime); }
    void SetMesTime(const QString& value) { SetExtensionValue(mvext_MesTime, value); }
    QString MesPlausibility() const { return GetExtensionValue(mvext_MesPlausibility); }
    void SetMesPlausibility(const QString& value) { SetExtensionValue(mvext_MesPlausibility, value); }
    QString MesPreparation() const { return GetExtensionValue(mvext_MesPreparation); }
    void SetMesPreparation(const QString& value) { SetExtensionValue(mvext_MesPreparation, value); }
    QString MesResultRelation() const { return GetExtensionValue(mvext_MesResultRelation); }
    void SetMesResultRelation(const QString& value) { SetExtensionValue(mvext_MesResultRelation, value); }
    QString MesInterpretation() const { return GetExtensionValue(mvext_MesInterpretation); }
    void SetMesInterpretation(const QString& value) { SetExtensionValue(mvext_MesInterpretation, value); }
    // The processing state: 1 created, 2 in progress, 3 validated, 4 printed, 5 invoiced.
    QString MesCond() const { return GetExtensionValue(mvext_MesCond); }
    void SetMesCond(const QString& value) { SetExtensionValue(mvext_MesCond, value); }
    QString FieldLab() const { return GetExtensionValue(mvext_FieldLab); }
    void SetFieldLab(const QString& value) { SetExtensionValue(mvext_FieldLab, value); }
    double MesMature() const { return GetExtensionValueDate(mvext_MesMature); }
    void SetMesMature(double value) { SetExtensionValueDate(mvext_MesMature, value); }
    double CreateDate() const { return GetExtensionValueDateTime(mvext_CreateDate); }
    void SetCreateDate(double value) { SetExtensionValueDateTime(mvext_CreateDate, value); }
    QString CreateUser() const { return GetExtensionValue(mvext_CreateUser); }
    void SetCreateUser(const QString& value) { SetExtensionValue(mvext_CreateUser, value); }
    double EditDate() const { return GetExtensionValueDateTime(mvext_EditDate); }
    void SetEditDate(double value) { SetExtensionValueDateTime(mvext_EditDate, value); }
    QString EditUser() const { return GetExtensionValue(mvext_EditUser); }
    void SetEditUser(const QString& value) { SetExtensionValue(mvext_EditUser, value); }
    int32_t QualiFlag() const { return GetExtensionValueInt(mvext_QualiFlag); }
    void SetQualiFlag(int32_t value) { SetExtensionValueInt(mvext_QualiFlag, value); }
    QString QualiText() const { return GetExtensionValue(mvext_QualiText); }
    void SetQualiText(const QString& value) { SetExtensionValue(mvext_QualiText, value); }
    double QualiDate() const { return GetExtensionValueDateTime(mvext_QualiDate); }
    void SetQualiDate(double value) { SetExtensionValueDateTime(mvext_QualiDate, value); }
    QString QualiUser() const { return GetExtensionValue(mvext_QualiUser); }
    void SetQualiUser(const QString& value) { SetExtensionValue(mvext_QualiUser, value); }

    // False only when no method is set (MesMethod <= 0), every text is empty, every date and
    // date-time is 0 and QualiFlag is 0.
    bool HasData() const;
    // The value lies below the detection limit.
    bool HasBelowChar() const { return MesChar() == u"<"; }
    // The text of the processing state; empty unless MesCond is 1 to 5.
    QString MesCondText() const;
    // "COLUMN: value" for every non-empty key in key-table order, joined by CR LF.
    QString GetExtMesValText() const;
    // Equal extension texts give equal codes.
    int32_t HashCode() const;
};
