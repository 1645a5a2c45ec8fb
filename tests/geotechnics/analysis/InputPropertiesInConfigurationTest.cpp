// Input-property definitions inside the analysis configuration: units by GUID from its unit
// configuration, the unit systems a definition serves, references to its properties and the names
// of reference lists by their place in an analysis type.
#include "BorlexTestSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/inputproperties/IBorlexAnalysisConfiguration.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumerics.h"
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "schema/fields/TW_FieldDef.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace InputPropertiesInConfigurationTestDetail {

// A configuration with the units kN, kPa, MPa and one without short name, the systems SI-kN and
// SI-MN, the properties SU (kPa for SI-kN, MPa for SI-MN, 2 decimals) and a text from a code list,
// and reference lists at the places of an analysis type.
QString ConfigurationXml()
{
    // In a numeric definition P19ST names the unit, P20ST the unit systems it serves and P02BY the
    // decimals. The main definition stands alone under ID 5, while those for further units are in
    // the list under ID 9, so SU has one of each.
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0">
  <Torvid_Config>
    <InputProperties ID="1">
      <InputProperty P01ST="{P-SU}" P02ST="SU" P03ST="Undrained shear strength">
        <InputPropertyNumeric ID="5" P02BY="2" P19ST="{U-KPA}" P20ST="{S-KN}"/>
        <InputPropertyNumerics ID="9">
          <InputPropertyNumeric P02BY="3" P19ST="{U-MPA}" P20ST="{S-MN}"/>
        </InputPropertyNumerics>
      </InputProperty>
      <InputProperty P01ST="{P-NAME}" P02ST="NAME" P03ST="Ground unit name" P04BY="1">
        <InputPropertyString ID="6" P02BY="2"/>
      </InputProperty>
      <InputProperty P01ST="{P-BARE}" P02ST="BARE">
        <InputPropertyNumeric ID="5" P02BY="1" P19ST="{U-BARE}"/>
      </InputProperty>
    </InputProperties>
    <Torvid_UnitConfig ID="6">
      <Torvid_Units ID="1">
        <Torvid_Unit P01ST="{U-KN}" P02ST="Kilonewton" P03ST="kN"/>
        <Torvid_Unit P01ST="{U-KPA}" P02ST="Kilopascal" P03ST="kPa"/>
        <Torvid_Unit P01ST="{U-MPA}" P02ST="Megapascal" P03ST="MPa"/>
        <Torvid_Unit P01ST="{U-BARE}" P02ST="Without short name"/>
      </Torvid_Units>
      <Torvid_UnitSystems ID="2">
        <Torvid_UnitSystem P01ST="{S-KN}" P02ST="SI-kN" P06BY="1"/>
        <Torvid_UnitSystem P01ST="{S-MN}" P02ST="SI-MN" P06BY="1"/>
      </Torvid_UnitSystems>
    </Torvid_UnitConfig>
  </Torvid_Config>
</BorlexClass>
)"_s;
}

std::unique_ptr<TW_Borlex> LoadConfiguration()
{
    // The object is created from its class number and handled through the base type. Each test
    // loads its own configuration and may change definitions without touching another test.
    std::unique_ptr<TW_Borlex> configuration = TW_ClassRegistry::Current().CreateClassByNumber(793);
    configuration->LoadFromClassXMLString(ConfigurationXml());
    return configuration;
}

TWClass_InputProperties* Properties(const TW_Borlex& configuration)
{
    // The wrapper lives only for this expression, while the result points into the configuration.
    // Callers keep the configuration alive for as long as they use the properties or a definition
    // found in them.
    return TBorlexContainingAnalysisConfiguration(&configuration).InputProperties();
}

} // namespace InputPropertiesInConfigurationTestDetail

using namespace InputPropertiesInConfigurationTestDetail;

TEST(InputPropertiesInConfiguration, DefinitionsAreNamedByTheirUnit)
{
    std::unique_ptr<TW_Borlex> configuration = LoadConfiguration();
    TWClass_InputProperties* properties = Properties(*configuration);
    ASSERT_NE(properties, nullptr);
    ASSERT_EQ(properties->Count(), 3);
    TWClass_InputProperty* su = properties->FindPropertyByGUID(u"{P-SU}"_s);
    ASSERT_NE(su, nullptr);
    EXPECT_EQ(su->NumericDefinitions()->GetUserClassName(), u"[kPa]"_s);
    EXPECT_EQ(su->NumericsDefinitions()->Definition(0)->GetUserClassName(), u"[MPa]"_s);
    // The search by unit goes past the main definition into the list, where {U-MPA} has P02BY 3.
    // The search by system takes the other direction: {S-MN} is found in P20ST of that same
    // definition and leads to its unit.
    EXPECT_EQ(su->TorvidNumericDef(u"{U-MPA}"_s)->Decimals(), 3);
    EXPECT_EQ(su->FindUnitGUID(u"{S-MN}"_s), u"{U-MPA}"_s);

    // The unit is found but has no short name; a GUID of no unit keeps the word.
    TWClass_InputPropertyNumeric* bare = properties->FindPropertyByGUID(u"{P-BARE}"_s)->NumericDefinitions();
    EXPECT_EQ(bare->GetUserClassName(), u"[]"_s);
    bare->SetPropertyUnitGUID(u"{U-NONE}"_s);
    EXPECT_EQ(bare->GetUserClassName(), u"Numeric"_s);
    // The caption follows the current GUID with no refresh in between: the same object goes from
    // [] to Numeric and then to [kN].
    bare->SetPropertyUnitGUID(u"{U-KN}"_s);
    EXPECT_EQ(bare->GetUserClassName(), u"[kN]"_s);
}

TEST(InputPropertiesInConfiguration, FieldDefinitionsTakeUnitTypeAndFormat)
{
    std::unique_ptr<TW_Borlex> configuration = LoadConfiguration();
    TWClass_InputProperties* properties = Properties(*configuration);
    // This call carries unit, format and type into the field definitions, so it has to run before
    // they are read.
    properties->PrepareUnitFieldDef();
    struct Case
    {
        QString GUID;
        QString Unit;
        QString Format;
    };
    // The format is the width 20 followed by the decimals of the main definition: P02BY 2 gives
    // 20.2 and 1 gives 20.1. A unit without short name leaves the unit text empty, but the format
    // is still set.
    const Case cases[] = {
        {u"{P-SU}"_s, u"kPa"_s, u"20.2"_s},
        {u"{P-BARE}"_s, QString(), u"20.1"_s},
    };
    for (const Case& c : cases) {
        const TWClass_FieldDef* field = properties->FindPropertyByGUID(c.GUID)->FieldDef();
        EXPECT_EQ(field->Field_Unit(), c.Unit) << c.GUID.toStdString();
        EXPECT_EQ(field->Field_Fmt(), c.Format) << c.GUID.toStdString();
        EXPECT_EQ(field->FieldTypeType(), brlxft_Double) << c.GUID.toStdString();
    }
    // A text property has no numeric unit: its field definition stays as it was.
    const TWClass_FieldDef* text = properties->FindPropertyByGUID(u"{P-NAME}"_s)->FieldDef();
    EXPECT_EQ(text->Field_Fmt(), QString());
    EXPECT_EQ(text->Field_Unit(), QString());
}

TEST(InputPropertiesInConfiguration, UnitSystemsOfADefinition)
{
    std::unique_ptr<TW_Borlex> configuration = LoadConfiguration();
    TWClass_InputPropertyNumeric* kpa = Properties(*configuration)->FindPropertyByGUID(u"{P-SU}"_s)->NumericDefinitions();
    EXPECT_EQ(kpa->GetCurrentTorvidUnitSystemsNames(), u"SI-kN"_s);
    // The GUID is stored as {S-KN} and asked for in lower case, so the match must ignore case.
    EXPECT_TRUE(kpa->HasTorvidUnitSystemGUID(u"{s-kn}"_s));

    auto possible = TW_Borlex::CreateRoot<TW_Borlex>();
    kpa->GetPossibleTorvidUnitSystems(*possible);
    ASSERT_EQ(possible->Count(), 2);
    // Both systems, then back into the definition in the other order.
    auto chosen = TW_Borlex::CreateRoot<TW_Borlex>();
    // Copies go into chosen, so possible keeps its own entries. Taking entry 1 before entry 0
    // reverses the order, and the definition has to store the GUIDs as they come, without sorting
    // them.
    chosen->AddClassCopyToCollection(possible->CollectionItemClass(1));
    chosen->AddClassCopyToCollection(possible->CollectionItemClass(0));
    kpa->SetCurrentTorvidUnitSystems(*chosen);
    EXPECT_EQ(kpa->PropertyUnitSystemGUIDs(), u"{S-MN},{S-KN}"_s);
    EXPECT_EQ(kpa->GetCurrentTorvidUnitSystemsNames(), u"SI-MN,SI-kN"_s);

    // The list holds a blank after the comma and a GUID that no unit system has. The blank is
    // ignored and the unknown GUID yields no entry, so one of the two remains.
    kpa->SetPropertyUnitSystemGUIDs(u"{S-GONE}, {S-KN}"_s);
    auto current = TW_Borlex::CreateRoot<TW_Borlex>();
    kpa->GetCurrentTorvidUnitSystems(*current);
    ASSERT_EQ(current->Count(), 1);
    EXPECT_EQ(current->CollectionItemClass(0)->GetPVString(2), u"SI-kN"_s);
}

TEST(InputPropertiesInConfiguration, CodeListsOfTextsSpeakTheConfigurationsLanguage)
{
    std::unique_ptr<TW_Borlex> configuration = LoadConfiguration();
    const TWClass_InputProperty* name = Properties(*configuration)->FindPropertyByGUID(u"{P-NAME}"_s);
    const TWClass_DictionaryDescription* description = name->StringDefinitions()->Dictionary()->Description();
    // The code list is described from its property: the GUID serves as descriptor and P03ST as
    // display name, not the short name NAME from P02ST.
    EXPECT_EQ(description->Descriptor(), u"{P-NAME}"_s);
    EXPECT_EQ(description->DisplayName(), u"Ground unit name"_s);
    EXPECT_EQ(description->ClassLanguage(), 9);
}

TEST(InputPropertiesInConfiguration, ReferencesFindTheirProperty)
{
    std::unique_ptr<TW_Borlex> configuration = LoadConfiguration();
    TWClass_InputProperties* properties = Properties(*configuration);
    // A reference list kept beside the properties (the analysis types hold theirs further down).
    auto* refs = static_cast<TWClass_InputPropertyRefs*>(
        properties->AddClassToCollection(TWClass_InputPropertyRefs::StaticClass()));
    auto* ref = refs->AddClassToCollection<TWClass_InputPropertyRef>();
    ref->SetGUID(u"{p-su}"_s);
    // A reference holds just a GUID and looks its property up, here despite the lower case.
    // Pointers are compared, so the result is the definition itself and not a copy; a change made
    // through it reaches the configuration.
    EXPECT_EQ(ref->GetInputProperty(), properties->FindPropertyByGUID(u"{P-SU}"_s));
    EXPECT_EQ(ref->GetUserClassName(), u"SU"_s);
    ref->SetGUID(u"{P-NONE}"_s);
    // A GUID without a property gives null and an empty name instead of an error, so users of a
    // reference have to test for null.
    EXPECT_EQ(ref->GetInputProperty(), nullptr);
    EXPECT_EQ(ref->GetUserClassName(), QString());
    EXPECT_EQ(ref->ParentUserClassName(), u"Input parameters"_s);
    TBorlexStringList list;
    ref->GetTorvidParameters(list);
    // The reference list was added to the same collection as the three properties, yet it is not
    // counted among the parameters. They come by short name in the order of the XML.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Strings(0), u"SU"_s);
    EXPECT_EQ(list.Strings(1), u"NAME"_s);

    TBorlexStringList parameters;
    // A numeric definition offers the same three parameters, although it sits two levels below the
    // collection that holds them.
    properties->FindPropertyByGUID(u"{P-SU}"_s)->NumericDefinitions()->GetTorvidParameters(parameters);
    EXPECT_EQ(parameters.Count(), 3);
}

TEST(InputPropertiesInConfiguration, AReferenceListOutsideAnAnalysisTypeHasNoPlaceWord)
{
    std::unique_ptr<TW_Borlex> configuration = LoadConfiguration();
    auto* refs = static_cast<TWClass_InputPropertyRefs*>(
        Properties(*configuration)->AddClassToCollection(TWClass_InputPropertyRefs::StaticClass()));
    // The caption of a reference list depends on where it hangs. Directly below the properties no
    // analysis type surrounds it, so the bare phrase remains.
    EXPECT_EQ(refs->GetUserClassName(), u"linked input parameters"_s);
    EXPECT_EQ(configuration->GetUserClassName(), u"Geotechnical calculations"_s);
}
