// The XML export method on every backend: files, the ZIP archive, the log and the refusals.
#include "../objects/ObjectLifeCycleSupport.h"

#include "FakePublicationNode.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_BorlexApplication.h"
#include "export/publications/TW_PublicationMethods.h"
#include "export/xml/TW_PublicationMethodExportXML.h"
#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/text/Ext_Dates.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "sql/connection/TWDOQtConnection.h"
#include "measurementdata/TW_DatabaseObject.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace XMLExportMethodTest {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

// An absent file gives the text "missing " plus its name rather than an exception, so a failed
// comparison prints which file was not written.
QString FileText(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"missing "_s + fileName;
}

// A code-list database of the list "NAMES": B1 -> first, B3 -> third.
QString CodeListDatabase(const QTemporaryDir& dir)
{
    // The file lies in the caller's temporary folder and disappears with it, so the folder must
    // outlive each use of the returned path.
    const QString fileName = dir.filePath(u"codes.sqlite"_s);
    {
        // A named connection leaves Qt's default connection alone. The inner block ends the life
        // of db and query before the name is removed below; Qt warns and leaves queries unusable
        // when a connection is removed while handles to it still exist. The checks are EXPECT, not
        // ASSERT, because ASSERT needs a function that returns void.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"xmlcodes"_s);
        db.setDatabaseName(fileName);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(u"CREATE TABLE CODES (SRC TEXT, DST TEXT, LIST TEXT)"_s));
        // B2 has no row on purpose. Translating its short name then finds nothing, which lets the
        // archive test check that the attribute is dropped, while B1 and B3 get "first" and
        // "third".
        EXPECT_TRUE(query.exec(u"INSERT INTO CODES VALUES ('B1', 'first', 'NAMES'), ('B3', 'third', 'NAMES')"_s));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"xmlcodes"_s);
    return fileName;
}

// The template "Boreholes": the long name as attribute, the short name translated by the code
// list, one element per layer with its rock.
void AddTemplate(TWClass_XML_TemplateConfig& config, const QString& codeListDatabase)
{
    auto* document = config.XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
    // The export options select a template by this display name: Method() passes the same text to
    // SetTemplateName, and a name without a matching document makes GetExecuteEnabled return
    // false.
    document->SetDisplayName(u"Boreholes"_s);
    TWClass_XML_Node* root = document->RootNode();
    root->SetTagName(u"Borehole"_s);
    // Setting content, even empty, is what puts the attribute on the node. The lookup by name in
    // the next statement is dereferenced without a check, so it has to come second.
    root->SetAttributContent(u"name"_s, QString());
    TWClass_XML_TransformItem* name = root->Attributes()->AttributeByName(u"name"_s)->TransformItem();
    name->SetTransformType(TTransformItemType::Transform_Macro);
    // Text between dollar signs is replaced by the field of that name of the object being
    // exported: for object 1 the attribute becomes name="Borehole 1".
    name->Macro()->SetMacroText(u"$LONGNAME$"_s);
    TWClass_XML_KeyListConfig* keys = document->KeyListConfig();
    // The key list is described by the database file, the table and three columns. A value is
    // looked up in SRC among the rows whose LIST equals the descriptor, and DST is the result:
    // 'B1' in the list 'NAMES' gives 'first'.
    keys->SetDBFileName(codeListDatabase);
    keys->SetKeyTableName(u"CODES"_s);
    keys->SetFld_SourceKey(u"SRC"_s);
    keys->SetFld_DestKey(u"DST"_s);
    keys->SetFld_ListDescriptor(u"LIST"_s);
    root->SetAttributContent(u"order"_s, QString());
    TWClass_XML_TransformItem* order = root->Attributes()->AttributeByName(u"order"_s)->TransformItem();
    order->SetTransformType(TTransformItemType::Transform_Simple);
    order->Simple()->SetItemListType(1);
    // The macro below is filled in first and its result is then used as the key in this list. For
    // B1, "$SHORTNAME$" becomes "B1" and the list turns it into order="first"; a key without a row
    // leaves the attribute out.
    order->Simple()->SetKeyListDescriptor(u"NAMES"_s);
    order->Simple()->SetMacroText(u"$SHORTNAME$"_s);
    TWClass_XML_Node* layer = root->AddSubNode(u"Layer"_s);
    layer->TransformItem()->SetTransformType(TTransformItemType::Transform_Table);
    layer->TransformItem()->Table()->SetSourceTable(u"BHLAYER"_s);
    layer->TransformItem()->Table()->SetGeneratorType(0);
    // The child sits under the node that walks BHLAYER, so $PETRO$ is read from the current layer
    // row and not from the head of the object. Three layers of B1 give Sand, Clay and Rock, each
    // in an own Layer element.
    TWClass_XML_Node* rock = layer->AddSubNode(u"Rock"_s);
    rock->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    rock->TransformItem()->Macro()->SetMacroText(u"$PETRO$"_s);
}

// Fixture that runs its tests once per database backend. A test first cleans the backend and opens
// the source database, then calls Method(), which needs that open database to store objects and
// returns the export method ready to run. The callbacks installed there collect what a run reports
// into FRefused and FFinished, and the test compares these lists with the files and rows the run
// left behind.
class XMLExportMethod : public TObjectLifeCycleTest
{
protected:
    // The objects B1 to B3 are stored on the first call.
    TWClass_PublicationMethodExportXML& Method(TWClass_Database& database)
    {
        // A test may call Method() several times, as the failing import does for its two cases.
        // Storing again would insert object ids that are already there.
        if (!FStored)
            for (int32_t id : {1, 2, 3})
                StoreFullObject(Access(), id);
        FStored = true;
        // The result is rebuilt on each call; without emptying it a second call would append B1 to
        // B3 again and a run would see six rows.
        FQuery->QueryResult()->Objects()->FreeAll();
        for (int32_t id : {1, 2, 3})
            FQuery->QueryResult()->Objects()->AddLocationObject(Project, id, u"B"_s + QString::number(id));
        FQuery->SetQueryName(u"All boreholes"_s);
        FNode.XML = true;
        FNode.NodeDatabase = &database;
        FNode.NodeQuery = FQuery.get();
        // The node must already carry its database and query here, since the methods are set up
        // from it. The lookup that follows depends on this step.
        FMethods->SetupMethods(&database, FNode);
        auto* method = dynamic_cast<TWClass_PublicationMethodExportXML*>(FMethods->FindMethod(1248));
        // The function returns a reference and cannot use ASSERT, so a lookup that finds nothing,
        // or a method of another class, ends the test by an exception.
        if (!method)
            throw EBorlexError::CreateStr(u"no XML export method"_s);
        // The code-list file is made once per fixture: a second call on the same folder would run
        // CREATE TABLE on a file that already has the table CODES.
        if (FCodeFile.isEmpty())
            FCodeFile = CodeListDatabase(FCodes);
        AddTemplate(*method->TemplateColl(), FCodeFile);
        method->ExportOptions()->SetTemplateName(u"Boreholes"_s);
        method->ExportOptions()->SetExportFolder(FFolder.path());
        method->OnCanNotWriteFile = [this](const QString& name) { FRefused << name; };
        // The lambda keeps row and image and drops the middle argument, the size, because it
        // depends on the document. A finished first object is recorded as "0:364". Tests that need
        // the size install their own callback after calling Method().
        method->OnSingleItemFinish = [this](int32_t row, int32_t, int32_t image) {
            FFinished << QString::number(row) + u':' + QString::number(image);
        };
        return *method;
    }

    QTemporaryDir FFolder;
    QTemporaryDir FCodes;
    // Members are destroyed in reverse order of declaration. FMethods, which was set up with
    // FNode, goes first, then FNode, which holds a plain pointer to FQuery, then FQuery, and the
    // temporary folders last. Keep this order when adding members.
    std::unique_ptr<TWClass_WQQuery> FQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TFakePublicationNode FNode;
    std::unique_ptr<TWClass_PublicationMethods> FMethods = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    // The source with the fields, and the registered database "Target" (FTarget) with the exchange
    // objects installed and the import stylesheet FStylesheet written; the source, none after a
    // failure.
    TWClass_Database* OpenWithTarget(TPJO_Database& setup, const TLifeSchemaExtension& fields);
    // Not owned by the fixture: it points to the database registered with the application, and
    // stays null until OpenWithTarget() has found it.
    TWClass_Database* FTarget = nullptr;
    QString FStylesheet;

    // Receives the object names handed to OnCanNotWriteFile, such as "B2", and not the file names.
    QStringList FRefused;
    QStringList FFinished;
    bool FStored = false;
    QString FCodeFile;
};

// The file of B2 exists before the run and overwriting is switched off. The object is then
// refused, not failed: its name goes to the refusal callback, the number to do drops from three to
// two, and the other two objects are exported as usual.
TEST_P(XMLExportMethod, FilesOneByObjectAnExistingOneKeptWhenNotToBeOverwritten)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    EXPECT_EQ(method.MethodVUID(), 43);
    EXPECT_EQ(method.ExportMode(), em_Query);
    EXPECT_TRUE(method.GetExecuteEnabled());
    method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsFile()->SetOverrideExisting(false);
    // The file name is built from the short name and the object id in brackets, so object 2 is "B2
    // (2).XML". The name here must match exactly, or the run would find nothing in its way.
    const QString second = FFolder.filePath(u"B2 (2).XML"_s);
    QFile existing(second);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // A content no export could produce, so that the later comparison shows whether the file was
    // touched.
    existing.write("kept");
    existing.close();

    method.Run();
    EXPECT_EQ(FRefused, QStringList{u"B2"_s});
    EXPECT_EQ(method.NumberToDo(), 2);
    EXPECT_EQ(method.CurrentExportCount(), 2);
    // The rows keep their position in the query although one was refused: B3 is still row 2 and
    // does not move up to 1.
    EXPECT_EQ(FFinished, (QStringList{u"0:364"_s, u"2:364"_s}));
    EXPECT_EQ(FileText(second), u"kept"_s);
    const QString first = FileText(FFolder.filePath(u"B1 (1).XML"_s));
    // The full text is compared, so the check covers the order of the attributes, the line break
    // after the declaration, the missing white space between elements and the closing line break.
    EXPECT_EQ(first, u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Borehole name=\"Borehole 1\" order=\"first\">"
                     "<Layer><Rock>Sand</Rock></Layer><Layer><Rock>Clay</Rock></Layer><Layer><Rock>Rock</Rock></Layer>"
                     "</Borehole>\n"_s);
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(FFolder.filePath(u"B3 (3).XML"_s))));
    // The log of a run without faults holds the success line only.
    EXPECT_EQ(FileText(method.ExportOptions()->ExportLogFileName()), LocalizedString(8441) + u"\n"_s);
}

// The colour and genesis of SEP 3 layers take their code lists from the template's code-list
// database when the run is prepared; the copy made for each object takes them over.
TEST_P(XMLExportMethod, TheColourAndGenesisListsAreReadWhenTheRunIsPrepared)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    {
        // The file written by Method() is opened again, so Method() has to run first. The
        // connection gets its own name, and the block releases it before the name is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"xmlcolours"_s);
        db.setDatabaseName(FCodeFile);
        ASSERT_TRUE(db.open());
        // The new rows use the list names COLOURS and GENESIS, which keeps the list NAMES of the
        // template unchanged. The query is a temporary that ends with the statement, before the
        // connection is closed.
        ASSERT_TRUE(QSqlQuery(db).exec(u"INSERT INTO CODES VALUES ('gr', 'grey', 'COLOURS'), ('ws', 'white', "
                                       "'COLOURS'), ('fl', 'fluvial', 'GENESIS')"_s));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"xmlcolours"_s);
    TWClass_XML_Document* document = method.CurrentTemplate();
    ASSERT_NE(document, nullptr);
    TWClass_XML_Node* colour = document->RootNode()->AddSubNode(u"Colour"_s);
    colour->TransformItem()->SetTransformType(TTransformItemType::Transform_ColorSEP3);
    colour->TransformItem()->ColorSEP3()->SetKeyListDescriptor(u"COLOURS"_s);
    TWClass_XML_Node* genesis = document->RootNode()->AddSubNode(u"Genesis"_s);
    genesis->TransformItem()->SetTransformType(TTransformItemType::Transform_GeneseSEP3);
    genesis->TransformItem()->GeneseSEP3()->SetKeyListDescriptor(u"GENESIS"_s);

    // The lists are read at this moment. The rows, the new nodes and their descriptors must all be
    // in place before it, and the copy must be made after it, otherwise the copy would carry empty
    // lists.
    document->PrepareDocument(true, database.WDODatabase());
    std::unique_ptr<TW_Borlex> created = document->CreateCopy();
    // CreateCopy returns the base class. The unique_ptr keeps owning the copy, and the cast
    // pointer is valid only as long as that owner lives.
    auto* copy = dynamic_cast<TWClass_XML_Document*>(created.get());
    ASSERT_NE(copy, nullptr);
    const TWClass_XML_TransformNodes* colours =
        copy->RootNode()->SubNodeByTagName(u"Colour"_s)->TransformItem()->ColorSEP3()->RuntimeNodes();
    // CODES holds five rows by now: two names, two colours and one genesis term. A count of 2 here
    // and 1 below proves that each list takes only the rows of its own descriptor.
    EXPECT_EQ(colours->Count(), 2);
    EXPECT_EQ(colours->TryTransform(u"gr"_s), u"grey"_s);
    EXPECT_EQ(colours->TryTransform(u"ws"_s), u"white"_s);
    const TWClass_XML_TransformNodes* terms =
        copy->RootNode()->SubNodeByTagName(u"Genesis"_s)->TransformItem()->GeneseSEP3()->RuntimeNodes();
    EXPECT_EQ(terms->Count(), 1);
    EXPECT_EQ(terms->TryTransform(u"fl"_s), u"fluvial"_s);
}

// Here the write itself fails, in contrast to the kept file: the object is reported through the
// error callback with its row and message lines, it gets no finish callback, and the run goes on
// with the next object.
TEST_P(XMLExportMethod, AnObjectWhoseFileCannotBeWrittenIsReportedAndLogged)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    // Overwriting is allowed so that the existing name alone does not keep the object from being
    // written; the attempt must be made and fail at the folder.
    method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsFile()->SetOverrideExisting(true);
    // A folder of the second object's file name: its file cannot be written there.
    ASSERT_TRUE(QDir(FFolder.path()).mkdir(u"B2 (2).XML"_s));
    QStringList reported;
    method.OnProgressEventErrorDoc = [&reported](int32_t row, const QStringList& lines) {
        reported << QString::number(row) + u':' + lines.join(u'|');
    };

    method.Run();
    // Exactly one report, for row 1, which is B2. The message has to name the file so that a user
    // can find the obstacle.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.front().startsWith(u"1:"_s)) << reported.front().toStdString();
    EXPECT_TRUE(reported.front().contains(u"B2 (2).XML"_s)) << reported.front().toStdString();
    // Row 2 is finished after the failure of row 1, which shows that one failed object does not
    // end the run.
    EXPECT_EQ(FFinished, (QStringList{u"0:364"_s, u"2:364"_s}));
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(FFolder.filePath(u"B3 (3).XML"_s))));
    const QString log = FileText(method.ExportOptions()->ExportLogFileName());
    // The log groups messages under the object's name in square brackets. The success line belongs
    // to runs without any fault and must therefore be missing.
    EXPECT_TRUE(log.startsWith(u"[B2]\n"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"B2 (2).XML"_s)) << log.toStdString();
    EXPECT_FALSE(log.contains(LocalizedString(8441))) << log.toStdString();
}

// The archive is checked with the command-line tools unzip and zipinfo and not with the program's
// own code, so a mistake shared by writer and reader could not hide.
TEST_P(XMLExportMethod, OneArchiveOfAllObjectsTestedByUnzip)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    method.ExportOptions()->SetExportTarget(xmlET_ZipFile);
    method.Run();
    // Asked for after the run and matched by its shape, since the digits in the name are not known
    // beforehand: groups of two, two and four digits, then three groups of two in round brackets.
    const QString archive = method.ExportOptions()->ExportZipFileName();
    const QRegularExpression stem(u"/Export_\\d\\d\\.\\d\\d\\.\\d{4} \\(\\d\\d\\.\\d\\d\\.\\d\\d\\)\\.zip$"_s);
    EXPECT_TRUE(stem.match(archive).hasMatch()) << archive.toStdString();
    // No loose documents may be left in the export folder; with this target they go into the
    // archive alone.
    EXPECT_EQ(QDir(FFolder.path()).entryList({u"*.XML"_s}, QDir::Files), QStringList());
    // unzip -t reads each entry and compares its checksum without writing files. zipinfo -1 then
    // prints the bare entry names, one to a line, which are split and compared in the order of the
    // query.
    EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"unzip"_s, {u"-t"_s, archive})));
    const TOutsideToolRun list = RunOutsideTool(u"zipinfo"_s, {u"-1"_s, archive});
    ASSERT_TRUE(OutsideToolSucceeded(list));
    EXPECT_EQ(list.Output.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{u"B1 (1).XML"_s, u"B2 (2).XML"_s, u"B3 (3).XML"_s}));
    QTemporaryDir out;
    // Unpacked into a folder of its own, so that the files checked below can only come from the
    // archive.
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"unzip"_s, {u"-q"_s, archive, u"-d"_s, out.path()})));
    for (const QString& entry : {u"B1 (1).XML"_s, u"B2 (2).XML"_s, u"B3 (3).XML"_s})
        EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(out.filePath(entry))));
    // The closing bracket directly after the name is the point of the check: with a code found,
    // the text would go on with the order attribute instead.
    EXPECT_TRUE(FileText(out.filePath(u"B2 (2).XML"_s)).contains(u"<Borehole name=\"Borehole 2\">"_s))
        << "no code for B2: the attribute is left out";
    EXPECT_TRUE(FileText(out.filePath(u"B3 (3).XML"_s)).contains(u"order=\"third\""_s));
}

// Two kinds of refusal are covered. An empty query is noticed only by Run(), which raises, while
// missing settings already make GetExecuteEnabled return false, so the run would not be offered.
TEST_P(XMLExportMethod, AQueryWithoutResultsIsNamedAndTheDatabaseTargetNeedsAnImportStylesheet)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    // Emptied after Method(), which has just filled it with three objects.
    FQuery->QueryResult()->Objects()->FreeAll();
    try {
        method.Run();
        ADD_FAILURE() << "an empty query raises";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 8297);
        // The name in brackets is the one given by SetQueryName, so the user learns which query
        // had no result.
        EXPECT_TRUE(e.Message().contains(u"[All boreholes]"_s)) << e.what();
    }
    EXPECT_EQ(QDir(FFolder.path()).entryList({u"*.XML"_s}, QDir::Files), QStringList());
    method.ExportOptions()->SetExportTarget(xmlET_Database);
    EXPECT_FALSE(method.GetExecuteEnabled());
    // Back to files first, so that the unknown template name is the only reason left for the
    // second refusal.
    method.ExportOptions()->SetExportTarget(xmlET_File);
    method.ExportOptions()->SetTemplateName(u"no such template"_s);
    EXPECT_FALSE(method.GetExecuteEnabled());
}

// The import into a target database replaces the old object in one transaction: an insert that
// fails keeps it, a good one takes its place.
TEST_P(XMLExportMethod, TheTargetObjectIsReplacedOnlyByAnInsertThatSucceeds)
{
    BORLEX_CLEAN_BACKEND(setup);
    const QString numericProject = u"000001"_s;
    BuildLifeSchema(*setup);
    AddProject(*setup, numericProject);
    TWClass_Database& target = Open();
    // The target of an import must have location ids that are unique in the whole database;
    // CheckTargetDB refuses one without them.
    target.WDODatabase()->SetUniqueLocationID(true);
    InstallDatabaseObjects();
    TObjectDatabaseAccess access(*target.WDODatabase(), &target);
    StoreFullObject(access, 7, numericProject);
    // Loads the object anew from the database on each call, so the comparison sees what is stored
    // and not an object still in memory.
    const auto stored = [&](int32_t objectID, const QString& projectID = u"000001"_s) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, projectID, objectID);
        return Dump(*object);
    };
    const QStringList before = stored(7);
    auto read = TW_Borlex::CreateRoot<TWClass_BorlexObjectPathItem>();
    read->SetBorlexClassName(u"DatabaseObject"_s);
    // The identifier has 16 characters: six for the project, four for the object id, then "BOH"
    // and "000". For project 000001 and object 7 this gives "0000010007BOH000". The same layout is
    // taken apart again at the end of the test.
    read->SetBorlexObjectIdentifier(numericProject + u"0007BOH000"_s);
    auto* snapshot = dynamic_cast<TWClass_DatabaseObject*>(target.ObjectPathFindItem(1068, read.get()));
    ASSERT_NE(snapshot, nullptr);
    QString xml = snapshot->SaveToClassXMLString();
    // Makes sure the replacement below has something to change; without "Clay" the new object
    // could not be told from the old one.
    ASSERT_TRUE(xml.contains(u"Clay"_s));
    xml.replace(u"Clay"_s, u"Silt"_s);
    // Three inputs that must fail in different ways: XML that names a table the target does not
    // have, XML cut off just before the first BHLAYER, and no text at all.
    QString unknownTable = xml;
    unknownTable.replace(u"BHFILTER"_s, u"BHNOSUCH"_s);
    QString damaged = xml;
    damaged.truncate(damaged.indexOf(u"BHLAYER"_s));
    // The list names the objects to be removed, as pairs of project and object id. Deleting these
    // and inserting the new one belong together, so a failure has to bring the deleted rows back.
    const QList<QPair<QString, int32_t>> replaced{{numericProject, 7}};
    for (const QString& text : {unknownTable, damaged, QString()}) {
        EXPECT_THROW(TWClass_PublicationMethodExportXML::ReplaceTargetObjects(target, replaced, text), EBorlexError);
        EXPECT_EQ(RowCount(*target.WDODatabase(), u"LOC_LOCREG"_s), 1);
        // The count in the register alone would not notice lost layers or fields, so the whole
        // content is compared too.
        EXPECT_EQ(stored(7), before);
    }
    const QString identifier = TWClass_PublicationMethodExportXML::ReplaceTargetObjects(target, replaced, xml);
    ASSERT_EQ(identifier.size(), 16) << identifier.toStdString();
    EXPECT_EQ(RowCount(*target.WDODatabase(), u"LOC_LOCREG"_s), 1);
    // One register row in total and none under the old id: the new object did not reuse id 7 but
    // got an id of its own.
    EXPECT_EQ(RowCount(*target.WDODatabase(), u"LOC_LOCREG"_s, target.WDODatabase()->GetSQLPrjIDLOCID(numericProject, 7)),
              0);
    // The new key is read from the returned identifier: characters 0 to 5 are the project, 6 to 9
    // the object id. The text "Silt" in the loaded object then proves that its rows came from the
    // XML passed in.
    const QStringList replacement = stored(identifier.mid(6, 4).toInt(), identifier.left(6));
    EXPECT_TRUE(replacement.contains(u"BHLAYER#2:4.25|Silt"_s)) << replacement.join(u'\n').toStdString();
}

// The import stylesheet: a missing one is named; one that fails, or gives what is no object,
// leaves an error in the document and the target's object in place.
TEST_P(XMLExportMethod, AFailingImportKeepsTheTargetObject)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    database.WDODatabase()->SetUniqueLocationID(true);
    InstallDatabaseObjects();
    TWClass_XML_Document& current = *method.CurrentTemplate();
    current.SetImportXSLT(FFolder.filePath(u"missing.xsl"_s));
    try {
        // A stylesheet that cannot be found raises and leaves nothing loaded, so the method does
        // not start a run with half a set-up.
        method.LoadImportStylesheet();
        ADD_FAILURE() << "a missing stylesheet raises";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3692);
        EXPECT_TRUE(e.Message().contains(u"missing.xsl"_s)) << e.what();
        EXPECT_TRUE(e.Message().contains(LocalizedString(8433))) << e.what();
    }
    EXPECT_FALSE(method.ImportStylesheetLoaded());
    // Head and tail enclose the body of each case. The output method is text because the result is
    // itself the XML of an object and is handed on as a string.
    const QString head =
        u"<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        u"<xsl:output method=\"text\"/><xsl:template match=\"/\">"_s;
    const QString tail = u"</xsl:template></xsl:stylesheet>"_s;
    // Body is the content of the template; Error and Node are the type and place expected in the
    // first error of the document. The first case fails while the stylesheet is running, the
    // second runs well but its output cannot be read as an object.
    const struct
    {
        QString Body;
        TExportErrorType Error;
        QString Node;
    } cases[] = {
        // A document() read is refused while the stylesheet runs.
        {u"<xsl:value-of select=\"document('file:///etc/hostname')\"/>"_s, TExportErrorType::eet_XMLTransform, u"Root"_s},
        {u"no object"_s, TExportErrorType::eet_APIError, u"RootNode"_s},
    };
    // The lambda returns the owning pointer as a temporary, which lives until the end of this
    // statement, so Dump still reads a living object. The lines are kept as the state the target
    // must have after each case.
    const QStringList before = Dump(*[&] {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*object, Project, 2);
        return object;
    }());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Body.toStdString());
        // The method is set up anew for each case, so the stylesheet of the case before is not
        // still loaded. The path has to be set afterwards, because Method() also adds the
        // template.
        TWClass_PublicationMethodExportXML& fresh = Method(database);
        fresh.CurrentTemplate()->SetImportXSLT(FFolder.filePath(u"import.xsl"_s));
        QFile file(FFolder.filePath(u"import.xsl"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((head + c.Body + tail).toUtf8());
        file.close();
        // The call that loads the stylesheet returns true; a repeated call has nothing to do and
        // returns false.
        ASSERT_TRUE(fresh.LoadImportStylesheet());
        EXPECT_FALSE(fresh.LoadImportStylesheet());
        // The steps for one object in their required order: prepare the template, copy it, load
        // the object with the tables the copy asks for, hand the object over and transform. The
        // copy owns the object after the move, so the local pointer must not be used again.
        fresh.CurrentTemplate()->PrepareDocument(true, database.WDODatabase());
        std::unique_ptr<TW_Borlex> created = fresh.CurrentTemplate()->CreateCopy();
        auto* copy = dynamic_cast<TWClass_XML_Document*>(created.get());
        ASSERT_NE(copy, nullptr);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*object, Project, 2, copy->TabsetToLoad(), {});
        copy->SetLocObj(std::move(object));
        copy->RunTransformation();
        // The document must be without errors up to here, which ties the error found below to the
        // import.
        ASSERT_FALSE(copy->HasError()) << copy->CreateSummaryErrorReport().join(u'\n').toStdString();
        // A failed import does not raise. It adds an error to the document, so that a run can
        // report it for this object and continue.
        fresh.ImportIntoTarget(*copy, database, {{Project, 2}});
        ASSERT_TRUE(copy->HasError());
        const TWClass_XML_ExportError* error = copy->Errors()->Error(0);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->ErrorType(), c.Error);
        EXPECT_EQ(error->NodeName(), c.Node);
        // All three objects are still registered, and the comparison below shows that object 2,
        // which was to be replaced, has kept its content.
        EXPECT_EQ(RowCount(*database.WDODatabase(), u"LOC_LOCREG"_s), 3);
        auto kept = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*kept, Project, 2);
        EXPECT_EQ(Dump(*kept), before);
    }
}

// The target database is the registered one the options name; one with a project structure is
// refused with 8434.
TEST_P(XMLExportMethod, TheTargetDatabaseNeedsUniqueLocationIDs)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    TWClass_XML_ExportOptionsDB& options = *method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB();
    // Without a name in the options there is simply no target: null is returned and nothing is
    // raised.
    EXPECT_EQ(method.CheckTargetDB(), nullptr);
    options.SetTarget_DB(database.DatabaseName());
    database.WDODatabase()->SetUniqueLocationID(false);
    // A registered database without unique location ids and a name that is not registered are
    // refused with the same error number.
    for (const QString& name : QStringList{database.DatabaseName(), u"no such database"_s}) {
        SCOPED_TRACE(name.toStdString());
        options.SetTarget_DB(name);
        try {
            method.CheckTargetDB();
            ADD_FAILURE() << "the target is refused";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 8434);
        }
        // A refused database must not stay behind as the target, or a later step could write into
        // it.
        EXPECT_EQ(method.TargetDatabase(), nullptr);
    }
    database.WDODatabase()->SetUniqueLocationID(true);
    options.SetTarget_DB(database.DatabaseName());
    // The registered database object itself is returned and kept, not a second one opened beside
    // it. The source may serve as its own target as far as this check goes.
    EXPECT_EQ(method.CheckTargetDB(), &database);
    EXPECT_EQ(method.TargetDatabase(), &database);
}

// A table of the database that no object type describes is read per object by its PRJ_ID and
// LOCID and repeats its element per row.
TEST_P(XMLExportMethod, AnOutsideTableGivesItsRowsOfTheObject)
{
    BORLEX_CLEAN_BACKEND(setup);
    // Removes a table that an interrupted earlier run may have left on a database server, where
    // CREATE TABLE would then fail.
    DropTestTable(*setup, u"EXTVALUES"_s);
    setup->ExecuteSQL(u"CREATE TABLE EXTVALUES (PRJ_ID VARCHAR(20), LOCID INTEGER, VAL VARCHAR(20))"_s);
    // The rows are chosen to tell a correct filter from a wrong one: the two rows of object 1 are
    // separated by one of object 3, and the last row has the same LOCID 1 under another project.
    // Filtering by LOCID alone would bring "another project" into the file of B1.
    setup->ExecuteSQL(u"INSERT INTO EXTVALUES (PRJ_ID, LOCID, VAL) VALUES ('P00001', 1, 'first of 1'), "
                      "('P00001', 3, 'only of 3'), ('P00001', 1, 'second of 1'), ('P00002', 1, 'another project')"_s);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    TWClass_XML_Node* extra = method.CurrentTemplate()->RootNode()->AddSubNode(u"Extra"_s);
    extra->TransformItem()->SetTransformType(TTransformItemType::Transform_Table);
    extra->TransformItem()->Table()->SetSourceTable(u"EXTVALUES"_s);
    // Tells the node that its source is a plain database table; the BHLAYER node of the template,
    // which reads a table of the object, leaves this setting alone.
    extra->TransformItem()->Table()->SetSourceTableType(1);
    extra->TransformItem()->Table()->SetGeneratorType(0);
    TWClass_XML_Node* value = extra->AddSubNode(u"Value"_s);
    value->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    value->TransformItem()->Macro()->SetMacroText(u"$VAL$"_s);
    method.Run();
    const QString first = FileText(FFolder.filePath(u"B1 (1).XML"_s));
    // Two rows give two complete Extra elements directly after one another, and not one element
    // with two values.
    EXPECT_TRUE(first.contains(u"<Extra><Value>first of 1</Value></Extra><Extra><Value>second of 1</Value></Extra>"_s))
        << first.toStdString();
    EXPECT_FALSE(first.contains(u"another project"_s));
    // No rows means no element at all, not an empty one.
    EXPECT_FALSE(FileText(FFolder.filePath(u"B2 (2).XML"_s)).contains(u"<Extra>"_s));
    EXPECT_TRUE(FileText(FFolder.filePath(u"B3 (3).XML"_s)).contains(u"<Extra><Value>only of 3</Value></Extra>"_s));
    DropTestTable(*setup, u"EXTVALUES"_s);
}

// The source's identifier and time-stamp fields of the database export.
QStringList BMLSourceFields(TWClass_ObjectTypeDefinitions& definitions)
{
    // The export finds the object's counterpart in the target by BMLID and compares AENDERUNG with
    // the target's export time to decide whether to replace it. Both are also written back when a
    // new object has been exported.
    TWClass_FieldDefs& head = *definitions.TableStructureByDescriptor(u"BHHEAD"_s)->FieldDefs();
    head.AddTextFieldDef(u"BMLID"_s, 40, u"Exchange id"_s);
    head.AddTimeStampFieldDef(u"AENDERUNG"_s, u"Changed"_s);
    return {};
}

// The same with a time-stamp field that holds a date only.
QStringList BMLSourceFieldsDated(TWClass_ObjectTypeDefinitions& definitions)
{
    TWClass_FieldDefs& head = *definitions.TableStructureByDescriptor(u"BHHEAD"_s)->FieldDefs();
    head.AddTextFieldDef(u"BMLID"_s, 40, u"Exchange id"_s);
    // The same field name as above with another type, so the export code finds it in the same way
    // and only the format of the written value differs.
    head.AddDateFieldDef(u"AENDERUNG"_s, u"Changed"_s);
    return {};
}

// The target database "Target" beside "Life" on the same server, its tables under the prefix
// "BMLX": the exchange type with identifier and export time, and the project 000001.
const QString TargetPrefix = u"BMLX"_s;
// Six characters, as the object identifier demands: with "0020BML000" behind it the identifier
// reaches its 16 characters.
const QString ExchangeProject = u"000001"_s;

// Builds the target's tables over a connection of its own, which ends with the function. It has to
// run before OpenLife, whose settings text already names this database.
void BuildTargetSchema(TTestBackend backend, const QString& folder)
{
    TPJO_Database target(FDC_DataBase, u"TargetSetup"_s);
    QString whyNot;
    if (!OpenTestConnection(target, backend, folder, whyNot))
        throw EBorlexError::CreateStr(whyNot);
    // Must be set before tables are dropped or created. Both databases lie on the same server, and
    // the prefix is what keeps their tables apart.
    target.DatabaseDefs().FOneTableSetPrefix = TargetPrefix;
    DropTestTables(target, TargetPrefix);
    target.TABLES_CheckSystemTables(true);
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    // The descriptor and the display name are set before the type is written to the database; the
    // head table, with the export time added to it, also has to be complete by then.
    type->SetDescriptor(u"BMLLOCAT"_s);
    type->SetDisplayNameCLDefault(u"Exchange borehole"_s);
    TWClass_TableStructure* head = AddObjectTestTable(*definitions, u"BMLLOCAT"_s, u"BMLHEAD"_s, 1, u"LOCHEAD"_s,
                                                      u"BML"_s, {u"SHORTNAME"_s, u"LONGNAME"_s, u"BMLID"_s});
    head->FieldDefs()->AddTimeStampFieldDef(u"EXPORTDATE"_s, u"Exported"_s);
    target.LOCTYPE_AddToDatabase(u"BMLLOCAT"_s, *definitions);
    AddProject(target, ExchangeProject);
}

// Settings text that registers both databases. The two sections share one connection and differ in
// the table prefix and in UniqueLocationID, without which the export would refuse the target.
QString TwoDatabases(const QString& connection)
{
    return u"[SystemDataBases]\n1=Life\n2=Target\n\n[Life]\nFireDACConnection="_s + connection +
           u"\n\n[Target]\nFireDACConnection="_s + connection + u"\nOneTableSetPrefix="_s + TargetPrefix +
           u"\nUniqueLocationID=1\n"_s;
}

// A target object of the exchange type.
void StoreTarget(TWClass_Database& target, int32_t objectID, const QString& identifier, const QString& exported)
{
    TObjectDatabaseAccess targetAccess(*target.WDODatabase(), &target);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // The object is created directly under the given id, so that tests can later recognise it by
    // its LOCID, such as 21 or 22.
    object->RUNTIME_InitialisationNewInProject(u"Target"_s, ExchangeProject, objectID,
                                               *target.WDODatabase()->DatabaseOTD(), u"BMLLOCAT"_s);
    // The identifier goes into the short name as well as into BMLID. The builder of the stylesheet
    // counts on these two places.
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, identifier, true);
    object->GENDATA_SetFieldContent(u"BMLID"_s, identifier, true);
    object->GENDATA_SetFieldContent(u"EXPORTDATE"_s, exported, true);
    object->TABLES_SetAllUpdStatus();
    // The entry in the object register comes first, then the data under the same project and id.
    targetAccess.OBJECT_LOCREGCmd(tecmd_insert, *object);
    targetAccess.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
}

// The import stylesheet: the class XML of an exchange object, with the identifier and the export
// time of the document.
void WriteImportStylesheet(TWClass_Database& target, const QString& stylesheet)
{
    // The stylesheet is not written by hand but derived from a real object: a sample with marker
    // texts is stored, its class XML is read and the sample deleted. The XML is then cut at the
    // markers, and instructions that read the document's values are put into the gaps. It
    // therefore follows the table layout without further care.
    TObjectDatabaseAccess targetAccess(*target.WDODatabase(), &target);
    StoreTarget(target, 20, u"@ID@"_s, u"01.01.2001 00:00:00:000"_s);
    auto read = TW_Borlex::CreateRoot<TWClass_BorlexObjectPathItem>();
    read->SetBorlexClassName(u"DatabaseObject"_s);
    read->SetBorlexObjectIdentifier(ExchangeProject + u"0020BML000"_s);
    auto* snapshot = dynamic_cast<TWClass_DatabaseObject*>(target.ObjectPathFindItem(1068, read.get()));
    ASSERT_NE(snapshot, nullptr);
    QString classXML = snapshot->SaveToClassXMLString();
    // Two markers are expected, from the short name and from BMLID, and one date. Other numbers
    // would mean that a marker is lost or that the date also stands elsewhere, and the cuts below
    // would be wrong.
    ASSERT_EQ(classXML.count(u"@ID@"_s), 2) << classXML.toStdString();
    ASSERT_EQ(classXML.count(u"01.01.2001"_s), 1) << classXML.toStdString();
    // The sample must be gone before the test starts, since the tests count the rows of the
    // target.
    targetAccess.OBJECT_DeleteObject(ExchangeProject, 20, {});
    // Takes the time stamp exactly as the XML spells it, from the date up to the next tag or
    // quotation mark, so the code does not depend on how the time of day is formatted.
    const QString stamp = classXML.mid(classXML.indexOf(u"01.01.2001"_s)).section(u'<', 0, 0).section(u'"', 0, 0);
    // The XML pieces stand as plain text inside the stylesheet, so their brackets are escaped:
    // "<a>" is stored as "&lt;a&gt;", and the text output turns it back into "<a>".
    const auto text = [](const QString& part) -> QString { return u"<xsl:text>"_s + part.toHtmlEscaped() + u"</xsl:text>"_s; };
    QString body;
    const QStringList aroundStamp = classXML.split(stamp);
    // Splitting at n markers gives n + 1 parts, and an instruction goes before each part but the
    // first: "x@ID@y" becomes x, the identifier, y. The template matches the document element, so
    // "*" means its children. They are compared by name(), prefix included, which spares a
    // namespace declaration for "bml".
    for (qsizetype s = 0; s < aroundStamp.size(); ++s) {
        if (s > 0)
            body += u"<xsl:value-of select=\"*[name()='bml:exportDate']\"/>"_s;
        const QStringList aroundID = aroundStamp[s].split(u"@ID@"_s);
        for (qsizetype i = 0; i < aroundID.size(); ++i) {
            if (i > 0)
                body += u"<xsl:value-of select=\"*[name()='bml:id']\"/>"_s;
            body += text(aroundID[i]);
        }
    }
    QFile file(stylesheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((u"<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                u"<xsl:output method=\"text\"/><xsl:template match=\"/*\">"_s +
                body + u"</xsl:template></xsl:stylesheet>"_s)
                   .toUtf8());
}

TWClass_Database* XMLExportMethod::OpenWithTarget(TPJO_Database& setup, const TLifeSchemaExtension& fields)
{
    BuildTargetSchema(GetParam(), FDir.path());
    TWClass_Database& source = OpenLife(setup, 0, fields, TwoDatabases(BackendConnection()));
    // The target is looked up among the databases that OpenLife has registered. The function
    // returns a value and cannot use ASSERT, so it records a failure and returns null, and the
    // caller leaves the test.
    FTarget = ApplicationDatabases()->DataBaseNeed(u"Target"_s);
    if (!FTarget) {
        ADD_FAILURE() << "no target database";
        return nullptr;
    }
    // Has to come before the stylesheet is written, because that step reads a sample through the
    // class "DatabaseObject".
    InstallDatabaseObjects();
    FStylesheet = FFolder.filePath(u"import.xsl"_s);
    WriteImportStylesheet(*FTarget, FStylesheet);
    // An ASSERT inside a helper ends the helper only. This question passes the failure on, so no
    // test continues with an incomplete stylesheet.
    return HasFatalFailure() ? nullptr : &source;
}

// The database target: an object without identifier is new (and gets the identifier and export
// time of its document back), one whose target is older is replaced, one whose target is newer
// stays; all of it through the method the publication list offers, on every backend.
TEST_P(XMLExportMethod, TheDatabaseTargetImportsReplacesOrKeepsByIdentifierAndTime)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildTargetSchema(GetParam(), FDir.path());
    TWClass_Database& database = OpenLife(*setup, 0, BMLSourceFields, TwoDatabases(BackendConnection()));
    TWClass_Database* targetDatabase = ApplicationDatabases()->DataBaseNeed(u"Target"_s);
    ASSERT_NE(targetDatabase, nullptr);
    // The flag comes from the settings text here; other tests set it by hand.
    ASSERT_TRUE(targetDatabase->WDODatabase()->UniqueLocationID());
    InstallDatabaseObjects();
    const QString stylesheet = FFolder.filePath(u"import.xsl"_s);
    WriteImportStylesheet(*targetDatabase, stylesheet);
    if (HasFatalFailure())
        return;
    // Target objects of the exchange type: B2's (older than its source) and B3's (newer).
    StoreTarget(*targetDatabase, 21, u"B2-id"_s, u"01.01.2025 00:00:00:000"_s);
    StoreTarget(*targetDatabase, 22, u"B3-id"_s, u"01.01.2025 00:00:00:000"_s);

    TWClass_PublicationMethodExportXML& method = Method(database);
    // The sources: B1 without identifier, B2 without time stamp, B3 changed before the target's
    // export.
    for (const auto& [objectID, identifier, changed] :
         {std::tuple{2, u"B2-id"_s, QString()}, std::tuple{3, u"B3-id"_s, u"01.06.2024 00:00:00:000"_s}}) {
        // B1 is left untouched and so stays without identifier. An empty AENDERUNG makes B2's
        // target count as outdated whatever its own time is. B3 was changed months before its
        // target was exported, so that target counts as current.
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*object, Project, objectID);
        object->GENDATA_SetFieldContent(u"BMLID"_s, identifier, true);
        object->GENDATA_SetFieldContent(u"AENDERUNG"_s, changed, true);
        Access().OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }
    TWClass_XML_Document& current = *method.CurrentTemplate();
    TWClass_XML_Node* id = current.RootNode()->AddSubNode(u"bml:id"_s);
    id->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    // Gives "B2-id" for B2, the same text as in its BMLID. The two must agree, or the replaced
    // object would be stored under another identifier and not be found again.
    id->TransformItem()->Macro()->SetMacroText(u"$SHORTNAME$-id"_s);
    TWClass_XML_Node* exported = current.RootNode()->AddSubNode(u"bml:exportDate"_s);
    exported->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    // A fixed text without placeholders, later than the times stored above. All documents of the
    // run carry the same export time, which the checks below can compare exactly.
    exported->TransformItem()->Macro()->SetMacroText(u"31.12.2026 12:00:00:000"_s);
    method.ExportOptions()->SetExportTarget(xmlET_Database);
    TWClass_XML_ExportOptionsDB& options = *method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB();
    options.SetTarget_DB(u"Target"_s);
    // Target and template are set and only the stylesheet is missing, so this is what keeps the
    // method disabled.
    EXPECT_FALSE(method.GetExecuteEnabled()) << "no import stylesheet yet";
    current.SetImportXSLT(stylesheet);
    EXPECT_TRUE(method.GetExecuteEnabled());
    EXPECT_TRUE(method.CheckExportToDB());
    QStringList finished;
    // Recorded as row, image and size. For imported objects the tests compare just the beginning,
    // because the size depends on the document.
    method.OnSingleItemFinish = [&finished](int32_t row, int32_t sizeKB, int32_t image) {
        finished << QString::number(row) + u':' + QString::number(image) + u':' + QString::number(sizeKB);
    };
    QStringList faults;
    method.OnProgressEventErrorDoc = [&faults](int32_t row, const QStringList& lines) {
        faults << QString::number(row) + u':' + lines.join(u'|');
    };
    method.Run();
    EXPECT_EQ(faults, QStringList());
    // New, replaced (image 191), up to date (image 423, nothing imported).
    ASSERT_EQ(finished.size(), 3) << finished.join(u' ').toStdString();
    EXPECT_TRUE(finished[0].startsWith(u"0:364:"_s)) << finished[0].toStdString();
    EXPECT_TRUE(finished[1].startsWith(u"1:191:"_s)) << finished[1].toStdString();
    // The size 0 shows that nothing was transferred for B3.
    EXPECT_EQ(finished[2], u"2:423:0"_s);
    EXPECT_EQ(FileText(method.ExportOptions()->ExportLogFileName()), LocalizedString(8441) + u"\n"_s);

    TPJO_Database& db = *targetDatabase->WDODatabase();
    // Reads the target directly with SQL. The columns of a result row are project, object id and
    // export time, in this order, and the identifier is passed as a bound value.
    const auto targets = [&](const QString& identifier) {
        return db.WDO_ReadBoundRows(u"SELECT PRJ_ID, LOCID, EXPORTDATE FROM "_s +
                                        db.WDO_SQLTableName(db.WDO_GetPrefixTabName(u"LOC_BMLHEAD"_s)) +
                                        u" WHERE BMLID = ?"_s,
                                    {identifier});
    };
    const QList<QStringList> first = targets(u"B1-id"_s);
    ASSERT_EQ(first.size(), 1);
    // The backends may deliver a time stamp as differently formatted text, so both sides are
    // turned into numbers before they are compared.
    EXPECT_EQ(TWDOQtConnection::DateTimeOfValue(QVariant(first[0][2])), Ext_StrToDateTimeDMY(u"31.12.2026 12:00"_s));
    const QList<QStringList> second = targets(u"B2-id"_s);
    ASSERT_EQ(second.size(), 1);
    // Replacing means deleting and inserting, so the new object carries an id other than 21, while
    // its export time is that of the document.
    EXPECT_NE(second[0][1], u"21"_s) << "the older target object was replaced";
    EXPECT_EQ(TWDOQtConnection::DateTimeOfValue(QVariant(second[0][2])), Ext_StrToDateTimeDMY(u"31.12.2026 12:00"_s));
    const QList<QStringList> third = targets(u"B3-id"_s);
    ASSERT_EQ(third.size(), 1);
    EXPECT_EQ(third[0][1], u"22"_s);
    EXPECT_EQ(TWDOQtConnection::DateTimeOfValue(QVariant(third[0][2])), Ext_StrToDateTimeDMY(u"01.01.2025"_s));
    // Three heads and three register entries: the old object of B2 has left nothing behind in
    // either table.
    EXPECT_EQ(RowCount(db, u"LOC_BMLHEAD"_s), 3);
    EXPECT_EQ(RowCount(db, u"LOC_LOCREG"_s), 3);
    // The source object without identifier holds the document's identifier and export date, the
    // same the target got.
    auto source = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    Access().OBJECT_LoadData(*source, Project, 1);
    EXPECT_EQ(source->GENDATA_GetFieldContent(u"BMLID"_s), u"B1-id"_s);
    EXPECT_EQ(source->GENDATA_GetFieldContentDateTime(u"AENDERUNG"_s), Ext_StrToDateTimeDMY(u"31.12.2026 12:00"_s));
    auto unchanged = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    Access().OBJECT_LoadData(*unchanged, Project, 2);
    EXPECT_EQ(unchanged->GENDATA_GetFieldContent(u"AENDERUNG"_s), QString()) << "only a new object is written back";

    // The next run finds the object just exported up to date and leaves its target alone; B2's
    // source still has no time stamp and is replaced again.
    finished.clear();
    method.Run();
    EXPECT_EQ(faults, QStringList());
    ASSERT_EQ(finished.size(), 3) << finished.join(u' ').toStdString();
    // The first run wrote the identifier and the export time into B1's source. Both times are now
    // equal, and equal counts as up to date.
    EXPECT_EQ(finished[0], u"0:423:0"_s);
    EXPECT_TRUE(finished[1].startsWith(u"1:191:"_s)) << finished[1].toStdString();
    EXPECT_EQ(finished[2], u"2:423:0"_s);
    const QList<QStringList> again = targets(u"B1-id"_s);
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0][1], first[0][1]) << "the target object stays";
    EXPECT_EQ(RowCount(db, u"LOC_BMLHEAD"_s), 3);
}

// The method set up for the database target "Target" with the import stylesheet: the document
// gives the identifier "<short name>-id" and an export time.
void SetUpDatabaseTarget(TWClass_PublicationMethodExportXML& method, const QString& stylesheet, QStringList& faults)
{
    // The nodes, the target and the stylesheet are set on the template the options currently name,
    // so Method() must have run before.
    TWClass_XML_Document& current = *method.CurrentTemplate();
    TWClass_XML_Node* id = current.RootNode()->AddSubNode(u"bml:id"_s);
    id->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    id->TransformItem()->Macro()->SetMacroText(u"$SHORTNAME$-id"_s);
    TWClass_XML_Node* exported = current.RootNode()->AddSubNode(u"bml:exportDate"_s);
    exported->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    exported->TransformItem()->Macro()->SetMacroText(u"31.12.2026 12:00:00:000"_s);
    method.ExportOptions()->SetExportTarget(xmlET_Database);
    method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB()->SetTarget_DB(u"Target"_s);
    current.SetImportXSLT(stylesheet);
    // The list is captured by reference and has to live as long as the method may still report to
    // it; the callers declare it in the test itself.
    method.OnProgressEventErrorDoc = [&faults](int32_t row, const QStringList& lines) {
        faults << QString::number(row) + u':' + lines.join(u'|');
    };
}

// An import stylesheet stored in ISO-8859-1 that writes its output so: the object it makes
// reaches the target with the characters of the document, not decoded twice.
TEST_P(XMLExportMethod, AnImportStylesheetWritingLatin1KeepsTheDocumentsCharacters)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database* sourceDatabase = OpenWithTarget(*setup, BMLSourceFields);
    if (!sourceDatabase)
        return;
    QFile file(FStylesheet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString stylesheet = QString::fromUtf8(file.readAll());
    file.close();
    // The replacement below must hit exactly one place, otherwise the output encoding would not be
    // changed as intended.
    ASSERT_EQ(stylesheet.count(u"<xsl:output method=\"text\"/>"_s), 1);
    stylesheet.replace(u"<xsl:output method=\"text\"/>"_s, u"<xsl:output method=\"text\" encoding=\"ISO-8859-1\"/>"_s);
    // An XML declaration is valid only at the very start of the text. The bytes written below have
    // to be in the encoding it names, which toLatin1 provides.
    stylesheet.prepend(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(stylesheet.toLatin1());
    file.close();

    TWClass_PublicationMethodExportXML& method = Method(*sourceDatabase);
    QStringList faults;
    SetUpDatabaseTarget(method, FStylesheet, faults);
    TWClass_XML_Node* id = method.CurrentTemplate()->RootNode()->SubNodeByTagName(u"bml:id"_s);
    ASSERT_NE(id, nullptr);
    // These letters take one byte in ISO-8859-1 and two in UTF-8, so decoding with the wrong
    // encoding, or decoding twice, would change them visibly.
    id->TransformItem()->Macro()->SetMacroText(u"$SHORTNAME$-Straße-Müller"_s);
    method.Run();
    EXPECT_EQ(faults, QStringList());
    TPJO_Database& db = *FTarget->WDODatabase();
    const QList<QStringList> targets = db.WDO_ReadBoundRows(
        u"SELECT BMLID FROM "_s + db.WDO_SQLTableName(db.WDO_GetPrefixTabName(u"LOC_BMLHEAD"_s)) + u" ORDER BY BMLID"_s, {});
    ASSERT_EQ(targets.size(), 3);
    for (int32_t objectID : {1, 2, 3}) {
        SCOPED_TRACE(objectID);
        // Ordered by BMLID the rows begin with B1, B2 and B3, so object n is at index n - 1. The
        // same text must also have been written back to the source.
        EXPECT_EQ(targets[objectID - 1].value(0), u"B"_s + QString::number(objectID) + u"-Straße-Müller"_s);
        auto source = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*source, Project, objectID);
        EXPECT_EQ(source->GENDATA_GetFieldContent(u"BMLID"_s), u"B"_s + QString::number(objectID) + u"-Straße-Müller"_s);
    }
}

// A source time stamp that is a date field gets the day of the export, not a date with a time.
TEST_P(XMLExportMethod, TheWrittenBackExportTimeTakesTheFormatOfTheSourceField)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database* sourceDatabase = OpenWithTarget(*setup, BMLSourceFieldsDated);
    if (!sourceDatabase)
        return;
    TWClass_PublicationMethodExportXML& method = Method(*sourceDatabase);
    QStringList faults;
    SetUpDatabaseTarget(method, FStylesheet, faults);
    method.Run();
    EXPECT_EQ(faults, QStringList());
    // The day of the document's export date.
    const double exportDay = Ext_StrToDateTimeDMY(u"31.12.2026"_s);
    EXPECT_EQ(RowCount(*FTarget->WDODatabase(), u"LOC_BMLHEAD"_s), 3);
    for (int32_t objectID : {1, 2, 3}) {
        SCOPED_TRACE(objectID);
        auto source = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*source, Project, objectID);
        EXPECT_EQ(source->GENDATA_GetFieldContent(u"BMLID"_s), u"B"_s + QString::number(objectID) + u"-id"_s);
        const double written = source->GENDATA_GetFieldContentDateTime(u"AENDERUNG"_s);
        EXPECT_EQ(written, exportDay) << source->GENDATA_GetFieldContent(u"AENDERUNG"_s).toStdString();
    }
    // The column holds the day as the database's date.
    TPJO_Database& db = *sourceDatabase->WDODatabase();
    // Read past the object layer, so that a conversion while loading the object cannot hide a time
    // stored in the column.
    const QList<QStringList> stored = db.WDO_ReadBoundRows(
        u"SELECT AENDERUNG FROM "_s + db.WDO_SQLTableName(db.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s)), {});
    ASSERT_EQ(stored.size(), 3);
    for (const QStringList& row : stored)
        EXPECT_EQ(TWDOQtConnection::DateTimeOfValue(QVariant(row.value(0))), exportDay) << row.value(0).toStdString();
}

// An insert the target refuses leaves the source as it was: no identifier, no export time, and
// nothing in the target.
TEST_P(XMLExportMethod, AFailedTargetInsertLeavesTheSourceUnmarked)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildTargetSchema(GetParam(), FDir.path());
    TWClass_Database& database = OpenLife(*setup, 0, BMLSourceFields, TwoDatabases(BackendConnection()));
    TWClass_Database* targetDatabase = ApplicationDatabases()->DataBaseNeed(u"Target"_s);
    ASSERT_NE(targetDatabase, nullptr);
    InstallDatabaseObjects();
    const QString stylesheet = FFolder.filePath(u"import.xsl"_s);
    {
        // The block closes the file, and with it writes the buffered text, before the run reads
        // the stylesheet. The stylesheet itself is valid; its output is what cannot be imported.
        QFile file(stylesheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                   "<xsl:output method=\"text\"/><xsl:template match=\"/*\"><xsl:text>not class xml</xsl:text>"
                   "</xsl:template></xsl:stylesheet>");
    }
    // One object of another source, so that the target's tables are there to count.
    StoreTarget(*targetDatabase, 21, u"other-id"_s, u"01.01.2025 00:00:00:000"_s);
    TWClass_PublicationMethodExportXML& method = Method(database);
    QStringList faults;
    SetUpDatabaseTarget(method, stylesheet, faults);
    QStringList finished;
    method.OnSingleItemFinish = [&finished](int32_t row, int32_t, int32_t) { finished << QString::number(row); };
    method.Run();
    EXPECT_EQ(finished, QStringList());
    // One report per object, for rows 0 to 2 in turn: the run does not stop at the first refused
    // insert.
    ASSERT_EQ(faults.size(), 3) << faults.join(u'\n').toStdString();
    for (qsizetype row = 0; row < faults.size(); ++row)
        EXPECT_TRUE(faults[row].startsWith(QString::number(row) + u':')) << faults[row].toStdString();
    for (int32_t objectID : {1, 2, 3}) {
        SCOPED_TRACE(objectID);
        auto source = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*source, Project, objectID);
        // None of the sources had an identifier, so all three were to be new in the target. A mark
        // left here would make the next run look for an object that does not exist.
        EXPECT_EQ(source->GENDATA_GetFieldContent(u"BMLID"_s), QString());
        EXPECT_EQ(source->GENDATA_GetFieldContent(u"AENDERUNG"_s), QString());
    }
    EXPECT_EQ(RowCount(*targetDatabase->WDODatabase(), u"LOC_BMLHEAD"_s), 1);
    EXPECT_EQ(RowCount(*targetDatabase->WDODatabase(), u"LOC_LOCREG"_s), 1);
}

// A document with errors goes nowhere: the older target object stays, the new object's source is
// not marked as exported, and the errors are reported for each object.
TEST_P(XMLExportMethod, ADocumentWithErrorsIsNotImportedIntoTheTarget)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database* sourceDatabase = OpenWithTarget(*setup, BMLSourceFields);
    if (!sourceDatabase)
        return;
    // B2's target object is older than its source (which has no time stamp).
    StoreTarget(*FTarget, 21, u"B2-id"_s, u"01.01.2025 00:00:00:000"_s);
    TWClass_PublicationMethodExportXML& method = Method(*sourceDatabase);
    {
        // Gives B2 the identifier of the target object stored above, so without the document error
        // this object would be replaced.
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*object, Project, 2);
        object->GENDATA_SetFieldContent(u"BMLID"_s, u"B2-id"_s, true);
        Access().OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }
    QStringList faults;
    SetUpDatabaseTarget(method, FStylesheet, faults);
    // An element name no XML allows: every document gets an error.
    method.CurrentTemplate()->RootNode()->AddSubNode(u"1bad name"_s)->SetNodeText(u"never"_s);
    QStringList finished;
    method.OnSingleItemFinish = [&finished](int32_t row, int32_t, int32_t) { finished << QString::number(row); };
    method.Run();
    EXPECT_EQ(finished, QStringList());
    ASSERT_EQ(faults.size(), 3) << faults.join(u'\n').toStdString();
    for (qsizetype row = 0; row < faults.size(); ++row) {
        EXPECT_TRUE(faults[row].startsWith(QString::number(row) + u':')) << faults[row].toStdString();
        EXPECT_TRUE(faults[row].contains(LocalizedStringFmt(11593, {u"1bad name"_s}))) << faults[row].toStdString();
    }
    TPJO_Database& db = *FTarget->WDODatabase();
    const QList<QStringList> kept = db.WDO_ReadBoundRows(
        u"SELECT LOCID, EXPORTDATE FROM "_s + db.WDO_SQLTableName(db.WDO_GetPrefixTabName(u"LOC_BMLHEAD"_s)) +
            u" WHERE BMLID = ?"_s,
        {u"B2-id"_s});
    ASSERT_EQ(kept.size(), 1);
    // The old id proves that the object was not deleted and inserted again, and the old export
    // time that it was not updated either.
    EXPECT_EQ(kept[0][0], u"21"_s) << "the older target object stays";
    EXPECT_EQ(TWDOQtConnection::DateTimeOfValue(QVariant(kept[0][1])), Ext_StrToDateTimeDMY(u"01.01.2025"_s));
    EXPECT_EQ(RowCount(db, u"LOC_BMLHEAD"_s), 1);
    EXPECT_EQ(RowCount(db, u"LOC_LOCREG"_s), 1);
    // B2 is left out because the test itself gave its source an identifier.
    for (int32_t objectID : {1, 3}) {
        SCOPED_TRACE(objectID);
        auto source = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*source, Project, objectID);
        EXPECT_EQ(source->GENDATA_GetFieldContent(u"BMLID"_s), QString());
        EXPECT_EQ(source->GENDATA_GetFieldContent(u"AENDERUNG"_s), QString());
    }
}

// A field name of the options that is no plain name never reaches the target's statement.
TEST_P(XMLExportMethod, TheTargetCheckRefusesAFieldNameThatIsNoPlainName)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildTargetSchema(GetParam(), FDir.path());
    TWClass_Database& database = OpenLife(*setup, 0, BMLSourceFields, TwoDatabases(BackendConnection()));
    TWClass_PublicationMethodExportXML& method = Method(database);
    TWClass_XML_ExportOptionsDB& options = *method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB();
    options.SetTarget_DB(u"Target"_s);
    // The target has to be determined first, since CheckTargetObject looks up the object in it.
    ASSERT_NE(method.CheckTargetDB(), nullptr);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    Access().OBJECT_LoadData(*object, Project, 1);
    object->GENDATA_SetFieldContent(u"BMLID"_s, u"B1-id"_s, true);
    QList<QPair<QString, int32_t>> replaced;
    // The identifier is not in the empty target, so the object is new. The call also shows that
    // the lookup works with the preset field names before one is spoiled.
    EXPECT_EQ(method.CheckTargetObject(*object, replaced), TWClass_PublicationMethodExportXML::ts_New);
    // The text begins with a valid field name and goes on with spaces and semicolons. The whole
    // value has to be refused, not cut down to its first word.
    options.SetPVString(6, u"EXPORTDATE FROM x; DROP TABLE y; --"_s);
    try {
        method.CheckTargetObject(*object, replaced);
        ADD_FAILURE() << "the field name is refused";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 11860);
        EXPECT_TRUE(e.Message().contains(u"DROP TABLE y"_s)) << e.what();
    }
    // The unsuitable field name is still set, yet nothing is raised: an object without identifier
    // is decided before the field names are used.
    object->GENDATA_SetFieldContent(u"BMLID"_s, QString(), true);
    EXPECT_EQ(method.CheckTargetObject(*object, replaced), TWClass_PublicationMethodExportXML::ts_WithoutIdentifier);
}

// Supplies the backends as parameters to the TEST_P bodies above; GetParam() returns the one of
// the current run.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(XMLExportMethod);

} // namespace XMLExportMethodTest
