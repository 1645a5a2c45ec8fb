#include "shell/objectmanager/TWOMSY_Publications.h"

#include "export/publications/TW_Publication.h"
#include "export/publications/TW_Publications.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOMSY_Publication.h"
#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_Publications, TWOM_Elementar)

QString TWOMSY_Publications::GetUserClassName() const
{
    return LocalizedString(2135);
}

void TWOMSY_Publications::TreeViewUI_AddChildsOnExpand()
{
    const TWClass_Publications* publications = Publications();
    for (qsizetype i = 0; publications && i < publications->Count(); ++i) {
        const TWClass_Publication* publication = publications->Publication(i);
        if (!publication)
            continue;
        auto* node = AddClassToCollection<TWOMSY_Publication>();
        node->FileName = publication->FileName;
        TreeViewUI_AddChildNode(node);
    }
}

void TWOMSY_Publications::BeforeRefresh()
{
    const TWClass_BorlexConfigSystem* system = SystemConfig();
    if (!Publications())
        InitPublications();
    Publications()->ReadFromConfig(system ? system->ConfigFolder() : QString());
}

void TWOMSY_Publications::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
    if (TWOMSY_System::EditMode())
        AddIconMethod(CWT_NewPublication, MI_PublicationNew, 2148);
}
