/*
 * Checks and converts what a user types into a table, from the single field to the whole record.
 * Typed and stored content go through one shared field check; the record check runs it over the
 * listed fields, then applies the rules between fields and finally the configured plausibilities,
 * stopping at the first finding. Findings travel in TTW_ValidInfo, whose field index must be set
 * before a field is checked. In the other direction, stored values with point decimals, DD.MM.YYYY
 * dates, dictionary codes and basic units are turned into the user's notation for display and
 * editing, and back again before they are compared and written to the record.
 */
#include "schema/tables/TW_Table.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "schema/fields/TRequiredEntrySuspendedScope.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableValidationHooks.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWTableValidationDetail {

// Names the two fields that bound a depth range in tables of one type.
struct TCheckZBEGZEND
{
    uint16_t TableType;
    const char16_t* FromField;
    const char16_t* ToField;
};

// Holds at most one entry per table type, since the record check stops at the first match. Type 6
// is absent on purpose: its ELBEG/ELEND rule depends on the record's code and is handled
// separately there.
constexpr std::array<TCheckZBEGZEND, 5> DepthRanges{{
    {9, u"INVZBEG", u"INVZEND"},
    {4, u"BLBEG", u"BLEND"},
    {15, u"SPBEG", u"SPEND"},
    {5, u"VFBEG", u"VFEND"},
    {7, u"ELBEG", u"ELEND"},
}};

// Adds to the text already present, which in the field check is the header naming the field and
// its content.
void AppendMessage(TTW_ValidInfo& validInfo, const QString& text)
{
    validInfo.ErrorMessage += text;
}

// Reports a finding of a record rule. It replaces any earlier message and moves the field index to
// the field at fault, where the field check keeps the index it was given.
void Invalid(TTW_ValidInfo& validInfo, int32_t fieldIndex, const QString& message)
{
    validInfo.IsValid = false;
    validInfo.InFieldIndex = fieldIndex;
    validInfo.ErrorMessage = message;
}

// Brings a number to the stored notation: " 1,50 " becomes "1.50". Every comma turns into a point,
// so the text must not contain grouping commas.
QString DotNumber(const QString& text)
{
    QString result = text.trimmed();
    result.replace(u',', u'.');
    return result;
}

// A date or time-stamp field of a record (other than general data, whose rule names it) that
// holds a text that is no date.
bool StoredDateKept(const TWClass_TableStructure& structure, const TWClass_Record& record, int32_t index)
{
    // An unknown field or one without validation options is not a kept date, so the normal field
    // check deals with it.
    const TWClass_FieldDef* field = structure.FieldDefs() ? structure.FieldDefs()->FieldDef(index) : nullptr;
    const TWClass_FieldValidate* options = field ? field->ValidateOptions() : nullptr;
    if (!options || (options->ValidateType() != VPxDate && options->ValidateType() != VPxDateTime) ||
        (structure.Description() && structure.Description()->Tab_Type() == 1))
        return false;
    const QString text = record.GetValue(index);
    // An empty date is not kept either, because the required rule still has to see it.
    return !text.isEmpty() &&
           !(options->ValidateType() == VPxDate ? Ext_IsValidDateText(text) : Ext_IsValidDateTimeText(text));
}

// A number with the user's decimal separator, "," or ".".
bool IsNumberText(const QString& text)
{
    double number = 0.0;
    return Ext_TryStrToFloat(QString(text).replace(UserFormatSettings().DecimalSeparator, u'.'), number);
}

// Numbers compare with ',' or '.' as decimals; empty texts equal only each other.
bool SameNumberText(const QString& a, const QString& b)
{
    // Blank text counts as empty here, and empty differs from "0", so entering a zero in an empty
    // number field is a real change.
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return a.trimmed().isEmpty() && b.trimmed().isEmpty();
    return Ext_SameFloatText(a, b);
}

// Keeps a missing date apart from an unreadable one: a rule passes over the first and reports the
// second.
enum class TStoredDateTime
{
    Absent,
    Valid,
    Damaged,
};

// A stored DD.MM.YYYY date of a record rule, a time of day optional. A field that is not taken
// part or is empty is absent; text that forms no date is damaged (a finding, never an exception).
TStoredDateTime DateTimeOf(const TWClass_Record& record, int32_t fieldIndex, double& value)
{
    // Reset first, so that the caller finds 0.0 for every absent date and never a value from an
    // earlier call.
    value = 0.0;
    // A negative index is what the record check passes for a field that is not taking part.
    if (fieldIndex < 0)
        return TStoredDateTime::Absent;
    const QString text = record.GetValue(fieldIndex).trimmed();
    if (text.isEmpty())
        return TStoredDateTime::Absent;
    if (!Ext_TryStrToDateTimeDMY(text, value))
        return TStoredDateTime::Damaged;
    // Text that parses to the value zero is treated like an empty field, so the date rules do not
    // compare with it.
    return value != 0.0 ? TStoredDateTime::Valid : TStoredDateTime::Absent;
}

// The field check shared by the typed and the stored check.
void FieldCheck(TWClass_Table& table, TWClass_Record* record, TTW_ValidInfo& validInfo, const QString& text,
                bool stored, QString* replacement)
{
    // The result starts out as valid and each rule only withdraws that, so each plain return below
    // means the content passed.
    validInfo.IsValid = true;
    validInfo.InLayerValidType = TTW_ValidLayerType::rt_standard;
    const TWClass_FieldDefs* fields = table.TableStructure() ? table.TableStructure()->FieldDefs() : nullptr;
    TWClass_FieldDef* field = fields ? fields->FieldDef(validInfo.InFieldIndex) : nullptr;
    // An index the structure does not know passes without a message, as does a table without a
    // structure.
    if (!field)
        return;
    const TWClass_FieldValidate& options = table.TableStructure()->FieldValidationOptions(*field);
    validInfo.InvalidClass = record;

    // Only the message shows the user's decimal separator; the checks below go on working with the
    // unchanged text.
    QString shown = text;
    if (field->IsNumeric())
        shown.replace(u'.', UserFormatSettings().DecimalSeparator);
    QString header = LocalizedString(5896);
    if (!header.endsWith(u':'))
        header += u':';
    header += u' ' + validInfo.InFieldLongName + u"\r\n"_s + LocalizedStringColon(4716) + u' ' + shown +
              u"\r\n\r\n"_s;
    // The header is written before any rule runs, so ErrorMessage is filled even for valid
    // content. Callers have to go by IsValid, and the record check clears the text once all fields
    // have passed.
    validInfo.ErrorMessage = header;

    const TVAL_VType type = options.ValidateType();
    const TVAL_InpFldType inputType = field->DictionaryInputType();
    // Read-only fields are skipped unless the caller asks for them, but linked fields and
    // multiple-code fields are checked all the same.
    if (!validInfo.CheckReadOnlyFields && options.ValidateFieldIsReadOnly() && type != VLinkV &&
        inputType != TVQK_Multi)
        return;

    // Takes the content as a parameter because a picture field may hold its bare mask, which has
    // to be judged as empty although the text is not.
    const auto requiredRule = [&](const QString& content) {
        if (field->IsRequired() && !RequiredEntrySuspended() && content.isEmpty()) {
            validInfo.IsValid = false;
            validInfo.InvalidEmpty = true;
            AppendMessage(validInfo, LocalizedString(1637));
        }
    };
    requiredRule(text);
    // Empty content is finished here, so the rules below can count on a non-empty text. Memo
    // fields have no rule other than being required.
    if (type == VMemoV || !validInfo.IsValid || text.isEmpty())
        return;

    switch (type) {
    case VPxPV:
        // An unfilled picture goes through the required rule and is not matched against the mask,
        // so an optional field may be left that way.
        if (text.trimmed() == options.ValidatePictureEmptyText().trimmed())
            requiredRule(QString());
        else if (!options.ValidatePictureAccepts(text)) {
            validInfo.IsValid = false;
            AppendMessage(validInfo, LocalizedStringFmt(1638, {options.ValidateMask()}));
        }
        return;
    case VPxDate:
        // Only stored text is tested. For a typed date the check ends here without a finding.
        if (stored && !Ext_IsValidDateText(text)) {
            validInfo.IsValid = false;
            AppendMessage(validInfo, LocalizedStringFmt(1645, {text}));
        }
        return;
    case VPxDateTime:
        if (stored && !Ext_IsValidDateTimeText(text)) {
            validInfo.IsValid = false;
            AppendMessage(validInfo, LocalizedStringFmt(1645, {text}));
        }
        return;
    case VPxTime:
        // Unlike dates, a time is tested both when typed and when stored.
        if (!Ext_IsValidTimeText(text)) {
            validInfo.IsValid = false;
            AppendMessage(validInfo, LocalizedStringFmt(8896, {text}));
        }
        return;
    default:
        break;
    }

    // A stored text of 11 characters in a field of length 10 fails here; typed text is not
    // measured at this point.
    if (stored && field->IsCharField() && text.size() > field->Field_Len()) {
        validInfo.IsValid = false;
        AppendMessage(validInfo, LocalizedStringFmt(8894, {static_cast<int32_t>(field->Field_Len())}));
        return;
    }
    // The handler receives the result object before the dictionary and number rules run. Its
    // outcome is not looked at here, and the rules below continue either way.
    if (table.OnGetExtendedValidationInfo)
        table.OnGetExtendedValidationInfo(&table, record, validInfo);

    const ITableValidationServices& services = ITableValidationServices::Current();
    // Compares with the long texts of the dictionary; the typed content of a pick list has to be
    // one of them.
    const auto pickListRule = [&] {
        if (!(options.DictionaryLongItems().IndexOf(text) >= 0)) {
            validInfo.IsValid = false;
            AppendMessage(validInfo, ListEntryNotAllowedMessage(true));
        }
    };
    // The range test depends on the order of the enumerators: all dictionary query types must lie
    // between these two, or a new one would fall through to the number rules.
    if (inputType >= TVQC_Single && inputType <= TVQK_Multi) {
        // Without its dictionary the content cannot be judged, so it is accepted.
        if (options.ValidateDictionaryMissing())
            return;
        // A record holds codes where the editor shows long texts. Stored content is therefore
        // checked with the code variant of its input type, and typed content with the type as it
        // is.
        int usedType = inputType;
        if (stored && (inputType == TVQK_Single || inputType == TVQK_SingleNorm))
            usedType = TVQC_Single;
        else if (stored && inputType == TVQK_Multi)
            usedType = TVQC_Multi;
        // Reached only for typed content, since a stored TVQK_Multi has just been changed to
        // TVQC_Multi.
        if (usedType == TVQK_Multi)
            return;
        services.ValidateDictionary(text, usedType, validInfo);
        if (!validInfo.IsValid) {
            // Asks for the original input type and not usedType, so the second chance as a code is
            // open to these fields in both modes.
            if (inputType == TVQK_Single || inputType == TVQK_SingleNorm) {
                // A typed long text may name a code of the dictionary after all.
                if (services.CodeExists(field->Field_Dic(), text, validInfo)) {
                    const QString longText = services.CodeDefaultLongText(field->Field_Dic(), text);
                    // The dictionary check has already set this to false, so it has to be taken
                    // back when the text turns out to be a code.
                    validInfo.IsValid = true;
                    // The stored check passes no replacement. For typed text the long text goes
                    // back to the editor, which shows single codes in that form.
                    if (replacement)
                        *replacement = longText;
                    return;
                }
            }
            // Puts the field name and the shown content in front of the dictionary's finding.
            validInfo.ErrorMessage.prepend(header);
        }
        return;
    }
    if (inputType >= TVKK_NoEditC && inputType <= TVKK_EditK) {
        // Editable key fields accept free text, so neither the code nor the pick list is checked
        // for them.
        if (options.ValidateDictionaryMissing() || inputType == TVKK_EditK)
            return;
        // The stored content of a non-editable field is a code and must exist in the dictionary;
        // typed content is the long text chosen from the list.
        if (inputType == TVKK_NoEditC && stored) {
            if (!services.CodeExists(field->Field_Dic(), text, validInfo)) {
                validInfo.IsValid = false;
                const QString longText = services.CodeDefaultLongText(field->Field_Dic(), text);
                if (!longText.isEmpty())
                    AppendMessage(validInfo, longText + u"\r\n\r\n"_s);
                AppendMessage(validInfo, LocalizedStringFmt(1641, {field->Field_Dic()}));
            }
        } else
            pickListRule();
        return;
    }
    if (type == VStrLV) {
        pickListRule();
        return;
    }
    // ValidateRange() gets the result object and fills in the finding itself, so nothing is added
    // here; the same holds for ValidateFloat() below.
    if (type == VRangeV && !field->ValidateRange(text, validInfo))
        return;
    // A field edited with all decimals is exempt from the limits on digits, except during an
    // import, where they apply to it as well.
    if (type == VRealV && (!field->EditFullDecimals() || validInfo.ValidateImportData) &&
        !field->ValidateFloat(text, validInfo))
        return;
    // A field edited with all its decimals takes any number, but never a text that is none.
    if (type == VRealV && field->EditFullDecimals() && !validInfo.ValidateImportData && !IsNumberText(text)) {
        validInfo.IsValid = false;
        AppendMessage(validInfo, LocalizedStringFmt(8895, {int(options.ValidateFloatMaxPre()),
                                                           int(options.ValidateFloatMaxDec())}));
        return;
    }
    const TWClass_TableStructure* structure = table.TableStructure();
    // Last because it reads all records of the table. It applies to tables of type 2, and only for
    // their depth-to field and with a record at hand.
    if (structure->Description() && structure->Description()->Tab_Type() == 2 &&
        validInfo.InFieldIndex == structure->GetDepthToFldNr() && record)
        table.Edit_ValidDuplicateDepths(record, validInfo, text);
}

} // namespace TWTableValidationDetail

void TWClass_Table::Edit_ValidateFieldContent(TWClass_Record* validateRecord, TTW_ValidInfo& validInfo,
                                              QString& editContent)
{
    // The text is copied before the parameter is cleared, because the same string also serves as
    // output. After the call it is empty unless the check supplied a replacement long text.
    const QString text = editContent;
    editContent.clear();
    TWTableValidationDetail::FieldCheck(*this, validateRecord, validInfo, text, false, &editContent);
}

void TWClass_Table::Edit_ValidateStaticFieldContent(TWClass_Record* validateRecord, TTW_ValidInfo& validInfo)
{
    // Without a record the content counts as empty, so only the required rule can object.
    const QString text = validateRecord ? validateRecord->GetValue(validInfo.InFieldIndex) : QString();
    TWTableValidationDetail::FieldCheck(*this, validateRecord, validInfo, text, true, nullptr);
}

bool TWClass_Table::Edit_ValidDuplicateDepths(TWClass_Record* validateRecord, TTW_ValidInfo& validInfo,
                                              const QString& currentDepth) const
{
    const int32_t depthTo = TableStructure() ? TableStructure()->GetDepthToFldNr() : -1;
    // A table without a depth-to field has no depths that could collide.
    if (depthTo < 0)
        return true;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        const TWClass_Record* other = GetRecord(i);
        // The record being checked is skipped by its address; otherwise its own stored depth would
        // count as a duplicate.
        if (other == validateRecord)
            continue;
        const QString otherDepth = other->GetValue(depthTo);
        // Depths are compared as numbers, so "2.5" and "2.50" collide. Empty depths may occur in
        // as many records as there are.
        if (!otherDepth.isEmpty() && !currentDepth.isEmpty() &&
            TWTableValidationDetail::SameNumberText(otherDepth, currentDepth)) {
            validInfo.InvalidClass = validateRecord;
            validInfo.IsValid = false;
            // Replaces the header from the field check, so this message names only the depth.
            validInfo.ErrorMessage = LocalizedStringFmt(4749, {currentDepth});
            return false;
        }
    }
    return true;
}

void TWClass_Table::EDIT_ValidateRecordContent(TWClass_Record* validateRecord, const TWClass_IDList& fields,
                                               TTW_ValidInfo& validInfo)
{
    using namespace TWTableValidationDetail;
    validInfo.InLayerValidType = TTW_ValidLayerType::rt_standard;
    validInfo.InvalidClass = validateRecord;
    validInfo.IsValid = true;
    TWClass_TableStructure* structure = TableStructure();
    if (!validateRecord || !structure)
        return;
    // Only the listed fields are checked, in the order of the list, and the first finding ends the
    // whole record check. The rules below can therefore rely on each listed field having passed,
    // apart from the kept dates.
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        const auto index = static_cast<int32_t>(fields.GetID(i));
        // A stored date the store held as a text that is no date stays as it is until the user
        // changes it (a typed one never gets here): the row may be saved with it.
        if (StoredDateKept(*structure, *validateRecord, index))
            continue;
        // Prepares the result object for this field before the check, which reads the field's
        // index and long name from it.
        structure->PrepareValidationInfo(index, validInfo);
        Edit_ValidateStaticFieldContent(validateRecord, validInfo);
        if (!validInfo.IsValid)
            return;
    }
    // Removes the header of the last valid field, so that a record without findings does not end
    // with a leftover text.
    validInfo.ErrorMessage.clear();

    // A field takes part when the structure has it and the caller listed it.
    const auto present = [&](const QString& name) -> int32_t {
        const qsizetype index = FindFieldIndex(name);
        return index >= 0 && fields.HasID(static_cast<uint32_t>(index)) ? static_cast<int32_t>(index) : -1;
    };
    // Reads a field whether or not the caller listed it, unlike present(); the coordinates of the
    // map sheet rule are read this way.
    const auto value = [&](const QString& name) { return validateRecord->GetValue(FindFieldIndex(name)); };
    // Passes when either field is not taking part or holds no number. Equal bounds are allowed:
    // 3.0 to 3.0 is accepted, while 3.5 to 2.0 is reported at the to-field.
    const auto rangeRule = [&](const QString& fromName, const QString& toName) {
        const int32_t from = present(fromName);
        const int32_t to = present(toName);
        double fromValue = 0.0;
        double toValue = 0.0;
        if (from < 0 || to < 0 || !Ext_TryStrToFloat(validateRecord->GetValue(from), fromValue) ||
            !Ext_TryStrToFloat(validateRecord->GetValue(to), toValue) || fromValue <= toValue)
            return true;
        Invalid(validInfo, to, LocalizedString(1650));
        return false;
    };

    const uint16_t type = TabType();
    for (const TCheckZBEGZEND& range : DepthRanges) {
        if (range.TableType == type) {
            if (!rangeRule(QString::fromUtf16(range.FromField), QString::fromUtf16(range.ToField)))
                return;
            break;
        }
    }

    const ITableValidationServices& services = ITableValidationServices::Current();
    const QString descriptor = Descriptor();
    if (type == 6) {
        const int32_t codeIndex = present(u"ELCODE"_s);
        const TWClass_FieldDef* codeField = codeIndex >= 0 ? FieldDefs()->FieldDef(codeIndex) : nullptr;
        const QString code = codeIndex >= 0 ? validateRecord->GetValue(codeIndex) : QString();
        // A record without a usable code is held to the full rule. Only a code the dictionary
        // marks as a well design point is free of the depth range and the required width.
        if (code.isEmpty() || !codeField || !codeField->IsDicField() ||
            !services.CodeIsWellDesignPoint(codeField->Field_Dic(), code)) {
            if (!rangeRule(u"ELBEG"_s, u"ELEND"_s))
                return;
            const int32_t wide = present(u"ELWIDE"_s);
            if (wide >= 0 && validateRecord->GetValue(wide).isEmpty()) {
                Invalid(validInfo, wide, LocalizedString(1648));
                return;
            }
        }
        // A record locked by dependent data must keep a code that is a measurement point. An empty
        // code is asked about too, so clearing the code of a locked record goes through the same
        // test.
        if (validateRecord->RecordLockType != rlockt_None && codeField && codeField->IsDicField() &&
            !services.CodeIsMeasurementPoint(codeField->Field_Dic(), code)) {
            const uint16_t what = validateRecord->RecordLockType == rlockt_HasMeasurements ? 2441 : 2857;
            Invalid(validInfo, codeIndex, LocalizedStringFmt(2683, {LocalizedString(what)}));
            return;
        }
    }

    if (Ext_SameTextAZ(descriptor, u"S3GRUNDW"_s)) {
        const int32_t gw = present(u"GW"_s);
        bool anyLevel = false;
        // Looks for a filled field among those that take part. One is enough to make GW required,
        // and GW itself must be listed for the rule to apply.
        for (const QString& name : {u"GWF"_s, u"GWS"_s, u"GWV"_s})
            anyLevel = anyLevel || (present(name) >= 0 && !value(name).isEmpty());
        if (anyLevel && gw >= 0 && validateRecord->GetValue(gw).isEmpty()) {
            Invalid(validInfo, gw, LocalizedString(9000));
            return;
        }
    }

    if (type == 1) {
        // A date field holding text that is no date fails with the date message at that field.
        const auto dateOf = [&](int32_t index, double& dateValue, bool& damaged) {
            const TStoredDateTime state = DateTimeOf(*validateRecord, index, dateValue);
            if (state == TStoredDateTime::Damaged) {
                Invalid(validInfo, index, LocalizedStringFmt(1645, {validateRecord->GetValue(index)}));
                damaged = true;
            }
            return state == TStoredDateTime::Valid;
        };
        bool damaged = false;
        double start = 0.0;
        double end = 0.0;
        const int32_t startIndex = present(u"BZEITA"_s);
        const int32_t endIndex = present(u"BZEITE"_s);
        const bool hasStart = dateOf(startIndex, start, damaged);
        if (damaged)
            return;
        const bool hasEnd = dateOf(endIndex, end, damaged);
        if (damaged)
            return;
        // The same point in time is allowed for start and end; an earlier end is reported at the
        // end field.
        if (hasStart && hasEnd && end < start) {
            Invalid(validInfo, endIndex, LocalizedString(2595));
            return;
        }
        // The current time is taken once, so the start and the profile date are measured against
        // the same moment.
        const double now = Ext_NowDateTime();
        if (hasStart && start > now) {
            Invalid(validInfo, startIndex, LocalizedString(1852));
            return;
        }
        if (Ext_SameTextAZ(descriptor, u"ABDBSEP3"_s) || Ext_SameTextAZ(descriptor, u"KLENHA"_s)) {
            // The table is asked which of the two field names it has, regardless of the caller's
            // list. The choice also decides which message appears further down.
            const bool byDatum = FindFieldIndex(u"DATUM"_s) >= 0;
            const int32_t profileIndex = present(byDatum ? u"DATUM"_s : u"BEDAT"_s);
            double profile = 0.0;
            const bool hasProfile = dateOf(profileIndex, profile, damaged);
            if (damaged)
                return;
            if (hasProfile) {
                if (profile > now) {
                    Invalid(validInfo, profileIndex, LocalizedString(1852));
                    return;
                }
                // The profile date may not lie before the start or before the end. With a start on
                // day 10 and an end on day 14, day 12 is rejected and day 14 is accepted.
                if ((hasStart && profile < start) || (hasEnd && profile < end)) {
                    Invalid(validInfo, profileIndex, LocalizedString(byDatum ? 2596 : 9139));
                    return;
                }
            }
        }
        if (Ext_SameTextAZ(descriptor, u"RUPEGEOA"_s)) {
            const int32_t sheetIndex = present(u"TK25"_s);
            QString sheet;
            double x = 0.0;
            double y = 0.0;
            // The conditions are in a fixed order: the sheet is calculated only when both
            // coordinates are numbers, and the message below uses the text assigned here. Records
            // without readable coordinates keep any sheet number.
            if (sheetIndex >= 0 && Ext_TryStrToFloat(value(u"XCOORD"_s), x) &&
                Ext_TryStrToFloat(value(u"YCOORD"_s), y) &&
                (sheet = TK25SheetNumberText(y, x)) != validateRecord->GetValue(sheetIndex)) {
                Invalid(validInfo, sheetIndex, LocalizedStringFmt(9011, {sheet}));
                return;
            }
        }
    }

    if (type == 18 && Ext_SameTextAZ(descriptor, u"S3SCHTIT"_s)) {
        const int32_t group = present(u"INTGRUPPE"_s);
        if (group >= 0 && validateRecord->GetValue(group) == u"ERST"_s) {
            Invalid(validInfo, group, LocalizedString(4454));
            return;
        }
    }

    // Reached only when the fixed rules found nothing, so a configured plausibility cannot hide
    // one of their messages.
    Edit_ValidateTablePlausibilities(validateRecord, validInfo, pt_Error);
}

void TWClass_Table::Edit_ValidateTablePlausibilities(TWClass_Record* validateRecord, TTW_ValidInfo& validInfo,
                                                     TPlausiType plausiType)
{
    if (!validateRecord)
        return;
    // Turns the type into a single bit, for example type 3 into the mask 8. Types above 7 give an
    // empty mask.
    const uint32_t typeMask = plausiType > 7 ? 0u : 1u << plausiType;
    ITableValidationServices::Current().EvaluatePlausibilities(Descriptor(), typeMask, *validateRecord,
                                                               validInfo);
    // IsValid stays false for a message, so a caller has to read IsWarning as well to tell it from
    // an error.
    if (plausiType == pt_Message && !validInfo.IsValid)
        validInfo.IsWarning = true;
}

TTableCellFormat TWClass_Table::Edit_CellFormat(int32_t fieldIndex) const
{
    // Everything that is the same for all cells of a column is gathered here once. Field and
    // Options are plain pointers to the structure's objects, so the format must not be used after
    // the structure has changed or gone.
    TTableCellFormat format;
    format.UnitSystemGUID = CurrentUserUnitSystemGUID();
    format.DecimalSeparator = UserFormatSettings().DecimalSeparator;
    const TWClass_FieldDefs* fields = TableStructure() ? TableStructure()->FieldDefs() : nullptr;
    const TWClass_FieldDef* field = fields ? fields->FieldDef(fieldIndex) : nullptr;
    format.Field = field;
    format.Options = field ? field->ValidateOptions() : nullptr;
    // Without a field or its options the remaining settings keep their defaults, and
    // Edit_ContentToControl() then passes on the raw content.
    if (!format.Options)
        return format;
    format.JoinedMemo = format.Options->ValidateJoinedMemoInput();
    format.InputType = field->DictionaryInputType();
    format.Type = field->Field_TypeC();
    format.ValidateType = format.Options->ValidateType();
    format.MaxDecimals = format.Options->ValidateFloatMaxDec();
    format.Exponent = field->EditExponent();
    format.FullDecimals = field->EditFullDecimals();
    format.ContentDecimals =
        TableStructure()->Description() && TableStructure()->Description()->AllwaysShowContentDecimals;
    format.NegativeAllowed = field->MesParamNegativeAllowed();
    if (format.Type == u'N') {
        std::unique_ptr<TAffineConstant> factor;
        // Converts is set only when a factor was really delivered, so the offset and factor are
        // valid whenever it is true.
        format.Converts = field->NeedFromBasicUnitConvert(format.UnitSystemGUID, factor) && factor;
        if (format.Converts) {
            format.Offset = factor->Offset();
            format.Factor = factor->Factor();
        }
    }
    return format;
}

void TWClass_Table::Edit_ContentToControl(const TTableCellFormat& format, const TWClass_Record* record,
                                          int32_t fieldIndex, QString& editText, QString& displayText)
{
    editText = record ? record->GetValue(fieldIndex) : QString();
    displayText.clear();
    // Also covers a missing record, whose text is empty, so the record can be used freely below.
    // Options being set means that Field is set too, as Edit_CellFormat() fills them together.
    if (editText.isEmpty() || !format.Options)
        return;
    const TWClass_FieldDef& field = *format.Field;
    if (format.JoinedMemo) {
        editText = record->GetValueJoinedByFieldNameToControl(field.Field_Name());
        return;
    }
    switch (format.InputType) {
    case TVQK_Multi:
    case TVQK_Single:
    case TVQK_SingleNorm: {
        const ITableEditSupportServices& dictionaries = ITableEditSupportServices::Current();
        if (format.InputType == TVQK_Multi) {
            editText = dictionaries.TRANSLATE_MultiCodeInputContent(field.Field_Dic(), editText);
        } else {
            QString inputLong;
            // A code without an input long text stays visible as the code itself.
            if (dictionaries.SEARCH_InputLong(field.Field_Dic(), editText, inputLong))
                editText = inputLong;
        }
        break;
    }
    case TVKK_NoEditC:
        editText = format.Options->GetDictionaryLongString(editText);
        break;
    default:
        break;
    }

    QString formatted;
    switch (format.Type.unicode()) {
    // A damaged stored date is shown as it stands, so that the editor can replace it.
    case u'D':
        // A result of zero marks text that is no date, and such text is left alone.
        if (Ext_StrToDateDMY(editText) != 0.0)
            editText = Ext_DMYToLocalDateText(editText);
        break;
    case u'S': {
        double stamp = 0.0;
        if (Ext_TryStrToDateTimeDMY(editText, stamp))
            editText = Ext_DMYToLocalDateTimeText(editText, true);
        break;
    }
    case u'N': {
        // Brought to point notation first, since the calculation and formatting below work on
        // points; the user's separator is put in at the very end.
        editText = TWTableValidationDetail::DotNumber(editText);
        // The no-data value of a field without negative values is shown as it stands.
        if (format.Converts && !editText.isEmpty() &&
            (format.NegativeAllowed || !Ext_IsNoDataValue(editText)))
            editText =
                Ext_FloatToStrGeneralDot((Ext_StrToFloatOrZero(editText) + format.Offset) * format.Factor);
        double number = 0.0;
        if (format.ValidateType == VRealV && Ext_TryStrToFloat(editText, number)) {
            if (format.Exponent)
                editText = Ext_FloatToExpStrDot(number);
            else if (!format.ContentDecimals) {
                // The rounded form is for display. With 2 decimals, a stored 1.23456 is displayed
                // as 1.23, while a field with full decimals keeps 1.23456 in the editor; without
                // them the editor gets the short form too.
                formatted = Ext_FormatNumberText(editText, format.MaxDecimals);
                int before = 0;
                int after = 0;
                Ext_DigitCounts(editText, before, after);
                if (!(format.FullDecimals && after > format.MaxDecimals))
                    editText = formatted;
                formatted.replace(u'.', format.DecimalSeparator);
            }
        } else if (format.ValidateType == VRangeV && !editText.contains(u'.'))
            editText = Ext_FormatNumberText(editText, 0);
        editText.replace(u'.', format.DecimalSeparator);
        break;
    }
    default:
        break;
    }
    // Only real numbers with a fixed number of decimals have a separate display text; the others
    // show what the editor holds.
    displayText = formatted.isEmpty() ? editText : formatted;
}

QString TWClass_Table::Edit_ContentToEditControl(const TWClass_Record* editRecord, int32_t fieldIndex) const
{
    QString editText;
    QString displayText;
    // Builds the format anew for this one cell. A caller that goes through many cells of a column
    // can call Edit_CellFormat() once and reuse it.
    Edit_ContentToControl(Edit_CellFormat(fieldIndex), editRecord, fieldIndex, editText, displayText);
    return editText;
}

QString TWClass_Table::Edit_ContentToDisplayControl(const TWClass_Record* editRecord,
                                                    int32_t fieldIndex) const
{
    QString editText;
    QString displayText;
    Edit_ContentToControl(Edit_CellFormat(fieldIndex), editRecord, fieldIndex, editText, displayText);
    return displayText;
}

bool TWClass_Table::Edit_ContentFromControl(TWClass_Record* editRecord, int32_t fieldIndex,
                                            const QString& editContent, double editDateTime,
                                            TWClass_IDList* updateFields)
{
    using namespace TWTableValidationDetail;
    TWClass_FieldDef* field = FieldDefs() ? FieldDefs()->FieldDef(fieldIndex) : nullptr;
    if (!editRecord || !field)
        return false;
    const TWClass_FieldValidate& options = TableStructure()->FieldValidationOptions(*field);
    // Multiple-code fields are refused here along with read-only ones, so their content is not
    // written through this method.
    if (options.ValidateFieldIsReadOnly() || field->DictionaryInputType() == TVQK_Multi)
        return false;

    bool changed = false;
    // A positive date value from a date control takes precedence over the text. Zero or less, as
    // with a cleared control, leaves the work to the text branch.
    if (editDateTime > 0.0 && options.IsCxDateValidation()) {
        switch (options.ValidateType()) {
        case VPxDate:
            // A date-time has the day before the point and the time of day after it: 45000.75 is
            // compared as 45000 for a date field and as 0.75 for a time field.
            changed = std::floor(editDateTime) != editRecord->GetValueDate(fieldIndex);
            if (changed)
                editRecord->SetValueDate(fieldIndex, editDateTime);
            break;
        case VPxDateTime:
            changed = editDateTime != editRecord->GetValueTimeStamp(fieldIndex);
            if (changed)
                editRecord->SetValueTimeStamp(fieldIndex, editDateTime);
            break;
        case VPxTime:
            changed = editDateTime - std::floor(editDateTime) != editRecord->GetValueTime(fieldIndex);
            if (changed)
                editRecord->SetValueTime(fieldIndex, editDateTime);
            break;
        default:
            break;
        }
        if (changed)
            editRecord->SetRecordState(trst_update);
    } else {
        QString text = editContent;
        const QString stored = editRecord->GetValue(fieldIndex);
        // Trailing white space is dropped before comparing, so it does not count as a change by
        // itself.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        if (options.ValidateJoinedMemoInput()) {
            // The joined text may be spread over several fields, so the list of changed fields is
            // handed on to the record as well.
            changed =
                editRecord->SetValueJoinedByFieldNameFromControl(field->Field_Name(), text, updateFields);
            if (changed)
                editRecord->SetRecordState(trst_update);
        } else {
            const TVAL_InpFldType inputType = field->DictionaryInputType();
            QString code;
            // The editor shows single codes by their input long text; what comes back is the code.
            if ((inputType == TVQK_Single || inputType == TVQK_SingleNorm) &&
                ITableEditSupportServices::Current().SEARCH_CodeStringByInputLong(field->Field_Dic(), text,
                                                                                  code))
                text = code;
            else if (inputType == TVKK_NoEditC)
                text = options.GetDictionaryCodeString(text);
            double storedDate = 0.0;
            const QChar typeLetter = field->Field_TypeC();
            // An empty date is not damaged. For a time stamp an empty stored text may count as
            // such, but the comparison with the typed text below still treats empty against empty
            // as unchanged.
            const bool storedDamaged =
                (typeLetter == u'D' && !stored.isEmpty() && Ext_StrToDateDMY(stored) == 0.0) ||
                (typeLetter == u'S' && !Ext_TryStrToDateTimeDMY(stored, storedDate));
            switch (typeLetter.unicode()) {
            case u'D':
                // A damaged date comes back as it was shown: it stays until the user replaces it.
                if (storedDamaged && text == stored)
                    break;
                // Converted before the comparison because the stored text is in DD.MM.YYYY form;
                // comparing the local form would report a change for the same day.
                text = Ext_LocalDateToDMYText(text);
                changed = text != stored;
                break;
            case u'N':
                // The point and the comma both read as the decimal separator, as the check takes them.
                text = DotNumber(text.replace(UserFormatSettings().DecimalSeparator, u'.'));
                // Undoes the unit conversion of the display, so that the comparison and the stored
                // value are both in the basic unit.
                text = DotNumber(field->UnitConvertToBasic(text, CurrentUserUnitSystemGUID()));
                // Compared as numbers, so writing 1.50 for a stored 1.5 does not mark the record
                // as changed.
                changed = !SameNumberText(text, stored);
                break;
            case u'S': {
                if (storedDamaged && text == stored)
                    break;
                text = Ext_LocalToDMYDateTimeText(text);
                double typedDate = 0.0;
                Ext_TryStrToDateTimeDMY(text, typedDate);
                // Time stamps are compared by value, not by spelling. A damaged one that gets here
                // was edited, so it always counts as changed, and the test for emptiness catches a
                // field that was filled or cleared.
                changed = storedDamaged || typedDate != storedDate || text.isEmpty() != stored.isEmpty();
                break;
            }
            default:
                changed = text != stored;
                break;
            }
            // Unchanged content leaves both the value and the record state alone, so merely
            // visiting a cell does not mark the record for an update.
            if (changed) {
                editRecord->SetValue(fieldIndex, text);
                editRecord->SetRecordState(trst_update);
            }
        }
    }
    // The list collects changes over several calls, and a field edited twice is entered once.
    if (changed && updateFields)
        updateFields->AddNotExistingID(static_cast<uint32_t>(fieldIndex));
    return changed;
}

void TWClass_Table::Edit_AfterRecordDuplicate(TWClass_Record* editRecord)
{
    if (!editRecord)
        return;
    // A duplicate must not carry on the identifier of the record it came from, so the id field of
    // these table types is emptied; other types keep all their values.
    const uint16_t type = TabType();
    if (type == 6 || type == 9)
        editRecord->SetValue(u"INVID"_s, QString());
    else if (type == 17)
        editRecord->SetValue(u"SMPID"_s, QString());
}

bool TWClass_Table::Edit_FieldIsW1PENETR(const TWClass_FieldDef* fieldDef) const
{
    return fieldDef && Ext_SameTextAZ(Descriptor(), u"W1SAMPLE"_s) &&
           Ext_SameTextAZ(fieldDef->Field_Name(), u"PENETR"_s);
}

bool TWClass_Table::Edit_FieldIsW1INVPEN(const TWClass_FieldDef* fieldDef) const
{
    return fieldDef && Ext_SameTextAZ(Descriptor(), u"W1SAMPLE"_s) &&
           Ext_SameTextAZ(fieldDef->Field_Name(), u"INVPEN"_s);
}

bool TWClass_Table::EDIT_CanEditField(int32_t fieldIndex) const
{
    const TWClass_TableStructure* structure = TableStructure();
    // Table option 4 blocks editing for all fields of the table, whatever the field itself allows.
    if (!structure || structure->HasTableOption(4))
        return false;
    const TWClass_FieldDef* field = FieldDefs() ? FieldDefs()->FieldDef(fieldIndex) : nullptr;
    return field && !field->IsReadOnly();
}

void TWClass_Table::EDIT_PrepareGridFields(TWClass_IDList& gridFields, int32_t& fixedCols) const
{
    fixedCols = 0;
    const TWClass_FieldDefs* fields = FieldDefs();
    if (!fields)
        return;
    // An empty list stands for all fields in their defined order; a list the caller has filled
    // keeps its selection and order.
    if (gridFields.Count() == 0) {
        for (qsizetype i = 0; i < fields->Count(); ++i)
            gridFields.AddID(static_cast<uint32_t>(i));
    }
    qsizetype lastFixed = fields->GetLastFixedCol();
    // Tables of type 9 keep the columns up to INVZEND fixed when the field definitions name no
    // last fixed column.
    if (lastFixed < 0 && TabType() == 9)
        lastFixed = FindFieldIndex(u"INVZEND"_s);
    if (lastFixed < 0)
        return;
    // The fixed columns are counted in grid positions, not field indexes. If the last fixed field
    // is number 7 and stands at position 2, three columns are fixed; if the grid does not show it,
    // none are.
    const qsizetype position = gridFields.IndexOfID(static_cast<uint32_t>(lastFixed));
    fixedCols = position < 0 ? 0 : static_cast<int32_t>(position + 1);
}
