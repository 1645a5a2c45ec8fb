#include "graphics/documents/quickview/TW_QVC_DataSeqRangeSelElement.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_ElementReference.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_QVC_DataSeqRangeSelElement, TWClass_QVC_Elementar)

TWClass_QVC_DataSeqRangeSelElement::TWClass_QVC_DataSeqRangeSelElement() = default;
TWClass_QVC_DataSeqRangeSelElement::~TWClass_QVC_DataSeqRangeSelElement() = default;

void TWClass_QVC_DataSeqRangeSelElement::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyString>(PropElementName);
    InitProperty<TW_PropertyReal>(PropUserFrom);
    if (InitProperty<TW_PropertyReal>(PropUserTo))
        SetUserTo(100);
    InitProperty<TW_PropertyString>(PropFrameHTML);
}

void TWClass_QVC_DataSeqRangeSelElement::InitRuntimeFields()
{
    TWClass_QVC_Elementar::InitRuntimeFields();
    FElementReference = CreateChild<TWClass_QVC_ElementReference>(this);
}

QString TWClass_QVC_DataSeqRangeSelElement::GetUserClassName() const
{
    return LocalizedString(1066) + u" - "_s + LocalizedString(1148);
}
