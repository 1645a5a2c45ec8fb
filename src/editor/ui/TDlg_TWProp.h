#pragma once

#include "editor/ui/TBorlexClassEditPanel.h"
#include "gui/TBorlexDlgForm.h"

#include <QPoint>
#include <QString>

#include <exception>

class TBorlexButton;
class TBorlexLabel;
class TBorlexPanel;
class TW_Borlex;

// The modal property dialog: the property editor of one object between a caption line and the
// buttons. It edits the object in place; ExecuteClassPropertiesDialog keeps the copy that a
// cancelled dialog puts back.
class TDlg_TWProp : public TBorlexDlgForm
{
public:
    explicit TDlg_TWProp(QWidget* parent = nullptr);
    ~TDlg_TWProp() override;

    TBorlexClassEditPanel* ClassEditPanel() const { return FClassEditPanel; }
    int32_t GetHelpID() const override;

    TBorlexPanel* TopPanel = nullptr;
    TBorlexLabel* LBProps = nullptr;
    TBorlexPanel* BottomPanel = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
    TBorlexButton* ButtonHelp = nullptr;
    TW_Borlex* WorkParams = nullptr;
    const TW_Borlex* SavedParams = nullptr;
    TW_Borlex* DoSelectItem = nullptr;
    bool ConfirmAbort = false;
    // An error of the dialog's own steps (connecting the frames, OK): the dialog closes and the
    // caller raises it once the object is restored.
    std::exception_ptr Failure;

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool FConnected = false;
    TBorlexClassEditPanel* FClassEditPanel = nullptr;
};

// Edits the object in the property dialog; true when it ended with OK. Without OK the object gets
// its copy back (unless trpop_EditWithoutBackup), also when an error ends the dialog; the error
// then passes on. caption empty: the object's name; selectItem: the node selected first (none:
// the first); width -1 keeps the design size (553 x 436, tree 290). notify hears the frames'
// notifications while the dialog is open.
bool ExecuteClassPropertiesDialog(TW_Borlex* object, const QString& caption, TW_Borlex* selectItem,
                                  const QPoint& point, TEW_PosType posType, TPropertyEditOptions editOptions,
                                  int width = -1, int height = -1, int propertyPanelWidth = -1,
                                  const TFrameNotifyHook& notify = {}, QWidget* parent = nullptr);
