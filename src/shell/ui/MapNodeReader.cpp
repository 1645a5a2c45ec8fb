#include "shell/ui/MapNodeReader.h"

#include "documents/TW_DocumentItem.h"
#include "gis/window/IBorlexMapNode.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_DocumentElement.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOM_Elementar.h"

namespace MapNodeReaderDetail {

TMapNodeInfo Read(TWOM_Elementar* node)
{
    TMapNodeInfo info;
    if (!node)
        return info;
    info.Database = node->GetDatabase();
    info.DatabaseName = info.Database ? node->GetDatabaseName() : QString();
    info.IsDatabase = dynamic_cast<TWOMDB_Database*>(node) != nullptr;
    if (auto* document = dynamic_cast<TWOMDB_DocumentElement*>(node); document && document->IsDocument()) {
        info.IsDocument = true;
        info.Document = document->GetADCObject();
    }
    info.IsObject = dynamic_cast<TWOMDB_Object*>(node) != nullptr;
    info.IsMeasuringPoint = dynamic_cast<TWOMDB_MesPoint*>(node) != nullptr;
    info.InvID = node->INV_ID();
    return info;
}

void CollectMaps(TWOM_Elementar& parent, std::vector<TWOM_Elementar*>& maps)
{
    for (const auto& item : parent.Items()) {
        auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex());
        if (!node)
            continue;
        if (auto* document = dynamic_cast<TWOMDB_DocumentElement*>(node); document && document->IsDocument()) {
            const TWClass_DocumentItem* item = document->GetADCObject();
            if (item && item->IsVEZOMap())
                maps.push_back(node);
        }
        CollectMaps(*node, maps);
    }
}

} // namespace MapNodeReaderDetail

void MapNodeReader_Install()
{
    TMapNodeSteps steps;
    steps.Read = &MapNodeReaderDetail::Read;
    steps.MapDocumentNodes = [](TWOM_Elementar* node) {
        std::vector<TWOM_Elementar*> maps;
        if (node)
            MapNodeReaderDetail::CollectMaps(*node, maps);
        return maps;
    };
    steps.SelectNode = [](TWOM_Elementar* node) {
        if (node)
            node->TreeViewUI_SelectNode();
    };
    IBorlexMapNode::Install(std::move(steps));
}

void MapNodeReader_Remove()
{
    IBorlexMapNode::Install({});
}
