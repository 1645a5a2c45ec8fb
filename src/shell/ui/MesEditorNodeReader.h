#pragma once

#include "editor/measurementeditor/TMesEditorNode.h"

class TDataLoader;
class TWOM_Elementar;

// What the measurement editor needs of a node of the object tree: object, measuring-point,
// measurement-query and selection nodes with their investigation types and measuring points.
TMesEditorNode ReadMesEditorNode(TWOM_Elementar* node);

// The database a start text of the measurement editor names, opened with the text's login below
// the databases root: its node data without investigation types. Raises 2354 for a name that is
// not registered and 2729 when the database does not open with that login.
TMesEditorNode OpenMesEditorStartTextDatabase(TWOM_Elementar* databases, const TDataLoader& start);
