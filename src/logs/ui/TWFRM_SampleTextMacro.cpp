/*
 * Switches a sample's label between the default macro and one of the user's own. ControlChanged
 * handles the two radio buttons and the editor button, while RefreshStates opens the memo and the
 * button for the user type only. Text from the macro editor goes into the memo first, whereas a
 * return to the default writes the macro directly and then shows it.
 */
#include "logs/ui/TWFRM_SampleTextMacro.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "logdata/TSVO_SamplePics.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/params/TW_SampleTextMacro.h"

using namespace Qt::StringLiterals;

namespace TWFRMSampleTextMacroDetail {

using TMacro = TWClass_SampleTextMacro;

// These numbers are both the stored text type and the Value of the radio rows, so ControlChanged
// can take the new type straight from the row.
constexpr uint8_t TextTypeDefault = 0;
constexpr uint8_t TextTypeUser = 1;
constexpr uint16_t TextMacroCaption = 1941;

constexpr TPageControl Rows[] = {
    {.Name = "GBArt", .Kind = pck_Group, .Left = 8, .Top = 6, .Width = 284, .Height = 156, .Caption = 1071},
    {.Name = "RBDefault",
     .Kind = pck_Radio,
     .Left = 8,
     .Top = 22,
     .Width = 120,
     .Height = 19,
     .Caption = 3238,
     .Property = TMacro::PropTextType,
     .Code = 203,
     .Group = "GBArt",
     .Value = TextTypeDefault,
     .Custom = true,
     .Help = "1"},
    {.Name = "RBUser",
     .Kind = pck_Radio,
     .Left = 136,
     .Top = 22,
     .Width = 120,
     .Height = 19,
     .Caption = 1163,
     .Property = TMacro::PropTextType,
     .Code = 203,
     .Group = "GBArt",
     .Value = TextTypeUser,
     .Custom = true},
    {.Name = "TextMemo",
     .Kind = pck_Memo,
     .Left = 8,
     .Top = 46,
     .Width = 268,
     .Height = 76,
     .Property = TMacro::PropTextMacro,
     .Code = 203,
     .Group = "GBArt",
     .Help = "$INVZEND$",
     .HelpOff = true},
    {.Name = "BTCreate",
     .Kind = pck_Button,
     .Left = 8,
     .Top = 126,
     .Width = 100,
     .Height = 24,
     .Caption = 3138,
     .Form = pcf_Dots,
     .Group = "GBArt",
     .Custom = true,
     .HelpOff = true},
};

} // namespace TWFRMSampleTextMacroDetail

std::span<const TPageControl> TWFRM_SampleTextMacro::Table()
{
    return TWFRMSampleTextMacroDetail::Rows;
}

TWFRM_SampleTextMacro::TWFRM_SampleTextMacro(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMSampleTextMacroDetail::Rows, 300, 168)
{
}

void TWFRM_SampleTextMacro::RefreshStates()
{
    const auto* macro = dynamic_cast<const TWFRMSampleTextMacroDetail::TMacro*>(EditedObject());
    // A missing macro counts as not user defined, which disables both controls.
    const bool user = macro && macro->TextType() == TWFRMSampleTextMacroDetail::TextTypeUser;
    Control(u"TextMemo"_s)->setEnabled(user);
    Control(u"BTCreate"_s)->setEnabled(user);
}

bool TWFRM_SampleTextMacro::ControlChanged(const TPageControl& row)
{
    auto* macro = dynamic_cast<TWFRMSampleTextMacroDetail::TMacro*>(EditedObject());
    if (!macro)
        return false;
    auto* memo = ControlAs<TBorlexMemo>("TextMemo");
    // The button must be dealt with first: further down, its row's Value would be read as a text
    // type.
    if (QLatin1StringView(row.Name) == u"BTCreate"_s) {
        // The editor works on a local string, so the macro and the memo keep their text unless the
        // editor reports success.
        QString text = macro->TextMacro();
        if (EditMacroText(macro, TWFRMSampleTextMacroDetail::TMacro::PropTextMacro,
                          LocalizedString(TWFRMSampleTextMacroDetail::TextMacroCaption), GetCenterPos(), text,
                          tedmt_makro))
            // The memo stores and reports what the editor gave.
            memo->setPlainText(ShownMemoText(text));
        return false;
    }
    const auto type = static_cast<uint8_t>(row.Value);
    if (type == macro->TextType())
        return false;
    macro->SetTextType(type);
    // Going back to the default overwrites the user's macro with the column's default, or with an
    // empty text without a column. Going to the user type keeps the present macro as a starting
    // point.
    if (type != TWFRMSampleTextMacroDetail::TextTypeUser) {
        const auto* column = dynamic_cast<const TWClass_DrawSamples*>(Element());
        macro->SetTextMacro(column ? column->GetDefaultTextMacro() : QString());
        // The macro already holds this text, so the memo is filled under the guard and not treated
        // as typed input.
        const TSetupGuard guard(this);
        memo->setPlainText(ShownMemoText(macro->TextMacro()));
    }
    return true;
}
