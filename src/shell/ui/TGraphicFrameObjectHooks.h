#pragma once

#include <QString>

class IBorlexQVNode;
class QMimeData;
class QObject;
class TWClass_WQResult;
class TWOM_Elementar;
struct TMObjectFrameNodeDrop;

// The object manager's nodes as the object-frame pages of the layout editor reach them: the
// objects a single-object frame offers (the executed "All objects" query of the project's objects
// node, found by database name and project id, the nodes opened on the way) and the node a drag
// from the databases tree carries onto the object list of a multi-object frame (the tree's
// selected node, where it may be dropped on a multi-object frame).
class TGraphicFrameObjectHooks
{
public:
    // None where the database is closed, the project has no node or the query cannot run.
    static TWClass_WQResult* ProjectObjects(const QString& projectID, const QString& databaseName);
    // The drag of the data from the source, when it comes from the databases tree (a drag of the
    // tree itself, or the tree's data with no source known, as a test sends it): the selected
    // node's database and how a frame takes its objects; Connect empty otherwise.
    static TMObjectFrameNodeDrop DraggedNode(const QMimeData* data, const QObject* source);
    // The node a drag carries onto the objects tool of a cross section or a site plan: an object,
    // a measuring point or one of their queries.
    static const IBorlexQVNode* DraggedSectionNode(const QMimeData* data, const QObject* source);
    // The node a drag carries onto the object list of a quick-view layout.
    static const IBorlexQVNode* DraggedQVLayoutNode(const QMimeData* data);

    // The databases tree's selected node when the drag is the tree's drag of it; none otherwise.
    static TWOM_Elementar* DraggedTreeNode(const QMimeData* data, const QObject* source);

    static void Install();
    static void Remove();
};
