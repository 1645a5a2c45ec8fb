/*
 * Holds a main and a help line for one grid direction, and learns which direction it is from its
 * ident.
 */
#include "logs/params/TW_DataSeqGridLines.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqGridLines, TW_Borlex)

void TWClass_DataSeqGridLines::InitProperties()
{
    TW_Borlex::InitProperties();
    // Both lines are of the same class, so only the ids tell them apart.
    InitBorlexClass<TWClass_Line>(PropMainLine);
    InitBorlexClass<TWClass_Line>(PropHelpLine);
}

// Ident 3 gives text 3097; any other, such as 4 for PropGridVer, gives 3098.
QString TWClass_DataSeqGridLines::GetUserClassName() const
{
    // The horizontal lines are the grid's ident 3.
    return LocalizedString(Ident() == 3 ? 3097 : 3098);
}

TWClass_Line* TWClass_DataSeqGridLines::MainLine() const
{
    return ChildAs<TWClass_Line>(PropMainLine);
}

TWClass_Line* TWClass_DataSeqGridLines::HelpLine() const
{
    return ChildAs<TWClass_Line>(PropHelpLine);
}
