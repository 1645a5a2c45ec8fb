// Measured values of records: interpretation for output, value extensions, import states and
// the database form of measurement records.

#include "schema/tables/TW_Record.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_Units.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "foundation/util/W3_TC.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_TableStructure.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWRecordMeasurementsDetail {

// These codes are stored like ordinary numbers in the value fields. Arithmetic on such fields has
// to leave them out, as the unit conversion below does.
constexpr double NotDeterminable = -77.0;
constexpr double NotTested = -88.0;
constexpr double NotDetected = -99.0;
constexpr double NoValue = -66.0;

// Parameters of a data type are named like "CHE:PH".
bool IsParameterName(const QString& name)
{
    // The length is tested first because name[3] exists only from four characters on.
    return name.size() > 3 && name[3] == u':';
}

// The measured-value parameters of a data type: numeric parameter fields.
bool IsMeasuredParameter(const TWClass_FieldDef& fieldDef)
{
    return fieldDef.IsNumeric() && IsParameterName(fieldDef.Field_Name());
}

// False if there is no extension or its condition is no whole number. Use condition only after
// true: without an extension it is left unset.
bool ConditionOf(const TMEMClass_MesValueExtension* extension, int32_t& condition)
{
    if (!extension)
        return false;
    bool ok = false;
    condition = extension->MesCond().trimmed().toInt(&ok, 10);
    return ok;
}

// The output text of a value in a field that does not allow negative values.
QString InterpretNegative(double number, const QString& text, TSVO_InterpretationTypes whatToDo)
{
    // Rounding lets a code survive small deviations: -98.7 still counts as -99. The sign is part
    // of the code, so 99 is an ordinary value.
    const double code = std::round(number);
    const bool toNull = whatToDo.testFlag(tsvo_Make8899ToNull);
    if (code == NotDeterminable)
        return toNull ? u"0"_s : LocalizedString(5497);
    if (code == NotTested)
        return toNull ? u"0"_s : LocalizedString(6771);
    if (code == NotDetected)
        return toNull ? u"0"_s : LocalizedString(6773);
    if (code == NoValue)
        return toNull ? u"0"_s : QString();
    // Any other negative value lies below the detection limit.
    if (whatToDo.testFlag(tsvo_NWGToNull)) {
        // Shows the limit itself as the value: "-0.05" becomes "0.05". This flag is tested before
        // tsvo_KeepNWG and so wins if both are set.
        const qsizetype minus = text.indexOf(u'-');
        return minus < 0 ? text : text.mid(minus + 1);
    }
    if (whatToDo.testFlag(tsvo_KeepNWG))
        return text;
    QString result = text;
    // The minus sign is the stored mark for "below", so "-0.05" is put out as "<0.05".
    return result.replace(u'-', u'<');
}

} // namespace TWRecordMeasurementsDetail

// --- Codes and interpretation ---------------------------------------------------------------------------

void TWClass_Record::RecodeInputCodes(const TWClass_TableStructure& structure)
{
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    if (!fields)
        return;
    // Starts behind the first two fields, which are not recoded.
    for (qsizetype i = 2; i < fields->Count(); ++i) {
        const QString value = GetValue(i);
        if (value.isEmpty())
            continue;
        const IBorlexDictionary* dictionary = structure.GetFieldDictionary(i);
        // Many fields have no dictionary or one that does not recode; their values stay exactly as
        // entered.
        if (!dictionary || !dictionary->UseRecode())
            continue;
        const auto field = static_cast<int32_t>(i);
        SetValue(i, dictionary->EDIT_RecodeCodes(value, structure.IsSEPCompatible(field),
                                                 structure.GetSEPDefWB(field)));
    }
}

// Replaces stored numbers by output texts such as "<0.05", which no longer read as numbers. Use it
// on a record meant for output, not on one that is still calculated with or saved. Without
// tsvo_DoInterpret the other flags have no effect.
void TWClass_Record::MakeInterpretation(const TWClass_FieldDefs& fieldDefs, TSVO_InterpretationTypes whatToDo)
{
    if (!whatToDo.testFlag(tsvo_DoInterpret))
        return;
    // Results are written after the walk: an empty result removes the value from the list.
    std::vector<std::pair<uint16_t, QString>> results;
    FValues.ForEach([&](uint16_t field, const TRecordValueView& value) {
        const TWClass_FieldDef* fieldDef = fieldDefs.FieldDef(field);
        if (value.IsEmpty() || !fieldDef || !TWRecordMeasurementsDetail::IsMeasuredParameter(*fieldDef))
            return;
        const QString stored = value.ToString();
        QString text = stored;
        if (whatToDo.testFlag(tsvo_ReformatDecimals))
            text = Ext_FormatNumberText(text, fieldDef->GetDisplayDecimals());
        if (whatToDo.testFlag(tsvo_ReplaceDecimalDelimiter))
            text.replace(u'.', UserFormatSettings().DecimalSeparator);
        // The number comes from the stored text, not the formatted one. After the steps above,
        // -0.004 could have been rounded to zero or carry a user separator, and its meaning as a
        // value below the limit would be lost.
        const double number = Ext_StrToFloatOrZero(stored);
        // In a field that allows negative values, -99 is a measurement like any other and stays as
        // it is.
        if (!fieldDef->MesParamNegativeAllowed() && number < 0)
            text = TWRecordMeasurementsDetail::InterpretNegative(number, text, whatToDo);
        if (const TMEMClass_MesValueExtension* extension = value.Extension) {
            const QString character = extension->MesChar();
            // Added last, so that the sign stands in front of the finished text and does not
            // disturb number formatting. A "<" is not added here; values below the limit get
            // theirs from the negative sign.
            if (character.startsWith(u'>') || character.startsWith(u'+'))
                text.prepend(character);
        }
        results.emplace_back(field, text);
    });
    for (const auto& [index, text] : results)
        SetValue(index, text);
}

// Brings loaded values into the form the program works with. A store without extensions is rebuilt
// in one walk, an expanded one is changed entry by entry, since only its entries can carry a
// below-limit sign.
void TWClass_Record::MakeMesLoadInterpretation(const TWClass_FieldDefs& fieldDefs, TMESLoadOptions whatToDo)
{
    if (!FValues.IsExpanded()) {
        // Without extensions only the exponent notation can change; every value keeps its place.
        TRecordValueStore rewritten;
        bool changed = false;
        FValues.ForEach([&](uint16_t field, const TRecordValueView& value) {
            const TWClass_FieldDef* fieldDef = fieldDefs.FieldDef(field);
            double number = 0.0;
            const bool exponent =
                fieldDef && fieldDef->IsNumeric() && fieldDef->EditExponent() && value.ToNumber(number);
            // Unchanged values are appended as well, because the new store replaces the old one as
            // a whole.
            rewritten.Append(field, exponent ? Ext_FloatToExpStrDot(number) : value.ToString());
            changed = changed || exponent;
        });
        // If no value was in a field with exponent notation, the rebuilt copy is discarded and the
        // record stays untouched.
        if (changed)
            FValues.AssignFrom(rewritten);
        return;
    }
    for (TMEMClass_RecordValue* entry : FValues.Expanded()) {
        const TWClass_FieldDef* fieldDef = fieldDefs.FieldDef(entry->FieldIndex);
        if (!fieldDef || !fieldDef->IsNumeric())
            continue;
        double number = 0.0;
        // Stored texts stay in the file form with ".", whatever the user's separator.
        if (fieldDef->EditExponent() && Ext_TryStrToFloat(entry->Value, number))
            entry->Value = Ext_FloatToExpStrDot(number);
        const TMEMClass_MesValueExtension* extension = entry->MesValExt();
        // Turns the sign in the extension into the negative form that MakeInterpretation expects:
        // "0.05" with a below sign becomes "-0.05" and is later shown as "<0.05". Testing for a
        // leading minus prevents a second one when the record is interpreted again.
        if (!fieldDef->MesParamNegativeAllowed() && whatToDo.testFlag(mlopt_InterpreteNumeric) && extension &&
            extension->HasBelowChar() && !entry->Value.startsWith(u'-'))
            entry->Value.prepend(u'-');
    }
}

void TWClass_Record::TODOREMOVE_OLDUS_Convert(const TWClass_FieldDefs& fieldDefs,
                                              TUnitConversionType conversionType, bool checkDataTypeParam)
{
    for (TMEMClass_RecordValue* entry : FValues.Expanded()) {
        const TWClass_FieldDef* fieldDef = fieldDefs.FieldDef(entry->FieldIndex);
        // Only numeric fields without input validation are converted; the other fields keep their
        // numbers.
        if (!fieldDef || !fieldDef->FieldTypeNumeric() || !fieldDef->NoInputValidation())
            continue;
        if (checkDataTypeParam && !TWRecordMeasurementsDetail::IsParameterName(fieldDef->Field_Name()))
            continue;
        double number = 0.0;
        if (!Ext_TryStrToFloat(entry->Value, number))
            continue;
        // A code for missing data is no quantity, and converting it would turn it into a number
        // that nobody recognises. Where negative values are allowed, the same number is a
        // measurement and is converted.
        if (IsNoDataValue(number) && !fieldDef->MesParamNegativeAllowed())
            continue;
        // The field's decimals unless the unit text names a format of its own.
        const int decimals = fieldDef->Field_Dec();
        // The text is rewritten only if a conversion took place, so other values keep their
        // original spelling.
        if (Ext_ConvertDynamicUnit(number, fieldDef->Field_Unit(), decimals, decimals, conversionType))
            entry->Value = Ext_FloatToStrGeneralDot(number);
    }
}

void TWClass_Record::ClearInvalidValues()
{
    TW_Borlex* classData = RecordClassData();
    // Class data can be of several kinds. The static_cast below is valid only after this test, and
    // records with other data or none are left alone.
    if (!classData || !classData->InheritsFrom(TWClass_GMesImportRecordInfo::StaticClass()))
        return;
    const TWClass_GMesImportRecordValueInfos* infos =
        static_cast<TWClass_GMesImportRecordInfo*>(classData)->ValueInfos();
    // The condition also covers missing infos: with null the loop does not start.
    for (qsizetype i = 0; infos && i < infos->Count(); ++i) {
        const TWClass_GMesImportRecordValueInfo* info = infos->ValueInfo(i);
        if (info && info->ValidState() == gmivs_IsInValid)
            SetValue(info->FieldIndex(), QString());
    }
}

bool TWClass_Record::GMesImportStateImport() const
{
    TW_Borlex* classData = RecordClassData();
    // The order matters: null check, then type check, then cast. A record without import data
    // counts as not to be imported.
    return classData && classData->InheritsFrom(TWClass_GMesImportRecordInfo::StaticClass()) &&
           static_cast<TWClass_GMesImportRecordInfo*>(classData)->IsImportState();
}

// --- Measurement records -----------------------------------------------------------------------------------

QString TWClass_Record::MES_GetMasterRecordKey() const
{
    return GetValue(u"PARSMPID"_s);
}

// Derived from INVID, so call it after INVID has been set or changed; a former INVTYPE is
// overwritten.
void TWClass_Record::MES_SetINVTYPEFromID()
{
    SetValue(MesFld_INVTYPE, Ext_InvTypeFromInvID(GetValue(MesFld_INVID)));
}

// Compares exactly, without rounding, and knows only two of the codes. Text that is no number
// reads as 0 and gives false.
bool TWClass_Record::MES_IsFieldSymbol(const QString& value)
{
    const double number = Ext_StrToFloatOrZero(value);
    return number == TWRecordMeasurementsDetail::NotTested ||
           number == TWRecordMeasurementsDetail::NotDetected;
}

QString TWClass_Record::MES_GetSymbolStringOfValue(double value)
{
    // Rounded as in InterpretNegative, so that a code with a small deviation still finds its text.
    // The codes -77 and -66 have no symbol here and give an empty string.
    const double code = std::round(value);
    if (code == TWRecordMeasurementsDetail::NotDetected)
        return LocalizedString(6773);
    if (code == TWRecordMeasurementsDetail::NotTested)
        return LocalizedString(6771);
    if (code == 0.0)
        return LocalizedString(6774);
    return QString();
}

QString TWClass_Record::MES_GetSymbolString(qsizetype index) const
{
    // An empty or unreadable field reads as 0.0 and therefore gets the text for 0.
    return MES_GetSymbolStringOfValue(GetValueReal(index));
}

// 0 stands for no condition, whereas MES_LowestValueCondition answers 1 if it finds none.
int32_t TWClass_Record::MES_ValueCondition(qsizetype index) const
{
    int32_t condition = 0;
    return TWRecordMeasurementsDetail::ConditionOf(GetValueExtRead(index), condition) ? condition : 0;
}

int32_t TWClass_Record::MES_LowestValueCondition() const
{
    // Start value of the search and mark for "nothing found" at once, so conditions have to stay
    // below 99. Conditions 3 and 2 give 2; a record without any gives 1.
    constexpr int32_t None = 99;
    int32_t lowest = None;
    FValues.ForEach([&lowest](uint16_t, const TRecordValueView& value) {
        int32_t condition = 0;
        if (TWRecordMeasurementsDetail::ConditionOf(value.Extension, condition))
            lowest = std::min(lowest, condition);
    });
    return lowest == None ? 1 : lowest;
}

// Sets the condition on listed fields from parameterStart on that hold a value. True means that at
// least one condition really changed.
bool TWClass_Record::MES_SetValueCondition(const TWClass_IDList& fields, qsizetype parameterStart,
                                           int32_t condition)
{
    const QString text = QString::number(condition);
    bool changed = false;
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        const auto index = static_cast<qsizetype>(fields.GetID(i));
        if (index < parameterStart || GetValueEmpty(index))
            continue;
        // A value that cannot be determined is never validated or printed, only invoiced.
        bool isNumber = false;
        const double value = GetValueReal(index, isNumber);
        // A value of -77 thus accepts a condition below 2 or exactly 5: with 3 it is skipped and
        // keeps its old condition.
        if (isNumber && value == TWRecordMeasurementsDetail::NotDeterminable && condition >= 2 &&
            condition != 5)
            continue;
        TMEMClass_MesValueExtension* extension = GetValueExtWrite(index);
        // An equal condition is not written again, so changed stays false and the caller can do
        // without saving.
        if (!extension || extension->MesCond().compare(text, Qt::CaseInsensitive) == 0)
            continue;
        extension->SetMesCond(text);
        changed = true;
    }
    return changed;
}

// Stamps an edit with time, user and condition. The value has to be stored first: a field without
// an entry gets no extension, and nothing is recorded.
void TWClass_Record::MES_ValueSetEditInfo(qsizetype index)
{
    TMEMClass_MesValueExtension* extension = GetValueExtWrite(index);
    if (!extension)
        return;
    extension->SetEditDate(Ext_NowDateTime());
    extension->SetEditUser(GetWindowsUserName());
    extension->SetMesCond(u"2"_s);
}

bool TWClass_Record::MES_IsLabCreated(qsizetype index) const
{
    const TMEMClass_MesValueExtension* extension = GetValueExtRead(index);
    // The create user in the extension is the only sign looked at, so a value without an extension
    // counts as not created in the lab.
    return extension && !extension->CreateUser().isEmpty();
}

// color is set only when the result is true; otherwise the caller's own colour remains.
bool TWClass_Record::MES_EditFrameColor(const TWClass_FieldDef* fieldDef, qsizetype index,
                                        QColor& color) const
{
    bool isNumber = false;
    const double value = GetValueReal(index, isNumber);
    if (!isNumber)
        return false;
    // Without a field definition nothing forbids negative values, so they are not marked.
    const bool negativeAllowed = !fieldDef || fieldDef->MesParamNegativeAllowed();
    // The value -77 is left out although it is negative; it goes on to the extension check like a
    // positive number.
    if (value < 0 && value != TWRecordMeasurementsDetail::NotDeterminable && !negativeAllowed) {
        color = QColor(0, 0, 255);
        return true;
    }
    const TMEMClass_MesValueExtension* extension = GetValueExtRead(index);
    if (!extension)
        return false;
    const QString character = extension->MesChar();
    // Same blue as for a negative value, since both are ways of recording a value below the limit.
    if (character == u"<") {
        color = QColor(0, 0, 255);
        return true;
    }
    if (character == u">") {
        color = QColor(255, 0, 255);
        return true;
    }
    return false;
}

// Writes a note into the comment of each value that is new or differs from originalRecord. Without
// an original, every value counts as new. Only entries of this record are visited, so a field
// without an entry gets no note.
void TWClass_Record::MES_ChangeProtocol(const TWClass_Record* originalRecord, const QString& userName)
{
    const TWClass_FieldDefs* fields = FieldDefs();
    if (!fields)
        return;
    // Taken once before the loop, so all notes of one change carry the same time.
    const QString now = Ext_DateTimeToStrLocal(Ext_NowDateTime());
    for (TMEMClass_RecordValue* entry : FValues.Expanded()) {
        const TWClass_FieldDef* fieldDef = fields->FieldDef(entry->FieldIndex);
        if (!fieldDef || fieldDef->WithoutChangeProtocol())
            continue;
        const QString previous = originalRecord ? originalRecord->GetValue(entry->FieldIndex) : QString();
        if (previous.isEmpty()) {
            // For a new value the note replaces the comment, as there is no history to keep.
            entry->MesValueExtensionNeed()->SetMesComment(
                LocalizedStringFmt(6179, {entry->Value, userName, now}));
        } else if (!Ext_SameTextAZ(previous, entry->Value)) {
            // For a changed value the note goes on a line of its own below the earlier ones, so
            // the comment grows into a history. A change of case alone is not noted.
            TMEMClass_MesValueExtension* extension = entry->MesValueExtensionNeed();
            const QString note = LocalizedStringFmt(6178, {previous, entry->Value, userName, now});
            const QString comment = extension->MesComment();
            extension->SetMesComment(comment.isEmpty() ? note : comment + u"\r\n"_s + note);
        }
    }
}

bool TWClass_Record::MES_HasData(qsizetype parameterStart) const
{
    bool hasData = false;
    FValues.ForEach([&hasData, parameterStart](uint16_t field, const TRecordValueView&) {
        // The presence of an entry is enough; its text is not looked at. Key fields below
        // parameterStart do not count as data.
        hasData = hasData || field >= parameterStart;
    });
    return hasData;
}

void TWClass_Record::MES_MapMemoryToDatabaseRecord(const TWClass_Record& sourceRecord)
{
    AssignClass(&sourceRecord);
    // Both keys are emptied after the copy, so that the new record does not carry the identity of
    // its source. Before AssignClass this would be undone.
    SetValue(MesFld_PARSMPID, QString());
    SetValue(MesFld_BORLEXGUID, QString());
    // Distance by which the parameters move down to follow the reserved fields directly. If they
    // began at 20 with 12 reserved fields, it would be 8, and field 20 would become 12 and field
    // 21 become 13.
    constexpr int32_t Dropped = MesFld_FirstParameter - MesFld_DatabaseReservedCount;
    FValues.RemapFields([](uint16_t field) {
        // Fields below the reserved count keep their index, so the two keys are cleared at the
        // same places before and after the move.
        return field >= MesFld_DatabaseReservedCount ? static_cast<uint16_t>(field - Dropped) : field;
    });
}
