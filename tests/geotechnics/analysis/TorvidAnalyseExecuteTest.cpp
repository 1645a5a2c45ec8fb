// The analysis run: a new input object, the parameters its analyses ask for, the chosen
// foundations and ground masses of the project, the variation counts, results and the record
// stand-ins wrote.
#include "BorlexTestSupport.h"
#include "LayerTestSupport.h"
#include "StandInRegistry.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "geotechnics/analysis/TW_TorvidO_ExeResults.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include "MessageDialogRecorder.h"
#include "TW_OutsideTools.h"

#include "commands/TW_BorlexMessages.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TorvidAnalyseExecuteTestDetail {

// Builds one numeric property from its GUID and short name: SU gives "SU" for P02ST and P03ST and
// "su" for P07ST. One arg call fills in all three values in a single pass, so a percent sign
// inside a value would not be taken for a marker.
QString NumericProperty(const QString& guid, const QString& macro)
{
    return uR"(<InputProperty P01ST="%1" P02ST="%2" P03ST="%2" P04BY="0" P07ST="%3">)"
           uR"(<InputPropertyNumeric ID="5" P02BY="0" P04FL="100" P11BY="1" P12BY="1" P13BY="1"/></InputProperty>)"_s
        .arg(guid, macro, macro.toLower());
}

// "Bearing" asks for SU and has two norms (EC7 a default, DIN); "Settlement" has one norm that
// asks for PHI.
QString ConfigurationXml()
{
    // SU hangs on an analysis and PHI on a norm, so both ways of asking for a parameter are
    // covered. {A-3} is a type that works on results: P02IL and P03IL ask for at least 1 and at
    // most 2 results of {A-1}. The 4.0 at the root is the version a run reports.
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0">
  <Torvid_Config P07ST="4.0">
    <InputProperties ID="1">)"_s +
           NumericProperty(u"{P-SU}"_s, u"SU"_s) + NumericProperty(u"{P-PHI}"_s, u"PHI"_s) + NumericProperty(u"{P-X}"_s, u"X"_s) +
           uR"(</InputProperties>
    <Torvid_Analyses ID="3">
      <Torvid_Analyse P01ST="{A-1}" P02ST="Bearing">
        <Torvid_Analyse_Models ID="5">
          <Torvid_Analyse_Model P01ST="{M-1}" P04ST="Undrained" P05ST="undrained">
            <Torvid_Analyse_Norms ID="3">
              <Torvid_Analyse_Norm P01ST="{N-1}" P02ST="EC7" P04ST="ec7" P07BY="1"/>
              <Torvid_Analyse_Norm P01ST="{N-2}" P02ST="DIN" P04ST="din"/>
            </Torvid_Analyse_Norms>
          </Torvid_Analyse_Model>
        </Torvid_Analyse_Models>
        <InputPropertyRefs ID="6"><InputPropertyRef P01ST="{P-SU}"/></InputPropertyRefs>
      </Torvid_Analyse>
      <Torvid_Analyse P01ST="{A-2}" P02ST="Settlement">
        <Torvid_Analyse_Models ID="5">
          <Torvid_Analyse_Model P01ST="{M-2}" P04ST="Drained" P05ST="drained">
            <Torvid_Analyse_Norms ID="3">
              <Torvid_Analyse_Norm P01ST="{N-3}" P02ST="ISO" P04ST="iso" P07BY="1">
                <InputPropertyRefs ID="8"><InputPropertyRef P01ST="{P-PHI}"/></InputPropertyRefs>
              </Torvid_Analyse_Norm>
            </Torvid_Analyse_Norms>
          </Torvid_Analyse_Model>
        </Torvid_Analyse_Models>
      </Torvid_Analyse>
      <Torvid_Analyse P01ST="{A-3}" P02ST="Review" P14ST="1">
        <Torvid_Analyse_ExeResultTypes ID="15"><Torvid_Analyse_ExeResultType P01ST="{A-1}" P02IL="1" P03IL="2"/></Torvid_Analyse_ExeResultTypes>
      </Torvid_Analyse>
    </Torvid_Analyses>
    <Torvid_FoundationClasses ID="5"><Torvid_FoundationClass P01ST="{C-1}" P02ST="Jack-ups"><Torvid_FoundationTypes ID="3">
      <Torvid_FoundationType P01ST="{T-1}" P02ST="Spudcan" P06BY="1" P07ST="Sections"/>
    </Torvid_FoundationTypes></Torvid_FoundationClass></Torvid_FoundationClasses>
  </Torvid_Config>
</BorlexClass>
)"_s;
}

// An analysis object of the type whose general data says input (1) or result (2).
class TRunObject
{
public:
    // The tables are declared first, then checked, and only then are records added. The given type
    // names the table whose class data are the run, and with it whether the run is a
    // post-processing one; option is written to OBJECTOPT, where 0 stands for an object still
    // being created.
    TRunObject(const QString& type, int option) : FObject(type)
    {
        FObject.AddTable(u"W1GROOPT"_s, 1, {u"OBJECTGUID"_s, u"OBJECTOPT"_s, u"SHORTNAME"_s, u"RESOBJNAME"_s});
        FObject.AddTable(type, 16, {})->Description()->SetIsClassData(true);
        // The kernel's messages: type, category, text, number and analysis from field 2 on.
        FObject.AddTable(u"W1GRWAER"_s, 16,
                         {u"MSGTYPE"_s, u"CATEGORY"_s, u"MESSAGE"_s, u"MSGID"_s, u"ANGUID"_s});
        // The previous results a post-processing run takes.
        FObject.AddTable(u"W1PCAREL"_s, 16, {u"CONSANGUID"_s, u"ANTYPEGUID"_s});
        FObject.Check();
        FObject.Add(u"HEAD"_s, {});
        FObject.Add(u"W1GROOPT"_s, {});
        FObject->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, option, true);
        TWClass_Table* table = FObject->TABLES_TableNeeded(type);
        TW_Borlex* data = table ? table->TableClassData() : nullptr;
        // TableClassData returns the base type, so the class is checked before the cast and FRun
        // stays null for other data. The pointer is borrowed from the table inside FObject and
        // ends with this TRunObject; operator-> hands it out without a check.
        FRun = data && data->InheritsFrom(TWClass_TorvidO_AnalyseExecute::StaticClass())
                   ? static_cast<TWClass_TorvidO_AnalyseExecute*>(data)
                   : nullptr;
    }
    TWClass_TorvidO_AnalyseExecute* operator->() const { return FRun; }
    TWClass_TorvidO_AnalyseExecute* Run() const { return FRun; }
    TWClass_BorlexObject& Object() const { return FObject.Object(); }

private:
    LayerTestSupport::TLayerObject FObject;
    TWClass_TorvidO_AnalyseExecute* FRun = nullptr;
};

// The GUID links the entry to its type in the configuration, from which PrepareModelNorms sets up
// the models and norms. With an empty norms argument that choice stays, which for {A-2} is its one
// default norm; otherwise the norms of the first model are replaced.
void AddAnalysis(TWClass_TorvidO_Analyses& analyses, const QString& guid, const QString& norms = QString())
{
    auto* analysis = analyses.AddClassToCollection<TWClass_TorvidO_Analyse>();
    analysis->SetGUID(guid);
    analysis->PrepareModelNorms(false);
    if (!norms.isEmpty())
        analysis->ModelNorms()->Item(0)->SetNormGUIDs(norms);
}

// A foundation or ground mass of the project as the run reads it, with its analyses.
template <class T>
std::unique_ptr<TW_Borlex> ProjectObject(const QString& guid, const QString& name, const QString& normsOfA1)
{
    // The name and the tree name differ on purpose, "Leg A" and "Leg A / 1", so a test can tell
    // which of them a run shows. Only the norms of {A-1} vary between objects; {A-2} keeps its
    // default.
    auto object = TW_Borlex::CreateRoot<T>();
    object->SetGUID(guid);
    object->SetName(name);
    object->SetTreeName(name + u" / 1"_s);
    AddAnalysis(*object->TorvidO_Analyses(), u"{A-1}"_s, normsOfA1);
    AddAnalysis(*object->TorvidO_Analyses(), u"{A-2}"_s);
    return object;
}

QStringList SelectionNames(const TW_Borlex& items)
{
    QStringList names;
    for (qsizetype i = 0; i < items.Count(); ++i)
        names << items.CollectionItemClass(i)->GetPVString(1);
    return names;
}

// The analysis configuration is one object shared by the whole process. It is filled anew for each
// test and freed after it, so a test may rename types, set kernels or add dependencies without
// affecting the next one.
class TorvidAnalyseExecute : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto loaded = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
        loaded->LoadFromClassXMLString(ConfigurationXml());
        // The content is taken over from loaded, which itself ends with SetUp.
        AnalysisConfiguration().AssignClass(loaded.get());
    }
    void TearDown() override { FreeAnalysisConfiguration(); }

    // A run of both analyses over the project's foundations F-1 (both norms), F-2 (EC7 only) and
    // F-3, and the ground mass G-1.
    static void FillProject(TWClass_TorvidO_AnalyseExecute& run)
    {
        // The lists are filled by hand and then marked as read, so the run takes these objects as
        // the project's. F-2 differs from the other two by lacking {N-2}, which decides below
        // whether it is offered.
        run.DBActions.push_back(ProjectObject<TWClass_TorvidO_Foundation>(u"{F-1}"_s, u"Leg A"_s, u"{N-1},{N-2}"_s));
        run.DBActions.push_back(ProjectObject<TWClass_TorvidO_Foundation>(u"{F-2}"_s, u"Leg B"_s, u"{N-1}"_s));
        run.DBActions.push_back(ProjectObject<TWClass_TorvidO_Foundation>(u"{F-3}"_s, u"Leg C"_s, u"{N-1},{N-2}"_s));
        run.DBActionsRead = true;
        run.DBGroundMasses.push_back(ProjectObject<TWClass_TorvidO_GroundMass>(u"{G-1}"_s, u"North"_s, u"{N-1},{N-2}"_s));
        run.DBGroundMassesRead = true;
    }
};

} // namespace TorvidAnalyseExecuteTestDetail

using namespace TorvidAnalyseExecuteTestDetail;

TEST_F(TorvidAnalyseExecute, ANewInputObjectIsAGeneratorOfTheDefaultUnitSystem)
{
    TRunObject run(u"W1GRANLY"_s, 0);
    ASSERT_NE(run.Run(), nullptr);
    // The default is set before the object is created, as the run takes its unit system from the
    // configuration at that moment.
    AnalysisConfiguration().DefaultUnitSystemGUID = u"{S-9}"_s;
    // Set against the default, so that the check for true below shows that creation really resets
    // the flag.
    run->SetUseActionInAnalysisName(false);
    const QString before = run->GUID();
    run->WObjectClassData_AfterCreate(false);
    run->CheckPropertyValues();
    EXPECT_NE(run->GUID(), before);
    EXPECT_TRUE(run->GUID().startsWith(u'{'));
    // The run and the general data of its object both hold the GUID. Creation replaces it, so the
    // two have to be renewed together.
    EXPECT_EQ(run.Object().GENDATA_GetFieldContent(u"OBJECTGUID"_s), run->GUID());
    EXPECT_EQ(run.Object().GENDATA_GetFieldContentInteger(u"OBJECTOPT"_s), 1);
    EXPECT_EQ(run->UnitSystemGUID(), u"{S-9}"_s);
    EXPECT_TRUE(run->UseActionInAnalysisName());
    EXPECT_TRUE(run->UseGroundMassInAnalysisName());
    EXPECT_TRUE(run->IsGenerator());
    EXPECT_FALSE(run->IsPostProcessingRun());
    // An empty version is given, and 4.0 is read back, the P07ST of the configuration.
    run->WObjectClassData_SetVersion(QString());
    EXPECT_EQ(run->WObjectClassData_GetVersion(), u"4.0"_s);

    // Option 1 is also that of an ordinary input run, so the post-processing kind comes from the
    // table type W1GRPANL and not from OBJECTOPT.
    TRunObject post(u"W1GRPANL"_s, 1);
    EXPECT_TRUE(post->IsPostProcessingRun());
    EXPECT_EQ(post->TorvidO_Analyses()->GetUserClassName(), u"Post processing analysis types"_s);
}

TEST_F(TorvidAnalyseExecute, TheAnalysesAndTheirNormsAskForTheParameters)
{
    TRunObject run(u"W1GRANLY"_s, 1);
    AddAnalysis(*run->TorvidO_Analyses(), u"{A-1}"_s);
    run->PrepareProperties();
    ASSERT_EQ(run->InputPropertiesValues()->Count(), 1);
    EXPECT_EQ(run->InputPropertiesValues()->Value(0)->PropertyGUID(), u"{P-SU}"_s);
    AddAnalysis(*run->TorvidO_Analyses(), u"{A-2}"_s);
    // A second call has to add only what is missing: SU is neither doubled nor moved from index 0,
    // and PHI, asked for by the norm of {A-2}, follows it.
    run->PrepareProperties();
    ASSERT_EQ(run->InputPropertiesValues()->Count(), 2);
    EXPECT_EQ(run->InputPropertiesValues()->Value(1)->PropertyGUID(), u"{P-PHI}"_s);
}

TEST_F(TorvidAnalyseExecute, TheChosenFoundationsAreThoseStillOfferedAndTheCountsFollowThem)
{
    TRunObject run(u"W1GRANLY"_s, 1);
    AddAnalysis(*run->TorvidO_Analyses(), u"{A-1}"_s, u"{N-1},{N-2}"_s);
    AddAnalysis(*run->TorvidO_Analyses(), u"{A-2}"_s);
    FillProject(*run.Run());
    // The parameter values exist only after this call. Asking for SU earlier would find no entry
    // to give a list to.
    run->PrepareProperties();
    TWClass_InputPropertyValue* su = run->InputPropertiesValues()->GetPropertyValueByGUID(u"{P-SU}"_s);
    // Three listed values make SU count three times in the variations. The type is set together
    // with the list, as a constant stands for a single value.
    su->SetVariationType(TInputPropertyVariationType::ipnt_list);
    su->SetInputValueList(u"10,20,30"_s);

    // A blank entry is skipped.
    run->SetActionGUIDs(u"{F-1}, ,{F-3}"_s);
    run->SetGroundMassGUIDs(u"{G-1}"_s);
    auto current = TW_Borlex::CreateRoot<TW_Borlex>();
    run->GetCurrentFoundationGUIDs(*current);
    EXPECT_EQ(SelectionNames(*current), (QStringList{u"Leg A"_s, u"Leg C"_s}));
    // 3 strengths × 2 norms × 1 ground mass × 2 foundations, and 3 × 1 × 1 × 2.
    EXPECT_EQ(run->VariationCountRefreshed(), u"12 + 6 = 18"_s);
    EXPECT_EQ(run->FirstActionGUID(), u"{F-1}"_s);

    // F-2 lacks DIN: it is not offered, and a choice of it goes.
    run->SetActionGUIDs(u"{F-2},{F-1}"_s);
    // Both analyses are in the run, so a foundation has to carry every norm they need, {N-1} and
    // {N-2} for Bearing. Asking for the offer comes before reading ActionGUIDs, where F-2 is then
    // gone and F-1 kept.
    auto offered = TW_Borlex::CreateRoot<TW_Borlex>();
    run->GetPossibleFoundationGUIDs(*offered);
    EXPECT_EQ(SelectionNames(*offered), (QStringList{u"Leg A"_s, u"Leg C"_s}));
    EXPECT_EQ(run->ActionGUIDs(), u"{F-1}"_s);

    // The editor's selection: one foundation is a single value; a list keeps the saved choice.
    run->PrepareInputAction();
    TWClass_InputPropertyValue* selection = run->InputActionGUIDS();
    EXPECT_EQ(selection->InputValue(), u"Leg A"_s);
    EXPECT_EQ(selection->VariationType(), TInputPropertyVariationType::ipnt_constant);
    EXPECT_EQ(selection->PropertyDefinitions()->Description(), u"Foundation"_s);
    EXPECT_FALSE(selection->ShowUseInAnalysisName);
    // The flag is set on the selection, not on the run. The change handler below carries both the
    // new choice and this flag back into the run.
    selection->SetUseInAnalysisName(false);
    // Entry 1 of the offer is Leg C, since F-2 was left out, so the run's choice becomes {F-3}.
    selection->OnPropertyValueChange(*selection, offered->CollectionItemClass(1));
    EXPECT_EQ(run->ActionGUIDs(), u"{F-3}"_s);
    EXPECT_FALSE(run->UseActionInAnalysisName());

    // No listed ground mass found: every count is 0.
    run->SetGroundMassGUIDs(u"{G-9}"_s);
    // The count of ground masses is a factor in each product, so one unknown GUID brings 12 and 6
    // down to 0.
    EXPECT_EQ(run->VariationCountRefreshed(), u"0 + 0 = 0"_s);
}

TEST_F(TorvidAnalyseExecute, AResultNamesItsFoundationByItsTreeName)
{
    TRunObject run(u"W1GRANLY"_s, 2);
    FillProject(*run.Run());
    run->SetName(u"Run"_s);
    run->SetTreeName(u"Run / 7"_s);
    // F-2 would be dropped from an input run for its missing norm. A result has to keep it,
    // because it tells what was calculated.
    run->SetActionGUIDs(u"{F-2}"_s);
    EXPECT_FALSE(run->IsGenerator());
    EXPECT_EQ(run->GetUserClassName(), u"Run / 7"_s);
    auto current = TW_Borlex::CreateRoot<TW_Borlex>();
    run->GetCurrentFoundationGUIDs(*current);
    ASSERT_EQ(current->Count(), 1);
    // The same call gave plain names such as "Leg A" for an input run; with option 2 it takes the
    // tree name.
    EXPECT_EQ(current->CollectionItemClass(0)->GetPVString(1), u"Leg B / 1"_s);
    // A result offers what it was calculated with, whatever its analyses need.
    auto offered = TW_Borlex::CreateRoot<TW_Borlex>();
    run->GetPossibleFoundationGUIDs(*offered);
    EXPECT_EQ(offered->Count(), 3);
    run->PrepareInputAction();
    EXPECT_FALSE(run->InputActionGUIDS()->AllowEdit);
    // The general data are a copy of the run's naming and change only when refreshed. A result
    // writes its tree name both to RESOBJNAME and to the long name.
    run->RefreshFieldContentOnSVObject();
    EXPECT_EQ(run.Object().GENDATA_GetFieldContent(u"RESOBJNAME"_s), u"Run / 7"_s);
    EXPECT_EQ(run.Object().GENDATA_GetLongName(), u"Run / 7"_s);
}

TEST_F(TorvidAnalyseExecute, RecordsWrittenByTheStandInsResaveByteForByte)
{
    auto source = TW_Borlex::CreateRoot<TWClass_TorvidO_AnalyseExecute>();
    source->LoadFromClassXMLString(uR"(<?xml version="1.0" encoding="UTF-8"?><BorlexClass Version="1.0">)"
                                   uR"(<TorvidO_AnalyseExecute P01ST="{R-1}" P03ST="Run" P05ST="{F-1},{F-2}" P06ST="{G-1}")"
                                   uR"( P11BY="0" P13ST="borlex_test_kernel" P14ST="1" P21ST="4.0">)"
                                   uR"(<TorvidO_Analyses ID="16"><TorvidO_Analyse P01ST="{A-1}"/></TorvidO_Analyses>)"
                                   uR"(</TorvidO_AnalyseExecute></BorlexClass>)"_s);
    // The kernel's time is set by code, as the XML above does not hold it, and has to survive the
    // binary round trip along with the attributes.
    source->SetKernelRun(45429.5);
    const QByteArray stored = source->SaveToBytes();
    QByteArray written;
    {
        TW_ClassRegistry registry;
        RegisterWithStandIns(registry, {811});
        TW_ClassRegistryScope scope(registry);
        std::unique_ptr<TW_Borlex> standIn = registry.CreateClassByNumber(811);
        ASSERT_TRUE(standIn->ClassType().IsStandIn());
        standIn->LoadFromBytes(stored);
        written = standIn->SaveToBytes();
    }
    EXPECT_EQ(written, stored);
    auto run = TW_Borlex::CreateRoot<TWClass_TorvidO_AnalyseExecute>();
    run->LoadFromBytes(written);
    EXPECT_EQ(run->KernelName(), u"borlex_test_kernel"_s);
    EXPECT_EQ(run->KernelRun(), 45429.5);
    EXPECT_EQ(run->FirstGroundMassGUID(), u"{G-1}"_s);
    EXPECT_EQ(run->TorvidO_Analyses()->Count(), 1);
    // Loading a stored run with an analysis in it must not look like the user adding one, so the
    // flag stays false.
    EXPECT_FALSE(run->AnalysesAdded);
    EXPECT_EQ(run->SaveToBytes(), written);
}

TEST_F(TorvidAnalyseExecute, ALayoutSeesTheRunItsGroundModelItsFoundationAndTheKernel)
{
    struct Case
    {
        QString GroundMasses;
        bool GroundModel;
    };
    // The run is laid out once with a ground mass and once without. Without one the ground model's
    // field and table have to be absent, not merely empty.
    for (const Case& c : {Case{u"{G-1}"_s, true}, Case{QString(), false}}) {
        SCOPED_TRACE(c.GroundMasses.toStdString());
        TRunObject run(u"W1GRANLY"_s, 2);
        FillProject(*run.Run());
        // The first chosen foundation is a spudcan of 12 sections, each with its number as X.
        auto* foundation = static_cast<TWClass_TorvidO_Foundation*>(run->DBActions[0].get());
        // The type {T-1} brings the name Spudcan into the layout. The twelve sections are more
        // than the ten that get numbered fields, so the limit and the extra field for the last one
        // both show.
        foundation->SetFoundationTypeGUID(u"{T-1}"_s);
        for (int i = 1; i <= 12; ++i) {
            auto* section = foundation->SubInputPropertyValues()->AddClassToCollection<TWClass_InputPropertiesValues>();
            auto* value = section->AddClassToCollection<TWClass_InputPropertyValue>();
            value->SetPVString(TWClass_InputPropertyValue::PropPropertyGUID, u"{P-X}"_s);
            value->SetInputValue(QString::number(i));
        }
        // Only DIN is chosen here. The field %Undrained below takes its name from the model's
        // P04ST and its content from the chosen norm, so it reads DIN and not the default EC7.
        AddAnalysis(*run->TorvidO_Analyses(), u"{A-1}"_s, u"{N-2}"_s);
        AddAnalysis(*run->TorvidO_Analyses(), u"{A-2}"_s);
        run->SetName(u"Run"_s);
        run->SetTreeName(u"Run / 3"_s);
        run->SetActionGUIDs(u"{F-1}"_s);
        run->SetGroundMassGUIDs(c.GroundMasses);
        run->SetKernelName(u"borlex_test_kernel"_s);
        // The value counts days and the fraction is the time of day: the half in 45429.5 becomes
        // 12:00:00:000 in the layout, on 17.05.2024.
        run->SetKernelRun(45429.5);
        // The percent fields and the layout tables are filled from the state the run has now, so
        // its names, choices, sections and kernel data are all set before this call.
        run->WObjectClassData_PrepareForGraphic(u"{023F5472-502D-4222-B303-084E59527B23}"_s);

        TWClass_BorlexObject& object = run.Object();
        EXPECT_EQ(object.GENDATA_GetFieldContent(u"%ANALYSIS_TREE_NAME"_s), u"Run / 3"_s);
        // Two analyses: the second names the type.
        EXPECT_EQ(object.GENDATA_GetFieldContent(u"%ANALYSISTYPENAME"_s), u"Settlement"_s);
        EXPECT_EQ(object.GENDATA_GetFieldContent(u"%Undrained"_s), u"DIN"_s);
        EXPECT_EQ(object.GENDATA_GetFieldContent(u"%KERNELNAME"_s), u"borlex_test_kernel"_s);
        EXPECT_EQ(object.GENDATA_GetFieldContent(u"%KERNELRUN"_s), u"17.05.2024 12:00:00:000"_s);
        EXPECT_EQ(object.GENDATA_HasField(u"%GROUNDMODEL_NAME"_s), c.GroundModel);
        EXPECT_EQ(object.TABLES_FindTable(u"GROUNDMODEL"_s) != nullptr, c.GroundModel);
        if (c.GroundModel)
            EXPECT_EQ(object.GENDATA_GetFieldContent(u"%GROUNDMODEL_NAME"_s), u"North / 1"_s);

        // A result names what it was calculated with by its tree name.
        EXPECT_EQ(object.GENDATA_GetFieldContent(u"%FOUNDATION_NAME"_s), u"Leg A / 1"_s);
        EXPECT_EQ(object.GENDATA_GetFieldContent(u"%FOUNDATIONTYPENAME"_s), u"Spudcan"_s);
        // Sections 01 to 10 and the last one once more.
        EXPECT_EQ(object.GENDATA_GetFieldContent(u"%FOUNDATION_SEC01_X"_s), u"1"_s);
        EXPECT_EQ(object.GENDATA_GetFieldContent(u"%FOUNDATION_SEC10_X"_s), u"10"_s);
        EXPECT_FALSE(object.GENDATA_HasField(u"%FOUNDATION_SEC11_X"_s));
        EXPECT_EQ(object.GENDATA_GetFieldContent(u"%FOUNDATION_SECLAST_X"_s), u"12"_s);
        // Unlike the numbered fields, the table holds all twelve sections, one record each.
        const TWClass_Table* sections = object.TABLES_FindTable(u"FOUNDATION"_s);
        ASSERT_NE(sections, nullptr);
        ASSERT_EQ(sections->RecordCount(), 12);
        // Records count from 0, so index 11 is the twelfth section with X = 12. The column is
        // looked up by name, as its position depends on the properties of the sections.
        EXPECT_EQ(sections->GetRecord(11)->GetValue(sections->TableStructure()->FieldDefs()->FindFieldIndex(u"%FOUNDATION_X"_s)),
                  u"12"_s);
    }
}

// --- The kernel run -----------------------------------------------------------------------------------

namespace TorvidAnalyseExecuteTestDetail {

// The temporary folder of the process while it lives, so that the private folder of the kernel
// files and the copies folder are this test's own; the scenario of the kernel stand-in alike.
class TKernelEnvironment
{
public:
    // Members are initialised in the order of their declaration: FTemp is created while TMPDIR
    // still has its old value, and the old values are saved before the body changes them.
    explicit TKernelEnvironment(const QString& scenario = QString())
        : FOldTemp(qgetenv("TMPDIR")), FOldScenario(qgetenv("BORLEX_TEST_KERNEL_SCENARIO"))
    {
        qputenv("TMPDIR", FTemp.path().toUtf8());
        if (scenario.isEmpty())
            qunsetenv("BORLEX_TEST_KERNEL_SCENARIO");
        else
            qputenv("BORLEX_TEST_KERNEL_SCENARIO", scenario.toUtf8());
        // The hook captures this object and reads Cancel whenever the run asks for an abort.
        // Setting Cancel to true is thus all a test does to act as the user.
        FOldAbort = SetUserAbortRequestedHook([this] { return Cancel; });
    }
    ~TKernelEnvironment()
    {
        // The hook goes first, as it reads a member of this object. The body ends before FTemp is
        // destroyed, so TMPDIR no longer names the folder when it is deleted.
        SetUserAbortRequestedHook(FOldAbort);
        qputenv("TMPDIR", FOldTemp);
        if (FOldScenario.isEmpty())
            qunsetenv("BORLEX_TEST_KERNEL_SCENARIO");
        else
            qputenv("BORLEX_TEST_KERNEL_SCENARIO", FOldScenario);
    }
    QString Path(const QString& name) const { return FTemp.filePath(name); }
    // What is left in the private folder of the kernel files, its sub-folders included.
    QStringList KernelFilesLeft() const
    {
        QStringList left;
        const QString folder = TWClass_TorvidO_AnalyseExecute::KernelFilesFolder();
        for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            // The folder of the kept copies stays.
            if (info.fileName() != u"results"_s)
                left << info.fileName();
        }
        return left;
    }
    // The stand-in copied into a folder with a blank in its name, under a name with a blank.
    QString CopiedKernel(bool executable = true) const
    {
        // The blanks in folder and program name show whether the path reaches the process start as
        // one piece; split at a blank, it would name no program.
        const QString folder = FTemp.filePath(u"kernel programs"_s);
        QDir().mkpath(folder);
        const QString program = folder + u"/test kernel"_s;
        // QFile::copy does not overwrite an existing file, so an earlier copy has to go first.
        QFile::remove(program);
        EXPECT_TRUE(QFile::copy(QStringLiteral(BORLEX_TEST_KERNEL), program));
        // Copying takes over the rights of the source, so they are set again from scratch. With
        // executable false the file exists but cannot be started, which is a different failure
        // from a missing one.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        QFile::setPermissions(program, permissions);
        return program;
    }
    bool Cancel = false;

private:
    QTemporaryDir FTemp;
    QByteArray FOldTemp;
    QByteArray FOldScenario;
    TUserAbortRequestedHook FOldAbort;
};

void UseKernel(const QString& analysisGUID, const QString& program)
{
    // The program is set on the type in the shared configuration, not on the run. The GUID has to
    // be one of the configuration, since the result of the search is used directly.
    AnalysisConfiguration().Torvid_Analyses()->FindAnalysis(analysisGUID)->SetExecuteApplication(program);
}

// An input run of Bearing over the foundation F-1 and the ground mass G-1, SU "10,20,30": 3 × 2
// norms × 1 × 1 = 6 variations.
void PrepareRun(TWClass_TorvidO_AnalyseExecute& run, bool withSettlement)
{
    // Bearing gets both norms explicitly, because its default alone would halve the variations to
    // 3. The foundation and the ground mass carry the same norms, so neither drops out of the
    // choice.
    AddAnalysis(*run.TorvidO_Analyses(), u"{A-1}"_s, u"{N-1},{N-2}"_s);
    if (withSettlement)
        AddAnalysis(*run.TorvidO_Analyses(), u"{A-2}"_s);
    run.DBActions.push_back(ProjectObject<TWClass_TorvidO_Foundation>(u"{F-1}"_s, u"Leg A"_s, u"{N-1},{N-2}"_s));
    run.DBActionsRead = true;
    run.DBGroundMasses.push_back(ProjectObject<TWClass_TorvidO_GroundMass>(u"{G-1}"_s, u"North"_s, u"{N-1},{N-2}"_s));
    run.DBGroundMassesRead = true;
    run.SetName(u"Site run"_s);
    run.SetActionGUIDs(u"{F-1}"_s);
    run.SetGroundMassGUIDs(u"{G-1}"_s);
    // Comes after the analyses are added, because it creates the values they ask for, SU among
    // them. The list can be set only then.
    run.PrepareProperties();
    TWClass_InputPropertyValue* su = run.InputPropertiesValues()->GetPropertyValueByGUID(u"{P-SU}"_s);
    su->SetVariationType(TInputPropertyVariationType::ipnt_list);
    su->SetInputValueList(u"10,20,30"_s);
}

QString KernelFileText(const QString& path)
{
    // An unreadable file gives an empty text, so the text checks of the callers fail and print it
    // instead of stopping the test.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

::testing::AssertionResult MatchesKernelSchema(const QString& file)
{
    // The check runs the external program xmllint, which has to be installed. It writes no
    // document, and its success decides the result.
    return OutsideToolSucceeded(RunOutsideTool(
        u"xmllint"_s,
        {u"--noout"_s, u"--schema"_s, QStringLiteral(BORLEX_FIXTURES_DIR) + u"/geotechnics/kernel-input.xsd"_s, file}));
}

} // namespace TorvidAnalyseExecuteTestDetail

TEST_F(TorvidAnalyseExecute, ARunWithoutFoundationOrGroundMassIsRefusedWithItsMessage)
{
    struct TCase
    {
        QString Actions;
        QString GroundMasses;
        QString Message;
    };
    // The last row has an empty message and stands for a run that may start. The same field drives
    // the expected return value and the expected boxes.
    const QList<TCase> cases{{QString(), u"{G-1}"_s, u"Foundation:\r\n\r\nInput required!"_s},
                             {u"{F-1}"_s, QString(), u"Ground model:\r\n\r\nInput required!"_s},
                             {u"{F-1}"_s, u"{G-1}"_s, QString()}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        // Neither analyses nor project objects are added, so for an ordinary run the two filled
        // choices are enough to pass this check.
        TRunObject run(u"W1GRANLY"_s, 1);
        run->SetActionGUIDs(c.Actions);
        run->SetGroundMassGUIDs(c.GroundMasses);
        TMessageDialogRecorder dialogs;
        EXPECT_EQ(run->CanExecute(), c.Message.isEmpty());
        EXPECT_EQ(dialogs.Texts(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
        if (!c.Message.isEmpty())
            EXPECT_EQ(dialogs.Captions(), QStringList{u"Error"_s});
    }
    // A post-processing run needs an analysis.
    TRunObject post(u"W1GRPANL"_s, 1);
    TMessageDialogRecorder dialogs;
    EXPECT_FALSE(post->CanExecute());
    EXPECT_EQ(dialogs.Texts(), QStringList{u"Please add an analysis."_s});
    EXPECT_EQ(dialogs.Captions(), QStringList{u"Post processing analysis types"_s});
}

TEST_F(TorvidAnalyseExecute, ADebugRunWritesTheInputAndAnEmptyOutputBesideTheName)
{
    TKernelEnvironment environment;
    TRunObject run(u"W1GRANLY"_s, 1);
    PrepareRun(*run.Run(), true);
    // The type's name holds a character no file name takes.
    AnalysisConfiguration().Torvid_Analyses()->FindAnalysis(u"{A-1}"_s)->SetName(u"A/B"_s);
    // The folder's name has a blank, so the paths written into the input and made for the output
    // are tested with one.
    const QString folder = environment.Path(u"debug x"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    TMessageDialogRecorder dialogs;
    // A file name given to ExecuteAnalyse makes this a debug run: no kernel is set for either
    // type, yet it ends with 0 and without a box. The type's name is joined to the given name,
    // with the slash of A/B turned into an underscore.
    EXPECT_EQ(run->ExecuteAnalyse(folder + u"/run.xml"_s, QPoint()), 0);
    EXPECT_TRUE(dialogs.Texts().isEmpty()) << dialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{u"run_A_B.xml"_s, u"run_A_B_TorvidOut.xml"_s, u"run_Settlement.xml"_s,
                           u"run_Settlement_TorvidOut.xml"_s}));
    EXPECT_EQ(QFileInfo(folder + u"/run_A_B_TorvidOut.xml"_s).size(), 0);
    const QString input = KernelFileText(folder + u"/run_A_B.xml"_s);
    EXPECT_TRUE(MatchesKernelSchema(folder + u"/run_A_B.xml"_s));
    EXPECT_TRUE(input.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s)) << input.toStdString();
    // The input tells the kernel where to write, with the full path of the output. The type's name
    // keeps its slash inside the XML; just the file name is changed.
    EXPECT_TRUE(input.contains(uR"(<AnalysisInputData version="" output-filename="%1/run_A_B_TorvidOut.xml">)"_s.arg(folder)))
        << input.toStdString();
    EXPECT_TRUE(input.contains(uR"(<AnalysisGenerator name="Site run">)"
                               uR"(<parameter name="analysisType" type="enum" value="A/B" valueGUID="{A-1}"/>)"_s))
        << input.toStdString();
    EXPECT_TRUE(input.contains(uR"(variation="values" values="10,20,30")"_s)) << input.toStdString();
    EXPECT_TRUE(input.contains(uR"(<GroundmassModelGenerator use-in-object-ids="yes" name="North" guid="{G-1}")"_s))
        << input.toStdString();

    // Settlement needs Bearing: one input, for Settlement, with the series of both.
    AnalysisConfiguration().Torvid_Analyses()->FindAnalysis(u"{A-2}"_s)->SetDependOnAnalysisGUID(u"{A-1}"_s);
    // The files of the first run are removed, so the listing shows only what the second one writes
    // and a leftover input for Bearing would be noticed.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(run->ExecuteAnalyse(folder + u"/run.xml"_s, QPoint()), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{u"run_Settlement.xml"_s, u"run_Settlement_TorvidOut.xml"_s}));
    // With the dependency the one input carries both types as a series, the dependent type first
    // and the one it needs after it, names and GUIDs in the same order.
    const QString series = KernelFileText(folder + u"/run_Settlement.xml"_s);
    EXPECT_TRUE(MatchesKernelSchema(folder + u"/run_Settlement.xml"_s));
    EXPECT_TRUE(series.contains(uR"(<parameter name="analysisType" type="enum" variation="values" )"
                                uR"(values="Settlement,A/B" valuesGUID="{A-2},{A-1}"/>)"_s))
        << series.toStdString();
}

TEST_F(TorvidAnalyseExecute, TheKernelRunsOnItsInputAndItsMessagesComeIntoTheObject)
{
    TKernelEnvironment environment(u"errors"_s);
    TRunObject run(u"W1GRANLY"_s, 1);
    PrepareRun(*run.Run(), false);
    UseKernel(u"{A-1}"_s, environment.CopiedKernel());
    // What earlier work queued goes first.
    QCoreApplication::processEvents();
    std::vector<uint16_t> posted;
    // The hook collects the codes of the messages that are delivered while it is set; the old one
    // is put back at the end of the test.
    const TBorlexMessageHook oldHook = SetBorlexMessageHook([&](const TBorlexMessage& message) { posted.push_back(message.Code); });
    struct TCase
    {
        int Answer;
        int Result;
        bool Copy;
    };
    // The answer to the question decides the result: 2 when the user wants to see the messages, 1
    // when not. The second pass also keeps the kernel's files, so the copies counted after the
    // loop come from that run alone.
    for (const TCase& c : {TCase{mrYes, 2, false}, TCase{mrNo, 1, true}}) {
        SCOPED_TRACE(c.Result);
        TMessageDialogRecorder dialogs(c.Answer);
        run->CopyEngineResultFiles = c.Copy;
        EXPECT_EQ(run->ExecuteAnalyse(QString(), QPoint(40, 50)), c.Result);
        EXPECT_EQ(run->CurrentMaxResults, 6);
        EXPECT_EQ(run->FCurrentErrors, 2);
        EXPECT_EQ(run->FCurrentWarnings, 1);
        EXPECT_EQ(run->ExecuteMessage(), u"6 results written"_s);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        const TMessageDialogRequest& question = dialogs.Requests[0];
        EXPECT_EQ(question.Caption, u"Analysis"_s);
        EXPECT_EQ(question.DialogType, mtError);
        EXPECT_EQ(question.Point, QPoint(40, 50));
        EXPECT_EQ(question.Text, u"The analysis returned the following messages:\r\n\r\nErrors:  2\r\nWarnings:  1\r\n\r\n"
                                 u"Do you want to view the messages?"_s);
        // The messages of this run only.
        const TWClass_Table& messages = *run.Object().TABLES_FindTable(u"W1GRWAER"_s);
        // The same object runs twice, so three records after the second pass, and not six, show
        // that the earlier messages were removed first.
        ASSERT_EQ(messages.RecordCount(), 3);
        EXPECT_EQ(messages.GetRecord(0)->GetValue(2), u"error"_s);
        EXPECT_EQ(messages.GetRecord(0)->GetValue(4), u"The strength is out of range"_s);
        EXPECT_EQ(messages.GetRecord(1)->GetValue(5), u"102"_s);
        EXPECT_EQ(messages.GetRecord(2)->GetValue(2), u"warning"_s);
        EXPECT_TRUE(environment.KernelFilesLeft().isEmpty()) << environment.KernelFilesLeft().join(u' ').toStdString();
    }
    // Kept, the kernel's files are in the copies folder inside the private folder, private too,
    // each named with its run folder: the input, the output, its copy of the input and the six
    // result files.
    const QString copies = TWClass_TorvidO_AnalyseExecute::KernelFilesFolder() + u"results"_s;
    EXPECT_FALSE(QFileInfo::exists(environment.Path(u"borlex-kernel-results"_s)));
    const QFileInfo copiesInfo(copies);
    ASSERT_TRUE(copiesInfo.isDir());
    // Qt reports the current user's rights in the User bits beside those of the owner. They are
    // masked out, so the comparison covers owner, group and others and fails when anyone but the
    // owner has a right.
    EXPECT_EQ(copiesInfo.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList copied = QDir(copies).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(copied.size(), 9) << copied.join(u' ').toStdString();
    // The first two parts between hyphens, plus the hyphen after them, form the run's prefix: a
    // name like run-abc-input.xml gives run-abc-. All nine files have to share it, and what
    // follows is the kernel's own file name.
    const QString prefix = copied[0].section(u'-', 0, 1) + u'-';
    EXPECT_TRUE(prefix.startsWith(u"run-"_s)) << prefix.toStdString();
    QStringList names;
    for (const QString& name : copied) {
        EXPECT_TRUE(name.startsWith(prefix)) << name.toStdString();
        names << name.mid(prefix.size());
    }
    EXPECT_EQ(names, (QStringList{u"input.xml"_s, u"output.xml"_s, u"output_1.xml"_s, u"output_2.xml"_s, u"output_3.xml"_s,
                                  u"output_4.xml"_s, u"output_5.xml"_s, u"output_6.xml"_s, u"output_input.xml"_s}));
    EXPECT_TRUE(MatchesKernelSchema(copies + u'/' + prefix + u"input.xml"_s));
    // The messages are posted to the event queue and reach the hook only when events are
    // processed. This has to happen before the old hook returns, or posted would stay empty; one
    // message per run is expected.
    QCoreApplication::processEvents();
    SetBorlexMessageHook(oldHook);
    EXPECT_EQ(posted, (std::vector<uint16_t>{69, 69}));
}

TEST_F(TorvidAnalyseExecute, ACopiesFolderThatIsALinkOrOpenToOthersIsRefusedAndNothingGoesThere)
{
    TKernelEnvironment environment;
    const QString copies = TWClass_TorvidO_AnalyseExecute::KernelFilesFolder() + u"results"_s;
    const QString elsewhere = environment.Path(u"elsewhere"_s);
    // The target gets rights for its owner only, so when the link is refused it is for being a
    // link and not for what it points to.
    ASSERT_TRUE(QDir().mkdir(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString kept = TWClass_TorvidO_AnalyseExecute::KernelFilesFolder() + u"input.xml"_s;
    struct TCase
    {
        const char* Name;
        std::function<void()> Plant;
    };
    const std::vector<TCase> cases{
        {"link", [&] { ASSERT_TRUE(QFile::link(elsewhere, copies)); }},
        {"open to others",
         [&] {
             ASSERT_TRUE(QDir().mkdir(copies));
             ASSERT_TRUE(QFile::setPermissions(copies, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                           QFile::ReadOther | QFile::ExeOther));
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Plant();
        // The folder is refused at both entrances: when it is asked for directly and, below, when
        // a file is to be kept in it.
        EXPECT_THROW(TWClass_TorvidO_AnalyseExecute::CopiedKernelFilesFolder(), EBorlexError);
        {
            // The inner braces close the file, so its content is on disk before the next call
            // tries to move it.
            QFile file(kept);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<project/>");
        }
        EXPECT_THROW(TWClass_TorvidO_AnalyseExecute::RemoveOrKeepKernelFile(kept, true), EBorlexError);
        // On a refusal the kernel's file stays where it was and nothing arrives behind the link,
        // so no input is lost or shown to others.
        EXPECT_TRUE(QFileInfo::exists(kept));
        EXPECT_TRUE(QDir(elsewhere).isEmpty());
        QFile::remove(kept);
        // remove deletes a link but not a folder, and removeRecursively then takes the planted
        // folder. In the other order the deletion could go through the link into elsewhere.
        QFile::remove(copies);
        QDir(copies).removeRecursively();
    }
}

TEST_F(TorvidAnalyseExecute, AMissingOrUnstartableKernelStopsTheRunWithItsMessage)
{
    TKernelEnvironment environment;
    TRunObject run(u"W1GRANLY"_s, 1);
    PrepareRun(*run.Run(), false);

    // Missing: the box names the program, nothing is written.
    const QString missing = environment.Path(u"no kernel"_s);
    UseKernel(u"{A-1}"_s, missing);
    {
        TMessageDialogRecorder dialogs;
        // A missing program is reported in a box and ends with 0, while one that cannot be started
        // throws further down. Callers have to deal with both.
        EXPECT_EQ(run->ExecuteAnalyse(QString(), QPoint()), 0);
        ASSERT_EQ(dialogs.Texts().size(), 1);
        // simplified folds line breaks and repeated blanks into single blanks, so the check covers
        // the words and the path but not the layout of the box.
        EXPECT_EQ(dialogs.Texts()[0].simplified(), u"The file %1 does not exist."_s.arg(missing));
        EXPECT_EQ(dialogs.Captions(), QStringList{u"Execute"_s});
        EXPECT_TRUE(environment.KernelFilesLeft().isEmpty());
    }

    // Not executable: the start error with the program, no message about an unreadable output.
    const QString program = environment.CopiedKernel(false);
    UseKernel(u"{A-1}"_s, program);
    TMessageDialogRecorder dialogs;
    // Caught by hand rather than with EXPECT_THROW, because the number and the text are checked
    // too. ADD_FAILURE covers the case that no exception comes.
    try {
        run->ExecuteAnalyse(QString(), QPoint());
        ADD_FAILURE() << "a kernel without execute permission started";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 11303);
        EXPECT_TRUE(error.Message().startsWith(u"The analysis kernel %1 could not be started: "_s.arg(program)))
            << error.Message().toStdString();
        EXPECT_FALSE(error.Message().contains(u"Unable to open file"_s));
    }
    EXPECT_TRUE(dialogs.Texts().isEmpty());
    EXPECT_TRUE(environment.KernelFilesLeft().isEmpty()) << environment.KernelFilesLeft().join(u' ').toStdString();
    // The waiting mark has to be cleared on the way out of an exception too; left set, it would
    // make each later run be refused.
    EXPECT_FALSE(TWClass_TorvidO_AnalyseExecute::KernelWaiting());
}

TEST_F(TorvidAnalyseExecute, ACancelEndsTheWaitOnlyAndASecondRunIsRefusedMeanwhile)
{
    TKernelEnvironment environment(u"delay=5000"_s);
    TRunObject run(u"W1GRANLY"_s, 1);
    PrepareRun(*run.Run(), false);
    UseKernel(u"{A-1}"_s, QStringLiteral(BORLEX_TEST_KERNEL));
    QString refused;
    bool waited = false;
    // While the run waits: a second run is refused, then the user cancels.
    QTimer::singleShot(300, [&] {
        // The timer fires only because ExecuteAnalyse processes events while it waits; the code
        // here runs inside the outer call.
        waited = TWClass_TorvidO_AnalyseExecute::KernelWaiting();
        try {
            // The refused call must leave the outer run waiting as before. Its exception is caught
            // here, so that it does not pass through the event loop.
            run->ExecuteAnalyse(QString(), QPoint());
        } catch (const EBorlexError& error) {
            refused = error.Message();
        }
        environment.Cancel = true;
    });
    TMessageDialogRecorder dialogs;
    // A cancelled run returns 0 and shows no box, as it has read no output and so has neither
    // counts nor messages.
    EXPECT_EQ(run->ExecuteAnalyse(QString(), QPoint()), 0);
    EXPECT_TRUE(waited);
    EXPECT_EQ(refused, u"An analysis is still waiting for its kernel."_s);
    EXPECT_TRUE(dialogs.Texts().isEmpty());
    // The kernel still runs; this run's files are gone unread.
    const QList<qint64> running = TWClass_TorvidO_AnalyseExecute::CancelledKernelsRunning();
    ASSERT_EQ(running.size(), 1);
    // On Linux a running process has a folder named by its id under /proc, which proves from
    // outside that cancelling did not end the kernel.
    EXPECT_TRUE(QFileInfo::exists(u"/proc/%1"_s.arg(running[0])));
    EXPECT_TRUE(environment.KernelFilesLeft().isEmpty()) << environment.KernelFilesLeft().join(u' ').toStdString();
    EXPECT_EQ(run->ExecuteMessage(), QString());
    // It goes by itself when it ends.
    QDeadlineTimer deadline(30000);
    // The end of the process is noticed through the event loop, so events are processed here
    // instead of sleeping. The deadline of 30 seconds keeps a hanging kernel from blocking the
    // tests.
    while (!TWClass_TorvidO_AnalyseExecute::CancelledKernelsRunning().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(TWClass_TorvidO_AnalyseExecute::CancelledKernelsRunning().isEmpty());
}

TEST_F(TorvidAnalyseExecute, APostProcessingRunNeedsTheResultsItsTypeAsksFor)
{
    TRunObject post(u"W1GRPANL"_s, 1);
    AddAnalysis(*post->TorvidO_Analyses(), u"{A-3}"_s);
    TWClass_TorvidO_Analyse_ExeResults* results = post->ExeResults();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetUserClassName(), u"Results"_s);
    // A result of another type never counts.
    auto* other = results->AddClassToCollection<TWClass_TorvidO_Analyse_ExeResult>();
    other->SetResultAnalysisGUID(u"{R-0}"_s);
    other->SetResultAnalysisTypeGUID(u"{A-2}"_s);
    const QString message = u"Please select the following analysis results:\r\n\r\nBearing: \r\nMin: 1  -  Max: 2\r\n\r\n"_s;
    // The results add up over the passes, one more each time: none is too few, one and two lie
    // within the limits 1 and 2 of the type, and three are too many.
    for (int count = 0; count <= 3; ++count) {
        SCOPED_TRACE(count);
        if (count > 0) {
            auto* result = results->AddClassToCollection<TWClass_TorvidO_Analyse_ExeResult>();
            result->SetResultAnalysisGUID(u"{R-%1}"_s.arg(count));
            // The type is given in lower case and still has to count for {A-1}.
            result->SetResultAnalysisTypeGUID(u"{a-1}"_s);
            result->SetResultAnalysisName(u"Result %1"_s.arg(count));
        }
        const bool enough = count == 1 || count == 2;
        QString text;
        EXPECT_EQ(results->HasNeededResultObjects(post->TorvidO_Analyses()->Item(0)->AnalyseConfig(), text), enough);
        // The text is filled in whether or not the choice is enough, so the return value alone
        // tells if something is missing.
        EXPECT_EQ(text, message);
        TMessageDialogRecorder dialogs;
        EXPECT_EQ(post->CanExecute(), enough);
        if (enough) {
            EXPECT_TRUE(dialogs.Texts().isEmpty());
        } else {
            ASSERT_EQ(dialogs.Texts().size(), 1);
            EXPECT_EQ(dialogs.Texts()[0].simplified(), message.simplified());
            EXPECT_EQ(dialogs.Captions(), QStringList{u"Error"_s});
        }
    }
    QString text;
    // Without a configuration for the type no limits are known. The answer is then no, with a
    // message about the configuration instead of a list of results.
    EXPECT_FALSE(results->HasNeededResultObjects(nullptr, text));
    EXPECT_EQ(text, u"The Torvid configuration file is outdated. Please contact your administrator."_s);

    // The object's table mirrors the choice; a result deleted from it leaves the table too.
    post->RefreshPostProcsOnSVObject();
    const TWClass_Table& mirrored = *post.Object().TABLES_FindTable(u"W1PCAREL"_s);
    // The four records are the result of the other type and the three of {A-1}, in the order they
    // were added. The mirror takes all chosen results, also those that do not count, and keeps the
    // GUID's lower case.
    ASSERT_EQ(mirrored.RecordCount(), 4);
    EXPECT_EQ(mirrored.GetRecord(1)->GetValue(2), u"{R-1}"_s);
    EXPECT_EQ(mirrored.GetRecord(1)->GetValue(3), u"{a-1}"_s);
    results->DeleteResult(u"{R-2}"_s);
    // DeleteResult changes the list only; this call, made after the user's deletion, brings the
    // table in line. R-3 moves up to index 2, as no gap is left.
    results->AfterUserDeleteCollectionItem();
    ASSERT_EQ(mirrored.RecordCount(), 3);
    EXPECT_EQ(mirrored.GetRecord(2)->GetValue(2), u"{R-3}"_s);

    // Without result types to choose, adding says so; without a database nothing is chosen.
    TRunObject bare(u"W1GRPANL"_s, 1);
    {
        TMessageDialogRecorder dialogs;
        // This run has no analysis, so there are no result types to choose from and the box asks
        // for one.
        EXPECT_FALSE(bare->ExeResults()->DoUserDlgNewCollectionItems());
        EXPECT_EQ(dialogs.Texts(), QStringList{u"Please add an analysis."_s});
    }
    TMessageDialogRecorder dialogs;
    // Here the analysis is present, so the same call gets past that message and ends quietly with
    // false.
    EXPECT_FALSE(results->DoUserDlgNewCollectionItems());
    EXPECT_TRUE(dialogs.Texts().isEmpty());
}
