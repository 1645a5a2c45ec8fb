#pragma once

#include "sections/section/TSectionTypes.h"
#include "sections/tools/TSectionObjectsToolController.h"
#include "sections/ui/TSectionToolWindow.h"

#include <QPoint>

class IBorlexQVNode;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class TBorlexButtonEdit;
class TBorlexSpeedButton;
class TBorlexSpinEdit;
class TSectionMapBox;
class TWClass_Section;

// The objects tool of a cross section: the overview map of its objects, the sorted list, the
// coordinates of the selected object and its removal. The rules are the controller's.
class TTool_CrossSection_Objects : public TSectionToolWindow
{
public:
    TTool_CrossSection_Objects(QWidget* owner, TPost post);

    void SetCurrentSection(TWClass_Section* section);
    TWClass_Section* CurrentSection() const { return FTool.CurrentSection(); }
    TSectionObjectsToolController& Tool() { return FTool; }
    TSectionMapBox* MapBox() const { return FMap; }
    QListWidget* List() const { return FList; }
    void LanguageChanged();
    // Switches to another tool of the section (2 line, 3 scales, 4 scenes).
    void ChangeTool(int tool);
    void RemoveSelected();
    // Adds the objects of a node (dropped from the databases tree); true when one was added.
    bool AddNode(const IBorlexQVNode& node);
    QComboBox* CoordinateHandling() const { return FCoordMode; }
    QCheckBox* SouthernHemisphere() const { return FSouthern; }
    TBorlexSpinEdit* CoordFactor() const { return FFactor; }
    TBorlexButtonEdit* EPSGEdit() const { return FEPSG; }

protected:
    void StoreState() override;
    void ResetView() override;

private:
    void RefreshObjectList();
    std::vector<TWClass_SectionObject*> SelectedObjects() const;
    void ShowObjectInfo();
    // A band (not a click) selects the objects in it; with add the others stay selected.
    void SelectInBand(const QPoint& press, const QPoint& release, bool add);
    // The coordinate controls from the section's parameters.
    void ShowSectionParams();
    void ShowEPSGControls();
    void CoordinateHandlingChosen();
    void FactorCommitted();
    void ChooseEPSG();

    TSectionObjectsToolController FTool;
    TSectionMapToolType FMapTool = TSectionMapToolType::Zeiger;
    TSectionMapScroll FHorizontal{0, 32000};
    TSectionMapScroll FVertical{0, 32000};
    bool FButtonDown = false;
    QPoint FPressPosition;
    QPoint FPanStart;
    TSectionMapBox* FMap = nullptr;
    QListWidget* FList = nullptr;
    QLabel* FCaption1 = nullptr;
    QLabel* FCaption2 = nullptr;
    QLabel* FListLabel = nullptr;
    QLabel* FInfo[4] = {};
    QLabel* FInfoCaption[4] = {};
    TBorlexSpeedButton* FRemove = nullptr;
    bool FInSetup = false;
    QGroupBox* FCoordGroup = nullptr;
    QComboBox* FCoordMode = nullptr;
    QCheckBox* FSouthern = nullptr;
    QLabel* FFactorCaption = nullptr;
    TBorlexSpinEdit* FFactor = nullptr;
    QLabel* FEPSGCaption = nullptr;
    TBorlexButtonEdit* FEPSG = nullptr;
};
