/*
 * Plays one media file in a small window on top of a backend that the constructor creates.
 * PlayDocument opens the file and CallPlay starts it; from then on the buttons, a one-second timer
 * and the slider drive the backend, and its reports come back through VidPlayNotify. FIsInPlay,
 * FIsInPause and FAfterResume hold the playing state that the handlers share, while FInSetTrack
 * tells slider moves made by the code from those of the user. Both the finished signal and the
 * destructor end in CloseMedia, which therefore has to bear being called twice.
 */
#include "graphics/elements/ui/TGraphMPlay.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/ui/IBorlexMediaBackend.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSlider>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TGraphMPlayDetail {

constexpr int ToolPanelHeight = 35;
constexpr int TrackBarPanelHeight = 30;
constexpr uint16_t TextCaption = 2890;
constexpr uint16_t TextHintPause = 10635;
constexpr uint16_t TextHintPlay = 10636;
constexpr uint16_t TextHintStop = 10637;
constexpr uint16_t TextHintExit = 10638;

TBorlexSpeedButton* ToolButton(QWidget* parent, const QString& name, int left, uint16_t hint,
                               QStyle::StandardPixmap picture)
{
    auto* button = new TBorlexSpeedButton(parent);
    button->setObjectName(name);
    button->setGeometry(left, 5, 24, 24);
    button->setToolTip(LocalizedString(hint));
    button->setIcon(BorlexStandardIcon(button->style(), picture));
    return button;
}

} // namespace TGraphMPlayDetail

TGraphMPlay::TGraphMPlay(QWidget* parent) : TBorlexSubForm(parent), FVidPlay(IBorlexMediaBackend::Create())
{
    using namespace TGraphMPlayDetail;
    setObjectName(u"GraphMPlay"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(u"Tahoma"_s));
    setWindowTitle(LocalizedString(TextCaption));
    setMinimumSize(200, 200);
    FPVideo = new TBorlexPanel(this);
    FPVideo->setObjectName(u"PVideo"_s);
    FVidView = new TBorlexPanel(FPVideo);
    FVidView->setObjectName(u"VidView"_s);
    FTrackBarPanel = new TBorlexPanel(this);
    FTrackBarPanel->setObjectName(u"TrackBarPanel"_s);
    FMediaTrackBar = new QSlider(Qt::Horizontal, FTrackBarPanel);
    FMediaTrackBar->setObjectName(u"MediaTrackBar"_s);
    FMediaTrackBar->setFocusPolicy(Qt::NoFocus);
    FMediaTrackBar->setTickPosition(QSlider::TicksBelow);
    FToolPanel = new TBorlexPanel(this);
    FToolPanel->setObjectName(u"ToolPanel"_s);
    FBTPause = ToolButton(FToolPanel, u"BTPause"_s, 7, TextHintPause, QStyle::SP_MediaPause);
    // Play lies exactly on Pause at x = 7, so one of the two has to be hidden. Play is hidden
    // first because CallPlay starts the media before the window shows.
    FBTPlay = ToolButton(FToolPanel, u"BTPlay"_s, 7, TextHintPlay, QStyle::SP_MediaPlay);
    FBTPlay->hide();
    FBTStop = ToolButton(FToolPanel, u"BTStop"_s, 40, TextHintStop, QStyle::SP_MediaStop);
    // The 0 is only a placeholder: resizeEvent moves the button to the right edge.
    FBTExit = ToolButton(FToolPanel, u"BTExit"_s, 0, TextHintExit, QStyle::SP_DialogCloseButton);
    FMediaTimer = new QTimer(this);
    FMediaTimer->setInterval(1000);

    QObject::connect(FBTPause, &QToolButton::clicked, this, [this] { BTPauseClick(); });
    QObject::connect(FBTPlay, &QToolButton::clicked, this, [this] { BTPlayClick(); });
    QObject::connect(FBTStop, &QToolButton::clicked, this, [this] { BTStopClick(); });
    QObject::connect(FBTExit, &QToolButton::clicked, this, [this] { close(); });
    QObject::connect(FMediaTimer, &QTimer::timeout, this, [this] { MediaTimerTimer(); });
    QObject::connect(FMediaTrackBar, &QSlider::valueChanged, this, [this] { MediaTrackBarChange(); });
    // Every way the window goes (the close button, Esc, the exit button) closes the media.
    QObject::connect(this, &QDialog::finished, this, [this] {
        CloseMedia();
        PostClosed();
    });
    FVidPlay->OnNotify = [this](bool success) { VidPlayNotify(success); };
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent first
    // lays out the children then.
    resize(595, 486);
}

TGraphMPlay::~TGraphMPlay()
{
    // Covers a player destroyed without having been closed, such as one whose file did not open.
    // No closed message is posted from here.
    CloseMedia();
}

bool TGraphMPlay::IsOwnTemporaryFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    const QFileInfo file(fileName);
    // A symbolic link is refused even when it lies in the folder itself.
    if (!file.isFile() || file.isSymLink())
        return false;
    // Canonical paths on both sides resolve links and "..", and are empty for a folder that does
    // not exist. With /tmp as the folder, /tmp/a.avi passes, but /tmp/sub/a.avi does not, as its
    // parent is /tmp/sub.
    const QString folder = QFileInfo(GetTempFolder()).canonicalFilePath();
    return !folder.isEmpty() && QFileInfo(file.canonicalFilePath()).canonicalPath() == folder;
}

bool TGraphMPlay::PlayDocument(const QString& fileName, bool mustDelete,
                               const TBorlexWindowMessageTarget& msgWin)
{
    FMsgWin = msgWin;
    FFileName = fileName;
    FMustDeleteFile = mustDelete;
    // An exception from the backend counts as a refusal, so the caller has one kind of failure to
    // handle.
    try {
        if (FVidPlay->Open(fileName)) {
            ArrangeVideo();
            return true;
        }
    } catch (...) {
    }
    // The caller shows the file otherwise: it must outlive this player.
    FFileName.clear();
    FMustDeleteFile = false;
    return false;
}

void TGraphMPlay::CallPlay()
{
    BTPlayClick();
    // Done after the start, so that the slider takes its range from the length the backend reports
    // by then.
    ResetTrack();
}

void TGraphMPlay::ArrangeVideo()
{
    const int width = FPVideo->width();
    const int height = FPVideo->height();
    // The scale of the largest 4:3 area that fits. In a panel of 595 x 421 the height decides: s =
    // 421 / 120 = 3.51, which gives 561 x 421, less 20 each way 541 x 401, placed at (27, 10). The
    // lower bound of 0 keeps a tiny panel from giving negative sizes.
    const double s = std::min(height / 120.0, width / 160.0);
    const int w = std::max(int(std::lround(s * 160)) - 20, 0);
    const int h = std::max(int(std::lround(s * 120)) - 20, 0);
    FVidView->setGeometry((width - w) / 2, (height - h) / 2, w, h);
    FVidPlay->SetDisplay(FVidView, QRect(0, 0, w, h));
}

void TGraphMPlay::resizeEvent(QResizeEvent* event)
{
    using namespace TGraphMPlayDetail;
    TBorlexSubForm::resizeEvent(event);
    const int w = width();
    const int h = height();
    FToolPanel->setGeometry(0, h - ToolPanelHeight, w, ToolPanelHeight);
    FTrackBarPanel->setGeometry(0, h - ToolPanelHeight - TrackBarPanelHeight, w, TrackBarPanelHeight);
    FMediaTrackBar->setGeometry(0, 0, w, TrackBarPanelHeight);
    FPVideo->setGeometry(0, 0, w, std::max(h - ToolPanelHeight - TrackBarPanelHeight, 0));
    FBTExit->move(w - 7 - FBTExit->width(), 5);
    // Comes last because it reads the new size of FPVideo.
    ArrangeVideo();
}

void TGraphMPlay::closeEvent(QCloseEvent* event)
{
    TBorlexSubForm::closeEvent(event);
}

// A changed value fires MediaTrackBarChange, so the caller has to set FInSetTrack around this call
// or the update turns into a seek.
void TGraphMPlay::SetTrackPosition(int64_t position)
{
    FMediaTrackBar->setValue(int(std::clamp<int64_t>(position, 0, FMediaTrackBar->maximum())));
}

void TGraphMPlay::ResetTrack()
{
    // Changing the value or the range would otherwise seek the media and could start it again
    // through MediaTrackBarChange.
    FInSetTrack = true;
    FMediaTrackBar->setValue(0);
    // QSlider counts in int, so a longer medium is cut at INT32_MAX; a length of 0 leaves a slider
    // that cannot move.
    const int64_t length = std::clamp<int64_t>(FVidPlay->Length(), 0, INT32_MAX);
    FMediaTrackBar->setMaximum(int(length));
    // Twenty ticks over the length: 60000 gives a step of 3000, and a length below 20 gives 1
    // instead of 0.
    FMediaTrackBar->setTickInterval(std::max(int(length / 20), 1));
    FMediaTrackBar->setPageStep(std::max(int(length / 20), 1));
    FInSetTrack = false;
}

void TGraphMPlay::StartPlaying()
{
    FVidPlay->Play(true);
    // Set after Play, so that an exception on the first start leaves the player counted as
    // stopped.
    FIsInPlay = true;
}

// Leaves the state flags and buttons alone; BTStopClick sets them afterwards.
void TGraphMPlay::StopAndRewind()
{
    FMediaTimer->stop();
    FVidPlay->Stop();
    FVidPlay->Rewind();
    ResetTrack();
}

void TGraphMPlay::CloseMedia()
{
    try {
        FMediaTimer->stop();
        if (FVidPlay) {
            FVidPlay->Stop();
            FVidPlay->Close();
        }
    } catch (...) {
        // Closing goes on whatever the media player reports.
    }
    // Cleared even after an exception. A report that arrives later finds FIsInPlay false and is
    // ignored.
    FIsInPlay = false;
    FIsInPause = false;
    FAfterResume = false;
    // Only a temporary file of our own goes: the name comes from the caller, and a file elsewhere
    // belongs to someone else.
    if (FMustDeleteFile && IsOwnTemporaryFile(FFileName))
        QFile::remove(FFileName);
    // With the name forgotten, the destructor's second call after a normal close deletes nothing.
    FFileName.clear();
    FMustDeleteFile = false;
}

void TGraphMPlay::PostClosed()
{
    // One message per player, however often finished is emitted.
    if (FClosedPosted)
        return;
    FClosedPosted = true;
    QObject* window = FMsgWin.Window.data();
    if (!window || !FMsgWin.Receive)
        return;
    // The lambda holds its own copy of the handler, because the player may already be deleted when
    // the queued call runs.
    QMetaObject::invokeMethod(
        window, [receive = FMsgWin.Receive] { receive(PlayerClosedMessage, 0); }, Qt::QueuedConnection);
}

void TGraphMPlay::BTPlayClick()
{
    // Stopped starts anew, paused resumes, and playing does nothing. Pausing leaves the timer
    // running, so the resume branch need not start it.
    if (!FIsInPlay) {
        StartPlaying();
        FBTPlay->hide();
        FBTPause->show();
        FMediaTimer->start();
    } else if (FIsInPause) {
        FIsInPause = false;
        // Set before Resume, so that a report arriving during that call is already taken as
        // belonging to it.
        FAfterResume = true;
        FVidPlay->Resume();
        FBTPlay->hide();
        FBTPause->show();
    }
}

void TGraphMPlay::BTPauseClick()
{
    if (!FIsInPlay || FIsInPause)
        return;
    FVidPlay->Pause();
    // FIsInPlay stays true: a pause is a state within playing, and BTPlayClick tells resume from
    // start by the two flags together.
    FIsInPause = true;
    FBTPlay->show();
    FBTPause->hide();
}

void TGraphMPlay::BTStopClick()
{
    if (!FIsInPlay)
        return;
    StopAndRewind();
    FIsInPlay = false;
    FIsInPause = false;
    FAfterResume = false;
    FBTPlay->show();
    FBTPause->hide();
}

void TGraphMPlay::MediaTimerTimer()
{
    FInSetTrack = true;
    SetTrackPosition(FVidPlay->Position());
    FInSetTrack = false;
}

void TGraphMPlay::MediaTrackBarChange()
{
    if (FInSetTrack)
        return;
    // Reached only for moves that the code did not make itself. A running medium is started again
    // after the seek.
    FVidPlay->SetPosition(FMediaTrackBar->value());
    if (FIsInPlay && !FIsInPause) {
        StartPlaying();
    } else {
        // With both flags down, the next play click after a seek in pause goes through Play and
        // not through Resume.
        FIsInPlay = false;
        FIsInPause = false;
    }
}

void TGraphMPlay::VidPlayNotify(bool success)
{
    if (!FIsInPlay || !success)
        return;
    // The first successful report after a resume only uses up the flag; without a resume, or on
    // the next report, the player stops and rewinds.
    if (FAfterResume)
        FAfterResume = false;
    else
        BTStopClick();
}

bool ShowMediaDocument(const QString& fileName, bool mustDelete, const TBorlexWindowMessageTarget& msgWin,
                       bool modal, QWidget* parent)
{
    auto player = std::make_unique<TGraphMPlay>(parent);
    if (!player->PlayDocument(fileName, mustDelete, msgWin)) {
        // Frees the player before the desktop's program gets the file. The failed PlayDocument has
        // already dropped the deletion, so the file is still there.
        player.reset();
        Ext_ShellOpenURL(QUrl::fromLocalFile(fileName));
        return false;
    }
    player->CallPlay();
    if (modal) {
        player->exec();
        return true;
    }
    // Set only on this path: in the modal case the unique_ptr deletes the player, and deleting on
    // close as well would free it twice.
    player->setAttribute(Qt::WA_DeleteOnClose);
    player.release()->show();
    return true;
}
