/*
 * Stores the switches and row cuts of the header band as properties, and keeps the measured band
 * height in Pixel, a runtime field that is reset on initialisation and copied between objects of
 * this class.
 */
#include "logs/params/TW_LogBoreholeDocumentsHeader.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_LogBoreholeDocumentsHeader, TW_Borlex)

namespace TWLogBoreholeDocumentsHeaderDetail {

// "Header".
constexpr uint16_t TextClassName = 5355;

} // namespace TWLogBoreholeDocumentsHeaderDetail

void TWClass_LogBoreholeDocumentsHeader::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawHeader);
    // Repeating is the one setting given a starting value here; it is written only if InitProperty
    // returns a true result.
    if (InitProperty<TW_PropertyByte>(PropRepeatHeader))
        SetRepeatHeader(true);
    InitProperty<TW_PropertyByte>(PropUserSelection);
    InitProperty<TW_PropertyInt32>(PropPosTop);
    InitProperty<TW_PropertyInt32>(PropPosBottom);
}

void TWClass_LogBoreholeDocumentsHeader::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    Pixel = 0;
}

void TWClass_LogBoreholeDocumentsHeader::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The cast gives null for a source of another class, and Pixel then keeps its value.
    if (const auto* header = dynamic_cast<const TWClass_LogBoreholeDocumentsHeader*>(source))
        Pixel = header->Pixel;
}

void TWClass_LogBoreholeDocumentsHeader::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6826;
}

QString TWClass_LogBoreholeDocumentsHeader::GetUserClassName() const
{
    return LocalizedString(TWLogBoreholeDocumentsHeaderDetail::TextClassName);
}
