/*
 * Builds a small dialog in two stages: the constructor lays out the label, then a derived class
 * calls SetInput to add its control and the buttons. A click on OK and the Enter key both end in
 * the virtual ConfirmInput, so an override decides whether the dialog closes. The position is
 * applied in showEvent, when the size of the dialog is known.
 */
#include "gui/TBorlexPointDlgForm.h"

#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TBorlexPointDlgFormDetail {

constexpr int ImageOK = 5;
constexpr int ImageCancel = 1;

} // namespace TBorlexPointDlgFormDetail

TBorlexPointDlgForm::TBorlexPointDlgForm(const QString& label, const QPoint& screenPoint, QWidget* parent)
    : TBorlexDlgForm(parent), FScreenPoint(screenPoint)
{
    FLayout = new QVBoxLayout(this);
    FLabel = new QLabel(label, this);
    FLabel->setObjectName(u"LabelText"_s);
    FLabel->setWordWrap(true);
    FLayout->addWidget(FLabel);
}

// Until this has run, ButtonOK and ButtonCancel return null. The event filter goes to the child
// widgets that exist at the end of the call, so an input made of several widgets must be complete
// beforehand.
void TBorlexPointDlgForm::SetInput(QWidget* input)
{
    FLayout->addWidget(input);
    FLabel->setBuddy(input);
    AddOKCancelButtons(FLayout, FButtonOK, FButtonCancel);
    // OK must not accept directly, or the dialog would close even when an override of ConfirmInput
    // holds it open.
    disconnect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ConfirmInput(); });
    if (const TBorlexImageList* images = SmallGlyphImages()) {
        FButtonOK->setIcon(images->Icon(TBorlexPointDlgFormDetail::ImageOK));
        FButtonCancel->setIcon(images->Icon(TBorlexPointDlgFormDetail::ImageCancel));
    }
    // The tooltip drops the mnemonic mark: "&OK" becomes "OK".
    FButtonOK->setToolTip(FButtonOK->text().remove(u'&'));
    FButtonCancel->setToolTip(FButtonCancel->text().remove(u'&'));
    FButtonOK->setAutoDefault(false);
    FButtonCancel->setAutoDefault(false);
    // Enter and Escape reach the dialog whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    input->setFocus();
}

bool TBorlexPointDlgForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ConfirmInput();
            // The key is consumed, so the focused control does not see it; Enter confirms even
            // while Cancel has the focus.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return TBorlexDlgForm::eventFilter(watched, event);
}

void TBorlexPointDlgForm::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    // A negative coordinate means that no position was asked for, and the dialog stays where it
    // is.
    if (FScreenPoint.x() < 0 || FScreenPoint.y() < 0)
        return;
    // Kept inside the screen it opens on, so that OK and Cancel stay reachable.
    QPoint at = FScreenPoint;
    if (const QScreen* shown = QGuiApplication::screenAt(FScreenPoint) ? QGuiApplication::screenAt(FScreenPoint)
                                                                       : screen()) {
        const QRect area = shown->availableGeometry();
        // right() is the last column inside the area, hence the + 1. With columns 0 to 1919 and a
        // dialog 300 wide, x = 1800 becomes 1620. The outer max wins when the dialog is wider than
        // the area, which keeps its left edge visible.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - height())));
    }
    move(at);
}
