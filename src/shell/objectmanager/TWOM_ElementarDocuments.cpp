// Documents of the archive below object-manager nodes: the documents node of an owner, the
// commands of a document, finding and selecting document nodes, and following document changes.
#include "shell/objectmanager/TWOM_Elementar.h"

#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentHooks.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_DocumentElement.h"
#include "shell/objectmanager/TWOMDB_Documents.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "sql/TWDO_DF_DDLCommand.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWOMElementarDocumentsDetail {

// Groups the file types that share the print command, the graphic start method and the CWT_GrfMain
// check, so a type added here reaches CheckADCPreviewOrSpecialMethod and
// ADCCanOpenInDocumentMethod together.
bool IsGraphicType(const TWClass_DocumentItem& item)
{
    return item.IsFileType(u"WLO") || item.IsFileType(u"WGF") || item.IsFileType(u"WLL");
}

// Adds an element node for every structure node below the parent, depth first.
void AddStructureNodes(TWOM_Elementar& viewParent, TWOM_Elementar& owner,
                       const TWClass_DocumentStructureNode& parent)
{
    // The parent itself gets no node in this loop. For the structure's root this means that its
    // children hang directly below the documents node.
    for (qsizetype i = 0; i < parent.ChildCount(); ++i) {
        TWClass_DocumentStructureNode* structureNode = parent.Child(i);
        if (!structureNode)
            continue;
        auto* element = viewParent.AddClassToCollection<TWOMDB_DocumentElement>();
        // Only the pointer is stored, so the structure reached through the documents node's
        // ADCObjects has to stay alive as long as its elements are used.
        element->DocumentStructureNode = structureNode;
        viewParent.TreeViewUI_AddChildNode(element);
        AddStructureNodes(*element, owner, *structureNode);
    }
}

} // namespace TWOMElementarDocumentsDetail

// Resets all four outputs and answers false. With this answer AddDocumentsNode returns nullptr
// before it touches a table or creates a node.
bool TWOM_Elementar::GetADCLinkInfo(QString& projectID, QString& invid, bool& readOnly,
                                    TADC_TreeEntryType& linkObjType)
{
    projectID.clear();
    invid.clear();
    readOnly = false;
    linkObjType = AdcTet_Unknown;
    return false;
}

// Rebuilds only when the database shows documents for this node's link type. Otherwise an existing
// documents node stays as it is; it is not removed.
void TWOM_Elementar::RefreshDocuments()
{
    TWClass_Database* database = GetDatabase();
    if (database && database->DOCUMENTS_ShowDocumentsOnNode(GetADCLinkObjType()))
        RefreshDocumentsNode();
}

bool TWOM_Elementar::GetADCIds(QStringList* /*list*/, bool /*graphicsOnly*/) const
{
    return false;
}

// Returns nullptr without a database, without link information, or when empty document nodes are
// suppressed and nothing was found. It does not look for an existing documents node, so a caller
// that may already have one goes through RefreshDocumentsNode, which removes it first.
TWOMDB_Documents* TWOM_Elementar::AddDocumentsNode()
{
    TWClass_Database* database = GetDatabase();
    if (!database)
        return nullptr;
    QString projectID;
    QString invid;
    bool readOnly = false;
    TADC_TreeEntryType linkType = AdcTet_Unknown;
    if (!GetADCLinkInfo(projectID, invid, readOnly, linkType))
        return nullptr;
    database->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    auto* node = AddClassToCollection<TWOMDB_Documents>();
    // The read below receives nothing but this object, so project, INVID, read-only state, link
    // type and owner must be filled in before it.
    TWClass_DocumentsOfObject& documents = *node->ADCObjects;
    documents.PRJID = projectID;
    documents.INVID = invid;
    documents.READONLY = readOnly;
    documents.LinkType = linkType;
    documents.DocOwner = this;
    try {
        database->DOCUMENTS_ReadDocumentsOfObject(documents);
    } catch (...) {
        // The node already belongs to the collection at this point. Without this release a failed
        // read would leave a half-filled documents node behind.
        FreeI(node);
        throw;
    }
    const TWClass_DocumentItems* items = documents.DocumentItems();
    // A missing item list counts as no documents. The check comes before the tree view is touched,
    // so the node can be dropped without removing anything from the view.
    if (ShowDocumentsNodeOnlyIfDocsExists() && (!items || items->Count() == 0)) {
        FreeI(node);
        return nullptr;
    }
    TreeViewUI_BeginUpdate();
    try {
        TreeViewUI_AddChildNode(node);
        const TWClass_DocumentStructure* structure = documents.DocumentStructure();
        if (const TWClass_DocumentStructureNode* root = structure ? structure->RootNode() : nullptr)
            TWOMElementarDocumentsDetail::AddStructureNodes(*node, *this, *root);
    } catch (...) {
        // Begin and end of the update must balance on the error path too, or the tree view would
        // stay in its update state.
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
    return node;
}

// The old node is removed before the new one is built. If AddDocumentsNode then returns nullptr,
// for example because the last document has gone, the owner simply ends up without a documents
// node.
void TWOM_Elementar::RefreshDocumentsNode()
{
    if (TWOMDB_Documents* existing = FirstChildNode<TWOMDB_Documents>())
        TreeViewUI_RemoveChildNode(existing);
    AddDocumentsNode();
}

// Answers from the documents node already in the tree and does not query the database. Before that
// node has been built the result is false, even if the archive holds documents.
bool TWOM_Elementar::HasDocuments() const
{
    const TWOMDB_Documents* documents = FirstChildNode<TWOMDB_Documents>();
    const TWClass_DocumentItems* items = documents ? documents->ADCObjects->DocumentItems() : nullptr;
    return items && items->Count() > 0;
}

TWOM_Elementar* TWOM_Elementar::GetDocumentsOwnerNode() const
{
    // Starts at the parent, so the node itself is never the result. From an element nested in
    // another element, the loop passes the outer element and the documents node and returns the
    // node above them.
    for (TWOM_Elementar* node = ParentKnoten(); node; node = node->ParentKnoten()) {
        if (!node->InheritsFrom(TWOMDB_Documents::StaticClass()) &&
            !node->InheritsFrom(TWOMDB_DocumentElement::StaticClass()))
            return node;
    }
    return nullptr;
}

// Searches depth first below this node, not the node itself, and returns the first match. Elements
// that are no documents are not compared, but their children still are.
TWOMDB_DocumentElement* TWOM_Elementar::FindDocument(int32_t adcID)
{
    for (const auto& item : Items()) {
        auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex());
        if (!node)
            continue;
        if (auto* element = dynamic_cast<TWOMDB_DocumentElement*>(node);
            element && element->IsDocument() && element->ADC_ID() == adcID)
            return element;
        if (TWOMDB_DocumentElement* found = node->FindDocument(adcID))
            return found;
    }
    return nullptr;
}

bool TWOM_Elementar::TrySelectDocEntry()
{
    // Works both on the documents node itself and on its owner. The owner's node must already
    // exist, since nothing is built here.
    TWOM_Elementar* start =
        InheritsFrom(TWOMDB_Documents::StaticClass()) ? this : FirstChildNode<TWOMDB_Documents>();
    if (!start)
        return false;
    const QString finderID = ADCManagerLastFinderID();
    const std::function<bool(TWOM_Elementar&)> walk = [&](TWOM_Elementar& parent) {
        for (TWOMDB_DocumentElement* element : parent.ChildNodes<TWOMDB_DocumentElement>()) {
            const TWClass_DocumentStructureNode* structureNode = element->DocumentStructureNode;
            const TWClass_DocumentStructure* structure =
                structureNode ? structureNode->DocumentStructure() : nullptr;
            // With an empty finder ID the first element reached is selected. Otherwise an element
            // without a structure node or structure cannot match, but the search continues below
            // it.
            if (finderID.isEmpty() || (structure && structure->GetADCFinderID(structureNode) == finderID)) {
                element->TreeViewUI_SelectNode();
                return true;
            }
            if (walk(*element))
                return true;
        }
        return false;
    };
    return walk(*start);
}

// Default methods are set in stages and a later one replaces an earlier one. An RTF document whose
// type allows editing first gets CWT_ADCPreview and then CWT_ADCStartMethod; if it is read-only,
// the second step is skipped and the preview remains the default.
void TWOM_Elementar::CheckADCPreviewOrSpecialMethod(TWClass_DocumentItem& document)
{
    if (document.IsNULL() || document.IsADCL()) {
        // A PDF, a VEZO map, SHP or ECW matches neither branch, so DefaultMethod keeps the value
        // it had before the call.
        DefaultMethod = CWT_StartADCManager;
    } else if (!document.IsPDF() && !document.IsVEZOMap() && !document.IsFileType(u"SHP") &&
               !document.IsFileType(u"ECW")) {
        AddIconMethod(CWT_ADCPreview, MI_Preview, 2280);
        DefaultMethod = CWT_ADCPreview;
    }
    const bool graphic = TWOMElementarDocumentsDetail::IsGraphicType(document);
    if (graphic && !IsHiddenMethod(CWT_ADCPrintGraphics))
        AddIconMethod(CWT_ADCPrintGraphics, MI_ADCPrintGraphics, 4358);
    TWClass_Database* database = GetDatabase();
    // Without a database the type cannot be looked up, but the preview and print entries added
    // above remain.
    if (!database)
        return;
    TADCAddObjectInfo info;
    database->DOCUMENTS_GetTypeInfo(document.ADC_TYPE(), info);
    if (!info.EditDocument)
        return;
    const bool readOnly = document.IsReadOnly();
    // The viewing flag marks starts that are also offered for read-only documents, here PDF and
    // ADCL. If several calls apply, the last one determines the default method.
    const auto addStart = [&](bool applies, bool viewing, CDB_MethodImages image, int32_t popupImage,
                              int32_t textID) {
        if (!applies || (readOnly && !viewing))
            return;
        AddIconMethod(CWT_ADCStartMethod, image, textID, popupImage);
        // Also when the entry is hidden: a double click then does nothing.
        DefaultMethod = CWT_ADCStartMethod;
    };
    addStart(graphic && !IsHiddenMethod(CWT_GrfMain), false, MI_GrfMain, PR_GraphicMain, 2315);
    addStart(document.IsRTF(), false, MI_EditRTF, PR_ActLayer, 3302);
    addStart(document.IsPDF(), true, MI_AcrobatReader, PR_LayoutReport, 2890);
    addStart(document.IsADCL(), true, MI_Eye, PR_Eye, 2890);
    addStart(document.IsVEZOMap() && BorlexMethods().VEZO_CanCall(GetDatabaseName(), document.ADC_ID()),
             false, MI_Earth, PR_World, 4846);
}

// Both output pointers are set before any check and may be null when the result is false, so
// callers should use them only after true.
bool TWOM_Elementar::ADCCanOpenInDocumentMethod(TMethodIdent documentMethod, TWClass_DocumentItem*& document,
                                                TWClass_Database*& database) const
{
    document = GetADCObject();
    database = GetDatabase();
    if (!document || !database)
        return false;
    switch (documentMethod) {
    case CWT_GrfMain:
        return TWOMElementarDocumentsDetail::IsGraphicType(*document);
    case CWT_ADCRTF:
        return document->IsRTF();
    case CWT_FuncADCShowPDF:
        return document->IsPDF();
    case CWT_FuncADCShowADCL:
        return document->IsADCL();
    // The open map window offers the rebuild instead.
    case CWT_VEZO:
        // CWT_VEZO and CWT_RebuildVEZO exclude each other: for a map document with the window
        // closed only the first is possible, with the window open only the second.
        return document->IsVEZOMap() && !BorlexMethods().HasMethodForm(CWT_VEZO);
    case CWT_RebuildVEZO:
        return document->IsVEZOMap() && BorlexMethods().HasMethodForm(CWT_VEZO);
    default:
        // Other methods have no file type condition; a document and a database are enough.
        return true;
    }
}

bool TWOM_Elementar::ADCOpenInDocumentMethod() const
{
    if (!GetDatabase())
        return false;
    // The database name is passed along with the ID, so the question concerns the document of this
    // database.
    return BorlexMethods().ADCUsedInMethod(GetDatabaseName(), ADC_ID());
}

// Takes over date and size into the loaded items below this node without rebuilding the tree. The
// walk does not stop at a match, because the same document can hang below several nodes.
void TWOM_Elementar::ADCObjectOLEChange(const TWClass_DocumentItem& changed)
{
    TWClass_Database* database = GetDatabase();
    if (!database || !database->DOCUMENTS_CheckDocumentRefresh())
        return;
    const QString databaseName = GetDatabaseName();
    const std::function<void(TWOM_Elementar&)> walk = [&](TWOM_Elementar& parent) {
        for (const auto& item : parent.Items()) {
            auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex());
            if (!node)
                continue;
            if (auto* element = dynamic_cast<TWOMDB_DocumentElement*>(node)) {
                TWClass_DocumentItem* document = element->GetADCObject();
                // ID and database name must both match, so a document with the same number from
                // another database is left alone. The name is compared without regard to case.
                if (document && document->ADC_ID() == changed.ADC_ID() &&
                    document->ADCLink_DatabaseName().compare(databaseName, Qt::CaseInsensitive) == 0) {
                    // The item is brought up to date before the preview is notified; the other way
                    // round the preview would react while the item still held its old state.
                    document->SetADC_DATETIME(changed.ADC_DATETIME());
                    document->SetADC_SIZE(changed.ADC_SIZE());
                    document->ClearData();
                    if (BorlexMethods().MethodHandleWOMClass(CWT_ADCPreview, element))
                        BorlexMethods().HandleObjDataChanged(CWT_ADCPreview);
                }
            }
            walk(*node);
        }
    };
    walk(*this);
}

// Rebuilds the documents of the nodes that the changed INVID refers to. Only nodes below this one
// are examined, so it must be called on an ancestor of the nodes to be refreshed.
void TWOM_Elementar::ADCGeneralChange(const TWClass_DocumentsOfObject& changed)
{
    TWClass_Database* database = GetDatabase();
    if (!database || !database->DOCUMENTS_CheckDocumentRefresh())
        return;
    const std::function<void(TWOM_Elementar&)> walk = [&](TWOM_Elementar& parent) {
        // A refresh rebuilds children: the nodes are taken first.
        std::vector<TWOM_Elementar*> nodes;
        for (const auto& item : parent.Items()) {
            if (auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex()))
                nodes.push_back(node);
        }
        for (TWOM_Elementar* node : nodes) {
            if (auto* object = dynamic_cast<TWOMDB_Object*>(node)) {
                if (object->IsADCINVID(changed.INVID))
                    object->RefreshDocuments();
                // The walk ends at objects, and likewise at measuring points below, whether or not
                // they matched.
                continue;
            }
            if (auto* mesPoint = dynamic_cast<TWOMDB_MesPoint*>(node)) {
                if (mesPoint->INV_ID() == changed.INVID)
                    mesPoint->RefreshDocuments();
                continue;
            }
            if (node->InheritsFrom(TWOMDB_Documents::StaticClass()))
                continue;
            if (auto* project = dynamic_cast<TWOMDB_Project*>(node)) {
                // Projects and databases are addressed by a fixed word in place of an INVID. With
                // INVID "PROJECT" and PRJID "P1" only project P1 is refreshed, while "DATABASE"
                // concerns the database nodes.
                if (changed.INVID == u"PROJECT"_s && project->PRJ_ID() == changed.PRJID)
                    project->RefreshDocuments();
            } else if (node->InheritsFrom(TWOMDB_Database::StaticClass())) {
                if (changed.INVID == u"DATABASE"_s)
                    node->RefreshDocuments();
            }
            // Descends only after the refresh, so the child list taken in the next call already
            // contains the rebuilt nodes.
            walk(*node);
        }
    };
    walk(*this);
}
