#pragma once

#include <QTableWidget>

// The program's grid whose cells the forms draw or fill themselves.
class TBorlexDrawGrid : public QTableWidget
{
public:
    explicit TBorlexDrawGrid(QWidget* parent = nullptr);
};
