#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QChar>
#include <QString>

#include <cstdint>

// Option bits of a dictionary (and of its registration item).
enum TDictionaryOptionBit : int
{
    dicopt_AllowCodeChangeInverted = 3,
    dicopt_IsSEP3 = 4,
    dicopt_UseExtIntCodes = 5,
    dicopt_AllowConcatCode = 6,
    dicopt_UseRecode = 7,
    dicopt_MainDelimiter = 8,
    dicopt_AllowKlartextInverted = 9,
    dicopt_IsKA4 = 10,
    dicopt_ClassXMLFormat = 11,
    dicopt_UniqueCodeInput = 12,
};

// Descriptor, name, options, class language and delimiters of a dictionary.
class TWClass_DictionaryDescription : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryDescription)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayName = 2,
        PropOptions = 3,
        PropClassLanguage = 4,
        PropDelimiters = 5,
    };

    void InitProperties() override;
    // Prepares the delimiter fields.
    void CheckPropertyValues() override;
    void AssignRuntime(const TW_Borlex* source) override;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& value) { SetPVString(PropDescriptor, value); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    // Prepares the delimiter fields again (bit 8 decides the main delimiter).
    void SetOptions(uint32_t value);
    uint16_t ClassLanguage() const { return GetPVWord16(PropClassLanguage); }
    void SetClassLanguage(uint16_t value) { SetPVWord16(PropClassLanguage, value); }
    QString Delimiters() const { return GetPVString(PropDelimiters); }
    // Prepares the delimiter fields.
    void SetDelimiters(const QString& value);

    bool Option(int bit) const { return GetItemOption(PropOptions, bit); }
    void SetOption(int bit, bool value);
    // Codes may be changed (bit 3 clear).
    bool AllowCodeChange() const { return !Option(dicopt_AllowCodeChangeInverted); }
    void SetAllowCodeChange(bool value) { SetOption(dicopt_AllowCodeChangeInverted, !value); }
    bool IsSEP3() const { return Option(dicopt_IsSEP3); }
    void SetIsSEP3(bool value) { SetOption(dicopt_IsSEP3, value); }
    bool IsKA4() const { return Option(dicopt_IsKA4); }
    void SetIsKA4(bool value) { SetOption(dicopt_IsKA4, value); }
    bool ClassXMLFormat() const { return Option(dicopt_ClassXMLFormat); }
    void SetClassXMLFormat(bool value) { SetOption(dicopt_ClassXMLFormat, value); }
    bool UniqueCodeInput() const { return Option(dicopt_UniqueCodeInput); }
    void SetUniqueCodeInput(bool value) { SetOption(dicopt_UniqueCodeInput, value); }
    bool UseExtIntCodes() const { return Option(dicopt_UseExtIntCodes); }
    bool AllowConcatCode() const { return Option(dicopt_AllowConcatCode); }
    bool UseRecode() const { return Option(dicopt_UseRecode); }
    // Plain text in apostrophes is allowed (bit 9 clear).
    bool AllowKlartext() const { return !Option(dicopt_AllowKlartextInverted); }

    // Run-time delimiter fields: every delimiter character, the main delimiter and the default
    // delimiter (the null character when none).
    const QString& Dic_CutChar() const { return FCutChar; }
    QChar Dic_CutMain() const { return FCutMain; }
    QChar Dic_CutDef() const { return FCutDef; }
    void PrepareDelimiters();

    // An in-memory dictionary, by its descriptor: "%IMD..." (case ignored), "$GEGTYPE" or
    // "$GEGBEHA".
    bool IsInMem() const;
    static bool IsInMemDescriptor(const QString& descriptor);
    // The agency's map-sheet dictionary "SHDGK5".
    bool YIRM_IsDGK5() const;
    // The blank rule for codes: no blank at all; in "SHDGK5" no leading or trailing blank.
    bool CheckSpaces(const QString& text) const;

private:
    QString FCutChar;
    QChar FCutMain;
    QChar FCutDef;
};
