// The coloured segment page: the number of main divisions typed key by key, the preview of the
// segment colours (checked against its reviewed picture), a gradient that cannot be made shown in
// the preview, and the source colours on the collection sub-page.
#include "DataSeqPagesTestSupport.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "TW_ImageCheck.h"

#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_NamedColor.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_ColoredSegmentDef.h"
#include "logs/ui/TWFRM_ColoredSegmentDef.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace DataSeqPagesTestSupport;

TEST(ColoredSegmentDefPage, FifteenSegmentsOnThreeHundredPixelsAreFifteenBarsTwentyWide)
{
    auto definition = TW_Borlex::CreateRoot<TWClass_ColoredSegmentDef>();
    ASSERT_EQ(definition->SegmentCount(), 15);
    const QImage preview = TWFRM_ColoredSegmentDef::PaintPreview(*definition, QSize(300, 24));
    const TWClass_ColorPalette* colours = definition->GradienColors();
    ASSERT_NE(colours, nullptr);
    ASSERT_EQ(colours->Count(), 15);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        const QColor expected = BorlexColorToQColor(static_cast<uint32_t>(colours->GetColor(i)));
        // Both edges and the middle of bar i lie in its colour.
        for (int x : {i * 20, i * 20 + 10, i * 20 + 19})
            EXPECT_EQ(preview.pixelColor(x, 12).rgb(), expected.rgb()) << x;
    }
    // The gradient starts on the first source colour: "0xFF0000" as a Windows colour value, blue.
    EXPECT_EQ(preview.pixelColor(5, 5).rgb(), QColor(0, 0, 255).rgb());
    EXPECT_EQ(definition->SourceColors()->GetColor(0), 0xFF0000);
    EXPECT_TRUE(ImageMatchesReference(preview, u"colored-segments-15"_s));
}

TEST(ColoredSegmentDefPage, BarsNarrowerThanHalfAPixelPaintNothing)
{
    auto definition = TW_Borlex::CreateRoot<TWClass_ColoredSegmentDef>();
    definition->SetSegmentCount(1000);
    const QImage preview = TWFRM_ColoredSegmentDef::PaintPreview(*definition, QSize(300, 24));
    for (int x : {0, 150, 299})
        EXPECT_EQ(preview.pixelColor(x, 12).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(definition->SegmentCount(), 1000);
}

TEST(ColoredSegmentDefPage, AGradientOfOneColourIsShownInThePreviewNotRaised)
{
    auto definition = TW_Borlex::CreateRoot<TWClass_ColoredSegmentDef>();
    TWClass_ColorPalette* sources = definition->SourceColors();
    while (sources->Count() > 1)
        sources->ColorEntry(sources->Count() - 1)->RemoveFromCollection();
    ASSERT_EQ(sources->Count(), 1);
    QImage preview;
    EXPECT_NO_THROW(preview = TWFRM_ColoredSegmentDef::PaintPreview(*definition, QSize(300, 24)));
    // Red message text on white: some pixels are red-ish, none of the bars' colours fill it.
    bool message = false;
    for (int x = 0; x < preview.width() && !message; ++x)
        for (int y = 0; y < preview.height() && !message; ++y)
            message = preview.pixelColor(x, y).red() > 128 && preview.pixelColor(x, y).green() < 128;
    EXPECT_TRUE(message);
}

TEST(ColoredSegmentDefPage, TheTypedCountIsStoredRedrawsThePreviewAndReports203)
{
    RegisterFrameClasses();
    auto definition = TW_Borlex::CreateRoot<TWClass_ColoredSegmentDef>();
    TPropertyFrameHost host(QSize(760, 560));
    auto* page = dynamic_cast<TWFRM_ColoredSegmentDef*>(host.Open(definition.get()));
    ASSERT_NE(page, nullptr);
    auto* preview = page->findChild<QLabel*>(u"Image_Preview"_s);
    ASSERT_NE(preview, nullptr);
    const qint64 before = preview->pixmap().cacheKey();
    ASSERT_NE(page->SubFrame(u"CollectionFrame"_s), nullptr);
    EXPECT_EQ(page->SubFrame(u"CollectionFrame"_s)->GetPropertyClassObject(),
              static_cast<TW_Borlex*>(definition->SourceColors()));
    auto* count = page->ControlAs<TBorlexSpinEdit>(u"ED_DividerCount"_s);
    TMessageDialogRecorder messages;
    TypeAndTab(count, u"8"_s);
    EXPECT_EQ(definition->SegmentCount(), 8);
    EXPECT_NE(preview->pixmap().cacheKey(), before) << "the preview is drawn again";
    for (const char* typed : {"3", "1001"}) {
        SCOPED_TRACE(typed);
        messages.Requests.clear();
        TypeAndTab(count, QString::fromLatin1(typed));
        EXPECT_EQ(definition->SegmentCount(), 8);
        EXPECT_EQ(messages.Requests.size(), 1u);
    }
    EXPECT_EQ(host.ChangeCodes(definition.get()), (std::vector<uint16_t>{203}));
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(count->Value(), 4);
    EXPECT_EQ(definition->SegmentCount(), 8);
}
