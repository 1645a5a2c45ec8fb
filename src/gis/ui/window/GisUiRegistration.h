#pragma once

// The command windows of the map: registered with the command handler at start-up.
void GisUi_RegisterMethodForms();
void GisUi_UnregisterMethodForms();
