#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// What the compilers of the sign and symbol scripts share: the line being read with its number,
// the values of a command line and the errors they raise.

inline constexpr uint16_t SignScriptTextDoubleSymbol = 1615;
inline constexpr uint16_t SignScriptTextDoubleFill = 1616;
inline constexpr uint16_t SignScriptTextInvalidParameter = 1618;
inline constexpr uint16_t SignScriptTextIncorrectFill = 1619;
inline constexpr uint16_t SignScriptTextParameterNumber = 1620;
inline constexpr uint16_t SignScriptTextIncorrectSymbol = 1621;
// Signs and symbols are found by a signed 16-bit number.
inline constexpr int32_t SignScriptHighestNumber = 32767;

struct TSignScriptLine
{
    QString Text;
    // The compiler's line counter: the line the error names.
    int32_t& ActLine;
    // The error of a line that is no text at all.
    uint16_t GarbageText;

    // Raises EBorlexError textNumber with the line's text and ActLine.
    [[noreturn]] void Fail(uint16_t textNumber) const;
};

// False for an empty line and a comment (";" first). A line holding control characters other
// than tabs is binary garbage, not a script line: it raises the line's GarbageText.
bool SignScriptLineCounts(const TSignScriptLine& line);
// The integer value of the trimmed text; 0 when it is none.
int32_t SignScriptInteger(const QString& text);
// The values after the first "=", split at ",", each trimmed and converted (empty pieces kept as 0).
std::vector<int32_t> SignScriptValues(const QString& text);
// A number outside 0..32767 could never be found: it raises 1618 at the line.
void SignScriptCheckNumber(const TSignScriptLine& line, int32_t number);
