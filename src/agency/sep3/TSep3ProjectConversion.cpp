/*
 * Converts the boreholes of selected source projects into newly created projects of the same ID in
 * a destination database. The constructor loads the conversion rules and must find one for the
 * default source type; Run then applies the settings and calls ConvertProject for each project,
 * which calls ConvertObject for each row of its location list. Read-only inputs and state of a
 * single run travel in TRun, while the current conversion, the statistics and the protocol folder
 * are members and outlast it. A borehole that fails to convert gets its own error file and the
 * project goes on; a user abort ends the whole run.
 */
#include "agency/sep3/TSep3ProjectConversion.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TSep3ProjectConversionDetail {

constexpr uint16_t TextConversionMissing = 6097;
constexpr uint16_t TextNoConversionRule = 6100;
constexpr uint16_t TextFileNotRead = 1044;
constexpr uint16_t TextCopyAllProjects = 2558;
constexpr uint16_t TextCopyDocuments = 2968;
constexpr uint16_t TextQueries = 2991;

const QString Crlf = u"\r\n"_s;

} // namespace TSep3ProjectConversionDetail

// The state of one run.
struct TSep3ProjectConversion::TRun
{
    TWClass_Database& Source;
    TWClass_Database& Destination;
    // Held by reference like the two databases. That works because the TRun is a local of Run and
    // ends before the arguments it refers to.
    const TSep3ProjectConversionSettings& Settings;
    TObjectDatabaseAccess SourceAccess;
    TObjectDatabaseAccess DestinationAccess;
    // Separate flags are needed because 0 is a possible bound; Start and End mean nothing while
    // their flag is false.
    bool HasStart = false;
    bool HasEnd = false;
    int32_t Start = 0;
    int32_t End = 0;
    // An empty list means no restriction, not that no project is wanted.
    QStringList ProjectIDs;
    // The converter's messages of the current project.
    QStringList Messages;
    bool SourceHasDataTypes = false;

    // Both WDODatabase() results are dereferenced to build the access objects, so Run checks them
    // for null before it creates a TRun.
    TRun(TWClass_Database& source, TWClass_Database& destination,
         const TSep3ProjectConversionSettings& settings)
        : Source(source), Destination(destination), Settings(settings),
          SourceAccess(*source.WDODatabase(), &source),
          DestinationAccess(*destination.WDODatabase(), &destination)
    {
    }
};

// Loads the rules first, because TakeConversion looks the conversion up in FConfig. When
// construction succeeds, FConversion is not null, and SetProtocolFolder, Run and ConvertObject use
// it without a check.
TSep3ProjectConversion::TSep3ProjectConversion()
    : FConfig(TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>()),
      FSourceType(SourceTypeOfSpecialFunctions())
{
    using namespace TSep3ProjectConversionDetail;
    try {
        FConfig->LoadStandard();
    } catch (const EBorlexError& e) {
        // The new error is built from the caught one, so the original cause stays in the message
        // and the line about the conversion rules is added to it.
        EBorlexError chained = EBorlexError::CreateE(e);
        chained.AddLine(LocalizedString(TextNoConversionRule));
        throw chained;
    }
    if (!TakeConversion(FSourceType))
        throw EBorlexError::CreateResFmt(TextConversionMissing, {FSourceType});
}

TSep3ProjectConversion::~TSep3ProjectConversion() = default;

// Picks the default source type from the configured network. The tests are independent and each
// overwrites the one before, so the last match wins: with both NetworkQOBB and NetworkFUMT set the
// result is KLENHA. Without a configuration, or with none of the networks set, it stays TRMBENV1.
QString TSep3ProjectConversion::SourceTypeOfSpecialFunctions()
{
    using namespace TSep3ProjectConversionDetail;
    QString type = u"TRMBENV1"_s;
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    if (!special)
        return type;
    if (special->NetworkQOBB())
        type = u"TRMMVPST"_s;
    if (special->NetworkPlenk())
        type = u"TRMSENBL"_s;
    if (special->NetworkPESKB())
        type = u"KRUVSTV2"_s;
    if (special->NetworkFUMT())
        type = u"KLENHA"_s;
    return type;
}

// Switches to the conversion for an object type. On failure neither member changes, so FConversion
// and FCurrentType keep describing the same type and the previous conversion remains usable.
bool TSep3ProjectConversion::TakeConversion(const QString& objectType)
{
    using namespace TSep3ProjectConversionDetail;
    TWClass_ObjectConversion* conversion = FConfig->GetObjectConversion(objectType);
    if (!conversion)
        return false;
    FConversion = conversion;
    FCurrentType = objectType;
    return true;
}

void TSep3ProjectConversion::SetProtocolFolder(const QString& folder)
{
    using namespace TSep3ProjectConversionDetail;
    FProtocolFolder = folder;
    // The writers append file names directly to the folder, so "out" must become "out/". An empty
    // folder stays empty, which Run takes as the sign to choose one itself.
    if (!FProtocolFolder.isEmpty() && !FProtocolFolder.endsWith(u'/'))
        FProtocolFolder += u'/';
    FConversion->ObjectConvertOptions()->SetReportPath(FProtocolFolder);
}

// Loads a list file as lines. The check comes first so that a missing or unreadable file, or a
// folder, is reported with its name.
QStringList TSep3ProjectConversion::ReadListFile(const QString& fileName)
{
    using namespace TSep3ProjectConversionDetail;
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable())
        throw EBorlexError::CreateResFmt(TextFileNotRead, {fileName});
    TBorlexStringList lines;
    lines.SetText(Ext_LoadExchangeText(fileName));
    return lines.ToQStringList();
}

// Describes a list file in one line. The first two lines are a heading and the rest are counted:
// five lines starting with "A" and "B" give "A.B: 3 " followed by the localized word. With two
// lines or fewer there is nothing to count and the result is empty.
QString TSep3ProjectConversion::ListFileSummary(const QStringList& lines)
{
    using namespace TSep3ProjectConversionDetail;
    if (lines.size() <= 2)
        return QString();
    return lines[0] + u'.' + lines[1] + u": "_s + QString::number(lines.size() - 2) + u' ' +
           LocalizedString(TextQueries);
}

// Replaces each character other than a letter, digit, hyphen or underscore, so that the ID can
// stand in a file name: "AB 1/2" becomes "AB_1_2".
QString TSep3ProjectConversion::FileNamePart(const QString& projectID)
{
    using namespace TSep3ProjectConversionDetail;
    QString part = projectID;
    for (QChar& c : part)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    return part;
}

bool TSep3ProjectConversion::MatchesPattern(const QString& name, const QString& pattern)
{
    using namespace TSep3ProjectConversionDetail;
    return Ext_MatchesWildcard(name, pattern, false);
}

// Parses an optional limit. " 120 " sets bound to 120 and returns true; empty text, "abc" or a
// number outside the int range returns false and leaves bound untouched, which Run records as no
// limit on that side.
bool TSep3ProjectConversion::ReadBound(const QString& text, int32_t& bound)
{
    using namespace TSep3ProjectConversionDetail;
    bool ok = false;
    const int32_t value = text.trimmed().toInt(&ok);
    if (ok)
        bound = value;
    return ok;
}

void TSep3ProjectConversion::WriteLines(const QString& fileName, const QStringList& lines) const
{
    using namespace TSep3ProjectConversionDetail;
    // UTF-8 without a mark, every line ended by CR LF, as the protocol readers expect.
    Ext_SaveBytesToFile(fileName, (lines.join(Crlf) + Crlf).toUtf8());
}

// Writes the protocol of one project from FStatistic and the converter's messages. It has to run
// before the next project resets the statistics. The end time is taken at the moment of writing,
// not passed in.
void TSep3ProjectConversion::WriteProtocol(const QString& projectID, double start,
                                           const QStringList& messages) const
{
    using namespace TSep3ProjectConversionDetail;
    const TLayerStatistic& s = FStatistic;
    QStringList lines = {u"S3ConvProtokoll: 1.1"_s, u"Start: "_s + Ext_DateTimeToStrLocal(start),
                         u"Ende:  "_s + Ext_DateTimeToStrLocal(Ext_NowDateTime()),
                         u"Anzahl der Bohrungen:  "_s + QString::number(s.ObjectCount)};
    // A single list entry holding several lines: the line ends are embedded here, and WriteLines
    // adds just the one after the entry.
    lines << u"Schichtanzahl: \t"_s + QString::number(s.LayerCnt) + Crlf + u"davon \t"_s +
                 QString::number(s.succLayerCnt) + u" OK"_s + Crlf + u"und \t"_s +
                 QString::number(s.ErrLayerCnt) + u" fehlerhaft."_s + Crlf + Crlf + u"Subschichten: \t"_s +
                 QString::number(s.SubLayerCnt) + Crlf + u"davon \t"_s + QString::number(s.succSubLayerCnt) +
                 u" OK"_s + Crlf + u"und \t"_s + QString::number(s.ErrSubLayerCnt) + u" fehlerhaft."_s;
    lines << QString(30, u'=') << QString();
    lines << messages;
    WriteLines(FProtocolFolder + FileNamePart(projectID) + u".txt"_s, lines);
}

// Converts the given projects in order. The settings must reach the conversion options, and the
// protocol folder must be settled, before the first project starts, since ConvertObject and
// WriteProtocol use them without further checks.
void TSep3ProjectConversion::Run(TWClass_Database& source, const QStringList& sourceProjectIDs,
                                 TWClass_Database& destination,
                                 const TSep3ProjectConversionSettings& settings)
{
    using namespace TSep3ProjectConversionDetail;
    // Cleared before the database check, so a run that returns early does not leave the previous
    // run's projects in the list.
    FConverted.clear();
    if (!source.WDODatabase() || !destination.WDODatabase())
        return;
    // Adds the source's measurement data types to the destination before any measurement is
    // copied. This is needless when both references are the same database object.
    if (&source != &destination)
        destination.WDODatabase()->MEASUREMENTS_AddDataTypes(*source.WDODatabase(), QString());
    TWClass_ObjectConvertOptions& options = *FConversion->ObjectConvertOptions();
    options.SetCasing(settings.Casing);
    options.SetSampling(settings.Sampling);
    options.SetDataSequences(settings.DataSequences);
    TRun run(source, destination, settings);
    run.HasStart = ReadBound(settings.StartLocID, run.Start);
    run.HasEnd = ReadBound(settings.EndLocID, run.End);
    run.ProjectIDs = settings.ProjectIDs;
    // A project ID of exactly six characters replaces the whole list: "abc123" leaves just
    // "ABC123". Text of any other length is ignored and the configured list stays in force.
    if (settings.OnlyProject.size() == 6)
        run.ProjectIDs = QStringList{settings.OnlyProject.toUpper()};
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        registration->SEP3_PrepareDicsForConv();
    // Used when no folder was set: the destination's root folder, or the current directory if it
    // has none. SetProtocolFolder stores the choice, so it also holds for later runs of this
    // object.
    if (FProtocolFolder.isEmpty()) {
        const QString folder = destination.DBRootFolder();
        SetProtocolFolder(folder.isEmpty() ? QDir::currentPath() : folder);
    }
    // Determined once for the run. A missing description or type list counts as no data types, and
    // ConvertObject then skips the measurement copy.
    if (const TWClass_MeasurementDescription* description = source.WDODatabase()->MEASUREMENTS_Description())
        run.SourceHasDataTypes = description->DataTypes() && description->DataTypes()->Count() > 0;

    TProgressActionScope progress(TextCopyAllProjects, static_cast<int32_t>(sourceProjectIDs.size()) + 1,
                                  true);
    for (const QString& projectID : sourceProjectIDs) {
        if (UserAbortRequested())
            break;
        // False means the user aborted. Projects that are filtered out or empty return true, so
        // they do not end the loop.
        if (!ConvertProject(run, projectID))
            break;
    }
}

// Creates the destination project, converts its boreholes and writes the protocol. The filters
// come before anything is created, so a skipped project leaves no trace in the destination.
bool TSep3ProjectConversion::ConvertProject(TRun& run, const QString& projectID)
{
    using namespace TSep3ProjectConversionDetail;
    const TSep3ProjectConversionSettings& settings = run.Settings;
    TWClass_DatabaseProject* sourceProject = run.Source.PROJECT_Needed(projectID);
    // Comes before the filters, so the progress also advances for projects that are skipped.
    ProgressAction_SetActionTxtInc(sourceProject->ProjectName());
    const auto sameID = [&projectID](const QString& id) {
        return id.compare(projectID, Qt::CaseInsensitive) == 0;
    };
    if (!run.ProjectIDs.isEmpty() && std::none_of(run.ProjectIDs.begin(), run.ProjectIDs.end(), sameID))
        return true;
    if (std::any_of(settings.ExcludedProjects.begin(), settings.ExcludedProjects.end(), sameID))
        return true;
    if (!settings.ExcludedProject.isEmpty() && projectID == settings.ExcludedProject.toUpper())
        return true;
    // A project the destination already lists is neither updated nor merged. Repeating a run
    // therefore converts just the projects that are not there yet.
    const TWClass_ProjectList* present = run.Destination.ProjectList();
    if (present && present->FindProjectParams(projectID))
        return true;

    // The statistics are a member shared by the boreholes of a project; the reset makes the
    // protocol count this project alone.
    FStatistic.Reset();
    const double start = Ext_NowDateTime();
    FStatistic.PrjStart = start;
    TWClass_DatabaseProject* project = run.Destination.PROJECT_Add();
    // Closes the destination project on the early return and when an exception leaves the
    // function. It does nothing once Project has been set to null.
    struct TCloseProject
    {
        TWClass_Database& Database;
        TWClass_DatabaseProject* Project;
        ~TCloseProject()
        {
            if (Project)
                Database.PROJECT_Close(Project);
        }
    } close{run.Destination, project};
    TWClass_ProjectParams& params = *project->ProjectParams();
    params.AssignClass(sourceProject->ProjectParams());
    // Set after the assignment from the source parameters, which could otherwise replace it, and
    // before PROJECT_Create receives the parameters.
    params.SetPrjDatabaseName(run.Destination.DatabaseName());
    run.Destination.PROJECT_Create(params);
    run.Destination.PROJECT_Open(*project);
    // Recorded as soon as the project exists and is open, so the list also contains projects that
    // turn out empty or are aborted part way.
    FConverted.append(projectID);
    const QString destinationType = QString::fromUtf16(DestinationType);
    run.DestinationAccess.OBJECT_PrepareObjectType(destinationType, SystemObjectTypeDefinitions(),
                                                   params.PrjID(), {}, {}, {});
    if (TWClass_ObjectTypeDefinitions* definitions = run.Destination.WDODatabase()->DatabaseOTD())
        definitions->LoadObjectTypeDictionaries(&run.Destination, destinationType, {}, {}, 0);
    // An abort at this point leaves the created project without boreholes and without a protocol;
    // the guard closes it.
    if (UserAbortRequested())
        return false;

    auto list = TW_Borlex::CreateRoot<TWClass_Table>();
    run.Source.PROJECT_GetLocationList(projectID, *list);
    run.Messages.clear();
    bool cancelled = false;
    for (int32_t i = 0; i < list->RecordCount(); ++i) {
        if (UserAbortRequested()) {
            // Remembered in a flag because the function still closes the project and writes the
            // protocol for the boreholes converted so far before it reports the abort.
            cancelled = true;
            break;
        }
        ConvertObject(run, projectID, *list->GetRecord(i), i);
    }
    // The guard is disarmed first, so that its destructor does not close the project a second
    // time, even if the call below throws.
    close.Project = nullptr;
    run.Destination.PROJECT_Close(project);
    // An empty project is kept in the destination but gets no protocol file, and the run
    // continues.
    if (list->RecordCount() == 0)
        return true;
    WriteProtocol(projectID, start, run.Messages);
    run.Messages.clear();
    return !cancelled && !UserAbortRequested();
}

// Converts one row of the location list. The tests on number, type and name use the row alone, so
// a skipped borehole is never loaded. The new ID from the import is needed for the documents and
// measurements, which is why those are copied last.
void TSep3ProjectConversion::ConvertObject(TRun& run, const QString& projectID, const TWClass_Record& row,
                                           int32_t position)
{
    using namespace TSep3ProjectConversionDetail;
    const int32_t objectID = row.GetValue(u"LOCID"_s).toInt();
    const int16_t shortID = static_cast<int16_t>(objectID);
    if ((run.HasStart && shortID < run.Start) || (run.HasEnd && shortID > run.End))
        return;
    const QString objectType = row.GetValue(u"LOCTYPE"_s);
    // The conversion is switched only when the type differs from the previous row's. A type
    // without a conversion skips the borehole and leaves the current one in place for the
    // following rows.
    if (objectType.compare(FCurrentType, Qt::CaseInsensitive) != 0 && !TakeConversion(objectType))
        return;
    QString name = row.GetValue(u"LONGNAME"_s);
    ProgressAction_SetActionTxtInc(name);
    const QStringList& excluded = run.Settings.ExcludedNames;
    // Tests the name as the list gives it, before the substitute name further down is built. One
    // matching pattern is enough to skip the borehole.
    if (std::any_of(excluded.begin(), excluded.end(),
                    [&name](const QString& pattern) { return MatchesPattern(name, pattern); }))
        return;

    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    run.SourceAccess.OBJECT_LoadData(*object, projectID, objectID);
    // Builds a name for the error file when the list has none. BPKTKARTE "1234", LFD_ARNUM "7" and
    // ARFACH "X" give "1234/0007/X"; a number that cannot be read appears as 0000.
    if (name.isEmpty()) {
        const QString compartment = object->GENDATA_GetFieldContent(u"ARFACH"_s);
        if (!compartment.isEmpty())
            name = object->GENDATA_GetFieldContent(u"BPKTKARTE"_s) + u'/' +
                   QStringLiteral("%1").arg(object->GENDATA_GetFieldContent(u"LFD_ARNUM"_s).toInt(), 4, 10,
                                            QLatin1Char('0')) +
                   u'/' + compartment;
        else
            name = object->GENDATA_GetFieldContent(u"LONGNAME"_s);
    }
    // Prepared ahead of the conversion, but written only if it fails.
    QStringList errors = {u"aktuelle Bohrung: "_s + name};
    // Counted before the attempt, so the protocol's number of boreholes includes those that fail.
    ++FStatistic.ObjectCount;
    const QString destinationProject = projectID;
    int32_t newID = 0;
    // Covers conversion and import. A failure there ends this borehole alone; exceptions from the
    // loading above or the copying below are not caught here and leave the project loop.
    try {
        auto converter = TW_Borlex::CreateRoot<TWClass_BorlexObjectConverter>();
        converter->CONVERT_InitTransformer(FConversion->GenCodeTransformer());
        // The converter is itself the destination object: it is set up as a new borehole of the
        // destination type, filled from the source object and then imported.
        converter->RUNTIME_InitialisationNewInProject(run.Destination.DatabaseName(), destinationProject,
                                                      objectID, *run.Destination.WDODatabase()->DatabaseOTD(),
                                                      QString::fromUtf16(DestinationType));
        // Messages and statistics are handed in to collect across the boreholes of the project,
        // and WriteProtocol reports them together at the end.
        converter->CONVERT_SEPToSEP3(*object, run.Messages, FStatistic, *FConversion->ObjectConvertOptions(),
                                     *FConversion->SvzCodeTransformer());
        newID = run.DestinationAccess.OBJECT_Import(*converter, destinationProject, objectID, 0,
                                                    object->LocRegOptions);
    } catch (const std::exception& e) {
        errors.append(QString());
        GetErrorMessages(e, errors);
        // The row's zero-based position tells the error files of a project apart and from its
        // protocol: the fifth row of "AB0001" gives "AB0001_4.txt", while the protocol is
        // "AB0001.txt".
        WriteLines(FProtocolFolder + FileNamePart(projectID) + u'_' + QString::number(position) + u".txt"_s,
                   errors);
        return;
    }
    // Needs the setting, a destination that can take documents and a source borehole that has
    // some. The cheap tests come first, so the source is not queried in vain.
    if (run.Settings.CopyDocuments && run.Destination.DOCUMENTS_CanUse() &&
        run.Source.WDODatabase()->INFO_LocationHasADC(projectID, objectID)) {
        ProgressAction_SetActionTxtInc(LocalizedString(TextCopyDocuments));
        run.Source.DOCUMENTS_PrepareCopyADCs(run.Destination, projectID, objectID);
        run.Source.DOCUMENTS_CopyADCs(run.Destination, projectID, 0, newID, objectID, destinationProject);
    }
    if (run.SourceHasDataTypes && run.Settings.CopyMeasurements) {
        TPJO_Database& sourceDatabase = *run.Source.WDODatabase();
        const QStringList objectTypes = {objectType};
        // The preparation goes before the copy and works with the source ID alone; the copy then
        // takes newID as the target and objectID as the source, so their order in the call
        // matters.
        sourceDatabase.MEASUREMENTS_PrepareCopyObject(*run.Destination.WDODatabase(), objectType, 0,
                                                      &objectTypes, objectID, projectID);
        sourceDatabase.MEASUREMENTS_CopyObject(*run.Destination.WDODatabase(), objectType, 0, &objectTypes,
                                               newID, objectID, destinationProject, projectID);
    }
}
