/*
 * Holds a list of distinct macro texts and passes each evaluation step on to its entries.
 * CheckAddMacro fills the list and asks FindMacro first, so that a text enters once; the parsing,
 * value, formatting and final-text methods then run one step over the entries in list order. The
 * Remove methods free entries by what their parameters look like, and the Has methods stop at the
 * first entry that fits. Loops over the macros fetch them through Macro(), which can return null,
 * so each of them tests the entry before use.
 */
#include "measurementdata/evaluation/TW_Macros.h"

#include "foundation/model/TCollectionOptions.h"
#include "measurementdata/evaluation/TW_Macro.h"
#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"

BORLEX_CLASS_IMPL(TWClass_Macros, TW_Borlex)

void TWClass_Macros::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Macro::StaticClass());
}

void TWClass_Macros::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Set after the base call, so that this item class replaces whatever the base put into the
    // options.
    options.CollectionClass = &TWClass_Macro::StaticClass();
}

TWClass_Macro* TWClass_Macros::Macro(qsizetype index) const
{
    // The range test comes first, so that the collection is asked for positions 0 to Count() - 1
    // only; with three entries, -1 and 3 both give null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    // static_cast checks nothing at run time, so the class test must precede it; an item of
    // another class is reported as null.
    return item && item->InheritsFrom(TWClass_Macro::StaticClass()) ? static_cast<TWClass_Macro*>(item)
                                                                    : nullptr;
}

TWClass_Macro* TWClass_Macros::FindMacro(const QString& macro) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Macro* item = Macro(i);
        // Compares exactly, including case: two texts that differ only in the case of a parameter
        // name are two macros.
        if (item && item->Macro() == macro)
            return item;
    }
    return nullptr;
}

TWClass_Macro* TWClass_Macros::CheckAddMacro(const QString& macro, TMacroType macroType)
{
    // An empty text never becomes an entry, so callers have to expect null here.
    if (macro.isEmpty())
        return nullptr;
    if (TWClass_Macro* found = FindMacro(macro))
        return found;
    auto* added = AddClassToCollection<TWClass_Macro>();
    added->SetMacro(macro);
    added->SetMacroType(macroType);
    return added;
}

void TWClass_Macros::SetParsingInfo(const TWClass_MacroParameter& parsed)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_Macro* item = Macro(i))
            item->SetParsingInfo(parsed);
    }
}

void TWClass_Macros::SetValueInfo(const TWClass_MacroParameter& parsed)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_Macro* item = Macro(i))
            item->SetValueInfo(parsed);
    }
}

void TWClass_Macros::ResetValueInfo()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_Macro* item = Macro(i))
            item->ResetValueInfo();
    }
}

void TWClass_Macros::FormatValues()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_Macro* item = Macro(i))
            item->FormatValues();
    }
}

void TWClass_Macros::BuildFinalMacros()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_Macro* item = Macro(i))
            item->BuildFinalMacro();
    }
}

void TWClass_Macros::RemoveMacrosByState(TMacroParameterState state, bool ignoreTextParameter)
{
    // Runs from the end because AtFree(i) takes an entry out: the positions still to visit lie
    // below i and keep their numbers.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TWClass_Macro* item = Macro(i);
        if (!item)
            continue;
        const TWClass_MacroParameters* parameters = item->MacroParameters();
        // With ignoreTextParameter set, a macro in the state that also has a text parameter stays,
        // while one without such a parameter is freed; with it unset, both are freed.
        if (parameters->HasParametersState(state) && !(ignoreTextParameter && parameters->HasTextParameter()))
            AtFree(i);
    }
}

void TWClass_Macros::RemoveMacrosByType(TMacroParameterType type)
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TWClass_Macro* item = Macro(i);
        if (item && item->MacroParameters()->HasParametersType(type))
            AtFree(i);
    }
}

bool TWClass_Macros::HasMacroParameter(const QString& parameter) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Macro* item = Macro(i);
        if (item && item->MacroParameters()->FindMacroParameter(parameter))
            return true;
    }
    return false;
}

void TWClass_Macros::RemoveUselessParameterReferences(TWClass_MacroParameters& parameterReferences) const
{
    // Backwards for the same reason as in RemoveMacrosByState, but here the entries leave the
    // caller's list and the macros stay untouched.
    for (qsizetype i = parameterReferences.Count() - 1; i >= 0; --i) {
        const TWClass_MacroParameter* reference = parameterReferences.Parameter(i);
        if (reference && !HasMacroParameter(reference->Parameter()))
            parameterReferences.AtFree(i);
    }
}

bool TWClass_Macros::HasMacroParametersFormat(TMacroParameterFormat format) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Macro* item = Macro(i);
        if (item && item->MacroParameters()->HasParametersFormat(format))
            return true;
    }
    return false;
}
