/*
 * Describes a link to a second parameter that takes one of two forms, depending on the parent
 * graphic. InitProperties creates the values and children for both forms, so a change of drawing
 * type needs no rebuilding. ForSymbols selects name and image, while the tree asks the graphic's
 * LinkAsBand whether line and font are offered.
 */
#include "logs/params/TW_DataSeqLink.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqParam.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqLink, TW_Borlex)

namespace TWDataSeqLinkDetail {

void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

} // namespace TWDataSeqLinkDetail

void TWClass_DataSeqLink::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUseLink);
    // Labels start switched on but still depend on UseLink, because ShowDifferenzValues needs
    // both.
    if (InitProperty<TW_PropertyByte>(PropDrawValues))
        SetDrawValues(true);
    InitBorlexClass<TWClass_DataSeqParam>(PropParamDef);
    InitBorlexClass<TWClass_Line>(PropLine);
    InitBorlexClass<TWClass_Font>(PropSchriftart);
    InitProperty<TW_PropertyByte>(PropAnzahlKomma);
}

void TWClass_DataSeqLink::AfterComplete()
{
    using namespace TWDataSeqLinkDetail;
    TW_Borlex::AfterComplete();
    FHelpClassID = 1605;
    SetHelp(ParamDef(), 4130);
    SetHelp(Line(), 4132);
    SetHelp(Schriftart(), 4134);
}

bool TWClass_DataSeqLink::ForSymbols() const
{
    // Without a graphic as parent the link passes for a band, with text 4576 and image 384.
    const auto* graphic = dynamic_cast<const TWClass_DataSeqGraphic*>(ParentBorlex());
    return graphic && graphic->DrawsSymbols();
}

QString TWClass_DataSeqLink::GetUserClassName() const
{
    return LocalizedString(ForSymbols() ? 2604 : 4576);
}

int32_t TWClass_DataSeqLink::ClassImageIndex() const
{
    return ForSymbols() ? 67 : 384;
}

void TWClass_DataSeqLink::TreeViewUI_CreateChildNodes()
{
    // A link that is switched off has no nodes below it, although its children still exist and
    // keep their settings.
    if (!TreeViewUI_HasConnection() || !UseLink())
        return;
    if (ParamDef())
        TreeViewUI_AddChildClass(ParamDef());
    const auto* graphic = dynamic_cast<const TWClass_DataSeqGraphic*>(ParentBorlex());
    // A band needs only the parameter. Without a graphic as parent the form is unknown, so the
    // tree ends here as well.
    if (!graphic || graphic->LinkAsBand())
        return;
    if (Line())
        TreeViewUI_AddChildClass(Line());
    // The font serves only the labels, so it is offered only while DrawValues is on.
    if (DrawValues() && Schriftart())
        TreeViewUI_AddChildClass(Schriftart());
}

TWClass_DataSeqParam* TWClass_DataSeqLink::ParamDef() const
{
    return ChildAs<TWClass_DataSeqParam>(PropParamDef);
}

TWClass_Line* TWClass_DataSeqLink::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}

TWClass_Font* TWClass_DataSeqLink::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}
