#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class QWidget;

// What kind of control a row of a page's control table makes.
enum class TLogPageControlKind : uint8_t
{
    Label,
    GroupBox,
    CheckBox,
    RadioButton,
    SpinEdit,
    ComboList,
    Memo,
    Button,
};

// One control of a borehole-log page: its name, the text it shows (a text number and what follows
// it, such as ":" or " (mm):"), the property of the edited object it writes and the change code it
// reports. The page makes its controls from these rows only, fills them from them and writes
// through them, so every control has its row.
struct TLogPageControl
{
    const char16_t* Name = u"";
    TLogPageControlKind Kind = TLogPageControlKind::Label;
    uint16_t Caption = 0;
    const char16_t* Suffix = u"";
    // Property ident of the edited object; 0: the control edits none.
    uint8_t Ident = 0;
    // Reported after a change; 0: none.
    uint16_t ChangeCode = 0;
    // Spin edits: the range of the shown value; the property stores the shown value times Scale,
    // rounded to the nearest integer (halves to even).
    double Min = 0;
    double Max = 0;
    int16_t Scale = 1;
    uint8_t Decimals = 0;
    // Radio buttons: the value the button stores. Check boxes: 1 when ticked stores false.
    int Value = 0;
    // Help mode: check boxes and radio buttons are ticked for a value other than 0, spin edits
    // show it.
    double Help = 0;
    // The group box (a row above) the control stands in; none: the page.
    const char16_t* Parent = nullptr;
    int Left = 8;
    int Top = 0;
    int Width = 280;
    int Height = 19;
};

// A property page of the borehole-log columns driven by one control table. The generic handling
// of a row: a check box stores its tick, a radio button its value, a spin edit its value times the
// scale (a value out of the range or no number is refused by the edit when left, an empty field
// gets the stored value back); then the page re-evaluates its enabling and reports the row's code.
// Combo lists, memos and buttons are the page's own (FillControl, WriteControl).
class TWFRM_LogControlPage : public TW3PropertyFrame
{
public:
    TWFRM_LogControlPage(QWidget* owner, std::span<const TLogPageControl> table, int width, int height);

    std::span<const TLogPageControl> ControlTable() const { return FTable; }
    // The control of the row with the name; none for a name without row.
    QWidget* Control(const QString& name) const;
    template <class T> T* ControlAs(const QString& name) const { return dynamic_cast<T*>(Control(name)); }
    // The text the row's control shows: its caption text (if any) followed by its suffix.
    static QString CaptionText(const TLogPageControl& row);

    void SetupEdits() final;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) final;
    bool HelpMode() const { return FHelpMode; }

    // The object the table's idents belong to; none when the page cannot edit the bound object.
    virtual TW_Borlex* EditedObject() const { return FPropBorlex; }

protected:
    enum class TWriteResult : uint8_t
    {
        Generic,   // the page leaves the row to the generic handling
        Written,   // the page wrote the row: report its code
        Unchanged, // nothing was written: report nothing
    };

    // The page's own filling of a row; false leaves it to the generic filling.
    virtual bool FillControl(const TLogPageControl& /*row*/, TW_Borlex& /*object*/) { return false; }
    virtual TWriteResult WriteControl(const TLogPageControl& /*row*/, TW_Borlex& /*object*/)
    {
        return TWriteResult::Generic;
    }
    // After a written row, before its code is reported (tree refresh, dependent values).
    virtual void AfterWrite(const TLogPageControl& /*row*/) {}
    // After filling and after every change.
    virtual void UpdateEnabling() {}
    // The page's own sample values of help mode, after the rows' Help values.
    virtual void FillHelpValues() {}

    // Writes the row from its control and reports its code: the change handler of every row.
    void ControlChanged(const TLogPageControl& row);
    // Fills the row's control from the object under a setup guard.
    void FillRow(const TLogPageControl& row);
    const TLogPageControl* RowOf(const QString& name) const;

private:
    void MakeControl(const TLogPageControl& row);
    void FillGeneric(const TLogPageControl& row, TW_Borlex& object);
    TWriteResult WriteGeneric(const TLogPageControl& row, TW_Borlex& object);

    std::span<const TLogPageControl> FTable;
    std::vector<QWidget*> FControls;
    bool FHelpMode = false;
};

// The stored value of a shown length: shown times scale, rounded to the nearest integer with
// halves to even.
int32_t LogPageStoredValue(double shown, int scale);
