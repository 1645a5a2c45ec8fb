/*
 * Provides what the graphics editor's dialogs share: the button row, centring, and a check that
 * keeps a dialog open while a numeric field holds a refused value. The check works in two stages,
 * because a field may already have dropped its bad text by the time OK is handled. An event filter
 * notes the bad text as focus leaves the field, and Refuses, called from the dialog's OK handler,
 * consumes that note or else tests the fields as they stand.
 */
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTextButton.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace TDlgGRFEditorButtonsDetail {

constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextHelp = 2684;
constexpr uint16_t TextNoInteger = 6067;
constexpr uint16_t TextNoNumber = 6064;
// The small pictures of dialog buttons.
constexpr int PictureOK = 5;
constexpr int PictureCancel = 1;

} // namespace TDlgGRFEditorButtonsDetail

// The tooltip is the button's text without its mnemonic marker, so "&Help" becomes "Help".
TBorlexButton* AddGRFDialogButton(QWidget* parent, QBoxLayout* row, const QString& objectName,
                                  uint16_t textNumber, const QIcon& picture)
{
    return AddTextButton(parent, row, objectName, textNumber, picture,
                         LocalizedString(textNumber).remove(u'&'));
}

// OK is left unconnected, so the caller must connect it to accept or to its own check. A null help
// omits the Help button; otherwise the button is created, and connected only for a topic above 0.
void AddGRFOKCancelHelpRow(QDialog* dialog, QBoxLayout* layout, TBorlexButton*& ok, TBorlexButton*& cancel,
                           TBorlexButton** help, int32_t helpTopic)
{
    using namespace TDlgGRFEditorButtonsDetail;
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ok = AddGRFDialogButton(dialog, row, u"ButtonOK"_s, TextOK,
                            BorlexListIcon(TBorlexPictureList::SmallGlyphs, PictureOK));
    ok->setDefault(true);
    cancel = AddGRFDialogButton(dialog, row, u"ButtonCancel"_s, TextCancel,
                                BorlexListIcon(TBorlexPictureList::SmallGlyphs, PictureCancel));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    if (help) {
        *help = AddGRFDialogButton(dialog, row, u"ButtonHelp"_s, TextHelp,
                                   BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Help));
        if (helpTopic > 0)
            QObject::connect(*help, &QPushButton::clicked, dialog, [helpTopic] { ShowHelpTopic(helpTopic); });
    }
    layout->addLayout(row);
}

void CenterGRFDialog(QWidget* dialog, const QPoint& center)
{
    // The size the dialog shows at: its layout may need more than it was given.
    if (dialog->layout())
        dialog->layout()->activate();
    dialog->resize(dialog->size().expandedTo(dialog->minimumSizeHint()));
    QPoint at = center;
    if (at == QPoint(-1, -1)) {
        if (const QWidget* parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr)
            at = parent->frameGeometry().center();
        else if (const QScreen* screen = dialog->screen())
            at = screen->availableGeometry().center();
    }
    // For a centre of (800, 500) and a dialog of 426 by 221, the integer halves are 213 and 110,
    // so it moves to (587, 390).
    dialog->move(at - QPoint(dialog->width() / 2, dialog->height() / 2));
}

// As a child of the dialog, the check is deleted along with it.
TGRFDialogFieldCheck::TGRFDialogFieldCheck(QDialog* dialog, QAbstractButton* ok)
    : QObject(dialog), FDialog(dialog), FOK(ok)
{
}

void TGRFDialogFieldCheck::Watch(TBorlexSpinEdit* field)
{
    FFields.push_back(field);
    // The filter goes on all child widgets, not just the field, because focus arriving at any
    // other control ends a refusal. Widgets created later are not covered. Watching several fields
    // is fine: Qt doesn't install the same filter twice on one object.
    for (QWidget* child : FDialog->findChildren<QWidget*>())
        child->installEventFilter(this);
}

QString TGRFDialogFieldCheck::RefusalOf(const TBorlexSpinEdit& field)
{
    using namespace TDlgGRFEditorButtonsDetail;
    // Text is tested before range, since a value is only meaningful once the text is a number.
    // Equal limits mean no range: 0 to 0 takes any number, while 1 to 10 refuses 12.
    const bool integers = field.SpinValueType() == vtInteger;
    if (field.IsEmpty() || !field.HasValidText())
        return LocalizedString(integers ? TextNoInteger : TextNoNumber);
    if (field.MinValue() != field.MaxValue() &&
        (field.Value() < field.MinValue() || field.Value() > field.MaxValue()))
        return OutOfRangeMessage(field.MinValue(), field.MaxValue(), integers ? 0 : field.FloatDecimals());
    return QString();
}

bool TGRFDialogFieldCheck::Refuses()
{
    // Reports a refusal noted by the filter exactly once. Clearing it here means the next OK tests
    // the fields afresh instead of being blocked again.
    if (FRefused) {
        FRefused = false;
        return true;
    }
    // Disabled fields are skipped, and the check stops at the first refused one, so the user gets
    // one message at a time.
    for (TBorlexSpinEdit* field : FFields) {
        if (!field->isEnabled())
            continue;
        const QString refusal = RefusalOf(*field);
        if (refusal.isEmpty())
            continue;
        RefuseEditValueAt(field, refusal);
        field->setFocus();
        return true;
    }
    return false;
}

// Typing 12 into a field limited to 1 to 10 and clicking OK runs like this: the field's FocusOut
// sets FRefused, the button's FocusIn by mouse keeps it, and Refuses then returns true. A filter
// runs before the widget handles the event, so the refused text is still there to be tested.
// Losing focus to another window or a popup doesn't count as leaving the field.
bool TGRFDialogFieldCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        for (TBorlexSpinEdit* field : FFields) {
            // The field refuses the text itself when it sees the event (an empty one it lets go,
            // OK refuses that); what matters here is that it did.
            if (watched == field && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                field->isEnabled() && !field->IsEmpty() && !RefusalOf(*field).isEmpty())
                FRefused = true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        // The user went on to another control, or came back from the message: the refusal is over.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched != FOK || reason == Qt::ActiveWindowFocusReason)
            FRefused = false;
    }
    // The base version returns false, so the events still reach their widgets; this filter only
    // observes.
    return QObject::eventFilter(watched, event);
}
