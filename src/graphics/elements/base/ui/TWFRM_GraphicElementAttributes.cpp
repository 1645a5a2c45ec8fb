/*
 * Property frame with a single button that opens the attribute mask for the line or polyline
 * element owning the edited attributes. The element is looked up afresh through the parent chain,
 * both when the button is enabled and when it is clicked, so no pointer to it is kept. A click
 * picks the table structure by the element's type, loads the code lists, and hands structure and
 * record to the installed mask dialog. Only a confirmed edit is reported as a property change.
 */
#include "graphics/elements/base/ui/TWFRM_GraphicElementAttributes.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexAttributeMaskDialog.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "objects/TW_ObjectTypeDescription.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QIcon>

using namespace Qt::StringLiterals;

namespace TWFRMGraphicElementAttributesDetail {

constexpr uint16_t TextAttribution = 2745;
constexpr uint16_t ChangeAttributes = 293;
// The children of the graphic's attributes: the object type and its line and polyline tables.
constexpr uint8_t PropObjectTypeDescription = 1;
constexpr uint8_t PropLineAttributes = 2;
constexpr uint8_t PropPolylineAttributes = 3;

} // namespace TWFRMGraphicElementAttributesDetail

TWFRM_GraphicElementAttributes::TWFRM_GraphicElementAttributes(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGraphicElementAttributesDetail;
    SetDesignSize(240, 40);
    FBTAttr = new TBorlexButton(FindFramePanel());
    FBTAttr->setObjectName(u"BTAttr"_s);
    FBTAttr->setText(LocalizedString(TextAttribution));
    FBTAttr->setToolTip(LocalizedString(TextAttribution));
    FBTAttr->move(8, 8);
    if (const TBorlexImageList* glyphs = GlyphImagesNormal())
        FBTAttr->setIcon(QIcon(glyphs->Pixmap(GlyphI_Stift)));
    // Sized last, so that the width takes in both the text and the icon.
    FBTAttr->adjustSize();
    connect(FBTAttr, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { AttributionClicked(); }); });
}

TWClass_GraphicElementar* TWFRM_GraphicElementAttributes::Element() const
{
    // The search starts at the parent, not at the edited object itself, and the nearest matching
    // ancestor wins. With no edited object or no such ancestor the result is null, which callers
    // must check.
    for (TW_Borlex* parent = FPropBorlex ? FPropBorlex->ParentBorlex() : nullptr; parent;
         parent = parent->ParentBorlex())
        if (auto* element = dynamic_cast<TWClass_GraphicElementar*>(parent))
            return element;
    return nullptr;
}

void TWFRM_GraphicElementAttributes::SetupEdits()
{
    const TWClass_GraphicElementar* element = Element();
    FBTAttr->setEnabled(element && element->ATTRIBUTES_Defined() && element->ATTRIBUTES_GraphicAttributes());
}

void TWFRM_GraphicElementAttributes::AttributionClicked()
{
    using namespace TWFRMGraphicElementAttributesDetail;
    TWClass_GraphicElementar* element = Element();
    auto* attributes = dynamic_cast<TWClass_GraphicElementAttributes*>(FPropBorlex);
    TW_Borlex* graphicAttributes = element ? element->ATTRIBUTES_GraphicAttributes() : nullptr;
    // Repeats the conditions that enable the button, and also ignores clicks while the frame is
    // being set up.
    if (InSetup() || !attributes || !graphicAttributes || !element->ATTRIBUTES_Defined())
        return;
    // Keep this ahead of reading the type and fetching the record, as both results are used
    // together below.
    element->ATTRIBUTES_CheckType();
    // Type 1 takes child 3, the polyline table; any other type takes child 2, the line table. A
    // missing child or one of another class gives null, and the click ends without a dialog.
    auto* structure = dynamic_cast<TWClass_TableStructure*>(graphicAttributes->GetChildObject(
        element->ATTRIBUTES_GetType() == 1 ? PropPolylineAttributes : PropLineAttributes));
    TWClass_Record* record = attributes->AttributeRecord();
    if (!structure || !record)
        return;
    // The mask shows the code lists of the attribute object type.
    const auto* objectType = dynamic_cast<const TWClass_ObjectTypeDescription*>(
        graphicAttributes->GetChildObject(PropObjectTypeDescription));
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // Has to happen before the mask opens. Without a descriptor or definitions the loading is
    // skipped, yet the mask still opens.
    if (objectType && !objectType->Descriptor().isEmpty() && definitions)
        definitions->LoadObjectTypeDictionaries(
            nullptr, objectType->Descriptor(), {}, {},
            TWClass_ObjectTypeDefinitions::dilopt_CheckObjectTypeInstalled);
    // A structure without a description leads to an empty table name, not to an abort.
    const QString tableName = structure->Description() ? structure->Description()->Tab_Desc() : QString();
    if (IBorlexAttributeMaskDialog::Current().EditRecord(LocalizedString(TextAttribution), tableName,
                                                         *structure, *record))
        PropertyChange(ChangeAttributes);
}
