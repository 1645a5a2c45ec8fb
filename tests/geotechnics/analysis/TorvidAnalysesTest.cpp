// The configured analysis types of the analysis configuration: their models, standards, ground
// models and foundation types, the active and depending analyses, the references to them, the
// kernel program's folder, and the value sets of result objects.
#include "BorlexTestSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/text/TBorlexStringList.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TorvidAnalysesTestDetail {

// Three analysis types (the second inactive, the third a post-processing one that depends on the
// first), a model with three standards (the third an inactive default) and a foundation class.
QString ConfigurationXml()
{
    // Attribute meanings can be read from the tests: on an analysis P09BY="0" makes it inactive,
    // P12ST holds the GUID it depends on, P13ST the kernel name and P14ST="1" marks
    // post-processing. On a standard P07BY marks a default and P10BY="0" makes it inactive. {A-4}
    // carries nothing but a GUID, to exercise default values, and {A-9} deliberately matches no
    // analysis. The tests address items by position, so a new element belongs at the end of its
    // list.
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0">
  <Torvid_Config>
    <Torvid_Analyses ID="3">
      <Torvid_Analyse P01ST="{A-1}" P02ST="Bearing capacity" P03ST="$%borlexroot$kernel/k" P13ST="bearing">
        <Torvid_Analyse_Models ID="5">
          <Torvid_Analyse_Model P01ST="{M-1}" P04ST="Drained" P05ST="DrainedModel">
            <Torvid_Analyse_Norms ID="3">
              <Torvid_Analyse_Norm P01ST="{N-1}" P02ST="EC7" P04ST="ec7" P07BY="1">
                <Torvid_Analyse_FD ID="6">
                  <Torvid_Analyse_FD_Type P01ST="{T-2}"/>
                </Torvid_Analyse_FD>
                <Torvid_Analyse_GM ID="5">
                  <Torvid_Analyse_GM_GBehaviours ID="2">
                    <Torvid_Analyse_GM_GBehaviour P01ST="f"/>
                    <Torvid_Analyse_GM_GBehaviour P01ST="k"/>
                  </Torvid_Analyse_GM_GBehaviours>
                </Torvid_Analyse_GM>
              </Torvid_Analyse_Norm>
              <Torvid_Analyse_Norm P01ST="{N-2}" P02ST="DIN 4017"/>
              <Torvid_Analyse_Norm P01ST="{N-3}" P02ST="Old" P07BY="1" P10BY="0"/>
            </Torvid_Analyse_Norms>
          </Torvid_Analyse_Model>
        </Torvid_Analyse_Models>
      </Torvid_Analyse>
      <Torvid_Analyse P01ST="{A-2}" P02ST="Settlement" P09BY="0"/>
      <Torvid_Analyse P01ST="{A-3}" P02ST="Reliability" P12ST="{A-1}" P14ST="1">
        <Torvid_Analyse_ExeResultTypes ID="15">
          <Torvid_Analyse_ExeResultType P01ST="{A-1}"/>
          <Torvid_Analyse_ExeResultType P01ST="{A-9}"/>
        </Torvid_Analyse_ExeResultTypes>
      </Torvid_Analyse>
      <Torvid_Analyse P01ST="{A-4}"/>
    </Torvid_Analyses>
    <Torvid_FoundationClasses ID="5">
      <Torvid_FoundationClass P01ST="{C-1}" P02ST="Shallow">
        <Torvid_FoundationTypes ID="3">
          <Torvid_FoundationType P01ST="{T-1}" P02ST="Strip footing"/>
          <Torvid_FoundationType P01ST="{T-2}" P02ST="Spudcan"/>
        </Torvid_FoundationTypes>
      </Torvid_FoundationClass>
    </Torvid_FoundationClasses>
  </Torvid_Config>
</BorlexClass>
)"_s;
}

// The default argument is evaluated at each call, so a test that changes its configuration cannot
// affect another one. The caller owns the result; analyses, models and standards fetched from it
// are plain pointers that must not outlive it.
std::unique_ptr<TWClass_Torvid_Config> LoadAnalysesConfiguration(const QString& xml = ConfigurationXml())
{
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    config->LoadFromClassXMLString(xml);
    return config;
}

// Takes the texts in list order and drops the attached objects, so a comparison with the result
// checks names and order but not which object an entry points to.
QStringList AnalysisNames(const TBorlexStringList& list)
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i)
        names << list.Strings(i);
    return names;
}

} // namespace TorvidAnalysesTestDetail

using namespace TorvidAnalysesTestDetail;

TEST(TorvidAnalyses, OnlyActiveAnalysesOfTheProcessTypeAreOffered)
{
    auto config = LoadAnalysesConfiguration();
    const TWClass_Torvid_Analyses* analyses = config->Torvid_Analyses();
    // An assertion that stops the test, because the Item calls below index up to position 2.
    ASSERT_EQ(analyses->Count(), 4);
    struct Case
    {
        TAnalysisProcessType Type;
        QStringList Expected;
    };
    // {A-2} appears in neither case because it is inactive. {A-4} has no P02ST and no P14ST, so it
    // is offered among the basic ones under the default name "Name of assessment".
    const Case cases[] = {
        {TAnalysisProcessType::ganltp_basic, {u"Bearing capacity"_s, u"Name of assessment"_s}},
        {TAnalysisProcessType::ganltp_postprocessing, {u"Reliability"_s}},
    };
    for (const Case& c : cases) {
        TBorlexStringList list;
        // An entry present beforehand shows that GetActiveAnalysis appends to the list and does
        // not clear it.
        list.Add(u"kept"_s);
        analyses->GetActiveAnalysis(list, c.Type);
        EXPECT_EQ(AnalysisNames(list), QStringList{u"kept"_s} + c.Expected);
        // Index 0 is the "kept" entry, so index 1 is the first one appended: {A-1} at position 0
        // for the basic type, {A-3} at position 2 for post-processing. The attached object is the
        // configuration's own analysis, not a copy.
        EXPECT_EQ(list.Objects(1), analyses->Item(c.Type == TAnalysisProcessType::ganltp_basic ? 0 : 2));
    }
    EXPECT_EQ(analyses->Item(0)->KernelName(), u"bearing"_s);
    // {A-2} has no P13ST, so its display name stands in as the kernel name.
    EXPECT_EQ(analyses->Item(1)->KernelName(), u"Settlement"_s);
    EXPECT_EQ(analyses->GetUserClassName(), u"Assessments"_s);
}

// The lookup runs backwards: the caller passes the GUID that is depended on and gets back the
// analysis whose P12ST names it. {A-1} yields {A-3}, while {A-3} yields nothing, since no analysis
// depends on it.
TEST(TorvidAnalyses, TheDependingAnalysisIsFoundByTheGUIDItDependsOn)
{
    auto config = LoadAnalysesConfiguration();
    struct Case
    {
        QString GUID;
        bool Found;
        QString DependedGUID;
        QString DependedName;
    };
    const Case cases[] = {
        {u"{A-1}"_s, true, u"{A-3}"_s, u"Reliability"_s},
        {u"{A-3}"_s, false, QString(), QString()},
        {u"{unknown}"_s, false, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.GUID.toStdString());
        // Both output arguments start with stale text, so the cases without a match prove that
        // they are emptied and not left as they were.
        QString guid = u"old"_s;
        QString name = u"old"_s;
        EXPECT_EQ(config->Torvid_Analyses()->IsDependedAnalysis(c.GUID, guid, name), c.Found);
        EXPECT_EQ(guid, c.DependedGUID);
        EXPECT_EQ(name, c.DependedName);
    }
}

TEST(TorvidAnalyses, AReferenceIsNamedByItsAnalysisOrShownInvalid)
{
    auto config = LoadAnalysesConfiguration();
    struct Case
    {
        QString GUID;
        QString TempDisplayName;
        bool InsideConfiguration;
        QString Expected;
    };
    // The order of precedence: the name of the analysis found wins over TempDisplayName, which in
    // turn wins over "Invalid". The last case uses a GUID that exists, but without a parent the
    // reference cannot reach the configuration to look it up.
    const Case cases[] = {
        {u"{A-2}"_s, u"kept"_s, true, u"Settlement"_s},
        {u"{A-9}"_s, QString(), true, u"Invalid"_s},
        {u"{A-9}"_s, u"Stored name"_s, true, u"Stored name"_s},
        {u"{A-2}"_s, QString(), false, u"Invalid"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.GUID.toStdString());
        auto reference = TW_Borlex::CreateRoot<TWClass_Torvid_AnalyseRef>();
        EXPECT_EQ(reference->ModuleExecutionType(), TModuleExecutionType::met_Sequential);
        reference->SetGUID(c.GUID);
        reference->TempDisplayName = c.TempDisplayName;
        if (c.InsideConfiguration)
            reference->SetParentBorlex(config->Torvid_Analyses());
        EXPECT_EQ(reference->GetUserClassName(), c.Expected);
        // Detaches the reference before it goes out of scope at the end of the iteration, so it is
        // not destroyed while still parented to the shared configuration.
        reference->SetParentBorlex(nullptr);
    }
    auto reference = TW_Borlex::CreateRoot<TWClass_Torvid_AnalyseRef>();
    reference->SetModuleExecutionType(TModuleExecutionType::met_Simultan);
    EXPECT_EQ(reference->ModuleExecutionType(), TModuleExecutionType::met_Simultan);
    EXPECT_EQ(reference->ClassImageIndex(), 469);
}

TEST(TorvidAnalyses, TheKernelProgramLiesInTheProgramFolder)
{
    auto config = LoadAnalysesConfiguration();
    const TWClass_BorlexConfig* borlex = BorlexConfig();
    // The expected folder is worked out from the system configuration if there is one, otherwise
    // from the running test program. The null checks come first because either object may be
    // absent.
    QString folder = borlex && borlex->ConfigSystem() ? borlex->ConfigSystem()->ApplicationFolder() : QString();
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir::fromNativeSeparators(folder);
    // The placeholder stands for a folder with its trailing slash. With a folder of "/opt/app/",
    // "$%borlexroot$kernel/k" becomes "/opt/app/kernel/k"; without the slash the two names would
    // run together.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    TWClass_Torvid_Analyse* analysis = config->Torvid_Analyses()->Item(0);
    EXPECT_EQ(analysis->FinalExecuteApplication(), folder + u"kernel/k"_s);
    // The placeholder is recognised in capitals and in the middle of the text, and what stands
    // before it is kept. A path without a placeholder, as in the next step, comes back unchanged.
    analysis->SetExecuteApplication(u"/opt/k $%BORLEXROOT$a"_s);
    EXPECT_EQ(analysis->FinalExecuteApplication(), u"/opt/k "_s + folder + u'a');
    analysis->SetExecuteApplication(u"/opt/kernel"_s);
    EXPECT_EQ(analysis->FinalExecuteApplication(), u"/opt/kernel"_s);
}

TEST(TorvidAnalyses, StandardsModelsAndFoundationTypes)
{
    auto config = LoadAnalysesConfiguration();
    const TWClass_Torvid_Analyse_Models* models = config->Torvid_Analyses()->Item(0)->Models();
    const TWClass_Torvid_Analyse_Norms* norms = models->Item(0)->Torvid_Norms();
    // A standard read without its kernel name takes its name.
    EXPECT_EQ(norms->Item(0)->XMLName(), u"ec7"_s);
    EXPECT_EQ(norms->Item(1)->XMLName(), u"DIN 4017"_s);
    // {N-2} has no P10BY, so a standard counts as active unless the attribute says otherwise.
    EXPECT_TRUE(norms->Item(1)->IsActive());
    // The inactive default is skipped.
    EXPECT_EQ(norms->GetDefaultNorms(), u"{N-1}"_s);
    // The tag is stored as "DrainedModel", so the search ignores case.
    EXPECT_EQ(models->ModelByXMLTagName(u"drainedmodel"_s), models->Item(0));
    EXPECT_EQ(models->ModelByXMLTagName(u"undrained"_s), nullptr);
    // {T-2} is listed under the foundations of {N-1}. {T-1} exists in the foundation class, but no
    // standard of this model lists it, and being configured there is not enough.
    EXPECT_TRUE(models->HasFoundationType(u"{T-2}"_s));
    EXPECT_FALSE(models->HasFoundationType(u"{T-1}"_s));
    EXPECT_EQ(models->GetFirstFoundationClassGUID(), u"{C-1}"_s);
    // Both GUIDs must match along one path: {N-1} exists, yet it is rejected below when paired
    // with the unknown model {M-9}.
    EXPECT_TRUE(models->IsValidModelNorm(u"{M-1}"_s, u"{N-2}"_s));
    EXPECT_FALSE(models->IsValidModelNorm(u"{M-1}"_s, u"{N-9}"_s));
    EXPECT_FALSE(models->IsValidModelNorm(u"{M-9}"_s, u"{N-1}"_s));
    QString normName;
    // normName is filled on failure too, so the caller can name the standard that was refused.
    // {N-2} lists no foundation types and is refused under its own name; the unknown {N-9} is
    // reported by its GUID.
    EXPECT_TRUE(models->IsValidForNormAndFoundation(u"{M-1}"_s, u"{N-1}"_s, normName, u"{T-2}"_s));
    EXPECT_EQ(normName, u"EC7"_s);
    EXPECT_FALSE(models->IsValidForNormAndFoundation(u"{M-1}"_s, u"{N-2}"_s, normName, u"{T-2}"_s));
    EXPECT_EQ(normName, u"DIN 4017"_s);
    EXPECT_FALSE(models->IsValidForNormAndFoundation(u"{M-1}"_s, u"{N-9}"_s, normName, u"{T-2}"_s));
    EXPECT_EQ(normName, u"{N-9}"_s);

    const TWClass_Torvid_Analyse_FD_Type* type = norms->Item(0)->Foundations()->Item(0);
    EXPECT_EQ(type->GetUserClassName(), u"Spudcan"_s);
    // Same GUID as above, but outside any configuration there are no foundation classes to search,
    // so neither a type nor a name is found.
    auto loose = TW_Borlex::CreateRoot<TWClass_Torvid_Analyse_FD_Type>();
    loose->SetFoundationTypeGUID(u"{T-2}"_s);
    EXPECT_EQ(loose->GetFoundationType(), nullptr);
    EXPECT_EQ(loose->GetUserClassName(), u"not defined"_s);

    // Ground behaviours are named by the configuration's code list.
    TWClass_Dictionary* behaviours = config->DictionaryGroundBehaviour();
    behaviours->Codes()->AddCode(u"f"_s)->SetDefaultLong(u"Friction"_s);
    // Called after the code is added and before any name is read, so that the new code is in place
    // when the behaviours are looked up.
    behaviours->Codes()->PrepareRuntimes();
    TBorlexStringList list;
    models->AddBehaviours(list);
    // The model lists "f" and "k", but a code was added for "f" alone; a behaviour without a code
    // is still listed, as "?".
    EXPECT_EQ(AnalysisNames(list), (QStringList{u"Friction"_s, u"?"_s}));
    EXPECT_EQ(norms->Item(0)->GroundModel()->GetUserClassName(), u"Ground model"_s);

    const TWClass_Torvid_Analyse* post = config->Torvid_Analyses()->Item(2);
    EXPECT_EQ(post->AnalysisProcessType(), TAnalysisProcessType::ganltp_postprocessing);
    auto* results = post->ExeResultTypes();
    ASSERT_EQ(results->Count(), 2);
    // A result type stores just the GUID of an analysis and takes its name from there: {A-1}
    // resolves, {A-9} does not.
    EXPECT_EQ(results->CollectionItemClass(0)->GetUserClassName(), u"Bearing capacity"_s);
    EXPECT_EQ(results->CollectionItemClass(1)->GetUserClassName(), u"not defined"_s);
}

TEST(TorvidAnalyses, NewItemsGetTheirOwnGUIDs)
{
    auto config = LoadAnalysesConfiguration();
    TWClass_Torvid_Analyses* analyses = config->Torvid_Analyses();
    auto* added = analyses->AddClassToCollection<TWClass_Torvid_Analyse>();
    added->AfterAddCollectionItem();
    EXPECT_TRUE(added->GUID().startsWith(u'{'));
    EXPECT_NE(added->GUID(), analyses->Item(0)->GUID());
    EXPECT_TRUE(added->IsActive());
    EXPECT_EQ(added->AnalysisProcessType(), TAnalysisProcessType::ganltp_basic);
    // The chain adds a model to the new analysis and a standard to that model. The test makes no
    // AfterAddCollectionItem call for the standard, yet it must already have a GUID and be active.
    auto* norm = added->Models()->AddClassToCollection<TWClass_Torvid_Analyse_Model>()->Torvid_Norms()->AddClassToCollection<TWClass_Torvid_Analyse_Norm>();
    EXPECT_FALSE(norm->GUID().isEmpty());
    EXPECT_TRUE(norm->IsActive());
}

TEST(TorvidAnalyses, TheConfigurationFileKeepsTheAnalysesByteForByte)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(u"first.set"_s);
    const QString second = dir.filePath(u"second.set"_s);
    // The loaded configuration is a temporary that is gone after this statement, so what is read
    // back next can come from nowhere but the file.
    LoadAnalysesConfiguration()->SaveConfigFile(first);
    auto read = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    read->LoadConfigFile(first, QString());
    ASSERT_EQ(read->Torvid_Analyses()->Count(), 4);
    EXPECT_EQ(read->Torvid_Analyses()->Item(2)->DependOnAnalysisGUID(), u"{A-1}"_s);
    // {N-2} was loaded without a kernel name; the name it took over must survive saving and
    // reading.
    EXPECT_EQ(read->Torvid_Analyses()->Item(0)->Models()->Item(0)->Torvid_Norms()->Item(1)->XMLName(), u"DIN 4017"_s);
    read->SaveConfigFile(second);
    QFile a(first);
    QFile b(second);
    // Both files must open, since two unreadable files would each give an empty array and compare
    // as equal.
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    // Compares two saved files, not a file with the XML text above: saving, reading and saving
    // again must reproduce the same bytes, so anything lost or reordered while reading shows up
    // here.
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(TorvidAnalyses, AResultObjectsValuesAreTheConfiguredOnesAndCannotBeEdited)
{
    auto config = LoadAnalysesConfiguration();
    EXPECT_NE(config->FoundationTemplate(), nullptr);
    EXPECT_EQ(config->DefaultUnitSystemGUID, u"{023F5472-502D-4222-B303-084E59527B23}"_s);
    auto* phi = config->InputProperties()->AddClassToCollection<TWClass_InputProperty>();
    phi->SetPropertyGUID(u"{P-PHI}"_s);
    phi->SetMacroName(u"PHI"_s);
    auto values = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    // This property is never added to the configuration, so its value plays the part of a stored
    // result whose property is no longer configured.
    auto other = TW_Borlex::CreateRoot<TWClass_InputProperty>();
    other->SetPropertyGUID(u"{P-GONE}"_s);
    values->AddProperty(*other, 0)->SetInputValue(u"7"_s);
    values->AddProperty(*phi, 1)->SetInputValue(u"30"_s);
    config->PrepareResultInputPropertiesValues(*values);
    // The value without a configured property is hidden and given sort ID 9999, not removed, so
    // the count stays at 2 and its input is not lost.
    ASSERT_EQ(values->Count(), 2);
    const TWClass_InputPropertyValue* kept = values->GetPropertyValueByGUID(u"{P-PHI}"_s);
    const TWClass_InputPropertyValue* gone = values->GetPropertyValueByGUID(u"{P-GONE}"_s);
    EXPECT_TRUE(kept->Visible);
    EXPECT_EQ(kept->InputValue(), u"30"_s);
    EXPECT_FALSE(gone->Visible);
    EXPECT_EQ(gone->InputPropertySortID, 9999);
    // The editing flags are switched off for both values, whether or not their property is
    // configured.
    for (const TWClass_InputPropertyValue* value : {kept, gone}) {
        EXPECT_FALSE(value->AllowEdit);
        EXPECT_FALSE(value->ShowVariations);
        EXPECT_FALSE(value->ShowUseInAnalysisName);
    }
    // Values inside the configuration are valid untested.
    auto* inside = config->InputProperties()->AddClassToCollection<TWClass_InputProperty>();
    inside->SetPropertyGUID(u"{P-IN}"_s);
    // With no default value to fall back on, the empty input set below is invalid as soon as it is
    // really tested.
    inside->NumericDefinitions()->SetWithoutDefaultValue(true);
    auto set = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    set->SetParentBorlex(config.get());
    TWClass_InputPropertyValue* insideValue = set->AddProperty(*inside, 0);
    insideValue->SetInputValue(QString());
    EXPECT_TRUE(insideValue->InsideAnalysisConfiguration());
    TTW_ValidInfo info;
    EXPECT_TRUE(insideValue->ClassIsValid(info));
    // The same value with the same empty input now fails, because removing the set's parent takes
    // it out of the configuration. The outcome thus depends on the parent chain at the time of the
    // call, and ErrorNumber is read after the failing call.
    set->SetParentBorlex(nullptr);
    EXPECT_FALSE(insideValue->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 4579);
}
