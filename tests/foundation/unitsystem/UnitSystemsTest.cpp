/*
 * Checks the list of unit systems a user can choose from: three predefined ones in front, the
 * user's own behind them. A file holds only the user's own, so a holder is loaded first and
 * InitPreDefinedUnitSystems then puts the predefined ones before them. Copying or deleting a unit
 * system is passed on by GUID to the field assignments, which some tests replace with a recorder
 * and one test exercises for real. The assignments hook, the system object types and the
 * process-wide list are global state, so small scope objects undo them when a test ends.
 */
#include "../registry/RegistryTestSupport.h"

#include "BorlexTestSupport.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystemAssignments.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace UnitSystemsTestDetail {

// Records what the unit systems ask of the field assignments; unit systems listed in Mapped have
// assignments.
struct TFakeAssignments
{
    QStringList Mapped;
    QStringList Removed;
    std::vector<std::pair<QString, QString>> Copied;
    TUnitSystemAssignmentsHook Previous;

    TFakeAssignments()
    {
        // The three functions answer whether a GUID has assignments, note a removal and note a
        // copy, in that order. They capture this, so the object must stay where it is while the
        // hook is set, and its destructor has to put the previous hook back.
        Previous = SetUnitSystemAssignmentsHook(
            {[this](const QString& guid) { return Mapped.contains(guid); },
             [this](const QString& guid) { Removed.append(guid); },
             [this](const QString& from, const QString& to) { Copied.emplace_back(from, to); }});
    }
    ~TFakeAssignments() { SetUnitSystemAssignmentsHook(std::move(Previous)); }
};

// The texts of the predefined unit systems, with German texts where the test needs them.
struct TUnitSystemTexts
{
    TTextTableScope Texts{{2454, u"not selected"_s}, {8600, u"Metric"_s},
                          {8617, u"US customary"_s}, {8621, u"Unit system"_s},
                          {2362, u"Copy of"_s},      {7993, u"The entry may not be empty!"_s}};
    TUnitSystemTexts()
    {
        // Both entries exist only because Texts, a member and therefore built before this body
        // runs, contains 8600 and 2362. The results are used without a null check, so neither id
        // may be dropped from the table.
        GlobalStringResources()->FindResourceEntry(8600)->SetResourceString(gstr_german,
                                                                            u"Metrisches Einheitensystem"_s);
        GlobalStringResources()->FindResourceEntry(2362)->SetResourceString(gstr_german, u"Kopie von"_s);
    }
};

TWClass_UnitSystem* AddUserUnitSystem(TWClass_UnitSystems& list, const QString& englishName)
{
    auto* unitSystem = list.AddClassToCollection<TWClass_UnitSystem>();
    unitSystem->Name()->SetString(gstr_english, englishName);
    // A unit system without a creator is not valid. No GUID is set, because a new unit system
    // already has one of its own.
    unitSystem->SetCreatedBy(u"Surveyor"_s);
    return unitSystem;
}

QStringList Captions(const TWClass_UnitSystems& list)
{
    QStringList captions;
    for (qsizetype i = 0; i < list.UnitSystemCount(); ++i)
        captions.append(list.UnitSystem(i)->GetUserClassName());
    return captions;
}

// A holder file with two user-defined unit systems, as the program writes it.
QByteArray TwoUserUnitSystemsFile()
{
    auto holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    // Put in before the user's own, because saving leaves the predefined ones out only where the
    // list begins with them. The bytes therefore hold just Site A and Site B.
    holder->InitPreDefinedUnitSystems();
    AddUserUnitSystem(*holder->UnitSystems(), u"Site A"_s);
    AddUserUnitSystem(*holder->UnitSystems(), u"Site B"_s);
    return holder->SaveToBytes();
}

// Frees the process-wide list even when a failed ASSERT leaves the test early.
struct TProcessUnitSystemsScope
{
    ~TProcessUnitSystemsScope() { FreeUnitSystems(); }
};

} // namespace UnitSystemsTestDetail

using namespace UnitSystemsTestDetail;

TEST(UnitSystems, PredefinedUnitSystemsComeFirst)
{
    TUnitSystemTexts texts;
    auto holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    holder->LoadFromBytes(TwoUserUnitSystemsFile());
    EXPECT_EQ(holder->UnitSystems()->UnitSystemCount(), 2);
    // The three are inserted in front of the two loaded ones, not appended, so Site A moves from
    // index 0 to 3.
    holder->InitPreDefinedUnitSystems();

    const TWClass_UnitSystems& list = *holder->UnitSystems();
    EXPECT_EQ(Captions(list),
              QStringList({u"not selected"_s, u"Metric"_s, u"US customary"_s, u"Site A"_s, u"Site B"_s}));
    // "not selected" is an ordinary entry whose GUID is the empty string.
    EXPECT_EQ(list.GetGUID(0), QString());
    EXPECT_EQ(list.GetGUID(1), QString::fromUtf16(MetricUnitSystemGUID));
    EXPECT_EQ(list.GetGUID(2), QString::fromUtf16(USCustomaryUnitSystemGUID));
    EXPECT_EQ(list.UnitSystem(1)->CreatedBy(), u"Borlex"_s);
    // The names come from the text resources in each language, here the German text set for 8600.
    EXPECT_EQ(list.UnitSystem(1)->Name()->GetString(gstr_german), u"Metrisches Einheitensystem"_s);
    for (qsizetype i = 0; i < 5; ++i)
        EXPECT_EQ(list.UnitSystem(i)->IsPredefinedUnitSystem(), i < 3) << i;
    EXPECT_TRUE(Ext_IsGUIDText(list.GetGUID(3)));
    EXPECT_NE(list.GetGUID(3), list.GetGUID(4));
}

TEST(UnitSystems, SavingWritesOnlyTheUserDefinedOnes)
{
    TUnitSystemTexts texts;
    auto holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    holder->LoadFromBytes(TwoUserUnitSystemsFile());
    holder->InitPreDefinedUnitSystems();
    // Holds the addresses of all five objects, to show later that saving, which omits three of
    // them, has neither recreated nor reordered any.
    std::vector<const TWClass_UnitSystem*> before;
    for (qsizetype i = 0; i < holder->UnitSystems()->UnitSystemCount(); ++i)
        before.push_back(holder->UnitSystems()->UnitSystem(i));

    const QByteArray saved = holder->SaveToBytes();
    auto reloaded = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    reloaded->LoadFromBytes(saved);
    EXPECT_EQ(Captions(*reloaded->UnitSystems()), QStringList({u"Site A"_s, u"Site B"_s}));
    // The reloaded holder has no predefined unit systems and still writes the same bytes, so they
    // leave no trace in the file.
    EXPECT_EQ(reloaded->SaveToBytes(), saved);

    // The same five objects are in the list afterwards.
    ASSERT_EQ(holder->UnitSystems()->UnitSystemCount(), 5);
    for (qsizetype i = 0; i < 5; ++i)
        EXPECT_EQ(holder->UnitSystems()->UnitSystem(i), before[static_cast<size_t>(i)]) << i;

    // A list that does not begin with the predefined unit systems is written whole.
    auto bare = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    // This list starts directly with Site A. If saving skipped the first three entries by position
    // alone, both user-defined ones would be lost here.
    bare->LoadFromBytes(saved);
    reloaded->LoadFromBytes(bare->SaveToBytes());
    EXPECT_EQ(reloaded->UnitSystems()->UnitSystemCount(), 2);
}

TEST(UnitSystems, LookUps)
{
    TUnitSystemTexts texts;
    auto holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    holder->InitPreDefinedUnitSystems();
    TWClass_UnitSystems& list = *holder->UnitSystems();
    TWClass_UnitSystem* site = AddUserUnitSystem(list, u"Site"_s);

    EXPECT_EQ(list.GetIndex(site->GetGUID()), 3);
    // The empty GUID is a valid key: it finds "not selected" at index 0. An unknown GUID gives -1.
    EXPECT_EQ(list.GetIndex(QString()), 0);
    EXPECT_EQ(list.GetIndex(u"{00000000-0000-0000-0000-000000000000}"_s), -1);
    // GUIDs are compared by exact case, so the lower-case form is not found.
    EXPECT_EQ(list.GetIndex(site->GetGUID().toLower()), -1);
    EXPECT_EQ(list.FindUnitSystem(site->GetGUID()), site);
    // An index outside the list gives an empty string, which is also the GUID of entry 0; the
    // result alone does not tell the two apart.
    EXPECT_EQ(list.GetGUID(-1), QString());
    EXPECT_EQ(list.GetGUID(4), QString());
    EXPECT_TRUE(list.IsPredefinedUnitSystem(QString::fromUtf16(MetricUnitSystemGUID)));
    EXPECT_FALSE(list.IsPredefinedUnitSystem(site->GetGUID()));

    EXPECT_EQ(holder->GetUnitSystemName(QString::fromUtf16(USCustomaryUnitSystemGUID)), u"US customary"_s);
    EXPECT_EQ(holder->GetUnitSystemName(u"{00000000-0000-0000-0000-000000000000}"_s), QString());
    site->Name()->SetString(gstr_english, QString());
    // A unit system with an empty name shows text 8621 instead, whereas an unknown GUID gives an
    // empty string.
    EXPECT_EQ(holder->GetUnitSystemName(site->GetGUID()), u"Unit system"_s);

    TBorlexStringList names;
    list.GetAsList(names);
    ASSERT_EQ(names.Count(), 4);
    EXPECT_EQ(names.Strings(1), u"Metric"_s);
    // The list of names carries pointers to the unit systems themselves, so it must not be used
    // after they are gone.
    EXPECT_EQ(names.Objects(3), site);
}

TEST(UnitSystems, PredefinedOnesCannotBeDeletedAndNotSelectedCannotBeCopied)
{
    TUnitSystemTexts texts;
    TFakeAssignments assignments;
    auto holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    holder->InitPreDefinedUnitSystems();
    TWClass_UnitSystems& list = *holder->UnitSystems();
    TWClass_UnitSystem* site = AddUserUnitSystem(list, u"Site"_s);

    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_FALSE(list.CanUserDeleteCollectionItem(list.UnitSystem(i))) << i;
        // The refusal comes before any assignment is touched, which the empty Removed list
        // confirms below.
        EXPECT_FALSE(list.BeforeUserDeleteCollectionItem(list.UnitSystem(i))) << i;
    }
    EXPECT_FALSE(list.CanUserDeleteCollectionItem(nullptr));
    EXPECT_TRUE(assignments.Removed.isEmpty());

    EXPECT_TRUE(list.CanUserDeleteCollectionItem(site));
    EXPECT_TRUE(list.BeforeUserDeleteCollectionItem(site));
    // BeforeUserDeleteCollectionItem drops the assignments but not the unit system: site is still
    // alive and its GUID readable.
    EXPECT_EQ(assignments.Removed, QStringList({site->GetGUID()}));

    EXPECT_FALSE(list.BeforeUserDuplicateCollectionItem(list.UnitSystem(0)));
    // Metric cannot be deleted but can be copied; among the predefined ones tested here only "not
    // selected" refuses.
    EXPECT_TRUE(list.BeforeUserDuplicateCollectionItem(list.UnitSystem(1)));
    EXPECT_TRUE(list.BeforeUserDuplicateCollectionItem(site));
}

TEST(UnitSystems, DuplicatingMetric)
{
    TUnitSystemTexts texts;
    TFakeAssignments assignments;
    auto holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    holder->InitPreDefinedUnitSystems();
    TWClass_UnitSystems& list = *holder->UnitSystems();
    const QString metric = QString::fromUtf16(MetricUnitSystemGUID);

    auto* copy = static_cast<TWClass_UnitSystem*>(list.AddClassCopyToCollection(list.UnitSystem(1)));
    // Right after copying, two entries share one GUID, and a lookup by it would be ambiguous.
    // AfterUserDuplicateCollectionItem ends this by giving the copy a new one, so it has to follow
    // each copy made for the user.
    EXPECT_EQ(copy->GetGUID(), metric);
    copy->AfterUserDuplicateCollectionItem();

    EXPECT_TRUE(Ext_IsGUIDText(copy->GetGUID()));
    EXPECT_NE(copy->GetGUID(), metric);
    EXPECT_EQ(copy->Name()->GetString(gstr_english), u"Copy of Metric"_s);
    // The prefix is added language by language: the German text of 2362 goes before the German
    // name, the English one before the English name.
    EXPECT_EQ(copy->Name()->GetString(gstr_german), u"Kopie von Metrisches Einheitensystem"_s);
    ASSERT_EQ(assignments.Copied.size(), 1u);
    // The old GUID comes first and the new one second, so the assignments are carried over from
    // Metric to the copy.
    EXPECT_EQ(assignments.Copied[0], std::pair(metric, copy->GetGUID()));
    EXPECT_FALSE(copy->IsPredefinedUnitSystem());
}

// The field assignments of the system object types follow the unit systems without any hook: a
// copy shows what its source shows, a deleted unit system leaves no assignment behind.
TEST(UnitSystems, CopiesAndDeletionsReachTheFieldsOfTheSystemObjectTypes)
{
    TUnitSystemTexts texts;
    auto system = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* structure = system->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    TWClass_FieldDef* depth = structure->FieldDefs()->AddDoubleFieldDef(u"DEPTH"_s, QString());
    auto* view = depth->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>();
    view->SetUnitSymbol(u"cm"_s);
    const QString metric = QString::fromUtf16(MetricUnitSystemGUID);
    // Assigns this view of DEPTH to Metric and to no other unit system, which is why entry 1 is
    // mapped below and entry 2 is not.
    view->UnitSystems()->AddString(metric);
    // Ownership moves to the process-wide definitions, so system is empty from here on. The
    // pointers depth and view stay usable until those definitions are freed.
    SetSystemObjectTypeDefinitions(std::move(system));
    // Declared before the holder and therefore destroyed after it, so the definitions are still
    // there while the unit systems are taken down.
    struct TFreeSystem
    {
        ~TFreeSystem() { FreeSystemObjectTypeDefinitions(); }
    } freeSystem;

    auto holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    holder->InitPreDefinedUnitSystems();
    TWClass_UnitSystems& list = *holder->UnitSystems();
    EXPECT_TRUE(list.UnitSystem(1)->IsMapped());
    EXPECT_FALSE(list.UnitSystem(2)->IsMapped());

    auto* copy = static_cast<TWClass_UnitSystem*>(list.AddClassCopyToCollection(list.UnitSystem(1)));
    copy->AfterUserDuplicateCollectionItem();
    const QString copied = copy->GetGUID();
    const TWClass_ParameterViews& views = *depth->Field_ParameterViews();
    // The copy is added to the existing view beside Metric; no second view is created.
    EXPECT_EQ(views.GetByUnitSystemGUID(copied), view);
    EXPECT_TRUE(copy->IsMapped());

    EXPECT_TRUE(list.BeforeUserDeleteCollectionItem(copy));
    EXPECT_EQ(views.GetByUnitSystemGUID(copied), nullptr);
    // Deleting the copy takes only its own GUID out of the view, and the assignment to Metric
    // stays.
    EXPECT_EQ(views.GetByUnitSystemGUID(metric), view);
}

TEST(UnitSystems, MappedAndValid)
{
    TUnitSystemTexts texts;
    TFakeAssignments assignments;
    auto holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    holder->InitPreDefinedUnitSystems();
    TWClass_UnitSystem* site = AddUserUnitSystem(*holder->UnitSystems(), u"Site"_s);
    EXPECT_FALSE(site->IsMapped());
    // The answer is not stored in the unit system: IsMapped asks the hook again and turns true
    // without any change to site.
    assignments.Mapped.append(site->GetGUID());
    EXPECT_TRUE(site->IsMapped());

    TTW_ValidInfo valid;
    EXPECT_TRUE(site->ClassIsValid(valid));
    site->SetCreatedBy(QString());
    EXPECT_FALSE(site->ClassIsValid(valid));
    EXPECT_EQ(valid.ErrorNumber, 7993);
    // A failed check names both the text to show and the object at fault.
    EXPECT_EQ(valid.InvalidClass, site);

    // Outside a list nothing is predefined.
    auto alone = TW_Borlex::CreateRoot<TWClass_UnitSystem>();
    // The empty GUID belongs to "not selected" within a list, but without a list around it the
    // unit system does not count as predefined.
    alone->SetGUID(QString());
    EXPECT_FALSE(alone->IsPredefinedUnitSystem());
}

TEST(UnitSystems, ProcessWideListFromTheSystemLibraryFolder)
{
    TUnitSystemTexts texts;
    TRegistryFileScope registry;
    // Declared after texts and registry, so the process-wide list is freed while both are still in
    // place.
    TProcessUnitSystemsScope scope;
    QTemporaryDir folder;

    // Without a file: the predefined unit systems only.
    LoadUnitSystems(folder.path());
    ASSERT_NE(UnitSystemsHolder(), nullptr);
    // A missing file is no error; the list then consists of the three predefined entries.
    EXPECT_EQ(UnitSystemsHolder()->UnitSystems()->UnitSystemCount(), 3);
    EXPECT_EQ(CurrentUserUnitSystemGUID(), QString());

    // The file in either case, and the user's current unit system from the per-user settings.
    QFile file(folder.filePath(u"BorlexUnitsSystems.sys"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(TwoUserUnitSystemsFile());
    // Closed before loading, so that the buffered bytes have reached the disk.
    file.close();
    ExtReg_WriteString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s,
                       QString::fromUtf16(MetricUnitSystemGUID));
    LoadUnitSystems(folder.path());
    // The second load replaces the list of the first one: there are five entries, not the earlier
    // three with five more behind them.
    EXPECT_EQ(Captions(*UnitSystemsHolder()->UnitSystems()),
              QStringList({u"not selected"_s, u"Metric"_s, u"US customary"_s, u"Site A"_s, u"Site B"_s}));
    EXPECT_EQ(CurrentUserUnitSystemGUID(), QString::fromUtf16(MetricUnitSystemGUID));

    // A damaged file raises and leaves the predefined unit systems.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Opening with WriteOnly empties the file, so only the first 40 bytes of a good file remain.
    file.write(TwoUserUnitSystemsFile().left(40));
    file.close();
    EXPECT_NE(ErrorNumberOf([&] { LoadUnitSystems(folder.path()); }), 0);
    ASSERT_NE(UnitSystemsHolder(), nullptr);
    // Nothing of the earlier load survives the error: Site A and Site B are gone, and the holder
    // is still present with the three predefined entries.
    EXPECT_EQ(UnitSystemsHolder()->UnitSystems()->UnitSystemCount(), 3);
}
