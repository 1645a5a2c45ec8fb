// The media player dialog on a media player of the test's own: the track bar, play, pause,
// resume, stop, the video area, the close notification and which files it may delete.
#include "TW_FakeMediaBackend.h"

#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/ui/IBorlexMediaBackend.h"
#include "graphics/elements/ui/TGraphMPlay.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"

#include <QCoreApplication>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MediaPlayerTestDetail {

// A player that opened a file of the given length and plays it.
struct TPlaying
{
    // MediaLength is set before the player is built, and Last() is read straight after, so Fake is
    // the backend this player made. Opening and playing leave exactly two entries in
    // Fake->Commands, which is why later tests start reading at mid(2).
    explicit TPlaying(int64_t length = 60000)
    {
        Fakes.MediaLength = length;
        Player = std::make_unique<TGraphMPlay>();
        Fake = Fakes.Last();
        EXPECT_TRUE(Player->PlayDocument(u"/archive/clip.avi"_s, false, Target()));
        Player->CallPlay();
        Player->show();
    }
    TBorlexWindowMessageTarget Target()
    {
        // The callback captures this and writes to Messages, so it can run only while this
        // TPlaying lives. Each message becomes one string: wParam 18 with lParam 0 is stored as
        // "18,0".
        return TBorlexWindowMessageTarget{&Window, [this](int32_t wParam, int32_t lParam) {
                                              Messages.append(u"%1,%2"_s.arg(wParam).arg(lParam));
                                          }};
    }
    void Click(TBorlexSpeedButton* button)
    {
        // A failed ASSERT_TRUE returns from Click only. The calling test goes on without the
        // click, so its later expectations may fail as a consequence.
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The member order matters. Members are destroyed from last to first, so Player goes before
    // the Window and Messages its target refers to, and the fake scope outlives them all.
    TW_FakeMediaBackendScope Fakes;
    QObject Window;
    QStringList Messages;
    std::unique_ptr<TGraphMPlay> Player;
    // A plain pointer that owns nothing; it is null until the constructor has built the player.
    TW_FakeMediaBackend* Fake = nullptr;
};

TEST(MediaPlayer, TheTrackBarSpansTheMediaInTwentySteps)
{
    TPlaying p(60000);
    EXPECT_EQ(p.Player->windowTitle(), u"Show document"_s);
    EXPECT_EQ(p.Player->MediaTrackBar()->maximum(), 60000);
    // One tick is a twentieth of the length: 60000 / 20 = 3000.
    EXPECT_EQ(p.Player->MediaTrackBar()->tickInterval(), 3000);
    EXPECT_EQ(p.Player->MediaTrackBar()->value(), 0);
    EXPECT_TRUE(p.Player->IsInPlay());
    EXPECT_TRUE(p.Player->MediaTimer()->isActive());
    EXPECT_TRUE(p.Player->BTPause()->isVisible());
    EXPECT_FALSE(p.Player->BTPlay()->isVisible());
    EXPECT_EQ(p.Fake->Commands, (QStringList{u"open /archive/clip.avi"_s, u"play notify"_s}));
    // Each tick of the timer moves the track bar to the position, without seeking.
    p.Fake->MediaPosition = 12345;
    // The timer's signal is raised by hand and handled before the call returns, so the test waits
    // for no real interval.
    QMetaObject::invokeMethod(p.Player->MediaTimer(), "timeout", Qt::DirectConnection);
    EXPECT_EQ(p.Player->MediaTrackBar()->value(), 12345);
    // Still the two commands from the constructor: a seek caused by setValue on the track bar
    // would have made it three.
    EXPECT_EQ(p.Fake->Commands.size(), 2);
    for (TBorlexSpeedButton* button :
         {p.Player->BTPause(), p.Player->BTPlay(), p.Player->BTStop(), p.Player->BTExit()}) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
}

TEST(MediaPlayer, MovingTheTrackWhilePausedStopsThereAndPlayGoesOnFromThere)
{
    TPlaying p;
    p.Click(p.Player->BTPause());
    EXPECT_TRUE(p.Player->IsInPause());
    EXPECT_TRUE(p.Player->BTPlay()->isVisible());
    // Page Up moves the slider by one page step, here the same 3000 as a tick, so the position
    // goes from 0 to 3000.
    QTest::keyClick(p.Player->MediaTrackBar(), Qt::Key_PageUp);
    EXPECT_EQ(p.Fake->MediaPosition, 3000);
    EXPECT_FALSE(p.Player->IsInPlay());
    // The seek ends the pause as well, leaving the player neither playing nor paused. That is why
    // the next click on play sends "play notify" and not "resume".
    EXPECT_FALSE(p.Player->IsInPause());
    p.Click(p.Player->BTPlay());
    EXPECT_TRUE(p.Player->IsInPlay());
    EXPECT_FALSE(p.Player->AfterResume()) << "a new play, no resume";
    // Entries 0 and 1 come from the constructor and these three are entries 2 to 4, so the next
    // check starts at mid(5).
    EXPECT_EQ(p.Fake->Commands.mid(2), (QStringList{u"pause"_s, u"seek 3000"_s, u"play notify"_s}));
    EXPECT_EQ(p.Fake->MediaPosition, 3000);
    // While playing the track bar moves the position and playing goes on.
    QTest::keyClick(p.Player->MediaTrackBar(), Qt::Key_PageUp);
    EXPECT_EQ(p.Fake->Commands.mid(5), (QStringList{u"seek 6000"_s, u"play notify"_s}));
    EXPECT_TRUE(p.Player->IsInPlay());
}

TEST(MediaPlayer, AfterAResumeTheFirstNotificationIsIgnored)
{
    TPlaying p;
    p.Click(p.Player->BTPause());
    p.Click(p.Player->BTPlay());
    EXPECT_TRUE(p.Player->AfterResume());
    EXPECT_EQ(p.Fake->Commands.last(), u"resume"_s);
    p.Fake->Finish(false);
    EXPECT_TRUE(p.Player->AfterResume()) << "a failed notification counts for nothing";
    // The first successful notification after a resume only clears AfterResume and playing goes
    // on. The next successful one, further down, counts as the end of the media.
    p.Fake->Finish(true);
    EXPECT_TRUE(p.Player->IsInPlay());
    EXPECT_FALSE(p.Player->AfterResume());
    // The track bar is first moved away from 0, so that finding it at 0 afterwards proves it was
    // reset.
    p.Fake->MediaPosition = 59000;
    QMetaObject::invokeMethod(p.Player->MediaTimer(), "timeout", Qt::DirectConnection);
    // The end of the media: stopped and rewound, the track at 0.
    p.Fake->Finish(true);
    EXPECT_FALSE(p.Player->IsInPlay());
    EXPECT_EQ(p.Fake->MediaPosition, 0);
    EXPECT_EQ(p.Player->MediaTrackBar()->value(), 0);
    EXPECT_FALSE(p.Player->MediaTimer()->isActive());
    EXPECT_TRUE(p.Player->BTPlay()->isVisible());
    EXPECT_EQ(p.Fake->Commands.mid(p.Fake->Commands.size() - 2), (QStringList{u"stop"_s, u"rewind"_s}));
    // Stop while stopped does nothing.
    const qsizetype commands = p.Fake->Commands.size();
    p.Click(p.Player->BTStop());
    EXPECT_EQ(p.Fake->Commands.size(), commands);
}

TEST(MediaPlayer, TheVideoAreaKeepsFourToThreeWithATenPixelMargin)
{
    TPlaying p;
    p.Player->resize(800, 450 + 65);
    EXPECT_EQ(p.Player->PVideo()->size(), QSize(800, 450));
    // The 4:3 box is fitted first and the margin taken off afterwards. Height 450 gives a box 600
    // wide, centred at x = (800 - 600) / 2 = 100; ten pixels off each side leave 580 x 430 at
    // (110, 10).
    EXPECT_EQ(p.Player->VidView()->geometry(), QRect(110, 10, 580, 430));
    // The backend gets the rectangle in the view's own coordinates, so it starts at (0, 0) and not
    // at (110, 10).
    EXPECT_EQ(p.Fake->DisplayRect, QRect(0, 0, 580, 430));
    p.Player->resize(400, 600 + 65);
    // Here the width is the limit: 400 gives a box 300 high, centred at y = 150, and the margin
    // leaves 380 x 280 at (10, 160).
    EXPECT_EQ(p.Player->VidView()->geometry(), QRect(10, 160, 380, 280));
}

TEST(MediaPlayer, ClosingTellsTheOpenerOnceEvenWithoutAFile)
{
    {
        TPlaying p;
        p.Click(p.Player->BTExit());
        EXPECT_FALSE(p.Player->isVisible());
        EXPECT_TRUE(p.Messages.isEmpty()) << "the message is posted, not sent";
        // No event loop runs in the test, so posted messages arrive only when they are flushed
        // here.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(p.Messages, QStringList{u"18,0"_s});
        EXPECT_EQ(p.Fake->Commands.mid(p.Fake->Commands.size() - 2), (QStringList{u"stop"_s, u"close"_s}));
        // Destroying a player that was already closed must not post a second message; the flush
        // that follows would deliver it.
        p.Player.reset();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(p.Messages.size(), 1);
    }
    TW_FakeMediaBackendScope fakes;
    fakes.OpenSucceeds = false;
    QObject window;
    int messages = 0;
    TGraphMPlay player;
    EXPECT_FALSE(
        player.PlayDocument(u"/archive/none.wav"_s, false,
                            TBorlexWindowMessageTarget{&window, [&messages](int32_t wParam, int32_t) {
                                                           // The comparison adds 1 for wParam 18 and 0 for any
                                                           // other message.
                                                           messages += wParam == 18;
                                                       }}));
    player.show();
    player.close();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(messages, 1);
}

TEST(MediaPlayer, AMediaThatDoesNotOpenGoesToTheDesktopProgramAndTheFileStays)
{
    TW_FakeMediaBackendScope fakes;
    fakes.OpenSucceeds = false;
    const QString file = CreateTempFileName();
    QStringList opened;
    // The hook records the file instead of starting a desktop program, and returning true reports
    // success. It refers to the local list opened, so the previous hook must be put back before
    // this test ends.
    const TShellOpenURLHook previous = SetShellOpenURLHook([&opened](const QUrl& url) {
        opened.append(url.toLocalFile());
        return true;
    });
    EXPECT_FALSE(ShowMediaDocument(file, true, TBorlexWindowMessageTarget{}, false));
    SetShellOpenURLHook(previous);
    EXPECT_EQ(opened, QStringList{file});
    EXPECT_TRUE(QFile::exists(file)) << "the desktop's program still needs it";
    QFile::remove(file);
}

// A second of silence as a WAV file: 8 kHz, mono, 16 bits.
QByteArray SilentWave()
{
    constexpr uint32_t rate = 8000;
    // Two bytes per sample: 8000 samples make 16000 bytes.
    constexpr uint32_t dataSize = rate * 2;
    QByteArray wave;
    // WAV numbers are little-endian, lowest byte first: 8000 is 0x1F40 and is written as 40 1F 00
    // 00.
    const auto add32 = [&wave](uint32_t value) {
        for (int i = 0; i < 4; ++i)
            wave.append(char((value >> (8 * i)) & 0xff));
    };
    const auto add16 = [&wave](uint16_t value) {
        wave.append(char(value & 0xff));
        wave.append(char(value >> 8));
    };
    wave.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes. The remaining header takes 36 bytes, so the
    // value is 36 + 16000 = 16036.
    add32(36 + dataSize);
    wave.append("WAVEfmt ");
    add32(16);
    // The format fields must come in this order: PCM, one channel, sample rate, bytes per second
    // (16000), bytes per sample frame (2) and bits per sample (16).
    add16(1);
    add16(1);
    add32(rate);
    add32(rate * 2);
    add16(2);
    add16(16);
    wave.append("data");
    add32(dataSize);
    wave.append(QByteArray(dataSize, '\0'));
    return wave;
}

TEST(MediaPlayer, TheProgramsOwnPlayerComesFromItsModuleAndOpensASoundFile)
{
    // The player of QtMultimedia comes from its module, loaded when the first player is made.
    const std::unique_ptr<IBorlexMediaBackend> player = IBorlexMediaBackend::Create();
    ASSERT_NE(player, nullptr);
    // Linux lists the files mapped into the process here. It has to be read after Create, once the
    // module has been loaded.
    QFile maps(u"/proc/self/maps"_s);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libborlex_media")) << "the player is the module's";
    EXPECT_TRUE(mapped.contains("libQt6Multimedia"));

    // It refuses a file that is no media and a missing one.
    QTemporaryDir folder;
    const QString text = folder.filePath(u"notes.avi"_s);
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("these are no pictures\n");
    // Closing flushes the text to disk, so Open meets a file with content and not an empty one.
    notes.close();
    EXPECT_FALSE(player->Open(text));
    EXPECT_FALSE(player->Open(folder.filePath(u"missing.avi"_s)));

#ifndef __SANITIZE_ADDRESS__
    // It opens a sound file and knows its length. (Not in the sanitizer build: the FFmpeg plug-in
    // of Qt 6.4 keeps 52 bytes of every codec it opens, which the leak check reports.)
    const QString sound = folder.filePath(u"silence.wav"_s);
    QFile wave(sound);
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    wave.write(SilentWave());
    wave.close();
    ASSERT_TRUE(player->Open(sound));
    // 8000 samples at 8000 per second last 1000 ms; a deviation of 50 ms is allowed.
    EXPECT_NEAR(double(player->Length()), 1000, 50);
    // The folder was declared after the player and is removed first, so the sound file is released
    // before that.
    player->Close();
#endif
}

TEST(MediaPlayer, OnlyATemporaryFileOfTheProgramIsDeleted)
{
    TW_FakeMediaBackendScope fakes;
    const QString own = CreateTempFileName();
    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath(u"survey.avi"_s);
    QFile(foreign).open(QIODevice::WriteOnly);
    // The link lies in the temporary folder while its target does not, so a check of the folder
    // alone would take it for a file of the program.
    const QString link = GetTempFolder() + QFileInfo(own).completeBaseName() + u"_link.avi"_s;
    ASSERT_TRUE(QFile::link(foreign, link));
    for (const QString& name : {foreign, link, own}) {
        TGraphMPlay player;
        ASSERT_TRUE(player.PlayDocument(name, true, TBorlexWindowMessageTarget{}));
        player.CallPlay();
        player.show();
        player.close();
    }
    EXPECT_TRUE(QFile::exists(foreign)) << "a file outside the temporary folder is kept";
    // QFile::exists would follow the link to its target; isSymLink looks at the link itself.
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "a link in it is no file of ours";
    EXPECT_FALSE(QFile::exists(own));
    QFile::remove(link);
    // Without the request nothing is deleted.
    const QString kept = CreateTempFileName();
    {
        TGraphMPlay player;
        ASSERT_TRUE(player.PlayDocument(kept, false, TBorlexWindowMessageTarget{}));
    }
    // The player was destroyed at the end of the block without play or close, so this also covers
    // its destructor.
    EXPECT_TRUE(QFile::exists(kept));
    QFile::remove(kept);
}

} // namespace MediaPlayerTestDetail
