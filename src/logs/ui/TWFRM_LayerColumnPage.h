#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

class TWClass_BorlexObject;
class TWClass_DrawLog;
class TWClass_Log;

// What a row of a layer-column page's control table makes.
enum TLayerPageControlKind : uint8_t
{
    lpk_Check,  // a check box of a Boolean property
    lpk_Radio,  // a radio button: a click stores Value in the property
    lpk_Spin,   // a number edit: shown = stored / Scale + Shift
    lpk_List,   // a drop-down list: the byte property is the list index unless the page says otherwise
    lpk_Edit,   // a text (or button) edit of a string property
    lpk_Button, // a push button
    lpk_Label,  // a label that shows a state; no property
    lpk_Panel,  // a panel that holds the rows naming it as their parent
    lpk_Group,  // a captioned group box that holds the rows naming it as their parent
};

// How a caption ends.
enum TLayerPageCaptionEnd : uint8_t
{
    lpc_Plain,
    lpc_Colon,
    lpc_Ellipsis,
};

// One control of a layer-column page. The table of a page is the whole page: its controls are
// made, filled, written back and tested from it, so that no control exists without its row.
struct TLayerPageControl
{
    static constexpr int32_t NoHelpValue = std::numeric_limits<int32_t>::min();

    TLayerPageControlKind Kind = lpk_Label;
    const char16_t* Name = u"";
    // The caption text: on the control (check, radio, button, group, label), else on Label.
    uint16_t Caption = 0;
    TLayerPageCaptionEnd CaptionEnd = lpc_Plain;
    // The label that carries the caption of a spin, list or edit.
    const char16_t* Label = nullptr;
    uint8_t Ident = 0;
    // The value a radio button stores.
    int32_t Value = 0;
    // The change code reported after the control wrote its property; 0: the page reports.
    uint16_t Code = 0;
    // The edited object rebuilds its child nodes in the tree before the code is reported.
    bool RefreshTree = false;
    // A spin edit's shown range, its scale to the stored value and its shift of the shown value.
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t Scale = 1;
    int32_t Shift = 0;
    uint8_t Decimals = 0;
    // What help mode shows: checked (1) or not (0), the shown number, the list index; NoHelpValue:
    // the page's help mode leaves it.
    int32_t HelpValue = NoHelpValue;
    // The panel or group row holding the control; none: the frame panel.
    const char16_t* Parent = nullptr;
    // An explanation shown under a radio button, by text number, in the label of that name.
    uint16_t Explanation = 0;
    const char16_t* ExplanationName = nullptr;
};

// The caption a row's control (or its label) shows.
QString LayerPageCaption(const TLayerPageControl& row);

// A property page of the layer column's parameter tree: builds its controls from its control
// table, fills them without reporting anything, writes every change at once into the bound object
// and reports the row's change code. Pages refine the filling, the writing and the help mode of
// single rows.
class TWFRM_LayerColumnPage : public TW3PropertyFrame
{
public:
    TWFRM_LayerColumnPage(QWidget* owner, std::span<const TLayerPageControl> controls, int width);

    void SetupEdits() final;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    std::span<const TLayerPageControl> Controls() const { return FControls; }
    // The control of the row of that name; none for an unknown name.
    QWidget* ControlNamed(const QString& name) const;
    template <class T> T* ControlAs(const QString& name) const
    {
        return dynamic_cast<T*>(ControlNamed(name));
    }
    bool HelpMode() const { return FHelpMode; }

    // The layer column owning the edited object, the log parameters above it and the column's
    // loaded location object; each none when there is none.
    TWClass_DrawLog* OwningLog() const;
    TWClass_Log* ParentLog() const;
    TWClass_BorlexObject* LoadedObject() const;
    // The translation type of the loaded object's layer table (of the object where the table names
    // none, at least 1, as the column takes it); 0 without loaded object.
    uint16_t ObjectTranslationType() const;

protected:
    // Makes the table's controls, top down within their containers, and sets the design size.
    void BuildControls();
    // The top where the next control goes in the container.
    int NextTop(const QWidget* container) const;
    QWidget* ControlOf(const TLayerPageControl& row) const;

    // Shows the property in the control (under the setup guard).
    virtual void FillControl(const TLayerPageControl& row, QWidget* control);
    // Writes the control's value; false when it is refused or equals the stored one (nothing is
    // reported then).
    virtual bool StoreControl(const TLayerPageControl& row, QWidget* control);
    // After a row wrote its property, before its code is reported.
    virtual void AfterStore(const TLayerPageControl& /*row*/) {}
    // After every row was filled: enabling, state labels (under the setup guard).
    virtual void SetupPage() {}
    // After the help values were shown (under the setup guard).
    virtual void SetupHelpPage() {}
    // Help mode: the list of the row's name shows the one entry "text 1".
    void ShowHelpListEntry(const QString& name, uint16_t text);
    // The common handler of every control's change.
    void ControlChanged(const TLayerPageControl& row);

private:
    void Connect(const TLayerPageControl& row, QWidget* control);
    void StoreChangedControl(const TLayerPageControl& row);

    std::span<const TLayerPageControl> FControls;
    std::vector<QWidget*> FControlWidgets;
    // The text each spin edit showed when it was filled: a spin still showing it stores nothing
    // (a stored value outside the edit's range shows clamped and stays as stored).
    std::vector<QString> FShownTexts;
    int FWidth = 0;
    bool FHelpMode = false;
};
