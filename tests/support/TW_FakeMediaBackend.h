#pragma once

#include "graphics/elements/ui/IBorlexMediaBackend.h"

#include <QStringList>

// A media player of tests: it opens what it is told (or fails), keeps a position and a length the
// test sets, records the commands in order and reports the end of a play when the test says so.
class TW_FakeMediaBackend : public IBorlexMediaBackend
{
public:
    bool Open(const QString& fileName) override;
    void SetDisplay(QWidget* view, const QRect& rect) override;
    void Play(bool notify) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Rewind() override;
    void Close() override;
    int64_t Length() const override { return MediaLength; }
    int64_t Position() const override { return MediaPosition; }
    void SetPosition(int64_t position) override;

    // The player reports how its last command asked to notify ended.
    void Finish(bool success);

    bool OpenSucceeds = true;
    int64_t MediaLength = 0;
    int64_t MediaPosition = 0;
    QRect DisplayRect;
    QStringList Commands;
    bool Playing = false;
};

// Gives every new player a fake for the length of a scope; Last() is the newest one.
class TW_FakeMediaBackendScope
{
public:
    TW_FakeMediaBackendScope();
    ~TW_FakeMediaBackendScope();
    TW_FakeMediaBackendScope(const TW_FakeMediaBackendScope&) = delete;
    TW_FakeMediaBackendScope& operator=(const TW_FakeMediaBackendScope&) = delete;

    TW_FakeMediaBackend* Last() const { return FLast; }
    // What the next fakes start with.
    bool OpenSucceeds = true;
    int64_t MediaLength = 60000;

private:
    TW_FakeMediaBackend* FLast = nullptr;
    IBorlexMediaBackend::TFactory FPrevious;
};
