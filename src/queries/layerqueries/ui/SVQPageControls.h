#pragma once

#include <QString>

#include <cstdint>

class QTreeWidget;
class QWidget;
class TBorlexSpinEdit;
class TW_Borlex;
class TWClass_SVQ_LayerQuery;

// Controls shared by the pages of the layer-query editor.

// A spin edit of metres with centimetres, 100 wide at (x, y).
TBorlexSpinEdit* PlaceSVQMetreEdit(QWidget* parent, const QString& name, int x, int y);
// A list of one named column whose header sorts it.
QTreeWidget* PlaceSVQListView(QWidget* parent, const QString& name, uint16_t columnText, int x, int y, int w,
                              int h);
// The query's layer classifications as "name [id]" lines; the column is the list's width less 80.
void FillSVQLayerClassifications(QTreeWidget* list, const TWClass_SVQ_LayerQuery* query);
// The query's packets the same way, each line holding its packet ID as its user data.
void FillSVQPacketList(QTreeWidget* list, const TWClass_SVQ_LayerQuery* query);
// The layer query the object belongs to; none.
TWClass_SVQ_LayerQuery* SVQParentQuery(TW_Borlex* object);
