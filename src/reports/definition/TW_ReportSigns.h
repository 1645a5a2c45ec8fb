#pragma once

#include <QString>

class TWClass_GraphicSign;

// Makes sure the sign library a fill of a report names is loaded (each library once); a
// descriptor that is not empty first becomes the fill's library. Failures leave the fill drawn
// with what is loaded.
void ReportLoadSignLibrary(TWClass_GraphicSign* sign, const QString& descriptor);
