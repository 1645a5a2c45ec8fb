/*
 * Runs the document archive of a database end to end on both test backends: documents are stored,
 * read back, replaced, moved, deleted, copied, shown and prepared for preview. Each test first
 * opens a fresh archive through the fixture, builds its documents with NewItem, calls the
 * DOCUMENTS_ functions and checks the outcome through the same interface, through row counts in
 * the tables, or both. Expected failures are checked by their list of errors, where the last entry
 * names the document or the search and earlier ones hold the cause. Dialog hooks, the map print
 * flag and the graphic factory are state outside the database object, so the tests that change
 * them put them back.
 */
#include "../ProjectDatabaseTestSupport.h"
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "TW_ImageCheck.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectDetails.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentHooks.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentLink.h"
#include "documents/TW_DocumentLinks.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicDocumentFactory.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DocumentArchiveTest {

// The test parameter selects the backend. gtest builds a new fixture for each test, so neither the
// folder nor a database object passes from one test to the next.
class DocumentArchive : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // A registered database over the backend with the program schema, the archive tables and the
    // description type "ADFOTO" (depths and a map display option).
    std::unique_ptr<TWClass_Database> OpenArchive(const QString& prefix, QString& whyNot)
    {
        auto database = TW_Borlex::CreateRoot<TWClass_Database>();
        database->INIT_CreatePhysicalLink(FDC_DataBase,
                                          QString::fromUtf8(TestBackendName(GetParam())) + prefix);
        TPJO_Database& physical = *database->WDODatabase();
        // A backend that cannot be reached gives a null result with the reason in whyNot;
        // BORLEX_OPEN_ARCHIVE turns that into the end of the test.
        if (!OpenTestConnection(physical, GetParam(), FDir.path(), whyNot))
            return nullptr;
        physical.DatabaseDefs().FOneTableSetPrefix = prefix;
        // Tables of the same prefix from an earlier run go first, because a database server keeps
        // them between runs. Without this the row counts and the expected first id of 1 would
        // depend on what ran before.
        DropTestTables(physical, prefix);
        physical.TABLES_UniquePrepareDatabase();
        database->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        TWClass_ObjectTypeDefinitions& definitions = *physical.DatabaseOTD();
        AddTestObjectType(definitions, u"ADFOTO"_s);
        TWClass_TableStructure* description = AddTestTable(definitions, u"ADFOTO"_s, u"ADFOTO"_s, 33, 0);
        // The order of the fields matters: tests read the description record by position, counted
        // from 0, so DEPTHTOP is value 2 and DEPTHBOT is value 3. A field inserted before them
        // shifts both.
        TWClass_FieldDefs& fields = *description->FieldDefs();
        fields.AddField(u"ADC_ID"_s, u"N"_s, u"Id"_s, 3, 1, 0, 10);
        fields.AddField(u"REMARK"_s, u"C"_s, u"Remark"_s, 0, 2, 0, 40);
        fields.AddField(u"DEPTHTOP"_s, u"N"_s, u"Top"_s, 0, 3, 2, 10);
        fields.AddField(u"DEPTHBOT"_s, u"N"_s, u"Bottom"_s, 0, 4, 2, 10);
        fields.AddField(u"EGISDISOPT"_s, u"C"_s, u"Display"_s, 0, 5, 0, 50);
        return database;
    }

    // Database files and files saved by a test go here. A database held in the test body is
    // destroyed before the fixture, so the folder outlives it.
    QTemporaryDir FDir;
};

// Being a macro, its early exit stands in the test body itself and can end the test. The variable
// is declared outside the inner braces to stay visible afterwards, while borlexWhyNot is inside
// them, so one test can open two archives, as the copy test does.
#define BORLEX_OPEN_ARCHIVE(var, prefix)                                                                     \
    std::unique_ptr<TWClass_Database> var;                                                                   \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        var = OpenArchive(prefix, borlexWhyNot);                                                             \
        if (!var)                                                                                            \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

// Builds a document in memory with the description type ADFOTO. It has no id yet;
// DOCUMENTS_AddDocument assigns one, so ADC_ID is meaningful only after the add. An empty content
// still gets a stream object, not a null pointer.
std::unique_ptr<TWClass_DocumentItem> NewItem(const QString& name, const QString& type,
                                              const QString& projectID, const QString& owner,
                                              const QByteArray& content)
{
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(name);
    item->SetADC_TYPE(type);
    item->SetADC_DESC(u"ADFOTO"_s);
    item->SetADC_DATETIME(Ext_StrToDateTimeDMY(u"05.06.2023 14:30:00:000"_s));
    item->SetADCLink_PRJID(projectID);
    item->SetADCLink_INVID(owner);
    item->ADC_DATA = std::make_unique<TBorlexStream>(content);
    // The size is that of the plain content and has to match it, since adding a document compares
    // the two. Tests that pack the content call ZipData afterwards.
    item->SetADC_SIZE(int32_t(content.size()));
    return item;
}

// Takes the table name without its prefix and adds the one of the given database, so the same call
// works for any table set. An empty condition counts the whole table.
int CountRows(TPJO_Database& database, const QString& table, const QString& condition = QString())
{
    return database.GetRecordCount(database.WDO_GetPrefixTabName(table), u"*"_s, condition, wod_nodistinct);
}

// The name of the first entry of a ZIP archive.
QString FirstEntryName(const QByteArray& archive)
{
    // A ZIP entry starts with a fixed header of 30 bytes, followed by its name. Anything shorter
    // or without the signature gives an empty name, so a comparison fails instead of reading past
    // the end.
    if (archive.size() < 30 || !archive.startsWith("PK\x03\x04"))
        return QString();
    // The name length is a 16-bit number with the low byte first: for "Report.PDF" the bytes are
    // 10 and 0, giving 10 characters from offset 30. The casts matter where char is signed, since
    // a byte from 0x80 up would turn negative and spoil the sum.
    const auto length = uint8_t(archive[26]) | (uint8_t(archive[27]) << 8);
    return QString::fromUtf8(archive.mid(30, length));
}

// Follows one plain and one packed document through the archive, then breaks the packed one's row
// to see the read refuse it.
TEST_P(DocumentArchive, ADocumentIsWrittenWithItsRowsAndReadBackWhole)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    TPJO_Database& physical = *database->WDODatabase();
    // The explicit length of 16 is needed because the text begins with a zero byte, at which a
    // length-less constructor would stop. Zero and 0xFF bytes show that the content is handled as
    // binary; repeated 100 times it is 1600 bytes.
    const QByteArray content = QByteArray("\x00\x01\xFF photo bytes ", 16).repeated(100);
    auto item = NewItem(u"Core box"_s, u"JPG"_s, u"PRJ001"_s, u"PRJ0010001BOH000"_s, content);
    // The depths have to be on the item before the add, which writes them into its ADC_ADFOTO row;
    // they come back below as values 2 and 3 of the description record.
    item->ADC_DepthInfo = std::make_unique<TADC_DepthInfo>();
    item->ADC_DepthInfo->DepthTop = 1.5;
    item->ADC_DepthInfo->DepthBottom = 3.25;
    database->DOCUMENTS_AddDocument(*item, true);
    // The tables are new, so the first document gets id 1.
    EXPECT_EQ(item->ADC_ID(), 1);
    EXPECT_FALSE(item->ADC_GUID().isEmpty());
    EXPECT_EQ(CountRows(physical, u"ADC_ADCLINK"_s, u"INVID = 'PRJ0010001BOH000'"_s), 1);
    EXPECT_EQ(CountRows(physical, u"ADC_ADFOTO"_s), 1);
    // The object details know the new owner straight after the add, with no reload in between.
    EXPECT_TRUE(physical.ObjectDetailsDocuments()->HasINVID(u"PRJ0010001BOH000"_s));

    // Every property and the content come back as they were written.
    std::unique_ptr<TWClass_DocumentItem> read = database->DOCUMENTS_ReadDocumentItem(item->ADC_ID());
    EXPECT_EQ(read->ADC_NAME(), u"Core box"_s);
    EXPECT_EQ(read->ADC_TYPE(), u"JPG"_s);
    EXPECT_EQ(read->ADC_GUID(), item->ADC_GUID());
    EXPECT_EQ(Ext_DateTimeToDMYHM(read->ADC_DATETIME()), Ext_DateTimeToDMYHM(item->ADC_DATETIME()));
    EXPECT_EQ(read->ADC_SIZE(), content.size());
    // Reading an item brings its properties; content and description are loaded by calls of their
    // own. With true the content arrives unpacked, with false exactly as stored, which the raw
    // read further down relies on.
    database->DOCUMENTS_ReadDocumentData(*read, true);
    EXPECT_EQ(read->ADC_DATA->Data(), content);
    database->DOCUMENTS_LoadDocumentDescription(*read);
    EXPECT_EQ(read->ADC_DESCRecord->GetValueReal(2), 1.5);
    EXPECT_EQ(read->ADC_DESCRecord->GetValueReal(3), 3.25);

    // A compressed document is kept as an archive of one entry, name and type.
    auto packed =
        NewItem(u"Report"_s, u"PDF"_s, u"PRJ001"_s, u"PROJECT"_s, QByteArray("%PDF ").repeated(300));
    // Packing has to come before the add, because the add stores the content in the form the item
    // holds at that moment.
    packed->ZipData();
    database->DOCUMENTS_AddDocument(*packed, true);
    // An item carrying nothing but the id is enough to fetch the stored bytes.
    auto raw = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    raw->SetADC_ID(packed->ADC_ID());
    database->DOCUMENTS_ReadDocumentData(*raw, false);
    EXPECT_EQ(FirstEntryName(raw->ADC_DATA->Data()), u"Report.PDF"_s);
    std::unique_ptr<TWClass_DocumentItem> unpacked = database->DOCUMENTS_ReadDocumentItem(packed->ADC_ID());
    database->DOCUMENTS_ReadDocumentData(*unpacked, true);
    EXPECT_EQ(unpacked->ADC_DATA->Data(), QByteArray("%PDF ").repeated(300));

    // A row without a type is no document.
    physical.ExecuteSQL(u"UPDATE "_s + physical.WDO_SQLTableName(u"BORLEX_ADC_ADCDATA"_s) +
                        u" SET ADC_TYPE = NULL WHERE ADC_ID = "_s + QString::number(packed->ADC_ID()));
    try {
        database->DOCUMENTS_ReadDocumentItem(packed->ADC_ID());
        // Reached only if the read did not throw. FAIL records a failure and returns from the
        // test; it throws nothing, so the handler below does not catch it.
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(2132, {packed->ADC_ID()}));
    }
}

// Covers both ends of a bad content: one that fails while being written and one that can be added
// but not opened.
TEST_P(DocumentArchive, AContentThatCannotBeWrittenLeavesNoRow)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    TPJO_Database& physical = *database->WDODatabase();
    // The size the item claims is not the size of its content: the read-back finds the difference.
    auto item = NewItem(u"Odd"_s, u"TXT"_s, u"PRJ001"_s, u"PROJECT"_s, QByteArray("ten bytes!"));
    // The content is 10 bytes long, so a claimed size of 999 cannot match what is read back.
    item->SetADC_SIZE(999);
    try {
        database->DOCUMENTS_AddDocument(*item, true);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // The cause (2872) is somewhere in the list, while the last entry (2873) adds the
        // document's name and id as the outer context.
        EXPECT_TRUE(e.Errors().contains(LocalizedString(2872))) << e.Errors().join(u" / "_s).toStdString();
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(2873, {u"Odd"_s, item->ADC_ID()}));
    }
    // A failed add has to take back the data row and the link row alike, otherwise a document
    // without usable content would stay listed for its owner.
    EXPECT_EQ(CountRows(physical, u"ADC_ADCDATA"_s), 0);
    EXPECT_EQ(CountRows(physical, u"ADC_ADCLINK"_s), 0);

    // An empty content in the database cannot be opened.
    auto empty = NewItem(u"Empty"_s, u"TXT"_s, u"PRJ001"_s, u"PROJECT"_s, QByteArray());
    // The add itself succeeds with an empty content when the second argument is false; the error
    // appears only at the read below.
    database->DOCUMENTS_AddDocument(*empty, false);
    try {
        database->DOCUMENTS_ReadDocumentData(*empty, true);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(e.Errors().contains(LocalizedString(2886)));
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(2859, {u"Empty"_s, empty->ADC_ID()}));
    }
    // After a failed read the item holds no stream at all, not even the empty one NewItem gave it,
    // so a caller can tell "not loaded" by the null pointer.
    EXPECT_EQ(empty->ADC_DATA, nullptr);
}

// Sends contents over and under the limit to the same document and checks the return value, the
// dialog text and what is stored afterwards.
TEST_P(DocumentArchive, AReplacedContentRespectsTheSizeLimitAndKeepsTheOldOneOnFailure)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    auto item = NewItem(u"Notes"_s, u"TXT"_s, u"PRJ001"_s, u"PROJECT"_s, QByteArray("first version"));
    database->DOCUMENTS_AddDocument(*item, true);
    // This is a reference to the archive's live settings, so an assigned limit applies to the very
    // next update. The limit counts KB: a value of 1 allows 1024 bytes, and the 2000 bytes sent
    // below exceed it.
    TADCObjectTypeDefs& settings = database->DOCUMENTS_GetObjectTypeDefs();
    const int32_t limit = settings.MaxDBDocSize;

    // Too large: the user is asked (2887, 2888); Cancel stores nothing.
    settings.MaxDBDocSize = 1;
    {
        // The recorder answers the question with Cancel and keeps its text. Its block ends before
        // the next update, so that one runs with nobody to answer.
        TMessageDialogRecorder messages(mrCancel);
        EXPECT_FALSE(database->DOCUMENTS_UpdateDocumentData(*item, QByteArray(2000, 'x'), Ext_NowDateTime()));
        // ASSERT is needed here, since first() on an empty list would be invalid.
        ASSERT_EQ(messages.Texts().size(), 1);
        // Line breaks and repeated blanks are folded into single blanks on both sides, so only the
        // wording is compared and not the layout of the dialog.
        EXPECT_EQ(QString(messages.Texts().first()).replace(u"\r\n"_s, u" "_s).simplified(),
                  QString(LocalizedString(2887) + u' ' + LocalizedString(2888)).simplified());
    }
    // Without an answer (an automation request), the save is never reported as done.
    EXPECT_FALSE(database->DOCUMENTS_UpdateDocumentData(*item, QByteArray(2000, 'x'), Ext_NowDateTime()));
    {
        // The stored content is the old one.
        auto kept = database->DOCUMENTS_ReadDocumentItem(item->ADC_ID());
        database->DOCUMENTS_ReadDocumentData(*kept, true);
        EXPECT_EQ(kept->ADC_DATA->Data(), QByteArray("first version"));
    }
    // Yes saves the content as a file.
    const QString saved = FDir.filePath(u"saved.txt"_s);
    // The hook stands in for the file dialog: it writes the chosen path into name and returns true
    // for "accepted". It captures saved by reference, so it has to be taken out again before that
    // variable goes out of scope.
    const TDocumentSaveFileDialogHook oldSave =
        SetDocumentSaveFileDialogHook([&](const QString&, QString& name) {
            name = saved;
            return true;
        });
    {
        TMessageDialogRecorder messages(mrYes);
        EXPECT_TRUE(database->DOCUMENTS_UpdateDocumentData(*item, QByteArray(2000, 'y'), Ext_NowDateTime()));
    }
    SetDocumentSaveFileDialogHook(oldSave);
    // The file holds all 2000 bytes: the limit applies to what goes into the database, not to a
    // saved file.
    EXPECT_EQ(QFileInfo(saved).size(), 2000);
    settings.MaxDBDocSize = limit;

    EXPECT_TRUE(
        database->DOCUMENTS_UpdateDocumentData(*item, QByteArray("second version"), Ext_NowDateTime()));
    auto read = database->DOCUMENTS_ReadDocumentItem(item->ADC_ID());
    database->DOCUMENTS_ReadDocumentData(*read, true);
    EXPECT_EQ(read->ADC_DATA->Data(), QByteArray("second version"));
}

// About 3 MB of borehole notes with varying numbers, which deflate to a fraction of that.
QByteArray LargeNotes()
{
    QByteArray text;
    // The fixed seed gives the same numbers on every run, so the size checks that use this text do
    // not vary. Unsigned arithmetic wraps at 32 bits, which the generator relies on.
    uint32_t state = 12345;
    const auto next = [&state](uint32_t range) {
        state = state * 1103515245u + 12345u;
        // The upper 16 bits are used because the low bits of such a generator repeat quickly. The
        // first call turns 12345 into 3554416254, whose upper half is 54236. Results stay below
        // 65536 even for a larger range.
        return (state >> 16) % range;
    };
    const char* const soils[] = {"sand, silty", "gravel, sandy", "clay, stiff", "silt, clayey"};
    // The size is checked before a line is added, so the text ends with a whole line and has at
    // least 3,000,000 bytes.
    while (text.size() < 3 * 1000 * 1000) {
        // Depths are whole hundredths divided by 100 and printed with two decimals: 1234 becomes
        // "12.34".
        text += "B" + QByteArray::number(next(100000)) + " " +
                QByteArray::number(next(3000) / 100.0, 'f', 2) + " m " + soils[next(4)] + ", sample " +
                QByteArray::number(next(1000)) + "\n";
    }
    return text;
}

// Shows that the storage limit is measured on the packed content, while a separate limit governs
// what a document may unpack to.
TEST_P(DocumentArchive, APackedDocumentLargerThanTheStoredSizeLimitReadsBackWhole)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    TADCObjectTypeDefs& settings = database->DOCUMENTS_GetObjectTypeDefs();
    // The sizes in this test are chosen for a limit of 2048 KB, so it stops at once if the default
    // differs.
    ASSERT_EQ(settings.MaxDBDocSize, 2048);
    const QByteArray notes = LargeNotes();
    // The plain notes have to exceed 2,097,152 bytes; below that the update would pass whichever
    // size the limit is compared with.
    ASSERT_GT(notes.size(), 2048 * 1024);

    // Packed, the notes are within the type's limit of 2048 KB, so the archive stores them ...
    auto item = NewItem(u"Field notes"_s, u"TXT"_s, u"PRJ001"_s, u"PROJECT"_s, QByteArray("draft"));
    // The document is packed from the start. The update below hands over plain notes, and the
    // archive packs them itself before comparing and storing.
    item->ZipData();
    database->DOCUMENTS_AddDocument(*item, true);
    {
        // If the size question came up, Cancel would make the update return false. The empty list
        // of texts then confirms that nobody was asked.
        TMessageDialogRecorder messages(mrCancel);
        ASSERT_TRUE(database->DOCUMENTS_UpdateDocumentData(*item, notes, Ext_NowDateTime()));
        EXPECT_TRUE(messages.Texts().isEmpty());
    }
    auto raw = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    raw->SetADC_ID(item->ADC_ID());
    database->DOCUMENTS_ReadDocumentData(*raw, false);
    EXPECT_LT(raw->ADC_DATA->Size(), 2048 * 1024);

    // ... and they read back whole.
    auto read = database->DOCUMENTS_ReadDocumentItem(item->ADC_ID());
    database->DOCUMENTS_ReadDocumentData(*read, true);
    ASSERT_NE(read->ADC_DATA, nullptr);
    EXPECT_EQ(read->ADC_DATA->Data(), notes);

    // What a document may unpack to is the archive's own setting, in MB.
    const int32_t unpackLimit = settings.MaxDocumentUnpackSize;
    EXPECT_EQ(unpackLimit, 512);
    // The notes have at least 3,000,000 bytes unpacked, so 2 MB is too small for them although the
    // same document was just read under 512 MB.
    settings.MaxDocumentUnpackSize = 2;
    auto capped = database->DOCUMENTS_ReadDocumentItem(item->ADC_ID());
    try {
        database->DOCUMENTS_ReadDocumentData(*capped, true);
        // ADD_FAILURE carries on where FAIL would return, so the unpack limit below is restored in
        // either case.
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(e.Errors().contains(LocalizedString(2916))) << e.Errors().join(u" / "_s).toStdString();
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(2859, {u"Field notes"_s, item->ADC_ID()}));
    }
    settings.MaxDocumentUnpackSize = unpackLimit;
}

// Moves two documents from location 1 to location 2 and deletes them there, watching the data,
// link, description and structure tables along with the object details.
TEST_P(DocumentArchive, DeletingAndMovingKeepTheDetailsInStep)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    TPJO_Database& physical = *database->WDODatabase();
    auto one = NewItem(u"One"_s, u"TXT"_s, u"PRJ001"_s, u"PRJ0010001BOH000"_s, QByteArray("1"));
    auto two = NewItem(u"Two"_s, u"TXT"_s, u"PRJ001"_s, u"PRJ0010001BOH000"_s, QByteArray("2"));
    database->DOCUMENTS_AddDocument(*one, true);
    database->DOCUMENTS_AddDocument(*two, true);
    auto source = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    // PRJID and INVID name the object whose documents are wanted and have to be set before the
    // read, which fills DocumentItems from them.
    source->PRJID = u"PRJ001"_s;
    source->INVID = u"PRJ0010001BOH000"_s;
    source->LinkType = AdcTet_Location;
    database->DOCUMENTS_ReadDocumentsOfObject(*source);
    ASSERT_EQ(source->DocumentItems()->Count(), 2);
    // Stores the folder tree of location 1 as a row of its own, which the last check of this test
    // expects to be gone again.
    database->DOCUMENTS_HandleStructure(tecmd_insert, *source);
    auto destination = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    destination->PRJID = u"PRJ001"_s;
    destination->INVID = u"PRJ0010002BOH000"_s;
    database->DOCUMENTS_ChangeDocumentsLinks({one->ADC_ID(), two->ADC_ID()}, *source, *destination);
    EXPECT_EQ(destination->DocumentItems()->Count(), 2);
    // The old owner loses its entry because its last document has left; the new owner gains one in
    // the same call.
    EXPECT_FALSE(physical.ObjectDetailsDocuments()->HasINVID(u"PRJ0010001BOH000"_s));
    EXPECT_TRUE(physical.ObjectDetailsDocuments()->HasINVID(u"PRJ0010002BOH000"_s));
    EXPECT_EQ(CountRows(physical, u"ADC_ADCLINK"_s, u"INVID = 'PRJ0010002BOH000'"_s), 2);

    // The 2 is the location number, as in PRJ0010002BOH000. Both documents belong to that location
    // now, so deleting there has to empty three tables.
    database->DOCUMENTS_DeleteDocumentsOf(u"PRJ001"_s, 2);
    EXPECT_EQ(CountRows(physical, u"ADC_ADCDATA"_s), 0);
    EXPECT_EQ(CountRows(physical, u"ADC_ADCLINK"_s), 0);
    EXPECT_EQ(CountRows(physical, u"ADC_ADFOTO"_s), 0);
    EXPECT_FALSE(physical.ObjectDetailsDocuments()->HasObject(u"PRJ001"_s, 2));
    // Location 1 has no documents any more, but its stored tree is removed by deleting for
    // location 1 as well.
    database->DOCUMENTS_DeleteDocumentsOf(u"PRJ001"_s, 1);
    EXPECT_EQ(CountRows(physical, u"ADC_ADCSTRUC"_s), 0);
}

TEST_P(DocumentArchive, FolderTreesAreStoredAndADamagedOneReadsAsEmpty)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    TPJO_Database& physical = *database->WDODatabase();
    auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    documents->PRJID = u"PRJ001"_s;
    documents->INVID = u"PROJECT"_s;
    TWClass_DocumentStructure& tree = *documents->DocumentStructure();
    // No document with id 7 exists in this archive. Storing a tree does not require one, since the
    // tree holds just the id.
    tree.AddDocument(tree.AddFolder(tree.RootNode(), u"Plans"_s), 7);
    // The update works although no tree was stored for this object before, and it clears
    // NewDocTree, which marks a tree not yet in the database.
    database->DOCUMENTS_HandleStructure(tecmd_update, *documents);
    EXPECT_FALSE(tree.NewDocTree);
    TBorlexStream written;
    tree.SaveBorlexClassToStream(written);

    auto again = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    again->PRJID = u"PRJ001"_s;
    again->INVID = u"PROJECT"_s;
    database->DOCUMENTS_HandleStructure(tecmd_select, *again);
    EXPECT_FALSE(again->DocumentStructure()->NewDocTree);
    TBorlexStream read;
    again->DocumentStructure()->SaveBorlexClassToStream(read);
    // Comparing the serialized bytes covers folder names, ids and their order in one check.
    EXPECT_EQ(read.Data(), written.Data());

    // A damaged tree reads as an empty one.
    physical.WDO_PutBlobData(physical.WDO_GetPrefixTabName(u"ADC_ADCSTRUC"_s), u"STRUCDEF"_s,
                             u"(PRJ_ID = 'PRJ001')"_s, brlxft_Blob, TBorlexStream(written.Data().left(25)));
    // The stored blob now ends after its first 25 bytes. Reading it must neither throw nor remove
    // the row: the tree comes back without children, and the row count stays 1.
    auto damaged = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    damaged->PRJID = u"PRJ001"_s;
    damaged->INVID = u"PROJECT"_s;
    database->DOCUMENTS_HandleStructure(tecmd_select, *damaged);
    EXPECT_EQ(damaged->DocumentStructure()->RootNode()->ChildCount(), 0);
    EXPECT_EQ(CountRows(physical, u"ADC_ADCSTRUC"_s), 1);
}

TEST_P(DocumentArchive, AliasesResolveAndTheDatabaseFolderIsNeverStored)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    TPJO_Database& physical = *database->WDODatabase();
    TADCAliasNames incoming;
    incoming.AddAlias(u"$DATA$"_s, u"/srv/data"_s);
    incoming.AddAlias(u"$%DBROOT$"_s, u"/elsewhere"_s);
    database->DOCUMENTS_AddAliasNames(incoming);
    // Adding the same names twice must not double the rows. The database folder's alias is dropped
    // both times, so one row remains out of four offered names.
    database->DOCUMENTS_AddAliasNames(incoming);
    EXPECT_EQ(CountRows(physical, u"ADC_ADCALIAS"_s), 1);
    // The folder is matched without regard to case and replaced by its alias; the rest of the path
    // keeps its spelling.
    EXPECT_EQ(database->DOCUMENTS_GetAliasFileName(u"/SRV/DATA/a/b.pdf"_s), u"$DATA$/a/b.pdf"_s);
    // Each occurrence is replaced, whatever its case and even inside a file name: "$data$" and
    // "$DATA$" both become "/srv/data", which explains the double slash in the result.
    EXPECT_EQ(database->DOCUMENTS_GetDocumentFileName(u"$data$/a/$DATA$.pdf"_s),
              u"/srv/data/a//srv/data.pdf"_s);
    EXPECT_EQ(database->DOCUMENTS_GetDocumentFileName(u"plain.pdf"_s), u"plain.pdf"_s);
    database->DOCUMENTS_GetAliasNames();
    ASSERT_TRUE(database->DOCUMENTS_AliasNames().HasAlias(u"$DATA$"_s));
    // A database file has its folder as the last alias.
    EXPECT_EQ(database->DOCUMENTS_AliasNames().HasAlias(u"$%DBROOT$"_s), GetParam() == TTestBackend::SQLite);
}

// A link is followed upwards from its own level, here from a location to the database, and the
// document found is written to a temporary file.
TEST_P(DocumentArchive, DocumentsAreFoundThroughTheLevelsAndShownFromAPrivateFile)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    TPJO_Database& physical = *database->WDODatabase();
    auto base = NewItem(u"Manual"_s, u"PDF"_s, QString::fromUtf16(ADCDatabasePrjID),
                        QString::fromUtf16(ADCDatabaseOwnerID), QByteArray("%PDF manual"));
    database->DOCUMENTS_AddDocument(*base, true);
    auto link = NewItem(u"Manual link"_s, u"ADCL"_s, u"PRJ001"_s, u"PRJ0010001BOH000"_s, QByteArray());
    // The part before the bar is the name to look for, "Manual". The part after it is no part of
    // the search but stays in the shown name.
    link->SetADC_FILE(u"Manual | page=2"_s);
    database->DOCUMENTS_AddDocument(*link, false);
    // The name contains path steps that would lead out of the target folder if it were used as it
    // stands.
    auto hostile = NewItem(u"../../x"_s, u"TXT"_s, u"PRJ001"_s, u"PROJECT"_s, QByteArray("text"));
    database->DOCUMENTS_AddDocument(*hostile, true);

    QString text;
    // With true as the last argument the call opens nothing and describes the file in text, one
    // entry per line. With false, used further down, the file is opened and text comes back empty.
    database->DOCUMENTS_ShowDocument(u"PRJ0010001BOH000"_s, u"Manual link"_s, text, true);
    const QStringList lines = text.split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 5) << text.toStdString();
    EXPECT_EQ(lines[0], u"[DOCUMENT]"_s);
    // Drops the nine characters in front of the path.
    const QString file = lines[1].mid(9);
    // The extension comes from the document that was found, PDF, and not from the link's own type
    // ADCL.
    EXPECT_TRUE(file.endsWith(u"Manual | page=2 ("_s + LocalizedString(2355) + u' ' + LocalizedString(2891) +
                              u").PDF"_s))
        << file.toStdString();
    EXPECT_EQ(lines[2], u"DeleteTempFile=1"_s);
    EXPECT_EQ(lines[4], u"Name=Manual | page=2"_s);
    QFile shown(file);
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown.readAll(), QByteArray("%PDF manual"));
    // The folder around the file grants other users neither read nor write access, so the copy is
    // not exposed through a shared temporary directory.
    EXPECT_EQ(QFileInfo(QFileInfo(file).path()).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);

    // By id, and a name reduced to a plain file name inside the private folder.
    database->DOCUMENTS_ShowDocument(QString(), QString::number(hostile->ADC_ID()), text, true);
    // An empty owner with a number as the name looks the document up by its id.
    const QString hostileFile = text.split(u"\r\n"_s)[1].mid(9);
    EXPECT_EQ(QFileInfo(hostileFile).path(), QFileInfo(file).path());
    EXPECT_FALSE(QFileInfo(hostileFile).fileName().contains(u'/'));

    // Shown on the desktop: nothing is run, the file goes to the desktop's program.
    QList<QUrl> opened;
    // The hook collects the URLs instead of starting a program. It refers to the local list
    // opened, so the old hook goes back right after the call.
    const TShellOpenURLHook oldOpen = SetShellOpenURLHook([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    // The lower-case name still finds "Manual": names are compared without regard to case.
    database->DOCUMENTS_ShowDocument(QString(), u"manual"_s, text, false);
    SetShellOpenURLHook(oldOpen);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().isLocalFile());
    EXPECT_TRUE(text.isEmpty());

    // Nothing of the name anywhere; a link at database level has no level above it.
    try {
        database->DOCUMENTS_ShowDocument(u"PRJ0010001BOH000"_s, u"Nothing"_s, text, true);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(1370, {u"Nothing"_s}));
    }
    auto topLink = NewItem(u"Top link"_s, u"ADCL"_s, QString::fromUtf16(ADCDatabasePrjID),
                           QString::fromUtf16(ADCDatabaseOwnerID), QByteArray());
    topLink->SetADC_FILE(u"Manual"_s);
    database->DOCUMENTS_AddDocument(*topLink, false);
    try {
        database->DOCUMENTS_ShowDocument(QString(), u"Top link"_s, text, true);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // "Manual" does exist at the same level as the link, but the search begins one level above
        // it. The error names the missing target, not the link.
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(1370, {u"Manual"_s}));
    }
    (void)physical;
}

// One table drives the cases, each with its type, options and expected outcome; the damaged map
// after the loop covers the remaining path.
TEST_P(DocumentArchive, PreparedDocumentsHoldAPictureOrTheTextShownInstead)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    QByteArray png;
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
    }
    // The items in the table are not added to the archive. This option makes the preparation work
    // with the content they already carry.
    const TADC_PrepareOptions keep = TADC_PrepareOption::AdcPo_WithoutUnLoad;
    const TADC_PrepareOptions display = keep | TADC_PrepareOption::AdcPo_GraphicDisplay;
    struct Case
    {
        // Printed with a failed check, since the loop gives no other hint which case it was.
        const char* Name;
        QString Type;
        QByteArray Content;
        TADC_PrepareOptions Options;
        bool MapPrintRunning;
        // 0: a picture; -1: nothing prepared; else the text number of the text shown instead.
        int Expected;
        // Number of a text that must appear within the note; it is looked at only when Expected is
        // a text number, so the other cases leave it 0.
        uint16_t CommandText;
    };
    // The two map cases differ in why nothing is prepared: the first lacks the display option, the
    // second has it but runs while a map print is being prepared.
    const Case cases[] = {
        {"Picture", u"PNG"_s, png, keep, false, 0, 0},
        {"NotPreviewable", u"TXT"_s, QByteArray("text"), keep, false, 2861, 2890},
        {"LayoutList", u"WLL"_s, QByteArray("list"), keep, false, 2861, 2315},
        {"GraphicWithoutItsFactory", u"WLO"_s, QByteArray("graphic"), keep, false, 2861, 2890},
        {"MapWithoutGraphicDisplay", u"WGM"_s, QByteArray("map"), keep, false, -1, 0},
        {"MapDuringMapPrintPreparation", u"WGM"_s, QByteArray("map"), display, true, -1, 0},
    };
    for (const Case& c : cases) {
        auto item = NewItem(u"Item"_s, c.Type, u"PRJ001"_s, u"PROJECT"_s, c.Content);
        // The flag lies outside the item and would affect later cases. It is reset before the
        // checks, because a failing ASSERT leaves the test at once.
        SetMapPrintPreparationRunning(c.MapPrintRunning);
        database->DOCUMENTS_ADCPrepare(*item, c.Options);
        SetMapPrintPreparationRunning(false);
        if (c.Expected == 0) {
            EXPECT_NE(item->PreparedPicture(), nullptr) << c.Name;
        } else if (c.Expected < 0) {
            EXPECT_FALSE(item->HasPreparedData()) << c.Name;
        } else {
            ASSERT_NE(item->PreparedInfo(), nullptr) << c.Name;
            EXPECT_EQ(item->PreparedInfo()->ADC_MsgID, c.Expected) << c.Name;
            EXPECT_TRUE(item->PreparedInfo()->ADC_Info.contains(LocalizedString(c.CommandText))) << c.Name;
        }
    }
    // A map for display is built from its content; content that is no map says why it is not
    // shown, naming the document.
    auto damaged = NewItem(u"Item"_s, u"WGM"_s, u"PRJ001"_s, u"PROJECT"_s, QByteArray("map"));
    database->DOCUMENTS_ADCPrepare(*damaged, display);
    ASSERT_NE(damaged->PreparedInfo(), nullptr);
    EXPECT_FALSE(damaged->IsPreparedVEZOMap());
    EXPECT_TRUE(damaged->PreparedInfo()->ADC_Info.contains(u"'Item'"_s)) << damaged->PreparedInfo()->ADC_Info.toStdString();
}

// The graphic documents' own factory, remembering whether each document was calculated once.
class TRecordingGraphicFactory : public TW_GraphicDocumentFactory
{
public:
    // Install returns the factory that was active before, which is kept to be put back by the
    // destructor. The factory therefore applies exactly as long as this object lives.
    TRecordingGraphicFactory() : FPrevious(IBorlexGraphicDocumentFactory::Install(this)) {}
    ~TRecordingGraphicFactory() override { IBorlexGraphicDocumentFactory::Install(FPrevious); }
    // A copy would reinstall the previous factory from its own destructor while the original is
    // still in use.
    TRecordingGraphicFactory(const TRecordingGraphicFactory&) = delete;
    TRecordingGraphicFactory& operator=(const TRecordingGraphicFactory&) = delete;

    std::unique_ptr<TW_Borlex> CreateGraphicDocument(const QByteArray& objectStream,
                                                     bool firstCalculation) override
    {
        // Noted before the document is built, so an attempt that ends in an exception counts as
        // well.
        Calculated.append(firstCalculation);
        return TW_GraphicDocumentFactory::CreateGraphicDocument(objectStream, firstCalculation);
    }

    QList<bool> Calculated;

private:
    // Not owned here; it is kept just to be reinstalled, so it has to outlive this object.
    IBorlexGraphicDocumentFactory* FPrevious;
};

// A layout of 100 x 50 mm with one rectangle, as its object stream.
QByteArray SmallLayout()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(u"Core box sheet"_s);
    // Page sizes count tenths of a millimetre: 1000 by 500 is 100 by 50 mm.
    graphic->Page()->GetPageParams()->SetPageSizeX(1000);
    graphic->Page()->GetPageParams()->SetPageSizeY(500);
    auto* rectangle = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    rectangle->SetElementPosition(100, 100, 500, 300);
    rectangle->Basic()->SetLayer(1);
    TBorlexStream stream;
    graphic->SaveBorlexClassToStream(stream);
    return stream.Data();
}

TEST_P(DocumentArchive, ArchivedGraphicDocumentsArePreparedAsGraphics)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    // Installed for the rest of the test. Without it WLO documents would yield a note instead of a
    // graphic, as in the previous test.
    TRecordingGraphicFactory factory;
    const QByteArray layout = SmallLayout();
    const TADC_PrepareOptions none;
    const TADC_PrepareOptions uncalculated = TADC_PrepareOption::AdcPo_WithOutGraphicFirstCalc;
    for (const QString& type : {u"WLO"_s, u"WGF"_s}) {
        // Stored packed, read from the database when prepared.
        auto item = NewItem(u"Sheet "_s + type, type, u"PRJ001"_s, u"PROJECT"_s, layout);
        // Packed content makes the preparation fetch the bytes and unpack them before the factory
        // sees them.
        item->ZipData();
        database->DOCUMENTS_AddDocument(*item, true);
        for (const TADC_PrepareOptions& options : {none, uncalculated}) {
            // Each pass reads a new item, so nothing prepared with the previous options can be
            // taken for this result.
            auto read = database->DOCUMENTS_ReadDocumentItem(item->ADC_ID());
            database->DOCUMENTS_ADCPrepare(*read, options);
            ASSERT_NE(read->PreparedDocument(), nullptr) << type.toStdString();
            EXPECT_TRUE(factory.IsGraphicDocument(read->PreparedDocument()));
            const auto* graphic = dynamic_cast<const TWClass_Graphic*>(read->PreparedDocument());
            ASSERT_NE(graphic, nullptr);
            EXPECT_EQ(graphic->Description(), u"Core box sheet"_s);
            ASSERT_FALSE(factory.Calculated.isEmpty());
            // No options means the first calculation is asked for (true); the other option
            // suppresses it (false).
            EXPECT_EQ(factory.Calculated.last(), options == none) << type.toStdString();
            // Drawn as a preview: the page fitted into the box, the rectangle on it.
            if (type == u"WLO"_s && options == none) {
                // The page is twice as wide as high while the image is 4:3, so the width limits
                // the scale and a distorted fit would show in the reference comparison.
                QImage preview(400, 300, QImage::Format_RGB32);
                EXPECT_TRUE(read->DrawPreview(preview));
                EXPECT_TRUE(ImageMatchesReference(preview, u"archive_graphic_document_preview"_s));
            }
        }
    }
    // Two types with two option sets each make four builds; the later check of the same number
    // shows that the layout list added none.
    EXPECT_EQ(factory.Calculated.size(), 4);

    // A layout list keeps its note and is never built as a graphic.
    auto list = NewItem(u"List"_s, u"WLL"_s, u"PRJ001"_s, u"PROJECT"_s, layout);
    // The list carries the bytes of a valid layout, so it is the type and not the content that
    // keeps it from being built.
    database->DOCUMENTS_ADCPrepare(*list, TADC_PrepareOption::AdcPo_WithoutUnLoad);
    ASSERT_NE(list->PreparedInfo(), nullptr);
    EXPECT_EQ(list->PreparedInfo()->ADC_MsgID, 2861);
    EXPECT_EQ(factory.Calculated.size(), 4);

    // Bytes that are no graphic: the reasons become the note, the document's own line first.
    auto damaged =
        NewItem(u"Damaged"_s, u"WLO"_s, u"PRJ001"_s, u"PROJECT"_s, QByteArray("no graphic at all"));
    database->DOCUMENTS_AddDocument(*damaged, true);
    auto readDamaged = database->DOCUMENTS_ReadDocumentItem(damaged->ADC_ID());
    database->DOCUMENTS_ADCPrepare(*readDamaged, none);
    ASSERT_NE(readDamaged->PreparedInfo(), nullptr);
    // The note turns the order of the error list around: the line naming the document, last in an
    // exception, stands first here.
    EXPECT_TRUE(readDamaged->PreparedInfo()->ADC_Info.startsWith(
        LocalizedStringFmt(2859, {u"Damaged"_s, damaged->ADC_ID()}) + u"\r\n"_s))
        << readDamaged->PreparedInfo()->ADC_Info.toStdString();
}

TEST_P(DocumentArchive, ALocationWithDocumentsOnlyOnItsMeasuringPointsIsListed)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    TPJO_Database& physical = *database->WDODatabase();
    // The location itself has no document. Its row supplies the name and the INVID under which the
    // project level can list it.
    physical.ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, INVID, LONGNAME, OPT_PARAM) VALUES "
                        "('PRJ001', 4, 'PRJ0010004BOH000', 'Well 4', 1)"_s);
    // The owner is measuring point PRJ0010004GWM002, which shares the project and number part with
    // location 4.
    auto point = NewItem(u"Log"_s, u"TXT"_s, u"PRJ001"_s, u"PRJ0010004GWM002"_s, QByteArray("x"));
    database->DOCUMENTS_AddDocument(*point, true);
    auto links = TW_Borlex::CreateRoot<TWClass_DocumentLinks>();
    database->DOCUMENTS_GetChildDocumentsList(AdcTet_Project, u"PRJ001"_s, *links, false, -1);
    ASSERT_EQ(links->Count(), 1);
    EXPECT_EQ(links->Link(0)->ADC_INVID(), u"PRJ0010004BOH000"_s);
    EXPECT_EQ(links->Link(0)->ADC_NAME(), u"Well 4"_s);
    EXPECT_TRUE(links->Link(0)->ADC_READONLY());

    // The same list object is filled again; a count of 1 shows that the earlier entry was replaced
    // and not added to. With no name recorded for the point, its INVID serves as the name.
    database->DOCUMENTS_GetChildDocumentsList(AdcTet_Location, u"PRJ001"_s, *links, false, 4);
    ASSERT_EQ(links->Count(), 1);
    EXPECT_EQ(links->Link(0)->ADC_INVID(), u"PRJ0010004GWM002"_s);
    EXPECT_EQ(links->Link(0)->ADC_NAME(), u"PRJ0010004GWM002"_s);
}

TEST_P(DocumentArchive, CopiesGetNewIdentifiersOnlyInsideOneDatabase)
{
    BORLEX_OPEN_ARCHIVE(database, u"BORLEX"_s);
    TPJO_Database& physical = *database->WDODatabase();
    auto item = NewItem(u"Plan"_s, u"PDF"_s, u"PRJ001"_s, u"PRJ0010001BOH000"_s, QByteArray("%PDF plan"));
    database->DOCUMENTS_AddDocument(*item, true);
    auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    documents->PRJID = u"PRJ001"_s;
    documents->INVID = u"PRJ0010001BOH000"_s;
    database->DOCUMENTS_ReadDocumentsOfObject(*documents);
    TWClass_DocumentStructure& tree = *documents->DocumentStructure();
    // The document moves from its automatic place into a folder of the user.
    tree.ResetStructure();
    tree.AddDocument(tree.AddFolder(tree.RootNode(), u"Plans"_s), item->ADC_ID());
    // The tree has to be stored before copying, since the copy takes the folders from the
    // database.
    database->DOCUMENTS_HandleStructure(tecmd_update, *documents);

    // The 2 is the location number in the target project, so the copies belong to
    // PRJ0020002BOH000.
    database->DOCUMENTS_CopyADCs(*database, u"PRJ001"_s, 0, 2, 1, u"PRJ002"_s);
    auto copies = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    copies->PRJID = u"PRJ002"_s;
    copies->INVID = u"PRJ0020002BOH000"_s;
    database->DOCUMENTS_ReadDocumentsOfObject(*copies);
    ASSERT_EQ(copies->DocumentItems()->Count(), 1);
    const TWClass_DocumentItem* copy = copies->DocumentItems()->Item(0);
    // Both documents now share one database, so the copy needs its own id and its own identifier.
    EXPECT_NE(copy->ADC_ID(), item->ADC_ID());
    EXPECT_NE(copy->ADC_GUID(), item->ADC_GUID());
    EXPECT_FALSE(copy->ADC_GUID().isEmpty());
    // The copy sits in the copied folder.
    EXPECT_EQ(copies->GetFullDocumentPath(copy->ADC_ID()),
              u"\\\\"_s + LocalizedString(2857) + u"\\Plans\\"_s);

    // Into another database (another table set here) the identifier stays.
    BORLEX_OPEN_ARCHIVE(other, u"OTHER"_s);
    // Both archives use the same backend but different prefixes, and that is enough to count as
    // two databases. Opening the second drops tables of its own prefix, so the first stays filled.
    database->DOCUMENTS_CopyADCs(*other, u"PRJ001"_s, 0, 5, 1, u"PRJ005"_s);
    auto moved = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    moved->PRJID = u"PRJ005"_s;
    moved->INVID = u"PRJ0050005BOH000"_s;
    other->DOCUMENTS_ReadDocumentsOfObject(*moved);
    ASSERT_EQ(moved->DocumentItems()->Count(), 1);
    EXPECT_EQ(moved->DocumentItems()->Item(0)->ADC_GUID(), item->ADC_GUID());
    // The id is taken from the target's own list, because ids are assigned per archive and may
    // differ from the source.
    auto content = other->DOCUMENTS_ReadDocumentItem(moved->DocumentItems()->Item(0)->ADC_ID());
    other->DOCUMENTS_ReadDocumentData(*content, true);
    EXPECT_EQ(content->ADC_DATA->Data(), QByteArray("%PDF plan"));
    (void)physical;
}

// Runs each test once per backend. The generator puts the backend's name into the test name in
// place of an index; gtest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentArchive,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace DocumentArchiveTest
