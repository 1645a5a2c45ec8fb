/*
 * Turns the text of a unit expression into a node tree in one pass from left to right, without a
 * separate token list. ParseRange alternates between operands and operators and places each
 * operator by precedence, while brackets and function arguments call it again on a part of the
 * same text. Every part works with indexes into the whole text. The first failure is written to
 * the protocol by Fail, and the callers above only pass its nullptr on.
 */
#include "foundation/units/TNodeParser.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/units/SymbolSource.h"
#include "foundation/units/TConstant.h"
#include "foundation/units/TDivision.h"
#include "foundation/units/TNodeMathEnv.h"
#include "foundation/units/TPower.h"
#include "foundation/units/TProduct.h"
#include "foundation/units/TSum.h"
#include "foundation/units/TUnit.h"
#include "foundation/units/TUnitConversionProtocol.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TNodeParserDetail {

bool IsDelimiter(QChar c)
{
    switch (c.unicode()) {
    case u'(':
    case u')':
    case u'*':
    case u'+':
    case u',':
    // The minus ends a token although CreateOperator makes nothing of it, so "m-s", when it is not
    // itself a symbol, fails at the minus.
    case u'-':
    case u'/':
    case u'^':
        return true;
    default:
        return false;
    }
}

} // namespace TNodeParserDetail

TNodeParser::TNodeParser(const QString& text, TNodeMathEnv& env, TUnitConversionProtocol& protocol)
    : FText(text), FEnv(env), FProtocol(protocol)
{
}

std::unique_ptr<TNodeBase> TNodeParser::Parse()
{
    // A text that is one symbol as a whole (such as "m/s" defined as a unit of its own) is that
    // unit, unless its rule is the text itself, which then has to be read as an expression.
    FWholeTextIsUnit =
        FEnv.Symbols().ExistsRule(FText, FWholeTextRule) && !Ext_SameTextAZ(FWholeTextRule, FText);
    int height = 0;
    return ParseRange(0, static_cast<int>(FText.size()), 0, height);
}

// Only the operator added last and the root are remembered; the way up goes through the parent
// pointers. For "a+b*c^d/e" the "*" goes below "+" and "^" below "*". The "/" then closes "^" with
// d, climbs to "*" but not to "+", and takes the place of "*" with it as left operand, which gives
// a+((b*c^d)/e).
std::unique_ptr<TNodeBase> TNodeParser::ParseRange(int start, int end, int depth, int& height)
{
    std::unique_ptr<TNodeBase> root;
    TOperatorFunction* current = nullptr;
    int operatorCount = 0;
    int operandHeight = 0;
    int pos = start;
    for (;;) {
        const int operandStart = SkipBlanks(pos, end);
        int heightOfOperand = 0;
        std::unique_ptr<TNodeBase> operand = ParseOperand(pos, end, depth, heightOfOperand);
        if (!operand)
            return nullptr;
        operandHeight = std::max(operandHeight, heightOfOperand);
        // Each operator adds at most one level above the tallest operand, so the sum bounds the
        // tree: "a*b*c" has 2 operators and operands of height 1, hence at most 3 levels. The
        // bound keeps recursive work on the tree, such as cloning and simplifying, from going too
        // deep.
        if (operatorCount + operandHeight > MaxNodeDepth)
            return Fail(operandStart);

        pos = SkipBlanks(pos, end);
        if (pos >= end) {
            // The operator added last is the one still missing its right operand; without an
            // operator the operand is the whole tree.
            if (current)
                current->AddChild(std::move(operand));
            else
                root = std::move(operand);
            height = operatorCount + operandHeight;
            return root;
        }

        std::unique_ptr<TOperatorFunction> op = CreateOperator(FText[pos]);
        // With operands of height 1, 99 operators are accepted and the 100th fails at its own
        // position.
        if (!op || ++operatorCount + operandHeight > MaxNodeDepth)
            return Fail(pos);
        ++pos;
        // The raw pointer stays valid when op is moved into the tree, and the code after the move
        // needs it.
        TOperatorFunction* added = op.get();
        // Equality counts as closing, which groups from the left: "a/b/c" is (a/b)/c, and "a^b^c"
        // is (a^b)^c.
        if (current && op->GetPrecedence() <= current->GetPrecedence()) {
            // The operand closes the current operator; the new one then takes as its left
            // operand the largest subtree above whose operators bind at least as tightly.
            current->AddChild(std::move(operand));
            for (;;) {
                // The cast holds because the ancestors of an operator within this range are
                // operators as well; a finished range is attached to a function only after it has
                // returned.
                auto* parent = static_cast<TOperatorFunction*>(current->Parent());
                if (!parent || parent->GetPrecedence() < op->GetPrecedence())
                    break;
                current = parent;
            }
            if (TNodeBase* parent = current->Parent()) {
                // The new operator must take the slot before it receives the old subtree, since
                // the slot is found through the old subtree's parent.
                std::unique_ptr<TNodeBase> left =
                    parent->ReplaceChild(parent->IndexOfChild(current), std::move(op));
                added->AddChild(std::move(left));
            } else {
                // Without a parent, current is the root, so the whole tree so far becomes the left
                // operand.
                op->AddChild(std::move(root));
                root = std::move(op);
            }
        } else {
            op->AddChild(std::move(operand));
            if (current)
                current->AddChild(std::move(op));
            else
                root = std::move(op);
        }
        current = added;
    }
}

// Tries a bracket first, then the text as one unit, a symbol, a number and last a function call.
// The height is set only when an operand is read.
std::unique_ptr<TNodeBase> TNodeParser::ParseOperand(int& pos, int end, int depth, int& height)
{
    pos = SkipBlanks(pos, end);
    const int operandStart = pos;
    if (pos >= end)
        return Fail(pos);

    if (FText[pos] == u'(') {
        const int close = MatchingBracket(pos, end);
        if (close < 0 || depth >= MaxNodeDepth)
            return Fail(pos);
        // Brackets leave no node of their own; they show only in the shape of the tree. Empty ones
        // fail at the ")", because the inner range has no operand.
        std::unique_ptr<TNodeBase> inner = ParseRange(pos + 1, close, depth + 1, height);
        if (inner)
            pos = close + 1;
        return inner;
    }

    if (FWholeTextIsUnit) {
        // Taking the rest of the range keeps the "/" of a unit named "m/s" from being read as an
        // operator.
        pos = end;
        height = 1;
        return std::make_unique<TUnit>(FText, FWholeTextRule);
    }

    const int delimiter = NextDelimiter(pos, end);
    // Blanks around the token are dropped, but those inside it stay part of the name that is
    // looked up.
    const QString token = FText.mid(pos, delimiter - pos).trimmed();
    if (!token.isEmpty()) {
        QString rule;
        // Symbols come before numbers, so a symbol that also reads as a number is taken as the
        // unit.
        if (FEnv.Symbols().ExistsRule(token, rule)) {
            pos = delimiter;
            height = 1;
            return std::make_unique<TUnit>(token, rule);
        }
        double value = 0.0;
        if (Ext_TryStrToFloat(token, value)) {
            pos = delimiter;
            height = 1;
            return std::make_unique<TConstant>(value);
        }
        // A function name counts only with "(" directly after the token; on its own it is a syntax
        // error.
        if (delimiter < end && FText[delimiter] == u'(') {
            if (TFactoryFunctionClass functionClass = FEnv.Functions().GetFunctionClass(token))
                return ParseFunction(pos, delimiter, end, depth, height, functionClass());
        }
    }
    return Fail(operandStart);
}

std::unique_ptr<TNodeBase> TNodeParser::ParseFunction(int& pos, int open, int end, int depth, int& height,
                                                      std::unique_ptr<TNodeBase> function)
{
    const int close = MatchingBracket(open, end);
    if (close < 0 || depth >= MaxNodeDepth)
        return Fail(open);
    // Every "," separates arguments, also one inside nested brackets.
    int argumentsHeight = 0;
    int start = open + 1;
    for (;;) {
        int delimiter = start;
        while (delimiter < close && FText[delimiter] != u',')
            ++delimiter;
        int argumentHeight = 0;
        // An empty argument fails in ParseRange, so neither "f()" nor "f(a,)" parses.
        std::unique_ptr<TNodeBase> argument = ParseRange(start, delimiter, depth + 1, argumentHeight);
        if (!argument)
            return nullptr;
        function->AddChild(std::move(argument));
        argumentsHeight = std::max(argumentsHeight, argumentHeight);
        if (delimiter >= close)
            break;
        start = delimiter + 1;
    }
    pos = close + 1;
    // The function node is one level above its tallest argument.
    height = argumentsHeight + 1;
    return function;
}

std::unique_ptr<TOperatorFunction> TNodeParser::CreateOperator(QChar c) const
{
    switch (c.unicode()) {
    case u'*':
        return std::make_unique<TProduct>();
    case u'/':
        return std::make_unique<TDivision>();
    case u'+':
        return std::make_unique<TSum>();
    case u'^':
        return std::make_unique<TPower>();
    default:
        return nullptr;
    }
}

int TNodeParser::SkipBlanks(int pos, int end) const
{
    while (pos < end && FText[pos].isSpace())
        ++pos;
    return pos;
}

int TNodeParser::NextDelimiter(int pos, int end) const
{
    while (pos < end && !TNodeParserDetail::IsDelimiter(FText[pos]))
        ++pos;
    return pos;
}

// Expects the "(" at open itself, which brings the count to 1. In "(a*(b+c))" it runs 1, 2, 1, 0
// and the result is 8.
int TNodeParser::MatchingBracket(int open, int end) const
{
    int nesting = 0;
    for (int i = open; i < end; ++i) {
        if (FText[i] == u'(') {
            ++nesting;
        } else if (FText[i] == u')') {
            if (--nesting == 0)
                return i;
        }
    }
    return -1;
}

// The nullptr_t result lets callers with any pointer type return it directly. For "m*" the missing
// operand is at 2, the end of the text, so the hint is 3.
std::nullptr_t TNodeParser::Fail(int pos)
{
    FProtocol.Reason = u"Literal oder Literal und Operator erwartet, '"_s + FText.mid(pos) + u"' erhalten."_s;
    FProtocol.Code = TUnitConversionResult::FailedParsing;
    FProtocol.Term = FText;
    FProtocol.PositionHint = pos + 1;
    return nullptr;
}
