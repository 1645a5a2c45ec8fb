#include "foundation/model/TW_BorlexObjectPath.h"

#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/model/TW_BorlexObjectPathItems.h"

BORLEX_CLASS_IMPL(TWClass_BorlexObjectPath, TW_Borlex)

void TWClass_BorlexObjectPath::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_BorlexObjectPathItems>(1);
}

TWClass_BorlexObjectPathItems* TWClass_BorlexObjectPath::ObjectPathItems() const
{
    return ChildAs<TWClass_BorlexObjectPathItems>(1);
}

qsizetype TWClass_BorlexObjectPath::PathItemCount() const
{
    const TWClass_BorlexObjectPathItems* items = ObjectPathItems();
    return items ? items->Count() : 0;
}

TWClass_BorlexObjectPathItem* TWClass_BorlexObjectPath::PathItem(qsizetype index) const
{
    const TWClass_BorlexObjectPathItems* items = ObjectPathItems();
    return items ? items->PathItem(index) : nullptr;
}

TWClass_BorlexObjectPathItem* TWClass_BorlexObjectPath::AddPathItem(const QString& className,
                                                                    const QString& objectIdentifier,
                                                                    bool caseSensitiveIdentifier)
{
    TWClass_BorlexObjectPathItem* item = AddPathItem(className);
    item->SetBorlexObjectIdentifier(objectIdentifier);
    item->SetCaseSensitiveIdentifier(caseSensitiveIdentifier);
    return item;
}

TWClass_BorlexObjectPathItem* TWClass_BorlexObjectPath::AddPathItem(const QString& className)
{
    auto* item = ObjectPathItems()->AddClassToCollection<TWClass_BorlexObjectPathItem>();
    item->SetBorlexClassName(className);
    return item;
}

bool TWClass_BorlexObjectPath::HasStateMessage(QString& message) const
{
    for (qsizetype i = 0; i < PathItemCount(); ++i) {
        const TWClass_BorlexObjectPathItem* item = PathItem(i);
        if (item && !item->PathItemStateMessage().isEmpty()) {
            message = item->PathItemStateMessage();
            return true;
        }
    }
    return false;
}
