#pragma once

#include "gui/TBorlexMethodForm.h"

#include <vector>

class QTreeWidget;
class TBorlexButton;

// "Available Maps": the map documents of a database in a list; the chosen one opens in the map
// window (or, while one is open, through the switch of maps). With exactly one map it opens
// without the list being shown.
class TMethVEZOChooseMap : public TBorlexMethodForm
{
public:
    explicit TMethVEZOChooseMap(QWidget* parent = nullptr);

    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    bool ExecuteWithoutShow() override;
    void ExecuteModalOK(bool& treeFocus) override;
    void CreateHintsAndTags() override;

    QTreeWidget* MapNames() const { return FMapNames; }
    TBorlexButton* ButtonExecute() const { return FButtonExecute; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    void UpdateExecute();
    void Execute();

    QTreeWidget* FMapNames = nullptr;
    TBorlexButton* FButtonExecute = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    std::vector<TWOM_Elementar*> FNodes;
    TWOM_Elementar* FChosen = nullptr;
};
