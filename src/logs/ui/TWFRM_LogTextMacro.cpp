#include "logs/ui/TWFRM_LogTextMacro.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexMemo.h"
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

constexpr TLogPageControl Rows[] = {
    {.Name = u"GBArt", .Kind = TLogPageControlKind::GroupBox, .Caption = 1071, .Top = 4, .Height = 70},
    {.Name = u"RBKlar",
     .Kind = TLogPageControlKind::RadioButton,
     .Caption = 1160,
     .Ident = TMacro::PropTextType,
     .ChangeCode = 203,
     .Value = int(TWB_WhatText::Klartext),
     .Help = 1,
     .Parent = u"GBArt",
     .Left = 10,
     .Top = 22,
     .Width = 126},
    {.Name = u"RBCode",
     .Kind = TLogPageControlKind::RadioButton,
     .Caption = 1161,
     .Ident = TMacro::PropTextType,
     .ChangeCode = 203,
     .Value = int(TWB_WhatText::SEP),
     .Parent = u"GBArt",
     .Left = 144,
     .Top = 22,
     .Width = 126},
    {.Name = u"RBDIN",
     .Kind = TLogPageControlKind::RadioButton,
     .Caption = 1162,
     .Ident = TMacro::PropTextType,
     .ChangeCode = 203,
     .Value = int(TWB_WhatText::DIN),
     .Parent = u"GBArt",
     .Left = 10,
     .Top = 44,
     .Width = 126},
    {.Name = u"RBUser",
     .Kind = TLogPageControlKind::RadioButton,
     .Caption = 1163,
     .Ident = TMacro::PropTextType,
     .ChangeCode = 203,
     .Value = int(TWB_WhatText::UserDef),
     .Parent = u"GBArt",
     .Left = 144,
     .Top = 44,
     .Width = 126},
    {.Name = u"TextMemo",
     .Kind = TLogPageControlKind::Memo,
     .Ident = TMacro::PropTextMacro,
     .ChangeCode = 203,
     .Top = 80,
     .Height = 96},
    // The memo stores what the editor gives back.
    {.Name = u"BTCreate",
     .Kind = TLogPageControlKind::Button,
     .Caption = 3138,
     .Suffix = u"...",
     .Ident = TMacro::PropTextMacro,
     .Left = 168,
     .Top = 182,
     .Width = 120,
     .Height = 25},
    {.Name = u"CBUseBS",
     .Kind = TLogPageControlKind::CheckBox,
     .Ident = TMacro::PropIgnoreBackSlashInDBFields,
     .ChangeCode = 203,
     .Value = 1,
     .Help = 1,
     .Top = 214,
     .Width = 20},
    {.Name = u"LBUseBS",
     .Kind = TLogPageControlKind::Label,
     .Caption = 2653,
     .Left = 30,
     .Top = 214,
     .Width = 258},
    {.Name = u"CBIgnoreUnkown",
     .Kind = TLogPageControlKind::CheckBox,
     .Ident = TMacro::PropIgnoreUnknownFields,
     .ChangeCode = 203,
     .Top = 236,
     .Width = 20},
    {.Name = u"LBIgnoreUnkown",
     .Kind = TLogPageControlKind::Label,
     .Caption = 4061,
     .Left = 30,
     .Top = 236,
     .Width = 258},
    {.Name = u"CBReduce",
     .Kind = TLogPageControlKind::CheckBox,
     .Ident = TMacro::PropReduce,
     .ChangeCode = 203,
     .Top = 258,
     .Width = 20},
    {.Name = u"LBReduce",
     .Kind = TLogPageControlKind::Label,
     .Caption = 1080,
     .Left = 30,
     .Top = 258,
     .Width = 258},
};

// The labels that toggle the check box beside them.
constexpr const char16_t* LabelBoxes[][2] = {
    {u"LBUseBS", u"CBUseBS"},
    {u"LBIgnoreUnkown", u"CBIgnoreUnkown"},
    {u"LBReduce", u"CBReduce"},
};

} // namespace TWFRMLogTextMacroDetail

const char16_t TWFRM_LogTextMacro::HelpMacro[] = u"$DEPTH$ $STRAT$ $[,]PETRO$";

std::span<const TLogPageControl> TWFRM_LogTextMacro::Controls()
{
    using namespace TWFRMLogTextMacroDetail;
    return Rows;
}

TWFRM_LogTextMacro::TWFRM_LogTextMacro(QWidget* owner)
    : TWFRM_LogControlPage(owner, TWFRMLogTextMacroDetail::Rows, 296, 284)
{
    using namespace TWFRMLogTextMacroDetail;
    for (const auto& pair : LabelBoxes) {
        QWidget* label = Control(QString::fromUtf16(pair[0]));
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
        // The box says what it does through its label.
        Control(QString::fromUtf16(pair[1]))->setToolTip(CaptionText(*RowOf(QString::fromUtf16(pair[0]))));
    }
    Control(u"TextMemo"_s)->installEventFilter(this);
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

bool TWFRM_LogTextMacro::MacroFieldsClosed(const QString& macro)
{
    using namespace TWFRMLogTextMacroDetail;
    return macro.count(u'$') % 2 == 0;
}

QString TWFRM_LogTextMacro::MemoTextOf(const QString& macro)
{
    using namespace TWFRMLogTextMacroDetail;
    QString text = macro;
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

QString TWFRM_LogTextMacro::MacroOf(const QString& memoText)
{
    using namespace TWFRMLogTextMacroDetail;
    qsizetype end = memoText.size();
    while (end > 0 && memoText.at(end - 1).isSpace())
        --end;
    QString macro = memoText.left(end);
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
    for (TW_Borlex* parent = FPropBorlex->ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (auto* column = dynamic_cast<TWClass_DrawLog*>(parent))
            return column;
    return nullptr;
}

bool TWFRM_LogTextMacro::FillControl(const TLogPageControl& row, TW_Borlex& object)
{
    using namespace TWFRMLogTextMacroDetail;
    if (row.Kind != TLogPageControlKind::Memo)
        return false;
    ControlAs<TBorlexMemo>(QString::fromUtf16(row.Name))
        ->setPlainText(MemoTextOf(static_cast<const TMacro&>(object).TextMacro()));
    return true;
}

TWFRM_LogControlPage::TWriteResult TWFRM_LogTextMacro::WriteControl(const TLogPageControl& row,
                                                                    TW_Borlex& object)
{
    using namespace TWFRMLogTextMacroDetail;
    auto& macro = static_cast<TMacro&>(object);
    if (row.Kind == TLogPageControlKind::Button) {
        BuildMacro();
        return TWriteResult::Unchanged;
    }
    if (row.Kind != TLogPageControlKind::Memo)
        return TWriteResult::Generic;
    const QString text = MacroOf(ControlAs<TBorlexMemo>(QString::fromUtf16(row.Name))->toPlainText());
    // A field name still open is not stored; leaving the memo so refuses it.
    if (!MacroFieldsClosed(text) || text == macro.TextMacro())
        return TWriteResult::Unchanged;
    macro.SetTextMacro(text);
    return TWriteResult::Written;
}

void TWFRM_LogTextMacro::AfterWrite(const TLogPageControl& row)
{
    using namespace TWFRMLogTextMacroDetail;
    auto* macro = static_cast<TMacro*>(EditedObject());
    if (row.Kind != TLogPageControlKind::RadioButton || macro->TextType() == TWB_WhatText::UserDef)
        return;
    // The column's default of the chosen kind; the user's macro keeps the last text to go on with.
    const TWClass_DrawLog* column = Column();
    macro->SetTextMacro(column ? column->GetDefaultTextMacro() : QString());
    if (const TLogPageControl* memo = RowOf(u"TextMemo"_s))
        FillRow(*memo);
}

void TWFRM_LogTextMacro::UpdateEnabling()
{
    using namespace TWFRMLogTextMacroDetail;
    const auto* macro = static_cast<const TMacro*>(EditedObject());
    if (HelpMode())
        return;
    const bool user = macro && macro->TextType() == TWB_WhatText::UserDef;
    Control(u"TextMemo"_s)->setEnabled(user);
    Control(u"BTCreate"_s)->setEnabled(user);
}

void TWFRM_LogTextMacro::FillHelpValues()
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
    QString macro = MacroOf(memo->toPlainText());
    const QWidget* button = Control(u"BTCreate"_s);
    const QPoint at = button->mapToGlobal(button->rect().center());
    if (!EditMacroTextCaption(FPropBorlex, TMacro::PropTextMacro, LocalizedString(TextMacroCaption), at,
                              macro, tedmt_makro, LocalizedString(TextMacroFields)))
        return;
    // The memo stores what it shows.
    memo->setPlainText(MemoTextOf(macro));
    if (!MacroFieldsClosed(MacroOf(memo->toPlainText())))
        RefuseOpenMacro();
}

void TWFRM_LogTextMacro::RefuseOpenMacro()
{
    using namespace TWFRMLogTextMacroDetail;
    const QWidget* memo = Control(u"TextMemo"_s);
    const QPoint at = memo->mapToGlobal(QPoint(0, memo->height()));
    MessageBoxTextAt(LocalizedString(TextOpenField), LocalizedString(TextInputControl), mtError, at.x(),
                     at.y());
    if (const TLogPageControl* row = RowOf(u"TextMemo"_s))
        FillRow(*row);
}

bool TWFRM_LogTextMacro::eventFilter(QObject* watched, QEvent* event)
{
    using namespace TWFRMLogTextMacroDetail;
    // Another window or a pop-up taking the focus for a while leaves the text as typed.
    const auto leaves = [event] {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    };
    if (event->type() == QEvent::FocusOut && watched == Control(u"TextMemo"_s) && !InSetup() && !HelpMode() &&
        EditedObject() && leaves()) {
        const auto* memo = static_cast<const TBorlexMemo*>(watched);
        if (!MacroFieldsClosed(MacroOf(memo->toPlainText())))
            RefuseOpenMacro();
    }
    if (event->type() == QEvent::MouseButtonRelease)
        for (const auto& pair : LabelBoxes)
            if (watched == Control(QString::fromUtf16(pair[0]))) {
                auto* box = ControlAs<QCheckBox>(QString::fromUtf16(pair[1]));
                if (box->isEnabled())
                    box->click();
                return true;
            }
    return TWFRM_LogControlPage::eventFilter(watched, event);
}
