// The SEP export of a query's objects into single files or a catalogue with its index.
#include "../objects/ObjectLifeCycleSupport.h"

#include "FakePublicationNode.h"
#include "ObjectTestSupport.h"

#include "export/formats/TW_PublicationMethodExportSEP.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/text/Ext_CodePages.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TSVO_SEPFltrs.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SEPExportTest {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

const QString SEPType = u"SEPBOH"_s;
// Objects of this type are stored like the others but must be missing from the export.
const QString SEP3Type = u"ABDBSEP3"_s;

// A type with the SEP general data (KOMMENTAR 3, TK25 4, ARFACH 5, ARNUM 6, LONGNAME 7 from 1)
// and a SEP layer table.
// The tables of a type: its descriptor's first three letters with "H" or "L".
QString TableOf(const QString& type, QChar kind)
{
    // "SEPBOH" gives SEPH and SEPL, "ABDBSEP3" gives ABDH and ABDL. Two types with the same first
    // three letters would share table names.
    return type.left(3) + kind;
}

void AddSEPType(TWClass_ObjectTypeDefinitions& source, const QString& type)
{
    source.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
    AddObjectTestTable(source, type, TableOf(type, u'H'), 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"KOMMENTAR"_s, u"TK25"_s, u"ARFACH"_s, u"ARNUM"_s, u"LONGNAME"_s});
    // Only the layer table is marked as compatible, through the description of the table just
    // added.
    AddObjectTestTable(source, type, TableOf(type, u'L'), 2, u"LOCDEPTH"_s, QString(),
                       {u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s})
        ->Description()
        ->SetIsSEP1Compatible(true);
}

TSVO_SEPFltrs Filters()
{
    TSVO_SEPFltrs filters;
    // Both types get the same entries, so the SEP3 object is not left out for want of a filter.
    for (const QString& type : {SEPType, SEP3Type}) {
        TSVO_SEPFltr filter;
        filter.HeadDesc = type;
        // The last number of each entry is the column of a general data field, running from 3 for
        // KOMMENTAR to 7 for LONGNAME.
        filter.Entrys = {{1, 1, 0, 0, 3}, {2, 1, 4, 0, 4}, {2, 5, 2, 0, 5}, {2, 7, 4, 0, 6}, {2, 14, 12, 0, 7}};
        filters.Filters.push_back(filter);
    }
    return filters;
}

// A file that can't be opened returns one line with its name, so the failed comparison shows which
// file is missing.
QStringList FileLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {u"missing "_s + fileName};
    const QByteArray bytes = file.readAll();
    // The bytes are read as code page 1252, in which the "ü" of the test comments is a single
    // byte.
    QStringList lines = Ext_AnsiToWide(bytes, 1252).split(u"\r\n"_s);
    // Every line ends with CR LF.
    EXPECT_TRUE(lines.last().isEmpty()) << fileName.toStdString();
    // Splitting "a", CR LF, "b", CR LF gives "a", "b" and an empty piece. That last piece is no
    // line and is dropped.
    lines.removeLast();
    return lines;
}

class SEPExport : public TObjectLifeCycleTest
{
protected:
    // The order matters: system tables, object types and the project are written through the setup
    // connection before the database under test is opened. The layer and head tables of both types
    // are then checked through the opened database.
    TWClass_Database& OpenSEP(TPJO_Database& setup)
    {
        setup.TABLES_CheckSystemTables(true);
        auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        AddSEPType(*source, SEPType);
        AddSEPType(*source, SEP3Type);
        setup.LOCTYPE_AddToDatabase(SEPType, *source);
        setup.LOCTYPE_AddToDatabase(SEP3Type, *source);
        AddProject(setup, Project);
        TWClass_Database& database = Open();
        database.WDODatabase()->TABLES_CheckObjectTypeLOCTables(SEPType);
        database.WDODatabase()->TABLES_CheckObjectTypeLOCTables(SEP3Type);
        return database;
    }

    // The id is worked into the contents so that objects can be told apart: id 3 gets the comment
    // "Site Müller 3" and the name "B3". Each object has two layers, the first with the caller's
    // layer text and the second the same for all.
    void Store(TObjectDatabaseAccess& access, int32_t id, const QString& type, const QString& layer)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, id, *access.Database().DatabaseOTD(), type);
        object->GENDATA_SetFieldContent(u"KOMMENTAR"_s, u"Site Müller "_s + QString::number(id), true);
        object->GENDATA_SetFieldContent(u"ARNUM"_s, QString::number(id), true);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B"_s + QString::number(id), true);
        // The values go in by column, so the depth lands in column 2 and the layer text in column
        // 3, where ReadBack looks for them.
        AddTestRecord(*object->TABLES_TableNeeded(TableOf(type, u'L')), {u""_s, u""_s, u"1.5"_s, layer});
        AddTestRecord(*object->TABLES_TableNeeded(TableOf(type, u'L')), {u""_s, u""_s, u"4"_s, u"T"_s});
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, {});
    }

    // The object read back from the SEP lines: its comment, name and layers.
    QStringList ReadBack(TObjectDatabaseAccess& access, const QStringList& lines)
    {
        // The object lives in memory only and is never saved, so its id 99 doesn't clash with the
        // stored ones. It is created with SEPType, as that is the type the exported files hold.
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, 99, *access.Database().DatabaseOTD(), SEPType);
        const TSVO_SEPFltrs filters = Filters();
        // A result other than 0 is recorded as a failure, but the fields are still collected, so
        // the caller's comparison shows what did arrive.
        EXPECT_EQ(object->IMPORT_ReadSEP1(lines, *filters.GetFltr(SEPType), 0, QString(), QString()), 0);
        QStringList read{object->GENDATA_GetFieldContent(u"KOMMENTAR"_s), object->GENDATA_GetFieldContent(u"LONGNAME"_s)};
        const TWClass_Table* layers = object->TABLES_FindTable(TableOf(SEPType, u'L'));
        // Without a layer table the loop is skipped and just the comment and name are returned.
        // The depth passes through a double, which makes the text independent of how it was
        // stored: 1.5 with layer "S" becomes "1.5 S", and 4 becomes "4 T". A depth of zero gives
        // an empty entry, so a lost value stays visible in the list.
        for (int32_t i = 0; layers && i < layers->RecordCount(); ++i)
            read.append(layers->GetRecord(i)->GetValue(2).toDouble() == 0 ? QString()
                                                                             : QString::number(layers->GetRecord(i)->GetValue(2).toDouble()) +
                                                                                   u' ' + layers->GetRecord(i)->GetValue(3));
        return read;
    }
};

// The SEP3 object stands between two exportable ones, which shows that skipping it neither ends
// the run nor shifts what follows.
TEST_P(SEPExport, SingleFilesAndACatalogueLeaveOutTheSEP3ObjectAndReadBack)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenSEP(*setup);
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    Store(access, 1, SEPType, u"S"_s);
    Store(access, 2, SEP3Type, u"G"_s);
    Store(access, 3, SEPType, u"U"_s);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    for (int32_t id : {1, 2, 3})
        query->QueryResult()->Objects()->AddLocationObject(Project, id, u"B"_s + QString::number(id));

    TFakePublicationNode node;
    node.SEP = true;
    // The node holds plain pointers, so the database and the query must live as long as it is
    // used.
    node.NodeDatabase = &database;
    node.NodeQuery = query.get();
    auto methods = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    methods->SetupMethods(&database, node);
    auto* method = dynamic_cast<TWClass_PublicationMethodExportSEP*>(methods->FindMethod(1188));
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->MethodVUID(), 65);
    EXPECT_EQ(method->ExportType(), texpst_SingleFiles);
    const TSVO_SEPFltrs filters = Filters();
    // The method keeps a pointer to this local, which must therefore stay alive through all the
    // runs below.
    method->Filters = &filters;
    QStringList steps;
    method->OnExportProgress = [&](int32_t done, int32_t count, const QString& text) {
        steps.append(QString::number(done) + u'/' + QString::number(count) + u' ' + text);
    };

    QTemporaryDir folder;
    // Single files take a folder with a closing slash as destination; the catalogue further down
    // takes a file name.
    method->OutputDestination = folder.path() + u'/';
    method->Run();
    // The skipped object is still reported and counted, so progress reaches 3/3 although two files
    // are written.
    EXPECT_EQ(steps, (QStringList{u"1/3 B1"_s, u"2/3 B2"_s, u"3/3 B3"_s}));
    // The number 2 is left as a gap and not given to the next object.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{u"00001.HY"_s, u"00003.HY"_s}));
    const QStringList first = FileLines(folder.filePath(u"00001.HY"_s));
    const QStringList third = FileLines(folder.filePath(u"00003.HY"_s));
    EXPECT_EQ(first[1].left(13), u"0000HY0001001"_s);
    EXPECT_EQ(ReadBack(access, first), (QStringList{u"Site Müller 1"_s, u"B1"_s, u"1.5 S"_s, u"4 T"_s}));
    EXPECT_EQ(ReadBack(access, third), (QStringList{u"Site Müller 3"_s, u"B3"_s, u"1.5 U"_s, u"4 T"_s}));

    // The catalogue holds the same texts one after the other; its index names the positions.
    QTemporaryDir catalogFolder;
    // The same method runs again with another type and destination. The earlier progress callback
    // is still attached, but its steps are not compared any more.
    method->SetExportType(texpst_Catalog);
    method->OutputDestination = catalogFolder.filePath(u"data.KHY"_s);
    method->Run();
    // The index takes its name from the catalogue, with the suffix NHY in place of KHY.
    EXPECT_EQ(QDir(catalogFolder.path()).entryList(QDir::Files), (QStringList{u"data.KHY"_s, u"data.NHY"_s}));
    EXPECT_EQ(FileLines(catalogFolder.filePath(u"data.KHY"_s)), first + third);
    // The index has one line per exported object, with the same names the single files had.
    EXPECT_EQ(FileLines(catalogFolder.filePath(u"data.NHY"_s)), (QStringList{u"00001.HY"_s, u"00003.HY"_s}));
    const QStringList catalog = FileLines(catalogFolder.filePath(u"data.KHY"_s));
    // Skipping as many lines as the first file has lands on the start of object 3, which must read
    // back on its own from there.
    EXPECT_EQ(ReadBack(access, catalog.mid(first.size())),
              (QStringList{u"Site Müller 3"_s, u"B3"_s, u"1.5 U"_s, u"4 T"_s}));

    // A cancel after the first object still saves the catalogue and its index with it.
    method->OnExportProgress = [&](int32_t done, int32_t, const QString&) { method->Cancel = done == 1; };
    method->OnExportProgressEnd = [&](TWClass_PublicationMethod&) {};
    // The flag is cleared before the run, so that only the progress callback can set it.
    method->Cancel = false;
    method->Run();
    // The destination is unchanged, so this also shows that a run replaces the old catalogue: it
    // held objects 1 and 3 and now holds object 1 alone.
    EXPECT_EQ(FileLines(catalogFolder.filePath(u"data.KHY"_s)), first);
    EXPECT_EQ(FileLines(catalogFolder.filePath(u"data.NHY"_s)), QStringList{u"00001.HY"_s});
}

// Each backend gets its own run of the test above.
BORLEX_INSTANTIATE_BACKEND_TESTS(SEPExport);

} // namespace SEPExportTest
