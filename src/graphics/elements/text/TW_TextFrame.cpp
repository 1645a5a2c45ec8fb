/*
 * Holds two child lines and four margins that together describe the decoration of a text.
 * InitProperties creates the children and the margin properties, after which the accessors look
 * them up by property number.
 */
#include "graphics/elements/text/TW_TextFrame.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_TextFrame, TW_Borlex)

void TWClass_TextFrame::InitProperties()
{
    TW_Borlex::InitProperties();
    // InitBorlexClass must come first, because TextLine() finds the child through the property set
    // up here. The style is touched only when the call reports true.
    if (InitBorlexClass<TWClass_Line>(PropTextLine))
        TextLine()->SetStyle(0);
    if (InitBorlexClass<TWClass_Line>(PropTextBorder))
        TextBorder()->SetStyle(0);
    InitProperty<TW_PropertyWord16>(PropTopMargin);
    InitProperty<TW_PropertyWord16>(PropBottomMargin);
    InitProperty<TW_PropertyWord16>(PropLeftMargin);
    InitProperty<TW_PropertyWord16>(PropRightMargin);
}

QString TWClass_TextFrame::GetUserClassName() const
{
    return LocalizedString(1030);
}

TWClass_Line* TWClass_TextFrame::TextLine() const
{
    return ChildAs<TWClass_Line>(PropTextLine);
}

TWClass_Line* TWClass_TextFrame::TextBorder() const
{
    return ChildAs<TWClass_Line>(PropTextBorder);
}

void TWClass_TextFrame::SetMargins(uint16_t top, uint16_t bottom, uint16_t left, uint16_t right)
{
    // Each margin is its own property, so this makes four separate writes in the order top,
    // bottom, left, right.
    SetTopMargin(top);
    SetBottomMargin(bottom);
    SetLeftMargin(left);
    SetRightMargin(right);
}
