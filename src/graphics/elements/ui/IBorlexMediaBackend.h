#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

// What the media player dialog needs of a player of sound and video files; positions and lengths
// in milliseconds. The program plays through QtMultimedia; tests give a backend of their own.
class IBorlexMediaBackend
{
public:
    IBorlexMediaBackend() = default;
    virtual ~IBorlexMediaBackend() = default;
    IBorlexMediaBackend(const IBorlexMediaBackend&) = delete;
    IBorlexMediaBackend& operator=(const IBorlexMediaBackend&) = delete;

    // Opens the file; false when it cannot be played.
    virtual bool Open(const QString& fileName) = 0;
    // Video is shown in the rectangle of the widget.
    virtual void SetDisplay(QWidget* view, const QRect& rect) = 0;
    // Plays from the current position; with notify OnNotify reports how the play ended.
    virtual void Play(bool notify) = 0;
    virtual void Pause() = 0;
    // Goes on after a pause; like a play command it reports its own end through OnNotify.
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void Rewind() = 0;
    virtual void Close() = 0;
    virtual int64_t Length() const = 0;
    virtual int64_t Position() const = 0;
    virtual void SetPosition(int64_t position) = 0;

    // A command asked to notify has ended: true when it ran to completion (the media reached its
    // end, a resume took effect), false when it was aborted or failed.
    std::function<void(bool success)> OnNotify;

    // The backend new players get: QtMultimedia (its module, loaded when the first player is made)
    // unless a test set a factory of its own; without the module, a player that opens no file.
    using TFactory = std::function<std::unique_ptr<IBorlexMediaBackend>()>;
    static std::unique_ptr<IBorlexMediaBackend> Create();
    // Returns the factory it replaces; none puts QtMultimedia back.
    static TFactory SetFactory(TFactory factory);
};
