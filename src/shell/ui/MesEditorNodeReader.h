#pragma once

#include "editor/measurementeditor/TMesEditorNode.h"

class TWOM_Elementar;

// What the measurement editor needs of a node of the object tree: object, measuring-point,
// measurement-query and selection nodes with their investigation types and measuring points.
TMesEditorNode ReadMesEditorNode(TWOM_Elementar* node);
