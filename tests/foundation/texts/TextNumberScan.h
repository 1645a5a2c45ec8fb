#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

// Finds the text numbers C++ sources use. A number counts as a text number where the code hands
// it to a text: as the argument of a function (or lambda, or constructor) whose parameter is named
// for a text number (textNumber, captionId, hint, ...), through a constant, a cast or either side
// of a conditional; as a named text constant (TextTitle, WellTextNoData); in a table of texts (a
// uint16_t array named for texts, or a struct table whose field is named for a text: Caption,
// Hint, Text, LongText, ...), positional or designated; as an assignment to a text-number variable
// (ErrorNumber, textNumber); or as the result of a function named for a text (ButtonHint).
// Comments and string literals are not read. Numbers below 1000 are never texts.
class TTextNumberScan
{
public:
    struct TSource
    {
        QString Path;
        QString Text;
    };

    void Scan(const std::vector<TSource>& sources);
    // Every text number found, with where and how each use was found ("file: how").
    const std::map<uint16_t, std::vector<QString>>& Uses() const { return FUses; }

private:
    std::map<uint16_t, std::vector<QString>> FUses;
};
