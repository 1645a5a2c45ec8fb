/*
 * Sets up the properties of a static text with their defaults and carries its one run-time flag
 * through initialisation and copying. The flag is no property, so InitRuntimeFields and
 * AssignRuntime have to handle it by hand; both call the base class first.
 */
#include "editor/masks/TW_MaskItem_Label.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MaskItem_Label, TWClass_MaskItem_Basic)

void TWClass_MaskItem_Label::InitProperties()
{
    TWClass_MaskItem_Basic::InitProperties();
    InitBorlexClass<TWClass_LocalizeStrings>(PropLabelLocalizeStrings);
    if (InitBorlexClass<TWClass_Font>(PropFont))
        Font()->SetFontName(u"Tahoma"_s);
    // The default is written only when InitProperty returns true; 1 is the lowered box.
    if (InitProperty<TW_PropertyByte>(PropBorder))
        SetBorder(1);
    InitProperty<TW_PropertyByte>(PropIsMacro);
    InitProperty<TW_PropertyString>(PropField_Name);
}

void TWClass_MaskItem_Label::InitRuntimeFields()
{
    TWClass_MaskItem_Basic::InitRuntimeFields();
    IsGroundDescriptionHeader = false;
}

void TWClass_MaskItem_Label::AssignRuntime(const TW_Borlex* source)
{
    TWClass_MaskItem_Basic::AssignRuntime(source);
    // A source of another class leaves the flag as it is, because the cast then yields null.
    if (const auto* label = dynamic_cast<const TWClass_MaskItem_Label*>(source))
        IsGroundDescriptionHeader = label->IsGroundDescriptionHeader;
}

QString TWClass_MaskItem_Label::GetUserClassName() const
{
    return LocalizedString(1008);
}

TWClass_LocalizeStrings* TWClass_MaskItem_Label::LabelLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropLabelLocalizeStrings);
}

TWClass_Font* TWClass_MaskItem_Label::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}
