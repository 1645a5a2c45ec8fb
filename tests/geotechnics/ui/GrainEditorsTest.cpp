// The editors behind the pages of a grain-size analysis, without windows: the analysis page and
// its questions, the derived values, the chart setup, the sieve and Koehn pages and the
// hydrometer page. The expected numbers are worked out by hand from the entered masses (python3
// gives the same: 23 / 1.1, 1.7 * 40 / 2.7, 2.65 * 25 / 1.65).
#include "../GrainAnalysisG1.h"
#include "GrainDialogs.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/text/TW_FormatSettings.h"
#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/editors/TGrainHydrometerPage.h"
#include "geotechnics/grainsize/editors/TGrainMainEditor.h"
#include "geotechnics/grainsize/editors/TGrainSievePage.h"


#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GrainEditorsTestDetail {

class TCommaScope
{
public:
    TCommaScope() : FScope(Comma()) {}

private:
    static TWFormatSettings Comma()
    {
        TWFormatSettings settings = UserFormatSettings();
        settings.DecimalSeparator = u',';
        return settings;
    }
    TWFormatSettingsScope FScope;
};

TWClass_GrainConfFilterSet* AddSet(TWClass_GrainConfFilterSets* sets, const QString& name,
                                   std::initializer_list<double> diameters)
{
    auto* set = sets->AddClassToCollection<TWClass_GrainConfFilterSet>();
    set->SetFilterSetName(name);
    // A new set holds a sieve of its own.
    set->Filters()->Clear();
    for (double diameter : diameters)
        set->Filters()->AddFilter(diameter);
    return set;
}

// A small catalogue: two sieve sets, two Koehn sets, two rules, one hydrometer and one agent.
std::unique_ptr<TWClass_GrainConfiguration> Catalogue()
{
    auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    AddSet(catalogue->FilterSets(), u"Coarse"_s, {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125});
    AddSet(catalogue->FilterSets(), u"Fine"_s, {2, 1, 0.5, 0.25, 0.125, 0.063});
    AddSet(catalogue->KoehnSets(), u"Koehn 0.125"_s, {0.125, 0.063});
    AddSet(catalogue->KoehnSets(), u"Koehn 0.063"_s, {0.063, 0.02});
    for (const QString& name : {u"DIN 4022"_s, u"EN ISO 14688"_s}) {
        auto* rule = catalogue->Idents()->AddClassToCollection<TWClass_GrainConfIdent>();
        rule->SetName(name);
        rule->Ranges()->Clear();
        const double bounds[] = {0, 0.002, 0.063, 2, 63, 200};
        const QString names[] = {u"T"_s, u"U"_s, u"S"_s, u"G"_s, u"X"_s};
        for (int i = 0; i < 5; ++i)
            rule->Ranges()->AddRange(bounds[i], bounds[i + 1], names[i], names[i]);
        rule->SetLowerValue(15);
        rule->SetLowerSign(u"'"_s);
        rule->SetUpperValue(30);
        rule->SetUpperSign(u"*"_s);
    }
    auto* areometer = catalogue->Areometers()->AddClassToCollection<TWClass_GrainConfAreometer>();
    areometer->SetName(u"H 1"_s);
    areometer->SetReal(TWClass_GrainConfAreometer::PropHeight1, 0.995);
    areometer->SetReal(TWClass_GrainConfAreometer::PropHeight8, 1.03);
    auto* agent = catalogue->Dispersions()->AddClassToCollection<TWClass_GrainConfDispersion>();
    agent->SetName(u"Water"_s);
    return catalogue;
}

double StartOf(const TWClass_GrainMain& main)
{
    return main.AlluviumAnalysis()->StartTime();
}

}

using namespace GrainEditorsTestDetail;

// ---- The analysis page

TEST(GrainMainEditor, ChangingTheAnalysisTypeAsksWhereDataWouldBeLost)
{
    struct Case
    {
        TTrialType From;
        int To;
        std::vector<int> Answers;
        std::vector<uint16_t> Asked;
        TTrialType Result;
        bool HydrometerKept, SievesKept;
    };
    const Case cases[] = {
        {an_None, 0, {}, {}, an_Filter, true, true},
        {an_None, 1, {}, {}, an_Areometer, true, true},
        {an_None, 2, {}, {}, an_Combined, true, true},
        {an_Combined, 0, {mrCancel}, {5328}, an_Combined, true, true},
        {an_Combined, 0, {mrOk}, {5328}, an_Filter, false, true},
        {an_Areometer, 0, {mrOk}, {5328}, an_Filter, false, true},
        {an_Filter, 1, {mrCancel}, {5368}, an_Filter, true, true},
        {an_Filter, 1, {mrOk}, {5368}, an_Areometer, true, false},
        {an_Combined, 1, {mrOk}, {5368}, an_Areometer, true, false},
        {an_Areometer, 2, {}, {}, an_Combined, true, true},
        {an_Filter, 2, {}, {}, an_Combined, true, true},
    };
    for (const Case& c : cases) {
        auto main = GrainAnalysisG1();
        main->SetAnalysisType(c.From);
        main->SetPVByte(TWClass_GrainMain::PropPortionByte, 1);
        main->AlluviumAnalysis()->SetValue(TWClass_GrainAlluviumAnalysis::PropMd, 40);
        main->KoehnAnalysis()->SetValue(TWClass_GrainKoehnAnalysis::PropNetWeight, 12);
        TGrainDialogs answerer;
        answerer.Answers = c.Answers;
        TGrainMainEditor editor(main.get());
        const bool changed = editor.ChooseAnalysisType(c.To);
        const std::string where = std::to_string(c.From) + "->" + std::to_string(c.To);
        EXPECT_EQ(changed, c.Result != c.From || c.Asked.empty()) << where;
        EXPECT_EQ(answerer.Asked(), c.Asked) << where;
        EXPECT_EQ(main->AnalysisType(), c.Result) << where;
        EXPECT_EQ(main->AlluviumAnalysis()->Value(TWClass_GrainAlluviumAnalysis::PropMd), c.HydrometerKept ? 40 : 0)
            << where;
        EXPECT_EQ(main->FilterAnalysis()->Filters()->Count(), c.SievesKept ? 12 : 0) << where;
        // The Koehn analysis is never touched by a type change.
        EXPECT_EQ(main->KoehnAnalysis()->Value(TWClass_GrainKoehnAnalysis::PropNetWeight), 12) << where;
        // Only the sieve analysis keeps its fine fraction.
        editor.Fill();
        if (c.Result != an_Filter) {
            EXPECT_EQ(main->GetPVByte(TWClass_GrainMain::PropPortionByte), 0) << where;
        }
    }
}

TEST(GrainMainEditor, FillingPutsTheTypeSwitchesRight)
{
    auto main = GrainAnalysisG1();
    TGrainDialogs answerer;
    TGrainMainEditor editor(main.get());
    main->SetKoehn(1);
    main->SetPVByte(TWClass_GrainMain::PropPortionByte, 1);
    TGrainMainView view = editor.Fill();
    EXPECT_EQ(view.TypeIndex, 0);
    EXPECT_EQ(view.PortionCaption, 5799);
    EXPECT_EQ(view.PortionVisibility, TGrainMainView::Keep);
    EXPECT_TRUE(view.PortionChecked);
    EXPECT_EQ(main->Koehn(), 0);
    main->SetAnalysisType(an_Combined);
    main->SetKoehn(1);
    view = editor.Fill();
    EXPECT_EQ(view.TypeIndex, 2);
    EXPECT_EQ(view.PortionCaption, 5369);
    EXPECT_EQ(view.PortionVisibility, TGrainMainView::Show);
    EXPECT_TRUE(view.PortionChecked);
    EXPECT_EQ(main->GetPVByte(TWClass_GrainMain::PropPortionByte), 0);
    main->SetAnalysisType(an_Areometer);
    view = editor.Fill();
    EXPECT_EQ(view.PortionVisibility, TGrainMainView::Hide);
    EXPECT_EQ(main->Koehn(), 0);
    main->SetAnalysisType(an_None);
    EXPECT_EQ(editor.Fill().TypeIndex, -1);
    // The texts are stored as typed.
    editor.SetTexts({u"G 7"_s, u"M. Kaya"_s, u"Bohrkern"_s, u"S,g'"_s, u"Sand"_s, u"wet, 4,5 m"_s});
    view = editor.Fill();
    EXPECT_EQ(view.Texts.Number, u"G 7"_s);
    EXPECT_EQ(view.Texts.Rates, u"S,g'"_s);
    EXPECT_EQ(view.Texts.Comment, u"wet, 4,5 m"_s);
}

TEST(GrainMainEditor, TheCompletionDateStartsTheHydrometerAnalysis)
{
    struct Case
    {
        TTrialType Type;
        uint8_t Koehn;
        bool Starts;
    };
    const double day = 46023;
    // 14:37:42 is kept to the minute.
    const double completed = day + (14 * 3600 + 37 * 60 + 42) / 86400.0;
    for (const Case& c : {Case{an_Areometer, 0, true}, Case{an_Combined, 0, true}, Case{an_Combined, 1, false},
                          Case{an_Filter, 0, false}}) {
        auto main = GrainAnalysisG1();
        main->SetAnalysisType(c.Type);
        main->SetKoehn(c.Koehn);
        main->AlluviumAnalysis()->SetStartTime(day - 3);
        TGrainMainEditor editor(main.get());
        editor.SetCompleted(completed);
        EXPECT_NEAR((main->Completed() - day) * 1440, 14 * 60 + 37, 1e-6);
        EXPECT_EQ(StartOf(*main), c.Starts ? main->Completed() : day - 3) << int(c.Type) << int(c.Koehn);
    }
}

TEST(GrainMainEditor, TheKoehnBoxOfACombinedAnalysisAsks)
{
    auto main = GrainAnalysisG1();
    main->SetAnalysisType(an_Combined);
    main->AlluviumAnalysis()->SetValue(TWClass_GrainAlluviumAnalysis::PropMd, 40);
    TGrainDialogs answerer({mrCancel, mrOk, mrCancel, mrOk});
    TGrainMainEditor editor(main.get());
    EXPECT_FALSE(editor.ClickPortion(true));
    EXPECT_EQ(main->Koehn(), 0);
    EXPECT_TRUE(editor.ClickPortion(true));
    EXPECT_EQ(main->Koehn(), 1);
    EXPECT_EQ(main->AlluviumAnalysis()->Value(TWClass_GrainAlluviumAnalysis::PropMd), 0);
    main->KoehnAnalysis()->SetValue(TWClass_GrainKoehnAnalysis::PropNetWeight, 12);
    EXPECT_FALSE(editor.ClickPortion(false));
    EXPECT_EQ(main->Koehn(), 1);
    EXPECT_EQ(editor.Fill().PortionChecked, true);
    EXPECT_TRUE(editor.ClickPortion(false));
    EXPECT_EQ(main->Koehn(), 0);
    EXPECT_EQ(main->KoehnAnalysis()->Value(TWClass_GrainKoehnAnalysis::PropNetWeight), 0);
    EXPECT_EQ(answerer.Asked(), (std::vector<uint16_t>{5328, 5328, 5380, 5380}));
    // On a sieve analysis the box is the fine fraction and asks nothing.
    main->SetAnalysisType(an_Filter);
    EXPECT_TRUE(editor.ClickPortion(true));
    EXPECT_EQ(main->GetPVByte(TWClass_GrainMain::PropPortionByte), 1);
    EXPECT_EQ(answerer.Asked().size(), 4u);
}

TEST(GrainMainEditor, TheListOfFractionsNeedsARuleAndAsksBeforeOverwriting)
{
    auto catalogue = Catalogue();
    auto main = GrainAnalysisG1();
    {
        // No rule: 5345 also with an empty box.
        TGrainDialogs answerer;
        TGrainMainEditor editor(main.get());
        try {
            editor.CalcRates(QString());
            ADD_FAILURE() << "no error";
        } catch (const EBorlexError& error) {
            EXPECT_EQ(error.WDError(), 5345);
        }
        EXPECT_TRUE(answerer.Asked().empty());
    }
    {
        // A filled box asks first; No keeps it, Yes reaches the missing rule.
        TGrainDialogs answerer({mrNo, mrYes});
        TGrainMainEditor editor(main.get());
        EXPECT_FALSE(editor.CalcRates(u"S,g"_s));
        EXPECT_THROW(editor.CalcRates(u"S,g"_s), EBorlexError);
        EXPECT_EQ(answerer.Asked(), (std::vector<uint16_t>{5447, 5447}));
    }
    // With the rule copied into the chart setup the list is that of the shares of G1 (the
    // reference's 62 % sand and 35 % gravel).
    main->GrainChartSetup()->Ident()->AssignClass(catalogue->Idents()->Item(0));
    // The sieve page keeps its analysis recalculated.
    main->FilterAnalysis()->RecalcFilterData();
    TGrainDialogs answerer;
    TGrainMainEditor editor(main.get());
    EXPECT_TRUE(editor.CalcRates(QString()));
    EXPECT_EQ(editor.Fill().Texts.Rates, u"S*(62%),g*(35%)"_s);
}

// ---- Derived values

TEST(GrainAddonEditor, TheGrainGroupFollowsDs)
{
    TCommaScope comma;
    struct Case
    {
        const char16_t* Dg;
        QString Group;
    };
    auto main = GrainAnalysisG1();
    TWClass_GrainAddon* addon = main->GrainAddon();
    TGrainAddonEditor editor(addon);
    ASSERT_TRUE(editor.SetFgText(u"1"_s));
    // 0.71 is no strict excess of its own bound; 0.3 keeps the group before; a point reads too.
    const Case cases[] = {{u"0,71", u"0,4 - 0,8"_s}, {u"0,3", u"0,4 - 0,8"_s},       {u"20", u"16,0 - 31,5"_s},
                          {u"16", u"8,0 - 16,0"_s},  {u"3.2", u"3,15 - 5,6"_s},      {u"0,41", u"0,4 - 0,8"_s}};
    for (const Case& c : cases) {
        EXPECT_TRUE(editor.SetDgText(QString::fromUtf16(c.Dg)));
        EXPECT_EQ(addon->GetPVString(TWClass_GrainAddon::PropKorngrp), c.Group) << QString::fromUtf16(c.Dg).toStdString();
    }
    // A text that is no number is not stored.
    EXPECT_FALSE(editor.SetDgText(u"abc"_s));
    EXPECT_FALSE(editor.SetDgText(QString()));
    EXPECT_EQ(addon->Value(TWClass_GrainAddon::PropDg), 0.41);
    EXPECT_TRUE(editor.SetFgText(u"2,5"_s));
    const TGrainAddonView view = editor.Fill();
    EXPECT_EQ(view.Dg, u"0,41"_s);
    EXPECT_EQ(view.Fg, u"2,5"_s);
    EXPECT_EQ(view.Ds, u"1,03"_s);
    EXPECT_EQ(view.Korngrp, u"1,0 - 2,0"_s);
    // A typed group is kept as typed.
    editor.SetKorngrp(-1, u"2 - 4"_s);
    EXPECT_EQ(editor.Fill().Korngrp, u"2 - 4"_s);
    editor.SetKorngrp(7, QString());
    EXPECT_EQ(editor.Fill().Korngrp, u"16,0 - 31,5"_s);
}

TEST(GrainAddonEditor, TheCalculatorButtonsAskOnlyOverAValue)
{
    TCommaScope comma;
    auto main = GrainAnalysisG1();
    TWClass_GrainAddon* addon = main->GrainAddon();
    addon->SetValue(TWClass_GrainAddon::PropFg, 1);
    TGrainDialogs answerer({mrNo, mrNo, mrYes});
    TGrainAddonEditor editor(addon);
    // The literal "0,00" needs no question; "0.00" (another locale's zero) does.
    EXPECT_TRUE(editor.CalcDg(u"0,00"_s));
    EXPECT_TRUE(answerer.Asked().empty());
    EXPECT_DOUBLE_EQ(addon->Value(TWClass_GrainAddon::PropDg), 0.75);
    EXPECT_DOUBLE_EQ(addon->Value(TWClass_GrainAddon::PropDs), 0.75);
    addon->SetValue(TWClass_GrainAddon::PropDg, 0.5);
    EXPECT_FALSE(editor.CalcDg(u"0.00"_s));
    EXPECT_EQ(addon->Value(TWClass_GrainAddon::PropDg), 0.5);
    // The filter factor: "0" and the empty box need no question.
    EXPECT_FALSE(editor.CalcFg(u"1"_s));
    EXPECT_TRUE(editor.CalcFg(u"0"_s));
    EXPECT_EQ(addon->Value(TWClass_GrainAddon::PropFg), 10);
    EXPECT_DOUBLE_EQ(addon->Value(TWClass_GrainAddon::PropDs), 5);
    EXPECT_EQ(addon->GetPVString(TWClass_GrainAddon::PropKorngrp), u"3,15 - 5,6"_s);
    // The soil group: asks over a value.
    EXPECT_TRUE(editor.CalcDIN18196(u"GW"_s));
    EXPECT_EQ(addon->DIN18196(), u"SI"_s);
    EXPECT_EQ(answerer.Asked(), (std::vector<uint16_t>{5447, 5447, 5447}));
}

// ---- Chart setup

TEST(GrainChartSetupEditor, StoredNamesTheCatalogueLacksAreExtraEntries)
{
    auto catalogue = Catalogue();
    auto main = GrainAnalysisG1();
    TWClass_GrainChartSetup* setup = main->GrainChartSetup();
    setup->Ident()->SetName(u"Old rule"_s);
    setup->SetPVByte(TWClass_GrainChartSetup::PropShowCurveAreas, 2);
    TGrainChartSetupEditor editor(setup, *catalogue);
    TGrainChartSetupView view = editor.Fill();
    EXPECT_EQ(view.Rules, (QStringList{u"DIN 4022"_s, u"EN ISO 14688"_s, u"Old rule"_s}));
    EXPECT_EQ(view.RuleIndex, 2);
    // 2 is no state of the box: unchecked and stored as 0.
    EXPECT_FALSE(view.ShowCurveAreas);
    EXPECT_EQ(setup->GetPVByte(TWClass_GrainChartSetup::PropShowCurveAreas), 0);
    // The extra entry changes nothing, another replaces the copy.
    editor.ChooseRule(2);
    EXPECT_EQ(setup->Ident()->Name(), u"Old rule"_s);
    editor.ChooseRule(1);
    EXPECT_EQ(setup->Ident()->Name(), u"EN ISO 14688"_s);
    EXPECT_EQ(setup->Ident()->Ranges()->Count(), 5);
    view = editor.Fill();
    EXPECT_EQ(view.RuleIndex, 1);
    EXPECT_EQ(view.Rules.size(), 3);
    // Area curves on and off.
    editor.SetShowCurveAreas(true);
    EXPECT_TRUE(editor.Fill().ShowCurveAreas);
    setup->CurveAreas()->SetPVString(TWClass_GrainConfCurveAreas::PropName, u"Sands"_s);
    editor.SetShowCurveAreas(false);
    EXPECT_EQ(setup->CurveAreas()->Name(), QString());
    // The curve: linear closes the quality; a spline opens it and keeps the stored quality.
    setup->PolyCurve()->SetSplineQuality(12);
    editor.SetCurveType(twpdt_linear);
    EXPECT_FALSE(editor.Fill().SplineQualityEnabled);
    editor.SetCurveType(twpdt_spline);
    view = editor.Fill();
    EXPECT_TRUE(view.SplineQualityEnabled);
    EXPECT_EQ(view.SplineQuality, 12);
    editor.SetSplineQuality(7.6);
    EXPECT_EQ(setup->PolyCurve()->SplineQuality(), 8);
    editor.SetStorageTypeBeyer(2);
    EXPECT_EQ(setup->StorageTypeBeyer(), 2);
}

// ---- Sieve page

TEST(GrainSievePage, WeighingsAndTheirRefusals)
{
    TCommaScope comma;
    auto catalogue = Catalogue();
    auto main = GrainAnalysisG1();
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 0);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 0);
    TGrainDialogs answerer;
    TGrainSievePage page(sieves, *catalogue);
    // Wet mass 23 and water content 10: the dry weight 23 / 1.1, computed and read-only.
    EXPECT_TRUE(page.SetWetWeight(23, 10));
    TGrainSieveView view = page.Fill();
    EXPECT_DOUBLE_EQ(view.ProbeWeight, 23 / 1.1);
    EXPECT_NEAR(view.ProbeWeight, 20.909090909, 1e-8);
    EXPECT_TRUE(view.ProbeWeightReadOnly);
    // With a stored initial weight of 21 the same entry is refused and nothing changes.
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 21);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropWetWeight, 30);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropWetPercent, 5);
    EXPECT_FALSE(page.SetWetWeight(23, 10));
    EXPECT_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropWetWeight), 30);
    EXPECT_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropWetPercent), 5);
    // Without a wet mass everything weighed is cleared.
    EXPECT_TRUE(page.SetWetWeight(0, 5));
    view = page.Fill();
    EXPECT_EQ(view.NetWeight, 0);
    EXPECT_EQ(view.ProbeWeight, 0);
    EXPECT_FALSE(view.ProbeWeightReadOnly);
    // Dry weight 20.7 and initial weight 13: fine fraction 7.7, 37.2 % and 62.8 %.
    EXPECT_TRUE(page.SetProbeWeight(20.7));
    EXPECT_TRUE(page.SetNetWeight(13));
    // A water content typed without a wet mass is stored and clears no weight.
    EXPECT_TRUE(page.SetWetWeight(0, 12.5));
    EXPECT_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropWetPercent), 12.5);
    EXPECT_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropProbeWeight), 20.7);
    EXPECT_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropNetWeight), 13);
    view = page.Fill();
    EXPECT_FALSE(view.ProbeWeightReadOnly);
    EXPECT_NEAR(view.PortionWeight, 7.7, 1e-9);
    EXPECT_NEAR(*view.PortionWeightPercent, 37.198067633, 1e-8);
    EXPECT_NEAR(*view.NetWeightPercent, 62.801932367, 1e-8);
    // An initial weight above the dry weight, a dry weight below the initial weight: refused.
    EXPECT_FALSE(page.SetNetWeight(21));
    EXPECT_EQ(page.Refusal(), LocalizedStringFmt(11461, {u"21"_s, u"20,7"_s}));
    EXPECT_FALSE(page.SetProbeWeight(12));
    EXPECT_EQ(page.Refusal(), LocalizedStringFmt(11460, {u"12"_s, u"13"_s}));
    EXPECT_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropNetWeight), 13);
    EXPECT_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropProbeWeight), 20.7);
    // Initial weight 20.7: the fine fraction is the pan's residue.
    EXPECT_TRUE(page.SetNetWeight(20.7));
    EXPECT_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropPortionWeight), 30);
    EXPECT_TRUE(answerer.Asked().empty());
}

TEST(GrainSievePage, ASetMakesItsSievesAndThePan)
{
    auto catalogue = Catalogue();
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    TGrainDialogs answerer({mrCancel, mrOk});
    TGrainSievePage page(sieves, *catalogue);
    EXPECT_EQ(page.Fill().Sets, (QStringList{u"Coarse"_s, u"Fine"_s}));
    // The first set asks nothing.
    EXPECT_TRUE(page.ChooseSet(1));
    EXPECT_TRUE(answerer.Asked().empty());
    TGrainSieveView view = page.Fill();
    ASSERT_EQ(view.Rows.size(), 7u);
    EXPECT_EQ(view.Rows.front()[0], 2);
    EXPECT_EQ(view.Rows[5][0], 0.063);
    EXPECT_EQ(view.Rows.back()[0], 0);
    EXPECT_EQ(view.SetIndex, 1);
    // The same set again does nothing.
    EXPECT_FALSE(page.ChooseSet(1));
    // Another asks 5414: Cancel keeps the sieves, OK takes the set.
    page.SetCell(0, 1, 4);
    EXPECT_FALSE(page.ChooseSet(0));
    EXPECT_EQ(sieves->Filters()->Count(), 7);
    EXPECT_TRUE(page.ChooseSet(0));
    EXPECT_EQ(sieves->Filters()->Count(), 11);
    EXPECT_EQ(sieves->Filters()->Item(0)->Value(TWClass_GrainFilter::PropRemainder), 0);
    EXPECT_EQ(answerer.Asked(), (std::vector<uint16_t>{5414, 5414}));
    // A stored set the catalogue lacks is an extra last entry, which changes nothing.
    sieves->FilterSet()->SetFilterSetName(u"Lab 1998"_s);
    view = page.Fill();
    EXPECT_EQ(view.Sets.size(), 3);
    EXPECT_EQ(view.SetIndex, 2);
    EXPECT_FALSE(page.ChooseSet(2));
}

TEST(GrainSievePage, TheGridTakesSummedResiduesAndTheLossAsksAboveOnePercent)
{
    auto catalogue = Catalogue();
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    TGrainDialogs answerer({mrNo, mrYes});
    TGrainSievePage page(sieves, *catalogue);
    ASSERT_TRUE(page.ChooseSet(1));
    ASSERT_TRUE(page.SetProbeWeight(100));
    ASSERT_TRUE(page.SetNetWeight(100));
    // A summed residue of 5.0 below a first row of 3.5 is a residue of 1.5.
    page.SetCell(0, 2, 3.5);
    page.PostRow();
    page.SetCell(1, 2, 5.0);
    page.PostRow();
    EXPECT_DOUBLE_EQ(sieves->Filters()->Item(1)->Value(TWClass_GrainFilter::PropRemainder), 1.5);
    EXPECT_DOUBLE_EQ(sieves->Filters()->Item(1)->Value(TWClass_GrainFilter::PropRemainderSum), 5);
    // Residues up to 99 g, nothing in the pan: a loss of 1 g, exactly 1 %, asks nothing.
    const double residues[] = {3.5, 1.5, 20, 30, 25, 19, 0};
    for (int row = 0; row < 7; ++row)
        page.SetCell(row, 1, residues[row]);
    page.PostRow();
    TGrainSieveView view = page.Fill();
    EXPECT_DOUBLE_EQ(view.Remainder, 99);
    EXPECT_DOUBLE_EQ(view.Loss, 1);
    EXPECT_DOUBLE_EQ(view.LossPercent, 1);
    EXPECT_DOUBLE_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropLoss), 1);
    EXPECT_TRUE(page.Validate());
    EXPECT_TRUE(answerer.Asked().empty());
    // 98.99 g: 1.01 % asks 5330; No keeps the user on the page, Yes lets him go.
    page.SetCell(5, 1, 18.99);
    page.PostRow();
    view = page.Fill();
    EXPECT_NEAR(view.LossPercent, 1.01, 1e-9);
    EXPECT_FALSE(page.Validate());
    EXPECT_TRUE(page.Validate());
    EXPECT_EQ(answerer.Asked(), (std::vector<uint16_t>{5330, 5330}));
    // A negative loss keeps the user too, with 5327.
    page.SetCell(5, 1, 21);
    page.PostRow();
    page.Fill();
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(answerer.Told(), (std::vector<uint16_t>{5327}));
}

TEST(GrainSievePage, TheSieveAndKoehnSetsMeetAtTheirMesh)
{
    auto catalogue = Catalogue();
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Combined);
    main->SetKoehn(1);
    TGrainDialogs answerer({mrOk, mrOk});
    TGrainKoehnPage koehn(main->KoehnAnalysis(), *catalogue);
    // Without sieves of the sieve analysis: 5371.
    EXPECT_FALSE(koehn.ChooseSet(0));
    EXPECT_FALSE(koehn.ClickFromFilterAnalysis(true));
    EXPECT_EQ(answerer.Told(), (std::vector<uint16_t>{5371, 5371}));
    TGrainSievePage sieves(main->FilterAnalysis(), *catalogue);
    ASSERT_TRUE(sieves.ChooseSet(0)); // down to 0.125
    // A Koehn set from 0.125 fits below 0.125; one from 0.063 too, a set finer than the sieves no.
    EXPECT_TRUE(koehn.ChooseSet(0));
    EXPECT_EQ(koehn.Fill().Rows.size(), 3u);
    EXPECT_EQ(koehn.Fill().SetIndex, 0);
    // Koehn sieves from 0.125: the fine sieve set, ending at 0.063, is refused with 5373.
    EXPECT_FALSE(sieves.ChooseSet(1));
    EXPECT_EQ(main->FilterAnalysis()->FilterSet()->FilterSetName(), u"Coarse"_s);
    EXPECT_EQ(answerer.Told().back(), 5373);
    // Sieves down to 0.063 against a Koehn set from 0.125: 5373; from 0.063 it is taken.
    main->KoehnAnalysis()->Filters()->Clear();
    ASSERT_TRUE(sieves.ChooseSet(1));
    answerer.Clear();
    EXPECT_FALSE(koehn.ChooseSet(0));
    EXPECT_EQ(answerer.Told(), (std::vector<uint16_t>{5373}));
    EXPECT_TRUE(koehn.ChooseSet(1));
    // A pan passing of 0: 5371 and the box stays unchecked.
    answerer.Clear();
    EXPECT_FALSE(koehn.ClickFromFilterAnalysis(true));
    EXPECT_FALSE(koehn.Fill().FromFilterAnalysis);
    EXPECT_EQ(answerer.Told(), (std::vector<uint16_t>{5371}));
    // The weights as typed; the grid rule of the sieve page.
    koehn.SetWeights(12.5, 0.0125);
    koehn.SetCell(0, 2, 2.5);
    koehn.SetCell(1, 2, 4);
    koehn.PostRow();
    const TGrainKoehnView view = koehn.Fill();
    EXPECT_EQ(view.NetWeight, 12.5);
    EXPECT_EQ(view.DispWeight, 0.0125);
    EXPECT_DOUBLE_EQ(view.Rows[1][1], 1.5);
}

TEST(GrainSievePage, TheKoehnInitialWeightFromThePassingOfTheSieveAnalysis)
{
    auto catalogue = Catalogue();
    auto main = GrainAnalysisG1();
    main->SetAnalysisType(an_Combined);
    main->SetKoehn(1);
    // The pan of the sieve analysis passes 8 % (as stored).
    TWClass_GrainFilters* sieves = main->FilterAnalysis()->Filters();
    sieves->Item(sieves->Count() - 1)->SetValue(TWClass_GrainFilter::PropPassPercent, 8);
    TGrainDialogs answerer;
    TGrainKoehnPage koehn(main->KoehnAnalysis(), *catalogue);
    EXPECT_TRUE(koehn.ClickFromFilterAnalysis(true));
    const TGrainKoehnView view = koehn.Fill();
    EXPECT_DOUBLE_EQ(view.NetWeight, 80);
    EXPECT_TRUE(view.NetWeightReadOnly);
    EXPECT_EQ(main->KoehnAnalysis()->Value(TWClass_GrainKoehnAnalysis::PropKoehnPercent), 8);
    EXPECT_TRUE(koehn.ClickFromFilterAnalysis(false));
    EXPECT_FALSE(koehn.Fill().NetWeightReadOnly);
}

// ---- Hydrometer page

TEST(GrainHydrometerPage, TheDryMassByItsDetermination)
{
    TCommaScope comma;
    auto catalogue = Catalogue();
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Areometer);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    TGrainHydrometerPage page(hydrometer, *catalogue);
    // By drying: 48 and 8 at 2.7.
    page.SetEdit(gme_DryMassCompl2, 48);
    page.SetEdit(gme_Flask2, 8);
    page.SetEdit(gme_GrainDensity, 2.7);
    EXPECT_TRUE(page.CalcMass());
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropMd), 40);
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropMu), 1.7 * 40 / 2.7);
    TGrainHydrometerView view = page.Fill();
    EXPECT_EQ(view.Md, u"40,00"_s);
    EXPECT_EQ(view.Mu, u"25,19"_s);
    EXPECT_EQ(view.Masses[gme_GrainDensity], 2.7);
    // A container not lighter than the sample with it: refused, the container red.
    page.SetEdit(gme_DryMassCompl2, 8);
    EXPECT_FALSE(page.CalcMass());
    EXPECT_TRUE(page.IsMarked(gme_Flask2));
    EXPECT_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropDryMassCompl2), 48);
    // Under water: 100 and 125 at 2.65.
    page.SetMassType(wet);
    page.SetEdit(gme_Flask3, 100);
    page.SetEdit(gme_WetMassCompl3, 125);
    page.SetEdit(gme_GrainDensity, 2.65);
    EXPECT_TRUE(page.CalcMass());
    EXPECT_FALSE(page.IsMarked(gme_Flask2));
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropMu), 25);
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropMd), 2.65 * 25 / 1.65);
    EXPECT_NEAR(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropMd), 40.151515, 1e-6);
    EXPECT_FALSE(page.Fill().DryWetBoxVisible);
    // 95 is refused and marks nothing; grain density 1 turns its edit red.
    page.SetEdit(gme_WetMassCompl3, 95);
    EXPECT_FALSE(page.CalcMass());
    EXPECT_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropWetMassCompl3), 125);
    page.SetEdit(gme_WetMassCompl3, 125);
    page.SetEdit(gme_GrainDensity, 1);
    EXPECT_FALSE(page.CalcMass());
    EXPECT_TRUE(page.IsMarked(gme_GrainDensity));
    EXPECT_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropGrainDensity), 2.65);
    // Drying of the wet mass: 150 % water is refused and marks the water content.
    page.SetEdit(gme_GrainDensity, 2.65);
    page.SetMassType(drywet);
    page.SetEdit(gme_Water1, 150);
    EXPECT_FALSE(page.CalcMass());
    EXPECT_TRUE(page.IsMarked(gme_Water1));
    // 20 %: 70 g with the container of 10 g and 6 g dry above 0.063 mm leave 60 - 1.2 * 6 = 52.8 g.
    page.SetEdit(gme_Water1, 20);
    page.SetEdit(gme_WetMassCompl1, 70);
    page.SetEdit(gme_Flask1, 10);
    page.SetEdit(gme_DryMass1, 6);
    EXPECT_TRUE(page.CalcMass());
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropWetMass1), 52.8);
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropMd), 44);
    view = page.Fill();
    EXPECT_TRUE(view.DryWetChecked);
    EXPECT_FALSE(view.CombinedControlsVisible);
    // A zero grain density fails first.
    page.SetEdit(gme_GrainDensity, 0);
    EXPECT_FALSE(page.CalcMass());
    EXPECT_TRUE(page.IsMarked(gme_GrainDensity));
}

TEST(GrainHydrometerPage, ACombinedSingleSampleTakesTheSieveAnalysisMass)
{
    auto catalogue = Catalogue();
    auto main = GrainAnalysisG1();
    main->SetAnalysisType(an_Combined);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    TGrainHydrometerPage page(hydrometer, *catalogue);
    page.SetEdit(gme_GrainDensity, 2.5);
    page.SetEdit(gme_DryMassCompl2, 48);
    page.SetSingleProbe(true);
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropMd), 1000);
    EXPECT_DOUBLE_EQ(hydrometer->Value(TWClass_GrainAlluviumAnalysis::PropMu), 600);
    const TGrainHydrometerView view = page.Fill();
    EXPECT_TRUE(view.CombinedControlsVisible);
    EXPECT_TRUE(view.SingleProbe);
    EXPECT_FALSE(view.MassEnabled);
    // Not on a plain hydrometer analysis.
    main->SetAnalysisType(an_Areometer);
    page.SetSingleProbe(true);
    EXPECT_FALSE(hydrometer->SingleProbe());
}

TEST(GrainHydrometerPage, ReadingsBeyondTheScaleTemperaturesAndTheStart)
{
    auto catalogue = Catalogue();
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Areometer);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    const double start = 46023 + 9.0 / 24;
    hydrometer->SetStartTime(start);
    TWClass_GrainAreometers* readings = hydrometer->Areometers();
    readings->FreeAll();
    // Run times 30 s, 1, 2, 4.9, 15 and 60 minutes.
    for (double minutes : {0.5, 1.0, 2.0, 4.9, 15.0, 60.0}) {
        TWClass_GrainAreometer* reading = readings->AddReading();
        reading->SetTimeD(minutes / 1440);
        reading->SetR(20);
        reading->SetValue(TWClass_GrainAreometer::PropT, 20);
    }
    hydrometer->ReCalcTime();
    TGrainDialogs answerer;
    TGrainHydrometerPage page(hydrometer, *catalogue);
    page.ChooseAreometer(0);
    page.ChooseDispersion(0);
    TGrainHydrometerView view = page.Fill();
    EXPECT_EQ(view.AreometerIndex, 0);
    EXPECT_EQ(view.DispersionIndex, 0);
    // 1.050 against a scale ending at 1.030 is refused: the reading keeps its R 20.
    page.SetCell(1, 2, 1.050);
    EXPECT_EQ(answerer.Told(), (std::vector<uint16_t>{11725}));
    EXPECT_NEAR(readings->Item(1)->FRho, 1.02, 1e-12);
    EXPECT_NEAR(readings->Item(1)->Value(TWClass_GrainAreometer::PropR), 20, 1e-9);
    // R 2 within the scale: no box, the density follows.
    page.SetCell(2, 3, 2);
    EXPECT_EQ(answerer.Told().size(), 1u);
    EXPECT_NEAR(readings->Item(2)->FRho, 1.002, 1e-12);
    // R -10 below 0.995 is refused too.
    page.SetCell(3, 3, -10);
    EXPECT_NEAR(readings->Item(3)->Value(TWClass_GrainAreometer::PropR), 20, 1e-9);
    EXPECT_EQ(answerer.Told().size(), 2u);
    // 18 degrees in the first row reach the readings within five minutes only.
    page.SetCell(0, 6, 18);
    const double temperatures[] = {18, 18, 18, 18, 20, 20};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(readings->Item(i)->Value(TWClass_GrainAreometer::PropT), temperatures[i]) << i;
    // 18 in another row is that row's only.
    page.SetCell(4, 6, 19.5);
    EXPECT_EQ(readings->Item(5)->Value(TWClass_GrainAreometer::PropT), 20);
    // A typed time gives the run time.
    page.SetCell(5, 0, start + 61.0 / 1440);
    EXPECT_NEAR(readings->Item(5)->TimeD() * 1440, 61, 1e-6);
    // The start an hour later moves every reading and keeps the run times.
    view = page.Fill();
    page.SetStart(view.StartDate, view.StartTimeOfDay + 1.0 / 24);
    EXPECT_NEAR(hydrometer->StartTime(), start + 1.0 / 24, 1e-9);
    const double runs[] = {0.5, 1, 2, 4.9, 15, 61};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(readings->Item(i)->TimeD() * 1440, runs[i], 1e-6) << i;
        EXPECT_NEAR((readings->Item(i)->Time() - start) * 1440, runs[i] + 60, 1e-6) << i;
    }
    // A stored hydrometer the catalogue lacks is an extra entry; choosing it changes nothing.
    hydrometer->AlluviumConf()->Areometer()->SetName(u"H 0"_s);
    view = page.Fill();
    EXPECT_EQ(view.Areometers, (QStringList{u"H 1"_s, u"H 0"_s}));
    EXPECT_EQ(view.AreometerIndex, 1);
    page.ChooseAreometer(1);
    EXPECT_EQ(hydrometer->AlluviumConf()->Areometer()->Name(), u"H 0"_s);
}
