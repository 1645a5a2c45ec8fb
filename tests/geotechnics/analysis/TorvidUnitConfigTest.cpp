// The foundation classes and the measurement-unit configuration of the analysis configuration.
#include "BorlexTestSupport.h"

#include "StandInRegistry.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/text/TBorlexStringList.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/analysis/ui/TorvidUnitSystemSelection.h"

#include <QComboBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TorvidUnitConfigTestDetail {

// Accepts the braced 8-4-4-4-12 form in either letter case and, through the anchors, nothing
// before the opening brace. The short keys of the XML samples, such as "{C-1}", do not match, so
// this check suits only GUIDs that the classes generate themselves.
bool IsGUID(const QString& text)
{
    // Static, so the expression is built on the first call and reused by the later ones.
    static const QRegularExpression pattern(u"^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

// The three flags follow the order ground mass, foundation, analysis. The GUID is left as the new
// item received it. The returned pointer is for further setting or for reading the GUID; callers
// do not delete it, and it must not be used once the collection is gone.
TWClass_Torvid_UnitSystem* AddSystem(TWClass_Torvid_UnitSystems& systems, const QString& name, bool groundmass,
                                     bool foundation, bool analysis)
{
    auto* system = systems.AddClassToCollection<TWClass_Torvid_UnitSystem>();
    system->SetName(name);
    system->SetValidForGroundmass(groundmass);
    system->SetValidForFoundation(foundation);
    system->SetValidForAnalysis(analysis);
    return system;
}

// Copies the strings in list order, so that a test can compare the whole content, order and count
// included, in one expectation. The attached objects are left out and need their own check.
QStringList Names(const TBorlexStringList& list)
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i)
        names << list.Strings(i);
    return names;
}

// Two foundation classes as the configuration file holds them; the type "{T-2}" is in both.
QString FoundationClassesXml()
{
    // P01ST is read back as the GUID, P02ST as the name and P04BY as the active flag, so "Shallow"
    // is active and "Offshore" is not. The shared type has a different name in each class; that
    // difference is what lets a test tell which of the two a lookup returned.
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0">
  <Torvid_FoundationClasses>
    <Torvid_FoundationClass P01ST="{C-1}" P02ST="Shallow" P04BY="1">
      <Torvid_FoundationTypes ID="3">
        <Torvid_FoundationType P01ST="{T-1}" P02ST="Strip footing"/>
        <Torvid_FoundationType P01ST="{T-2}" P02ST="Spudcan"/>
      </Torvid_FoundationTypes>
    </Torvid_FoundationClass>
    <Torvid_FoundationClass P01ST="{C-2}" P02ST="Offshore" P04BY="0">
      <Torvid_FoundationTypes ID="3">
        <Torvid_FoundationType P01ST="{T-2}" P02ST="Spudcan again"/>
        <Torvid_FoundationType P01ST="{T-3}" P02ST="Monopile"/>
      </Torvid_FoundationTypes>
    </Torvid_FoundationClass>
  </Torvid_FoundationClasses>
</BorlexClass>
)"_s;
}

} // namespace TorvidUnitConfigTestDetail

using namespace TorvidUnitConfigTestDetail;

TEST(TorvidUnitConfig, UnitDisplayNameShowsTheShortNameOrQuestionMarks)
{
    struct Case
    {
        QString LongName;
        QString ShortName;
        QString Expected;
    };
    const Case cases[] = {
        {u"Kilonewton"_s, u"kN"_s, u"Kilonewton [kN]"_s},
        {u"Degree"_s, u"°"_s, u"Degree [°]"_s},
        {u"Without short name"_s, QString(), u"Without short name [???]"_s},
        {QString(), u"m"_s, u"not defined [m]"_s},
        {QString(), QString(), u"not defined [???]"_s},
    };
    auto units = TW_Borlex::CreateRoot<TWClass_Torvid_Units>();
    for (const Case& c : cases) {
        auto* unit = units->AddClassToCollection<TWClass_Torvid_Unit>();
        unit->SetLongName(c.LongName);
        unit->SetShortName(c.ShortName);
        EXPECT_EQ(unit->GetUserClassName(), c.Expected) << c.LongName.toStdString();
    }
}

TEST(TorvidUnitConfig, NewItemsGetTheirOwnGUIDAndSystemsAreValidForNothing)
{
    // The units are added one after the other to the same collection, so unequal GUIDs show that
    // each item gets a fresh one and not a value shared by the class.
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_UnitConfig>();
    auto* first = config->TorvidUnits()->AddClassToCollection<TWClass_Torvid_Unit>();
    auto* second = config->TorvidUnits()->AddClassToCollection<TWClass_Torvid_Unit>();
    EXPECT_TRUE(IsGUID(first->GUID())) << first->GUID().toStdString();
    EXPECT_TRUE(IsGUID(second->GUID()));
    EXPECT_NE(first->GUID(), second->GUID());

    auto* system = config->TorvidUnitSystems()->AddClassToCollection<TWClass_Torvid_UnitSystem>();
    EXPECT_TRUE(IsGUID(system->GUID()));
    EXPECT_FALSE(system->ValidForGroundmass());
    EXPECT_FALSE(system->ValidForFoundation());
    EXPECT_FALSE(system->ValidForAnalysis());
    EXPECT_EQ(system->GetUserClassName(), u"not defined"_s);

    // A foundation class starts out the other way round from a unit system: it is active at once,
    // and its placeholder name is "untitled" instead of "not defined". Setting a name replaces the
    // placeholder.
    auto classes = TW_Borlex::CreateRoot<TWClass_Torvid_FoundationClasses>();
    auto* foundationClass = classes->AddClassToCollection<TWClass_Torvid_FoundationClass>();
    EXPECT_TRUE(IsGUID(foundationClass->GUID()));
    EXPECT_TRUE(foundationClass->IsActive());
    EXPECT_EQ(foundationClass->GetUserClassName(), u"untitled"_s);
    foundationClass->SetName(u"Piles"_s);
    EXPECT_EQ(foundationClass->GetUserClassName(), u"Piles"_s);
}

TEST(TorvidUnitConfig, UnitSymbolByGUID)
{
    auto units = TW_Borlex::CreateRoot<TWClass_Torvid_Units>();
    auto* kpa = units->AddClassToCollection<TWClass_Torvid_Unit>();
    kpa->SetShortName(u"kPa"_s);
    auto* bare = units->AddClassToCollection<TWClass_Torvid_Unit>();
    EXPECT_EQ(units->GetUnitSymbol(kpa->GUID()), u"kPa"_s);
    EXPECT_EQ(units->GetUnitSymbol(bare->GUID()), QString());
    EXPECT_EQ(units->GetUnitSymbol(u"{00000000-0000-0000-0000-000000000000}"_s), QString());
    EXPECT_EQ(units->GetUnitSymbol(QString()), QString());
}

TEST(TorvidUnitConfig, ValidUnitSystemsByPurpose)
{
    auto systems = TW_Borlex::CreateRoot<TWClass_Torvid_UnitSystems>();
    // The flags overlap on purpose: "SI-kN" is valid for all three purposes and has to turn up in
    // each list, while the others appear in one list each. The expected lists keep the order in
    // which the systems are added here.
    AddSystem(*systems, u"Ground only"_s, true, false, false);
    AddSystem(*systems, u"SI-kN"_s, true, true, true);
    AddSystem(*systems, u"Foundation only"_s, false, true, false);
    AddSystem(*systems, u"SI-MN"_s, false, false, true);
    struct Case
    {
        uint8_t Purpose;
        QStringList Expected;
    };
    // The numbers 0 and 4 are none of the three purposes. Even "SI-kN", which has every flag set,
    // is not listed for them, so an unknown purpose selects nothing instead of everything.
    const Case cases[] = {
        {tusp_Groundmass, {u"Ground only"_s, u"SI-kN"_s}},
        {tusp_Foundation, {u"SI-kN"_s, u"Foundation only"_s}},
        {tusp_Analysis, {u"SI-kN"_s, u"SI-MN"_s}},
        {0, {}},
        {4, {}},
    };
    for (const Case& c : cases) {
        TBorlexStringList list;
        // The entry put in beforehand shows that GetValidUnitSystems appends and does not clear
        // the caller's list.
        list.Add(u"already there"_s);
        systems->GetValidUnitSystems(list, c.Purpose);
        EXPECT_EQ(Names(list), QStringList{u"already there"_s} + c.Expected) << int(c.Purpose);
        // A count of zero means that no update is left open on the list, also for the purposes
        // that add nothing.
        EXPECT_EQ(list.UpdateCount(), 0);
        // Starts at 1 because entry 0 is the test's own string and has no system attached. The
        // cast is unchecked: it relies on each appended entry carrying its
        // TWClass_Torvid_UnitSystem as object.
        for (int i = 1; i < list.Count(); ++i)
            EXPECT_EQ(static_cast<TWClass_Torvid_UnitSystem*>(list.Objects(i))->Name(), list.Strings(i));
    }
}

TEST(TorvidUnitConfig, SelectionListAppendsTheSystemsAndShowsTheCurrentOne)
{
    auto systems = TW_Borlex::CreateRoot<TWClass_Torvid_UnitSystems>();
    AddSystem(*systems, u"Ground only"_s, true, false, false);
    TWClass_Torvid_UnitSystem* kn = AddSystem(*systems, u"SI-kN"_s, true, true, true);
    AddSystem(*systems, u"SI-MN"_s, false, false, true);

    QComboBox groundmass;
    groundmass.addItem(u"first"_s);
    // The current system is passed by GUID, not by index. With "first" already in the box, "SI-kN"
    // ends up at index 2 although it is item 1 of the collection, so a collection index would
    // select the wrong entry.
    TorvidSetupUnitSystemSelection(*systems, groundmass, kn->GUID(), tusp_Groundmass);
    ASSERT_EQ(groundmass.count(), 3);
    EXPECT_EQ(groundmass.itemText(0), u"first"_s);
    EXPECT_EQ(groundmass.itemText(1), u"Ground only"_s);
    EXPECT_EQ(groundmass.itemText(2), u"SI-kN"_s);
    EXPECT_EQ(groundmass.currentText(), u"SI-kN"_s);

    QComboBox analysis;
    // Item 0 is "Ground only", a system that exists but is filtered out for this purpose.
    TorvidSetupUnitSystemSelection(*systems, analysis, systems->Item(0)->GUID(), tusp_Analysis);
    ASSERT_EQ(analysis.count(), 2);
    EXPECT_EQ(analysis.itemText(0), u"SI-kN"_s);
    EXPECT_EQ(analysis.itemText(1), u"SI-MN"_s);
    // The ground-mass system is not offered for analyses: nothing is shown.
    EXPECT_EQ(analysis.currentText(), QString());

    QComboBox unknown;
    // Qt makes the first item current when items are added to an empty combo box. An index of -1
    // therefore shows that the selection is cleared explicitly when the GUID matches no offered
    // system, so that "SI-kN" does not appear as if it had been chosen.
    TorvidSetupUnitSystemSelection(*systems, unknown, u"{023F5472-502D-4222-B303-084E59527B23}"_s, tusp_Analysis);
    EXPECT_EQ(unknown.currentIndex(), -1);
    EXPECT_EQ(unknown.currentText(), QString());
}

TEST(TorvidUnitConfig, FoundationTypeOfTwoClassesResolvesToTheFirst)
{
    auto classes = TW_Borlex::CreateRoot<TWClass_Torvid_FoundationClasses>();
    classes->LoadFromClassXMLString(FoundationClassesXml());
    ASSERT_EQ(classes->Count(), 2);
    EXPECT_TRUE(classes->Item(0)->IsActive());
    EXPECT_FALSE(classes->Item(1)->IsActive());

    struct Case
    {
        QString TypeGUID;
        QString ClassGUID;
        QString TypeName;
    };
    // Classes are searched in collection order: "{T-2}" is found under "{C-1}" before "{C-2}" is
    // reached, hence "Spudcan" and not "Spudcan again". "{T-3}" resolves although its class is
    // inactive, so the active flag does not limit the lookup.
    const Case cases[] = {
        {u"{T-1}"_s, u"{C-1}"_s, u"Strip footing"_s},
        {u"{T-2}"_s, u"{C-1}"_s, u"Spudcan"_s},
        {u"{T-3}"_s, u"{C-2}"_s, u"Monopile"_s},
        {u"{T-4}"_s, QString(), QString()},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classes->FoundFoundationClassGUID(c.TypeGUID), c.ClassGUID) << c.TypeGUID.toStdString();
        // For an unknown type this pointer is null, and it is still handed to FoundationTypeName,
        // which has to answer null with an empty name.
        const TW_Borlex* type = classes->FoundFoundationType(c.TypeGUID);
        EXPECT_EQ(TWClass_Torvid_FoundationTypes::FoundationTypeName(type), c.TypeName) << c.TypeGUID.toStdString();
        EXPECT_EQ(type != nullptr, !c.TypeName.isEmpty());
    }

    // Unlike the lookup, the list does not merge equal GUIDs: both entries of "{T-2}" appear, and
    // the types of the inactive class are included. Index 2 is thus the first type of the second
    // class, after the two types of the first.
    TBorlexStringList list;
    classes->GetFoundationTypesList(list);
    EXPECT_EQ(Names(list), (QStringList{u"Strip footing"_s, u"Spudcan"_s, u"Spudcan again"_s, u"Monopile"_s}));
    EXPECT_EQ(list.Objects(2), classes->Item(1)->FoundationTypes()->Item(0));
    // Preparing the predefined foundations must leave a class that already has types unchanged;
    // the second class keeps its two.
    classes->PreparePreDefinedFoundations();
    EXPECT_EQ(classes->Item(1)->FoundationTypes()->Count(), 2);
}

TEST(TorvidUnitConfig, BranchesReadAndSaveAgainByteForByte)
{
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_UnitConfig>();
    auto* kn = config->TorvidUnits()->AddClassToCollection<TWClass_Torvid_Unit>();
    kn->SetLongName(u"Kilonewton"_s);
    kn->SetShortName(u"kN"_s);
    // Only the long name is set, so the round trip also covers a unit whose short name was never
    // assigned.
    config->TorvidUnits()->AddClassToCollection<TWClass_Torvid_Unit>()->SetLongName(u"Grad"_s);
    AddSystem(*config->TorvidUnitSystems(), u"SI-kN"_s, true, false, true)->SetComment(u"kN, kPa, m"_s);
    const QByteArray bytes = config->SaveToBytes();

    auto copy = TW_Borlex::CreateRoot<TWClass_Torvid_UnitConfig>();
    copy->LoadFromBytes(bytes);
    ASSERT_EQ(copy->TorvidUnits()->Count(), 2);
    // The GUID was generated when the unit was added. Loading has to restore the stored one and
    // not keep a newly generated one, as other data refers to units by it.
    EXPECT_EQ(copy->TorvidUnits()->Item(0)->GUID(), kn->GUID());
    EXPECT_EQ(copy->TorvidUnits()->Item(1)->GetUserClassName(), u"Grad [???]"_s);
    ASSERT_EQ(copy->TorvidUnitSystems()->Count(), 1);
    const TWClass_Torvid_UnitSystem* system = copy->TorvidUnitSystems()->Item(0);
    EXPECT_EQ(system->Comment(), u"kN, kPa, m"_s);
    EXPECT_TRUE(system->ValidForGroundmass());
    EXPECT_FALSE(system->ValidForFoundation());
    EXPECT_TRUE(system->ValidForAnalysis());
    // Comparing the bytes of a second save also covers properties that the expectations above do
    // not read one by one.
    EXPECT_EQ(copy->SaveToBytes(), bytes);

    auto classes = TW_Borlex::CreateRoot<TWClass_Torvid_FoundationClasses>();
    classes->LoadFromClassXMLString(FoundationClassesXml());
    const QByteArray classBytes = classes->SaveToBytes();
    auto classesCopy = TW_Borlex::CreateRoot<TWClass_Torvid_FoundationClasses>();
    classesCopy->LoadFromBytes(classBytes);
    // "{T-3}" sits in the second class, so finding it proves that the nested types came back under
    // the right owner.
    EXPECT_EQ(classesCopy->FoundFoundationClassGUID(u"{T-3}"_s), u"{C-2}"_s);
    EXPECT_EQ(classesCopy->SaveToBytes(), classBytes);
}

TEST(TorvidUnitConfig, CollectionsCheckTheirItemsAndNothingIsCopied)
{
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_UnitConfig>();
    auto classes = TW_Borlex::CreateRoot<TWClass_Torvid_FoundationClasses>();
    auto* foundationClass = classes->AddClassToCollection<TWClass_Torvid_FoundationClass>();
    struct Case
    {
        const TW_Borlex* Collection;
        QString Name;
        const TW_MetaClass* ItemClass;
        uint8_t Unique;
    };
    // Unique is the number of the property that must not repeat within the collection: the short
    // name for units, the name for the other three. The foundation types are reached through
    // FoundationTypeClass and TypePropName of their collection. The rows hold plain pointers, so
    // config and classes have to outlive the table.
    const Case cases[] = {
        {config->TorvidUnits(), u"Measurement units"_s, &TWClass_Torvid_Unit::StaticClass(),
         TWClass_Torvid_Unit::PropShortName},
        {config->TorvidUnitSystems(), u"Measurement unit systems"_s, &TWClass_Torvid_UnitSystem::StaticClass(),
         TWClass_Torvid_UnitSystem::PropName},
        {classes.get(), u"Foundation classes"_s, &TWClass_Torvid_FoundationClass::StaticClass(),
         TWClass_Torvid_FoundationClass::PropName},
        {foundationClass->FoundationTypes(), u"Foundation types"_s,
         &TWClass_Torvid_FoundationTypes::FoundationTypeClass(), TWClass_Torvid_FoundationTypes::TypePropName},
    };
    for (const Case& c : cases) {
        TCollectionOptions options;
        c.Collection->GetCollectionClassInfo(options);
        EXPECT_EQ(c.Collection->GetUserClassName(), c.Name);
        // Compares addresses: the option must point to the very class object that StaticClass
        // returns, not to an equal description.
        EXPECT_EQ(options.CollectionClass, c.ItemClass) << c.Name.toStdString();
        EXPECT_EQ(options.CheckUniqueProperty, c.Unique) << c.Name.toStdString();
        EXPECT_TRUE(options.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_allbuttons));
        EXPECT_TRUE(options.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_hideworkbutton));
    }
    EXPECT_EQ(config->GetUserClassName(), u"Configuration of measurement units"_s);

    // Covers the roots, the collections and one item of each kind created here, since every class
    // answers the clipboard question for itself.
    const TW_Borlex* objects[] = {config.get(), config->TorvidUnits(),
                                  config->TorvidUnits()->AddClassToCollection<TWClass_Torvid_Unit>(),
                                  config->TorvidUnitSystems(),
                                  config->TorvidUnitSystems()->AddClassToCollection<TWClass_Torvid_UnitSystem>(),
                                  classes.get(), foundationClass, foundationClass->FoundationTypes()};
    for (const TW_Borlex* object : objects) {
        // A fresh info for each object keeps flags set by one from showing up in the next. The
        // first expectation names the class on failure; the second is stricter and allows no flag
        // at all.
        TTW_ClipboardInfo info;
        object->GetClipboardInfo(&object->ClassType(), info);
        EXPECT_FALSE(info.ClipboardInfo.testFlag(TClipInsertOption::tclpo_CopyClass)) << object->ClassType().Name().toStdString();
        EXPECT_EQ(info.ClipboardInfo, TClipInsertOptions());
    }
}

TEST(TorvidUnitConfig, RecordsWrittenByTheStandInsReadAsTheClasses)
{
    const QString xml = uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0">
  <Torvid_UnitConfig>
    <Torvid_Units ID="1">
      <Torvid_Unit P01ST="{U-1}" P02ST="Kilopascal" P03ST="kPa"/>
      <Torvid_Unit P01ST="{U-2}" P02ST="Without short name"/>
    </Torvid_Units>
    <Torvid_UnitSystems ID="2">
      <Torvid_UnitSystem P01ST="{S-1}" P02ST="SI-kN" P03ST="kN and kPa" P04BY="1" P05BY="0" P06BY="1"/>
    </Torvid_UnitSystems>
  </Torvid_UnitConfig>
</BorlexClass>
)"_s;
    QByteArray written;
    {
        TW_ClassRegistry registry;
        RegisterWithStandIns(registry, {991, 992, 993, 994, 995});
        TW_ClassRegistryScope scope(registry);
        std::unique_ptr<TW_Borlex> standIn = registry.CreateClassByNumber(993);
        ASSERT_TRUE(standIn->ClassType().IsStandIn());
        standIn->LoadFromClassXMLString(xml);
        written = standIn->SaveToBytes();
    }
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_UnitConfig>();
    config->LoadFromBytes(written);
    ASSERT_EQ(config->TorvidUnits()->Count(), 2);
    EXPECT_EQ(config->TorvidUnits()->GetUnitSymbol(u"{U-1}"_s), u"kPa"_s);
    EXPECT_EQ(config->TorvidUnits()->FindUnit(u"{U-2}"_s)->GetUserClassName(), u"Without short name [???]"_s);
    ASSERT_EQ(config->TorvidUnitSystems()->Count(), 1);
    const TWClass_Torvid_UnitSystem* system = config->TorvidUnitSystems()->FindUnitSystem(u"{S-1}"_s);
    // Stops the test here if the lookup fails, since the lines below dereference the pointer. The
    // flags P04BY="1", P05BY="0" and P06BY="1" must arrive as ground mass yes, foundation no,
    // analysis yes.
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Comment(), u"kN and kPa"_s);
    EXPECT_TRUE(system->IsValidFor(tusp_Groundmass));
    EXPECT_FALSE(system->IsValidFor(tusp_Foundation));
    EXPECT_TRUE(system->IsValidFor(tusp_Analysis));
    // The unit without short name gains its empty short name; from then on the file stays as it is.
    const QByteArray saved = config->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_Torvid_UnitConfig>();
    again->LoadFromBytes(saved);
    EXPECT_EQ(again->SaveToBytes(), saved);
}
