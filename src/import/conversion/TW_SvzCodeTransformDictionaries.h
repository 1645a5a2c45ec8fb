/*
 * Declares the collection that gives typed access to rule dictionaries by index and creates new
 * ones from their input, output and list names.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

// A forward declaration is enough, since the class is used here through pointers alone; callers
// that use a dictionary include its header.
class TWClass_SvzCodeTransformDictionary;

// The rule dictionaries of a layer-description rule set.
class TWClass_SvzCodeTransformDictionaries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SvzCodeTransformDictionaries)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Data fields".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 71; }

    TWClass_SvzCodeTransformDictionary* Dictionary(qsizetype index) const;
    TWClass_SvzCodeTransformDictionary* AddDictionary(const QString& inputFieldName,
                                                      const QString& outputFieldName,
                                                      const QString& dictionaryName);
};
