#pragma once

#include <QString>

#include <cstdint>

class QWidget;
class TBorlexButton;
class TBorlexLabel;

// Small helpers of the database layer's windows, which place their controls by coordinates.

// A button with its object name and the text of the number, 80 x 25 at (x, y).
TBorlexButton* PlaceDatabaseButton(QWidget* parent, const QString& name, uint16_t textId, int x, int y);
// A label with its object name and caption, w x 20 at (x, y).
TBorlexLabel* PlaceDatabaseLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                                 int w);
// A word-wrapped label with its object name and caption, 436 x h at (12, y): the text rows of the
// delete windows.
TBorlexLabel* PlaceDatabaseTextRow(QWidget* parent, const QString& name, const QString& caption, int y,
                                   int h = 18);
// Creates the file as an empty SQLite database (an empty file is one): an existing file is
// refused with 10105, one that cannot be made with 1709; missing folders are made.
void CreateEmptySQLiteFile(const QString& fileName);

// The program's busy cursor (BeginBusyCursor/EndBusyCursor) for the scope.
class TDatabaseBusyCursor
{
public:
    TDatabaseBusyCursor();
    ~TDatabaseBusyCursor();
    TDatabaseBusyCursor(const TDatabaseBusyCursor&) = delete;
    TDatabaseBusyCursor& operator=(const TDatabaseBusyCursor&) = delete;
};
