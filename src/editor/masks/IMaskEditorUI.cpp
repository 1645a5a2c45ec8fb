/*
 * Keeps a mask's controls as plain records in two hash tables keyed by the mask item, one for
 * input controls and one for labels, radios and buttons. The Add methods fill the tables; later
 * setters change an entry only if the item has one, and value readers answer for an unknown item
 * with the values of a default-built entry. Changes of text, focus or page and a posted control
 * are passed on to Controller, if one is set, as a window would pass on a user's actions. State is
 * changed before the controller is called, since it reads text, focus and page back from here.
 */
#include "editor/masks/IMaskEditorUI.h"

#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_MaskItem_Basic.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "foundation/text/Ext_Dates.h"

#include <algorithm>

void TMaskEditorMemoryUI::AddPage(int page, const QString& caption)
{
    // Pads with empty captions up to the page, so pages may come in any order: page 2 on an empty
    // list gives two empty captions and then this one. A page that exists just has its caption
    // replaced, which SetPageCaption relies on.
    while (FPageCaptions.size() <= page)
        FPageCaptions.append(QString());
    FPageCaptions[page] = caption;
}

void TMaskEditorMemoryUI::AddBevel(int page, const TMaskBounds& bounds, TMaskBevelKind kind)
{
    FBevels.append({page, bounds, kind});
}

void TMaskEditorMemoryUI::AddLabel(int page, TWClass_MaskItem_Label* item, const TMaskLabelSpec& spec)
{
    TStatic label;
    label.Page = page;
    label.Bounds = spec.Bounds;
    label.Text = spec.Text;
    // Label keeps the text and place it was built with; SetLabelText later changes only Text.
    label.Label = spec;
    FStatics.insert(item, label);
}

void TMaskEditorMemoryUI::AddRadio(int page, TWClass_MaskItem_Radio* item, const TMaskBounds& bounds,
                                   const QString& text, int, bool checked, bool enabled)
{
    TStatic radio;
    radio.Page = page;
    radio.Bounds = bounds;
    radio.Text = text;
    radio.Checked = checked;
    radio.Enabled = enabled;
    FStatics.insert(item, radio);
}

void TMaskEditorMemoryUI::AddButton(int page, TWClass_MaskItem_Button* item, const TMaskBounds& bounds,
                                    const QString& text, int, bool enabled)
{
    TStatic button;
    button.Page = page;
    button.Bounds = bounds;
    button.Text = text;
    button.Enabled = enabled;
    FStatics.insert(item, button);
}

void TMaskEditorMemoryUI::AddInputControl(int page, TWClass_MaskItem_Edit* item,
                                          const TMaskInputControlSpec& spec)
{
    TControl control;
    control.Page = page;
    control.Spec = spec;
    // Hint and SpellCheck are copied out of the spec because they change later, while Spec keeps
    // the values of the build.
    control.Hint = spec.Hint;
    control.SpellCheck = spec.SpellCheck;
    FControls.insert(item, control);
}

void TMaskEditorMemoryUI::SetActivePage(int page)
{
    if (FActivePage == page)
        return;
    FActivePage = page;
    // The focus cannot stay on a page that is no longer shown. It is dropped without a
    // ControlExit, and before PageChanged, so that the controller finds no focused field of the
    // old page.
    if (FFocused && FControls.value(FFocused).Page != page)
        FFocused = nullptr;
    if (Controller)
        Controller->PageChanged();
}

void TMaskEditorMemoryUI::SetPageCaption(int page, const QString& caption)
{
    AddPage(page, caption);
}

QString TMaskEditorMemoryUI::ControlText(const TWClass_MaskItem_Edit* item) const
{
    return FControls.value(item).Text;
}

void TMaskEditorMemoryUI::SetControlText(TWClass_MaskItem_Edit* item, const QString& text)
{
    auto found = FControls.find(item);
    // Setting the same text again raises no ControlChanged, so nothing is stored for it.
    if (found == FControls.end() || found->Text == text)
        return;
    found->Text = text;
    if (Controller)
        Controller->ControlChanged(item);
}

double TMaskEditorMemoryUI::ControlDate(const TWClass_MaskItem_Edit* item) const
{
    const QString text = FControls.value(item).Text.trimmed();
    if (text.isEmpty())
        return 0.0;
    double value = 0.0;
    // 0 is taken by the empty field, so a text that parses to 0 or less counts as no date and
    // gives -1.
    return Ext_TryUserTextToDateTime(text, value) && value > 0.0 ? value : -1.0;
}

bool TMaskEditorMemoryUI::ControlMaskEmpty(const TWClass_MaskItem_Edit* item) const
{
    // Only the literals and blanks of the mask are left.
    const TControl control = FControls.value(item);
    return control.Spec.Kind == TMaskControlKind::MaskEdit &&
           std::none_of(control.Text.begin(), control.Text.end(),
                        [](QChar c) { return c.isLetterOrNumber(); });
}

void TMaskEditorMemoryUI::SetControlEnabled(TWClass_MaskItem_Edit* item, bool enabled)
{
    auto found = FControls.find(item);
    if (found != FControls.end())
        found->Enabled = enabled;
}

bool TMaskEditorMemoryUI::ControlVisibleEnabled(const TWClass_MaskItem_Edit* item) const
{
    const auto found = FControls.find(item);
    return found != FControls.end() && found->Enabled && found->Page == FActivePage;
}

void TMaskEditorMemoryUI::FocusControl(TWClass_MaskItem_Edit* item)
{
    if (FFocused == item || !FControls.contains(item))
        return;
    TWClass_MaskItem_Edit* previous = FFocused;
    // The new focus is in place before the old field's exit runs: ControlExit compares
    // FocusedItem() with the item to see whether the focus really left. Enabled state and page are
    // not tested here; FocusField does that through ControlVisibleEnabled.
    FFocused = item;
    if (Controller) {
        if (previous)
            Controller->ControlExit(previous, false, false);
        Controller->ControlEntered(item);
    }
}

void TMaskEditorMemoryUI::SelectControlText(TWClass_MaskItem_Edit* item, int start, int length)
{
    auto found = FControls.find(item);
    if (found == FControls.end())
        return;
    // Stored unclamped, so a reader must fit the range to the text itself, as ControlKey does.
    found->SelStart = start;
    found->SelLength = length;
}

int TMaskEditorMemoryUI::ControlSelStart(const TWClass_MaskItem_Edit* item) const
{
    return FControls.value(item).SelStart;
}

int TMaskEditorMemoryUI::ControlSelLength(const TWClass_MaskItem_Edit* item) const
{
    return FControls.value(item).SelLength;
}

bool TMaskEditorMemoryUI::ControlModified(const TWClass_MaskItem_Edit* item) const
{
    return FControls.value(item).Modified;
}

void TMaskEditorMemoryUI::SetControlModified(TWClass_MaskItem_Edit* item, bool modified)
{
    auto found = FControls.find(item);
    if (found != FControls.end())
        found->Modified = modified;
}

void TMaskEditorMemoryUI::SetControlHint(TWClass_MaskItem_Edit* item, const QString& hint)
{
    auto found = FControls.find(item);
    if (found != FControls.end())
        found->Hint = hint;
}

QStringList TMaskEditorMemoryUI::ComboItems(const TWClass_MaskItem_Edit* item) const
{
    return FControls.value(item).Items;
}

void TMaskEditorMemoryUI::SetComboItems(TWClass_MaskItem_Edit* item, const QStringList& items)
{
    auto found = FControls.find(item);
    if (found != FControls.end())
        found->Items = items;
}

void TMaskEditorMemoryUI::PostControl(TWClass_MaskItem_Edit* item)
{
    // A refused text does not reach ControlEditValueChanged and so is not committed here.
    if (Controller && Controller->ControlValidate(item))
        Controller->ControlEditValueChanged(item);
}

void TMaskEditorMemoryUI::SetControlSpellCheck(TWClass_MaskItem_Edit* item, bool enabled)
{
    auto found = FControls.find(item);
    if (found != FControls.end())
        found->SpellCheck = enabled;
}

void TMaskEditorMemoryUI::SetLabelText(TWClass_MaskItem_Label* item, const QString& text)
{
    auto found = FStatics.find(item);
    if (found != FStatics.end())
        found->Text = text;
}

QString TMaskEditorMemoryUI::LabelText(const TWClass_MaskItem_Label* item) const
{
    return FStatics.value(item).Text;
}

void TMaskEditorMemoryUI::SetRadioText(TWClass_MaskItem_Radio* item, const QString& text)
{
    auto found = FStatics.find(item);
    if (found != FStatics.end())
        found->Text = text;
}

void TMaskEditorMemoryUI::SetRadioState(TWClass_MaskItem_Radio* item, bool checked, bool enabled)
{
    auto found = FStatics.find(item);
    if (found == FStatics.end())
        return;
    found->Checked = checked;
    found->Enabled = enabled;
}

void TMaskEditorMemoryUI::SetButtonText(TWClass_MaskItem_Button* item, const QString& text)
{
    auto found = FStatics.find(item);
    if (found != FStatics.end())
        found->Text = text;
}

void TMaskEditorMemoryUI::SetButtonEnabled(TWClass_MaskItem_Button* item, bool enabled)
{
    auto found = FStatics.find(item);
    if (found != FStatics.end())
        found->Enabled = enabled;
}

bool TMaskEditorMemoryUI::ButtonEnabled(const TWClass_MaskItem_Button* item) const
{
    // An unknown button counts as enabled, the default of TStatic.
    return FStatics.value(item).Enabled;
}

void TMaskEditorMemoryUI::SetButtonHint(TWClass_MaskItem_Button* item, const QString& hint)
{
    auto found = FStatics.find(item);
    if (found != FStatics.end())
        found->Hint = hint;
}

const TMaskEditorMemoryUI::TControl* TMaskEditorMemoryUI::Control(const TWClass_MaskItem_Edit* item) const
{
    const auto found = FControls.find(item);
    // Points into the hash table: read it at once, as adding another control can rehash the table
    // and leave the pointer dangling.
    return found == FControls.end() ? nullptr : &*found;
}

const TMaskEditorMemoryUI::TStatic* TMaskEditorMemoryUI::Static(const TWClass_MaskItem_Basic* item) const
{
    const auto found = FStatics.find(item);
    return found == FStatics.end() ? nullptr : &*found;
}
