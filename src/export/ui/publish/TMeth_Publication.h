#pragma once

#include "export/ui/publish/TPublicationWindowControl.h"
#include "gui/TBorlexMethodForm.h"

#include <functional>
#include <memory>

class IBorlexPublicationNode;
class QListWidget;
class TBorlexButton;
class TBorlexClassEditPanel;

// The databases-tree node as the publication methods see it; made by the shell, which knows the
// node classes.
using TPublicationNodeFactory = std::function<std::unique_ptr<IBorlexPublicationNode>(TWOM_Elementar& node)>;

// "Publish and export": the methods the node offers as large icons on the left, the selected
// method's page on the right, and the run button with the method's caption. The window binds;
// what is listed, enabled and run is decided by its TPublicationWindowControl.
class TMeth_Publication : public TBorlexMethodForm
{
public:
    explicit TMeth_Publication(TPublicationNodeFactory nodeFactory, QWidget* parent = nullptr);
    ~TMeth_Publication() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    void AssignStartParams(TW_Borlex* params) override;
    int32_t GetHelpID() const override;

    TPublicationWindowControl& Control() { return FControl; }
    QListWidget* MethodList() const { return FMethodList; }
    TBorlexClassEditPanel* EditPanel() const { return FEditPanel; }
    TBorlexButton* ButtonExecute() const { return FButtonExecute; }
    TBorlexButton* ButtonClose() const { return FButtonClose; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillMethodList();
    void MethodSelected();
    void ShowFrameOfSelection();
    void UpdateRunButton();
    void ExecuteClick();
    void RunAutomation();

    TPublicationNodeFactory FNodeFactory;
    TPublicationWindowControl FControl;
    QString FStartParams;
    bool FAutomationPending = false;
    QListWidget* FMethodList = nullptr;
    TBorlexClassEditPanel* FEditPanel = nullptr;
    TBorlexButton* FButtonExecute = nullptr;
    TBorlexButton* FButtonClose = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
