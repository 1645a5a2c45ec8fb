/*
 * Sets up the line child and two length settings with their defaults, and picks the displayed name
 * from the object's place in the tree: the class number of the parent, then the own ident.
 */
#include "logs/params/TW_TickLine.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_TickLine, TW_Borlex)

namespace TWTickLineDetail {

// A depth-scale drawing, whose ident 4 holds the main ticks.
constexpr uint16_t DepthScaleGraphicClassNumber = 226;
constexpr uint8_t MainTickIdent = 4;

} // namespace TWTickLineDetail

void TWClass_TickLine::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Line>(PropLine);
    // A default is written only when InitProperty returns true; 10 tenths make 1 mm.
    if (InitProperty<TW_PropertyByte>(PropTickLength))
        SetTickLength(10);
    if (InitProperty<TW_PropertyByte>(PropAutoLength))
        SetAutoLength(true);
}

TWClass_Line* TWClass_TickLine::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}

void TWClass_TickLine::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    DefaultLength = 10;
}

QString TWClass_TickLine::GetUserClassName() const
{
    const TW_Borlex* parent = ParentBorlex();
    // Within a depth scale any ident other than 4 is named as minor ticks.
    if (parent && parent->IsClassType(TWTickLineDetail::DepthScaleGraphicClassNumber))
        return LocalizedString(Ident() == TWTickLineDetail::MainTickIdent ? 3056 : 3057);
    return LocalizedString(1467);
}
