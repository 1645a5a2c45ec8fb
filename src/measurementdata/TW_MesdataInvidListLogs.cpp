// Borehole-log curves of measured parameters against depth, and the measurement macros of the
// variable texts of the logs.
#include "measurementdata/TW_MesdataInvidList.h"

#include "foundation/formats/TBorlexRTF.h"
#include "foundation/text/Ext_Conditions.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "measurementdata/TIDO_Linker.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace TWMesdataInvidListLogsDetail {

// Turns measured values into curve points of depth, value, label and angle, and replaces the $...$
// macros of a text by values. MakeQuerySondi takes its rows from a query result and MakeMesSondi
// from the linked data of each INVID; both drop depths that the object's selection refuses, append
// through AddPoint and sort the destination by depth at the end. MakeGrfText works apart from
// them: it finds the tokens in plain or RTF text, and for each one reads a given table or loads
// the data type on demand through LoadDataGraphic.
constexpr int IntervalDecimals = 4;
// The depth of a point that stands for an interval of no height, just above or below its depth.
constexpr double ZeroHeightShift = 0.0001;

bool PassesDepthTest(const TWClass_BorlexObject* borlexObject, const TWClass_PreSelection* preSelection,
                     double depth)
{
    // The depth selection is evaluated by the object, so without an object every depth passes.
    return !borlexObject || borlexObject->LAYERS_CheckDepthSelection(preSelection, depth);
}

// The label of a row: the macro against the row interpreted for output.
QString RowLabel(TWClass_BorlexObject* borlexObject, const QString& labelMacro, const TWClass_Record& row,
                 const TWClass_Table& rows)
{
    if (!borlexObject || labelMacro.isEmpty())
        return QString();
    // The interpretation changes the record it is called on, so it runs on a copy and the row
    // keeps the values that go into the curve point.
    auto copy = TW_Borlex::CreateRoot<TWClass_Record>();
    copy->AssignValues(row);
    copy->MakeInterpretation(*rows.ReadTableStructure()->FieldDefs(), tsvo_DoInterpret);
    return borlexObject->TRANSLATE_RecordData(labelMacro, 0, copy.get(), rows.ReadTableStructure(),
                                              TSVO_TransOpt::to_UseChar13);
}

// All four columns are stored as texts. An empty value is allowed: MakeMesSondi uses such points
// to mark the top of a step.
void AddPoint(TWClass_Table& destination, const QString& depth, const QString& value, const QString& label,
              const QString& angle)
{
    TWClass_Record& point = *destination.AppendRecord();
    point.SetValue(0, depth);
    point.SetValue(1, value);
    point.SetValue(2, label);
    point.SetValue(3, angle);
}

bool LastPointAt(const TWClass_Table& destination, double depth)
{
    // This looks at the point appended last, not at the deepest one, so it is meaningful only
    // while points are being added and before the table is sorted. The depths are compared
    // exactly.
    const int32_t count = destination.RecordCount();
    return count > 0 && destination.GetRecord(count - 1)->GetValueReal(0) == depth;
}

// The source of a measurement macro in front of its data type: "LOC", "FIL[n]" or "SMP[n]".
struct TMacroSource
{
    // False only when a source was written in front of the data type but has none of the known
    // forms.
    bool Valid = true;
    // False when the macro names no source; MakeGrfText then uses the INVID it was called with.
    bool Given = false;
    // 0 the location itself, else the table type of the data-source position.
    uint16_t TableType = 0;
    // The number in the brackets; 0 for the location, and also when the digits do not fit into an
    // int.
    int32_t Position = 0;
};

// Ignores case: "SMP[2]" gives table type 9 and position 2, "fil[1]" gives 8 and 1, "loc" keeps 0
// and 0, and "SMP2" comes back with Valid false.
TMacroSource ParseMacroSource(const QString& source)
{
    TMacroSource parsed;
    parsed.Given = true;
    if (source.compare(u"LOC"_s, Qt::CaseInsensitive) == 0)
        return parsed;
    // Static, so the expression is built once; the anchors refuse any text before or after the
    // form.
    static const QRegularExpression positioned(u"^(FIL|SMP)\\[(\\d+)\\]$"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = positioned.match(source);
    if (!match.hasMatch()) {
        parsed.Valid = false;
        return parsed;
    }
    parsed.TableType = match.captured(1).compare(u"FIL"_s, Qt::CaseInsensitive) == 0 ? 8 : 9;
    parsed.Position = match.captured(2).toInt();
    return parsed;
}

} // namespace TWMesdataInvidListLogsDetail

// Depth and value are found by field name in the result rows of the frame object, one point per
// row that passes the depth test. Without a query, rows or one of the two fields, neither points
// nor legend texts are made.
void TWClass_MesdataInvidList::MakeQuerySondi(
    TWClass_BorlexObject* borlexObject, const TWClass_WQSingleQuery* sourceSingleQuery,
    TWQResultObjectType actFrameObjectType, const QString& actFrameObjectID, const QString& mesParamName,
    const QString& depthFieldName, const QString& optionalLabelMacro,
    TSV_DataSequenceSource dataSequenceSource, const TWClass_PreSelection* preSelection,
    IMesdataLegendMacros* legendMacros, TWClass_Table& destTable)
{
    using namespace TWMesdataInvidListLogsDetail;
    Q_UNUSED(dataSequenceSource);
    if (!sourceSingleQuery)
        return;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    sourceSingleQuery->GetActFrameResult(actFrameObjectType, actFrameObjectID, *rows, tsvo_DoInterpret,
                                         QString(), preSelection);
    const TWClass_FieldDefs& fields = *rows->ReadTableStructure()->FieldDefs();
    const qsizetype depthField = fields.FindFieldIndex(depthFieldName);
    const qsizetype valueField = fields.FindFieldIndex(mesParamName);
    if (rows->RecordCount() == 0 || depthField < 0 || valueField < 0)
        return;
    for (int32_t r = 0; r < rows->RecordCount(); ++r) {
        const TWClass_Record& row = *rows->GetRecord(r);
        // The number is used only for the test; the point takes over the depth text of the row
        // unchanged.
        if (!PassesDepthTest(borlexObject, preSelection, row.GetValueReal(depthField)))
            continue;
        AddPoint(destTable, row.GetValue(depthField), row.GetValue(valueField),
                 RowLabel(borlexObject, optionalLabelMacro, row, *rows), QString());
    }
    // The whole table is sorted, including points it already held before this call.
    destTable.SortByField(0, u'N');
    // The parameter name is wrapped into a macro, "CA" becoming "$CA$". INVID, INVID type and data
    // types can stay empty because there is at least one row to expand the legend against.
    PrepareLegendMacros(borlexObject, sourceSingleQuery, *rows, legendMacros, nullptr,
                        u'$' + mesParamName + u'$', QString(), preSelection, {}, QString(), 0);
}

// There are two ways to get points. Rows that carry their own depth, from the object or from
// offsets along a sample, give one point each. Otherwise an INVID stands for one depth interval
// and contributes a single value, placed according to punktDarstellung.
void TWClass_MesdataInvidList::MakeMesSondi(TWClass_BorlexObject* borlexObject, const QString& mesParamName,
                                            const QString& optionalZEndFieldName, const QString& angleParam,
                                            const QString& optionalLabelMacro,
                                            TSV_DataSequenceSource dataSequenceSource,
                                            const QStringList& invidList, const QStringList& datTypesList,
                                            const TWClass_PreSelection* preSelection,
                                            int32_t punktDarstellung, TWClass_Table& destTable)
{
    using namespace TWMesdataInvidListLogsDetail;
    if (invidList.isEmpty())
        return;
    uint16_t invidType = 0;
    // Sources other than these three leave the destination untouched.
    switch (dataSequenceSource) {
    case dsqsource_MESSamples:
        invidType = TIDO_INVIDType::Samples;
        break;
    case dsqsource_MESFilters:
        invidType = TIDO_INVIDType::Filters;
        break;
    case dsqsource_MESObject:
        invidType = TIDO_INVIDType::Location;
        break;
    default:
        return;
    }
    // Structure and linker are prepared once and serve all INVIDs, so the field indexes looked up
    // below hold for each of their tables.
    auto layout = TW_Borlex::CreateRoot<TWClass_Table>();
    TIDO_Linker linker;
    if (!PrepareSummaryTableStructure(borlexObject, invidType, *layout, linker, {}, datTypesList))
        return;
    const TWClass_FieldDefs& fields = *layout->ReadTableStructure()->FieldDefs();
    const bool objectSource = dataSequenceSource == dsqsource_MESObject;
    const qsizetype begField = fields.FindFieldIndex(u"INVZBEG"_s);
    const qsizetype endField =
        fields.FindFieldIndex(optionalZEndFieldName.isEmpty() ? u"INVZEND"_s : optionalZEndFieldName);
    const qsizetype valueField = fields.FindFieldIndex(mesParamName);
    // The angle is optional: a missing name or an unknown field gives a negative index, and
    // angleOf then returns an empty text.
    const qsizetype angleField = angleParam.isEmpty() ? -1 : fields.FindFieldIndex(angleParam);
    // For object data with the data types W01 and W02 the depth field is "W01:DEPTH", as only the
    // first one counts; without data types it is "DEPTH". Samples and filters use the combined
    // field of interval begin and offset.
    const QString depthName = !objectSource            ? u"___:%BEG+OFF"_s
                              : datTypesList.isEmpty() ? u"DEPTH"_s
                                                       : datTypesList.first() + u":DEPTH"_s;
    const qsizetype depthField = fields.FindFieldIndex(depthName);
    // Object data needs value and depth. Samples and filters need both interval ends and the
    // value, and the depth field only if the linker works with offsets.
    if (objectSource
            ? (valueField < 0 || depthField < 0)
            : (begField < 0 || endField < 0 || valueField < 0 || (linker.LinkOffsets && depthField < 0)))
        return;
    const auto angleOf = [&](const TWClass_Record& row) {
        return angleField >= 0 ? row.GetValue(angleField) : QString();
    };
    for (const QString& invid : invidList) {
        // Each INVID gets a fresh table, so that the search for the latest value below sees no
        // rows of another INVID.
        auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
        rows->TableStructure()->AssignClass(layout->ReadTableStructure());
        LinkInvidWithObjectData(borlexObject, linker, QString(), *rows, {}, preSelection, invid);
        if (rows->RecordCount() == 0)
            continue;
        if (linker.LinkOffsets || objectSource) {
            for (int32_t r = 0; r < rows->RecordCount(); ++r) {
                const TWClass_Record& row = *rows->GetRecord(r);
                if (PassesDepthTest(borlexObject, preSelection, row.GetValueReal(depthField)))
                    AddPoint(destTable, row.GetValue(depthField), row.GetValue(valueField),
                             RowLabel(borlexObject, optionalLabelMacro, row, *rows), angleOf(row));
            }
            continue;
        }
        // The latest value of the interval: the last row with one, else the first row.
        const TWClass_Record* chosen = rows->GetRecord(0);
        // With the values "3", "5" and an empty one, the second row is chosen. If all are empty,
        // the first row stays chosen and the interval still gets its point, with an empty value.
        for (int32_t r = rows->RecordCount() - 1; r >= 0; --r) {
            if (!rows->GetRecord(r)->GetValue(valueField).isEmpty()) {
                chosen = rows->GetRecord(r);
                break;
            }
        }
        const TWClass_Record& row = *chosen;
        const double top = row.GetValueReal(begField);
        const double bottom = row.GetValueReal(endField);
        const QString value = row.GetValue(valueField);
        const QString label = RowLabel(borlexObject, optionalLabelMacro, row, *rows);
        if (top != bottom) {
            if (punktDarstellung == 1) {
                // An interval from 2 to 5 gives a point at 3.5, and only this middle has to pass
                // the depth test.
                const double middle = top + (bottom - top) / 2.0;
                if (PassesDepthTest(borlexObject, preSelection, middle))
                    AddPoint(destTable, Ext_FloatToStrFixedDot(middle, IntervalDecimals), value, label,
                             angleOf(row));
            } else if (punktDarstellung == 2) {
                if (PassesDepthTest(borlexObject, preSelection, top))
                    AddPoint(destTable, Ext_FloatToStrFixedDot(top, IntervalDecimals), value, label,
                             angleOf(row));
            } else if (PassesDepthTest(borlexObject, preSelection, bottom)) {
                // A step is an empty point at the top and the value at the bottom. Intervals 2 to
                // 5 with value 7 and 5 to 8 with value 9 give (2, empty), (5, 7), (8, 9): the
                // second top is left out because the last point is already at 5. Only the bottom
                // is tested against the selection.
                if (!LastPointAt(destTable, top))
                    AddPoint(destTable, row.GetValue(begField), QString(), QString(), QString());
                AddPoint(destTable, row.GetValue(endField), value, label, angleOf(row));
            }
        } else if (PassesDepthTest(borlexObject, preSelection, bottom)) {
            // At depth 0 a point shifted upwards would have a negative depth, so one point at
            // 0.0001 stands for the interval. Four decimals are just enough to keep that shift.
            if (bottom == 0.0) {
                AddPoint(destTable, Ext_FloatToStrFixedDot(ZeroHeightShift, IntervalDecimals), value, label,
                         angleOf(row));
            } else {
                // A measurement at depth 3 gives an empty point at 2.9999 and the value at 3; the
                // empty one is left out when the last point is already at 3. punktDarstellung
                // plays no part for intervals without height.
                if (!LastPointAt(destTable, top))
                    AddPoint(destTable, Ext_FloatToStrGeneralDot(top - ZeroHeightShift), QString(), QString(),
                             QString());
                AddPoint(destTable, row.GetValue(endField), value, label, angleOf(row));
            }
        }
    }
    // Sorting has to wait until all INVIDs are done, because LastPointAt depends on the order in
    // which points were added.
    destTable.SortByField(0, u'N');
}

// The text is changed in place. Both the RTF and the plain loop pass each token, with its two
// dollar signs, to the expand lambda and differ only in how they search and replace.
void TWClass_MesdataInvidList::MakeGrfText(TWClass_BorlexObject* borlexObject,
                                           const TWClass_Table* optionalDataTable,
                                           const QString& databaseName, const QString& invid, bool asRTF,
                                           int32_t translateLanguage, QString& macro)
{
    using namespace TWMesdataInvidListLogsDetail;
    if (macro.isEmpty())
        return;
    // The value of one token; false when it does not expand.
    const auto expand = [&](const QString& token, QString& result) {
        TMacroTokenParts parts;
        if (!Ext_ParseMacroToken(token, parts) || parts.Name.isEmpty())
            return false;
        // Stays empty when the token is understood but no value is found, which is a different
        // result from returning false.
        QString value;
        QString function;
        QString argument;
        if (optionalDataTable) {
            // With a table given, the name is taken directly as one of its fields and only
            // aggregate functions are accepted; sources, data types and units are not looked at.
            if (!Ext_ParseAggregateCall(parts.Unit, function, argument))
                return false;
            const TWClass_FieldDefs& fields = *optionalDataTable->ReadTableStructure()->FieldDefs();
            const qsizetype field = fields.FindFieldIndex(parts.Name);
            if (field < 0)
                return false;
            value = optionalDataTable->CalculateStatisticMacro(fields.FieldDef(field), field, function,
                                                               argument, nullptr);
        } else {
            QString name = parts.Name;
            TMacroSource source;
            // "SMP[2].W01:CA" is split at the first dot into the source SMP[2] and "W01:CA", and
            // then at the colon into data type W01 and parameter CA. Without a colon both names
            // stay empty and the token is kept.
            const qsizetype dot = name.indexOf(u'.');
            if (dot >= 0) {
                source = ParseMacroSource(name.left(dot));
                name = name.mid(dot + 1);
            }
            const qsizetype colon = name.indexOf(u':');
            const QString dataTypeName = colon < 0 ? QString() : name.left(colon).toUpper();
            const QString parameterName = colon < 0 ? QString() : name.mid(colon + 1).toUpper();
            if (dataTypeName.isEmpty() || parameterName.isEmpty())
                return false;
            const TWClass_MeasurementDataType* dataType =
                FMesDescription->DATATYPE_ROOT_FindDataType(dataTypeName);
            // A parameter can be found only through its data type, so a non-null parameter also
            // means that dataType may be dereferenced further down.
            const TWClass_FieldDef* parameter =
                dataType ? dataType->MESPARAM_DATTYPE_FindFieldDef(parameterName) : nullptr;
            // A unit comes from the parameter's definition alone, so nothing is loaded and the
            // source in front has no influence.
            if (parts.Unit.startsWith(u'~')) {
                if (!parameter)
                    return false;
                const TWClass_GUnitSystem* units = UnitConversionSystem();
                const QString unit = parameter->Field_Unit();
                // Without a unit system the unit is written as the field defines it.
                if (parts.Unit.compare(u"~US"_s, Qt::CaseInsensitive) == 0)
                    value = units ? units->GetUnitSymbolShortname(unit, translateLanguage) : unit;
                else if (parts.Unit.compare(u"~UL"_s, Qt::CaseInsensitive) == 0)
                    value = units ? units->GetUnitSymbolLongname(unit, translateLanguage) : unit;
            } else {
                if (!Ext_ParseAggregateCall(parts.Unit, function, argument) || !source.Valid || !parameter)
                    return false;
                // "SMP[2]" asks the object for the INVID at position 2 and "LOC" for that of the
                // location. A macro without source uses the INVID passed in, or the location if
                // that is empty. Where an object is needed but missing, the INVID stays empty and
                // so does the value.
                QString sourceINVID = invid;
                if (source.Given && source.TableType != 0)
                    sourceINVID = borlexObject ? borlexObject->INVID_GetINVIDByDataSourcePosition(
                                                     source.TableType, source.Position)
                                               : QString();
                else if (source.Given || sourceINVID.isEmpty())
                    sourceINVID = borlexObject ? borlexObject->INVID_GetLocationINVID() : QString();
                if (!sourceINVID.isEmpty()) {
                    // Data that is already loaded is not fetched again. The result needs no check,
                    // because after a cancelled load FindLoadedMesdataDataType finds nothing and
                    // the value stays empty.
                    LoadDataGraphic(databaseName, sourceINVID, QString(), {}, dataType->Descriptor());
                    // There may be no entry, for example when the INVID is too short to name a
                    // project or the database name is unknown.
                    const TWClass_MesdataData* entry = GetInvidMesdataData(sourceINVID);
                    const TWClass_MesdataDataType* loaded =
                        entry ? entry->MesdataDataTypes()->FindLoadedMesdataDataType(dataType->Descriptor())
                              : nullptr;
                    if (loaded) {
                        const TWClass_Table& table = *loaded->LoadedDataTypeTable;
                        const TWClass_FieldDefs& fields = *table.ReadTableStructure()->FieldDefs();
                        const qsizetype field = fields.FindFieldIndex(parameterName);
                        if (field >= 0)
                            value = table.CalculateStatisticMacro(fields.FieldDef(field), field, function,
                                                                  argument, nullptr);
                    }
                }
            }
        }
        // An empty value also drops the prefix and format, so the token vanishes from the text; a
        // token for which false was returned stays visible.
        result = value.isEmpty() ? QString() : parts.Prefix + value + parts.Format;
        return true;
    };

    if (asRTF) {
        TBorlexRTF rtf;
        rtf.SetRTFString(macro);
        int position = 0;
        while (true) {
            const int start = rtf.FindText(u"$"_s, position, stMatchCase);
            if (start < 0)
                break;
            const int end = rtf.FindText(u"$"_s, start + 1, stMatchCase);
            // A dollar sign without a partner ends the search, and the rest of the text stays as
            // it is.
            if (end < 0)
                break;
            const QString token = rtf.GetTextRange(start, end + 1);
            QString result;
            if (expand(token, result)) {
                // The search is limited to the token's own length from start, so an equal token
                // later in the text is left for its own turn.
                rtf.ReplaceText(token, result, stMatchCase, int(token.size()), start);
                position = start + int(result.size());
            } else {
                // The search goes on behind the closing dollar sign, which therefore cannot open
                // the next token.
                position = end + 1;
            }
        }
        macro = rtf.RTFString();
        return;
    }
    qsizetype position = 0;
    while (true) {
        const qsizetype start = macro.indexOf(u'$', position);
        if (start < 0)
            break;
        const qsizetype end = macro.indexOf(u'$', start + 1);
        if (end < 0)
            break;
        const QString token = macro.mid(start, end - start + 1);
        QString result;
        if (expand(token, result)) {
            macro.replace(start, token.size(), result);
            // Continuing behind the inserted text keeps a dollar sign in a value from being
            // expanded again. In "a $T$ b" the token starts at 2; replaced by "12", the search
            // resumes at 4.
            position = start + result.size();
        } else {
            position = end + 1;
        }
    }
}
