/*
 * Turns nodes of the object tree into records of values and callbacks, so that the archive windows
 * need not know the node classes. An unsuitable node gives a default-constructed record instead of
 * an error. The callbacks capture raw node pointers and may be called only while the node exists.
 */
#include "shell/ui/ADCManagerNodeReader.h"

#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOM_Elementar.h"

TADCManNode ReadADCManagerNode(TWOM_Elementar* node)
{
    TADCManNode result;
    if (!node)
        return result;
    if (!node->GetADCLinkInfo(result.ProjectID, result.ObjectID, result.ReadOnly, result.LinkLevel))
        return result;
    result.Database = node->GetDatabase();
    result.Name = node->GetUserClassName();
    // Link data without a database is still handed over, but the record does not count as valid.
    result.Valid = result.Database != nullptr;
    if (TWOMDB_Database* databaseNode = node->GetDataBaseKnoten())
        result.DocumentsChanged = [databaseNode](const TWClass_DocumentsOfObject& changed) {
            databaseNode->ADCGeneralChange(changed);
        };
    return result;
}

TADCPreviewNode ReadADCPreviewNode(TWOM_Elementar* node)
{
    TADCPreviewNode result;
    if (!node || !node->IsDocument())
        return result;
    result.IsDocument = true;
    result.InUse = node->ADCOpenInDocumentMethod();
    result.Name = node->GetUserClassName();
    result.Database = node->GetDatabase();
    // Works on the node when called, not when the record is read: the node's data is closed first,
    // then the object is fetched.
    result.TakeDocument = [node] {
        node->CloseADCData();
        return node->GetADCObject();
    };
    result.CloseData = [node] { node->CloseADCData(); };
    return result;
}

TADCPrintGraphicsNode ReadADCPrintGraphicsNode(TWOM_Elementar* node)
{
    TADCPrintGraphicsNode result;
    if (!node)
        return result;
    result.Database = node->GetDatabase();
    result.Documents = node->GetADCObjects();
    node->GetADCIds(&result.GraphicIDs, true);
    return result;
}

TDocumentImportNode ReadDocumentImportNode(TWOM_Elementar* node)
{
    TDocumentImportNode result;
    // A dynamic_cast of a null pointer gives null, so this may stand before the null check.
    const bool objects = dynamic_cast<TWOMDB_ObjectQuery*>(node) != nullptr;
    if (!node || (!objects && !dynamic_cast<TWOMDB_MesQuery*>(node)))
        return result;
    result.Database = node->GetDatabase();
    result.IsQuery = true;
    result.IsTargetObject = objects;
    result.ObjectDescriptor = node->QueryObjectDescriptor();
    // Deferred, so merely reading the node does not request the executed query.
    result.ExecutedQuery = [node] { return node->ExecutedObjectQueryNeeded(); };
    result.Refresh = [node] { node->Refresh(false, false); };
    return result;
}
