#pragma once

#include <QString>

#include <memory>

class TWClass_Graphic;

// A one-page A4 layout with a box on it: what the portal and automation requests of the tests
// load and draw.
std::unique_ptr<TWClass_Graphic> PortalBoxLayout();
// The layout "Site plan" a link leads to, saved as the file: one single-object frame with the
// frame queries "Wells" and "Boreholes", and the quick-view classes 476 and 447 in that order.
void SavePortalDestinationLayout(const QString& fileName);
