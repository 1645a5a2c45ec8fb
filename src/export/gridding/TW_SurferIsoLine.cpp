/*
 * Makes the isoline and difference grids of one month and files the results as documents of the
 * database. SetParams2 reads the option file and sets the month before today; SetMonthYear may
 * change it, and MainAction then works through the active processes in list order. Data groups go
 * through LoadData, IsoGrid, the host and FileThemeDocuments; control groups go through
 * Difference, which needs the grid and the loaded values of an earlier data group. The groups
 * share FSurferObject, FGridDir and FSurferDBLoader, so a step sees what the one before left
 * there.
 */
#include "export/gridding/TW_SurferIsoLine.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentStructureNodes.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/Ext_Files.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr uint16_t TextHostEnded = 11406;
constexpr uint16_t TextNoGrid = 11407;
constexpr uint16_t TextLines = 11414;
constexpr uint16_t TextLabels = 11415;
constexpr uint16_t TextNotStarted = 11041;
const QString DescriptionType = u"AD_THEMA"_s;

// Day numbers count from 30 December 1899.
const QDate DayZero(1899, 12, 30);

double DayOf(const QDate& date)
{
    return double(DayZero.daysTo(date));
}

QString TwoDigits(int32_t value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// The calendar names of the months as the option files' grid titles carry them.
QString NumberWithDot(double value)
{
    return Ext_FloatToStrDot(value);
}

QString ReadFileText(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return Ext_AnsiToWide(file.readAll(), 0);
}

} // namespace

TSurferIsoLineRun::TSurferIsoLineRun(TWClass_Database& database, const QString& configFolder)
    : FDatabase(database), FConfigFolder(configFolder)
{
    // Names are appended to the folder directly, so it needs the closing slash. An empty folder
    // stays empty and the names are then relative.
    if (!FConfigFolder.isEmpty() && !FConfigFolder.endsWith(u'/'))
        FConfigFolder += u'/';
}

TSurferIsoLineRun::~TSurferIsoLineRun() = default;

void TSurferIsoLineRun::SetParams2(const QString& invTypDesc, const QString& datTypDesc, const QString& rect,
                                   const QString& iniFile, const QDate& today)
{
    FInvTypDesc = invTypDesc;
    FDatTypDesc = datTypDesc;
    // The frame comes from the option file's main group.
    Q_UNUSED(rect);
    FRect.clear();
    FSrfIniFile.reset();
    FSrfProcesses.clear();
    // A name without ".ini" or without a file leaves FSrfIniFile null and the process list empty;
    // MainAction then has nothing to run.
    if (iniFile.toUpper().contains(u".INI"_s) && QFileInfo(iniFile).isFile()) {
        FSrfIniFile = std::make_unique<TSurferIniFile>(iniFile);
        FSrfIniFile->ReadOptionFile(FSurferObject);
        FFrame = FSrfIniFile->ReadData(u"MainData"_s, FSurferObject);
        FSrfIniFile->ReadKriging(FSurferObject);
        FSrfIniFile->ReadLabel(FSurferObject);
        FSrfIniFile->ReadVariogram(FSurferObject);
        FSrfIniFile->ReadSurferPath(FSurferObject);
        FSrfIniFile->ReadValueSeparator(FSurferObject);
    }
    FSurferObject.SetVersion();
    // A missing program is only reported: the setup goes on, and CanRun is what holds the run
    // back.
    if (!FSurferObject.ProgAvailable() && OnError)
        OnError(LocalizedStringFmt(7402, {FSurferObject.SurfPath}));

    // The month before today's.
    const QDate previous = today.addMonths(-1);
    // Edit 0 belongs to "Label1", edit 1 to "Label2" and so on. An edit whose label the options
    // lack keeps its values.
    for (size_t i = 0; i < LabelEdits.size(); ++i)
        if (const TSurferLabel* label = FSurferObject.FindLabel(u"Label"_s + QString::number(i + 1))) {
            LabelEdits[i].EdgeDist = label->LabelEdgeDist;
            LabelEdits[i].LabelDist = label->LabelLabelDist;
            LabelEdits[i].FontSize = label->LabelFontSize;
        }
    FInvTypList = QStringList{invTypDesc};
    // Kept apart because LoadData extends DataPath by the folder of the run; MainAction goes back
    // to this value.
    FBaseDataPath = FSurferObject.DataPath;
    FGridDir = FSurferObject.DataPath;
    if (!FGridDir.isEmpty() && !FGridDir.endsWith(u'/'))
        FGridDir += u'/';
    if (FSrfIniFile)
        FSrfProcesses = FSrfIniFile->ReadDataList();
    // Comes last, as the grid title is built from the ThmName that the option file may have set.
    SetMonthYear(previous.month(), QString::number(previous.year()));
}

void TSurferIsoLineRun::AcceptDatabaseNode(const QDate& today)
{
    SetParams2(u"FIL"_s, u"WST"_s, QString(), FConfigFolder + u"gwmonitoring.ini"_s, today);
}

void TSurferIsoLineRun::SetMonthYear(int32_t month, const QString& yearText)
{
    // Both values are checked before either is stored, so a rejected entry leaves the old month in
    // force.
    bool ok = false;
    const int32_t year = yearText.trimmed().toInt(&ok);
    if (!ok || month < 1 || month > 12)
        throw EBorlexError::CreateResFmt(7593, {yearText});
    FMonth = month;
    FYear = year;
    ApplyMonthChange();
}

void TSurferIsoLineRun::ApplyMonthChange()
{
    const QDate first(FYear, FMonth, 1);
    // Half the month gives both the middle and the tolerance to each side. A month of 31 days
    // gives 15.5, so the reference is noon of the 16th and FSpinDays is 16; 29 days give 14.5,
    // noon of the 15th and FSpinDays 14.
    FHalfLength = double(first.daysTo(first.addMonths(1))) / 2.0;
    FReferenceDay = DayOf(first) + FHalfLength;
    // A half goes to the even number.
    FSpinDays = static_cast<int32_t>(std::nearbyint(FHalfLength));
    const QString title =
        FSurferObject.ThmName + u" (" + CalendarMonthName(FMonth) + u' ' + QString::number(FYear) + u')';
    // Another month or theme name makes the loaded values stale; the same title leaves the flag
    // alone.
    if (title != FGridTitle)
        FSurferDBLoader.DataLoaded = false;
    FGridTitle = title;
    FDocFolder = QString::number(FYear) + u'-' + TwoDigits(FMonth);
}

QString TSurferIsoLineRun::CalendarMonthName(int32_t month)
{
    // German whatever the user's locale, so grid titles and the document names made from them do
    // not depend on the machine.
    return QLocale(QLocale::German).standaloneMonthName(month, QLocale::LongFormat);
}

QString TSurferIsoLineRun::ReferenceDayText() const
{
    return Ext_DateToStrDMY(FReferenceDay);
}

bool TSurferIsoLineRun::CanRun() const
{
    return FSurferObject.ProgAvailable() && !FGridTitle.isEmpty() && FReferenceDay > 0;
}

// Returns false when the overwrite question is declined or a load was cancelled. A grid that could
// not be made does not change the result, which is still true.
bool TSurferIsoLineRun::MainAction()
{
    for (size_t i = 0; i < LabelEdits.size(); ++i)
        for (TSurferLabel& label : FSurferObject.Labels)
            if (label.Name == u"Label"_s + QString::number(i + 1)) {
                label.LabelEdgeDist = LabelEdits[i].EdgeDist;
                label.LabelLabelDist = LabelEdits[i].LabelDist;
                label.LabelFontSize = LabelEdits[i].FontSize;
            }
    FMonthName = QString::number(FYear) + TwoDigits(FMonth);
    // Each run starts from the option file's folder: a second run of the window (another month
    // or the same one again) gets its own folder and its question before overwriting.
    FSurferObject.DataPath = FBaseDataPath;
    FSurferObject.DataPathSet = false;
    FGridDir = FBaseDataPath;
    if (!FGridDir.isEmpty() && !FGridDir.endsWith(u'/'))
        FGridDir += u'/';
    // This is the path LoadData builds for the base name "BW", such as "BW202303/BW202303.grd" for
    // March 2023. Without a handler the run goes on unasked.
    const QString existing = FGridDir + u"BW" + FMonthName + u"/BW" + FMonthName + u".grd";
    if (QFileInfo(existing).isFile() && OnAskOverwrite && !OnAskOverwrite(LocalizedStringFmt(7590, {FGridTitle})))
        return false;

    FProtokoll.clear();
    FFiledCount = 0;
    FCancelled = false;
    for (const TSurferProcess& process : FSrfProcesses) {
        if (!process.Active)
            continue;
        if (process.Typ == u"MainData"_s) {
            ReadDataGroup(process.Section);
            if (LoadData(process.DatName))
                IsoGrid(true);
        } else if (process.Typ == u"Control"_s || process.Typ == u"DetailControl"_s) {
            ReadControlGroup(process.Section);
            // Builds the title again from the ThmName as it stands after the section was read.
            ApplyMonthChange();
            // A detail group before this one may have left its own grid name, and Difference takes
            // the main grid from GrdName.
            FSurferObject.GrdName = FMainIsoGrid;
            Difference(process.Typ == u"Control"_s ? u"GS"_s : u"GSHG"_s);
        } else if (process.Typ == u"DetailData"_s) {
            ReadDataGroup(process.Section);
            ApplyMonthChange();
            if (LoadData(process.DatName))
                IsoGrid(false);
        }
        // LoadData sets the flag. What earlier groups filed stays in the database.
        if (FCancelled)
            return false;
    }
    return true;
}

void TSurferIsoLineRun::ReadDataGroup(const QString& section)
{
    if (!FSrfIniFile)
        return;
    FFrame = FSrfIniFile->ReadData(section, FSurferObject);
    FSurferDBLoader.MNrFile = FFrame.MNrFile;
    FSurferDBLoader.OfwFile = FFrame.OfwFile;
    FSurferDBLoader.ClearAddCSV();
    for (const QString& file : FFrame.AddDataFiles)
        FSurferDBLoader.AddAddCSV(file);
}

void TSurferIsoLineRun::ReadControlGroup(const QString& section)
{
    if (FSrfIniFile)
        FControlGrid = FSrfIniFile->ReadControl(section, FSurferObject);
}

bool TSurferIsoLineRun::LoadData(const QString& baseName)
{
    FFields = QStringList{FSurferObject.Parameter};
    FProtokoll << QString() << FSurferObject.ThmName << QString(FSurferObject.ThmName.size(), u'=');
    FSurferObject.GrdName = baseName + FMonthName;
    // The first data group of a run makes the folder, and later groups put their files into the
    // same one. With base "BW" and March 2023 the path grows by "BW202303/".
    if (!FSurferObject.DataPathSet) {
        QString path = FSurferObject.DataPath;
        if (!path.endsWith(u'/'))
            path += u'/';
        path += FSurferObject.GrdName + u'/';
        FSurferObject.DataPath = path;
        QDir().mkpath(path);
        FGridDir = path;
        FSurferObject.DataPathSet = true;
    }
    const QDate first(FYear, FMonth, 1);
    TIVO_TimeLevelSelector& selector = FSurferDBLoader.TimeLevelSelector;
    // One second less keeps the moment in the first half of the month: with 28 days the middle is
    // the midnight that starts the 15th, and the value passed falls on the 14th. With 31 days it
    // stays on the 16th.
    selector.SetFromDate(DayOf(first) + FHalfLength - 1.0 / 86400.0);
    selector.Days = FHalfLength;
    FSurferDBLoader.BasName = baseName;
    selector.DatTyp = FDatTypDesc;
    selector.ExportFile = FGridDir + FSurferObject.GrdName + u".csv";
    selector.ValueSeperator = FSurferObject.ValueSeparator;
    if (!FSurferDBLoader.GetDataFromDB(FDatabase, FInvidList, FProtokoll, FFields, FHalfLength)) {
        FCancelled = true;
        return false;
    }
    return true;
}

void TSurferIsoLineRun::IsoGrid(bool mainGrid)
{
    // No values end only this group; MainAction goes on with the next.
    if (FSurferDBLoader.ResultCount() == 0) {
        if (OnError)
            OnError(LocalizedStringFmt(7315, {QString(ReferenceDayText() + u"+/-" + QString::number(FSpinDays))}));
        return;
    }
    FSurferDBLoader.SaveResult();
    FRect = NumberWithDot(FFrame.XMin) + u'/' + NumberWithDot(FFrame.YMin) + u'/' + NumberWithDot(FFrame.XMax) +
            u'/' + NumberWithDot(FFrame.YMax);
    // Read after the load because GetDataFromDB gets the list by reference and can change it; an
    // empty list gives an empty text.
    FParameter = FFields.value(0);
    TSUO_GrdEntry entry;
    entry.GrdId = 0;
    entry.DatPath = FSurferObject.DataPath;
    entry.DatName = FSurferObject.GrdName;
    entry.Rows = static_cast<int16_t>(FFrame.YLines);
    entry.Cols = static_cast<int16_t>(FFrame.XLines);
    entry.Area = FRect;
    entry.Parameter = FParameter;
    entry.MesCount = static_cast<int16_t>(FSurferDBLoader.ResultCount());
    entry.Tolerance = QString::number(FSpinDays);
    entry.Date = ReferenceDayText();
    entry.Method_nr = QString::number(Algorithm);
    entry.Method = FSurferObject.MethodName(Algorithm);
    entry.GrdName = FGridTitle;

    const QString base = FGridDir + FSurferObject.GrdName;
    FSurferObject.WriteSurfBasIso(base, entry, TSU_ProcessOption::tsu_ArcInfoGrid);
    FSurferObject.WriteDatenLage2Shape(FInvidList, FSurferObject.ValueSeparator, base + u"dat.shp");
    RunHost(base);
    // The file decides, not the exit code: RunHost only records a nonzero code in the protocol and
    // returns.
    if (!QFileInfo(base + u".grd").isFile()) {
        FProtokoll.append(LocalizedStringFmt(TextNoGrid, {FGridTitle}));
        return;
    }
    FSurferObject.ConvertGrid_Srf2ArcInfo(base + u"_asc.grd", base + u"_ai.grd");
    // Only the main grid is kept for the later control groups; a detail grid leaves it untouched.
    if (mainGrid)
        FMainIsoGrid = FSurferObject.GrdName;
    if (QFileInfo(base + u".dxf").isFile())
        FSurferObject.ConvertDXF2SHP(base + u".dxf", base + u".shp");
    FileThemeDocuments(entry);
}

// Returns without a message when the last load gave no values or the control grid file does not
// exist.
void TSurferIsoLineRun::Difference(const QString& baseName)
{
    if (FSurferDBLoader.ResultCount() == 0 || FControlGrid.isEmpty() || !QFileInfo(FControlGrid + u".grd").isFile())
        return;
    const QString name = baseName + FMonthName;
    const QString base = FGridDir + name;
    FSurferObject.WriteSurfBasDif(base, FControlGrid, TSU_ProcessOption::tsu_ArcInfoGrid,
                                  FGridDir + FSurferObject.GrdName);
    RunHost(base);
    if (!QFileInfo(base + u".grd").isFile()) {
        FProtokoll.append(LocalizedStringFmt(TextNoGrid, {FGridTitle}));
        return;
    }
    TSUO_GrdEntry entry;
    entry.DatName = name;
    // The files lie in the run's folder, as those of the isoline grids.
    entry.DatPath = FGridDir;
    entry.Area = FRect;
    entry.GrdName = FGridTitle;
    FSurferObject.ConvertGrid_Srf2ArcInfo(base + u"_asc.grd", base + u"_ai.grd");
    FileThemeDocuments(entry);
}

// Blocks the caller without a time limit until the host has ended, unlike the event-driven
// TSurferExportRun. A host that cannot be started throws, which also ends MainAction; a bad exit
// is only put into the protocol, followed by the lines of the host's log.
void TSurferIsoLineRun::RunHost(const QString& gridBase)
{
    QString program;
    QStringList arguments;
    FSurferObject.GetCommand(gridBase, program, arguments);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        throw EBorlexError::CreateResFmt(TextNotStarted, {program, process.errorString()});
    process.waitForFinished(-1);
    // After a crash the exit code means nothing, so -1 stands for it.
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (exitCode == 0)
        return;
    FProtokoll.append(LocalizedStringFmt(TextHostEnded, {QString::number(exitCode)}));
    // Split at the line feed alone; trimming takes off the carriage return.
    for (const QString& line : ReadFileText(gridBase + u".bas.log").split(u'\n', Qt::SkipEmptyParts))
        FProtokoll.append(line.trimmed());
}

// Lists what the themes could yield without looking at the disk; FileThemeDocuments skips what is
// not there. For DatName "BW202303" a "GRD" theme gives "BW202303_ai.grd" below DatPath, and a
// "SHL" theme gives two entries, lines and labels.
std::vector<TSurferThemeDocument> TSurferIsoLineRun::ThemeDocuments(const TSUO_GrdEntry& entry) const
{
    std::vector<TSurferThemeDocument> documents;
    const QString path = entry.DatPath + entry.DatName;
    QString alias;
    for (qsizetype i = 0; i < FSurferObject.Themes.Count(); ++i) {
        const TGrdTheme& theme = FSurferObject.Themes.Item(i);
        const QString title = entry.GrdName + theme.Name;
        if (theme.Typ == u"GRD"_s) {
            // The prefix chooses the alias of the description file; "GS" also takes in the "GSHG"
            // of detail controls.
            if (entry.DatName.startsWith(u"BW"_s) || entry.DatName.startsWith(u"PW"_s))
                alias = u"Iso_Gitter"_s;
            else if (entry.DatName.startsWith(u"GS"_s))
                alias = u"GruwaSteuv_Gitter"_s;
            documents.push_back({path + u"_ai.grd", title, alias});
        } else if (theme.Typ == u"DAT"_s) {
            alias = u"Datenlage"_s;
            documents.push_back({path + u"dat.shp", title, alias});
        } else if (theme.Typ == u"DXF"_s) {
            alias = u"Iso_Linien_01"_s;
            documents.push_back({path + u".shp", title, alias});
        } else if (theme.Typ == u"SHL"_s) {
            documents.push_back({path + u"shp.shp", LocalizedStringFmt(TextLines, {title}), u"Iso_Linien_1"_s});
            alias = u"Iso_Schrift_1"_s;
            documents.push_back({path + u"shpPoly.shp", LocalizedStringFmt(TextLabels, {title}), alias});
        }
    }
    return documents;
}

void TSurferIsoLineRun::FileThemeDocuments(const TSUO_GrdEntry& entry)
{
    TPJO_Database& physical = *FDatabase.WDODatabase();
    // Checked before the tables are prepared and the transaction starts, so a database without the
    // type gets no documents.
    if (!physical.DatabaseOTD() || !physical.DatabaseOTD()->FindObjectType(DescriptionType))
        throw EBorlexError::CreateRes(2849);
    const QString project = QString::fromUtf16(ADCDatabasePrjID);
    const QString owner = QString::fromUtf16(ADCDatabaseOwnerID);
    auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    documents->LinkType = AdcTet_Database;
    documents->PRJID = project;
    documents->INVID = owner;
    // The existing documents are needed below to recognise a file filed earlier.
    FDatabase.DOCUMENTS_ReadDocumentsOfObject(*documents);

    // The grid's documents and their places in the owner's folder tree are one unit of work.
    int32_t filed = 0;
    // The tables are made outside the transaction: one rolled back would leave them counted.
    FDatabase.DOCUMENTS_PrepareTablesForAdding(DescriptionType);
    physical.WDO_RunInTransaction([&] {
        FDatabase.DOCUMENTS_HandleStructure(tecmd_select, *documents);
        TWClass_DocumentStructure& structure = *documents->DocumentStructure();
        TWClass_DocumentStructureNode* isolines = structure.FindFolder(LocalizedString(5061));
        if (!isolines)
            isolines = structure.AddFolder(structure.RootNode(), LocalizedString(5061));
        TWClass_DocumentStructureNode* month = nullptr;
        if (isolines) {
            TWClass_DocumentStructureNodes& children = *isolines->ChildNodes();
            // The first folder with the name wins, upper or lower case ignored, so a run repeated
            // for the month finds its folder again instead of adding one.
            for (qsizetype c = 0; c < children.Count() && !month; ++c)
                if (TWClass_DocumentStructureNode* child = children.Node(c);
                    child && child->IsFolder() && child->NodeName().compare(FDocFolder, Qt::CaseInsensitive) == 0)
                    month = child;
            if (!month)
                month = structure.AddFolder(isolines, FDocFolder);
        }
        // When no month folder could be had, the documents go to the root rather than being lost.
        TWClass_DocumentStructureNode* place = month ? month : structure.RootNode();

        for (const TSurferThemeDocument& document : ThemeDocuments(entry)) {
            // Files that the run did not make and files already filed are passed over, so a
            // repeated run adds no second entry.
            if (!QFileInfo(document.File).isFile() ||
                FDatabase.DOCUMENTS_CheckAlreadyInsertedFile(documents.get(), document.File) >= 0)
                continue;
            TWClass_DocumentItem* item = documents->DocumentItems()->AddItem();
            item->SetADC_TYPE(QFileInfo(document.File).suffix());
            item->SetADC_FILE(FDatabase.DOCUMENTS_GetAliasFileName(document.File));
            item->SetADC_NAME(document.Name);
            const double fileDate = GetFileDate(document.File);
            item->SetADC_DATETIME(fileDate);
            item->SetADCLink_DatabaseName(FDatabase.DatabaseName());
            item->SetADCLink_PRJID(project);
            item->SetADCLink_INVID(owner);
            item->SetADC_DESC(DescriptionType);
            item->ADC_DESCRecord = TW_Borlex::CreateRoot<TWClass_Record>();
            item->ADC_DESCRecord->SetValue(1, LocalizedString(7310));
            item->ADC_DESCRecord->SetValue(2, LocalizedString(5060) + u" (" + Ext_DateTimeToStrLocal(fileDate) + u')');
            const QString description = FConfigFolder + document.Alias + u".wtl";
            if (QFileInfo(description).isFile())
                item->ADC_DESCRecord->SetValue(3, ReadFileText(description));
            // The tree entry takes the item's ID, so it is made after the document has been added.
            FDatabase.DOCUMENTS_AddDocument(*item, false);
            structure.AddDocument(place, item->ADC_ID());
            ++filed;
        }
        if (filed > 0)
            FDatabase.DOCUMENTS_HandleStructure(tecmd_update, *documents);
    });
    // Added only after the transaction has returned, so an exception that leaves it does not count
    // its documents.
    FFiledCount += filed;
}
