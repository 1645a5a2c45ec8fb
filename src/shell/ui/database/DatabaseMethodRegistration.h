#pragma once

// Registers the command windows of the databases tree (connections, databases, projects) with
// the command handler and gives the database view properties the node look-ups of the tree.
void DatabaseUi_RegisterMethodForms();
// Unregisters them again.
void DatabaseUi_UnregisterMethodForms();
