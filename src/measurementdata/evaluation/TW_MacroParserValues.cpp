// The evaluation passes of the macro parser: the values of the bound parameter references.
#include "measurementdata/evaluation/TW_MacroParser.h"

#include "foundation/text/Ext_Conditions.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/W3_TC.h"
#include "measurementdata/evaluation/TW_Macro.h"
#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "measurementdata/evaluation/TW_MacroParserHooks.h"
#include "measurementdata/evaluation/TW_Macros.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWMacroParserValuesDetail {

// The references of a kind that were bound to something that exists, in order.
std::vector<TWClass_MacroParameter*> BoundOfType(const TWClass_MacroParameters& references,
                                                 TMacroParameterType type)
{
    // The result holds bare pointers to parameters of `references`, so it is good only as long as
    // those live. Null entries and references marked missing are dropped here, which is why the
    // passes that loop over the result use each pointer unchecked.
    std::vector<TWClass_MacroParameter*> result;
    for (qsizetype i = 0; i < references.Count(); ++i) {
        TWClass_MacroParameter* reference = references.Parameter(i);
        if (reference && reference->ParameterType() == type &&
            reference->ParameterState() != mpast_ParameterMissing)
            result.push_back(reference);
    }
    return result;
}

QString StatisticName(TMacroStatisticType type)
{
    // Only the minimum and maximum need a name, because EvaluateTableStatistic asks for no other:
    // it counts records itself and leaves the remaining statistics empty.
    switch (type) {
    case mpstat_Min:
        return u"MIN"_s;
    case mpstat_Max:
        return u"MAX"_s;
    default:
        return QString();
    }
}

// The detection-limit factor of a B format: the number in its parentheses, 1 without one.
double DetectionLimitFactor(const TWClass_MacroParameter& reference)
{
    // A different format, or an argument that is not a number, gives 1, so the caller can multiply
    // without a check. The literal is returned on failure so that nothing depends on what a failed
    // conversion leaves in `factor`. With an argument of 0.5, EvaluateSubDataTypeStatistics turns
    // a stored -0.2 into 0.1.
    double factor = 1.0;
    if (reference.ParameterFormat() != mpfmt_CalcDetectionLimit ||
        !Ext_TryStrToFloat(reference.FormatArgument(), factor))
        return 1.0;
    return factor;
}

double PickStatistic(const TSummaryStatisticResults& results, TMacroStatisticType type)
{
    // Without a default branch, a compiler that warns about unhandled enumerators can point to a
    // statistic added later. mpstat_None ends in the final 0.0, but EvaluateSubDataTypeStatistics
    // skips such references before it gets here.
    switch (type) {
    case mpstat_Min:
        return results.Res_Min;
    case mpstat_Max:
        return results.Res_Max;
    case mpstat_Sum:
        return results.Res_Sum;
    case mpstat_Count:
        return results.Res_Count;
    case mpstat_Mean:
        return results.Res_Mean;
    case mpstat_StdDev:
        return results.Res_StdDev;
    case mpstat_Variance:
        return results.Res_Variance;
    case mpstat_VarianceCoeff:
        return results.Res_VarianceCoefficient;
    case mpstat_None:
        break;
    }
    return 0.0;
}

// The key=value items of a map function, keys in upper case.
QHash<QString, QString> MapFunctionArguments(const QString& name)
{
    QHash<QString, QString> arguments;
    // `F(Method=TransformCoord X=EAST)` gives METHOD with "TransformCoord" and X with "EAST";
    // values keep their case. Text without an opening parenthesis gives an empty hash, and without
    // a closing one everything after the opening is read. Spaces separate the items, so neither a
    // key nor a value can contain one.
    const qsizetype open = name.indexOf(u'(');
    if (open < 0)
        return arguments;
    const qsizetype close = name.indexOf(u')', open + 1);
    const QString inside = close < 0 ? name.mid(open + 1) : name.mid(open + 1, close - open - 1);
    for (const QString& part : inside.split(u' ', Qt::SkipEmptyParts)) {
        const QString item = part.trimmed();
        const qsizetype equal = item.indexOf(u'=');
        // An item needs at least one character before its equals sign: `=5` and a bare `X` are
        // dropped, while `X=` is kept with an empty value. Only the first equals sign splits, and
        // a repeated key keeps its last value.
        if (item.isEmpty() || equal <= 0)
            continue;
        arguments.insert(item.left(equal).toUpper(), item.mid(equal + 1));
    }
    return arguments;
}

// A whole number written as one, nothing else.
bool TryInteger(const QString& text, int32_t& value)
{
    // QString::toInt refuses decimals and numbers outside the int range, so "12.0" fails while "
    // 12 " passes after trimming. On failure `value` becomes 0, so callers must go by the return
    // value.
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace TWMacroParserValuesDetail

void TWClass_MacroParser::TakeRecordValue(TWClass_MacroParameter& reference,
                                          const TWClass_Record& record) const
{
    // A negative index means the reference has no field to read. It is then overwritten with an
    // empty value and a false flag, so nothing remains from a record evaluated earlier.
    bool belowDetectionLimit = false;
    const QString value = reference.ParameterIndex() < 0
                              ? QString()
                              : record.GetValue(reference.ParameterIndex(), belowDetectionLimit);
    reference.SetRecordValueFromValue(value, belowDetectionLimit);
}

void TWClass_MacroParser::EvaluateDataTypeParameters(const TWClass_Record& record, bool withStatistics)
{
    if (!MeasurementDescription)
        return;
    // `withStatistics` narrows the pass: when true, references without a statistic are skipped and
    // keep the value they had; when false, bound references are evaluated with or without a
    // statistic.
    TWClass_MacroParameters* references = ParameterReferences();
    for (qsizetype i = 0; i < references->Count(); ++i) {
        TWClass_MacroParameter* reference = references->Parameter(i);
        const TMacroParameterType type = reference->ParameterType();
        if ((type != mpaty_DataType && type != mpaty_RelatedDataType) ||
            reference->ParameterState() == mpast_ParameterMissing ||
            (withStatistics && reference->StatisticType() == mpstat_None))
            continue;
        if (type == mpaty_DataType) {
            // A statistic on an own field runs over the records that share this record's
            // investigation id; without a statistic the field is read from the record itself.
            if (reference->StatisticType() != mpstat_None)
                EvaluateTableStatistic(*reference, record, true);
            else
                TakeRecordValue(*reference, record);
        } else {
            // Cleared first, because the callback may be unset or return no table, and
            // EvaluateRelatedDataTypeParameter returns early when no record matches. Otherwise the
            // value of the previously evaluated record would show through.
            reference->SetRecordValueFromValue(QString(), false);
            const TWClass_Table* related =
                OnGetDataTypeData
                    ? OnGetDataTypeData(*this, DataTypeDescriptor(), reference->DataTypeDescriptor())
                    : nullptr;
            if (related)
                EvaluateRelatedDataTypeParameter(*reference, *related, record);
        }
        // Comes after the value is settled, also when it stayed empty, so the macros are given the
        // reference in its final state for this record.
        Macros()->SetValueInfo(*reference);
    }
    // Original values are refreshed for either setting of `withStatistics`.
    EvaluateOriginalValueParameters(record);
}

void TWClass_MacroParser::EvaluateRelatedDataTypeParameter(TWClass_MacroParameter& reference,
                                                           const TWClass_Table& relatedData,
                                                           const TWClass_Record& record) const
{
    // MeasurementDescription is used unchecked because EvaluateDataTypeParameters has already
    // returned when it is null. That caller has also cleared the reference, so each return below
    // that sets nothing means an empty value.
    const TWClass_MeasurementDataType* own =
        MeasurementDescription->DATATYPE_COMPLEX_FindDataType(DataTypeDescriptor());
    if (!own)
        return;
    const TWClass_TableData* records = relatedData.TableData();
    if (own->INFO_IsSubDatType()) {
        // A detail record reads its master record's fields.
        const TWClass_MeasurementDataType* parent = own->INFO_GetParentDataType();
        // A detail record can read only from its direct parent type; a reference to any other type
        // stays empty.
        if (!parent || parent->Descriptor().compare(reference.DataTypeDescriptor(), Qt::CaseInsensitive) != 0)
            return;
        const qsizetype parentField =
            relatedData.TableStructure()->FieldDefs()->FindFieldIndex(u"PARSMPID"_s);
        if (parentField < 0)
            return;
        const QString masterSample = record.GetValue(parentField);
        // Without this return, a detail record with no master would match the first master record
        // whose column 2 is empty as well.
        if (masterSample.isEmpty())
            return;
        for (qsizetype i = 0; i < records->RecordCount(); ++i) {
            const TWClass_Record* candidate = records->Record(i);
            // The master is identified by its column 2, compared exactly; the first match in table
            // order wins and ends the search.
            if (candidate->GetValue(2) == masterSample) {
                TakeRecordValue(reference, *candidate);
                return;
            }
        }
        return;
    }
    TWClass_Record* before = nullptr;
    TWClass_Record* exact = nullptr;
    TWClass_Record* after = nullptr;
    // For a type that is not a detail type, the related record is found by time: the stamp from
    // columns 4 and 5 and the investigation id in column 0 go in, and up to three candidates come
    // back. Each may stay null, so the choice below can end without a record.
    relatedData.FindBoundRecords(record.GetValueTimeStamp(4, 5), record.GetValue(0), before, exact, after);
    const QString relation = reference.TextAfter();
    const TWClass_Record* chosen = nullptr;
    // The text after the token selects the candidate, and no text means the same as `=SMPDATE`.
    // The inclusive relations prefer the exact record: if only `before` and `after` were found,
    // `<=SMPDATE` takes `before`, `>=SMPDATE` takes `after` and `=SMPDATE` leaves the value empty.
    // Unknown text chooses nothing.
    if (relation.isEmpty() || relation.compare(u"=SMPDATE"_s, Qt::CaseInsensitive) == 0)
        chosen = exact;
    else if (relation.compare(u"<SMPDATE"_s, Qt::CaseInsensitive) == 0)
        chosen = before;
    else if (relation.compare(u"<=SMPDATE"_s, Qt::CaseInsensitive) == 0)
        chosen = exact ? exact : before;
    else if (relation.compare(u">SMPDATE"_s, Qt::CaseInsensitive) == 0)
        chosen = after;
    else if (relation.compare(u">=SMPDATE"_s, Qt::CaseInsensitive) == 0)
        chosen = exact ? exact : after;
    if (chosen)
        TakeRecordValue(reference, *chosen);
}

void TWClass_MacroParser::EvaluateTableStatistic(TWClass_MacroParameter& reference,
                                                 const TWClass_Record& record, bool sameINVID) const
{
    using namespace TWMacroParserValuesDetail;
    const TWClass_Table* table = record.OwningTable();
    if (!table)
        return;
    const TRecordState state = record.RecordState();
    // A new or edited record is kept out of the minimum and maximum, so they describe the other
    // records: with 3 and 8 in those and 9 in the edited one, the maximum is 8. The test is by
    // pointer, so it works only if `record` is the very object its table holds. In other states
    // the record takes part.
    const TWClass_Record* leftOut = state == trst_update || state == trst_new ? &record : nullptr;
    const TWClass_TableData* data = table->TableData();
    // The record condition is the rule author's text; the investigation id is compared here
    // instead of being written into it, so no stored value becomes condition text.
    std::vector<TWClass_Record*> selected;
    const QString condition = reference.RecordCondition();
    if (condition.isEmpty()) {
        selected.reserve(static_cast<size_t>(data->RecordCount()));
        for (qsizetype i = 0; i < data->RecordCount(); ++i)
            selected.push_back(data->Record(i));
    } else {
        selected = data->SelectionRecords(table->TableStructure()->FieldDefs(), condition, u'_', u'%');
    }
    if (sameINVID) {
        const QString invid = record.GetValue(0);
        // Applied on top of the condition, so a record must pass both. If the condition selects
        // five records and three share the id, the count is "3". EvaluateRecordStructureParameters
        // passes false and so works across investigations.
        std::erase_if(selected,
                      [&invid](const TWClass_Record* candidate) { return candidate->GetValue(0) != invid; });
    }
    // Remains empty for statistics other than count, minimum and maximum, and that empty text then
    // replaces the reference's former value.
    QString value;
    const TMacroStatisticType statistic = reference.StatisticType();
    if (statistic == mpstat_Count) {
        value = QString::number(selected.size());
    } else if (statistic == mpstat_Min || statistic == mpstat_Max) {
        // CalculateStatisticMacro works on a whole table, so the selection is put into a temporary
        // one. The field definitions must be assigned before records are added and must match the
        // source table, because ParameterIndex addresses a field by its position.
        const auto temporary = TW_Borlex::CreateRoot<TWClass_Table>();
        temporary->TableStructure()->FieldDefs()->AssignClass(table->TableStructure()->FieldDefs());
        for (const TWClass_Record* candidate : selected) {
            if (candidate != leftOut)
                temporary->AddRecord(candidate);
        }
        value = temporary->CalculateStatisticMacro(reference.ParameterDef(), reference.ParameterIndex(),
                                                   StatisticName(statistic), QString(), nullptr);
    }
    reference.SetRecordValueFromValue(value, false);
}

void TWClass_MacroParser::EvaluateSubDataTypeStatistics(const TWClass_Record& record)
{
    using namespace TWMacroParserValuesDetail;
    for (TWClass_MacroParameter* reference : BoundOfType(*ParameterReferences(), mpaty_SubDataType)) {
        if (reference->StatisticType() == mpstat_None)
            continue;
        // Cleared first, so a missing callback or details table leaves the token empty. That
        // differs from the "0" set below when the table exists but offers no usable number.
        reference->SetRecordValueFromValue(QString(), false);
        const TWClass_Table* details = OnGetDataTypeData ? OnGetDataTypeData(*this, DataTypeDescriptor(),
                                                                             reference->DataTypeDescriptor())
                                                         : nullptr;
        if (details) {
            // Column 2 of the parent record, read as an integer, ties the details to their parent.
            QString condition = Ext_ParentSampleCondition(record.GetValueInt(2));
            // The parentheses keep an OR in the rule's own condition from reaching past the parent
            // restriction. Where AND binds tighter than OR, `A=1 OR B=2` without them would also
            // admit details of other parents that have B=2.
            if (!reference->RecordCondition().isEmpty())
                condition += u" AND ("_s + reference->RecordCondition() + u')';
            const std::vector<TWClass_Record*> selected = details->TableData()->SelectionRecords(
                details->TableStructure()->FieldDefs(), condition, u'_', u'%');
            const TWClass_FieldDef* fieldDef = reference->ParameterDef();
            const bool negativeAllowed = fieldDef && fieldDef->MesParamNegativeAllowed();
            const double factor = DetectionLimitFactor(*reference);
            TWD_ValueArray values;
            for (const TWClass_Record* detail : selected) {
                double number = 0.0;
                // Empty and non-numeric details are left out entirely, so they lower neither the
                // mean nor raise the count.
                if (!Ext_TryStrToFloat(detail->GetValue(reference->ParameterIndex()), number))
                    continue;
                // Where a parameter may not be negative, a negative number is either a no-data
                // marker, which is dropped, or a value stored with a minus sign, which enters as
                // its magnitude times the factor. With factor 0.5, the details "4", "" and "-2"
                // become 4 and 1: mean 2.5, count 2. The marker test must come first, or the
                // marker would be turned into a large or misleading measurement.
                if (number < 0 && !negativeAllowed) {
                    if (IsNoDataValue(number))
                        continue;
                    number = -number * factor;
                }
                values.push_back(number);
            }
            // CalcSummaryStatistics is called only with at least one number; for none, each
            // statistic reads "0".
            if (values.empty()) {
                reference->SetRecordValueFromString(u"0"_s);
            } else {
                TSummaryStatisticResults results;
                CalcSummaryStatistics(values, results);
                reference->SetRecordValueFromString(
                    Ext_FloatToStrGeneralDot(PickStatistic(results, reference->StatisticType())));
            }
        }
        Macros()->SetValueInfo(*reference);
    }
}

void TWClass_MacroParser::EvaluateRecordStructureParameters(const TWClass_Record& record)
{
    using namespace TWMacroParserValuesDetail;
    // Unlike the data-type pass, a statistic here covers the whole owning table, since false is
    // passed for the restriction to one investigation.
    for (TWClass_MacroParameter* reference : BoundOfType(*ParameterReferences(), mpaty_RecordStructure)) {
        if (reference->StatisticType() != mpstat_None)
            EvaluateTableStatistic(*reference, record, false);
        else
            TakeRecordValue(*reference, record);
        Macros()->SetValueInfo(*reference);
    }
    EvaluateOriginalValueParameters(record);
}

void TWClass_MacroParser::EvaluateOriginalValueParameters(const TWClass_Record& record)
{
    TWClass_Macros* macros = Macros();
    // Leaves before the callback is asked, so looking up the original record costs nothing when no
    // macro uses this format.
    if (!macros->HasMacroParametersFormat(mpfmt_OriginalValue))
        return;
    const TWClass_Record* original = OnGetOriginalRecord ? OnGetOriginalRecord(*this, record) : nullptr;
    // This walks the parameters of each macro instead of the shared reference list, because the
    // format is a property of the single parameter.
    for (qsizetype m = 0; m < macros->Count(); ++m) {
        const TWClass_MacroParameters* parameters = macros->Macro(m)->MacroParameters();
        for (qsizetype p = 0; p < parameters->Count(); ++p) {
            TWClass_MacroParameter* parameter = parameters->Parameter(p);
            if (parameter->ParameterFormat() != mpfmt_OriginalValue ||
                parameter->ParameterState() == mpast_ParameterMissing || parameter->ParameterIndex() < 0)
                continue;
            // The index bound for the current record is applied to the original one, so both must
            // have the same field order. Without an original, for instance because no callback is
            // set, the parameter is emptied instead of keeping an older value.
            if (original)
                TakeRecordValue(*parameter, *original);
            else
                parameter->SetRecordValueFromValue(QString(), false);
        }
    }
}

void TWClass_MacroParser::EvaluateObjectParameters(TWClass_BorlexObject& object, const QString& invid)
{
    using namespace TWMacroParserValuesDetail;
    for (TWClass_MacroParameter* reference : BoundOfType(*ParameterReferences(), mpaty_BorlexObject)) {
        // An unknown table, or no record for the investigation, leaves this empty value in place.
        reference->SetRecordValueFromValue(QString(), false);
        const TWClass_Table* table = object.TABLES_FindTable(reference->BorlexObjectTableName());
        if (table) {
            const TWClass_TableDescription* description = table->TableStructure()->Description();
            // A table of type 1 is read through the object by field name and needs no
            // investigation id. Other tables, and those without a description, are searched for
            // the record with `invid`.
            if (description && description->Tab_Type() == 1) {
                reference->SetRecordValueFromString(
                    object.GENDATA_GetFieldContent(reference->BorlexObjectFieldName()));
            } else if (const TWClass_Record* found = table->FindRecordByINVID(invid)) {
                TakeRecordValue(*reference, *found);
            }
        }
        Macros()->SetValueInfo(*reference);
    }
}

void TWClass_MacroParser::EvaluateDesignProfileParameters(TWClass_BorlexObject& object,
                                                          const TWClass_Record& record)
{
    using namespace TWMacroParserValuesDetail;
    const std::vector<TWClass_MacroParameter*> references =
        BoundOfType(*ParameterReferences(), mpaty_DesignProfile);
    // Without design-profile tokens the data sequences are not loaded at all.
    if (references.empty())
        return;
    {
        // The profiles are made from the object's data sequences, read here once and quietly.
        const TProgressSilenceScope silence;
        object.DATASEQ_CheckLoadData();
    }
    // The tokens of one profile share its table: it is made once for them.
    QString prepared;
    for (TWClass_MacroParameter* reference : references) {
        // Each check below that fails leaves this empty value: no profile name, no profile table,
        // an unknown column or no depth.
        reference->SetRecordValueFromValue(QString(), false);
        const QString name = reference->Parameter();
        // The name splits at its first colon into head and profile, and the column is what follows
        // the first underscore of the head. `P_GRAIN_SIZE:Main` gives profile "Main" and column
        // "GRAIN_SIZE"; a name without a colon has no profile and is not evaluated.
        const qsizetype colon = name.indexOf(u':');
        const QString profile = colon < 0 ? QString() : name.mid(colon + 1);
        if (!profile.isEmpty()) {
            // Only the last prepared profile is remembered, because the object holds a single
            // profile table. Tokens in the order Main, Main, Side, Main therefore prepare it three
            // times.
            if (profile != prepared) {
                object.DATASEQ_PrepareDesignProfileTable(profile);
                prepared = profile;
            }
            // Fetched after the preparation and anew for each token, since preparing another
            // profile may replace the table.
            const TWClass_Table* table = object.DesignProfile.get();
            const QString head = colon < 0 ? name : name.left(colon);
            const qsizetype underscore = head.indexOf(u'_');
            const QString column = underscore < 0 ? QString() : head.mid(underscore + 1);
            const TWClass_FieldDefs* fields = table ? table->TableStructure()->FieldDefs() : nullptr;
            // Both indexes become -1 when there is no table or no such field, so a single test
            // below covers these cases.
            const qsizetype depthField = fields ? fields->FindFieldIndex(u"DEPTH"_s) : -1;
            const qsizetype valueField = fields && !column.isEmpty() ? fields->FindFieldIndex(column) : -1;
            bool depthOK = false;
            const double depth = record.GetValueReal(reference->DepthFieldIndex(), depthOK);
            // A record without a depth reads no value: the profile is not read at depth 0 for it.
            if (depthField >= 0 && valueField >= 0 && depthOK &&
                !record.GetValueEmpty(reference->DepthFieldIndex())) {
                QString value;
                // AREA selects the area calculation; any other format, including none,
                // interpolates at the record's depth.
                if (reference->Format().compare(u"AREA"_s, Qt::CaseInsensitive) == 0)
                    object.DATASEQ_CalculateDesignProfileArea(depthField, valueField, value, depth);
                else
                    object.DATASEQ_CalculateDesignProfileInterpolate(depthField, valueField, value, depth);
                reference->SetRecordValueFromString(value);
            }
        }
        Macros()->SetValueInfo(*reference);
    }
}

void TWClass_MacroParser::EvaluateMapFunctionParameters(const TWClass_Record& record)
{
    using namespace TWMacroParserValuesDetail;
    for (TWClass_MacroParameter* reference : BoundOfType(*ParameterReferences(), mpaty_VEZOFunction)) {
        reference->SetRecordValueFromValue(QString(), false);
        // X, Y and EPSG name fields of the record that hold the coordinates and their source
        // system, whereas DestEPSG is itself the number of the target system. With `X=EAST` the
        // coordinate is thus read from the field EAST.
        const QHash<QString, QString> arguments = MapFunctionArguments(reference->Parameter());
        const qsizetype xField = record.FindFieldIndex(arguments.value(u"X"_s));
        const qsizetype yField = record.FindFieldIndex(arguments.value(u"Y"_s));
        const qsizetype epsgField = record.FindFieldIndex(arguments.value(u"EPSG"_s));
        double x = 0.0;
        double y = 0.0;
        int32_t source = 0;
        int32_t destination = 0;
        // Every part must be there and readable; a "DestEPSG" that is no whole number leaves the
        // token empty rather than stopping the other rules and formulas of the record.
        const bool complete =
            arguments.value(u"METHOD"_s).compare(u"TransformCoord"_s, Qt::CaseInsensitive) == 0 &&
            xField >= 0 && yField >= 0 && epsgField >= 0 && Ext_TryStrToFloat(record.GetValue(xField), x) &&
            Ext_TryStrToFloat(record.GetValue(yField), y) && TryInteger(record.GetValue(epsgField), source) &&
            TryInteger(arguments.value(u"DESTEPSG"_s), destination);
        double convertedX = 0.0;
        double convertedY = 0.0;
        // The left side must stay first: it stops the conversion from running with the zeros that
        // stand in for unread input. While no map has installed its conversion, the default
        // returns false and the token stays empty.
        if (complete && IMacroCoordinateConversion::Current().CoordConvert2D(source, destination, x, y,
                                                                             convertedX, convertedY)) {
            // One token yields one coordinate, so a rule that needs both uses two tokens. A
            // missing or different Result leaves the value empty even though the conversion
            // succeeded.
            const QString result = arguments.value(u"RESULT"_s);
            if (result.compare(u"X"_s, Qt::CaseInsensitive) == 0)
                reference->SetRecordValueFromString(Ext_FloatToStrGeneralDot(convertedX));
            else if (result.compare(u"Y"_s, Qt::CaseInsensitive) == 0)
                reference->SetRecordValueFromString(Ext_FloatToStrGeneralDot(convertedY));
        }
        Macros()->SetValueInfo(*reference);
    }
}

void TWClass_MacroParser::EvaluateMeanParameters(TWClass_Record& record)
{
    TWClass_MacroParameters* references = ParameterReferences();
    for (qsizetype i = 0; i < references->Count(); ++i) {
        TWClass_MacroParameter* reference = references->Parameter(i);
        // Selection is by format alone; neither the type nor a missing state excludes a reference,
        // as the type is only set to mpaty_Mean here.
        if (reference->ParameterFormat() != mpfmt_CalcMean)
            continue;
        reference->SetParameterType(mpaty_Mean);
        reference->SetRecordValueFromValue(QString(), false);
        double sum = 0.0;
        int count = 0;
        // The reference's text is a list separated by semicolons, and each part is calculated as a
        // formula of its own.
        for (const QString& part : reference->Parameter().split(u';', Qt::SkipEmptyParts)) {
            const QString text = FieldListToMacro(part.trimmed());
            if (text.isEmpty())
                continue;
            // Each part gets a fresh parser, so its formula and references do not mix with the
            // ones this loop is walking through. The settings must be copied before the formula is
            // initialized, so that it is parsed under the same ones.
            const auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
            CopySettingsTo(*parser);
            TWClass_CalcFormula* formula = parser->InitializeSingleFormula(text, true);
            parser->CalculateSingleFormula(*formula, record);
            double value = 0.0;
            // A part with an error, an empty result or a non-numeric one counts neither in the sum
            // nor in the divisor. Parts giving 2, nothing and 4 make 6 / 2 = 3, not 6 / 3 = 2.
            if (formula->CalculationError.isEmpty() && !formula->CalculationResult.isEmpty() &&
                Ext_TryStrToFloat(formula->CalculationResult, value)) {
                sum += value;
                ++count;
            }
        }
        // Guards the division; if no part gave a number, the mean stays empty rather than becoming
        // 0.
        if (count > 0)
            reference->SetRecordValueFromString(Ext_FloatToStrDot(sum / count));
        // The parameter type was changed in this pass, so the parsing info is passed on as well as
        // the value, unlike in the other passes.
        Macros()->SetParsingInfo(*reference);
        Macros()->SetValueInfo(*reference);
    }
}
