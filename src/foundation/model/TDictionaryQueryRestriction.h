#pragma once

#include <QString>

// Narrows the codes a dictionary offers for the field being checked or edited.
class TDictionaryQueryRestriction
{
public:
    // Everything empty or false.
    void Clear();
    // Takes everything but InputCategoryWarning, which stays as it is.
    void Assign(const TDictionaryQueryRestriction& source);

    QString ClassNodes; // the nodes of the code tree that are allowed
    QString CodeStartsWith;
    QString InputCategory;
    QString InputCategoryName;
    bool InputCategoryWarning = false;
    bool EmptyClass = false;
};
