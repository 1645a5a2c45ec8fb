#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/evaluation/TW_MacroTypes.h"

#include <QString>

#include <cstdint>
#include <vector>

class TWClass_FieldDefs;
class TWClass_MacroParameter;
class TWClass_MacroParameters;
class TWClass_Record;

// A text with parameter tokens between two "$": a plausibility condition or message, a
// calculation formula or its condition. The macro splits its text into the distinct tokens,
// and once each token has its value builds the final text: the formula ready for the formula
// language, the message with its values, or the condition rewritten over a small record of its
// own (SelectionRecord, SelectionFieldDefs), so that every value is compared with the type of the
// field it was bound to and never becomes part of the condition text.
//
// Tokens pair the "$" of the text from the left: the first with the second, the third with the
// fourth, and so on; a single "$" left over stays as it is.
class TWClass_Macro : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Macro)

    enum : uint8_t
    {
        PropMacro = 1,
        PropMacroType = 2,
        PropFinalMacro = 3,
        PropMacroParameters = 4,
        PropSelectionRecord = 5,
        PropSelectionFieldDefs = 6,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return Macro(); }

    QString Macro() const { return GetPVString(PropMacro); }
    void SetMacro(const QString& macro) { SetPVString(PropMacro, macro); }
    TMacroType MacroType() const { return static_cast<TMacroType>(GetPVByte(PropMacroType)); }
    void SetMacroType(TMacroType type) { SetPVByte(PropMacroType, type); }
    QString FinalMacro() const { return GetPVString(PropFinalMacro); }
    // Replaces the built text (a sum of values below the detection limit takes its limit).
    void SetFinalMacro(const QString& text) { SetPVString(PropFinalMacro, text); }
    TWClass_MacroParameters* MacroParameters() const;
    TWClass_Record* SelectionRecord() const;
    TWClass_FieldDefs* SelectionFieldDefs() const;

    // Adds a parameter for every token of the text that has none yet (tokens compared exactly);
    // a token without a name becomes a parameter with an empty name. Calling it again adds
    // nothing.
    void PrepareMacroParameters();
    // Pass a bound or evaluated reference to every parameter of this macro that is the same
    // (name and record condition).
    void SetParsingInfo(const TWClass_MacroParameter& parsed);
    void SetValueInfo(const TWClass_MacroParameter& parsed);
    void ResetValueInfo();
    void FormatValues();
    // FinalMacro from the original text in one pass: every token is replaced by its parameter's
    // formatted value (a condition macro: by the field token of its selection record), so a value
    // that holds token text is never replaced again.
    void BuildFinalMacro();
    // What the formula language or a text result takes: the final text without the three
    // characters of the text marker for a text macro, else the final text with every "," a ".".
    QString CalculationMacro() const;

private:
    // The macro text cut at its tokens: literal text and tokens alternating, tokens by their
    // parameter's relation text. Rebuilt when the text changes.
    struct TSegment
    {
        QString Text;
        bool IsToken = false;
    };
    const std::vector<TSegment>& Segments() const;
    mutable std::vector<TSegment> FSegments;
    mutable QString FSegmentsOf;
    mutable bool FSegmentsValid = false;
};
