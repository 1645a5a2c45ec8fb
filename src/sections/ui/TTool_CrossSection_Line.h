#pragma once

#include "sections/tools/TSectionLineToolController.h"
#include "sections/ui/TSectionToolWindow.h"

class QLabel;
class QTableWidget;
class TBorlexSpeedButton;
class TSectionMapBox;

// The line tool of a cross section: the overview map with the line, the map and drawing tools,
// the grid of the nodal points and the line's file commands. The rules are the controller's.
class TTool_CrossSection_Line : public TSectionToolWindow
{
public:
    TTool_CrossSection_Line(QWidget* owner, TPost post);

    void SetCurrentSection(TWClass_Section* section);
    TWClass_Section* CurrentSection() const { return FTool.CurrentSection(); }
    TSectionLineToolController& Tool() { return FTool; }
    TSectionMapBox* MapBox() const { return FMap; }
    QTableWidget* PointGrid() const { return FGrid; }
    void LanguageChanged();
    // Switches to another tool of the section (1 objects, 3 scales, 4 scenes).
    void ChangeTool(int tool);

protected:
    void StoreState() override;
    void ResetView() override;

private:
    void FillPointGrid();
    void UpdateLineControls();
    void AfterChange();
    void CellCommitted(int row, int column);
    void LoadLine();
    void SaveLine();
    void SelectTool(TSectionMapToolType tool);

    TSectionLineToolController FTool;
    TSectionMapBox* FMap = nullptr;
    QTableWidget* FGrid = nullptr;
    QLabel* FCaption1 = nullptr;
    QLabel* FCaption2 = nullptr;
    QLabel* FPointsLabel = nullptr;
    TBorlexSpeedButton* FPointer = nullptr;
    TBorlexSpeedButton* FLine = nullptr;
    TBorlexSpeedButton* FProject = nullptr;
    TBorlexSpeedButton* FProjectAll = nullptr;
    TBorlexSpeedButton* FRemovePoint = nullptr;
    TBorlexSpeedButton* FRemoveLine = nullptr;
    TBorlexSpeedButton* FSaveLine = nullptr;
    bool FFilling = false;
};
