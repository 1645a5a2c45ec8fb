// The binding passes of the macro parser: what the name of each parameter token refers to.
#include "measurementdata/evaluation/TW_MacroParser.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "measurementdata/evaluation/TW_MacroParserHooks.h"
#include "measurementdata/evaluation/TW_Macros.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace TWMacroParserBindingDetail {

// The references not bound yet, in order (a pass binds some of them).
std::vector<TWClass_MacroParameter*> Unbound(const TWClass_MacroParameters& references)
{
    // A snapshot, so a pass can set types on the references while it walks the list. It is taken
    // anew in each loop, so what an earlier loop bound no longer appears in a later one.
    std::vector<TWClass_MacroParameter*> result;
    for (qsizetype i = 0; i < references.Count(); ++i) {
        TWClass_MacroParameter* reference = references.Parameter(i);
        // Only the type decides whether a reference counts as bound. A reference marked missing
        // after its type was set is settled too, and no later pass tries it again.
        if (reference && reference->ParameterType() == mpaty_undefined)
            result.push_back(reference);
    }
    return result;
}

// A data type of the description by descriptor; descriptors are upper case, tokens may not be.
TWClass_MeasurementDataType* FindDataType(const TWClass_MeasurementDescription& description,
                                          const QString& descriptor)
{
    TWClass_MeasurementDataType* dataType = description.DATATYPE_COMPLEX_FindDataType(descriptor);
    // The upper-case lookup is a second try, skipped when it would only repeat the first. Null
    // comes back when neither spelling is known.
    if (!dataType && descriptor != descriptor.toUpper())
        dataType = description.DATATYPE_COMPLEX_FindDataType(descriptor.toUpper());
    return dataType;
}

// The reference takes the field of the data type, or is missing.
void BindDataTypeField(TWClass_MacroParameter& reference, const TWClass_MeasurementDataType* dataType,
                       const QString& fieldName)
{
    int32_t index = -1;
    // A null data type takes the same path as an unknown field: the reference ends as missing.
    // Callers can therefore pass the result of a failed lookup straight in.
    const TWClass_FieldDef* fieldDef = dataType ? dataType->FIELDDEFS_DATTYPE_FindFieldDef(fieldName, index) : nullptr;
    if (!fieldDef || index < 0) {
        reference.SetParameterState(mpast_ParameterMissing);
        return;
    }
    reference.ParameterDef()->AssignClass(fieldDef);
    reference.SetParameterIndex(static_cast<int16_t>(index));
}

// Half away from zero.
double RoundTo2(double value)
{
    // 0.125 becomes 12.5, then 13, then 0.13; -0.125 becomes -0.13. The product is a binary
    // fraction, so 1.005 gives just under 100.5 and ends as 1.0.
    return std::round(value * 100.0) / 100.0;
}

} // namespace TWMacroParserBindingDetail

// Binds DDD:FIELD tokens or, with statistics, the same form behind a statistic prefix such as
// X>DDD:FIELD. The form alone claims a token: once it matches, the reference is typed even if the
// data type or field is unknown, and then counts as missing.
void TWClass_MacroParser::BindDataTypeParameters(bool withStatistics)
{
    using namespace TWMacroParserBindingDetail;
    if (!MeasurementDescription)
        return;
    const QString own = DataTypeDescriptor();
    for (TWClass_MacroParameter* reference : Unbound(*ParameterReferences())) {
        QString name = reference->Parameter();
        if (withStatistics) {
            const qsizetype mark = name.indexOf(u'>');
            // A token without a prefix, or with one that names no statistic, stays unbound for the
            // other passes.
            if (mark < 0 || !reference->DetectStatisticType(name.left(mark)))
                continue;
            name = name.mid(mark + 1);
        }
        // DDD:FIELD, with exactly three characters before the first ":".
        if (name.indexOf(u':') != 3) {
            // DetectStatisticType may already have marked the reference above. The mark is taken
            // back, because a later pass may bind this token as something without a statistic.
            reference->SetStatisticType(mpstat_None);
            continue;
        }
        const QString descriptor = name.left(3);
        reference->SetDataTypeDescriptor(descriptor);
        reference->SetParameterType(mpaty_DataType);
        // For "ABC:CA" the descriptor is "ABC" and the field, from position 4 on, is "CA".
        BindDataTypeField(*reference, FindDataType(*MeasurementDescription, descriptor), name.mid(4));
        // Every descriptor other than the parser's own makes the token a related one. With an
        // empty own descriptor, as for object tables, that is the case for all of them.
        if (descriptor.compare(own, Qt::CaseInsensitive) != 0)
            reference->SetParameterType(mpaty_RelatedDataType);
        // References stand for the parameters of all macros, so each binding has to be handed on.
        // This happens for missing ones as well, so that the macros learn of the failure.
        Macros()->SetParsingInfo(*reference);
    }
}

// Binds X>DDD:FIELD where DDD is a direct child of the parser's own data type. The statistics form
// of BindDataTypeParameters accepts the same shape and claims it whether or not DDD exists, so
// whichever of the two passes runs first gets the token.
void TWClass_MacroParser::BindSubDataTypeParameters()
{
    using namespace TWMacroParserBindingDetail;
    if (!MeasurementDescription)
        return;
    const TWClass_MeasurementDataType* own = FindDataType(*MeasurementDescription, DataTypeDescriptor());
    for (TWClass_MacroParameter* reference : Unbound(*ParameterReferences())) {
        const QString name = reference->Parameter();
        const qsizetype colon = name.indexOf(u':');
        if (colon < 0)
            continue;
        const QString head = name.left(colon);
        const qsizetype mark = head.indexOf(u'>');
        // Exactly three characters must stand between the ">" and the first ":". In "X>ABC:CA" the
        // head is "X>ABC" with the mark at 1, and 5 - 1 - 1 = 3.
        if (mark < 0 || head.size() - mark - 1 != 3)
            continue;
        if (!reference->DetectStatisticType(head.left(mark)))
            continue;
        const QString sub = head.mid(mark + 1);
        reference->SetParameterType(mpaty_SubDataType);
        reference->SetDataTypeDescriptor(sub);
        // Only direct children are searched. If the own data type is unknown, the child stays null
        // and the reference ends as missing.
        const TWClass_MeasurementDataType* subType = own ? own->INFO_FindDirectChildDataType(sub) : nullptr;
        if (!subType && own && sub != sub.toUpper())
            subType = own->INFO_FindDirectChildDataType(sub.toUpper());
        BindDataTypeField(*reference, subType, name.mid(colon + 1));
        Macros()->SetParsingInfo(*reference);
    }
}

// Binds tokens that need the location object and returns whether at least one was resolved.
// Numbers have to be bound before this pass: "0.5" has a dot at position 1 and would be claimed
// here as field "5" of table "0", out of reach of BindConstantParameters.
bool TWClass_MacroParser::BindObjectParameters(const TWClass_TableStructure& tableStructure, const QString& invid)
{
    using namespace TWMacroParserBindingDetail;
    if (!ObjectTypeDefinitions || !OnGetBorlexObjectDescriptor)
        return false;
    const QString objectType = OnGetBorlexObjectDescriptor(*this, invid);
    if (objectType.isEmpty())
        return false;
    bool bound = false;
    for (TWClass_MacroParameter* reference : Unbound(*ParameterReferences())) {
        const QString name = reference->Parameter();
        // Profile and VEZO tokens are claimed in a loop of their own, ahead of the table.field
        // loop, which would otherwise split any of them that contains a dot.
        if (name.contains(u"%DP_"_s)) {
            reference->SetParameterType(mpaty_DesignProfile);
            // A profile value is a number: a rule compares it as one.
            reference->ParameterDef()->SetField_Type(u"N"_s);
            // A profile is read at the record's depth, so without a DEPTH field in the table the
            // token cannot be evaluated. It then counts as missing and does not make the result
            // true.
            const qsizetype depth = tableStructure.FieldDefs()->FindFieldIndex(u"DEPTH"_s);
            reference->SetDepthFieldIndex(static_cast<int16_t>(depth));
            if (depth < 0)
                reference->SetParameterState(mpast_ParameterMissing);
            else
                bound = true;
            Macros()->SetParsingInfo(*reference);
        } else if (name.startsWith(u"VEZO"_s)) {
            reference->SetParameterType(mpaty_VEZOFunction);
            bound = true;
            Macros()->SetParsingInfo(*reference);
        }
    }
    for (TWClass_MacroParameter* reference : Unbound(*ParameterReferences())) {
        const QString name = reference->Parameter();
        const qsizetype dot = name.indexOf(u'.');
        // Skips names without a dot and names that start with one, since both leave no table name.
        if (dot <= 0)
            continue;
        const QString table = name.left(dot);
        const QString field = name.mid(dot + 1);
        reference->SetParameterType(mpaty_BorlexObject);
        reference->SetBorlexObjectFieldName(field);
        const TWClass_TableStructure* structure = nullptr;
        // These three names are looked up by a type number together with the object type; any
        // other name is taken as a table descriptor.
        if (Ext_SameTextAZ(table, u"LOCREG"_s))
            structure = ObjectTypeDefinitions->TableStructureByType(1, false, -1, objectType);
        else if (Ext_SameTextAZ(table, u"FILREG"_s))
            structure = ObjectTypeDefinitions->TableStructureByType(8, false, -1, objectType);
        else if (Ext_SameTextAZ(table, u"PRBREG"_s))
            structure = ObjectTypeDefinitions->TableStructureByType(9, false, -1, objectType);
        else
            structure = ObjectTypeDefinitions->TableStructureByDescriptorExt(table, objectType);
        qsizetype index = -1;
        const TWClass_FieldDef* fieldDef = structure ? structure->FieldDefs()->FindFieldDef(field, index) : nullptr;
        if (fieldDef && index >= 0) {
            // The name stored is that of the table actually found, which need not be the one
            // written in the token.
            reference->SetBorlexObjectTableName(structure->Description()->Tab_Desc());
            reference->ParameterDef()->AssignClass(fieldDef);
            reference->SetParameterIndex(static_cast<int16_t>(index));
            bound = true;
        } else {
            reference->SetParameterState(mpast_ParameterMissing);
        }
        Macros()->SetParsingInfo(*reference);
    }
    return bound;
}

// Binds plain field names of the record, with or without a statistic prefix. A name that is no
// field is left unbound rather than marked missing, so a later pass can still claim it.
void TWClass_MacroParser::BindRecordStructureParameters(const TWClass_FieldDefs& fieldDefs)
{
    using namespace TWMacroParserBindingDetail;
    for (TWClass_MacroParameter* reference : Unbound(*ParameterReferences())) {
        QString fieldName = reference->Parameter();
        const qsizetype mark = fieldName.indexOf(u'>');
        const bool statistic = mark >= 0 && reference->DetectStatisticType(fieldName.left(mark));
        // The prefix is cut off only if it names a statistic; otherwise the whole token, ">"
        // included, is looked up as a field name.
        if (statistic)
            fieldName = fieldName.mid(mark + 1);
        qsizetype index = -1;
        const TWClass_FieldDef* fieldDef = fieldDefs.FindFieldDef(fieldName, index);
        if (!fieldDef || index < 0) {
            reference->SetStatisticType(mpstat_None);
            continue;
        }
        reference->SetParameterType(mpaty_RecordStructure);
        reference->ParameterDef()->AssignClass(fieldDef);
        reference->SetParameterIndex(static_cast<int16_t>(index));
        Macros()->SetParsingInfo(*reference);
    }
}

// Unlike the other name-based passes, this one computes the value together with the binding. The
// result belongs to the record passed in and cannot be carried over to the next one.
void TWClass_MacroParser::BindSystemParameters(const TWClass_Record& record)
{
    using namespace TWMacroParserBindingDetail;
    for (TWClass_MacroParameter* reference : Unbound(*ParameterReferences())) {
        const QString name = reference->Parameter();
        if (name.contains(u"%DP_"_s) || !name.startsWith(u'%'))
            continue;
        // Typed before the name is checked, so an unknown "%" token ends here as missing and is
        // not offered to later passes.
        reference->SetParameterType(mpaty_System);
        TWClass_FieldDef* fieldDef = reference->ParameterDef();
        QString value;
        bool known = true;
        if (name.compare(u"%PI"_s, Qt::CaseInsensitive) == 0) {
            fieldDef->SetField_Type(u"N"_s);
            value = Ext_FloatToStrDot(std::numbers::pi);
        } else if (name.compare(u"%IONB"_s, Qt::CaseInsensitive) == 0) {
            fieldDef->SetField_Type(u"N"_s);
            double balance = 0.0;
            const TWClass_FieldDefs* fields = record.FieldDefs();
            // The balance is read only after a successful calculation. A record without fields, a
            // failed calculation or a result that is not finite makes the token missing.
            known = fields && IMacroIonBalance::Current().IonBalance(*fields, record, balance) &&
                    std::isfinite(balance);
            if (known)
                value = Ext_FloatToStrDot(RoundTo2(balance));
        } else if (name.startsWith(u"%LCCLASS:"_s)) {
            fieldDef->SetField_Type(u"C"_s);
            const QString group = name.mid(name.indexOf(u':') + 1);
            const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
            const TWClass_CompListGroup* lists =
                system ? system->COMPLIST_FindGroup(DataTypeDescriptor(), group) : nullptr;
            // Without a matching group the value stays empty but still counts as known, so the
            // token is an empty value and not a missing one.
            if (lists)
                value = lists->LISTCOMPARE_ClassificateRecord(record);
        } else if (name.compare(u"%USERNAME"_s, Qt::CaseInsensitive) == 0) {
            fieldDef->SetField_Type(u"C"_s);
            value = DataBaseUserName.toUpper().trimmed();
            // The Windows user name stands in when the database user is empty or only blanks.
            if (value.isEmpty())
                value = GetWindowsUserName();
        } else if (name.compare(u"%NOW"_s, Qt::CaseInsensitive) == 0) {
            fieldDef->SetField_Type(u"C"_s);
            value = fieldDef->GetDateTimeAsString(Ext_NowDateTime());
        } else if (name.startsWith(u"%FIRSTID"_s, Qt::CaseInsensitive)) {
            fieldDef->SetField_Type(u"C"_s);
            value = EvaluateFreeID(*reference, record, true);
        } else if (name.startsWith(u"%NEXTID"_s, Qt::CaseInsensitive)) {
            fieldDef->SetField_Type(u"C"_s);
            value = EvaluateFreeID(*reference, record, false);
        } else {
            known = false;
        }
        if (known) {
            reference->SetRecordValueFromString(value);
            reference->SetParameterState(mpast_RecordValue);
        } else {
            reference->SetParameterState(mpast_ParameterMissing);
        }
        Macros()->SetParsingInfo(*reference);
        Macros()->SetValueInfo(*reference);
    }
}

QString TWClass_MacroParser::EvaluateFreeID(const TWClass_MacroParameter& reference, const TWClass_Record& record,
                                            bool firstFree) const
{
    const TWClass_Table* table = record.OwningTable();
    const TWClass_FieldDefs* fields = record.FieldDefs();
    // Without a table or any fields there is nothing to search, and the token yields "0" as its
    // value.
    if (!table || !fields || fields->Count() == 0)
        return u"0"_s;
    const QString name = reference.Parameter();
    const qsizetype colon = name.indexOf(u':');
    // "%NEXTID:NR" searches the field "NR"; without a colon the field name passed on is empty.
    const QString idField = colon < 0 ? QString() : name.mid(colon + 1);
    // The other records of the same investigation id (field 0).
    const int32_t id = table->GetFreeID(fields->FieldDef(0)->Field_Name(), record.GetValue(0), idField, &record,
                                        firstFree);
    return QString::number(id);
}

void TWClass_MacroParser::BindConstantParameters()
{
    using namespace TWMacroParserBindingDetail;
    for (TWClass_MacroParameter* reference : Unbound(*ParameterReferences())) {
        QString name = reference->Parameter();
        // Tokens that are no number stay unbound.
        if (!Ext_IsFloat(name))
            continue;
        reference->SetParameterType(mpaty_Constant);
        // The text is brought to a decimal point, so "1,5" enters as "1.5". Only the local copy of
        // the name changes; the reference keeps its token as written.
        reference->SetRecordValueFromString(name.replace(u',', u'.').trimmed());
        Macros()->SetParsingInfo(*reference);
        Macros()->SetValueInfo(*reference);
    }
}
