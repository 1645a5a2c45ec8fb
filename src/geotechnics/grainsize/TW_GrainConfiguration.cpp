#include "geotechnics/grainsize/TW_GrainConfiguration.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_HeaderedFileLoad.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/formula/TFormulaOperands.h"

#include <QFile>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GrainConfFilter, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfFilters, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfFilterSet, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfFilterSets, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfAreometer, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfAreometers, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfDispersion, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfDispersions, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfIdentRange, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfIdentRanges, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfIdent, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfIdents, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfArea, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfAreas, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfCurveAreas, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfCurvesAreas, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfAreometerDefaultTime, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfAreometerDefaultTimes, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfAreometerDefaultTimesSet, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfAreometerDefaultTimesSets, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainConfiguration, TW_Borlex)

namespace {

// Every collection button but the work button.
void AllButWorkCollection(const TW_MetaClass& entryClass, TCollectionOptions& options)
{
    UGL_AllButtonsCollection(options);
    // The collection frame adds entries of this class.
    options.CollectionClass = &entryClass;
    options.CollectionFrameOption |= TCollectionFrameOption::tcfb_hideworkbutton;
}

bool InsideConfiguration(const TW_Borlex& item)
{
    return item.HasAsParent(TWClass_GrainConfiguration::StaticClass());
}

// A formula of the agent evaluates at 20 degrees.
bool FormulaEvaluates(const QString& formula)
{
    TFormulaOperands operands;
    operands.AddNumber(u"$T$"_s, 20);
    double value = 0;
    return CalculateFormulaValue(formula, value, operands) && std::isfinite(value);
}

QString NameOr(const QString& name, uint16_t textNumber)
{
    return name.isEmpty() ? LocalizedString(textNumber) : name;
}

}

// ---- Sieves

void TWClass_GrainConfFilter::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropFilterNumber);
    InitProperty<TW_PropertyReal>(PropFilterDiameter);
}

QString TWClass_GrainConfFilter::GetUserClassName() const
{
    return LocalizedString(5779);
}

TWVariant TWClass_GrainConfFilter::GetSortValue() const
{
    return TWVariant::FromDouble(FilterDiameter());
}

void TWClass_GrainConfFilters::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainConfFilter::StaticClass());
}

QString TWClass_GrainConfFilters::GetUserClassName() const
{
    return LocalizedString(5778);
}

void TWClass_GrainConfFilters::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options);
    options.MinItemCount = 1;
}

void TWClass_GrainConfFilters::CheckPropertyValues()
{
    if (Count() == 0)
        AddClassToCollection<TWClass_GrainConfFilter>();
}

TWClass_GrainConfFilter* TWClass_GrainConfFilters::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainConfFilter*>(CollectionItemClass(index));
}

TWClass_GrainConfFilter* TWClass_GrainConfFilters::AddFilter(double diameter)
{
    TWClass_GrainConfFilter* filter = AddClassToCollection<TWClass_GrainConfFilter>();
    filter->SetFilterDiameter(diameter);
    return filter;
}

void TWClass_GrainConfFilters::RemoveDuplicates()
{
    if (Count() < 2)
        return;
    double kept = Item(0)->FilterDiameter();
    for (qsizetype i = 1; i < Count();) {
        const double diameter = Item(i)->FilterDiameter();
        if (std::fabs(diameter - kept) <= 1e-9 * std::max({1.0, std::fabs(diameter), std::fabs(kept)}))
            AtFree(i);
        else {
            kept = diameter;
            ++i;
        }
    }
    SetSortIDsByOrder();
}

void TWClass_GrainConfFilterSet::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFilterSetName);
    InitBorlexClass<TWClass_GrainConfFilters>(PropFilters);
}

QString TWClass_GrainConfFilterSet::GetUserClassName() const
{
    return NameOr(FilterSetName(), 5777);
}

bool TWClass_GrainConfFilterSet::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (FilterSetName().isEmpty())
        return validInfo.Refuse(this, 1643);
    return true;
}

TWClass_GrainConfFilters* TWClass_GrainConfFilterSet::Filters() const
{
    return ChildAs<TWClass_GrainConfFilters>(PropFilters);
}

void TWClass_GrainConfFilterSets::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainConfFilterSet::StaticClass());
}

QString TWClass_GrainConfFilterSets::GetUserClassName() const
{
    return LocalizedString(Ident() == TWClass_GrainConfiguration::PropFilterSets ? 5776 : 5374);
}

void TWClass_GrainConfFilterSets::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    AllButWorkCollection(TWClass_GrainConfFilterSet::StaticClass(), options);
}

TWClass_GrainConfFilterSet* TWClass_GrainConfFilterSets::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainConfFilterSet*>(CollectionItemClass(index));
}

// ---- Hydrometers

void TWClass_GrainConfAreometer::InitProperties()
{
    TW_Borlex::InitProperties();
    for (uint8_t ident = PropHeightScale; ident <= PropHeight8; ++ident) {
        if (ident == PropName) {
            InitProperty<TW_PropertyString>(ident);
            continue;
        }
        if (InitProperty<TW_PropertyReal>(ident)) {
            if (ident == PropHeight1)
                SetReal(ident, 0.995);
            else if (ident == PropHeight8)
                SetReal(ident, 1.03);
        }
    }
}

QString TWClass_GrainConfAreometer::GetUserClassName() const
{
    return NameOr(Name(), 5780);
}

bool TWClass_GrainConfAreometer::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (!InsideConfiguration(*this))
        return true;
    if (Real(PropHeightScale) == 0 || Real(PropVolume) == 0 || Real(PropCrossSectionSurface) == 0 ||
        Real(PropHeightBody) == 0)
        return validInfo.Refuse(this, 5791);
    if (Name().isEmpty())
        return validInfo.Refuse(this, 1643);
    if (!(Real(PropHeight8) - Real(PropHeight1) > 0))
        return validInfo.Refuse(this, 5692);
    return true;
}

void TWClass_GrainConfAreometers::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainConfAreometer::StaticClass());
}

QString TWClass_GrainConfAreometers::GetUserClassName() const
{
    return LocalizedString(5780);
}

void TWClass_GrainConfAreometers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    AllButWorkCollection(TWClass_GrainConfAreometer::StaticClass(), options);
}

TWClass_GrainConfAreometer* TWClass_GrainConfAreometers::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainConfAreometer*>(CollectionItemClass(index));
}

// ---- Dispersing agents

void TWClass_GrainConfDispersion::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropToughness);
    InitProperty<TW_PropertyString>(PropDensity);
}

QString TWClass_GrainConfDispersion::GetUserClassName() const
{
    return NameOr(Name(), 5797);
}

bool TWClass_GrainConfDispersion::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (!InsideConfiguration(*this))
        return true;
    if (Name().isEmpty())
        return validInfo.Refuse(this, 1643);
    if (!FormulaEvaluates(Toughness()))
        return validInfo.Refuse(this, 5466);
    if (!FormulaEvaluates(Density()))
        return validInfo.Refuse(this, 5467);
    return true;
}

void TWClass_GrainConfDispersions::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainConfDispersion::StaticClass());
}

QString TWClass_GrainConfDispersions::GetUserClassName() const
{
    return LocalizedString(5797);
}

void TWClass_GrainConfDispersions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    AllButWorkCollection(TWClass_GrainConfDispersion::StaticClass(), options);
}

TWClass_GrainConfDispersion* TWClass_GrainConfDispersions::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainConfDispersion*>(CollectionItemClass(index));
}

// ---- Soil classification rules

void TWClass_GrainConfIdentRange::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropFromV);
    InitProperty<TW_PropertyReal>(PropToV);
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropNameShort);
}

void TWClass_GrainConfIdentRanges::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainConfIdentRange::StaticClass());
}

void TWClass_GrainConfIdentRanges::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options);
    options.MinItemCount = 1;
}

void TWClass_GrainConfIdentRanges::CheckPropertyValues()
{
    if (Count() == 0)
        AddRange(0, 0.002, QString(), u"T"_s);
}

TWClass_GrainConfIdentRange* TWClass_GrainConfIdentRanges::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainConfIdentRange*>(CollectionItemClass(index));
}

TWClass_GrainConfIdentRange* TWClass_GrainConfIdentRanges::AddRange(double from, double to, const QString& name,
                                                                    const QString& nameShort)
{
    TWClass_GrainConfIdentRange* range = AddClassToCollection<TWClass_GrainConfIdentRange>();
    range->SetFromV(from);
    range->SetToV(to);
    range->SetName(name);
    range->SetNameShort(nameShort);
    return range;
}

void TWClass_GrainConfIdent::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitBorlexClass<TWClass_GrainConfIdentRanges>(PropGrainConfIdentRanges);
    InitProperty<TW_PropertyInt32>(PropUpperValue);
    InitProperty<TW_PropertyString>(PropUpperSign);
    InitProperty<TW_PropertyInt32>(PropLowerValue);
    InitProperty<TW_PropertyString>(PropLowerSign);
}

QString TWClass_GrainConfIdent::GetUserClassName() const
{
    return NameOr(Name(), 5336);
}

bool TWClass_GrainConfIdent::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (!InsideConfiguration(*this))
        return true;
    // Every check runs; the last failing one is reported.
    uint16_t failed = 0;
    if (Name().isEmpty())
        failed = 1643;
    const TWClass_GrainConfIdentRanges* ranges = Ranges();
    double previousTo = 0;
    for (qsizetype i = 0; ranges && i < ranges->Count(); ++i) {
        const TWClass_GrainConfIdentRange* range = ranges->Item(i);
        if (range->FromV() < 0 || range->FromV() > 2147483647.0 || range->ToV() < range->FromV())
            failed = 5339;
        if (range->FromV() != previousTo)
            failed = 5341;
        if (range->NameShort().isEmpty())
            failed = 5340;
        previousTo = range->ToV();
    }
    return failed == 0 ? true : validInfo.Refuse(this, failed);
}

TWClass_GrainConfIdentRanges* TWClass_GrainConfIdent::Ranges() const
{
    return ChildAs<TWClass_GrainConfIdentRanges>(PropGrainConfIdentRanges);
}

void TWClass_GrainConfIdents::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainConfIdent::StaticClass());
}

QString TWClass_GrainConfIdents::GetUserClassName() const
{
    return LocalizedString(5335);
}

void TWClass_GrainConfIdents::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    AllButWorkCollection(TWClass_GrainConfIdent::StaticClass(), options);
}

TWClass_GrainConfIdent* TWClass_GrainConfIdents::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainConfIdent*>(CollectionItemClass(index));
}

// ---- Area curves

void TWClass_GrainConfArea::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropDiameter);
    InitProperty<TW_PropertyReal>(PropFromA);
    InitProperty<TW_PropertyReal>(PropToA);
}

TWVariant TWClass_GrainConfArea::GetSortValue() const
{
    return TWVariant::FromDouble(Diameter());
}

void TWClass_GrainConfAreas::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainConfArea::StaticClass());
}

void TWClass_GrainConfAreas::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options);
    options.MinItemCount = 1;
}

void TWClass_GrainConfAreas::CheckPropertyValues()
{
    if (Count() == 0)
        AddArea(63, 0, 100);
}

TWClass_GrainConfArea* TWClass_GrainConfAreas::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainConfArea*>(CollectionItemClass(index));
}

TWClass_GrainConfArea* TWClass_GrainConfAreas::AddArea(double diameter, double from, double to)
{
    TWClass_GrainConfArea* area = AddClassToCollection<TWClass_GrainConfArea>();
    area->SetDiameter(diameter);
    area->SetFromA(from);
    area->SetToA(to);
    return area;
}

void TWClass_GrainConfCurveAreas::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitBorlexClass<TWClass_GrainConfAreas>(PropGrainConfAreas);
    InitBorlexClass<TWClass_PolyCurve>(PropPolyCurve);
}

QString TWClass_GrainConfCurveAreas::GetUserClassName() const
{
    return NameOr(Name(), 5363);
}

bool TWClass_GrainConfCurveAreas::ClassIsValid(TTW_ValidInfo& validInfo)
{
    TWClass_GrainConfAreas* areas = Areas();
    const qsizetype count = areas ? areas->Count() : 0;
    if (count > 1) {
        std::vector<std::unique_ptr<TW_Object>> points;
        while (areas->Count() > 0)
            points.push_back(areas->AtDelete(0));
        std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
            return static_cast<const TWClass_GrainConfArea*>(a.get())->Diameter() <
                   static_cast<const TWClass_GrainConfArea*>(b.get())->Diameter();
        });
        for (auto& point : points)
            areas->Insert(std::move(point));
        areas->SetSortIDsByOrder();
    }
    if (Name().isEmpty() && count != 1)
        return validInfo.Refuse(this, 1643);
    return true;
}

TWClass_GrainConfAreas* TWClass_GrainConfCurveAreas::Areas() const
{
    return ChildAs<TWClass_GrainConfAreas>(PropGrainConfAreas);
}

TWClass_PolyCurve* TWClass_GrainConfCurveAreas::PolyCurve() const
{
    return ChildAs<TWClass_PolyCurve>(PropPolyCurve);
}

void TWClass_GrainConfCurvesAreas::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainConfCurveAreas::StaticClass());
}

QString TWClass_GrainConfCurvesAreas::GetUserClassName() const
{
    return LocalizedString(5363);
}

void TWClass_GrainConfCurvesAreas::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    AllButWorkCollection(TWClass_GrainConfCurveAreas::StaticClass(), options);
}

TWClass_GrainConfCurveAreas* TWClass_GrainConfCurvesAreas::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainConfCurveAreas*>(CollectionItemClass(index));
}

// ---- Default reading times

void TWClass_GrainConfAreometerDefaultTime::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropDays);
    InitProperty<TW_PropertyInt32>(PropHours);
    InitProperty<TW_PropertyInt32>(PropMinutes);
    InitProperty<TW_PropertyInt32>(PropSeconds);
}

TWVariant TWClass_GrainConfAreometerDefaultTime::GetSortValue() const
{
    return TWVariant::FromDouble(ToDateTime());
}

void TWClass_GrainConfAreometerDefaultTime::SetTime(int32_t days, int32_t hours, int32_t minutes, int32_t seconds)
{
    SetPVInt32(PropDays, days);
    SetPVInt32(PropHours, std::min(hours, 23));
    SetPVInt32(PropMinutes, std::min(minutes, 59));
    SetPVInt32(PropSeconds, std::min(seconds, 59));
}

int64_t TWClass_GrainConfAreometerDefaultTime::MakeSeconds() const
{
    return int64_t(Seconds()) + 60 * int64_t(Minutes()) + 3600 * int64_t(Hours()) + 86400 * int64_t(Days());
}

void TWClass_GrainConfAreometerDefaultTimes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainConfAreometerDefaultTime::StaticClass());
}

void TWClass_GrainConfAreometerDefaultTimes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption |= TCollectionFrameOption::tcfb_allbuttons;
}

void TWClass_GrainConfAreometerDefaultTimes::CheckPropertyValues()
{
    if (Count() == 0)
        AddClassToCollection<TWClass_GrainConfAreometerDefaultTime>();
}

TWClass_GrainConfAreometerDefaultTime* TWClass_GrainConfAreometerDefaultTimes::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainConfAreometerDefaultTime*>(CollectionItemClass(index));
}

TWClass_GrainConfAreometerDefaultTime* TWClass_GrainConfAreometerDefaultTimes::AddTime(int32_t days, int32_t hours,
                                                                                      int32_t minutes, int32_t seconds)
{
    TWClass_GrainConfAreometerDefaultTime* time = AddClassToCollection<TWClass_GrainConfAreometerDefaultTime>();
    time->SetTime(days, hours, minutes, seconds);
    return time;
}

void TWClass_GrainConfAreometerDefaultTimesSet::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyByte>(PropIsDefault);
    InitBorlexClass<TWClass_GrainConfAreometerDefaultTimes>(PropGrainConfAreometerDefaultTimes);
}

QString TWClass_GrainConfAreometerDefaultTimesSet::GetUserClassName() const
{
    return NameOr(Name(), 5456);
}

bool TWClass_GrainConfAreometerDefaultTimesSet::ClassIsValid(TTW_ValidInfo& validInfo)
{
    const TWClass_GrainConfAreometerDefaultTimes* times = Times();
    for (qsizetype i = 1; times && i < times->Count(); ++i)
        if (times->Item(i)->MakeSeconds() < times->Item(i - 1)->MakeSeconds())
            return validInfo.Refuse(this, 5446);
    return true;
}

TWClass_GrainConfAreometerDefaultTimes* TWClass_GrainConfAreometerDefaultTimesSet::Times() const
{
    return ChildAs<TWClass_GrainConfAreometerDefaultTimes>(PropGrainConfAreometerDefaultTimes);
}

void TWClass_GrainConfAreometerDefaultTimesSets::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainConfAreometerDefaultTimesSet::StaticClass());
}

QString TWClass_GrainConfAreometerDefaultTimesSets::GetUserClassName() const
{
    return LocalizedString(5456);
}

void TWClass_GrainConfAreometerDefaultTimesSets::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    AllButWorkCollection(TWClass_GrainConfAreometerDefaultTimesSet::StaticClass(), options);
}

bool TWClass_GrainConfAreometerDefaultTimesSets::ClassIsValid(TTW_ValidInfo& /*validInfo*/)
{
    if (Count() > 0 && !GetDefaultSet())
        SetDefaultSet(0);
    return true;
}

TWClass_GrainConfAreometerDefaultTimesSet* TWClass_GrainConfAreometerDefaultTimesSets::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainConfAreometerDefaultTimesSet*>(CollectionItemClass(index));
}

TWClass_GrainConfAreometerDefaultTimesSet* TWClass_GrainConfAreometerDefaultTimesSets::GetDefaultSet() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (Item(i)->IsDefault())
            return Item(i);
    return nullptr;
}

void TWClass_GrainConfAreometerDefaultTimesSets::SetDefaultSet(qsizetype index)
{
    for (qsizetype i = 0; i < Count(); ++i)
        Item(i)->SetIsDefault(i == index);
}

// ---- The catalogue

const TSTMIdf& TWClass_GrainConfiguration::StreamIdentifier()
{
    static const TSTMIdf identifier = TSTMIdf::Make(u"BORLEX-GRAINCONFIG"_s, 1, 0);
    return identifier;
}

void TWClass_GrainConfiguration::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GrainConfFilterSets>(PropFilterSets, 4);
    InitBorlexClass<TWClass_GrainConfAreometers>(PropAreometers, 1);
    InitBorlexClass<TWClass_GrainConfDispersions>(PropDispersions, 3);
    InitBorlexClass<TWClass_GrainConfIdents>(PropIdents, 6);
    InitBorlexClass<TWClass_GrainConfCurvesAreas>(PropCurvesAreas, 7);
    InitBorlexClass<TWClass_GrainConfFilterSets>(PropKoehnSets, 5);
    InitBorlexClass<TWClass_GrainConfAreometerDefaultTimesSets>(PropAreometerDefaultTimesSets, 2);
}

QString TWClass_GrainConfiguration::GetUserClassName() const
{
    return LocalizedString(5775);
}

TSTMIdf TWClass_GrainConfiguration::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = 0;
    const bool withoutHeader = FWithOutStreamVersion;
    FWithOutStreamVersion = false;
    return withoutHeader ? TSTMIdf() : StreamIdentifier();
}

void TWClass_GrainConfiguration::LoadConfigFile(const QString& fileName)
{
    if (!QFile::exists(fileName))
        throw EBorlexError::CreateResFmt(5811, {fileName});
    LoadHeaderedOrOlderFile(*this, fileName, StreamIdentifier(), FWithOutStreamVersion);
    LoadedFromFile = true;
}

void TWClass_GrainConfiguration::SaveConfigFile(const QString& fileName)
{
    FWithOutStreamVersion = false;
    SaveBorlexClassToFile(fileName);
}

TWClass_GrainConfFilterSets* TWClass_GrainConfiguration::FilterSets() const
{
    return ChildAs<TWClass_GrainConfFilterSets>(PropFilterSets);
}

TWClass_GrainConfAreometers* TWClass_GrainConfiguration::Areometers() const
{
    return ChildAs<TWClass_GrainConfAreometers>(PropAreometers);
}

TWClass_GrainConfDispersions* TWClass_GrainConfiguration::Dispersions() const
{
    return ChildAs<TWClass_GrainConfDispersions>(PropDispersions);
}

TWClass_GrainConfIdents* TWClass_GrainConfiguration::Idents() const
{
    return ChildAs<TWClass_GrainConfIdents>(PropIdents);
}

TWClass_GrainConfCurvesAreas* TWClass_GrainConfiguration::CurvesAreas() const
{
    return ChildAs<TWClass_GrainConfCurvesAreas>(PropCurvesAreas);
}

TWClass_GrainConfFilterSets* TWClass_GrainConfiguration::KoehnSets() const
{
    return ChildAs<TWClass_GrainConfFilterSets>(PropKoehnSets);
}

TWClass_GrainConfAreometerDefaultTimesSets* TWClass_GrainConfiguration::AreometerDefaultTimesSets() const
{
    return ChildAs<TWClass_GrainConfAreometerDefaultTimesSets>(PropAreometerDefaultTimesSets);
}
