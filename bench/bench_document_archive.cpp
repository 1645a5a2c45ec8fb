// The document archive's work on many documents, each beside the simplest program doing the same
// work (the limit), on a SQLite file:
// - a folder tree of 5,000 documents read with its items, repaired and sorted, beside reading the
//   5,000 rows alone through the sqlite3 C interface with the statement prepared once (aim: 2);
// - 1,000 files imported by the bulk import run (one measuring point each: the set read, the
//   document stored, the folder tree written), beside the document writes alone (aim: 1.3);
// - a file-name import standard applied to 10,000 file names (ProcessExpression: the result
//   collection with its parameters, each name through the program's bounded PCRE2 door), beside a
//   bare PCRE2 loop that compiles the same expression once (aim: 1.5).
// Prints the processor times and their ratio, with "NOT MET" where an aim is not reached.
#include "BorlexBenchArchive.h"
#include "BorlexBenchObjects.h"
#include "archive/bulkimport/TDocumentImportRun.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/standards/TW_DocImportDepths.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "foundation/util/Ext_FileNames.h"

// PCRE2 needs the width defined before its header is included. With 16, names such as
// pcre2_compile stand for the 16-bit functions, which take the UTF-16 units of a QString without
// conversion.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchDocumentArchiveDetail {

constexpr int NameCount = 10000;
// The three aims are upper bounds for our time divided by the limit's. Exceeding one changes the
// printed verdict but not the exit code.
constexpr double RatioAim = 1.5;
// BareLoop looks the groups up by these names, so renaming one here means renaming it there. In
// KB7_7.5_8.0 they take KB7, 7.5 and 8.0.
const QString Expression = u"(?<objectname>[^_]+)_(?<depthfrom>[0-9.,]+)_(?<depthto>[0-9.,]+)"_s;

// Core photographs of 500 boreholes, every tenth name not following the standard.
QStringList FileNames()
{
    QStringList names;
    for (int i = 0; i < NameCount; ++i) {
        // Name 7 becomes /data/photos/box0/KB7_7.5_8.0.jpg. Name 9 becomes
        // /data/photos/box0/notes_KB9.jpg, whose single underscore cannot satisfy an expression
        // that needs two. So 9,000 of the 10,000 names follow the standard.
        const QString object = u"KB%1"_s.arg(i % 500);
        if (i % 10 == 9)
            names.append(u"/data/photos/box%1/notes_%2.jpg"_s.arg(i / 100).arg(object));
        else
            names.append(u"/data/photos/box%1/%2_%3.5_%4.0.jpg"_s.arg(i / 100).arg(object).arg(i % 40).arg(
                i % 40 + 1));
    }
    return names;
}

// Compiles once, matches every base name and copies out the three groups.
int BareLoop(const QStringList& names)
{
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // Expression is already in lower case, so this changes nothing now. In a pattern with an
    // escape such as \S it would turn the class into its opposite, \s.
    const QString pattern = Expression.toLower();
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.utf16()), PCRE2_SIZE(pattern.size()),
                      PCRE2_CASELESS | PCRE2_UTF, &errorCode, &errorOffset, nullptr);
    // The match data is sized for the pattern's groups and reused for every name, so the loop
    // allocates none per match.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    // The group numbers are looked up once, before the loop; for this expression they are 1, 2 and
    // 3.
    const int groups[] = {pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(u"objectname")),
                          pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(u"depthfrom")),
                          pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(u"depthto"))};
    int matched = 0;
    for (const QString& name : names) {
        const QString subject = ExtractFileBaseName(name);
        // A negative result is no match or an error, and either way the name is not counted. Zero,
        // which would mean too few offset pairs, cannot occur with match data made from the
        // pattern.
        if (pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.utf16()), PCRE2_SIZE(subject.size()), 0, 0,
                        data, nullptr) < 0)
            continue;
        // The vector holds a start and an end offset per group, at 2n and 2n + 1. In KB7_7.5_8.0
        // group 2 has 4 and 7, so mid(4, 3) copies out 7.5. The offsets refer to subject, which
        // must stay unchanged until the copies are made.
        const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data);
        QString values[3];
        for (int g = 0; g < 3; ++g)
            values[g] = subject.mid(qsizetype(vector[2 * groups[g]]),
                                    qsizetype(vector[2 * groups[g] + 1] - vector[2 * groups[g]]));
        // The object name needs at least one character to match, so each match adds one. main
        // compares this count with that of ProcessExpression.
        matched += values[0].isEmpty() ? 0 : 1;
    }
    pcre2_match_data_free(data);
    pcre2_code_free(code);
    return matched;
}

constexpr int TreeDocuments = 5000;
constexpr double TreeAim = 2.0;
constexpr int RunFiles = 1000;
constexpr double RunAim = 1.3;
// The first six characters, PRJ001, are used as the project's ID throughout. ReadRows repeats the
// whole text as a literal, so the two must be changed together.
const QString Owner = u"PRJ0010001BOH000"_s;

// A fresh archive in a SQLite file of the folder, with the description type "DOC_GEN".
std::unique_ptr<TWClass_Database> OpenArchive(const QString& file)
{
    // MeasureRun opens the same two file names in every round; removing the file first makes each
    // round start from a new archive.
    QFile::remove(file);
    return BorlexBenchOpenArchive(file);
}

std::unique_ptr<TWClass_DocumentItem> NewItem(const QString& name, const QString& owner,
                                              const QByteArray& content)
{
    // The item gets no ADC_ID here; callers that need the ID read it after the document is stored.
    // The owner must begin with the six characters of its project.
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(name);
    item->SetADC_TYPE(u"TXT"_s);
    item->SetADC_DESC(u"DOC_GEN"_s);
    item->SetADCLink_PRJID(owner.left(6));
    item->SetADCLink_INVID(owner);
    item->ADC_DATA = std::make_unique<TBorlexStream>(content);
    item->SetADC_SIZE(int32_t(content.size()));
    return item;
}

// 5,000 documents of one object in 50 folders, written in the reverse of their sorted order.
void FillTree(TWClass_Database& database)
{
    auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    documents->LinkType = AdcTet_Location;
    documents->PRJID = Owner.left(6);
    documents->INVID = Owner;
    TWClass_DocumentStructure& structure = *documents->DocumentStructure();
    std::vector<TWClass_DocumentStructureNode*> folders;
    // The folders are added from Box 49 down to Box 00, so folders[0] is Box 49. Document 4999
    // goes to folders[49], which is Box 00, and each folder receives 100 documents.
    for (int f = 49; f >= 0; --f)
        folders.push_back(structure.AddFolder(structure.RootNode(), u"Box %1"_s.arg(f, 2, 10, QChar(u'0'))));
    // The documents and their tree are written in one transaction, which spares a commit per
    // document and keeps the two from being stored apart.
    database.WDODatabase()->WDO_RunInTransaction([&] {
        for (int i = TreeDocuments - 1; i >= 0; --i) {
            auto item = NewItem(u"Core photo %1"_s.arg(i, 4, 10, QChar(u'0')), Owner, QByteArray("photo"));
            // The document is stored before it enters the structure, because its ID is read from
            // the item on the next line.
            database.DOCUMENTS_AddDocument(*item, true);
            structure.AddDocument(folders[size_t(i % 50)], item->ADC_ID());
        }
        // The tree is written once, after the last document, so that it refers to all of them.
        database.DOCUMENTS_HandleStructure(tecmd_update, *documents);
    });
}

int ReadTree(TWClass_Database& database)
{
    // Every call starts with a new, empty set, so a round cannot count documents left in the set
    // of the round before.
    auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    documents->LinkType = AdcTet_Location;
    documents->PRJID = Owner.left(6);
    documents->INVID = Owner;
    database.DOCUMENTS_ReadDocumentsOfObject(*documents);
    // FillTree wrote folders and documents in descending order, which gives the sort real work to
    // do.
    documents->DocumentStructure()->SortStructure();
    return int(documents->DocumentItems()->Count());
}

// The rows of the object's documents through the C interface: every column of each row as text.
int ReadRows(sqlite3_stmt* statement)
{
    // The statement has run to its end in the previous round, and SQLite refuses new bindings
    // until it is reset.
    sqlite3_reset(statement);
    // SQLITE_STATIC lets SQLite use the text without copying it, which is valid because a literal
    // lives as long as the program.
    sqlite3_bind_text(statement, 1, "PRJ0010001BOH000", -1, SQLITE_STATIC);
    int rows = 0;
    // An error ends the loop just as the last row does; MeasureTree notices it by the row count.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(statement);
        // Each column is fetched as text, and DoNotOptimize keeps the compiler from dropping calls
        // whose results are not used.
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
        ++rows;
    }
    return rows;
}

// 1,000 measuring points of object 1 named MP0000 ... with a file of the same name each.
std::unique_ptr<TWClass_WQQuery> RunQuery(const QString& databaseName)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    QStringList idents;
    // The IDs have the form of Owner with a running number of four digits: PRJ0010001BOH001 for i
    // = 0 and PRJ0011000BOH001 for i = 999. More than 9,999 files would make the IDs longer.
    for (int i = 0; i < RunFiles; ++i)
        idents.append(u"PRJ001"_s + QString::number(i + 1).rightJustified(4, u'0') + u"BOH001"_s);
    query->MakeResultFromObjectIDs(databaseName, idents);
    // The objects exist only after MakeResultFromObjectIDs. Their names, MP0000 to MP0999, equal
    // the base names of the files from RunFileList, so object i belongs to file i.
    for (int i = 0; i < RunFiles; ++i)
        query->ObjectAt(i)->SetVisName(u"MP%1"_s.arg(i, 4, 10, QChar(u'0')));
    return query;
}

QStringList RunFileList(const QString& folder)
{
    QDir().mkpath(folder);
    // The sentence has 33 bytes, so every file holds 1,980 bytes.
    const QByteArray content = QByteArray("water level 12.5 m below ground; ").repeated(60);
    QStringList files;
    for (int i = 0; i < RunFiles; ++i) {
        QFile file(folder + u"/MP%1.txt"_s.arg(i, 4, 10, QChar(u'0')));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        files.append(file.fileName());
    }
    return files;
}

bool MeasureTree(const QString& folder)
{
    auto database = OpenArchive(folder + u"/tree.db"_s);
    // The tree is filled and committed before the second connection opens and prepares its query,
    // which needs the tables to exist. None of this is timed.
    FillTree(*database);
    TPJO_Database& physical = *database->WDODatabase();
    sqlite3* connection = nullptr;
    sqlite3_open_v2(QFile::encodeName(folder + u"/tree.db"_s).constData(), &connection, SQLITE_OPEN_READONLY,
                    nullptr);
    // The owner stands in the link table, so the join selects the object's documents while d.*
    // reads the document columns alone. The program's own prefix function supplies the table
    // names.
    const QByteArray sql =
        (u"SELECT d.* FROM "_s + physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) + u" d JOIN "_s +
         physical.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s) + u" l ON d.ADC_ID = l.ADC_ID WHERE l.INVID = ?"_s)
            .toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        std::printf("the rows cannot be read: %s\n", sqlite3_errmsg(connection));
        return false;
    }
    TBenchSide ours;
    TBenchSide limit;
    int read = 0;
    int rows = 0;
    // Preparing the statement stays outside the measurement, as the limit is meant to be row
    // reading alone. Each round overwrites read and rows, so the check further down sees the last
    // round's counts.
    BorlexBenchInterleave(
        7, [&] { ours.Add(BorlexBenchMeasure([&] { read = ReadTree(*database); }), TreeDocuments); },
        [&] { limit.Add(BorlexBenchMeasure([&] { rows = ReadRows(statement); }), TreeDocuments); });
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    // Differing counts would mean that the sides did different work, and their ratio would say
    // nothing.
    if (read != TreeDocuments || rows != TreeDocuments) {
        std::printf("the tree read %d documents, the rows %d\n", read, rows);
        return false;
    }
    const double ratio = ours.MedianRatioTo(limit);
    std::printf("Folder tree of %d documents read, repaired and sorted: ours %.1f us/document, rows alone "
                "%.1f us/document, ratio %.2f (aim <= %.2f) %s\n",
                TreeDocuments, ours.CPU() * 1e6, limit.CPU() * 1e6, ratio, TreeAim,
                ratio <= TreeAim ? "met" : "NOT MET");
    return true;
}

bool MeasureRun(const QString& folder)
{
    // The files are written once, before the rounds, and both sides read the same ones.
    const QStringList files = RunFileList(folder + u"/files"_s);
    TBenchSide ours;
    TBenchSide limit;
    int32_t imported = 0;
    // Each round gives both sides a new archive. The inner scopes release one side's database
    // before the other side's is opened.
    for (int round = 0; round < 3; ++round) {
        {
            auto database = OpenArchive(folder + u"/run.db"_s);
            auto query = RunQuery(database->DatabaseName());
            TDocumentImportSettings settings;
            settings.DescriptionType = u"DOC_GEN"_s;
            settings.FileType = u"txt"_s;
            settings.Files = files;
            TDocumentImportRun run(*database, *query, settings);
            QStringList protocol;
            // Only Run is timed; opening the archive, building the query and filling in the
            // settings stay outside.
            ours.Add(BorlexBenchMeasure([&] { run.Run(protocol); }), RunFiles);
            imported = run.Counts().Imported;
        }
        {
            auto database = OpenArchive(folder + u"/loop.db"_s);
            // The limit reads each file as well as storing it, since the import cannot avoid that
            // either. The owner IDs are the ones RunQuery builds, so file i goes to the same
            // measuring point on both sides.
            limit.Add(BorlexBenchMeasure([&] {
                          for (int i = 0; i < RunFiles; ++i) {
                              QFile file(files[i]);
                              file.open(QIODevice::ReadOnly);
                              auto item =
                                  NewItem(QFileInfo(files[i]).completeBaseName(),
                                          u"PRJ001"_s + QString::number(i + 1).rightJustified(4, u'0') + u"BOH001"_s,
                                          file.readAll());
                              database->DOCUMENTS_AddDocument(*item, true);
                          }
                      }),
                      RunFiles);
        }
    }
    if (imported != RunFiles) {
        std::printf("the run imported %d of %d files\n", imported, RunFiles);
        return false;
    }
    const double ratio = ours.MedianRatioTo(limit);
    std::printf("Bulk import of %d files: ours %.1f us/file, document writes alone %.1f us/file, ratio %.2f "
                "(aim <= %.2f) %s\n",
                RunFiles, ours.CPU() * 1e6, limit.CPU() * 1e6, ratio, RunAim,
                ratio <= RunAim ? "met" : "NOT MET");
    return true;
}

} // namespace BenchDocumentArchiveDetail

int main(int argc, char** argv)
{
    using namespace BenchDocumentArchiveDetail;
    BorlexBenchKeepFreedMemory();
    QCoreApplication application(argc, argv);
    BorlexBenchObjects::PrepareProgram();
    QTemporaryDir dir;
    {
        // The scope closes the file, and so writes it out, before CreateConfiguration is given the
        // folder.
        QFile ini(dir.filePath(u"BORLEX.INI"_s));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Database]\nUserADODatabases=0\n");
    }
    CreateConfiguration({QString(), dir.path(), false, QString()});
    RefreshConfigDatabase();
    try {
        // The run is skipped when the tree measurement fails, and either failure ends the program
        // with 1, as an exception does.
        if (!MeasureTree(dir.path()) || !MeasureRun(dir.path()))
            return 1;
    } catch (const std::exception& e) {
        std::printf("%s\n", BorlexBenchObjects::ErrorText(e).c_str());
        return 1;
    }
    const QStringList names = FileNames();
    auto standard = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandard>();
    standard->SetRegEx(Expression);
    // One collection serves all nine rounds, yet its count is compared with a single pass of
    // BareLoop. The check therefore holds only if ProcessExpression replaces the earlier results
    // instead of adding to them.
    auto results = TW_Borlex::CreateRoot<TWClass_DocImportDepths>();

    TBenchSide ours;
    TBenchSide limit;
    int matchedOurs = 0;
    int matchedLimit = 0;
    BorlexBenchInterleave(
        9,
        [&] {
            ours.Add(BorlexBenchMeasure([&] { results->ProcessExpression(names, standard.get()); }),
                     NameCount);
            matchedOurs = int(results->ResultCount());
        },
        [&] { limit.Add(BorlexBenchMeasure([&] { matchedLimit = BareLoop(names); }), NameCount); });
    // Equal counts show that both sides accepted equally many names; otherwise no ratio is
    // printed.
    if (matchedOurs != matchedLimit) {
        std::printf("the two sides matched %d and %d names\n", matchedOurs, matchedLimit);
        return 1;
    }
    const double ratio = ours.MedianRatioTo(limit);
    std::printf("ProcessExpression over %d names: ours %.2f us/name, bare PCRE2 loop %.2f us/name, "
                "ratio %.2f (aim <= %.2f) %s\n",
                NameCount, ours.CPU() * 1e6, limit.CPU() * 1e6, ratio, RatioAim,
                ratio <= RatioAim ? "met" : "NOT MET");
    return 0;
}
