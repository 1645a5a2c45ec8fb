// The Excel target of the measurement-data export: 50 measuring points of 2,000 records each
// (sample name, date, two measured values, a remark), one sheet per point, handed to the export's
// writer as the run hands it the points' tables and saved as one ".xlsx" file. The simplest
// program doing the same work is the limit: libxlsxwriter writing the same cells (texts, date
// cells, numbers) straight into 50 worksheets. Printed: the ratio ours / limit (median of
// interleaved rounds, processor time), aim at 1.5x or less.
//
// The AGS 4.0 export of 500 boreholes of 30 described layers each (the GEOL group of their ground
// descriptions) into one file, against the least it must do: loading the same objects from the
// same SQLite database (OBJECT_LoadData). Aim at 1.3x or less.
//
// The ESRI conversion of a gridding result of 1,000 x 1,000 nodes against a bare loop reading the
// value lines and writing their numbers. Aim at 1.5x or less.
//
// A report template of 2 MB with 200 text commands filled by the template engine (the package
// checked and unpacked, the marking styles added, every command rendered by a stand-in for the
// layout engine and replaced, the report packed again) against the simplest program doing the
// same: "content.xml" read from the package by libzip, the commands replaced in one pass of the
// same regular expression, and the report written by libzip with its mimetype first and stored.
// Aim at 3x or less.
//
// The XML export of 1,000 boreholes of three layer tables of 50 records each, by a template that
// writes the names and every record's depth, rock and colour, into one ZIP archive, against the
// simplest program writing the same XML: the rows read through the sqlite3 C interface with
// statements prepared once, each document written by QXmlStreamWriter and packed by libzip. Aim at
// 2x or less.
#include "BorlexBenchDatabases.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchObjects.h"
#include "BorlexBenchProgram.h"
#include "BorlexBenchTiming.h"
#include "FakePublicationNode.h"
#include "GroundDescriptionTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "export/formats/TW_PublicationMethodExportAGS.h"
#include "export/publications/TW_PublicationMethods.h"
#include "export/xml/TW_PublicationMethodExportXML.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "querymodel/TW_WQQuery.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_IDList.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"

#include "editor/grid/XlsxWriterHandles.h"
#include "export/formats/TW_MesExportOptions.h"
#include "export/formats/TW_MesExportWriters.h"
#include "export/formats/TW_PublicationMethodExportMES.h"
#include "export/gridding/TW_SurferObj.h"
#include "export/publications/TW_BorlexOpenDocumentText.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/LibZipHandles.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchExportDetail {

// 50 sheets of 2,000 rows with five cells each make 500,000 cells for either writer, besides the
// headers.
constexpr int Points = 50;
constexpr int Records = 2000;
constexpr int Rounds = 5;
constexpr double XlsxAim = 1.5;

// Both sides take their dates from here: record 0 is 1 January 2000, record 1999 is 22 June 2005.
QDate DateOf(int record)
{
    return QDate(2000, 1, 1).addDays(record);
}

// Shared by PointTable and WriteDirectly so that both files hold the same numbers. Point 2, record
// 10, column 1 gives 2 + 2.5 + 0.5 = 5.
double ValueOf(int point, int record, int column)
{
    return point + record * 0.25 + column * 0.5;
}

QString RemarkOf(int record)
{
    return u"Remark "_s + QString::number(record);
}

// The table of one point as the export's run makes it.
std::unique_ptr<TWClass_Table> PointTable(int point)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    // The order of these calls gives the field indices 0 to 4 used by SetValue below, and it
    // matches the column order in WriteDirectly.
    fields.AddField(u"SMPNAME"_s, u"C"_s, 0, 40);
    fields.AddField(u"SMPDATE"_s, u"D"_s, 0, 10);
    fields.AddField(u"TEMP"_s, u"N"_s, 2, 20);
    fields.AddField(u"COND"_s, u"N"_s, 2, 20);
    fields.AddField(u"NOTE"_s, u"C"_s, 0, 80);
    for (int r = 0; r < Records; ++r) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, u"S"_s + QString::number(r));
        record->SetValue(1, DateOf(r).toString(u"dd.MM.yyyy"_s));
        // QString::number keeps six significant digits by default, which loses nothing here: the
        // values are multiples of 0.25 and the largest is 549.25.
        record->SetValue(2, QString::number(ValueOf(point, r, 0)));
        record->SetValue(3, QString::number(ValueOf(point, r, 1)));
        record->SetValue(4, RemarkOf(r));
    }
    return table;
}

// The limit for the .xlsx export. It computes each value at the moment it writes the cell, while
// the product's side gets tables whose values are already stored as text.
void WriteDirectly(const QString& fileName)
{
    const TXlsxWriterLibrary& xlsx = XlsxWriter();
    const QByteArray path = QFile::encodeName(fileName);
    // The smart pointer covers the time until the file is closed; the formats and worksheets
    // fetched below belong to the workbook and are not freed separately.
    TXlsxWorkbookPtr workbook(xlsx.workbook_new(path.constData()));
    lxw_format* bold = xlsx.workbook_add_format(workbook.get());
    xlsx.format_set_bold(bold);
    lxw_format* date = xlsx.workbook_add_format(workbook.get());
    xlsx.format_set_num_format(date, "dd.mm.yyyy");
    const char* headers[] = {"SMPNAME", "SMPDATE", "TEMP", "COND", "NOTE"};
    for (int p = 0; p < Points; ++p) {
        const QByteArray name = (u"P"_s + QString::number(p + 1)).toUtf8();
        lxw_worksheet* sheet = xlsx.workbook_add_worksheet(workbook.get(), name.constData());
        for (int c = 0; c < 5; ++c)
            xlsx.worksheet_write_string(sheet, 0, lxw_col_t(c), headers[c], bold);
        for (int r = 0; r < Records; ++r) {
            // Row 0 holds the headers, so record 0 goes to row 1.
            const lxw_row_t row = lxw_row_t(r + 1);
            xlsx.worksheet_write_string(sheet, row, 0, (u"S"_s + QString::number(r)).toUtf8().constData(), nullptr);
            const QDate day = DateOf(r);
            // Year, month, day, then hour, minute and second. The time stays zero and the cell's
            // number format shows the date alone.
            lxw_datetime when = {day.year(), day.month(), day.day(), 0, 0, 0};
            xlsx.worksheet_write_datetime(sheet, row, 1, &when, date);
            xlsx.worksheet_write_number(sheet, row, 2, ValueOf(p, r, 0), nullptr);
            xlsx.worksheet_write_number(sheet, row, 3, ValueOf(p, r, 1), nullptr);
            xlsx.worksheet_write_string(sheet, row, 4, RemarkOf(r).toUtf8().constData(), nullptr);
        }
    }
    // workbook_close writes the file and frees the workbook, so the smart pointer has to give it
    // up first; otherwise it would be closed a second time.
    xlsx.workbook_close(workbook.release());
}

// ---- AGS

constexpr int Boreholes = 500;
// 500 boreholes of 30 layers give 15,000 layers, the number that the check at the end of
// CompareAGS is built on.
constexpr int Layers = 30;
constexpr int AGSRounds = 3;
constexpr double AGSAim = 1.3;
const QString AGSProject = u"AGS001"_s;
const QString& DescribedType = BorlexBenchObjects::ObjectType;
const QString GroundTable = u"GDESC"_s;

// The database "One" of the folder: the described borehole type and the project.
bool PrepareAGSDatabase(const TBenchBackend& backend)
{
    // Any exception on the way is printed with the backend's name and turned into false, so
    // CompareAGS stops before it opens the database. The connection object is local to this block
    // and is gone when CompareAGS opens the database again.
    try {
        TPJO_Database database(FDC_DataBase, u"Bench"_s);
        database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        BorlexBenchObjects::PrepareSystemTables(database);
        auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(DescribedType);
        BorlexBenchObjects::AddTable(*source, u"GDHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s}, {});
        BorlexBenchObjects::AddTable(*source, GroundTable, 2, u"LOCDEPTN"_s, QString(), {}, {});
        // Marks the ground table as one that carries class data; StoreDescribedBoreholes fetches
        // exactly that data from the table and fills it with layers.
        TWClass_TableDescription* ground = source->TableStructureByDescriptor(GroundTable)->Description();
        ground->SetIsClassData(true);
        ground->SetLayerHasComponents(true);
        database.LOCTYPE_AddToDatabase(DescribedType, *source);
        BorlexBenchObjects::RegisterProject(database, AGSProject, u"AGS"_s);
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), e.what());
        return false;
    }
    return true;
}

// Stores the boreholes that both sides of the AGS comparison read. CompareAGS has to install the
// ground descriptions and register the configuration for the ground table before calling it.
void StoreDescribedBoreholes(TWClass_Database& database)
{
    TPJO_Database& physical = *database.WDODatabase();
    physical.TABLES_CheckObjectTypeLOCTables(DescribedType);
    TObjectDatabaseAccess access(physical, &database);
    for (int n = 1; n <= Boreholes; ++n) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        // The loop number serves as the object's number and, with a "B" before it, as its name.
        // CompareAGS relies on the same numbering when it lists the boreholes and loads them
        // again.
        object->RUNTIME_InitialisationNewInProject(u"One"_s, AGSProject, n, *physical.DatabaseOTD(), DescribedType);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B"_s + QString::number(n), true);
        auto* description = dynamic_cast<TWClass_UGL_ObjectGroundDescription*>(
            object->TABLES_TableNeeded(GroundTable)->TableClassData());
        auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
        borehole->SetStandardGUID(1);
        for (int l = 1; l <= Layers; ++l) {
            // The depth grows by 0.5 per layer, from 0.5 to 15. The third argument alternates
            // between 2 for odd layers and 1 for even ones, so the layers are not all alike.
            TWClass_UGL_Layer& layer = AddDescribedLayer(*borehole, l * 0.5, uint16_t(1 + l % 2), u"sand"_s);
            // The remainder of 5 spreads the layers over five units, GU0 to GU4.
            layer.SetGroundUnit(u"GU"_s + QString::number(l % 5));
            // The text holds commas and double quotes on purpose: AGS files are comma-separated
            // with quoted values, so the writer cannot copy it unchanged.
            layer.SetDescription(u"Layer "_s + QString::number(l) + u", medium dense, brown \"sand\" with gravel."_s);
        }
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, {});
    }
}

// An export definition of one GEOL layout under the report "AGSExport".
QString SaveGEOLDefinition(const QString& folder)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(u"GEOL"_s);
    layout->QVConfig()->SetComments(u"AGSEXPORT=GEOL"_s);
    layout->SetGRLPagesC();
    // The number handed out here is what links the report to the layout, so the layout has to be
    // added before the report can list it.
    const uint32_t id = list->AddLayout(*layout);
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"AGSExport"_s);
    report->LayoutIDs()->AddID(id);
    const QString file = QDir(folder).filePath(u"AGSExport.AED"_s);
    list->SaveToFileExt(file);
    return file;
}

// Prepares the database, fills it, then measures the export against loading the same objects.
// False means that the preparation failed or that rows or ground tables were missing; the measured
// ratio has no influence on the result.
bool CompareAGS(const QString& folder)
{
    const TBenchBackend backend = BenchSQLiteBackend(folder + u"/ags.db"_s);
    if (!PrepareAGSDatabase(backend))
        return false;
    TWClass_Database* opened = BorlexBenchObjects::OpenRegisteredDatabase(folder, backend);
    if (!opened)
        return false;
    TWClass_Database& database = *opened;
    InstallGroundDescriptions();
    // Cleared first so that the minimal configuration is the one left, registered under the ground
    // table's name. The boreholes are stored after this.
    TUGLConfigs::Current()->ClearUGLConfigs();
    TUGLConfigs::Current()->AddUGL(GroundTable, MinimalGroundConfiguration());
    StoreDescribedBoreholes(database);

    // The export works from a query result, so one is made by hand with the project, number and
    // name of each stored borehole.
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    for (int n = 1; n <= Boreholes; ++n)
        result->Objects()->AddLocationObject(AGSProject, n, u"B"_s + QString::number(n));
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportAGS>();
    method->Database = &database;
    method->UsedConfigFile = SaveGEOLDefinition(folder);
    method->UseVersion4 = true;
    method->DescriptionItemIndex = 0;
    method->DescriptionTypeDesc = GroundTable;
    method->ExportFileName = folder + u"/all.ags"_s;
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);

    TBenchSide ours;
    TBenchSide limit;
    // Counts the objects whose ground table was found, not single layers, so the expected value is
    // 500.
    qsizetype layersLoaded = 0;
    BorlexBenchInterleave(
        AGSRounds,
        [&] {
            // Called outside the measured lambda, here and on the other side, so that its own time
            // does not count.
            BorlexBenchSettleFreedMemory();
            ours.Add(BorlexBenchMeasure([&] { method->ExportResult(*result); }), Boreholes);
        },
        [&] {
            BorlexBenchSettleFreedMemory();
            limit.Add(BorlexBenchMeasure([&] {
                          // The lambda runs once per round, so the count starts anew each time;
                          // without this, three rounds would end at 1,500 and the check for 500
                          // would fail.
                          layersLoaded = 0;
                          for (int n = 1; n <= Boreholes; ++n) {
                              // A fresh object per borehole, freed at the end of the pass, so only
                              // one is held in memory at a time.
                              auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
                              access.OBJECT_LoadData(*object, AGSProject, n);
                              layersLoaded += object->TABLES_FindTable(GroundTable) ? 1 : 0;
                          }
                      }),
                      Boreholes);
        });
    // The file holds TRAN and every layer of every borehole.
    QFile written(method->ExportFileName);
    written.open(QIODevice::ReadOnly);
    // Counts the word including its quotation marks. The layer texts contain "sand" in quotes but
    // not this word, so only row markers are found.
    const qsizetype dataRows = written.readAll().count("\"DATA\"");
    std::printf("%d boreholes x %d layers; %lld GEOL and TRAN data rows written, %lld ground tables loaded\n",
                Boreholes, Layers, static_cast<long long>(dataRows), static_cast<long long>(layersLoaded));
    BorlexBenchPrintCost("AGS 4.0 export against loading the objects", ours, limit, "borehole", AGSAim);
    // 500 * 30 layer rows and the one TRAN row make 15,001.
    return dataRows == Boreholes * Layers + 1 && layersLoaded == Boreholes;
}

// The ESRI conversion of a gridding result of 1,000 x 1,000 nodes against the simplest program
// doing the same: read the file's lines, pass the header, write every number of the value lines
// joined by blanks.
constexpr int GridNodes = 1000;
constexpr int GridRounds = 5;
constexpr double GridAim = 1.5;

bool CompareGridConversion(const QString& folder)
{
    const QString input = folder + u"/grid.grd"_s;
    {
        // The stream lives in a block of its own so that the file is flushed and closed before
        // either side reads it.
        std::ofstream out(input.toStdString(), std::ios::binary);
        // Five header lines come before the values; the limit skips exactly this many.
        out << "BXGA\r\n" << GridNodes << ' ' << GridNodes << "\r\n0 999\r\n0 999\r\n100 200\r\n";
        char number[32];
        for (int r = 0; r < GridNodes; ++r) {
            for (int c = 0; c < GridNodes; ++c) {
                // The values run from 100.0 to 199.9, within the range given in the header. Row
                // 200, column 10 gives (1400 + 30) % 1000 = 430, divided by 10 and added to 100:
                // 143.000000. The blank goes before every number but the first in a row.
                std::snprintf(number, sizeof number, "%s%.6f", c ? " " : "", 100.0 + (r * 7 + c * 3) % 1000 / 10.0);
                out << number;
            }
            out << "\r\n";
        }
    }
    const QString oursFile = folder + u"/ours.asc"_s;
    const std::string limitFile = QString(folder + u"/limit.asc"_s).toStdString();
    TSurferObj settings;
    TBenchSide ours;
    TBenchSide limit;
    BorlexBenchInterleave(
        GridRounds,
        [&] {
            BorlexBenchSettleFreedMemory();
            ours.Add(BorlexBenchMeasure([&] { settings.ConvertGrid_Srf2ArcInfo(input, oursFile); }));
        },
        [&] {
            BorlexBenchSettleFreedMemory();
            limit.Add(BorlexBenchMeasure([&] {
                std::ifstream in(input.toStdString(), std::ios::binary);
                std::ofstream out(limitFile, std::ios::binary);
                std::string line;
                // Collects all the numbers as one text, about 11 MB, which is written in a single
                // piece at the end.
                std::string values;
                // getline cuts at the line feed and leaves the carriage return on the line;
                // reading items from the string stream skips it as white space.
                for (int n = 0; std::getline(in, line); ++n) {
                    if (n < 5)
                        continue;
                    std::istringstream items(line);
                    std::string item;
                    while (items >> item) {
                        // Puts a blank between two numbers also across the end of a row, with none
                        // before the very first.
                        if (!values.empty())
                            values += ' ';
                        values += item;
                    }
                }
                out << "ncols         1000\r\nnrows         1000\r\n" << values << "\r\n";
            }));
        });
    const qint64 size = QFileInfo(oursFile).size();
    std::printf("ESRI conversion of %d x %d nodes; ours %lld bytes\n", GridNodes, GridNodes, static_cast<long long>(size));
    BorlexBenchPrintCost("ESRI grid conversion against a bare loop", ours, limit, "grid", GridAim);
    // Each number in the input takes 10 characters and a separator. Asking for more than 8 bytes
    // per node leaves the converter room for a shorter notation and still notices a file that ends
    // far too early. The values themselves are not compared.
    return size > qint64(GridNodes) * GridNodes * 8;
}

// The report template: 200 text commands among paragraphs of filler text, 2 MB in all.
constexpr int OdtCommands = 200;
constexpr int OdtRounds = 5;
constexpr double OdtAim = 3.0;

// Answers the engine's requests without drawing anything, so the measured time is that of the
// engine and its package handling. The text it returns is the element name from the command, which
// lets CountReport recognise it in the finished report.
class TBenchLayouts : public IODTLayoutRenderer
{
public:
    void PrepareLayout(const QString&) override {}
    QByteArray ProduceImage(const QString&) override { return QByteArray(); }
    bool ProduceText(const QString& request, QString& text) override
    {
        // Takes what follows "ElementName=" up to the first carriage return. A request containing
        // "ElementName=E7" and then a carriage return gives "E7"; without one, the rest of the
        // request is taken.
        text = request.section(u"ElementName="_s, 1).section(u'\r', 0, 0);
        return true;
    }
};

void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

const QByteArray OdtMimeType = "application/vnd.oasis.opendocument.text";

// The bytes of one entry of a package; empty when it cannot be read.
QByteArray ReadEntry(const QString& package, const char* name)
{
    // Several steps can fail, and all of them lead to an empty result; an entry of zero length
    // looks the same to the caller.
    int errorCode = 0;
    LibZipArchivePtr archive(LibZip().zip_open(QFile::encodeName(package).constData(), ZIP_RDONLY, &errorCode));
    if (!archive)
        return QByteArray();
    const zip_int64_t index = LibZip().zip_name_locate(archive.get(), name, 0);
    zip_stat_t stat;
    LibZip().zip_stat_init(&stat);
    // The index is tested first, because a negative one must not reach the conversion to an
    // unsigned number.
    if (index < 0 || LibZip().zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0)
        return QByteArray();
    // Declared after the archive and therefore closed before it when the function returns.
    LibZipFilePtr file(LibZip().zip_fopen_index(archive.get(), zip_uint64_t(index), 0));
    // The bytes start uninitialised, which is acceptable because they are returned only after a
    // read that filled all of them.
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    if (!file || LibZip().zip_fread(file.get(), bytes.data(), stat.size) != zip_int64_t(stat.size))
        return QByteArray();
    return bytes;
}

// The limit: the template's text read, every command replaced by its element's text in one pass,
// the report written with its mimetype first and stored. The number of replacements.
int FillTemplateDirectly(const QString& package, const QString& report)
{
    const QString content = QString::fromUtf8(ReadEntry(package, "content.xml"));
    // The question mark after ".*" ends a match at the next "#". The content has no line breaks,
    // so a greedy match would run from the first command to the end of the last one and swallow
    // the paragraphs between. Being static, the pattern is compiled in the first round only.
    static const QRegularExpression pattern(u"#Borlex:gettext.*?#"_s, QRegularExpression::CaseInsensitiveOption);
    QString result;
    // The element names are shorter than the commands they replace, so the result stays within the
    // reserved size.
    result.reserve(content.size());
    // The position up to which the content has been copied; the text between two matches is taken
    // from here to the start of the next one.
    qsizetype done = 0;
    int replaced = 0;
    for (auto match = pattern.globalMatch(content); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += QStringView(content).mid(done, found.capturedStart(0) - done);
        // For a command ending in "ElementName=E7#" the section gives "E7#", and chopping one
        // character removes the closing "#". The text is escaped because it goes into XML.
        result += found.captured(0).section(u"ElementName="_s, 1).chopped(1).toHtmlEscaped();
        done = found.capturedEnd(0);
        ++replaced;
    }
    result += QStringView(content).mid(done);
    const QByteArray bytes = result.toUtf8();

    int errorCode = 0;
    // Held as a plain pointer because it ends in one of two ways: zip_close writes the package and
    // zip_discard drops it, and the paths below choose between them.
    zip_t* archive = LibZip().zip_open(QFile::encodeName(report).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (!archive)
        return -1;
    // The order of this array is the order in the package: the mimetype comes first and
    // uncompressed, as the OpenDocument format asks. The entries refer to the byte arrays without
    // copying them.
    const struct
    {
        const char* Name;
        const QByteArray& Bytes;
        int32_t Method;
    } entries[] = {{"mimetype", OdtMimeType, ZIP_CM_STORE}, {"content.xml", bytes, ZIP_CM_DEFLATE}};
    for (const auto& entry : entries) {
        // The last argument 0 tells libzip not to free the buffer. It reads the data only in
        // zip_close, so the arrays have to stay unchanged until then.
        zip_source_t* source =
            LibZip().zip_source_buffer(archive, entry.Bytes.constData(), zip_uint64_t(entry.Bytes.size()), 0);
        const zip_int64_t index = source ? LibZip().zip_file_add(archive, entry.Name, source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source belongs to the archive once zip_file_add has accepted it; after a refusal
            // it still belongs to the caller and has to be freed here.
            if (source)
                LibZip().zip_source_free(source);
            LibZip().zip_discard(archive);
            return -1;
        }
        LibZip().zip_set_file_compression(archive, zip_uint64_t(index), entry.Method, 0);
    }
    // The compressing and writing happen in this call, so the number of replacements counts only
    // if it succeeds.
    return LibZip().zip_close(archive) == 0 ? replaced : -1;
}

// The commands left in a report's text and the element texts put in (each "E<number>"), as
// read back from the package.
void CountReport(const QString& report, int& commands, int& values)
{
    const QString content = QString::fromUtf8(ReadEntry(report, "content.xml"));
    // Compared without regard to case, as in the pattern of FillTemplateDirectly, so that a
    // command left over in another spelling is noticed as well.
    commands = int(content.count(u"#Borlex:gettext"_s, Qt::CaseInsensitive));
    // The paragraph has to end right after the digits, as in "Value: E12</text:p>". Leftovers of a
    // command behind the name would therefore not count as a value.
    static const QRegularExpression value(u"Value: E\\d+</text:p>"_s);
    values = 0;
    for (auto match = value.globalMatch(content); match.hasNext(); match.next())
        ++values;
}

// Builds the template, lets the engine and the limit fill it in turn, then reads both reports
// back. True only if both sides replaced all the commands; the time ratio is printed but does not
// decide.
bool CompareOdtTemplate(const QString& folder)
{
    const QString source = folder + u"/template"_s;
    QDir().mkpath(source);
    QString content = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                      "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:automatic-styles>"
                      "<style:style style:name=\"P1\" style:family=\"paragraph\"/></office:automatic-styles>"
                      "<office:body><office:text>"_s;
    // One filler paragraph holds 300 sentences of 32 characters, 9,600 in all; repeated before
    // each of the 200 commands it makes up the 2 MB.
    const QString filler = u"<text:p text:style-name=\"P1\">"_s + QString(u"Groundwater levels of the site. "_s).repeated(300) +
                           u"</text:p>"_s;
    // Gives the elements E0 to E199 distinct names. The ampersand in the command is written as an
    // entity because the command stands inside XML.
    for (int c = 0; c < OdtCommands; ++c)
        content += filler + u"<text:p>Value: #Borlex:gettext?LAYOUT=site.wlo&amp;ElementName=E"_s + QString::number(c) +
                   u"#</text:p>"_s;
    content += u"</office:text></office:body></office:document-content>"_s;
    WriteBytes(source + u"/mimetype"_s, OdtMimeType);
    WriteBytes(source + u"/content.xml"_s, content.toUtf8());
    const QString package = folder + u"/template.odt"_s;
    // Both sides read this one package, so packing it is not part of either time.
    ZipFolder(source, source, package, 0);
    const QString oursReport = folder + u"/ours.odt"_s;
    const QString limitReport = folder + u"/limit.odt"_s;

    int replaced = 0;
    int limitReplaced = 0;
    TBenchSide ours;
    TBenchSide limit;
    BorlexBenchInterleave(
        OdtRounds,
        [&] {
            BorlexBenchSettleFreedMemory();
            ours.Add(BorlexBenchMeasure([&] {
                // A new engine in each round, so that opening, unpacking, filling and packing all
                // fall within the measured time.
                auto engine = TW_Borlex::CreateRoot<TWCLASS_BorlexOpenDocumentText>();
                engine->SetLayoutRenderer(std::make_unique<TBenchLayouts>());
                engine->OpenDocument(package, folder + u"/work"_s);
                engine->PrepareDocument();
                engine->ProduceLayouts(u"Site"_s, u"anna"_s, true);
                // The engine's own record of its changes, read before the document is closed. The
                // check at the end sets it against the values actually found in the saved report.
                replaced = int(engine->ODTChangeProtocols()->Count());
                engine->SaveToFile(oursReport);
                engine->CloseDocument();
            }));
            // Removed outside the measurement, so each round unpacks into a folder that does not
            // exist yet.
            QDir(folder + u"/work"_s).removeRecursively();
        },
        [&] {
            BorlexBenchSettleFreedMemory();
            limit.Add(BorlexBenchMeasure([&] { limitReplaced = FillTemplateDirectly(package, limitReport); }));
        });
    int oursCommands = -1;
    int oursValues = -1;
    int limitCommands = -1;
    int limitValues = -1;
    CountReport(oursReport, oursCommands, oursValues);
    CountReport(limitReport, limitCommands, limitValues);
    std::printf("report template of %lld characters with %d commands; ours %d replaced (%d values, %d commands left, "
                "%lld bytes), limit %d replaced (%d values, %d commands left, %lld bytes)\n",
                static_cast<long long>(content.size()), OdtCommands, replaced, oursValues, oursCommands,
                static_cast<long long>(QFileInfo(oursReport).size()), limitReplaced, limitValues, limitCommands,
                static_cast<long long>(QFileInfo(limitReport).size()));
    BorlexBenchPrintCost("report template unpacked, filled and packed against libzip and one pass", ours, limit,
                         "template", OdtAim);
    // For either side all three must fit: 200 replacements reported, 200 values found in the saved
    // text and no command left. A count reported without the text to match it would fail here.
    return replaced == OdtCommands && oursValues == OdtCommands && oursCommands == 0 &&
           limitReplaced == OdtCommands && limitValues == OdtCommands && limitCommands == 0;
}

// ---- XML

constexpr int XMLBoreholes = 1000;
constexpr int XMLRecords = 50;
constexpr int XMLRounds = 3;
constexpr double XMLAim = 2.0;
const QString XMLProject = u"XML001"_s;
// Paired with XMLTags by index: the records of BHLAYER2 become elements named Interpretation. The
// template, the SQL statements and the limit's writer all rely on this order.
const QStringList XMLTables = {u"BHLAYER"_s, u"BHLAYER2"_s, u"BHLAYER3"_s};
const QStringList XMLTags = {u"Layer"_s, u"Interpretation"_s, u"Sample"_s};

// The database of the file with the borehole type of three layer tables and the boreholes stored
// as the program stores them; none after a line saying why.
std::unique_ptr<TWClass_Database> XMLDatabase(const TBenchBackend& backend)
{
    using namespace BorlexBenchObjects;
    // The database object owns the physical link used below, so returning it keeps the connection
    // open for the export. An exception gives a null pointer instead.
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, u"XML"_s);
    try {
        TPJO_Database& physical = *database->WDODatabase();
        physical.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        PrepareEmptyDatabase(physical);
        std::unique_ptr<TWClass_ObjectTypeDefinitions> source = SourceDefinitions();
        // Only the second and third tables are added here; the first one is filled by MakeBorehole
        // below, which is why the loop over the tables starts at 1.
        for (const QString& table : {XMLTables[1], XMLTables[2]})
            AddTable(*source, table, 2, u"LOCDEPTH"_s, QString(),
                     {u"PETRO"_s, u"COLOUR"_s, u"GENESIS"_s, u"STRAT"_s, u"REMARK"_s}, {u"WATER"_s, u"DENSITY"_s});
        TObjectDatabaseAccess(physical).OBJECT_PrepareObjectType(
            ObjectType, source.get(), XMLProject, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        RegisterProject(physical, XMLProject, u"XML"_s);
        TObjectDatabaseAccess access(physical, database.get());
        static const QStringList rocks = {u"mS, fs"_s, u"U, t"_s, u"G, s"_s, u"T"_s};
        for (int n = 1; n <= XMLBoreholes; ++n) {
            std::unique_ptr<TWClass_BorlexObject> object = MakeBorehole(physical, XMLProject, n, XMLRecords);
            for (qsizetype t = 1; t < XMLTables.size(); ++t) {
                TWClass_Table& table = *object->TABLES_TableNeeded(XMLTables[t]);
                for (int r = 1; r <= XMLRecords; ++r) {
                    TWClass_Record* record = table.AppendObjectRecord(false);
                    // The depths rise with the record number, and their step depends on the table:
                    // record 4 lies at 4 * 0.25 * 2 = 2.00 in the second table and at 3.00 in the
                    // third. No two records of a table share a depth, so sorting by depth gives
                    // one definite order.
                    record->SetValue(2, QString::number(r * 0.25 * double(t + 1), 'f', 2));
                    // Goes round the four rocks, shifted by one per table: record 1 gets "G, s" in
                    // the second table and "T" in the third.
                    record->SetValue(3, rocks[(r + t) % rocks.size()]);
                    // The ampersand and the angle brackets have to be escaped in XML, so the
                    // comparison of the documents also covers the escaping.
                    record->SetValue(4, t == 1 ? u"braun & grau"_s : u"<gelb>"_s);
                }
            }
            object->TABLES_SetAllUpdStatus();
            SaveNewObject(access, *object);
        }
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), e.what());
        return nullptr;
    }
    return database;
}

// The template "Boreholes": the short name as attribute, the long name, and per record of each
// table its depth, rock and colour.
void AddXMLTemplate(TWClass_XML_TemplateConfig& config)
{
    // The tree built here fixes the order of the elements. WriteXMLDirectly writes the same names
    // in the same order by hand, so a change in one needs the same change in the other, or the
    // documents differ.
    auto* document = config.XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
    document->SetDisplayName(u"Boreholes"_s);
    TWClass_XML_Node* root = document->RootNode();
    root->SetTagName(u"Borehole"_s);
    // Set with empty content first so that the attribute exists and can be looked up in the next
    // line; its value then comes from the macro.
    root->SetAttributContent(u"id"_s, QString());
    TWClass_XML_TransformItem* id = root->Attributes()->AttributeByName(u"id"_s)->TransformItem();
    id->SetTransformType(TTransformItemType::Transform_Macro);
    id->Macro()->SetMacroText(u"$SHORTNAME$"_s);
    // Adds an element whose text is the result of a macro. It is used for the name under the root
    // and for the three fields within a table's element.
    const auto addMacro = [](TWClass_XML_Node& parent, const QString& tag, const QString& macro) {
        TWClass_XML_Node* node = parent.AddSubNode(tag);
        node->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
        node->TransformItem()->Macro()->SetMacroText(macro);
    };
    addMacro(*root, u"Name"_s, u"$LONGNAME$"_s);
    for (qsizetype t = 0; t < XMLTables.size(); ++t) {
        TWClass_XML_Node* rows = root->AddSubNode(XMLTags[t]);
        // A node of this kind stands for the records of its source table: the element and the
        // three macros under it are produced anew for each record.
        rows->TransformItem()->SetTransformType(TTransformItemType::Transform_Table);
        rows->TransformItem()->Table()->SetSourceTable(XMLTables[t]);
        rows->TransformItem()->Table()->SetGeneratorType(0);
        addMacro(*rows, u"Depth"_s, u"$DEPTH$"_s);
        addMacro(*rows, u"Rock"_s, u"$PETRO$"_s);
        addMacro(*rows, u"Colour"_s, u"$COLOUR$"_s);
    }
}

struct TSqliteClose
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct TSqliteFinalize
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using TSqlitePtr = std::unique_ptr<sqlite3, TSqliteClose>;
using TSqliteStatementPtr = std::unique_ptr<sqlite3_stmt, TSqliteFinalize>;

// Copies the text at once, because SQLite's pointer is valid only until the statement is stepped
// or reset again. A NULL in the database becomes an empty string.
QString ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text) : QString();
}

// The limit: the boreholes' rows read by statements prepared once, each document written by
// QXmlStreamWriter and all of them packed into one archive; the number of documents, -1 on failure.
int WriteXMLDirectly(const QString& databaseFile, const TPJO_Database& database, const QString& archiveFile)
{
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(databaseFile).constData(), &opened, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // as well; closing a null pointer does nothing.
        sqlite3_close(opened);
        return -1;
    }
    // Declared before the statements and therefore destroyed after them, as sqlite3_close refuses
    // to close a connection that still has open statements.
    TSqlitePtr db(opened);
    const auto prepare = [&db](const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        // On an error the statement stays null; this is tested once for all four statements
        // further down, before anything is written.
        sqlite3_prepare_v2(db.get(), sql.toUtf8().constData(), -1, &statement, nullptr);
        return TSqliteStatementPtr(statement);
    };
    // The table names get their prefix from the product's database object, so the statements read
    // the very tables that the product filled.
    TSqliteStatementPtr head = prepare(u"SELECT SHORTNAME, LONGNAME FROM "_s +
                                       database.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) +
                                       u" WHERE PRJ_ID = ? AND LOCID = ?"_s);
    std::vector<TSqliteStatementPtr> tables;
    // Sorted by depth, so that the rows come in the order in which the export writes them.
    for (const QString& table : XMLTables)
        tables.push_back(prepare(u"SELECT DEPTH, PETRO, COLOUR FROM "_s +
                                 database.WDO_GetPrefixTabName(u"LOC_"_s + table) +
                                 u" WHERE PRJ_ID = ? AND LOCID = ? ORDER BY DEPTH"_s));
    if (!head || std::any_of(tables.begin(), tables.end(), [](const TSqliteStatementPtr& s) { return !s; }))
        return -1;
    const QByteArray project = XMLProject.toUtf8();
    // A statement that has been stepped must be reset before new values can be bound. The
    // project's bytes are bound without a copy, so they have to outlive the statements' use, which
    // the local variable ensures.
    const auto bind = [&project](sqlite3_stmt* statement, int n) {
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, project.constData(), int(project.size()), SQLITE_STATIC);
        sqlite3_bind_int(statement, 2, n);
    };
    int errorCode = 0;
    zip_t* archive =
        LibZip().zip_open(QFile::encodeName(archiveFile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (!archive)
        return -1;
    // The archive reads the documents when it is closed.
    std::vector<QByteArray> documents;
    // Room for all 1,000 documents at once, so emplace_back does not move the ones whose bytes the
    // archive already refers to.
    documents.reserve(XMLBoreholes);
    for (int n = 1; n <= XMLBoreholes; ++n) {
        bind(head.get(), n);
        // A borehole that is not in the database ends the run: the archive is dropped unwritten
        // and -1 goes back to the caller.
        if (sqlite3_step(head.get()) != SQLITE_ROW) {
            LibZip().zip_discard(archive);
            return -1;
        }
        const QString shortName = ColumnText(head.get(), 0);
        // The writer appends straight to this array. The pointer to its data is taken only after
        // writeEndDocument, when it no longer grows.
        QByteArray& bytes = documents.emplace_back();
        QXmlStreamWriter writer(&bytes);
        writer.writeStartDocument();
        writer.writeStartElement(u"Borehole"_s);
        writer.writeAttribute(u"id"_s, shortName);
        writer.writeTextElement(u"Name"_s, ColumnText(head.get(), 1));
        for (size_t t = 0; t < tables.size(); ++t) {
            sqlite3_stmt* rows = tables[t].get();
            bind(rows, n);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                writer.writeStartElement(XMLTags[qsizetype(t)]);
                // Four decimals, as the export writes them: a stored depth of 2 becomes "2.0000".
                // Another format would make the documents differ.
                writer.writeTextElement(u"Depth"_s, QString::number(sqlite3_column_double(rows, 0), 'f', 4));
                writer.writeTextElement(u"Rock"_s, ColumnText(rows, 1));
                writer.writeTextElement(u"Colour"_s, ColumnText(rows, 2));
                writer.writeEndElement();
            }
        }
        writer.writeEndElement();
        writer.writeEndDocument();
        // Borehole 7 is stored as "B7 (7).XML", the name by which CompareXMLExport fetches it from
        // both archives.
        const QByteArray name = (shortName + u" ("_s + QString::number(n) + u").XML"_s).toUtf8();
        zip_source_t* source = LibZip().zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source || LibZip().zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                LibZip().zip_source_free(source);
            LibZip().zip_discard(archive);
            return -1;
        }
    }
    return LibZip().zip_close(archive) == 0 ? int(documents.size()) : -1;
}

// The entries of an archive; the element text of the entry named, without its declaration and
// line breaks, so that both writers' documents compare.
int ArchiveEntries(const QString& archiveFile, const char* name, QString& document)
{
    // Gives -1 for an archive that cannot be opened and leaves the document as it was, so the
    // caller's string stays empty.
    int errorCode = 0;
    LibZipArchivePtr archive(LibZip().zip_open(QFile::encodeName(archiveFile).constData(), ZIP_RDONLY, &errorCode));
    if (!archive)
        return -1;
    const int entries = int(LibZip().zip_get_num_entries(archive.get(), 0));
    // Closed here because ReadEntry opens the same file again on its own.
    archive.reset();
    document = QString::fromUtf8(ReadEntry(archiveFile, name));
    // Cutting at the root element drops the XML declaration, and removing the line feeds evens out
    // the layout of the two writers.
    document = document.mid(document.indexOf(u"<Borehole"_s)).remove(u'\n');
    return entries;
}

// Stores the boreholes, sets up the export through the publication methods and measures it against
// WriteXMLDirectly. The return value speaks for the contents only: the same sample document and
// the full number of entries on both sides.
bool CompareXMLExport(const QString& folder)
{
    const QString databaseFile = folder + u"/xml.db"_s;
    const TBenchBackend backend = BenchSQLiteBackend(databaseFile);
    std::unique_ptr<TWClass_Database> database = XMLDatabase(backend);
    if (!database)
        return false;
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryName(u"All boreholes"_s);
    for (int n = 1; n <= XMLBoreholes; ++n)
        query->QueryResult()->Objects()->AddLocationObject(XMLProject, n, u"B"_s + QString::number(n));
    // Stands in for the program's publication node and supplies the database and the query. It
    // holds plain pointers, so both have to live until the last round is over.
    TFakePublicationNode node;
    node.XML = true;
    node.NodeDatabase = database.get();
    node.NodeQuery = query.get();
    auto methods = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    methods->SetupMethods(database.get(), node);
    // The cast gives null both when no method has this number and when it is of another class, so
    // the one test below covers both.
    auto* method = dynamic_cast<TWClass_PublicationMethodExportXML*>(methods->FindMethod(1248));
    if (!method) {
        std::printf("no XML export method\n");
        return false;
    }
    AddXMLTemplate(*method->TemplateColl());
    const QString oursFolder = folder + u"/ours"_s;
    QDir().mkpath(oursFolder);
    // Has to be the display name given to the document in AddXMLTemplate, since the template is
    // chosen by this name.
    method->ExportOptions()->SetTemplateName(u"Boreholes"_s);
    method->ExportOptions()->SetExportFolder(oursFolder);
    method->ExportOptions()->SetExportTarget(xmlET_ZipFile);
    const QString limitArchive = folder + u"/limit.zip"_s;

    int written = 0;
    TBenchSide ours;
    TBenchSide limit;
    BorlexBenchInterleave(
        XMLRounds,
        [&] {
            // The folder is emptied before each round and outside the measurement, so at the end
            // it holds only the last round's output.
            QDir(oursFolder).removeRecursively();
            QDir().mkpath(oursFolder);
            BorlexBenchSettleFreedMemory();
            ours.Add(BorlexBenchMeasure([&] { method->Run(); }), XMLBoreholes);
        },
        [&] {
            BorlexBenchSettleFreedMemory();
            limit.Add(BorlexBenchMeasure([&] {
                          // Opens its own connection and prepares its statements in each round, so
                          // this work is part of the limit's time.
                          written = WriteXMLDirectly(databaseFile, *database->WDODatabase(), limitArchive);
                      }),
                      XMLBoreholes);
        });
    // The export chooses the name of its archive itself, so the file is searched for by its
    // ending.
    const QStringList archives = QDir(oursFolder).entryList({u"*.zip"_s}, QDir::Files);
    QString oursDocument;
    QString limitDocument;
    const int oursEntries =
        archives.isEmpty() ? -1 : ArchiveEntries(oursFolder + u'/' + archives.front(), "B7 (7).XML", oursDocument);
    const int limitEntries = ArchiveEntries(limitArchive, "B7 (7).XML", limitDocument);
    // Borehole 7 serves as the sample; the others are only counted. The test for an empty text
    // keeps two unreadable archives from passing as equal.
    const bool same = !oursDocument.isEmpty() && oursDocument == limitDocument;
    std::printf("%d boreholes x %lld tables x %d records into one archive; ours %d entries, limit %d entries, "
                "documents %s\n",
                XMLBoreholes, static_cast<long long>(XMLTables.size()), XMLRecords, oursEntries, limitEntries,
                same ? "the same" : "DIFFERENT");
    if (!same)
        std::printf("ours:  %s\nlimit: %s\n", oursDocument.left(400).toUtf8().constData(),
                    limitDocument.left(400).toUtf8().constData());
    BorlexBenchPrintCost("XML export into one archive against sqlite3 and QXmlStreamWriter", ours, limit, "borehole",
                         XMLAim);
    return same && written == XMLBoreholes && oursEntries == XMLBoreholes && limitEntries == XMLBoreholes;
}

} // namespace BenchExportDetail

// Runs the five comparisons one after the other. The last four end the program with 1 as soon as
// their output is incomplete; the .xlsx comparison only prints its sizes and cost, and the ratios
// do not change the exit code.
int main(int argc, char** argv)
{
    using namespace BenchExportDetail;
    QCoreApplication application(argc, argv);
    // The folder and the files in it are deleted when main returns, here as for the folders of the
    // other comparisons.
    QTemporaryDir dir;
    BorlexBenchStartProgram(dir.filePath(u"registry.ini"_s));

    // Built once before the rounds, so making the tables is not part of the product's time.
    std::vector<std::unique_ptr<TWClass_Table>> tables;
    for (int p = 0; p < Points; ++p)
        tables.push_back(PointTable(p));
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
    method->SetOutputFormat(meff_Excel);
    method->ExportOptions_Excel()->SetOutFileName(dir.filePath(u"ours.xlsx"_s));
    method->ExportOptions_Excel()->SetHeaderType(TWClass_Table::meh_Shortname);
    // One worksheet per point, as WriteDirectly lays out its file; otherwise the two sides would
    // not do the same work.
    method->ExportOptions_Excel()->SetMesPointWorkSheets(true);
    method->ExportOptions_Excel()->SetStartExcel(false);
    auto dataType = TW_Borlex::CreateRoot<TWClass_MeasurementDataType>();

    TBenchSide ours;
    TBenchSide limit;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            BorlexBenchSettleFreedMemory();
            ours.Add(BorlexBenchMeasure([&] {
                // A new writer in each round, used in the order Begin with the number of points,
                // WritePoint for each table, then Finish. The whole sequence is measured, from
                // creating the writer to finishing the file.
                std::unique_ptr<TMesExportWriter> writer = TMesExportWriter::Create(*method, *dataType);
                writer->Begin(Points);
                // The names P1 to P50 are those of the limit's sheets.
                for (int p = 0; p < Points; ++p)
                    writer->WritePoint(u"P"_s + QString::number(p + 1), *tables[size_t(p)]);
                writer->Finish(false);
            }));
        },
        [&] {
            BorlexBenchSettleFreedMemory();
            limit.Add(BorlexBenchMeasure([&] { WriteDirectly(dir.filePath(u"limit.xlsx"_s)); }));
        });
    // The two sizes are the only look at the contents here: a file much smaller than the other
    // would hint at missing cells.
    std::printf("%d points x %d records, one sheet per point; ours %lld bytes, limit %lld bytes\n", Points, Records,
                static_cast<long long>(QFile(dir.filePath(u"ours.xlsx"_s)).size()),
                static_cast<long long>(QFile(dir.filePath(u"limit.xlsx"_s)).size()));
    BorlexBenchPrintCost("measurement export into .xlsx", ours, limit, "run", XlsxAim);

    QTemporaryDir gridFolder;
    if (!CompareGridConversion(gridFolder.path())) {
        std::printf("the ESRI conversion did not write every node\n");
        return 1;
    }

    QTemporaryDir odtFolder;
    if (!CompareOdtTemplate(odtFolder.path())) {
        std::printf("the template engine did not replace every command\n");
        return 1;
    }

    QTemporaryDir xmlFolder;
    if (!CompareXMLExport(xmlFolder.path())) {
        std::printf("the XML export did not write the same documents\n");
        return 1;
    }

    QTemporaryDir agsFolder;
    if (!CompareAGS(agsFolder.path())) {
        std::printf("the AGS export did not write every layer\n");
        return 1;
    }
    return 0;
}
