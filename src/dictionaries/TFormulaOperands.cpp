#include "dictionaries/TFormulaOperands.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace TFormulaOperandsDetail {

QString KeyOf(const QString& name)
{
    return name.toCaseFolded();
}

} // namespace TFormulaOperandsDetail

void TFormulaOperands::Add(const QString& name, FormulaType type, const QString& valueText)
{
    if (name.isEmpty())
        throw EBorlexError::CreateStr(u"A formula operand needs a name."_s);
    FOperands.insert(TFormulaOperandsDetail::KeyOf(name), TOperand{name, type, valueText});
}

void TFormulaOperands::AddNumber(const QString& name, double value)
{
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
    Add(name, FormulaType::BoolType, value ? u"1"_s : u"0"_s);
}

const TFormulaOperands::TOperand* TFormulaOperands::Find(const QString& name) const
{
    if (FOperands.isEmpty())
        return nullptr;
    const auto it = FOperands.constFind(TFormulaOperandsDetail::KeyOf(name));
    return it == FOperands.constEnd() ? nullptr : &it.value();
}

QStringList TFormulaOperands::Names() const
{
    QStringList names;
    for (const TOperand& operand : FOperands)
        names.append(operand.Name);
    names.sort();
    return names;
}
