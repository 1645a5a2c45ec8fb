#pragma once

#include "automation/links/TW_WLConditionLink.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/portal/TBorlexNetUtils.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TW3PropertyBinders.h"
#include "gui/TW3PropertyFrame.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// Shared by the link and portal-service pages: a labelled row of the page, the macro editor run
// for one property of the page's object, and edits that open their editor when entered.

// The label (with its colon) at the place and the button edit below it.
inline TBorlexButtonEdit* AddPortalButtonEdit(QWidget* panel, const QString& name, uint16_t caption, int left,
                                              int top, int width)
{
    TBorlexLabel::Place(panel, QStringLiteral("lbl_") + name, LocalizedStringColon(caption), left, top);
    auto* edit = new TBorlexButtonEdit(panel);
    edit->setObjectName(QStringLiteral("ed_") + name);
    edit->setGeometry(left, top + 18, width, 21);
    edit->SetButtonGlyph(btglyph_3Dots);
    return edit;
}

// The label (with its colon) at the place and the edit below it.
inline TBorlexEdit* AddPortalEdit(QWidget* panel, const QString& name, uint16_t caption, int left, int top, int width)
{
    TBorlexLabel::Place(panel, QStringLiteral("lbl_") + name, LocalizedStringColon(caption), left, top);
    auto* edit = new TBorlexEdit(panel);
    edit->setObjectName(QStringLiteral("ed_") + name);
    edit->setGeometry(left, top + 18, width, 21);
    return edit;
}

// One button per caption, below each other from the place, in a group whose ids are the buttons'
// places (from 0); each button carries the property ident.
template <size_t N>
QButtonGroup* AddPortalRadioButtons(QWidget* parent, QObject* owner, const QString& name,
                                    const std::array<uint16_t, N>& captions, int left, int top, int width,
                                    uint8_t ident, std::array<TBorlexRadioButton*, N>& buttons)
{
    auto* group = new QButtonGroup(owner);
    for (size_t i = 0; i < N; ++i) {
        auto* button = new TBorlexRadioButton(parent);
        button->setObjectName(QStringLiteral("rb_") + name + QString::number(i));
        button->setText(LocalizedString(captions[i]));
        button->setGeometry(left, top + int(i) * 22, width, 19);
        TW3PropertyFrame::SetControlIdent(button, ident);
        group->addButton(button, int(i));
        buttons[i] = button;
    }
    return group;
}

// The macro editor for the property ident of the page's object, placed at the page's centre; the
// keyboard focus goes back to the property tree afterwards. An empty fieldsLabel keeps the
// editor's own caption of its field list. True with the edited text on OK.
inline bool EditPortalMacro(TW3PropertyFrame& frame, uint8_t ident, const QString& caption,
                            const QString& fieldsLabel, QString& macro,
                            TEditMacroType macroType = tedmt_makro)
{
    TW_Borlex* object = frame.GetPropertyClassObject();
    if (!object || frame.InSetup())
        return false;
    const bool confirmed = fieldsLabel.isEmpty()
                               ? EditMacroText(object, ident, caption, frame.GetCenterPos(), macro, macroType)
                               : EditMacroTextCaption(object, ident, caption, frame.GetCenterPos(), macro,
                                                      macroType, fieldsLabel);
    frame.SetFocusToTreeView();
    return confirmed;
}

// Runs the action when the user enters the control by the keyboard or the mouse (not when its
// window is only activated again, so that the editor does not reopen after it closed).
class TPortalEnterFilter : public QObject
{
public:
    TPortalEnterFilter(QObject* parent, std::function<void()> action) : QObject(parent), FAction(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
                QMetaObject::invokeMethod(this, [this] { FAction(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FAction;
};

inline void OpenOnEnter(QWidget* control, std::function<void()> action)
{
    control->installEventFilter(new TPortalEnterFilter(control, std::move(action)));
}

// A folder or file field of a service page: it shows the path in full and stores it with the
// program-data macro; its hint shows the stored form. Every change (typed or chosen) is stored
// and reported with the change code.
inline void FillPortalPathEdit(QLineEdit* edit, const TW_Borlex& object, uint8_t ident)
{
    edit->setText(object.GetPVPathString(ident));
    edit->setToolTip(object.GetPVString(ident));
}

inline void BindPortalPathEdit(TW3PropertyFrame* frame, QLineEdit* edit, uint8_t ident, uint16_t changeCode)
{
    TW3PropertyFrame::SetControlIdent(edit, ident);
    QObject::connect(edit, &QLineEdit::textChanged, frame, [frame, edit, ident, changeCode](const QString& text) {
        TW_Borlex* object = frame->GetPropertyClassObject();
        if (frame->InSetup() || !object)
            return;
        ApplicationRunGuarded([&] {
            object->SetPVPathString(ident, text.trimmed());
            edit->setToolTip(object->GetPVString(ident));
            frame->PropertyChange(changeCode);
        });
    });
}

// A labelled folder or file row of a service page: checked as the method says, bound as
// BindPortalPathEdit binds it; its button (with the hint) runs choose.
inline TBorlexButtonEdit* AddPortalPathEdit(TW3PropertyFrame* frame, const QString& name, uint16_t caption, int left,
                                            int top, int width, uint8_t ident, uint16_t changeCode,
                                            TSimpleCheckMethod check, const QString& hint,
                                            std::function<void()> choose)
{
    TBorlexButtonEdit* edit = AddPortalButtonEdit(frame->FindFramePanel(), name, caption, left, top, width);
    edit->Notify()->CheckMethod = check;
    edit->SetButtonHint(hint);
    BindPortalPathEdit(frame, edit, ident, changeCode);
    edit->OnButtonClick = [choose = std::move(choose)](QObject*) { choose(); };
    return edit;
}

// The upper rows of a conditional link's page: the name (trailing blanks go; the node shows it),
// the condition's label and type buttons, and the condition memo of the given height below them.
// The memo is written only through the macro editor, which entering it opens (editCondition).
struct TPortalConditionRows
{
    TBorlexEdit* Name = nullptr;
    QButtonGroup* Types = nullptr;
    TBorlexMemo* Condition = nullptr;
};

template <size_t N>
TPortalConditionRows AddPortalConditionRows(TW3PropertyFrame* frame,
                                            const std::array<uint16_t, N>& typeCaptions,
                                            std::array<TBorlexRadioButton*, N>& typeButtons, int memoHeight,
                                            std::function<void()> editCondition)
{
    using TLink = TWClass_WLConditionLink;
    constexpr uint16_t TextName = 2051;
    constexpr uint16_t TextCondition = 1948;
    QWidget* panel = frame->FindFramePanel();
    TPortalConditionRows rows;
    rows.Name = AddPortalEdit(panel, QStringLiteral("Name"), TextName, 8, 4, 304);
    BindText(frame, rows.Name, TLink::PropConditionLinkName, btr_TrimRight, 293,
             [frame] { frame->RefreshClassName(); });
    TBorlexLabel::Place(panel, QStringLiteral("lbl_Condition"), LocalizedStringColon(TextCondition), 8, 52);
    rows.Types = AddPortalRadioButtons(panel, frame, QStringLiteral("Condition"), typeCaptions, 8, 70, 304,
                                       TLink::PropConditionLinkType, typeButtons);
    rows.Condition = new TBorlexMemo(panel);
    rows.Condition->setObjectName(QStringLiteral("mem_Condition"));
    rows.Condition->setGeometry(8, 70 + int(N) * 22 + 2, 304, memoHeight);
    rows.Condition->setReadOnly(true);
    rows.Condition->setToolTip(LocalizedString(TextCondition));
    TW3PropertyFrame::SetControlIdent(rows.Condition, TLink::PropCondition);
    OpenOnEnter(rows.Condition,
                [editCondition = std::move(editCondition)] { ApplicationRunGuarded(editCondition); });
    return rows;
}

// The name row of a service page whose name is part of the portal's URLs: the labelled edit at the
// top, tied to the ident, and under it the explanation (with the encoded form) that shows while
// the name does not survive URL encoding; the validation image beside the edit says the same.
inline TBorlexEdit* AddPortalURLNameEdit(QWidget* panel, uint16_t caption, int left, int width, uint8_t ident,
                                         TBorlexLabel*& hintLabel)
{
    TBorlexEdit* edit = AddPortalEdit(panel, QStringLiteral("Name"), caption, left, 4, width - 24);
    TW3PropertyFrame::SetControlIdent(edit, ident);
    TBorlexLabel* hint = TBorlexLabel::Place(panel, QStringLiteral("lbl_NameHint"), QString(), left, 46);
    hint->setWordWrap(true);
    hint->setGeometry(left, 46, width, 48);
    hint->hide();
    edit->Notify()->OnRefreshValidationImage = [hint](QWidget*, const QString& text, int32_t& imageIndex,
                                                      QString& message) {
        TBorlexNetUtils::CheckURLEncodingText(text, imageIndex, message);
        hint->setText(message);
        hint->setVisible(!message.isEmpty());
    };
    hintLabel = hint;
    return edit;
}

// The open-file dialog with the filter of the text number, starting at the edit's file; a chosen
// file replaces the edit's text (and so is stored). The keyboard focus goes back to the tree.
inline void ChoosePortalFile(TW3PropertyFrame& frame, QLineEdit* edit, uint16_t filter)
{
    if (frame.InSetup() || !frame.GetPropertyClassObject())
        return;
    QString file = edit->text();
    if (ExecuteOpenFileDialog(LocalizedString(filter), file))
        edit->setText(file);
    frame.SetFocusToTreeView();
}

// The same with the folder dialog of the caption.
inline void ChoosePortalFolder(TW3PropertyFrame& frame, QLineEdit* edit, const QString& caption)
{
    if (frame.InSetup() || !frame.GetPropertyClassObject())
        return;
    QString folder = edit->text();
    if (SelectFolderDialog(caption, folder, QString(), true))
        edit->setText(folder);
    frame.SetFocusToTreeView();
}
