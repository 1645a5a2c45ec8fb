#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// A text with how it is expanded, wrapped and offered: the text block of the text element and of
// the log, sample, well and scene texts. Plain texts mark a line break with "\" and a literal
// backslash with "¶"; with AsRTF the text is rich text.
class TWClass_TextParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TextParams)

    enum : uint8_t
    {
        PropText = 1,
        PropTranslation = 2,
        PropWordBreak = 3,
        PropWordBreakBy = 4,
        PropIgnoreDBBackSlash = 5,
        PropReplaceDBBackSlash = 6,
        PropAllowQuickConfig = 7,
        PropAsRTF = 8,
        PropIgnoreUnknownFields = 9,
    };

    // The options word handed to the text-macro expansion.
    enum : uint32_t
    {
        TransOptionBase = 0x1,
        TransOptionIgnoreDBBackSlash = 0x2,
        TransOptionReplaceDBBackSlash = 0x4,
        TransOptionIgnoreUnknownFields = 0x100,
    };

    void InitProperties() override;
    // "Text macro" under a variable text element, else "Text".
    QString GetUserClassName() const override;
    // The text macro editor for the texts of site-plan scenes (TWFrame_VarTextMacro), the plain or
    // formatted one of variable texts and section scenes (TWFrame_RTFVarTextMacro), the plain or
    // formatted text editor of text elements (TWFrame_RTFSimpleText); the editor of the class
    // otherwise.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 202; }
    // The nearest graphic element above, else the nearest site plan.
    TW_Borlex* GetFrameInfoHandler() override;
    QString RTFText() const override { return Text(); }
    void SetRTFText(const QString& text) override { SetText(text); }

    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& text) { SetPVString(PropText, text); }
    // The language of the expansion; 0 for the caller's default.
    uint8_t Translation() const { return GetPVByte(PropTranslation); }
    void SetTranslation(uint8_t language) { SetPVByte(PropTranslation, language); }
    bool WordBreak() const { return GetPVBoolean(PropWordBreak); }
    void SetWordBreak(bool value) { SetPVBoolean(PropWordBreak, value); }
    // The wrap width of rotated texts in tenths of a millimetre.
    int32_t WordBreakBy() const { return GetPVInt32(PropWordBreakBy); }
    void SetWordBreakBy(int32_t width) { SetPVInt32(PropWordBreakBy, width); }
    bool IgnoreDBBackSlash() const { return GetPVBoolean(PropIgnoreDBBackSlash); }
    void SetIgnoreDBBackSlash(bool value) { SetPVBoolean(PropIgnoreDBBackSlash, value); }
    bool ReplaceDBBackSlash() const { return GetPVBoolean(PropReplaceDBBackSlash); }
    void SetReplaceDBBackSlash(bool value) { SetPVBoolean(PropReplaceDBBackSlash, value); }
    bool AllowQuickConfig() const { return GetPVBoolean(PropAllowQuickConfig); }
    void SetAllowQuickConfig(bool value) { SetPVBoolean(PropAllowQuickConfig, value); }
    bool AsRTF() const { return GetPVBoolean(PropAsRTF); }
    void SetAsRTF(bool value) { SetPVBoolean(PropAsRTF, value); }
    bool IgnoreUnknownFields() const { return GetPVBoolean(PropIgnoreUnknownFields); }
    void SetIgnoreUnknownFields(bool value) { SetPVBoolean(PropIgnoreUnknownFields, value); }

    // The visible text: of the rich text with AsRTF, else Text itself.
    QString PlainText() const;
    // With AsRTF the rich text keeps its format and shows the value instead; else Text is set.
    void SetPlainText(const QString& text);

    // The language (Translation, or defaultLanguage when it is 0) and the options word for the
    // text-macro expansion.
    void PrepareTranslationParams(int32_t defaultLanguage, int32_t& resultLanguage,
                                  uint32_t& transOptions) const;
};

// The keys the text parameters answer from GetFrameClass; they carry nothing.
// Of a site-plan scene.
class TWFrame_VarTextMacro : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_VarTextMacro)
};
// Of a variable text or a section scene.
class TWFrame_RTFVarTextMacro : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_RTFVarTextMacro)
};
// Of a text element.
class TWFrame_RTFSimpleText : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_RTFSimpleText)
};
