#pragma once

// Registers the command windows of object queries that work on the databases tree ("Edit query")
// with the command handler.
void QueriesShellUi_RegisterMethodForms();
// Unregisters them again.
void QueriesShellUi_UnregisterMethodForms();
