/*
 * Counts seconds down in a modal dialog and tells the caller whether the wait ran out or was
 * cancelled. ShowRepeatRequest sets MaxSeconds and starts the one-second timer; each Tick shows
 * the number, lowers it and accepts the dialog at zero. MaxSeconds also carries the outcome: the
 * result of exec is not read, so only a finished countdown may bring it to zero.
 */
#include "gis/ui/tools/TDlgVEZORepeatRequest.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"
#include "gui/TBorlexButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZORepeatRequestDetail {

constexpr uint16_t TextCaption = 11311;     // "Repeat request"
constexpr uint16_t TextExplanation = 11312; // "The server answer with the status code 602. ..."
constexpr uint16_t TextWaiting = 11313;     // "Borlex tries to redownload ... %s seconds."
constexpr uint16_t TextCancel = 1560;
constexpr int CommandImage = 123;

} // namespace TDlgVEZORepeatRequestDetail

TDlgVEZORepeatRequest::TDlgVEZORepeatRequest(QWidget* parent) : TBorlexToolDlg(parent)
{
    using namespace TDlgVEZORepeatRequestDetail;
    setObjectName(u"DlgVEZORepeatRequest"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(u"Image"_s);
    picture->setPixmap(BorlexListPicture(TBorlexPictureList::Methods, CommandImage, QSize(32, 32), false));
    top->addWidget(picture, 0, Qt::AlignTop);
    LB_Text = new QLabel(LocalizedString(TextExplanation), this);
    LB_Text->setObjectName(u"LB_Text"_s);
    LB_Text->setWordWrap(true);
    top->addWidget(LB_Text, 1);
    layout->addLayout(top);
    LB_WaitTimer = new QLabel(this);
    LB_WaitTimer->setObjectName(u"LB_WaitTimer"_s);
    LB_WaitTimer->setWordWrap(true);
    layout->addWidget(LB_WaitTimer);
    Btn_Cancel = new TBorlexButton(this);
    Btn_Cancel->setObjectName(u"Btn_Cancel"_s);
    Btn_Cancel->setText(LocalizedString(TextCancel));
    Btn_Cancel->setToolTip(LocalizedString(TextCancel));
    Btn_Cancel->setIcon(BorlexListIcon(TBorlexPictureList::SmallGlyphs, 1));
    layout->addWidget(Btn_Cancel, 0, Qt::AlignRight);
    connect(Btn_Cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    Timer = new QTimer(this);
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, [this] { ApplicationRunGuarded([this] { Tick(); }); });
    resize(420, 170);
}

// The number is shown before it is lowered: a wait of 3 shows 3, 2 and 1 on successive ticks, and
// the third tick brings MaxSeconds to 0 and closes the dialog after about three seconds.
void TDlgVEZORepeatRequest::Tick()
{
    using namespace TDlgVEZORepeatRequestDetail;
    setWindowTitle(LocalizedString(TextCaption) + u"... ("_s + QString::number(MaxSeconds) + u"s)"_s);
    LB_WaitTimer->setText(LocalizedString(TextWaiting).replace(u"%s"_s, QString::number(MaxSeconds)));
    --MaxSeconds;
    if (MaxSeconds <= 0) {
        MaxSeconds = 0;
        Timer->stop();
        accept();
    }
}

bool TDlgVEZORepeatRequest::ShowRepeatRequest(int seconds, QWidget* parent)
{
    TDlgVEZORepeatRequest dialog(parent);
    dialog.MaxSeconds = seconds;
    // Nothing to wait for counts as a finished wait; the dialog is not shown at all.
    if (seconds <= 0)
        return true;
    dialog.Timer->start();
    dialog.exec();
    dialog.Timer->stop();
    // A cancel leaves at least 1 here: a wait of 3 cancelled after one tick still holds 2, which
    // gives false.
    return dialog.MaxSeconds == 0;
}
