/*
 * Builds a grid from two sets of lines and a border line, and gives each of them its own help id.
 * The horizontal and vertical lines are objects of one class, told apart by the Prop id they are
 * created under.
 */
#include "logs/params/TW_DataSeqGrid.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_DataSeqGridLines.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqGrid, TW_Borlex)

void TWClass_DataSeqGrid::InitProperties()
{
    TW_Borlex::InitProperties();
    // The switches are given no start value here, so a new grid keeps what InitProperty leaves in
    // them.
    InitProperty<TW_PropertyByte>(PropBisEndtiefe);
    InitProperty<TW_PropertyByte>(PropVordergrund);
    InitBorlexClass<TWClass_DataSeqGridLines>(PropGridHor, 1);
    InitBorlexClass<TWClass_DataSeqGridLines>(PropGridVer, 2);
    InitBorlexClass<TWClass_Line>(PropBegrenzungslinie, 3);
    InitProperty<TW_PropertyByte>(PropDrawWithOutData);
}

void TWClass_DataSeqGrid::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 1630;
    // Both directions share a class, so their differing ids, 1632 and 1633, have to come from the
    // grid that knows which is which. Each child is checked first, as it may be absent.
    if (GridHor())
        GridHor()->SetHelpClassID(1632);
    if (GridVer())
        GridVer()->SetHelpClassID(1633);
    if (Begrenzungslinie())
        Begrenzungslinie()->SetHelpClassID(1634);
}

QString TWClass_DataSeqGrid::GetUserClassName() const
{
    return LocalizedString(1274);
}

TWClass_DataSeqGridLines* TWClass_DataSeqGrid::GridHor() const
{
    return ChildAs<TWClass_DataSeqGridLines>(PropGridHor);
}

TWClass_DataSeqGridLines* TWClass_DataSeqGrid::GridVer() const
{
    return ChildAs<TWClass_DataSeqGridLines>(PropGridVer);
}

TWClass_Line* TWClass_DataSeqGrid::Begrenzungslinie() const
{
    return ChildAs<TWClass_Line>(PropBegrenzungslinie);
}
