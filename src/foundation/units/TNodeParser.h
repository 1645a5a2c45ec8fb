#pragma once

#include <QString>

#include <memory>

class TNodeBase;
class TNodeMathEnv;
class TOperatorFunction;
struct TUnitConversionProtocol;

// Reads a unit expression into a node tree (TNodeBase::Parse). Operands are bracketed
// expressions, unit symbols, numbers with "." (an exponent allowed, no sign) and function
// calls; operators are "*", "/", "+" and "^", grouping from the left at equal precedence.
// There is no minus. Positions are those of the whole text, so that nested parts report where
// they failed in it.
class TNodeParser
{
public:
    // How deeply brackets and function arguments may nest, and how many levels the tree of
    // one text may have; beyond that the text does not parse.
    static constexpr int MaxNodeDepth = 100;

    // All three must outlive the parser.
    TNodeParser(const QString& text, TNodeMathEnv& env, TUnitConversionProtocol& protocol);

    // The tree; nullptr after a syntax error, with the protocol set to FailedParsing, the
    // text as Term and the 1-based position of the failure.
    std::unique_ptr<TNodeBase> Parse();

private:
    // Parses text[start, end). `height` receives an upper bound of the tree's levels.
    std::unique_ptr<TNodeBase> ParseRange(int start, int end, int depth, int& height);
    // Reads one operand starting at `pos` (blanks skipped) and moves `pos` past it.
    std::unique_ptr<TNodeBase> ParseOperand(int& pos, int end, int depth, int& height);
    std::unique_ptr<TNodeBase> ParseFunction(int& pos, int open, int end, int depth, int& height,
                                             std::unique_ptr<TNodeBase> function);
    std::unique_ptr<TOperatorFunction> CreateOperator(QChar c) const;
    int SkipBlanks(int pos, int end) const;
    // The first delimiter at or after pos, or end.
    int NextDelimiter(int pos, int end) const;
    // The ")" that closes the "(" at `open`, or -1 before end.
    int MatchingBracket(int open, int end) const;
    // Records the failure at a 0-based position and returns nullptr.
    std::nullptr_t Fail(int pos);

    const QString& FText;
    TNodeMathEnv& FEnv;
    TUnitConversionProtocol& FProtocol;
    bool FWholeTextIsUnit = false;
    QString FWholeTextRule;
};
