// Report tables: computed report columns, comparisons against the limits of comparison lists, and
// statistics over measurement data and object data.
#include "measurementdata/TW_MesdataInvidList.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "logdata/TSVO_LayerTexts.h"
#include "measurementdata/TW_MesdataReportInterfaces.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesUnits.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TWMesdataInvidListReportsDetail {

bool IsLayerTableType(uint16_t tableType)
{
    return tableType == 2 || tableType == 19 || tableType == 40;
}

// The comparison list of the system's description; none.
const TWClass_CompList* FindCompList(const QString& dataType, const QString& group, const QString& listName)
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_CompListGroup* listGroup = system ? system->COMPLIST_FindGroup(dataType, group) : nullptr;
    const TWClass_CompLists* lists = listGroup ? listGroup->CompLists() : nullptr;
    for (qsizetype i = 0; lists && i < lists->Count(); ++i) {
        const TWClass_CompList* list = lists->List(i);
        if (list && list->ListName() == listName)
            return list;
    }
    return nullptr;
}

// The eleven fields a comparison appends behind the sample fields.
void AddComparisonFields(TWClass_FieldDefs& fields)
{
    struct TField
    {
        const char16_t* Name;
        const char16_t* Type;
        uint8_t Length;
        uint8_t Decimals;
        const char16_t* Format;
    };
    static constexpr TField comparison[] = {
        {u"%MESPARAMLONG", u"C", 80, 0, u""},  {u"%MESPARAMSHORT", u"C", 80, 0, u""},
        {u"%LISTPARAMUNIT", u"C", 80, 0, u""}, {u"%LISTVALUE", u"N", 20, 4, u"D"},
        {u"%MESVALUE", u"N", 20, 4, u"D"},     {u"%MESPERCENT", u"N", 20, 2, u""},
        {u"%MESFACTOR", u"N", 20, 2, u""},     {u"%LISTVALUESENS", u"N", 20, 2, u""},
        {u"%SENSITIVITY", u"N", 20, 2, u""},   {u"%MESPARAMVALUE", u"N", 20, 2, u"D"},
        {u"%MESPARAMUNIT", u"C", 80, 0, u""},
    };
    for (const TField& field : comparison) {
        TWClass_FieldDef* added = fields.AddField(
            QString::fromUtf16(field.Name), QString::fromUtf16(field.Type), field.Decimals, field.Length);
        added->SetField_Fmt(QString::fromUtf16(field.Format));
    }
}

} // namespace TWMesdataInvidListReportsDetail

void TWClass_MesdataInvidList::CalcGReportColumn(TWClass_BorlexObject* borlexObject,
                                                 const TWClass_Table& dataTable, const QStringList* invidList,
                                                 IMesdataReportColumn& reportCol, int32_t defaultTrc,
                                                 double angleFactor, IMesdataReportCells& resultColumn)
{
    using namespace TWMesdataInvidListReportsDetail;
    const TWClass_TableStructure* structure = dataTable.ReadTableStructure();
    if (!borlexObject || !structure || structure->FieldDefs()->Count() == 0)
        return;
    int32_t language = defaultTrc;
    TSVO_TransOpts cellOptions;
    reportCol.PrepareTranslationParams(defaultTrc, language, cellOptions);
    cellOptions |= TSVO_TransOpt::to_GKtoSymbol;
    cellOptions |= TSVO_TransOpt::to_SymboltoGK;
    const bool rtfTitle = reportCol.UseRTFColumnTitle();
    TSVO_TransOpts titleOptions = cellOptions | TSVO_TransOpt::to_KeepEmptyFieldMacro;
    if (rtfTitle)
        titleOptions |= TSVO_TransOpt::to_AsRTF;
    reportCol.SetTranslatedTitle(rtfTitle ? reportCol.ColumnTitleRTF() : reportCol.ColumnTitle());
    const auto expandTitle = [&](const TWClass_Record& record, const TLTO_CalculatedLocTypeVars* variables,
                                 TSVO_TransOpts options) {
        reportCol.SetTranslatedTitle(borlexObject->TRANSLATE_RecordData(
            reportCol.TranslatedTitle(), language, &record, structure, variables, options));
    };

    const uint16_t tableType = structure->Description()->Tab_Type();
    const TWClass_Record* firstRecord = nullptr;
    if (IsLayerTableType(tableType) && !reportCol.IsReportStatistic()) {
        TSVO_LayerTexts texts;
        borlexObject->LAYERS_CalculateMacro(&dataTable, structure->Description()->Tab_Desc(), language, 0.0,
                                            0.0, true, cellOptions, reportCol.Text(), angleFactor, texts,
                                            nullptr);
        for (const TSVO_LayerText* text : texts) {
            const qsizetype cell = resultColumn.AddCell(text->TheText);
            if (!text->LayerRecord)
                continue;
            reportCol.CalculateCellDesignAndURL(cell, borlexObject, *structure, *text->LayerRecord);
            expandTitle(*text->LayerRecord, nullptr, titleOptions);
            if (!firstRecord)
                firstRecord = text->LayerRecord;
        }
    } else {
        const bool filters = tableType == TIDO_INVIDType::Filters;
        const bool samples = tableType == TIDO_INVIDType::Samples;
        const qsizetype begField = structure->FieldDefs()->FindFieldIndex(u"INVZBEG"_s);
        const qsizetype endField = structure->FieldDefs()->FindFieldIndex(u"INVZEND"_s);
        const int decimals = structure->FieldDefs()->GetDisplayDecimals(begField);
        const QString locationINVID = borlexObject->INVID_GetLocationINVID();
        for (int32_t r = 0; r < dataTable.RecordCount(); ++r) {
            const TWClass_Record& record = *dataTable.GetRecord(r);
            TLTO_CalculatedLocTypeVars variables;
            if (tableType == TIDO_INVIDType::Location) {
                if (invidList && !invidList->contains(locationINVID, Qt::CaseInsensitive))
                    continue;
            } else if (filters || samples) {
                if (invidList && !invidList->contains(record.GetValue(u"INVID"_s), Qt::CaseInsensitive))
                    continue;
                const double top = record.GetValueReal(begField);
                const double bottom = record.GetValueReal(endField);
                const double elevation = borlexObject->GENDATA_GetElevation();
                if (filters)
                    variables.SetFILInfo(top, bottom, elevation, angleFactor, decimals);
                else
                    variables.SetPRBInfo(top, bottom, elevation, angleFactor, decimals);
            }
            const QString text = borlexObject->TRANSLATE_RecordData(reportCol.Text(), language, &record,
                                                                    structure, &variables, cellOptions);
            const qsizetype cell = resultColumn.AddCell(text);
            reportCol.CalculateCellDesignAndURL(cell, borlexObject, *structure, record);
            expandTitle(record, &variables, titleOptions);
            if (!firstRecord)
                firstRecord = &record;
        }
    }
    if (firstRecord) {
        // Field macros the title still holds are removed.
        TSVO_TransOpts finalOptions = cellOptions;
        if (rtfTitle)
            finalOptions |= TSVO_TransOpt::to_AsRTF;
        expandTitle(*firstRecord, nullptr, finalOptions);
        reportCol.SetTitleTranslated(true);
    }
}

void TWClass_MesdataInvidList::CalcLV(const TMesdataSeriesSource& source,
                                      IMesdataListComparison& listComparison, TWClass_Table& resultTable)
{
    using namespace TWMesdataInvidListReportsDetail;
    if ((source.INVIDList.isEmpty() && !source.SourceSingleQuery) || listComparison.ListGroup().isEmpty() ||
        listComparison.Listname().isEmpty() || listComparison.ParamCount() == 0)
        return;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    if (source.SourceSingleQuery) {
        source.SourceSingleQuery->GetActFrameResult(source.ActFrameObjectType, source.ActFrameObjectID, *rows,
                                                    tsvo_DoInterpret, source.TableSelectionString,
                                                    source.PreSelection);
        source.SourceSingleQuery->AddActResultStructure(source.ActFrameObjectType, source.ActFrameObjectID,
                                                        resultTable);
    } else {
        MakeSummaryTable(source.BorlexObject, source.INVIDType, QString(), *rows,
                         tsvo_DoInterpret | tsvo_MakeLayerSelection, source.TableSelectionString,
                         source.PreSelection, source.DATTYPESList, source.INVIDList);
        AppendObjectFieldDefs(source.BorlexObject, source.INVIDType, resultTable);
    }
    if (rows->RecordCount() == 0)
        return;
    const TWClass_FieldDefs& rowFields = *rows->ReadTableStructure()->FieldDefs();
    TWClass_FieldDefs& resultFields = *resultTable.TableStructure()->FieldDefs();
    const QString prefix = listComparison.DataType() + u':';
    resultFields.AddTextFieldDef(prefix + u"SMPNAME"_s, 40, QString());
    const TWClass_FieldDef* sourceDate = rowFields.FindFieldDef(prefix + u"SMPDATE"_s);
    if (sourceDate && sourceDate->IsTimeStampField())
        resultFields.AddTimeStampFieldDef(prefix + u"SMPDATE"_s, QString());
    else
        resultFields.AddDateFieldDef(prefix + u"SMPDATE"_s, QString());
    resultFields.AddTextFieldDef(prefix + u"SMPTIME"_s, 5, QString());
    const qsizetype p = resultFields.Count();
    AddComparisonFields(resultFields);

    // The limits found in the list replace those of the parameters; a parameter the list has no
    // limit for keeps what it had (none while it is new).
    const qsizetype paramCount = listComparison.ParamCount();
    if (const TWClass_CompList* list =
            FindCompList(listComparison.DataType(), listComparison.ListGroup(), listComparison.Listname())) {
        const TWClass_CompListFields* limits = list->CompListFields();
        for (qsizetype f = 0; f < limits->Count(); ++f) {
            const TWClass_CompListField* limit = limits->ListField(f);
            const TWClass_FieldDef* limitField = limit ? limit->Field() : nullptr;
            if (!limitField)
                continue;
            for (qsizetype i = 0; i < paramCount; ++i) {
                if (listComparison.ParameterName(i) == prefix + limitField->Field_Name()) {
                    listComparison.SetListValue(i, limit->Value(), limitField->Field_Unit());
                    break;
                }
            }
        }
    }

    const TWClass_TableData* data = rows->TableData();
    for (qsizetype r = 0; r < data->RecordCount(); ++r) {
        const TWClass_Record& row = *data->Record(r);
        for (qsizetype i = 0; i < paramCount; ++i) {
            const QString name = listComparison.ParameterName(i);
            const qsizetype field = rowFields.FindFieldIndex(name);
            if (field < 0)
                continue;
            const QString text = row.GetValue(field);
            double raw = 0.0;
            if (text.isEmpty() || !Ext_TryStrToFloat(text, raw))
                continue;
            const double limit = listComparison.ListValue(i);
            const QString listUnit = listComparison.ListValueUnit(i);
            const bool hasLimit = limit != -1.0;
            const TWClass_FieldDef* parameter = FMesDescription->COMPLEX_FindGraphicParam(name);
            const double converted =
                parameter ? raw * GlobalMesUnits().GetFactor(parameter->Field_Unit(), listUnit) : raw;
            const double sensitivity = listComparison.Sensitivity(i);
            const bool exceeds = hasLimit && converted > sensitivity / 100.0 * limit;
            const bool shown = hasLimit ? (listComparison.ViewOptListParam(i) == lcmpAll || exceeds)
                                        : listComparison.ViewOptNILParam(i) == lcmpDisplayNILParam;
            if (!shown)
                continue;
            TWClass_Record& result = *resultTable.AppendRecord();
            result.AddValuesByName(row, rowFields);
            const int decimals = parameter ? parameter->GetDisplayDecimals() : 4;
            result.SetValue(p, parameter ? parameter->Field_Long() : name);
            result.SetValue(p + 1, parameter ? parameter->Field_Name() : name);
            result.SetValue(p + 2, listUnit);
            if (hasLimit)
                result.SetValue(p + 3, Ext_FloatToStrFixedDot(limit, decimals));
            if (converted != 0.0) {
                result.SetValue(p + 4, Ext_FloatToStrFixedDot(converted, decimals));
                result.SetValue(p + 9, Ext_FloatToStrFixedDot(raw, decimals));
            } else {
                result.SetValue(p + 4, text);
                result.SetValue(p + 9, text);
            }
            result.SetValue(p + 10, parameter ? parameter->Field_Unit() : QString());
            // A limit of 0 gives no ratio.
            if (hasLimit && converted > 0.0 && limit != 0.0) {
                result.SetValue(p + 5, Ext_FloatToStrFixedDot(converted * 100.0 / limit, 2));
                result.SetValue(p + 6, Ext_FloatToStrFixedDot(converted / limit, 2));
            }
            if (hasLimit) {
                result.SetValue(p + 7, Ext_FloatToStrFixedDot(sensitivity / 100.0 * limit, 2));
                result.SetValue(p + 8, Ext_FloatToStrFixedDot(sensitivity, 0));
            }
        }
    }
}

void TWClass_MesdataInvidList::CalcStatistic(TWClass_BorlexObject* borlexObject, uint16_t invidType,
                                             const QStringList& invidList, const QStringList& datTypesList,
                                             const TWClass_PreSelection* preSelection,
                                             const QString& tableSelectionString,
                                             IMesdataReportStatistic& repStat, TWClass_Table& resultTable)
{
    if (invidList.isEmpty() || !repStat.HasParams())
        return;
    AppendObjectFieldDefs(borlexObject, invidType, resultTable);
    const qsizetype start = repStat.PrepareStatisticFields(resultTable);
    const bool merge = repStat.MergeMethod();
    if (merge)
        repStat.ClearParameterRunTimeValues();
    std::unique_ptr<TWClass_Table> rows;
    for (const QString& invid : invidList) {
        rows = TW_Borlex::CreateRoot<TWClass_Table>();
        MakeSummaryTable(borlexObject, invidType, QString(), *rows, tsvo_MakeLayerSelection,
                         tableSelectionString, preSelection, datTypesList, QStringList{invid});
        if (!merge)
            repStat.ClearParameterRunTimeValues();
        if (rows->RecordCount() > 0) {
            repStat.PrepareStatParams(*rows->ReadTableStructure()->FieldDefs());
            repStat.AppendValuesFromTable(*rows);
        }
        if (!merge)
            repStat.WriteResults(resultTable, rows.get(), start,
                                 rows->RecordCount() > 0 ? rows->GetRecord(0) : nullptr);
    }
    if (merge)
        repStat.WriteResults(resultTable, rows.get(), start,
                             rows && rows->RecordCount() > 0 ? rows->GetRecord(0) : nullptr);
}

void TWClass_MesdataInvidList::CalcStammdatenStatistic(
    TWClass_BorlexObject* borlexObject, const TWClass_Table* dataTable,
    const TWClass_WQSingleQuery* sourceSingleQuery, TWQResultObjectType actFrameObjectType,
    const QString& actFrameObjectID, const QStringList* invidList, const TWClass_PreSelection* preSelection,
    const QString& tableSelectionString, IMesdataReportStatistic& repStat, TWClass_Table& resultTable)
{
    if (!repStat.HasParams() || (!sourceSingleQuery && !dataTable))
        return;
    auto source = TW_Borlex::CreateRoot<TWClass_Table>();
    if (sourceSingleQuery) {
        sourceSingleQuery->GetActFrameResult(actFrameObjectType, actFrameObjectID, *source,
                                             tsvo_DoInterpret | tsvo_AddEmptyMesDS, tableSelectionString,
                                             preSelection);
    } else {
        QStringList conditions;
        if (!tableSelectionString.isEmpty())
            conditions.append(tableSelectionString);
        if (preSelection)
            preSelection->AddSelectorsToList(conditions);
        TBorlexStringList invids;
        if (invidList) {
            for (const QString& invid : *invidList)
                invids.Add(invid);
        }
        source->PrepareDataForCalulation(*dataTable, invidList ? &invids : nullptr,
                                         borlexObject ? borlexObject->INVID_GetLocationINVID() : QString(),
                                         conditions.join(u'\n'));
    }
    repStat.ClearParameterRunTimeValues();
    repStat.PrepareStatParams(*source->ReadTableStructure()->FieldDefs());
    repStat.AppendValuesFromTable(*source);
    const TWClass_Record* master = source->RecordCount() > 0 ? source->GetRecord(0) : nullptr;
    if (sourceSingleQuery)
        sourceSingleQuery->AddActResultStructure(actFrameObjectType, actFrameObjectID, resultTable);
    else
        resultTable.TableStructure()->FieldDefs()->AppendFields(*source->ReadTableStructure()->FieldDefs(),
                                                                {});
    const qsizetype start = resultTable.TableStructure()->FieldDefs()->Count();
    repStat.AppendCalculatedFields(*resultTable.TableStructure()->FieldDefs());
    repStat.WriteResults(resultTable, source.get(), start, master);
}
