#include "graphics/documents/quickview/TW_QVC_ElementReference.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_QVC_ElementReference, TW_Borlex)

void TWClass_QVC_ElementReference::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropReferenceName);
}

void TWClass_QVC_ElementReference::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* reference = dynamic_cast<const TWClass_QVC_ElementReference*>(source)) {
        ElementarReference = reference->ElementarReference;
        DetailReference = reference->DetailReference;
    }
}
