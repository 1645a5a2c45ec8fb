/*
 * A plain QTableWidget under the program's own type, with no added behaviour.
 */
#include "gui/TBorlexDrawGrid.h"

TBorlexDrawGrid::TBorlexDrawGrid(QWidget* parent) : QTableWidget(parent) {}
