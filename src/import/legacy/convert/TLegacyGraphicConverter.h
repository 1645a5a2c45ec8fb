#pragma once

#include <QStringList>

class TSObject;
class TW_Borlex;
class TWL_Coll;

// The graphic documents and layouts of the oldest format (TWL_Coll) in a current TWClass_Graphic.

// The names of the parts of a legacy document this version does not convert yet: element kinds
// (also inside groups), the attribute records of lines, sections and site plans that hold
// objects, points or scenes, attribute definitions. Each name once, in the order met. Kinds that have no counterpart at all are not named.
QStringList LegacyGraphicPartsNotConverted(const TWL_Coll& legacy);

// Fills a fresh TWClass_Graphic from a legacy document: layout-list number, description, layers
// with their visibility and the active layer, page size and projection, units, and the elements
// (rectangles, ellipses, circles, texts, lines, polylines, symbols, groups; the kind groups of the older generation give their
// members). A document holding a part named by LegacyGraphicPartsNotConverted is refused with the
// names (10651) before anything is filled, so no part is left out unnoticed. Another root or target
// is a damaged file.
void ConvertLegacyGraphic(TSObject& root, TW_Borlex& target);
