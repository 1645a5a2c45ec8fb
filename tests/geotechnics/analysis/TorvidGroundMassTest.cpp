// Ground masses and their ground units: depth bookkeeping, stored behaviour names, the behaviours
// the analyses allow, validation, values from the chosen norms, variations, the kernel input and
// the hooks of the ground-mass objects.
#include "BorlexTestSupport.h"
#include "LayerTestSupport.h"
#include "StandInRegistry.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include "gui/TBorlexTreeView.h"
#include "gui/TWE_ComCtrlTreeViewHandler.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <QProcess>

using namespace Qt::StringLiterals;

namespace TorvidGroundMassTestDetail {

// BottomGUID identifies the property GMM_ZBOT, the bottom depth that each ground unit needs; one
// test leaves its definition out to provoke the error. MetricGUID is repeated as plain text in the
// unit system of ConfigurationXml, so the two have to be changed together.
constexpr auto BottomGUID = u"{C5B57EBD-231F-436F-B986-F24601D41B18}";
constexpr auto MetricGUID = u"{023F5472-502D-4222-B303-084E59527B23}";

// Besides its names, each numeric property gets a unit and the unit system that goes with it. The
// 100 in P04FL is the upper limit of the value: the validation test meets it again as "2.1 to
// 100.0" for the bottom, where a depth of 120 is refused.
QString NumericProperty(const QString& guid, const QString& macro, const QString& description, const QString& unit)
{
    return uR"(<InputProperty P01ST="%1" P02ST="%2" P03ST="%3" P04BY="0" P07ST="%4">)"
           uR"(<InputPropertyNumeric ID="5" P02BY="1" P04FL="100" P11BY="1" P12BY="1" P13BY="1" P19ST="%5" P20ST="%6"/>)"
           uR"(</InputProperty>)"_s.arg(guid, macro, description, macro.toLower(), unit, QStringView(MetricGUID).toString());
}

// An analysis offers a behaviour under its dictionary code, with a display order and the one
// property that a unit of this behaviour is asked for. A unit with c thus gets SU, one with f gets
// PHI.
QString Behaviour(const QString& code, int order, const QString& property)
{
    return uR"(<Torvid_Analyse_GM_GBehaviour P01ST="%1" P03IS="%2"><InputPropertyRefs ID="2">)"
           uR"(<InputPropertyRef P01ST="%3"/></InputPropertyRefs></Torvid_Analyse_GM_GBehaviour>)"_s.arg(code).arg(order).arg(property);
}

// Model and norm take their GUIDs from that of the analysis, so {A-1} leads to {A-1}-M and
// {A-1}-N. The single norm carries the default mark P07BY="1", because AddAnalysis gives only the
// analysis GUID and leaves the choice of the norm to PrepareModelNorms. All four texts go in with
// one arg call, as the last two are themselves XML fragments.
QString Analysis(const QString& guid, const QString& name, const QString& groundModelRefs, const QString& behaviours)
{
    return uR"(<Torvid_Analyse P01ST="%1" P02ST="%2"><Torvid_Analyse_Models ID="5">)"
           uR"(<Torvid_Analyse_Model P01ST="%1-M" P04ST="Model" P05ST="model"><Torvid_Analyse_Norms ID="3">)"
           uR"(<Torvid_Analyse_Norm P01ST="%1-N" P02ST="Norm" P04ST="norm" P07BY="1"><Torvid_Analyse_GM ID="5">)"
           uR"(<InputPropertyRefs ID="1">%3</InputPropertyRefs><Torvid_Analyse_GM_GBehaviours ID="2">%4)"
           uR"(</Torvid_Analyse_GM_GBehaviours></Torvid_Analyse_GM></Torvid_Analyse_Norm></Torvid_Analyse_Norms>)"
           uR"(</Torvid_Analyse_Model></Torvid_Analyse_Models></Torvid_Analyse>)"_s.arg(guid, name, groundModelRefs,
                                                                                   behaviours);
}

// The bottom depth, the ground model's unit weight and the parameters of cohesive and drained
// units; "Bearing" offers the behaviours c (order 10), f (2) and r (3), "Settlement" only c.
QString ConfigurationXml(bool withBottom = true)
{
    QString properties = NumericProperty(u"{P-GAMMA}"_s, u"GAMMA"_s, u"Unit weight"_s, u"{U-KN}"_s) +
                         NumericProperty(u"{P-SU}"_s, u"SU"_s, u"Shear strength"_s, u"{U-KPA}"_s) +
                         NumericProperty(u"{P-PHI}"_s, u"PHI"_s, u"Friction angle"_s, u"{U-DEG}"_s);
    if (withBottom)
        properties += NumericProperty(QStringView(BottomGUID).toString(), u"GMM_ZBOT"_s, u"Bottom"_s, u"{U-M}"_s);
    const QString bearing =
        Analysis(u"{A-1}"_s, u"Bearing"_s, uR"(<InputPropertyRef P01ST="{P-GAMMA}"/>)"_s,
                 Behaviour(u"c"_s, 10, u"{P-SU}"_s) + Behaviour(u"f"_s, 2, u"{P-PHI}"_s) + Behaviour(u"r"_s, 3, u"{P-PHI}"_s));
    const QString settlement = Analysis(u"{A-2}"_s, u"Settlement"_s, QString(), Behaviour(u"c"_s, 1, u"{P-SU}"_s));
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0">
  <Torvid_Config P07ST="3.1">
    <InputProperties ID="1">)"_s +
           properties + uR"(</InputProperties><Torvid_Analyses ID="3">)"_s + bearing + settlement +
           uR"(</Torvid_Analyses>
    <Torvid_UnitConfig ID="6">
      <Torvid_Units ID="1">
        <Torvid_Unit P01ST="{U-M}" P02ST="Metre" P03ST="m"/>
        <Torvid_Unit P01ST="{U-KN}" P02ST="Kilonewton" P03ST="kN"/>
        <Torvid_Unit P01ST="{U-KPA}" P02ST="Kilopascal" P03ST="kPa"/>
        <Torvid_Unit P01ST="{U-DEG}" P02ST="Degree" P03ST="°"/>
      </Torvid_Units>
      <Torvid_UnitSystems ID="2">
        <Torvid_UnitSystem P01ST="{023F5472-502D-4222-B303-084E59527B23}" P02ST="SI" P04BY="1" P05BY="1" P06BY="1"/>
      </Torvid_UnitSystems>
    </Torvid_UnitConfig>
  </Torvid_Config>
</BorlexClass>
)"_s;
}

void LoadConfiguration(bool withBottom = true)
{
    // The input values ask the program's configuration for their units.
    InstallAnalysisConfiguration();
    auto loaded = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    loaded->LoadFromClassXMLString(ConfigurationXml(withBottom));
    TWClass_Torvid_Config& config = AnalysisConfiguration();
    config.AssignClass(loaded.get());
    // The loaded text has no dictionaries, so codes and names are entered here, into the global
    // configuration itself and after the assignment. PrepareRuntimes follows the last code of each
    // dictionary. Ground type CL stands for Clay; other types in the tests, such as Sand, have no
    // code and remain plain text.
    TWClass_DictionaryCodes* behaviours = config.DictionaryGroundBehaviour()->Codes();
    for (const auto& [code, name] : {std::pair{u"c"_s, u"Cohesive"_s}, {u"f"_s, u"Drained"_s}, {u"r"_s, u"Rock"_s}})
        behaviours->AddCode(code)->SetDefaultLong(name);
    behaviours->PrepareRuntimes();
    TWClass_DictionaryCodes* types = config.DictionaryGroundType()->Codes();
    types->AddCode(u"CL"_s)->SetDefaultLong(u"Clay"_s);
    types->PrepareRuntimes();
}

// A ground-mass object whose general data says input (1) or result (2).
class TGroundMassObject
{
public:
    // The option goes into OBJECTOPT before the class-data table is fetched, so the object already
    // knows whether it is input or result when the ground mass is asked for. FObject keeps the
    // tables alive and FMass only points into them, so the ground mass must not be used after its
    // TGroundMassObject is gone. If the table holds no ground mass, FMass stays null, and
    // operator-> and Mass must not be used.
    explicit TGroundMassObject(int option, bool withLatitude = false) : FObject(u"W1GRGRM"_s)
    {
        QStringList options{u"OBJECTGUID"_s, u"OBJECTOPT"_s, u"SHORTNAME"_s, u"RESOBJNAME"_s};
        if (withLatitude)
            options << u"LATITUDE"_s;
        TWClass_TableStructure* structure = FObject.AddTable(u"W1GROOPT"_s, 1, options);
        // The coordinate the options table hands back to the object.
        if (withLatitude)
            structure->FieldDefs()->FindFieldDef(u"LATITUDE"_s)->SetMesParamLastValueDefault(true);
        FObject.AddTable(u"W1GRGRM"_s, 16, {})->Description()->SetIsClassData(true);
        FObject.Check();
        FObject.Add(u"HEAD"_s, {});
        FObject.Add(u"W1GROOPT"_s, {});
        FObject->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, option, true);
        TWClass_Table* table = FObject->TABLES_TableNeeded(u"W1GRGRM"_s);
        FMass = table && table->TableClassData() &&
                        table->TableClassData()->InheritsFrom(TWClass_TorvidO_GroundMass::StaticClass())
                    ? static_cast<TWClass_TorvidO_GroundMass*>(table->TableClassData())
                    : nullptr;
    }
    TWClass_TorvidO_GroundMass* operator->() const { return FMass; }
    TWClass_TorvidO_GroundMass& Mass() const { return *FMass; }
    TWClass_BorlexObject& Object() const { return FObject.Object(); }

    // The GUID has to be set first, because it tells PrepareModelNorms which analysis to take
    // models and norms from. The values of the mass and its units are not refreshed here; AddUnits
    // does that, so tests that need values add the analyses before the units.
    void AddAnalysis(const QString& guid)
    {
        auto* analysis = FMass->TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
        analysis->SetGUID(guid);
        analysis->PrepareModelNorms(false);
    }
    // Units of the bottoms, behaviours and ground types, prepared.
    void AddUnits(std::initializer_list<std::tuple<double, QString, QString>> units)
    {
        for (const auto& [bottom, behaviour, type] : units) {
            auto* unit = FMass->TorvidO_GroundUnits()->AddClassToCollection<TWClass_TorvidO_GroundUnit>();
            // Setting a bottom with FDoRecalc on moves the units below. It is switched off so that
            // the depths are stored exactly as given, even when they break the rules, such as a
            // second bottom of 0 under a first one of 2, which the validation test needs.
            unit->FDoRecalc = false;
            unit->SetBottom(bottom);
            unit->FDoRecalc = true;
            unit->SetGroundBehaviour(behaviour);
            unit->SetGroundType(type);
        }
        FMass->PrepareProperties();
    }
    QList<double> Bottoms() const
    {
        QList<double> bottoms;
        for (qsizetype i = 0; i < FMass->TorvidO_GroundUnits()->Count(); ++i)
            bottoms << FMass->TorvidO_GroundUnits()->Item(i)->Bottom();
        return bottoms;
    }

private:
    LayerTestSupport::TLayerObject FObject;
    TWClass_TorvidO_GroundMass* FMass = nullptr;
};

// SetUp installs the full configuration and TearDown frees it again, so no test sees dictionary
// entries or a default unit system changed by another. The one test that needs a configuration
// without the bottom property does not use this fixture and loads and frees its own.
class TorvidGroundMass : public ::testing::Test
{
protected:
    void SetUp() override { LoadConfiguration(); }
    void TearDown() override { FreeAnalysisConfiguration(); }
};

QStringList ValueMacros(const TWClass_InputPropertiesValues& set)
{
    QStringList names;
    for (qsizetype i = 0; i < set.Count(); ++i)
        names << set.Value(i)->PropertyDefinitions()->MacroName();
    return names;
}

// ExitCode stays -1 both when the program could not be started and when it crashed, a value apart
// from the codes 0, 1 and 2 that the tests expect. Errors holds the error text of QProcess if the
// start or the wait failed, and otherwise what the program wrote to its error output.
struct TKernelRun {
    int ExitCode = -1;
    QString Errors;
};

// Starts the kernel stand-in on the input file, as a run starts an analysis type's kernel.
TKernelRun RunKernel(const QString& input, const QString& scenario = QString(),
                     const QString& program = QStringLiteral(BORLEX_TEST_KERNEL))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable is removed first, so a scenario set in the shell that started the tests cannot
    // slip into a run that asks for none.
    environment.remove(u"BORLEX_TEST_KERNEL_SCENARIO"_s);
    if (!scenario.isEmpty())
        environment.insert(u"BORLEX_TEST_KERNEL_SCENARIO"_s, scenario);
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    // The path is one element of the argument list and reaches the program as one argument, blanks
    // included; the caller adds no quotes.
    process.setArguments({input});
    process.start();
    TKernelRun run;
    // A timeout of -1 waits without limit, so a kernel that does not end holds up the test run. If
    // the program does not start, the second wait is skipped and the error text of the start is
    // returned.
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1)) {
        run.Errors = process.errorString();
        return run;
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString FileText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty text, the same as an empty file. Tests that care
    // about the difference ask QFileInfo::exists as well.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The kernel input of a run of two analysis types over the ground mass, for the output file.
QByteArray KernelInput(const TWClass_TorvidO_GroundMass& mass, const QString& output)
{
    TBorlexXmlDocument document;
    _xmlNode* root = document.AddRoot(u"AnalysisInputData"_s);
    TBorlexXmlDocument::SetAttribute(root, "version", u"1"_s);
    TBorlexXmlDocument::SetAttribute(root, "output-filename", output);
    _xmlNode* type = TBorlexXmlDocument::AddChild(TBorlexXmlDocument::AddChild(root, "Analysis"), "parameter");
    // The analysis type is itself a varied parameter. The lists in values and valuesGUID run in
    // parallel, so the second type, "Sliding", belongs to {T-SLIDING}. Neither GUID is part of the
    // test configuration; the input only has to be consistent in itself.
    TBorlexXmlDocument::SetAttribute(type, "name", u"analysisType"_s);
    TBorlexXmlDocument::SetAttribute(type, "variation", u"values"_s);
    TBorlexXmlDocument::SetAttribute(type, "values", u"Bearing,Sliding"_s);
    TBorlexXmlDocument::SetAttribute(type, "valuesGUID", u"{T-BEARING},{T-SLIDING}"_s);
    TBorlexXmlDocument::SetAttribute(type, "type", u"enum"_s);
    mass.TorvidXML(TBorlexXmlDocument::AddChild(root, "GroundmassModelGenerators"), true, false);
    return document.ToBytes();
}

} // namespace TorvidGroundMassTestDetail

using namespace TorvidGroundMassTestDetail;

TEST_F(TorvidGroundMass, AChangedOrDeletedUnitMovesTheUnitsBelow)
{
    TGroundMassObject mass(1);
    ASSERT_NE(&mass.Mass(), nullptr);
    mass.AddAnalysis(u"{A-1}"_s);
    mass.AddUnits({{2, u"c"_s, u"Clay"_s}, {5, u"f"_s, u"Sand"_s}, {9, u"r"_s, u"Rock"_s}});
    TWClass_TorvidO_GroundUnits* units = mass->TorvidO_GroundUnits();
    // The change of +1 is passed on to the units below, so 2, 5, 9 becomes 3, 6, 10 and the second
    // and third keep their thickness. The text of the bottom value has to follow the number, and
    // the shown name of the second unit starts at the new bottom of the first.
    units->Item(0)->SetBottom(3);
    EXPECT_EQ(mass.Bottoms(), (QList<double>{3, 6, 10}));
    EXPECT_EQ(units->Item(2)->BottomVariant()->InputValue(), u"10.0"_s);
    EXPECT_EQ(units->Item(1)->GetUserClassName(), u" 3.0 m to  6.0 m Sand - Drained"_s);
    // Deleting the first unit takes its 3 metres out: 6 and 10 move up to 3 and 7. The hook is
    // called before Delete, while depth and position of the unit are still there to be read.
    ASSERT_TRUE(units->BeforeUserDeleteCollectionItem(units->Item(0)));
    units->Delete(units->Item(0));
    EXPECT_EQ(mass.Bottoms(), (QList<double>{3, 7}));
    // A unit inserted by the user is a metre thick and pushes the units below down.
    auto* inserted = static_cast<TWClass_TorvidO_GroundUnit*>(
        units->InsertClassToCollection(1, TWClass_TorvidO_GroundUnit::StaticClass()));
    // Index 1 lies below the bottom at 3, so the new unit ends at 4 and the old 7 becomes 8. The
    // hook of a user's addition is called after the insertion, when the unit has its place between
    // its neighbours.
    inserted->AfterUserAddCollectionItem();
    EXPECT_EQ(mass.Bottoms(), (QList<double>{3, 4, 8}));
}

TEST_F(TorvidGroundMass, StoredNamesBecomeCodesAndTheRelatedValuesAreCompleted)
{
    struct Case
    {
        QString Behaviour;
        QString Type;
        QString ExpectedBehaviour;
        QString ExpectedType;
    };
    // A behaviour may be stored as a name. Dictionary names are matched without regard to case, so
    // "drained" gives f. "Frictional" and "UNDRAINED" are not in the dictionary yet still give f
    // and c, and "x", which matches nothing, is kept. The ground type goes the other way: the code
    // CL becomes the name Clay, while Silt, which has no code, stays.
    const Case cases[] = {
        {u"Cohesive"_s, u"CL"_s, u"c"_s, u"Clay"_s},
        {u"drained"_s, u"Silt"_s, u"f"_s, u"Silt"_s},
        {u"Frictional"_s, u"Clay"_s, u"f"_s, u"Clay"_s},
        {u"UNDRAINED"_s, QString(), u"c"_s, QString()},
        {u"Rock"_s, QString(), u"r"_s, QString()},
        {u"x"_s, QString(), u"x"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Behaviour.toStdString());
        auto unit = TW_Borlex::CreateRoot<TWClass_TorvidO_GroundUnit>();
        unit->LoadFromClassXMLString(uR"(<?xml version="1.0" encoding="UTF-8"?><BorlexClass Version="1.0">)"
                                     uR"(<TorvidO_GroundUnit P01FL="2" P02ST="%1" P03ST="%2"><InputPropertiesValues ID="4">)"
                                     uR"(<InputPropertyValue P01ST="{B22A5679-A6D7-4D86-A067-4DD4B39624E0}" P02ST="7.5"/>)"
                                     uR"(</InputPropertiesValues></TorvidO_GroundUnit></BorlexClass>)"_s.arg(c.Type, c.Behaviour));
        EXPECT_EQ(unit->GroundBehaviour(), c.ExpectedBehaviour);
        EXPECT_EQ(unit->GroundType(), c.ExpectedType);
        const TWClass_InputPropertiesValues* values = unit->InputPropertiesValues();
        // One value is stored and three are expected: loading adds the two related properties and
        // gives them the same 7.5. The codes and the extra values are there right after loading,
        // without a hook being called.
        ASSERT_EQ(values->Count(), 3);
        for (const QString& guid : {u"{75F7109F-AB9C-4625-A924-AEDF4F0757B2}"_s, u"{13538691-7092-48C7-8AE5-8C74E5C9D5FD}"_s})
            EXPECT_EQ(values->GetPropertyValueByGUID(guid)->InputValue(), u"7.5"_s);
    }
}

TEST_F(TorvidGroundMass, OnlyBehavioursEveryAnalysisOffersArePossible)
{
    TGroundMassObject mass(1);
    mass.AddAnalysis(u"{A-1}"_s);
    mass.AddUnits({{2, u"f"_s, u"Sand"_s}});
    const TWClass_TorvidO_GroundUnit* unit = mass->TorvidO_GroundUnits()->Item(0);
    // Ordered by the text of the display order: 10, 2, 3.
    EXPECT_EQ(unit->GetPossibleBehaviours(), (QStringList{u"Cohesive"_s, u"Drained"_s, u"Rock"_s}));
    EXPECT_TRUE(unit->HasPossibleBehaviour());
    mass.AddAnalysis(u"{A-2}"_s);
    // The result is the intersection over the analyses: c, f, r of the first and only c of the
    // second leave Cohesive. The unit keeps its f, which is now refused. The list has to follow
    // the analyses at once, as no PrepareProperties comes in between.
    EXPECT_EQ(unit->GetPossibleBehaviours(), (QStringList{u"Cohesive"_s}));
    EXPECT_FALSE(unit->HasPossibleBehaviour());
    mass->TorvidO_Analyses()->FreeAll();
    EXPECT_TRUE(unit->GetPossibleBehaviours().isEmpty());
}

TEST_F(TorvidGroundMass, AnInputUnitIsCheckedInOrder)
{
    struct Case
    {
        double Bottom;
        QString Behaviour;
        QString Type;
        QStringList Analyses;
        int Number;
        QString Message;
    };
    // The cases follow the order of the checks, and each failing case passes the checks before its
    // own. Bottom 0 does not lie below the previous layer either, yet it reports 5983, so zero is
    // tested first. With the unit above ending at 2, the smallest bottom is 2.1: 2.1 itself
    // passes, 2.05 is deeper than 2 but out of range, and 2 gets the message about the previous
    // layer.
    const Case cases[] = {
        {2.1, u"c"_s, u"Clay"_s, {u"{A-1}"_s}, 0, QString()},
        {0, u"c"_s, u"Clay"_s, {u"{A-1}"_s}, 5983, u"The selected depth may not be zero."_s},
        {2, u"c"_s, u"Clay"_s, {u"{A-1}"_s}, 1845, u"Depth must be greater than in the previous layer!"_s},
        {2.05, u"c"_s, u"Clay"_s, {u"{A-1}"_s}, 4227,
         u"The entered value for 'Bottom [m]' is outside the valid range of 2.1 to 100.0. Please check the entry."_s},
        {120, u"c"_s, u"Clay"_s, {u"{A-1}"_s}, 4227,
         u"The entered value for 'Bottom [m]' is outside the valid range of 2.1 to 100.0. Please check the entry."_s},
        {4, QString(), u"Clay"_s, {u"{A-1}"_s}, 5908, u"Ground behaviour:\r\n\r\nInput required!"_s},
        {4, u"f"_s, u"Clay"_s, {u"{A-1}"_s, u"{A-2}"_s}, 4595,
         u"Ground behaviour:\r\n\r\nThe specified ground behaviour 'Drained' is not allowed. Please correct the entry."_s},
        {4, u"c"_s, QString(), {u"{A-1}"_s, u"{A-2}"_s}, 5908, u"Ground unit name:\r\n\r\nInput required!"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        TGroundMassObject mass(1);
        for (const QString& analysis : c.Analyses)
            mass.AddAnalysis(analysis);
        mass.AddUnits({{2, u"c"_s, u"Clay"_s}, {c.Bottom, c.Behaviour, c.Type}});
        TWClass_TorvidO_GroundUnit* unit = mass->TorvidO_GroundUnits()->Item(1);
        TTW_ValidInfo info;
        EXPECT_EQ(unit->ClassIsValid(info), c.Number == 0);
        if (c.Number != 0) {
            EXPECT_EQ(info.ErrorNumber, c.Number);
            EXPECT_EQ(info.ErrorMessage, c.Message);
        }
    }
    // Result units are not checked; an input mass needs an analysis.
    TGroundMassObject result(2);
    // This unit has a bottom of 0 and neither behaviour nor type, each of which fails in an input
    // unit. It must pass here because the object is a result.
    result.AddUnits({{0, QString(), QString()}});
    TTW_ValidInfo info;
    EXPECT_TRUE(result->TorvidO_GroundUnits()->Item(0)->ClassIsValid(info));
    TGroundMassObject empty(1);
    EXPECT_FALSE(empty->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 4232);
}

TEST_F(TorvidGroundMass, TheNormsDecideTheValuesTheVariationsAndTheKernelInput)
{
    TGroundMassObject mass(1);
    mass->SetName(u"Site A"_s);
    mass->SetGUID(u"{G-1}"_s);
    mass.AddAnalysis(u"{A-1}"_s);
    mass.AddUnits({{2, u"c"_s, u"Clay"_s}, {5, u"f"_s, u"Sand"_s}});
    // GAMMA is asked of the ground mass as a whole, SU and PHI of the units, each by its
    // behaviour. These lists therefore hold one value each, which is why Value(0) can be used
    // below.
    EXPECT_EQ(ValueMacros(*mass->GroundModelPropertiesValues()), (QStringList{u"GAMMA"_s}));
    TWClass_TorvidO_GroundUnits* units = mass->TorvidO_GroundUnits();
    EXPECT_EQ(ValueMacros(*units->Item(0)->InputPropertiesValues()), (QStringList{u"SU"_s}));
    EXPECT_EQ(ValueMacros(*units->Item(1)->InputPropertiesValues()), (QStringList{u"PHI"_s}));
    EXPECT_TRUE(units->Item(0)->HasConfigAnalysis);
    // 2 unit weights × (3 strengths × 1) × (1 × 2 bottoms).
    TWClass_InputPropertyValue* gamma = mass->GroundModelPropertiesValues()->Value(0);
    gamma->SetVariationType(TInputPropertyVariationType::ipnt_list);
    gamma->SetInputValueList(u"18,19"_s);
    TWClass_InputPropertyValue* su = units->Item(0)->InputPropertiesValues()->Value(0);
    su->SetVariationType(TInputPropertyVariationType::ipnt_list);
    su->SetInputValueList(u"10,20,30"_s);
    // The bottom is varied through its own input value, separate from the unit's list of
    // properties. Its first entry, 5, equals the number set before, and the shown name puts the
    // second depth in brackets.
    TWClass_InputPropertyValue* bottom = units->Item(1)->BottomVariant();
    bottom->SetVariationType(TInputPropertyVariationType::ipnt_list);
    bottom->SetInputValueList(u"5,6"_s);
    EXPECT_EQ(mass->VariationCount(), 12);
    EXPECT_EQ(units->Item(1)->GetUserClassName(), u" 2.0 m to  5.0(6.0) m Sand - Drained"_s);

    for (const bool result : {false, true}) {
        SCOPED_TRACE(result ? "result" : "generator");
        mass->SetVariationName(u"v2"_s);
        mass->SetTreeName(u"Site A / 2"_s);
        mass->SetFullName(u"Site A v2"_s);
        TBorlexXmlDocument document;
        mass->TorvidXML(document.AddRoot(u"analysis"_s), true, result);
        const QString xml = QString::fromUtf8(document.ToBytes());
        EXPECT_TRUE(xml.contains(result ? uR"(<GroundmassModel variation="v2" tree-name="Site A / 2" full-name="Site A v2" name="Site A" guid="{G-1}">)"_s
                                        : uR"(<GroundmassModelGenerator use-in-object-ids="yes" name="Site A" guid="{G-1}">)"_s))
            << xml.toStdString();
        EXPECT_EQ(xml.count(result ? u"<GroundUnit>"_s : u"<GroundUnitGenerator>"_s), 2) << xml.toStdString();
        // The kernel is given the name of the behaviour, Cohesive, and not the code c that the
        // unit was given.
        EXPECT_TRUE(xml.contains(uR"(<parameter name="groundType" type="enum" value="Clay"/>)"
                                 uR"(<parameter name="groundBehaviour" type="enum" value="Cohesive"/>)"_s))
            << xml.toStdString();
        EXPECT_EQ(xml.count(u"name=\"gmm_zbot\""_s), 2) << xml.toStdString();
        // The list is expected in the result form too: TorvidXML writes the entered values as they
        // are and does not pick one of them for a result.
        EXPECT_TRUE(xml.contains(u"values=\"10,20,30\""_s)) << xml.toStdString();
    }
}

TEST_F(TorvidGroundMass, AGroundMassObjectBecomesAnInputObjectAndAResultIsReadOnly)
{
    // The object starts with option 0, neither input nor result, so the 1 read afterwards must
    // come from AfterCreate. The hook also replaces the GUID and writes it to the object, so that
    // both carry the same one.
    TGroundMassObject mass(0);
    AnalysisConfiguration().DefaultUnitSystemGUID = u"{S-OTHER}"_s;
    const QString before = mass->GUID();
    mass->WObjectClassData_AfterCreate(false);
    EXPECT_NE(mass->GUID(), before);
    EXPECT_EQ(mass.Object().GENDATA_GetFieldContent(u"OBJECTGUID"_s), mass->GUID());
    EXPECT_EQ(mass.Object().GENDATA_GetFieldContentInteger(u"OBJECTOPT"_s), 1);
    EXPECT_EQ(mass->UnitSystemGUID(), u"{S-OTHER}"_s);
    EXPECT_EQ(mass->Name(), u"GM#"_s);
    mass->WObjectClassData_SetName(u"North"_s);
    mass->WObjectClassData_AfterLoad();
    EXPECT_EQ(mass.Object().GENDATA_GetLongName(), u"North"_s);
    mass->WObjectClassData_SetVersion(QString());
    EXPECT_EQ(mass->WObjectClassData_GetVersion(), u"3.1"_s);

    // The same object is now turned into a result. From here the tree name takes the place of the
    // entered name, and the value of a known property is read-only once PrepareProperties has run.
    mass.Object().GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, 2, true);
    mass->SetTreeName(u"North / 4"_s);
    EXPECT_EQ(mass->GetUserClassName(), u"North / 4"_s);
    auto* value = mass->GroundModelPropertiesValues()->AddClassToCollection<TWClass_InputPropertyValue>();
    value->SetPVString(TWClass_InputPropertyValue::PropPropertyGUID, u"{P-GAMMA}"_s);
    mass->PrepareProperties();
    EXPECT_FALSE(mass->GroundModelPropertiesValues()->Value(0)->AllowEdit);
    mass->RefreshFieldContentOnSVObject();
    EXPECT_EQ(mass.Object().GENDATA_GetFieldContent(u"RESOBJNAME"_s), u"North / 4"_s);
}

TEST_F(TorvidGroundMass, TheCoordinatesOfTheOptionsTableGoBackIntoTheObject)
{
    for (const bool withLatitude : {true, false}) {
        SCOPED_TRACE(withLatitude ? "with latitude" : "without");
        TGroundMassObject mass(1, withLatitude);
        if (withLatitude)
            mass.Object().GENDATA_SetFieldContent(u"LATITUDE"_s, u"54.125"_s, true);
        // The latitude has to be in the object before AfterLoad, after which the ground mass is
        // expected to hold the options table. That table is present in both passes; HasCoordinates
        // says whether it has the coordinate field.
        mass->WObjectClassData_AfterLoad();
        EXPECT_EQ(mass->HasCoordinates, withLatitude);
        ASSERT_NE(mass->W1GROOPTTable(), nullptr);
        auto copy = TW_Borlex::CreateRoot<TWClass_TorvidO_GroundMass>();
        copy->AssignClass(&mass.Mass());
        EXPECT_EQ(copy->HasCoordinates, withLatitude);
        EXPECT_EQ(copy->W1GROOPTTable() != nullptr, true);
        if (!withLatitude)
            continue;
        // The object's field is overwritten after loading. Refreshing must bring 54.125 back,
        // which shows that the ground mass writes the value it loaded to the object and does not
        // pick up the 1.
        mass.Object().GENDATA_SetFieldContent(u"LATITUDE"_s, u"1"_s, true);
        mass->RefreshFieldContentOnSVObject();
        EXPECT_EQ(mass.Object().GENDATA_GetFieldContent(u"LATITUDE"_s), u"54.125"_s);
    }
}

TEST_F(TorvidGroundMass, AnInputObjectWithCoordinatesShowsThemFirstInItsTree)
{
    for (const bool withLatitude : {true, false}) {
        SCOPED_TRACE(withLatitude ? "with latitude" : "without");
        TGroundMassObject mass(1, withLatitude);
        if (withLatitude)
            mass.Object().GENDATA_SetFieldContent(u"LATITUDE"_s, u"54.125"_s, true);
        mass->WObjectClassData_AfterLoad();
        TBorlexTreeView tree;
        // The ground mass is added without a parent and so becomes the first top-level item. Its
        // child nodes are made by the second call.
        mass->TreeViewUI_AddClass(tree.TreeViewHandler(), nullptr, nullptr);
        mass->TreeViewUI_CreateChildNodes();
        QTreeWidgetItem* top = tree.topLevelItem(0);
        ASSERT_NE(top, nullptr);
        QStringList children;
        for (int i = 0; i < top->childCount(); ++i)
            children << top->child(i)->text(0);
        QStringList expected{mass->TorvidO_Analyses()->GetUserClassName(), mass->TorvidO_GroundUnits()->GetUserClassName()};
        if (withLatitude)
            expected.prepend(u"Coordinates"_s);
        EXPECT_EQ(children, expected);
        EXPECT_EQ(mass->Coordinates() != nullptr, withLatitude);
        if (withLatitude) {
            // The coordinates refer back to this ground mass and share its options table; with a
            // table of their own the two could get out of step.
            EXPECT_EQ(mass->Coordinates()->GroundMass(), &mass.Mass());
            EXPECT_EQ(mass->Coordinates()->CoordinatesTable(), mass->W1GROOPTTable());
        }
    }
}

TEST(TorvidGroundMassConfiguration, AConfigurationWithoutTheBottomPropertyIsRefused)
{
    // Written without the fixture, whose SetUp would load the configuration with the property, so
    // the configuration is freed by hand on the last line. A unit is added because it is the units
    // that need a bottom.
    LoadConfiguration(false);
    TGroundMassObject mass(1);
    mass->TorvidO_GroundUnits()->AddClassToCollection<TWClass_TorvidO_GroundUnit>();
    try {
        mass->PrepareProperties();
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), u"Property GMM_ZBOT not found!"_s);
    }
    FreeAnalysisConfiguration();
}

TEST(TorvidGroundMassStream, RecordsWrittenByTheStandInsResaveByteForByte)
{
    auto source = TW_Borlex::CreateRoot<TWClass_TorvidO_GroundMass>();
    source->LoadFromClassXMLString(uR"(<?xml version="1.0" encoding="UTF-8"?><BorlexClass Version="1.0">)"
                                   uR"(<TorvidO_GroundMass P01ST="Site" P02ST="{G-1}" P03ST="c" P06ST="t" P08ST="{S-1}" P11ST="3.1">)"
                                   uR"(<TorvidO_GroundUnits ID="5"><TorvidO_GroundUnit P01FL="2.5" P02ST="Clay" P03ST="c"/>)"
                                   uR"(</TorvidO_GroundUnits></TorvidO_GroundMass></BorlexClass>)"_s);
    const QByteArray stored = source->SaveToBytes();
    QByteArray written;
    {
        TW_ClassRegistry registry;
        RegisterWithStandIns(registry, {802, 803, 804});
        TW_ClassRegistryScope scope(registry);
        std::unique_ptr<TW_Borlex> standIn = registry.CreateClassByNumber(804);
        ASSERT_TRUE(standIn->ClassType().IsStandIn());
        standIn->LoadFromBytes(stored);
        written = standIn->SaveToBytes();
    }
    EXPECT_EQ(written, stored);
    auto mass = TW_Borlex::CreateRoot<TWClass_TorvidO_GroundMass>();
    mass->LoadFromBytes(written);
    ASSERT_EQ(mass->TorvidO_GroundUnits()->Count(), 1);
    EXPECT_EQ(mass->TorvidO_GroundUnits()->Item(0)->Bottom(), 2.5);
    // The record has the bottom as a number only. Its input value is filled from that number on
    // loading, and this must not change the bytes saved again below.
    EXPECT_EQ(mass->TorvidO_GroundUnits()->Item(0)->BottomVariant()->InputValue(), u"2.5"_s);
    EXPECT_EQ(mass->ConfigVersion(), u"3.1"_s);
    EXPECT_EQ(mass->SaveToBytes(), written);
}

TEST_F(TorvidGroundMass, TheKernelStandInWritesOneResultFilePerVariationOfItsInput)
{
    TGroundMassObject mass(1);
    mass->SetName(u"Site A"_s);
    mass->SetGUID(u"{G-1}"_s);
    mass.AddAnalysis(u"{A-1}"_s);
    mass.AddUnits({{2, u"c"_s, u"Clay"_s}, {5, u"f"_s, u"Sand"_s}});
    TWClass_InputPropertyValue* su = mass->TorvidO_GroundUnits()->Item(0)->InputPropertiesValues()->Value(0);
    su->SetVariationType(TInputPropertyVariationType::ipnt_list);
    su->SetInputValueList(u"10,20,30"_s);
    TWClass_InputPropertyValue* bottom = mass->TorvidO_GroundUnits()->Item(1)->BottomVariant();
    bottom->SetVariationType(TInputPropertyVariationType::ipnt_list);
    bottom->SetInputValueList(u"5,6"_s);

    // A folder with a blank in its name: the paths go to the kernel as arguments of their own.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.filePath(u"kernel run"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString input = folder + u"/run input.xml"_s;
    const QString output = folder + u"/run input_TorvidOut.xml"_s;
    const QByteArray bytes = KernelInput(mass.Mass(), output);
    {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const TKernelRun run = RunKernel(input);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.isEmpty()) << run.Errors.toStdString();

    // 2 analysis types × 3 strengths × 2 bottoms of the second unit, numbered without gaps.
    const QString result = folder + u"/run input_TorvidOut_%1.xml"_s;
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(QFileInfo::exists(result.arg(n))) << n;
    EXPECT_FALSE(QFileInfo::exists(result.arg(13)));
    // The path named as output receives the messages of the run; the results go to numbered files
    // beside it. The kernel also leaves a copy of its input under a name ending in _input.xml,
    // compared here with the text that was sent.
    const QString messages = FileText(output);
    EXPECT_TRUE(messages.contains(u"<Errors/>"_s)) << messages.toStdString();
    EXPECT_TRUE(messages.contains(u"<Message>12 results written</Message>"_s)) << messages.toStdString();
    EXPECT_EQ(FileText(folder + u"/run input_TorvidOut_input.xml"_s), QString::fromUtf8(bytes));

    // The first parameter varies slowest: file 1 is Bearing, SU 10, bottom 5; file 4 Bearing,
    // SU 20, bottom 6; file 12 Sliding, SU 30, bottom 6. q is 9 × SU.
    struct TCase {
        int File;
        QString Type;
        QString TypeGUID;
        QString Strength;
        QString Bottom;
        QString Series;
    };
    // The number of a file follows from the positions of its values, counted from 0: 1 + type × 6
    // + strength × 2 + bottom. File 4 is 1 + 0 + 1 × 2 + 1 and file 12 is 1 + 6 + 2 × 2 + 1. The
    // series repeats q for each of the three depths, so SU 20 gives 180,180,180.
    const QList<TCase> cases{{1, u"Bearing"_s, u"{T-BEARING}"_s, u"10"_s, u"5"_s, u"90,90,90"_s},
                             {4, u"Bearing"_s, u"{T-BEARING}"_s, u"20"_s, u"6"_s, u"180,180,180"_s},
                             {12, u"Sliding"_s, u"{T-SLIDING}"_s, u"30"_s, u"6"_s, u"270,270,270"_s}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const QString text = FileText(result.arg(c.File));
        // Date and time in the result are fixed, not those of the run. The comparison of file 7
        // after a second run, further down, depends on that.
        EXPECT_TRUE(text.contains(uR"(<AnalysisResults kernel-name="borlex_test_kernel" kernel-version="1" )"
                                  uR"(run-date="2024-05-17" run-time="12:00:00">)"_s))
            << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<parameter name="analysisType" type="enum" value="%1" valueGUID="%2"/>)"_s.arg(
            c.Type, c.TypeGUID)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(name="su")"_s) && text.contains(uR"(value="%1")"_s.arg(c.Strength)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<GroundmassModel name="Site A" guid="{G-1}">)"_s)) << text.toStdString();
        EXPECT_EQ(text.count(u"<GroundUnit>"_s), 2) << text.toStdString();
        EXPECT_EQ(text.count(uR"(name="gmm_zbot")"_s), 2) << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(value="%1")"_s.arg(c.Bottom))) << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<parameterSeries name="depth1" unit="m" seperator=",">0,1,2</parameterSeries>)"_s))
            << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<parameterSeries name="q" unit="kPa" independent-parameter-series="depth1" )"
                                  uR"(seperator=",">%1</parameterSeries>)"_s.arg(c.Series)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<DataPointContainer name="TORVIDXY" full-name="XY Data">)"_s)) << text.toStdString();
        EXPECT_EQ(text.count(u"<DataPoint>"_s), 3) << text.toStdString();
    }

    // The same input gives the same files.
    const QString first = FileText(result.arg(7));
    ASSERT_EQ(RunKernel(input).ExitCode, 0);
    EXPECT_EQ(FileText(result.arg(7)), first);
}

TEST_F(TorvidGroundMass, TheKernelStandInRefusesADamagedInputAndWritesNothing)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString output = temp.filePath(u"out.xml"_s);
    const QString whole = uR"(<?xml version="1.0" encoding="UTF-8"?>)"
                          uR"(<AnalysisInputData version="1" output-filename="%1"><Analysis>)"
                          uR"(<parameter name="analysisType" value="Bearing" valueGUID="{T-BEARING}"/></Analysis>)"
                          uR"(</AnalysisInputData>)"_s.arg(output);
    struct TCase {
        const char* Name;
        QString Text; // empty: no input file at all
        QString Reason;
    };
    const QList<TCase> cases{
        {"cut short", whole.left(whole.size() - 30), u": line 1: "_s},
        {"other root", uR"(<Analysis output-filename="%1"/>)"_s.arg(output), u": the root element is \"Analysis\""_s},
        {"no output file", uR"(<AnalysisInputData version="1"/>)"_s, u": no \"output-filename\""_s},
        {"missing", QString(), u": "_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString input = temp.filePath(u"input %1.xml"_s.arg(QString::fromLatin1(c.Name)));
        if (!c.Text.isEmpty()) {
            QFile file(input);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.Text.toUtf8());
        }
        const TKernelRun run = RunKernel(input);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Errors.startsWith(u"borlex_test_kernel: "_s + input + c.Reason)) << run.Errors.toStdString();
        // Neither the message file nor a first result may exist. The cases share one folder and
        // one output path, so a file left by one would also be found by the next.
        EXPECT_FALSE(QFileInfo::exists(output));
        EXPECT_FALSE(QFileInfo::exists(temp.filePath(u"out_1.xml"_s)));
    }
    // The whole input is read: the check above fails for the damage only.
    QFile file(temp.filePath(u"whole.xml"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(whole.toUtf8());
    file.close();
    EXPECT_EQ(RunKernel(file.fileName()).ExitCode, 0);
    EXPECT_TRUE(FileText(temp.filePath(u"out_1.xml"_s)).contains(uR"(valueGUID="{T-BEARING}")"_s));
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(u"out_2.xml"_s)));
}

TEST_F(TorvidGroundMass, TheKernelStandInPlaysTheScenarioItIsGiven)
{
    struct TCase {
        QString Scenario;
        int ExitCode;
        QList<int> Files;   // the result files written (of 4 variations)
        int Errors;         // items in the output file
        int Warnings;
        bool StrengthSeries;
        bool TypeGUID;
    };
    // Compared with "results", "errors" adds messages but keeps the files, "gap" leaves out file 3
    // without renumbering, "one-series" omits the strength series and "noguid" the GUID of the
    // type. "none" writes no result yet ends with 0 and a message file, and "delay=20" changes
    // nothing that is checked. "sometimes" is unknown to the kernel and must be refused with 1.
    const QList<TCase> cases{
        {u"results"_s, 0, {1, 2, 3, 4}, 0, 0, true, true},
        {u"errors"_s, 0, {1, 2, 3, 4}, 2, 1, true, true},
        {u"gap"_s, 0, {1, 2, 4}, 0, 0, true, true},
        {u"one-series"_s, 0, {1, 2, 3, 4}, 0, 0, false, true},
        {u"noguid"_s, 0, {1, 2, 3, 4}, 0, 0, true, false},
        {u"none"_s, 0, {}, 0, 0, true, true},
        {u"delay=20"_s, 0, {1, 2, 3, 4}, 0, 0, true, true},
        {u"sometimes"_s, 1, {}, 0, 0, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Scenario.toStdString());
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        const QString output = temp.filePath(u"out.xml"_s);
        QFile file(temp.filePath(u"in.xml"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(uR"(<?xml version="1.0" encoding="UTF-8"?><AnalysisInputData output-filename="%1"><Analysis>)"
                   uR"(<parameter name="analysisType" value="Bearing" valueGUID="{T-BEARING}"/>)"
                   uR"(<parameter name="SU" variation="values" values="10,20,30,40" type="float" unit="kPa"/>)"
                   uR"(</Analysis></AnalysisInputData>)"_s.arg(output)
                       .toUtf8());
        file.close();
        const TKernelRun run = RunKernel(file.fileName(), c.Scenario);
        ASSERT_EQ(run.ExitCode, c.ExitCode) << run.Errors.toStdString();
        QList<int> files;
        // Five numbers are tried for four variations, so a file too many would show up in the
        // list.
        for (int n = 1; n <= 5; ++n)
            if (QFileInfo::exists(temp.filePath(u"out_%1.xml"_s.arg(n))))
                files << n;
        EXPECT_EQ(files, c.Files);
        if (c.ExitCode != 0) {
            EXPECT_TRUE(run.Errors.contains(u"unknown scenario \"sometimes\""_s)) << run.Errors.toStdString();
            EXPECT_FALSE(QFileInfo::exists(output));
            continue;
        }
        const QString messages = FileText(output);
        // With its closing bracket the text does not match the enclosing Errors element, so only
        // the items are counted.
        EXPECT_EQ(messages.count(u"<Error>"_s), c.Errors) << messages.toStdString();
        EXPECT_EQ(messages.count(u"<Warning>"_s), c.Warnings) << messages.toStdString();
        // The message file has been checked by now, also for "none", which has no first result to
        // look at.
        if (c.Files.isEmpty())
            continue;
        const QString first = FileText(temp.filePath(u"out_1.xml"_s));
        EXPECT_TRUE(first.contains(u">0,1,2</parameterSeries>"_s)) << first.toStdString();
        // 90 is 9 × 10, the first strength. The depth series 0,1,2 is expected in each scenario
        // that gets here, so with "one-series" it is the second series that is missing.
        EXPECT_EQ(first.contains(u">90,90,90</parameterSeries>"_s), c.StrengthSeries) << first.toStdString();
        EXPECT_EQ(first.contains(u"valueGUID=\"{T-BEARING}\""_s), c.TypeGUID) << first.toStdString();
        EXPECT_TRUE(first.contains(uR"(<parameter name="analysisType" value="Bearing")"_s)) << first.toStdString();
    }
}

TEST_F(TorvidGroundMass, TheKernelStandInVariesRangesAndTheFirstListedGroundMassAndAction)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString output = temp.filePath(u"out.xml"_s);
    QFile file(temp.filePath(u"in.xml"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Ranges with start, end and step are mixed with lists. In floating point 0.1 plus two steps
    // of 0.1 is slightly more than 0.3, so the kernel has to allow for that, or the angle 0.3
    // would be lost and only 3 × 2 × 2 × 2 = 24 files written. M2 has three bottoms and would
    // change the count if it took part.
    file.write(uR"(<?xml version="1.0" encoding="UTF-8"?><AnalysisInputData output-filename="%1"><Analysis>)"
               uR"(<parameter name="SU" variation="range" min-value="10.0" max-value="30.0" inc-value="10.0" type="float"/>)"
               uR"(<parameter name="phi" variation="range" min-value="0.1" max-value="0.3" inc-value="0.1" type="float"/>)"
               uR"(</Analysis><GroundmassModelGenerators>)"
               uR"(<GroundmassModelGenerator use-in-object-ids="yes" name="M1" guid="{M1}"><GroundUnitGenerator>)"
               uR"(<parameter name="zbot" variation="values" values="2,3" type="float"/></GroundUnitGenerator>)"
               uR"(</GroundmassModelGenerator><GroundmassModelGenerator name="M2" guid="{M2}"><GroundUnitGenerator>)"
               uR"(<parameter name="zbot" variation="values" values="7,8,9" type="float"/></GroundUnitGenerator>)"
               uR"(</GroundmassModelGenerator></GroundmassModelGenerators><ActionGenerators>)"
               uR"(<ActionGenerator name="F1" guid="{F1}"><parameter name="foundationType" type="enum" value="SpudCan"/>)"
               uR"(<SpudCanGenerator><parameter name="sw" value="10" type="float"/></SpudCanGenerator>)"
               uR"(<SpudCanGenerator><parameter name="sw" variation="values" values="16,18" type="float"/></SpudCanGenerator>)"
               uR"(</ActionGenerator></ActionGenerators></AnalysisInputData>)"_s.arg(output)
                   .toUtf8());
    file.close();
    const TKernelRun run = RunKernel(file.fileName());
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    // 3 strengths (10, 20, 30) × 3 angles (0.1, 0.2, 0.3) × 2 bottoms of M1 × 2 widths; M2 is not
    // a variation of its own.
    EXPECT_TRUE(QFileInfo::exists(temp.filePath(u"out_36.xml"_s)));
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(u"out_37.xml"_s)));
    struct TCase {
        int File;
        QString Strength;
        QString Angle;
        QString Bottom;
        QString Width;
    };
    // Strength varies slowest and width fastest, so a file has the number 1 + strength × 12 +
    // angle × 4 + bottom × 2 + width, with positions counted from 0. File 8 is 1 + 0 + 1 × 4 + 1 ×
    // 2 + 1, which means 10, 0.2, 3 and 18.
    for (const TCase& c : QList<TCase>{{1, u"10"_s, u"0.1"_s, u"2"_s, u"16"_s},
                                       {8, u"10"_s, u"0.2"_s, u"3"_s, u"18"_s},
                                       {36, u"30"_s, u"0.3"_s, u"3"_s, u"18"_s}}) {
        SCOPED_TRACE(c.File);
        const QString text = FileText(temp.filePath(u"out_%1.xml"_s.arg(c.File)));
        EXPECT_TRUE(text.contains(uR"(<parameter name="SU" type="float" value="%1"/>)"_s.arg(c.Strength)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<parameter name="phi" type="float" value="%1"/>)"_s.arg(c.Angle)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<GroundmassModel name="M1" guid="{M1}">)"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<GroundUnit>)"_s) &&
                    text.contains(uR"(<parameter name="zbot" type="float" value="%1"/>)"_s.arg(c.Bottom)))
            << text.toStdString();
        EXPECT_FALSE(text.contains(u"M2"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<Action name="F1" guid="{F1}">)"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<parameter name="foundationType" type="enum" value="SpudCan"/>)"_s))
            << text.toStdString();
        // Both sections appear in the result, the first with its fixed width of 10 and the second
        // with the varied one.
        EXPECT_EQ(text.count(u"<SpudCan>"_s), 2) << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<parameter name="sw" type="float" value="10"/>)"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<parameter name="sw" type="float" value="%1"/>)"_s.arg(c.Width)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(u">%1,%1,%1</parameterSeries>"_s.arg(9 * c.Strength.toInt()))) << text.toStdString();
    }
}

TEST_F(TorvidGroundMass, TheKernelStandInRunsFromAFolderWithABlankInItsName)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.filePath(u"Program Files/kernel"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + u"/test kernel"_s;
    // QFile::copy also carries over the permissions of the source, so the copy can be executed.
    // Here the path of the program has blanks too, in a folder and in its own name, on top of
    // those in the names of the input and output files.
    ASSERT_TRUE(QFile::copy(QStringLiteral(BORLEX_TEST_KERNEL), program));
    const QString output = temp.filePath(u"result out.xml"_s);
    QFile file(temp.filePath(u"run input.xml"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(uR"(<?xml version="1.0" encoding="UTF-8"?><AnalysisInputData output-filename="%1"><Analysis>)"
               uR"(<parameter name="SU" variation="values" values="10,20" type="float"/></Analysis></AnalysisInputData>)"_s
                   .arg(output)
                   .toUtf8());
    file.close();
    const TKernelRun run = RunKernel(file.fileName(), QString(), program);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_TRUE(FileText(temp.filePath(u"result out_2.xml"_s)).contains(u">180,180,180</parameterSeries>"_s));
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(u"result out_3.xml"_s)));
}
