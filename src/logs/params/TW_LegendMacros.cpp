/*
 * Keeps an ordered collection of legend templates and offers it in two ways: directly, and through
 * an adapter that implements the interface used by the measurement-data builders. Both go through
 * the same checked lookup and share the LegendText of each item, so a text written through the
 * adapter is what GetLegendText returns next.
 */
#include "logs/params/TW_LegendMacros.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_LegendMacro.h"

BORLEX_CLASS_IMPL(TWClass_LegendMacros, TW_Borlex)

namespace TWLegendMacrosDetail {
constexpr uint16_t TextLegendLabeling = 3599;
constexpr int16_t TextEditHint = 3256;
} // namespace TWLegendMacrosDetail

void TWClass_LegendMacros::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_LegendMacro::StaticClass());
}

void TWClass_LegendMacros::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_LegendMacro::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = TWLegendMacrosDetail::TextEditHint;
    // The list may be empty, so the first macro cannot be taken for granted.
    options.MinItemCount = 0;
}

QString TWClass_LegendMacros::GetUserClassName() const
{
    return LocalizedString(TWLegendMacrosDetail::TextLegendLabeling);
}

// Returns null for an index outside 0 to Count() - 1 and for an item of another class; the other
// lookups here rely on that instead of testing the index themselves.
TWClass_LegendMacro* TWClass_LegendMacros::Macro(qsizetype index) const
{
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_LegendMacro*>(CollectionItemClass(index))
                                         : nullptr;
}

TWClass_LegendMacro* TWClass_LegendMacros::AddMacro(const QString& macro)
{
    auto* item = AddClassToCollection<TWClass_LegendMacro>();
    item->SetMacro(macro);
    return item;
}

QString TWClass_LegendMacros::GetLegendText(qsizetype macroIndex) const
{
    const TWClass_LegendMacro* macro = Macro(macroIndex);
    // An existing macro that has not been evaluated gives its empty text, not "?".
    return macro ? macro->LegendText : QStringLiteral("?");
}

QString TWClass_LegendMacros::GetMasterLegendMacro() const
{
    const TWClass_LegendMacro* macro = Macro(0);
    return macro ? macro->Macro() : QString();
}

void TWClass_LegendMacros::ResetLegendTexts()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_LegendMacro* macro = Macro(i))
            macro->LegendText.clear();
}

// The adapter holds a reference to the list, not a copy, so the list must outlive it and later
// additions count at once.
qsizetype TLegendMacrosExpansion::Count() const
{
    return FMacros.Count();
}

QString TLegendMacrosExpansion::Macro(qsizetype index) const
{
    const TWClass_LegendMacro* macro = FMacros.Macro(index);
    return macro ? macro->Macro() : QString();
}

QString TLegendMacrosExpansion::LegendText(qsizetype index) const
{
    const TWClass_LegendMacro* macro = FMacros.Macro(index);
    // Unlike GetLegendText, a missing macro gives an empty text here.
    return macro ? macro->LegendText : QString();
}

void TLegendMacrosExpansion::SetLegendText(qsizetype index, const QString& text)
{
    // A text for a missing macro is dropped silently.
    if (TWClass_LegendMacro* macro = FMacros.Macro(index))
        macro->LegendText = text;
}
