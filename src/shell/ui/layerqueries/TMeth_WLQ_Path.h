#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class QListWidget;
class TBorlexButton;

// The search folders of layer queries ("Properties" of the layer-queries node): folders are added
// and removed, never the system folder; OK makes the list the registry's search path.
class TMeth_WLQ_Path : public TBorlexMethodForm
{
public:
    explicit TMeth_WLQ_Path(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    QListWidget* LBPath() const { return FList; }
    TBorlexButton* BtnAdd() const { return FBtnAdd; }
    TBorlexButton* BtnRemove() const { return FBtnRemove; }

private:
    void AddFolder();
    void UpdateRemove();

    QString m_SystemPath;
    QListWidget* FList = nullptr;
    TBorlexButton* FBtnAdd = nullptr;
    TBorlexButton* FBtnRemove = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
