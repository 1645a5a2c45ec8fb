#pragma once

#include "editor/objecteditor/TObjectEditorTypes.h"

class TWOM_Elementar;

// What the object data editor needs of a node of the object tree: object, measuring-point, query
// and group nodes with their database, project, object and parent query.
TObjectEditorNode ReadObjectEditorNode(TWOM_Elementar* node);
