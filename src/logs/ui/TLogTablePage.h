#pragma once

#include "gui/TBorlexPointDlgForm.h"
#include "gui/TW3PropertyFrame.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class TW_Borlex;

// The kinds of control a log page is made of.
enum class TLogControlKind : uint8_t
{
    Label,
    Group,
    Check,
    Radio,
    Spin,
    Combo,
    // A text field with a button at its end: typing writes the string property as typed.
    Edit,
};

// One control of a log page: its name, caption (text number, 0 none, with the suffix after it),
// the property it writes (0 none) and the change code the page reports for it. A radio writes
// Value into its property; a spin field shows the stored value divided by Scale with Decimals
// decimals and takes Min..Max. Pops: the change opens a pop-up of the page. A row without a text
// number shows its suffix alone (a unit).
struct TLogPageRow
{
    const char* Name = "";
    TLogControlKind Kind = TLogControlKind::Label;
    uint16_t Caption = 0;
    const char* Suffix = "";
    uint8_t Ident = 0;
    uint16_t Code = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    // Groups: their height.
    int Height = 0;
    // The group box the control sits in; none: the page's panel.
    const char* Parent = nullptr;
    uint8_t Value = 0;
    double Min = 0;
    double Max = 0;
    uint8_t Decimals = 0;
    double Scale = 1;
    bool Pops = false;
    // Spins: the longest text the field takes (a coefficient of twenty decimals needs more).
    int MaxLength = 16;
};

// A log property page built from its one table of controls: the constructor makes every control
// of the table (and nothing else), SetupEdits fills every row with a property from the object, and
// a change of a control writes its row's property and reports its row's code. Pages add their
// rules through the hooks.
class TLogTablePage : public TW3PropertyFrame
{
public:
    TLogTablePage(QWidget* owner, std::span<const TLogPageRow> rows, int width, int height);

    std::span<const TLogPageRow> Rows() const { return FRows; }
    // The control of the row of that name; none for a name without a row.
    QWidget* Control(const QString& name) const;
    template <class T> T* ControlAs(const QString& name) const { return dynamic_cast<T*>(Control(name)); }
    // The caption a row's control shows.
    static QString RowCaption(const TLogPageRow& row);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;
    // The sub-page of that name; none before it is made.
    TW3PropertyFrame* SubFrame(const QString& name) const;

protected:
    // The row's control shows the value (radio: checked when equal to Value; spin: divided by
    // Scale).
    void ShowRowValue(const TLogPageRow& row, double value);
    void ShowRowValue(const char* name, double value);
    const TLogPageRow* Row(const char* name) const;
    // Called after a control's change outside set-up, with the bound object; true when the page
    // handled the change itself (the default write and report are skipped).
    virtual bool HandleChange(const TLogPageRow& /*row*/, TW_Borlex& /*object*/) { return false; }
    // After SetupEdits and after every handled change: the enable rules.
    virtual void UpdateEnabled() {}
    // Help-picture mode: the sample values of the page, shown under the set-up flag.
    virtual void ShowHelpValues() {}
    // The object the rows write; the bound object by default.
    virtual TW_Borlex* RowObject() const { return FPropBorlex; }
    // The object one row writes (a child of the bound object, say); RowObject by default.
    virtual TW_Borlex* RowObjectFor(const TLogPageRow& /*row*/) const { return RowObject(); }
    // The typed value of a spin row as stored (×Scale, rounded when scaled); false with a refusal
    // shown and the stored value back in the field.
    bool TypedSpinValue(const TLogPageRow& row, double& stored);
    // The same within bounds the page sets at run time: a value beyond them is refused, never
    // moved to the nearest bound.
    bool TypedSpinValueWithin(const TLogPageRow& row, double minimum, double maximum, double& stored);

    // Every row with a property shows the object's value.
    void FillRows(const TW_Borlex& object);
    // Entering the row's field (focus or click) runs open instead of editing it (a spin or a text
    // field; the field's own button runs it too).
    void OpenOnEnter(const char* name, std::function<void()> open);

    // The controls of the rows of those names enabled or disabled (names without a row are passed by).
    void EnableRows(std::initializer_list<const char*> names, bool enabled) const;

    // A sunken line across the panel at top, between the parts of a page.
    void AddBevel(const QString& name, int top);

    // A sub-page (line, font) below top that edits the child objectOf gives of the bound object; it is
    // bound with the page and set up with it, and the page ends below it.
    TW3PropertyFrame* AddSubFrame(const TW3PropertyFrameClass& frameClass, const QString& name, int top,
                                  std::function<TW_Borlex*(TW_Borlex& object)> objectOf);

private:
    struct TSubFrame
    {
        TW3PropertyFrame* Frame;
        std::function<TW_Borlex*(TW_Borlex& object)> ObjectOf;
    };
    void Changed(const TLogPageRow& row);
    void ApplyChange(const TLogPageRow& row);
    std::span<const TLogPageRow> FRows;
    std::vector<TSubFrame> FSubFrames;
};

class TBorlexCheckBox;
class TBorlexSpinEdit;

// The small borderless pop-up of a range (or of one depth): one or two number fields and a check
// box, OK and Cancel; Enter confirms, Escape cancels. OK refuses a field that holds no number in
// the range, and whatever Check refuses (a text number, caption "Input control"), and stays open.
class TLogRangePopup : public TBorlexPointDlgForm
{
public:
    // The refused text number for the values, 0 when they are accepted.
    using TCheck = std::function<uint16_t(double from, double to, bool checked)>;

    TLogRangePopup(const QString& checkCaption, bool twoFields, int decimals, double from, double to,
                   bool checked, const QPoint& screenPoint, TCheck check, QWidget* parent = nullptr);

    TBorlexSpinEdit* EDFrom() const { return FEDFrom; }
    TBorlexSpinEdit* EDTo() const { return FEDTo; }
    TBorlexCheckBox* CBCheck() const { return FCBCheck; }
    double From() const;
    double To() const;
    bool Checked() const;

protected:
    void ConfirmInput() override;

private:
    TBorlexSpinEdit* FEDFrom = nullptr;
    TBorlexSpinEdit* FEDTo = nullptr;
    TBorlexCheckBox* FCBCheck = nullptr;
    TCheck FCheck;
};
