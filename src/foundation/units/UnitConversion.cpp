/*
 * Finds the map that turns a value in one unit expression into a value in another. The texts are
 * parsed into trees, both trees are normalized, and their quotient is normalized again; what is
 * left is either a number, an affine map or a remainder that means failure. All steps report
 * through one protocol, which GetUnitConversion clears first and ConvertUnitNodes does not.
 */
#include "foundation/units/UnitConversion.h"

#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TConstant.h"
#include "foundation/units/TDivision.h"
#include "foundation/units/TNodeMathEnv.h"
#include "foundation/units/TUnitConversionProtocol.h"

#include <cmath>

using namespace Qt::StringLiterals;

bool GetUnitConversion(const SymbolSource& symbols, const QString& fromExpression,
                       const QString& toExpression, TUnitConversionProtocol& protocol,
                       std::unique_ptr<TAffineConstant>& conversion)
{
    protocol.Clear();
    conversion.reset();
    TNodeMathEnv env(symbols);
    const std::unique_ptr<TNodeBase> fromNode = TNodeBase::Parse(fromExpression, env, protocol);
    // A parse failure returns at once, so the protocol still describes the first expression that
    // failed.
    if (!fromNode)
        return false;
    const std::unique_ptr<TNodeBase> toNode = TNodeBase::Parse(toExpression, env, protocol);
    if (!toNode)
        return false;
    return ConvertUnitNodes(symbols, *fromNode, *toNode, protocol, conversion);
}

bool ConvertUnitNodes(const SymbolSource& symbols, const TNodeBase& fromNode, const TNodeBase& toNode,
                      TUnitConversionProtocol& protocol, std::unique_ptr<TAffineConstant>& conversion)
{
    conversion.reset();
    TNodeMathEnv env(symbols);
    // Normalize takes ownership of its tree, so it gets clones; the originals are still needed for
    // the failure text below.
    std::unique_ptr<TNodeBase> from = TNodeBase::Normalize(fromNode.Clone(), env, protocol);
    std::unique_ptr<TNodeBase> to = TNodeBase::Normalize(toNode.Clone(), env, protocol);
    // Equal base units cancel in the quotient. With a unit defined as 1000 times m as source and m
    // as target, (1000 * m) / m leaves 1000, so 5 becomes 5000.
    const std::unique_ptr<TNodeBase> rest =
        TNodeBase::Normalize(std::make_unique<TDivision>(std::move(from), std::move(to)), env, protocol);

    // A plain number c is stored as offset 0 and factor c, since (x + 0) * c is x * c; callers
    // thus handle one kind of conversion only.
    if (const auto* number = dynamic_cast<const TConstant*>(rest.get()))
        conversion = std::make_unique<TAffineConstant>(0.0, number->Value());
    else if (const auto* affine = dynamic_cast<const TAffineConstant*>(rest.get()))
        conversion = std::make_unique<TAffineConstant>(affine->Offset(), affine->Factor());
    // A zero factor somewhere (a unit defined as 0 times another) ends in a division by zero;
    // such a map converts nothing.
    if (conversion && std::isfinite(conversion->Offset()) && std::isfinite(conversion->Factor())) {
        protocol.Code = TUnitConversionResult::Success;
        return true;
    }
    // A map with an infinite or NaN part may have been built above; it is dropped so that false
    // always comes with a null conversion.
    conversion.reset();
    protocol.Code = TUnitConversionResult::FailedConverting;
    protocol.Reason = u"Es konnte keine Konvertierung von '"_s + fromNode.ToString() + u"' nach '"_s +
                      toNode.ToString() + u"' gefunden werden. Rest: '"_s + rest->ToString() + u"'"_s;
    return false;
}

bool UnitsAreConvertible(const SymbolSource& symbols, const QString& fromExpression,
                         const QString& toExpression)
{
    if (fromExpression.isEmpty() || toExpression.isEmpty())
        return false;
    // The protocol and the conversion are needed for the call only; both are discarded and just
    // the yes or no is kept.
    TUnitConversionProtocol protocol;
    std::unique_ptr<TAffineConstant> conversion;
    return GetUnitConversion(symbols, fromExpression, toExpression, protocol, conversion);
}
