#pragma once

// The gridding windows registered with the readers of their tree nodes.
void GriddingShellUi_RegisterMethodForms();
void GriddingShellUi_UnregisterMethodForms();
