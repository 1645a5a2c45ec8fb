#pragma once

class TBorlexFrameClasses;

// The pages of the portal links of graphic elements and of the portal's settings: web sites, the
// HTTP server and the favoured links of a query.
void RegisterAutomationServerFrameClasses(TBorlexFrameClasses& registry);
