#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The template of one legend entry of a serie; the drawing element evaluates it against the
// current object and keeps the result here for drawing.
class TWClass_LegendMacro : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LegendMacro)

    enum : uint8_t
    {
        PropMacro = 1,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // Its position, ": " and the macro, cut to 15 characters and "..." when longer.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 50; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString Macro() const { return GetPVString(PropMacro); }
    void SetMacro(const QString& value) { SetPVString(PropMacro, value); }

    // The text of the last evaluation; never stored.
    QString LegendText;
};

// The key by which a caller edits a legend macro as a plain text (its page instead of the macro
// editor's); it carries nothing.
class TWFrame_LegendMacroAsText : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_LegendMacroAsText)
};
