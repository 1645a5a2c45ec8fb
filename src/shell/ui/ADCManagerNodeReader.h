#pragma once

#include "archive/ui/TADCMan.h"
#include "archive/ui/TADCPreview.h"
#include "archive/ui/TMethADCPrintGraphics.h"
#include "archive/ui/TMethImportDocuments.h"

class TWOM_Elementar;

// What the document manager needs of a node of the object tree: the owner of the node's documents
// (database, project, location object or measuring point), its name and database, and the database
// node that rebuilds the owner's documents node when they changed.
TADCManNode ReadADCManagerNode(TWOM_Elementar* node);
// What the document preview needs of the node.
TADCPreviewNode ReadADCPreviewNode(TWOM_Elementar* node);
// What the output of archived graphics needs of the node.
TADCPrintGraphicsNode ReadADCPrintGraphicsNode(TWOM_Elementar* node);
// What the bulk document import needs of the node: an object query or a measuring-point query.
TDocumentImportNode ReadDocumentImportNode(TWOM_Elementar* node);
