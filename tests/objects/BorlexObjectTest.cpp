#include "BorlexTestSupport.h"

#include "foundation/model/TW_StreamFormat.h"
#include "foundation/text/TW_StringList.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "objects/TW_Invid.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BorlexObjectTest {

TWClass_TableStructure* AddTable(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                 uint16_t tableType, const QString& systemName, const QString& invType,
                                 const QStringList& extraFields = {})
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetDisplayNameCLDefault(descriptor + u" name"_s);
    structure->Description()->SetTab_Type(tableType);
    structure->Description()->SetTab_InvestigationType(invType);
    if (!systemName.isEmpty())
        structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(systemName)->FieldDefs(),
                                             {});
    for (const QString& name : extraFields)
        structure->FieldDefs()->AddTextFieldDef(name, 20, QString());
    structure->FieldDefs()->SetFieldCnt();
    definitions.FindObjectType(u"BOREHOLE"_s)->TableNames()->AddString(descriptor);
    return structure;
}

// A borehole of project PRJ001, location 42: master data, layers, samples, filters, pipes.
std::unique_ptr<TWClass_BorlexObject> Borehole(bool withMaster = true)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(42);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"BOREHOLE"_s);
    if (withMaster)
        AddTable(definitions, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    AddTable(definitions, u"BHLAYER"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
    AddTable(definitions, u"BHSAMPLE"_s, 9, u"LOCPRBS"_s, u"PRB"_s, {u"SAMPLETYPE"_s});
    AddTable(definitions, u"BHFILTER"_s, 8, u"ASBFILTR"_s, u"FIL"_s, {u"KIND"_s});
    AddTable(definitions, u"BHPIPES"_s, 6, u"ASBRTOUR"_s, u"ROH"_s);
    definitions.CheckObjectTypeStructures();
    return object;
}

TWClass_Record* AddRecord(TWClass_Table& table, const QStringList& values)
{
    TWClass_Record* record = table.AppendObjectRecord(false);
    for (qsizetype i = 0; i < values.size(); ++i)
        if (!values[i].isEmpty())
            record->SetValue(i, values[i]);
    return record;
}

TEST(BorlexObject, StreamRoundTripsAndRefusesOtherVersions)
{
    auto object = Borehole();
    TWClass_Table* samples = object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    AddRecord(*samples, {u"42"_s, u"1"_s, u"PRJ0010042PRB001"_s, u"1.5"_s, u"2.5"_s, u"P1"_s});
    object->Params()->SetObjectTypeUnits(twotu_imperial);
    const QByteArray stored = object->SaveToBytes();

    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    loaded->LoadFromBytes(stored);
    EXPECT_EQ(loaded->SaveToBytes(), stored);
    EXPECT_EQ(loaded->Params()->ObjectTypeUnits(), twotu_imperial);
    EXPECT_EQ(loaded->ObjectDescriptor(), u"BOREHOLE"_s);
    // The structure check ran on loading, so the tables are found.
    ASSERT_NE(loaded->TABLES_FindTable(u"bhsample"_s), nullptr);
    EXPECT_EQ(loaded->TABLES_GetRecordCount(u"BHSAMPLE"_s), 1);

    // Bytes 19 and 20 hold the stored version behind the 15-character identifier.
    for (const auto& [hi, lo, error] :
         std::vector<std::tuple<char, char, uint16_t>>{{1, 2, 1627}, {2, 0, 1627}, {0, 9, 9901}}) {
        QByteArray changed = stored;
        changed[19] = hi;
        changed[20] = lo;
        auto target = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        EXPECT_EQ(ErrorNumberOf([&] { target->LoadFromBytes(changed); }), error) << int(hi) << "." << int(lo);
        EXPECT_EQ(StringFormat(), sfUnicode);
        EXPECT_EQ(target->TABLES_GetRecordCount(u"BHSAMPLE"_s), 0);
    }
    QByteArray otherType = stored;
    otherType[10] = 'X';
    auto target = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    EXPECT_EQ(ErrorNumberOf([&] { target->LoadFromBytes(otherType); }), 1633);

    // A new parameter record starts metric.
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_BorlexObjectParams>()->ObjectTypeUnits(), twotu_metric);
}

TEST(BorlexObject, AccessorsAndSharedDefinitions)
{
    auto object = Borehole();
    EXPECT_FALSE(object->IsSEP3());
    object->ObjectTypeDefinitions()->ObjectTypes()->ObjectType(0)->SetDescriptor(u"abdbSep3"_s);
    EXPECT_TRUE(object->IsSEP3());
    EXPECT_FALSE(object->ObjectReadOnly());
    object->UnitsConverted = true;
    EXPECT_TRUE(object->ObjectReadOnly());
    EXPECT_EQ(object->ParentDatabase(), nullptr);
    EXPECT_EQ(object->DatabaseUserName(), QString());

    auto shared = Borehole();
    object->UseExternalObjectTypeDefinitions(shared->ObjectTypeDefinitions());
    EXPECT_EQ(object->ObjectTypeDefinitions(), shared->ObjectTypeDefinitions());
    object->ExtObjectTypeDefinitions = nullptr;
    EXPECT_THROW(object->ObjectTypeDefinitions(), EBorlexError);

    auto empty = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    EXPECT_EQ(empty->ObjectDescriptor(), QString());
    EXPECT_EQ(empty->ObjectTypeNameUILocalized(), QString());
    EXPECT_FALSE(empty->IsSEP3());
}

TEST(BorlexObject, TableLookups)
{
    auto object = Borehole();
    // A temporary layer-version table is found by its set id, in any case.
    object->LayerVersionTables = TW_Borlex::CreateRoot<TWClass_Tables>();
    auto* version = object->LayerVersionTables->AddClassToCollection<TWClass_Table>();
    version->TableStructure()->Description()->SetTab_Desc(u"SV_V0002"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"SV_V0002"_s), version);
    EXPECT_EQ(object->TABLES_FindTable(u"sv_v0002"_s), version);
    EXPECT_EQ(object->TABLES_FindTable(u"SV_V0003"_s), nullptr);

    // "X:Y" falls back to the structure X.
    TWClass_Table* layers = object->TABLES_TableNeeded(u"BHLAYER"_s);
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(object->TABLES_FindStructure(u"BHLAYER:PETRO"_s)->Description()->Tab_Desc(), u"BHLAYER"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"BHLAYER:PETRO"_s), layers);
    EXPECT_EQ(object->TABLES_FindStructure(u":PETRO"_s), nullptr);

    // A structure that did not pass the check is invisible.
    object->TABLES_FindStructure(u"BHLAYER"_s)->ObjectTypeStructureChecked = false;
    EXPECT_EQ(object->TABLES_FindTable(u"BHLAYER"_s), nullptr);
    EXPECT_EQ(object->TABLES_FindTableByType(2), nullptr);
    EXPECT_EQ(object->TABLES_CreateObjectTable(u"BHLAYER"_s), nullptr);
}

TEST(BorlexObject, RemoveEmptyTablesKeepsClassData)
{
    auto object = Borehole();
    TWClass_TableStructure* classStructure =
        AddTable(*object->ObjectTypeDefinitions(), u"W1GRGRM"_s, 50, QString(), QString(), {u"A"_s, u"B"_s});
    classStructure->Description()->SetIsClassData(true);
    classStructure->ObjectTypeStructureChecked = true;
    TWClass_Table* classTable = object->TABLES_CreateObjectTable(u"W1GRGRM"_s);
    ASSERT_NE(classTable, nullptr);
    EXPECT_TRUE(classTable->TableClassData()->IsClassType(804));
    object->TABLES_TableNeeded(u"BHLAYER"_s);
    object->TABLES_RemoveEmptyTables();
    EXPECT_EQ(object->DataTables()->Count(), 1);
    EXPECT_EQ(object->TABLES_FindTableClassData(804), classTable->TableClassData());
}

TEST(BorlexObject, MaxDepthNewInvIDAndMacroTables)
{
    auto object = Borehole();
    TWClass_Table* samples = object->TABLES_TableNeeded(uint16_t(9));
    EXPECT_EQ(object->TABLES_GetNewInvID(samples, 2), u"PRJ0010042PRB001"_s);
    for (const QString& depth : {u"2.5"_s, u"7"_s, u"4"_s})
        AddRecord(*samples, {u"42"_s, QString(), QString(), u"1"_s, depth});
    EXPECT_DOUBLE_EQ(object->TABLES_GetMaxTableDepth(uint16_t(9)), 7.0);
    samples->GetRecord(1)->SetValue(2, u"PRJ0010042PRB007"_s);
    EXPECT_EQ(object->TABLES_GetNewInvID(samples, 2), u"PRJ0010042PRB008"_s);

    TWClass_Table* filters = object->TABLES_TableNeeded(uint16_t(8));
    for (int i = 0; i < 3; ++i)
        AddRecord(*filters, {u"42"_s, QString(), u"PRJ0010042FIL00"_s + QString::number(i + 1)});
    QString name, delimiter;
    int32_t record = 0;
    ASSERT_NE(object->TABLES_FindMacroTable(u"FILREG(2)"_s, QString(), name, record, delimiter), nullptr);
    EXPECT_EQ(name, u"BHFILTER"_s);
    EXPECT_EQ(record, 1);
    object->TABLES_FindMacroTable(u"FILREG(*|)"_s, QString(), name, record, delimiter);
    EXPECT_EQ(record, -3);
    EXPECT_EQ(delimiter, u"|"_s);
    object->TABLES_FindMacroTable(u"FILREG(~)"_s, QString(), name, record, delimiter);
    EXPECT_EQ(record, 2);
    object->TABLES_FindMacroTable(u"FILREG(%INVID)"_s, u"PRJ0010042FIL002"_s, name, record, delimiter);
    EXPECT_EQ(record, 1);
    object->TABLES_FindMacroTable(u"FILREG(%Find:NOFIELD=1)"_s, QString(), name, record, delimiter);
    EXPECT_EQ(record, -2);
    object->TABLES_FindMacroTable(u"FILREG"_s, QString(), name, record, delimiter);
    EXPECT_EQ(record, -2);
    EXPECT_EQ(delimiter, u"\r\n"_s);
}

TEST(BorlexObject, AssignDataByFieldName)
{
    auto source = Borehole();
    auto target = Borehole();
    TWClass_Table* samples = source->TABLES_TableNeeded(u"BHSAMPLE"_s);
    TWClass_Record* first = AddRecord(*samples, {u"42"_s, u"5"_s, u"INV"_s, u"1"_s, u"2"_s, u"P1"_s, u"X"_s});
    first->RecordID = 5;
    samples->AppendRecord(); // holds no value: skipped
    // Samples into the filter table: SAMPLETYPE renamed to KIND by the change list.
    const QStringList changes{u"SAMPLETYPE|KIND"_s};
    target->TABLES_AssignDataByFieldName(*source, u"BHSAMPLE"_s, u"BHFILTER"_s, &changes);
    const TWClass_Table* filters = target->TABLES_FindTable(u"BHFILTER"_s);
    ASSERT_EQ(filters->RecordCount(), 1);
    const TWClass_Record* copy = filters->GetRecord(0);
    EXPECT_EQ(copy->RecordID, 5);
    EXPECT_EQ(copy->RecordState(), trst_update);
    EXPECT_EQ(copy->GetValue(0), QString()); // the keys are never copied
    EXPECT_EQ(copy->GetValue(1), QString());
    EXPECT_EQ(copy->GetValue(u"INVID"_s), u"INV"_s);
    EXPECT_EQ(copy->GetValue(u"INVNAME"_s), u"P1"_s);
    EXPECT_EQ(copy->GetValue(u"KIND"_s), u"X"_s);
    EXPECT_TRUE(filters->TableData()->WasUpdateC);
}

TEST(BorlexObject, UpdateFlags)
{
    auto object = Borehole();
    TWClass_Table* layers = object->TABLES_TableNeeded(u"BHLAYER"_s);
    AddRecord(*layers, {u"42"_s, u"1"_s, u"3"_s});
    object->TABLES_ResetUpdateFlags();
    EXPECT_FALSE(object->TABLES_CalculateUpdated());
    layers->TableData()->DuplRecIDsLoaded = true;
    EXPECT_TRUE(object->TABLES_CalculateUpdated());
    EXPECT_TRUE(layers->TableData()->WasUpdateC);
    layers->TableData()->DuplRecIDsLoaded = false;
    object->TABLES_ResetUpdateFlags();
    EXPECT_FALSE(object->LocRegUpdate);
    object->TABLES_SetAllUpdStatus();
    EXPECT_TRUE(object->LocRegUpdate);
    EXPECT_TRUE(object->TABLES_CalculateUpdated());
}

TEST(BorlexObject, ChangeINVIDKeepsRunningNumbers)
{
    auto object = Borehole();
    TWClass_Table* samples = object->TABLES_TableNeeded(uint16_t(9));
    AddRecord(*samples, {u"42"_s, u"1"_s, u"PRJ0010042PRB007"_s});
    AddRecord(*samples, {u"42"_s, u"2"_s, QString(), u"1"_s});
    TWClass_Table* filters = object->TABLES_TableNeeded(uint16_t(8));
    AddRecord(*filters, {u"42"_s, u"1"_s, u"PRJ0010042XXX003"_s});
    object->TABLES_ResetUpdateFlags();
    object->INVID_ChangeINVID(u"NEWPRJ"_s, -1);
    EXPECT_EQ(object->ObjectID(), 42);
    EXPECT_EQ(object->Params()->INVID(), u"NEWPRJ0042BOH000"_s);
    EXPECT_EQ(samples->GetRecord(0)->GetValue(2), u"NEWPRJ0042PRB007"_s);
    EXPECT_EQ(samples->GetRecord(0)->RecordState(), trst_update);
    EXPECT_EQ(samples->GetRecord(1)->GetValue(2), QString());
    EXPECT_EQ(filters->GetRecord(0)->GetValue(2), u"NEWPRJ0042FIL003"_s);
    QString invid;
    EXPECT_TRUE(object->TABLES_GetInvIdByRecId(9, samples->GetRecord(0)->RecordID, invid));
    EXPECT_EQ(invid, u"NEWPRJ0042PRB007"_s);

    auto noMaster = Borehole(false);
    EXPECT_EQ(noMaster->INVID_GetLocationINVID(), u"PRJ0010042???000"_s);
}

TEST(BorlexObject, GeneralDataOverSeveralTables)
{
    auto object = Borehole();
    AddTable(*object->ObjectTypeDefinitions(), u"BHHEAD2"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
             {u"LONGNAME"_s, u"XCOORD"_s, u"TK25"_s});
    object->ObjectTypeDefinitions()->CheckObjectTypeStructures();

    object->GENDATA_SetLongName(u"B 1"_s);
    for (const QString& descriptor : {u"BHHEAD"_s, u"BHHEAD2"_s}) {
        const TWClass_Record* record = object->TABLES_FindTable(descriptor)->GetRecord(0);
        EXPECT_EQ(record->GetValue(u"LONGNAME"_s), u"B 1"_s);
        EXPECT_EQ(record->RecordID, 1);
        EXPECT_EQ(record->RecordState(), trst_update);
    }
    // Reading returns the first value that is not empty, in definition order.
    object->TABLES_FindTable(u"BHHEAD"_s)->GetRecord(0)->SetValue(u"LONGNAME"_s, QString());
    EXPECT_EQ(object->GENDATA_GetLongName(), u"B 1"_s);
    EXPECT_TRUE(object->GENDATA_WasChanged());

    // Without override only an empty field is filled.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B 2"_s, false);
    EXPECT_EQ(object->TABLES_FindTable(u"BHHEAD"_s)->GetRecord(0)->GetValue(u"LONGNAME"_s), u"B 2"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"BHHEAD2"_s)->GetRecord(0)->GetValue(u"LONGNAME"_s), u"B 1"_s);

    EXPECT_FALSE(object->GENDATA_HasCoordinates());
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"12,5"_s, true);
    EXPECT_DOUBLE_EQ(object->GENDATA_GetX(), 12.5);
    EXPECT_TRUE(object->GENDATA_HasCoordinates());
    object->GENDATA_SetFieldContentReal(u"XCOORD"_s, 3.25, true);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"xcoord"_s), u"3.25"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"NOFIELD"_s), QString());
    EXPECT_FALSE(object->GENDATA_HasField(u"NOFIELD"_s));

    // TK25 from the project id.
    struct Case
    {
        const char16_t* ProjectID;
        int32_t TK25;
    };
    for (const Case& c : {Case{u"AB0123", 123}, Case{u"ABCDEF", 0}, Case{u"4711XY", 4711}})
        EXPECT_EQ(TWClass_BorlexObject::GENDATA_CHECK_GETTK25PRJID(QString::fromUtf16(c.ProjectID)), c.TK25);
    EXPECT_TRUE(object->GENDATA_CHECK_TK25PRJID(u"ABCDEF"_s));
    object->GENDATA_SetFieldContent(u"TK25"_s, u"0123"_s, true);
    EXPECT_FALSE(object->GENDATA_CHECK_TK25PRJID(u"AB0123"_s));
    object->GENDATA_SetFieldContent(u"TK25"_s, u"123"_s, true);
    EXPECT_TRUE(object->GENDATA_CHECK_TK25PRJID(u"AB0123"_s));
    EXPECT_FALSE(object->GENDATA_ReadOnly());
}

TEST(Invid, PartsAndNumbers)
{
    auto invid = TW_Borlex::CreateRoot<TWClass_Invid>();
    EXPECT_EQ(invid->PrjId(), QString());
    EXPECT_EQ(invid->InvTyp(), QString());
    EXPECT_EQ(invid->Locid(), -1);
    EXPECT_THROW(invid->Nr(), EBorlexError);

    invid->SetInvid(u"PRJ0010042PRB007"_s);
    EXPECT_EQ(invid->PrjId(), u"PRJ001"_s);
    EXPECT_EQ(invid->Locid(), 42);
    EXPECT_EQ(invid->InvTyp(), u"PRB"_s);
    EXPECT_EQ(invid->Nr(), 7);
    invid->SetNr(5);
    EXPECT_EQ(invid->Invid(), u"PRJ0010042PRB005"_s);
    invid->SetNr(-1);
    EXPECT_EQ(invid->Invid(), u"PRJ0010042PRB005"_s);
    EXPECT_EQ(ErrorNumberOf([&] { invid->SetNr(1000); }), 9900);
    EXPECT_EQ(invid->Invid(), u"PRJ0010042PRB005"_s);
    EXPECT_TRUE(invid->HasSameInvTyp(u"PRB"_s));

    invid->SetInvid(u"PRJ0010042PRB00"_s);
    EXPECT_EQ(invid->InvTyp(), QString());
    EXPECT_TRUE(invid->HasSameInvTyp(QString()));

    invid->SetInvid(u"O'B001ABCDPRBX1Z"_s);
    EXPECT_EQ(invid->Locid(), -1);
    EXPECT_EQ(invid->GetClauselPrjIDLocId(), u"PRJ_ID = 'O''B001' AND LOCID = -1"_s);
    EXPECT_THROW(invid->Nr(), EBorlexError);
}

} // namespace BorlexObjectTest
