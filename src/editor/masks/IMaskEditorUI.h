#pragma once

#include "editor/masks/TMaskBounds.h"
#include "schema/fields/TVAL_Types.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>

class TBorlexStringList;
class TWClass_BorlexObject;
class TWClass_MaskItem_Basic;
class TWClass_MaskItem_Button;
class TWClass_MaskItem_Edit;
class TWClass_MaskItem_Label;
class TWClass_MaskItem_Radio;

// The control an input field of a mask gets.
enum class TMaskControlKind : uint8_t
{
    None,
    Memo,            // several lines with a vertical scroll bar
    TextEdit,        // one line of text (also the list of values and a dictionary field without search)
    MaskEdit,        // an edit picture
    DateEdit,        // a date (or date and time) typed as text
    IntegerEdit,     // a whole number
    RealEdit,        // a number with decimals
    DictionaryEdit,  // a code string with the search button
    DictionaryText,  // a code string without search button
    DictionaryCombo, // a drop-down list of a dictionary's long texts
};

// How an input control is made.
struct TMaskInputControlSpec
{
    TMaskControlKind Kind = TMaskControlKind::None;
    TMaskBounds Bounds;
    int FontSize = 8;
    QString EditMask;
    bool DateTime = false;
    int Decimals = 0;
    bool Signed = false;
    bool General = false;
    bool Exponent = false;
    bool EditOnce = false;
    int MaxLength = 0; // 0: no limit
    TMaskItem_Edit_CharCase CharCase = miechc_Normal;
    bool ReadOnly = false;
    QString Hint;
    bool SpellCheck = false;
    // Down inserts "()" (a SEP3 dictionary field); Delete empties the field (several codes chosen
    // in the search).
    bool InsertBrackets = false;
    bool DeleteEmpties = false;
};

// How a text item is shown.
struct TMaskLabelSpec
{
    TMaskBounds Bounds;
    QString Text;
    bool WordWrap = false;
    // 0 left, 1 centre, 2 right.
    int Alignment = 0;
    uint32_t FontColor = 0; // 0x00BBGGRR
    int FontSize = 8;
};

// The frames a page shows.
enum class TMaskBevelKind : uint8_t
{
    Frame,        // a frame item: lowered frame
    LoweredBox,   // the box behind a text with border 1
    RaisedBox,    // the box behind a text with another border
    EmptyPlace,   // an input field without field: raised frame
};

// What the mask editor's controller asks of its window: the controls of the mask, their texts and
// states, the focus and the pages, and the few dialogs of the special buttons. The mask editor
// widget implements it; the quiet default (TMaskEditorMemoryUI) keeps the controls' state in memory,
// so that the controller works without a window.
class IMaskEditorUI
{
public:
    IMaskEditorUI() = default;
    virtual ~IMaskEditorUI() = default;
    IMaskEditorUI(const IMaskEditorUI&) = delete;
    IMaskEditorUI& operator=(const IMaskEditorUI&) = delete;

    // ---- Building (once, page by page, in item order)
    virtual void AddPage(int page, const QString& caption) = 0;
    virtual void AddBevel(int page, const TMaskBounds& bounds, TMaskBevelKind kind) = 0;
    virtual void AddLabel(int page, TWClass_MaskItem_Label* item, const TMaskLabelSpec& spec) = 0;
    virtual void AddRadio(int page, TWClass_MaskItem_Radio* item, const TMaskBounds& bounds, const QString& text,
                          int fontSize, bool checked, bool enabled) = 0;
    virtual void AddButton(int page, TWClass_MaskItem_Button* item, const TMaskBounds& bounds, const QString& text,
                           int fontSize, bool enabled) = 0;
    virtual void AddInputControl(int page, TWClass_MaskItem_Edit* item, const TMaskInputControlSpec& spec) = 0;
    virtual void BuildFinished() {}

    // ---- Pages
    virtual int ActivePage() const = 0;
    virtual void SetActivePage(int page) = 0;
    virtual void SetPageCaption(int page, const QString& caption) = 0;

    // ---- Input controls
    virtual bool HasControl(const TWClass_MaskItem_Edit* item) const = 0;
    virtual QString ControlText(const TWClass_MaskItem_Edit* item) const = 0;
    virtual void SetControlText(TWClass_MaskItem_Edit* item, const QString& text) = 0;
    // The date of a date control: 0 when empty, -1 when the text is no date.
    virtual double ControlDate(const TWClass_MaskItem_Edit* item) const = 0;
    // A mask edit shows no more than its empty mask.
    virtual bool ControlMaskEmpty(const TWClass_MaskItem_Edit* item) const = 0;
    virtual void SetControlEnabled(TWClass_MaskItem_Edit* item, bool enabled) = 0;
    virtual bool ControlVisibleEnabled(const TWClass_MaskItem_Edit* item) const = 0;
    // The input field whose control has the focus; none.
    virtual TWClass_MaskItem_Edit* FocusedItem() const = 0;
    virtual void FocusControl(TWClass_MaskItem_Edit* item) = 0;
    virtual void SelectControlText(TWClass_MaskItem_Edit* item, int start, int length) = 0;
    virtual int ControlSelStart(const TWClass_MaskItem_Edit* item) const = 0;
    virtual int ControlSelLength(const TWClass_MaskItem_Edit* item) const = 0;
    // Changed by the user since it was entered.
    virtual bool ControlModified(const TWClass_MaskItem_Edit* item) const = 0;
    virtual void SetControlModified(TWClass_MaskItem_Edit* item, bool modified) = 0;
    virtual void SetControlHint(TWClass_MaskItem_Edit* item, const QString& hint) = 0;
    virtual QStringList ComboItems(const TWClass_MaskItem_Edit* item) const = 0;
    virtual void SetComboItems(TWClass_MaskItem_Edit* item, const QStringList& items) = 0;
    // The focused control takes its pending text (its validation and change run), or drops it.
    virtual void PostControl(TWClass_MaskItem_Edit* item) = 0;
    virtual void CancelControl(TWClass_MaskItem_Edit* item) = 0;
    // Cut (0), copy (1) or paste (2) on the control.
    virtual void ClipboardCommand(TWClass_MaskItem_Edit* item, int command) = 0;
    // The spell-check marks of the control follow the option.
    virtual void SetControlSpellCheck(TWClass_MaskItem_Edit* item, bool enabled) = 0;

    // ---- Static items
    virtual void SetLabelText(TWClass_MaskItem_Label* item, const QString& text) = 0;
    virtual QString LabelText(const TWClass_MaskItem_Label* item) const = 0;
    virtual void SetRadioText(TWClass_MaskItem_Radio* item, const QString& text) = 0;
    virtual void SetRadioState(TWClass_MaskItem_Radio* item, bool checked, bool enabled) = 0;
    virtual void SetButtonText(TWClass_MaskItem_Button* item, const QString& text) = 0;
    virtual void SetButtonEnabled(TWClass_MaskItem_Button* item, bool enabled) = 0;
    virtual bool ButtonEnabled(const TWClass_MaskItem_Button* item) const = 0;
    // The button's tooltip (why a disabled button does not work, for example).
    virtual void SetButtonHint(TWClass_MaskItem_Button* item, const QString& hint) = 0;

    // ---- Dialogs of the special buttons
    // A file to open; false when cancelled.
    virtual bool ChooseFile(const QString& initialFolder, QString& fileName) = 0;
    // Shows a file or address in the system's web browser.
    virtual void OpenInBrowser(const QString& path) = 0;
    // The coordinate dialog of the general data: for the structure "KRUVSTV2" (empty object type)
    // or for an object type of its own; the changed fields come back as name=value lines. True
    // when confirmed.
    virtual bool EditCoordinates(TWClass_BorlexObject& object, const QString& objectType, bool editAllowed,
                                 QStringList& changedFields) = 0;
};

// The quiet default: no window; the controls are kept as texts and states in memory, the focus
// moves only when the controller moves it, and the dialogs answer Cancel. Tests drive it as a user
// drives the window (TypeText, Commit).
class TMaskEditorMemoryUI : public IMaskEditorUI
{
public:
    struct TControl
    {
        int Page = 0;
        TMaskInputControlSpec Spec;
        QString Text;
        bool Enabled = true;
        bool Modified = false;
        int SelStart = 0;
        int SelLength = 0;
        QString Hint;
        QStringList Items;
        bool SpellCheck = false;
    };
    struct TStatic
    {
        int Page = 0;
        TMaskBounds Bounds;
        QString Text;
        bool Checked = false;
        bool Enabled = true;
        QString Hint;
        TMaskLabelSpec Label;
    };
    struct TBevel
    {
        int Page = 0;
        TMaskBounds Bounds;
        TMaskBevelKind Kind = TMaskBevelKind::Frame;
    };

    void AddPage(int page, const QString& caption) override;
    void AddBevel(int page, const TMaskBounds& bounds, TMaskBevelKind kind) override;
    void AddLabel(int page, TWClass_MaskItem_Label* item, const TMaskLabelSpec& spec) override;
    void AddRadio(int page, TWClass_MaskItem_Radio* item, const TMaskBounds& bounds, const QString& text,
                  int fontSize, bool checked, bool enabled) override;
    void AddButton(int page, TWClass_MaskItem_Button* item, const TMaskBounds& bounds, const QString& text,
                   int fontSize, bool enabled) override;
    void AddInputControl(int page, TWClass_MaskItem_Edit* item, const TMaskInputControlSpec& spec) override;

    int ActivePage() const override { return FActivePage; }
    void SetActivePage(int page) override;
    void SetPageCaption(int page, const QString& caption) override;

    bool HasControl(const TWClass_MaskItem_Edit* item) const override { return FControls.contains(item); }
    QString ControlText(const TWClass_MaskItem_Edit* item) const override;
    void SetControlText(TWClass_MaskItem_Edit* item, const QString& text) override;
    double ControlDate(const TWClass_MaskItem_Edit* item) const override;
    bool ControlMaskEmpty(const TWClass_MaskItem_Edit* item) const override;
    void SetControlEnabled(TWClass_MaskItem_Edit* item, bool enabled) override;
    bool ControlVisibleEnabled(const TWClass_MaskItem_Edit* item) const override;
    TWClass_MaskItem_Edit* FocusedItem() const override { return FFocused; }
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
    void CancelControl(TWClass_MaskItem_Edit*) override {}
    void ClipboardCommand(TWClass_MaskItem_Edit*, int) override {}
    void SetControlSpellCheck(TWClass_MaskItem_Edit* item, bool enabled) override;

    void SetLabelText(TWClass_MaskItem_Label* item, const QString& text) override;
    QString LabelText(const TWClass_MaskItem_Label* item) const override;
    void SetRadioText(TWClass_MaskItem_Radio* item, const QString& text) override;
    void SetRadioState(TWClass_MaskItem_Radio* item, bool checked, bool enabled) override;
    void SetButtonText(TWClass_MaskItem_Button* item, const QString& text) override;
    void SetButtonEnabled(TWClass_MaskItem_Button* item, bool enabled) override;
    bool ButtonEnabled(const TWClass_MaskItem_Button* item) const override;
    void SetButtonHint(TWClass_MaskItem_Button* item, const QString& hint) override;

    bool ChooseFile(const QString&, QString&) override { return false; }
    void OpenInBrowser(const QString&) override {}
    bool EditCoordinates(TWClass_BorlexObject&, const QString&, bool, QStringList&) override { return false; }

    // What a test reads back.
    const TControl* Control(const TWClass_MaskItem_Edit* item) const;
    const TStatic* Static(const TWClass_MaskItem_Basic* item) const;
    const QList<TBevel>& Bevels() const { return FBevels; }
    QStringList PageCaptions() const { return FPageCaptions; }
    // The controller that hears the controls' events (set by the controller).
    class TMaskEditorController* Controller = nullptr;

private:
    QHash<const TWClass_MaskItem_Edit*, TControl> FControls;
    QHash<const TWClass_MaskItem_Basic*, TStatic> FStatics;
    QList<TBevel> FBevels;
    QStringList FPageCaptions;
    int FActivePage = 0;
    TWClass_MaskItem_Edit* FFocused = nullptr;
};
