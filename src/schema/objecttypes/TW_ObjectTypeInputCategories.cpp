/*
 * Keeps a collection of category objects that callers reach by position, by code, or as text for a
 * list. The lookups go through Category, which checks the item's class before the cast, so an
 * unsuitable item comes back as null and the loops here pass over it. Nothing is cached: each call
 * walks the collection afresh, and the category pointers handed out, including those attached to
 * list lines, refer to the collection's own items.
 */
#include "schema/objecttypes/TW_ObjectTypeInputCategories.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategory.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ObjectTypeInputCategories, TW_Borlex)

void TWClass_ObjectTypeInputCategories::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ObjectTypeInputCategory::StaticClass());
}

void TWClass_ObjectTypeInputCategories::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.CollectionClass = &TWClass_ObjectTypeInputCategory::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_ObjectTypeInputCategories::GetUserClassName() const
{
    return LocalizedString(2758);
}

TWClass_ObjectTypeInputCategory* TWClass_ObjectTypeInputCategories::Category(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_ObjectTypeInputCategory::StaticClass())
               ? static_cast<TWClass_ObjectTypeInputCategory*>(item)
               : nullptr;
}

TWClass_ObjectTypeInputCategory* TWClass_ObjectTypeInputCategories::CategoryByCode(const QString& code) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ObjectTypeInputCategory* category = Category(i);
        if (category && category->CategoryCode() == code)
            return category;
    }
    return nullptr;
}

QString TWClass_ObjectTypeInputCategories::InputCategoriesCodes() const
{
    QStringList codes;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_ObjectTypeInputCategory* category = Category(i))
            codes.append(category->CategoryCode());
    }
    // Codes "A" and "B" give "A,B"; an empty collection gives an empty string.
    return codes.join(u',');
}

void TWClass_ObjectTypeInputCategories::GetCategoriesNames(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_ObjectTypeInputCategory* category = Category(i))
            list.AddObject(category->CategoryName() + u" ["_s + category->CategoryCode() + u']', category);
    }
}

void TWClass_ObjectTypeInputCategories::GetCategoriesNamesDefault(TBorlexStringList& list) const
{
    list.Add(u'(' + LocalizedString(2454) + u')');
    GetCategoriesNames(list);
}
