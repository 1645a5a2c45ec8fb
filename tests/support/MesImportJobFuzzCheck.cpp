/*
 * Fills an import job from one input used as a job text and checks that the job either refuses it
 * unchanged or survives being stored and read back. The expensive parts, a SQLite database and the
 * files a job may refer to, are made on the first call and shared by the later ones. The text
 * passes through a file, the loader and RedirectedText before the job sees it. The description
 * hook is installed for the length of one call, and before the shared parts are made.
 */
#include "MesImportJobFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "measurementdata/import/TW_GMesImport.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace MesImportJobFuzzCheckDetail {

// The real description hook for the time of one check, as the program has it.
class TDescriptionHookScope
{
public:
    // Install returns the hook it replaces. The destructor puts that one back, so whatever was
    // installed before the check is there again on each way out, including the early return after
    // a refusal.
    TDescriptionHookScope()
        : FPrevious(IBorlexDatabaseMeasurementDescription::Install(
              &TMeasurementDatabaseDescriptionHook::Instance()))
    {
    }
    ~TDescriptionHookScope() { IBorlexDatabaseMeasurementDescription::Install(FPrevious); }

private:
    IBorlexDatabaseMeasurementDescription* FPrevious;
};

// The shared files and database of the check; the strings hold full paths inside Folder.
struct TFixture
{
    QTemporaryDir Folder;
    std::unique_ptr<TWClass_Database> Database;
    QString Csv;
    QString Command;
    QString Broken;
};

// The file is emptied on opening. The job file is written again for each input, and without this a
// short input could be followed by the tail of a longer one.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        FuzzCheckFailed("mesimport", u"cannot write "_s + path);
}

std::unique_ptr<TWClass_Database> NewDatabase(const QString& folder)
{
    const QString fileName = folder + u"/fuzz.db"_s;
    // SQLite takes an empty file for an empty database, so the connection below finds a file that
    // exists and has no tables yet.
    WriteFile(fileName, QByteArray());
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, u"Fuzz"_s);
    TPJO_Database& physical = *database->WDODatabase();
    physical.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + fileName, QString(), true);
    // The tables have to exist before the system data is loaded from them and before the data type
    // is added.
    physical.TABLES_UniquePrepareDatabase();
    physical.MEASUREMENTS_LoadSystemData();
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(u"FIL"_s);
    invType->SetOptions(2);
    invType->DataTypes()->AddString(u"GWS"_s);
    auto* dataType = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(u"GWS"_s);
    auto* group =
        dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"G1"_s);
    group->SetIsVisible(true);
    uint32_t id = 0;
    for (const QString& name : {u"WL"_s, u"REMARK"_s}) {
        // The position is taken from id before it is raised, so WL gets position 1 and parameter
        // id 1, and REMARK gets 2 and 2. WL is a number, REMARK a text.
        TWClass_FieldDef* field =
            group->ParamDefs()->AddField(name, name == u"WL"_s ? u"N"_s : u"C"_s, 0, QString(), QString(),
                                         QString(), u"G1"_s, QString(), name, 0, uint16_t(id + 1), 2, 20);
        field->SetParam_ID(++id);
    }
    // The fields are complete at this point; the data type is handed over only once its parameters
    // have their ids.
    if (!physical.MEASUREMENTS_ROOT_AddDataType(*dataType, {}, nullptr, {}))
        FuzzCheckFailed("mesimport", u"the data type GWS was refused"_s);
    return database;
}

TFixture& Fixture()
{
    // The object is made by the first call and never deleted, so the database stays open between
    // inputs and later calls pay nothing for it. Changes that a run makes to it would be seen by
    // the next.
    static TFixture* fixture = [] {
        auto* made = new TFixture;
        const QString folder = made->Folder.path();
        made->Csv = folder + u"/source.csv"_s;
        WriteFile(made->Csv, "Point;Level\r\nW1;1.5\r\n");
        made->Command = folder + u"/command.xml"_s;
        // "Level" is a column of the CSV file above and "WL" a parameter of the data type, so the
        // command file refers to names that exist.
        WriteFile(made->Command,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BorlexClass Version=\"1.0\">\n"
                  "<MesImport><MesImportParams ID=\"2\"><MesImportParam P01ST=\"Level\" "
                  "P02ST=\"WL\" P03FL=\"2.5\"/></MesImportParams></MesImport></BorlexClass>\n");
        made->Broken = folder + u"/broken.xml"_s;
        // Breaks off inside a start tag, so it cannot be read as XML.
        WriteFile(made->Broken, "<?xml version=\"1.0\"?><BorlexClass><MesImport><MesImportParams");
        made->Database = NewDatabase(folder);
        return made;
    }();
    return *fixture;
}

// Source and command files name the check's own files; a table after "|" stays.
QString RedirectedText(const QString& text, const TFixture& fixture)
{
    // Matches a whole line: indentation, key, equals sign, value. The first three are captured
    // separately so that they can be put back as written.
    static const QRegularExpression fileKey(u"^(\\s*)(ImpDatFile|ImpCmdFile)(\\s*=)(.*)$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    // The pair "\r\n" stands first in the pattern; otherwise it would count as two line ends and
    // leave an empty line in between.
    QStringList lines = text.split(QRegularExpression(u"\\r\\n|\\n|\\r"_s));
    for (QString& line : lines) {
        const QRegularExpressionMatch match = fileKey.match(line);
        if (!match.hasMatch())
            continue;
        const QString value = match.captured(4);
        QString file;
        // "ImpDatFile=other.xls|Sheet1" becomes the path of the CSV file followed by "|Sheet1";
        // without a bar only the path is set.
        if (match.captured(2).compare(u"ImpDatFile"_s, Qt::CaseInsensitive) == 0) {
            const qsizetype bar = value.indexOf(u'|');
            file = fixture.Csv + (bar < 0 ? QString() : value.mid(bar));
        } else if (!value.trimmed().isEmpty()) {
            // "bad" leads to the broken file, other values to the readable one. An empty value
            // stays empty, so a job without a command file can occur too.
            file = value.trimmed() == u"bad"_s ? fixture.Broken : fixture.Command;
        }
        line = match.captured(1) + match.captured(2) + match.captured(3) + file;
    }
    return lines.join(u"\r\n"_s);
}

} // namespace MesImportJobFuzzCheckDetail

void CheckMesImportJobInput(const uint8_t* data, size_t size)
{
    using namespace MesImportJobFuzzCheckDetail;
    const TDescriptionHookScope hook;
    TFixture& fixture = Fixture();
    // Read as a job text file is read: by its byte-order mark, else in the legacy code page.
    const QString jobFile = fixture.Folder.path() + u"/job.txt"_s;
    WriteFile(jobFile, FuzzInputBytes(data, size));
    const QString text = RedirectedText(TWClass_GMesImport::LoadJobText(jobFile), fixture);
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    // The state of the new job, taken before the text is applied, is what a refusal must leave
    // behind.
    const QByteArray before = job->SaveToBytes();
    TWClass_Database* database = fixture.Database.get();
    QStringList errors;
    try {
        // Error lines are collected but not examined, because a text with errors still counts as
        // taken.
        job->InitializeFromParams(database, text, errors);
    } catch (const EBorlexError&) {
        if (job->SaveToBytes() != before)
            FuzzCheckFailed("mesimport", u"a refused command file changed the job"_s);
        return;
    } catch (const std::exception& e) {
        FuzzCheckFailed("mesimport", QString::fromUtf8(e.what()));
    }
    // The call gets a local variable, and comparing it with the fixture's pointer shows whether
    // the job exchanged the database.
    if (database != fixture.Database.get())
        FuzzCheckFailed("mesimport", u"the given database was replaced"_s);
    const QByteArray stored = job->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    try {
        again->LoadFromBytes(stored);
    } catch (const std::exception& e) {
        FuzzCheckFailed("mesimport", u"the job does not read back: "_s + QString::fromUtf8(e.what()));
    }
    // Comparing the stored bytes, not single properties, covers whatever the job writes: a value
    // lost in reading would be missing from the second result.
    if (again->SaveToBytes() != stored)
        FuzzCheckFailed("mesimport", u"the job does not store what it read"_s);
}
