/*
 * Gives elements, pages and scale parameters values that cannot be used, or streams that end too
 * early, and checks that each case ends in a limited result, a calculation error or a load error.
 * ExtremeElementStream and BrokenPageStream supply the bad objects as bytes. The load tests, the
 * cut streams and the corpus all start from them, so a change there also changes the bytes
 * expected in the corpus files. The calculation tests place a depth element in a fake group and
 * make it the master before they start it.
 */
#include "StreamFuzzCheck.h"
#include "TTestDepthElement.h"
#include "TW_FakeGraphic.h"
#include "TW_FakeGraphicGroup.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "logdata/TW_ScaleParams.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Every ordered comparison with NaN is false, so a plain test for "too small" or "too large" lets
// it pass.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Turns a load into a number: 0 when it succeeds, else the error number of the exception.
// Exceptions of other types are not caught and fail the test.
uint16_t LoadError(TW_Borlex& object, const QByteArray& bytes)
{
    try {
        object.LoadFromBytes(bytes);
    } catch (const EBorlexError& e) {
        return e.WDError();
    }
    return 0;
}

// An element at the far end of the coordinate range.
QByteArray ExtremeElementStream()
{
    auto element = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
    TWClass_GraphicBasic* basic = element->Basic();
    // With the width of INT32_MAX the right edge would be 2147483642 + 2147483647 = 4294967289,
    // about twice what 32 bits with a sign can hold.
    basic->SetXPos(INT32_MAX - 5);
    basic->SetYPos(INT32_MIN);
    basic->SetXWide(INT32_MAX);
    // A negative height on top of the smallest position: the sum would lie 100 below INT32_MIN.
    basic->SetYWide(-100);
    basic->SetRXPos(NaN);
    basic->SetMinXWide(INT32_MIN);
    return element->SaveToBytes();
}

// A page whose paper and projection hold no usable numbers.
QByteArray BrokenPageStream()
{
    auto page = TW_Borlex::CreateRoot<TWClass_GraphicPage>();
    page->GetPageParams()->PaperSize()->SetWidth(NaN);
    page->GetPageParams()->PaperSize()->SetHeight(0);
    page->GetProjectionParams()->SetScaleX(0);
    page->GetProjectionParams()->SetScaleY(-std::numeric_limits<double>::infinity());
    page->GetProjectionParams()->SetUseProjection(true);
    // A raw property byte, as no such view exists; the loaded page answers with view 0.
    page->SetPVByte(TWClass_GraphicPage::PropActivePageView, 200);
    return page->SaveToBytes();
}

TEST(GraphicsBadInput, AnElementAtTheEndOfTheRangeSaturatesAndReloadsUnchanged)
{
    const QByteArray bytes = ExtremeElementStream();
    auto element = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
    ASSERT_EQ(LoadError(*element, bytes), 0);
    // Both edges stop at the end of the range instead of wrapping round to the other side.
    EXPECT_EQ(element->ExtR.Right, INT32_MAX);
    EXPECT_EQ(element->ExtR.Top, INT32_MIN);
    // Compared before the calls below move and resize the element. The stored positions and sizes
    // are kept as they were; only the edges derived from them are limited.
    EXPECT_EQ(element->SaveToBytes(), bytes);
    // Passed by reference and started at opposite ends of the range, so that adding to one or
    // taking from the other would overflow.
    int32_t byX = INT32_MAX;
    int32_t byY = INT32_MIN;
    element->CheckByXByY(4, false, true, 20, byX, byY);
    TWO_DeviceContext information(nullptr);
    element->CornerMove(information, 1, false, INT32_MIN, INT32_MAX, 20);
    // The element already lies at the right end, so there is no room for this move. The calls here
    // have no expected values; it is enough that they return without an overflow.
    element->MoveBy(INT32_MAX, INT32_MAX);
    element->PageSizeChanged(1, 1, INT32_MAX, INT32_MIN);
    // Answered in 64 bits: the sanitizers of the test build stop any overflow.
    (void)element->PageSizeCanChange(0, 0, INT32_MAX, INT32_MIN);
    element->ScaleToNewGroupSize(TWRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    // After all these moves the edges must still be in order, or the width would be negative.
    EXPECT_LE(element->ExtR.Left, element->ExtR.Right);
}

TEST(GraphicsBadInput, ABrokenPageLoadsAndAnswersWithoutDividing)
{
    const QByteArray bytes = BrokenPageStream();
    auto page = TW_Borlex::CreateRoot<TWClass_GraphicPage>();
    ASSERT_EQ(LoadError(*page, bytes), 0);
    // A width of NaN and a height of 0 both give a page size of 0.
    EXPECT_EQ(page->GetPageParams()->PageSizeX(), 0);
    EXPECT_EQ(page->GetPageParams()->PageSizeY(), 0);
    EXPECT_EQ(page->ActivePageView(), 0);
    // The projection is switched on, but its scales are 0 and minus infinity. It counts as not
    // valid, and the conversions below answer 0 instead of dividing by the scale.
    EXPECT_FALSE(page->ProjectionValid());
    EXPECT_EQ(page->GetPX(1000), 0);
    EXPECT_EQ(page->GetPY(1000), 0);
    EXPECT_FALSE(page->GetKoordTxt(10, page->GetSizeUnits(), page->GetWX(10)).isEmpty());
    // The page as the element sees it: a zero page still calculates.
    auto graphic = TW_FakeGraphic::Create();
    // The same broken bytes are loaded into the page of a graphic, so that a calculation meets
    // them through the element's owners.
    graphic->Page()->LoadFromBytes(bytes);
    auto* group = graphic->Add(TW_FakeGraphicGroup::Create());
    TWClass_ScaleParams* scale = group->WithScaleParams();
    scale->SetAutoScale(false);
    // Automatic pages on a page of size 0 are the hard case, as no part of the depth range fits on
    // such a page.
    scale->SetAutoBreak(true);
    auto* log = group->Add(TW_Borlex::CreateRoot<TTestDepthElement>());
    log->SetElementPosition(0, 0, 100, 1000);
    log->Pictures = {{0, 50}};
    log->IsMaster = true;
    // The element is made master twice, by its own flag and in the group, and this before the
    // calculation starts.
    group->Master = log;
    TWO_DeviceContext information(nullptr);
    log->DoCalculation(information, false);
    EXPECT_TRUE(log->CalcOK);
    // The stored stream reloads to the same bytes.
    auto again = TW_Borlex::CreateRoot<TWClass_GraphicPage>();
    again->LoadFromBytes(page->SaveToBytes());
    // Compared with a new stream of the first page and not with its input, so this covers the step
    // from one save to the next.
    EXPECT_EQ(again->SaveToBytes(), page->SaveToBytes());
}

TEST(GraphicsBadInput, BrokenScaleParametersFailTheCalculationWithoutHanging)
{
    // Error is the expected CalcError, with 0 for success. The first four rows belong together:
    // scales 0 and 1 both fail with error 2 on a single page and succeed with automatic pages.
    const struct
    {
        const char* Case;
        uint32_t Scale;
        double Factor;
        // The tiny value 1e-300 would cut the range of 50 into 5e301 pages, too many ever to
        // count; that case must stop with error 4.
        double BreakBy;
        bool UserBreak;
        bool AutoBreak;
        uint8_t Error;
    } cases[] = {
        // A stored scale of 0 is calculated as 1 : 1.
        {"scale 0", 0, 1, 0, false, false, 2},
        {"scale 1", 1, 1, 0, false, false, 2},
        {"scale 0, automatic pages", 0, 1, 0, false, true, 0},
        {"scale 1, automatic pages", 1, 1, 0, false, true, 0},
        {"not-a-number factor", 100, NaN, 0, false, true, 0},
        {"negative factor", 100, -3, 0, false, true, 0},
        {"negative page break", 100, 1, -10, true, false, 0},
        {"page break of not a number", 100, 1, NaN, true, false, 0},
        {"tiny page break", 100, 1, 1e-300, true, false, 4},
        {"largest scale", UINT32_MAX, 1, 0, false, true, 0},
    };
    for (const auto& c : cases) {
        auto group = TW_FakeGraphicGroup::Create();
        TWClass_ScaleParams* scale = group->WithScaleParams();
        scale->SetAutoScale(false);
        // The range is fixed at 50 and not taken from the pictures, which end at 9, so all cases
        // start from the same length.
        scale->SetAutoRange(false);
        scale->SetRangeTo(50);
        scale->SetScale(c.Scale);
        scale->SetScaleFactor(c.Factor);
        scale->SetUserBreak(c.UserBreak);
        scale->SetUserBreakBy(c.BreakBy);
        scale->SetAutoBreak(c.AutoBreak);
        auto* log = group->Add(TW_Borlex::CreateRoot<TTestDepthElement>());
        log->SetElementPosition(0, 0, 100, 1000);
        log->Pictures = {{0, 5}, {5, 9}};
        log->IsMaster = true;
        group->Master = log;
        TWO_DeviceContext information(nullptr);
        log->DoCalculation(information, false);
        EXPECT_EQ(log->CalcError, c.Error) << c.Case;
        // Holds for the failed cases too: however small the break, the number of pages stays
        // limited.
        EXPECT_LE(group->FlexPages.PageCount, 1000) << c.Case;
    }
}

TEST(GraphicsBadInput, DamagedStreamsFailWithBadBlock)
{
    for (const QByteArray& bytes : {ExtremeElementStream(), BrokenPageStream()}) {
        // Cuts the stream at every third length, starting with no bytes at all. The length is
        // always below the full size, so no whole stream is tried.
        for (qsizetype n = 0; n < bytes.size(); n += 3) {
            // New objects for each cut, because a failed load may leave an object half filled.
            auto element = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
            auto page = TW_Borlex::CreateRoot<TWClass_GraphicPage>();
            // Both classes read both streams, so each is also given the data of the other class.
            // The load must fail in that case as well, with one of the two numbers accepted below.
            const uint16_t elementError = LoadError(*element, bytes.left(n));
            const uint16_t pageError = LoadError(*page, bytes.left(n));
            EXPECT_TRUE(elementError == 1631 || elementError == 1633) << n << " " << elementError;
            EXPECT_TRUE(pageError == 1631 || pageError == 1633) << n << " " << pageError;
        }
    }
}

// The corpus files of the graphics in the stream fuzz corpus: the first byte chooses the string
// format, the rest is a collection stream of the classes.
struct TCorpusFile
{
    const char16_t* Name;
    QByteArray Bytes;
};

// Packs the broken objects into one collection and derives the flipped and the truncated stream
// from it. A second collection holds plain new objects, so that the corpus also has an undamaged
// stream with default values.
std::vector<TCorpusFile> GraphicsCorpus()
{
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    auto element = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
    // Filled from the stream and not by setters, so the element has already been through one load
    // when it is copied.
    element->LoadFromBytes(ExtremeElementStream());
    collection->AddClassCopyToCollection(element.get());
    auto page = TW_Borlex::CreateRoot<TWClass_GraphicPage>();
    page->LoadFromBytes(BrokenPageStream());
    collection->AddClassCopyToCollection(page.get());
    auto scale = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    scale->SetScale(0);
    // Together with the scale of 0 this puts the bad numbers of the calculation test into a stored
    // stream.
    scale->SetUserBreakBy(NaN);
    collection->AddClassCopyToCollection(scale.get());
    const QByteArray graphics = QByteArray(1, '\3') + collection->SaveToBytes();
    auto plain = TW_ClassRegistry::Current().CreateClassByNumber(883);
    // Here only the class is given and the collection makes the object itself, so it holds default
    // values.
    plain->AddClassToCollection(TWClass_GraphicElementar::StaticClass());
    plain->AddClassToCollection(TWClass_GraphicPage::StaticClass());
    const QByteArray defaults = QByteArray(1, '\3') + plain->SaveToBytes();
    QByteArray flipped = graphics;
    // Changes one byte in the middle; the stream keeps its length but no longer its meaning.
    flipped[flipped.size() / 2] = char(0xFF);
    return {{u"graphics_elements_pages.bin", graphics},
            {u"graphics_defaults.bin", defaults},
            {u"graphics_flipped.bin", flipped},
            {u"graphics_truncated.bin", graphics.left(graphics.size() * 2 / 3)}};
}

TEST(GraphicsBadInput, TheStreamFuzzCorpusHoldsThePageAndElementStreams)
{
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const TCorpusFile& file : GraphicsCorpus()) {
        const QString path = corpus.filePath(QString::fromUtf16(file.Name));
        // Needs both a missing file and the variable set to 1, so a normal run compares and never
        // writes.
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.Bytes);
        }
        QFile in(path);
        // A file that cannot be opened ends the test here, while different contents are only
        // reported and the remaining files are still checked.
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(in.readAll(), file.Bytes) << path.toStdString();
        // Loads or fails with bad block; anything else aborts.
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                               size_t(file.Bytes.size()));
    }
}

} // namespace
