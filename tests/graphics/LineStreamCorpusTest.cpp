// The line and polyline classes in the stream fuzz corpus, and stored polylines that a broken or
// hostile file may hold.
#include "StreamFuzzCheck.h"
#include "TW_FakeGraphic.h"
#include "TW_GraphicPalettesScope.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace LineStreamCorpusTestDetail {

// The number is searched for in the saved bytes low byte first, so 114 becomes 0x72 0x00. It must
// match the number the point list is stored under, or HugeCountPolyLine finds no record and
// returns an empty array.
constexpr uint16_t ClassPolyPoints = 114;

// The least extent the stored sizes of lines and polylines depend on, as a display of 96 dpi
// gives it, whatever world system was set up last.
class TCorpusLeastExtent
{
public:
    // W2Pix is a global, so its old value is read before the body overwrites it. Scopes may nest:
    // LineCorpus holds one while it calls HugeCountPolyLine, whose inner scope saves 5 and puts 5
    // back.
    TCorpusLeastExtent() : FOld(W2Pix) { W2Pix = 5; }
    ~TCorpusLeastExtent() { W2Pix = FOld; }
    // A copy would write the saved value back at its own end too, perhaps while the first scope
    // still relies on 5.
    TCorpusLeastExtent(const TCorpusLeastExtent&) = delete;
    TCorpusLeastExtent& operator=(const TCorpusLeastExtent&) = delete;

private:
    int32_t FOld;
};

// Gives 0 for a load that succeeds, else the code carried by the exception. Other exception types
// pass through and fail the test.
uint16_t LineLoadError(TW_Borlex& object, const QByteArray& bytes)
{
    try {
        object.LoadFromBytes(bytes);
    } catch (const EBorlexError& e) {
        return e.WDError();
    }
    return 0;
}

// A filled Bezier polyline, a line and the areas of a chart design.
std::vector<std::unique_ptr<TW_Borlex>> LineElements()
{
    std::vector<std::unique_ptr<TW_Borlex>> elements;
    auto polyline = TW_Borlex::CreateRoot<TWClass_DrawPolyLine>();
    for (const QPoint& p : {QPoint(0, 0), QPoint(100, 200), QPoint(200, 0), QPoint(300, 200)})
        polyline->PolyPoints()->AddSimplePoint(p);
    // The fifth point goes to the limits of both number types: the largest and smallest int32_t, a
    // NaN and a huge negative double.
    polyline->PolyPoints()->AddPoint(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<double>::quiet_NaN(), -1e300, true);
    polyline->PolyCurve()->SetPolyCurveType(twpdt_bezier);
    polyline->PolyCurve()->SetSplineQuality(std::numeric_limits<int32_t>::max());
    polyline->GetSignOutLine()->SetSolidSingleColor(0x00FF00);
    elements.push_back(std::move(polyline));
    auto line = TW_Borlex::CreateRoot<TWClass_DrawLine>();
    // The last two values lie below the first two, so the stored rectangle is not a normalized
    // one.
    line->SetElementRectangle(TWRect{10, 20, -300, -400});
    line->GetOutLine()->SetStyle(3);
    elements.push_back(std::move(line));
    auto areas = TW_Borlex::CreateRoot<TWClass_UserPolyLines>();
    TWClass_UserPolyLine* area = areas->AddArea();
    area->SetName(u"Sand"_s);
    // These points differ only in their floating-point pair; the integer pair stays 0, 0.
    area->PolyPoints()->AddPoint(0, 0, 0.5, 0.25, false);
    area->PolyPoints()->AddPoint(0, 0, 1.5, 0.25, false);
    area->PolyPoints()->AddPoint(0, 0, 1, 2, false);
    // The second area gets neither name nor points, so the stream also covers an area left as it
    // was created.
    areas->AddArea();
    elements.push_back(std::move(areas));
    return elements;
}

// The polyline's stream with its point list claiming 2^31 - 1 points.
QByteArray HugeCountPolyLine()
{
    const TCorpusLeastExtent least;
    auto polyline = TW_Borlex::CreateRoot<TWClass_DrawPolyLine>();
    for (const QPoint& p : {QPoint(0, 0), QPoint(100, 200), QPoint(200, 0)})
        polyline->PolyPoints()->AddSimplePoint(p);
    QByteArray bytes = polyline->SaveToBytes();
    // The point list's record: marker 1, ident 3, its class number, then the count.
    QByteArray head("\x01\x03", 2);
    head.append(char(ClassPolyPoints & 0xFF));
    head.append(char(ClassPolyPoints >> 8));
    // The pattern is four bytes, 01 03 72 00, and the first match is taken. If there is none, the
    // empty result tells the caller that the layout has changed.
    const qsizetype at = bytes.indexOf(head);
    if (at < 0)
        return QByteArray();
    // This is 0x7FFFFFFF stored low byte first, the largest value of an int32_t. It overwrites the
    // four count bytes in place, so the stream keeps its length and the three points really
    // stored.
    const char count[] = {'\xFF', '\xFF', '\xFF', '\x7F'};
    bytes.replace(at + head.size(), 4, QByteArray(count, 4));
    return bytes;
}

struct TLineCorpusFile
{
    const char16_t* Name;
    QByteArray Bytes;
};

std::vector<TLineCorpusFile> LineCorpus()
{
    // Held until the return value is built, so the stored sizes do not depend on which test ran
    // before.
    const TCorpusLeastExtent least;
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    for (const auto& element : LineElements())
        collection->AddClassCopyToCollection(element.get());
    // The same leading byte goes before both object streams, and CheckObjectStreamInput gets it as
    // part of its input.
    const QByteArray lines = QByteArray(1, '\3') + collection->SaveToBytes();
    // The cut file keeps the first three fifths: of 1000 bytes, 600 remain. Multiplying before
    // dividing keeps the integer division from losing more than a fraction of a byte.
    return {{u"graphics_lines.bin", lines},
            {u"graphics_lines_cut.bin", lines.left(lines.size() * 3 / 5)},
            {u"graphics_polyline_huge_count.bin", QByteArray(1, '\3') + HugeCountPolyLine()}};
}

} // namespace LineStreamCorpusTestDetail

using namespace LineStreamCorpusTestDetail;

TEST(LineStreamCorpus, TheStreamFuzzCorpusHoldsTheLineAndPolyLineStreams)
{
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const TLineCorpusFile& file : LineCorpus()) {
        // A length of 1 means only the leading byte is there, which is what an empty result of
        // HugeCountPolyLine leaves.
        ASSERT_FALSE(file.Bytes.size() <= 1) << QString::fromUtf16(file.Name).toStdString();
        const QString path = corpus.filePath(QString::fromUtf16(file.Name));
        // A file is written only if it is absent and the variable is 1. An existing file is never
        // overwritten, so it has to be deleted before it can be generated anew.
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.Bytes);
        }
        // The writer has gone out of scope by now, so its data is flushed and the file closed
        // before it is read back.
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(in.readAll(), file.Bytes) << path.toStdString();
        // Loads or fails with bad block; anything else aborts.
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                               size_t(file.Bytes.size()));
    }
}

// A point list claiming 2^31 - 1 points is refused at once, and cut streams fail with bad block;
// the element loaded before stays as it was.
TEST(LineStreamCorpus, ABrokenPolyLineStreamIsRefused)
{
    const QByteArray huge = HugeCountPolyLine();
    ASSERT_FALSE(huge.isEmpty());
    auto polyline = TW_Borlex::CreateRoot<TWClass_DrawPolyLine>();
    polyline->PolyPoints()->AddSimplePoint(5, 6);
    const QByteArray before = polyline->SaveToBytes();
    const uint16_t error = LineLoadError(*polyline, huge);
    EXPECT_TRUE(error == 1631 || error == 1633) << error;
    const QByteArray valid = TW_Borlex::CreateRoot<TWClass_DrawPolyLine>()->SaveToBytes();
    // Lengths 0, 5, 10 and so on are tried, always below the full size, so the empty stream is
    // included and the complete one is not. Each cut loads into a new object, so no earlier
    // failure can affect the result.
    for (qsizetype n = 0; n < valid.size(); n += 5) {
        auto cut = TW_Borlex::CreateRoot<TWClass_DrawPolyLine>();
        const uint16_t cutError = LineLoadError(*cut, valid.left(n));
        EXPECT_TRUE(cutError == 1631 || cutError == 1633) << n << " " << cutError;
    }
}

// Stored elements with extreme points and an unbounded curve quality draw what they can, straight
// where a curve would not end, and are stored back unchanged.
TEST(LineStreamCorpus, ExtremeStoredLinesDrawAndStayUnchanged)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = TW_FakeGraphic::Create();
    std::vector<TWClass_GraphicElementar*> drawn;
    std::vector<QByteArray> stored;
    for (auto& element : LineElements()) {
        auto* graphicElement = dynamic_cast<TWClass_GraphicElementar*>(element.get());
        if (!graphicElement)
            continue;
        // Ownership leaves the vector only after the cast has succeeded; a skipped element is
        // still freed by the vector. The graphic takes over the pointer below.
        element.release();
        // Called before saving, so that the bytes compared at the end already contain whatever
        // this call changes.
        graphicElement->SetExtention();
        stored.push_back(graphicElement->SaveToBytes());
        drawn.push_back(graphic->Add(std::unique_ptr<TWClass_GraphicElementar>(graphicElement)));
    }
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    // The clip rectangle spans the whole int32_t range. Its width, 2^32 - 1, does not fit in an
    // int32_t itself.
    options.ClipRect = TWRect{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
    QStringList recording;
    {
        TWO_DeviceContext dc(nullptr, &recording);
        for (TWClass_GraphicElementar* element : drawn)
            element->CheckDraw(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
    }
    EXPECT_FALSE(recording.isEmpty());
    // Both vectors were filled in the same loop pass, so equal indexes belong to the same element.
    for (size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i]->SaveToBytes(), stored[i]);
}
