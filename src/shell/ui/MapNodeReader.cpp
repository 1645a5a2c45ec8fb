#include "shell/ui/MapNodeReader.h"

#include "gis/window/IBorlexMapNode.h"
#include "shell/objectmanager/TWOMDB_DocumentElement.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOM_Elementar.h"

void MapNodeReader_Install()
{
    IBorlexMapNode::InstallReader([](TWOM_Elementar* node) {
        TMapNodeInfo info;
        if (!node)
            return info;
        info.Database = node->GetDatabase();
        info.DatabaseName = info.Database ? node->GetDatabaseName() : QString();
        if (auto* document = dynamic_cast<TWOMDB_DocumentElement*>(node); document && document->IsDocument()) {
            info.IsDocument = true;
            info.Document = document->GetADCObject();
        }
        info.IsObject = dynamic_cast<TWOMDB_Object*>(node) != nullptr;
        info.IsMeasuringPoint = dynamic_cast<TWOMDB_MesPoint*>(node) != nullptr;
        info.InvID = node->INV_ID();
        return info;
    });
}

void MapNodeReader_Remove()
{
    IBorlexMapNode::InstallReader({});
}
