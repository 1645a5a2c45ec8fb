#pragma once

#include <QString>

#include <cstdint>

// What records ask of a dictionary beyond IBorlexDictionary: the code types of a code and the
// recoding of entered codes. A dictionary offers them by implementing this interface beside
// IBorlexDictionary; for one that does not, no code has a type and nothing is recoded.
class IBorlexDictionaryCodeServices
{
public:
    IBorlexDictionaryCodeServices() = default;
    virtual ~IBorlexDictionaryCodeServices() = default;
    IBorlexDictionaryCodeServices(const IBorlexDictionaryCodeServices&) = delete;
    IBorlexDictionaryCodeServices& operator=(const IBorlexDictionaryCodeServices&) = delete;

    // The code (compared exactly) exists and carries the code type; false for an empty code.
    virtual bool TYPES_CodeHasType(const QString& code, int32_t typeNumber) const = 0;
    // The text with its codes replaced by the dictionary's replacement codes, following the SEP
    // rules with the given dictionary selector when useSEP is set.
    virtual QString EDIT_RecodeCodes(const QString& value, bool useSEP, int32_t sepDefWB) const = 0;
};
