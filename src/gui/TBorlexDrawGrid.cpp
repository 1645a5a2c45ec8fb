#include "shell/ui/TBorlexDrawGrid.h"

TBorlexDrawGrid::TBorlexDrawGrid(QWidget* parent) : QTableWidget(parent) {}
