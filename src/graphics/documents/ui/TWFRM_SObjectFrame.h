#pragma once

#include "gui/TW3PropertyFrame.h"

#include <functional>

class QListWidget;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexRadioButton;
class TWClass_SObjectFrame;
class TWClass_SObjectFrameParams;
class TWClass_WQResult;

// The objects of a project as the object manager lists them: the executed object query of the
// project's objects node, found by project id and database name, its nodes opened. The object
// manager belongs to the shell, which installs it; none installed or none found, the single-object
// page cannot offer the objects and shows its hint instead.
using TSObjectFrameObjectsHook =
    std::function<TWClass_WQResult*(const QString& projectID, const QString& databaseName)>;
void SetSObjectFrameObjectsHook(TSObjectFrameObjectsHook hook);
const TSObjectFrameObjectsHook& SObjectFrameObjectsHook();

// The object a single-object frame shows: its database, project and name, whether its data are
// linked or embedded, and the choice of another object of the same project.
class TWFRM_SObjectFrame : public TW3PropertyFrame
{
public:
    explicit TWFRM_SObjectFrame(QWidget* owner = nullptr);

    void SetupEdits() override;
    // "Borlex-Database", "Project 1", the objects "B 01" to "B 04", linked.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexLabel* LBDBName() const { return FLBDBName; }
    TBorlexLabel* LBPRJName() const { return FLBPRJName; }
    TBorlexLabel* LBLocName() const { return FLBLocName; }
    TBorlexGroupBox* GBCT() const { return FGBCT; }
    TBorlexRadioButton* RBLink() const { return FRBLink; }
    TBorlexRadioButton* RBData() const { return FRBData; }
    TBorlexPanel* PNHint() const { return FPNHint; }
    TBorlexLabel* PNHintLB() const { return FPNHintLB; }
    TBorlexPanel* PNSelect() const { return FPNSelect; }
    QListWidget* LocList() const { return FLocList; }

private:
    TWClass_SObjectFrameParams* Params() const;
    void ShowLabels();
    void ShowHint(const QString& text);
    // True when the project's objects could be listed.
    bool FillObjectList();
    void ObjectChosen();
    void KindChosen(bool link);

    TWClass_WQResult* FTheQuery = nullptr;
    QString FObjectLabel;
    TBorlexLabel* FLBDBName = nullptr;
    TBorlexLabel* FLBPRJName = nullptr;
    TBorlexLabel* FLBLocName = nullptr;
    TBorlexGroupBox* FGBCT = nullptr;
    TBorlexRadioButton* FRBLink = nullptr;
    TBorlexRadioButton* FRBData = nullptr;
    TBorlexPanel* FPNHint = nullptr;
    TBorlexLabel* FPNHintLB = nullptr;
    TBorlexPanel* FPNSelect = nullptr;
    TBorlexLabel* FLBSelect = nullptr;
    QListWidget* FLocList = nullptr;
};
