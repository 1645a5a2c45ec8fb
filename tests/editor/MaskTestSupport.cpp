/*
 * Builds small in-memory masks and table structures for editor tests. NewMask gives a mask that
 * already has one page, so FirstPage can be called on it at once, and AddEdit then puts edit items
 * on that page. The page and edit pointers are non-owning; the caller keeps the returned root
 * object alive while using them.
 */
#include "MaskTestSupport.h"

#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MaskTestSupport {

std::unique_ptr<TWClass_Mask> NewMask(const QString& descriptor, int width, int height)
{
    auto mask = TW_Borlex::CreateRoot<TWClass_Mask>();
    mask->SetDescriptor(descriptor);
    mask->SetName(descriptor + u" mask"_s);
    // Sizes are narrowed to 16 bits, so a width or height above 32767 does not survive the cast.
    mask->SetWidth(static_cast<int16_t>(width));
    mask->SetHeight(static_cast<int16_t>(height));
    mask->MaskPages()->AddPage();
    return mask;
}

TWClass_MaskPage* FirstPage(const TWClass_Mask& mask)
{
    return mask.MaskPages()->Page(0);
}

TWClass_MaskItem_Edit* AddEdit(TWClass_MaskPage& page, const QString& fieldName, TVAL_VType type)
{
    auto* edit = page.MaskItems()->AddClassToCollection<TWClass_MaskItem_Edit>();
    edit->SetFieldName(fieldName);
    edit->SetValidationType(type);
    return edit;
}

std::unique_ptr<TWClass_TableStructure> NewStructure(uint16_t type, const QString& descriptor,
                                                     const QStringList& fields, const QStringList& realFields)
{
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    structure->Description()->SetTab_Type(type);
    structure->Description()->SetTab_Desc(descriptor);
    for (const QString& name : fields) {
        // The lookup is case-sensitive, and a name that stands only in realFields adds no field.
        if (realFields.contains(name))
            structure->FieldDefs()->AddField(name, u"N"_s, name, 0, 0, 4, 12);
        else
            structure->FieldDefs()->AddField(name, u"C"_s, name, 0, 0, 0, 20);
    }
    return structure;
}

} // namespace MaskTestSupport
