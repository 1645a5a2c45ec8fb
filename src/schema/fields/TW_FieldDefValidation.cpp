// Input rules, display settings and unit conversion of a field definition.

#include "schema/fields/TW_FieldDef.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TUnitConversionProtocol.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/util/W3_TC.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFieldDefValidationDetail {

// Validation settings are bytes; lengths and decimals from formats may lie outside.
uint8_t ClampToByte(int32_t value)
{
    // Clamping comes before the cast because a bare cast wraps: 256 would become 0 and -1 would
    // become 255, turning a negative digit count into the widest limit.
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// Adds to the text already collected, so messages from several checks on one validInfo end up on
// separate lines.
void AppendMessage(TTW_ValidInfo& validInfo, const QString& message)
{
    if (!validInfo.ErrorMessage.isEmpty())
        validInfo.ErrorMessage += u'\n';
    validInfo.ErrorMessage += message;
}

// Fixed notation with `decimals` decimals after rounding to `precision` significant digits; the
// integer digits are never rounded away, so a number too long for the precision keeps its size.
QString FixedWithPrecision(double value, int32_t precision, int32_t decimals)
{
    // With value 1234.567, precision 6 and decimals 3, there are 4 integer digits, 6 significant
    // digits are kept, and 1234.57 is printed as 1234.570. With precision 2 the integer digits
    // win, 4 are kept, and the result is 1235.000.
    const int fixedDecimals = std::clamp(decimals, 0, 18);
    // Zero, infinity and NaN have no usable log10, and converting its result to int would be
    // undefined, so they go straight to the formatter.
    if (!std::isfinite(value) || value == 0.0)
        return Ext_FloatToStrFixedDot(value, fixedDecimals);
    const double magnitude = std::fabs(value);
    const int integerDigits = magnitude >= 1.0 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
    // The lower bound of 1 covers a zero precision with a value below 1; the upper bound of 15 is
    // the number of decimal digits a double holds reliably.
    const int significant = std::clamp(std::max(precision, integerDigits), 1, 15);
    // Rounding goes through text and back so that it happens on decimal digits; the second
    // formatting then just fixes the number of decimals.
    const double rounded = Ext_StrToFloatOrZero(Ext_FloatToStrPrecisionDot(value, significant));
    return Ext_FloatToStrFixedDot(rounded, fixedDecimals);
}

} // namespace TWFieldDefValidationDetail

// --- Validation ---------------------------------------------------------------------------------

void TWClass_FieldDef::PrepareValidationOptions()
{
    // Rebuilds the settings from the field's type, dictionary and format. The reset comes first
    // because the branches set just what their type needs and would otherwise leave values from an
    // earlier run in place. Changes to the field made afterwards have no effect on the settings
    // until this runs again.
    TWClass_FieldValidate& options = ValidateOptionsNeeded();
    options.ResetSettings();
    const QString name = Field_Name();
    switch (Field_TypeC().unicode()) {
    case u'C': {
        const QString dictionary = Field_Dic();
        if (dictionary.isEmpty()) {
            // A plain text field with this name is edited as a time, yet still gets the length
            // limit below.
            if (Ext_SameTextAZ(name, u"SMPTIME"_s))
                options.SetValidateType(VPxTime);
            options.SetValidateMaxLength(Field_Len());
            break;
        }
        // Names starting with @ are handled before the registry is asked, so they are never marked
        // as a missing dictionary.
        if (dictionary.startsWith(u'@')) {
            options.SetValidateType(VUserBtn);
            options.SetValidateMaxLength(Field_Len());
            break;
        }
        // An unusable dictionary locks the field but does not end the case: the input type is
        // still chosen below, so the editor kind stays the same.
        if (!IBorlexDictionaryRegistration::Current().CanUseDictionary(dictionary)) {
            options.SetValidateFieldIsReadOnly(true);
            options.SetValidateDictionaryMissing(true);
        }
        const TVAL_InpFldType inputType = DictionaryInputType();
        // Both range tests rely on the declaration order of TVAL_InpFldType. A new enumerator
        // placed between the bounds joins that group silently, and one outside both ranges gets no
        // validation type here.
        if (inputType >= TVQC_Single && inputType <= TVQK_Multi) {
            options.SetValidateType(VDictV);
            if (inputType == TVQK_Multi)
                options.SetValidateFieldIsReadOnly(true);
            if (inputType == TVQC_Single || inputType == TVQC_Multi)
                options.SetValidateMaxLength(Field_Len());
        } else if (inputType >= TVKK_NoEditC && inputType <= TVKK_EditK) {
            options.SetValidateType(VDictComboV);
            if (Ext_SameTextAZ(name, u"INVID"_s))
                options.SetDisableMouseWheel(true);
            if (inputType == TVKK_EditK) {
                options.SetValidateAllowLookupEdit(true);
                options.SetValidateMaxLength(Field_Len());
            }
            // Without a loaded dictionary no entries are added, but the combo type chosen above
            // stays.
            if (const IBorlexDictionary* loaded = DICT_GetDictionary()) {
                TBorlexStringList longs;
                loaded->GetDefaultLongs(longs, TDictionaryBuildListOption::dicblo_AddEmptyEntry,
                                        gstr_automatic, nullptr);
                options.DictionaryLongItems().AddStrings(longs);
            }
        }
        break;
    }
    case u'D':
        options.SetValidateType(VPxDate);
        break;
    case u'S':
        options.SetValidateType(VPxDateTime);
        break;
    case u'M':
        options.SetValidateType(VMemoV);
        options.SetValidateMaxLength(Field_Len());
        break;
    case u'N':
        // The field's own decimals decide between real and integer input, while the limits come
        // from GetNumericSettings and so follow the current unit system.
        if (Field_Dec() > 0) {
            int32_t length = 0;
            int32_t decimals = 0;
            GetNumericSettings(CurrentUserUnitSystemGUID(), length, decimals);
            options.SetValidateType(VRealV);
            options.SetValidateFloatMinPre(0);
            // One position is set aside for the decimal separator: length 8 with 3 decimals leaves
            // 8 - 3 - 1 = 4 digits before it. A format with more decimals than length gives a
            // negative number, which becomes 0.
            options.SetValidateFloatMaxPre(TWFieldDefValidationDetail::ClampToByte(length - decimals - 1));
            options.SetValidateFloatMinDec(0);
            options.SetValidateFloatMaxDec(TWFieldDefValidationDetail::ClampToByte(decimals));
            options.SetValidateFloatSigned(true);
            options.SetValidateFloatExponent(EditExponent());
        } else {
            options.SetValidateType(VRangeV);
            // Equal bounds mean "no range" to ValidateRange, so 0 and 0 leave the value limited by
            // 32 bits alone.
            options.SetValidateRangeMin(0);
            options.SetValidateRangeMax(0);
            options.SetValidateFloatMaxDec(0);
            options.SetValidateMaxLength(Field_Len());
        }
        break;
    default:
        break;
    }
    // Runs after the switch so that it applies to every type. It can only add the lock, so a lock
    // set for a dictionary above survives when IsReadOnly is false.
    if (IsReadOnly())
        options.SetValidateFieldIsReadOnly(true);
}

// Refreshes just the two limits that depend on the unit system and leaves the other settings as
// they are. Settings not yet created are not created here, since PrepareValidationOptions reads
// the current unit system itself.
void TWClass_FieldDef::UnitSystemChanged()
{
    TWClass_FieldValidate* options = ValidateOptions();
    if (!options || options->ValidateType() != VRealV)
        return;
    int32_t length = 0;
    int32_t decimals = 0;
    GetNumericSettings(CurrentUserUnitSystemGUID(), length, decimals);
    options->SetValidateFloatMaxPre(TWFieldDefValidationDetail::ClampToByte(length - decimals - 1));
    options->SetValidateFloatMaxDec(TWFieldDefValidationDetail::ClampToByte(decimals));
}

// Checks text against the field's own length and decimals, without the format or the unit system's
// view, unlike ValidateFloat. The errorText is written on failure alone, so callers should go by
// the return value. Types other than C, N and D are accepted as they are.
bool TWClass_FieldDef::CheckValue(const QString& value, QString& errorText) const
{
    const QString type = Field_Type();
    const int length = Field_Len();
    const int decimals = Field_Dec();
    if (type == u"C"_s) {
        if (value.size() > length) {
            errorText = LocalizedStringFmt(7771, {length});
            return false;
        }
        return true;
    }
    if (type == u"N"_s) {
        const QChar separator = UserFormatSettings().DecimalSeparator;
        if (!Ext_IsFloatText(value)) {
            errorText = LocalizedStringFmt(7773, {length, decimals});
            return false;
        }
        // For a whole number even a trailing separator is refused, and the length counts every
        // character, a sign included.
        if (decimals == 0) {
            if (value.contains(separator)) {
                errorText = LocalizedString(7774);
                return false;
            }
            if (value.size() > length) {
                errorText = LocalizedStringFmt(7772, {length});
                return false;
            }
            return true;
        }
        // With length 8 and 3 decimals, 1234.567 passes: 8 characters, 4 before and 3 after.
        // 12345.6 is shorter but fails, because 5 exceeds 8 - 3 - 1 = 4. Without a separator the
        // whole text counts as the part before it, so 12345 fails too.
        const qsizetype point = value.indexOf(separator);
        const qsizetype before = point < 0 ? value.size() : point;
        const qsizetype after = point < 0 ? 0 : value.size() - point - 1;
        if (value.size() > length || before > length - decimals - 1 || after > decimals) {
            errorText = LocalizedStringFmt(7773, {length, decimals});
            return false;
        }
        return true;
    }
    if (type == u"D"_s) {
        // A result of 0.0 stands for "not a date" here, so the date that maps to 0.0 cannot be
        // entered.
        if (Ext_StrToDateLocal(value) == 0.0) {
            errorText = LocalizedString(6045);
            return false;
        }
    }
    return true;
}

// Tests the text against the prepared digit limits, creating the settings on first use. IsValid is
// overwritten, whereas an existing ErrorMessage is kept and extended.
bool TWClass_FieldDef::ValidateFloat(const QString& content, TTW_ValidInfo& validInfo)
{
    if (!ValidateOptions())
        PrepareValidationOptions();
    const TWClass_FieldValidate& options = *ValidateOptions();
    validInfo.IsValid = true;
    QString text = content.trimmed();
    // The user's separator and the comma both become a dot, so either is accepted whatever the
    // user's settings. A thousands separator is not removed: 1,234.5 turns into 1.234.5.
    text.replace(UserFormatSettings().DecimalSeparator, u'.');
    text.replace(u',', u'.');
    double value = 0.0;
    if (!Ext_TryStrToFloat(text, value)) {
        validInfo.IsValid = false;
    } else if (!options.ValidateFloatExponent()) {
        // Digits are counted on the expanded form, as the mantissa of a number like 1.5E6 would
        // hide its size. When the settings allow an exponent, the digit limits are skipped and
        // being a number is enough.
        int before = 0;
        int after = 0;
        Ext_DigitCounts(Ext_ExpandExponent(text), before, after);
        validInfo.IsValid = before >= options.ValidateFloatMinPre() &&
                            before <= options.ValidateFloatMaxPre() &&
                            after >= options.ValidateFloatMinDec() && after <= options.ValidateFloatMaxDec();
    }
    if (!validInfo.IsValid) {
        const int minPre = options.ValidateFloatMinPre();
        const int maxPre = options.ValidateFloatMaxPre();
        const int minDec = options.ValidateFloatMinDec();
        const int maxDec = options.ValidateFloatMaxDec();
        // The longer message names the minimums too, and is used when at least one of them is not
        // zero.
        if (minPre != 0 || minDec != 0)
            TWFieldDefValidationDetail::AppendMessage(
                validInfo, LocalizedStringFmt(1640, {minPre, maxPre, minDec, maxDec}));
        else
            TWFieldDefValidationDetail::AppendMessage(validInfo, LocalizedStringFmt(8895, {maxPre, maxDec}));
    }
    return validInfo.IsValid;
}

bool TWClass_FieldDef::ValidateRange(const QString& content, TTW_ValidInfo& validInfo)
{
    if (!ValidateOptions())
        PrepareValidationOptions();
    const TWClass_FieldValidate& options = *ValidateOptions();
    validInfo.IsValid = true;
    qint64 value = 0;
    // Parsing in 64 bits lets a number such as 3000000000 be read and then refused, where a 32-bit
    // variable could not hold it.
    if (!Ext_TryStrToInt64(content.trimmed(), value) || value < INT32_MIN || value > INT32_MAX) {
        validInfo.IsValid = false;
        TWFieldDefValidationDetail::AppendMessage(validInfo, LocalizedString(8897));
        return false;
    }
    const int32_t minimum = options.ValidateRangeMin();
    const int32_t maximum = options.ValidateRangeMax();
    // Equal bounds switch the range test off, so a range that allows exactly one value cannot be
    // expressed.
    if (minimum == maximum)
        return true;
    if (value < minimum || value > maximum) {
        validInfo.IsValid = false;
        TWFieldDefValidationDetail::AppendMessage(validInfo, LocalizedStringFmt(1639, {minimum, maximum}));
    }
    return validInfo.IsValid;
}

// --- Display settings ---------------------------------------------------------------------------

void TWClass_FieldDef::GetNumericSettings(const QString& unitSystemGUID, int32_t& length,
                                          TFormatNumberOptions& options, int32_t& decimals) const
{
    // Settings are layered: first the field's own length and decimals, then its format, then the
    // view for the unit system, each replacing the one before. Number options come from the
    // field's format alone. Fields that are not numeric leave with their own values and default
    // options.
    length = Field_Len();
    decimals = Field_Dec();
    options = {};
    const TBorlexFieldType type = FieldTypeType();
    if (!IsNumericFieldType(type))
        return;
    const QString format = Field_Fmt();
    if (!format.isEmpty()) {
        // The locals start with the field's values and are handed to the parser along with the
        // format. The decimal character and the factor it reports are not used here.
        int integerDigits = length;
        int formatDecimals = decimals;
        QChar decimalChar;
        double factor = 1.0;
        Ext_ParseNumberFormat(format, integerDigits, formatDecimals, options, decimalChar, factor);
        length = integerDigits;
        decimals = formatDecimals;
    }
    if (const TWClass_ParameterView* view = ParameterViewOf(unitSystemGUID)) {
        // Display settings are read while drawing and editing: a damaged view format keeps the
        // field's own settings instead of failing every cell.
        try {
            // The view writes into temporaries, and length and decimals are taken over together
            // after it succeeds. An exception halfway therefore cannot leave a new length paired
            // with old decimals.
            int32_t viewLength = 0;
            int32_t viewDecimals = 0;
            view->PrepareLenDec(viewLength, viewDecimals);
            length = viewLength;
            decimals = viewDecimals;
        } catch (const EBorlexError&) {
        }
    }
    // Comes last so that neither a format nor a view can give decimals to a numeric type other
    // than double.
    if (type != brlxft_Double)
        decimals = 0;
}

void TWClass_FieldDef::GetNumericSettings(const QString& unitSystemGUID, int32_t& length,
                                          int32_t& decimals) const
{
    TFormatNumberOptions options;
    GetNumericSettings(unitSystemGUID, length, options, decimals);
}

void TWClass_FieldDef::GetDisplayUnits(int32_t& length, int32_t& decimals,
                                       TFormatNumberOptions& options) const
{
    GetNumericSettings(CurrentUserUnitSystemGUID(), length, options, decimals);
}

void TWClass_FieldDef::GetDisplayUnits(int32_t& length, int32_t& decimals) const
{
    GetNumericSettings(CurrentUserUnitSystemGUID(), length, decimals);
}

int32_t TWClass_FieldDef::GetNumericDisplayDecimals(const QString& unitSystemGUID) const
{
    int32_t length = 0;
    int32_t decimals = 0;
    GetNumericSettings(unitSystemGUID, length, decimals);
    return decimals;
}

int32_t TWClass_FieldDef::GetDisplayDecimals() const
{
    return GetNumericDisplayDecimals(CurrentUserUnitSystemGUID());
}

QString TWClass_FieldDef::GetRealFormatEString(double value) const
{
    // Same text as GetRealFormatIString, with the dot replaced by the decimal separator.
    return Ext_DotToDecimalSeparator(GetRealFormatIString(value));
}

QString TWClass_FieldDef::GetRealFormatIString(double value) const
{
    int32_t length = 0;
    int32_t decimals = 0;
    GetDisplayUnits(length, decimals);
    // The display length serves as the number of significant digits, so a short length rounds the
    // value and does not just limit its width.
    return TWFieldDefValidationDetail::FixedWithPrecision(value, length, decimals);
}

QString TWClass_FieldDef::CheckAddFieldUnit(const QString& caption, const QString& unitSystemGUID) const
{
    // An opening bracket is taken as a sign that the caption already names a unit, which keeps
    // repeated calls from adding a second one. Depth with unit m becomes Depth [m].
    if (caption.contains(u'['))
        return caption;
    const QString symbol = GetShortUnitSymbol(unitSystemGUID, gstr_automatic);
    return symbol.isEmpty() ? caption : caption + u" ["_s + symbol + u']';
}

// --- Units --------------------------------------------------------------------------------------

const TWClass_ParameterView* TWClass_FieldDef::ParameterViewOf(const QString& unitSystemGUID) const
{
    // Null means the field has no views or none was found for this unit system; callers then fall
    // back to the field's own unit, format or length.
    const TWClass_ParameterViews* views = Field_ParameterViews();
    return views ? views->GetByUnitSystemGUID(unitSystemGUID) : nullptr;
}

QString TWClass_FieldDef::GetShortUnitSymbol(const QString& unitSystemGUID, TResourceLanguage language) const
{
    // Falls back to the basic unit at each step that fails: no unit system, no conversion system,
    // an unknown symbol or no short name. NeedUnitConvert sees equal units in those cases and asks
    // for no conversion.
    const QString basicUnit = Field_Unit();
    if (basicUnit.isEmpty() || unitSystemGUID.isEmpty())
        return basicUnit;
    const TWClass_ParameterView* view = ParameterViewOf(unitSystemGUID);
    const QString symbol = view ? view->UnitSymbol() : basicUnit;
    const TWClass_GUnitSystem* conversion = UnitConversionSystem();
    if (!conversion || !conversion->FindUnit(symbol))
        return basicUnit;
    const QString shortName = conversion->GetUnitSymbolShortname(symbol, language);
    return shortName.isEmpty() ? basicUnit : shortName;
}

QString TWClass_FieldDef::GetUnitName() const
{
    return GetShortUnitSymbol(CurrentUserUnitSystemGUID(), gstr_automatic);
}

QString TWClass_FieldDef::GetUnitFmt(const QString& unitSystemGUID) const
{
    const TWClass_ParameterView* view = ParameterViewOf(unitSystemGUID);
    // An existing view wins even when its format is empty; the field's format is used just when
    // there is no view.
    return view ? view->Format() : Field_Fmt();
}

void TWClass_FieldDef::GetUnitSymbols(TBorlexStringList& list) const
{
    // The basic unit is added first, even when empty, so its place in the list is fixed. Symbols
    // are not compared, so one shared by several views is passed to the list once per view.
    list.Add(Field_Unit());
    const TWClass_ParameterViews* views = Field_ParameterViews();
    if (!views)
        return;
    for (qsizetype i = 0; i < views->Count(); ++i) {
        const TWClass_ParameterView* view = views->View(i);
        if (view && !view->UnitSymbol().isEmpty())
            list.Add(view->UnitSymbol());
    }
}

bool TWClass_FieldDef::HasUnit() const
{
    return IsDouble() && !Field_Unit().isEmpty();
}

bool TWClass_FieldDef::NeedUnitConvert(const QString& unitSystemGUID, QString& basicUnit,
                                       QString& unitSystemUnit) const
{
    // Set before the test, so the caller gets the basic unit even on false; unitSystemUnit stays
    // untouched if the field has no unit. Units are compared as text, so a true result says that
    // they differ, not that a conversion exists.
    basicUnit = Field_Unit();
    if (!HasUnit())
        return false;
    unitSystemUnit = GetShortUnitSymbol(unitSystemGUID, gstr_automatic);
    return !unitSystemUnit.isEmpty() && unitSystemUnit != basicUnit;
}

bool TWClass_FieldDef::NeedUnitConvertPossible(const QString& unitSystemGUID) const
{
    QString basicUnit;
    QString unitSystemUnit;
    if (!NeedUnitConvert(unitSystemGUID, basicUnit, unitSystemUnit))
        return false;
    const TWClass_GUnitSystem* conversion = UnitConversionSystem();
    // This adds what NeedUnitConvert leaves open: whether the conversion system can get from one
    // unit to the other.
    return conversion && conversion->IsConvertable(basicUnit, unitSystemUnit);
}

bool TWClass_FieldDef::NeedBasicUnitConvert(const QString& unitSystemGUID, bool fromBasic,
                                            std::unique_ptr<TAffineConstant>& factor) const
{
    // Cleared first and again when nothing is found, so a false result never leaves an old factor
    // with the caller. On true the callers use the factor without a null check.
    factor.reset();
    QString basicUnit;
    QString unitSystemUnit;
    const TWClass_GUnitSystem* conversion = UnitConversionSystem();
    if (!conversion || !NeedUnitConvert(unitSystemGUID, basicUnit, unitSystemUnit))
        return false;
    TUnitConversionProtocol protocol;
    bool found = false;
    // The two directions differ in the order of the units, so each gets a factor of its own and
    // callers need not invert one.
    factor = fromBasic ? conversion->GetConversionFactor(basicUnit, unitSystemUnit, protocol, found)
                       : conversion->GetConversionFactor(unitSystemUnit, basicUnit, protocol, found);
    if (!found)
        factor.reset();
    return found;
}

bool TWClass_FieldDef::NeedFromBasicUnitConvert(const QString& unitSystemGUID,
                                                std::unique_ptr<TAffineConstant>& factor) const
{
    return NeedBasicUnitConvert(unitSystemGUID, true, factor);
}

bool TWClass_FieldDef::NeedToBasicUnitConvert(const QString& unitSystemGUID,
                                              std::unique_ptr<TAffineConstant>& factor) const
{
    return NeedBasicUnitConvert(unitSystemGUID, false, factor);
}

double TWClass_FieldDef::UnitConvertFromBasic(const QString& unitSystemGUID, double value) const
{
    // A no-data marker is not a measurement, and scaling it would make it unrecognisable. Fields
    // that allow negative values skip this test, so there the same number is converted as a real
    // value.
    if (!MesParamNegativeAllowed() && IsNoDataValue(value))
        return value;
    std::unique_ptr<TAffineConstant> factor;
    // With no factor the value comes back unchanged, and the caller cannot tell this from a
    // conversion that had no effect.
    return NeedFromBasicUnitConvert(unitSystemGUID, factor) ? factor->Transform(value) : value;
}

double TWClass_FieldDef::UnitConvertToBasic(const QString& unitSystemGUID, double value) const
{
    if (!MesParamNegativeAllowed() && IsNoDataValue(value))
        return value;
    std::unique_ptr<TAffineConstant> factor;
    return NeedToBasicUnitConvert(unitSystemGUID, factor) ? factor->Transform(value) : value;
}

QString TWClass_FieldDef::UnitConvertFromBasic(const QString& value, const QString& unitSystemGUID,
                                               bool useDisplayDecimals) const
{
    // Empty text stays empty; without this test it would go on to the number conversion and
    // formatting below.
    if (value.isEmpty() || (!MesParamNegativeAllowed() && Ext_IsNoDataValue(value)))
        return value;
    QString result = value;
    std::unique_ptr<TAffineConstant> factor;
    if (NeedFromBasicUnitConvert(unitSystemGUID, factor))
        result = Ext_FloatToStrGeneralDot(factor->Transform(Ext_StrToFloatOrZero(value)));
    // Applies even when no conversion was needed, so the text gets the decimals of the requested
    // unit system either way.
    if (useDisplayDecimals)
        result = Ext_FormatNumber(result, GetNumericDisplayDecimals(unitSystemGUID), {}, u'.', 1.0, 0.0);
    return result;
}

QString TWClass_FieldDef::UnitConvertToBasic(const QString& value, const QString& unitSystemGUID) const
{
    if (value.isEmpty() || (!MesParamNegativeAllowed() && Ext_IsNoDataValue(value)))
        return value;
    std::unique_ptr<TAffineConstant> factor;
    // Returning the original text keeps its notation and digits, which a trip through double could
    // change.
    if (!NeedToBasicUnitConvert(unitSystemGUID, factor))
        return value;
    return Ext_FloatToStrGeneralDot(factor->Transform(Ext_StrToFloatOrZero(value)));
}

void TWClass_FieldDef::UnitConvertPrepareGraphic(const QString& unitSystemGUID)
{
    // Makes the unit system's unit and format the field's own. Both are read before anything is
    // set, and the views are freed last, because both lookups go through the views.
    if (NeedUnitConvertPossible(unitSystemGUID)) {
        const QString unit = GetShortUnitSymbol(unitSystemGUID, gstr_automatic);
        const QString format = GetUnitFmt(unitSystemGUID);
        SetField_Unit(unit);
        SetField_Fmt(format);
    }
    // Runs even when no conversion is possible, so the field ends up with a single unit for all
    // unit systems.
    if (TWClass_ParameterViews* views = Field_ParameterViews())
        views->FreeAll();
}

void TWClass_FieldDef::AssignSystemParameterViews(const TWClass_FieldDef* systemField)
{
    if (!systemField || systemField == this || Field_Unit().isEmpty())
        return;
    const QString unit = Field_Unit();
    const QString systemUnit = systemField->Field_Unit();
    // Views are taken over just when the units are equal or convertible, since the views of a
    // length would make no sense on a weight. The field's own unit and format stay as they are.
    if (unit != systemUnit) {
        const TWClass_GUnitSystem* conversion = UnitConversionSystem();
        if (!conversion || !conversion->IsConvertable(unit, systemUnit))
            return;
    }
    TWClass_ParameterViews* views = Field_ParameterViews();
    const TWClass_ParameterViews* systemViews = systemField->Field_ParameterViews();
    if (views && systemViews)
        views->AssignClass(systemViews);
}

void TWClass_FieldDef::AssignSystemUnitDefs(const TWClass_FieldDef* systemField)
{
    // Unlike AssignSystemParameterViews, this replaces the unit and format as well, so no
    // convertibility test is needed. The self-check avoids copying the views onto themselves.
    if (!systemField || systemField == this)
        return;
    SetField_Unit(systemField->Field_Unit());
    SetField_Fmt(systemField->Field_Fmt());
    TWClass_ParameterViews* views = Field_ParameterViews();
    const TWClass_ParameterViews* systemViews = systemField->Field_ParameterViews();
    if (views && systemViews)
        views->AssignClass(systemViews);
    SetNoInputValidation(true);
    // Has to come last: the digit limits are computed from the format and views assigned above.
    PrepareValidationOptions();
}
