#pragma once

#include "editor/masks/IMaskEditorUI.h"
#include "editor/masks/TMaskEditorController.h"
#include "gui/TBorlexPageControl.h"

#include <QHash>
#include <QPointer>

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TBorlexTabSheet;
class TMaskDictionaryEdit;

// The mask editor: one tab per page of an input mask with the mask's texts, frames, buttons, radio
// buttons and one input control per bound input field; its owner places it in a scroll box (the
// object data editor) or a dialog. The controller does the work; the editor only builds and places
// the controls and hands their events on. Stored font names stay as written; "Tahoma" is shown in
// Liberation Sans, which has its metrics.
class TBorlexMaskEditor : public TBorlexPageControl, public IMaskEditorUI
{
public:
    explicit TBorlexMaskEditor(QWidget* parent = nullptr);
    ~TBorlexMaskEditor() override;

    TMaskEditorController& Controller() { return *FController; }
    const TMaskEditorController& Controller() const { return *FController; }

    // An editor for a table of the object.
    void Initalize(TWClass_BorlexObject* object, TTITEdType edType, bool allowEdit, TWClass_Mask* inputMask,
                   const QString& structureDescriptor, const QString& tableDescriptor);
    // An editor for one stand-alone record in the parent (hidden while it is built), sized to it and
    // showing the record.
    static TBorlexMaskEditor* CreateBorlexPanelDS(QWidget* owner, bool setFocus, bool allowEdit,
                                                  TWClass_Mask* inputMask, const QString& actDesc,
                                                  TWClass_Record* record, TWClass_TableStructure* recordStructure);
    // The same for a record of a table: the mask of the table's descriptor (raises when it does not
    // load) and the table's structure.
    static TBorlexMaskEditor* CreateBorlexPanelDS(QWidget* owner, bool setFocus, bool allowEdit,
                                                  TWClass_Record* record);
    // Places the editor in an owner area of the size; the scroll ranges the owner needs.
    void DoResize(int newWidth, int newHeight, int& horizontalRange, int& verticalRange);

    // The control of an item (input control, label, radio button or button); none.
    QWidget* ControlOf(const TWClass_MaskItem_Basic* item) const;
    // The frames of a page, in the order made.
    QList<QWidget*> Bevels(int page) const;
    // The font the controls are shown in.
    static QFont MaskFont(int pointSize);

    // ---- IMaskEditorUI
    void AddPage(int page, const QString& caption) override;
    void AddBevel(int page, const TMaskBounds& bounds, TMaskBevelKind kind) override;
    void AddLabel(int page, TWClass_MaskItem_Label* item, const TMaskLabelSpec& spec) override;
    void AddRadio(int page, TWClass_MaskItem_Radio* item, const TMaskBounds& bounds, const QString& text,
                  int fontSize, bool checked, bool enabled) override;
    void AddButton(int page, TWClass_MaskItem_Button* item, const TMaskBounds& bounds, const QString& text,
                   int fontSize, bool enabled) override;
    void AddInputControl(int page, TWClass_MaskItem_Edit* item, const TMaskInputControlSpec& spec) override;
    int ActivePage() const override;
    void SetActivePage(int page) override;
    void SetPageCaption(int page, const QString& caption) override;
    bool HasControl(const TWClass_MaskItem_Edit* item) const override;
    QString ControlText(const TWClass_MaskItem_Edit* item) const override;
    void SetControlText(TWClass_MaskItem_Edit* item, const QString& text) override;
    double ControlDate(const TWClass_MaskItem_Edit* item) const override;
    bool ControlMaskEmpty(const TWClass_MaskItem_Edit* item) const override;
    void SetControlEnabled(TWClass_MaskItem_Edit* item, bool enabled) override;
    bool ControlVisibleEnabled(const TWClass_MaskItem_Edit* item) const override;
    TWClass_MaskItem_Edit* FocusedItem() const override;
    void FocusControl(TWClass_MaskItem_Edit* item) override;
    void SelectControlText(TWClass_MaskItem_Edit* item, int start, int length) override;
    int ControlSelStart(const TWClass_MaskItem_Edit* item) const override;
    int ControlSelLength(const TWClass_MaskItem_Edit* item) const override;
    bool ControlModified(const TWClass_MaskItem_Edit* item) const override;
    void SetControlModified(TWClass_MaskItem_Edit* item, bool modified) override;
    void SetControlHint(TWClass_MaskItem_Edit* item, const QString& hint) override;
    QStringList ComboItems(const TWClass_MaskItem_Edit* item) const override;
    void SetComboItems(TWClass_MaskItem_Edit* item, const QStringList& items) override;
    void PostControl(TWClass_MaskItem_Edit* item) override;
    void CancelControl(TWClass_MaskItem_Edit* item) override;
    void ClipboardCommand(TWClass_MaskItem_Edit* item, int command) override;
    void SetControlSpellCheck(TWClass_MaskItem_Edit* item, bool enabled) override;
    void SetLabelText(TWClass_MaskItem_Label* item, const QString& text) override;
    QString LabelText(const TWClass_MaskItem_Label* item) const override;
    void SetRadioText(TWClass_MaskItem_Radio* item, const QString& text) override;
    void SetRadioState(TWClass_MaskItem_Radio* item, bool checked, bool enabled) override;
    void SetButtonText(TWClass_MaskItem_Button* item, const QString& text) override;
    void SetButtonEnabled(TWClass_MaskItem_Button* item, bool enabled) override;
    bool ButtonEnabled(const TWClass_MaskItem_Button* item) const override;
    void SetButtonHint(TWClass_MaskItem_Button* item, const QString& hint) override;
    bool ChooseFile(const QString& initialFolder, QString& fileName) override;
    void OpenInBrowser(const QString& path) override;
    bool EditCoordinates(TWClass_BorlexObject& object, const QString& objectType, bool editAllowed,
                         QStringList& changedFields) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TInput
    {
        TWClass_MaskItem_Edit* Item = nullptr;
        TMaskInputControlSpec Spec;
        int Page = 0;
        QWidget* Widget = nullptr;             // what is placed
        QLineEdit* Line = nullptr;             // one-line edits and the combo's edit
        QPlainTextEdit* Plain = nullptr;       // memo
        TMaskDictionaryEdit* Dictionary = nullptr;
        QComboBox* Combo = nullptr;
        bool Modified = false;
        QString EnteredText;
    };

    TInput* InputOf(const TWClass_MaskItem_Edit* item);
    const TInput* InputOf(const TWClass_MaskItem_Edit* item) const;
    TInput* InputOfWidget(const QObject* widget);
    QWidget* FocusWidget(const TInput& input) const;
    // Runs a handler of a control event; an error goes to the application's exception handler.
    void Guarded(const std::function<void()>& handler);
    void TextChangedByControl(TInput& input);
    bool CommitInput(TInput& input);
    bool TabBarPress(QEvent* event);

    std::unique_ptr<TMaskEditorController> FController;
    QHash<const TWClass_MaskItem_Edit*, TInput> FInputs;
    QHash<const TWClass_MaskItem_Basic*, QPointer<QWidget>> FStatics;
    QHash<int, QList<QWidget*>> FBevels;
    bool FSettingText = false;
};
