/*
 * Registers a 16-bit number and a string under fixed property numbers, which Create then fills
 * through the setters of the matching type.
 */
#include "TTestLayout.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TTestLayout, TW_Borlex)

void TTestLayout::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(1);
    InitProperty<TW_PropertyString>(2);
}

std::unique_ptr<TTestLayout> TTestLayout::Create(const QString& description, uint16_t listID)
{
    auto layout = CreateRoot<TTestLayout>();
    layout->SetPVString(2, description);
    layout->SetPVWord16(1, listID);
    return layout;
}
