/*
 * Simulates a media player by logging commands and keeping a playing flag and a position. Time
 * does not pass: the position moves only through Rewind, SetPosition or the test itself, and a
 * play ends for the listener only when Finish is called. The scope class hooks in a factory, so
 * that players created meanwhile are such fakes.
 */
#include "TW_FakeMediaBackend.h"

#include <utility>

using namespace Qt::StringLiterals;

bool TW_FakeMediaBackend::Open(const QString& fileName)
{
    // Logged before the result is given, so a failed open appears in Commands as well.
    Commands.append(u"open "_s + fileName);
    return OpenSucceeds;
}

void TW_FakeMediaBackend::SetDisplay(QWidget* /*view*/, const QRect& rect)
{
    DisplayRect = rect;
}

void TW_FakeMediaBackend::Play(bool notify)
{
    Commands.append(notify ? u"play notify"_s : u"play"_s);
    Playing = true;
}

void TW_FakeMediaBackend::Pause()
{
    Commands.append(u"pause"_s);
    Playing = false;
}

void TW_FakeMediaBackend::Resume()
{
    Commands.append(u"resume"_s);
    Playing = true;
}

void TW_FakeMediaBackend::Stop()
{
    Commands.append(u"stop"_s);
    Playing = false;
}

void TW_FakeMediaBackend::Rewind()
{
    Commands.append(u"rewind"_s);
    // Playing keeps its value; only the position goes back.
    MediaPosition = 0;
}

void TW_FakeMediaBackend::Close()
{
    Commands.append(u"close"_s);
    Playing = false;
}

void TW_FakeMediaBackend::SetPosition(int64_t position)
{
    // Position 1500 is logged as "seek 1500"; the value is not limited to MediaLength.
    Commands.append(u"seek %1"_s.arg(position));
    MediaPosition = position;
}

void TW_FakeMediaBackend::Finish(bool success)
{
    // Without a listener the call does nothing. Playing is not changed here either way.
    if (OnNotify)
        OnNotify(success);
}

TW_FakeMediaBackendScope::TW_FakeMediaBackendScope()
{
    // The lambda reads the scope through this, so the scope must exist whenever the factory runs.
    FPrevious = IBorlexMediaBackend::SetFactory([this] {
        auto fake = std::make_unique<TW_FakeMediaBackend>();
        // Copied at creation: later changes to the scope's settings reach only players made
        // afterwards.
        fake->OpenSucceeds = OpenSucceeds;
        fake->MediaLength = MediaLength;
        // The caller receives ownership, so this pointer is valid only while that owner keeps the
        // player.
        FLast = fake.get();
        return fake;
    });
}

TW_FakeMediaBackendScope::~TW_FakeMediaBackendScope()
{
    IBorlexMediaBackend::SetFactory(std::move(FPrevious));
}
