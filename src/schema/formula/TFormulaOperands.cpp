/*
 * Keeps the named values of a formula in one vector, each already in the text form that passes
 * between tree nodes. The typed adders format a value and hand it to Add, which replaces or
 * appends; look-ups scan the vector ignoring letter case, so a name occurs at most once. A pointer
 * from Find points into that vector and holds only until the operands change.
 */
#include "schema/formula/TFormulaOperands.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TFormulaOperandsDetail {

// The operand of the name, letter case aside; none.
template <class Operands> auto* FindIn(Operands& operands, const QString& name)
{
    const auto found = std::find_if(operands.begin(), operands.end(), [&name](const auto& operand) {
        return operand.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == operands.end() ? nullptr : &*found;
}

} // namespace TFormulaOperandsDetail

void TFormulaOperands::Add(const QString& name, FormulaType type, const QString& valueText)
{
    if (name.isEmpty())
        throw EBorlexError::CreateStr(u"A formula operand needs a name."_s);
    // A replacement takes over the new spelling of the name too, which SameNamesAndTypes compares
    // exactly.
    if (TOperand* operand = FindOperand(name))
        *operand = TOperand{name, type, valueText};
    else
        FOperands.push_back(TOperand{name, type, valueText});
}

TFormulaOperands::TOperand* TFormulaOperands::FindOperand(const QString& name)
{
    return TFormulaOperandsDetail::FindIn(FOperands, name);
}

void TFormulaOperands::AddNumber(const QString& name, double value)
{
    // Checked before Add, so a refused number leaves the operands as they were.
    if (!std::isfinite(value))
        throw EBorlexError::CreateStrFmt(0, u"The formula operand \"%s\" has no finite value."_s, {name});
    Add(name, FormulaType::NumType, Ext_FloatToStrDot(value));
}

void TFormulaOperands::AddText(const QString& name, const QString& value)
{
    // The enclosing apostrophes are all a text value needs: nothing reads its inside as formula.
    Add(name, FormulaType::StringType, u'\'' + value + u'\'');
}

void TFormulaOperands::AddBool(const QString& name, bool value)
{
    Add(name, FormulaType::BoolType, Ext_BoolToDigit(value));
}

const TFormulaOperands::TOperand* TFormulaOperands::Find(const QString& name) const
{
    return TFormulaOperandsDetail::FindIn(FOperands, name);
}

QStringList TFormulaOperands::Names() const
{
    QStringList names;
    for (const TOperand& operand : FOperands)
        names.append(operand.Name);
    names.sort();
    return names;
}

bool TFormulaOperands::SameNamesAndTypes(const TFormulaOperands& other) const
{
    if (FOperands.size() != other.FOperands.size())
        return false;
    // One direction is enough: the sizes are equal and names are unique, so no operand of other
    // stays unmatched.
    for (const TOperand& operand : FOperands) {
        const TOperand* match = other.Find(operand.Name);
        // Find ignores letter case, so "Rate" finds "rate", but the exact comparison then reports
        // a difference.
        if (!match || match->Name != operand.Name || match->Type != operand.Type)
            return false;
    }
    return true;
}
