#include "shell/ui/TGraphicFrameObjectHooks.h"

#include "commands/TW_MethodHandler.h"
#include "database/model/TW_Database.h"
#include "foundation/model/TWE_TreeNode.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/ui/TWFRM_MObjectFrameParams.h"
#include "graphics/documents/ui/TWFRM_SObjectFrame.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "gui/TBorlexTreeViewNode.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "sections/ui/TSectionToolWindow.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOMDB_QueryNodeBase.h"
#include "shell/objectmanager/TWOMDB_ResultObjectNodeBase.h"

#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QMimeData>
#include <QTreeWidget>
#include <QVariant>

#include <memory>

using namespace Qt::StringLiterals;

namespace TGraphicFrameObjectHooksDetail {

// What a tree view's drag carries: the rows, columns and roles of the dragged items.
const QString ItemDataMime = u"application/x-qabstractitemmodeldatalist"_s;

TWOMDB_Databases* DatabasesRoot()
{
    return dynamic_cast<TWOMDB_Databases*>(BorlexMethodHandler().DatabasesRoot());
}

QTreeWidget* DatabasesTree(const TWOMDB_Databases& root)
{
    auto* item = dynamic_cast<QTreeWidgetItem*>(root.TreeViewUI_TreeNode());
    return item ? item->treeWidget() : nullptr;
}

// The display texts of the items the tree's drag data name.
QStringList DraggedTexts(const QMimeData& data)
{
    QByteArray bytes = data.data(ItemDataMime);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QStringList texts;
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok)
            return {};
        texts.append(roles.value(Qt::DisplayRole).toString());
    }
    return texts;
}

// The objects of a query node as it lists them, run when needed.
std::function<bool(TWClass_MObjectFrame&, bool)> ConnectQuery(TWOMDB_QueryNodeBase& node)
{
    return [&node](TWClass_MObjectFrame& frame, bool append) {
        TWClass_WQQuery* query = node.ExecutedObjectQueryNeeded();
        if (!query || !query->IsExecuted())
            return false;
        return frame.DATA_ConnectDataClass(query, node.GetParentSingleQuery(), append ? uint32_t{frclco_AppendData} : 0u);
    };
}

// The one object of an object node (with its project), as a result of its own.
std::function<bool(TWClass_MObjectFrame&, bool)> ConnectObject(TWOMDB_ResultObjectNodeBase& node,
                                                               const QString& databaseName)
{
    return [&node, databaseName](TWClass_MObjectFrame& frame, bool append) {
        const TWClass_WQResultObject* object = node.PWQ_TWObject;
        if (!object)
            return false;
        auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
        const TWClass_WQResult* source = node.PWQ_TWQuery ? node.PWQ_TWQuery->QueryResult() : nullptr;
        if (const TW_Borlex* project = source ? source->FindProject(object->PRJID()) : nullptr)
            result->CheckAddProject(*project);
        else
            result->CheckAddProject(object->PRJID(), databaseName);
        std::unique_ptr<TW_Borlex> copy = object->CreateCopy();
        copy->SetParentBorlex(result->Objects());
        result->Objects()->Insert(std::move(copy));
        return frame.DATA_ConnectDataClass(result.get(), nullptr, append ? uint32_t{frclco_AppendData} : 0u);
    };
}

} // namespace TGraphicFrameObjectHooksDetail

TWClass_WQResult* TGraphicFrameObjectHooks::ProjectObjects(const QString& projectID, const QString& databaseName)
{
    using namespace TGraphicFrameObjectHooksDetail;
    TWOMDB_Databases* root = DatabasesRoot();
    TWOMDB_Database* database = root && !projectID.isEmpty() ? root->FindDatabaseByName(databaseName) : nullptr;
    // A closed database is not opened from a property page (that would ask for the login).
    if (!database || !database->GetWDODatabase())
        return nullptr;
    TWOMDB_Project* project = database->SearchProjektKnoten(projectID);
    if (!project || !project->Expand())
        return nullptr;
    TWOMDB_Objects* objects = project->GetLocationsNode();
    if (!objects || !objects->Expand())
        return nullptr;
    TWOMDB_ObjectQuery* allObjects = objects->GetDescLocQuery(QString());
    TWClass_WQQuery* query = allObjects ? allObjects->ExecutedObjectQueryNeeded() : nullptr;
    return query && query->IsExecuted() ? query->QueryResult() : nullptr;
}

TWOM_Elementar* TGraphicFrameObjectHooks::DraggedTreeNode(const QMimeData* data, const QObject* source)
{
    using namespace TGraphicFrameObjectHooksDetail;
    TWOMDB_Databases* root = DatabasesRoot();
    QTreeWidget* tree = root ? DatabasesTree(*root) : nullptr;
    if (!tree || !data || !data->hasFormat(ItemDataMime) || (source && source != tree))
        return nullptr;
    QTreeWidgetItem* current = tree->currentItem();
    auto* node = dynamic_cast<TWOM_Elementar*>(root->TreeViewUI_SelectedObjectClass(TWOM_Elementar::StaticClass()));
    // The tree drags its selected node: the data name that node and no other.
    if (!current || !node || DraggedTexts(*data) != QStringList{current->text(0)})
        return nullptr;
    return node;
}

const IBorlexQVNode* TGraphicFrameObjectHooks::DraggedSectionNode(const QMimeData* data, const QObject* source)
{
    TWOM_Elementar* node = DraggedTreeNode(data, source);
    // Objects, measuring points and their queries carry objects onto a cross section or a site plan.
    if (!node || !(dynamic_cast<TWOMDB_Object*>(node) || dynamic_cast<TWOMDB_MesPoint*>(node) ||
                   dynamic_cast<TWOMDB_ObjectQuery*>(node) || dynamic_cast<TWOMDB_MesQuery*>(node)))
        return nullptr;
    return IBorlexQVNode::OfNode(node);
}

const IBorlexQVNode* TGraphicFrameObjectHooks::DraggedQVLayoutNode(const QMimeData* data)
{
    TWOM_Elementar* node = DraggedTreeNode(data, nullptr);
    return node && node->CanDragDrop(twomdd_QVLayout) ? IBorlexQVNode::OfNode(node) : nullptr;
}

TMObjectFrameNodeDrop TGraphicFrameObjectHooks::DraggedNode(const QMimeData* data, const QObject* source)
{
    using namespace TGraphicFrameObjectHooksDetail;
    TWOM_Elementar* node = DraggedTreeNode(data, source);
    if (!node || !node->CanDragDrop(twomdd_MultiFrame))
        return {};
    TWClass_Database* database = node->GetDatabase();
    if (!database || !node->GetWDODatabase())
        return {};
    TMObjectFrameNodeDrop drop;
    drop.DatabaseName = database->DatabaseName();
    if (auto* query = dynamic_cast<TWOMDB_QueryNodeBase*>(node))
        drop.Connect = ConnectQuery(*query);
    else if (auto* object = dynamic_cast<TWOMDB_ResultObjectNodeBase*>(node))
        drop.Connect = ConnectObject(*object, drop.DatabaseName);
    return drop;
}

void TGraphicFrameObjectHooks::Install()
{
    SetSObjectFrameObjectsHook(&TGraphicFrameObjectHooks::ProjectObjects);
    SetMObjectFrameNodeDropHook(&TGraphicFrameObjectHooks::DraggedNode);
    TSectionToolWindow::DraggedNodeOf = &TGraphicFrameObjectHooks::DraggedSectionNode;
    TWFRM_QVLayout::DraggedNodeOf = &TGraphicFrameObjectHooks::DraggedQVLayoutNode;
}

void TGraphicFrameObjectHooks::Remove()
{
    SetSObjectFrameObjectsHook(nullptr);
    SetMObjectFrameNodeDropHook(nullptr);
    TSectionToolWindow::DraggedNodeOf = nullptr;
    TWFRM_QVLayout::DraggedNodeOf = nullptr;
}
