#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Font;
class TWClass_TextFrame;
class TWClass_TextParams;

// A text with its font and frame: what the text element and the log, sample, well and scene texts
// write.
class TWClass_TextOut : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TextOut)

    enum : uint8_t
    {
        PropTextParams = 1,
        PropFont = 2,
        PropTextFrame = 3,
    };

    void InitProperties() override;
    // Texts of old streams of a Cyrillic font are read again in its code page.
    void CheckPropertyValues() override;
    // "Properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }

    // The text element (or variable text) the block belongs to; copying and pasting on the block
    // copy and paste that element, so pasting takes over another text's format.
    TW_Borlex* CopyToClipboardClass() const;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void CopyToClipboard() override;
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;

    TWClass_TextParams* TextParams() const;
    TWClass_Font* Font() const;
    TWClass_TextFrame* TextFrame() const;
};
