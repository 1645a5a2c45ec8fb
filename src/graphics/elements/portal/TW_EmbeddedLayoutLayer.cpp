/*
 * Gives the layer one stored integer of switches, which starts at 7 when InitProperty() returns
 * true: bits 0 to 2 set, bit 3 clear.
 */
#include "graphics/elements/portal/TW_EmbeddedLayoutLayer.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_EmbeddedLayoutLayer, TW_Borlex)

void TWClass_EmbeddedLayoutLayer::InitProperties()
{
    TW_Borlex::InitProperties();
    // Visible, on screen and printed.
    if (InitProperty<TW_PropertyInt32>(PropOptions))
        SetOptions(0b111);
}

QString TWClass_EmbeddedLayoutLayer::GetUserClassName() const
{
    return LocalizedString(2019);
}
