/*
 * Imports files into a database on each test backend and checks both what is stored and what the
 * protocol says. The fixture opens a database with the objects B1 and B12, a test writes files
 * into a temporary folder, Settings scans that folder, and a run looks for files for the objects
 * of the query. The outcome is read back through the archive's calls and in places through the
 * database's own command-line client, which sees just what has reached the database. Files have to
 * be written before Settings is called, because the list is made there.
 */
#include "DatabaseClientRows.h"
#include "ArchiveTestDescriptions.h"
#include "../objects/ObjectLifeCycleSupport.h"
#include "TW_OutsideTools.h"

#include "archive/bulkimport/TDocumentImportRun.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace DocumentImportRunTest {

using namespace Qt::StringLiterals;
using ObjectLifeCycle::Project;

// The location INVID of object n of the project (the borehole type's investigation type is BOH).
QString LocationINVID(int32_t objectID)
{
    // The number is padded to four digits: 1 gives "0001BOH000" and 12 gives "0012BOH000" after
    // the project.
    return Project + QString::number(objectID).rightJustified(4, u'0') + u"BOH000"_s;
}

// The pictures lie in FFiles, apart from the base class's FDir with the test database, so a scan
// does not meet the database file unless a test links it there.
class DocumentImportRun : public ObjectLifeCycle::TObjectLifeCycleTest
{
protected:
    // The database with the archive's tables, the description type "DOC_DEPT" and the objects 1 (B1)
    // and 12 (B12); the query holds both, named by their short names.
    TWClass_Database& OpenImport(TPJO_Database& setup)
    {
        TWClass_Database& database = OpenLife(setup);
        database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        // This registers the definition alone; the type's table is made when the first document of
        // the type is stored, which the test of the failed import depends on.
        AddDepthDescriptionType(*database.WDODatabase()->DatabaseOTD());
        ObjectLifeCycle::StoreFullObject(Access(), 1);
        ObjectLifeCycle::StoreFullObject(Access(), 12);
        FQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        // The question marks leave open the three characters in which LocationINVID writes "BOH".
        FQuery->MakeResultFromObjectIDs(database.DatabaseName(),
                                        {Project + u"0001???000"_s, Project + u"0012???000"_s});
        // The names are set by hand because files are matched against them: "B1.jpg" belongs to
        // the object whose visible name is "B1". The positions follow the order of the ids above.
        FQuery->ObjectAt(0)->SetVisName(u"B1"_s);
        FQuery->ObjectAt(1)->SetVisName(u"B12"_s);
        return database;
    }

    // Makes the parent folders first, since QFile does not. Opening for writing empties a file
    // that is already there, so a second call with the same name replaces its content. The file is
    // closed on return, so a scan that follows sees it complete.
    QString WriteFile(const QString& relativeName, const QByteArray& content)
    {
        const QString name = FFiles.filePath(relativeName);
        QDir().mkpath(QFileInfo(name).path());
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return name;
    }

    // The file list is a snapshot of the folder, sub-folders included, at the time of this call.
    // FieldName is left unset, so that the objects are found by the visible names given in
    // OpenImport.
    TDocumentImportSettings Settings(const QString& fileType, uint32_t options = dio_StoreInDatabase) const
    {
        TDocumentImportSettings settings;
        settings.Options = options;
        settings.DescriptionType = u"DOC_DEPT"_s;
        settings.FileType = fileType;
        settings.Files = TDocumentImportRun::ScanFiles(FFiles.path(), fileType, true);
        return settings;
    }

    // The documents of object n as the archive holds them.
    std::unique_ptr<TWClass_DocumentsOfObject> Documents(TWClass_Database& database, int32_t objectID)
    {
        // A new set is read on each call, so the checks see the stored state and not an object
        // kept from before the run. Link type, project and INVID have to be filled first: they say
        // whose documents are read.
        auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
        documents->LinkType = AdcTet_Location;
        documents->PRJID = Project;
        documents->INVID = LocationINVID(objectID);
        database.DOCUMENTS_ReadDocumentsOfObject(*documents);
        return documents;
    }

    QByteArray Content(TWClass_Database& database, const TWClass_DocumentItem& item)
    {
        // Takes just the id from the item and reads the rest anew. A document packed by the import
        // comes back unpacked, so tests can compare with the bytes they wrote.
        std::unique_ptr<TWClass_DocumentItem> read = database.DOCUMENTS_ReadDocumentItem(item.ADC_ID());
        database.DOCUMENTS_ReadDocumentData(*read, true);
        return read->ADC_DATA->Data();
    }

    // The rows of a query on one of the archive's tables as the database's own command-line client
    // prints them, the values of a row joined by "|".
    QStringList ClientRows(TWClass_Database& database, const QString& columns, const QString& table,
                           const QString& order)
    {
        TPJO_Database& physical = *database.WDODatabase();
        // The client gets bare SQL text, so the table name is given its prefix and quoting here.
        // The columns and the order go in unchanged; callers quote them.
        const QString sql = u"SELECT "_s + columns + u" FROM "_s +
                            physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(table)) +
                            u" ORDER BY "_s + order;
        return DatabaseClientRows(GetParam(), FDir.path() + u"/test.db"_s, sql);
    }

    // A number as the clients print it ("3.5", "3.50").
    static double Number(const QString& text) { return text.trimmed().toDouble(); }

    // Counts the stored documents of the whole database, not those of one object, and so also
    // shows rows that belong to no expected object.
    int DataRows(TWClass_Database& database)
    {
        return ObjectLifeCycle::RowCount(*database.WDODatabase(), u"ADC_ADCDATA"_s);
    }

    QTemporaryDir FFiles;
    std::unique_ptr<TWClass_WQQuery> FQuery;
};

QByteArray RandomBytes(int size)
{
    // The global generator gives other bytes in each run, so a test can rely on their size and on
    // their packing badly, but not on their values.
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

TEST_P(DocumentImportRun, OneFilePerObjectTakesTheFirstByFullName)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenImport(*setup);
    // Both pictures fit B1, because neither the name nor the ending depends on upper or lower
    // case. "a/B1.JPG" comes first by full name and is taken; the one in "b" is passed over.
    WriteFile(u"a/B1.JPG"_s, "first");
    WriteFile(u"b/b1.jpg"_s, "second");
    WriteFile(u"b/notes.txt"_s, "not a picture");
    TDocumentImportSettings settings = Settings(u"jpg"_s);
    ASSERT_EQ(settings.Files.size(), 2);

    TDocumentImportRun run(database, *FQuery, settings);
    QStringList protocol;
    EXPECT_TRUE(run.Run(protocol));
    EXPECT_EQ(run.Counts().Imported, 1);
    auto documents = Documents(database, 1);
    ASSERT_EQ(documents->DocumentItems()->Count(), 1);
    const TWClass_DocumentItem& item = *documents->DocumentItems()->Item(0);
    EXPECT_EQ(item.ADC_NAME(), u"B1"_s);
    // The type comes from the file's ending in upper case, not from the "jpg" of the settings;
    // "b1.jpg" would give the same.
    EXPECT_EQ(item.ADC_TYPE(), u"JPG"_s);
    EXPECT_EQ(item.ADC_DESC(), u"DOC_DEPT"_s);
    EXPECT_EQ(Content(database, item), QByteArray("first"));
    // B12 has no file: its line says so.
    EXPECT_EQ(protocol,
              (QStringList{
                  u"Imported documents: 1"_s,
                  QString(),
                  LocationINVID(1) + u":--  B1(B1)  ----Executed successfully"_s,
                  LocationINVID(12) + u":--  B12  ----No document with the name 'B12' could be found."_s,
              }));
}

TEST_P(DocumentImportRun, APresentDocumentIsReplacedOnlyWithOverwriting)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenImport(*setup);
    const QString file = WriteFile(u"B1.jpg"_s, "old photo");
    QStringList protocol;
    // This run just fills the archive; its protocol is cleared before the next one so that the
    // checks see the lines of a single run.
    TDocumentImportRun(database, *FQuery, Settings(u"jpg"_s)).Run(protocol);

    WriteFile(u"B1.jpg"_s, "new photo");
    TDocumentImportRun skipping(database, *FQuery, Settings(u"jpg"_s));
    protocol.clear();
    skipping.Run(protocol);
    EXPECT_EQ(skipping.Counts().Skipped, 1);
    EXPECT_TRUE(protocol.contains(LocationINVID(1) + u":--  B1  ----The entry 'B1' already exists."_s))
        << protocol.join(u'\n').toStdString();
    // Nothing was imported, and the summary starts with the skipped documents: a count of zero
    // gets no line.
    EXPECT_EQ(protocol.first(), u"Documents present and do not overwrite: 1"_s);

    TDocumentImportRun replacing(database, *FQuery, Settings(u"jpg"_s, dio_StoreInDatabase | dio_Overwrite));
    protocol.clear();
    replacing.Run(protocol);
    // The counts keep new and replaced documents apart, 0 and 1 here. The first line of the
    // protocol takes both together, so it reads 1, and the second tells how many of them were
    // replacements.
    EXPECT_EQ(replacing.Counts().Replaced, 1);
    EXPECT_EQ(replacing.Counts().Imported, 0);
    EXPECT_EQ(protocol.mid(0, 3),
              (QStringList{u"Imported documents: 1"_s, u"Replaced documents: 1"_s, QString()}));
    EXPECT_TRUE(protocol.contains(LocationINVID(1) + u":--  B1(B1)  ----Executed successfully Overwritten"_s))
        << protocol.join(u'\n').toStdString();
    auto documents = Documents(database, 1);
    ASSERT_EQ(documents->DocumentItems()->Count(), 1);
    EXPECT_EQ(Content(database, *documents->DocumentItems()->Item(0)), QByteArray("new photo"));
    // A single row remains: the replacement did not leave the old document's data beside the new.
    EXPECT_EQ(DataRows(database), 1);
    (void)file;
}

TEST_P(DocumentImportRun, TheSizeLimitAppliesAfterPackingAndATooLargeReplacementKeepsTheOld)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenImport(*setup);
    // This document goes in without trouble and is the old one that the oversized file must not
    // displace.
    WriteFile(u"B1.jpg"_s, "small");
    QStringList protocol;
    TDocumentImportRun(database, *FQuery, Settings(u"jpg"_s)).Run(protocol);

    // Random bytes do not pack below the limit of 2 KB; text of the same size does.
    WriteFile(u"B1.jpg"_s, RandomBytes(3000));
    // Nine characters 400 times are 3,600 bytes, well above the limit of 2,048 until they are
    // packed. Its success shows that the limit is compared with the packed size.
    WriteFile(u"B12.jpg"_s, QByteArray("core box ").repeated(400));
    TDocumentImportSettings settings = Settings(u"jpg"_s, dio_StoreInDatabase | dio_Overwrite | dio_Compress);
    settings.MaxSize = 2 * 1024;
    TDocumentImportRun limited(database, *FQuery, settings);
    protocol.clear();
    limited.Run(protocol);
    // One file is refused and the other imported in the same run: a document that is too large
    // does not end the run.
    EXPECT_EQ(limited.Counts().TooLarge, 1);
    EXPECT_EQ(limited.Counts().Imported, 1);
    EXPECT_TRUE(protocol.contains(
        LocationINVID(1) +
        u":--  B1  ----The maximum document size (2 KB) is exceeded. Plese contact your Borlex-Administrator or reduce the document size."_s))
        << protocol.join(u'\n').toStdString();
    EXPECT_EQ(protocol.mid(0, 3),
              (QStringList{u"Imported documents: 1"_s, u"Violation of document size: 1"_s, QString()}));
    auto documents = Documents(database, 1);
    ASSERT_EQ(documents->DocumentItems()->Count(), 1);
    // The refusal has to come before the old document is removed, or B1 would be left with
    // nothing.
    EXPECT_EQ(Content(database, *documents->DocumentItems()->Item(0)), QByteArray("small"));
    auto packed = Documents(database, 12);
    ASSERT_EQ(packed->DocumentItems()->Count(), 1);
    EXPECT_TRUE(packed->DocumentItems()->Item(0)->DataCompressed());
    EXPECT_EQ(Content(database, *packed->DocumentItems()->Item(0)), QByteArray("core box ").repeated(400));
    TPJO_Database& physical = *database.WDODatabase();
    // B1 still has the size 5, the length of "small". For B12 the client's figure is compared with
    // the one the archive reads, so the test does not depend on how well the text packs.
    EXPECT_EQ(
        ClientRows(database,
                   physical.WDO_QuoteName(u"ADC_NAME"_s) + u", "_s + physical.WDO_QuoteName(u"ADC_SIZE"_s),
                   u"ADC_ADCDATA"_s, physical.WDO_QuoteName(u"ADC_NAME"_s)),
        (QStringList{u"B1|5"_s, u"B12|"_s + QString::number(packed->DocumentItems()->Item(0)->ADC_SIZE())}));

    // Without a limit every size is accepted.
    settings.MaxSize = 0;
    // The settings still overwrite and the files are unchanged, so both objects have their
    // document replaced, B1 now with the random bytes refused before. The number of rows stays at
    // two.
    TDocumentImportRun unlimited(database, *FQuery, settings);
    protocol.clear();
    unlimited.Run(protocol);
    EXPECT_EQ(unlimited.Counts().TooLarge, 0);
    EXPECT_EQ(unlimited.Counts().Replaced, 2);
    EXPECT_EQ(DataRows(database), 2);
}

TEST_P(DocumentImportRun, CorePhotosTakeObjectAndDepthsFromTheirNames)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenImport(*setup);
    // The first name writes its depths with points, the second with commas; both must end as the
    // same kind of number. "X9" is not in the query, so its file matches the pattern but finds no
    // object.
    WriteFile(u"B12_3.5_4.0.jpg"_s, "core 1");
    WriteFile(u"B12_4,0_5,5.jpg"_s, "core 2");
    WriteFile(u"X9_1_2.jpg"_s, "no such object");
    auto standard = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandard>();
    standard->SetName(u"Depth (object_from_to)"_s);
    standard->SetRegEx(u"(?<objectname>[^_]+)_(?<depthfrom>[0-9.,]+)_(?<depthto>[0-9.,]+)"_s);
    TDocumentImportSettings settings =
        Settings(u"jpg"_s, dio_StoreInDatabase | dio_MultipleDocuments | dio_CorePhotos);
    // The settings get a bare pointer while the local variable keeps the ownership, so the
    // standard has to outlive the run.
    settings.Standard = standard.get();
    TDocumentImportRun run(database, *FQuery, settings);
    QStringList protocol;
    run.Run(protocol);
    EXPECT_EQ(run.Counts().Imported, 2);
    auto documents = Documents(database, 12);
    ASSERT_EQ(documents->DocumentItems()->Count(), 2);
    QStringList names;
    for (qsizetype i = 0; i < 2; ++i) {
        TWClass_DocumentItem& item = *documents->DocumentItems()->Item(i);
        names.append(item.ADC_NAME());
        // The description is loaded in a step of its own after the documents are read, and its
        // record is needed for the depths below.
        database.DOCUMENTS_LoadDocumentDescription(item);
        ASSERT_TRUE(item.ADC_DESCRecord);
        // The stored name puts the end depth before the start: "B12_3.5_4.0" becomes
        // "B12_4.0_3.5". It keeps the separator of the file name, so the other one is
        // "B12_5,5_4,0", while the record holds the numbers 4.0 and 5.5.
        if (item.ADC_NAME() == u"B12_4.0_3.5"_s) {
            // Fields count from 0, after the id and the title: 2 is the upper depth and 3 the
            // lower.
            EXPECT_EQ(item.ADC_DESCRecord->GetValueReal(2), 3.5);
            EXPECT_EQ(item.ADC_DESCRecord->GetValueReal(3), 4.0);
        } else {
            EXPECT_EQ(item.ADC_DESCRecord->GetValueReal(2), 4.0);
            EXPECT_EQ(item.ADC_DESCRecord->GetValueReal(3), 5.5);
        }
    }
    // Sorted before comparing, so that the test does not depend on the order in which the archive
    // returns the documents.
    names.sort();
    EXPECT_EQ(names, (QStringList{u"B12_4.0_3.5"_s, u"B12_5,5_4,0"_s}));
    // As the database's own client reads them back.
    TPJO_Database& physical = *database.WDODatabase();
    EXPECT_EQ(
        ClientRows(database,
                   physical.WDO_QuoteName(u"ADC_NAME"_s) + u", "_s + physical.WDO_QuoteName(u"ADC_TYPE"_s),
                   u"ADC_ADCDATA"_s, physical.WDO_QuoteName(u"ADC_NAME"_s)),
        (QStringList{u"B12_4.0_3.5|JPG"_s, u"B12_5,5_4,0|JPG"_s}));
    // Ordered by the upper depth, so row 0 is the core from 3.5 and row 1 the one from 4.0.
    const QStringList depths = ClientRows(
        database, physical.WDO_QuoteName(u"DEPTHTOP"_s) + u", "_s + physical.WDO_QuoteName(u"DEPTHBOT"_s),
        u"ADC_DOC_DEPT"_s, physical.WDO_QuoteName(u"DEPTHTOP"_s));
    ASSERT_EQ(depths.size(), 2);
    EXPECT_EQ(Number(depths[0].section(u'|', 0, 0)), 3.5);
    EXPECT_EQ(Number(depths[0].section(u'|', 1, 1)), 4.0);
    EXPECT_EQ(Number(depths[1].section(u'|', 0, 0)), 4.0);
    EXPECT_EQ(Number(depths[1].section(u'|', 1, 1)), 5.5);
    EXPECT_TRUE(protocol.contains(LocationINVID(1) +
                                  u":--  B1  ----No document with the name 'B1' could be found."_s));
}

TEST_P(DocumentImportRun, EveryPartOfTheFileTypeIsSearchedAndStoredAsItsOwnType)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenImport(*setup);
    WriteFile(u"B1_plan.png"_s, "png");
    WriteFile(u"B1_photo.jpg"_s, "jpg");
    WriteFile(u"B1_notes.txt"_s, "txt");
    auto standard = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandard>();
    // "B1_plan" splits into the object "B1" and the suffix "plan". With the document name set
    // below, the stored name becomes "Document_plan"; the object's name is not part of it.
    standard->SetRegEx(u"(?<objectname>[^_]+)_(?<suffix>.+)"_s);
    standard->SetDIRSType(TDIRSType::dirs_standard);
    TDocumentImportSettings settings = Settings(u"jpg;png"_s, dio_StoreInDatabase | dio_MultipleDocuments);
    // The type "jpg;png" is split at the semicolon, so two of the three files are found and the
    // text file stays out.
    ASSERT_EQ(settings.Files.size(), 2);
    settings.Standard = standard.get();
    settings.DocumentName = u"Document"_s;
    QStringList protocol;
    TDocumentImportRun(database, *FQuery, settings).Run(protocol);
    auto documents = Documents(database, 1);
    ASSERT_EQ(documents->DocumentItems()->Count(), 2);
    QStringList stored;
    for (qsizetype i = 0; i < 2; ++i)
        stored.append(documents->DocumentItems()->Item(i)->ADC_NAME() + u'.' +
                      documents->DocumentItems()->Item(i)->ADC_TYPE());
    stored.sort();
    EXPECT_EQ(stored, (QStringList{u"Document_photo.JPG"_s, u"Document_plan.PNG"_s}));
}

TEST_P(DocumentImportRun, TheFolderPathMakesALevelPerPartWhateverTheSeparator)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenImport(*setup);
    WriteFile(u"B1.jpg"_s, "photo");
    TDocumentImportSettings settings = Settings(u"jpg"_s);
    settings.FolderPath = u"Folder/Sub"_s;
    QStringList protocol;
    TDocumentImportRun(database, *FQuery, settings).Run(protocol);
    auto documents = Documents(database, 1);
    ASSERT_EQ(documents->DocumentItems()->Count(), 1);
    const int32_t id = documents->DocumentItems()->Item(0)->ADC_ID();
    // The root's name is taken from the stored tree, so the path check below covers the two folder
    // levels and not what the root is called.
    const QString root = documents->DocumentStructure()->RootNode()->NodeName();
    EXPECT_EQ(documents->GetFullDocumentPath(id), u"\\\\"_s + root + u"\\Folder\\Sub\\"_s);
    // This form of the path leaves out the root and ends with the document's name, unlike the
    // folder path above.
    EXPECT_TRUE(documents->HasDocumentFullPath(u"Folder\\Sub\\B1"_s));

    // The same name in the same folder (written with the other separator) is present.
    settings.FolderPath = u"\\Folder\\Sub\\"_s;
    // The separators at the start and end add no empty levels: the path leads to the same folder
    // as "Folder/Sub", so B1 counts as present and is skipped.
    TDocumentImportRun again(database, *FQuery, settings);
    protocol.clear();
    again.Run(protocol);
    EXPECT_EQ(again.Counts().Skipped, 1);
}

TEST_P(DocumentImportRun, ACancelAfterTheFirstObjectKeepsWhatIsStoredAndTheSummaryLeads)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenImport(*setup);
    WriteFile(u"B1.jpg"_s, "one");
    WriteFile(u"B12.jpg"_s, "twelve");
    int steps = 0;
    const TProgressStepHook previousStep = SetProgressStepHook([&steps](const QString&) { ++steps; });
    // The first step raises the counter to 1 and the import goes on; the second makes it 2 and
    // asks for the cancel. B1 is stored by then and B12 is not.
    const TUserAbortRequestedHook previousAbort = SetUserAbortRequestedHook([&steps] { return steps > 1; });
    TDocumentImportRun run(database, *FQuery, Settings(u"jpg"_s));
    QStringList protocol;
    const bool finished = run.Run(protocol);
    // Put back before the first check. The hooks outlive this test and refer to its local counter,
    // so leaving them set would let a later run use a variable that is gone.
    SetProgressStepHook(previousStep);
    SetUserAbortRequestedHook(previousAbort);
    EXPECT_FALSE(finished);
    // The cancel does not undo finished work: the document of the first object stays, and the
    // protocol still opens with its summary.
    EXPECT_EQ(DataRows(database), 1);
    EXPECT_EQ(Documents(database, 1)->DocumentItems()->Count(), 1);
    EXPECT_EQ(Documents(database, 12)->DocumentItems()->Count(), 0);
    EXPECT_EQ(protocol.mid(0, 2), (QStringList{u"Imported documents: 1"_s, QString()}));
}

TEST_P(DocumentImportRun, AFailedFirstImportLeavesTheDescriptionTableForTheNextOne)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenImport(*setup);
    WriteFile(u"B1.jpg"_s, "one");
    // The folder tree cannot be written: the first import fails inside its transaction, after the
    // first document of the description type has made the type's table.
    TPJO_Database& physical = *database.WDODatabase();
    const QString structure = physical.WDO_GetPrefixTabName(u"ADC_ADCSTRUC"_s);
    const QString away = physical.WDO_GetPrefixTabName(u"ADC_AWAY"_s);
    // Moving the table out of the way makes the import fail late, when the document and its
    // description have already been written inside the transaction.
    physical.ExecuteSQL(u"ALTER TABLE "_s + physical.WDO_SQLTableName(structure) + u" RENAME TO "_s +
                        physical.WDO_QuoteName(away));
    QStringList protocol;
    EXPECT_ANY_THROW(TDocumentImportRun(database, *FQuery, Settings(u"jpg"_s)).Run(protocol));
    // The table has to be back under its name before the archive is used again, both for the
    // second import and for reading the documents.
    physical.ExecuteSQL(u"ALTER TABLE "_s + physical.WDO_SQLTableName(away) + u" RENAME TO "_s +
                        physical.WDO_QuoteName(structure));
    // The document's row was undone together with the failed transaction.
    EXPECT_EQ(DataRows(database), 0);

    protocol.clear();
    // The same open database is used again, so whatever it noted about the description table
    // during the failed import must still fit the real state of the tables.
    TDocumentImportRun run(database, *FQuery, Settings(u"jpg"_s));
    EXPECT_TRUE(run.Run(protocol));
    EXPECT_EQ(run.Counts().Imported, 1);
    auto documents = Documents(database, 1);
    ASSERT_EQ(documents->DocumentItems()->Count(), 1);
    TWClass_DocumentItem& item = *documents->DocumentItems()->Item(0);
    EXPECT_EQ(item.ADC_DESC(), u"DOC_DEPT"_s);
    database.DOCUMENTS_LoadDocumentDescription(item);
    EXPECT_TRUE(item.ADC_DESCRecord);
    EXPECT_EQ(Content(database, item), QByteArray("one"));
    // Exactly one description row exists and it carries the new document's id; the failed import
    // left none behind.
    EXPECT_EQ(ClientRows(database, physical.WDO_QuoteName(u"ADC_ID"_s), u"ADC_DOC_DEPT"_s,
                         physical.WDO_QuoteName(u"ADC_ID"_s)),
              QStringList{QString::number(item.ADC_ID())});
}

TEST_P(DocumentImportRun, AMissingDescriptionTypeStoresNothing)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenImport(*setup);
    WriteFile(u"B1.jpg"_s, "one");
    TDocumentImportSettings settings = Settings(u"jpg"_s);
    settings.DescriptionType = u"NO_SUCH"_s;
    QStringList protocol;
    // Caught by hand because the error number is checked, not just the type. FAIL returns from the
    // test at once, so an import that goes through is reported as such.
    try {
        TDocumentImportRun(database, *FQuery, settings).Run(protocol);
        FAIL() << "imported";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 2849);
    }
    // The type is refused before a document is written, although a fitting file lies in the
    // folder.
    EXPECT_EQ(DataRows(database), 0);
}

// A suite of its own with the same fixture, because the test concerns a database that is a local
// file with a write-ahead log; it is started for SQLite alone.
class DocumentImportRunSQLite : public DocumentImportRun
{
};

// A file of the folder that is the open database file (here a link named as an object's picture)
// is left out with its line: reading and closing it would drop the connection's locks, and the next
// other program reading the database would delete the write-ahead log the program goes on writing
// into. The other objects' files are imported all the same.
TEST_P(DocumentImportRunSQLite, TheOpenDatabaseFileIsLeftOutAndKeepsItsLocks)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenImport(*setup);
    TPJO_Database& physical = *database.WDODatabase();
    // Made absolute because a relative link target would be resolved from the folder of the link,
    // not from the working directory.
    const QString file = QFileInfo(physical.DesktopDBFileName()).absoluteFilePath();
    ASSERT_TRUE(QFile::link(file, FFiles.filePath(u"B1.jpg"_s)));
    WriteFile(u"B12.jpg"_s, "photo");
    // The two statements leave the write-ahead log on disk, which is checked next; without it the
    // later checks of the log would show nothing.
    physical.ExecuteSQL(u"CREATE TABLE KEPT_ROWS (A INTEGER)"_s);
    physical.ExecuteSQL(u"INSERT INTO KEPT_ROWS (A) VALUES (1)"_s);
    ASSERT_TRUE(QFileInfo::exists(file + u"-wal"_s));
    TDocumentImportRun run(database, *FQuery, Settings(u"jpg"_s));
    QStringList protocol;
    run.Run(protocol);
    EXPECT_EQ(run.Counts().Imported, 1);
    // The expected line names the path of the link in the import folder, not the database file it
    // leads to.
    EXPECT_TRUE(
        protocol.contains(LocationINVID(1) + u":--  B1  ----"_s +
                          LocalizedStringFmt(11990, {TWVariant::FromString(FFiles.filePath(u"B1.jpg"_s))})))
        << protocol.join(u'\n').toStdString();
    EXPECT_EQ(Documents(database, 1)->DocumentItems()->Count(), 0);
    EXPECT_EQ(Documents(database, 12)->DocumentItems()->Count(), 1);
    // Another program reads the database; the program's next row reaches it all the same.
    EXPECT_EQ(DatabaseClientRows(GetParam(), file, u"SELECT COUNT(*) FROM KEPT_ROWS"_s), QStringList{u"1"_s});
    // When the last connection to an SQLite database closes, the log is deleted. It survives the
    // client's visit because this program's locks still show an open connection.
    EXPECT_TRUE(QFileInfo::exists(file + u"-wal"_s));
    // Written after the client has come and gone. The count of 2 shows that the row went into a
    // log that other programs still read.
    physical.ExecuteSQL(u"INSERT INTO KEPT_ROWS (A) VALUES (2)"_s);
    EXPECT_EQ(DatabaseClientRows(GetParam(), file, u"SELECT COUNT(*) FROM KEPT_ROWS"_s), QStringList{u"2"_s});
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(DocumentImportRun);
// The function at the end names the test after its backend; without it the name would end in a
// bare index.
INSTANTIATE_TEST_SUITE_P(SQLite, DocumentImportRunSQLite, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace DocumentImportRunTest
