#pragma once

#include "gis/ui/tools/TVEZOMapToolDlg.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QTableView;
class QToolButton;
class QWidget;
class TVEZOAttributeTable;
class TWClass_VEZO_LayerElementarVector;
class TWClass_VEZO_Map;

// The attribute table of the map's active vector layer: its rows are the shapes the layer shows,
// and the filter typed above them becomes the layer's scope condition, so that the map shows what
// the table shows. A search bar finds a text in the focused column.
class TDlgVEZOAttributeTable : public TVEZOMapToolDlg
{
public:
    explicit TDlgVEZOAttributeTable(QWidget* parent = nullptr);
    ~TDlgVEZOAttributeTable() override;

    // Only while the window shows: the table of the map's active layer when it is a vector layer,
    // else an empty one.
    void SetupEdits(TWClass_VEZO_Map* map);
    // The map goes: the table empties and the window hides.
    void ForgetMap();
    // The typed filter as the layer's scope condition; one that does not parse is refused with its
    // message and the old one stays.
    void ApplyFilter();
    void ClearFilter();
    void FilterToSelection();
    void ZoomToMap();
    // The shape of the row added to the map's selection.
    void SelectRow(int row);
    void ShowSearchBar(bool show);
    bool SearchBarShown() const;
    // Finds the search text in the focused column, a new search from the focused row on.
    void SearchAttributeTable(bool forward);
    TVEZOAttributeTable& Table() const { return *FTable; }

    // The map shows the layer anew (its scope or selection changed).
    std::function<void()> OnMapChanged;

    QToolButton* TBtn_Search = nullptr;
    QToolButton* TBtn_ZoomToMap = nullptr;
    QToolButton* TBtn_Help = nullptr;
    QToolButton* TBtn_ClearFilter = nullptr;
    QToolButton* TBtn_FilterToSelection = nullptr;
    QLineEdit* Edit_Filter = nullptr;
    QTableView* Grid = nullptr;
    QWidget* Panel_Search = nullptr;
    QComboBox* CB_Search = nullptr;
    QToolButton* SBtn_SearchNext = nullptr;
    QToolButton* SBtn_SearchPrev = nullptr;
    QToolButton* SBtn_Close = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void EscapePressed() override;

private:
    TWClass_VEZO_LayerElementarVector* ActiveVectorLayer() const;
    void MapChanged();

    TWClass_VEZO_Map* FMap = nullptr;
    TVEZOAttributeTable* FTable = nullptr;
    bool FInSetup = false;
    QString FSearchText;
    QStringList FSearchHistory;
    bool FFocusedColumnChanged = true;
};
