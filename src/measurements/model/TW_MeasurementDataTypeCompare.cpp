// The differences between a data type of one description and the same data type of another:
// what would not fit when measurement data are copied from the source into the destination.
#include "measurements/model/TW_MeasurementDataType.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataTypeDiffs.h"
#include "schema/fields/TW_FieldDef.h"

using namespace Qt::StringLiterals;

namespace TWMeasurementDataTypeCompareDetail {

// A parameter without input validation carries a changing part in its unit: behind "@", in the
// unit itself and in its part behind "_". That part does not count.
QString ComparedUnit(const TWClass_FieldDef& field)
{
    const QString unit = field.Field_Unit();
    if (!field.NoInputValidation())
        return unit;
    const qsizetype underscore = unit.indexOf(u'_');
    const QString base = underscore < 0 ? unit : unit.left(underscore);
    QString result = base.left(base.indexOf(u'@') < 0 ? base.size() : base.indexOf(u'@'));
    if (underscore >= 0) {
        const QString rest = unit.mid(underscore + 1);
        if (!rest.isEmpty())
            result += u'_' + rest.left(rest.indexOf(u'@') < 0 ? rest.size() : rest.indexOf(u'@'));
    }
    return result;
}

QString TrimEnd(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) <= u' ')
        --end;
    text.truncate(end);
    return text;
}

// The long name before its last bracket pair (a unit) or, without one, before its last tab.
QString ComparedName(const TWClass_FieldDef& field)
{
    const QString name = field.Field_Long();
    qsizetype cut = name.lastIndexOf(u'[');
    if (cut < 0)
        cut = name.lastIndexOf(u'\t');
    return TrimEnd(cut < 0 ? name : name.left(cut));
}

} // namespace TWMeasurementDataTypeCompareDetail

void TWClass_MeasurementDataType::CalculateDataTypeDiffs(const TWClass_MeasurementDataType& source,
                                                         TWClass_MeasurementDataTypeDiffs& diffs) const
{
    using namespace TWMeasurementDataTypeCompareDetail;
    TBorlexStringList sourceFields;
    source.FIELDDEFS_GetFieldNames(sourceFields, TLTO_BuildFieldListOption::lbtvo_FieldNames);
    const QString dataTypeName = DisplayNameUILocalized() + u" ["_s + Descriptor() + u']';
    for (int i = 0; i < sourceFields.Count(); ++i) {
        const auto* parameter = static_cast<const TWClass_FieldDef*>(sourceFields.Objects(i));
        if (!parameter)
            continue;
        const QString unit = ComparedUnit(*parameter);
        const QString name = ComparedName(*parameter);
        QString sourceName = name + u" ["_s + parameter->Field_Name() + u']';
        if (!unit.isEmpty())
            sourceName += u" ["_s + unit + u']';
        const auto add = [&](TMeasurementDataTypeDiffType type, const QString& description) {
            diffs.AddDiff(type, dataTypeName, sourceName, description);
        };
        const TWClass_FieldDef* own = MESPARAM_DATTYPE_FindFieldDef(parameter->Field_Name());
        if (!own) {
            add(measdtdt_ParameterMissing, LocalizedString(4677));
            continue;
        }
        const QString ownUnit = ComparedUnit(*own);
        if (ownUnit != unit)
            add(measdtdt_ParameterUnitDiff, LocalizedStringFmt(4678, {ownUnit}));
        if (!own->CanAssignData(parameter))
            add(measdtdt_ParameterUnitDiff,
                LocalizedStringFmt(5175, {own->FieldTypeDescription(), parameter->FieldTypeDescription()}));
        const QString ownName = ComparedName(*own);
        if (ownName != name)
            add(measdtdt_ParameterLongNameDiff, LocalizedStringFmt(4679, {ownName}));
    }
    diffs.SortUp(false);
}
