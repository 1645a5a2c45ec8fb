#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <span>

class QButtonGroup;
class TBorlexSpinEdit;
class TWClass_GraphicElementar;
class TWClass_LoadedBorlexObject;

// The kinds of control a page of the well and sample columns is made of.
enum TPageControlKind : uint8_t
{
    pck_Label,
    pck_Group,
    pck_Bevel,
    pck_Check,
    pck_Radio,
    pck_Spin,
    // An editable drop-down (a text may be typed) and a fixed drop-down list.
    pck_Combo,
    pck_ComboList,
    pck_Edit,
    pck_Memo,
    pck_Button,
    // A property page of its own inside the page.
    pck_SubPage,
};

// How a caption is made from its text number.
enum TPageCaptionForm : uint8_t
{
    pcf_Plain,
    pcf_Colon, // followed by ":" unless it ends with one
    pcf_Dots,  // followed by "..."
};

// One row of a page's control table: the control, its caption, the property of the edited object
// it writes and the change code it reports. The page makes its controls from the table, fills
// them from it and writes through it; a control without a row does not exist.
struct TPageControl
{
    const char* Name = "";
    TPageControlKind Kind = pck_Label;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    uint16_t Caption = 0;
    TPageCaptionForm Form = pcf_Plain;
    // A caption that is no text of the table ("mm", "1:").
    const char* Literal = nullptr;
    // What follows the caption's text (" (mm):"); without a caption text it is the caption.
    const char* Suffix = nullptr;
    // The ident of the property of EditedObject; 0 none.
    uint8_t Property = 0;
    uint16_t Code = 0;
    // The group box the control sits in; none: the page's panel.
    const char* Group = nullptr;
    // Radio buttons: the value stored when the button is chosen.
    int Value = 0;
    // Check boxes: ticked stores false.
    bool Inverted = false;
    // Spin edits: range, step and decimals; at most MaxLength characters (0 any, also for edits).
    double Min = 0;
    double Max = 0;
    double Step = 1;
    uint8_t Decimals = 0;
    int MaxLength = 0;
    // Spin edits: the property counts Scale units per unit shown, and the field shows the
    // property plus Offset; Whole shows whole units (the property divided without remainder) and
    // stores them so. The stored value is rounded to the nearest integer, halves to even.
    int Scale = 1;
    int Offset = 0;
    bool Whole = false;
    // The page writes the property itself (ControlChanged); drop-downs it also fills (SetupPage).
    bool Custom = false;
    // The value shown in help-picture mode: "1"/"0" for switches, a number for spin edits, the
    // text of edits, memos and labels; "@n" the text n as a drop-down's help text. None: as bound.
    const char* Help = nullptr;
    // Disabled in help-picture mode.
    bool HelpOff = false;
    // Kept invisible.
    bool Hidden = false;
    // Sub-pages: the frame class.
    const TW3PropertyFrameClass& (*SubPage)() = nullptr;
};

// The caption a row gives its control (empty for none).
QString PageControlCaption(const TPageControl& row);

// The base of the property pages of the well and sample columns: the controls of its table on the
// panel, filled from the edited object by SetupEdits (which reports nothing), each change written
// to the row's property and reported with the row's code. A typed number that is empty, no
// number, outside the field's range or with more decimals than the property's unit holds is
// refused with a message at the field and the shown value comes back; the property keeps its value.
class TWFRM_WellSamplePage : public TW3PropertyFrame
{
public:
    TWFRM_WellSamplePage(QWidget* owner, std::span<const TPageControl> controls, int width, int height);

    std::span<const TPageControl> Controls() const { return FControls; }
    QWidget* Control(const QString& name) const { return FByName.value(name); }
    template <class T> T* ControlAs(const char* name) const
    {
        return dynamic_cast<T*>(Control(QString::fromLatin1(name)));
    }
    template <class T> T* ControlAs(const QString& name) const { return dynamic_cast<T*>(Control(name)); }
    const TPageControl* Row(const QString& name) const;
    TW3PropertyFrame* SubPage(const char* name) const;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() final;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;
    // In help-picture mode a change of a control writes and reports nothing.
    bool HelpMode() const { return FHelpMode; }

    // The object whose properties the rows name; the bound object unless the page edits a child.
    virtual TW_Borlex* EditedObject() const { return FPropBorlex; }

    // The value the spin edit of the row shows for a stored value, and the value stored for a
    // shown one.
    static double ShownValue(const TPageControl& row, int64_t stored);
    static int64_t StoredValue(const TPageControl& row, double shown);
    // Why a shown value is refused for having more decimals than the property's unit holds (Scale
    // 10 holds one, 100 two, a Whole row none): rounded, it would be stored changed. Empty when
    // StoredValue keeps it as shown.
    static QString StoredDecimalsRefusal(const TPageControl& row, double shown);
    // The memo text as stored (line ends as carriage returns, no trailing blanks) and as shown.
    static QString StoredMemoText(const QString& shown);
    static QString ShownMemoText(const QString& stored);

protected:
    // The element the edited object belongs to and its loaded object (none without).
    TWClass_GraphicElementar* Element() const { return FElement; }
    TWClass_LoadedBorlexObject* LoadedObject() const { return FLoaded; }
    // Fills the custom rows (under the setup guard, after the bound ones).
    virtual void SetupPage() {}
    // The enabled states and hints; after set-up and after every change.
    virtual void RefreshStates() {}
    // A custom row changed: true when the property was written, then its code is reported.
    virtual bool ControlChanged(const TPageControl& /*row*/) { return false; }
    // After a row wrote its property, before the states are refreshed and its code is reported
    // (tree refresh, dependent values).
    virtual void AfterWrite(const TPageControl& /*row*/) {}
    // True when a change is reported with its code also while there is no edited object (the
    // page is bound to an object of another class and stores nothing).
    virtual bool ReportsWithoutEditedObject() const { return false; }
    // The object a sub-page edits.
    virtual TW_Borlex* SubPageObject(const TPageControl& /*row*/) const { return nullptr; }
    // The help-picture values of custom rows.
    virtual void ShowHelpValues() {}

    // Runs the row's change: custom rows through ControlChanged, the others written here.
    void RowChanged(const TPageControl& row);
    // Shows the row's property in its control again (under the setup guard).
    void FillRow(const TPageControl& row);
    // The typed number of a spin edit, or false after refusing it with a message.
    static bool ReadSpin(TBorlexSpinEdit* edit, double& value);
    // "Current: name" of the frame object the (1-based) index names; empty without element.
    QString FrameObjectHint(int index) const;
    // The rows "GBMultiFrame", "LBIndex" and "EDIndex" of an object number: enabled only while the
    // element lies inside a multi-object frame, the field empty outside one; the group and the
    // field are hinted with the frame object of the (1-based) index.
    void RefreshMultiFrameIndex(int index);
    // The entries of a drop-down of translation types, the automatic one (0) first; each entry
    // holds its type's number.
    void FillTranslationTypes(const char* name, uint8_t selected);
    // The text of the label naming the object's own translation type while automatic is chosen.
    QString CurrentTranslationText(uint8_t chosen) const;
    // The number of the chosen translation type of the drop-down.
    int ChosenTranslationType(const char* name) const;
    // Loads the libraries of a translation type other than automatic; a failure is shown, the
    // list goes back to its first entry and false is returned.
    bool LoadTranslationLibraries(const char* name, int type);

private:
    void CreateControl(const TPageControl& row);
    void ShowHelpValue(const TPageControl& row);
    bool WriteRow(const TPageControl& row);

    std::span<const TPageControl> FControls;
    QHash<QString, QWidget*> FByName;
    QHash<int, QButtonGroup*> FRadioGroups;
    TWClass_GraphicElementar* FElement = nullptr;
    TWClass_LoadedBorlexObject* FLoaded = nullptr;
    bool FHelpMode = false;
};
