#pragma once

#include <QStringList>

class TSObject;
class TWClass_DataSeq;
struct TWLPG_ESondiDP;
class TW_Borlex;
class TWL_Coll;

// The graphic documents and layouts of the oldest format (TWL_Coll) in a current TWClass_Graphic.

// The names of the parts of a legacy document this version does not convert yet: attribute sets
// of lines that hold no record (also inside groups and embedded graphics), site plans that hold
// objects or scenes, attribute definitions that are no object-type definitions. Each name once, in
// the order met. Element kinds that have no counterpart at all are not named.
QStringList LegacyGraphicPartsNotConverted(const TWL_Coll& legacy);

// Fills a fresh TWClass_Graphic from a legacy document: layout-list number, description, layers
// with their visibility and the active layer, page size and projection, units, and the elements
// (rectangles, ellipses, circles, texts, lines, polylines, symbols, pictures with their embedded
// pictures and graphics, variable texts and pictures, logs, wells, depth scales, groundwater,
// sample and symbol-log columns, time-line charts, groups and single-object frames; the kind groups of the
// older generation give their members) with the attribute records of lines and polylines, the master section
// (placed objects with their scene ids, projects, parameters, line points and the scenes of the kinds that
// have a counterpart, each with its object) and the attribute tables of the first object type of its
// attribute definitions. The parts named by LegacyGraphicPartsNotConverted are left out and named in one line
// of the document's ExceptionStack (10654), which the load keeps, so that the document is saved only under a
// new name. Another root or target is a damaged file.
void ConvertLegacyGraphic(TSObject& root, TW_Borlex& target);

// Fills a TWClass_LayoutList from a legacy layout list (TWL_LayoutList): each layout a graphic
// document of the list as ConvertLegacyGraphic makes it, under its list id (a free one when it has
// none or one taken); each named picture, group and report with its name and layout ids. A list
// holding a layout with a part that is not converted is refused with the names (10651), like a
// graphic.
void ConvertLegacyLayoutList(TSObject& root, TW_Borlex& target);

// The parameters of a legacy data sequence (its drawing record) in a TWClass_DataSeq: one series
// with its parameter definition, draw type, curve, value table, symbol, peak values and link; the
// value axis (on a logarithmic one the step is the legacy decimals, the first decade), which the
// series are told of; the depth axis, the grid with its background and the caption.
void ConvertLegacyDataSeqParams(const TWLPG_ESondiDP& legacy, TWClass_DataSeq& dataSeq);
