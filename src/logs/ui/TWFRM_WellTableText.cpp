/*
 * Edits one TWClass_WellTableText through controls that the base page builds from a constant
 * table. Most rows are bound straight to a property of the text, while the two text type radios
 * and the macro button are handled by name or value in ControlChanged. Opening the page with a
 * standard text and switching back to the standard type both go through ShowDefaultMacro, which
 * lets the drawn column write its macro into the text before the memo shows it. RefreshStates
 * derives what can be edited from the stored text type and table type.
 */
#include "logs/ui/TWFRM_WellTableText.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexMemo.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/params/TW_WellTableText.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace TWFRMWellTableTextDetail {

using TText = TWClass_WellTableText;

// Stored text types. The code below tests only for TextTypeUser, so a stored value other than 1 is
// treated as a standard text.
constexpr uint8_t TextTypeDefault = 0;
constexpr uint8_t TextTypeUser = 1;
// Compared with TabType() in RefreshStates; a text of this table offers no choice of where its
// leaders start.
constexpr int32_t FilterTable = 8;
constexpr uint16_t TextMacroCaption = 1941;

// Rows with a Group are placed relative to that group: RBAAuto has Top 22 although GBAlign starts
// at 162. GBAlign ends at 162 + 48 = 210, within the 216 given to the constructor, so a taller
// group needs a larger page as well. The alignment radios store 0, 2 and 1 from left to right; the
// value does not follow the position.
constexpr TPageControl Rows[] = {
    {.Name = "GBArt", .Kind = pck_Group, .Left = 8, .Top = 6, .Width = 284, .Height = 150, .Caption = 1071},
    {.Name = "CBDrawText",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 22,
     .Width = 260,
     .Height = 19,
     .Caption = 1129,
     .Form = pcf_Colon,
     .Property = TText::PropDrawText,
     .Code = 203,
     .Group = "GBArt",
     .Help = "1"},
    {.Name = "RBDefault",
     .Kind = pck_Radio,
     .Left = 8,
     .Top = 44,
     .Width = 120,
     .Height = 19,
     .Caption = 3238,
     .Property = TText::PropTextType,
     .Code = 203,
     .Group = "GBArt",
     .Value = TextTypeDefault,
     .Custom = true,
     .Help = "1"},
    {.Name = "RBUser",
     .Kind = pck_Radio,
     .Left = 136,
     .Top = 44,
     .Width = 120,
     .Height = 19,
     .Caption = 1163,
     .Property = TText::PropTextType,
     .Code = 203,
     .Group = "GBArt",
     .Value = TextTypeUser,
     .Custom = true},
    {.Name = "TextMemo",
     .Kind = pck_Memo,
     .Left = 8,
     .Top = 66,
     .Width = 268,
     .Height = 50,
     .Property = TText::PropTextMacro,
     .Code = 203,
     .Group = "GBArt",
     .Help = "$MACRO$",
     .HelpOff = true},
    {.Name = "BTCreate",
     .Kind = pck_Button,
     .Left = 8,
     .Top = 120,
     .Width = 100,
     .Height = 24,
     .Caption = 3138,
     .Form = pcf_Dots,
     .Group = "GBArt",
     .Custom = true},
    {.Name = "GBAlign",
     .Kind = pck_Group,
     .Left = 8,
     .Top = 162,
     .Width = 284,
     .Height = 48,
     .Caption = 1138},
    {.Name = "RBAAuto",
     .Kind = pck_Radio,
     .Left = 8,
     .Top = 22,
     .Width = 88,
     .Height = 19,
     .Caption = 1139,
     .Property = TText::PropTickAlign,
     .Code = 203,
     .Group = "GBAlign",
     .Value = 0,
     .Help = "1"},
    {.Name = "RBARand",
     .Kind = pck_Radio,
     .Left = 98,
     .Top = 22,
     .Width = 88,
     .Height = 19,
     .Caption = 1140,
     .Property = TText::PropTickAlign,
     .Code = 203,
     .Group = "GBAlign",
     .Value = 2},
    {.Name = "RBAMitte",
     .Kind = pck_Radio,
     .Left = 188,
     .Top = 22,
     .Width = 88,
     .Height = 19,
     .Caption = 1141,
     .Property = TText::PropTickAlign,
     .Code = 203,
     .Group = "GBAlign",
     .Value = 1},
};

} // namespace TWFRMWellTableTextDetail

// The returned view stays valid because Rows has static storage.
std::span<const TPageControl> TWFRM_WellTableText::Table()
{
    return TWFRMWellTableTextDetail::Rows;
}

TWFRM_WellTableText::TWFRM_WellTableText(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWellTableTextDetail::Rows, 300, 216)
{
}

const TWClass_DrawWell* TWFRM_WellTableText::Column() const
{
    // Null when the page has no element or one of another class, so callers test the result.
    return dynamic_cast<const TWClass_DrawWell*>(Element());
}

void TWFRM_WellTableText::ShowDefaultMacro()
{
    auto* text = dynamic_cast<TWFRMWellTableTextDetail::TText*>(EditedObject());
    if (!text)
        return;
    // Changes the edited text itself, not only the display. Without a column the stored macro is
    // kept and shown.
    if (const TWClass_DrawWell* column = Column())
        column->SetDefaultTextMacro(*text);
    // Held until the memo is filled, so that this text is not taken for input by the user.
    const TSetupGuard guard(this);
    ControlAs<TBorlexMemo>("TextMemo")->setPlainText(ShownMemoText(text->TextMacro()));
}

void TWFRM_WellTableText::SetupPage()
{
    const auto* text = dynamic_cast<const TWFRMWellTableTextDetail::TText*>(EditedObject());
    if (!text)
        return;
    ControlAs<QRadioButton>(text->TextType() == TWFRMWellTableTextDetail::TextTypeUser ? "RBUser"
                                                                                       : "RBDefault")
        ->setChecked(true);
    // A standard text shows what the object writes for it; without a column it stays as stored.
    if (text->TextType() != TWFRMWellTableTextDetail::TextTypeUser && Column())
        ShowDefaultMacro();
}

void TWFRM_WellTableText::RefreshStates()
{
    // Without an edited text the memo, the button and the alignment are all disabled.
    const auto* text = dynamic_cast<const TWFRMWellTableTextDetail::TText*>(EditedObject());
    const bool user = text && text->TextType() == TWFRMWellTableTextDetail::TextTypeUser;
    Control(u"TextMemo"_s)->setEnabled(user);
    Control(u"BTCreate"_s)->setEnabled(user);
    // The leaders of filter texts always start at the filter.
    const bool align = text && text->TabType() != TWFRMWellTableTextDetail::FilterTable;
    for (const char* name : {"GBAlign", "RBAAuto", "RBARand", "RBAMitte"})
        Control(QString::fromLatin1(name))->setEnabled(align);
}

bool TWFRM_WellTableText::ControlChanged(const TPageControl& row)
{
    auto* text = dynamic_cast<TWFRMWellTableTextDetail::TText*>(EditedObject());
    if (!text)
        return false;
    const QLatin1StringView name(row.Name);
    if (name == u"BTCreate"_s) {
        // The memo is touched only when EditMacroText returns true. The result is false in both
        // cases, because storing the macro is left to the memo.
        QString macro = text->TextMacro();
        if (EditMacroText(text, TWFRMWellTableTextDetail::TText::PropTextMacro,
                          LocalizedString(TWFRMWellTableTextDetail::TextMacroCaption), GetCenterPos(), macro,
                          tedmt_makro))
            // The memo stores and reports what the editor gave.
            ControlAs<TBorlexMemo>("TextMemo")->setPlainText(ShownMemoText(macro));
        return false;
    }
    // A row other than BTCreate is taken for a text type radio here. A further custom row needs
    // its own branch above, or its Value would be stored as the text type.
    const auto type = static_cast<uint8_t>(row.Value);
    if (type == text->TextType())
        return false;
    text->SetTextType(type);
    // Going back to standard replaces the macro at once. Going to user writes none here, so
    // editing starts from the macro the text holds.
    if (type != TWFRMWellTableTextDetail::TextTypeUser)
        ShowDefaultMacro();
    return true;
}
