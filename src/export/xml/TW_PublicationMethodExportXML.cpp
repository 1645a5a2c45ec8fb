/*
 * Exports objects through the XML template chosen by its display name, into single files, one zip
 * file or another database. Execute settles the target, prepares the template and calls
 * ExportObject for each hit of the executed query or for the one object of the publication node.
 * ExportObject fills a copy of the template, lets CheckTargetObject decide in the database case
 * whether the target needs the object, and leaves output and reporting to WriteResult. Members
 * carry the state of the run from object to object: counters, zip entries, the target database and
 * the compiled stylesheet. An object's failure while a query is exported is reported and the run
 * goes on; errors of the setup end it.
 */
#include "export/xml/TW_PublicationMethodExportXML.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "export/xml/TW_XMLTemplate.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "objects/TObjectDatabaseAccess.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "foundation/text/Ext_Dates.h"
#include "sql/TWDO_SQLText.h"
#include "sql/connection/TWDOQtConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_XML_ExportOptionsFile, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_ExportOptionsDB, TW_Borlex)
// The class of a location object in object paths.
constexpr uint16_t DatabaseObjectClass = 1068;
constexpr uint16_t TextStylesheetMissing = 3692;
constexpr uint16_t TextCheckTransformation = 8433;
constexpr uint16_t TextProjectStructure = 8434;

BORLEX_CLASS_IMPL(TWClass_XML_ExportTargetOptions, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_ExportLogOptions, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_ExportOptions, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_PublicationMethodExportXML, TWClass_PublicationMethod)

namespace TWPublicationMethodExportXMLDetail {

constexpr uint16_t TextTimeLeft = 8282;
constexpr uint16_t TextNoResults = 8297;
constexpr uint16_t TextAllExported = 8441;
constexpr uint16_t TextExport = 5830;

// WriteResult picks one of these by the target state; plain files, new objects and objects without
// an identifier share ImageWritten.
constexpr int32_t ImageWritten = 364;
constexpr int32_t ImageReplaced = 191;
constexpr int32_t ImageUpToDate = 423;
constexpr uint16_t TextNoPlainFieldName = 11860;
constexpr uint16_t TextNoTargetDatabase = 11861;

// The object type whose head table the database target searches for an identifier.
const QString TargetObjectType = u"BMLLOCAT"_s;

// A field name of the options that goes into the target check's statement.
QString CheckedFieldName(const QString& name)
{
    // A column name cannot be passed as a bound parameter and becomes part of the SQL text, so
    // anything but a plain identifier stops the check here.
    if (!WDO_IsSQLIdentifier(name))
        throw EBorlexError::CreateResFmt(TextNoPlainFieldName, {name});
    return name;
}

QString WithDelimiter(const QString& folder)
{
    // An empty folder would turn into "/", the root, which is why the default export folder is
    // built only from a program data folder that is not empty.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void WriteWholeFile(const QString& fileName, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the named one only on commit, so a failed
    // or short write leaves an earlier export as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EBorlexError::CreateStr(file.errorString() + u": "_s + fileName);
}

} // namespace TWPublicationMethodExportXMLDetail

using namespace TWPublicationMethodExportXMLDetail;

void TWClass_XML_ExportOptionsFile::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(1))
        SetOverrideExisting(true);
}

void TWClass_XML_ExportOptionsDB::InitProperties()
{
    TW_Borlex::InitProperties();
    // Number 3 is missing from this list because it is a flag and not a text; it is set up below
    // with its own property type.
    const std::pair<uint8_t, QString> texts[] = {{1, u"BMLID"_s}, {2, u"AENDERUNG"_s}, {4, QString()},
                                                 {5, u"BMLID"_s}, {6, u"EXPORTDATE"_s}};
    for (const auto& [ident, value] : texts)
        if (InitProperty<TW_PropertyString>(ident))
            SetPVString(ident, value);
    if (InitProperty<TW_PropertyByte>(3))
        SetPVBoolean(3, true);
}

void TWClass_XML_ExportTargetOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_XML_ExportOptionsFile>(1);
    InitBorlexClass<TWClass_XML_ExportOptionsDB>(2);
}

TWClass_XML_ExportOptionsFile* TWClass_XML_ExportTargetOptions::XML_ExportOptionsFile() const
{
    return ChildAs<TWClass_XML_ExportOptionsFile>(1);
}

TWClass_XML_ExportOptionsDB* TWClass_XML_ExportTargetOptions::XML_ExportOptionsDB() const
{
    return ChildAs<TWClass_XML_ExportOptionsDB>(2);
}

void TWClass_XML_ExportLogOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(1))
        SetWriteLog(true);
}

void TWClass_XML_ExportOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropTemplateName);
    if (InitProperty<TW_PropertyString>(PropExportFolder)) {
        const TWClass_BorlexConfig* config = BorlexConfig();
        const QString programData =
            config && config->ConfigSystem() ? config->ConfigSystem()->ProgramDataFolder() : QString();
        // The Export folder below the program data is the default only if it already exists; it is
        // not created. Otherwise the property stays empty, and ExportFolderOK keeps the export
        // disabled until a folder is chosen.
        const QString folder = programData.isEmpty() ? QString() : WithDelimiter(programData) + u"Export"_s;
        SetExportFolder(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString());
    }
    InitProperty<TW_PropertyByte>(PropExportTarget);
    InitBorlexClass<TWClass_XML_ExportTargetOptions>(PropTargetOptions);
    InitBorlexClass<TWClass_XML_ExportLogOptions>(PropLogOptions);
}

TWClass_XML_ExportTargetOptions* TWClass_XML_ExportOptions::XML_ExportTargetOptions() const
{
    return ChildAs<TWClass_XML_ExportTargetOptions>(PropTargetOptions);
}

TWClass_XML_ExportLogOptions* TWClass_XML_ExportOptions::XML_ExportLogOptions() const
{
    return ChildAs<TWClass_XML_ExportLogOptions>(PropLogOptions);
}

QString TWClass_XML_ExportOptions::FileStem() const
{
    // The name is made on the first call and kept, so later calls return the same time stamp
    // however long the run takes. The time is written with dots because a colon cannot stand in a
    // Windows file name.
    if (FFileStem.isEmpty()) {
        const QDateTime now = QDateTime::currentDateTime();
        FFileStem = WithDelimiter(ExportFolder()) + LocalizedString(TextExport) + u"_"_s +
                    now.toString(u"dd.MM.yyyy"_s) + u" ("_s + now.toString(u"hh.mm.ss"_s) + u")"_s;
    }
    return FFileStem;
}

bool TWClass_XML_ExportOptions::ExportFolderOK() const
{
    return !ExportFolder().isEmpty() && QFileInfo(ExportFolder()).isDir();
}

bool TWClass_XML_ExportOptions::CanWriteFile(const QString& fileName) const
{
    // False in one case only: the target is single files, the file exists and overwriting is
    // switched off. The other targets do not write to this name, so an existing file does not hold
    // them back.
    return !(ExportTarget() == xmlET_File && QFileInfo::exists(fileName) &&
             !XML_ExportTargetOptions()->XML_ExportOptionsFile()->OverrideExisting());
}

TWClass_PublicationMethodExportXML::TWClass_PublicationMethodExportXML() = default;
TWClass_PublicationMethodExportXML::~TWClass_PublicationMethodExportXML() = default;

void TWClass_PublicationMethodExportXML::InitProperties()
{
    TWClass_PublicationMethod::InitProperties();
    InitBorlexClass<TWClass_XML_ExportOptions>(PropExportOptions);
    // The templates form a root of their own and not a numbered property of this method, so they
    // are loaded here and written by SaveTemplateCollection, separately from the export options.
    FTemplateColl = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString file = config && config->ConfigSystem() ? config->ConfigSystem()->XMLTemplateFile() : QString();
    if (!file.isEmpty() && QFileInfo(file).isFile())
        FTemplateColl->LoadBorlexClassFromFile(file, true);
}

void TWClass_PublicationMethodExportXML::InitMethod()
{
    // Without a publication node the mode falls to em_Query; Execute then returns before it uses
    // the mode.
    FExportMode = WOMClass && WOMClass->Kind() == IBorlexPublicationNode::TKind::Object ? em_singleObject : em_Query;
}

TWClass_XML_ExportOptions* TWClass_PublicationMethodExportXML::ExportOptions() const
{
    return ChildAs<TWClass_XML_ExportOptions>(PropExportOptions);
}

TWClass_XML_Document* TWClass_PublicationMethodExportXML::CurrentTemplate() const
{
    // The template is looked up by name on every call, so the result follows a changed template
    // name. Callers have to allow for null.
    return FTemplateColl ? FTemplateColl->XML_Documents()->DocumentByDisplayName(ExportOptions()->TemplateName())
                         : nullptr;
}

void TWClass_PublicationMethodExportXML::SaveTemplateCollection()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (FTemplateColl && config && config->ConfigSystem())
        FTemplateColl->SaveBorlexClassToFile(config->ConfigSystem()->XMLTemplateFile());
}

bool TWClass_PublicationMethodExportXML::GetExecuteEnabled() const
{
    if (ExportRunning || !FTemplateColl || !CurrentTemplate() || !ExportOptions()->ExportFolderOK())
        return false;
    // For files and zip an existing folder and a template are enough. A database target also needs
    // a template fit for import; whether the target itself can be reached is left to
    // CheckTargetDB, which runs later.
    return ExportOptions()->ExportTarget() != xmlET_Database || CanExportToDB();
}

bool TWClass_PublicationMethodExportXML::CanExportToDB() const
{
    const TWClass_XML_Document* current = CurrentTemplate();
    return current && current->CanUseForDBExport();
}

bool TWClass_PublicationMethodExportXML::CheckExportToDB()
{
    // The target comes first: CheckTargetDB sets FTargetDatabase, and without a target no
    // stylesheet is read.
    if (!CheckTargetDB() || !CurrentTemplate())
        return false;
    return LoadImportStylesheet();
}

void TWClass_PublicationMethodExportXML::AppendToLog(const QString& text)
{
    // The log is opened and closed for each entry, so entries already written are on disk if the
    // run breaks off. Execute empties the file once at the start.
    QFile log(ExportOptions()->ExportLogFileName());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EBorlexError::CreateStr(log.errorString() + u": "_s + log.fileName());
    log.write((text + u"\n"_s).toUtf8());
}

void TWClass_PublicationMethodExportXML::Execute()
{
    TWClass_XML_Document* current = CurrentTemplate();
    TPJO_Database* physical = Database ? Database->WDODatabase() : nullptr;
    // A start with nothing to work on ends silently; the checks below raise errors instead.
    if (Cancel || !current || !physical || !WOMClass)
        return;
    // The frame checks the target before it starts; a start without it checks here.
    if (ExportOptions()->ExportTarget() == xmlET_Database) {
        // CheckTargetDB returns null without an error when the options name no target. Here that
        // is an error, because the export was asked to go into a database.
        if (!FTargetDatabase && !CheckTargetDB())
            throw EBorlexError::CreateRes(TextNoTargetDatabase);
        if (!FImportStylesheet)
            LoadImportStylesheet();
    }
    // The same method object can run more than once, so the counters start anew. The value -1
    // differs from any number of elapsed seconds, so the first object already reports a remaining
    // time.
    FStartTime = QDateTime::currentDateTime();
    FCurrentExportCount = 0;
    FLastElapsed = -1;
    FErrorOccurred = false;
    FZipEntries.clear();
    const bool writeLog = ExportOptions()->XML_ExportLogOptions()->WriteLog();
    if (writeLog) {
        // Truncating drops the entries of an earlier run under this name and also shows, before
        // any object is loaded, whether the log can be written.
        QFile log(ExportOptions()->ExportLogFileName());
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EBorlexError::CreateStr(log.errorString() + u": "_s + log.fileName());
    }
    // The template is prepared once, before the loop, and ExportObject works on copies of it, so
    // the cost does not grow with the number of objects. Errors found here end the whole run.
    current->PrepareDocument(true, physical);
    const QString folder = WithDelimiter(ExportOptions()->ExportFolder());
    if (FExportMode == em_Query) {
        TWClass_WQQuery* query = WOMClass->ExecutedQuery();
        const TWClass_WQResult* result = query ? query->QueryResult() : nullptr;
        const TWClass_WQResultObjects* objects = result ? result->Objects() : nullptr;
        // A missing query, a missing result and an empty result all give the same error, named
        // after the query or, without one, after the node.
        if (!objects || objects->Count() == 0)
            throw EBorlexError::CreateResFmt(TextNoResults, {query ? query->QueryName() : WOMClass->Caption()});
        FNumberToDo = int32_t(objects->Count());
        ProgressBegin(FNumberToDo);
        // Cancel is tested between objects only, so an object that was started is also finished.
        for (int32_t i = 0; i < int32_t(objects->Count()) && !Cancel; ++i) {
            const TWClass_WQResultObject* item = objects->Item(i);
            if (!item)
                continue;
            // The position keeps objects of the same name apart: two hits called "B1" at the first
            // and third place become "B1 (1)" and "B1 (3)". Without it the second would overwrite
            // or be blocked by the first.
            const QString fileName =
                folder + MakeValidFileName(item->VisName() + u" ("_s + QString::number(i + 1) + u")"_s) + u".XML"_s;
            if (!ExportOptions()->CanWriteFile(fileName)) {
                // The number to do is the basis of the time estimate in WriteResult, so a skipped
                // object must not count in it.
                --FNumberToDo;
                if (OnCanNotWriteFile)
                    OnCanNotWriteFile(item->VisName());
                continue;
            }
            Progress(i, FNumberToDo, item->VisName());
            try {
                ExportObject(*item, i, fileName);
            } catch (const std::exception& e) {
                // One object's failure leaves the others to be exported; the failure is reported
                // and kept in the log.
                const QString message = QString::fromUtf8(e.what());
                // This is set whether or not a log is written; it keeps the closing message that
                // all objects were exported out of the log.
                FErrorOccurred = true;
                if (OnProgressEventErrorDoc)
                    OnProgressEventErrorDoc(i, {message});
                if (writeLog)
                    AppendToLog(u"["_s + item->VisName() + u"]\n"_s + message);
            }
        }
        ProgressEnd();
    } else {
        // A result list with one entry is built so that ExportObject gets the same kind of item in
        // both modes. The list has to outlive the item, which it owns. The file name needs no
        // position here, and an exception leaves Execute instead of being collected.
        auto objects = TW_Borlex::CreateRoot<TWClass_WQResultObjects>();
        objects->AddLocationObject(WOMClass->PRJ_ID(), WOMClass->LOC_ID(), WOMClass->Caption());
        const TWClass_WQResultObject* item = objects->Item(0);
        FNumberToDo = 1;
        const QString fileName = folder + MakeValidFileName(item->VisName()) + u".XML"_s;
        if (ExportOptions()->CanWriteFile(fileName)) {
            if (OnProgressTextMessage)
                OnProgressTextMessage(1, item->VisName());
            ExportObject(*item, 0, fileName);
        } else if (OnCanNotWriteFile) {
            OnCanNotWriteFile(item->VisName());
        }
    }
    // The archive is packed in one go from entries gathered in memory, so all documents of the run
    // are held until here. After a cancelled run it contains the objects finished so far, and
    // without any entry no archive is made.
    if (ExportOptions()->ExportTarget() == xmlET_ZipFile && !FZipEntries.isEmpty()) {
        TZipPackExtras extras;
        extras.MemoryEntries = FZipEntries;
        ZipFolderListEx({}, {}, folder, ExportOptions()->ExportZipFileName(), 0, extras);
        FZipEntries.clear();
    }
    if (writeLog && !FErrorOccurred)
        AppendToLog(LocalizedString(TextAllExported));
}

void TWClass_PublicationMethodExportXML::ExportObject(const TWClass_WQResultObject& item, int32_t row,
                                                      const QString& fileName)
{
    // A fresh copy for every object keeps its values and errors out of the template and out of the
    // next object's document.
    std::unique_ptr<TW_Borlex> created = CurrentTemplate()->CreateCopy();
    auto* copy = dynamic_cast<TWClass_XML_Document*>(created.get());
    if (!copy)
        return;
    const bool toDatabase = ExportOptions()->ExportTarget() == xmlET_Database;
    TPJO_Database* physical = Database->WDODatabase();
    TObjectDatabaseAccess access(*physical, Database);
    // This may run twice for one object: the second call puts a newly loaded object in place of
    // the one the copy held, so nothing from the first, smaller load is relied on later.
    const auto load = [&](const TTableTypeSet& tables) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, item.PRJID(), item.LocationID(), tables, {});
        copy->SetLocObj(std::move(object));
    };
    // The target check needs the general data only; the whole object is loaded when it goes out.
    load(toDatabase ? MakeTableTypeSet({1}) : copy->TabsetToLoad());
    if (OnSingleItemStart)
        OnSingleItemStart(item.VisName());
    TTargetState state = ts_File;
    QList<QPair<QString, int32_t>> replaced;
    if (toDatabase)
        state = CheckTargetObject(*copy->LocObj(), replaced);
    // An object the target already holds in its current state is spared the full load and the
    // transformation. It still goes through WriteResult, so that it is counted and reported.
    if (state != ts_UpToDate) {
        if (toDatabase)
            load(copy->TabsetToLoad());
        copy->RunTransformation();
    }
    // ImportIntoTarget only ever sets this to true, so it has to be cleared here; otherwise an
    // earlier object's success would count for this one.
    FLastImportSucceeded = false;
    WriteResult(*copy, row, fileName, state, replaced);
    // The identifier goes back into the source only once the target holds the object.
    if (state == ts_WithoutIdentifier && FLastImportSucceeded &&
        ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB()->Source_UpdateBMLID())
        WriteBackIdentifier(*copy);
}

// Compares the source object with the target by identifier and time stamp. An empty identifier
// ends the check before the target is touched, no match gives ts_New, and a match gives
// ts_UpToDate or ts_Replaced. Only with ts_Replaced does the list hold entries: the project and
// object numbers of every match, which ReplaceTargetObjects deletes.
TWClass_PublicationMethodExportXML::TTargetState
TWClass_PublicationMethodExportXML::CheckTargetObject(TWClass_BorlexObject& object,
                                                      QList<QPair<QString, int32_t>>& replaced) const
{
    replaced.clear();
    const TWClass_XML_ExportOptionsDB& options = *ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB();
    const QString identifier = object.GENDATA_GetFieldContent(options.Source_IDField());
    if (identifier.isEmpty())
        return ts_WithoutIdentifier;
    double sourceTime = 0.0;
    // Zero stands for an unknown time. An object whose time stamp is empty or unreadable is
    // therefore never taken as up to date but exported again.
    if (!Ext_TryStrToDateTimeDMY(object.GENDATA_GetFieldContent(options.Source_TimeStampField()), sourceTime))
        sourceTime = 0.0;
    TPJO_Database* target = FTargetDatabase ? FTargetDatabase->WDODatabase() : nullptr;
    if (!target)
        throw EBorlexError::CreateStr(u"IERR_CheckTargetObject"_s);
    const TWClass_ObjectTypeDefinitions* definitions = target->DatabaseOTD();
    const TWClass_TableStructure* head =
        definitions ? definitions->TableStructureByType(1, false, -1, TargetObjectType) : nullptr;
    if (!head || !head->Description())
        return ts_New;
    const QString table = target->WDO_GetPrefixTabName(u"LOC_"_s + head->Description()->Tab_Desc());
    // The order of the columns matters: the rows are read by position below, 0 for the project, 1
    // for the object and 2 for the time stamp. The identifier itself is bound as a parameter and
    // not written into the text.
    const QString sql = u"SELECT PRJ_ID, LOCID, "_s + target->WDO_QuoteName(CheckedFieldName(options.Target_TimeStampField())) +
                        u" FROM "_s + target->WDO_SQLTableName(table) + u" WHERE "_s +
                        target->WDO_QuoteName(CheckedFieldName(options.Target_IDField())) + u" = ?"_s;
    // Before the first object of the type the target has no such table: nothing to compare with.
    // Once there, the table stays for the run.
    if (!FTargetTableExists && !target->TableInDBExists(table))
        return ts_New;
    // Remembered across the objects of the run so that the table is looked up only until it is
    // found; CheckTargetDB clears it, since another target may lack the table.
    FTargetTableExists = true;
    const QList<QStringList> rows = target->WDO_ReadBoundRows(sql, {identifier});
    if (rows.isEmpty())
        return ts_New;
    // Only a single match can be up to date. With several objects under one identifier all of them
    // are replaced, whatever their times.
    if (rows.size() == 1) {
        const double targetTime = rows.front().value(2).isEmpty()
                                      ? 0.0
                                      : TWDOQtConnection::DateTimeOfValue(QVariant(rows.front().value(2)));
        // Equal times count as up to date. A source time of 45000.5 against 45000.75 in the target
        // skips the object, while 45001.0 replaces it. A match without a time stamp counts as 0.0,
        // so a later source time replaces it.
        if (sourceTime != 0.0 && sourceTime <= targetTime)
            return ts_UpToDate;
    }
    for (const QStringList& row : rows)
        replaced.append({row.value(0), row.value(1).toInt()});
    return ts_Replaced;
}

// Copies the identifier and export date from the generated document into the source object and
// saves it. The values come from the nodes bml:id and bml:exportDate directly below the root, so
// the transformation must have run. ExportObject calls this only for an object that had no
// identifier and was imported successfully.
void TWClass_PublicationMethodExportXML::WriteBackIdentifier(TWClass_XML_Document& copy)
{
    TWClass_BorlexObject* object = copy.LocObj();
    const TWClass_XML_Node* root = copy.RootNode();
    if (!object || !root || !FTargetDatabase)
        return;
    const TWClass_XML_ExportOptionsDB& options = *ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB();
    bool changed = false;
    const TWClass_XML_Node* idNode = root->SubNodeByTagName(u"bml:id"_s);
    // A source without the configured field is left alone, as is one whose document gave no
    // identifier; the date below is handled on its own and may still be written.
    if (idNode && !idNode->NodeText().isEmpty() && object->GENDATA_HasField(options.Source_IDField())) {
        object->GENDATA_SetFieldContent(options.Source_IDField(), idNode->NodeText(), true);
        changed = true;
    }
    const TWClass_XML_Node* dateNode = root->SubNodeByTagName(u"bml:exportDate"_s);
    if (dateNode && !dateNode->NodeText().isEmpty() && object->GENDATA_HasField(options.Source_TimeStampField())) {
        // The target holds the document's export date: the source gets the same moment, so that the
        // next run finds the object up to date. In the field's own format: a date field takes the
        // day, a time stamp the moment.
        double exported = 0.0;
        // The text is tried as day, month and year first and as an ISO date and time second. If
        // neither can be read, the current time is taken, so the field is filled in any case.
        if (!Ext_TryStrToDateTimeDMY(dateNode->NodeText(), exported) &&
            !Ext_ISODateTimeOf(dateNode->NodeText(), exported))
            exported = Ext_NowDateTime();
        object->GENDATA_SetFieldContentDateTime(options.Source_TimeStampField(), exported, true);
        changed = true;
    }
    // With no field set there is nothing to save, and the source database is not written.
    if (!changed)
        return;
    // The next run reads these fields from the source, so the source keeps them.
    TObjectDatabaseAccess access(*Database->WDODatabase(), Database);
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
}

// Delivers one finished document to the chosen target, then reports it as done or as faulty and
// logs its errors. It also runs for objects that are up to date, which are counted but not
// imported and show a size of 0.
void TWClass_PublicationMethodExportXML::WriteResult(TWClass_XML_Document& copy, int32_t row, const QString& fileName,
                                                     TTargetState state,
                                                     const QList<QPair<QString, int32_t>>& replaced)
{
    ++FCurrentExportCount;
    const int64_t elapsed = FStartTime.secsTo(QDateTime::currentDateTime());
    // The elapsed time is in whole seconds, so many small objects within one second cause a single
    // message.
    if (elapsed != FLastElapsed) {
        // The time so far is scaled up to the whole number. At the fourth of 10 objects after 20
        // seconds this gives 20 * 10 / 5 = 40 seconds in all, less the 20 already spent, so 20 are
        // left.
        const int64_t remaining =
            std::llround(double(elapsed) * FNumberToDo / double(FCurrentExportCount + 1)) - elapsed;
        if (OnProgressTextMessage)
            OnProgressTextMessage(2, LocalizedString(TextTimeLeft) + u": "_s + Ext_DurationText(int32_t(remaining)));
        FLastElapsed = elapsed;
    }
    int32_t sizeKB = 0;
    if (ExportOptions()->ExportTarget() == xmlET_Database) {
        if (state != ts_UpToDate && FTargetDatabase)
            sizeKB = ImportIntoTarget(copy, *FTargetDatabase, replaced);
    } else {
        // Documents with errors are written too: the errors say what is missing in them.
        const QByteArray bytes = copy.ToXMLBytes();
        // A file goes to its full path at once. A zip entry takes the bare file name, so the
        // archive holds no folders.
        if (ExportOptions()->ExportTarget() == xmlET_File)
            WriteWholeFile(fileName, bytes);
        else
            FZipEntries.append({QFileInfo(fileName).fileName(), bytes});
        // Whole kilobytes, rounded down: 2500 bytes are reported as 2 and anything below 1024 as
        // 0.
        sizeKB = int32_t(bytes.size() / 1024);
    }
    // The report is drawn up after the output, because ImportIntoTarget adds failures of the
    // stylesheet and of the import to the copy's errors.
    const QStringList summary = copy.CreateSummaryErrorReport();
    if (!copy.HasError()) {
        if (OnSingleItemFinish)
            OnSingleItemFinish(row, sizeKB,
                               state == ts_Replaced ? ImageReplaced
                               : state == ts_UpToDate ? ImageUpToDate
                                                      : ImageWritten);
    } else if (OnProgressEventErrorDoc) {
        OnProgressEventErrorDoc(row, summary);
    }
    if (copy.HasError() && ExportOptions()->XML_ExportLogOptions()->WriteLog()) {
        FErrorOccurred = true;
        // The entry is headed by the file name without its last suffix, so dots within an object's
        // name are kept: "B1.2 (3).XML" becomes "B1.2 (3)".
        AppendToLog(u"["_s + QFileInfo(fileName).completeBaseName() + u"]\n"_s + summary.join(u'\n'));
    }
}

QString TWClass_PublicationMethodExportXML::ReplaceTargetObjects(TWClass_Database& target,
                                                              const QList<QPair<QString, int32_t>>& replaced,
                                                              const QString& classXML)
{
    TPJO_Database* physical = target.WDODatabase();
    if (!physical)
        throw EBorlexError::CreateStr(u"IERR_ReplaceTargetObjects"_s);
    TObjectDatabaseAccess access(*physical, &target);
    QString identifier;
    // Deleting and inserting share one transaction, so that a failed insert does not cost the
    // target its old objects. With an empty list this is a plain insert.
    physical->WDO_RunInTransaction([&] {
        for (const auto& [projectID, objectID] : replaced)
            access.OBJECT_DeleteObject(projectID, objectID, {});
        auto item = TW_Borlex::CreateRoot<TWClass_BorlexObjectPathItem>();
        item->SetBorlexClassName(u"DatabaseObject"_s);
        target.ObjectPathInsertObject(DatabaseObjectClass, item.get(), TWVariant(classXML));
        // The insert reports failure through the state of the path item. It has to become an
        // exception inside the transaction, or the deletions would be kept without a new object.
        if (item->PathItemState() != cpts_Successful)
            throw EBorlexError::CreateStr(item->PathItemStateMessage());
        identifier = item->BorlexObjectIdentifier();
    });
    return identifier;
}

bool TWClass_PublicationMethodExportXML::LoadImportStylesheet()
{
    const TWClass_XML_Document* current = CurrentTemplate();
    if (FImportStylesheet || !current)
        return false;
    const QString fileName = current->ImportXSLT();
    QFile file(fileName);
    // An empty name is caught before the file is tried. Both cases give the same message, with the
    // file name and a hint to check the transformation settings.
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw EBorlexError::Create(TextStylesheetMissing, LocalizedStringFmt(TextStylesheetMissing, {fileName}) + u"\n"_s +
                                                        LocalizedString(TextCheckTransformation));
    // Compiled once and held in a member, so that the objects of a run share it and the file is
    // not read again for each.
    FImportStylesheet = TBorlexXslStylesheet::Compile(file.readAll());
    return true;
}

// Turns the filled template into the import text and stores it in the target. Failures of the
// stylesheet and of the import do not leave the method but become errors of the copy, so
// WriteResult can report them with the object and the run continues.
int32_t TWClass_PublicationMethodExportXML::ImportIntoTarget(TWClass_XML_Document& copy, TWClass_Database& target,
                                                             const QList<QPair<QString, int32_t>>& replaced)
{
    if (!FImportStylesheet)
        return 0;
    TBorlexXmlDocument output;
    if (TWClass_XML_Node* root = copy.RootNode())
        root->TGStoreXML(nullptr, output);
    // The size shown is that of the template's XML before the stylesheet is applied, and it is
    // returned even if the import then fails.
    const int32_t sizeKB = int32_t(output.ToBytes().size() / 1024);
    // A document with errors would replace the target's object by a faulty one: it is reported, not
    // imported.
    if (copy.HasError())
        return sizeKB;
    QString classXML;
    try {
        classXML = FImportStylesheet->Transform(output);
    } catch (const std::exception& e) {
        copy.Errors()->AddError(TExportErrorType::eet_XMLTransform, u"Root"_s, QString::fromUtf8(e.what()));
        return sizeKB;
    }
    try {
        ReplaceTargetObjects(target, replaced, classXML);
        // Reached only when the transaction has ended without an exception; ExportObject relies on
        // it before it writes an identifier back to the source.
        FLastImportSucceeded = true;
    } catch (const std::exception& e) {
        copy.Errors()->AddError(TExportErrorType::eet_APIError, u"RootNode"_s, QString::fromUtf8(e.what()));
    }
    return sizeKB;
}

TWClass_Database* TWClass_PublicationMethodExportXML::CheckTargetDB()
{
    // The former target is dropped first, so a failed check leaves none behind and Execute cannot
    // go on with the old one.
    FTargetDatabase = nullptr;
    FTargetTableExists = false;
    const QString name = ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB()->Target_DB();
    if (name.isEmpty())
        return nullptr;
    TWClass_Databases* databases = ApplicationDatabases();
    TWClass_Database* target = nullptr;
    try {
        // An exception while the database is fetched is treated like a missing one, so both end in
        // the single message below. An empty name, by contrast, returned null above without an
        // error.
        target = databases ? databases->DataBaseNeed(name) : nullptr;
    } catch (const std::exception&) {
        target = nullptr;
    }
    if (!target || !target->WDODatabase() || !target->WDODatabase()->UniqueLocationID())
        throw EBorlexError::CreateRes(TextProjectStructure);
    FTargetDatabase = target;
    return target;
}
