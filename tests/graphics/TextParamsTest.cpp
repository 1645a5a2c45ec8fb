/*
 * Checks the text classes by setting properties, saving an object to bytes, loading these into a
 * fresh one and comparing. Other tests look at what the classes derive from their properties:
 * translation options, plain text from RTF, an HTML div and the names shown to the user. The last
 * test builds a collection with extreme values, compares its bytes with corpus files on disk and
 * feeds them to the stream check. Most tests stand alone, but the chart-type test swaps a globally
 * installed source and has to put the old one back.
 */
#include "StreamFuzzCheck.h"
#include "TTestGroupChild.h"

#include "foundation/formats/TBorlexRTF.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/text/TWO_ChartTypeSource.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphics/elements/text/TW_UserText.h"
#include "graphics/elements/text/TW_UserTexts.h"
#include "graphics/elements/text/TW_WLTextRenderOptions.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TextParamsTestDetail {

// The target starts with its class defaults, so a test proves that a property is stored only if it
// sets a value that differs from the default.
template <class T> std::unique_ptr<T> Reloaded(T& source)
{
    auto loaded = TW_Borlex::CreateRoot<T>();
    loaded->LoadFromBytes(source.SaveToBytes());
    return loaded;
}

// A chart-type source that answers one type for every chart.
class TFixedChartType : public TWO_ChartTypeSource
{
public:
    explicit TFixedChartType(TCTO_DiagrammTyp type) : FType(type) {}
    TCTO_DiagrammTyp GetChartType(const TW_Borlex&) const override { return FType; }

private:
    TCTO_DiagrammTyp FType;
};

TEST(TextParams, TranslationParamsNameTheLanguageAndTheOptions)
{
    // Translation 0 takes the language passed in, here 3; other values are the language
    // themselves. The options are a sum of bits: 0x1 is in every row, IgnoreBackSlash adds 0x2,
    // ReplaceBackSlash 0x4 and IgnoreUnknown 0x100, so the last row gives 0x107.
    const struct
    {
        uint8_t Translation;
        bool IgnoreBackSlash, ReplaceBackSlash, IgnoreUnknown;
        int32_t Language;
        uint32_t Options;
    } cases[] = {
        {0, false, false, true, 3, 0x101}, {0, false, false, false, 3, 0x1}, {5, true, false, false, 5, 0x3},
        {2, false, true, false, 2, 0x5},   {7, true, true, true, 7, 0x107},
    };
    for (const auto& c : cases) {
        auto params = TW_Borlex::CreateRoot<TWClass_TextParams>();
        params->SetTranslation(c.Translation);
        params->SetIgnoreDBBackSlash(c.IgnoreBackSlash);
        params->SetReplaceDBBackSlash(c.ReplaceBackSlash);
        params->SetIgnoreUnknownFields(c.IgnoreUnknown);
        // Neither start value occurs in the table, so an output that is left unset fails the test.
        int32_t language = -1;
        uint32_t options = 0;
        params->PrepareTranslationParams(3, language, options);
        // The cast makes the message show a number; a uint8_t would be printed as a character.
        EXPECT_EQ(language, c.Language) << int(c.Translation);
        EXPECT_EQ(options, c.Options) << int(c.Translation);
    }
}

TEST(TextParams, ANewTextSaysTextAndALoadedEmptyTextStaysEmpty)
{
    auto params = TW_Borlex::CreateRoot<TWClass_TextParams>();
    EXPECT_EQ(params->Text(), LocalizedString(1008));
    // Guards the line above, which would also hold if the string table returned nothing for 1008.
    EXPECT_FALSE(params->Text().isEmpty());
    EXPECT_EQ(params->WordBreakBy(), 500);
    EXPECT_FALSE(params->WordBreak());
    EXPECT_FALSE(params->AsRTF());

    // The object that loads this begins with the default text, so the stored empty text has to
    // replace it.
    params->SetText(QString());
    params->SetWordBreak(true);
    params->SetWordBreakBy(550);
    params->SetAllowQuickConfig(true);
    const auto loaded = Reloaded(*params);
    EXPECT_TRUE(loaded->Text().isEmpty());
    EXPECT_TRUE(loaded->WordBreak());
    EXPECT_EQ(loaded->WordBreakBy(), 550);
    EXPECT_TRUE(loaded->AllowQuickConfig());
}

TEST(TextParams, ThePlainTextOfARichTextKeepsItsFormat)
{
    auto params = TW_Borlex::CreateRoot<TWClass_TextParams>();
    params->SetText(u"A\\B"_s);
    EXPECT_EQ(params->PlainText(), u"A\\B"_s);
    params->SetPlainText(u"plain"_s);
    EXPECT_EQ(params->Text(), u"plain"_s);

    const QString rich = u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b Bold words\\b0\\par}"_s;
    // From here on the text is held as RTF: PlainText strips the format, while RTFText gives back
    // the source unchanged.
    params->SetAsRTF(true);
    params->SetText(rich);
    // The closing \par can leave a line end after the words, hence the trim.
    EXPECT_EQ(params->PlainText().trimmed(), u"Bold words"_s);
    EXPECT_EQ(params->RTFText(), rich);

    // In RTF mode the plain words are wrapped into a new RTF document, so Text does not equal what
    // was set here.
    params->SetPlainText(u"Other words"_s);
    EXPECT_TRUE(params->Text().startsWith(u"{\\rtf"_s));
    EXPECT_EQ(params->PlainText().trimmed(), u"Other words"_s);
    EXPECT_EQ(RTFToPlainText(params->Text(), true).trimmed(), u"Other words"_s);
}

TEST(TextParams, TheFrameHandlerIsTheGraphicElementAbove)
{
    auto loose = TW_Borlex::CreateRoot<TWClass_TextParams>();
    // Without an owner the search upwards finds nothing and yields null, which callers have to
    // expect.
    EXPECT_EQ(loose->GetFrameInfoHandler(), nullptr);
    EXPECT_EQ(loose->GetUserClassName(), LocalizedString(1008));
    EXPECT_EQ(loose->ClassImageIndex(), 34);

    auto element = TTestGroupChild::Create(1, u"E"_s, 0, 0, 100, 100);
    // The params belong to the text block and the block to the element, so the handler is found
    // above the direct owner.
    auto textOut = TW_Borlex::CreateChild<TWClass_TextOut>(element.get());
    EXPECT_EQ(textOut->TextParams()->GetFrameInfoHandler(), element.get());
}

TEST(TextFrame, StartsWithoutLinesAndKeepsItsMargins)
{
    auto frame = TW_Borlex::CreateRoot<TWClass_TextFrame>();
    ASSERT_NE(frame->TextLine(), nullptr);
    ASSERT_NE(frame->TextBorder(), nullptr);
    EXPECT_EQ(frame->TextLine()->Style(), 0);
    EXPECT_EQ(frame->TextBorder()->Style(), 0);
    EXPECT_EQ(frame->TopMargin() + frame->BottomMargin() + frame->LeftMargin() + frame->RightMargin(), 0);

    // 65535 is the largest unsigned 16-bit value; read back as a signed one it would turn into -1.
    frame->SetMargins(12, 20, 30, 65535);
    // Only the border changes. That TextLine still has style 0 after loading shows that the two
    // lines are stored apart.
    frame->TextBorder()->SetStyle(1);
    const auto loaded = Reloaded(*frame);
    EXPECT_EQ(loaded->TopMargin(), 12);
    EXPECT_EQ(loaded->BottomMargin(), 20);
    EXPECT_EQ(loaded->LeftMargin(), 30);
    EXPECT_EQ(loaded->RightMargin(), 65535);
    EXPECT_EQ(loaded->TextBorder()->Style(), 1);
    EXPECT_EQ(loaded->TextLine()->Style(), 0);
}

TEST(TextOut, BundlesTextFontAndFrameThroughAStoreAndLoad)
{
    auto textOut = TW_Borlex::CreateRoot<TWClass_TextOut>();
    ASSERT_NE(textOut->TextParams(), nullptr);
    ASSERT_NE(textOut->Font(), nullptr);
    ASSERT_NE(textOut->TextFrame(), nullptr);
    EXPECT_EQ(textOut->GetUserClassName(), LocalizedString(2494));
    EXPECT_EQ(textOut->ClassChangeMsg(), 203);

    textOut->TextParams()->SetText(u"Bohrung\\B 1"_s);
    textOut->Font()->SetFontName(u"Courier New"_s);
    textOut->Font()->SetFontSize(14);
    textOut->TextFrame()->SetMargins(1, 2, 3, 4);
    const auto loaded = Reloaded(*textOut);
    EXPECT_EQ(loaded->TextParams()->Text(), u"Bohrung\\B 1"_s);
    EXPECT_EQ(loaded->Font()->FontName(), u"Courier New"_s);
    EXPECT_EQ(loaded->Font()->FontSize(), 14);
    EXPECT_EQ(loaded->TextFrame()->RightMargin(), 4);
    // Comparing the bytes of a second save also covers the properties that are not checked one by
    // one above.
    EXPECT_EQ(loaded->SaveToBytes(), textOut->SaveToBytes());
}

TEST(WLTextRenderOptions, AnUnknownStoredTypeIsTheImage)
{
    auto options = TW_Borlex::CreateRoot<TWClass_WLTextRenderOptions>();
    EXPECT_EQ(options->TextRenderType(), ptro_image);
    options->SetTextRenderType(ptro_html);
    EXPECT_EQ(Reloaded(*options)->TextRenderType(), ptro_html);
    // Writes the raw byte by property number instead of through the typed setter, as a stream with
    // an unknown type would hold it. Loading turns the 7 into ptro_image.
    options->SetPVByte(TWClass_WLTextRenderOptions::PropTextRenderType, 7);
    EXPECT_EQ(Reloaded(*options)->TextRenderType(), ptro_image);
    EXPECT_EQ(options->GetUserClassName(), LocalizedString(4126));
}

// The portal's page: 2.7 world units to a pixel from the origin.
TWO_System PortalWorld()
{
    // A length of 270 units is 270 / 2.7 = 100 pixels.
    TWO_System world;
    world.WorldXS = 2.7;
    world.WorldYS = 2.7;
    return world;
}

TEST(WLTextRenderOptions, AnHtmlTextIsOnePositionedDivWithItsFontSizeInPixels)
{
    auto options = TW_Borlex::CreateRoot<TWClass_WLTextRenderOptions>();
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontName(u"Arial"_s);
    font->SetFontSize(8);
    font->SetTextAlign(6);
    font->SetFontBold(true);
    // Divided by 2.7 this gives left 100, top 200, and for width and height (810 - 270) / 2.7 =
    // 200 and (1080 - 540) / 2.7 = 200, the pixels in the expected div.
    const TWRect extR{270, 540, 810, 1080};
    const TWO_System world = PortalWorld();
    // While the type is still the image, no div is made and the result is empty.
    EXPECT_EQ(options->RenderDiv(*font, 0x0000FF, extR, u"A\rB"_s, world), QString());

    // The expected string shows the conversions: alignment 6 becomes center, the carriage return
    // becomes <br>, bold wraps the text in <b>, and colour 0x0000FF with red in the low byte is
    // written as #FF0000.
    options->SetTextRenderType(ptro_html);
    EXPECT_EQ(
        options->RenderDiv(*font, 0x0000FF, extR, u"A\rB"_s, world),
        u"<div align=center style=\"font-family:Arial; font-size:11px; color:#FF0000; position:absolute; "
        "top:200px; left:100px; width:200px; height:200px;\">\r\n<b>A<br>B</b>\r\n</div>\r\n"_s);
    font->SetTextAlign(2);
    // The smallest size used here comes out as 2px, so the pixel size is rounded up and does not
    // shrink to nothing.
    font->SetFontSize(1);
    EXPECT_TRUE(options->RenderDiv(*font, 0x0000FF, extR, u"A"_s, world)
                    .startsWith(u"<div align=right style=\"font-family:Arial; font-size:2px;"_s));
}

TEST(WLTextRenderOptions, TextAndFontNameCannotAddMarkup)
{
    auto options = TW_Borlex::CreateRoot<TWClass_WLTextRenderOptions>();
    options->SetTextRenderType(ptro_html);
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontName(u"x\" onload=\"y"_s);
    font->SetFontCharSet(204);
    // The Cyrillic letter must pass through as it is, while the markup characters around it become
    // entities.
    const QString div = options->RenderDiv(*font, 0, TWRect{0, 0, 27, 27}, u"<script>Ж&'"_s, PortalWorld());
    EXPECT_TRUE(div.contains(u"font-family:x&quot; onload=&quot;y;"_s)) << div.toStdString();
    EXPECT_TRUE(div.contains(u"\r\n&lt;script&gt;Ж&amp;&apos;\r\n</div>"_s)) << div.toStdString();
    // The two quotes left are those around the style attribute, and the two angle brackets below
    // open and close the div. A higher count means that a character from the text or the font name
    // got through unescaped.
    EXPECT_EQ(div.count(u'"'), 2);
    EXPECT_EQ(div.count(u'<'), 2);
}

TEST(TextDrawOption, DrawsByDefaultAndKnowsNoChartWithoutOne)
{
    auto option = TW_Borlex::CreateRoot<TWClass_TextDrawOption>();
    EXPECT_TRUE(option->DoDraw());
    ASSERT_NE(option->Font(), nullptr);
    option->SetDoDraw(false);
    EXPECT_FALSE(Reloaded(*option)->DoDraw());

    // Outside a chart no font-editor part is offered, whatever the charts would answer.
    const TFixedChartType xy(wdtXY);
    // Install returns the source used so far. The new one lives on this test's stack, so the old
    // one must be back before the test ends; the checks in between are EXPECT and not ASSERT so
    // that the restoring line is always reached.
    const TWO_ChartTypeSource* previous = TWO_ChartTypeSource::Install(&xy);
    option->SortID = 1;
    EXPECT_FALSE(option->ShowVertAlignFrame());
    EXPECT_FALSE(option->ShowHorAlignOpaqueFrame());
    TWO_ChartTypeSource::Install(previous);
    // An answer other than wdtXY shows that the fixed source is no longer in use.
    EXPECT_EQ(TWO_ChartTypeSource::Current().GetChartType(*option), wdtUnknown);
}

TEST(UserTexts, KeepTheirTextsInOrder)
{
    auto texts = TW_Borlex::CreateRoot<TWClass_UserTexts>();
    auto* first = texts->AddClassToCollection<TWClass_UserText>();
    first->SetText(u"Quelle"_s);
    first->SetRXPos(12.5);
    first->SetRYPos(-3.25);
    first->SetAbsoluteCoords(true);
    auto* second = texts->AddClassToCollection<TWClass_UserText>();
    // A text with a name shows that name as its class name; the first one has none and falls back
    // to string 1118.
    second->SetName(u"Grenzwert"_s);
    second->SetClipText(true);
    // Numbers the texts by their present order before saving; the checks after loading rely on
    // this order.
    texts->SetSortIDsByOrder();

    const auto loaded = Reloaded(*texts);
    ASSERT_EQ(loaded->Count(), 2);
    const TWClass_UserText* a = loaded->UserText(0);
    const TWClass_UserText* b = loaded->UserText(1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Text(), u"Quelle"_s);
    EXPECT_DOUBLE_EQ(a->RXPos(), 12.5);
    EXPECT_DOUBLE_EQ(a->RYPos(), -3.25);
    EXPECT_TRUE(a->AbsoluteCoords());
    EXPECT_EQ(a->GetUserClassName(), LocalizedString(1118));
    EXPECT_EQ(b->GetUserClassName(), u"Grenzwert"_s);
    EXPECT_TRUE(b->ClipText());
    // An index past the end gives null and not an error, so a loop may probe for the end.
    EXPECT_EQ(loaded->UserText(2), nullptr);
    ASSERT_NE(a->Font(), nullptr);
    EXPECT_EQ(a->Font()->HelpClassID(), 4143);
    EXPECT_EQ(a->HelpClassID(), 1682);
}

// The text blocks, their frames, portal options, chart text options and free texts, once whole and
// once cut, for the object-stream fuzzer; the ordinary run replays them.
TEST(TextParams, TheStreamFuzzCorpusHoldsTheTextClasses)
{
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    auto textOut = TW_Borlex::CreateRoot<TWClass_TextOut>();
    // Mixes a backslash, a pilcrow and 300 Cyrillic letters, so the stored text is long and not
    // plain ASCII.
    textOut->TextParams()->SetText(u"Zeile 1\\Zeile ¶ 2 "_s + QString(300, u'\u0416'));
    // This and the next lines push the fields to their limits: 255 for a byte, -1 for the break
    // width, 65535 for margins.
    textOut->TextParams()->SetTranslation(255);
    textOut->TextParams()->SetWordBreakBy(-1);
    textOut->TextFrame()->SetMargins(65535, 0, 1, 65535);
    textOut->TextFrame()->TextLine()->SetStyle(255);
    collection->AddClassCopyToCollection(textOut.get());
    auto rich = TW_Borlex::CreateRoot<TWClass_TextParams>();
    rich->SetAsRTF(true);
    // Both braces stay open, so the stored RTF is incomplete on purpose.
    rich->SetText(u"{\\rtf1{\\b broken"_s);
    collection->AddClassCopyToCollection(rich.get());
    auto portal = TW_Borlex::CreateRoot<TWClass_WLTextRenderOptions>();
    portal->SetPVByte(TWClass_WLTextRenderOptions::PropTextRenderType, 200);
    collection->AddClassCopyToCollection(portal.get());
    collection->AddClassToCollection(TWClass_TextDrawOption::StaticClass());
    auto texts = TW_Borlex::CreateRoot<TWClass_UserTexts>();
    // 1e308 is close to the largest double, so arithmetic on this position can easily overflow to
    // infinity.
    texts->AddClassToCollection<TWClass_UserText>()->SetRXPos(1e308);
    texts->AddClassToCollection<TWClass_UserText>()->SetName(QString(2000, u'n'));
    collection->AddClassCopyToCollection(texts.get());
    // The leading byte is part of the corpus file and of the input to the stream check; leaving it
    // out would shift everything after it.
    const QByteArray whole = QByteArray(1, '\3') + collection->SaveToBytes();
    const struct
    {
        QString Name;
        QByteArray Bytes;
    } files[] = {{u"graphics_texts.bin"_s, whole},
                 {u"graphics_texts_cut.bin"_s, whole.left(whole.size() / 2)}};
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const auto& file : files) {
        const QString path = corpus.filePath(file.Name);
        // Writes a file only if it is missing and the variable is "1". After a wanted change of
        // the stored format, delete the old file first, since an existing one is never
        // overwritten.
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.Bytes);
        }
        // The writing QFile has gone out of scope by now, which closes and flushes it, so a new
        // file is read back complete.
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        // Ties the file to the present format: any change in how these classes are saved shows up
        // here.
        EXPECT_EQ(in.readAll(), file.Bytes) << path.toStdString();
        // Runs on the bytes built above, not on those read from disk, so it still tests the
        // current format when the file differs.
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                               size_t(file.Bytes.size()));
    }
}

} // namespace TextParamsTestDetail
