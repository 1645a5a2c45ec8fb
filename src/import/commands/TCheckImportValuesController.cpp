#include "import/commands/TCheckImportValuesController.h"

#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMESLoadOption.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QRegularExpression>
#include <QSet>

#include <variant>

using namespace Qt::StringLiterals;

namespace TCheckImportValuesControllerDetail {

constexpr uint16_t TextCheckMeasurements = 8566;
constexpr uint16_t TextNoCalculationSeries = 8568;
constexpr uint16_t TextMeasurementNotAtNode = 8597;
constexpr uint16_t TextUnknown = 2893;
constexpr uint16_t TextValuesModified = 10194;
constexpr uint16_t TextMeanUsed = 8560;
constexpr uint16_t TextNoInfluencingValues = 8592;
constexpr uint16_t TextGraphicNotFound = 10167;
constexpr uint16_t TextSeriesNotFound = 10168;
// Left in AutomationErrorValue: 4 when the graphic or series is not found, 5 when the series is
// found but cannot be used.
constexpr int32_t AutomationNotFound = 4;
constexpr int32_t AutomationNotUsable = 5;

// The field and the value of "FIELD=VALUE".
std::pair<QString, QString> SplitAction(const QString& pair)
{
    // The first equals sign splits, so "REM=a=b" gives the field "REM" and the value "a=b". The
    // field is trimmed, the value keeps its spaces, and a text without the sign is a field with an
    // empty value.
    const qsizetype equals = pair.indexOf(u'=');
    if (equals < 0)
        return {pair.trimmed(), QString()};
    return {pair.left(equals).trimmed(), pair.mid(equals + 1)};
}

// The first field of the table flagged by the test; empty without one.
QString EventField(const TWClass_Table& table, bool (TWClass_FieldDef::*flag)() const)
{
    // The flag is a pointer to a member function, so one loop serves the different event-field
    // tests. A table without a structure or field definitions gives an empty name, which callers
    // take as "do not write this field".
    const TWClass_FieldDefs* fields = table.ReadTableStructure() ? table.ReadTableStructure()->FieldDefs() : nullptr;
    for (qsizetype i = 0; fields && i < fields->Count(); ++i)
        if (const TWClass_FieldDef* field = fields->FieldDef(i); field && (field->*flag)())
            return field->Field_Name();
    return QString();
}

bool HasField(const TWClass_Table& table, const QString& name)
{
    // An empty name counts as missing, so an action without a field name is passed over by the
    // callers.
    const TWClass_FieldDefs* fields = table.ReadTableStructure() ? table.ReadTableStructure()->FieldDefs() : nullptr;
    return !name.isEmpty() && fields && fields->FindFieldIndex(name) >= 0;
}

[[noreturn]] void RaiseForAutomation(EBorlexError error, int32_t code)
{
    // The code is stored before the throw, so it is in place when the exception is caught.
    // ChooseSeries comes here in manual use too, not just under automation.
    AutomationState().AutomationErrorValue = code;
    throw error;
}

} // namespace TCheckImportValuesControllerDetail

using namespace TCheckImportValuesControllerDetail;

// The records waiting to be written for one data type. The descriptor is the key and is compared
// without regard to case; the table takes its field definitions from the table of the first record
// added.
struct TCheckImportValuesController::TTodo
{
    QString Descriptor;
    std::unique_ptr<TWClass_Table> Records;
};

TCheckImportValuesController::TCheckImportValuesController(const TCheckImportValuesNode& node)
    : FNode(node), FADCObjects(TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>())
{
    // An invalid node leaves the graphic list empty and its database untouched.
    if (!FNode.Valid())
        return;
    FADCObjects->PRJID = FNode.ProjectID;
    FADCObjects->INVID = FNode.INVID;
    FADCObjects->LinkType = FNode.LinkType;
    FNode.Database->DOCUMENTS_ReadDocumentsOfObject(*FADCObjects);
    const TWClass_DocumentItems* items = FADCObjects->DocumentItems();
    // The list holds plain pointers to items owned by FADCObjects, which must therefore outlive
    // it. A position in this list is the index that ChooseGraphic expects.
    for (qsizetype i = 0; items && i < items->Count(); ++i)
        if (TWClass_DocumentItem* item = items->Item(i); item && item->ADC_TYPE() == u"WGF"_s)
            FGraphicItems.push_back(item);
}

TCheckImportValuesController::~TCheckImportValuesController()
{
    // The handlers capture this object and must be gone before it is. Unbinding walks the series
    // of the loaded graphic, so it comes before the unloading.
    UnbindAll();
    if (FLastADCObj)
        FLastADCObj->UnLoadData();
}

QStringList TCheckImportValuesController::GraphicNames() const
{
    QStringList names;
    for (const TWClass_DocumentItem* item : FGraphicItems)
        names.append(item->ADC_NAME());
    return names;
}

void TCheckImportValuesController::ResetSeries()
{
    UnbindAll();
    FSeriesName.clear();
    FLinkedObjOK = false;
    FMessage.clear();
    FSourceProjectID.clear();
    FSourceName.clear();
    FSourceObject.clear();
    FSourceParam.clear();
    FInfluences.clear();
    FEventDataTypeDesc.clear();
    FEventParam.clear();
}

void TCheckImportValuesController::ChooseGraphic(int32_t index)
{
    // Choosing the same graphic again changes nothing: the prepared document and the chosen series
    // stay.
    if (index == FGraphicIndex)
        return;
    // Must run while FTimeLineSeries still points into the loaded graphic; after the unloading
    // below the handlers could no longer be reached.
    ResetSeries();
    FGraphic = nullptr;
    FTimeLineSeries = nullptr;
    FSeriesNames.clear();
    if (FLastADCObj)
        FLastADCObj->UnLoadData();
    FLastADCObj = nullptr;
    // Stored before the range test, so an index such as -1 simply leaves no graphic chosen.
    FGraphicIndex = index;
    if (index < 0 || index >= int32_t(FGraphicItems.size()))
        return;
    TWClass_DocumentItem& item = *FGraphicItems[size_t(index)];
    // Noted before the preparation, so the document is unloaded later even if preparing it throws.
    FLastADCObj = &item;
    // Prepared without the first calculation, because no handler is bound yet; Calculate starts it
    // once the series is chosen.
    FNode.Database->DOCUMENTS_ADCPrepare(item, TADC_PrepareOption::AdcPo_RaiseException |
                                                   TADC_PrepareOption::AdcPo_WithOutGraphicFirstCalc);
    // The document data is a variant. Another alternative, or an object that is no graphic, leaves
    // FGraphic null, and Calculate then does nothing.
    auto* content = std::get_if<std::unique_ptr<TW_Borlex>>(&item.ADC_PRDATA);
    FGraphic = content ? dynamic_cast<TWClass_Graphic*>(content->get()) : nullptr;
    if (!FGraphic)
        return;
    // The first time-line series collection of the graphic, depth-first.
    FGraphic->ProcessClass(TWClass_WDTimeLineSeries::StaticClass(), [this](TW_Borlex* found) {
        if (!FTimeLineSeries)
            FTimeLineSeries = static_cast<TWClass_WDTimeLineSeries*>(found);
    });
    if (FTimeLineSeries)
        FTimeLineSeries->SERIES_GetNamesByTypes({wdtlsRegression, wdtlsGenerator, wdtlsCheckedFixedLine},
                                                FSeriesNames);
}

TWClass_WDTimeLineSerie* TCheckImportValuesController::FindSerie(const QString& name) const
{
    if (!FTimeLineSeries)
        return nullptr;
    // The order decides when captions repeat across types: a regression wins over a generator, and
    // a generator over a checked fixed line. The types must match those listed in ChooseGraphic,
    // or a name offered there could not be found here.
    for (const TWDTimeLineSerieType type : {wdtlsRegression, wdtlsGenerator, wdtlsCheckedFixedLine})
        if (TWClass_WDTimeLineSerie* serie = FTimeLineSeries->SERIES_GetSerieByTypeAndCaption(type, name))
            return serie;
    return nullptr;
}

void TCheckImportValuesController::UnbindAll()
{
    // Goes through the whole collection instead of the chosen series, so it needs no record of
    // what was bound and can be called at any time, also without a graphic.
    for (qsizetype i = 0; FTimeLineSeries && i < FTimeLineSeries->Count(); ++i) {
        TWClass_WDTimeLineSerie* serie = FTimeLineSeries->Serie(i);
        if (!serie)
            continue;
        if (auto* regression = dynamic_cast<TWClass_WDTimeLineRegression*>(serie->Regression())) {
            regression->OnConfidenceCheck = nullptr;
            regression->OnMergedInfluencingParamValuesEvent = nullptr;
            regression->OnMissingInfluencingParamEvent = nullptr;
        }
        if (auto* generator = dynamic_cast<TWClass_WDTimeLineGenerator*>(serie->Generator()))
            generator->OnToleranceCheckEvent = nullptr;
        if (auto* checked = dynamic_cast<TWClass_WDTimeLineCheckedFixedLine*>(serie->CheckedFixedLine()))
            checked->OnValueCheckEvent = nullptr;
    }
}

void TCheckImportValuesController::ChooseSeries(const QString& name)
{
    // Comes before the test for an empty name, so an empty name serves to deselect the series.
    ResetSeries();
    if (name.isEmpty())
        return;
    TWClass_WDTimeLineSerie* serie = FindSerie(name);
    if (!serie)
        RaiseForAutomation(EBorlexError::CreateResFmt(TextSeriesNotFound, {TWVariant::FromString(name)}),
                           AutomationNotFound);
    // Set after the lookup, so an unknown name leaves no series chosen.
    FSeriesName = name;
    // One handler serves the three kinds of series; just the event it is bound to differs.
    const TValueCheckEvent valueCheck = [this](TValueCheckType type, int32_t smpid, const QString& desc,
                                               const QStringList& values) { ValueCheck(type, smpid, desc, values); };
    TWClass_TimeLineSourceLink* checked = nullptr;
    TWClass_TimeLineSourceLinks* influencing = nullptr;
    auto* regression = dynamic_cast<TWClass_WDTimeLineRegression*>(serie->Regression());
    auto* generator = dynamic_cast<TWClass_WDTimeLineGenerator*>(serie->Generator());
    auto* fixedLine = dynamic_cast<TWClass_WDTimeLineCheckedFixedLine*>(serie->CheckedFixedLine());
    // The series type and the class of its object must agree. If they do not, no branch is taken,
    // the checked source stays null and the error below is raised.
    if (serie->SerieType() == wdtlsRegression && regression) {
        checked = regression->RegressionMasterSource();
        influencing = regression->RegressionSources();
        regression->OnConfidenceCheck = valueCheck;
        regression->OnMergedInfluencingParamValuesEvent = [this](int32_t smpid, const QString& param, double mean,
                                                                 int32_t count) { Merged(smpid, param, mean, count); };
        regression->OnMissingInfluencingParamEvent = [this](int32_t smpid, const QString& param) {
            Missing(smpid, param);
        };
    } else if (serie->SerieType() == wdtlsGenerator && generator) {
        checked = generator->GeneratorMasterSource();
        influencing = generator->GeneratorSources();
        generator->OnToleranceCheckEvent = valueCheck;
    } else if (serie->SerieType() == wdtlsCheckedFixedLine && fixedLine) {
        // This kind has no influencing sources, so FInfluences stays empty.
        checked = fixedLine->TimeLineSourceLink();
        fixedLine->OnValueCheckEvent = valueCheck;
    }
    // Also reached when a series object exists but has no master source. Its handlers are bound by
    // then, hence the unbinding before the error.
    if (!checked) {
        UnbindAll();
        RaiseForAutomation(EBorlexError::CreateRes(TextNoCalculationSeries), AutomationNotUsable);
    }
    // An unresolved source leaves FLinkedObjOK false from the reset, with the source's own problem
    // text as the message or the general one when that is empty.
    if (!checked->CollectSourceObjectInfo()) {
        FMessage = checked->SourceObjectInfo ? checked->SourceObjectInfo->ProblemText : QString();
        if (FMessage.isEmpty())
            FMessage = LocalizedString(TextMeasurementNotAtNode);
    } else {
        const TSourceObjectInfo& info = *checked->SourceObjectInfo;
        // The data type is the one table prefix of the macros ("WAN:CL"), when there is only one.
        QSet<QString> prefixes;
        // "WAN:CL+WAN:BR" yields the single prefix "WAN", which becomes the data type. Two
        // different prefixes leave the type empty. ValueCheck and Write compare against this type
        // to tell an update from an insert.
        const QRegularExpression macro(u"([A-Za-z0-9_]{3}):"_s);
        for (auto match = macro.globalMatch(info.UsedParam); match.hasNext();)
            prefixes.insert(match.next().captured(1).toUpper());
        FEventDataTypeDesc = prefixes.size() == 1 ? *prefixes.cbegin() : QString();
        // The parameter is the text after the first colon, cut at a dollar sign: "WAN:CL$X" gives
        // "CL$X" and then "CL". Without a colon it is empty.
        const qsizetype colon = info.UsedParam.indexOf(u':');
        FEventParam = colon < 0 ? QString() : info.UsedParam.mid(colon + 1);
        if (const qsizetype dollar = FEventParam.indexOf(u'$'); dollar >= 0)
            FEventParam.truncate(dollar);
        // The source object has to be one of the node's own. If it is not, the source fields below
        // are filled all the same, so they can be shown beside the message.
        FLinkedObjOK = FNode.AllInvIDs.contains(info.INVID);
        if (!FLinkedObjOK)
            FMessage = LocalizedString(TextMeasurementNotAtNode);
        FSourceProjectID = info.PRJID;
        FSourceName = checked->GetUserClassName();
        FSourceObject = info.ObjName;
        FSourceParam = info.UsedParam;
    }
    for (qsizetype i = 0; influencing && i < influencing->Count(); ++i) {
        TWClass_TimeLineSourceLink* link = influencing->Link(i);
        if (!link)
            continue;
        // The row starts with the "unknown" texts, so a source that cannot be resolved still
        // appears in the list under its class name.
        TCheckImportInfluence row{link->GetUserClassName(), LocalizedString(TextUnknown), LocalizedString(TextUnknown)};
        if (link->CollectSourceObjectInfo()) {
            row.Object = link->SourceObjectInfo->ObjName;
            row.Parameter = link->SourceObjectInfo->UsedParam;
        }
        FInfluences.push_back(row);
    }
    // In manual use the problem stays in FMessage and the series remains chosen; under automation
    // it ends the run.
    if (FAutomation && !FLinkedObjOK)
        RaiseForAutomation(EBorlexError::CreateStr(FMessage), AutomationNotUsable);
}

void TCheckImportValuesController::Calculate()
{
    if (!FGraphic)
        return;
    // The parameter has to be in place before the calculation starts. A graphic without such a
    // parameter list is calculated all the same.
    if (auto* config = dynamic_cast<TWClass_GraphicExtConfig*>(
            FGraphic->GetChildObject(TWClass_Graphic::PropGraphicExtConfig)))
        if (auto* parameters = dynamic_cast<TWClass_StringList*>(config->GraphicExtParameters()))
            parameters->SetValue(u"RegressionEvents"_s, u"1"_s);
    // Emptied first, so repeated calculations do not pile up the same records and events.
    FTodoList.clear();
    FEvents.clear();
    // Binds the handlers anew. The name is passed as a copy because ChooseSeries takes a reference
    // and its reset clears FSeriesName, which would empty the argument before the lookup.
    ChooseSeries(QString(FSeriesName));
    // The bound handlers fill the two lists during this call; RunAutomation writes directly after
    // it and relies on that.
    FGraphic->CALC_Initialization();
}

void TCheckImportValuesController::ValueCheck(int32_t violationType, int32_t smpid, const QString& dataTypeDesc,
                                              const QStringList& values)
{
    TPJO_Database& database = *FNode.Database->WDODatabase();
    const TWClass_MeasurementDescription* description = database.MEASUREMENTS_Description();
    const TWClass_MeasurementDataType* target =
        description ? description->DATATYPE_ROOT_FindDataType(dataTypeDesc) : nullptr;
    const TWClass_MeasurementDataType* checkedType =
        description ? description->DATATYPE_ROOT_FindDataType(FEventDataTypeDesc) : nullptr;
    // An unknown target type drops the check entirely, with neither a record nor an event.
    if (!target)
        return;
    auto loaded = TW_Borlex::CreateRoot<TWClass_Table>();
    // With this option the list holds record ids. The second load further down passes an INVID
    // instead and therefore no such option.
    if (checkedType)
        database.MEASUREMENTS_LoadDataType(QStringList{QString::number(smpid)}, *checkedType, nullptr,
                                           TextCheckMeasurements, mlopt_LoadSMPIds, *loaded);
    // One id must give one record. An unknown checked type also ends here, as its table stays
    // empty.
    if (loaded->RecordCount() != 1)
        throw EBorlexError::CreateStr(u"internal Error: 5253/161012"_s);
    TWClass_Record& record = *loaded->GetRecord(0);
    // Changes the loaded copy; the database is not touched until Write. Actions for fields the
    // table lacks are skipped.
    if (dataTypeDesc.compare(FEventDataTypeDesc, Qt::CaseInsensitive) == 0) {
        for (const QString& pair : values) {
            const auto [field, value] = SplitAction(pair);
            if (HasField(*loaded, field))
                record.SetValue(field, value);
        }
        AddTodo(target->Descriptor(), record);
    } else if (HasField(*loaded, u"INVID"_s)) {
        const QString invid = record.GetValue(u"INVID"_s);
        auto targets = TW_Borlex::CreateRoot<TWClass_Table>();
        database.MEASUREMENTS_LoadDataType(QStringList{invid}, *target, nullptr, TextCheckMeasurements, {},
                                           *targets);
        // In the target table this field holds the id of the checked measurement. Without it no
        // earlier record can be recognised, and a new one is added.
        const QString recordIdField = EventField(*targets, &TWClass_FieldDef::IsEventField_RecordID);
        bool present = false;
        // Looks for a record that already carries this id and the wanted values, so a repeated run
        // after a write does not insert it twice. With the actions "A=1" and "B=2", a record
        // holding 1 and 3 clears the flag again and the search goes on.
        for (int32_t i = 0; !recordIdField.isEmpty() && !present && i < targets->RecordCount(); ++i) {
            const TWClass_Record& other = *targets->GetRecord(i);
            if (other.GetValue(recordIdField).trimmed() != QString::number(smpid))
                continue;
            present = true;
            for (const QString& pair : values) {
                const auto [field, value] = SplitAction(pair);
                if (HasField(*targets, field) && other.GetValue(field).compare(value, Qt::CaseInsensitive) != 0)
                    present = false;
            }
        }
        if (!present) {
            TWClass_Record& added = *targets->AppendRecord();
            // The time stamp goes in before the actions, so an action may replace it. INVID,
            // INVTYPE and the event fields follow after them and win over an action for the same
            // field.
            target->EDIT_SetRecordTimeStamp(added, Ext_NowDateTime());
            for (const QString& pair : values) {
                const auto [field, value] = SplitAction(pair);
                if (HasField(*targets, field))
                    added.SetValue(field, value);
            }
            added.SetValue(u"INVID"_s, invid);
            // INVTYPE is the eleventh to thirteenth character of the INVID: "0123456789ABCDEF"
            // gives "ABC".
            added.SetValue(u"INVTYPE"_s, invid.mid(10, 3));
            // These fields tie the new record to the checked measurement by type, parameter and
            // id. They are filled just where the target table flags such a field.
            if (const QString field = EventField(*targets, &TWClass_FieldDef::IsEventField_DatTypDesc); !field.isEmpty())
                added.SetValue(field, FEventDataTypeDesc);
            if (const QString field = EventField(*targets, &TWClass_FieldDef::IsEventField_Param); !field.isEmpty())
                added.SetValue(field, FEventParam);
            if (!recordIdField.isEmpty())
                added.SetValue(recordIdField, QString::number(smpid));
            AddTodo(target->Descriptor(), added);
        }
    }
    AddEvent(violationType == cvt_GoodVal ? TCheckImportEvent::Good : TCheckImportEvent::Alarm, smpid,
             LocalizedStringFmt(TextValuesModified, {TWVariant::FromString(values.join(u","_s))}));
}

void TCheckImportValuesController::Merged(int32_t smpid, const QString& sourceParam, double mean, int32_t count)
{
    // Tells that a mean of several values was used for an influencing parameter; it leaves nothing
    // to write.
    AddEvent(TCheckImportEvent::Info, smpid,
             LocalizedStringFmt(TextMeanUsed, {TWVariant::FromString(Ext_FloatToStrLocal(mean)),
                                               TWVariant::FromString(QString::number(count)),
                                               TWVariant::FromString(sourceParam)}));
}

void TCheckImportValuesController::Missing(int32_t smpid, const QString& paramName)
{
    AddEvent(TCheckImportEvent::Warning, smpid,
             LocalizedStringFmt(TextNoInfluencingValues, {TWVariant::FromString(paramName)}));
}

void TCheckImportValuesController::AddEvent(TCheckImportEvent::TKind kind, int32_t smpid, const QString& description)
{
    // The size is read before the entry is added, so numbering starts at 1 and the event after two
    // others gets 3. It restarts when Calculate clears the list.
    FEvents.push_back({kind, int32_t(FEvents.size()) + 1, smpid, description});
}

void TCheckImportValuesController::AddTodo(const QString& descriptor, const TWClass_Record& record)
{
    // One table per data type, since Write makes one batch from each. Later records join the table
    // set up for the first.
    for (const std::unique_ptr<TTodo>& todo : FTodoList) {
        if (todo->Descriptor.compare(descriptor, Qt::CaseInsensitive) == 0) {
            todo->Records->AddRecord(&record);
            return;
        }
    }
    auto todo = std::make_unique<TTodo>();
    todo->Descriptor = descriptor;
    todo->Records = TW_Borlex::CreateRoot<TWClass_Table>();
    // The field definitions are taken over before the record is added, so the new table already
    // has its columns by then.
    if (const TWClass_Table* source = record.OwningTable(); source && source->ReadTableStructure())
        todo->Records->TableStructure()->FieldDefs()->AssignClass(source->ReadTableStructure()->FieldDefs());
    todo->Records->AddRecord(&record);
    FTodoList.push_back(std::move(todo));
}

int32_t TCheckImportValuesController::TodoCount() const
{
    // Counts records, not data types: tables with three and one records give 4.
    int32_t count = 0;
    for (const std::unique_ptr<TTodo>& todo : FTodoList)
        count += todo->Records->RecordCount();
    return count;
}

QStringList TCheckImportValuesController::TodoDataTypes() const
{
    QStringList list;
    for (const std::unique_ptr<TTodo>& todo : FTodoList)
        list.append(todo->Descriptor);
    return list;
}

const TWClass_Table* TCheckImportValuesController::TodoTable(const QString& descriptor) const
{
    for (const std::unique_ptr<TTodo>& todo : FTodoList)
        if (todo->Descriptor.compare(descriptor, Qt::CaseInsensitive) == 0)
            return todo->Records.get();
    return nullptr;
}

void TCheckImportValuesController::Write()
{
    TPJO_Database& database = *FNode.Database->WDODatabase();
    const TWClass_MeasurementDescription* description = database.MEASUREMENTS_Description();
    std::vector<TPJO_Database::TMESRecordActionBatch> batches;
    for (const std::unique_ptr<TTodo>& todo : FTodoList) {
        const TWClass_MeasurementDataType* type =
            description ? description->DATATYPE_ROOT_FindDataType(todo->Descriptor) : nullptr;
        // A type the description does not know gets no batch.
        if (!type)
            continue;
        TPJO_Database::TMESRecordActionBatch batch;
        batch.DataType = type;
        batch.Records = todo->Records.get();
        // The same comparison as in ValueCheck. Records of the checked type exist already, so they
        // are updated under their SMPID; records of other types were made here and are inserted
        // with a new one.
        if (todo->Descriptor.compare(FEventDataTypeDesc, Qt::CaseInsensitive) == 0) {
            batch.Options = TMESSaveOptions(msop_KeepSMPID) | msop_WithOutMESREGUpdate;
            batch.Action = tecmd_update;
        } else {
            batch.Options = msop_NewSMPID;
            batch.Action = tecmd_insert;
        }
        batches.push_back(batch);
    }
    database.MEASUREMENTS_RecordAction(batches);
}

void TCheckImportValuesController::RunAutomation(const QString& parameters)
{
    // Makes ChooseSeries raise an unusable source as an error instead of leaving a message. It
    // must be set before the series is chosen.
    FAutomation = true;
    TExtMemIniFile ini;
    ini.SetStringsFromString(parameters);
    // Both names come from the section "Regression"; a missing entry reads as empty and normally
    // fails the lookups below.
    const QString layout = ini.ReadString(u"Regression"_s, u"LAYOUT"_s, QString());
    const QString seriesName = ini.ReadString(u"Regression"_s, u"SeriesName"_s, QString());
    // The names are in the order of FGraphicItems, so the position serves as the graphic's index.
    // Of several graphics with the same name the first is taken.
    const int32_t index = int32_t(GraphicNames().indexOf(layout));
    if (index < 0)
        RaiseForAutomation(EBorlexError::CreateResFmt(TextGraphicNotFound, {TWVariant::FromString(layout)}),
                           AutomationNotFound);
    ChooseGraphic(index);
    // Also covers a graphic without a series collection, whose name list is empty.
    if (!FSeriesNames.contains(seriesName))
        RaiseForAutomation(EBorlexError::CreateResFmt(TextSeriesNotFound, {TWVariant::FromString(seriesName)}),
                           AutomationNotFound);
    ChooseSeries(seriesName);
    // Calculate chooses the series again itself; the call before it brings out an unusable source
    // before the graphic is touched. The results are then written without a further question.
    Calculate();
    Write();
}
