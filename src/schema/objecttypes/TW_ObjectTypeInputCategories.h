#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TBorlexStringList;
class TWClass_ObjectTypeInputCategory;

// The input categories of an object type; at most one of them is in force (the object type's
// CurrentInputCategory). Codes are compared case-sensitively.
class TWClass_ObjectTypeInputCategories : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypeInputCategories)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Data collection categories".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 310; }

    // None for an index outside the list.
    TWClass_ObjectTypeInputCategory* Category(qsizetype index) const;
    // The first category with exactly the code; none.
    TWClass_ObjectTypeInputCategory* CategoryByCode(const QString& code) const;
    bool HasCategoryCode(const QString& code) const { return CategoryByCode(code) != nullptr; }
    // The codes joined by ",".
    QString InputCategoriesCodes() const;
    // Appends name + " [" + code + "]" of every category, the category as the line's object.
    void GetCategoriesNames(TBorlexStringList& list) const;
    // "(not selected)" first, then the categories.
    void GetCategoriesNamesDefault(TBorlexStringList& list) const;
};
