#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/evaluation/TW_MacroTypes.h"

#include <QString>

class TWClass_Macro;
class TWClass_MacroParameter;
class TWClass_MacroParameters;

// The distinct macro texts a parser evaluates, in order.
class TWClass_Macros : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Macros)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_Macro* Macro(qsizetype index) const;
    // The macro of exactly that text; none.
    TWClass_Macro* FindMacro(const QString& macro) const;
    // None for an empty text; the macro of that text when there is one (its type stays as it
    // is); else a new macro of the text and type.
    TWClass_Macro* CheckAddMacro(const QString& macro, TMacroType macroType);

    void SetParsingInfo(const TWClass_MacroParameter& parsed);
    void SetValueInfo(const TWClass_MacroParameter& parsed);
    void ResetValueInfo();
    void FormatValues();
    void BuildFinalMacros();
    // Frees every macro with a parameter in the state; with ignoreTextParameter a macro that also
    // holds a text or memo parameter stays.
    void RemoveMacrosByState(TMacroParameterState state, bool ignoreTextParameter);
    void RemoveMacrosByType(TMacroParameterType type);
    // Some macro holds a parameter of the name (ignoring case).
    bool HasMacroParameter(const QString& parameter) const;
    // Frees every reference whose name no macro holds.
    void RemoveUselessParameterReferences(TWClass_MacroParameters& parameterReferences) const;
    bool HasMacroParametersFormat(TMacroParameterFormat format) const;
};
