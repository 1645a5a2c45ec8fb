#include "shell/objectmanager/TWOMSY_LayerQueries.h"

#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "shell/objectmanager/TWOMSY_LayerQuery.h"

#include <exception>

BORLEX_CLASS_IMPL(TWOMSY_LayerQueries, TWOM_Elementar)

QString TWOMSY_LayerQueries::GetUserClassName() const
{
    return LocalizedString(4084);
}

void TWOMSY_LayerQueries::TreeViewUI_AddChildsOnExpand()
{
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    if (!registry)
        return;
    // The folders as they are now; one that cannot be read leaves the last listing.
    try {
        registry->GetLayerQueries();
    } catch (const std::exception&) {
    }
    for (const QString& file : registry->FileNames()) {
        auto* node = AddClassToCollection<TWOMSY_LayerQuery>();
        node->PhysFileName = file;
        TreeViewUI_AddChildNode(node);
    }
}

void TWOMSY_LayerQueries::GetMethodList()
{
    AddPopupMethod(CWT_Refresh, 2378);
    // The search folders and the files belong to the registry; a program without it has none.
    if (SVQ_LayerQueries()) {
        AddIconMethod(CWT_WLQPath, MI_WLQManager, 2494);
        AddIconMethod(CWT_WLQNew, MI_WLQNew, 4423);
    }
}

TWOMSY_LayerQuery* TWOMSY_LayerQueries::GetSVQueryByFileName(const QString& fileName) const
{
    for (TWOMSY_LayerQuery* node : ChildNodes<TWOMSY_LayerQuery>())
        if (node->PhysFileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return node;
    return nullptr;
}
