// The XML export method on every backend: files, the ZIP archive, the log and the refusals.
#include "../objects/ObjectLifeCycleSupport.h"

#include "FakePublicationNode.h"
#include "TW_OutsideTools.h"

#include "export/publications/TW_PublicationMethods.h"
#include "export/xml/TW_PublicationMethodExportXML.h"
#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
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

namespace XMLExportMethodTest {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

QString FileText(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"missing "_s + fileName;
}

// A code-list database of the list "NAMES": B1 -> first, B3 -> third.
QString CodeListDatabase(const QTemporaryDir& dir)
{
    const QString fileName = dir.filePath(u"codes.sqlite"_s);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"xmlcodes"_s);
        db.setDatabaseName(fileName);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(u"CREATE TABLE CODES (SRC TEXT, DST TEXT, LIST TEXT)"_s));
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
    document->SetDisplayName(u"Boreholes"_s);
    TWClass_XML_Node* root = document->RootNode();
    root->SetTagName(u"Borehole"_s);
    root->SetAttributContent(u"name"_s, QString());
    TWClass_XML_TransformItem* name = root->Attributes()->AttributeByName(u"name"_s)->TransformItem();
    name->SetTransformType(TTransformItemType::Transform_Macro);
    name->Macro()->SetMacroText(u"$LONGNAME$"_s);
    TWClass_XML_KeyListConfig* keys = document->KeyListConfig();
    keys->SetDBFileName(codeListDatabase);
    keys->SetKeyTableName(u"CODES"_s);
    keys->SetFld_SourceKey(u"SRC"_s);
    keys->SetFld_DestKey(u"DST"_s);
    keys->SetFld_ListDescriptor(u"LIST"_s);
    root->SetAttributContent(u"order"_s, QString());
    TWClass_XML_TransformItem* order = root->Attributes()->AttributeByName(u"order"_s)->TransformItem();
    order->SetTransformType(TTransformItemType::Transform_Simple);
    order->Simple()->SetItemListType(1);
    order->Simple()->SetKeyListDescriptor(u"NAMES"_s);
    order->Simple()->SetMacroText(u"$SHORTNAME$"_s);
    TWClass_XML_Node* layer = root->AddSubNode(u"Layer"_s);
    layer->TransformItem()->SetTransformType(TTransformItemType::Transform_Table);
    layer->TransformItem()->Table()->SetSourceTable(u"BHLAYER"_s);
    layer->TransformItem()->Table()->SetGeneratorType(0);
    TWClass_XML_Node* rock = layer->AddSubNode(u"Rock"_s);
    rock->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    rock->TransformItem()->Macro()->SetMacroText(u"$PETRO$"_s);
}

class XMLExportMethod : public TObjectLifeCycleTest
{
protected:
    // The objects B1 to B3 are stored on the first call.
    TWClass_PublicationMethodExportXML& Method(TWClass_Database& database)
    {
        if (!FStored)
            for (int32_t id : {1, 2, 3})
                StoreFullObject(Access(), id);
        FStored = true;
        for (int32_t id : {1, 2, 3})
            FQuery->QueryResult()->Objects()->AddLocationObject(Project, id, u"B"_s + QString::number(id));
        FQuery->SetQueryName(u"All boreholes"_s);
        FNode.XML = true;
        FNode.NodeDatabase = &database;
        FNode.NodeQuery = FQuery.get();
        FMethods->SetupMethods(&database, FNode);
        auto* method = dynamic_cast<TWClass_PublicationMethodExportXML*>(FMethods->FindMethod(1248));
        if (!method)
            throw EBorlexError::CreateStr(u"no XML export method"_s);
        if (FCodeFile.isEmpty())
            FCodeFile = CodeListDatabase(FCodes);
        AddTemplate(*method->TemplateColl(), FCodeFile);
        method->ExportOptions()->SetTemplateName(u"Boreholes"_s);
        method->ExportOptions()->SetExportFolder(FFolder.path());
        method->OnCanNotWriteFile = [this](const QString& name) { FRefused << name; };
        method->OnSingleItemFinish = [this](int32_t row, int32_t, int32_t image) {
            FFinished << QString::number(row) + u':' + QString::number(image);
        };
        return *method;
    }

    QTemporaryDir FFolder;
    QTemporaryDir FCodes;
    std::unique_ptr<TWClass_WQQuery> FQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TFakePublicationNode FNode;
    std::unique_ptr<TWClass_PublicationMethods> FMethods = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    QStringList FRefused;
    QStringList FFinished;
    bool FStored = false;
    QString FCodeFile;
};

TEST_P(XMLExportMethod, FilesOneByObjectAnExistingOneKeptWhenNotToBeOverwritten)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    EXPECT_EQ(method.MethodVUID(), 43);
    EXPECT_EQ(method.ExportMode(), em_Query);
    EXPECT_TRUE(method.GetExecuteEnabled());
    method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsFile()->SetOverrideExisting(false);
    const QString second = FFolder.filePath(u"B2 (2).XML"_s);
    QFile existing(second);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();

    method.Run();
    EXPECT_EQ(FRefused, QStringList{u"B2"_s});
    EXPECT_EQ(method.NumberToDo(), 2);
    EXPECT_EQ(method.CurrentExportCount(), 2);
    EXPECT_EQ(FFinished, (QStringList{u"0:364"_s, u"2:364"_s}));
    EXPECT_EQ(FileText(second), u"kept"_s);
    const QString first = FileText(FFolder.filePath(u"B1 (1).XML"_s));
    EXPECT_EQ(first, u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Borehole name=\"Borehole 1\" order=\"first\">"
                     "<Layer><Rock>Sand</Rock></Layer><Layer><Rock>Clay</Rock></Layer><Layer><Rock>Rock</Rock></Layer>"
                     "</Borehole>\n"_s);
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(FFolder.filePath(u"B3 (3).XML"_s))));
    // The log of a run without faults holds the success line only.
    EXPECT_EQ(FileText(method.ExportOptions()->ExportLogFileName()), LocalizedString(8441) + u"\n"_s);
}

TEST_P(XMLExportMethod, AnObjectWhoseFileCannotBeWrittenIsReportedAndLogged)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsFile()->SetOverrideExisting(true);
    // A folder of the second object's file name: its file cannot be written there.
    ASSERT_TRUE(QDir(FFolder.path()).mkdir(u"B2 (2).XML"_s));
    QStringList reported;
    method.OnProgressEventErrorDoc = [&reported](int32_t row, const QStringList& lines) {
        reported << QString::number(row) + u':' + lines.join(u'|');
    };

    method.Run();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.front().startsWith(u"1:"_s)) << reported.front().toStdString();
    EXPECT_TRUE(reported.front().contains(u"B2 (2).XML"_s)) << reported.front().toStdString();
    EXPECT_EQ(FFinished, (QStringList{u"0:364"_s, u"2:364"_s}));
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(FFolder.filePath(u"B3 (3).XML"_s))));
    const QString log = FileText(method.ExportOptions()->ExportLogFileName());
    EXPECT_TRUE(log.startsWith(u"[B2]\n"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"B2 (2).XML"_s)) << log.toStdString();
    EXPECT_FALSE(log.contains(LocalizedString(8441))) << log.toStdString();
}

TEST_P(XMLExportMethod, OneArchiveOfAllObjectsTestedByUnzip)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    method.ExportOptions()->SetExportTarget(xmlET_ZipFile);
    method.Run();
    const QString archive = method.ExportOptions()->ExportZipFileName();
    const QRegularExpression stem(u"/Export_\\d\\d\\.\\d\\d\\.\\d{4} \\(\\d\\d\\.\\d\\d\\.\\d\\d\\)\\.zip$"_s);
    EXPECT_TRUE(stem.match(archive).hasMatch()) << archive.toStdString();
    EXPECT_EQ(QDir(FFolder.path()).entryList({u"*.XML"_s}, QDir::Files), QStringList());
    EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"unzip"_s, {u"-t"_s, archive})));
    const TOutsideToolRun list = RunOutsideTool(u"zipinfo"_s, {u"-1"_s, archive});
    ASSERT_TRUE(OutsideToolSucceeded(list));
    EXPECT_EQ(list.Output.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{u"B1 (1).XML"_s, u"B2 (2).XML"_s, u"B3 (3).XML"_s}));
    QTemporaryDir out;
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"unzip"_s, {u"-q"_s, archive, u"-d"_s, out.path()})));
    for (const QString& entry : {u"B1 (1).XML"_s, u"B2 (2).XML"_s, u"B3 (3).XML"_s})
        EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(out.filePath(entry))));
    EXPECT_TRUE(FileText(out.filePath(u"B2 (2).XML"_s)).contains(u"<Borehole name=\"Borehole 2\">"_s))
        << "no code for B2: the attribute is left out";
    EXPECT_TRUE(FileText(out.filePath(u"B3 (3).XML"_s)).contains(u"order=\"third\""_s));
}

TEST_P(XMLExportMethod, AQueryWithoutResultsIsNamedAndTheDatabaseTargetIsNotOffered)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    FQuery->QueryResult()->Objects()->FreeAll();
    try {
        method.Run();
        ADD_FAILURE() << "an empty query raises";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 8297);
        EXPECT_TRUE(e.Message().contains(u"[All boreholes]"_s)) << e.what();
    }
    EXPECT_EQ(QDir(FFolder.path()).entryList({u"*.XML"_s}, QDir::Files), QStringList());
    method.ExportOptions()->SetExportTarget(xmlET_Database);
    EXPECT_FALSE(method.GetExecuteEnabled());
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
    target.WDODatabase()->SetUniqueLocationID(true);
    InstallDatabaseObjects();
    TObjectDatabaseAccess access(*target.WDODatabase(), &target);
    StoreFullObject(access, 7, numericProject);
    const auto stored = [&](int32_t objectID, const QString& projectID = u"000001"_s) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, projectID, objectID);
        return Dump(*object);
    };
    const QStringList before = stored(7);
    auto read = TW_Borlex::CreateRoot<TWClass_BorlexObjectPathItem>();
    read->SetBorlexClassName(u"DatabaseObject"_s);
    read->SetBorlexObjectIdentifier(numericProject + u"0007BOH000"_s);
    auto* snapshot = dynamic_cast<TWClass_DatabaseObject*>(target.ObjectPathFindItem(1068, read.get()));
    ASSERT_NE(snapshot, nullptr);
    QString xml = snapshot->SaveToClassXMLString();
    ASSERT_TRUE(xml.contains(u"Clay"_s));
    xml.replace(u"Clay"_s, u"Silt"_s);
    QString unknownTable = xml;
    unknownTable.replace(u"BHFILTER"_s, u"BHNOSUCH"_s);
    QString damaged = xml;
    damaged.truncate(damaged.indexOf(u"BHLAYER"_s));
    const QList<QPair<QString, int32_t>> replaced{{numericProject, 7}};
    for (const QString& text : {unknownTable, damaged, QString()}) {
        EXPECT_THROW(TWClass_PublicationMethodExportXML::ReplaceTargetObjects(target, replaced, text), EBorlexError);
        EXPECT_EQ(RowCount(*target.WDODatabase(), u"LOC_LOCREG"_s), 1);
        EXPECT_EQ(stored(7), before);
    }
    const QString identifier = TWClass_PublicationMethodExportXML::ReplaceTargetObjects(target, replaced, xml);
    ASSERT_EQ(identifier.size(), 16) << identifier.toStdString();
    EXPECT_EQ(RowCount(*target.WDODatabase(), u"LOC_LOCREG"_s), 1);
    EXPECT_EQ(RowCount(*target.WDODatabase(), u"LOC_LOCREG"_s, target.WDODatabase()->GetSQLPrjIDLOCID(numericProject, 7)),
              0);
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
        method.LoadImportStylesheet();
        ADD_FAILURE() << "a missing stylesheet raises";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3692);
        EXPECT_TRUE(e.Message().contains(u"missing.xsl"_s)) << e.what();
        EXPECT_TRUE(e.Message().contains(LocalizedString(8433))) << e.what();
    }
    EXPECT_FALSE(method.ImportStylesheetLoaded());
    const QString head =
        u"<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        u"<xsl:output method=\"text\"/><xsl:template match=\"/\">"_s;
    const QString tail = u"</xsl:template></xsl:stylesheet>"_s;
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
    const QStringList before = Dump(*[&] {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*object, Project, 2);
        return object;
    }());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Body.toStdString());
        TWClass_PublicationMethodExportXML& fresh = Method(database);
        fresh.CurrentTemplate()->SetImportXSLT(FFolder.filePath(u"import.xsl"_s));
        QFile file(FFolder.filePath(u"import.xsl"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((head + c.Body + tail).toUtf8());
        file.close();
        ASSERT_TRUE(fresh.LoadImportStylesheet());
        EXPECT_FALSE(fresh.LoadImportStylesheet());
        fresh.CurrentTemplate()->PrepareDocument(true, database.WDODatabase());
        std::unique_ptr<TW_Borlex> created = fresh.CurrentTemplate()->CreateCopy();
        auto* copy = dynamic_cast<TWClass_XML_Document*>(created.get());
        ASSERT_NE(copy, nullptr);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Access().OBJECT_LoadData(*object, Project, 2, copy->TabsetToLoad(), {});
        copy->SetLocObj(std::move(object));
        copy->RunTransformation();
        ASSERT_FALSE(copy->HasError()) << copy->CreateSummaryErrorReport().join(u'\n').toStdString();
        fresh.ImportIntoTarget(*copy, database, {{Project, 2}});
        ASSERT_TRUE(copy->HasError());
        const TWClass_XML_ExportError* error = copy->Errors()->Error(0);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->ErrorType(), c.Error);
        EXPECT_EQ(error->NodeName(), c.Node);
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
    EXPECT_EQ(method.CheckTargetDB(), nullptr);
    options.SetTarget_DB(database.DatabaseName());
    database.WDODatabase()->SetUniqueLocationID(false);
    for (const QString& name : QStringList{database.DatabaseName(), u"no such database"_s}) {
        SCOPED_TRACE(name.toStdString());
        options.SetTarget_DB(name);
        try {
            method.CheckTargetDB();
            ADD_FAILURE() << "the target is refused";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 8434);
        }
        EXPECT_EQ(method.TargetDatabase(), nullptr);
    }
    database.WDODatabase()->SetUniqueLocationID(true);
    options.SetTarget_DB(database.DatabaseName());
    EXPECT_EQ(method.CheckTargetDB(), &database);
    EXPECT_EQ(method.TargetDatabase(), &database);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(XMLExportMethod);

} // namespace XMLExportMethodTest
