/*
 * Exercises how a measurement description keeps its data types, its investigation types and the
 * lists between them in step, and how the same objects behave in the system and in a database.
 * Most cases start from SampleDescription, where the root GWS is listed under BOH, and the root
 * CHE with its sub data type CHS under PRB. A description becomes a database's by setting
 * DescriptionType, and in the tests of the user interface ParentDatabase as well. The system
 * description is global state, so a case that sets it clears it again at its end. The last group
 * of tests installs and loads the default system library before each case and frees it afterwards.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"
#include "TW_FakeViewHandlers.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TWFrame_MeasurementDataTypeDB.h"
#include "measurements/model/TWFrame_MeasurementDataTypesDB.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypeLoadOptions.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesPrograms.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace MeasurementListsTest {

// Gives the listed descriptors as one text in list order, each closed by CR LF, so a single
// comparison covers content, order and duplicates. The "(missing)" text keeps an absent
// investigation type apart from one with an empty list, and avoids reading through a null pointer.
QString ListedDataTypes(const TWClass_MeasurementDescription& description, const QString& invType)
{
    const TWClass_MeasurementInvType* found = description.InvTypes()->FindInvType(invType);
    return found ? found->DataTypes()->Text() : u"(missing)"_s;
}

// --- Investigation types ------------------------------------------------------------------------

TEST(MeasurementInvTypes, RegistrationTypesTheirTablesAndImages)
{
    // One row: the options number given to a new investigation type and the three values that must
    // follow from it.
    struct Case
    {
        uint32_t Options;
        TMesPointRegType RegType;
        int32_t TableType;
        int32_t Image;
    };
    // Options 1 to 3 select a registration type; for example 2 gives mprt_FilReg, table type 8 and
    // image 41. Both 0 and 7 lie outside that range and must fall back to mprt_Unknown, table type
    // 0 and image 420.
    const Case cases[] = {
        {1, mprt_LocReg, 1, 97},   {2, mprt_FilReg, 8, 41},   {3, mprt_PrbReg, 9, 77},
        {0, mprt_Unknown, 0, 420}, {7, mprt_Unknown, 0, 420},
    };
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Options);
        // The option number becomes part of the descriptor, X01 or X07 for instance, because the
        // rows share one description. With equal descriptors the look-up by name below could
        // return the type of an earlier row.
        TWClass_MeasurementInvType* invType =
            AddInvType(*description, u"X0"_s + QString::number(c.Options), c.Options, {});
        EXPECT_EQ(invType->GetRegTyp(), c.RegType);
        // This goes through the list by descriptor, not through the object in hand. The lower-case
        // spelling also shows that the look-up ignores case.
        EXPECT_EQ(description->InvTypes()->GetRegTabType(invType->Descriptor().toLower()), c.TableType);
        EXPECT_EQ(invType->ClassImageIndex(), c.Image);
    }
    // An unknown descriptor is an ordinary answer for these queries: they return the neutral value
    // of their type and do not fail.
    EXPECT_EQ(description->InvTypes()->GetRegType(u"XYZ"_s), mprt_Unknown);
    EXPECT_EQ(description->InvTypes()->GetRegTabType(u"XYZ"_s), 0);
    EXPECT_EQ(description->InvTypes()->GetInvTypeName(u"XYZ"_s), QString());
    EXPECT_FALSE(description->InvTypes()->InvTypeHasDataType(u"XYZ"_s, u"GWS"_s));
}

// The source decides which investigation types take the data type, while the members written into
// the lists come from the complex, that is the root together with its sub data types. The source's
// lists name NEW but never NSB, so NSB in the results can only come from the complex.
TEST(MeasurementInvTypes, AnAddedDataTypeTakesTheSourcesInvestigationTypes)
{
    auto source = SampleDescription();
    TWClass_MeasurementDataType* sourceNew = AddDataType(*source->DataTypes(), u"NEW"_s, u"New"_s);
    AddSubDataType(*sourceNew, u"Parts"_s, u"NSB"_s, u"New part"_s);
    // FIL exists only in the source and lists a data type the target does not know.
    AddInvType(*source, u"FIL"_s, 2, {u"ZZZ"_s, u"NEW"_s, u"GWS"_s});
    // BOH exists on both sides. Listing NEW in the source's BOH is what makes the target's BOH
    // take it over.
    source->InvTypes()->FindInvType(u"BOH"_s)->DataTypes()->AddString(u"NEW"_s);

    auto target = SampleDescription();
    // The complex has to stand in the target before the update, since entries the target does not
    // hold are dropped from the lists.
    TWClass_MeasurementDataType* added = AddDataType(*target->DataTypes(), u"NEW"_s, u"New"_s);
    AddSubDataType(*added, u"Parts"_s, u"NSB"_s, u"New part"_s);
    target->DATATYPE_COMPLEX_UpdateInvTypes(*source, *added);

    EXPECT_EQ(ListedDataTypes(*target, u"BOH"_s), u"GWS\r\nNEW\r\nNSB\r\n"_s);
    // FIL is new to the target and starts from the source's list ZZZ, NEW, GWS. ZZZ is unknown
    // here and falls out, the order of the rest stays, and the sub data type NSB is appended.
    EXPECT_EQ(ListedDataTypes(*target, u"FIL"_s), u"NEW\r\nGWS\r\nNSB\r\n"_s);
    EXPECT_EQ(target->InvTypes()->FindInvType(u"FIL"_s)->GetRegTyp(), mprt_FilReg);
    // An investigation type of the source that does not list the data type is not copied.
    EXPECT_EQ(ListedDataTypes(*target, u"PRB"_s), u"CHE\r\nCHS\r\n"_s);
    // BOH and PRB were there before and FIL came with the update.
    EXPECT_EQ(target->InvTypes()->Count(), 3);
}

// Covers three ways in which a list changes: cleaning out unknown descriptors, adding or deleting
// a complex through its root, and collecting the data types of several investigation types.
TEST(MeasurementInvTypes, ListsKeepOnlyWhatTheDescriptionHolds)
{
    auto description = SampleDescription();
    // XXX is the only entry and no data type has that descriptor, so cleaning leaves OLD empty.
    // PRB gets an unknown entry next to known ones for comparison.
    AddInvType(*description, u"OLD"_s, 1, {u"XXX"_s});
    description->InvTypes()->FindInvType(u"PRB"_s)->DataTypes()->AddString(u"YYY"_s);
    // Outside a description an investigation type knows no data types to drop.
    auto loose = TW_Borlex::CreateRoot<TWClass_MeasurementInvTypes>();
    auto* looseInvType = loose->AddClassToCollection<TWClass_MeasurementInvType>();
    looseInvType->DataTypes()->AddString(u"XXX"_s);
    // With no description above it there is nothing to compare XXX with. The entry must survive,
    // otherwise cleaning a list that stands alone would empty it.
    looseInvType->RemoveUselessDataTypes();
    EXPECT_EQ(looseInvType->DataTypes()->Count(), 1);

    // CheckRelations drops unknown entries and then the investigation types left with none. OLD
    // disappears that way, while PRB loses YYY only and stays.
    description->InvTypes()->CheckRelations();
    EXPECT_EQ(description->InvTypes()->FindInvType(u"OLD"_s), nullptr);
    EXPECT_EQ(ListedDataTypes(*description, u"PRB"_s), u"CHE\r\nCHS\r\n"_s);

    // A whole complex comes and goes with its root.
    TWClass_MeasurementInvType* boh = description->InvTypes()->FindInvType(u"BOH"_s);
    boh->COMPLEX_AddDataType(u"CHE"_s);
    // UNK names no data type of the description, so this call must leave the list as it is.
    boh->COMPLEX_AddDataType(u"UNK"_s);
    // Adding the root CHE brought CHS in behind it, although only CHE was named. The deletion
    // below takes both out again in the same way.
    EXPECT_EQ(boh->DataTypes()->Text(), u"GWS\r\nCHE\r\nCHS\r\n"_s);
    boh->COMPLEX_DeleteDataType(u"CHE"_s);
    EXPECT_EQ(boh->DataTypes()->Text(), u"GWS\r\n"_s);

    // The result list is added to and not cleared, so GWS stays in front and the BOH entry GWS
    // does not appear a second time. The name "prb" is found ignoring case and contributes CHE and
    // CHS; XYZ contributes nothing.
    TBorlexStringList dataTypes;
    dataTypes.Add(u"GWS"_s);
    description->InvTypes()->INVTYPES_GetDatTypesForInvTypes(
        TBorlexStringList(QStringList{u"prb"_s, u"XYZ"_s, u"BOH"_s}), dataTypes);
    EXPECT_EQ(dataTypes.ToQStringList(), (QStringList{u"GWS"_s, u"CHE"_s, u"CHS"_s}));
}

// --- Data type lists and groups -----------------------------------------------------------------

TEST(MeasurementDataTypeLists, ParametersNameTheirOwnGroup)
{
    // The group name stored in a parameter has to agree with the descriptor of the group that
    // holds it. The three parameters cover a difference in case only, a wrong name, and a wrong
    // name in a sub data type.
    auto description = SampleDescription();
    TWClass_MeasurementDataType* gws = description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    TWClass_MeasurementParameterGroup* group = AddGroup(*gws, u"ABC"_s);
    TWClass_FieldDef* sameIgnoringCase = AddParameter(*group, u"P1"_s);
    TWClass_FieldDef* other = AddParameter(*group, u"P2"_s);
    sameIgnoringCase->SetField_Grp(u"abc"_s);
    other->SetField_Grp(u"XYZ"_s);
    // Members of data type groups are not visited.
    TWClass_FieldDef* sub =
        description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s)->MESPARAM_DATTYPE_FindFieldDef(u"NA"_s);
    // This one gets the same wrong name as P2, so its place below a data type group is what
    // explains why it stays unchanged.
    sub->SetField_Grp(u"XYZ"_s);

    // A name that matches apart from case is left as written: "abc" in group ABC stays "abc". XYZ
    // matches nothing and is replaced by the holding group's own descriptor, ABC.
    description->DataTypes()->FIXInvalidFieldDefGroup();
    EXPECT_EQ(sameIgnoringCase->Field_Grp(), u"abc"_s);
    EXPECT_EQ(other->Field_Grp(), u"ABC"_s);
    EXPECT_EQ(sub->Field_Grp(), u"XYZ"_s);
}

// Both descriptions have the same content, so differences in the answers come from the description
// type and the parent database set here. A change to one side's buttons, clipboard, frames or help
// numbers should be checked against the other.
TEST(MeasurementDataTypeLists, ADatabaseListOffersNoEditing)
{
    auto system = SampleDescription();
    auto database = SampleDescription();
    database->DescriptionType = mesdest_DBDefault;
    // The description receives a plain pointer from get(), so this object has to stay in scope
    // while the description is queried. A string list is enough to stand in for an open database.
    auto openDatabase = TW_Borlex::CreateRoot<TWClass_StringList>();
    database->ParentDatabase = openDatabase.get();

    using B = TCollectionFrameButton;
    // One options object serves both calls on purpose. The database list must overwrite the Add
    // and Delete buttons left by the system list, not merely refrain from setting its own.
    TCollectionOptions options;
    system->DataTypes()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameButton, B::tcfbtn_Add | B::tcfbtn_Delete);
    EXPECT_EQ(options.CheckUniqueProperty, TWClass_MeasurementDataType::PropGUID);
    database->DataTypes()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameButton, TCollectionFrameButtons());
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_hidebuttons));

    // The info object is reused as well, alternating between system and database, so a database
    // answer that left the earlier flags standing would be caught.
    TTW_ClipboardInfo info;
    system->DataTypes()->GetClipboardInfo(&TWClass_MeasurementDataType::StaticClass(), info);
    EXPECT_NE(info.ClipboardInfo, TClipInsertOptions());
    database->DataTypes()->GetClipboardInfo(&TWClass_MeasurementDataType::StaticClass(), info);
    EXPECT_EQ(info.ClipboardInfo, TClipInsertOptions());

    // The groups of a system data type copy and paste; those of a database's do not.
    TWClass_MeasurementDataTypeGroup* systemGroup =
        system->DATATYPE_ROOT_FindDataType(u"CHE"_s)->MeasurementDataTypeGroups()->Group(0);
    TWClass_MeasurementDataTypeGroup* databaseGroup =
        database->DATATYPE_ROOT_FindDataType(u"CHE"_s)->MeasurementDataTypeGroups()->Group(0);
    // The group is asked about the list class here. Further down its parent, the list of groups,
    // is asked about the group class, so both levels of the tree are covered.
    systemGroup->GetClipboardInfo(&TWClass_MeasurementDataTypes::StaticClass(), info);
    EXPECT_NE(info.ClipboardInfo, TClipInsertOptions());
    databaseGroup->GetClipboardInfo(&TWClass_MeasurementDataTypes::StaticClass(), info);
    EXPECT_EQ(info.ClipboardInfo, TClipInsertOptions());
    systemGroup->ParentBorlex()->GetClipboardInfo(&TWClass_MeasurementDataTypeGroup::StaticClass(), info);
    EXPECT_NE(info.ClipboardInfo, TClipInsertOptions());
    databaseGroup->ParentBorlex()->GetClipboardInfo(&TWClass_MeasurementDataTypeGroup::StaticClass(), info);
    EXPECT_EQ(info.ClipboardInfo, TClipInsertOptions());

    // Classes are compared by the address of their static class object, which identifies them.
    EXPECT_EQ(&database->DataTypes()->GetFrameClass(nullptr), &TWFrame_MeasurementDataTypesDB::StaticClass());
    EXPECT_NE(&system->DataTypes()->GetFrameClass(nullptr), &TWFrame_MeasurementDataTypesDB::StaticClass());
    EXPECT_EQ(database->DataTypes()->GetHelpClassID(0), 8619);
    EXPECT_EQ(system->DataTypes()->GetHelpClassID(0), 8084);
    const TWClass_MeasurementDataType* databaseGws = database->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    const TWClass_MeasurementDataType* systemGws = system->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    EXPECT_EQ(&databaseGws->GetFrameClass(nullptr), &TWFrame_MeasurementDataTypeDB::StaticClass());
    EXPECT_NE(&systemGws->GetFrameClass(nullptr), &TWFrame_MeasurementDataTypeDB::StaticClass());
    EXPECT_EQ(databaseGws->GetHelpClassID(0), 8627);
    EXPECT_EQ(systemGws->GetHelpClassID(0), 8083);
}

// A new item gets its own GUID when it joins a list, but loading and copying also create items,
// and those must end up with the stored GUID. Otherwise references by GUID would break with each
// load.
TEST(MeasurementDataTypeLists, NewItemsGetAGUIDLoadedAndCopiedOnesKeepTheirs)
{
    auto list = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    TWClass_MeasurementDataType* first = AddDataType(*list, u"ONE"_s, u"One"_s);
    TWClass_MeasurementDataType* second = AddDataType(*list, u"TWO"_s, u"Two"_s);
    EXPECT_FALSE(first->GUID().isEmpty());
    EXPECT_NE(first->GUID(), second->GUID());
    TWClass_MeasurementDataType* sub = AddSubDataType(*first, u"Parts"_s, u"SUB"_s, u"Sub"_s);
    TWClass_MeasurementDataTypeGroup* group = first->MeasurementDataTypeGroups()->Group(0);
    EXPECT_FALSE(group->GUID().isEmpty());
    // The second group is created inside the expectation and stays in the list. It comes after the
    // first, so Group(0) below still means the original one.
    EXPECT_NE(
        group->GUID(),
        first->MeasurementDataTypeGroups()->AddClassToCollection<TWClass_MeasurementDataTypeGroup>()->GUID());
    // Fixed texts replace the generated GUIDs on three levels: root, group and sub data type. If
    // loading generated a new GUID on one of them, the comparison after the round trip would show
    // it.
    group->SetGUID(u"{GROUP}"_s);
    sub->SetGUID(u"{SUB}"_s);
    first->SetGUID(u"{ONE}"_s);

    auto loaded = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    loaded->LoadFromBytes(list->SaveToBytes());
    const TWClass_MeasurementDataType* loadedFirst = loaded->DataType(0);
    EXPECT_EQ(loadedFirst->GUID(), u"{ONE}"_s);
    EXPECT_EQ(loadedFirst->MeasurementDataTypeGroups()->Group(0)->GUID(), u"{GROUP}"_s);
    EXPECT_EQ(loadedFirst->INFO_FindDirectChildDataType(u"SUB"_s)->GUID(), u"{SUB}"_s);

    // The loaded list already holds an item with the GUID {ONE}. The copy keeps that GUID all the
    // same and is not given a new one to make it unique.
    auto* copy = static_cast<TWClass_MeasurementDataType*>(loaded->AddClassCopyToCollection(first));
    EXPECT_EQ(copy->GUID(), u"{ONE}"_s);
}

// The objects below the data type's node, in order.
std::vector<const TW_Borlex*> ChildNodesOf(TWClass_MeasurementDataType& dataType)
{
    // The handler records the nodes in memory. The result holds the objects the nodes stand for,
    // not the nodes, so it stays usable after the handler has gone.
    TW_FakeTreeViewHandler handler;
    dataType.TreeViewUI_AddRootClassTree(&handler);
    std::vector<const TW_Borlex*> children;
    for (const auto& child : handler.Node(dataType.TreeViewUI_TreeNode())->Children)
        children.push_back(child->Data);
    // The data type is still connected to the local handler. The connection has to be cleared
    // before the function returns and destroys it, and also so that the same data type can be
    // shown again later.
    dataType.TreeViewUI_ClearConnection();
    return children;
}

// The expected vectors are compared element by element, so they fix the order of the nodes as well
// as their presence. Inserting a new child node means updating the matching positions here.
TEST(MeasurementDataTypeLists, TheTreeShowsTheSystemsChildrenOnlyInTheSystem)
{
    auto system = SampleDescription();
    TWClass_MeasurementDataType* che = system->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    EXPECT_EQ(ChildNodesOf(*che),
              (std::vector<const TW_Borlex*>{che->MeasurementParameterGroups(), che->LoadOptions(),
                                             che->MesPrograms(), che->CalcFormulas(), che->Plausibilities(),
                                             che->MeasurementDataTypeGroups()}));
    // SetOptions replaces the whole set of bits. With these two set together the load options
    // disappear and the compare lists appear between the programs and the formulas; the case shows
    // their joint effect only.
    che->SetOptions((1u << TWClass_MeasurementDataType::dtopt_ListCompare) |
                    (1u << TWClass_MeasurementDataType::dtopt_WithoutDateTime));
    EXPECT_EQ(ChildNodesOf(*che),
              (std::vector<const TW_Borlex*>{che->MeasurementParameterGroups(), che->MesPrograms(),
                                             che->CompareLists(), che->CalcFormulas(), che->Plausibilities(),
                                             che->MeasurementDataTypeGroups()}));
    // A sub data type has no load options of its own.
    TWClass_MeasurementDataType* chs = system->DATATYPE_COMPLEX_FindDataType(u"CHS"_s);
    // CHS has no sub data types, yet the system shows its groups node. The database case below
    // differs: there GWS, also without any, shows just its parameters.
    EXPECT_EQ(ChildNodesOf(*chs),
              (std::vector<const TW_Borlex*>{chs->MeasurementParameterGroups(), chs->MesPrograms(),
                                             chs->CalcFormulas(), chs->Plausibilities(),
                                             chs->MeasurementDataTypeGroups()}));

    // In a database: the parameters, and the sub data type groups only when there are some.
    auto database = SampleDescription();
    database->DescriptionType = mesdest_DBDefault;
    auto openDatabase = TW_Borlex::CreateRoot<TWClass_StringList>();
    database->ParentDatabase = openDatabase.get();
    TWClass_MeasurementDataType* gws = database->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    EXPECT_EQ(ChildNodesOf(*gws), (std::vector<const TW_Borlex*>{gws->MeasurementParameterGroups()}));
    TWClass_MeasurementDataType* databaseChe = database->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    EXPECT_EQ(ChildNodesOf(*databaseChe),
              (std::vector<const TW_Borlex*>{databaseChe->MeasurementParameterGroups(),
                                             databaseChe->MeasurementDataTypeGroups()}));
}

// --- The description ----------------------------------------------------------------------------

TEST(MeasurementDescriptionChecks, DataTypeConditionsNameDataTypesOfTheDescription)
{
    auto description = SampleDescription();
    // A row gives a condition text, one "type=value" per line, and whether the description meets
    // it.
    struct Case
    {
        const char* Name;
        QString Conditions;
        bool Holds;
    };
    // Only lines of the DatType kind are looked at, and that word is matched ignoring case, as
    // "dattype=CHS" shows. The value must match exactly. One unmet line is enough to fail: with
    // GWS and NEW, GWS is found but NEW is not.
    const Case cases[] = {
        {"no condition", QString(), true},
        {"other condition types only", u"ObjType=XYZ"_s, true},
        {"a root and a sub data type", u"DatType=GWS\r\ndattype=CHS\r\nObjType=XYZ"_s, true},
        {"one of them missing", u"DatType=GWS\r\nDatType=NEW"_s, false},
        {"descriptors compare exactly", u"DatType=gws"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto conditions = TW_Borlex::CreateRoot<TWClass_StringList>();
        conditions->SetText(c.Conditions);
        EXPECT_EQ(description->DESCRIPTION_CheckDataTypeConditions(*conditions), c.Holds);
    }
}

TEST(MeasurementDescriptionChecks, RecordCountsOfTheRoots)
{
    auto description = SampleDescription();
    // In a fresh description no root has a count yet. The function answers whether at least one
    // root is still uncounted, so it stays true after GWS gets 12, because CHE has no count.
    EXPECT_TRUE(description->DATATYPE_ROOT_WithoutRecordCount());
    description->DATATYPE_ROOT_FindDataType(u"GWS"_s)->RecordCount = 12;
    EXPECT_TRUE(description->DATATYPE_ROOT_WithoutRecordCount());
    // Zero is a real count for an empty table. Now both roots are counted and the answer turns
    // false.
    description->DATATYPE_ROOT_FindDataType(u"CHE"_s)->RecordCount = 0;
    // Sub data types are not counted on their own.
    EXPECT_FALSE(description->DATATYPE_ROOT_WithoutRecordCount());
    // The reset writes -1, the value for "not counted", which has to stay distinct from 0.
    description->DESCRIPTION_ROOT_ResetRecordCount();
    EXPECT_EQ(description->DATATYPE_ROOT_FindDataType(u"GWS"_s)->RecordCount, -1);
    EXPECT_TRUE(description->DATATYPE_ROOT_WithoutRecordCount());
}

// Walks through the sources of the answer in turn: the data type itself without a system, then the
// load options of its system counterpart, and last the database's own option for data types
// without a date.
TEST(MeasurementDescriptionChecks, TheTimeLineRulerFollowsTheSystemsLoadOptions)
{
    auto database = SampleDescription();
    database->DescriptionType = mesdest_DBDefault;
    TWClass_MeasurementDataType* gws = database->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    TWClass_MeasurementDataType* chs = database->DATATYPE_COMPLEX_FindDataType(u"CHS"_s);
    // No system counterpart: a root data type with a date supports it.
    EXPECT_TRUE(gws->INFO_SupportsTimeLineRuler());
    EXPECT_FALSE(chs->INFO_SupportsTimeLineRuler());
    // The database's own load options are not read.
    gws->LoadOptions()->SetUseTimeLineRuler(false);
    EXPECT_TRUE(gws->INFO_SupportsTimeLineRuler());

    auto system = SampleDescription();
    system->DATATYPE_ROOT_FindDataType(u"GWS"_s)->LoadOptions()->SetUseTimeLineRuler(false);
    // The move hands the description over to the global system slot, so the local pointer must not
    // be used afterwards. GWS in the database is now judged by the GWS of the system, where the
    // ruler is switched off.
    SetSystemMeasurementDescription(std::move(system));
    EXPECT_FALSE(gws->INFO_SupportsTimeLineRuler());
    EXPECT_TRUE(database->DATATYPE_ROOT_FindDataType(u"CHE"_s)->INFO_SupportsTimeLineRuler());
    // The system's CHE still allows the ruler, but a data type without a date has nothing to put
    // on a time line, so its own option wins.
    database->DATATYPE_ROOT_FindDataType(u"CHE"_s)->SetOption(
        TWClass_MeasurementDataType::dtopt_WithoutDateTime, true);
    EXPECT_FALSE(database->DATATYPE_ROOT_FindDataType(u"CHE"_s)->INFO_SupportsTimeLineRuler());
    // Clears the global slot. A system description left behind would change the results of tests
    // that expect none.
    SetSystemMeasurementDescription(nullptr);
}

TEST(MeasurementDescriptionChecks, InvestigationTypesOfADataType)
{
    auto description = SampleDescription();
    // FIL is added after PRB and also lists CHS, so CHS belongs to two investigation types. The
    // first one in list order, PRB, is the answer when only one is asked for.
    AddInvType(*description, u"FIL"_s, 2, {u"CHS"_s});
    const TWClass_MeasurementDataType* chs = description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s);
    EXPECT_EQ(chs->INFO_FindFirstInvTypeDescriptor(), u"PRB"_s);
    TBorlexStringList list;
    // The entry must be gone afterwards: INVTYPES_GetList clears the list before filling it,
    // unlike INVTYPES_GetDatTypesForInvTypes, which adds to what is there.
    list.Add(u"stale"_s);
    chs->INVTYPES_GetList(list);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"PRB"_s, u"FIL"_s}));
    EXPECT_EQ(description->DATATYPE_ROOT_FindDataType(u"GWS"_s)->DisplayNameUIWithDescriptor(),
              u"Groundwater levels  [GWS]"_s);

    // A time-stamp parameter of a sub data type counts for its whole complex.
    AddParameter(
        *description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s)->MeasurementParameterGroups()->Group(0),
        u"TAKEN"_s, 0, u"S"_s);
    EXPECT_TRUE(description->DATATYPE_ROOT_FindDataType(u"CHE"_s)->INFO_HasTimeStampParameter());
    EXPECT_FALSE(description->DATATYPE_ROOT_FindDataType(u"GWS"_s)->INFO_HasTimeStampParameter());

    // A list without a description above it has no investigation types and no description type.
    // The queries then return an empty text, -1 and mesdest_NotDefined, and do not follow a
    // missing parent.
    auto loose = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    const TWClass_MeasurementDataType* outside = AddDataType(*loose, u"CHS"_s, QString());
    EXPECT_EQ(outside->INFO_FindFirstInvTypeDescriptor(), QString());
    EXPECT_EQ(outside->GetLanguageID(), -1);
    EXPECT_EQ(outside->DescriptionType(), mesdest_NotDefined);
    EXPECT_EQ(outside->GetUserClassName(), LocalizedString(6420));
}

// --- With the default system library ------------------------------------------------------------

class MeasurementObjectTypes : public ::testing::Test
{
protected:
    // The library has to be written to the folder before it can be loaded from there. GoogleTest
    // builds a new fixture for each test, so changes made by one test do not reach the next.
    void SetUp() override
    {
        Folder = Dir.filePath(u"SYSLIB/"_s);
        InstallDefaultSystemLibrary(Folder);
        LoadSystemLibrary(Folder);
    }
    // Runs before the members are destroyed, so the library is freed while its folder still
    // exists.
    void TearDown() override { FreeSystemLibrary(); }

    // Removes the folder and its content when the fixture is destroyed.
    QTemporaryDir Dir;
    QString Folder;
};

TEST_F(MeasurementObjectTypes, DataTypesOfAnObjectType)
{
    // The definitions belong to the loaded library and are held by reference, so they are valid
    // only until TearDown frees it.
    const TWClass_ObjectTypeDefinitions& definitions = *SystemObjectTypeDefinitions();
    const TWClass_MeasurementDescription& system = *SystemMeasurementDescription();
    TBorlexStringList dataTypes;
    // The descriptors come out in a fixed order, with the sub data type L02 right after L01.
    system.DATATYPE_COMPLEX_ObjectTypesDataTypes(definitions, {u"BOREHOLE"_s}, dataTypes);
    EXPECT_EQ(dataTypes.ToQStringList(), (QStringList{u"GWS"_s, u"WAN"_s, u"L01"_s, u"L02"_s, u"G78"_s}));
    // Data types already listed are not added twice.
    system.DATATYPE_COMPLEX_ObjectTypesDataTypes(definitions, {u"BOREHOLE"_s}, dataTypes);
    EXPECT_EQ(dataTypes.Count(), 5);
    // The sub data type L02 is no root.
    EXPECT_EQ(system.DATATYPE_ROOT_ObjectTypesDataTypesCount(definitions, u"BOREHOLE"_s), 4);
    EXPECT_EQ(system.DATATYPE_ROOT_ObjectTypesDataTypesCount(definitions, u"NOSUCHTYPE"_s), 0);

    // A database that holds GWS only counts it alone; listed but missing root data types drop out.
    auto database = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    database->DescriptionType = mesdest_DBDefault;
    AddDataType(*database->DataTypes(), u"GWS"_s, u"Levels"_s);
    // The database has its own BOH list, which names XXX although no such data type exists in it.
    // Only descriptors that are also roots of this description reach the result, so neither XXX
    // nor the system's further data types appear.
    AddInvType(*database, u"BOH"_s, 1, {u"GWS"_s, u"XXX"_s});
    TBorlexStringList roots;
    database->DATATYPE_ROOT_ObjectTypesDataTypes(definitions, {u"BOREHOLE"_s}, roots);
    EXPECT_EQ(roots.ToQStringList(), QStringList{u"GWS"_s});
}

TEST_F(MeasurementObjectTypes, LanguageOfADataTypeComesFromItsFirstInvestigationType)
{
    const TWClass_ObjectTypeDefinitions& definitions = *SystemObjectTypeDefinitions();
    const TWClass_MeasurementDescription& system = *SystemMeasurementDescription();
    // No definitions are passed, and the language is still that of BOH, the investigation type
    // that lists GWS. A descriptor that is not found gives -1.
    EXPECT_EQ(system.DATATYPE_COMPLEX_Language(u"GWS"_s, nullptr),
              definitions.FindInvTypeTranslationID(u"BOH"_s));
    EXPECT_EQ(system.DATATYPE_COMPLEX_Language(u"XXX"_s, nullptr), -1);
    EXPECT_EQ(system.InvTypes()->FindInvType(u"BOH"_s)->GetLanguageID(),
              definitions.FindInvTypeTranslationID(u"BOH"_s));
    // The names of the system's data types are stored as the texts of their language.
    const TWClass_MeasurementDataType* gws = system.DATATYPE_ROOT_FindDataType(u"GWS"_s);
    // The texts are stored per language, so the language of the data type has to be worked out
    // first and then used to read the names, both for the data type and for its parameter group.
    const TResourceLanguage language = system.DATATYPE_COMPLEX_ResourceLanguage(u"GWS"_s, nullptr);
    EXPECT_EQ(gws->DisplayName_LocalizeStrings()->GetString(language), u"Groundwater levels"_s);
    EXPECT_EQ(gws->MeasurementParameterGroups()->Group(0)->DisplayName_LocalizeStrings()->GetString(language),
              u"Groundwater"_s);
}

// The rename takes two steps: the new descriptor goes into the investigation type first, then
// ChangesToTableStructure gets the old one, by which the table can still be found.
TEST_F(MeasurementObjectTypes, ARenamedInvestigationTypeRenamesTheTable)
{
    TWClass_MeasurementDescription& system = *SystemMeasurementDescription();
    TWClass_MeasurementInvType* boh = system.InvTypes()->FindInvType(u"BOH"_s);
    // The pointer is fetched before the rename, since a search for BOH afterwards no longer leads
    // to this table.
    const TWClass_TableStructure* table = SystemObjectTypeDefinitions()->FindInvTypeStructure(u"BOH"_s);
    ASSERT_NE(table, nullptr);
    boh->SetDescriptor(u"BHL"_s);
    boh->ChangesToTableStructure(u"BOH"_s);
    EXPECT_EQ(table->Description()->Tab_InvestigationType(), u"BHL"_s);
    // The other object types' tables of the old investigation type keep it.
    const TWClass_TableStructure* other = SystemObjectTypeDefinitions()->FindInvTypeStructure(u"BOH"_s);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->Description()->Tab_Desc(), table->Description()->Tab_Desc());
    EXPECT_EQ(other->Description()->Tab_InvestigationType(), u"BOH"_s);
}

} // namespace MeasurementListsTest
