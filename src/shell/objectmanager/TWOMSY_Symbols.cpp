#include "shell/objectmanager/TWOMSY_Symbols.h"

#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOMSY_Signs.h"
#include "shell/objectmanager/TWOMSY_Symbol.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMSY_Symbols, TWOM_Elementar)

QString TWOMSY_Symbols::GetUserClassName() const
{
    return LocalizedString(2557);
}

void TWOMSY_Symbols::TreeViewUI_AddChildsOnExpand()
{
    for (const auto& [name, path] : TWOMSY_Signs::SourceFiles(TWOMSY_Signs::SourceFolders(), u"SYA"_s)) {
        auto* node = AddClassToCollection<TWOMSY_Symbol>();
        node->SymDesc = name;
        node->PhysFileName = path;
    }
    TreeViewUI_AddChildNodes();
}

void TWOMSY_Symbols::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
}
