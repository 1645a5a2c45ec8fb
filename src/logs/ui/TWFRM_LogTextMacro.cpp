/*
 * Edits a text macro and the options for evaluating it. Choosing a kind other than the user's own
 * replaces the stored macro with the column's default and shows it in the memo. Typed text passes
 * through MacroOf and is stored as soon as its "$" signs pair up; text from the macro editor is
 * put into the memo and takes the same path. If the memo is left with an open field name, a
 * message appears and the stored macro comes back.
 */
#include "logs/ui/TWFRM_LogTextMacro.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexMemo.h"
#include "gui/TLabelToggle.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_LogTextMacro.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace TWFRMLogTextMacroDetail {

using TMacro = TWClass_LogTextMacro;

constexpr uint16_t TextMacroCaption = 1142;
constexpr uint16_t TextMacroFields = 1941;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextOpenField = 10892;

// CBUseBS is inverted: ticked means that PropIgnoreBackSlashInDBFields is off. The three option
// boxes have no caption of their own, so their text stands in the label rows that LabelBoxes pairs
// with them. The memo and the button share one property, but only the memo branch of
// ControlChanged stores it.
constexpr TPageControl Rows[] = {
    {.Name = "GBArt", .Kind = pck_Group, .Left = 8, .Top = 4, .Width = 280, .Height = 70, .Caption = 1071},
    {.Name = "RBKlar",
     .Kind = pck_Radio,
     .Left = 10,
     .Top = 22,
     .Width = 126,
     .Height = 19,
     .Caption = 1160,
     .Property = TMacro::PropTextType,
     .Code = 203,
     .Group = "GBArt",
     .Value = int(TWB_WhatText::Klartext),
     .Help = "1"},
    {.Name = "RBCode",
     .Kind = pck_Radio,
     .Left = 144,
     .Top = 22,
     .Width = 126,
     .Height = 19,
     .Caption = 1161,
     .Property = TMacro::PropTextType,
     .Code = 203,
     .Group = "GBArt",
     .Value = int(TWB_WhatText::SEP),
     .Help = "0"},
    {.Name = "RBDIN",
     .Kind = pck_Radio,
     .Left = 10,
     .Top = 44,
     .Width = 126,
     .Height = 19,
     .Caption = 1162,
     .Property = TMacro::PropTextType,
     .Code = 203,
     .Group = "GBArt",
     .Value = int(TWB_WhatText::DIN),
     .Help = "0"},
    {.Name = "RBUser",
     .Kind = pck_Radio,
     .Left = 144,
     .Top = 44,
     .Width = 126,
     .Height = 19,
     .Caption = 1163,
     .Property = TMacro::PropTextType,
     .Code = 203,
     .Group = "GBArt",
     .Value = int(TWB_WhatText::UserDef),
     .Help = "0"},
    {.Name = "TextMemo",
     .Kind = pck_Memo,
     .Left = 8,
     .Top = 80,
     .Width = 280,
     .Height = 96,
     .Property = TMacro::PropTextMacro,
     .Code = 203,
     .Custom = true},
    // The memo stores what the editor gives back.
    {.Name = "BTCreate",
     .Kind = pck_Button,
     .Left = 168,
     .Top = 182,
     .Width = 120,
     .Height = 25,
     .Caption = 3138,
     .Suffix = "...",
     .Property = TMacro::PropTextMacro,
     .Custom = true},
    {.Name = "CBUseBS",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 214,
     .Width = 20,
     .Height = 19,
     .Property = TMacro::PropIgnoreBackSlashInDBFields,
     .Code = 203,
     .Inverted = true,
     .Help = "1"},
    {.Name = "LBUseBS",
     .Kind = pck_Label,
     .Left = 30,
     .Top = 214,
     .Width = 258,
     .Height = 19,
     .Caption = 2653},
    {.Name = "CBIgnoreUnkown",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 236,
     .Width = 20,
     .Height = 19,
     .Property = TMacro::PropIgnoreUnknownFields,
     .Code = 203,
     .Help = "0"},
    {.Name = "LBIgnoreUnkown",
     .Kind = pck_Label,
     .Left = 30,
     .Top = 236,
     .Width = 258,
     .Height = 19,
     .Caption = 4061},
    {.Name = "CBReduce",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 258,
     .Width = 20,
     .Height = 19,
     .Property = TMacro::PropReduce,
     .Code = 203,
     .Help = "0"},
    {.Name = "LBReduce",
     .Kind = pck_Label,
     .Left = 30,
     .Top = 258,
     .Width = 258,
     .Height = 19,
     .Caption = 1080},
};

// The labels that toggle the check box beside them.
constexpr const char* LabelBoxes[][2] = {
    {"LBUseBS", "CBUseBS"},
    {"LBIgnoreUnkown", "CBIgnoreUnkown"},
    {"LBReduce", "CBReduce"},
};

} // namespace TWFRMLogTextMacroDetail

// Has six "$" signs around three fields, so it passes MacroFieldsClosed.
const char16_t TWFRM_LogTextMacro::HelpMacro[] = u"$DEPTH$ $STRAT$ $[,]PETRO$";

std::span<const TPageControl> TWFRM_LogTextMacro::Controls()
{
    using namespace TWFRMLogTextMacroDetail;
    return Rows;
}

TWFRM_LogTextMacro::TWFRM_LogTextMacro(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMLogTextMacroDetail::Rows, 296, 284)
{
    using namespace TWFRMLogTextMacroDetail;
    for (const auto& pair : LabelBoxes) {
        auto* label = ControlAs<QWidget>(pair[0]);
        label->installEventFilter(new TLabelToggle(label, ControlAs<QCheckBox>(pair[1])));
        label->setCursor(Qt::PointingHandCursor);
        // The box says what it does through its label.
        ControlAs<QWidget>(pair[1])->setToolTip(PageControlCaption(*Row(QString::fromLatin1(pair[0]))));
    }
    // The filter lets the page see when the memo loses the focus, which is when an open field name
    // is refused.
    Control(u"TextMemo"_s)->installEventFilter(this);
    ControlAs<TBorlexMemo>(u"TextMemo"_s)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (const TBorlexImageList* images = GlyphImages())
        ControlAs<QPushButton>(u"BTCreate"_s)->setIcon(images->Icon(int(GlyphI_TextEditor)));
    // Tab leaves the memo: a macro has no tabs.
    ControlAs<TBorlexMemo>(u"TextMemo"_s)->SetWantTab(false);
}

TW_Borlex* TWFRM_LogTextMacro::EditedObject() const
{
    using namespace TWFRMLogTextMacroDetail;
    return dynamic_cast<TMacro*>(FPropBorlex);
}

// Only the number of "$" signs counts: "$DEPTH$" has two and is closed, "$DEPTH$ $STR" has three
// and is open. A text without any, even an empty one, is closed and can be stored.
bool TWFRM_LogTextMacro::MacroFieldsClosed(const QString& macro)
{
    using namespace TWFRMLogTextMacroDetail;
    return macro.count(u'$') % 2 == 0;
}

QString TWFRM_LogTextMacro::MemoTextOf(const QString& macro)
{
    using namespace TWFRMLogTextMacroDetail;
    QString text = macro;
    // The pair must go first. Otherwise the next step would turn "A\r\nB" into two line breaks and
    // show an empty line between A and B.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

QString TWFRM_LogTextMacro::MacroOf(const QString& memoText)
{
    using namespace TWFRMLogTextMacroDetail;
    qsizetype end = memoText.size();
    // Line breaks count as space too, so "A \n\n" becomes "A" and a text of blanks alone becomes
    // empty. Leading blanks stay.
    while (end > 0 && memoText.at(end - 1).isSpace())
        --end;
    QString macro = memoText.left(end);
    // Again the pair goes before the single line feed, or one break would be stored as two
    // carriage returns.
    macro.replace(u"\r\n"_s, u"\r"_s);
    macro.replace(u'\n', u'\r');
    // The memo's own separators of lines and paragraphs.
    macro.replace(QChar(0x2028), u'\r');
    macro.replace(QChar(0x2029), u'\r');
    return macro;
}

TWClass_DrawLog* TWFRM_LogTextMacro::Column() const
{
    using namespace TWFRMLogTextMacroDetail;
    if (!FPropBorlex)
        return nullptr;
    if (auto* column = dynamic_cast<TWClass_DrawLog*>(FPropBorlex->GetFrameInfoHandler()))
        return column;
    // The search starts at the parent and stops at the nearest column. Without an object or a
    // column above it the result is null, which AfterWrite has to handle.
    for (TW_Borlex* parent = FPropBorlex->ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (auto* column = dynamic_cast<TWClass_DrawLog*>(parent))
            return column;
    return nullptr;
}

void TWFRM_LogTextMacro::FillMemo()
{
    using namespace TWFRMLogTextMacroDetail;
    const auto* macro = static_cast<const TMacro*>(EditedObject());
    if (!macro)
        return;
    // Marks the fill as the page's own work, not as input. BuildMacro sets the memo without this
    // guard because its text is meant to be stored.
    const TSetupGuard guard(this);
    ControlAs<TBorlexMemo>(u"TextMemo"_s)->setPlainText(MemoTextOf(macro->TextMacro()));
}

void TWFRM_LogTextMacro::SetupPage()
{
    using namespace TWFRMLogTextMacroDetail;
    FillMemo();
}

bool TWFRM_LogTextMacro::ControlChanged(const TPageControl& row)
{
    using namespace TWFRMLogTextMacroDetail;
    auto* macro = static_cast<TMacro*>(EditedObject());
    if (!macro)
        return false;
    // The button itself reports nothing stored; a macro built in the editor reaches the object
    // through the memo's own change.
    if (row.Kind == pck_Button) {
        BuildMacro();
        return false;
    }
    if (row.Kind != pck_Memo)
        return false;
    // The comparison uses the converted text, so blanks typed at the end of a stored "A" change
    // nothing. While "$DEP" is being typed the object keeps its former macro, and the closing "$"
    // lets the new one through.
    const QString text = MacroOf(ControlAs<TBorlexMemo>(row.Name)->toPlainText());
    // A field name still open is not stored; leaving the memo so refuses it.
    if (!MacroFieldsClosed(text) || text == macro->TextMacro())
        return false;
    macro->SetTextMacro(text);
    return true;
}

void TWFRM_LogTextMacro::AfterWrite(const TPageControl& row)
{
    using namespace TWFRMLogTextMacroDetail;
    // The new kind must already be in the object at this point, since TextType() decides whether
    // the macro is replaced.
    auto* macro = static_cast<TMacro*>(EditedObject());
    if (row.Kind != pck_Radio || macro->TextType() == TWB_WhatText::UserDef)
        return;
    // The column's default of the chosen kind; the user's macro keeps the last text to go on with.
    const TWClass_DrawLog* column = Column();
    // Without a column the macro is emptied. FillMemo follows so that the memo shows what is now
    // stored.
    macro->SetTextMacro(column ? column->GetDefaultTextMacro() : QString());
    FillMemo();
}

void TWFRM_LogTextMacro::RefreshStates()
{
    using namespace TWFRMLogTextMacroDetail;
    const auto* macro = static_cast<const TMacro*>(EditedObject());
    // In help mode ShowHelpValues has disabled the memo and the button, and this return keeps them
    // so.
    if (HelpMode())
        return;
    // Without an edited object both controls are disabled as well.
    const bool user = macro && macro->TextType() == TWB_WhatText::UserDef;
    Control(u"TextMemo"_s)->setEnabled(user);
    Control(u"BTCreate"_s)->setEnabled(user);
}

void TWFRM_LogTextMacro::ShowHelpValues()
{
    using namespace TWFRMLogTextMacroDetail;
    auto* memo = ControlAs<TBorlexMemo>(u"TextMemo"_s);
    memo->setPlainText(QString::fromUtf16(HelpMacro));
    memo->setEnabled(false);
    Control(u"BTCreate"_s)->setEnabled(false);
}

void TWFRM_LogTextMacro::BuildMacro()
{
    using namespace TWFRMLogTextMacroDetail;
    auto* memo = ControlAs<TBorlexMemo>(u"TextMemo"_s);
    // The editor starts from what the memo shows, which can differ from the stored macro, and
    // writes its result into this same variable. If it is cancelled, the memo stays untouched.
    QString macro = MacroOf(memo->toPlainText());
    const QWidget* button = Control(u"BTCreate"_s);
    const QPoint at = button->mapToGlobal(button->rect().center());
    if (!EditMacroTextCaption(FPropBorlex, TMacro::PropTextMacro, LocalizedString(TextMacroCaption), at,
                              macro, tedmt_makro, LocalizedString(TextMacroFields)))
        return;
    // The memo stores what it shows.
    memo->setPlainText(MemoTextOf(macro));
    // ControlChanged doesn't store an open macro, so the memo would now show a text the object
    // lacks; the refusal brings the two together again.
    if (!MacroFieldsClosed(MacroOf(memo->toPlainText())))
        RefuseOpenMacro();
}

void TWFRM_LogTextMacro::RefuseOpenMacro()
{
    using namespace TWFRMLogTextMacroDetail;
    const QWidget* memo = Control(u"TextMemo"_s);
    // The message is placed at the lower left corner of the memo, in screen coordinates.
    const QPoint at = memo->mapToGlobal(QPoint(0, memo->height()));
    MessageBoxTextAt(LocalizedString(TextOpenField), LocalizedString(TextInputControl), mtError, at.x(),
                     at.y());
    // What was typed since the last stored state is lost here.
    FillMemo();
}

bool TWFRM_LogTextMacro::eventFilter(QObject* watched, QEvent* event)
{
    using namespace TWFRMLogTextMacroDetail;
    // Another window or a pop-up taking the focus for a while leaves the text as typed.
    const auto leaves = [event] {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    };
    // The event type is tested first because leaves() casts to QFocusEvent, which is valid only
    // for focus events. During setup, in help mode or without an edited object there is no input
    // to refuse.
    if (event->type() == QEvent::FocusOut && watched == Control(u"TextMemo"_s) && !InSetup() && !HelpMode() &&
        EditedObject() && leaves()) {
        const auto* memo = static_cast<const TBorlexMemo*>(watched);
        if (!MacroFieldsClosed(MacroOf(memo->toPlainText())))
            RefuseOpenMacro();
    }
    // The event is passed on even after a refusal, so the memo still handles its loss of focus.
    return TWFRM_WellSamplePage::eventFilter(watched, event);
}
