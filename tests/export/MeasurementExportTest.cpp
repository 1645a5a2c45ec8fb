#include "../objects/ObjectDatabaseFixture.h"

#include "FakePublicationNode.h"
#include "MessageDialogRecorder.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_Database.h"
#include "export/formats/TW_MesExportOptions.h"
#include "export/formats/TW_PublicationMethodExportMES.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/editing/TExcelAdapter.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "foundation/model/TW_StringList.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDef.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectDatabaseTest {

namespace MeasurementExportTestDetail {

// A measuring-point query node over hand-made results, or a single measuring point.
class TPointsNode : public TFakePublicationNode
{
public:
    TPointsNode(TWClass_Database& database, TKind kind)
    {
        FQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        NodeDatabase = &database;
        NodeKind = kind;
        NodeQuery = FQuery.get();
        Mes = true;
        DataTypes = QStringList{u"WQ"_s};
    }

    void Add(const QString& invid, const QString& name)
    {
        FQuery->QueryResult()->Objects()->AddMesPointObject(invid, name);
        if (InvID.isEmpty()) {
            InvID = invid;
            NodeCaption = name;
        }
    }

private:
    std::unique_ptr<TWClass_WQQuery> FQuery;
};

// A water-quality data type WQ (temperature TEMP, remark NOTE) listed by the borehole and the
// filter investigation types.
std::unique_ptr<TWClass_MeasurementDescription> WaterQualityDescription()
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    const std::pair<const char16_t*, uint32_t> invTypes[] = {{u"BOH", 1}, {u"FIL", 2}};
    for (const auto& [descriptor, regType] : invTypes) {
        auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
        invType->SetDescriptor(QString::fromUtf16(descriptor));
        invType->SetDisplayNameCLDefault(QString::fromUtf16(descriptor));
        invType->SetOptions(regType);
        invType->DataTypes()->AddString(u"WQ"_s);
    }
    auto* dataType = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(u"WQ"_s);
    dataType->SetDisplayNameCLDefault(u"Water quality"_s);
    auto* group = dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"P"_s);
    group->SetIsVisible(true);
    TWClass_FieldDef* temp = group->ParamDefs()->AddField(u"TEMP"_s, u"N"_s, 0, QString(), QString(), QString(),
                                                          u"P"_s, QString(), u"Temperature"_s, 0, 1, 2, 20);
    temp->SetParam_ID(1);
    TWClass_FieldDef* note = group->ParamDefs()->AddField(u"NOTE"_s, u"C"_s, 0, QString(), QString(), QString(),
                                                          u"P"_s, QString(), u"Remark"_s, 0, 2, 0, 40);
    note->SetParam_ID(2);
    return description;
}

const QString P1 = Project + u"0001BOH001"_s;
const QString P2 = Project + u"0002BOH001"_s;
const QString P3 = Project + u"0003BOH001"_s;
const QString F4 = Project + u"0004FIL001"_s;

class MeasurementExport : public ObjectDatabase
{
protected:
    std::unique_ptr<TWClass_Database> Open(QString& whyNot)
    {
        auto database = TW_Borlex::CreateRoot<TWClass_Database>();
        database->INIT_CreatePhysicalLink(FDC_DataBase, QString::fromUtf8(TestBackendName(GetParam())));
        TPJO_Database& physical = *database->WDODatabase();
        if (!OpenTestConnection(physical, GetParam(), FDir.path(), whyNot))
            return nullptr;
        Prepare(physical);
        physical.TABLES_CheckObjectTypeLOCTables(ObjectType);
        physical.MEASUREMENTS_LoadSystemData();
        auto description = WaterQualityDescription();
        if (!physical.MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"WQ"_s), {}, nullptr,
                                                    {})) {
            whyNot = u"the data type was refused"_s;
            return nullptr;
        }
        DataType = physical.MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"WQ"_s);
        Register(physical, 1, u"B1"_s, u"P1"_s, u"3512345.25"_s, u"100"_s);
        Register(physical, 2, u"B2"_s, u"P2"_s, u"3512000"_s, u"90"_s);
        Register(physical, 3, u"B3"_s, u"Well; east"_s, u"3513000"_s, u"80.5"_s);
        Register(physical, 4, u"B4"_s, u"Gauge 4"_s, u"3514000"_s, u"100"_s);
        physical.ExecuteSQL(u"INSERT INTO "_s + physical.WDO_GetPrefixTabName(u"LOC_FILREG"_s) +
                            u" (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) VALUES ('"_s + Project +
                            u"', 4, 1, '"_s + F4 + u"', 5, 7, 'F1')"_s);
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        DataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                         dtfltp_CompleteTable);
        AddSample(*table, P1, u"S1"_s, u"01.02.2020"_s, u"12.5"_s, u"clear"_s);
        AddSample(*table, P1, u"S2"_s, u"15.03.2020"_s, u"0.0"_s, u"x;y"_s);
        AddSample(*table, P3, u"S3"_s, u"02.01.2021"_s, u"5"_s, QString());
        AddSample(*table, F4, u"F1a"_s, u"01.06.2020"_s, u"8.25"_s, QString());
        AddSample(*table, F4, u"F1b"_s, u"01.07.2020"_s, u"9"_s, QString());
        if (!physical.MEASUREMENTS_InsertTable(*DataType, *table, msop_NewSMPID, 6573)) {
            whyNot = u"the samples were refused"_s;
            return nullptr;
        }
        return database;
    }

    void Register(TPJO_Database& physical, int locid, const QString& shortName, const QString& longName,
                  const QString& x, const QString& z)
    {
        physical.ExecuteSQL(u"INSERT INTO "_s + physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s) +
                            u" (PRJ_ID, LOCID, LOCTYPE, INVID, XCOORD, YCOORD, ZCOORDB, SHORTNAME, LONGNAME) VALUES ('"_s +
                            Project + u"', "_s + QString::number(locid) + u", '"_s + ObjectType + u"', '"_s + Project +
                            QString::number(locid).rightJustified(4, u'0') + u"BOH001', "_s + x + u", 5700000, "_s + z +
                            u", '"_s + shortName + u"', '"_s + longName + u"')"_s);
    }

    static void AddSample(TWClass_Table& table, const QString& invid, const QString& name, const QString& date,
                          const QString& temp, const QString& note)
    {
        TWClass_Record* record = table.AppendRecord();
        record->SetValue(0, invid);
        record->SetValue(1, invid.mid(10, 3));
        record->SetValue(3, name);
        record->SetValue(4, date);
        record->SetValue(u"TEMP"_s, temp);
        record->SetValue(u"NOTE"_s, note);
    }

    // The method for the node, as the method list sets it up.
    std::unique_ptr<TWClass_PublicationMethodExportMES> Method(TWClass_Database& database,
                                                               IBorlexPublicationNode& node,
                                                               TMESExportFileFormat format, const QString& file)
    {
        auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
        method->Database = &database;
        method->WOMClass = &node;
        method->SetDataTypeDescriptor(u"WQ"_s);
        method->SetOutputFormat(format);
        // The settings a run keeps for the user do not reach the next test.
        method->SetExportIdFields(false);
        method->SetExportObjectFields(true);
        method->ExportOptions_Excel()->SetOutFileName(file);
        method->ExportOptions_Excel()->SetStartExcel(false);
        method->ExportOptions_Excel()->SetHeaderType(TWClass_Table::meh_Shortname);
        method->ExportOptions_CSV()->SetOutFileName(file);
        method->ExportOptions_GMS()->SetOutFileName(file);
        method->ExportOptions_Access()->SetOutFileName(file);
        method->ExportOptions_Access()->SetTablename(u"WQ export"_s);
        return method;
    }

    std::unique_ptr<TPointsNode> ThreePoints(TWClass_Database& database)
    {
        auto node = std::make_unique<TPointsNode>(database, IBorlexPublicationNode::TKind::MesQuery);
        node->Add(P1, u"P1"_s);
        node->Add(P2, u"P2"_s);
        node->Add(P3, u"P3"_s);
        return node;
    }

    QString File(const QString& name) const { return FDir.filePath(name); }

    const TWClass_MeasurementDataType* DataType = nullptr;
};

#define OPEN_EXPORT_DATABASE(var)                                                                            \
    std::unique_ptr<TWClass_Database> var;                                                                   \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        var = Open(borlexWhyNot);                                                                            \
        if (!var)                                                                                            \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

QJsonDocument RunPython(const QString& script, const QStringList& arguments)
{
    const TOutsideToolRun run = RunOutsideTool(u"/usr/bin/python3"_s, QStringList{u"-c"_s, script} + arguments);
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return QJsonDocument::fromJson(run.Output.toUtf8());
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace MeasurementExportTestDetail

using namespace MeasurementExportTestDetail;

TEST_P(MeasurementExport, TheWorkbookGetsASheetPerPointWithDataAndDateCells)
{
    OPEN_EXPORT_DATABASE(database);
    auto node = ThreePoints(*database);
    const QString file = File(u"wq.xlsx"_s);
    auto method = Method(*database, *node, meff_Excel, file);
    method->ExportOptions_Excel()->SetMesPointWorkSheets(true);
    method->SetExportVisName(true);
    ASSERT_TRUE(method->GetExecuteEnabled());
    method->Execute();
    EXPECT_EQ(method->ExportCount(), 3);
    const QString script =
        u"import json, sys, openpyxl\n"
        u"book = openpyxl.load_workbook(sys.argv[1])\n"
        u"print(json.dumps({s.title: [[None if c.value is None else [type(c.value).__name__, str(c.value)]"
        u" for c in row] for row in s.iter_rows()] for s in book.worksheets}))\n"_s;
    const QJsonObject sheets = RunPython(script, {file}).object();
    ASSERT_EQ(sheets.keys(), (QStringList{u"P1"_s, u"P3"_s}));
    const QJsonArray p1 = sheets[u"P1"_s].toArray();
    ASSERT_EQ(p1.size(), 3);
    const QJsonArray header = p1[0].toArray();
    QStringList names;
    for (const QJsonValue& cell : header)
        names.append(cell.toArray()[1].toString());
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.mid(0, 3), (QStringList{u"VISNAME"_s, u"SHORTNAME"_s, u"LONGNAME"_s}));
    EXPECT_FALSE(names.contains(u"INVID"_s)) << "no id fields without ExportIdFields";
    EXPECT_FALSE(names.contains(u"INVTYPE"_s));
    const auto cell = [&](const QJsonArray& rows, int row, const QString& column) {
        const QJsonArray value = rows[row].toArray()[names.indexOf(column)].toArray();
        return value.isEmpty() ? QString() : value[0].toString() + u':' + value[1].toString();
    };
    EXPECT_EQ(cell(p1, 1, u"VISNAME"_s), u"str:P1"_s);
    EXPECT_EQ(cell(p1, 1, u"LONGNAME"_s), u"str:P1"_s);
    EXPECT_EQ(cell(p1, 1, u"SMPNAME"_s), u"str:S1"_s);
    EXPECT_EQ(cell(p1, 1, u"SMPDATE"_s), u"datetime:2020-02-01 00:00:00"_s);
    EXPECT_EQ(cell(p1, 1, u"TEMP"_s), u"float:12.5"_s);
    EXPECT_EQ(cell(p1, 2, u"SMPDATE"_s), u"datetime:2020-03-15 00:00:00"_s);
    EXPECT_EQ(cell(p1, 2, u"NOTE"_s), u"str:x;y"_s);
    EXPECT_EQ(cell(p1, 1, u"ZCOORDB"_s).section(u':', 1).toDouble(), 100.0);
    const QJsonArray p3 = sheets[u"P3"_s].toArray();
    ASSERT_EQ(p3.size(), 2);
    EXPECT_EQ(cell(p3, 1, u"LONGNAME"_s), u"str:Well; east"_s);
    EXPECT_EQ(cell(p3, 1, u"SMPDATE"_s), u"datetime:2021-01-02 00:00:00"_s);
}

TEST_P(MeasurementExport, TwoPointsOfOneNameGetSheetsOfTheirOwn)
{
    OPEN_EXPORT_DATABASE(database);
    TPointsNode node(*database, IBorlexPublicationNode::TKind::MesQuery);
    node.Add(P1, u"Same"_s);
    node.Add(P3, u"Same"_s);
    const QString file = File(u"same.xlsx"_s);
    auto method = Method(*database, node, meff_Excel, file);
    method->ExportOptions_Excel()->SetMesPointWorkSheets(true);
    // The workbook opens after the run when asked for.
    method->ExportOptions_Excel()->SetStartExcel(true);
    QStringList opened;
    const auto previous = TExcelAdapter::SetFileOpener([&](const QString& name) {
        opened.append(name);
        return true;
    });
    method->Execute();
    TExcelAdapter::SetFileOpener(previous);
    EXPECT_EQ(opened, QStringList{file});
    const QJsonArray titles =
        RunPython(u"import json, sys, openpyxl\nprint(json.dumps(openpyxl.load_workbook(sys.argv[1]).sheetnames))\n"_s,
                  {file})
            .array();
    EXPECT_EQ(titles.toVariantList(), (QVariantList{u"Same"_s, u"Same (2)"_s}));
}

TEST_P(MeasurementExport, TheTextFileTakesTheDecimalCommaWithTheSemicolon)
{
    OPEN_EXPORT_DATABASE(database);
    auto node = ThreePoints(*database);
    const QString file = File(u"wq.csv"_s);
    auto method = Method(*database, *node, meff_CSV, file);
    TWFormatSettings& settings = UserFormatSettings();
    const TWFormatSettings saved = settings;
    settings.DecimalSeparator = u',';
    method->Execute();
    settings = saved;
    EXPECT_EQ(method->ExportCount(), 3);
    const QString script =
        u"import csv, json, sys\n"
        u"rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8'), delimiter=';'))\n"
        u"print(json.dumps(rows))\n"_s;
    const QJsonArray rows = RunPython(script, {file}).array();
    ASSERT_EQ(rows.size(), 4);
    const QJsonArray header = rows[0].toArray();
    QStringList names;
    for (const QJsonValue& name : header)
        names.append(name.toString());
    for (const QJsonValue& row : rows)
        EXPECT_EQ(row.toArray().size(), names.size());
    const auto value = [&](int row, const QString& column) {
        return rows[row].toArray()[names.indexOf(column)].toString();
    };
    EXPECT_EQ(value(1, u"TEMP"_s), u"12,5"_s);
    EXPECT_EQ(value(3, u"TEMP"_s), u"5"_s);
    const QString zero = value(2, u"TEMP"_s);
    EXPECT_TRUE(zero == u"0.0"_s || zero == u"0"_s) << zero.toStdString();
    EXPECT_EQ(value(3, u"LONGNAME"_s), u"Well; east"_s);
    EXPECT_EQ(value(2, u"NOTE"_s), u"x;y"_s);
    // The separator inside a value is quoted in the file itself.
    EXPECT_TRUE(FileBytes(file).contains("\"Well; east\""));
}

TEST_P(MeasurementExport, WithoutIdAndObjectFieldsTheColumnsStartWithTheNames)
{
    OPEN_EXPORT_DATABASE(database);
    TPointsNode node(*database, IBorlexPublicationNode::TKind::MesPoint);
    node.Add(F4, u"Gauge 4 filter"_s);
    const QString file = File(u"filter.csv"_s);
    auto method = Method(*database, node, meff_CSV, file);
    method->SetExportIdFields(false);
    method->SetExportObjectFields(false);
    method->Execute();
    const QJsonArray rows =
        RunPython(u"import csv, json, sys\nprint(json.dumps(list(csv.reader(open(sys.argv[1], newline=''),"
                  u" delimiter=sys.argv[2]))))\n"_s,
                  {file, QString(UserFormatSettings().DecimalSeparator == u',' ? u';' : u',')})
            .array();
    ASSERT_EQ(rows.size(), 3);
    QStringList names;
    for (const QJsonValue& name : rows[0].toArray())
        names.append(name.toString());
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.mid(0, 2), (QStringList{u"LONGNAME"_s, u"INVNAME"_s}));
    for (const QString& left : {u"INVTYPE"_s, u"PARSMPID"_s, u"INVID"_s, u"SMPID"_s, u"BORLEXGUID"_s, u"XCOORD"_s,
                                u"ZCOORDB"_s, u"INVZBEG"_s})
        EXPECT_FALSE(names.contains(left)) << left.toStdString();
    EXPECT_EQ(rows[1].toArray()[1].toString(), u"F1"_s);
}

TEST_P(MeasurementExport, TheDatabaseTargetAsksBeforeItReplacesATable)
{
    OPEN_EXPORT_DATABASE(database);
    auto node = ThreePoints(*database);
    const QString file = File(u"target.sqlite"_s);
    auto method = Method(*database, *node, meff_Access, file);
    method->SetExportIdFields(true);
    method->Execute();
    EXPECT_EQ(method->ExportCount(), 3);
    const TOutsideToolRun first = RunOutsideTool(
        u"sqlite3"_s, {file, u"SELECT INVID, SMPNAME, TEMP, LONGNAME FROM \"WQ export\" ORDER BY SMPNAME"_s});
    ASSERT_TRUE(OutsideToolSucceeded(first));
    EXPECT_EQ(first.Output.trimmed().split(u'\n'),
              (QStringList{P1 + u"|S1|12.5|P1"_s, P1 + u"|S2|0.0|P1"_s, P3 + u"|S3|5.0|Well; east"_s}));

    // An existing table and the answer No: the file stays as it was.
    const QByteArray before = FileBytes(file);
    {
        TMessageDialogRecorder dialogs(mrNo);
        auto again = Method(*database, *node, meff_Access, file);
        again->Execute();
        EXPECT_EQ(again->ExportCount(), 0);
        ASSERT_EQ(dialogs.Texts().size(), 1);
        EXPECT_TRUE(dialogs.Texts()[0].contains(u"WQ export"_s));
    }
    EXPECT_EQ(FileBytes(file), before);

    // Yes replaces it.
    {
        TMessageDialogRecorder dialogs(mrYes);
        auto again = Method(*database, *node, meff_Access, file);
        again->SetExportIdFields(false);
        again->Execute();
        EXPECT_EQ(again->ExportCount(), 3);
    }
    const TOutsideToolRun replaced =
        RunOutsideTool(u"sqlite3"_s, {file, u"SELECT COUNT(*) FROM pragma_table_info('WQ export') WHERE name = 'INVID'"_s});
    ASSERT_TRUE(OutsideToolSucceeded(replaced));
    EXPECT_EQ(replaced.Output.trimmed(), u"0"_s);

    // A table name the file keeps for itself is refused before anything is written.
    auto refused = Method(*database, *node, meff_Access, File(u"other.sqlite"_s));
    refused->ExportOptions_Access()->SetTablename(u"sqlite_master"_s);
    EXPECT_THROW(refused->Execute(), EBorlexError);
    EXPECT_FALSE(QFileInfo::exists(File(u"other.sqlite"_s)));
}

TEST_P(MeasurementExport, TheBoreholeFileTurnsTheFilterIntoElevations)
{
    OPEN_EXPORT_DATABASE(database);
    TPointsNode node(*database, IBorlexPublicationNode::TKind::MesPoint);
    node.Add(F4, u"Gauge 4 filter"_s);
    const QString file = File(u"gms.txt"_s);
    auto method = Method(*database, node, meff_GMS, file);
    method->SetExportIdFields(true);
    method->SetExportObjectFields(true);
    method->ParameterSelection()->AssignClass(DataType);
    method->Execute();
    EXPECT_EQ(method->ExportCount(), 2);
    const QJsonArray rows =
        RunPython(u"import csv, json, sys\nprint(json.dumps(list(csv.reader(open(sys.argv[1], newline='')))))\n"_s,
                  {file})
            .array();
    ASSERT_EQ(rows.size(), 6);
    QStringList header;
    for (const QJsonValue& name : rows[0].toArray())
        header.append(name.toString());
    EXPECT_EQ(header.mid(0, 4), (QStringList{u"Borehole name"_s, u"X"_s, u"Y"_s, u"Z"_s}));
    EXPECT_TRUE(header.contains(u"TEMP"_s));
    const qsizetype temp = header.indexOf(u"TEMP"_s);
    QStringList zs;
    QStringList temps;
    for (int r = 1; r < rows.size(); ++r) {
        zs.append(rows[r].toArray()[3].toString());
        temps.append(rows[r].toArray()[temp].toString());
        EXPECT_EQ(rows[r].toArray()[0].toString(), u"Gauge 4"_s);
    }
    EXPECT_EQ(zs, (QStringList{u"100"_s, u"95"_s, u"95"_s, u"93"_s, u"93"_s}));
    QStringList filterTemps = temps.mid(1, 2);
    filterTemps.sort();
    EXPECT_EQ(filterTemps, (QStringList{u"8.25"_s, u"9"_s}));
    EXPECT_EQ(temps[0], u"0"_s);
    EXPECT_EQ(temps[3], u"0"_s);
}

TEST_P(MeasurementExport, AMissingHeaderSettingMeansNoHeader)
{
    Ext_RegEraseSection(u"ChildWindows\\"_s, u"MesExport\\Excel"_s);
    auto fresh = TW_Borlex::CreateRoot<TWClass_ExportOptions_Excel>();
    EXPECT_EQ(fresh->HeaderType(), TWClass_Table::meh_Shortname);
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
    EXPECT_EQ(method->ExportOptions_Excel()->HeaderType(), TWClass_Table::meh_None);
    EXPECT_TRUE(method->ExportObjectFields());
    EXPECT_FALSE(method->GetExecuteEnabled());
    EXPECT_EQ(method->MethodVUID(), 26);
    // A run writes the settings back, a new method reads them.
    ExtReg_WriteInteger(u"ChildWindows\\"_s, u"MesExport\\Excel"_s, u"HeaderType"_s, 3);
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>()->ExportOptions_Excel()->HeaderType(),
              TWClass_Table::meh_Longname);
    Ext_RegEraseSection(u"ChildWindows\\"_s, u"MesExport\\Excel"_s);
}

TEST_P(MeasurementExport, WithoutSheetsPerPointTheTablesGoBelowEachOtherUnderOneHeader)
{
    OPEN_EXPORT_DATABASE(database);
    auto node = ThreePoints(*database);
    const QString file = File(u"one-sheet.xlsx"_s);
    auto method = Method(*database, *node, meff_Excel, file);
    method->Execute();
    const QJsonObject sheets =
        RunPython(u"import json, sys, openpyxl\nbook = openpyxl.load_workbook(sys.argv[1])\n"
                  u"print(json.dumps({s.title: [[str(c.value) for c in row] for row in s.iter_rows()]"
                  u" for s in book.worksheets}))\n"_s,
                  {file})
            .object();
    ASSERT_EQ(sheets.keys(), QStringList{u"Sheet1"_s});
    const QJsonArray rows = sheets[u"Sheet1"_s].toArray();
    ASSERT_EQ(rows.size(), 4) << "one header and three records";
    EXPECT_EQ(rows[0].toArray()[0].toString(), u"SHORTNAME"_s);
    EXPECT_EQ(rows[3].toArray()[1].toString(), u"Well; east"_s);
}

TEST_P(MeasurementExport, PointsWithoutDataWriteEmptyTargets)
{
    OPEN_EXPORT_DATABASE(database);
    TPointsNode node(*database, IBorlexPublicationNode::TKind::MesQuery);
    node.Add(P2, u"P2"_s);
    for (TMESExportFileFormat format : {meff_Excel, meff_CSV, meff_GMS, meff_Access}) {
        SCOPED_TRACE(int(format));
        const QString file = File(u"empty"_s + QString::number(format) + (format == meff_Excel ? u".xlsx"_s : u".out"_s));
        auto method = Method(*database, node, format, file);
        method->Execute();
        EXPECT_EQ(method->ExportCount(), 0);
        if (format == meff_Excel) {
            const QJsonArray titles =
                RunPython(u"import json, sys, openpyxl\nb = openpyxl.load_workbook(sys.argv[1])\n"
                          u"print(json.dumps([b.worksheets[0].title, b.worksheets[0].max_row,"
                          u" b.worksheets[0].cell(1, 1).value]))\n"_s,
                          {file})
                    .array();
            ASSERT_EQ(titles.size(), 3);
            EXPECT_EQ(titles[0].toString(), u"Sheet1"_s);
            EXPECT_EQ(titles[1].toInt(), 1);
            EXPECT_TRUE(titles[2].isNull());
        } else if (format == meff_Access) {
            const TOutsideToolRun tables = RunOutsideTool(u"sqlite3"_s, {file, u".tables"_s});
            ASSERT_TRUE(OutsideToolSucceeded(tables));
            EXPECT_EQ(tables.Output.trimmed(), QString());
        } else {
            ASSERT_TRUE(QFileInfo::exists(file));
            EXPECT_EQ(QFileInfo(file).size(), 0);
        }
    }
}

TEST_P(MeasurementExport, ACancelledRunWritesNoFileButKeepsTheRowsOfTheDatabaseTable)
{
    OPEN_EXPORT_DATABASE(database);
    auto node = ThreePoints(*database);
    // The user cancels while the second point loads.
    bool cancelled = false;
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([&] { return cancelled; });
    const TProgressStepHook previousStep = SetProgressStepHook([&](const QString& text) {
        if (text == u"P2"_s)
            cancelled = true;
    });
    const QString csv = File(u"cancelled.csv"_s);
    auto text = Method(*database, *node, meff_CSV, csv);
    text->Execute();
    const QString table = File(u"cancelled.sqlite"_s);
    auto rows = Method(*database, *node, meff_Access, table);
    cancelled = false;
    rows->Execute();
    SetUserAbortRequestedHook(previous);
    SetProgressStepHook(previousStep);
    EXPECT_FALSE(QFileInfo::exists(csv));
    // The first point was written before the request was seen.
    EXPECT_EQ(rows->ExportCount(), 2);
    const TOutsideToolRun count = RunOutsideTool(u"sqlite3"_s, {table, u"SELECT COUNT(*) FROM \"WQ export\""_s});
    ASSERT_TRUE(OutsideToolSucceeded(count));
    EXPECT_EQ(count.Output.trimmed(), u"2"_s);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(MeasurementExport);

} // namespace ObjectDatabaseTest
