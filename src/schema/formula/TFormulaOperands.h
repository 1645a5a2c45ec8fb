#pragma once

#include "schema/formula/FormulaType.h"

#include <QString>
#include <QStringList>

#include <vector>

// Values a caller hands to a formula by name, instead of writing them into the formula text. The
// tree takes each one as a typed operand where the formula names it: a value never becomes part
// of the formula text, so no value, whatever it holds (apostrophes, operators, brackets), can
// change what the formula says.
//
// Names are compared ignoring letter case. Which names a formula can hold as one operand is the
// tree's to say (TBorlex_FormelTree::IsOperandName); the tree refuses the others when it is given
// the operands.
class TFormulaOperands
{
public:
    struct TOperand
    {
        QString Name;
        FormulaType Type = FormulaType::NumType;
        // The value in the form values take between the nodes of a tree: a number written with
        // "." and at most 15 significant digits, a text in apostrophes, a truth value as 1 or 0.
        QString ValueText;
    };

    // Each replaces an operand of the same name. An empty name, and a number that is infinite or
    // not a number, raise EBorlexError.
    void AddNumber(const QString& name, double value);
    void AddText(const QString& name, const QString& value);
    void AddBool(const QString& name, bool value);

    // None when there is no operand of that name.
    const TOperand* Find(const QString& name) const;
    QStringList Names() const;
    qsizetype Count() const { return static_cast<qsizetype>(FOperands.size()); }
    bool IsEmpty() const { return FOperands.empty(); }
    void Clear() { FOperands.clear(); }
    // The other operands have the same names with the same types; only their values may differ.
    bool SameNamesAndTypes(const TFormulaOperands& other) const;

private:
    void Add(const QString& name, FormulaType type, const QString& valueText);
    TOperand* FindOperand(const QString& name);

    // A formula names a few operands and is calculated again and again: a short list, searched
    // without building a key for every look-up, serves best.
    std::vector<TOperand> FOperands;
};
