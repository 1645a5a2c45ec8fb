// The analyses an object is computed with: the norms chosen per model, exclusive norms, variation
// counts, prerequisite chains, the refusal to delete a needed analysis, and the migrations of
// stored choices.
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TorvidObjectAnalysesTestDetail {

// "Bearing capacity" with an undrained model (EC7 a default that stands alone in an analysis and a
// foundation, DIN 4017, API a default) and a drained one (ISO a default, BS, Old inactive);
// "Reliability" needs "Settlement", which needs "Consolidation"; "Spudcan" has the two models the
// delivered configuration names, both with the norm U-1, and Rock covers the foundation type T-1;
// "Reliability index" works on results, "Retired" is inactive.
QString ConfigurationXml()
{
    // The tests rely on these attributes: on a norm P07BY="1" marks a default and P10BY="0" an
    // inactive one, while on an analysis P09BY="0" makes it inactive and P12ST names its
    // prerequisite. The same attribute name can mean something else on another element, as P09BY
    // does on EC7 and on "Retired".
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0">
  <Torvid_Config>
    <Torvid_Analyses ID="3">
      <Torvid_Analyse P01ST="{A-1}" P02ST="Bearing capacity">
        <Torvid_Analyse_Models ID="5">
          <Torvid_Analyse_Model P01ST="{M-1}" P04ST="Undrained" P05ST="UndrainedModel">
            <Torvid_Analyse_Norms ID="3">
              <Torvid_Analyse_Norm P01ST="{N-1}" P02ST="EC7" P04ST="ec7" P07BY="1" P09BY="1" P12BY="1"/>
              <Torvid_Analyse_Norm P01ST="{N-2}" P02ST="DIN 4017" P04ST="din4017"/>
              <Torvid_Analyse_Norm P01ST="{N-3}" P02ST="API" P04ST="api" P07BY="1"/>
            </Torvid_Analyse_Norms>
          </Torvid_Analyse_Model>
          <Torvid_Analyse_Model P01ST="{M-2}" P04ST="Drained" P05ST="DrainedModel">
            <Torvid_Analyse_Norms ID="3">
              <Torvid_Analyse_Norm P01ST="{N-4}" P02ST="ISO" P04ST="iso" P07BY="1"/>
              <Torvid_Analyse_Norm P01ST="{N-5}" P02ST="BS" P04ST="bs"/>
              <Torvid_Analyse_Norm P01ST="{N-6}" P02ST="Old" P04ST="old" P10BY="0"/>
            </Torvid_Analyse_Norms>
          </Torvid_Analyse_Model>
        </Torvid_Analyse_Models>
      </Torvid_Analyse>
      <Torvid_Analyse P01ST="{A-2}" P02ST="Settlement" P12ST="{A-3}"/>
      <Torvid_Analyse P01ST="{A-3}" P02ST="Consolidation"/>
      <Torvid_Analyse P01ST="{A-4}" P02ST="Reliability" P12ST="{A-2}"/>
      <Torvid_Analyse P01ST="{A-5}" P02ST="Spudcan">
        <Torvid_Analyse_Models ID="5">
          <Torvid_Analyse_Model P01ST="{27A0A443-0CCD-4964-A3D7-35A0DCD41321}" P04ST="Undrained">
            <Torvid_Analyse_Norms ID="3">
              <Torvid_Analyse_Norm P01ST="{U-1}" P02ST="Sand"/>
              <Torvid_Analyse_Norm P01ST="{U-2}" P02ST="Clay" P07BY="1"/>
            </Torvid_Analyse_Norms>
          </Torvid_Analyse_Model>
          <Torvid_Analyse_Model P01ST="{1F6E8C9C-5ED6-4657-9AA8-97E023114CD2}" P04ST="Drained">
            <Torvid_Analyse_Norms ID="3">
              <Torvid_Analyse_Norm P01ST="{U-1}" P02ST="Sand"/>
              <Torvid_Analyse_Norm P01ST="{U-3}" P02ST="Rock" P07BY="1">
                <Torvid_Analyse_FD ID="6">
                  <Torvid_Analyse_FD_Type P01ST="{T-1}"/>
                </Torvid_Analyse_FD>
              </Torvid_Analyse_Norm>
            </Torvid_Analyse_Norms>
          </Torvid_Analyse_Model>
        </Torvid_Analyse_Models>
      </Torvid_Analyse>
      <Torvid_Analyse P01ST="{A-6}" P02ST="Reliability index" P14ST="1"/>
      <Torvid_Analyse P01ST="{A-7}" P02ST="Retired" P09BY="0"/>
    </Torvid_Analyses>
  </Torvid_Config>
</BorlexClass>
)"_s;
}

// The program's analysis configuration holds the fixture while the test runs.
class TorvidObjectAnalyses : public ::testing::Test
{
protected:
    // Loads the configuration into a temporary object and assigns it to the one the program uses.
    // The count includes the inactive type, so all seven must arrive; if the assertion fails,
    // gtest does not run the test body.
    void SetUp() override
    {
        auto loaded = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
        loaded->LoadFromClassXMLString(ConfigurationXml());
        AnalysisConfiguration().AssignClass(loaded.get());
        ASSERT_EQ(AnalysisConfiguration().Torvid_Analyses()->Count(), 7);
    }
    // The configuration is shared by the whole program, so it is released after each test and the
    // next one starts from its own loading.
    void TearDown() override { FreeAnalysisConfiguration(); }
};

// An analysis of the type loaded from class XML with the stored choices.
std::unique_ptr<TWClass_TorvidO_Analyse> LoadedAnalysis(const QString& guid, const QString& choices)
{
    // Unlike Analysis(), this does not call CheckConfigNorms: the tests that use it check what
    // loading alone does with stored choices.
    auto analysis = TW_Borlex::CreateRoot<TWClass_TorvidO_Analyse>();
    // Both values go into one arg() call, which replaces the markers in a single pass, so a
    // percent sign inside the choices would not be taken for a marker.
    analysis->LoadFromClassXMLString(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BorlexClass Version=\"1.0\">"
                                     u"<TorvidO_Analyse P01ST=\"%1\"><TorvidO_ModelNorms ID=\"2\">%2"
                                     u"</TorvidO_ModelNorms></TorvidO_Analyse></BorlexClass>"_s.arg(guid, choices));
    return analysis;
}

// A new analysis with its default choices. The GUID has to be set first, because the check takes
// the models and norms from the configured type. For {A-1} it gives two choices: {N-1},{N-3} for
// the first model and {N-4} for the second.
std::unique_ptr<TWClass_TorvidO_Analyse> Analysis(const QString& guid)
{
    auto analysis = TW_Borlex::CreateRoot<TWClass_TorvidO_Analyse>();
    analysis->SetGUID(guid);
    analysis->CheckConfigNorms();
    return analysis;
}

// The display names in the order of the collection, so a comparison with an expected list checks
// both content and order.
QStringList Names(const TW_Borlex& items)
{
    QStringList names;
    for (qsizetype i = 0; i < items.Count(); ++i)
        names << items.CollectionItemClass(i)->GetUserClassName();
    return names;
}

// The closer match for a list of analyses, so the compiler picks this overload for it and the
// general one above for collections of norms.
QStringList Names(const TWClass_TorvidO_Analyses& list)
{
    QStringList names;
    for (qsizetype i = 0; i < list.Count(); ++i)
        names << list.Item(i)->GetUserClassName();
    return names;
}

// An object around analyses of the kind given, a generator or not.
class TTestAnalysesOwner : public TW_Borlex, public ITorvidAnalysesOwner
{
    // Declares what BORLEX_CLASS_IMPL defines further down; the two macros belong together and
    // must name the same class.
    BORLEX_CLASS(TTestAnalysesOwner)

    void InitProperties() override
    {
        // The base class sets up its properties first. The index 1 used here for the analyses is
        // the one Analyses() reads, so the two must stay equal.
        TW_Borlex::InitProperties();
        InitBorlexClass<TWClass_TorvidO_Analyses>(1);
    }
    TTorvidAnalysesOwnerKind AnalysesOwnerKind() const override { return Kind; }
    bool IsGenerator() const override { return Generator; }
    bool IsPostProcessingRun() const override { return PostProcessing; }
    // Counts the calls instead of preparing anything, which lets a test see how often the analyses
    // asked their owner to do so.
    void PrepareObjectProperties() override { ++Prepared; }
    // The GUID is written in any case, but it counts only if the method returns true: the owner
    // must be a foundation and its type must not be empty. A run with "{T-1}" set still answers
    // false.
    bool FoundationTypeGUID(QString& guid) const override
    {
        guid = FoundationType;
        return Kind == TTorvidAnalysesOwnerKind::taok_foundation && !guid.isEmpty();
    }
    TWClass_TorvidO_Analyses* Analyses() const { return ChildAs<TWClass_TorvidO_Analyses>(1); }

    // By default the owner is an analysis run that is a generator and no post-processing run. The
    // tests change these fields directly, before they ask the analyses anything that depends on
    // them.
    TTorvidAnalysesOwnerKind Kind = TTorvidAnalysesOwnerKind::taok_analysisRun;
    bool Generator = true;
    bool PostProcessing = false;
    int Prepared = 0;
    QString FoundationType;
};

BORLEX_CLASS_IMPL(TTestAnalysesOwner, TW_Borlex)

} // namespace TorvidObjectAnalysesTestDetail

using namespace TorvidObjectAnalysesTestDetail;

// The name is the model's caption, " : " and the names of the norms. What cannot be found in the
// configuration leaves a gap or question marks and does not raise an error.
TEST_F(TorvidObjectAnalyses, AChoiceIsNamedByItsModelAndNorms)
{
    struct Case
    {
        QString ModelGUID;
        QString NormGUIDs;
        QString Expected;
        int Possible;
    };
    // Possible is the number of norms the model offers. It stays at 3 even when the chosen GUID is
    // unknown, since it depends on the model and not on the choice; without a model it is 0 and
    // the name starts with a blank.
    const Case cases[] = {
        {u"{M-1}"_s, u"{N-1}, {N-2}"_s, u"Undrained : EC7,DIN 4017"_s, 3},
        {u"{M-1}"_s, QString(), u"Undrained : ???"_s, 3},
        {u"{M-1}"_s, u"{N-9}"_s, u"Undrained : ???"_s, 3},
        // The model was removed from the configuration.
        {u"{M-9}"_s, u"{N-1}"_s, u" : ???"_s, 0},
    };
    auto analysis = Analysis(u"{A-1}"_s);
    TWClass_TorvidO_ModelNorm* choice = analysis->ModelNorms()->Item(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected.toStdString());
        choice->SetModelGUID(c.ModelGUID);
        choice->SetNormGUIDs(c.NormGUIDs);
        EXPECT_EQ(choice->GetUserClassName(), c.Expected);
        auto items = TW_Borlex::CreateRoot<TWClass_Torvid_Analyse_Norms>();
        // The constant mode is used because it ignores exclusive norms. In list mode the first
        // case would offer EC7 alone and not three norms.
        choice->GetPossibleNormConfigs(*items, TInputPropertyVariationType::ipnt_constant);
        EXPECT_EQ(items->Count(), c.Possible);
    }
}

// Stored choices are brought in line with the configuration while they are loaded. The first
// stored choice mixes norms of its own model with one of another model and one that does not
// exist; the second belongs to an unknown model.
TEST_F(TorvidObjectAnalyses, LoadingDropsNormsTheModelNoLongerAccepts)
{
    auto analysis = LoadedAnalysis(u"{A-1}"_s, uR"(<TorvidO_ModelNorm P01ST="{M-2}" P02ST="{N-5},{N-1},{N-9},{N-4}"/>)"
                                               uR"(<TorvidO_ModelNorm P01ST="{M-7}" P02ST="{N-1}"/>)"_s);
    const TWClass_TorvidO_ModelNorms* choices = analysis->ModelNorms();
    // The choices follow the type's models: the missing one comes with its defaults, the unknown
    // one goes.
    ASSERT_EQ(choices->Count(), 2);
    EXPECT_EQ(choices->Item(0)->ModelGUID(), u"{M-1}"_s);
    // The stored data had no choice for this model, so its default norms EC7 and API are taken.
    EXPECT_EQ(choices->Item(0)->NormGUIDs(), u"{N-1},{N-3}"_s);
    // {N-1} belongs to the other model and {N-9} to none, so both go. The rest keep their stored
    // order, BS before ISO, although the configuration lists ISO first.
    EXPECT_EQ(choices->Item(1)->NormGUIDs(), u"{N-5},{N-4}"_s);
    EXPECT_EQ(choices->Item(1)->NormNames(), u"BS,ISO"_s);
    EXPECT_EQ(choices->Item(1)->NormNamesXML(), u"bs,iso"_s);
    EXPECT_EQ(choices->Item(1)->ModelNameXML(), u"DrainedModel"_s);
    // The GUID is found regardless of upper or lower case.
    EXPECT_TRUE(choices->Item(1)->HasNormGUID(u"{n-4}"_s));
    EXPECT_FALSE(choices->Item(1)->HasNormGUID(u"{N-1}"_s));
}

// What is offered depends on the mode and on the norms already chosen: a single choice may take
// any active norm, while a list must not mix an exclusive norm with others.
TEST_F(TorvidObjectAnalyses, AnExclusiveNormStandsAloneInListMode)
{
    using V = TInputPropertyVariationType;
    struct Case
    {
        QString NormGUIDs;
        V Variation;
        QStringList Expected;
    };
    // With DIN 4017 and API chosen, a list leaves out the exclusive EC7. Once EC7 is among the
    // chosen, it is the only one offered, even though DIN 4017 is chosen too. A constant choice
    // offers all three either way.
    const Case cases[] = {
        {u"{N-2},{N-3}"_s, V::ipnt_constant, {u"EC7"_s, u"DIN 4017"_s, u"API"_s}},
        {u"{N-2},{N-3}"_s, V::ipnt_list, {u"DIN 4017"_s, u"API"_s}},
        {u"{N-2},{N-3}"_s, V::ipnt_listAllButton, {u"DIN 4017"_s, u"API"_s}},
        {u"{N-2},{N-1}"_s, V::ipnt_list, {u"EC7"_s}},
        {u"{N-2},{N-1}"_s, V::ipnt_constant, {u"EC7"_s, u"DIN 4017"_s, u"API"_s}},
    };
    auto analysis = Analysis(u"{A-1}"_s);
    TWClass_TorvidO_ModelNorm* choice = analysis->ModelNorms()->Item(0);
    for (const Case& c : cases) {
        // The same GUIDs occur in several cases, so the trace needs the mode as well to tell which
        // one failed.
        SCOPED_TRACE(c.NormGUIDs.toStdString() + " " + std::to_string(static_cast<int>(c.Variation)));
        choice->SetNormGUIDs(c.NormGUIDs);
        auto items = TW_Borlex::CreateRoot<TWClass_Torvid_Analyse_Norms>();
        choice->GetPossibleNormConfigs(*items, c.Variation);
        EXPECT_EQ(Names(*items), c.Expected);
    }
    // DIN 4017 is chosen too but is not exclusive, so it does not appear in the names and reports
    // below.
    choice->SetNormGUIDs(u"{N-2},{N-1}"_s);
    EXPECT_EQ(choice->ExclusiveNorms(), u"EC7"_s);
    QString lines;
    EXPECT_TRUE(analysis->ModelNorms()->HasExclusiveModels(lines));
    // One line per model with an exclusive norm, made of the caption and the norms. The report of
    // the analysis puts its own name in angle brackets above these lines.
    EXPECT_EQ(lines, u"Undrained: EC7"_s);
    EXPECT_EQ(analysis->ExclusiveModelsReport(), u"<Bearing capacity>\r\nUndrained: EC7"_s);
    // The inactive norm is never offered, the defaults are the active default norms.
    auto defaults = TW_Borlex::CreateRoot<TWClass_Torvid_Analyse_Norms>();
    analysis->ModelNorms()->Item(1)->GetDefaultNormConfigs(*defaults);
    // Of the drained model's norms BS is active but no default and Old is inactive, which leaves
    // ISO.
    EXPECT_EQ(Names(*defaults), QStringList{u"ISO"_s});
}

// Every model's choice is combined with every other's, so the number of variations is the product
// of the norm counts.
TEST_F(TorvidObjectAnalyses, NormCountsMultiplyToTheVariations)
{
    struct Case
    {
        QString First;
        QString Second;
        int Expected;
    };
    // Two norms times three give 6; {N-6} is inactive and still counts, because the product goes
    // by the stored GUIDs. A model without a norm makes the product 0, however many the other one
    // has.
    const Case cases[] = {
        {u"{N-1},{N-2}"_s, u"{N-4},{N-5},{N-6}"_s, 6},
        {u"{N-1}"_s, u"{N-4}"_s, 1},
        {u"{N-1},{N-2}"_s, QString(), 0},
    };
    auto analysis = Analysis(u"{A-1}"_s);
    for (const Case& c : cases) {
        analysis->ModelNorms()->Item(0)->SetNormGUIDs(c.First);
        analysis->ModelNorms()->Item(1)->SetNormGUIDs(c.Second);
        EXPECT_EQ(analysis->ModelNorms()->VariationCount(), c.Expected);
    }
}

// The editor shows norms by name, while the choice stores GUIDs. The test follows the way in both
// directions: from the choice into the editor's value, and from the editor's selections and
// callbacks back into the choice.
TEST_F(TorvidObjectAnalyses, TheEditorValueIsRedirectedToTheNorms)
{
    auto analysis = Analysis(u"{A-1}"_s);
    TWClass_TorvidO_ModelNorm* choice = analysis->ModelNorms()->Item(0);
    choice->SetNormGUIDs(u"{N-2},{N-3}"_s);
    // Has to follow the setting of the norms, since it puts their names, the caption and the mode
    // into the editor's value. Two chosen norms make it a list.
    choice->PrepareInputModelNorm();
    TWClass_InputPropertyValue* value = choice->InputModelNorm();
    EXPECT_EQ(value->PropertyDefinitions()->Description(), u"Undrained"_s);
    EXPECT_EQ(value->InputValue(), u"DIN 4017,API"_s);
    EXPECT_EQ(value->InputValueList(), u"DIN 4017,API"_s);
    EXPECT_EQ(value->VariationType(), TInputPropertyVariationType::ipnt_list);
    // Keeps the choice by GUID beside the value, which itself holds names.
    EXPECT_EQ(choice->SaveInputValueList, u"{N-2},{N-3}"_s);
    // Outside a generator nothing is edited.
    EXPECT_FALSE(value->AllowEdit);
    // The analysis was created as a root without an owner, so there is no generator above it and
    // the value is closed to editing.
    EXPECT_FALSE(value->ShowVariations);

    // All norms the list offers become the choice, by GUID.
    value->SelectAllOrDefaultPickupItems(false);
    // Taking all changes nothing here: while DIN 4017 and API are chosen, the list does not offer
    // the exclusive EC7.
    EXPECT_EQ(choice->NormGUIDs(), u"{N-2},{N-3}"_s);
    value->SelectAllOrDefaultPickupItems(true);
    // With true the default norms are taken instead, and EC7 comes in as one of them together with
    // API.
    EXPECT_EQ(choice->NormGUIDs(), u"{N-1},{N-3}"_s);
    EXPECT_EQ(value->InputValueList(), u"EC7,API"_s);

    // A single choice takes the picked norm; a list takes the last list.
    auto norms = TW_Borlex::CreateRoot<TWClass_Torvid_Analyse_Norms>();
    choice->GetPossibleNormConfigs(*norms, TInputPropertyVariationType::ipnt_constant);
    value->SetVariationType(TInputPropertyVariationType::ipnt_constant);
    value->SetUseInAnalysisName(true);
    // Calls the editor's callback by hand. Index 1 in the list of possible norms is DIN 4017, and
    // the flag for the analysis name set on the value just before is carried into the choice as
    // well.
    value->OnPropertyValueChange(*value, norms->Item(1));
    EXPECT_EQ(choice->NormGUIDs(), u"{N-2}"_s);
    EXPECT_TRUE(choice->UseNormInAnalysisName());
    value->OnPropertyValueChange(*value, nullptr);
    // In the constant mode a callback without a picked norm clears the choice.
    EXPECT_EQ(choice->NormGUIDs(), QString());
    value->SetVariationType(TInputPropertyVariationType::ipnt_list);
    value->OnPropertyValueChange(*value, nullptr);
    // In the list mode the picked item is not needed: the choice comes from the value's list,
    // which still held EC7 and API, and so the same null leads to a filled choice.
    EXPECT_EQ(choice->NormGUIDs(), u"{N-1},{N-3}"_s);

    // The norm is found by its XML name "din4017", regardless of case; its display name has a
    // blank in it and would not match this text.
    choice->SetFromXMLValue(u"DIN4017"_s);
    EXPECT_EQ(choice->NormGUIDs(), u"{N-2}"_s);
    choice->SetFromXMLValue(u"unknown"_s);
    // An unknown name clears the choice instead of keeping the norm set before.
    EXPECT_EQ(choice->NormGUIDs(), QString());
}

// The same choice is presented differently depending on the owner two levels above it, which it
// reaches through its analysis and the list.
TEST_F(TorvidObjectAnalyses, AChoiceInsideAFoundationOrGroundMassSaysApplicable)
{
    struct Case
    {
        TTorvidAnalysesOwnerKind Kind;
        bool Generator;
        QString Caption;
        bool ShowUseInName;
    };
    // The caption depends on the kind of owner alone. The option to use the norm in the analysis
    // name needs a generator that is not a ground mass, as the last two cases show for a
    // foundation.
    const Case cases[] = {
        {TTorvidAnalysesOwnerKind::taok_analysisRun, true, u"Undrained"_s, true},
        {TTorvidAnalysesOwnerKind::taok_groundMass, true, u"Applicable undrained"_s, false},
        {TTorvidAnalysesOwnerKind::taok_foundation, true, u"Applicable undrained"_s, true},
        {TTorvidAnalysesOwnerKind::taok_foundation, false, u"Applicable undrained"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        auto owner = TW_Borlex::CreateRoot<TTestAnalysesOwner>();
        owner->Kind = c.Kind;
        owner->Generator = c.Generator;
        auto* analysis = owner->Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
        analysis->SetGUID(u"{A-1}"_s);
        // Builds the choices and prepares their editor values in one call. The owner's kind and
        // generator flag have to be set before, as they go into the caption and the permissions.
        analysis->PrepareModelNorms(false);
        TWClass_TorvidO_ModelNorm* choice = analysis->ModelNorms()->Item(0);
        EXPECT_TRUE(choice->IsInGenerator() == c.Generator);
        const TWClass_InputPropertyValue* value = choice->InputModelNorm();
        EXPECT_EQ(value->PropertyDefinitions()->Description(), c.Caption);
        EXPECT_EQ(value->ShowUseInAnalysisName, c.ShowUseInName);
        EXPECT_EQ(value->AllowEdit, c.Generator);
        // Preparing the norms asks the owner exactly once to prepare its properties.
        EXPECT_EQ(owner->Prepared, 1);
    }
}

// Validation goes through the owner: outside a generator an empty choice is accepted, inside one
// the choice must be filled, fit the foundation and respect exclusive norms. The messages are
// compared in full, line ends included.
TEST_F(TorvidObjectAnalyses, AGeneratorsChoicesAreChecked)
{
    struct Case
    {
        TTorvidAnalysesOwnerKind Kind;
        bool Generator;
        QString FoundationType;
        QString NormGUIDs;
        bool SecondAnalysis;
        int ErrorNumber;
        QString Message;
    };
    // The last two cases differ only in the second analysis. EC7 is valid while its analysis is
    // alone in the list and is refused with 8871 as soon as another one stands beside it.
    const Case cases[] = {
        {TTorvidAnalysesOwnerKind::taok_analysisRun, false, QString(), QString(), false, 0, QString()},
        {TTorvidAnalysesOwnerKind::taok_analysisRun, true, QString(), QString(), false, 5908,
         u"Undrained:\r\n\r\nInput required!"_s},
        {TTorvidAnalysesOwnerKind::taok_analysisRun, true, QString(), u"{N-2}"_s, false, 0, QString()},
        // No standard of the fixture covers a foundation type.
        {TTorvidAnalysesOwnerKind::taok_foundation, true, u"{T-1}"_s, u"{N-2}"_s, false, 4669,
         u"Bearing capacity\r\nUndrained\r\nDIN 4017\r\n\r\nThis combination of analysis type, model and "
         "norm can not be carried out for this foundation."_s},
        {TTorvidAnalysesOwnerKind::taok_analysisRun, true, QString(), u"{N-1}"_s, false, 0, QString()},
        {TTorvidAnalysesOwnerKind::taok_analysisRun, true, QString(), u"{N-1}"_s, true, 8871,
         u"Bearing capacity\r\n\r\nThe following exclusive models may not be used:\r\n\r\nUndrained: EC7"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ErrorNumber);
        auto owner = TW_Borlex::CreateRoot<TTestAnalysesOwner>();
        owner->Kind = c.Kind;
        owner->Generator = c.Generator;
        owner->FoundationType = c.FoundationType;
        auto* analysis = owner->Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
        analysis->SetGUID(u"{A-1}"_s);
        analysis->CheckConfigNorms();
        if (c.SecondAnalysis)
            owner->Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>()->SetGUID(u"{A-3}"_s);
        // The permission depends on the number of analyses and not on the chosen norms, so it is
        // false with a second analysis even before an exclusive norm is set.
        EXPECT_EQ(analysis->ExclusiveModelsAllowed(), !c.SecondAnalysis);
        TWClass_TorvidO_ModelNorm* choice = analysis->ModelNorms()->Item(0);
        // Replaces the defaults that CheckConfigNorms has filled in. Without this the case with an
        // empty choice would be tested with {N-1},{N-3}.
        choice->SetNormGUIDs(c.NormGUIDs);
        TTW_ValidInfo info;
        EXPECT_EQ(choice->ClassIsValid(info), c.ErrorNumber == 0);
        EXPECT_EQ(info.ErrorNumber, c.ErrorNumber);
        EXPECT_EQ(info.ErrorMessage, c.Message);
    }
}

// Follows a chain of prerequisites through adding, refusing a deletion and deleting in the
// permitted order.
TEST_F(TorvidObjectAnalyses, AddingAnAnalysisPutsItsPrerequisitesInFront)
{
    auto owner = TW_Borlex::CreateRoot<TTestAnalysesOwner>();
    TWClass_TorvidO_Analyses* list = owner->Analyses();
    auto* reliability = list->AddClassToCollection<TWClass_TorvidO_Analyse>();
    reliability->SetGUID(u"{A-4}"_s);
    // Setting the GUID alone adds nothing; this call, made after a user has added an item, brings
    // in the prerequisites. Reliability needs Settlement and that needs Consolidation, so both are
    // added, the deepest first.
    reliability->AfterNewUserCollectionItem();
    EXPECT_EQ(Names(*list), (QStringList{u"Consolidation"_s, u"Settlement"_s, u"Reliability"_s}));
    std::vector<TWClass_TorvidO_Analyse*> serie;
    list->GetAnalysisSerie(reliability, serie);
    ASSERT_EQ(serie.size(), 3u);
    // The series runs the other way round from the list: it starts with the given analysis and
    // ends with the deepest prerequisite, which stands first in the list.
    EXPECT_EQ(serie[2]->GUID(), u"{A-3}"_s);
    EXPECT_TRUE(list->IsDependedOnAnalysis(u"{A-2}"_s));
    // Nothing in the list needs Reliability, as it is the end of the chain.
    EXPECT_FALSE(list->IsDependedOnAnalysis(u"{A-4}"_s));

    // The needed analysis stays while the one that needs it is there.
    TMessageDialogRecorder recorder;
    TWClass_TorvidO_Analyse* settlement = list->FindAnalysis(u"{A-2}"_s);
    // The refusal is the false return together with one dialog; the list itself is not changed.
    EXPECT_FALSE(list->BeforeUserDeleteCollectionItem(settlement));
    ASSERT_EQ(recorder.Texts().size(), 1);
    // The dialog wraps its text at blanks.
    EXPECT_EQ(recorder.Texts().front().replace(u"\r\n"_s, u" "_s), u"The analysis 'Settlement' is required to perform the analysis "
                                         "'Reliability' and can not be deleted."_s);
    EXPECT_EQ(recorder.Captions().front(), u"Delete"_s);
    // The call only asks whether the deletion is allowed, so the removal is a step of its own.
    // Once Reliability is out, nothing needs Settlement and the same question about it is answered
    // with true.
    EXPECT_TRUE(list->BeforeUserDeleteCollectionItem(reliability));
    reliability->RemoveFromCollection();
    EXPECT_TRUE(list->BeforeUserDeleteCollectionItem(settlement));
    // Still the one text from the refusal: permitted deletions show no dialog.
    EXPECT_EQ(recorder.Texts().size(), 1);
    // The counter has already been raised by the steps before, so the checks compare differences
    // and not absolute numbers.
    const int prepared = owner->Prepared;
    list->AfterUserDeleteCollectionItem();
    EXPECT_EQ(owner->Prepared, prepared + 1);
    settlement->BeforeLeaveNode();
    EXPECT_EQ(owner->Prepared, prepared + 2);

    // Only types without an analysis are offered.
    std::vector<std::unique_ptr<TW_Borlex>> offered;
    // The return value is the caption of the selection, while the offered analyses come back in
    // the vector, which owns them.
    EXPECT_EQ(list->ListViewUI_SelectNewClass(offered), u"Analysis types"_s);
    QStringList names;
    for (const auto& analysis : offered)
        names << analysis->GetUserClassName();
    // Settlement and Consolidation are still in the list, "Reliability index" works on results and
    // "Retired" is inactive, so three of the seven types remain. Reliability is offered again
    // because it was removed.
    EXPECT_EQ(names, (QStringList{u"Bearing capacity"_s, u"Reliability"_s, u"Spudcan"_s}));
}

// The list asks its owner for kind, run type and foundation type and filters the configured types
// by the answers.
TEST_F(TorvidObjectAnalyses, TheOwnerDecidesWhichTypesMayBeAdded)
{
    struct Case
    {
        const char* Name;
        TTorvidAnalysesOwnerKind Kind;
        bool PostProcessing;
        QString FoundationType;
        QStringList Listed;
        QString ExclusiveNorms;
        QStringList Expected;
    };
    // The active types that do not work on results, in the order of the configuration.
    const QStringList basic{u"Bearing capacity"_s, u"Settlement"_s, u"Consolidation"_s, u"Reliability"_s,
                            u"Spudcan"_s};
    // Types already listed stay in the result, as the case "run" shows with Settlement; leaving
    // them out is done by the selection for the user, not here. For the foundation type {T-1} just
    // Spudcan remains, because its norm Rock covers it.
    const Case cases[] = {
        {"ground mass", TTorvidAnalysesOwnerKind::taok_groundMass, false, QString(), {}, QString(), basic},
        {"post-processing run", TTorvidAnalysesOwnerKind::taok_analysisRun, true, QString(), {}, QString(),
         {u"Reliability index"_s}},
        {"foundation of T-1", TTorvidAnalysesOwnerKind::taok_foundation, false, u"{T-1}"_s, {}, QString(),
         {u"Spudcan"_s}},
        {"foundation without type", TTorvidAnalysesOwnerKind::taok_foundation, false, QString(), {}, QString(), {}},
        {"run", TTorvidAnalysesOwnerKind::taok_analysisRun, false, QString(), {u"{A-2}"_s}, QString(), basic},
        // With an exclusive norm chosen only the types that need a listed one.
        {"run with exclusive norms", TTorvidAnalysesOwnerKind::taok_analysisRun, false, QString(), {u"{A-1}"_s},
         u"{N-1}"_s, {}},
        {"run with exclusive norms and a prerequisite", TTorvidAnalysesOwnerKind::taok_analysisRun, false,
         QString(), {u"{A-1}"_s, u"{A-2}"_s}, u"{N-1}"_s, {u"Reliability"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto owner = TW_Borlex::CreateRoot<TTestAnalysesOwner>();
        owner->Kind = c.Kind;
        owner->PostProcessing = c.PostProcessing;
        owner->FoundationType = c.FoundationType;
        for (const QString& guid : c.Listed) {
            auto* analysis = owner->Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
            analysis->SetGUID(guid);
            analysis->CheckConfigNorms();
        }
        // In both cases with exclusive norms {A-1} is listed first, so item 0 is its analysis and
        // the first choice belongs to the model that has EC7. No type needs {A-1}, which is why
        // the first of them expects nothing.
        if (!c.ExclusiveNorms.isEmpty())
            owner->Analyses()->Item(0)->ModelNorms()->Item(0)->SetNormGUIDs(c.ExclusiveNorms);
        QStringList names;
        for (const TWClass_Torvid_Analyse* type : owner->Analyses()->PossibleAnalysisTypes())
            names << type->Name();
        EXPECT_EQ(names, c.Expected);
    }
    auto run = TW_Borlex::CreateRoot<TTestAnalysesOwner>();
    EXPECT_EQ(run->Analyses()->GetUserClassName(), u"Analysis types"_s);
    // The caption is worked out at each call, so changing the flag on the same owner is enough to
    // change it.
    run->PostProcessing = true;
    EXPECT_EQ(run->Analyses()->GetUserClassName(), u"Post processing analysis types"_s);
}

// An analysis whose type is gone from the configuration stays usable enough to be shown, but it
// does not pass validation.
TEST_F(TorvidObjectAnalyses, ARemovedTypeShowsAnalysisAndFails)
{
    auto analysis = Analysis(u"{A-gone}"_s);
    EXPECT_EQ(analysis->GetUserClassName(), u"Analysis"_s);
    TTW_ValidInfo info;
    EXPECT_FALSE(analysis->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 4232);
    EXPECT_EQ(info.ErrorMessage, u"Please add an analysis and select the desired standards on the models."_s);

    auto owner = TW_Borlex::CreateRoot<TTestAnalysesOwner>();
    TTW_ValidInfo empty;
    // An empty list in a generator gives the same error as an analysis without a type. The owner
    // is a generator by default; with the flag off, the same empty list is valid.
    EXPECT_FALSE(owner->Analyses()->ClassIsValid(empty));
    EXPECT_EQ(empty.ErrorNumber, 4232);
    owner->Generator = false;
    TTW_ValidInfo quiet;
    EXPECT_TRUE(owner->Analyses()->ClassIsValid(quiet));
}

// A stored choice of the undrained model is carried over to the drained model, which had none in
// the stored data.
TEST_F(TorvidObjectAnalyses, TheDrainedModelTakesTheUndrainedNorms)
{
    auto analysis = LoadedAnalysis(
        u"{A-5}"_s, uR"(<TorvidO_ModelNorm P01ST="{27A0A443-0CCD-4964-A3D7-35A0DCD41321}" P02ST="{U-1}"/>)"_s);
    const TWClass_TorvidO_ModelNorms* choices = analysis->ModelNorms();
    ASSERT_EQ(choices->Count(), 2);
    EXPECT_EQ(choices->Item(1)->ModelGUID(), u"{1F6E8C9C-5ED6-4657-9AA8-97E023114CD2}"_s);
    // {U-1} is no default of either model, so it can only come from the stored undrained choice.
    // The drained model has a norm with the same GUID; by its own default it would have taken
    // {U-3}.
    EXPECT_EQ(choices->Item(1)->NormGUIDs(), u"{U-1}"_s);

    // Without a stored undrained choice the drained one takes its model's defaults.
    auto fresh = Analysis(u"{A-5}"_s);
    EXPECT_EQ(fresh->ModelNorms()->Item(0)->NormGUIDs(), u"{U-2}"_s);
    // {U-2}, chosen for the undrained model, is not a norm of this model, and the choice here is
    // the model's own default.
    EXPECT_EQ(fresh->ModelNorms()->Item(1)->NormGUIDs(), u"{U-3}"_s);
}

// The question has a direction: whether the argument's list has everything that the list asked
// needs. Further norms in the argument do no harm.
TEST_F(TorvidObjectAnalyses, NeededParametersAreAllInTheOtherList)
{
    auto first = TW_Borlex::CreateRoot<TTestAnalysesOwner>();
    auto second = TW_Borlex::CreateRoot<TTestAnalysesOwner>();
    // Two empty lists give false: without an analysis there is nothing that could be covered.
    EXPECT_FALSE(first->Analyses()->HasNeededParams(*second->Analyses()));
    for (TTestAnalysesOwner* owner : {first.get(), second.get()}) {
        auto* analysis = owner->Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
        analysis->SetGUID(u"{A-1}"_s);
        analysis->CheckConfigNorms();
    }
    EXPECT_TRUE(first->Analyses()->HasNeededParams(*second->Analyses()));
    first->Analyses()->Item(0)->ModelNorms()->Item(1)->SetNormGUIDs(u"{N-5}"_s);
    // The first list now wants BS for the drained model, while the second still has its default
    // ISO. Once the second has both, the answer turns to true.
    EXPECT_FALSE(first->Analyses()->HasNeededParams(*second->Analyses()));
    second->Analyses()->Item(0)->ModelNorms()->Item(1)->SetNormGUIDs(u"{N-4},{N-5}"_s);
    EXPECT_TRUE(first->Analyses()->HasNeededParams(*second->Analyses()));
    first->Analyses()->Item(0)->ModelNorms()->Item(0)->SetNormGUIDs(QString());
    // A model without a norm in the asking list gives false, even though the other list has norms
    // for that model.
    EXPECT_FALSE(first->Analyses()->HasNeededParams(*second->Analyses()));

    auto norms = TW_Borlex::CreateRoot<TWClass_Torvid_Analyse_Norms>();
    second->Analyses()->GetNormConfigs(*norms);
    // The norms of all choices in one collection, model by model: the two defaults of the
    // undrained model, then ISO and BS from the change above.
    EXPECT_EQ(Names(*norms), (QStringList{u"EC7"_s, u"API"_s, u"ISO"_s, u"BS"_s}));
}

// Each choice becomes one parameter element with the model's GUID and XML name. The kernel gets
// the XML names of the norms, not their GUIDs or display names.
TEST_F(TorvidObjectAnalyses, TheChoicesAreWrittenAsKernelParameters)
{
    auto analysis = Analysis(u"{A-1}"_s);
    analysis->ModelNorms()->Item(0)->SetNormGUIDs(u"{N-2}"_s);
    analysis->ModelNorms()->Item(1)->SetNormGUIDs(u"{N-4},{N-5}"_s);
    // Set for the second model alone, so the attribute use-in-object-ids must appear there and be
    // absent from the first element.
    analysis->ModelNorms()->Item(1)->SetUseNormInAnalysisName(true);
    TBorlexXmlDocument document;
    _xmlNode* root = document.AddRoot(u"analysis"_s);
    analysis->ModelNorms()->TorvidXML(root);
    const QString xml = QString::fromUtf8(document.ToBytes());
    // A single norm is written as value. Two norms are written as a variation with the list in
    // values, so "{N-4},{N-5}" becomes "iso,bs". The comparison is on text, which makes the order
    // of the attributes part of the check.
    EXPECT_TRUE(xml.contains(
        uR"(<parameter guid="{M-1}" name="UndrainedModel" value="din4017" type="enum"/>)"_s))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(uR"(<parameter guid="{M-2}" name="DrainedModel" use-in-object-ids="yes" )"
                             uR"(variation="values" values="iso,bs" type="enum"/>)"_s))
        << xml.toStdString();
}
