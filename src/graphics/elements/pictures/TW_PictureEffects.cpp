#include "graphics/elements/pictures/TW_PictureEffects.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/pictures/TW_PictureEffectColoring.h"
#include "graphics/elements/pictures/TW_PictureEffectShadow.h"
#include "graphics/elements/pictures/TW_PictureEffectTransparency.h"
#include "graphics/elements/pictures/TW_PictureEffectVignette.h"

BORLEX_CLASS_IMPL(TWClass_PictureEffects, TW_Borlex)

void TWClass_PictureEffects::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUseEffects);
    InitBorlexClass<TWClass_PictureEffectShadow>(PropEffectShadow, 3);
    InitBorlexClass<TWClass_PictureEffectColoring>(PropEffectColoring, 2);
    InitBorlexClass<TWClass_PictureEffectVignette>(PropEffectVignette, 4);
    InitBorlexClass<TWClass_PictureEffectTransparency>(PropEffectTransparency, 1);
}

QString TWClass_PictureEffects::GetUserClassName() const
{
    return LocalizedString(8849);
}

TWClass_PictureEffectShadow* TWClass_PictureEffects::EffectShadow() const
{
    return ChildAs<TWClass_PictureEffectShadow>(PropEffectShadow);
}

TWClass_PictureEffectColoring* TWClass_PictureEffects::EffectColoring() const
{
    return ChildAs<TWClass_PictureEffectColoring>(PropEffectColoring);
}

TWClass_PictureEffectVignette* TWClass_PictureEffects::EffectVignette() const
{
    return ChildAs<TWClass_PictureEffectVignette>(PropEffectVignette);
}

TWClass_PictureEffectTransparency* TWClass_PictureEffects::EffectTransparency() const
{
    return ChildAs<TWClass_PictureEffectTransparency>(PropEffectTransparency);
}

void TWClass_PictureEffects::TreeViewUI_CreateChildNodes()
{
    if (UseEffects())
        TW_Borlex::TreeViewUI_CreateChildNodes();
}
