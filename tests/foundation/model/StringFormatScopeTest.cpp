#include "TestWaits.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StreamFormat.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

TEST(StringFormatScope, RestoresTheFormatBeforeItAlsoWhenNested)
{
    ASSERT_EQ(StringFormat(), sfUnicode);
    {
        TWStringFormatScope outer(sfAnsi1251);
        EXPECT_EQ(StringFormat(), sfAnsi1251);
        {
            TWStringFormatScope inner(sfAnsiSystem);
            EXPECT_EQ(StringFormat(), sfAnsiSystem);
        }
        // The outer load still reads its 8-bit texts after a nested one ended.
        EXPECT_EQ(StringFormat(), sfAnsi1251);
    }
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST(StringFormatScope, RestoresAfterAFailedLoad)
{
    EXPECT_THROW(
        {
            TWStringFormatScope scope(sfAnsiSystem);
            TBorlexStream stream(QByteArray("\x05\x00", 2));
            TSReader reader(stream);
            reader.ReadString(); // claims 5 bytes, holds none
        },
        EBorlexError);
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST(StringFormatScope, IsPerThread)
{
    // One thread holds an 8-bit load open while another reads a Unicode text; the second must
    // neither see the first's format nor change it.
    std::promise<void> ansiStarted;
    std::promise<void> otherDone;
    std::shared_future<void> otherDoneFuture = otherDone.get_future().share();
    uint8_t formatInsideAnsiThread = 255;
    uint8_t formatAfterOther = 255;
    TBoundedThread ansiThread("the thread of the 8-bit load", [&] {
        TWStringFormatScope scope(sfAnsiSystem);
        formatInsideAnsiThread = StringFormat();
        ansiStarted.set_value();
        WaitBounded(otherDoneFuture, "the thread of the Unicode text");
        formatAfterOther = StringFormat();
    });
    WaitBounded(ansiStarted.get_future().share(), "the start of the 8-bit load");

    QString text;
    uint8_t formatInOtherThread = 255;
    TBoundedThread otherThread("the thread of the Unicode text", [&] {
        formatInOtherThread = StringFormat();
        const QByteArray utf16("\x08\x00\x00\x00M\x00\xfc\x00l\x00l\x00", 12);
        TBorlexStream stream(utf16);
        TSReader reader(stream);
        text = reader.ReadString();
        TWStringFormatScope scope(sfAnsi1251);
    });
    otherThread.Join();
    otherDone.set_value();
    ansiThread.Join();

    EXPECT_EQ(formatInsideAnsiThread, sfAnsiSystem);
    EXPECT_EQ(formatInOtherThread, sfUnicode);
    EXPECT_EQ(text, u"Müll"_s);
    EXPECT_EQ(formatAfterOther, sfAnsiSystem);
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST(LoadedVersionScope, RecordsTheFoundVersionForOneLoadOnOneThread)
{
    const QString id = u"Borlex20-CADGRF"_s;
    TSTMVersion idle = LoadedStreamVersion(id);
    EXPECT_EQ(idle.VHi, 0);
    EXPECT_EQ(idle.VLo, 17);
    {
        TWLoadedVersionScope load(id, TSTMVersion{0, 16});
        EXPECT_EQ(LoadedStreamVersion(id).VLo, 16);
        {
            TWLoadedVersionScope nested(id, TSTMVersion{0, 12});
            EXPECT_EQ(LoadedStreamVersion(id).VLo, 12);
        }
        EXPECT_EQ(LoadedStreamVersion(id).VLo, 16);
        // Another identifier keeps its own, and another thread sees none of it.
        EXPECT_EQ(LoadedStreamVersion(u"Borlex20-CADSHB"_s).VLo, 17);
        uint8_t otherThread = 0;
        TBoundedThread("the other thread's look-up", [&] {
            otherThread = LoadedStreamVersion(id).VLo;
        }).Join();
        EXPECT_EQ(otherThread, 17);
    }
    EXPECT_EQ(LoadedStreamVersion(id).VLo, 17);
    EXPECT_THROW(
        {
            TWLoadedVersionScope load(id, TSTMVersion{0, 15});
            throw std::runtime_error("load failed");
        },
        std::runtime_error);
    EXPECT_EQ(LoadedStreamVersion(id).VLo, 17);
}

} // namespace
