/*
 * Shows a list of text lines in a modal window that the user can read and close. ShowModal is the
 * whole path: it creates the form, lets Prepare fill, size and place it, waits in exec() and
 * deletes it. Prepare can also be called by itself on a form that the caller owns.
 */
#include "graphicswindow/ui/surface/TDlgShowMemo.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDlgShowMemo::TDlgShowMemo(QWidget* parent) : TBorlexSubForm(parent)
{
    setObjectName(u"TDlgShowMemo"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Fpan_Memo = new TBorlexPanel(this);
    Fpan_Memo->setObjectName(u"pan_Memo"_s);
    auto* memoLayout = new QVBoxLayout(Fpan_Memo);
    FAMemo = new TBorlexMemo(Fpan_Memo);
    FAMemo->setObjectName(u"AMemo"_s);
    FAMemo->setReadOnly(true);
    // Long lines stay whole and are reached by scrolling, so the line breaks seen are those of the
    // text.
    FAMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoLayout->addWidget(FAMemo);
    // The stretch of 1 gives the memo all height gained by resizing; the button row keeps its own.
    layout->addWidget(Fpan_Memo, 1);
    Fpan_Bottom = new TBorlexPanel(this);
    Fpan_Bottom->setObjectName(u"pan_Bottom"_s);
    auto* bottomLayout = new QHBoxLayout(Fpan_Bottom);
    bottomLayout->addStretch(1);
    FButtonOK = new TBorlexButton(Fpan_Bottom);
    FButtonOK->setObjectName(u"ButtonOK"_s);
    FButtonOK->setText(LocalizedString(1659));
    FButtonOK->setToolTip(LocalizedString(1659).remove(u'&'));
    FButtonOK->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    FButtonOK->setDefault(true);
    bottomLayout->addWidget(FButtonOK);
    layout->addWidget(Fpan_Bottom);
    connect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TDlgShowMemo::Prepare(uint16_t captionText, const QStringList& lines, const QPoint& screenPoint, int height,
                           int width)
{
    setWindowTitle(LocalizedString(captionText));
    // An empty list gives an empty memo.
    FAMemo->setPlainText(lines.join(u'\n'));
    // The parameters come as height, then width, while resize takes the width first. The size must
    // be set before the form is centred, as the centre depends on it.
    resize(width, height);
    MoveToPosition(screenPoint, ewpt_Center);
}

void TDlgShowMemo::ShowModal(QWidget* parent, uint16_t captionText, const QStringList& lines, const QPoint& screenPoint,
                             int height, int width)
{
    auto* dialog = CreateBorlexForm<TDlgShowMemo>(parent);
    dialog->Prepare(captionText, lines, screenPoint, height, width);
    dialog->exec();
    // exec() has returned and its result is dropped, since closing is the only outcome.
    delete dialog;
}
