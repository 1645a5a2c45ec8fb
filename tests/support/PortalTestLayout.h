#pragma once

#include <memory>

class TWClass_Graphic;

// A one-page A4 layout with a box on it: what the portal and automation requests of the tests
// load and draw.
std::unique_ptr<TWClass_Graphic> PortalBoxLayout();
