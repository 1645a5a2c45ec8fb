#pragma once

#include <QString>

#include <vector>

class TWClass_Dictionary;
class TWClass_DictionaryCode;

// The codes of the dictionary that a layer-query code expression names, as a clause of a layer
// query matches them: "INTREE(code, ...)" names each listed code's subtree of the code tree (none
// without a tree), every other comma-separated part is a mask ("%" any run of characters, "_" one
// character, letter case compared, the whole code consumed). The mask matches come first in
// dictionary order, then the subtrees in the order of the clauses; each code once.
std::vector<TWClass_DictionaryCode*> QueryCodeMatches(const TWClass_Dictionary& dictionary,
                                                      const QString& expression);
