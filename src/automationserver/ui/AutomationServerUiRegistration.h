#pragma once

class TBorlexFrameClasses;

// The pages of the portal links of graphic elements and of the portal's settings: web sites, the
// HTTP server and the favoured links of a query; and the pages of an update list's entries.
void RegisterAutomationServerFrameClasses(TBorlexFrameClasses& registry);
// The command windows of this subsystem: the online update.
void AutomationServerUi_RegisterMethodForms();
void AutomationServerUi_UnregisterMethodForms();
