// The location object's side of the foundation analysis: whether an object holds an analysis
// result, the coordinates taken over from a source table, the version of the stored configuration,
// and the profile data sequences an analysis produces.
#include "objects/TW_BorlexObject.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TTorvidInputValue.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

// Both conditions must hold: the descriptor matches one of the four analysis types, and OBJECTOPT
// reads as 2. A W1GRANLY object with OBJECTOPT 1 gives false. For any other type the && stops
// early, so OBJECTOPT is not read at all.
bool TWClass_BorlexObject::TORVID_IsResultObject()
{
    const QString type = ObjectDescriptor();
    const bool analysisType = Ext_SameTextAZ(type, u"W1GRACTN"_s) || Ext_SameTextAZ(type, u"W1GRANLY"_s) ||
                              Ext_SameTextAZ(type, u"W1GRPANL"_s) || Ext_SameTextAZ(type, u"W1GRGRM"_s);
    return analysisType && GENDATA_GetFieldContentInteger(u"OBJECTOPT"_s) == 2;
}

// Takes values from the first record only; further rows are ignored. A table with no records or no
// structure leaves the object unchanged.
void TWClass_BorlexObject::TORVID_SetCoords(const TWClass_Table& sourceTable)
{
    const TWClass_Record* first = sourceTable.RecordCount() > 0 ? sourceTable.GetRecord(0) : nullptr;
    const TWClass_TableStructure* structure = sourceTable.TableStructure();
    if (!first || !structure)
        return;
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        // The field definition decides whether its value is taken over. The same index i picks
        // both definition and value, so the record's values must stand in the order of the field
        // definitions.
        if (fields.FieldDef(i)->MesParamLastValueDefault())
            GENDATA_SetFieldContent(fields.GetFieldName(i), first->GetValue(i), true);
    }
}

// Yields a null QString when the class table or its class data is absent, so callers can test the
// result with isEmpty().
QString TWClass_BorlexObject::TORVID_ConfigVersion() const
{
    const TWClass_Table* table = GENDATA_GetBorlexClassTable();
    const TW_Borlex* classData = table ? table->TableClassData() : nullptr;
    return classData ? classData->WObjectClassData_GetVersion() : QString();
}

// Works in two passes: the first makes sure every named value has a text field and a unit field,
// the second writes the contents. With prefix "A_" and field name "B" the pair is A_B and
// A_B_UNIT. Values without a field name are skipped in both passes, which must build names alike.
void TWClass_BorlexObject::TORVID_AddRuntimeGeneralData(const std::vector<TTorvidProfileValue>& values,
                                                        TWClass_TableStructure& generalDataStructure,
                                                        const QString& longNamePrefix,
                                                        const QString& fldNamePrefix)
{
    TWClass_FieldDefs& fields = *generalDataStructure.FieldDefs();
    for (const TTorvidProfileValue& value : values) {
        if (value.FieldName.isEmpty())
            continue;
        const QString name = fldNamePrefix + value.FieldName;
        const QString unitName = name + u"_UNIT"_s;
        // An existing field keeps its length and long name, so repeated calls or duplicate names
        // add no second definition.
        if (!fields.HasField(name))
            fields.AddTextFieldDef(name, 255, longNamePrefix + value.DisplayName);
        // Checked separately from the value field, so a missing unit field is added even where the
        // value field already exists.
        if (!fields.HasField(unitName))
            fields.AddTextFieldDef(unitName, 40, longNamePrefix + value.DisplayName);
    }
    fields.SetFieldCnt();
    for (const TTorvidProfileValue& value : values) {
        if (value.FieldName.isEmpty())
            continue;
        const QString name = fldNamePrefix + value.FieldName;
        GENDATA_SetFieldContent(name, value.DisplayText, true);
        GENDATA_SetFieldContent(name + u"_UNIT"_s, value.Unit, true);
    }
}

// The depths set the number of lines: three depths with two numbers give three lines, the last
// without a tab, while surplus numbers are dropped. No line break follows the last line, and empty
// depths give an empty string.
QString TWClass_BorlexObject::TORVID_ProfileDataLines(const QList<double>& depths,
                                                      const QList<double>& numbers)
{
    QStringList lines;
    for (qsizetype i = 0; i < depths.size(); ++i) {
        QString line = Ext_FloatToStrFixedDot(depths[i], 3);
        // A depth without a number stays alone on its line.
        if (i < numbers.size())
            line += u'\t' + Ext_FloatToStrDot(numbers[i]);
        lines.append(line);
    }
    return lines.join(u"\r\n"_s);
}

// Returns true if at least one sequence was created, so a true result does not mean that every
// profile was stored.
bool TWClass_BorlexObject::TORVID_AddRuntimeProfilData(const std::vector<TTorvidProfileValue>& values,
                                                       const QString& dsPrefix)
{
    if (!TABLES_TableNeeded(uint16_t(11)))
        return false;
    bool created = false;
    for (const TTorvidProfileValue& value : values) {
        if (!value.ProfileInput || !value.HasProfile)
            continue;
        // The call stands left of || on purpose: with created first, short-circuiting would skip
        // all remaining profiles after the first success.
        created = TORVID_CreateProfileSequence(dsPrefix + value.DisplayName,
                                               TORVID_ProfileDataLines(value.Depths, value.Numbers)) ||
                  created;
    }
    return created;
}

// An EBorlexError and a null result both end as false, which lets the caller's loop go on with the
// next value. Other exception types pass through.
bool TWClass_BorlexObject::TORVID_CreateProfileSequence(const QString& name, const QString& data)
{
    TWClass_Table* sequence = nullptr;
    try {
        sequence = DATASEQ_CreateNew(name);
    } catch (const EBorlexError&) {
        // A name already taken makes no sequence for this value.
        return false;
    }
    if (!sequence)
        return false;
    // The blob's tab ID is derived from the new sequence's descriptor, so the sequence must exist
    // before its data can be added.
    sequence->AddDataSequenceBlobString(TTABS_GetTempTabID(sequence->Descriptor()), data);
    return true;
}
