/*
 * Moves data types between measurement descriptions: copying them with new ids, extending and
 * merging them, reducing a description to one investigation type, and updating a system
 * description that is stored as INVDEF.SYS. The simpler tests work on small descriptions in
 * memory, while those about the stored configuration share a fixture with a temporary library
 * folder and a global configuration. Where a change is refused or fails, the tests compare the
 * description's bytes or the stored file with the state before, because nothing may be left half
 * done. The last two tests cover building the structure from relation rows and the question asked
 * before a data type changes its model.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"
#include "TW_FakeMeasurementDialogs.h"

#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_MeasurementHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace DataTypeTransferTest {

// Formulas as stored: the first active (option bit 2) and overwriting (bit 3), the second not active.
QByteArray StoredFormulas()
{
    // These are records without a stream header; a caller that loads them on their own has to put
    // one in front.
    return StreamRecord(823, TWClass_MeasurementDataType::PropCalcFormulas,
                        {StreamRecord(822, 0, {StreamStringItem(1, u"Level"_s), StreamInt32Item(4, 4 | 8)}),
                         StreamRecord(822, 0, {StreamStringItem(1, u"Depth"_s), StreamInt32Item(4, 16)})});
}

int32_t FormulaOptions(const TWClass_MeasurementDataType& dataType, qsizetype index)
{
    // Reads item 4, under which StoredFormulas writes the options.
    return dataType.CalcFormulas()->CollectionItemClass(index)->GetPVInt32(4);
}

TEST(MeasurementTransfer, AnAddedDataTypeGetsNewIdsAndInactiveFormulas)
{
    auto source = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    TWClass_MeasurementDataType* root = AddDataType(*source->DataTypes(), u"ROO"_s, u"Root"_s);
    // The ids 1 and 2 occur in both sub data types, so the source repeats them. The copy must
    // still end up with four different ids.
    for (const QString& sub : {u"SB1"_s, u"SB2"_s}) {
        TWClass_MeasurementParameterGroup* group =
            AddGroup(*AddSubDataType(*root, u"Tests"_s, sub, sub), u"G"_s + sub);
        AddParameter(*group, sub + u"A"_s, 1);
        AddParameter(*group, sub + u"B"_s, 2);
    }
    root->CalcFormulas()->LoadFromBytes(StreamHeader(u"Borlex-CalcFormulas"_s, 1, 0) + StoredFormulas());
    AddInvType(*source, u"PRB"_s, 3, {u"ROO"_s, u"SB1"_s, u"SB2"_s});

    // The destination's ids are low: the copy's still start above 50000.
    auto destination = SampleDescription();
    // Copies the root together with its sub data types and also carries the investigation type
    // over, as the checks below show.
    TWClass_MeasurementDataType* copy = destination->DATATYPE_COMPLEX_AddDataType(*source, nullptr, *root);
    EXPECT_EQ(ParameterIdsOf(*copy), (std::vector<uint32_t>{50001, 50002, 50003, 50004}));
    // The stored options 4 | 8 lose the active bit and keep 8. The second formula was not active,
    // so its 16 stays as it is.
    EXPECT_EQ(FormulaOptions(*copy, 0), 8);
    EXPECT_EQ(FormulaOptions(*copy, 1), 16);
    // The source must come through untouched, both in its formula options and in its ids.
    EXPECT_EQ(FormulaOptions(*root, 0), 4 | 8);
    EXPECT_EQ(ParameterIdsOf(*root), (std::vector<uint32_t>{1, 2, 1, 2}));
    // The GUID is kept although the parameter ids are new.
    EXPECT_EQ(copy->GUID(), root->GUID());
    // PRB already exists in the destination with CHE and CHS; the copied data types are appended
    // to its list.
    EXPECT_EQ(destination->InvTypes()->FindInvType(u"PRB"_s)->DataTypes()->Text(),
              u"CHE\r\nCHS\r\nROO\r\nSB1\r\nSB2\r\n"_s);

    // A second copy follows the highest id of the description; a reduced one keeps the selection.
    const auto selected = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // SB2 has the parameters SB2A and SB2B. Selecting only the second by its name must leave SB2A
    // out of the copy.
    selected->AddDoubleFieldDef(u"SB2B"_s, QString());
    // Into a group of sub data types of GWS.
    TWClass_MeasurementDataTypeGroup* group = destination->DATATYPE_ROOT_FindDataType(u"GWS"_s)
                                                  ->MeasurementDataTypeGroups()
                                                  ->AddClassToCollection<TWClass_MeasurementDataTypeGroup>();
    TWClass_MeasurementDataType* reduced =
        destination->DATATYPE_COMPLEX_AddDataType(*group->MeasurementDataTypes(), *source, selected.get(),
                                                  *source->DATATYPE_COMPLEX_FindDataType(u"SB2"_s));
    EXPECT_EQ(ParameterNamesOf(*reduced), QStringList{u"SB2B"_s});
    // The first copy used the ids up to 50004, so this one goes on with 50005.
    EXPECT_EQ(ParameterIdsOf(*reduced), std::vector<uint32_t>{50005});
    // The copy was put into a group's collection, and its parent is the data type that holds this
    // group.
    EXPECT_EQ(reduced->INFO_GetParentDataType()->Descriptor(), u"GWS"_s);
}

// Destination GWS: group GW (GWDEPTH 1, GWLEVEL 2, counters 1 and 7). Source GWS: GW (GWDEPTH,
// GWTEMP with counter 7, GWCOND with counter 9), NEW (NEWA), and GWSALT in the group XX that
// exists nowhere.
struct TExtendFixture
{
    TExtendFixture()
    {
        destination = SampleDescription();
        target = destination->DATATYPE_ROOT_FindDataType(u"GWS"_s);
        // Gives GWLEVEL the same counter as the source's GWTEMP, so that extending meets a counter
        // that is already taken.
        target->MESPARAM_DATTYPE_FindFieldDef(u"GWLEVEL"_s)->SetField_Cnt(7);
        source = SampleDescription();
        from = source->DATATYPE_ROOT_FindDataType(u"GWS"_s);
        TWClass_MeasurementParameterGroup* gw = from->MeasurementParameterGroups()->Group(0);
        // The destination now has a parameter that the source lacks; extending must keep it.
        from->MeasurementParameterGroups()->MESPARAM_DeleteParamByFieldName(u"GWLEVEL"_s);
        AddParameter(*gw, u"GWTEMP"_s, 3)->SetField_Cnt(7);
        AddParameter(*gw, u"GWCOND"_s, 4)->SetField_Cnt(9);
        TWClass_MeasurementParameterGroup* added = AddGroup(*from, u"NEW"_s, u"New group"_s);
        AddParameter(*added, u"NEWA"_s, 5)->SetField_Cnt(3);
        // The field lies in the collection of GW but names the group XX. The name decides, so the
        // field finds no group to go to.
        AddParameter(*gw, u"GWSALT"_s, 6)->SetField_Grp(u"XX"_s);
    }
    std::unique_ptr<TWClass_MeasurementDescription> destination;
    std::unique_ptr<TWClass_MeasurementDescription> source;
    // These two point into the descriptions above, which own the data types, so they are valid
    // only as long as the fixture lives.
    TWClass_MeasurementDataType* target = nullptr;
    TWClass_MeasurementDataType* from = nullptr;
};

TEST(MeasurementTransfer, ExtendingAddsTheMissingParametersInTheirGroups)
{
    TExtendFixture f;
    // Read before the call, because the ids of the added parameters are counted on from here.
    const uint32_t highest = f.destination->COMPLEX_PARAMID_GetLast();
    const auto added = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    f.destination->DATATYPE_COMPLEX_ExtendDataType(*f.from, *f.target, added.get(), nullptr);
    // GWDEPTH is not doubled, GWLEVEL stays although the source lacks it, and GWSALT is left out
    // because no group XX exists.
    EXPECT_EQ(ParameterNamesOf(*f.target),
              (QStringList{u"GWDEPTH"_s, u"GWLEVEL"_s, u"GWTEMP"_s, u"GWCOND"_s, u"NEWA"_s}));
    // The list passed in receives just the added parameters, in the order of adding.
    EXPECT_EQ(added->GetCollectionPropertyNames(TWClass_FieldDef::PropField_Name),
              (QStringList{u"GWTEMP"_s, u"GWCOND"_s, u"NEWA"_s}));
    const TWClass_MeasurementParameterGroups* groups = f.target->MeasurementParameterGroups();
    ASSERT_EQ(groups->Count(), 2);
    EXPECT_EQ(groups->Group(1)->Descriptor(), u"NEW"_s);
    EXPECT_EQ(groups->Group(1)->DisplayNameCLDefault(), u"New group"_s);
    // The group NEW arrives with its display name and holds NEWA once: copying the group and
    // adding the parameter must not both bring it in.
    EXPECT_EQ(groups->Group(1)->ParamDefs()->Count(), 1);
    // Counters: 7 into a group topped at 7 gives 8; 9 gives 10; alone in a copied group 3 gives 4.
    EXPECT_EQ(f.target->MESPARAM_DATTYPE_FindFieldDef(u"GWTEMP"_s)->Field_Cnt(), 8);
    EXPECT_EQ(f.target->MESPARAM_DATTYPE_FindFieldDef(u"GWCOND"_s)->Field_Cnt(), 10);
    EXPECT_EQ(f.target->MESPARAM_DATTYPE_FindFieldDef(u"NEWA"_s)->Field_Cnt(), 4);
    // The existing parameters keep their ids 1 and 2; the three new ones follow the highest id of
    // the whole description, not that of this data type.
    EXPECT_EQ(ParameterIdsOf(*f.target),
              (std::vector<uint32_t>{1, 2, highest + 1, highest + 2, highest + 3}));
    // The reported fields carry the ids given in the destination, not those of the source.
    EXPECT_EQ(added->FieldDef(2)->Param_ID(), highest + 3);

    // With a selection only the selected fields are candidates.
    TExtendFixture g;
    const auto selected = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    selected->AddClassCopyToCollection(g.from->MESPARAM_DATTYPE_FindFieldDef(u"GWCOND"_s));
    selected->AddClassCopyToCollection(g.from->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s));
    // The list of added fields may be null. GWDEPTH is selected but already there, so only GWCOND
    // is added, while GWTEMP and NEWA stay out as not selected.
    g.destination->DATATYPE_COMPLEX_ExtendDataType(*g.from, *g.target, nullptr, selected.get());
    EXPECT_EQ(ParameterNamesOf(*g.target), (QStringList{u"GWDEPTH"_s, u"GWLEVEL"_s, u"GWCOND"_s}));
}

// Merges a package's CHE into the system's CHE, with additions at each level: parameters, members
// of a known group, a new group and an investigation type.
TEST(MeasurementTransfer, MergingAddsAndNeverRemoves)
{
    auto system = SampleDescription();
    TWClass_MeasurementDataType* che = system->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    // A parameter that only the system has; the merge must leave it in place.
    AddParameter(*che->MeasurementParameterGroups()->Group(0), u"OWNONLY"_s, 2);
    auto package = SampleDescription();
    TWClass_MeasurementDataType* packageChe = package->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    // The same group of sub data types (its GUID), with one more member; a new group.
    packageChe->MeasurementDataTypeGroups()->Group(0)->SetGUID(
        che->MeasurementDataTypeGroups()->Group(0)->GUID());
    // CHS exists on both sides, so this checks that the merge also goes down into sub data types
    // that are already there.
    AddParameter(*package->DATATYPE_COMPLEX_FindDataType(u"CHS"_s)->MeasurementParameterGroups()->Group(0),
                 u"K"_s, 2);
    AddSubDataType(*packageChe, u"Details"_s, u"CHT"_s, u"More details"_s);
    AddSubDataType(*packageChe, u"Other"_s, u"CHO"_s, u"Other details"_s);
    AddParameter(*packageChe->MeasurementParameterGroups()->Group(0), u"PH2"_s, 3);
    AddInvType(*package, u"LAB"_s, 3, {u"CHE"_s});

    system->DESCRIPTION_COMPLEX_UpdateDataType(*package, *packageChe, *che);
    EXPECT_EQ(ParameterNamesOf(*che), (QStringList{u"PH"_s, u"OWNONLY"_s, u"PH2"_s}));
    EXPECT_EQ(ComplexOf(*che), (QStringList{u"CHE"_s, u"CHS"_s, u"CHT"_s, u"CHO"_s}));
    EXPECT_EQ(ParameterNamesOf(*system->DATATYPE_COMPLEX_FindDataType(u"CHS"_s)),
              (QStringList{u"NA"_s, u"K"_s}));
    // The group with the shared GUID was recognised and filled up, and only "Other" came in as a
    // new one.
    EXPECT_EQ(che->MeasurementDataTypeGroups()->Count(), 2);
    // The package gives LAB only CHE, but the system lists the sub data types with it, including
    // the two that the merge has just added.
    EXPECT_EQ(system->InvTypes()->FindInvType(u"LAB"_s)->DataTypes()->Text(),
              u"CHE\r\nCHS\r\nCHT\r\nCHO\r\n"_s);
}

TEST(MeasurementTransfer, TheEmptyDataTypeOfSampleImportsComesAndGoes)
{
    auto description = SampleDescription();
    // One call creates both the data type $SI and the investigation type SMP that refers to it.
    description->DATATYPE_AddEmptyDataTypeSampleImport(u"SMP"_s);
    const TWClass_MeasurementDataType* empty = description->DATATYPE_ROOT_FindDataType(u"$SI"_s);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->DisplayNameCLDefault(), LocalizedString(6133));
    EXPECT_EQ(empty->Options(), (1u << 5) | (1u << 6));
    EXPECT_EQ(empty->MeasurementParameterGroups()->Count(), 0);
    EXPECT_EQ(description->InvTypes()->FindInvType(u"SMP"_s)->DataTypes()->Text(), u"$SI\r\n"_s);
    EXPECT_TRUE(description->DATATYPE_COMPLEX_DeleteDataType(u"$SI"_s));
    // SMP held nothing but $SI, so it goes together with its last data type.
    EXPECT_EQ(description->InvTypes()->FindInvType(u"SMP"_s), nullptr);

    // An existing investigation type (any case) takes it beside its own data types.
    description->DATATYPE_AddEmptyDataTypeSampleImport(u"prb"_s);
    EXPECT_EQ(description->InvTypes()->FindInvType(u"PRB"_s)->DataTypes()->Text(),
              u"CHE\r\nCHS\r\n$SI\r\n"_s);
    description->DATATYPE_COMPLEX_DeleteDataType(u"$SI"_s);
    // PRB still has data types of its own; only $SI is taken out of its list.
    EXPECT_EQ(description->InvTypes()->FindInvType(u"PRB"_s)->DataTypes()->Text(), u"CHE\r\nCHS\r\n"_s);
}

TEST(MeasurementTransfer, OneInvestigationTypeAndOneObjectType)
{
    auto source = SampleDescription();
    auto reduced = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    // An empty investigation type selects nothing; it does not stand for all of them.
    reduced->API_AddMeasurementDescription(QString(), *source);
    EXPECT_EQ(reduced->InvTypes()->Count(), 0);
    // The name is matched ignoring case, so "prb" finds PRB and brings only the data types listed
    // there.
    reduced->API_AddMeasurementDescription(u"prb"_s, *source);
    EXPECT_EQ(reduced->InvTypes()->Count(), 1);
    ASSERT_EQ(reduced->DataTypes()->Count(), 1);
    EXPECT_EQ(ComplexOf(*reduced->DataTypes()->DataType(0)), (QStringList{u"CHE"_s, u"CHS"_s}));
    // The ids come over unchanged.
    EXPECT_EQ(ParameterIdsOf(*reduced->DataTypes()->DataType(0)), (std::vector<uint32_t>{1, 1}));
    // An unknown investigation type is passed over without an error and leaves what was added
    // before.
    reduced->API_AddMeasurementDescription(u"XYZ"_s, *source);
    EXPECT_EQ(reduced->InvTypes()->Count(), 1);
}

// Holds the global configuration for the length of a scope, so that it is freed even when a test
// ends early. Copying is deleted because every copy would free the configuration once more.
class TConfigurationScope
{
public:
    explicit TConfigurationScope(const QString& programData)
    {
        CreateConfiguration({QString(), programData, false, QString()});
    }
    ~TConfigurationScope() { FreeConfiguration(); }
    TConfigurationScope(const TConfigurationScope&) = delete;
    TConfigurationScope& operator=(const TConfigurationScope&) = delete;
};

// A system description saved in a temporary library folder, and a database description with one
// data type of its own, DBT. Saved keeps the bytes of the stored file as the reference for tests
// in which nothing may change.
struct TSystemLibrary
{
    TSystemLibrary() : Configuration(Dir.path())
    {
        QDir(Dir.path()).mkpath(u"SYSLIB"_s);
        // The slash at the end is needed, because file names are simply appended to Folder.
        Folder = Dir.filePath(u"SYSLIB/"_s);
        System = SampleDescription();
        System->DESCRIPTION_AddSystemDataTypes();
        System->DESCRIPTION_SaveToFolder(Folder);
        Saved = ReadFileBytes(Folder + u"INVDEF.SYS"_s);
        Database = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        Database->DescriptionType = mesdest_DBDefault;
        TWClass_MeasurementDataType* own = AddDataType(*Database->DataTypes(), u"DBT"_s, u"Database type"_s);
        AddParameter(*AddGroup(*own, u"D"_s), u"D1"_s, 1);
        // The system's BOH lists GWS, so adding DBT has to join two lists under one investigation
        // type.
        AddInvType(*Database, u"BOH"_s, 1, {u"DBT"_s});
    }
    // The order of these members matters: Configuration is built from the path of Dir and so must
    // come after it. On destruction the descriptions go first, then the configuration, and the
    // folder last.
    QTemporaryDir Dir;
    TConfigurationScope Configuration;
    QString Folder;
    std::unique_ptr<TWClass_MeasurementDescription> System;
    std::unique_ptr<TWClass_MeasurementDescription> Database;
    QByteArray Saved;
};

TEST(MeasurementTransfer, ADatabasesDataTypeJoinsTheSystemConfiguration)
{
    TSystemLibrary library;
    library.System->DATATYPE_COMPLEX_AddToSystemConfiguration(
        *library.Database, *library.Database->DATATYPE_ROOT_FindDataType(u"DBT"_s));
    EXPECT_NE(library.System->DATATYPE_ROOT_FindDataType(u"DBT"_s), nullptr);
    // Loading into a new description shows that the call has written the file itself; the test
    // does not save.
    auto reloaded = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    reloaded->DESCRIPTION_LoadFromFolder(library.Folder);
    EXPECT_NE(reloaded->DATATYPE_ROOT_FindDataType(u"DBT"_s), nullptr);
    EXPECT_EQ(reloaded->InvTypes()->FindInvType(u"BOH"_s)->DataTypes()->Text(), u"GWS\r\nDBT\r\n"_s);
}

TEST(MeasurementTransfer, AFailedSaveLeavesTheSystemConfigurationAsItWas)
{
    // The test relies on a write that fails for lack of permission, which does not happen for a
    // user with administrative rights.
    BORLEX_REQUIRE_ORDINARY_USER();
    TSystemLibrary library;
    {
        // The folder can be read and entered but not written. The block ends before the
        // description is saved again below, which needs a writable folder.
        TPermissionsScope readOnly(library.Folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_THROW(library.System->DATATYPE_COMPLEX_AddToSystemConfiguration(
                         *library.Database, *library.Database->DATATYPE_ROOT_FindDataType(u"DBT"_s)),
                     EBorlexError);
    }
    // The data type must be gone from memory too, otherwise the next successful save would write
    // it after all.
    EXPECT_EQ(library.System->DATATYPE_ROOT_FindDataType(u"DBT"_s), nullptr);
    EXPECT_EQ(ReadFileBytes(library.Folder + u"INVDEF.SYS"_s), library.Saved);
    // Saved again, the description writes what it wrote before (the built-in G78, made anew at
    // every save, is never written).
    library.System->DESCRIPTION_SaveToFolder(library.Folder);
    EXPECT_EQ(ReadFileBytes(library.Folder + u"INVDEF.SYS"_s), library.Saved);
}

TEST(MeasurementTransfer, WithoutASystemLibraryFolderNothingIsAdded)
{
    TSystemLibrary library;
    QDir(library.Folder).removeRecursively();
    // Taken after the folder is removed and before the call, so that the comparison below covers
    // the whole description and not just DBT.
    const QByteArray before = library.System->SaveToBytes();
    // The missing folder is reported as an error of its own and is not created on the way.
    EXPECT_EQ(ErrorNumberOf([&] {
                  library.System->DATATYPE_COMPLEX_AddToSystemConfiguration(
                      *library.Database, *library.Database->DATATYPE_ROOT_FindDataType(u"DBT"_s));
              }),
              8212);
    EXPECT_EQ(library.System->SaveToBytes(), before);
}

TEST(MeasurementTransfer, APackageUpdatesTheSystemDescription)
{
    TSystemLibrary library;
    auto package = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    TWClass_MeasurementDataType* gws = AddDataType(*package->DataTypes(), u"GWS"_s, u"Levels"_s);
    // The package's GWS has only GWTEMP. The update must add it to the system's GWS without
    // dropping GWDEPTH and GWLEVEL.
    AddParameter(*AddGroup(*gws, u"GW"_s), u"GWTEMP"_s, 1);
    TWClass_MeasurementDataType* fresh = AddDataType(*package->DataTypes(), u"NEW"_s, u"New"_s);
    AddParameter(*AddGroup(*fresh, u"N"_s), u"N1"_s, 1);
    AddInvType(*package, u"BOH"_s, 1, {u"GWS"_s, u"NEW"_s});
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    // No field in this package uses a dictionary, so null is passed for the package's
    // registration.
    library.System->DESCRIPTION_SYSTEM_Update(*package, nullptr, library.Folder, library.Dir.path(),
                                              *registration);
    EXPECT_EQ(ParameterNamesOf(*library.System->DATATYPE_ROOT_FindDataType(u"GWS"_s)),
              (QStringList{u"GWDEPTH"_s, u"GWLEVEL"_s, u"GWTEMP"_s}));
    EXPECT_NE(library.System->DATATYPE_ROOT_FindDataType(u"NEW"_s), nullptr);
    // The package does not contain G78; a data type that it does not mention stays in the system.
    EXPECT_NE(library.System->DATATYPE_ROOT_FindDataType(u"G78"_s), nullptr);
    // Both sides list GWS under BOH, and it appears once in the result.
    EXPECT_EQ(library.System->InvTypes()->FindInvType(u"BOH"_s)->DataTypes()->Text(), u"GWS\r\nNEW\r\n"_s);
    // Its children belong to it, not to the copy it merged into.
    EXPECT_EQ(library.System->DATATYPE_ROOT_FindDataType(u"NEW"_s)->HoldingDescription(),
              library.System.get());
}

// A descriptor may not be a root on one side and a sub data type on the other. Both directions are
// tried, and each has its own error number.
TEST(MeasurementTransfer, ARootAndASubDataTypeOfOneDescriptorRefuseTheUpdate)
{
    struct Case
    {
        const char* Name;
        bool PackageSubIsSystemRoot;
        uint16_t Expected;
    };
    // In the sample system GWS is a root and CHS a sub data type of CHE; the package uses each of
    // them the other way round.
    const Case cases[] = {{"package sub data type is a system root", true, 8773},
                          {"package root is a system sub data type", false, 8772}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSystemLibrary library;
        auto package = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        TWClass_MeasurementDataType* root = AddDataType(*package->DataTypes(), u"PKG"_s, u"Package"_s);
        if (c.PackageSubIsSystemRoot)
            AddSubDataType(*root, u"Parts"_s, u"GWS"_s, u"Levels"_s);
        else
            AddDataType(*package->DataTypes(), u"CHS"_s, u"Chemistry details"_s);
        auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        try {
            library.System->DESCRIPTION_SYSTEM_Update(*package, nullptr, library.Folder, library.Dir.path(),
                                                      *registration);
            // Reached only if the update did not throw; without this line the test would pass
            // silently in that case.
            ADD_FAILURE() << "no error";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Expected);
            // The first message has to name the descriptor in conflict, in square brackets: [GWS]
            // or [CHS].
            EXPECT_TRUE(e.Errors().constFirst().contains(
                u"["_s + (c.PackageSubIsSystemRoot ? u"GWS"_s : u"CHS"_s) + u']'));
        }
        // In the second case PKG has no conflict of its own, yet it is not added either: the
        // package is refused as a whole.
        EXPECT_EQ(library.System->DATATYPE_ROOT_FindDataType(u"PKG"_s), nullptr);
        // Saving again shows that no trace of the package is left in memory that would reach the
        // file later.
        library.System->DESCRIPTION_SaveToFolder(library.Folder);
        EXPECT_EQ(ReadFileBytes(library.Folder + u"INVDEF.SYS"_s), library.Saved);
    }
}

TEST(MeasurementTransfer, AFailedDictionaryCopyLeavesTheSystemDescription)
{
    TSystemLibrary library;
    auto package = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    TWClass_MeasurementDataType* fresh = AddDataType(*package->DataTypes(), u"NEW"_s, u"New"_s);
    TWClass_FieldDef* coded = AddParameter(*AddGroup(*fresh, u"N"_s), u"CODE"_s, 1, u"C"_s);
    // The field refers to a dictionary, so unlike in the tests above the update also has
    // dictionaries to deal with, and a registration is passed for the package.
    coded->SetField_Dic(u"NEWDIC"_s);
    AddInvType(*package, u"BOH"_s, 1, {u"NEW"_s});
    const QByteArray before = library.System->SaveToBytes();
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    // The registration cannot be written into a folder that does not exist.
    EXPECT_THROW(library.System->DESCRIPTION_SYSTEM_Update(*package, registration.get(),
                                                           library.Dir.filePath(u"missing/"_s),
                                                           library.Dir.path(), *registration),
                 EBorlexError);
    // Compares all the bytes, so an investigation type changed halfway would be noticed as well as
    // the data type checked next.
    EXPECT_EQ(library.System->SaveToBytes(), before);
    EXPECT_EQ(library.System->DATATYPE_ROOT_FindDataType(u"NEW"_s), nullptr);
}

TEST(MeasurementBadInput, APackageHoldingADescriptorTwiceIsRefused)
{
    // Both cases share one library. This works because a refused package leaves it as it was,
    // which the end of each round checks.
    TSystemLibrary library;
    struct Case
    {
        const char* Name;
        std::function<void(TWClass_MeasurementDescription&)> Build;
    };
    const std::vector<Case> cases = {
        {"two roots",
         [](TWClass_MeasurementDescription& package) {
             AddDataType(*package.DataTypes(), u"NEW"_s, u"New"_s);
             AddDataType(*package.DataTypes(), u"NEW"_s, u"New again"_s);
         }},
        {"a root and a sub data type",
         [](TWClass_MeasurementDescription& package) {
             TWClass_MeasurementDataType* root = AddDataType(*package.DataTypes(), u"NEW"_s, u"New"_s);
             // The lower case is deliberate: "new" and "NEW" count as the same descriptor.
             AddSubDataType(*root, u"Parts"_s, u"new"_s, u"New part"_s);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto package = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        c.Build(*package);
        auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        try {
            library.System->DESCRIPTION_SYSTEM_Update(*package, nullptr, library.Folder, library.Dir.path(),
                                                      *registration);
            ADD_FAILURE() << "no error";
        } catch (const EBorlexError& e) {
            // The error carries its own number, and the last of its messages gives the reason,
            // which is text 6834.
            EXPECT_EQ(e.WDError(), 6819);
            EXPECT_EQ(e.Errors().constLast(), LocalizedString(6834));
        }
        library.System->DESCRIPTION_SaveToFolder(library.Folder);
        EXPECT_EQ(ReadFileBytes(library.Folder + u"INVDEF.SYS"_s), library.Saved);
    }
}

TEST(MeasurementBadInput, RelationRowsInACircleOrOfAMissingRootChangeNothing)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_DBDefault;
    for (const QString& descriptor : {u"ROO"_s, u"SUB"_s})
        AddDataType(*description->DataTypes(), descriptor, descriptor);
    // Fills a new record by column position. The rows below give their own number first and that
    // of their parent second, with 0 for a root; the last two values are the descriptor and the
    // root it belongs to.
    const auto addRow = [](TWClass_Table& table, const QStringList& values) {
        TWClass_Record* record = table.AppendRecord();
        for (qsizetype i = 0; i < values.size(); ++i)
            record->SetValue(i, values.at(i));
    };
    std::unique_ptr<TWClass_Table> relations = TWClass_Table::CreateFromSystemStructure(u"DATRELAT"_s);
    // A root that the description lacks, with its group and member.
    addRow(*relations, {u"1"_s, u"0"_s, u"1"_s, u"1"_s, u"MIS"_s, u"MIS"_s});
    addRow(*relations, {u"2"_s, u"1"_s, u"1"_s, u"2"_s, u"G"_s, u"MIS"_s});
    addRow(*relations, {u"3"_s, u"2"_s, u"1"_s, u"3"_s, u"SUB"_s, u"MIS"_s});
    // ROO's group holds SUB, whose group holds ROO again, and a group row that is its own parent.
    addRow(*relations, {u"4"_s, u"0"_s, u"1"_s, u"1"_s, u"ROO"_s, u"ROO"_s});
    addRow(*relations, {u"5"_s, u"4"_s, u"1"_s, u"2"_s, u"G"_s, u"ROO"_s});
    addRow(*relations, {u"6"_s, u"5"_s, u"1"_s, u"3"_s, u"SUB"_s, u"ROO"_s});
    addRow(*relations, {u"7"_s, u"6"_s, u"1"_s, u"2"_s, u"H"_s, u"ROO"_s});
    addRow(*relations, {u"8"_s, u"7"_s, u"1"_s, u"3"_s, u"ROO"_s, u"ROO"_s});
    addRow(*relations, {u"9"_s, u"9"_s, u"1"_s, u"2"_s, u"SELF"_s, u"ROO"_s});
    // Each parent chain must come to an end here, although row 8 leads back to ROO and row 9 names
    // itself as its parent.
    description->DESCRIPTION_COMPLEX_BuildStructure(*relations);
    // SUB began as a root of its own and has moved under ROO, so one root is left. MIS was not
    // created from its rows.
    ASSERT_EQ(description->DataTypes()->Count(), 1);
    // The circle is cut where ROO would appear a second time below itself.
    EXPECT_EQ(ComplexOf(*description->DataTypes()->DataType(0)), (QStringList{u"ROO"_s, u"SUB"_s}));
    EXPECT_NO_THROW(description->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs());
}

TEST(MeasurementModelChange, WithoutTheDialogTheModelStays)
{
    auto description = SampleDescription();
    TWClass_MeasurementDataType* gws = description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    // Switches the model only when the question is answered with yes, in the way a caller of
    // AskDataTypeModelChange would.
    const auto askAndSwitch = [&](uint16_t mode) {
        if (AskDataTypeModelChange(mode, *gws))
            gws->TABLE_SetLDM();
    };
    // No dialog is installed yet, so the answer is no and the data type keeps the model it has.
    askAndSwitch(7982);
    EXPECT_TRUE(gws->Option_SDM());

    TW_FakeMeasurementDialogs dialogs;
    {
        // Installs the fake dialogs for this block only. They record the question and answer yes,
        // so the switch goes through.
        TW_FakeMeasurementDialogs::TScope scope(dialogs);
        askAndSwitch(6293);
    }
    // Just one question is recorded, since the first call was made before the fake was in place.
    ASSERT_EQ(dialogs.Questions.size(), 1u);
    EXPECT_EQ(dialogs.Questions.front().Mode, 6293);
    EXPECT_EQ(dialogs.Questions.front().DataType, u"GWS"_s);
    EXPECT_TRUE(gws->Option_LDM());
    // The scope put the quiet default back.
    EXPECT_FALSE(AskDataTypeModelChange(6292, *gws));
}

} // namespace DataTypeTransferTest
