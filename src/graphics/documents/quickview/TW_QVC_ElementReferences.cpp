#include "graphics/documents/quickview/TW_QVC_ElementReferences.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/quickview/TW_QVC_ElementReference.h"

BORLEX_CLASS_IMPL(TWClass_QVC_ElementReferences, TW_Borlex)

void TWClass_QVC_ElementReferences::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_QVC_ElementReference::StaticClass());
}

void TWClass_QVC_ElementReferences::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_QVC_ElementReference::StaticClass();
    options.MinItemCount = 0;
}

TWClass_QVC_ElementReference* TWClass_QVC_ElementReferences::Reference(qsizetype index) const
{
    return dynamic_cast<TWClass_QVC_ElementReference*>(CollectionItemClass(index));
}

TWClass_QVC_ElementReference*
TWClass_QVC_ElementReferences::AddReference(const QString& name, TW_Borlex* element, TW_Borlex* detail)
{
    auto* reference = AddClassToCollection<TWClass_QVC_ElementReference>();
    reference->SetReferenceName(name);
    reference->ElementarReference = element;
    reference->DetailReference = detail;
    return reference;
}

void TWClass_QVC_ElementReferences::BuildList(TBorlexStringList& list) const
{
    list.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_QVC_ElementReference* reference = Reference(i))
            list.AddObject(reference->ReferenceName(), reference);
    }
}
