/*
 * Builds labelled controls for the XML template frames and moves values between them and the
 * frame's object. The placing functions create their widgets on the frame's panel at the height
 * the caller gives and tie them to a property number. The handlers connected here ignore signals
 * sent while the frame is in setup, so that filling a control does not count as an edit. The memo
 * and radio handlers ask the frame for its object at the moment of the change, store the value and
 * then report the change code, so whoever reacts to the code reads the new value.
 */
#include "export/ui/xml/XMLFrameControls.h"

#include "export/xml/TW_XMLTemplate.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TW3PropertyFrame.h"

#include <QButtonGroup>
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace XMLFrameControls {

constexpr uint16_t TextMacroLabel = 5935;

QString StoredMacroText(const QString& typed, bool joinLines)
{
    QString text = typed;
    text.remove(u'\r');
    if (joinLines)
        text.remove(u'\n');
    // Trimming comes last, so blank lines at either end go as well. Lines "a" and "b" typed with
    // CR LF between them and a space at the end are stored as "a", line feed, "b", or as "ab" with
    // joinLines.
    return text.trimmed();
}

TBorlexEdit* PlaceBoundEdit(TW3PropertyFrame* frame, const QString& name, const QString& caption,
                            uint8_t ident, TBindTrim trim, uint16_t changeCode, int y, TBindFollowUp followUp)
{
    QWidget* panel = frame->FindFramePanel();
    TBorlexLabel::Place(panel, u"LB"_s + name, caption, 8, y);
    auto* edit = new TBorlexEdit(panel);
    edit->setObjectName(u"Edit_"_s + name);
    edit->setGeometry(8, y + 18, FrameWidth - 16, 21);
    BindText(frame, edit, ident, trim, changeCode, std::move(followUp));
    return edit;
}

TBorlexEdit* PlaceBoundEdit(TW3PropertyFrame* frame, const QString& name, uint16_t textNumber, uint8_t ident,
                            TBindTrim trim, uint16_t changeCode, int y, TBindFollowUp followUp)
{
    return PlaceBoundEdit(frame, name, LocalizedStringColon(textNumber), ident, trim, changeCode, y,
                          std::move(followUp));
}

TBorlexMemo* PlaceMacroMemo(TW3PropertyFrame* frame, uint8_t ident, bool joinLines, int y, int height)
{
    QWidget* panel = frame->FindFramePanel();
    TBorlexLabel::Place(panel, u"LBMacro"_s, LocalizedStringColon(TextMacroLabel), 8, y);
    auto* memo = new TBorlexMemo(panel);
    memo->setObjectName(u"Memo1"_s);
    memo->setGeometry(8, y + 18, FrameWidth - 16, height);
    TW3PropertyFrame::SetControlIdent(memo, ident);
    QObject::connect(memo, &QPlainTextEdit::textChanged, frame, [frame, memo, ident, joinLines] {
        // Filling the memo fires textChanged too; without this test, showing an object would write
        // to it and report a change.
        if (frame->InSetup())
            return;
        ApplicationRunGuarded([frame, memo, ident, joinLines] {
            TW_Borlex* object = frame->GetPropertyClassObject();
            if (!object)
                return;
            const QString stored = StoredMacroText(memo->toPlainText(), joinLines);
            // Typing that does not alter the stored form, such as a space at the end, neither
            // writes nor reports.
            if (object->GetPVString(ident) == stored)
                return;
            object->SetPVString(ident, stored);
            frame->PropertyChange(ChangeTemplate);
        });
    });
    return memo;
}

TBorlexCBDropDownList* PlaceChoiceList(TW3PropertyFrame* frame, const QString& name, uint16_t textNumber,
                                       uint8_t ident, int y, std::function<void()> chosen)
{
    QWidget* panel = frame->FindFramePanel();
    TBorlexLabel::Place(panel, u"LB"_s + name, LocalizedStringColon(textNumber), 8, y);
    auto* list = new TBorlexCBDropDownList(panel);
    list->setObjectName(u"CB_"_s + name);
    list->setGeometry(8, y + 18, FrameWidth - 16, 22);
    TW3PropertyFrame::SetControlIdent(list, ident);
    QObject::connect(list, &QComboBox::currentIndexChanged, frame, [frame, chosen = std::move(chosen)] {
        // The index also changes when the list is cleared or filled, so filling has to happen
        // during the frame's setup. The function chosen is handed on without a test for empty.
        if (!frame->InSetup())
            ApplicationRunGuarded(chosen);
    });
    return list;
}

void PlaceBoundRadioPair(TW3PropertyFrame* frame, TBorlexRadioButton*& first, const QString& firstName,
                         uint16_t firstText, TBorlexRadioButton*& second, const QString& secondName,
                         uint16_t secondText, uint8_t ident, uint16_t changeCode, int y,
                         TBindFollowUp followUp, uint8_t firstValue)
{
    QWidget* panel = frame->FindFramePanel();
    first = new TBorlexRadioButton(panel);
    first->setObjectName(firstName);
    first->setText(LocalizedString(firstText));
    first->setGeometry(8, y, FrameWidth / 2 - 8, 21);
    second = new TBorlexRadioButton(panel);
    second->setObjectName(secondName);
    second->setText(LocalizedString(secondText));
    second->setGeometry(FrameWidth / 2, y, FrameWidth / 2 - 8, 21);
    // The group limits the mutual exclusion to these two buttons. Without it, all radio buttons on
    // the same panel would exclude each other, and a second pair there would clear the first.
    auto* group = new QButtonGroup(frame);
    group->addButton(first);
    group->addButton(second);
    TW3PropertyFrame::SetControlIdent(first, ident);
    TW3PropertyFrame::SetControlIdent(second, ident);
    TBorlexRadioButton* secondButton = second;
    const auto store = [frame, secondButton, ident, changeCode, followUp, firstValue](bool checked) {
        // One click toggles both buttons, one off and one on. Only the one that becomes checked
        // goes on, so the value is stored and reported once.
        if (frame->InSetup() || !checked)
            return;
        ApplicationRunGuarded([frame, secondButton, ident, changeCode, &followUp, firstValue] {
            TW_Borlex* object = frame->GetPropertyClassObject();
            if (!object)
                return;
            // firstValue has to be 0 or 1: with 0 the second button stores 1, with 1 it stores 0.
            object->SetPVByte(ident, secondButton->isChecked() ? uint8_t(1 - firstValue) : firstValue);
            // The follow-up runs between storing and reporting, so it sees the new value and its
            // own effects are in place when the change is reported.
            if (followUp)
                followUp();
            frame->PropertyChange(changeCode);
        });
    };
    QObject::connect(first, &QRadioButton::toggled, frame, store);
    QObject::connect(second, &QRadioButton::toggled, frame, store);
}

void RefreshTreeChildren(TW3PropertyFrame* frame)
{
    if (TW_Borlex* object = frame->GetPropertyClassObject())
        object->TreeViewUI_RefreshChildNodes(false);
}

void RefreshNodeImage(TW3PropertyFrame* frame)
{
    // The walk starts with the frame's object itself and ends at the nearest node; nodes further
    // up keep their image.
    for (TW_Borlex* up = frame->GetPropertyClassObject(); up; up = up->ParentBorlex())
        if (dynamic_cast<TWClass_XML_Node*>(up)) {
            up->TreeViewUI_RefreshImage();
            return;
        }
}

int IndexOfBracketContent(const QComboBox* combo, const QString& value, Qt::CaseSensitivity sensitivity)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QString line = combo->itemText(i);
        // Only the last pair of brackets counts: "A [x] [y]" matches "y" but not "x". A line
        // without brackets, or with its last "]" before its last "[", is passed over.
        const qsizetype open = line.lastIndexOf(u'[');
        const qsizetype close = line.lastIndexOf(u']');
        if (open >= 0 && close > open &&
            line.mid(open + 1, close - open - 1).compare(value, sensitivity) == 0)
            return i;
    }
    return -1;
}

void FillRadioPair(TBorlexRadioButton* first, TBorlexRadioButton* second, uint8_t value, uint8_t firstValue)
{
    // A stored byte other than firstValue checks the second button, whatever the byte is. Checking
    // fires the toggled signal, so outside the frame's setup this would run the store handler of
    // PlaceBoundRadioPair.
    first->setChecked(value == firstValue);
    second->setChecked(value != firstValue);
}

} // namespace XMLFrameControls
