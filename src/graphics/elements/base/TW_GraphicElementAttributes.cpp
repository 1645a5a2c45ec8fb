/*
 * Holds an element's attribute record as a child object, with the attribute type beside it as a
 * plain run-time field. The emptiness test and clearing are passed on to the record and cope with
 * its absence.
 */
#include "graphics/elements/base/TW_GraphicElementAttributes.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/tables/TW_Record.h"

BORLEX_CLASS_IMPL(TWClass_GraphicElementAttributes, TW_Borlex)

namespace TWGraphicElementAttributesDetail {

constexpr uint16_t TextAttribute = 2751;

} // namespace TWGraphicElementAttributesDetail

void TWClass_GraphicElementAttributes::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Record>(PropAttributeRecord);
}

// AttributeType is not a property, so it is copied here by hand. The class test makes the cast
// valid; a null or foreign source leaves the type unchanged.
void TWClass_GraphicElementAttributes::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (source && source->InheritsFrom(StaticClass()))
        AttributeType = static_cast<const TWClass_GraphicElementAttributes*>(source)->AttributeType;
}

QString TWClass_GraphicElementAttributes::GetUserClassName() const
{
    return LocalizedString(TWGraphicElementAttributesDetail::TextAttribute);
}

void TWClass_GraphicElementAttributes::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_Record* TWClass_GraphicElementAttributes::AttributeRecord() const
{
    return ChildAs<TWClass_Record>(PropAttributeRecord);
}

bool TWClass_GraphicElementAttributes::IsEmpty() const
{
    const TWClass_Record* record = AttributeRecord();
    return !record || record->IsEmpty();
}

// The record object and AttributeType stay; just the record is told to clear itself.
void TWClass_GraphicElementAttributes::Clear()
{
    if (TWClass_Record* record = AttributeRecord())
        record->Clear();
}
