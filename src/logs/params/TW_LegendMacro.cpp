/*
 * Stores one legend template as a string property, keeps its evaluated text in a plain runtime
 * field, and builds the numbered, shortened caption of the entry.
 */
#include "logs/params/TW_LegendMacro.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_LegendMacro, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_LegendMacroAsText, TW_Borlex)

namespace TWLegendMacroDetail {
constexpr qsizetype ShownCharacters = 15;
}

void TWClass_LegendMacro::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropMacro);
}

void TWClass_LegendMacro::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    LegendText.clear();
}

QString TWClass_LegendMacro::GetUserClassName() const
{
    using namespace TWLegendMacroDetail;
    const TW_Borlex* list = ParentBorlex();
    // IndexOf counts from 0, so the first entry is captioned 1, as is an entry without a parent.
    const qsizetype position = list ? list->IndexOf(this) + 1 : 1;
    const QString macro = Macro();
    // A macro of 16 characters shows its first 15 and "...".
    const QString shown = macro.size() > ShownCharacters ? macro.left(ShownCharacters) + u"..." : macro;
    return QString::number(position) + u": " + shown;
}
