/*
 * Keeps the object conversions as a typed collection and finds the one responsible for an object
 * type. InitProperties and GetCollectionClassInfo both name TWClass_ObjectConversion as the item
 * class, and the unchecked cast in Conversion relies on that. The lookup asks the conversions in
 * index order, so stored order decides between overlapping ones.
 */
#include "import/conversion/TW_ObjectConversions.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TW_ObjectConversion.h"

BORLEX_CLASS_IMPL(TWClass_ObjectConversions, TW_Borlex)

void TWClass_ObjectConversions::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ObjectConversion::StaticClass());
}

void TWClass_ObjectConversions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_ObjectConversion::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_ObjectConversions::GetUserClassName() const
{
    return LocalizedString(6087);
}

TWClass_ObjectConversion* TWClass_ObjectConversions::Conversion(qsizetype index) const
{
    return static_cast<TWClass_ObjectConversion*>(CollectionItemClass(index));
}

TWClass_ObjectConversion* TWClass_ObjectConversions::AddConversion()
{
    return AddClassToCollection<TWClass_ObjectConversion>();
}

// The result is null when no conversion lists the type, so callers must test it. If conversions 0
// and 2 both list it, index 0 is returned.
TWClass_ObjectConversion* TWClass_ObjectConversions::GetObjectConversion(const QString& objectType) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Conversion(i)->HasObjectType(objectType))
            return Conversion(i);
    }
    return nullptr;
}
