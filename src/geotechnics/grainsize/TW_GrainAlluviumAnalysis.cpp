#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "schema/tables/TW_Record.h"

#include <cmath>

BORLEX_CLASS_IMPL(TWClass_GrainAreometer, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainAreometers, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainAreometerSet, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainAlluviumConf, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainAlluviumAnalysis, TW_Borlex)

namespace {

double DensityOfReading(double r)
{
    return std::round((r + 1000) / 1000 * 1000) / 1000;
}

}

// ---- One reading

void TWClass_GrainAreometer::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropR);
    InitProperty<TW_PropertyReal>(PropDiameter);
    InitProperty<TW_PropertyDateTime>(PropTime);
    InitProperty<TW_PropertyReal>(PropT);
    InitProperty<TW_PropertyReal>(PropPassPercent);
    InitProperty<TW_PropertyDateTime>(PropTimeD);
    InitProperty<TW_PropertyReal>(PropPassPercentAll);
    InitProperty<TW_PropertyReal>(PropSingleRemainderPercent);
}

void TWClass_GrainAreometer::CheckPropertyValues()
{
    FRho = DensityOfReading(Value(PropR));
}

TWVariant TWClass_GrainAreometer::GetSortValue() const
{
    return TWVariant::FromDouble(TimeD());
}

void TWClass_GrainAreometer::CollectionItemToRecord(TWClass_Record* record)
{
    const TWClass_GrainAlluviumAnalysis* analysis = Analysis();
    if (!record || !analysis)
        return;
    const double r = Value(PropR);
    const double corrected = r + analysis->Hydrometer().FullKorr;
    const double ct = TWClass_GrainAlluviumAnalysis::Ct(Value(PropT));
    record->SetValueTimeStamp(0, Time());
    record->SetValue(1, FormatDurationBetween(Time(), analysis->StartTime()));
    const double numbers[] = {FRho, r, corrected, Value(PropDiameter), Value(PropT), ct, r + ct,
                              Value(PropPassPercent), Value(PropPassPercentAll)};
    for (qsizetype field = 2; field <= 10; ++field)
        record->SetValue(field, Ext_FloatToStrDot(numbers[field - 2]));
}

void TWClass_GrainAreometer::SetR(double value)
{
    SetValue(PropR, value);
    FRho = DensityOfReading(value);
}

TGrainReading TWClass_GrainAreometer::Reading() const
{
    TGrainReading reading;
    reading.R = Value(PropR);
    reading.TimeD = TimeD();
    reading.T = Value(PropT);
    reading.Diameter = Value(PropDiameter);
    reading.PassPercent = Value(PropPassPercent);
    reading.PassPercentAll = Value(PropPassPercentAll);
    reading.SingleRemainderPercent = Value(PropSingleRemainderPercent);
    return reading;
}

void TWClass_GrainAreometer::SetReading(const TGrainReading& reading)
{
    // Only the computed values are written, and only when they changed: an untouched reading keeps its bytes.
    const std::pair<uint8_t, double> values[] = {{PropDiameter, reading.Diameter},
                                                 {PropPassPercent, reading.PassPercent},
                                                 {PropPassPercentAll, reading.PassPercentAll},
                                                 {PropSingleRemainderPercent, reading.SingleRemainderPercent}};
    for (const auto& [ident, value] : values)
        if (Value(ident) != value)
            SetValue(ident, value);
}

TWClass_GrainAlluviumAnalysis* TWClass_GrainAreometer::Analysis() const
{
    return UGL_FindParent<TWClass_GrainAlluviumAnalysis>(this);
}

void TWClass_GrainAreometers::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainAreometer::StaticClass());
}

QString TWClass_GrainAreometers::GetUserClassName() const
{
    return LocalizedString(5795);
}

void TWClass_GrainAreometers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, 5795);
    options.MinItemCount = 1;
}

TWClass_GrainAreometer* TWClass_GrainAreometers::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainAreometer*>(CollectionItemClass(index));
}

TWClass_GrainAreometer* TWClass_GrainAreometers::AddReading()
{
    TWClass_GrainAreometer* reading = AddClassToCollection<TWClass_GrainAreometer>();
    reading->CheckPropertyValues();
    return reading;
}

void TWClass_GrainAreometers::RemoveNullAremoeters()
{
    for (qsizetype i = Count(); i-- > 0;)
        if (Item(i)->Time() == 0)
            AtFree(i);
}

void TWClass_GrainAreometerSet::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropAreometerName);
    InitProperty<TW_PropertyTime>(PropTimeStart);
    InitBorlexClass<TWClass_GrainAreometers>(PropAreometers);
}

TWClass_GrainAreometers* TWClass_GrainAreometerSet::Areometers() const
{
    return ChildAs<TWClass_GrainAreometers>(PropAreometers);
}

void TWClass_GrainAlluviumConf::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GrainConfAreometer>(PropGrainConfAreometer);
    InitBorlexClass<TWClass_GrainConfDispersion>(PropGrainConfDispersion);
}

TWClass_GrainConfAreometer* TWClass_GrainAlluviumConf::Areometer() const
{
    return ChildAs<TWClass_GrainConfAreometer>(PropGrainConfAreometer);
}

TWClass_GrainConfDispersion* TWClass_GrainAlluviumConf::Dispersion() const
{
    return ChildAs<TWClass_GrainConfDispersion>(PropGrainConfDispersion);
}

// ---- The hydrometer analysis

void TWClass_GrainAlluviumAnalysis::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GrainAreometerSet>(PropAreometerSet);
    InitBorlexClass<TWClass_GrainAlluviumConf>(PropAlluviumConf);
    InitProperty<TW_PropertyByte>(PropMassType);
    InitProperty<TW_PropertyByte>(PropSingleProbe);
    for (uint8_t ident = PropWetMassCompl1; ident <= PropGrainDensity; ++ident)
        InitProperty<TW_PropertyReal>(ident);
    if (InitProperty<TW_PropertyDateTime>(PropStartTime))
        SetStartTime(std::trunc(Ext_NowDateTime() * 1440) / 1440);
    InitProperty<TW_PropertyReal>(PropCm);
    if (InitProperty<TW_PropertyByte>(PropEqualDin))
        SetEqualDin(true);
}

QString TWClass_GrainAlluviumAnalysis::GetUserClassName() const
{
    return LocalizedString(5795);
}

void TWClass_GrainAlluviumAnalysis::CheckPropertyValues()
{
    TWClass_GrainAreometers* readings = Areometers();
    if (readings && readings->Count() == 0)
        AddDefaultReadings();
    if (TWClass_GrainConfAreometer* areometer = AlluviumConf() ? AlluviumConf()->Areometer() : nullptr) {
        if (areometer->Real(TWClass_GrainConfAreometer::PropHeight8) -
                areometer->Real(TWClass_GrainConfAreometer::PropHeight1) ==
            0) {
            areometer->SetReal(TWClass_GrainConfAreometer::PropHeight1, 0.995);
            areometer->SetReal(TWClass_GrainConfAreometer::PropHeight8, 1.03);
        }
    }
}

void TWClass_GrainAlluviumAnalysis::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FStandInRecord.Declared(*this);
}

void TWClass_GrainAlluviumAnalysis::Store(TSWriter& writer)
{
    if (!FStandInRecord.StoreKept(*this, writer))
        TW_Borlex::Store(writer);
}

void TWClass_GrainAlluviumAnalysis::AddDefaultReadings()
{
    TWClass_GrainAreometers* readings = Areometers();
    const TWClass_GrainConfiguration& configuration = SharedGrainConfiguration();
    const TWClass_GrainConfAreometerDefaultTimesSets* sets =
        configuration.LoadedFromFile ? configuration.AreometerDefaultTimesSets() : nullptr;
    const TWClass_GrainConfAreometerDefaultTimesSet* set = sets ? sets->GetDefaultSet() : nullptr;
    const TWClass_GrainConfAreometerDefaultTimes* times = set ? set->Times() : nullptr;
    if (!times || times->Count() == 0) {
        readings->AddReading();
        return;
    }
    for (qsizetype i = 0; i < times->Count(); ++i) {
        const TWClass_GrainConfAreometerDefaultTime* time = times->Item(i);
        TWClass_GrainAreometer* reading = readings->AddReading();
        reading->SetTime(StartTime() + double(time->MakeSeconds()) / 86400.0);
        reading->SetTimeD(time->ToDateTime());
    }
}

bool TWClass_GrainAlluviumAnalysis::ClassIsValid(TTW_ValidInfo& validInfo)
{
    const TWClass_GrainMain* main = Main();
    if (!main || (main->AnalysisType() != an_Areometer && main->AnalysisType() != an_Combined) || main->Koehn() == 1)
        return true;
    const TWClass_GrainAlluviumConf* conf = AlluviumConf();
    if (!conf || !conf->Dispersion() || conf->Dispersion()->Name().isEmpty())
        return validInfo.Refuse(this, 5465);
    if (!conf->Areometer() || conf->Areometer()->Name().isEmpty())
        return validInfo.Refuse(this, 5366);
    if (Value(PropGrainDensity) == 0)
        return validInfo.Refuse(this, 5333);
    if (Value(PropMd) < 0)
        return validInfo.Refuse(this, 5430);
    const TWClass_GrainAreometers* readings = Areometers();
    for (qsizetype i = 0; readings && i < readings->Count(); ++i) {
        const TWClass_GrainAreometer* reading = readings->Item(i);
        const double previousTime = i == 0 ? 0 : readings->Item(i - 1)->TimeD();
        if (!(reading->TimeD() > previousTime))
            return validInfo.Refuse(this, 5331);
        if (i > 0 && reading->Value(TWClass_GrainAreometer::PropR) >
                         readings->Item(i - 1)->Value(TWClass_GrainAreometer::PropR))
            return validInfo.Refuse(this, 5332);
    }
    return true;
}

TWClass_GrainAreometerSet* TWClass_GrainAlluviumAnalysis::AreometerSet() const
{
    return ChildAs<TWClass_GrainAreometerSet>(PropAreometerSet);
}

TWClass_GrainAreometers* TWClass_GrainAlluviumAnalysis::Areometers() const
{
    const TWClass_GrainAreometerSet* set = AreometerSet();
    return set ? set->Areometers() : nullptr;
}

TWClass_GrainAlluviumConf* TWClass_GrainAlluviumAnalysis::AlluviumConf() const
{
    return ChildAs<TWClass_GrainAlluviumConf>(PropAlluviumConf);
}

TWClass_GrainMain* TWClass_GrainAlluviumAnalysis::Main() const
{
    return dynamic_cast<TWClass_GrainMain*>(ParentBorlex());
}

bool TWClass_GrainAlluviumAnalysis::IsCombined() const
{
    const TWClass_GrainMain* main = Main();
    return main && main->AnalysisType() == an_Combined;
}

void TWClass_GrainAlluviumAnalysis::SetConfiguration(const TWClass_GrainConfAreometer* areometer,
                                                     const TWClass_GrainConfDispersion* dispersion)
{
    TWClass_GrainAlluviumConf* conf = AlluviumConf();
    if (!conf)
        return;
    if (areometer && conf->Areometer()) {
        conf->Areometer()->AssignClass(areometer);
        if (AreometerSet())
            AreometerSet()->SetPVString(TWClass_GrainAreometerSet::PropAreometerName, areometer->Name());
    }
    if (dispersion && conf->Dispersion())
        conf->Dispersion()->AssignClass(dispersion);
}

TGrainHydrometer TWClass_GrainAlluviumAnalysis::Hydrometer() const
{
    TGrainHydrometer hydrometer;
    const TWClass_GrainConfAreometer* areometer = AlluviumConf() ? AlluviumConf()->Areometer() : nullptr;
    if (!areometer)
        return hydrometer;
    hydrometer.HeightScale = areometer->Real(TWClass_GrainConfAreometer::PropHeightScale);
    hydrometer.Volume = areometer->Real(TWClass_GrainConfAreometer::PropVolume);
    hydrometer.CrossSectionSurface = areometer->Real(TWClass_GrainConfAreometer::PropCrossSectionSurface);
    hydrometer.HeightBody = areometer->Real(TWClass_GrainConfAreometer::PropHeightBody);
    hydrometer.FullKorr = areometer->Real(TWClass_GrainConfAreometer::PropFullKorr);
    hydrometer.Scale = areometer->Real(TWClass_GrainConfAreometer::PropScale);
    hydrometer.Height1 = areometer->Real(TWClass_GrainConfAreometer::PropHeight1);
    hydrometer.Height8 = areometer->Real(TWClass_GrainConfAreometer::PropHeight8);
    return hydrometer;
}

TGrainAgentValues TWClass_GrainAlluviumAnalysis::Agent() const
{
    const TWClass_GrainConfDispersion* dispersion = AlluviumConf() ? AlluviumConf()->Dispersion() : nullptr;
    if (!dispersion)
        return {};
    return GrainAgentFromFormulas(dispersion->Toughness(), dispersion->Density());
}

TGrainHydrometerValues TWClass_GrainAlluviumAnalysis::Values() const
{
    TGrainHydrometerValues values;
    values.Mu = Value(PropMu);
    values.Md = Value(PropMd);
    values.GrainDensity = Value(PropGrainDensity);
    const TWClass_GrainAlluviumConf* conf = AlluviumConf();
    values.HasAgent = conf && conf->Dispersion() && !conf->Dispersion()->Name().isEmpty();
    values.HasHydrometer = conf && conf->Areometer() && !conf->Areometer()->Name().isEmpty();
    values.Hydrometer = Hydrometer();
    if (const TWClass_GrainAreometers* readings = Areometers())
        for (qsizetype i = 0; i < readings->Count(); ++i)
            values.Readings.push_back(readings->Item(i)->Reading());
    return values;
}

bool TWClass_GrainAlluviumAnalysis::CanCalculate() const
{
    return GrainHydrometerCanCalculate(Values());
}

void TWClass_GrainAlluviumAnalysis::ReCalc()
{
    TGrainHydrometerValues values = Values();
    if (!GrainHydrometerCanCalculate(values))
        return;
    TGrainHydrometerJoin join;
    join.Combined = IsCombined();
    join.SingleProbe = SingleProbe();
    join.EqualDin = EqualDin();
    if (const TWClass_GrainMain* main = Main()) {
        if (const TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis()) {
            join.SievePortionWeight = sieves->Value(TWClass_GrainFilterAnalysis::PropPortionWeight);
            join.SieveProbeWeight = sieves->Value(TWClass_GrainFilterAnalysis::PropProbeWeight);
            // The finest sieve is the one above the pan.
            const TWClass_GrainFilters* filters = sieves->Filters();
            if (filters && filters->Count() >= 2)
                join.FinestSievePass =
                    filters->Item(filters->Count() - 2)->Value(TWClass_GrainFilter::PropPassPercent);
        }
        join.PreSieveFactor = main->PreSieveFactor();
    }
    GrainRecalcReadings(values, Agent(), join);
    TWClass_GrainAreometers* readings = Areometers();
    for (qsizetype i = 0; i < readings->Count() && size_t(i) < values.Readings.size(); ++i)
        readings->Item(i)->SetReading(values.Readings[size_t(i)]);
}

void TWClass_GrainAlluviumAnalysis::ReCalcTime()
{
    TWClass_GrainAreometers* readings = Areometers();
    for (qsizetype i = 0; readings && i < readings->Count(); ++i)
        readings->Item(i)->SetTime(StartTime() + readings->Item(i)->TimeD());
}

double TWClass_GrainAlluviumAnalysis::CalcDiameter(const TWClass_GrainAreometer& reading) const
{
    return GrainReadingDiameter(Hydrometer(), Agent(), Value(PropGrainDensity), reading.Reading());
}

double TWClass_GrainAlluviumAnalysis::CalcSquare(double ct, double correctedReading) const
{
    return GrainCalcSquare(Value(PropMu), ct, correctedReading);
}

bool TWClass_GrainAlluviumAnalysis::CheckinputAreometerReading(TWClass_GrainAreometer& reading) const
{
    if (!AlluviumConf() || !AlluviumConf()->Areometer())
        return true;
    double r = reading.Value(TWClass_GrainAreometer::PropR);
    double rho = reading.FRho;
    const bool kept = GrainCheckReading(Hydrometer(), r, rho);
    if (r != reading.Value(TWClass_GrainAreometer::PropR))
        reading.SetValue(TWClass_GrainAreometer::PropR, r);
    reading.FRho = rho;
    return kept;
}
