#pragma once

#include "agency/projects/TMIRDProjects.h"
#include "agency/ui/IAgencyProjectNodes.h"
#include "gui/TBorlexMethodForm.h"

#include <QList>

class QTreeWidget;
class TBorlexLabel;

// "Edit object list" of an agency project node: the project's objects in a list that takes
// object and query nodes dropped from the databases tree (objects with an AUF_ID only); Apply
// writes the list as the project's PROJ_AUF rows.
class TMethProjectBuildMIRD : public TBorlexMethodForm
{
public:
    explicit TMethProjectBuildMIRD(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTreeWidget* ObjectListView() const { return FObjectListView; }
    // The objects of the tree node join the list (a node of another database gives nothing).
    void DropNode(TWOM_Elementar* node);

private:
    void FillList();
    void ApplyClick();
    void DeleteSelected();
    void CloseCommand();

    TMIRDProjectNode FProject;
    QList<TMIRDProjectObject> FObjects;
    TBorlexLabel* FHeading = nullptr;
    TBorlexLabel* FLBLocs = nullptr;
    QTreeWidget* FObjectListView = nullptr;
};
