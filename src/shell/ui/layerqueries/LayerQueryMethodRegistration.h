#pragma once

// The command windows of layer queries, registered with the command handler at start-up.
void LayerQueriesShellUi_RegisterMethodForms();
void LayerQueriesShellUi_UnregisterMethodForms();
