#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>
#include <vector>

class TBorlexDataGrid;
class TBorlexPanel;
class TWClass_LocalizeStrings;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;
class TWLocalizeSubFrame;

// The base of frames that edit a collection in a grid: the collection is copied into an
// in-memory table of a built-in structure (grid field n holds item property n of the list the
// frame names), every posted row writes the table back into the collection, and the translations
// of the focused row's item show below the grid. Buttons go on the top panel.
class TW3CollectionGridFrame : public TW3PropertyFrame
{
public:
    ~TW3CollectionGridFrame() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;

    TBorlexDataGrid* Grid() const { return FGrid; }
    TWClass_Table* Table() const { return FTable.get(); }
    TW3PropertyFrame* LocalizeFrame() const;

protected:
    TW3CollectionGridFrame(QWidget* owner, const QString& systemStructure, std::vector<uint8_t> properties);

    TBorlexPanel* TopPanel() const { return FTopPanel; }
    // Before the collection is copied: the frame adjusts the table's structure or the collection.
    virtual void PrepareTable(TWClass_TableStructure& /*structure*/, TW_Borlex& /*collection*/) {}
    // After the grid was made on the table: the frame sets the columns and its callbacks.
    virtual void SetupGrid(TBorlexDataGrid& grid) = 0;
    // The translations the focused row's item shows; none.
    virtual TWClass_LocalizeStrings* ItemTranslations(TW_Borlex* item) const = 0;
    // The table goes back into the collection; the translations follow the rebuilt items.
    void WriteBack();
    void FreeTranslations();
    // The item of the record (its tag).
    static TW_Borlex* ItemOf(const TWClass_Record* record);

private:
    void BuildGrid();
    void ReleaseGrid();
    void ShowTranslations(TWClass_Record* record);

    QString FSystemStructure;
    std::vector<uint8_t> FProperties;
    std::unique_ptr<TWClass_Table> FTable;
    TBorlexDataGrid* FGrid = nullptr;
    TBorlexPanel* FTopPanel = nullptr;
    TBorlexPanel* FClientPanel = nullptr;
    std::unique_ptr<TWLocalizeSubFrame> FLocalize;
};
