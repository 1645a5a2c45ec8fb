#include "Sep3ConversionObjects.h"

#include "ObjectTestSupport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

TSep3Tsv ReadSep3Tsv(const QString& name)
{
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR) + u"/sep3/layers/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    TSep3Tsv tsv;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (tsv.Columns.isEmpty())
            tsv.Columns = line.split(u'\t');
        else
            tsv.Rows.append(line.split(u'\t'));
    }
    return tsv;
}

QString Sep3FirstDifference(const TWClass_Table* table, const QString& name, bool byRecordID)
{
    const TSep3Tsv expected = ReadSep3Tsv(name);
    const int32_t count = table ? table->RecordCount() : 0;
    if (count != expected.Rows.size())
        return u"%1: %2 records, expected %3"_s.arg(name).arg(count).arg(expected.Rows.size());
    std::vector<const TWClass_Record*> records;
    for (int32_t r = 0; r < count; ++r)
        records.push_back(table->GetRecord(r));
    if (byRecordID)
        std::stable_sort(records.begin(), records.end(),
                         [](const TWClass_Record* a, const TWClass_Record* b) { return a->RecordID < b->RecordID; });
    for (int32_t r = 0; r < count; ++r) {
        const TWClass_Record& record = *records[size_t(r)];
        for (qsizetype c = 0; c < expected.Columns.size(); ++c) {
            const qsizetype field = record.FindFieldIndex(expected.Columns[c]);
            const QString actual = field >= 0 ? record.GetValue(field) : u"<no field>"_s;
            const QString wanted = expected.Rows[r].value(c).replace(u"\\n"_s, u"\n"_s);
            if (actual != wanted)
                return u"%1 row %2 %3: '%4', expected '%5'"_s.arg(name).arg(r + 1).arg(expected.Columns[c], actual, wanted);
        }
    }
    return QString();
}

const QStringList& Sep1LayerFields()
{
    static const QStringList fields = {u"STRAT"_s,  u"PETRO"_s,  u"GENESE"_s,  u"FARBE"_s,
                                       u"ZUSATZ"_s, u"ERGBEM"_s, u"BESCHBG"_s, u"BESCHBV"_s,
                                       u"GRUPPE"_s, u"KALK"_s,   u"BEMERK"_s};
    return fields;
}

std::unique_ptr<TWClass_BorlexObject> Sep1Borehole(int32_t locationID, const QStringList& columns,
                                                   const QList<QStringList>& rows)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(locationID);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"TRMSTDV1"_s);
    AddObjectTestTable(definitions, u"TRMSTDV1"_s, u"TRMSTDT1"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"SHORTNAME"_s, u"KOORDSYS"_s, u"HOEHENSYS"_s});
    TWClass_TableStructure* layers = AddObjectTestTable(definitions, u"TRMSTDV1"_s, u"TRMSVGEO"_s, 2,
                                                        u"LOCDEPTH"_s, QString(), Sep1LayerFields());
    layers->FieldDefs()
        ->FieldDef(layers->FieldDefs()->FindFieldIndex(u"ZUSATZ"_s))
        ->SetField_Dic(u"S3ZUSAT"_s);
    definitions.CheckObjectTypeStructures();
    object->TABLES_TableNeeded(u"TRMSTDT1"_s)->AppendRecord();
    TWClass_Table& table = *object->TABLES_TableNeeded(u"TRMSVGEO"_s);
    for (const QStringList& row : rows) {
        TWClass_Record* record = table.AppendObjectRecord(false);
        for (qsizetype c = 0; c < columns.size(); ++c)
            record->SetValue(columns[c], row.value(c));
    }
    return object;
}

// A new object of the current standard with its layer, title, groundwater and master-data tables.
std::unique_ptr<TWClass_BorlexObjectConverter> Sep3LayerObject(bool memoMessage)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObjectConverter>();
    object->Params()->SetProjectID(u"PRJ002"_s);
    object->Params()->SetLocationID(9);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"ABDBSEP3"_s);
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3STAMM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"SHORTNAME"_s, u"HSYS"_s, u"KOORDSYS"_s});
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3SCHTIT"_s, 18, u"LOCSVZN"_s, QString(),
                       {u"T3"_s, u"BEARB"_s, u"BEDAT"_s, u"T6"_s, u"T7"_s, u"T8"_s, u"T9"_s, u"T10"_s,
                        u"SVNAME"_s, u"SVSTAT"_s, u"SVTYP"_s, u"BEARBINF"_s, u"SVART"_s});
    QStringList layerFields{u"SART"_s,   u"STRAT"_s,  u"PETRO"_s,   u"GENESE"_s,  u"FARBE"_s,
                            u"ZUSATZ"_s, u"ERGBEM"_s, u"BESCHBG"_s, u"BESCHBV"_s, u"GRUPPE"_s,
                            u"KALK"_s,   u"SVNAME"_s, u"INTERP"_s};
    if (!memoMessage)
        layerFields.append(u"BEMERK"_s);
    TWClass_TableStructure* layers = AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3SCHDAT"_s, 19,
                                                        u"LOCDEPNV"_s, QString(), layerFields);
    layers->Description()->SetLayerHasComponents(true);
    if (memoMessage) {
        layers->FieldDefs()->AddMemoFieldDef(u"BEMERK"_s, u"BEMERK"_s);
        layers->FieldDefs()->SetFieldCnt();
    }
    QStringList levels;
    for (int i = 3; i <= 18; ++i)
        levels.append(u"GW"_s + QString::number(i));
    levels[9 - 3] = u"GWART"_s;
    levels[7 - 3] = u"GWDATUM"_s;
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3GRUNDW"_s, 16, u"LOCDEPTH"_s, QString(), levels);
    definitions.CheckObjectTypeStructures();
    return object;
}

void StoreSep1TsvBorehole(TWClass_Database& database, const QString& projectID, int32_t number,
                          const QString& longName, const QList<std::pair<QString, QString>>& masterData)
{
    using namespace Qt::StringLiterals;
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(database.DatabaseName(), projectID, number,
                                               *database.WDODatabase()->DatabaseOTD(), u"TRMSTDV1"_s);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, longName, true);
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B"_s + QString::number(number), true);
    for (const auto& [field, value] : masterData)
        object->GENDATA_SetFieldContent(field, value, true);
    const TSep3Tsv layers = ReadSep3Tsv(u"TRMSVGEO.tsv"_s);
    TWClass_Table& layerTable = *object->TABLES_TableNeeded(u"TRMSVGEO"_s);
    for (const QStringList& row : layers.Rows) {
        TWClass_Record& record = *layerTable.AppendObjectRecord(false);
        for (qsizetype c = 0; c < layers.Columns.size(); ++c)
            record.SetValue(layers.Columns[c], row.value(c));
    }
    object->TABLES_SetAllUpdStatus();
    database.WDODatabase()->WDO_RunInTransaction([&] {
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    });
    if (access.LastSaveObjectFailed())
        throw std::runtime_error("the SEP1 borehole was not stored");
}
