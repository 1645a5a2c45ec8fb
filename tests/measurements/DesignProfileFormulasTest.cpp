// Formulas of a data type that read a design profile of the borehole the record was measured at:
// the profile is made from the object's stored data sequences, which the formula reads first.
#include "../objects/ObjectLifeCycleSupport.h"
#include "MeasurementTestSupport.h"

#include "database/schema/TPJO_MeasurementOptions.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"

namespace DesignProfileFormulasTest {

using namespace ObjectLifeCycle;
using namespace MeasurementTestSupport;

// The borehole type of the life-cycle tests with its data sequences as rows: register BHSND,
// values BHSNDVAL.
QStringList AddSequenceTables(TWClass_ObjectTypeDefinitions& definitions)
{
    AddObjectTestTable(definitions, ObjectType, u"BHSND"_s, 10, u"SNDREG"_s, QString(), {});
    AddObjectTestTable(definitions, ObjectType, u"BHSNDVAL"_s, 11, u"SNDDATA"_s, QString(), {});
    return {};
}

// DPR, measured at the borehole itself: its depth and the two values the formulas write.
std::unique_ptr<TWClass_MeasurementDescription> ReadingsDescription()
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    AddInvType(*description, u"BOH"_s, 1, {u"DPR"_s});
    TWClass_MeasurementParameterGroup* group =
        AddGroup(*AddDataType(*description->DataTypes(), u"DPR"_s, u"Depth readings"_s), u"P"_s);
    AddParameter(*group, u"DEPTH"_s, 1);
    AddParameter(*group, u"V"_s, 2);
    AddParameter(*group, u"AREA"_s, 3);
    return description;
}

class DesignProfileFormulas : public TObjectLifeCycleTest
{
protected:
    // Object 1 with the best and the low estimate of profile P (the low one only at 0 and 5 m).
    void StoreProfileObject(TObjectDatabaseAccess& access)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, 1, *access.Database().DatabaseOTD(),
                                                   ObjectType);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Profiled"_s, true);
        TWClass_Table& registry = *object->TABLES_TableNeeded(u"BHSND"_s);
        TWClass_Table& values = *object->TABLES_TableNeeded(u"BHSNDVAL"_s);
        const QList<std::pair<QString, QList<std::pair<QString, QString>>>> sequences = {
            {u"_DPBE:P"_s, {{u"0"_s, u"10"_s}, {u"2"_s, u"14"_s}, {u"5"_s, u"20"_s}}},
            {u"_DPLE:P"_s, {{u"0"_s, u"8"_s}, {u"5"_s, u"12"_s}}},
        };
        int32_t id = 0;
        for (const auto& [name, points] : sequences) {
            ++id;
            SetValues(*registry.AppendObjectRecord(false), {{2, QString::number(id)}, {3, name}});
            for (const auto& [depth, value] : points)
                SetValues(*values.AppendObjectRecord(false),
                          {{2, QString::number(id)}, {3, depth}, {4, value}});
        }
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, {});
    }
};

// Expected values from python3 (linear interpolation and trapezoids over 0 10, 2 14, 5 20):
// at 3.5 m the best estimate is 17 and the area down to it 47.25; at 1 m 12 and 11.
TEST_P(DesignProfileFormulas, AFormulaReadsTheStoredProfileAtTheRecordsDepth)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup, 0, AddSequenceTables);
    TPJO_Database& physical = *database.WDODatabase();
    StoreProfileObject(Access());
    physical.MEASUREMENTS_LoadSystemData();
    const auto source = ReadingsDescription();
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*source->DATATYPE_ROOT_FindDataType(u"DPR"_s), {},
                                                       nullptr, {u"BOH"_s}));
    const TWClass_MeasurementDataType* readings =
        physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"DPR"_s);
    ASSERT_NE(readings, nullptr);
    int32_t depthField = -1;
    int32_t valueField = -1;
    int32_t areaField = -1;
    ASSERT_TRUE(readings->FIELDDEFS_DATTYPE_FindFieldDef(u"DEPTH"_s, depthField));
    ASSERT_TRUE(readings->FIELDDEFS_DATTYPE_FindFieldDef(u"V"_s, valueField));
    ASSERT_TRUE(readings->FIELDDEFS_DATTYPE_FindFieldDef(u"AREA"_s, areaField));

    const QString invid = Project + u"0001BOH000"_s;
    auto stored = TW_Borlex::CreateRoot<TWClass_Table>();
    readings->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*stored->TableStructure()->FieldDefs(),
                                                     dtfltp_CompleteTable);
    for (const QString& depth : {u"3.5"_s, u"1"_s, u"6"_s}) {
        TWClass_Record* record = stored->AppendRecord();
        record->SetValue(0, invid);
        record->SetValue(1, u"BOH"_s);
        record->SetValue(3, u"R"_s + depth);
        record->SetValue(4, u"01.02.2024"_s);
        record->SetValue(depthField, depth);
    }
    ASSERT_TRUE(physical.MEASUREMENTS_InsertTable(*readings, *stored, msop_NewSMPID, 6573));

    auto loaded = TW_Borlex::CreateRoot<TWClass_Table>();
    readings->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*loaded->TableStructure()->FieldDefs(),
                                                     dtfltp_CompleteTable);
    ASSERT_TRUE(physical.MEASUREMENTS_LoadDataType(invid, *readings, nullptr, 6573, {}, *loaded));
    ASSERT_EQ(loaded->RecordCount(), 3);

    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    for (const auto& [text, destination] :
         {std::pair{u"$%DP_BE:P$"_s, u"V"_s}, std::pair{u"$%DP_BE:P@AREA$"_s, u"AREA"_s}}) {
        TWClass_CalcFormula* formula = formulas->AddFormula(QString(), text, destination);
        formula->SetActive(true);
        formula->SetOverwrite(true);
        formula->SetOnlyComplete(true);
    }
    auto none = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    // As the measurement editor does: the objects come from the database the records belong to.
    auto data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    data->ReadObjectsFromDatabase(physical, &database);
    QStringList results;
    for (int32_t r = 0; r < loaded->RecordCount(); ++r) {
        TWClass_Record& record = *loaded->GetRecord(r);
        TMESSaveOptions options = msop_WithOutMESREGUpdate;
        data->COMPLEX_CalculateRecordWithFormulas(physical, *readings, *formulas, *none, tuc_original, record,
                                                  options);
        bool ok = false;
        const double value = record.GetValue(valueField).toDouble(&ok);
        bool areaOK = false;
        const double area = record.GetValue(areaField).toDouble(&areaOK);
        results.append(record.GetValue(3) + u'|' + (ok ? QString::number(value) : QString()) + u'|' +
                       (areaOK ? QString::number(area) : QString()));
    }
    results.sort();
    // Below the last depth the profile gives nothing: with only complete values nothing is written.
    EXPECT_EQ(results, (QStringList{u"R1|12|11"_s, u"R3.5|17|47.25"_s, u"R6||"_s}));

    // The low estimate is read from its own column; between 2 and 5 m it has no value at 2 m to
    // interpolate from.
    auto low = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    TWClass_CalcFormula* formula = low->AddFormula(QString(), u"$%DP_LE:P$"_s, u"V"_s);
    formula->SetActive(true);
    formula->SetOverwrite(true);
    formula->SetOnlyComplete(true);
    TWClass_Record& record = *loaded->GetRecord(0);
    for (const auto& [depth, expected] : {std::pair{u"5"_s, u"12"_s}, std::pair{u"2.5"_s, QString()}}) {
        record.SetValue(depthField, depth);
        record.SetValue(valueField, QString());
        TMESSaveOptions options = msop_WithOutMESREGUpdate;
        data->COMPLEX_CalculateRecordWithFormulas(physical, *readings, *low, *none, tuc_original, record,
                                                  options);
        EXPECT_EQ(record.GetValue(valueField).isEmpty()
                      ? QString()
                      : QString::number(record.GetValue(valueField).toDouble()),
                  expected)
            << depth.toStdString();
    }
}

BORLEX_INSTANTIATE_BACKEND_TESTS(DesignProfileFormulas);

} // namespace DesignProfileFormulasTest
