#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexFieldType.h"
#include "schema/fields/TVAL_Types.h"

#include <QString>

#include <cstdint>
#include <memory>

class IBorlexDictionary;
class TAffineConstant;
class TBorlexStringList;
class TTW_ValidInfo;
class TWClass_FieldValidate;
class TWClass_LocalizeStrings;
class TWClass_ParameterView;
class TWClass_ParameterViews;
class TWDO_DF_DataRecord;
struct TBorlexFieldTypeDef;

// One column of a table (in measurement data types: a parameter): its database name, type letter,
// length and decimals, option bits, long names, bound dictionary, unit, display format, default
// value, parameter id, laboratory data and free properties.
//
// Names that reach SQL must be plain identifiers (see IsSQLIdentifier); CheckBasicProperties
// refuses any other name.
class TWClass_FieldDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FieldDef)

    enum : uint8_t
    {
        PropField_Name = 1,
        PropField_Type = 2,
        PropField_Len = 3,
        PropField_Dec = 4,
        PropField_Cnt = 5,
        PropField_Opt = 6,
        PropField_Long = 7,
        PropField_Dic = 8,
        PropField_Grp = 9,
        PropField_Unit = 10,
        PropField_Fmt = 11,
        PropField_Def = 12,
        PropParam_ID = 13,
        PropField_Dtl = 14,
        PropField_Met = 15,
        PropField_Lab = 16,
        PropField_Com = 17,
        PropField_Prp = 18,
        PropField_LongLocalizeStrings = 19,
        PropField_ParameterViews = 20,
    };

    TWClass_FieldDef();
    ~TWClass_FieldDef() override;

    // --- Object-model hooks ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t HiddenResourceLanguage() const override;
    QString ObjectPathCollectionItemIdentifier() const override { return Field_Name(); }
    TWVariant GetSortValue() const override { return TWVariant(Field_Long()); }
    bool CollectionCompareItemID(TWVariant& id) const override;
    void TreeViewUI_CreateChildNodes() override;
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    // --- Stored properties ---
    QString Field_Name() const { return GetPVString(PropField_Name); }
    void SetField_Name(const QString& name) { SetPVString(PropField_Name, name); }
    QString Field_Type() const { return GetPVString(PropField_Type); }
    void SetField_Type(const QString& type) { SetPVString(PropField_Type, type); }
    uint8_t Field_Len() const { return GetPVByte(PropField_Len); }
    void SetField_Len(uint8_t length) { SetPVByte(PropField_Len, length); }
    uint8_t Field_Dec() const { return GetPVByte(PropField_Dec); }
    void SetField_Dec(uint8_t decimals) { SetPVByte(PropField_Dec, decimals); }
    uint16_t Field_Cnt() const { return GetPVWord16(PropField_Cnt); }
    void SetField_Cnt(uint16_t counter) { SetPVWord16(PropField_Cnt, counter); }
    uint32_t Field_Opt() const { return GetPVWord32(PropField_Opt); }
    void SetField_Opt(uint32_t options) { SetPVWord32(PropField_Opt, options); }
    QString Field_Long() const { return GetPVString(PropField_Long); }
    void SetField_Long(const QString& text) { SetPVString(PropField_Long, text); }
    QString Field_Dic() const { return GetPVString(PropField_Dic); }
    void SetField_Dic(const QString& descriptor) { SetPVString(PropField_Dic, descriptor); }
    QString Field_Grp() const { return GetPVString(PropField_Grp); }
    void SetField_Grp(const QString& group) { SetPVString(PropField_Grp, group); }
    QString Field_Unit() const { return GetPVString(PropField_Unit); }
    void SetField_Unit(const QString& unit) { SetPVString(PropField_Unit, unit); }
    QString Field_Fmt() const { return GetPVString(PropField_Fmt); }
    void SetField_Fmt(const QString& format) { SetPVString(PropField_Fmt, format); }
    QString Field_Def() const { return GetPVString(PropField_Def); }
    void SetField_Def(const QString& value) { SetPVString(PropField_Def, value); }
    uint32_t Param_ID() const { return GetPVWord32(PropParam_ID); }
    void SetParam_ID(uint32_t id) { SetPVWord32(PropParam_ID, id); }
    QString Field_Dtl() const { return GetPVString(PropField_Dtl); }
    void SetField_Dtl(const QString& text) { SetPVString(PropField_Dtl, text); }
    QString Field_Met() const { return GetPVString(PropField_Met); }
    void SetField_Met(const QString& text) { SetPVString(PropField_Met, text); }
    QString Field_Lab() const { return GetPVString(PropField_Lab); }
    void SetField_Lab(const QString& text) { SetPVString(PropField_Lab, text); }
    QString Field_Com() const { return GetPVString(PropField_Com); }
    void SetField_Com(const QString& text) { SetPVString(PropField_Com, text); }
    QString Field_Prp() const { return GetPVString(PropField_Prp); }
    void SetField_Prp(const QString& text) { SetPVString(PropField_Prp, text); }
    TWClass_LocalizeStrings* Field_LongLocalizeStrings() const;
    TWClass_ParameterViews* Field_ParameterViews() const;

    // --- Run-time fields (not stored; copied by AssignRuntime) ---
    // The column type the database reported when the field was read from a real table; 0 unknown.
    int32_t PhysicalDataType = 0;
    int32_t PhysicalIndex = -1;
    // Stored values of this parameter; -1 not counted, -2 also counts as having values.
    int32_t ValueCount = -1;
    QString ValueS;
    // A date column turned into text (ConvertXLSDates): its values are DD.MM.YYYY already, so a
    // source's date format must not read them again.
    bool DatesAsText = false;
    // A source's date format reads this column: typed texts, not dates a workbook already gave.
    bool TakesDateFormat() const { return IsTextMemo() && !DatesAsText; }
    // The prepared input rules; none until they are prepared.
    TWClass_FieldValidate* ValidateOptions() const { return FValidateOptions.get(); }
    // The prepared input rules, made (with their defaults) when there are none yet.
    TWClass_FieldValidate& ValidateOptionsNeeded();
    void FreeValidateOptions();

    // --- Type and length ---
    // The first character of Field_Type; "C" when it is empty or starts with character 0.
    QChar Field_TypeC() const;
    TBorlexFieldType FieldTypeType() const;
    // Letter, default length and decimals of the type, then SetField_Fmt.
    void SetFieldTypeType(TBorlexFieldType type);
    // Letter, default length and decimals of the entry; a dictionary is cleared unless the new
    // letter is C. The format stays.
    void InitializeFieldType(const TBorlexFieldTypeDef& typeDef);
    QString FieldTypeName() const;
    // The first type whose name equals the text (A to Z without case); no match changes nothing.
    void SetFieldTypeName(const QString& name);
    // The type names offered to users: Text, Small, Long, Double, Date, TimeStamp, Memo.
    static void BuildFieldTypesList(TBorlexStringList& list);
    bool FieldTypeNumeric() const { return IsNumericFieldType(FieldTypeType()); }
    bool IsNumeric() const { return Field_Type() == QLatin1StringView("N"); }
    bool IsCharField() const { return Field_Type() == QLatin1StringView("C"); }
    bool IsDateField() const { return Field_Type() == QLatin1StringView("D"); }
    bool IsTimeStampField() const { return Field_Type() == QLatin1StringView("S"); }
    bool IsDouble() const { return FieldTypeType() == brlxft_Double; }
    bool IsLongInt() const { return FieldTypeType() == brlxft_Long; }
    bool IsTextMemo() const;
    bool IsDicField() const { return !Field_Dic().isEmpty(); }
    bool Field_Len_Used() const { return FieldTypeType() == brlxft_Text; }
    int32_t Field_Len_Min() const { return Field_Len_Used() ? 1 : 0; }
    int32_t Field_Len_Max() const;
    bool Field_Dec_Used() const { return IsDouble(); }
    bool Field_NegativeAllowed_Used() const { return IsDouble(); }
    bool Field_Unit_Used() const;
    bool Field_Fmt_Used() const;
    bool Field_Dic_Used() const { return Field_TypeC() == u'C'; }
    bool Field_UnitConversion_Used() const { return Field_TypeC() == u'N'; }
    bool IsValidFieldLen(int32_t length, int32_t decimals) const;
    // Text fields only: the length, at most 254.
    void SetValidFieldLen(int32_t length);
    // "N (20:4)".
    QString FieldTypeDescription() const;
    // A Double without a format gets length "." decimals.
    void SetField_Fmt();
    // The decimals written in the format after its first ".", else Field_Dec.
    uint8_t GetFieldDecFromFmt() const;

    // --- Names and long names ---
    bool IsField(const QString& name) const;
    QString GetFieldNameAfterDoppelpunkt() const;
    // An upper-case letter, then up to nine upper-case letters, digits or underscores.
    bool IsValidFieldName() const;
    // A plain SQL identifier: ASCII letters, digits and underscores, not starting with a digit.
    static bool IsSQLIdentifier(const QString& name);
    bool HasReservedNameObject() const;
    bool HasReservedName() const;
    QString Field_LongDisplay() const;
    QString Field_LocalizedLong() const;
    // Takes the source's translations (when given), then stores Field_Long as the language's text.
    void PrepareLocalizeStrings(const TWClass_FieldDef* source, TResourceLanguage language);
    void SetupFieldLongFromResource(uint16_t textNumber);
    void MES_SMPDateToTimeStamp();

    // --- Options ---
    bool HasIndex() const { return GetItemOption(PropField_Opt, 0); }
    void SetHasIndex(bool value) { SetItemOption(PropField_Opt, 0, value); }
    bool HasUniqueIndex() const { return GetItemOption(PropField_Opt, 1); }
    void SetHasUniqueIndex(bool value) { SetItemOption(PropField_Opt, 1, value); }
    bool IsMesParamOffset() const { return GetItemOption(PropField_Opt, 2); }
    void SetIsMesParamOffset(bool value) { SetItemOption(PropField_Opt, 2, value); }
    bool IsRequired() const { return GetItemOption(PropField_Opt, 5); }
    void SetIsRequired(bool value) { SetItemOption(PropField_Opt, 5, value); }
    bool DictionaryDropDown() const { return GetItemOption(PropField_Opt, 6); }
    void SetDictionaryDropDown(bool value) { SetItemOption(PropField_Opt, 6, value); }
    // Bit 7 under its two meanings (bit 6 clear / set).
    bool DictionaryOneCodeOnly() const { return GetItemOption(PropField_Opt, 7); }
    void SetDictionaryOneCodeOnly(bool value) { SetItemOption(PropField_Opt, 7, value); }
    bool DictionaryEditLongText() const { return GetItemOption(PropField_Opt, 7); }
    void SetDictionaryEditLongText(bool value) { SetItemOption(PropField_Opt, 7, value); }
    bool MesParamVisible() const { return GetItemOption(PropField_Opt, 8); }
    void SetMesParamVisible(bool value) { SetItemOption(PropField_Opt, 8, value); }
    // Always true for the sample-header columns INVID, SMPNAME, SMPDATE and SMPTIME.
    bool WithoutChangeProtocol() const;
    void SetWithoutChangeProtocol(bool value) { SetItemOption(PropField_Opt, 10, value); }
    bool MesParamNegativeAllowed() const { return GetItemOption(PropField_Opt, 12); }
    void SetMesParamNegativeAllowed(bool value) { SetItemOption(PropField_Opt, 12, value); }
    bool MesParamInorganic() const { return GetItemOption(PropField_Opt, 13); }
    void SetMesParamInorganic(bool value) { SetItemOption(PropField_Opt, 13, value); }
    bool IsReadOnly() const { return GetItemOption(PropField_Opt, 14); }
    void SetIsReadOnly(bool value) { SetItemOption(PropField_Opt, 14, value); }
    bool MesParamExtern() const { return GetItemOption(PropField_Opt, 15); }
    bool EditOnce() const { return GetItemOption(PropField_Opt, 16); }
    void SetEditOnce(bool value) { SetItemOption(PropField_Opt, 16, value); }
    // Bit 17 under its two meanings (bit 6 set / clear).
    bool DictionaryCodeToDB() const { return GetItemOption(PropField_Opt, 17); }
    void SetDictionaryCodeToDB(bool value) { SetItemOption(PropField_Opt, 17, value); }
    bool DictionaryEditLongQuery() const { return GetItemOption(PropField_Opt, 17); }
    void SetDictionaryEditLongQuery(bool value) { SetItemOption(PropField_Opt, 17, value); }
    bool DictionaryRecodeDefaultText() const { return GetItemOption(PropField_Opt, 18); }
    void SetDictionaryRecodeDefaultText(bool value) { SetItemOption(PropField_Opt, 18, value); }
    bool NoInputValidation() const { return GetItemOption(PropField_Opt, 19); }
    void SetNoInputValidation(bool value) { SetItemOption(PropField_Opt, 19, value); }
    bool IsLastFixedCol() const { return GetItemOption(PropField_Opt, 20); }
    void SetIsLastFixedCol(bool value) { SetItemOption(PropField_Opt, 20, value); }
    bool MesParamLastValueDefault() const { return GetItemOption(PropField_Opt, 21); }
    void SetMesParamLastValueDefault(bool value) { SetItemOption(PropField_Opt, 21, value); }
    bool EditExponent() const { return GetItemOption(PropField_Opt, 22); }
    void SetEditExponent(bool value) { SetItemOption(PropField_Opt, 22, value); }
    bool IsEventField_DatTypDesc() const { return GetItemOption(PropField_Opt, 23); }
    void SetIsEventField_DatTypDesc(bool value) { SetItemOption(PropField_Opt, 23, value); }
    bool IsEventField_Param() const { return GetItemOption(PropField_Opt, 24); }
    void SetIsEventField_Param(bool value) { SetItemOption(PropField_Opt, 24, value); }
    bool IsEventField_RecordID() const { return GetItemOption(PropField_Opt, 25); }
    void SetIsEventField_RecordID(bool value) { SetItemOption(PropField_Opt, 25, value); }

    // The localized name of an option bit; empty for bits without one.
    static QString GetOptionName(int bit);
    // Clears the bits that the field's type cannot use.
    void ResetOptions();
    // Kind 1, 2 or 3: the field is the primary, secondary or tertiary sign field.
    bool UseForSign(int kind) const;

    TVAL_InpFldType DictionaryInputType() const;
    void SetDictionaryInputType(TVAL_InpFldType type);
    static QString DictionaryInputTypeDescriptionOf(TVAL_InpFldType type);
    QString DictionaryInputTypeDescription() const
    {
        return DictionaryInputTypeDescriptionOf(DictionaryInputType());
    }
    // The descriptions of the input types 1 to 8.
    static void BuildDictionaryInputTypeList(TBorlexStringList& list);
    // The first input type whose description equals the text (A to Z without case); none changes
    // nothing.
    void SetDictionaryInputTypeFromDescription(const QString& description);
    bool IsUGLStyleSheetField() const;
    bool SupportSpellChecker() const;
    // A Double edited with all its decimals: no input validation, or display units per unit system.
    bool EditFullDecimals() const;

    // --- Dictionary binding ---
    bool DICT_GetDictDesc(QString& descriptor) const;
    // The loaded dictionary of the field; none when it has none or it is not loaded.
    IBorlexDictionary* DICT_GetDictionary() const;
    bool DICT_HasLoadedDictionary(QString& descriptor) const;

    // --- Free properties (lines name=value in Field_Prp) ---
    using TW_Borlex::GetProperty;
    bool HasProperty(const QString& name) const;
    // A leading "%" of the name is dropped.
    QString GetProperty(const QString& name) const;
    void GetPropertyNames(TBorlexStringList& list) const;

    // --- Laboratory data ---
    bool IsAssigned2Lab(const QString& laboratory) const;
    bool HasLabDefaults() const;

    // --- Special field names ---
    bool CheckFieldInHeader() const;
    bool IsIDField() const;

    // The descriptor followed by Param_ID in five digits: CHE and 42 give CHE00042.
    QString GetParamDesc(const QString& dataTypeDescriptor) const;

    // --- Comparisons ---
    // Whether data of the source column can be copied into this column.
    bool CanAssignData(const TWClass_FieldDef* source) const;
    // Whether this parameter differs from the same parameter of the system configuration in
    // anything the user may not change per database.
    bool MES_DiffSysConfig(const TWClass_FieldDef* systemParameter) const;

    QString GetDateTimeAsString(double dateTime) const;

    // --- Structure-table rows ---
    void GetDFRecord(const QString& dataTypeDescriptor, TWDO_DF_DataRecord& record) const;
    void GetDFRecordLocStrs(const QString& tableDescriptor, TWDO_DF_DataRecord& record) const;
    // Raises like CheckBasicProperties.
    void SetFromDFRecord(const TWDO_DF_DataRecord& record);

    // --- Consistency ---
    // Raises 1896, 1897, 1898 or 1899, chained with 1900, for a definition that cannot be used.
    void CheckBasicProperties() const;
    bool CheckBasicPropertiesSilent() const;

    // --- Validation, display settings and units ---
    // Unit systems are named by their GUID; the active one is the user's current unit system.
    // Measured values -99, -88, -77 and -66 mean "no data" and are never converted, unless the
    // field allows negative values.

    // Makes (or resets) ValidateOptions from type, length, decimals, dictionary and options.
    void PrepareValidationOptions();
    // Real-number settings of prepared options follow the display of the active unit system.
    void UnitSystemChanged();
    // True when the text fits the field; otherwise false with the message in errorText (which is
    // left alone when the text fits).
    bool CheckValue(const QString& value, QString& errorText) const;
    // Check an edited text against the prepared real-number / integer-range settings (prepared
    // first when there are none): set IsValid, add the message to ErrorMessage, return IsValid.
    bool ValidateFloat(const QString& content, TTW_ValidInfo& validInfo);
    bool ValidateRange(const QString& content, TTW_ValidInfo& validInfo);

    // Display length, decimals and number-format options in the active unit system: numeric
    // fields take them from Field_Fmt, then from the unit system's parameter view; only Doubles
    // keep decimals. Other types give Field_Len and Field_Dec.
    void GetDisplayUnits(int32_t& length, int32_t& decimals, TFormatNumberOptions& options) const;
    void GetDisplayUnits(int32_t& length, int32_t& decimals) const;
    void GetNumericSettings(const QString& unitSystemGUID, int32_t& length, TFormatNumberOptions& options,
                            int32_t& decimals) const;
    void GetNumericSettings(const QString& unitSystemGUID, int32_t& length, int32_t& decimals) const;
    int32_t GetNumericDisplayDecimals(const QString& unitSystemGUID) const;
    int32_t GetDisplayDecimals() const;
    // Fixed notation with the display decimals, rounded to the display length as significant
    // digits (never cutting integer digits); the user's separator / ".".
    QString GetRealFormatEString(double value) const;
    QString GetRealFormatIString(double value) const;
    // The caption with " [symbol]" appended, unless it already holds "[" or there is no symbol.
    QString CheckAddFieldUnit(const QString& caption, const QString& unitSystemGUID) const;

    // The short symbol (in the language) of the unit the unit system shows; Field_Unit when there
    // is no unit, no GUID, or the conversion system does not know the unit.
    QString GetShortUnitSymbol(const QString& unitSystemGUID, TResourceLanguage language) const;
    // The short symbol in the active unit system.
    QString GetUnitName() const;
    // The format of the unit system's parameter view; Field_Fmt without one.
    QString GetUnitFmt(const QString& unitSystemGUID) const;
    // Appends Field_Unit, then every parameter view's non-empty symbol.
    void GetUnitSymbols(TBorlexStringList& list) const;
    bool HasUnit() const;
    // A Double with a unit that the unit system shows in another unit (symbols compared exactly).
    bool NeedUnitConvert(const QString& unitSystemGUID, QString& basicUnit, QString& unitSystemUnit) const;
    // NeedUnitConvert, and the conversion system converts between the two units.
    bool NeedUnitConvertPossible(const QString& unitSystemGUID) const;
    // The conversion basic unit -> unit-system unit (respectively back), owned by the caller;
    // none and false when no conversion is needed or none exists.
    bool NeedFromBasicUnitConvert(const QString& unitSystemGUID,
                                  std::unique_ptr<TAffineConstant>& factor) const;
    bool NeedToBasicUnitConvert(const QString& unitSystemGUID,
                                std::unique_ptr<TAffineConstant>& factor) const;
    double UnitConvertFromBasic(const QString& unitSystemGUID, double value) const;
    double UnitConvertToBasic(const QString& unitSystemGUID, double value) const;
    // Number texts ("," or "."): converted values are written in the general "." format; with
    // useDisplayDecimals the result is then written with the unit system's display decimals (".").
    // Empty and no-data texts stay as they are.
    QString UnitConvertFromBasic(const QString& value, const QString& unitSystemGUID,
                                 bool useDisplayDecimals) const;
    QString UnitConvertToBasic(const QString& value, const QString& unitSystemGUID) const;
    // For structures whose values are already converted: the unit system's unit and format
    // become the field's own, and the parameter views are removed.
    void UnitConvertPrepareGraphic(const QString& unitSystemGUID);
    // Copies the system field's parameter views when this field has a unit that converts into the
    // system field's unit.
    void AssignSystemParameterViews(const TWClass_FieldDef* systemField);
    // Takes unit, format and parameter views of the system field, switches input validation off
    // and prepares the validation options again.
    void AssignSystemUnitDefs(const TWClass_FieldDef* systemField);

private:
    TResourceLanguage ResourceLanguage() const;
    // The parameter view that lists the unit system; none.
    const TWClass_ParameterView* ParameterViewOf(const QString& unitSystemGUID) const;
    bool NeedBasicUnitConvert(const QString& unitSystemGUID, bool fromBasic,
                              std::unique_ptr<TAffineConstant>& factor) const;

    std::unique_ptr<TWClass_FieldValidate> FValidateOptions;
};
