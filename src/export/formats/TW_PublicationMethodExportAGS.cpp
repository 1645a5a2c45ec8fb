#include "export/formats/TW_PublicationMethodExportAGS.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_SystemUtils.h"
#include "geotechnics/grounddescriptions/TUGLObjectServices.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <set>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PublicationMethodExportAGS, TWClass_PublicationMethod)

namespace TWPublicationMethodExportAGSDetail {

constexpr uint16_t TextAGSNoResults = 1662;
constexpr uint16_t TextAGSNote = 3189;
constexpr uint16_t TextAGSSuccess = 2410;
constexpr uint16_t TextAGSPublications = 2135;
constexpr uint16_t TextAGSExport = 5417;
constexpr uint16_t TextNotInLayoutList = 3304;
constexpr uint16_t TextLegendWarning = 1792;

const QString AGSRegistryKey = u"ChildWindows\\"_s;
const QString AGSRegistrySection = u"AGSExport"_s;
const QString ReportName = u"AGSExport"_s;

constexpr int AGSMessageWarning = 0;
constexpr int AGSMessageInformation = 2;

const QStringList TRANFields = {u"TRAN_ISNO"_s, u"TRAN_DATE"_s, u"TRAN_PROD"_s, u"TRAN_STAT"_s, u"TRAN_DESC"_s,
                                u"TRAN_AGS"_s,  u"TRAN_RECV"_s, u"TRAN_DLIM"_s, u"TRAN_RCON"_s, u"TRAN_REM"_s};

// Every field in double quotes with its quotes doubled, joined by ",".
QString AGSLine(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted.append(u'"' + QString(field).replace(u"\""_s, u"\"\""_s) + u'"');
    return quoted.join(u',');
}

QStringList AGSRepeated(const QString& value, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(value);
    return list;
}

// The date of the TRAN record as "yyyy-mm-dd", whichever form the record keeps it in.
QString AGSDate(const QString& value)
{
    for (const Qt::DateFormat format : {Qt::ISODate, Qt::TextDate}) {
        const QDate date = QDate::fromString(value.left(10), format);
        if (date.isValid())
            return date.toString(u"yyyy-MM-dd"_s);
    }
    const QDate german = QDate::fromString(value, u"dd.MM.yyyy"_s);
    return german.isValid() ? german.toString(u"yyyy-MM-dd"_s) : value;
}

void SaveAGSLines(const QString& fileName, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    TSafeFileWriter::WriteFile(fileName, Ext_TextToAnsi(text, 0));
}

} // namespace TWPublicationMethodExportAGSDetail

using namespace TWPublicationMethodExportAGSDetail;

TWClass_PublicationMethodExportAGS::~TWClass_PublicationMethodExportAGS() = default;

void TWClass_PublicationMethodExportAGS::InitRuntimeFields()
{
    TWClass_PublicationMethod::InitRuntimeFields();
    FTRANTable = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableStructure* structure = FTRANTable->TableStructure();
    structure->Description()->SetTab_Desc(u"TRAN"_s);
    TWClass_FieldDefs* fields = structure->FieldDefs();
    for (const QString& name : TRANFields) {
        if (name == u"TRAN_DATE"_s)
            fields->AddTextFieldDef(name, 10, name);
        else
            fields->AddTextFieldDef(name, 255, name);
    }
    TWClass_Record* record = FTRANTable->AppendRecord();
    record->SetValue(u"TRAN_ISNO"_s, u"0"_s);
    record->SetValue(u"TRAN_DATE"_s, QDate::currentDate().toString(u"yyyy-MM-dd"_s));
    record->SetValue(u"TRAN_AGS"_s, u"4.0"_s);
    record->SetValue(u"TRAN_DLIM"_s, u"|"_s);
    record->SetValue(u"TRAN_RCON"_s, u"+"_s);
}

void TWClass_PublicationMethodExportAGS::InitMethod()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString folder = config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
    const QString fallback = QDir(folder).filePath(u"AGSExport.AED"_s);
    const QString stored = ExtReg_ReadString(AGSRegistryKey, AGSRegistrySection, u"LastUsedConfig"_s, QString());
    UsedConfigFile = !stored.isEmpty() && QFileInfo(stored).isReadable() ? stored : fallback;
}

bool TWClass_PublicationMethodExportAGS::GetExecuteEnabled() const
{
    return QFileInfo::exists(UsedConfigFile) && DescriptionItemIndex >= 0;
}

void TWClass_PublicationMethodExportAGS::Execute()
{
    if (Cancel)
        return;
    ProgressBegin(100);
    FWarning.clear();
    FWrittenFiles.clear();
    TWClass_WQQuery* query = WOMClass ? WOMClass->ExecutedQuery() : nullptr;
    TWClass_WQResult* result = query ? query->QueryResult() : nullptr;
    if (!result || result->Objects()->Count() == 0) {
        MessageBoxText(LocalizedString(TextAGSNoResults), LocalizedString(TextAGSNote), AGSMessageInformation);
        ProgressEnd();
        return;
    }
    try {
        ExportResult(*result);
    } catch (...) {
        ProgressEnd();
        throw;
    }
    ProgressEnd();
    if (Cancel)
        return;
    if (FWarning.isEmpty())
        MessageBoxText(LocalizedString(TextAGSSuccess), LocalizedString(TextAGSPublications), AGSMessageInformation);
    else
        MessageBoxText(FWarning, LocalizedString(TextAGSExport), AGSMessageWarning);
}

void TWClass_PublicationMethodExportAGS::ExportResult(TWClass_WQResult& result)
{
    FWarning.clear();
    FWrittenFiles.clear();
    // The samples of the layouts describe themselves in the chosen description type while the
    // export runs.
    const TUGLSelectedSampleDescriptionType selected(
        DescriptionTypeDesc.contains(u':') ? DescriptionTypeDesc.section(u':', 1) : QString());
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->LoadFromFileExt(UsedConfigFile);
    const TWClass_LayoutReport* report = list->GetReportByName(ReportName);
    if (!report)
        throw EBorlexError::CreateResFmt(TextNotInLayoutList, {TWVariant(ReportName)});

    // The result of one object for the layouts that show only the first one.
    auto single = TW_Borlex::CreateRoot<TWClass_WQResult>();
    single->Projects()->AssignClass(result.Projects());
    const TWClass_WQResultObjects* objects = result.Objects();
    const int32_t passes = UseSingleFiles ? int32_t(objects->Count()) : 1;
    QStringList usedNames;
    for (int32_t pass = 0; pass < passes; ++pass) {
        // The first object for the layouts of one object; none in a result without objects.
        const TWClass_WQResultObject* item = objects->Count() > pass ? objects->Item(pass) : nullptr;
        const QString objectName = item ? item->VisName() : QString();
        single->Objects()->Clear();
        if (item)
            single->Objects()->AddLocationObject(item->PRJID(), item->LocationID(), objectName);
        Progress(pass, passes + 1, objectName);
        TWClass_WQResult& passResult = UseSingleFiles ? *single : result;

        QStringList lines;
        QStringList abbreviations;
        if (UseVersion4)
            AppendTRANGroup(*FTRANTable, lines);
        const TWClass_IDList* ids = report->LayoutIDs();
        for (qsizetype l = 0; ids && l < ids->Count(); ++l) {
            TWClass_Graphic* layout = list->GetLayoutByLListID(uint16_t(ids->GetID(l)), false);
            if (!layout)
                continue;
            Progress(int32_t(l), int32_t(ids->Count()) + 1, LocalizedStringColon(TextAGSExport) + u' ' + layout->GetUserClassName());
            const TWClass_GraphicQVConfig* qv = layout->QVConfig();
            const QString locations = qv ? qv->GetCommentParam(u"LOCATIONS"_s) : QString();
            const QString group = qv ? qv->GetCommentParam(u"AGSEXPORT"_s).toUpper() : QString();
            if (group == u"**GEOL"_s || group == u"GEOL"_s) {
                AppendGroundDescriptionGroups(passResult, lines, abbreviations);
            } else {
                layout->SetQueryResultToLayout(locations == u"1"_s ? single.get() : &passResult);
                const bool abbr = group == u"**ABBR"_s || group == u"ABBR"_s;
                // The abbreviation list goes below its layout's header lines, which are kept
                // when there are abbreviations; a layout without them takes none.
                const qsizetype before = lines.size();
                layout->ExportAGS(lines, UseVersion4, abbr && !abbreviations.isEmpty());
                if (abbr && lines.size() > before)
                    lines.append(abbreviations);
                layout->DATA_ClearObjects();
            }
            if (Cancel)
                break;
        }
        // A cancelled run writes no file it has not finished.
        if (Cancel)
            break;
        const QString fileName =
            UseSingleFiles ? SingleFileName(ExportFileName, objectName, usedNames) : ExportFileName;
        SaveAGSLines(fileName, lines);
        FWrittenFiles.append(fileName);
        if (Cancel)
            break;
    }
}

void TWClass_PublicationMethodExportAGS::AppendGroundDescriptionGroups(const TWClass_WQResult& result,
                                                                       QStringList& lines,
                                                                       QStringList& abbreviations)
{
    QStringList geol;
    QStringList detl;
    if (UseVersion4) {
        geol = {AGSLine({u"GROUP"_s, u"GEOL"_s}),
                AGSLine({u"HEADING"_s, u"LOCA_ID"_s, u"GEOL_TOP"_s, u"GEOL_BASE"_s, u"GEOL_DESC"_s, u"GEOL_LEG"_s,
                      u"GEOL_GEOL"_s, u"GEOL_GEO2"_s, u"GEOL_STAT"_s, u"GEOL_BGS"_s, u"GEOL_FORM"_s}),
                AGSLine(QStringList{u"UNIT"_s, QString(), u"m"_s, u"m"_s} + AGSRepeated(QString(), 7)),
                AGSLine({u"TYPE"_s, u"ID"_s, u"2DP"_s, u"2DP"_s, u"X"_s, u"PA"_s, u"PA"_s, u"PA"_s, u"X"_s, u"PA"_s,
                      u"X"_s})};
        detl = {AGSLine({u"GROUP"_s, u"DETL"_s}),
                AGSLine({u"HEADING"_s, u"LOCA_ID"_s, u"DETL_TOP"_s, u"DETL_BASE"_s, u"DETL_DESC"_s}),
                AGSLine({u"UNIT"_s, QString(), u"m"_s, u"m"_s, QString()}),
                AGSLine({u"TYPE"_s, u"ID"_s, u"2DP"_s, u"2DP"_s, u"X"_s})};
    } else {
        geol = {AGSLine({u"**GEOL"_s}),
                AGSLine({u"*HOLE_ID"_s, u"*GEOL_TOP"_s, u"*GEOL_BASE"_s, u"*GEOL_DESC"_s, u"*GEOL_LEG"_s,
                      u"*GEOL_GEOL"_s, u"*GEOL_GEO2"_s, u"*GEOL_STAT"_s}),
                AGSLine(QStringList{u"<UNITS>"_s, u"m"_s, u"m"_s} + AGSRepeated(QString(), 5))};
        detl = {AGSLine({u"**DETL"_s}), AGSLine({u"*HOLE_ID"_s, u"*DETL_TOP"_s, u"*DETL_BASE"_s, u"*DETL_DESC"_s}),
                AGSLine({u"<UNITS>"_s, u"m"_s, u"m"_s, QString()})};
    }
    const qsizetype geolHeader = geol.size();
    const qsizetype detlHeader = detl.size();

    TPJO_Database* physical = Database ? Database->WDODatabase() : nullptr;
    if (physical) {
        TObjectDatabaseAccess access(*physical, Database);
        const TWClass_WQResultObjects* objects = result.Objects();
        for (qsizetype i = 0; i < objects->Count() && !Cancel; ++i) {
            const TWClass_WQResultObject* item = objects->Item(i);
            auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            access.OBJECT_LoadData(*object, item->PRJID(), item->LocationID());
            QStringList entries;
            const QString error = object->LAYERS_ToAGS(geol, detl, entries, !UseVersion4, DescriptionTypeDesc);
            for (const QString& entry : entries)
                if (!abbreviations.contains(entry))
                    abbreviations.append(entry);
            if (!error.isEmpty() && FWarning.isEmpty())
                FWarning = LocalizedString(TextLegendWarning) + u"\r\n\r\n"_s + error;
        }
    }
    abbreviations.sort();
    for (const auto& [list, header] : {std::pair{&geol, geolHeader}, std::pair{&detl, detlHeader}}) {
        if (list->size() <= header)
            continue;
        // One empty line parts the group from those before it; a file does not start with one.
        if (!lines.isEmpty())
            lines.append(QString());
        lines.append(*list);
    }
}

void TWClass_PublicationMethodExportAGS::AppendTRANGroup(const TWClass_Table& table, QStringList& lines)
{
    const TWClass_Record* record = table.RecordCount() > 0 ? table.GetRecord(0) : nullptr;
    QStringList values{u"DATA"_s};
    for (const QString& name : TRANFields) {
        const QString value = record ? record->GetValue(name) : QString();
        values.append(name == u"TRAN_DATE"_s ? AGSDate(value) : value);
    }
    lines.append(AGSLine({u"GROUP"_s, u"TRAN"_s}));
    lines.append(AGSLine(QStringList{u"HEADING"_s} + TRANFields));
    lines.append(AGSLine(QStringList{u"UNIT"_s, QString(), u"yyyy-mm-dd"_s} + AGSRepeated(QString(), 8)));
    lines.append(AGSLine(QStringList{u"TYPE"_s, u"X"_s, u"DT"_s} + AGSRepeated(u"X"_s, 8)));
    lines.append(AGSLine(values));
}

QString TWClass_PublicationMethodExportAGS::SingleFileName(const QString& folder, const QString& objectName,
                                                           QStringList& used)
{
    const QString base = MakeValidFileName(objectName);
    QString name = base + u".AGS"_s;
    for (int n = 2; used.contains(name, Qt::CaseInsensitive); ++n)
        name = base + u" ("_s + QString::number(n) + u").AGS"_s;
    used.append(name);
    return QDir(folder).filePath(name);
}
