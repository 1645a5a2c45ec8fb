#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
class TBorlexDataGrid;
class TBorlexPanel;
class TBorlexSpeedButton;
class TW_Borlex;
class TWClass_Table;

// The grid of a catalogue entry's page (sieve set, reading times): the delete button with its
// label, and below it a grid on a table of a built-in structure that holds a copy of the entry's
// collection (grid field n is item property n of the list given). The page reads the rows back
// when it is left.
class TGrainConfigGrid
{
public:
    // The button at the top, the grid panel below it down to the height.
    TGrainConfigGrid(QWidget* panel, int top, int width, int height);
    ~TGrainConfigGrid();
    TGrainConfigGrid(const TGrainConfigGrid&) = delete;
    TGrainConfigGrid& operator=(const TGrainConfigGrid&) = delete;

    // The collection's copy in the grid, showing the fields listed; a grid is made only when the
    // program has installed one.
    void Build(const QString& structure, TW_Borlex* collection, const std::vector<uint8_t>& properties,
               const std::vector<int>& shownFields, bool editMode);
    void Release();
    // A value still being typed is stored (through the grid's checks).
    void PostEditValue();

    TBorlexDataGrid* Grid() const { return FGrid; }
    TWClass_Table* Table() const { return FTable.get(); }
    TBorlexSpeedButton* DeleteButton() const { return FSbDel; }

private:
    TBorlexSpeedButton* FSbDel = nullptr;
    TBorlexPanel* FPanTree = nullptr;
    std::unique_ptr<TWClass_Table> FTable;
    TBorlexDataGrid* FGrid = nullptr;
};
