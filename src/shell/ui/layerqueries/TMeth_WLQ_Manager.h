#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class TBorlexButton;
class TPJO_Database;
class TPJO_PrjDefObj;
class TWClass_Table;
class TWOM_CommandNode;

// "Layer query manager" of the objects of a project or database: every stored execution of a
// layer query with its result name and time, marked as present, out of date (its file changed
// since), without its file, or partly deleted (its definition without its rows). Delete removes
// an execution's rows, its definition and the object query made for it.
class TMeth_WLQ_Manager : public TBorlexMethodForm
{
public:
    // The state icons of the list.
    enum TState : int
    {
        wlqsPresent = 90,
        wlqsOutOfDate = 91,
        wlqsNoFile = 92,
        wlqsPartlyDeleted = 93,
    };
    static constexpr int StateRole = Qt::UserRole + 10;

    explicit TMeth_WLQ_Manager(QWidget* parent = nullptr);
    ~TMeth_WLQ_Manager() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 1145; }

    QTreeWidget* WLQList() const { return FList; }
    TBorlexButton* BtnDelete() const { return FBtnDelete; }

private:
    void FillList();
    void DeleteSelected();
    void UpdateButtons();

    std::unique_ptr<TWOM_CommandNode> FNode;
    TPJO_Database* TheDatabase = nullptr;
    std::unique_ptr<TWClass_Table> WLQInfo;
    QTreeWidget* FList = nullptr;
    TBorlexButton* FBtnClose = nullptr;
    TBorlexButton* FBtnDelete = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
