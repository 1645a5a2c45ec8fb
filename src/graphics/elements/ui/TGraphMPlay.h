#pragma once

#include "gui/TBorlexSubForm.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class IBorlexMediaBackend;
class QSlider;
class QTimer;
class TBorlexPanel;
class TBorlexSpeedButton;

// The window a media player notifies: the window's message handler, called queued on the window's
// thread while the window lives, with the message's two numbers. A player closed sends 18, 0.
struct TBorlexWindowMessageTarget
{
    QPointer<QObject> Window;
    std::function<void(int32_t wParam, int32_t lParam)> Receive;
};

// The small stay-on-top window that plays a sound or video file of the document archive: play and
// pause on one place, stop, close, and a track bar that follows the position each second and moves
// it. Closing the window closes the media, deletes a temporary file when asked and tells the window
// that opened it.
class TGraphMPlay : public TBorlexSubForm
{
public:
    static constexpr int32_t PlayerClosedMessage = 18;

    explicit TGraphMPlay(QWidget* parent = nullptr);
    ~TGraphMPlay() override;

    // Opens the file (false when the media cannot be opened, no message); with mustDelete the file
    // is deleted when the media closes, if it lies in the program's temporary folder.
    bool PlayDocument(const QString& fileName, bool mustDelete, const TBorlexWindowMessageTarget& msgWin);
    // Starts playing; after a successful PlayDocument, before the window shows.
    void CallPlay();

    bool IsInPlay() const { return FIsInPlay; }
    bool IsInPause() const { return FIsInPause; }
    bool AfterResume() const { return FAfterResume; }
    QString FileName() const { return FFileName; }
    IBorlexMediaBackend* Backend() const { return FVidPlay.get(); }

    TBorlexPanel* PVideo() const { return FPVideo; }
    TBorlexPanel* VidView() const { return FVidView; }
    TBorlexSpeedButton* BTPause() const { return FBTPause; }
    TBorlexSpeedButton* BTPlay() const { return FBTPlay; }
    TBorlexSpeedButton* BTStop() const { return FBTStop; }
    TBorlexSpeedButton* BTExit() const { return FBTExit; }
    QSlider* MediaTrackBar() const { return FMediaTrackBar; }
    QTimer* MediaTimer() const { return FMediaTimer; }

    // The video area: 4:3 with a margin of 10 pixels at the tight edge, centred in PVideo.
    void ArrangeVideo();
    // A file the player may delete: one directly in the program's temporary folder.
    static bool IsOwnTemporaryFile(const QString& fileName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ResetTrack();
    void StartPlaying();
    void StopAndRewind();
    void CloseMedia();
    void SetTrackPosition(int64_t position);
    void BTPlayClick();
    void BTPauseClick();
    void BTStopClick();
    void MediaTimerTimer();
    void MediaTrackBarChange();
    void VidPlayNotify(bool success);
    void PostClosed();

    std::unique_ptr<IBorlexMediaBackend> FVidPlay;
    TBorlexPanel* FPVideo = nullptr;
    TBorlexPanel* FVidView = nullptr;
    TBorlexPanel* FToolPanel = nullptr;
    TBorlexPanel* FTrackBarPanel = nullptr;
    TBorlexSpeedButton* FBTPause = nullptr;
    TBorlexSpeedButton* FBTPlay = nullptr;
    TBorlexSpeedButton* FBTStop = nullptr;
    TBorlexSpeedButton* FBTExit = nullptr;
    QSlider* FMediaTrackBar = nullptr;
    QTimer* FMediaTimer = nullptr;

    QString FFileName;
    bool FMustDeleteFile = false;
    bool FIsInPlay = false;
    bool FIsInPause = false;
    bool FAfterResume = false;
    bool FInSetTrack = false;
    bool FClosedPosted = false;
    TBorlexWindowMessageTarget FMsgWin;
};

// How the archive and the picture element show a sound or video file: in the player (modal when
// asked), or, when the player cannot open it, with the desktop's program for the file. True when
// the player took it.
bool ShowMediaDocument(const QString& fileName, bool mustDelete, const TBorlexWindowMessageTarget& msgWin,
                       bool modal, QWidget* parent = nullptr);
