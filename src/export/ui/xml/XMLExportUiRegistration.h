#pragma once

#include "export/ui/xml/TFunc_XMLExportAutomation.h"

class TBorlexFrameClasses;

// The XML export's windowless commands: editing the templates (159) and reading a database's
// automation file (186), which asks the object manager for the database of a node.
void XMLExportUi_RegisterMethodForms(TFunc_XMLExportAutomation::TDatabaseOfNode databaseOfNode);
void XMLExportUi_UnregisterMethodForms();
// The frames of the templates, their transform kinds and the XML export's method page.
void RegisterXMLExportFrameClasses(TBorlexFrameClasses& registry);
