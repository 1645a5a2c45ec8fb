/*
 * Holds a layout's selectors as a collection and finds one by class number or by portal name. Both
 * searches walk the items in order through Selector and return the first match, or null.
 */
#include "graphics/documents/quickview/TW_QVConfigs.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"

BORLEX_CLASS_IMPL(TWClass_QVConfigs, TW_Borlex)

void TWClass_QVConfigs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // The item class is the general base, so the collection itself does not restrict its items to
    // selectors.
    options.CollectionClass = &TW_Borlex::StaticClass();
    options.MinItemCount = 0;
}

TWClass_QVC_Elementar* TWClass_QVConfigs::Selector(qsizetype index) const
{
    // An item of another kind gives null, which is why both searches test the pointer before using
    // it.
    return dynamic_cast<TWClass_QVC_Elementar*>(CollectionItemClass(index));
}

TWClass_QVC_Elementar* TWClass_QVConfigs::FindConfigByClassNumber(uint16_t classNumber) const
{
    const TW_MetaClass* cls = TW_ClassRegistry::Current().GetBorlexClass(classNumber);
    if (!cls)
        return nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_QVC_Elementar* selector = Selector(i);
        // The class must be identical: a selector of a derived class does not match.
        if (selector && &selector->ClassType() == cls)
            return selector;
    }
    return nullptr;
}

TWClass_QVC_Elementar* TWClass_QVConfigs::FindConfigByPortalName(const QString& name) const
{
    // Folded once before the loop, while each selector's name is folded as it is compared.
    const QString folded = Ext_UpperCaseAZ(name);
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_QVC_Elementar* selector = Selector(i);
        if (selector && Ext_UpperCaseAZ(selector->GetPortalName()) == folded)
            return selector;
    }
    return nullptr;
}
