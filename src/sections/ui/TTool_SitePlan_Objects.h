#pragma once

#include "sections/tools/TSitePlanObjectsToolController.h"
#include "sections/ui/TSectionToolWindow.h"

#include <QPoint>

class IBorlexQVNode;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TBorlexSpeedButton;
class TSectionMapBox;

// The objects tool of a site plan: the overview map, the list of the plan's objects with their
// coordinates and removal, the meridian strip, the hemisphere, the coordinate factor and the map
// limits. The rules are the controller's; a number field takes "4,5" as 4.5 and refuses a text
// that is no number or lies outside its range, keeping the old value.
class TTool_SitePlan_Objects : public TSectionToolWindow
{
public:
    TTool_SitePlan_Objects(QWidget* owner, TPost post);

    void SetCurrentSitePlan(TWClass_SitePlan* plan);
    TWClass_SitePlan* CurrentSitePlan() const { return FTool.CurrentSitePlan(); }
    TSitePlanObjectsToolController& Tool() { return FTool; }
    TSectionMapBox* MapBox() const { return FMap; }
    QListWidget* List() const { return FList; }
    void LanguageChanged();
    // Switches to another tool of the plan (1 scale and position, 2 scenes).
    void ChangeTool(int tool);
    // Adds the objects of a node (dropped from the databases tree); true when one was added.
    bool AddNode(const IBorlexQVNode& node);
    // Selects the objects of the band between the two map-area positions, whichever way it was
    // dragged; with add the selection is kept and extended. A band of a few pixels is a click and
    // selects nothing.
    void SelectInBand(const QPoint& press, const QPoint& release, bool add);

protected:
    void StoreState() override;
    void ResetView() override;

private:
    using TField = TSitePlanObjectsToolController::TFrameField;
    QLineEdit* NumberField(const QString& name, TField field, double minimum, double maximum);
    void FieldCommitted(QLineEdit* edit, TField field, double minimum, double maximum);
    void ShowParams();
    void RefreshObjectList();
    void ShowObjectInfo();
    void Changed();

    TSitePlanObjectsToolController FTool;
    TSectionMapBox* FMap = nullptr;
    QListWidget* FList = nullptr;
    QLabel* FCaption1 = nullptr;
    QLabel* FCaption2 = nullptr;
    QLabel* FInfoX = nullptr;
    QLabel* FInfoY = nullptr;
    QCheckBox* FSouthern = nullptr;
    QButtonGroup* FMeridian = nullptr;
    QRadioButton* FMeridianButtons[5] = {};
    QLabel* FMeridianCaption = nullptr;
    QLabel* FFactorCaption = nullptr;
    QLabel* FLimitsCaption = nullptr;
    QRadioButton* FUser = nullptr;
    QRadioButton* FAuto = nullptr;
    QLineEdit* FFactor = nullptr;
    QLineEdit* FLimits[4] = {};
    QLabel* FLimitCaptions[4] = {};
    QCheckBox* FRound = nullptr;
    QLineEdit* FRoundStep = nullptr;
    TBorlexSpeedButton* FSetMax = nullptr;
    TBorlexSpeedButton* FRemove = nullptr;
    bool FInSetup = false;
    bool FZoomIn = true;
    int FMapTool = 0;
    bool FButtonDown = false;
    QPoint FPressPosition;
    QPoint FPanStart;
};
