#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_PolyCurve;

// The laboratory's grain-size catalogue: sieve sets, hydrometers, dispersing agents, soil
// classification rules, area curves and default reading times. Analyses copy what they use. The
// catalogue's small item classes are declared together here, each beside its collection.

class TWClass_GrainConfFilter : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfFilter)

    enum : uint8_t
    {
        PropFilterNumber = 1,
        PropFilterDiameter = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    TWVariant GetSortValue() const override;

    uint8_t FilterNumber() const { return GetPVByte(PropFilterNumber); }
    void SetFilterNumber(uint8_t value) { SetPVByte(PropFilterNumber, value); }
    double FilterDiameter() const { return GetPVReal(PropFilterDiameter); }
    void SetFilterDiameter(double value) { SetPVReal(PropFilterDiameter, value); }
};

class TWClass_GrainConfFilters : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfFilters)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 144; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void CheckPropertyValues() override;

    TWClass_GrainConfFilter* Item(qsizetype index) const;
    TWClass_GrainConfFilter* AddFilter(double diameter);
    // Removes every sieve whose mesh equals that of the last sieve kept.
    void RemoveDuplicates();
};

class TWClass_GrainConfFilterSet : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfFilterSet)

    enum : uint8_t
    {
        PropFilterSetName = 1,
        PropFilters = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 288; }
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString FilterSetName() const { return GetPVString(PropFilterSetName); }
    void SetFilterSetName(const QString& value) { SetPVString(PropFilterSetName, value); }
    TWClass_GrainConfFilters* Filters() const;
};

class TWClass_GrainConfFilterSets : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfFilterSets)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 288; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_GrainConfFilterSet* Item(qsizetype index) const;
};

class TWClass_GrainConfAreometer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfAreometer)

    enum : uint8_t
    {
        PropHeightScale = 1,
        PropVolume = 2,
        PropCrossSectionSurface = 3,
        PropHeightBody = 4,
        PropMenKorr = 5,
        PropAreoKorr = 6,
        PropFullKorr = 7,
        PropName = 8,
        PropScale = 9,
        PropHeight1 = 10,
        PropHeight8 = 17,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 290; }
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    double Real(uint8_t ident) const { return GetPVReal(ident); }
    void SetReal(uint8_t ident, double value) { SetPVReal(ident, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
};

class TWClass_GrainConfAreometers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfAreometers)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 290; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_GrainConfAreometer* Item(qsizetype index) const;
};

class TWClass_GrainConfDispersion : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfDispersion)

    enum : uint8_t
    {
        PropName = 1,
        PropToughness = 2,
        PropDensity = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 205; }
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    // Viscosity in Pa s and density in g/cm3, "$T$" standing for the temperature in degrees C.
    QString Toughness() const { return GetPVString(PropToughness); }
    void SetToughness(const QString& value) { SetPVString(PropToughness, value); }
    QString Density() const { return GetPVString(PropDensity); }
    void SetDensity(const QString& value) { SetPVString(PropDensity, value); }
};

class TWClass_GrainConfDispersions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfDispersions)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 205; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_GrainConfDispersion* Item(qsizetype index) const;
};

class TWClass_GrainConfIdentRange : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfIdentRange)

    enum : uint8_t
    {
        PropFromV = 1,
        PropToV = 2,
        PropName = 3,
        PropNameShort = 4,
    };

    void InitProperties() override;

    double FromV() const { return GetPVReal(PropFromV); }
    void SetFromV(double value) { SetPVReal(PropFromV, value); }
    double ToV() const { return GetPVReal(PropToV); }
    void SetToV(double value) { SetPVReal(PropToV, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString NameShort() const { return GetPVString(PropNameShort); }
    void SetNameShort(const QString& value) { SetPVString(PropNameShort, value); }
};

class TWClass_GrainConfIdentRanges : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfIdentRanges)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void CheckPropertyValues() override;

    TWClass_GrainConfIdentRange* Item(qsizetype index) const;
    TWClass_GrainConfIdentRange* AddRange(double from, double to, const QString& name, const QString& nameShort);
};

class TWClass_GrainConfIdent : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfIdent)

    enum : uint8_t
    {
        PropName = 1,
        PropGrainConfIdentRanges = 2,
        PropUpperValue = 3,
        PropUpperSign = 4,
        PropLowerValue = 5,
        PropLowerSign = 6,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 293; }
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    TWClass_GrainConfIdentRanges* Ranges() const;
    int32_t UpperValue() const { return GetPVInt32(PropUpperValue); }
    void SetUpperValue(int32_t value) { SetPVInt32(PropUpperValue, value); }
    QString UpperSign() const { return GetPVString(PropUpperSign); }
    void SetUpperSign(const QString& value) { SetPVString(PropUpperSign, value); }
    int32_t LowerValue() const { return GetPVInt32(PropLowerValue); }
    void SetLowerValue(int32_t value) { SetPVInt32(PropLowerValue, value); }
    QString LowerSign() const { return GetPVString(PropLowerSign); }
    void SetLowerSign(const QString& value) { SetPVString(PropLowerSign, value); }
};

class TWClass_GrainConfIdents : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfIdents)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 292; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_GrainConfIdent* Item(qsizetype index) const;
};

class TWClass_GrainConfArea : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfArea)

    enum : uint8_t
    {
        PropDiameter = 1,
        PropFromA = 2,
        PropToA = 3,
    };

    void InitProperties() override;
    TWVariant GetSortValue() const override;

    double Diameter() const { return GetPVReal(PropDiameter); }
    void SetDiameter(double value) { SetPVReal(PropDiameter, value); }
    double FromA() const { return GetPVReal(PropFromA); }
    void SetFromA(double value) { SetPVReal(PropFromA, value); }
    double ToA() const { return GetPVReal(PropToA); }
    void SetToA(double value) { SetPVReal(PropToA, value); }
};

class TWClass_GrainConfAreas : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfAreas)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void CheckPropertyValues() override;

    TWClass_GrainConfArea* Item(qsizetype index) const;
    TWClass_GrainConfArea* AddArea(double diameter, double from, double to);
};

class TWClass_GrainConfCurveAreas : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfCurveAreas)

    enum : uint8_t
    {
        PropName = 1,
        PropGrainConfAreas = 2,
        PropPolyCurve = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 300; }
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    TWClass_GrainConfAreas* Areas() const;
    TWClass_PolyCurve* PolyCurve() const;
};

class TWClass_GrainConfCurvesAreas : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfCurvesAreas)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 300; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_GrainConfCurveAreas* Item(qsizetype index) const;
};

class TWClass_GrainConfAreometerDefaultTime : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfAreometerDefaultTime)

    enum : uint8_t
    {
        PropDays = 1,
        PropHours = 2,
        PropMinutes = 3,
        PropSeconds = 4,
    };

    void InitProperties() override;
    TWVariant GetSortValue() const override;

    int32_t Days() const { return GetPVInt32(PropDays); }
    int32_t Hours() const { return GetPVInt32(PropHours); }
    int32_t Minutes() const { return GetPVInt32(PropMinutes); }
    int32_t Seconds() const { return GetPVInt32(PropSeconds); }
    // Stores a time as the grid row takes it: hours above 23 become 23, minutes and seconds of 60
    // or more 59.
    void SetTime(int32_t days, int32_t hours, int32_t minutes, int32_t seconds);
    int64_t MakeSeconds() const;
    // The time as a fraction of days.
    double ToDateTime() const { return double(MakeSeconds()) / 86400.0; }
};

class TWClass_GrainConfAreometerDefaultTimes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfAreometerDefaultTimes)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void CheckPropertyValues() override;

    TWClass_GrainConfAreometerDefaultTime* Item(qsizetype index) const;
    TWClass_GrainConfAreometerDefaultTime* AddTime(int32_t days, int32_t hours, int32_t minutes, int32_t seconds);
};

class TWClass_GrainConfAreometerDefaultTimesSet : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfAreometerDefaultTimesSet)

    enum : uint8_t
    {
        PropName = 1,
        PropIsDefault = 2,
        PropGrainConfAreometerDefaultTimes = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 139; }
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    bool IsDefault() const { return GetPVByte(PropIsDefault) == 1; }
    void SetIsDefault(bool value) { SetPVByte(PropIsDefault, value ? 1 : 0); }
    TWClass_GrainConfAreometerDefaultTimes* Times() const;
};

class TWClass_GrainConfAreometerDefaultTimesSets : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfAreometerDefaultTimesSets)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 139; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Never fails: with sets and none the default, the first becomes the default.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    TWClass_GrainConfAreometerDefaultTimesSet* Item(qsizetype index) const;
    TWClass_GrainConfAreometerDefaultTimesSet* GetDefaultSet() const;
    void SetDefaultSet(qsizetype index);
};

class TWClass_GrainConfiguration : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainConfiguration)

    enum : uint8_t
    {
        PropFilterSets = 1,
        PropAreometers = 2,
        PropDispersions = 3,
        PropIdents = 4,
        PropCurvesAreas = 5,
        PropKoehnSets = 6,
        PropAreometerDefaultTimesSets = 7,
    };

    static const TSTMIdf& StreamIdentifier();

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 323; }
    // An older file without header is read with an empty identifier once; every request clears
    // the flag, so the catalogue is always written with its header.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    // Reads a catalogue file: with the "BORLEX-GRAINCONFIG" header as Unicode (a newer version is
    // refused with 1627), without it as the older 8-bit form (the string format is restored on
    // every path). Raises on a damaged file.
    void LoadConfigFile(const QString& fileName);
    // Writes the file with header and Unicode texts, atomically.
    void SaveConfigFile(const QString& fileName);

    TWClass_GrainConfFilterSets* FilterSets() const;
    TWClass_GrainConfAreometers* Areometers() const;
    TWClass_GrainConfDispersions* Dispersions() const;
    TWClass_GrainConfIdents* Idents() const;
    TWClass_GrainConfCurvesAreas* CurvesAreas() const;
    TWClass_GrainConfFilterSets* KoehnSets() const;
    TWClass_GrainConfAreometerDefaultTimesSets* AreometerDefaultTimesSets() const;

    // Run-time: set once the catalogue was read from its file.
    bool LoadedFromFile = false;

private:
    mutable bool FWithOutStreamVersion = false;
};
