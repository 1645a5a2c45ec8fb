/*
 * Checks data types that are nested through groups as one unit: writing them to relation rows and
 * back, and running model, parameter, copy and dictionary operations over the members. Every test
 * starts from the same tree of R, S1, SS and S2, built into a fresh description, so the plain
 * pointers taken from the tree must not outlive that description. Expected lists follow the
 * depth-first order R, S1, SS, S2. The tests share no state, but the steps inside one test build
 * on each other.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "sql/TWDO_DF_ExecuteCommand.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace ComplexDataTypesTest {

// R {G1: [S1 {G2: [SS]}, S2]}, each sub data type with one parameter of its own.
TWClass_MeasurementDataType* BuildComplex(TWClass_MeasurementDataTypes& list)
{
    // The root gets no parameter here, and the test of the operations relies on that.
    TWClass_MeasurementDataType* root = AddDataType(list, u"R"_s, u"Root"_s);
    TWClass_MeasurementDataType* s1 = AddSubDataType(*root, u"G1"_s, u"S1"_s, u"Sub 1"_s);
    AddParameter(*AddGroup(*s1, u"A"_s), u"A1"_s, 3);
    TWClass_MeasurementDataType* ss = AddSubDataType(*s1, u"G2"_s, u"SS"_s, u"Sub of sub 1"_s);
    AddParameter(*AddGroup(*ss, u"B"_s), u"B1"_s, 4, u"C"_s);
    // G1 is named a second time and S2 joins the existing group: the relation rows checked below
    // have a single G1 row with S1 and S2 under it.
    TWClass_MeasurementDataType* s2 = AddSubDataType(*root, u"G1"_s, u"S2"_s, u"Sub 2"_s);
    AddParameter(*AddGroup(*s2, u"C"_s), u"C1"_s, 5);
    return root;
}

// Reads one field of each record in record order, so that a whole column can be compared with a
// list in a single check. No records give an empty list.
QStringList Column(const TWDO_DF_ExecuteCommand& command, int32_t field)
{
    QStringList values;
    for (qsizetype i = 0; i < command.DataRecords.Count(); ++i)
        values.append(command.DataRecords.At(i)->GetStringValue(field));
    return values;
}

// The rows are written, used to rebuild the tree from a flat list, and written again; equal rows
// at the end show that the round trip keeps each compared field.
TEST(MeasurementComplexes, RelationRowsDescribeTheComplexAndBuildItAgain)
{
    auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    TWClass_MeasurementDataType* root = BuildComplex(*system->DataTypes());
    TWDO_DF_ExecuteCommand command;
    // Groups and data types draw their ids from one sequence, and the last id used comes back: six
    // rows from 7 on end at 7 + 6 - 1 = 12.
    EXPECT_EQ(root->COMPLEX_BuildRelations(command, 7), 12);
    EXPECT_EQ(Column(command, datrel_RELATIONID),
              (QStringList{u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s}));
    // Type 1 is the root, 2 a group and 3 a sub data type.
    EXPECT_EQ(Column(command, datrel_RELAT_TYP),
              (QStringList{u"1"_s, u"2"_s, u"3"_s, u"2"_s, u"3"_s, u"3"_s}));
    // The parent is the RELATIONID of the enclosing row, 0 for the root. S2 in row 12 points back
    // to 8, the row of G1, although S1 and its subtree lie between them.
    EXPECT_EQ(Column(command, datrel_PARENTID),
              (QStringList{u"0"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"8"_s}));
    // The sort number counts within one parent, so only S2, the second in G1, gets 2.
    EXPECT_EQ(Column(command, datrel_SORTID), (QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(Column(command, datrel_RELAT_NAME),
              (QStringList{u"R"_s, u"G1"_s, u"S1"_s, u"G2"_s, u"SS"_s, u"S2"_s}));
    // Each row carries the descriptor of the root, which ties the six rows to one complex.
    EXPECT_EQ(Column(command, datrel_DAT_TYPE), QStringList(6, u"R"_s));
    const TWClass_MeasurementDataTypeGroup* g1 = root->MeasurementDataTypeGroups()->Group(0);
    EXPECT_EQ(Column(command, datrel_BORLEXGUID).at(0), root->GUID());
    EXPECT_EQ(Column(command, datrel_BORLEXGUID).at(1), g1->GUID());

    // A database reads every data type as a root and the rows put them back into their groups.
    auto database = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    database->DescriptionType = mesdest_DBDefault;
    for (const TWClass_MeasurementDataType* member : std::as_const(*root).COMPLEX_GetPointer()) {
        auto* flat = static_cast<TWClass_MeasurementDataType*>(
            database->DataTypes()->AddClassCopyToCollection(member));
        // Dropping the groups makes sure that the structure found later can come only from the
        // rows and not from the copies.
        flat->MeasurementDataTypeGroups()->FreeAll();
    }
    std::unique_ptr<TWClass_Table> relations = TWClass_Table::CreateFromSystemStructure(u"DATRELAT"_s);
    for (qsizetype i = 0; i < command.DataRecords.Count(); ++i) {
        TWClass_Record* record = relations->AppendRecord();
        // The loop takes the field numbers as one unbroken run from RELATIONID to BORLEXGUID; a
        // field outside that run would be neither copied nor compared.
        for (int32_t field = datrel_RELATIONID; field <= datrel_BORLEXGUID; ++field)
            record->SetValue(field, command.DataRecords.At(i)->GetStringValue(field));
    }
    database->DESCRIPTION_COMPLEX_BuildStructure(*relations);
    // Four flat entries went in. After the rebuild S1, SS and S2 sit inside groups and only R is
    // left at the top.
    ASSERT_EQ(database->DataTypes()->Count(), 1);
    const TWClass_MeasurementDataType* rebuilt = database->DataTypes()->DataType(0);
    EXPECT_EQ(ComplexOf(*rebuilt), (QStringList{u"R"_s, u"S1"_s, u"SS"_s, u"S2"_s}));
    EXPECT_EQ(rebuilt->MeasurementDataTypeGroups()->Group(0)->GUID(), g1->GUID());
    EXPECT_EQ(rebuilt->MeasurementDataTypeGroups()->Group(0)->Name(), u"G1"_s);
    TWDO_DF_ExecuteCommand again;
    // The start id has to be 7 again, otherwise the id and parent columns could not match.
    rebuilt->COMPLEX_BuildRelations(again, 7);
    for (int32_t field = datrel_RELATIONID; field <= datrel_BORLEXGUID; ++field)
        EXPECT_EQ(Column(again, field), Column(command, field)) << "field " << field;
}

TEST(MeasurementComplexes, OperationsOverEveryMember)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    TWClass_MeasurementDataType* root = BuildComplex(*description->DataTypes());
    // All members are put into the LDM state first, so that the switch to SDM is a real change for
    // each of them.
    for (TWClass_MeasurementDataType* member : root->COMPLEX_GetPointer())
        member->TABLE_SetLDM();
    root->MODEL_COMPLEX_Set(mdmc_toSDM);
    for (const TWClass_MeasurementDataType* member : std::as_const(*root).COMPLEX_GetPointer())
        EXPECT_TRUE(member->Option_SDM()) << member->Descriptor().toStdString();
    root->MODEL_COMPLEX_Set(mdmc_toLDM);
    EXPECT_TRUE(description->DATATYPE_COMPLEX_FindDataType(u"SS"_s)->Option_LDM());

    // The root has no parameters.
    EXPECT_EQ(root->MESPARAM_COMPLEX_WithoutParameters(), u"Root"_s);
    // The check above names the member by its text Root, not by its descriptor R. Once R1 exists
    // no member lacks parameters and the result is empty.
    AddParameter(*AddGroup(*root, u"R"_s), u"R1"_s, 1);
    EXPECT_TRUE(root->MESPARAM_COMPLEX_WithoutParameters().isEmpty());
    EXPECT_EQ(root->MESPARAM_COMPLEX_Count(), 4);
    const auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // Fields come out member by member in complex order, so B1 of SS stands before C1 of S2.
    root->MESPARAM_COMPLEX_GetDataTypeFieldDefs(*fields);
    EXPECT_EQ(fields->GetCollectionPropertyNames(TWClass_FieldDef::PropField_Name),
              (QStringList{u"R1"_s, u"A1"_s, u"B1"_s, u"C1"_s}));

    // Selection states: unselect one parameter, remove the unselected, the emptied group goes.
    root->MESPARAM_COMPLEX_SetStateIndexes(1);
    EXPECT_EQ(root->MESPARAM_COMPLEX_CountStateIndexes(1), 4);
    description->DATATYPE_COMPLEX_FindDataType(u"SS"_s)->MESPARAM_DATTYPE_FindFieldDef(u"B1"_s)->StateIndex =
        -1;
    EXPECT_EQ(root->MESPARAM_COMPLEX_CountStateIndexes(-1), 1);
    // SS stays a member of the complex although it is left without any group, and 4 - 1 = 3
    // parameters remain.
    root->MESPARAM_COMPLEX_RemoveUnselected();
    EXPECT_EQ(root->MESPARAM_COMPLEX_Count(), 3);
    EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType(u"SS"_s)->MeasurementParameterGroups()->Count(), 0);

    // Copies in complex order, each with its own sub data types.
    auto copies = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    // The list holds one entry per member, yet an entry brings its own subtree: SS is entry 2 and
    // also part of S1 in entry 1.
    root->COMPLEX_GetCopy(*copies);
    ASSERT_EQ(copies->Count(), 4);
    EXPECT_EQ(ComplexOf(*copies->DataType(1)), (QStringList{u"S1"_s, u"SS"_s}));
    EXPECT_EQ(copies->DataType(3)->Descriptor(), u"S2"_s);

    TBorlexStringList names;
    // The old entry must vanish, because the list is emptied before it is filled. The names are
    // those of the parameter groups, R and not R1, and the object beside a name is the group
    // itself.
    names.Add(u"stale"_s);
    root->PARAMS_GetNames(names);
    EXPECT_EQ(names.ToQStringList(), QStringList{u"R"_s});
    EXPECT_EQ(names.Objects(0), root->MeasurementParameterGroups()->Group(0));
}

// The dictionary sits on B1 alone, two levels below the root, so listing and renaming have to
// reach through the whole complex to find it.
TEST(MeasurementComplexes, DictionariesOfTheWholeComplexChangeTogether)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    TWClass_MeasurementDataType* root = BuildComplex(*description->DataTypes());
    description->DATATYPE_COMPLEX_FindDataType(u"SS"_s)->MESPARAM_DATTYPE_FindFieldDef(u"B1"_s)->SetField_Dic(
        u"OLD"_s);
    TBorlexStringList dictionaries;
    description->DICT_COMPLEX_GetList(dictionaries);
    EXPECT_EQ(dictionaries.ToQStringList(), QStringList{u"OLD"_s});
    description->DICT_ChangeDictionaryItemDescriptor(u"OLD"_s, u"NEW"_s);
    EXPECT_TRUE(root->INFO_COMPLEX_DataTypeCount() == 4);
    EXPECT_TRUE(description->DICT_COMPLEX_NeedDictionary(u"NEW"_s));
    EXPECT_FALSE(description->DICT_COMPLEX_NeedDictionary(u"OLD"_s));
}

} // namespace ComplexDataTypesTest
