#pragma once

#include "gui/TBorlexMethodForm.h"

#include <vector>

class QListWidget;
class TBorlexButton;
class TBorlexLabel;
class TWClass_Database;
class TWClass_DatabaseProject;

// "Import externer Daten" on the agency's database node: the open projects of the other databases
// in a list; OK moves the chosen project's boreholes into the map-sheet projects of the node's
// database and shows the protocol. The window stays open for the next project.
class TKRUV_ImpExt : public TBorlexMethodForm
{
public:
    explicit TKRUV_ImpExt(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;

private:
    void FillList();
    void ButtonOKClick();

    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLBDB = nullptr;
    QListWidget* FPrjList = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TWOM_Elementar* FDestinationNode = nullptr;
    TWClass_Database* FDestination = nullptr;
    // The project of each list entry (not owned: the databases' caches hold them).
    std::vector<TWClass_DatabaseProject*> FProjects;
};
