#include "graphics/documents/quickview/TW_QVC_TextSelElement.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_ElementReference.h"

BORLEX_CLASS_IMPL(TWClass_QVC_TextSelElement, TWClass_QVC_Elementar)

TWClass_QVC_TextSelElement::TWClass_QVC_TextSelElement() = default;
TWClass_QVC_TextSelElement::~TWClass_QVC_TextSelElement() = default;

void TWClass_QVC_TextSelElement::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyString>(PropElementName);
    InitProperty<TW_PropertyString>(PropText);
    InitProperty<TW_PropertyByte>(PropAsRTF);
}

QString TWClass_QVC_TextSelElement::GetUserClassName() const
{
    return LocalizedString(3622);
}

void TWClass_QVC_TextSelElement::InitRuntimeFields()
{
    TWClass_QVC_Elementar::InitRuntimeFields();
    FElementReference = CreateChild<TWClass_QVC_ElementReference>(this);
}

const TW_Borlex* TWClass_QVC_TextSelElement::ReferencedElement() const
{
    return FElementReference ? FElementReference->ElementarReference : nullptr;
}
