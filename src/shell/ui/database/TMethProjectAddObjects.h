#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class QDropEvent;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexLabel;
class TWClass_BorlexObjectTransfer;
class TWOMDB_Database;
class TWOMDB_Project;

// "Add objects" on a project: object nodes and object-query nodes of one source database are
// dragged from the databases tree into the list (or added with the object's "Add objects"); the
// options tree says whether they are copied or moved, what comes along, which layer versions stay
// and which conversion applies. OK runs the transfer and shows its protocol, then the window
// closes. The work is the transfer object's, which the window owns.
class TMethProjectAddObjects : public TBorlexMethodForm
{
public:
    explicit TMethProjectAddObjects(QWidget* parent = nullptr);
    ~TMethProjectAddObjects() override;

    void CreateHintsAndTags() override;
    void LanguageChanged() override;
    bool AcceptWOMClass() override;
    void RemoveObjFromMethod() override;
    bool CanAddToProject(TWOM_Elementar* node) override;
    int32_t GetHelpID() const override { return 63; }

    // Adds the object of an object node or the objects of an executed object-query node; true
    // when any was added.
    bool AddWOMClass(TWOM_Elementar* node);

    TWClass_BorlexObjectTransfer* Transfer() const { return FTransfer.get(); }
    QListWidget* ObjectListView() const { return FObjectListView; }
    QTreeWidget* OptionsTreeList() const { return FOptionsTreeList; }
    QTreeWidgetItem* OptionNodeMove() const { return FOptionNodeMove; }
    QTreeWidgetItem* OptionNodeMES() const { return FOptionNodeMES; }
    QTreeWidgetItem* OptionNodeADC() const { return FOptionNodeADC; }
    QTreeWidgetItem* OptionNodeVersions() const { return FOptionNodeVersions; }
    QTreeWidgetItem* OptionNodeConverter() const { return FOptionNodeConverter; }
    QTreeWidgetItem* OptionNodeConversion() const { return FOptionNodeConversion; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonRemove() const { return FButtonRemove; }
    void ButtonOKClick();

protected:
    // The database command: a database as destination, always a copy.
    explicit TMethProjectAddObjects(bool addMethod, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildOptionsTree();
    void SetOptionsState();
    void OptionChanged(QTreeWidgetItem* item);
    void FillList();
    void UpdateButtons();
    void RemoveClick();
    TWOM_Elementar* DraggedTreeNode(const QDropEvent& event) const;
    // Adds one object node; false when it came from another database.
    bool AddObjectNode(TWOM_Elementar& node, bool& added);

    const bool FAddMethod;
    std::unique_ptr<TWClass_BorlexObjectTransfer> FTransfer;
    TWOMDB_Database* FDestinationNode = nullptr;
    TWOMDB_Project* FDestinationProject = nullptr;
    TWOMDB_Database* FSourceWOMDBDatabase = nullptr;
    bool FInSetup = false;

    TBorlexLabel* FLBCaption = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    QListWidget* FObjectListView = nullptr;
    QTreeWidget* FOptionsTreeList = nullptr;
    QTreeWidgetItem* FOptionNodeMethod = nullptr;
    QTreeWidgetItem* FOptionNodeCopy = nullptr;
    QTreeWidgetItem* FOptionNodeMove = nullptr;
    QTreeWidgetItem* FOptionNodeData = nullptr;
    QTreeWidgetItem* FOptionNodeMES = nullptr;
    QTreeWidgetItem* FOptionNodeADC = nullptr;
    QTreeWidgetItem* FOptionNodeVersions = nullptr;
    QTreeWidgetItem* FOptionNodeConverter = nullptr;
    QTreeWidgetItem* FOptionNodeConversion = nullptr;
    TBorlexButton* FButtonRemove = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
