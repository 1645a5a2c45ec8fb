#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"

#include <QString>

class TWClass_LocalizeStrings;

// One unit of measure of the conversion system: its long name and its symbol per language, and
// the rule (a unit expression) that defines it in terms of other units. A base unit's rule is its
// own symbol.
class TWClass_GUnitSystem_Unit : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GUnitSystem_Unit)

    enum : uint8_t
    {
        NameLocalizeStringsIdent = 1,
        SymbolLocalizeStringsIdent = 2,
        ExpressionIdent = 3,
    };

    void InitProperties() override;
    // The long name in the user language; "not defined" when there is none.
    QString GetUserClassName() const override;
    // The display name followed by the short symbol.
    TWVariant GetSortValue() const override;
    int32_t ClassImageIndex() const override { return 110; }
    // An empty rule or an empty German symbol makes the unit unusable.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    TWClass_LocalizeStrings* NameLocalizeStrings() const;
    TWClass_LocalizeStrings* SymbolLocalizeStrings() const;
    QString Expression() const { return GetPVString(ExpressionIdent); }
    void SetExpression(const QString& expression) { SetPVString(ExpressionIdent, expression); }

    // The symbol / long name in the language (automatic: the user language), else in English,
    // else in German, else the first one entered.
    QString SymbolShortName(TResourceLanguage language = gstr_automatic) const;
    QString SymbolLongName(TResourceLanguage language = gstr_automatic) const;
    // The symbol as entered for exactly that language; empty when there is none.
    QString SymbolInLanguage(TResourceLanguage language) const;
    // True when the unit has the symbol (exact case) in any language.
    bool HasSymbol(const QString& symbol) const;
};
