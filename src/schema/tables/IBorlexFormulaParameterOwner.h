#pragma once

class TWClass_BorlexTree;

// An owner of calculation formulas and plausibilities that is not a table structure (the
// measurement data type of the measurement model): it names the parameters its formulas may use.
// The formulas find it among their parents.
class IBorlexFormulaParameterOwner
{
public:
    virtual ~IBorlexFormulaParameterOwner() = default;
    // The parameters of the owner, or of the root owner it belongs to (a sub data type's root).
    virtual void BuildOwnerFormulaParameters(TWClass_BorlexTree& tree, bool ofRoot) = 0;
};
