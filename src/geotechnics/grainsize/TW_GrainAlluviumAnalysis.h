#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_EmptyStandInRecord.h"
#include "geotechnics/grainsize/GrainSizeArithmetic.h"

#include <cstdint>

class TWClass_GrainConfAreometer;
class TWClass_GrainConfDispersion;
class TWClass_GrainMain;
class TWClass_GrainAlluviumAnalysis;

// The hydrometer analysis of a grain-size analysis (its ident 10): the readings, and the copy of
// the hydrometer and dispersing agent they were taken with, so that a stored analysis recalculates
// without the catalogue. The arithmetic is that of GrainSizeArithmetic.h.

// One reading.
class TWClass_GrainAreometer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainAreometer)

    enum : uint8_t
    {
        PropR = 1,
        PropDiameter = 2,
        PropTime = 3,
        PropT = 4,
        PropPassPercent = 5,
        PropTimeD = 6,
        PropPassPercentAll = 7,
        PropSingleRemainderPercent = 8,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    TWVariant GetSortValue() const override;
    // The reading as a row of the readings grid: 0 time, 1 elapsed time, 2 density, 3 reading,
    // 4 corrected reading, 5 diameter, 6 temperature, 7 its correction, 8 reading + correction,
    // 9 and 10 the percentages finer. Nothing outside a hydrometer analysis.
    void CollectionItemToRecord(TWClass_Record* record) override;

    double Value(uint8_t ident) const { return GetPVReal(ident); }
    void SetValue(uint8_t ident, double value) { SetPVReal(ident, value); }
    double Time() const { return GetPVTDateTime(PropTime); }
    void SetTime(double value) { SetPVTDateTime(PropTime, value); }
    double TimeD() const { return GetPVTDateTime(PropTimeD); }
    void SetTimeD(double value) { SetPVTDateTime(PropTimeD, value); }
    // Sets R and the density that goes with it.
    void SetR(double value);
    TGrainReading Reading() const;
    void SetReading(const TGrainReading& reading);
    TWClass_GrainAlluviumAnalysis* Analysis() const;

    // Run-time: the reading's density, (R + 1000) / 1000 to three decimals.
    double FRho = 1;
};

class TWClass_GrainAreometers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainAreometers)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_GrainAreometer* Item(qsizetype index) const;
    TWClass_GrainAreometer* AddReading();
    // Removes every reading without a clock time.
    void RemoveNullAremoeters();
};

class TWClass_GrainAreometerSet : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainAreometerSet)

    enum : uint8_t
    {
        PropAreometerName = 1,
        PropTimeStart = 2,
        PropAreometers = 3,
    };

    void InitProperties() override;

    TWClass_GrainAreometers* Areometers() const;
};

class TWClass_GrainAlluviumConf : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainAlluviumConf)

    enum : uint8_t
    {
        PropGrainConfAreometer = 1,
        PropGrainConfDispersion = 2,
    };

    void InitProperties() override;

    TWClass_GrainConfAreometer* Areometer() const;
    TWClass_GrainConfDispersion* Dispersion() const;
};

enum TMass : uint8_t
{
    dry = 0,
    wet = 1,
    drywet = 2,
    single = 3,
};

class TWClass_GrainAlluviumAnalysis : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainAlluviumAnalysis)

    enum : uint8_t
    {
        PropAreometerSet = 1,
        PropAlluviumConf = 2,
        PropMassType = 3,
        PropSingleProbe = 4,
        PropWetMassCompl1 = 5,
        PropFlask1 = 6,
        PropDryMass1 = 7,
        PropWetMass1 = 8,
        PropWater1 = 9,
        PropDryMassCompl2 = 10,
        PropFlask2 = 11,
        PropWetMassCompl3 = 12,
        PropFlask3 = 13,
        PropMu = 14,
        PropMd = 15,
        PropGrainDensity = 16,
        PropStartTime = 17,
        PropCm = 18,
        PropEqualDin = 19,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 290; }
    void CheckPropertyValues() override;
    void AfterComplete() override;
    void Store(TSWriter& writer) override;
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    double Value(uint8_t ident) const { return GetPVReal(ident); }
    void SetValue(uint8_t ident, double value) { SetPVReal(ident, value); }
    double StartTime() const { return GetPVTDateTime(PropStartTime); }
    void SetStartTime(double value) { SetPVTDateTime(PropStartTime, value); }
    bool SingleProbe() const { return GetPVByte(PropSingleProbe) == 1; }
    void SetSingleProbe(bool value) { SetPVByte(PropSingleProbe, value ? 1 : 0); }
    bool EqualDin() const { return GetPVByte(PropEqualDin) != 0; }
    void SetEqualDin(bool value) { SetPVByte(PropEqualDin, value ? 1 : 0); }

    TWClass_GrainAreometerSet* AreometerSet() const;
    TWClass_GrainAreometers* Areometers() const;
    TWClass_GrainAlluviumConf* AlluviumConf() const;
    TWClass_GrainMain* Main() const;
    bool IsCombined() const;
    // Takes a hydrometer and an agent of the catalogue over as the analysis's own copies.
    void SetConfiguration(const TWClass_GrainConfAreometer* areometer, const TWClass_GrainConfDispersion* dispersion);

    TGrainHydrometer Hydrometer() const;
    TGrainAgentValues Agent() const;
    TGrainHydrometerValues Values() const;
    bool CanCalculate() const;
    // Recomputes every reading.
    void ReCalc();
    // Every reading's clock time from the start and its elapsed time.
    void ReCalcTime();
    // The grain diameter in mm of a reading; raises 5692 for an empty scale interval.
    double CalcDiameter(const TWClass_GrainAreometer& reading) const;
    static double Ct(double temperature) { return GrainCt(temperature); }
    double CalcSquare(double ct, double correctedReading) const;
    // Keeps a reading within the hydrometer's scale; false when it had to be changed. Raises 5692.
    bool CheckinputAreometerReading(TWClass_GrainAreometer& reading) const;

private:
    void AddDefaultReadings();
    // Analyses saved before this class was built hold an empty record.
    TW_EmptyStandInRecord FStandInRecord;
};
