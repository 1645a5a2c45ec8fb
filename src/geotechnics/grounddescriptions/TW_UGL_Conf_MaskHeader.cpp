/*
 * Stores the headings for the input mask of a ground type, each as a GUID with a label object that
 * carries the texts. The GUID is that of the property below the heading, because the mask builder
 * passes a property's GUID to FindByGUID. Keeping a complete mask label lets the builder add it to
 * the mask and set only its bounds and header flag.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Conf_MaskHeader.h"

#include "editor/masks/TW_MaskItem_Label.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Conf_MaskHeader, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Conf_MaskHeaders, TW_Borlex)

void TWClass_UGL_Conf_MaskHeader::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropGUID);
    InitBorlexClass<TWClass_MaskItem_Label>(PropMaskItem_Label);
}

QString TWClass_UGL_Conf_MaskHeader::GetUserClassName() const
{
    const TWClass_MaskItem_Label* label = MaskItem_Label();
    // A header without a label still gets a caption: the GUID part followed by two blanks and no
    // text.
    const TWClass_LocalizeStrings* strings = label ? label->LabelLocalizeStrings() : nullptr;
    return UGL_GUIDCaption(GUID()) + u"  "_s + (strings ? strings->GetUIString(gstr_automatic) : QString());
}

TWClass_MaskItem_Label* TWClass_UGL_Conf_MaskHeader::MaskItem_Label() const
{
    return ChildAs<TWClass_MaskItem_Label>(PropMaskItem_Label);
}

void TWClass_UGL_Conf_MaskHeaders::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Conf_MaskHeader::StaticClass());
}

QString TWClass_UGL_Conf_MaskHeaders::GetUserClassName() const
{
    return LocalizedString(2574);
}

void TWClass_UGL_Conf_MaskHeaders::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_Conf_MaskHeader::StaticClass());
}

TWClass_UGL_Conf_MaskHeader* TWClass_UGL_Conf_MaskHeaders::FindByGUID(uint16_t guid) const
{
    // The key is wrapped as a 16-bit word, the type with which InitProperties creates PropGUID.
    return static_cast<TWClass_UGL_Conf_MaskHeader*>(
        CollectionClassItemByValue(TWClass_UGL_Conf_MaskHeader::PropGUID, TWVariant::FromWord16(guid)));
}
