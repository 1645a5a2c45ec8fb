#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <memory>

class QLabel;
class TBorlexClassEditPanel;
class TBorlexSpeedButton;
class TWClass_SVQ_LayerQuery;
class TWOMSY_LayerQuery;

// The layer-query editor: the query of the selected layer-query node as a tree of its objects
// beside the property pages of the selected object, with Save and Undo. The window edits a copy of
// the query the registry keeps; Save writes the copy to its file and only then gives the kept query
// its state, so that nobody else sees unsaved edits. Leaving a changed query asks first. A query of
// the system folder is shown read-only unless system editing is on.
class TMeth_SVQEditor : public TBorlexMethodForm
{
public:
    explicit TMeth_SVQEditor(QWidget* parent = nullptr);
    ~TMeth_SVQEditor() override;

    void CreateHintsAndTags() override;
    void SetControlText() override;
    void SetControlStatus() override;
    void LanguageChanged() override;
    int32_t GetHelpID() const override;
    bool AcceptWOMClass() override;
    bool CanChangeNode(bool showMessage) override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    void ClearMethod() override;
    void RemoveObjFromMethod() override;

    // Writes the edited query; false (the message shown, nothing written) when a page or an object
    // is not valid.
    bool SaveLayerQuery();
    // After the question the edits since the last save are dropped.
    void UndoChanges();
    // A query is loaded, may be edited and differs from its state when last loaded or saved.
    bool Modified();
    bool AllowEdit() const;

    TWOMSY_LayerQuery* CurrentSVQ() const { return FCurrentSVQ; }
    // The query being edited (the window's copy); none.
    TWClass_SVQ_LayerQuery* LayerQuery() const { return FLayerQuery.get(); }
    TBorlexClassEditPanel* EditClass() const { return FEditClass; }
    TBorlexSpeedButton* SBSave() const { return FSBSave; }
    TBorlexSpeedButton* SBUndo() const { return FSBUndo; }
    QLabel* CaptionPanel() const { return FCaptionPanel; }
    QLabel* StatusPart1() const { return FStatus1; }
    QLabel* StatusPart2() const { return FStatus2; }

private:
    void ReleaseQuery();
    void ConnectPanel(bool expand);
    void DisconnectPanel();

    TWOMSY_LayerQuery* FCurrentSVQ = nullptr;
    QString FFileName;
    std::unique_ptr<TWClass_SVQ_LayerQuery> FLayerQuery;
    std::unique_ptr<TWClass_SVQ_LayerQuery> FSaveQuery;
    bool FAllowEdit = false;
    QLabel* FCaptionPanel = nullptr;
    QWidget* FPanelArea = nullptr;
    TBorlexClassEditPanel* FEditClass = nullptr;
    TBorlexSpeedButton* FSBSave = nullptr;
    TBorlexSpeedButton* FSBUndo = nullptr;
    QLabel* FStatus1 = nullptr;
    QLabel* FStatus2 = nullptr;
};
