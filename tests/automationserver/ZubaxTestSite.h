/*
 * Builds in a temporary folder all that one run of the service needs and gives out the request
 * text that fits it. The constructor loads the definitions, writes the INI file, creates the
 * configuration from it, saves the layer query and lets the sqlite3 program make both databases;
 * the destructor takes the program-wide parts down again. A test passes the text of Request() to
 * the service, often with single lines exchanged, and then reads the tables through Sql().
 * Definitions, configuration and automation state belong to the whole process, not to the object,
 * so two sites must not live at the same time.
 */
#pragma once

// What the layer-query service of the outside measurement system works on: the object type
// "ABDBSEP3" (master data S3STAMM, layer title S3SCHTIT, groundwater S3GRUNDW, layers S3SCHDAT with
// the SEP 3 petrography PETRO), a layer query "SEP3.WLQ" whose classification "Klassen" tells gravel
// ("Kies", id 1) from sand ("Sand", id 2), a source SQLite file with the layers of boreholes and a
// destination SQLite file with the result table ERGEBNIS, and a configuration that switches the
// service on.

#include "ObjectTestSupport.h"
#include "TW_LayerQueryStepScope.h"
#include "TW_OutsideTools.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/util/TW_AutomationState.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace ZubaxTestSiteDetail {

using namespace Qt::StringLiterals;

class TZubaxSite
{
public:
    // switchedOn: the main INI file offers the service.
    explicit TZubaxSite(bool switchedOn = true)
    {
        // Only the folder of this file is used: both loaders below look for their system files in
        // it.
        const QString library = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath();
        LoadSystemObjectTypeDefinitions(library);
        LoadDictionaryRegistration(library);
        // Needs the definitions loaded above, since the pointer to them is dereferenced here.
        AddSEP3ObjectType(*SystemObjectTypeDefinitions());

        QFile ini(Path(u"BORLEX.INI"_s));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        // Switched off, the section stays and only the key is missing, so the tests cover a
        // service that is not mentioned rather than one set to 0.
        ini.write(switchedOn ? "[Automation]\r\nLayerQueryServer=1\r\n" : "[Automation]\r\n");
        // QFile buffers what is written; closing brings the text to the disk before the
        // configuration is created from this folder.
        ini.close();
        // Drops a configuration that an earlier test may have left, so that the new one is built
        // from this folder.
        FreeConfiguration();
        CreateConfiguration({QString(), Folder.path(), false, QString()});
        // Back to the default state, so that no result of an earlier test is seen in this one.
        AutomationState() = TAutomationState();
        FLayerQueries = std::make_unique<TW_LayerQueryStepScope>();

        SaveSEP3LayerQuery(LayerQueryFile());
        CreateTables(Source(), Destination());
    }
    ~TZubaxSite()
    {
        // Taken down in the reverse order of the constructor: the layer query scope goes while
        // configuration, dictionaries and object types are still there, and the object types go
        // last.
        FLayerQueries.reset();
        FreeConfiguration();
        AutomationState() = TAutomationState();
        FreeDictionaryRegistration();
        FreeSystemObjectTypeDefinitions();
    }
    // A copy would release the program-wide state a second time when it is destroyed.
    TZubaxSite(const TZubaxSite&) = delete;
    TZubaxSite& operator=(const TZubaxSite&) = delete;

    // The object type "ABDBSEP3" of this site added to the definitions, in place of the system
    // library's type of that name.
    static void AddSEP3ObjectType(TWClass_ObjectTypeDefinitions& definitions)
    {
        // Removed first, so that the name stands for one type only and the tables below are not
        // mixed with those of the library.
        definitions.RemoveObjectType(u"ABDBSEP3"_s);
        definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"ABDBSEP3"_s);
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3STAMM"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"NAME"_s});
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3SCHTIT"_s, 2, u"LOCDEPTH"_s, QString(),
                           {u"AUFNAHME"_s});
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3GRUNDW"_s, 2, u"LOCDEPTH"_s, QString(), {u"GW"_s});
        TWClass_TableStructure* layers =
            AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3SCHDAT"_s, 2, u"LOCDEPTH"_s, QString());
        // PETRO is the field that the clauses of the layer query test; it is tied to the
        // dictionary S3PETRO.
        layers->FieldDefs()->AddTextFieldDef(u"PETRO"_s, 80, u"Petrography"_s)->SetField_Dic(u"S3PETRO"_s);
        // Called once PETRO is in, and before the structures are checked below.
        layers->FieldDefs()->SetFieldCnt();
        definitions.CheckObjectTypeStructures();
    }

    // The source table SCHICHTEN and the destination tables ERGEBNIS and T.
    static void CreateTables(const QString& source, const QString& destination)
    {
        // The tables are created without IF NOT EXISTS, so both files must be new. TIEFE is REAL,
        // which makes depths sort as numbers and print as "4.0".
        Sql(source,
            u"CREATE TABLE SCHICHTEN (LOCID INTEGER, INTV INTEGER, TIEFE REAL, PETRO TEXT, BOHRNAME TEXT);"_s);
        // The CHECK on BOHRUNG is the tests' means of making a single insert fail: a row with the
        // name REFUSED is turned down by the database itself. T stays empty and only has to
        // survive.
        Sql(destination,
            u"CREATE TABLE T (A TEXT);"
            u"CREATE TABLE ERGEBNIS (ERG_ID TEXT, QUELLE TEXT, BEMERKUNG TEXT, DEPTHFROM REAL, DEPTHTO REAL,"
            u" THICKNESS REAL, RES_ID INTEGER, RES_VALUE REAL, RES_ERR INTEGER, RES_NAME TEXT, RES_EXPR TEXT,"
            u" RES_GUID TEXT, WLQ_NAME TEXT, OP_TYPE INTEGER, OP_ID INTEGER, OP_NAME TEXT, OP_COMMENT TEXT,"
            u" OP_OPT INTEGER, OP_DATE TEXT, OP_TIME TEXT, TIEFE_BIS REAL, PETRO_CODE TEXT,"
            u" BOHRUNG TEXT CHECK (BOHRUNG <> 'REFUSED'));"_s);
    }

    // Gives an absolute path without touching the disk, so it also serves for files that are meant
    // not to exist.
    QString Path(const QString& name) const { return QDir(Folder.path()).absoluteFilePath(name); }
    QString Source() const { return Path(u"source.db"_s); }
    QString Destination() const { return Path(u"destination.db"_s); }
    QString LayerQueryFile() const { return Path(u"SEP3.WLQ"_s); }

    // Runs the statements with sqlite3; its output.
    static QString Sql(const QString& file, const QString& statements)
    {
        // A process of its own opens the file, so it sees only what the service has committed.
        // With its default output, columns are separated by "|" and rows by line ends, the form in
        // which the tests expect their rows.
        const TOutsideToolRun run = RunOutsideTool(u"sqlite3"_s, {file, statements});
        EXPECT_TRUE(OutsideToolSucceeded(run)) << statements.toStdString();
        // Trimming removes the final line end, so a single value can be compared directly, such as
        // "0" for a count.
        return run.Output.trimmed();
    }

    // The request with the values of the keys replaced (a section and key "ZUBAXExecute/LocTypeDesc"
    // gives the line's new value; an empty value leaves the key out).
    QString Request(const QList<std::pair<QString, QString>>& changes = {}) const
    {
        return RequestFor(LayerQueryFile(), Source(), Destination(), changes);
    }
    // Needs no site, so a caller can build the same request for files of its own.
    static QString RequestFor(const QString& layerQueryFile, const QString& sourceFile,
                              const QString& destinationFile,
                              const QList<std::pair<QString, QString>>& changes = {})
    {
        // A list rather than a map, to keep the order of sections and lines. TIEFE has two uses,
        // the result column TIEFE_BIS and the program's DEPTH. "k:petro_code" is in small letters
        // and still has to reach PETRO_CODE, and the key "S.BOHRNAME AS BOHRNAME" is a whole
        // column expression with an alias.
        const QList<std::pair<QString, QStringList>> sections = {
            {u"ZUBAXMethod"_s, {u"ID=1"_s}},
            {u"ZUBAXExecute"_s,
             {u"WLQFileName="_s + layerQueryFile, u"OperationType=1"_s, u"OperationName=Klassen"_s,
              u"LocTypeDesc=ABDBSEP3"_s, u"OperationComment=Lauf 7"_s}},
            {u"ZUBAXDataSource"_s,
             {u"ADOConnection=Provider=OleSQLite.SQLiteSource;Data Source="_s + sourceFile,
              u"SQL=SELECT LOCID, INTV, TIEFE, PETRO, BOHRNAME FROM SCHICHTEN ORDER BY rowid"_s}},
            {u"ZUBAXDataSourceFields"_s,
             {u"TIEFE=I:TIEFE_BIS;BORLEX:DEPTH"_s, u"PETRO=k:petro_code"_s,
              u"S.BOHRNAME AS BOHRNAME=S:BOHRUNG"_s}},
            {u"ZUBAXDataDestination"_s,
             {u"ADOConnection=Provider=OleSQLite.SQLiteSource;Data Source="_s + destinationFile,
              u"Table=ERGEBNIS"_s, u"IDField=ERG_ID"_s, u"ID=Z-42"_s, u"Modul=Labor"_s,
              u"UseTransaction=False"_s}},
        };
        QString text;
        for (const auto& [section, lines] : sections) {
            text += u'[' + section + u"]\r\n"_s;
            for (const QString& line : lines) {
                QString written = line;
                // If several changes name the same line, the last one wins, as each match
                // overwrites the one before.
                for (const auto& [key, value] : changes) {
                    const QString name = key.section(u'/', 1);
                    // The section is compared too, because ADOConnection occurs in both the source
                    // and the destination. The name of a line ends at its first "=", so
                    // "ADOConnection=Provider=..." matches by ADOConnection alone. The change
                    // "ZUBAXDataDestination/UseTransaction" with "true" turns
                    // "UseTransaction=False" into "UseTransaction=true".
                    if (key.section(u'/', 0, 0) == section && line.section(u'=', 0, 0) == name)
                        written = value.isEmpty() ? QString() : name + u'=' + value;
                }
                if (!written.isEmpty())
                    text += written + u"\r\n"_s;
            }
            // Changes whose key has no line in this section are appended at its end. An empty
            // value adds nothing here, and a change for a section not in the list has no effect at
            // all.
            for (const auto& [key, value] : changes)
                if (key.section(u'/', 0, 0) == section && !value.isEmpty() &&
                    std::none_of(lines.begin(), lines.end(), [&](const QString& line) {
                        return line.section(u'=', 0, 0) == key.section(u'/', 1);
                    }))
                    text += key.section(u'/', 1) + u'=' + value + u"\r\n"_s;
        }
        return text;
    }

    // Deletes itself with its files after the destructor body has run, so the configuration is
    // freed while they still exist. Paths given out by the site are of use only as long as it
    // lives.
    QTemporaryDir Folder;

    // Clause 1 gravel, clause 2 sand, each a layer definition, and the classification of all.
    static void SaveSEP3LayerQuery(const QString& file)
    {
        auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        query->SetObjectTypeDesc(u"ABDBSEP3"_s);
        // The order decides the numbers: gravel is added first and becomes class 1, sand class 2,
        // as the tests expect in RES_ID.
        for (const auto& [name, code] : {std::pair{u"Kies"_s, u"G"_s}, std::pair{u"Sand"_s, u"S"_s}}) {
            auto* clausel = query->Definitions()->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
            clausel->SetClauselName(name);
            clausel->SetClauselField(u"PETRO"_s);
            clausel->ClauselDef()->SetSingleDef(code);
            auto* layer = query->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
            layer->SetLayerName(name);
            // The layer refers to its clause by number, "$1:" for clause 1, so the clause has to
            // be there before the layer.
            layer->SetLayerDef(u"$"_s + QString::number(clausel->ClauselID()) + u':');
        }
        auto* classes = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
        // Must be the name given as OperationName in the request; the service finds the operation
        // by it.
        classes->SetOperationName(u"Klassen"_s);
        classes->IDs()->AddID(0);
        query->SaveToWLQFile(file);
    }

private:
    // Held by pointer so that the constructor can create it after the configuration and the
    // destructor can drop it before. As a direct member it would be built before the constructor
    // body and outlive the destructor body.
    std::unique_ptr<TW_LayerQueryStepScope> FLayerQueries;
};

} // namespace ZubaxTestSiteDetail
