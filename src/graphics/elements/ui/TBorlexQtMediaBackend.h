#pragma once

#include "graphics/elements/ui/IBorlexMediaBackend.h"

#include <QPointer>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

// Makes the player; the one symbol the program takes from the module.
extern "C" IBorlexMediaBackend* BorlexCreateMediaBackend();

// The media player of QtMultimedia: sound to the default output, video into a video widget placed
// in the display rectangle. It lives in a module of its own (borlex_media), loaded with QtMultimedia
// when the first player is made, so that a start-up never loads QtMultimedia and its sound and codec
// libraries.
class TBorlexQtMediaBackend : public IBorlexMediaBackend
{
public:
    TBorlexQtMediaBackend();
    ~TBorlexQtMediaBackend() override;

    bool Open(const QString& fileName) override;
    void SetDisplay(QWidget* view, const QRect& rect) override;
    void Play(bool notify) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Rewind() override;
    void Close() override;
    int64_t Length() const override;
    int64_t Position() const override;
    void SetPosition(int64_t position) override;

private:
    void Notify(bool success);

    std::unique_ptr<QMediaPlayer> FPlayer;
    std::unique_ptr<QAudioOutput> FAudio;
    QPointer<QVideoWidget> FVideo;
    bool FNotify = false;
};
