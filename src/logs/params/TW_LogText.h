#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;
class TWClass_LogTextMacro;
class TWClass_LogTextOptions;

// The texts of the layers: what shows and how, the text macro and the font.
class TWClass_LogText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogText)

    enum : uint8_t
    {
        PropLogTextOptions = 1,
        PropLogTextMacro = 2,
        PropSchriftart = 3,
    };

    void InitProperties() override;
    // A macro of an old 8-bit file written with a Cyrillic font is read again as Cyrillic.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Text".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The macro, the font and the tick pen (the options are edited on this page).
    void TreeViewUI_CreateChildNodes() override;

    TWClass_LogTextOptions* LogTextOptions() const;
    TWClass_LogTextMacro* LogTextMacro() const;
    TWClass_Font* Schriftart() const;
};
