#include "graphics/elements/pictures/TW_PictureDrawOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"

BORLEX_CLASS_IMPL(TWClass_PictureDrawOptions, TW_Borlex)

void TWClass_PictureDrawOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropTransparent);
    InitProperty<TW_PropertyInt32>(PropMonochromeColor);
    if (InitProperty<TW_PropertyByte>(PropKeepAspect))
        SetKeepAspect(true);
    InitProperty<TW_PropertyByte>(PropTransparentByColor);
    if (InitProperty<TW_PropertyInt32>(PropTransparentColor))
        SetTransparentColor(0xFFFFFF);
    InitBorlexClass<TWClass_Line>(PropBorlexObjectLineStyle);
}

QString TWClass_PictureDrawOptions::GetUserClassName() const
{
    return LocalizedString(3167);
}

TWClass_Line* TWClass_PictureDrawOptions::BorlexObjectLineStyle() const
{
    return ChildAs<TWClass_Line>(PropBorlexObjectLineStyle);
}

void TWClass_PictureDrawOptions::TreeViewUI_CreateChildNodes()
{
    const TW_Borlex* picture = ParentBorlex();
    const TW_Borlex* source = picture ? picture->GetChildObject(1) : nullptr;
    if (source && source->InheritsFrom(TWClass_PictureDataSource::StaticClass()) &&
        static_cast<const TWClass_PictureDataSource*>(source)->VarPictureSource() == gvps_classdata)
        TreeViewUI_AddChildClass(BorlexObjectLineStyle());
}
