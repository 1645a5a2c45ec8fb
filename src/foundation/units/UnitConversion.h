#pragma once

#include <QString>

#include <memory>

class SymbolSource;
class TAffineConstant;
class TNodeBase;
struct TUnitConversionProtocol;

// Conversion between two unit expressions: both are parsed, every unit is replaced by its rule
// down to the base units, and the quotient source/target is simplified. When the base units
// cancel, a number c (the map x -> x * c) or an affine map x -> (x + offset) * factor remains,
// which converts a value from the source unit to the target unit.
//
// Parse errors and pairs that do not convert give false and are described by the protocol;
// they raise nothing. Unit rules that lead back to their own unit (or expand without end)
// raise EBorlexError, with the protocol set to InternalError and the unit symbol as Term.

// Clears the protocol, parses both expressions and converts them (ConvertUnitNodes). True, with
// a new conversion owned by the caller, when one was found; otherwise false and no conversion.
bool GetUnitConversion(const SymbolSource& symbols, const QString& fromExpression,
                       const QString& toExpression, TUnitConversionProtocol& protocol,
                       std::unique_ptr<TAffineConstant>& conversion);

// Simplifies the quotient of copies of both trees, which stay unchanged. A number gives the
// conversion with offset 0, an affine map a copy of it (Code Success); anything else, or a
// number that is not finite, fails with FailedConverting and a reason that names both trees
// and the remaining quotient.
bool ConvertUnitNodes(const SymbolSource& symbols, const TNodeBase& fromNode, const TNodeBase& toNode,
                      TUnitConversionProtocol& protocol, std::unique_ptr<TAffineConstant>& conversion);

// False when either text is empty; otherwise whether GetUnitConversion finds a conversion.
bool UnitsAreConvertible(const SymbolSource& symbols, const QString& fromExpression,
                         const QString& toExpression);
