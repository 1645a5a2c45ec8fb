/*
 * Lists the installed object types as sorted child nodes and offers the commands for managing
 * them. Opening the node fetches the names, sorts them and gives each child its code; the children
 * look up everything else themselves. Without definitions no children are made.
 */
#include "shell/objectmanager/TWOMSY_ObjectTypes.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMSY_ObjectType.h"
#include "shell/objectmanager/TWOMSY_System.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMSY_ObjectTypes, TWOM_Elementar)

QString TWOMSY_ObjectTypes::GetUserClassName() const
{
    return LocalizedString(1982);
}

void TWOMSY_ObjectTypes::TreeViewUI_AddChildsOnExpand()
{
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (!definitions)
        return;
    TBorlexStringList names;
    definitions->GetObjectTypeNames(names);
    names.Sort();
    for (int i = 0; i < names.Count(); ++i) {
        auto* node = AddClassToCollection<TWOMSY_ObjectType>();
        // The last brackets hold the code, so "Well [old] [WELL]" yields "WELL".
        node->ObjectTypeDesc = Ext_LastBracketContent(names[i], u'[', u']');
    }
    // Called once after the loop, when every node already has the code its label is derived from.
    TreeViewUI_AddChildNodes();
}

void TWOMSY_ObjectTypes::GetMethodList()
{
    if (!TWOMSY_System::EditMode())
        return;
    AddIconMethod(CWT_ManagLT, MI_InstallLocType, 2488);
    AddIconMethod(CWT_ExportLT, MI_LoctypeExport, 2438);
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // One of the two object types is enough, and without definitions the command is left out.
    if (definitions &&
        (definitions->FindObjectType(u"ABDBSEP3"_s) || definitions->FindObjectType(u"KLENHA"_s)))
        AddIconMethod(CWT_Sep3ConvertConfig, MI_Sep3ConvertConfig, 6077);
    AddIconMethod(CWT_DeleteLTs, MI_DeleteLocType, 8752);
}
