#pragma once

#include "charts/model/THydroAnalysis.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_FieldDefs;
class TWClass_Record;

// One value of a water analysis: its row (0..21) and the field macro it is read from.
class TWClass_DiagParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DiagParam)

    enum : uint8_t
    {
        PropID = 1,
        PropParameterName = 2,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // The row's name: the ion's formula or the value's description.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    int16_t ID() const { return GetPVInt16(PropID); }
    void SetID(int16_t value) { SetPVInt16(PropID, value); }
    QString ParameterName() const { return GetPVString(PropParameterName); }
    void SetParameterName(const QString& value) { SetPVString(PropParameterName, value); }

    // The value last read from a record.
    double ParamValue = 0.0;
};

// The 22 values of a water analysis as a chart reads them, the last analysis, its diagram points
// and the protocol of the checks.
class TWClass_DiagParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DiagParams)

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // Every row 0..21 without its item gets one with the default field macro; other items stay.
    void CheckPropertyValues() override;
    // "Parameter list".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_DiagParam* Param(qsizetype index) const;
    TWClass_DiagParam* ParamByID(int16_t id) const;

    // Reads every item's value from the record through its field macro.
    void SetValuesFromRecord(const TWClass_Record& record, const TWClass_FieldDefs& fields);
    // The check in long mode, then the diagram; the results stay as they were when the analysis
    // cannot be evaluated or gives no point. True when a point was calculated.
    bool CalculatePiper();
    bool CalculateDurov();
    bool CalculateGenese();

    void ClearProtokoll() { FProtokoll.clear(); }
    void AddProtokollHeader(const QString& text) { FProtokoll.append(text); }
    QString Protokoll() const { return FProtokoll.join(u'\n'); }
    const QStringList& ProtokollLines() const { return FProtokoll; }

    // The ion balance of a record read through the fixed field names, in per cent; -999 when it
    // cannot be evaluated (then false).
    bool PVR_GetIonenBilanz(const TWClass_FieldDefs& fields, const TWClass_Record& record, QStringList* protocol,
                            double& value, THydroMode mode) const;
    void PVR_CheckIonenBilanz(const TWClass_FieldDefs& fields, const TWClass_Record& record,
                              QStringList* protocol) const;
    // The table prefixes of the field macros, each once.
    void GetUsedDatTypes(QStringList& list) const;
    // The value of the item at that position; NaN when there is none.
    double GetParamValue(qsizetype index) const;

    bool Durchfuehrbar() const { return FDaten.Durchfuehrbarkeit > 0; }
    const Datensatz& Daten() const { return FDaten; }
    const Piper_Parameter& PiperResults() const { return FPiperResults; }
    const Durov_Parameter& DurovResults() const { return FDurovResults; }
    const Valjasko_Parameter& GeneseResults() const { return FGeneseResults; }

private:
    void CheckAnalysis();

    Piper_Parameter FPiperResults;
    Durov_Parameter FDurovResults;
    Valjasko_Parameter FGeneseResults;
    QStringList FProtokoll;
    Datensatz FDaten;
};
