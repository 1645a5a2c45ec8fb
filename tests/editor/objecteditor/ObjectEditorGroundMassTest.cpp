// The pages of a ground mass in the object data editor: its name typed with blanks is stored
// trimmed and names the object, the ground units show their tops from the unit above with the
// user's decimal comma, a chosen behaviour gives a unit the values that behaviour asks for, a
// result shows its tree name read-only without a unit system; on every backend.

#include "DatabaseClientRows.h"
#include "ObjectEditorTestSupport.h"
#include "ObjectTestSupport.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"

#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TW_FormatSettings.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Analyse.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_GroundMass.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_ModelNorms.h"
#include "gui/TBorlexButton.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_GroundUnit.h"
#include "gui/TBorlexCBDropDown.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertiesValues.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace ObjectEditorGroundMassDetail {

// Both tests register this type on the site before they add an object of it, and AddGroundMass
// uses the same key.
const QString GroundMassType = u"W1GRGRM"_s;

QString NumericProperty(const QString& guid, const QString& macro, const QString& description)
{
    // The four values go into one arg call, which fills all markers in a single pass, so a percent
    // sign inside a value is not taken for a marker. The macro is used twice: "GAMMA" gives
    // P02ST="GAMMA" and P07ST="gamma".
    return uR"(<InputProperty P01ST="%1" P02ST="%2" P03ST="%3" P04BY="0" P07ST="%4">)"
           uR"(<InputPropertyNumeric ID="5" P02BY="1" P04FL="100" P11BY="1" P12BY="1" P13BY="1"/></InputProperty>)"_s
        .arg(guid, macro, description, macro.toLower());
}

QString Behaviour(const QString& code, int order, const QString& property)
{
    // Each chained arg fills the lowest marker still left, so the calls must stay in the order
    // code, order, property. Behaviour("c", 1, "{P-SU}") gives P01ST="c" and P03IS="1" with a
    // reference to {P-SU}.
    return uR"(<Torvid_Analyse_GM_GBehaviour P01ST="%1" P03IS="%2"><InputPropertyRefs ID="2">)"
           uR"(<InputPropertyRef P01ST="%3"/></InputPropertyRefs></Torvid_Analyse_GM_GBehaviour>)"_s.arg(code)
               .arg(order)
               .arg(property);
}

// One analysis "Bearing": the ground model's unit weight, cohesive units their shear strength,
// drained ones their friction angle; the units' bottoms in metres.
QString GroundMassConfiguration()
{
    // The analysis below refers to the first three properties by GUID, so these strings must match
    // its InputPropertyRef entries exactly. The bottom property is only declared here; no
    // reference in this configuration names it.
    const QString properties =
        NumericProperty(u"{P-GAMMA}"_s, u"GAMMA"_s, u"Unit weight"_s) +
        NumericProperty(u"{P-SU}"_s, u"SU"_s, u"Shear strength"_s) +
        NumericProperty(u"{P-PHI}"_s, u"PHI"_s, u"Friction angle"_s) +
        NumericProperty(u"{C5B57EBD-231F-436F-B986-F24601D41B18}"_s, u"GMM_ZBOT"_s, u"Bottom"_s);
    // The place of a reference decides where its value appears. {P-GAMMA} stands directly under
    // the ground model and yields the one value on the mass's page, while {P-SU} and {P-PHI} stand
    // inside a behaviour and yield the value of a unit with that behaviour. AddGroundMass names
    // the analysis by {A-1}, and the "All models" check expects the norm {N-1}.
    const QString analysis =
        uR"(<Torvid_Analyse P01ST="{A-1}" P02ST="Bearing"><Torvid_Analyse_Models ID="5">)"
        uR"(<Torvid_Analyse_Model P01ST="{M-1}" P04ST="Model" P05ST="model"><Torvid_Analyse_Norms ID="3">)"
        uR"(<Torvid_Analyse_Norm P01ST="{N-1}" P02ST="Norm" P04ST="norm" P07BY="1"><Torvid_Analyse_GM ID="5">)"
        uR"(<InputPropertyRefs ID="1"><InputPropertyRef P01ST="{P-GAMMA}"/></InputPropertyRefs>)"
        uR"(<Torvid_Analyse_GM_GBehaviours ID="2">)"_s +
        Behaviour(u"c"_s, 1, u"{P-SU}"_s) + Behaviour(u"f"_s, 2, u"{P-PHI}"_s) +
        uR"(</Torvid_Analyse_GM_GBehaviours></Torvid_Analyse_GM></Torvid_Analyse_Norm></Torvid_Analyse_Norms>)"
        uR"(</Torvid_Analyse_Model></Torvid_Analyse_Models></Torvid_Analyse>)"_s;
    // An XML declaration is only valid at the very start of a document, so the raw string opens
    // with it and has no line break before it. The unit system {US-SI} further down is the one
    // AddGroundMass gives the mass.
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0"><Torvid_Config P07ST="3.1"><InputProperties ID="1">)"_s +
                                   properties + uR"(</InputProperties><Torvid_Analyses ID="3">)"_s + analysis +
                                   uR"(</Torvid_Analyses>
  <Torvid_UnitConfig ID="6"><Torvid_UnitSystems ID="2">
    <Torvid_UnitSystem P01ST="{US-SI}" P02ST="SI" P04BY="1" P05BY="1" P06BY="1"/>
  </Torvid_UnitSystems></Torvid_UnitConfig>
</Torvid_Config></BorlexClass>)"_s;
}

// The ground behaviours and ground types of the configuration.
void AddDictionaries()
{
    // The codes are added to the configuration in force at the time of the call, so both tests set
    // up their TAnalysisConfigurationScope first.
    TWClass_Torvid_Config& config = AnalysisConfiguration();
    TWClass_DictionaryCodes* behaviours = config.DictionaryGroundBehaviour()->Codes();
    // The first element spells out std::pair because the list's type is deduced from it; the plain
    // braces of the second then convert to it. The codes "c" and "f" must be those passed to
    // Behaviour() in the configuration, or a chosen behaviour would not lead to its property.
    for (const auto& [code, name] : {std::pair{u"c"_s, u"Cohesive"_s}, {u"f"_s, u"Drained"_s}})
        behaviours->AddCode(code)->SetDefaultLong(name);
    behaviours->PrepareRuntimes();
    TWClass_DictionaryCodes* types = config.DictionaryGroundType()->Codes();
    // A unit holds its ground type as the name, "Clay", and not as the code "CL", whereas its
    // behaviour is held as the code. The long names set here are therefore what the tests compare
    // ground types with.
    for (const auto& [code, name] : {std::pair{u"CL"_s, u"Clay"_s}, {u"SA"_s, u"Sand"_s}})
        types->AddCode(code)->SetDefaultLong(name);
    types->PrepareRuntimes();
}

// Returns null when the object has no class table or when the table's data is of another class, so
// callers assert the result before using it. The pointer leads into the object's own table, so the
// object has to be kept while it is in use.
TWClass_TorvidO_GroundMass* GroundMass(const TWClass_BorlexObject& object)
{
    const TWClass_Table* table = object.GENDATA_GetBorlexClassTable();
    return table ? dynamic_cast<TWClass_TorvidO_GroundMass*>(table->TableClassData()) : nullptr;
}

// A stored ground mass, input (1) or result (2), with a clay unit to 2 m and one to 5 m.
int32_t AddGroundMass(TEditorSite& site, int option)
{
    // The callback fills the new object's class data. The cast is to a reference, so data of
    // another class raises std::bad_cast here instead of going on with a null pointer.
    const int32_t id = AddAnalysisObject(site, GroundMassType, [](TW_Borlex& data) {
        auto& mass = dynamic_cast<TWClass_TorvidO_GroundMass&>(data);
        mass.SetName(u"GM"_s);
        mass.SetUnitSystemGUID(u"{US-SI}"_s);
        // The tree name differs from the name "GM" on purpose of the result test, which can thus
        // tell which of the two its page shows.
        mass.SetTreeName(u"GM result 1"_s);
        auto* analysis = mass.TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
        // The GUID ties this entry to the configured analysis and is set before the model norms
        // are prepared for it.
        analysis->SetGUID(u"{A-1}"_s);
        analysis->PrepareModelNorms(false);
        // Only bottoms are given. A unit's top follows from the unit above, so these two reach
        // from 0 to 2 m and from 2 to 5 m.
        for (double bottom : {2.0, 5.0}) {
            auto* unit = mass.TorvidO_GroundUnits()->AddClassToCollection<TWClass_TorvidO_GroundUnit>();
            // The flag is off only while the bottom is set; behaviour and ground type are set with
            // it on again.
            unit->FDoRecalc = false;
            unit->SetBottom(bottom);
            unit->FDoRecalc = true;
            unit->SetGroundBehaviour(u"c"_s);
            unit->SetGroundType(u"Clay"_s);
        }
        // This comes after the analysis and both units with their behaviours are in place, since
        // the properties a unit needs depend on them: "c" asks for SU.
        mass.PrepareProperties();
        mass.RefreshFieldContentOnSVObject();
    });
    // Every new object is made an input object; a kernel's result says so afterwards.
    if (option != 1)
        TObjectDatabaseAccess(*site.Physical, site.Database)
            .OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"OBJECTOPT="_s + QString::number(option)});
    return id;
}

// Lists the macro names in the order of the values, which lets a test state in one comparison
// exactly which properties a unit has, with none missing and none left over.
QStringList Macros(const TWClass_InputPropertiesValues& values)
{
    QStringList names;
    for (qsizetype i = 0; i < values.Count(); ++i)
        names << values.Value(i)->PropertyDefinitions()->MacroName();
    return names;
}

// The parameter is the database backend, so each test body below runs once for every backend it is
// instantiated with.
class ObjectEditorGroundMass : public ::testing::TestWithParam<TTestBackend>
{
};

} // namespace ObjectEditorGroundMassDetail

using namespace ObjectEditorGroundMassDetail;

// The ground mass's page from its node: " GM 1 " typed key by key is stored "GM 1" at once and
// is the object's long name after saving; the first unit's top reads "0,0" with the decimal
// comma and the second's "2,0"; choosing "Drained" for the first unit gives it the friction angle
// instead of the shear strength, and the stored code is "f".
TEST_P(ObjectEditorGroundMass, TheNameIsStoredTrimmedAndTheUnitsFollowTheirBehaviour)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    // The scope is a named local and so lasts to the end of the test. It has to precede the
    // dictionaries and the stored mass, which both build on this configuration.
    TAnalysisConfigurationScope configuration(GroundMassConfiguration());
    AddDictionaries();
    // Only the decimal separator differs from the user's settings. The scope is set before the
    // editor opens, so that the pages write their depths with a comma.
    TWFormatSettings comma = UserFormatSettings();
    comma.DecimalSeparator = u',';
    TWFormatSettingsScope decimalComma(comma);
    RegisterAnalysisObjectType(site, GroundMassType);
    const int32_t id = AddGroundMass(site, 1);
    site.ObjectPath(id);
    TBAS_EDITOR* editor = site.OpenEditor(id);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_TRUE(editor->Controller().InEditMode());
    TBorlexClassEditPanel* panel = editor->ClassPanel();
    ASSERT_NE(panel, nullptr);
    // This is the object the editor itself works on, not a copy read from the database, so the
    // checks below see each typed value before anything is saved.
    auto* mass = dynamic_cast<TWClass_TorvidO_GroundMass*>(panel->FrameHandler().PropertyObject());
    ASSERT_NE(mass, nullptr);

    auto* page = ClickNode<TWFRM_TorvidO_GroundMass>(site.Driver, *panel, mass);
    ASSERT_NE(page, nullptr);
    // isVisibleTo(page) asks whether the control would show if the page did, so the answer does
    // not depend on whether the windows around it are on screen.
    EXPECT_TRUE(page->CBUnitSystem()->isVisibleTo(page));
    EXPECT_EQ(ComboBoxItems(*page->CBUnitSystem()), QStringList{u"SI"_s});
    EXPECT_EQ(page->CBUnitSystem()->currentText(), u"SI"_s);
    EXPECT_FALSE(page->EDName()->isReadOnly());
    EXPECT_TRUE(page->LBVarCount()->isVisibleTo(page));
    // The label's text is put together from the localized string and the object's own count, so
    // the check holds in whatever language the strings are loaded.
    EXPECT_EQ(page->LBVarCount()->text(), LocalizedStringColonBlank(4242) + QString::number(mass->VariationCount()));
    // The ground model's value stands on the page.
    ASSERT_EQ(page->SubFrameProps()->SubFrames().size(), 1u);
    // The pictures are taken on one backend only, and before anything is typed, so they show the
    // values AddGroundMass stored.
    if (GetParam() == TTestBackend::SQLite) {
        EXPECT_TRUE(ImageMatchesReference(page->grab().toImage(), u"ground-mass-page"_s));
        SaveGuidePicture(u"ground-mass-page.png"_s, *editor);
    }
    site.Driver.Type(page->EDName(), u" GM 1 "_s);
    EXPECT_EQ(mass->Name(), u"GM 1"_s);
    // Unlike the name, the comment keeps its blanks, both in the object now and in the one read
    // back after saving.
    site.Driver.Type(page->MemoComment(), u"  dense  "_s);
    EXPECT_EQ(mass->Comment(), u"  dense  "_s);

    // The analysis shows its type and the norm chosen for its model; "All models" chooses every
    // norm the model offers.
    TWClass_TorvidO_Analyse* analysis = mass->TorvidO_Analyses()->Item(0);
    ASSERT_NE(analysis, nullptr);
    auto* analysisPage = ClickNode<TWFRM_TorvidO_Analyse>(site.Driver, *panel, analysis);
    ASSERT_NE(analysisPage, nullptr);
    // The object holds only the GUID {A-1}; the title "Bearing" is looked up in the configuration.
    EXPECT_EQ(analysisPage->LBName()->text(), u"Bearing"_s);
    EXPECT_TRUE(analysisPage->PNButtons()->isVisibleTo(analysisPage));
    for (TBorlexButton* button : {analysisPage->BTAll(), analysisPage->BTReset()}) {
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }
    ASSERT_EQ(analysisPage->SubFrameNorms()->SubFrames().size(), 1u);
    // The choice is emptied first, so that {N-1} afterwards can only come from the click and not
    // from an earlier selection.
    analysis->ModelNorms()->Item(0)->SetNormGUIDs(QString());
    site.Driver.Click(analysisPage->BTAll());
    EXPECT_EQ(analysis->ModelNorms()->Item(0)->NormGUIDs(), u"{N-1}"_s);
    ASSERT_EQ(analysisPage->SubFrameNorms()->SubFrames().size(), 1u);
    EXPECT_TRUE(analysisPage->SubFrameNorms()->isVisibleTo(analysisPage));

    TWClass_TorvidO_GroundUnits* units = mass->TorvidO_GroundUnits();
    ASSERT_EQ(units->Count(), 2);
    auto* first = ClickNode<TWFRM_TorvidO_GroundUnit>(site.Driver, *panel, units->Item(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->PNEdit()->isVisibleTo(first));
    EXPECT_FALSE(first->PNReadOnly()->isVisibleTo(first));
    // No unit lies above the first one, so its top is zero. The field is disabled because a top is
    // derived and not entered.
    EXPECT_EQ(first->Edit_DepthTop()->text(), u"0,0"_s);
    EXPECT_FALSE(first->Edit_DepthTop()->isEnabled());
    EXPECT_EQ(first->CB_GroundTypeName()->currentText(), u"Clay"_s);
    // Both lists offer the dictionaries' long names, in the order in which AddDictionaries added
    // the codes.
    EXPECT_EQ(ComboBoxItems(*first->CB_GroundTypeName()), (QStringList{u"Clay"_s, u"Sand"_s}));
    EXPECT_EQ(ComboBoxItems(*first->CB_GroundBehaviour()), (QStringList{u"Cohesive"_s, u"Drained"_s}));
    EXPECT_EQ(first->CB_GroundBehaviour()->currentText(), u"Cohesive"_s);
    // "Cohesive" is code "c", whose only reference is {P-SU}, hence the single macro SU.
    EXPECT_EQ(Macros(*units->Item(0)->InputPropertiesValues()), QStringList{u"SU"_s});
    if (GetParam() == TTestBackend::SQLite)
        EXPECT_TRUE(ImageMatchesReference(first->grab().toImage(), u"ground-unit-page"_s));
    site.Driver.Choose(first->CB_GroundBehaviour(), u"Drained"_s);
    EXPECT_EQ(units->Item(0)->GroundBehaviour(), u"f"_s);
    EXPECT_EQ(Macros(*units->Item(0)->InputPropertiesValues()), QStringList{u"PHI"_s});
    // The second unit keeps SU: changing the behaviour of one unit must leave the values of the
    // others alone.
    EXPECT_EQ(Macros(*units->Item(1)->InputPropertiesValues()), QStringList{u"SU"_s});
    ASSERT_EQ(first->SubFrameProps()->SubFrames().size(), 1u);
    // The page must have followed the change as well: its one sub-frame has to edit the new PHI
    // value and not the SU value that was replaced.
    EXPECT_EQ(first->SubFrameProps()->SubFrames()[0]->GetPropertyClassObject(),
              units->Item(0)->InputPropertiesValues()->Value(0));
    // The name is in no dictionary entry. The box takes free text, and the unit stores it as
    // typed.
    site.Driver.Type(first->CB_GroundTypeName()->lineEdit(), u"Silty sand"_s);
    EXPECT_EQ(units->Item(0)->GroundType(), u"Silty sand"_s);

    auto* second = ClickNode<TWFRM_TorvidO_GroundUnit>(site.Driver, *panel, units->Item(1));
    ASSERT_NE(second, nullptr);
    // The first unit's bottom of 2.0 is this unit's top, written with the decimal comma.
    EXPECT_EQ(second->Edit_DepthTop()->text(), u"2,0"_s);

    ClickButton(site.Driver, *editor, TB_Save);
    site.Driver.ExpectAllWindowsSeen();
    // The row is read with the backend's database client and not through the object classes, which
    // shows that the mass's name has reached the object's register entry.
    const QStringList rows = DatabaseClientRows(
        GetParam(), site.DatabaseFile,
        u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG WHERE LOCID = "_s + QString::number(id),
        GetParam() == TTestBackend::SQLite ? QString() : u"borlex_test_editor_site"_s);
    EXPECT_EQ(rows, QStringList{u"GM 1"_s});
    // A newly read object is checked here, independent of the one still open in the editor.
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(id);
    ASSERT_NE(stored, nullptr);
    const TWClass_TorvidO_GroundMass* read = GroundMass(*stored);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Name(), u"GM 1"_s);
    EXPECT_EQ(read->Comment(), u"  dense  "_s);
    ASSERT_EQ(read->TorvidO_GroundUnits()->Count(), 2);
    EXPECT_EQ(read->TorvidO_GroundUnits()->Item(0)->GroundBehaviour(), u"f"_s);
    EXPECT_EQ(read->TorvidO_GroundUnits()->Item(0)->GroundType(), u"Silty sand"_s);
}

// A result ground mass shows its tree name read-only, no unit system and no count of variations;
// its units show their depths, type and behaviour read-only.
TEST_P(ObjectEditorGroundMass, AResultShowsItsTreeNameReadOnly)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TAnalysisConfigurationScope configuration(GroundMassConfiguration());
    AddDictionaries();
    RegisterAnalysisObjectType(site, GroundMassType);
    // Option 2 makes AddGroundMass store the same mass and then replace its general data with
    // OBJECTOPT=2; that is the only difference from the mass of the first test.
    const int32_t id = AddGroundMass(site, 2);
    site.ObjectPath(id);
    TBAS_EDITOR* editor = site.OpenEditor(id);
    ASSERT_NE(editor, nullptr);
    TBorlexClassEditPanel* panel = editor->ClassPanel();
    ASSERT_NE(panel, nullptr);
    auto* mass = dynamic_cast<TWClass_TorvidO_GroundMass*>(panel->FrameHandler().PropertyObject());
    ASSERT_NE(mass, nullptr);
    auto* page = ClickNode<TWFRM_TorvidO_GroundMass>(site.Driver, *panel, mass);
    ASSERT_NE(page, nullptr);
    // The mass's name is "GM", so this text proves that the page of a result takes the tree name.
    EXPECT_EQ(page->EDName()->text(), u"GM result 1"_s);
    EXPECT_TRUE(page->EDName()->isReadOnly());
    EXPECT_FALSE(page->CBUnitSystem()->isVisibleTo(page));
    EXPECT_FALSE(page->LBUnitSystem()->isVisibleTo(page));
    EXPECT_FALSE(page->LBVarCount()->isVisibleTo(page));
    // The comment takes the unit system's row.
    EXPECT_EQ(page->LBComment()->y(), page->LBUnitSystem()->y());
    auto* unit = ClickNode<TWFRM_TorvidO_GroundUnit>(site.Driver, *panel, mass->TorvidO_GroundUnits()->Item(1));
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->PNEdit()->isVisibleTo(unit));
    EXPECT_TRUE(unit->PNReadOnly()->isVisibleTo(unit));
    // This test sets no decimal comma, so the expected text is formatted by the program's own
    // function and follows the settings in force. The second unit's bottom is 5 m.
    EXPECT_EQ(unit->Edit_DepthBottom2()->text(), Ext_FloatToStrFixed(5.0, 1));
    EXPECT_EQ(unit->Edit_GroundType2()->text(), u"Clay"_s);
    // The unit stores "c"; the read-only field shows the long name from the dictionary.
    EXPECT_EQ(unit->Edit_GroundBehaviour2()->text(), u"Cohesive"_s);
}

// The TEST_P bodies above run only through this instantiation, which supplies the backends.
BORLEX_INSTANTIATE_BACKEND_TESTS(ObjectEditorGroundMass);
