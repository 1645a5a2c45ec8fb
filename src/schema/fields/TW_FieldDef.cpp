/*
 * Models one field of a table or measurement data type: its type letter, length, decimals, option
 * bits, names, dictionary link and laboratory data. The logical type is not stored but derived
 * from letter, length and decimals, so changing one of these can change how much of the class
 * behaves. Structure rows enter through SetFromDFRecord, which cuts and clamps the values, checks
 * them with CheckBasicProperties and fills in a missing number format; GetDFRecord writes the same
 * column layout back. Many yes/no settings and the dictionary input type share the bits of
 * Field_Opt.
 */
#include "schema/fields/TW_FieldDef.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TBorlexFieldTypeDef.h"
#include "schema/fields/TWFrame_FieldDefUnits.h"
#include "schema/fields/TW_FieldDefReservedNames.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_ParameterViews.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_SQLText.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_FieldDef, TW_Borlex)

namespace TWFieldDefDetail {

// These class numbers go to HasAsParent, which tells where in the object tree the field sits; its
// user name, image and frame depend on that.
constexpr uint16_t TableStructureClassNumber = 330;
constexpr uint16_t MeasurementParameterGroupClassNumber = 576;
constexpr uint16_t MeasurementDescriptionClassNumber = 582;
constexpr uint16_t InputPropertyClassNumber = 864;

// IsValidFieldName refuses longer names, while SetFromDFRecord cuts them to this length.
constexpr int MaxFieldNameLength = 10;
// The placeholder a long name carries where the display unit goes.
constexpr QStringView DisplayUnitPlaceholder = u"$%du$";

struct OptionText
{
    int Bit;
    uint16_t TextNumber;
};

// Bits used without a text of their own, such as 6, 7, 17 and 18 of the dictionary input type, are
// absent, and GetOptionName returns an empty text for them. Keep the array size equal to the
// number of entries: surplus elements would be zero-filled and make bit 0 look like a named
// option.
constexpr std::array<OptionText, 13> OptionTexts{{
    {2, 7788},
    {5, 7792},
    {10, 8976},
    {13, 7056},
    {14, 2612},
    {16, 3651},
    {19, 8698},
    {20, 7905},
    {21, 7858},
    {22, 6146},
    {23, 3928},
    {24, 3930},
    {25, 8719},
}};

bool IsAsciiDigit(QChar ch)
{
    // QChar::isDigit would also accept digits of other scripts, which a field name must not
    // contain.
    return ch >= u'0' && ch <= u'9';
}

// A number of a structure row held in [0, maximum]: out-of-range values saturate, so that a
// too large length still fails the consistency check instead of wrapping into a valid one.
uint32_t ClampedRowNumber(const TWDO_DF_DataRecord& record, int32_t index, uint32_t maximum)
{
    qint64 value = 0;
    // Blank or non-numeric text counts as 0. With a maximum of 255, "300" gives 255 and "-5" gives
    // 0, and CheckBasicProperties refuses both as the length of a text field.
    if (!Ext_TryStrToInt64(Ext_TrimBlanks(record.GetStringValue(index)), value))
        return 0;
    return static_cast<uint32_t>(std::clamp<qint64>(value, 0, maximum));
}

} // namespace TWFieldDefDetail

TWClass_FieldDef::TWClass_FieldDef() = default;
TWClass_FieldDef::~TWClass_FieldDef() = default;

// --- Object-model hooks -------------------------------------------------------------------------

void TWClass_FieldDef::InitProperties()
{
    // GetDFRecord, SetFromDFRecord and HasLabDefaults walk through ranges of these idents. An
    // ident inserted inside a range would shift the row columns or bring another property into the
    // laboratory check.
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropField_Name);
    InitProperty<TW_PropertyString>(PropField_Type);
    // Length and decimals are single bytes, hence the casts to uint8_t and the clamping wherever
    // they are set from wider numbers.
    InitProperty<TW_PropertyByte>(PropField_Len);
    InitProperty<TW_PropertyByte>(PropField_Dec);
    InitProperty<TW_PropertyWord16>(PropField_Cnt);
    InitProperty<TW_PropertyWord32>(PropField_Opt);
    InitProperty<TW_PropertyString>(PropField_Long);
    InitProperty<TW_PropertyString>(PropField_Dic);
    InitProperty<TW_PropertyString>(PropField_Grp);
    InitProperty<TW_PropertyString>(PropField_Unit);
    InitProperty<TW_PropertyString>(PropField_Fmt);
    InitProperty<TW_PropertyString>(PropField_Def);
    InitProperty<TW_PropertyWord32>(PropParam_ID);
    InitProperty<TW_PropertyString>(PropField_Dtl);
    InitProperty<TW_PropertyString>(PropField_Met);
    InitProperty<TW_PropertyString>(PropField_Lab);
    InitProperty<TW_PropertyString>(PropField_Com);
    InitProperty<TW_PropertyString>(PropField_Prp);
    InitBorlexClass<TWClass_LocalizeStrings>(PropField_LongLocalizeStrings);
    InitBorlexClass<TWClass_ParameterViews>(PropField_ParameterViews);
}

void TWClass_FieldDef::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    PhysicalDataType = 0;
    PhysicalIndex = -1;
    ValueCount = -1;
    ValueS.clear();
    // Validate options are run-time data and exist on request: ValidateOptionsNeeded creates them,
    // and a null pointer means that the field has none.
    FValidateOptions.reset();
}

void TWClass_FieldDef::DoneRuntimeFields()
{
    FValidateOptions.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_FieldDef::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // This check can change the object: a number field of type Double without a display format
    // receives its default one.
    SetField_Fmt();
}

void TWClass_FieldDef::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    const auto* field = dynamic_cast<const TWClass_FieldDef*>(source);
    // For a source of another class the field's own run-time values stay untouched.
    if (!field)
        return;
    PhysicalDataType = field->PhysicalDataType;
    PhysicalIndex = field->PhysicalIndex;
    ValueCount = field->ValueCount;
    ValueS = field->ValueS;
    DatesAsText = field->DatesAsText;
    StateIndex = field->StateIndex;
    if (field->FValidateOptions) {
        // The copy is a separate object, so later changes to the options of one field do not reach
        // the other. It is filled completely before it replaces the old options, which therefore
        // survive if the assignment raises.
        auto copy = TW_Borlex::CreateRoot<TWClass_FieldValidate>();
        copy->AssignClass(field->FValidateOptions.get());
        FValidateOptions = std::move(copy);
    } else {
        FValidateOptions.reset();
    }
}

void TWClass_FieldDef::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8079;
}

QString TWClass_FieldDef::GetUserClassName() const
{
    using namespace TWFieldDefDetail;
    if (HasAsParent(InputPropertyClassNumber))
        return LocalizedString(8369);
    // Within parameter groups and table structures the technical name is added: long name "Depth"
    // and name "DEPTH" give "Depth [DEPTH] ", including the blank at the end.
    if (HasAsParent(MeasurementParameterGroupClassNumber) || HasAsParent(TableStructureClassNumber))
        return Field_Long() + u" ["_s + Field_Name() + u"] "_s;
    return Field_Long();
}

int32_t TWClass_FieldDef::ClassImageIndex() const
{
    return HasAsParent(TWFieldDefDetail::InputPropertyClassNumber) ? 385 : 110;
}

TResourceLanguage TWClass_FieldDef::ResourceLanguage() const
{
    return TranslationTypeResourceLanguage(GetLanguageID());
}

int32_t TWClass_FieldDef::HiddenResourceLanguage() const
{
    return ResourceLanguage();
}

bool TWClass_FieldDef::CollectionCompareItemID(TWVariant& id) const
{
    // Upper-casing the name makes "smpdate" and "SMPDATE" the same item, in line with IsField.
    id = TWVariant(Ext_UpperCaseAZ(Field_Name()));
    return true;
}

void TWClass_FieldDef::TreeViewUI_CreateChildNodes()
{
    // The translations of the long name appear as a child node just while compare information is
    // present; otherwise the field has no child nodes from here.
    if (!Compare_HasCompareInfo())
        return;
    if (TWClass_LocalizeStrings* strings = Field_LongLocalizeStrings())
        TreeViewUI_AddChildClass(strings);
}

const TW_MetaClass& TWClass_FieldDef::GetFrameClass(const TW_Borlex* referenceType) const
{
    // Below a measurement description the inherited frame applies; elsewhere the frame for unit
    // and display format is selected.
    if (HasAsParent(TWFieldDefDetail::MeasurementDescriptionClassNumber))
        return TW_Borlex::GetFrameClass(referenceType);
    return TWFrame_FieldDefUnits::StaticClass();
}

TWClass_LocalizeStrings* TWClass_FieldDef::Field_LongLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropField_LongLocalizeStrings);
}

TWClass_ParameterViews* TWClass_FieldDef::Field_ParameterViews() const
{
    return ChildAs<TWClass_ParameterViews>(PropField_ParameterViews);
}

// --- Run-time fields ----------------------------------------------------------------------------

TWClass_FieldValidate& TWClass_FieldDef::ValidateOptionsNeeded()
{
    // Created on the first call and reused afterwards. The returned reference becomes invalid once
    // FreeValidateOptions, AssignRuntime or the run-time initialization replaces or drops the
    // object, so do not keep it across those calls.
    if (!FValidateOptions)
        FValidateOptions = TW_Borlex::CreateRoot<TWClass_FieldValidate>();
    return *FValidateOptions;
}

void TWClass_FieldDef::FreeValidateOptions()
{
    FValidateOptions.reset();
}

// --- Type and length ----------------------------------------------------------------------------

QChar TWClass_FieldDef::Field_TypeC() const
{
    const QString type = Field_Type();
    // A missing type, or one that starts with a zero character, counts as text. Just the first
    // character matters, and its case does too: "c" is not "C" and leads to brlxft_Unknown.
    if (type.isEmpty() || type.at(0) == QChar(0))
        return u'C';
    return type.at(0);
}

TBorlexFieldType TWClass_FieldDef::FieldTypeType() const
{
    switch (Field_TypeC().unicode()) {
    case u'B':
        return brlxft_Blob;
    case u'C':
        return brlxft_Text;
    case u'D':
        return brlxft_Date;
    case u'M':
        return brlxft_Memo;
    case u'S':
        return brlxft_TimeStamp;
    case u'N':
        // Decimals are tested before the length, so N with length 4 and 2 decimals is a Double.
        // Without decimals the length decides: 4 is Small, 5 to 10 is Long, 11 and above is Double
        // again.
        if (Field_Dec() > 0)
            return brlxft_Double;
        if (Field_Len() < 5)
            return brlxft_Small;
        if (Field_Len() <= 10)
            return brlxft_Long;
        return brlxft_Double;
    default:
        return brlxft_Unknown;
    }
}

void TWClass_FieldDef::SetFieldTypeType(TBorlexFieldType type)
{
    const TBorlexFieldTypeDef& typeDef = FieldTypeDef(type);
    SetField_Type(QString(QChar(typeDef.TypeChar)));
    SetField_Len(static_cast<uint8_t>(typeDef.DefaultLength));
    SetField_Dec(static_cast<uint8_t>(typeDef.DefaultDecimals));
    // Comes last because the default format is made from the type, length and decimals just set.
    // Double gives N, 20, 4 and the format "20.4"; a format that was already there is kept,
    // whatever the new type.
    SetField_Fmt();
}

void TWClass_FieldDef::InitializeFieldType(const TBorlexFieldTypeDef& typeDef)
{
    SetField_Type(QString(QChar(typeDef.TypeChar)));
    SetField_Len(static_cast<uint8_t>(typeDef.DefaultLength));
    SetField_Dec(static_cast<uint8_t>(typeDef.DefaultDecimals));
    // A field that stops being text loses its dictionary link. Unlike SetFieldTypeType, this
    // method leaves the display format alone.
    if (IsDicField() && typeDef.TypeChar != u'C')
        SetField_Dic(QString());
}

QString TWClass_FieldDef::FieldTypeName() const
{
    return FieldTypeDefName(FieldTypeType());
}

// A name that matches no entry leaves the field unchanged. The comparison uses the localized
// names, so the text must be in the language LocalizedString currently delivers. "?" matches the
// brlxft_Unknown entry and sets the letter U, which CheckBasicProperties refuses.
void TWClass_FieldDef::SetFieldTypeName(const QString& name)
{
    // Each entry's name is what a field initialised with it reads back; the entries' defaults
    // read back as their own type, so the entry's name can be compared directly.
    for (size_t i = 0; i < FieldTypeDefTable.size(); ++i) {
        const auto type = static_cast<TBorlexFieldType>(i);
        if (Ext_SameTextAZ(FieldTypeDefName(type), name)) {
            InitializeFieldType(FieldTypeDefTable[i]);
            return;
        }
    }
}

void TWClass_FieldDef::BuildFieldTypesList(TBorlexStringList& list)
{
    // Blob and Unknown are left out of the choice, although SetFieldTypeName would accept their
    // names.
    for (TBorlexFieldType type :
         {brlxft_Text, brlxft_Small, brlxft_Long, brlxft_Double, brlxft_Date, brlxft_TimeStamp, brlxft_Memo})
        list.Add(FieldTypeDefName(type));
}

bool TWClass_FieldDef::IsTextMemo() const
{
    const TBorlexFieldType type = FieldTypeType();
    return type == brlxft_Text || type == brlxft_Memo;
}

int32_t TWClass_FieldDef::Field_Len_Max() const
{
    return FieldTypeDef(FieldTypeType()).MaxLength;
}

bool TWClass_FieldDef::Field_Unit_Used() const
{
    const QChar type = Field_TypeC();
    return type == u'C' || type == u'N';
}

bool TWClass_FieldDef::Field_Fmt_Used() const
{
    const QChar type = Field_TypeC();
    return type == u'N' || type == u'C' || type == u'M';
}

bool TWClass_FieldDef::IsValidFieldLen(int32_t length, int32_t decimals) const
{
    // Checks a proposed length against the type the field has now. The ranges follow the limits in
    // FieldTypeType: 1 to 4 for Small, 5 to 10 for Long and 11 to 20 for Double without decimals,
    // so an accepted length does not turn the field into another type. Types outside these three
    // accept everything.
    switch (FieldTypeType()) {
    case brlxft_Small:
        return decimals == 0 && length >= 1 && length <= FieldTypeDef(brlxft_Small).MaxLength;
    case brlxft_Long:
        return decimals == 0 && length >= 5 && length <= FieldTypeDef(brlxft_Long).MaxLength;
    case brlxft_Double:
        if (decimals > 0)
            return length > decimals + 1 && length <= FieldTypeDef(brlxft_Double).MaxLength;
        return length >= 11 && length <= FieldTypeDef(brlxft_Double).MaxLength;
    default:
        return true;
    }
}

void TWClass_FieldDef::SetValidFieldLen(int32_t length)
{
    // Other types ignore the call. The clamping happens before the cast to a byte, so 300 becomes
    // 254 instead of wrapping to 44.
    if (FieldTypeType() == brlxft_Text)
        SetField_Len(static_cast<uint8_t>(std::clamp(length, 0, FieldTypeDef(brlxft_Text).MaxLength)));
}

QString TWClass_FieldDef::FieldTypeDescription() const
{
    return QString(Field_TypeC()) + u" ("_s + QString::number(Field_Len()) + u':' +
           QString::number(Field_Dec()) + u')';
}

void TWClass_FieldDef::SetField_Fmt()
{
    // Fills a gap and does not overwrite: length 12 with 3 decimals gives "12.3" if the format is
    // empty. Repeated calls therefore change nothing more.
    if (IsDouble() && Field_Fmt().isEmpty())
        SetField_Fmt(QString::number(Field_Len()) + u'.' + QString::number(Field_Dec()));
}

uint8_t TWClass_FieldDef::GetFieldDecFromFmt() const
{
    const QString format = Field_Fmt();
    const qsizetype point = format.indexOf(u'.');
    // "10.3" gives 3. Without a point, or when the rest is no whole number as in "10." or
    // "10.3.1", the decimals of the field definition are used.
    if (point >= 0) {
        bool ok = false;
        const int decimals = format.mid(point + 1).toInt(&ok);
        if (ok)
            return static_cast<uint8_t>(decimals);
    }
    return Field_Dec();
}

// --- Names and long names -----------------------------------------------------------------------

bool TWClass_FieldDef::IsField(const QString& name) const
{
    return Ext_SameTextAZ(Field_Name(), name);
}

QString TWClass_FieldDef::GetFieldNameAfterDoppelpunkt() const
{
    const QString name = Field_Name();
    const qsizetype colon = name.indexOf(u':');
    // Cuts at the first colon: "A:B:C" gives "B:C", and a name without a colon is returned whole.
    return colon < 0 ? name : name.mid(colon + 1);
}

bool TWClass_FieldDef::IsValidFieldName() const
{
    const QString name = Field_Name();
    // Stricter than the identifier test in CheckBasicProperties: at most 10 characters, an
    // upper-case ASCII letter first, then such letters, digits or underscores. "DEPTH_1" passes;
    // "Depth" and "1DEPTH" do not.
    if (name.isEmpty() || name.size() > TWFieldDefDetail::MaxFieldNameLength)
        return false;
    if (!(name.at(0) >= u'A' && name.at(0) <= u'Z'))
        return false;
    return std::all_of(name.begin() + 1, name.end(), [](QChar ch) {
        return (ch >= u'A' && ch <= u'Z') || TWFieldDefDetail::IsAsciiDigit(ch) || ch == u'_';
    });
}

bool TWClass_FieldDef::IsSQLIdentifier(const QString& name)
{
    return WDO_IsSQLIdentifier(name);
}

bool TWClass_FieldDef::HasReservedNameObject() const
{
    return IsReservedSQLWord(Field_Name());
}

bool TWClass_FieldDef::HasReservedName() const
{
    const QString name = Field_Name();
    // Adds the names of system fields to the SQL words that HasReservedNameObject tests alone.
    return IsReservedSQLWord(name) || IsReservedSystemFieldName(name);
}

QString TWClass_FieldDef::Field_LocalizedLong() const
{
    const TWClass_LocalizeStrings* strings = Field_LongLocalizeStrings();
    QString text = strings ? strings->BuildUIString(ResourceLanguage(), Field_Long()) : Field_Long();
    // Without input validation a long name that carries the unit placeholder is cut at its first
    // bracket: "Depth [$%du$]" becomes "Depth". In other fields the placeholder stays in the text
    // for the caller to replace or remove.
    if (NoInputValidation() && text.contains(TWFieldDefDetail::DisplayUnitPlaceholder)) {
        const qsizetype bracket = text.indexOf(u'[');
        if (bracket >= 0)
            text = Ext_TrimRightBlanks(text.left(bracket));
    }
    return text;
}

QString TWClass_FieldDef::Field_LongDisplay() const
{
    const TWClass_LocalizeStrings* strings = Field_LongLocalizeStrings();
    QString text = strings ? strings->BuildUIString(ResourceLanguage(), Field_Long()) : Field_Long();
    // Unlike Field_LocalizedLong, this removes the bracketed placeholder for all fields. Without
    // input validation it then cuts at whatever bracket remains, so "Load [kN]" gives "Load" here,
    // while Field_LocalizedLong returns it whole because it has no placeholder.
    text.remove(u'[' + TWFieldDefDetail::DisplayUnitPlaceholder.toString() + u']');
    if (NoInputValidation()) {
        const qsizetype bracket = text.indexOf(u'[');
        if (bracket >= 0)
            text = Ext_TrimRightBlanks(text.left(bracket));
    }
    return text;
}

void TWClass_FieldDef::PrepareLocalizeStrings(const TWClass_FieldDef* source, TResourceLanguage language)
{
    TWClass_LocalizeStrings* strings = Field_LongLocalizeStrings();
    if (!strings)
        return;
    if (source) {
        if (const TWClass_LocalizeStrings* sourceStrings = source->Field_LongLocalizeStrings())
            strings->AssignClass(sourceStrings);
    }
    // Must follow the assignment, which would otherwise overwrite the entry: the field's own long
    // name wins for the given language, and the source supplies the other translations. With a
    // null source just this one entry is set.
    strings->SetString(language, Field_Long());
}

void TWClass_FieldDef::SetupFieldLongFromResource(uint16_t textNumber)
{
    SetField_Long(LocalizedString(textNumber));
    // The translations come from the same text number as the long name, so the two agree.
    if (TWClass_LocalizeStrings* strings = Field_LongLocalizeStrings())
        strings->SetupFromResource(textNumber);
}

void TWClass_FieldDef::MES_SMPDateToTimeStamp()
{
    // Gives the letter S with length 20 and 10 decimals. Text 5186 is also the type name of
    // brlxft_TimeStamp, so the field is renamed after its new type.
    SetFieldTypeType(brlxft_TimeStamp);
    SetupFieldLongFromResource(5186);
}

// --- Options ------------------------------------------------------------------------------------

bool TWClass_FieldDef::WithoutChangeProtocol() const
{
    const QString name = Field_Name();
    // These header fields count as exempt by name, ignoring case, whatever their options say; for
    // other fields bit 10 decides.
    for (const auto headerName : {u"INVID", u"SMPNAME", u"SMPDATE", u"SMPTIME"}) {
        if (Ext_SameTextAZ(name, QString::fromUtf16(headerName)))
            return true;
    }
    return GetItemOption(PropField_Opt, 10);
}

QString TWClass_FieldDef::GetOptionName(int bit)
{
    for (const auto& entry : TWFieldDefDetail::OptionTexts) {
        if (entry.Bit == bit)
            return LocalizedString(entry.TextNumber);
    }
    return QString();
}

void TWClass_FieldDef::ResetOptions()
{
    // Clears the bits that do not apply to the current type, so it has to run after a type change,
    // which the type setters leave to the caller. A field changed from Long to Text loses bits 2,
    // 22 and 25 and keeps 23 and 24.
    const TBorlexFieldType type = FieldTypeType();
    if (type != brlxft_Text && type != brlxft_Memo) {
        SetItemOption(PropField_Opt, 23, false);
        SetItemOption(PropField_Opt, 24, false);
    }
    if (type != brlxft_Long)
        SetItemOption(PropField_Opt, 25, false);
    if (type != brlxft_Double) {
        SetItemOption(PropField_Opt, 2, false);
        SetItemOption(PropField_Opt, 22, false);
    }
}

bool TWClass_FieldDef::UseForSign(int kind) const
{
    // Kinds 1, 2 and 3 read bits 2, 3 and 4. The range test comes first, so another kind gives
    // false without reading an unrelated bit.
    return kind >= 1 && kind <= 3 && GetItemOption(PropField_Opt, kind + 1);
}

TVAL_InpFldType TWClass_FieldDef::DictionaryInputType() const
{
    if (!IsDicField())
        return TV_NoDict;
    // Four option bits encode the input type. Bit 6 separates the TVKK types from the rest, bit 17
    // splits each group, and bit 7 chooses within it. Bit 18 matters just when 17 and 7 are set
    // and 6 is not: 7 and 17 alone give TVQK_Single, and adding 18 gives TVQK_SingleNorm.
    const bool bit6 = GetItemOption(PropField_Opt, 6);
    const bool bit7 = GetItemOption(PropField_Opt, 7);
    const bool bit17 = GetItemOption(PropField_Opt, 17);
    const bool bit18 = GetItemOption(PropField_Opt, 18);
    if (bit6) {
        if (bit17)
            return TVKK_NoEditC;
        return bit7 ? TVKK_EditK : TVKK_NoEditK;
    }
    if (!bit17)
        return bit7 ? TVQC_Single : TVQC_Multi;
    if (!bit7)
        return TVQK_Multi;
    return bit18 ? TVQK_SingleNorm : TVQK_Single;
}

void TWClass_FieldDef::SetDictionaryInputType(TVAL_InpFldType type)
{
    // TV_NoDict cannot be set through the bits, since DictionaryInputType derives it from the
    // missing dictionary link; the call then changes nothing.
    if (type == TV_NoDict || type > TVKK_EditK)
        return;
    // Cleared up front because TVQK_SingleNorm alone sets it again. The branches below write the
    // other three bits in each case, so nothing of the former type remains.
    SetItemOption(PropField_Opt, 18, false);
    // Relies on the enumeration order, in which the types from TVQC_Single to TVQK_Multi precede
    // the TVKK ones.
    if (type <= TVQK_Multi) {
        SetItemOption(PropField_Opt, 6, false);
        if (type == TVQC_Single || type == TVQC_Multi) {
            SetItemOption(PropField_Opt, 17, false);
            SetItemOption(PropField_Opt, 7, type == TVQC_Single);
        } else {
            SetItemOption(PropField_Opt, 17, true);
            if (type == TVQK_Multi) {
                SetItemOption(PropField_Opt, 7, false);
            } else {
                SetItemOption(PropField_Opt, 7, true);
                SetItemOption(PropField_Opt, 18, type == TVQK_SingleNorm);
            }
        }
        return;
    }
    SetItemOption(PropField_Opt, 6, true);
    if (type == TVKK_NoEditC) {
        SetItemOption(PropField_Opt, 17, true);
        // DictionaryInputType does not read bit 7 for this type; clearing it gives the type a
        // single bit pattern.
        SetItemOption(PropField_Opt, 7, false);
    } else {
        SetItemOption(PropField_Opt, 17, false);
        SetItemOption(PropField_Opt, 7, type == TVKK_EditK);
    }
}

// Each type has its own combination of texts, because SetDictionaryInputTypeFromDescription finds
// the type by comparing them. If two descriptions were equal, the later type could no longer be
// chosen by its text.
QString TWClass_FieldDef::DictionaryInputTypeDescriptionOf(TVAL_InpFldType type)
{
    const QString separator = u", "_s;
    switch (type) {
    case TV_NoDict:
        break;
    case TVQC_Single:
        return LocalizedStringJoin(5237, separator, 5238);
    case TVQC_Multi:
        return LocalizedStringJoin(5239, separator, 5240);
    case TVQK_Single:
        return LocalizedStringJoin(5237, separator, 5241);
    case TVQK_SingleNorm:
        return LocalizedStringJoin(5237, u"/"_s, 1833) + separator + LocalizedString(5241);
    case TVQK_Multi:
        return LocalizedStringJoin(5239, separator, 5242);
    case TVKK_NoEditC:
        return LocalizedStringJoin(5244, separator, 7837);
    case TVKK_NoEditK:
        return LocalizedStringJoin(5244, separator, 5245);
    case TVKK_EditK:
        return LocalizedStringJoin(5246, separator, 5245);
    }
    return u"-"_s;
}

void TWClass_FieldDef::BuildDictionaryInputTypeList(TBorlexStringList& list)
{
    // TV_NoDict is left out, as SetDictionaryInputType would ignore it. The entries follow the
    // enumeration order and are appended to whatever the list already contains.
    for (int type = TVQC_Single; type <= TVKK_EditK; ++type)
        list.Add(DictionaryInputTypeDescriptionOf(static_cast<TVAL_InpFldType>(type)));
}

void TWClass_FieldDef::SetDictionaryInputTypeFromDescription(const QString& description)
{
    for (int type = TVQC_Single; type <= TVKK_EditK; ++type) {
        const auto inputType = static_cast<TVAL_InpFldType>(type);
        // The first match wins, and a text that matches none leaves the option bits unchanged.
        if (Ext_SameTextAZ(DictionaryInputTypeDescriptionOf(inputType), description)) {
            SetDictionaryInputType(inputType);
            return;
        }
    }
}

bool TWClass_FieldDef::IsUGLStyleSheetField() const
{
    // SetFromDFRecord cuts the group to three characters, so a field read from a structure row
    // does not carry this mark.
    return Ext_SameTextAZ(Field_Grp(), u"%UGLStyleSheet"_s);
}

bool TWClass_FieldDef::SupportSpellChecker() const
{
    if (EditFullDecimals())
        return false;
    switch (DictionaryInputType()) {
    case TVQC_Single:
    case TVQC_Multi:
    case TVKK_NoEditC:
    case TVKK_NoEditK:
        return true;
    default:
        break;
    }
    if (FValidateOptions) {
        const TVAL_VType type = FValidateOptions->ValidateType();
        return type == VRangeV || type == VRealV;
    }
    return false;
}

bool TWClass_FieldDef::EditFullDecimals() const
{
    if (!IsDouble())
        return false;
    const TWClass_ParameterViews* views = Field_ParameterViews();
    // A Double field qualifies either because it has no input validation or because at least one
    // parameter view is defined for it.
    return NoInputValidation() || (views && views->ViewCount() > 0);
}

// --- Dictionary binding -------------------------------------------------------------------------

bool TWClass_FieldDef::DICT_GetDictDesc(QString& descriptor) const
{
    // The descriptor is written in both cases; when the result is false it is empty.
    descriptor = Field_Dic();
    return !descriptor.isEmpty();
}

IBorlexDictionary* TWClass_FieldDef::DICT_GetDictionary() const
{
    QString descriptor;
    // Without a dictionary link the registration is not asked at all. With one, null means that it
    // knows no dictionary of that descriptor.
    if (!DICT_GetDictDesc(descriptor))
        return nullptr;
    return IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(descriptor);
}

bool TWClass_FieldDef::DICT_HasLoadedDictionary(QString& descriptor) const
{
    // False has two meanings, which the descriptor tells apart: empty for a field without a link,
    // filled when the linked dictionary is not available.
    return DICT_GetDictDesc(descriptor) &&
           IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(descriptor) != nullptr;
}

// --- Free properties ----------------------------------------------------------------------------

bool TWClass_FieldDef::HasProperty(const QString& name) const
{
    // A property that is present with an empty value counts as missing, because GetProperty gives
    // the same empty text for both.
    return !GetProperty(name).isEmpty();
}

QString TWClass_FieldDef::GetProperty(const QString& name) const
{
    // Field_Prp holds one property per line. One leading percent sign is dropped, so "%COLOR" and
    // "COLOR" ask for the same property.
    const QString key = name.startsWith(u'%') ? name.mid(1) : name;
    TBorlexStringList lines;
    lines.SetText(Field_Prp());
    return lines.Values(key);
}

void TWClass_FieldDef::GetPropertyNames(TBorlexStringList& list) const
{
    TBorlexStringList lines;
    lines.SetText(Field_Prp());
    for (int i = 0; i < lines.Count(); ++i) {
        const QString name = lines.Names(i);
        // Names already in the list are not added again, so the names of several fields can be
        // collected in one list.
        if (list.IndexOf(name) < 0)
            list.Add(name);
    }
}

// --- Laboratory data ----------------------------------------------------------------------------

bool TWClass_FieldDef::IsAssigned2Lab(const QString& laboratory) const
{
    const QString labs = Field_Lab();
    // An entry without a comma is compared as it stands, so an empty one matches an empty
    // laboratory name. With commas the parts are trimmed and empty parts are skipped: "A, B"
    // matches "b" but not an empty name.
    if (!labs.contains(u','))
        return Ext_SameTextAZ(labs, laboratory);
    const QStringList parts = labs.split(u',');
    return std::any_of(parts.begin(), parts.end(), [&laboratory](const QString& part) {
        const QString trimmed = Ext_TrimBlanks(part);
        return !trimmed.isEmpty() && Ext_SameTextAZ(trimmed, laboratory);
    });
}

bool TWClass_FieldDef::HasLabDefaults() const
{
    // Relies on the ident order, in which the laboratory texts are consecutive from Dtl to Com;
    // the free properties lie outside this range.
    for (uint8_t ident = PropField_Dtl; ident <= PropField_Com; ++ident) {
        if (!GetPVString(ident).isEmpty())
            return true;
    }
    return false;
}

// --- Special field names ------------------------------------------------------------------------

bool TWClass_FieldDef::CheckFieldInHeader() const
{
    const QString name = Field_Name();
    for (const auto headerName : {u"INVID", u"SMPID", u"SMPNAME", u"SMPDATE", u"SMPTIME", u"INVTYPE"}) {
        // Case matters here, unlike in WithoutChangeProtocol: "INVID" is a header field and
        // "invid" is not.
        if (name == QString::fromUtf16(headerName))
            return true;
    }
    return false;
}

bool TWClass_FieldDef::IsIDField() const
{
    const QString name = Field_Name();
    for (const auto idName : {u"LOCID", u"SMPID", u"RECID", u"INVID", u"PARSMPID", u"BORLEXGUID"}) {
        // An exact comparison again, so a name in lower case is not recognized as an identifier
        // field.
        if (name == QString::fromUtf16(idName))
            return true;
    }
    return false;
}

QString TWClass_FieldDef::GetParamDesc(const QString& dataTypeDescriptor) const
{
    // Pads the number to at least five digits: "ABC" with 42 gives "ABC00042". Longer numbers are
    // not cut, so 123456 gives "ABC123456".
    return dataTypeDescriptor + QString::number(Param_ID()).rightJustified(5, u'0');
}

// --- Comparisons --------------------------------------------------------------------------------

bool TWClass_FieldDef::CanAssignData(const TWClass_FieldDef* source) const
{
    // This field is the target and source the origin of the data, so the order matters. Both need
    // the same type letter; there is no conversion between types.
    if (!source || Field_TypeC() != source->Field_TypeC())
        return false;
    if (Field_TypeC() == u'C')
        return Field_Len() >= source->Field_Len();
    if (Field_TypeC() == u'N') {
        // A target without decimals would lose the fraction of the source's values.
        if (Field_Dec() == 0 && source->Field_Dec() > 0)
            return false;
        if (Field_Len() <= 4 && source->Field_Len() > 5)
            return false;
    }
    return true;
}

bool TWClass_FieldDef::MES_DiffSysConfig(const TWClass_FieldDef* systemParameter) const
{
    // A parameter without a counterpart in the system counts as different. The checks below stop
    // at the first difference, and most of them depend on the type, so a setting that has no
    // meaning for the type is not reported.
    if (!systemParameter)
        return true;
    const TWClass_FieldDef& other = *systemParameter;
    const QChar type = Field_TypeC();
    const TBorlexFieldType fieldType = FieldTypeType();
    const bool isText = fieldType == brlxft_Text;
    const bool isDouble = fieldType == brlxft_Double;
    const bool isTextMemo = isText || fieldType == brlxft_Memo;

    if (type != other.Field_TypeC())
        return true;
    // Length is compared for text alone; a different length of two number fields is not a
    // difference by itself.
    if (isText && Field_Len() != other.Field_Len())
        return true;
    if (isDouble &&
        (Field_Dec() != other.Field_Dec() || MesParamNegativeAllowed() != other.MesParamNegativeAllowed()))
        return true;
    if (type == u'C' || type == u'N') {
        if (Field_Unit() != other.Field_Unit())
            return true;
        if (type == u'N' && NoInputValidation() != other.NoInputValidation())
            return true;
    }
    if (Field_Long() != other.Field_Long())
        return true;
    if ((type == u'N' || type == u'C' || type == u'M') && Field_Fmt() != other.Field_Fmt())
        return true;
    // These settings, like the long name above, are compared for all types.
    if (Field_Def() != other.Field_Def() || IsRequired() != other.IsRequired() ||
        IsReadOnly() != other.IsReadOnly())
        return true;
    if (isDouble && EditExponent() != other.EditExponent())
        return true;
    if (isText && EditOnce() != other.EditOnce())
        return true;
    if (MesParamLastValueDefault() != other.MesParamLastValueDefault() ||
        IsLastFixedCol() != other.IsLastFixedCol())
        return true;
    // The input type is compared along with the link, since two fields can share a dictionary and
    // still be entered differently.
    if (type == u'C' &&
        (Field_Dic() != other.Field_Dic() || DictionaryInputType() != other.DictionaryInputType()))
        return true;
    if (isDouble &&
        (IsMesParamOffset() != other.IsMesParamOffset() || MesParamInorganic() != other.MesParamInorganic()))
        return true;
    if (isTextMemo && (IsEventField_DatTypDesc() != other.IsEventField_DatTypDesc() ||
                       IsEventField_Param() != other.IsEventField_Param()))
        return true;
    if (fieldType == brlxft_Long && IsEventField_RecordID() != other.IsEventField_RecordID())
        return true;
    if (WithoutChangeProtocol() != other.WithoutChangeProtocol())
        return true;

    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    // The laboratory texts and free properties count just when the laboratory solution is switched
    // on; without a configuration they are ignored.
    if (special && special->LaborSolution()) {
        for (uint8_t ident : {PropField_Lab, PropField_Met, PropField_Dtl, PropField_Prp, PropField_Com}) {
            if (GetPVString(ident) != other.GetPVString(ident))
                return true;
        }
    }
    return false;
}

QString TWClass_FieldDef::GetDateTimeAsString(double dateTime) const
{
    // Text and memo fields receive the same full form as time stamps, dates lose the time of day,
    // and numbers, blobs and unknown types yield an empty text.
    switch (FieldTypeType()) {
    case brlxft_Text:
    case brlxft_TimeStamp:
    case brlxft_Memo:
        return Ext_DateTimeToStrMs(dateTime);
    case brlxft_Date:
        return Ext_DateToStrDMY(dateTime);
    default:
        return QString();
    }
}

// --- Structure-table rows -----------------------------------------------------------------------

void TWClass_FieldDef::GetDFRecord(const QString& dataTypeDescriptor, TWDO_DF_DataRecord& record) const
{
    record.Data.FreeAll();
    // Column 0 combines the data type's descriptor with Param_ID, which therefore has no column of
    // its own.
    record.SetStringValue(0, GetParamDesc(dataTypeDescriptor));
    for (uint8_t ident = PropField_Name; ident <= PropField_Def; ++ident)
        record.SetStringValue(ident, GetPVString(ident));
    // Param_ID lies between Def and Dtl among the idents, so the columns after Def are one lower
    // than their idents. SetFromDFRecord uses the same shift; change both together.
    for (uint8_t ident = PropField_Dtl; ident <= PropField_Prp; ++ident)
        record.SetStringValue(ident - 1, GetPVString(ident));
}

void TWClass_FieldDef::GetDFRecordLocStrs(const QString& tableDescriptor, TWDO_DF_DataRecord& record) const
{
    record.Data.FreeAll();
    record.SetStringValue(0, tableDescriptor);
    for (uint8_t ident = PropField_Name; ident <= PropField_Def; ++ident)
        record.SetStringValue(ident, GetPVString(ident));
    // Overwrites the count that the loop has just written, so it must come after it. The stored
    // value is one higher than the field's: 0 is written as "1", and 65535 as "65536" because the
    // sum is wider than 16 bits.
    record.SetStringValue(PropField_Cnt, QString::number(uint32_t{Field_Cnt()} + 1));
}

void TWClass_FieldDef::SetFromDFRecord(const TWDO_DF_DataRecord& record)
{
    using TWFieldDefDetail::ClampedRowNumber;
    // Reads the columns as GetDFRecord writes them, except column 0: Param_ID keeps its value. The
    // properties are set before they are checked, so after an exception the object already holds
    // the values of the refused row.
    SetField_Name(record.GetStringValue(1).left(TWFieldDefDetail::MaxFieldNameLength));
    SetField_Type(record.GetStringValue(2).left(1));
    SetField_Len(static_cast<uint8_t>(ClampedRowNumber(record, 3, UINT8_MAX)));
    SetField_Dec(static_cast<uint8_t>(ClampedRowNumber(record, 4, UINT8_MAX)));
    SetField_Cnt(static_cast<uint16_t>(ClampedRowNumber(record, 5, UINT16_MAX)));
    // The whole 32-bit range is valid for the options; a negative number becomes 0, which clears
    // all bits.
    SetField_Opt(ClampedRowNumber(record, 6, UINT32_MAX));
    SetField_Long(record.GetStringValue(7));
    // Cut first and trimmed afterwards, so blanks at the front use up part of the 8 characters;
    // the group in the next column is treated alike with 3.
    SetField_Dic(Ext_TrimBlanks(record.GetStringValue(8).left(8)));
    SetField_Grp(Ext_TrimBlanks(record.GetStringValue(9).left(3)));
    SetField_Unit(Ext_TrimBlanks(record.GetStringValue(10)));
    SetField_Fmt(Ext_TrimBlanks(record.GetStringValue(11)));
    SetField_Def(Ext_TrimBlanks(record.GetStringValue(12)));
    for (uint8_t ident = PropField_Dtl; ident <= PropField_Prp; ++ident)
        SetPVString(ident, Ext_TrimBlanks(record.GetStringValue(ident - 1)));
    // Raises for an unusable row, in which case the default format below is no longer filled in.
    CheckBasicProperties();
    SetField_Fmt();
}

// --- Consistency --------------------------------------------------------------------------------

void TWClass_FieldDef::CheckBasicProperties() const
{
    try {
        const QString name = Field_Name();
        // The name becomes a column of SQL statements, so nothing but a plain identifier passes.
        if (name.isEmpty() || Field_Long().isEmpty() || !IsSQLIdentifier(name))
            throw EBorlexError::CreateRes(1896);
        const QChar type = Field_TypeC();
        // A blank type has already become C in Field_TypeC and passes. The letter U of
        // brlxft_Unknown is refused here.
        if (!QStringView(u"CNDSBM").contains(type))
            throw EBorlexError::CreateResFmt(1897, {name});
        // 254 is the greatest text length. 255 is what ClampedRowNumber makes of anything larger,
        // so a row with length 300 is refused here.
        if (type == u'C' && (Field_Len() == 0 || Field_Len() == 255))
            throw EBorlexError::CreateResFmt(1899, {name, int(Field_Len())});
        // Length 20 with 10 decimals is the largest accepted number format.
        if (type == u'N' && (Field_Len() == 0 || Field_Len() > 20 || Field_Dec() > 10))
            throw EBorlexError::CreateResFmt(1898, {name, int(Field_Len()), int(Field_Dec())});
    } catch (const std::exception& e) {
        // The specific error becomes the cause under the general text 1900, so the message shows
        // both.
        RaiseChainedErrorRes(e, 1, 1900);
    }
}

bool TWClass_FieldDef::CheckBasicPropertiesSilent() const
{
    try {
        CheckBasicProperties();
        return true;
    } catch (...) {
        // Whatever is thrown counts as a failed check, and its text is lost; call
        // CheckBasicProperties directly where the reason is needed.
        return false;
    }
}
