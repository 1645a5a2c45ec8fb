#include "graphics/elements/ui/TBorlexQtMediaBackend.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

namespace TBorlexQtMediaBackendDetail {

// How long opening may take before the file counts as unplayable.
constexpr int OpenTimeoutMs = 10000;

// The FFmpeg backend plays by itself; the GStreamer one needs plugins a desktop may lack and then
// fails hard. A backend the user chose stays.
QMediaPlayer* NewPlayer()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return new QMediaPlayer();
}

} // namespace TBorlexQtMediaBackendDetail

// What the program calls when a player is first made (IBorlexMediaBackend::Create).
extern "C" IBorlexMediaBackend* BorlexCreateMediaBackend()
{
    return new TBorlexQtMediaBackend();
}

TBorlexQtMediaBackend::TBorlexQtMediaBackend()
    : FPlayer(TBorlexQtMediaBackendDetail::NewPlayer()), FAudio(std::make_unique<QAudioOutput>())
{
    FPlayer->setAudioOutput(FAudio.get());
    QObject::connect(FPlayer.get(), &QMediaPlayer::mediaStatusChanged, FPlayer.get(),
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia)
                             Notify(true);
                     });
    QObject::connect(FPlayer.get(), &QMediaPlayer::errorOccurred, FPlayer.get(), [this] { Notify(false); });
}

TBorlexQtMediaBackend::~TBorlexQtMediaBackend()
{
    FPlayer->stop();
}

void TBorlexQtMediaBackend::Notify(bool success)
{
    if (!FNotify)
        return;
    FNotify = false;
    if (OnNotify)
        OnNotify(success);
}

bool TBorlexQtMediaBackend::Open(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        return false;
    // The player keeps the error of an earlier file that did not play until another error comes:
    // only what the loading of this file reports counts.
    bool failedNow = false;
    const QMetaObject::Connection errors = QObject::connect(
        FPlayer.get(), &QMediaPlayer::errorOccurred, FPlayer.get(), [&failedNow] { failedNow = true; });
    FPlayer->setSource(QUrl::fromLocalFile(fileName));
    // Loading runs in the background: wait until the player knows whether it can play the file.
    const auto loaded = [this] {
        const QMediaPlayer::MediaStatus status = FPlayer->mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
               status == QMediaPlayer::BufferingMedia;
    };
    const auto failed = [this, &failedNow] {
        return failedNow || FPlayer->mediaStatus() == QMediaPlayer::InvalidMedia;
    };
    if (!loaded() && !failed()) {
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(FPlayer.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&] {
            if (loaded() || failed())
                loop.quit();
        });
        QObject::connect(FPlayer.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        timeout.start(TBorlexQtMediaBackendDetail::OpenTimeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QObject::disconnect(errors);
    if (!loaded() || failed()) {
        FPlayer->setSource(QUrl());
        return false;
    }
    return true;
}

void TBorlexQtMediaBackend::SetDisplay(QWidget* view, const QRect& rect)
{
    if (!view)
        return;
    if (!FVideo || FVideo->parentWidget() != view) {
        delete FVideo;
        FVideo = new QVideoWidget(view);
        FPlayer->setVideoOutput(FVideo.data());
        FVideo->show();
    }
    FVideo->setGeometry(rect);
}

void TBorlexQtMediaBackend::Play(bool notify)
{
    FNotify = notify;
    FPlayer->play();
}

void TBorlexQtMediaBackend::Pause()
{
    FPlayer->pause();
}

void TBorlexQtMediaBackend::Resume()
{
    FPlayer->play();
    // The resume itself has taken effect: the dialog expects its report before the end's.
    QTimer::singleShot(0, FPlayer.get(), [this] {
        if (OnNotify)
            OnNotify(true);
    });
    FNotify = true;
}

void TBorlexQtMediaBackend::Stop()
{
    FNotify = false;
    FPlayer->pause();
}

void TBorlexQtMediaBackend::Rewind()
{
    FPlayer->setPosition(0);
}

void TBorlexQtMediaBackend::Close()
{
    FNotify = false;
    FPlayer->stop();
    FPlayer->setSource(QUrl());
}

int64_t TBorlexQtMediaBackend::Length() const
{
    return FPlayer->duration();
}

int64_t TBorlexQtMediaBackend::Position() const
{
    return FPlayer->position();
}

void TBorlexQtMediaBackend::SetPosition(int64_t position)
{
    FPlayer->setPosition(position);
}
