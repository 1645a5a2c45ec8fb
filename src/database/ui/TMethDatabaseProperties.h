#pragma once

#include "gui/TBorlexMethodForm.h"

#include <functional>

class TBorlexButton;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TPJO_Database;

// The view properties of one registered database: how its project list is sorted, shown and
// filtered, and which query groups and details its tree shows. They are kept in the database's
// registry key; OK writes only the values the user changed.
class TMethDatabaseProperties : public TBorlexMethodForm
{
public:
    explicit TMethDatabaseProperties(QWidget* parent = nullptr);

    // The database of a databases-tree node; none for other nodes. The object manager installs
    // it; until then the window accepts no node.
    using TDatabaseOfNode = std::function<TPJO_Database*(TWOM_Elementar* node)>;
    static TDatabaseOfNode SetDatabaseOfNodeHook(TDatabaseOfNode hook);
    // Rebuilds the children of a database node; nothing until the object manager installs it.
    using TRefreshNode = std::function<void(TWOM_Elementar* node)>;
    static TRefreshNode SetRefreshNodeHook(TRefreshNode hook);

    // The combo items ID, Name, Alias, Date, Author and the codes stored for them.
    static int32_t CodeOfItem(int itemIndex);
    // Codes other than 0, 1, 2 and 5 select Date.
    static int ItemOfCode(int32_t code);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;
    int32_t GetHelpID() const override { return 1085; }

    // Reads the stored view properties of the database into the controls.
    bool AcceptDatabase(TPJO_Database* database);
    // Writes the changed values and closes with OK.
    void ButtonOKClick();

    bool MustRefresh() const { return FMustRefresh; }
    TBorlexCBDropDownList* CBSort() const { return FCBSort; }
    TBorlexCBDropDownList* CBVis() const { return FCBVis; }
    TBorlexEdit* EDWhere() const { return FEDWhere; }
    TBorlexEdit* EDVis() const { return FEDVis; }
    TBorlexCheckBox* CBShowProjects() const { return FCBShowProjects; }
    TBorlexCheckBox* CBDBAdmin() const { return FCBDBAdmin; }
    TBorlexCheckBox* CBADCTree() const { return FCBADCTree; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }

private:
    QString FSection;
    TPJO_Database* FDbObj = nullptr;
    int32_t FOldOrder = 0;
    int32_t FOldVis = 0;
    QString FOldWhere;
    QString FOldVisDef;
    bool FOldShowPrj = true;
    bool FOldQLocTypes = true;
    bool FOldQInvTypes = true;
    bool FOldQDBAdmin = true;
    bool FOldQAdcTree = true;
    bool FInHandleON = false;
    bool FMustRefresh = false;

    TBorlexLabel* FLBHelp = nullptr;
    TBorlexCBDropDownList* FCBSort = nullptr;
    TBorlexCBDropDownList* FCBVis = nullptr;
    TBorlexEdit* FEDWhere = nullptr;
    TBorlexEdit* FEDVis = nullptr;
    TBorlexCheckBox* FCBShowProjects = nullptr;
    TBorlexCheckBox* FCBLocTypes = nullptr;
    TBorlexCheckBox* FCBInvTypes = nullptr;
    TBorlexCheckBox* FCBDBAdmin = nullptr;
    TBorlexCheckBox* FCBADCTree = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
