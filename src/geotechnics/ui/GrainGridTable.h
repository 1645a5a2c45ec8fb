#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <memory>
#include <vector>

class QWidget;
class TBorlexDataGrid;
class TW_Borlex;
class TWClass_Table;

// The grain-size pages' grids, of the analyses and of the catalogue alike: an empty table of the
// built-in structure (of the table type when one is given) ...
std::unique_ptr<TWClass_Table> NewGrainGridTable(const QString& structure, uint16_t tableType = 0);
// ... and its grid on the panel, fitted to the columns; none when the program has installed no grid.
TBorlexDataGrid* NewGrainGrid(QWidget* panel, TWClass_Table* table, int bottomMargin);
// The grid let go of its views and freed.
void FreeGrainGrid(TBorlexDataGrid*& grid);

// The grid of a grain-size page: a table of the built-in structure, one row per item of a
// collection (the listed properties, then the item's own row form), shown in a data grid on the
// panel. Typed cells go to the page as numbers; after a post the rows are written anew.
class TGrainGridTable : public QObject
{
public:
    TGrainGridTable(QWidget* panel, const QString& structure, std::vector<uint8_t> properties,
                    std::vector<int> editableFields);
    ~TGrainGridTable() override;

    // A typed number for a row and field of the grid; false refuses it (the cell keeps its value).
    std::function<bool(int row, int field, double value)> OnCell;
    // A row was posted: the page recalculates.
    std::function<void()> OnPost;
    // After the rows were written anew following a post.
    std::function<void()> OnRebuilt;

    // The cells and posts go to the page's editor (while there is one); after a post the owner
    // refills.
    template <class TPage> void BindPage(const std::unique_ptr<TPage>& page, std::function<void()> refill)
    {
        OnCell = [&page](int row, int field, double value) {
            if (!page)
                return true;
            if constexpr (std::is_same_v<decltype(page->SetCell(row, field, value)), bool>) {
                return page->SetCell(row, field, value);
            } else {
                page->SetCell(row, field, value);
                return true;
            }
        };
        OnPost = [&page] {
            if (page)
                page->PostRow();
        };
        OnRebuilt = std::move(refill);
    }
    // Leaving the page: a value still being typed is stored first (through its checks) and the
    // page recalculated, so that the page's own check sees what the user typed.
    template <class TCheck> bool Leave(TCheck pageCheck)
    {
        PostEditValue();
        if (FCellTaken && OnPost) {
            FCellTaken = false;
            OnPost();
        }
        return pageCheck();
    }
    // Leaving the page of the editor: the page shows what the posted cell gave before the
    // editor's check runs.
    template <class TFrame, class TPage> bool LeavePage(TFrame& frame, const std::unique_ptr<TPage>& page)
    {
        return !page || Leave([&frame, &page] {
            frame.RunSetupEdits();
            return page->Validate();
        });
    }

    // Writes the rows of the collection (the grid is made the first time).
    void Rebuild(TW_Borlex* collection, bool editMode);
    void PostEditValue();
    TBorlexDataGrid* Grid() const { return FGrid; }

private:
    QWidget* FPanel;
    QString FStructure;
    std::vector<uint8_t> FProperties;
    std::vector<int> FEditable;
    TW_Borlex* FCollection = nullptr;
    std::unique_ptr<TWClass_Table> FTable;
    TBorlexDataGrid* FGrid = nullptr;
    // A cell was taken and its row not posted yet.
    bool FCellTaken = false;
};
