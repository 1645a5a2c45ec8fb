#include "geotechnics/grainsize/TW_GrainAnalysis.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_NumberPictures.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GrainFilter, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainFilters, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainFilterSet, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainFilterAnalysis, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainKoehnAnalysis, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainPortion, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainAddon, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainChartSetup, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainCalcs, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_GrainMain, TW_Borlex)

// ---- Sieves of an analysis

void TWClass_GrainFilter::InitProperties()
{
    TW_Borlex::InitProperties();
    for (uint8_t ident = PropRemainder; ident <= PropPassPercentAll; ++ident)
        InitProperty<TW_PropertyReal>(ident);
}

TWVariant TWClass_GrainFilter::GetSortValue() const
{
    return TWVariant::FromDouble(Value(PropDiameter));
}

TGrainSieveRow TWClass_GrainFilter::Row() const
{
    TGrainSieveRow row;
    row.Diameter = Value(PropDiameter);
    row.Remainder = Value(PropRemainder);
    row.RemainderPercent = Value(PropRemainderPercent);
    row.PassPercent = Value(PropPassPercent);
    row.RemainderSum = Value(PropRemainderSum);
    row.SingleRemainderPercent = Value(PropSingleRemainderPercent);
    row.PassPercentAll = Value(PropPassPercentAll);
    return row;
}

void TWClass_GrainFilter::SetRow(const TGrainSieveRow& row)
{
    // Only what the recalculation computes is written back: an entry it leaves alone keeps its bytes.
    const std::pair<uint8_t, double> values[] = {
        {PropRemainderPercent, row.RemainderPercent}, {PropPassPercent, row.PassPercent},
        {PropRemainderSum, row.RemainderSum}, {PropSingleRemainderPercent, row.SingleRemainderPercent},
        {PropPassPercentAll, row.PassPercentAll}};
    for (const auto& [ident, value] : values)
        if (Value(ident) != value)
            SetValue(ident, value);
}

void TWClass_GrainFilters::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrainFilter::StaticClass());
}

QString TWClass_GrainFilters::GetUserClassName() const
{
    return LocalizedString(5794);
}

void TWClass_GrainFilters::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, 5778);
}

TWClass_GrainFilter* TWClass_GrainFilters::Item(qsizetype index) const
{
    return static_cast<TWClass_GrainFilter*>(CollectionItemClass(index));
}

TWClass_GrainFilter* TWClass_GrainFilters::AddFilter(double diameter, double remainder)
{
    TWClass_GrainFilter* filter = AddClassToCollection<TWClass_GrainFilter>();
    filter->SetValue(TWClass_GrainFilter::PropDiameter, diameter);
    filter->SetValue(TWClass_GrainFilter::PropRemainder, remainder);
    return filter;
}

std::vector<TGrainSieveRow> TWClass_GrainFilters::Rows() const
{
    std::vector<TGrainSieveRow> rows;
    for (qsizetype i = 0; i < Count(); ++i)
        rows.push_back(Item(i)->Row());
    return rows;
}

void TWClass_GrainFilters::SetRows(const std::vector<TGrainSieveRow>& rows)
{
    for (qsizetype i = 0; i < Count() && size_t(i) < rows.size(); ++i)
        Item(i)->SetRow(rows[size_t(i)]);
}

void TWClass_GrainFilterSet::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFilterSetName);
    InitBorlexClass<TWClass_GrainFilters>(PropFilters);
}

TWClass_GrainFilters* TWClass_GrainFilterSet::Filters() const
{
    return ChildAs<TWClass_GrainFilters>(PropFilters);
}

// ---- Sieve analysis and pre-sieving

void TWClass_GrainFilterAnalysis::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropNetWeight);
    InitProperty<TW_PropertyReal>(PropPortionWeight);
    InitBorlexClass<TWClass_GrainFilterSet>(PropFilterSet);
    InitProperty<TW_PropertyReal>(PropWetWeight);
    InitProperty<TW_PropertyReal>(PropWetPercent);
    InitProperty<TW_PropertyReal>(PropProbeWeight);
    InitProperty<TW_PropertyReal>(PropRemainder);
    InitProperty<TW_PropertyReal>(PropLoss);
    if (InitProperty<TW_PropertyReal>(PropLargestGrain))
        SetValue(PropLargestGrain, 10000);
}

QString TWClass_GrainFilterAnalysis::GetUserClassName() const
{
    return LocalizedString(Ident() == TWClass_GrainMain::PropFilterAnalysis ? 5794 : 5695);
}

TWClass_GrainFilterSet* TWClass_GrainFilterAnalysis::FilterSet() const
{
    return ChildAs<TWClass_GrainFilterSet>(PropFilterSet);
}

TWClass_GrainFilters* TWClass_GrainFilterAnalysis::Filters() const
{
    const TWClass_GrainFilterSet* set = FilterSet();
    return set ? set->Filters() : nullptr;
}

TWClass_GrainMain* TWClass_GrainFilterAnalysis::Main() const
{
    return dynamic_cast<TWClass_GrainMain*>(ParentBorlex());
}

bool TWClass_GrainFilterAnalysis::IsPreSieving() const
{
    return Main() && Ident() == TWClass_GrainMain::PropPreFilterAnalysis;
}

TGrainSieveValues TWClass_GrainFilterAnalysis::Values() const
{
    TGrainSieveValues values;
    values.NetWeight = Value(PropNetWeight);
    values.PortionWeight = Value(PropPortionWeight);
    values.ProbeWeight = Value(PropProbeWeight);
    values.Remainder = Value(PropRemainder);
    values.LargestGrain = Value(PropLargestGrain);
    if (const TWClass_GrainFilters* filters = Filters())
        values.Rows = filters->Rows();
    return values;
}

void TWClass_GrainFilterAnalysis::SetValues(const TGrainSieveValues& values)
{
    const std::pair<uint8_t, double> stored[] = {{PropPortionWeight, values.PortionWeight},
                                                 {PropRemainder, values.Remainder},
                                                 {PropLargestGrain, values.LargestGrain}};
    for (const auto& [ident, value] : stored)
        if (Value(ident) != value)
            SetValue(ident, value);
    if (TWClass_GrainFilters* filters = Filters())
        filters->SetRows(values.Rows);
}

void TWClass_GrainFilterAnalysis::RecalcFilterData()
{
    TWClass_GrainMain* main = Main();
    if (!main || !main->FilterAnalysis())
        return;
    TGrainSieveValues values = Values();
    if (values.Rows.size() < 2)
        return;
    const bool preSieving = IsPreSieving();
    GrainRecalcSieves(values, preSieving ? std::nullopt : main->PreSieveFactor());
    SetValues(values);
    if (preSieving)
        main->FilterAnalysis()->RecalcFilterData();
}

double TWClass_GrainFilterAnalysis::CalcDg()
{
    RecalcFilterData();
    const TGrainSieveValues values = Values();
    if (values.Rows.size() < 2)
        return 0;
    if (GrainDgSeriesFailure(values.Rows) >= 0 &&
        MessageDialogRes(5682, 2787, TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return 0;
    return GrainDgOfSieves(values.Rows);
}

bool TWClass_GrainFilterAnalysis::ClassIsValid(TTW_ValidInfo& validInfo)
{
    const TWClass_GrainMain* main = Main();
    if (!main || main->AnalysisType() != an_Filter || !main->PreSieve())
        return true;
    const TGrainSieveValues values = Values();
    if (values.Rows.empty())
        return validInfo.Refuse(this, 5367);
    for (size_t i = 1; i < values.Rows.size(); ++i)
        if (values.Rows[i].RemainderSum < values.Rows[i - 1].RemainderSum)
            return validInfo.Refuse(this, 5354);
    if (values.Rows.back().RemainderSum > values.NetWeight)
        return validInfo.Refuse(this, 5353);
    return true;
}

// ---- Koehn analysis

void TWClass_GrainKoehnAnalysis::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropNetWeight);
    InitProperty<TW_PropertyReal>(PropDispWeight);
    InitBorlexClass<TWClass_GrainFilterSet>(PropFilterSet);
    InitProperty<TW_PropertyReal>(PropKoehnPercent);
}

QString TWClass_GrainKoehnAnalysis::GetUserClassName() const
{
    return LocalizedString(5369);
}

void TWClass_GrainKoehnAnalysis::CheckPropertyValues()
{
    if (Value(PropKoehnPercent) == 0)
        SetValue(PropKoehnPercent, 1);
}

TWClass_GrainFilters* TWClass_GrainKoehnAnalysis::Filters() const
{
    const TWClass_GrainFilterSet* set = ChildAs<TWClass_GrainFilterSet>(PropFilterSet);
    return set ? set->Filters() : nullptr;
}

void TWClass_GrainKoehnAnalysis::Recalc()
{
    TWClass_GrainFilters* filters = Filters();
    if (!filters || filters->Count() < 2)
        return;
    std::vector<TGrainSieveRow> rows = filters->Rows();
    GrainRecalcKoehn(Value(PropNetWeight), rows);
    filters->SetRows(rows);
}

// ---- Fine fraction, additional information, chart setup

void TWClass_GrainPortion::InitProperties()
{
    TW_Borlex::InitProperties();
    for (uint8_t ident = 1; ident <= 13; ++ident)
        InitProperty<TW_PropertyReal>(ident);
}

QString TWClass_GrainPortion::GetUserClassName() const
{
    return LocalizedString(5799);
}

void TWClass_GrainAddon::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropBohrverfahren);
    InitProperty<TW_PropertyString>(PropEntnahmewerkzeug);
    InitProperty<TW_PropertyReal>(PropDg);
    InitProperty<TW_PropertyReal>(PropFg);
    InitProperty<TW_PropertyReal>(PropDs);
    InitProperty<TW_PropertyString>(PropKorngrp);
    InitProperty<TW_PropertyReal>(PropFlow);
    InitProperty<TW_PropertyReal>(PropRoll);
    InitProperty<TW_PropertyString>(PropDIN18196);
}

QString TWClass_GrainAddon::GetUserClassName() const
{
    return LocalizedString(5674);
}

void TWClass_GrainAddon::CalcDg()
{
    auto* main = dynamic_cast<TWClass_GrainMain*>(ParentBorlex());
    if (!main || !main->FilterAnalysis())
        return;
    const double dg = main->FilterAnalysis()->CalcDg();
    if (dg > 0)
        SetValue(PropDg, dg);
}

void TWClass_GrainAddon::CalcFg()
{
    auto* main = dynamic_cast<TWClass_GrainMain*>(ParentBorlex());
    if (!main)
        return;
    main->CollectPoints(true);
    const TGrainWorkingCurve curve = main->WorkingCurve();
    SetValue(PropFg, GrainFg(GrainParameters(curve).U));
}

void TWClass_GrainAddon::CalcDIN18196()
{
    auto* main = dynamic_cast<TWClass_GrainMain*>(ParentBorlex());
    if (!main)
        return;
    main->CollectPoints(true);
    const TGrainWorkingCurve curve = main->WorkingCurve();
    SetPVString(PropDIN18196, GrainDIN18196(curve, Value(PropFlow), Value(PropRoll)));
}

void TWClass_GrainChartSetup::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GrainConfIdent>(PropIdent);
    InitProperty<TW_PropertyByte>(PropShowCurveAreas);
    InitBorlexClass<TWClass_GrainConfCurveAreas>(PropCurveAreas);
    if (InitProperty<TW_PropertyByte>(PropQuality))
        SetPVByte(PropQuality, 6);
    InitBorlexClass<TWClass_PolyCurve>(PropPolyCurve);
    if (InitProperty<TW_PropertyByte>(PropStorageTypeBeyer))
        SetPVByte(PropStorageTypeBeyer, 1);
}

QString TWClass_GrainChartSetup::GetUserClassName() const
{
    return LocalizedString(1545);
}

TWClass_GrainConfIdent* TWClass_GrainChartSetup::Ident() const
{
    return ChildAs<TWClass_GrainConfIdent>(PropIdent);
}

TWClass_GrainConfCurveAreas* TWClass_GrainChartSetup::CurveAreas() const
{
    return ChildAs<TWClass_GrainConfCurveAreas>(PropCurveAreas);
}

TWClass_PolyCurve* TWClass_GrainChartSetup::PolyCurve() const
{
    return ChildAs<TWClass_PolyCurve>(PropPolyCurve);
}

TGrainCurveSettings TWClass_GrainChartSetup::CurveSettings() const
{
    TGrainCurveSettings settings;
    settings.Quality = Quality();
    if (const TWClass_PolyCurve* curve = PolyCurve()) {
        settings.Interpolation = curve->PolyCurveType();
        settings.SplineQuality = curve->SplineQuality();
    }
    return settings;
}

TGrainRule TWClass_GrainChartSetup::Rule() const
{
    TGrainRule rule;
    const TWClass_GrainConfIdent* ident = Ident();
    if (!ident)
        return rule;
    rule.UpperValue = ident->UpperValue();
    rule.UpperSign = ident->UpperSign();
    rule.LowerValue = ident->LowerValue();
    rule.LowerSign = ident->LowerSign();
    const TWClass_GrainConfIdentRanges* ranges = ident->Ranges();
    for (qsizetype i = 0; ranges && i < ranges->Count(); ++i)
        rule.Ranges.push_back({ranges->Item(i)->FromV(), ranges->Item(i)->ToV(), ranges->Item(i)->NameShort()});
    return rule;
}

// ---- The analysis

void TWClass_GrainMain::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropAnalysisType))
        SetAnalysisType(an_None);
    InitProperty<TW_PropertyString>(PropNumber);
    InitProperty<TW_PropertyString>(PropPerson);
    if (InitProperty<TW_PropertyDateTime>(PropCompleted))
        SetPVTDateTime(PropCompleted, Ext_NowDateTime());
    InitProperty<TW_PropertyString>(PropExtractionType);
    if (InitProperty<TW_PropertyDateTime>(PropExtractionDate))
        SetPVTDateTime(PropExtractionDate, Ext_NowDateTime());
    InitProperty<TW_PropertyString>(PropRates);
    InitProperty<TW_PropertyString>(PropComment);
    InitBorlexClass<TWClass_GrainFilterAnalysis>(PropFilterAnalysis);
    InitBorlexClass<TWClass_GrainAlluviumAnalysis>(PropAlluviumAnalysis);
    InitBorlexClass<TWClass_GrainPortion>(PropPortion);
    InitProperty<TW_PropertyByte>(PropPortionByte);
    InitProperty<TW_PropertyString>(PropKeyNumber);
    InitProperty<TW_PropertyString>(PropKeyName);
    InitBorlexClass<TWClass_GrainKoehnAnalysis>(PropKoehnAnalysis);
    InitProperty<TW_PropertyByte>(PropKoehn);
    InitBorlexClass<TWClass_GrainChartSetup>(PropGrainChartSetup);
    InitBorlexClass<TWClass_GrainCalcs>(PropGrainCalcs);
    InitProperty<TW_PropertyString>(PropSoilType);
    InitBorlexClass<TWClass_GrainAddon>(PropGrainAddon);
    InitBorlexClass<TWClass_GrainFilterAnalysis>(PropPreFilterAnalysis);
    InitProperty<TW_PropertyByte>(PropPreSieve);
}

QString TWClass_GrainMain::GetUserClassName() const
{
    return LocalizedString(5325);
}

void TWClass_GrainMain::CheckPropertyValues()
{
    const TTrialType type = AnalysisType();
    if ((type == an_Filter || type == an_Combined) && FilterAnalysis())
        FilterAnalysis()->RecalcFilterData();
}

std::vector<TW_Borlex*> TWClass_GrainMain::TreeViewChildren() const
{
    std::vector<TW_Borlex*> children;
    if (PreSieve())
        children.push_back(PreFilterAnalysis());
    switch (AnalysisType()) {
    case an_Filter:
        children.push_back(FilterAnalysis());
        break;
    case an_Areometer:
        children.push_back(AlluviumAnalysis());
        break;
    case an_Combined:
        children.push_back(FilterAnalysis());
        if (Koehn() == 0)
            children.push_back(AlluviumAnalysis());
        else if (Koehn() == 1)
            children.push_back(KoehnAnalysis());
        break;
    case an_None:
        break;
    }
    children.push_back(GrainChartSetup());
    children.push_back(GrainAddon());
    std::erase(children, nullptr);
    return children;
}

void TWClass_GrainMain::TreeViewUI_CreateChildNodes()
{
    for (TW_Borlex* child : TreeViewChildren())
        TreeViewUI_AddChildClass(child);
}

TTrialType TWClass_GrainMain::AnalysisType() const
{
    const uint8_t type = GetPVByte(PropAnalysisType);
    return type <= an_None ? TTrialType(type) : an_None;
}

void TWClass_GrainMain::SetCompleted(double value)
{
    SetPVTDateTime(PropCompleted, std::trunc(value * 1440) / 1440);
}

TWClass_GrainFilterAnalysis* TWClass_GrainMain::FilterAnalysis() const
{
    return ChildAs<TWClass_GrainFilterAnalysis>(PropFilterAnalysis);
}

TWClass_GrainAlluviumAnalysis* TWClass_GrainMain::AlluviumAnalysis() const
{
    return ChildAs<TWClass_GrainAlluviumAnalysis>(PropAlluviumAnalysis);
}

TWClass_GrainFilterAnalysis* TWClass_GrainMain::PreFilterAnalysis() const
{
    return ChildAs<TWClass_GrainFilterAnalysis>(PropPreFilterAnalysis);
}

TWClass_GrainKoehnAnalysis* TWClass_GrainMain::KoehnAnalysis() const
{
    return ChildAs<TWClass_GrainKoehnAnalysis>(PropKoehnAnalysis);
}

TWClass_GrainChartSetup* TWClass_GrainMain::GrainChartSetup() const
{
    return ChildAs<TWClass_GrainChartSetup>(PropGrainChartSetup);
}

TWClass_GrainCalcs* TWClass_GrainMain::GrainCalcs() const
{
    return ChildAs<TWClass_GrainCalcs>(PropGrainCalcs);
}

TWClass_GrainAddon* TWClass_GrainMain::GrainAddon() const
{
    return ChildAs<TWClass_GrainAddon>(PropGrainAddon);
}

std::optional<double> TWClass_GrainMain::PreSieveFactor() const
{
    const TWClass_GrainFilterAnalysis* pre = PreFilterAnalysis();
    if (!PreSieve() || !pre)
        return std::nullopt;
    return GrainPreSieveFactor(pre->Value(TWClass_GrainFilterAnalysis::PropPortionWeight),
                               pre->Value(TWClass_GrainFilterAnalysis::PropProbeWeight));
}

void TWClass_GrainMain::GetMessVals(std::vector<TGrainCurvePoint>* records, bool summarisch)
{
    TWClass_GrainCalcs* calcs = GrainCalcs();
    if (!calcs)
        return;
    calcs->ClearValues();
    const TTrialType type = AnalysisType();
    if ((type == an_Areometer || type == an_Combined) && Koehn() == 0 && AlluviumAnalysis()) {
        TWClass_GrainAlluviumAnalysis* hydrometer = AlluviumAnalysis();
        if (!summarisch)
            hydrometer->ReCalc();
        const TWClass_GrainAreometers* readings = hydrometer->Areometers();
        for (qsizetype i = readings ? readings->Count() : 0; i-- > 0;) {
            const TGrainReading reading = readings->Item(i)->Reading();
            if (records)
                records->push_back({reading.Diameter, summarisch ? reading.PassPercentAll : reading.SingleRemainderPercent});
            calcs->AddValue(reading.Diameter, reading.PassPercentAll);
        }
    }
    if ((type == an_Areometer || type == an_Combined) && Koehn() == 1 && KoehnAnalysis()) {
        TWClass_GrainKoehnAnalysis* koehn = KoehnAnalysis();
        if (!summarisch)
            koehn->Recalc();
        const std::vector<TGrainSieveRow> rows = koehn->Filters() ? koehn->Filters()->Rows() : std::vector<TGrainSieveRow>();
        for (size_t i = rows.size() >= 1 ? rows.size() - 1 : 0; i-- > 0;) {
            const TGrainSieveRow& row = rows[i];
            if (row.Remainder > 0) {
                if (records)
                    records->push_back({row.Diameter, summarisch ? row.PassPercent : row.SingleRemainderPercent});
                calcs->AddValue(row.Diameter, row.PassPercent);
            } else if (i == 0 && type == an_Areometer) {
                if (records && summarisch)
                    records->push_back({row.Diameter, 100});
                calcs->AddValue(row.Diameter, 100);
            }
        }
    }
    if (type != an_Filter && type != an_Combined)
        return;
    const auto addSieves = [&](TWClass_GrainFilterAnalysis* analysis, bool trimTable) {
        if (!analysis)
            return;
        if (!summarisch)
            analysis->RecalcFilterData();
        const std::vector<TGrainSieveRow> rows = analysis->Filters() ? analysis->Filters()->Rows()
                                                                     : std::vector<TGrainSieveRow>();
        for (size_t i = rows.size() >= 1 ? rows.size() - 1 : 0; i-- > 0;) {
            const TGrainSieveRow& row = rows[i];
            if (records && trimTable)
                while (!records->empty() && records->back().Diameter > row.Diameter)
                    records->pop_back();
            if (records)
                records->push_back({row.Diameter, summarisch ? row.PassPercentAll : row.SingleRemainderPercent});
            calcs->AddValue(row.Diameter, row.PassPercentAll);
        }
    };
    addSieves(FilterAnalysis(), type == an_Combined);
    if (PreSieve())
        addSieves(PreFilterAnalysis(), true);
}

TGrainWorkingCurve TWClass_GrainMain::WorkingCurve() const
{
    const TWClass_GrainChartSetup* setup = GrainChartSetup();
    const TWClass_GrainCalcs* calcs = GrainCalcs();
    return TGrainWorkingCurve(calcs ? calcs->Values() : TGrainCurve(),
                              setup ? setup->CurveSettings() : TGrainCurveSettings());
}

QString TWClass_GrainCalcs::CalcKeyName(const TWClass_GrainChartSetup* setup) const
{
    const TGrainWorkingCurve curve(FValues, setup ? setup->CurveSettings() : TGrainCurveSettings());
    return GrainKeyName(curve, setup ? setup->Rule() : TGrainRule());
}

// ---- Text macros

TGrainMacroValues TWClass_GrainCalcs::ParameterMacros(const TWClass_GrainChartSetup* setup) const
{
    const TGrainWorkingCurve curve(FValues, setup ? setup->CurveSettings() : TGrainCurveSettings());
    const TGrainParameterTexts texts = GrainParameterTexts(curve, setup ? setup->StorageTypeBeyer() : 1);
    return {{u"%GRAININDICATORS"_s, texts.KeyNumber},
            {u"%GRAIN_U"_s, texts.U},
            {u"%GRAIN_C"_s, texts.C},
            {u"%GRAINKf_Beyer"_s, texts.Beyer},
            {u"%GRAINKf_BeyerLagerung"_s, texts.BeyerLagerung},
            {u"%GRAINKf_Hazen"_s, texts.Hazen},
            {u"%GRAINKf_Seelheim"_s, texts.Seelheim},
            {u"%GRAINKf_USBR"_s, texts.USBR},
            {u"%GRAINd10"_s, texts.d10},
            {u"%GRAINd30"_s, texts.d30},
            {u"%GRAINd50"_s, texts.d50},
            {u"%GRAINd60"_s, texts.d60},
            {u"%GRAINd90"_s, texts.d90}};
}

void TWClass_GrainCalcs::CalculateLegendMacros(IMesdataLegendMacros& legend, const TWClass_GrainChartSetup* setup) const
{
    const TGrainMacroValues values = ParameterMacros(setup);
    for (qsizetype i = 0; i < legend.Count(); ++i)
        legend.SetLegendText(i, GrainReplaceMacros(legend.LegendText(i), values));
}

QString TWClass_GrainCalcs::GetReportparams(const QString& text, const TWClass_GrainChartSetup* setup) const
{
    return GrainReplaceMacros(text, ParameterMacros(setup));
}

namespace {

QString GeneralNumber(double value)
{
    return std::isfinite(value) ? Ext_FloatToStrLocal(value) : QString();
}

}

TGrainMacroValues TWClass_GrainMain::AnalysisMacros(bool report) const
{
    const TWClass_GrainAddon* addon = GrainAddon();
    const auto addonReal = [addon](uint8_t ident, const QString& picture) {
        return addon ? Ext_FormatFloatPicture(addon->Value(ident), picture) : QString();
    };
    const QString addonKorngrp = addon ? addon->GetPVString(TWClass_GrainAddon::PropKorngrp) : QString();
    const QString addonDIN = addon ? addon->DIN18196() : QString();
    const TGrainMacroValues head = {{u"%GRAINExNr"_s, GetPVString(PropNumber)},
                                    {u"%GRAINExType"_s, GetPVString(PropExtractionType)},
                                    {u"%GRAINExPerson"_s, GetPVString(PropPerson)},
                                    {u"%GRAINAccDate"_s, Ext_DateToStrDMY(Completed())},
                                    {u"%GRAINExDate"_s, Ext_DateToStrDMY(GetPVTDateTime(PropExtractionDate))},
                                    {u"%GRAINComment"_s, GetPVString(PropComment)},
                                    {u"%GRAINKeyName"_s, GetPVString(PropRates)},
                                    {u"%GRAINSoilType"_s, GetPVString(PropSoilType)}};
    const TGrainMacroValues additional = {{u"%GRAINDg"_s, addonReal(TWClass_GrainAddon::PropDg, u"0.00"_s)},
                                          {u"%GRAINFg"_s, addonReal(TWClass_GrainAddon::PropFg, u"0.##"_s)},
                                          {u"%GRAINDs"_s, addonReal(TWClass_GrainAddon::PropDs, u"0.00"_s)},
                                          {u"%GRAINKorngrp"_s, addonKorngrp},
                                          {u"%GRAINDIN18196"_s, addonDIN}};
    TGrainMacroValues values;
    if (!report) {
        values = head;
        values.insert(values.end(), additional.begin(), additional.end());
        return values;
    }
    // Reports: the key name and soil type first, then person, number, type, dates and comment.
    const int order[] = {6, 7, 2, 0, 1, 3, 4, 5};
    for (int index : order)
        values.push_back(head[size_t(index)]);
    const TWClass_GrainAlluviumAnalysis* hydrometer = AlluviumAnalysis();
    const TWClass_GrainConfAreometer* areometer =
        hydrometer && hydrometer->AlluviumConf() ? hydrometer->AlluviumConf()->Areometer() : nullptr;
    const TWClass_GrainConfDispersion* dispersion =
        hydrometer && hydrometer->AlluviumConf() ? hydrometer->AlluviumConf()->Dispersion() : nullptr;
    const auto areometerReal = [areometer](uint8_t ident) {
        return areometer ? GeneralNumber(areometer->Real(ident)) : QString();
    };
    const auto hydrometerReal = [hydrometer](uint8_t ident) {
        return hydrometer ? GeneralNumber(hydrometer->Value(ident)) : QString();
    };
    const TGrainMacroValues hydrometerValues = {
        {u"%GRAINAreometerName"_s, areometer ? areometer->Name() : QString()},
        {u"%GRAINAreometerVolume"_s, areometerReal(TWClass_GrainConfAreometer::PropVolume)},
        {u"%GRAINAreometerSquare"_s, areometerReal(TWClass_GrainConfAreometer::PropCrossSectionSurface)},
        {u"%GRAINAreometerLengthBody"_s, areometerReal(TWClass_GrainConfAreometer::PropHeightBody)},
        {u"%GRAINAreometerLengthScale"_s, areometerReal(TWClass_GrainConfAreometer::PropHeightScale)},
        {u"%GRAINAreometerDiffBodyScale"_s, areometerReal(TWClass_GrainConfAreometer::PropScale)},
        {u"%GRAINAreometerConst"_s, areometerReal(TWClass_GrainConfAreometer::PropFullKorr)},
        {u"%GRAINDryMassA"_s, hydrometerReal(TWClass_GrainAlluviumAnalysis::PropMd)},
        {u"%GRAINMuA"_s, hydrometerReal(TWClass_GrainAlluviumAnalysis::PropMu)},
        {u"%GRAINDensity"_s, hydrometerReal(TWClass_GrainAlluviumAnalysis::PropGrainDensity)},
        {u"%GRAINDispersion"_s, dispersion ? dispersion->Name() : QString()}};
    values.insert(values.end(), hydrometerValues.begin(), hydrometerValues.end());
    const auto sieveValues = [&values](const TWClass_GrainFilterAnalysis* sieves, const QString& suffix,
                                       bool withLargestGrain) {
        const std::pair<const char16_t*, uint8_t> macros[] = {
            {u"%GRAINWetMassF", TWClass_GrainFilterAnalysis::PropWetWeight},
            {u"%GRAINWaterPercent", TWClass_GrainFilterAnalysis::PropWetPercent},
            {u"%GRAINSampleMassF", TWClass_GrainFilterAnalysis::PropProbeWeight},
            {u"%GRAINDryMassF", TWClass_GrainFilterAnalysis::PropNetWeight},
            {u"%GRAINRemainderF", TWClass_GrainFilterAnalysis::PropRemainder},
            {u"%GRAINLossF", TWClass_GrainFilterAnalysis::PropLoss},
            {u"%GRAINLargestGrainFPre", TWClass_GrainFilterAnalysis::PropLargestGrain}};
        for (const auto& [name, ident] : macros) {
            if (!withLargestGrain && ident == TWClass_GrainFilterAnalysis::PropLargestGrain)
                continue;
            values.push_back({QString::fromUtf16(name) + suffix, sieves ? GeneralNumber(sieves->Value(ident)) : QString()});
        }
    };
    sieveValues(FilterAnalysis(), QString(), true);
    values.insert(values.end(), additional.begin(), additional.end());
    sieveValues(PreFilterAnalysis(), u"Pre"_s, false);
    return values;
}

QString TWClass_GrainMain::CalculateReportValues(const QString& text)
{
    std::vector<TGrainCurvePoint> records;
    GetMessVals(&records, true);
    const TWClass_GrainCalcs* calcs = GrainCalcs();
    const QString withParameters = calcs ? calcs->GetReportparams(text, GrainChartSetup()) : text;
    return GrainReplaceMacros(withParameters, AnalysisMacros(true));
}

const TW_Borlex* TWClass_GrainMain::ChartCurveAreas() const
{
    const TWClass_GrainChartSetup* setup = GrainChartSetup();
    return setup ? setup->CurveAreas() : nullptr;
}

const TW_Borlex* TWClass_GrainMain::ChartPolyCurve() const
{
    const TWClass_GrainChartSetup* setup = GrainChartSetup();
    return setup ? setup->PolyCurve() : nullptr;
}

void TWClass_GrainMain::GetMessVals(TWClass_Table* resultTable, bool drawSum)
{
    std::vector<TGrainCurvePoint> records;
    GetMessVals(resultTable ? &records : nullptr, drawSum);
    if (!resultTable)
        return;
    for (const TGrainCurvePoint& point : records) {
        TWClass_Record* record = resultTable->AppendRecord();
        record->SetValueReal(0, 6, point.Diameter);
        record->SetValueReal(1, 6, point.Pass);
    }
}

void TWClass_GrainMain::CalculateCalcsLegendMacros(IMesdataLegendMacros& legend)
{
    if (const TWClass_GrainCalcs* calcs = GrainCalcs())
        calcs->CalculateLegendMacros(legend, GrainChartSetup());
}

void TWClass_GrainMain::CalculateLegendMacros(IMesdataLegendMacros& legend)
{
    const TGrainMacroValues values = AnalysisMacros(false);
    for (qsizetype i = 0; i < legend.Count(); ++i)
        legend.SetLegendText(i, GrainReplaceMacros(legend.LegendText(i), values));
}
