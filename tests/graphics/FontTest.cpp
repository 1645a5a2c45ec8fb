/*
 * Checks how a stored font becomes measured and drawn text: the resolver picks a shipped family
 * for the stored face name, the font turns its size into a device height, and texts are wrapped,
 * drawn line by line or exported into a group. Tests that draw select the font into a device
 * context, work through that context and release the font again. A context given a string list
 * writes its drawing calls there as text, which the tests then read. A font keeps its size, angle
 * and alignment between calls, so the order of the setters within a test matters.
 */
#include "TW_GraphicPalettesScope.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/TW_FontResolver.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpText.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/text/TWFontLineOutput.h"
#include "graphics/elements/text/TW_NamedFont.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FontTestDetail {

std::unique_ptr<TWClass_Font> MakeFont(const QString& name = u"Arial"_s, uint16_t size = 10)
{
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontName(name);
    font->SetFontSize(size);
    return font;
}

TEST(FontResolver, StoredFacesAreDrawnWithTheShippedFonts)
{
    const struct
    {
        QString Stored;
        QString Family;
    } cases[] = {{u"Arial"_s, u"Liberation Sans"_s},         {u"tahoma"_s, u"Liberation Sans"_s},
                 {u"MS Sans Serif"_s, u"Liberation Sans"_s}, {u"Times New Roman"_s, u"Liberation Serif"_s},
                 {u"Courier New"_s, u"Liberation Mono"_s},   {u"FixedSys"_s, u"Liberation Mono"_s},
                 {u"Wingdings Extra"_s, u"DejaVu Sans"_s}};
    for (const auto& c : cases) {
        EXPECT_EQ(TW_FontResolver::FamilyFor(c.Stored), c.Family) << c.Stored.toStdString();
        const TWO_FontFacePtr face = TW_FontResolver::Face(c.Stored, 13, false, false, false, false);
        // QFontInfo reports the font that Qt really found, while a QFont only repeats the family
        // it was asked for. If a shipped font were not loaded, this check would fail although
        // FamilyFor still gave the right name.
        EXPECT_EQ(QFontInfo(face->Font).family(), c.Family) << c.Stored.toStdString();
        EXPECT_EQ(QFontInfo(face->Font).pixelSize(), 13);
    }
    // The stored name stays.
    auto font = MakeFont(u"Wingdings Extra"_s);
    EXPECT_EQ(font->BuildDeviceFont(nullptr, false).Face->Font.family(), u"DejaVu Sans"_s);
    EXPECT_EQ(font->FontName(), u"Wingdings Extra"_s);
    // Faces are built once.
    EXPECT_EQ(TW_FontResolver::Face(u"Arial"_s, 13, false, false, false, false),
              TW_FontResolver::Face(u"Arial"_s, 13, false, false, false, false));
}

TEST(Font, TheDeviceHeightFollowsTheWorldAndStaysWithinItsBounds)
{
    auto font = MakeFont(u"Arial"_s, 8);
    // Heights are negative, as in Windows fonts, where the sign means character height instead of
    // cell height. Without a world the size works out as points at 96 pixels per inch: 8 * 96 / 72
    // = 10.67 rounds to -11, and 10 gives 13.33, so -13.
    EXPECT_EQ(font->DeviceFontHeight(nullptr), -11);
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    EXPECT_EQ(font->DeviceFontHeight(&page), -30);
    const TWO_System tiny(0, 2970, 2100, 0, 0, 30, 21, 0, false, UnFit);
    // A page of 2100 by 2970 squeezed into 21 by 30 leaves almost no height, so the lower bound of
    // 2 takes over. Size 0 ends at the same -2 further down.
    EXPECT_EQ(font->DeviceFontHeight(&tiny), -2);
    font->SetFontSize(65535);
    // The upper bound: the largest 16-bit size is cut to a height that fits a signed 16-bit
    // number.
    EXPECT_EQ(font->DeviceFontHeight(&page), -32767);
    font->SetFontSize(0);
    EXPECT_EQ(font->DeviceFontHeight(nullptr), -2);
    font->SetFontSize(10);
    EXPECT_EQ(font->DeviceFontHeight(nullptr), -13);
}

TEST(Font, TheAlignmentFlagsReadAsTheirParts)
{
    auto font = MakeFont();
    // The values follow the Windows text alignment bits: 2 is right, 6 centre, 8 bottom, 24
    // baseline. Centre contains the right bit, so 6 must read as centre only, and 14 = 8 + 6 as
    // centre and bottom. 24 contains the 8 and reads as bottom. 4 alone is neither left, right nor
    // centre, yet still gets attachment point 1.
    const struct
    {
        uint16_t Align;
        bool Left;
        bool Right;
        bool Center;
        bool Bottom;
        // DXF attachment points count row by row from the top left: 1 to 3 are the top row, 7 to 9
        // the bottom row.
        int32_t Attachment;
    } cases[] = {{0, true, false, false, false, 1}, {2, false, true, false, false, 3},
                 {6, false, false, true, false, 2}, {8, true, false, false, true, 7},
                 {14, false, false, true, true, 8}, {10, false, true, false, true, 9},
                 {24, true, false, false, true, 7}, {4, false, false, false, false, 1}};
    for (const auto& c : cases) {
        font->SetTextAlign(c.Align);
        EXPECT_EQ(font->GetTextAlignLeft(), c.Left) << c.Align;
        EXPECT_EQ(font->GetTextAlignRight(), c.Right) << c.Align;
        EXPECT_EQ(font->GetTextAlignCenter(), c.Center) << c.Align;
        EXPECT_EQ(font->GetTextAlignBottom(), c.Bottom) << c.Align;
        EXPECT_EQ(font->GetTextAlignTop(), !c.Bottom) << c.Align;
        EXPECT_EQ(font->DXFAttachmentpoint(), c.Attachment) << c.Align;
    }
    // The special bytes replace only their own half.
    font->SetTextAlign(0x1234);
    // The horizontal setter writes the low byte and the vertical one the high byte: 0x1234 becomes
    // 0x1256, then 0x7856.
    font->SetSpecialHorAlign(0x56);
    EXPECT_EQ(font->TextAlign(), 0x1256);
    font->SetSpecialVerAlign(0x78);
    EXPECT_EQ(font->TextAlign(), 0x7856);
}

TEST(Font, OnlyAnglesOffTheAxesAreOblique)
{
    auto font = MakeFont();
    const struct
    {
        // Angles are tenths of a degree, so 450 is 45 degrees and 3600 a full turn, which reads
        // like 0. The right angles 900 and 2700 are vertical but not oblique.
        uint16_t Angle;
        bool Oblique;
        bool Vertical;
    } cases[] = {{0, false, false},    {450, true, false},  {900, false, true},
                 {1800, false, false}, {2700, false, true}, {3600, false, false}};
    for (const auto& c : cases) {
        font->SetFontAngle(c.Angle);
        EXPECT_EQ(font->IstSchraeg(), c.Oblique) << c.Angle;
        EXPECT_EQ(font->IstSenkrecht(), c.Vertical) << c.Angle;
    }
}

TEST(Font, AtNinetyDegreesTheBoxSwapsAndGrowsByThreeOrTwo)
{
    auto font = MakeFont();
    font->SetFontAngle(900);
    const struct
    {
        // Each turned side is 2 * ((side + 3) / 2) in integer division, which adds 3 to an odd
        // side and 2 to an even one: height 11 becomes width 14, width 40 becomes height 42, and
        // an empty box becomes 2 by 2.
        int32_t Width;
        int32_t Height;
        int32_t TurnedWidth;
        int32_t TurnedHeight;
    } cases[] = {{40, 11, 14, 42}, {41, 12, 14, 44}, {0, 0, 2, 2}};
    for (const auto& c : cases) {
        TWRect bounds;
        std::array<QPoint, 4> poly;
        font->CalcAnglePoly(c.Width, c.Height, 500, 300, bounds, poly);
        EXPECT_EQ(bounds.Right - bounds.Left, c.TurnedWidth) << c.Width;
        EXPECT_EQ(bounds.Bottom - bounds.Top, c.TurnedHeight) << c.Width;
    }
    // The measured extent of a text turns the same way.
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    int32_t yWide = 0;
    int32_t xWide = 0;
    font->SetFontAngle(0);
    // The height comes back first, then the width. Both are taken at angle 0, since the turned
    // size below is derived from the upright one.
    font->GetTextExtend(&page, u"Turned"_s, yWide, xWide);
    int32_t turnedY = 0;
    int32_t turnedX = 0;
    font->SetFontAngle(900);
    font->GetTextExtendAngle(&page, u"Turned"_s, turnedY, turnedX);
    EXPECT_EQ(turnedX, 2 * ((yWide + 3) / 2));
    EXPECT_EQ(turnedY, 2 * ((xWide + 3) / 2));
    font->SetFontAngle(0);
    font->GetTextExtendAngle(&page, u"Turned"_s, turnedY, turnedX);
    EXPECT_EQ(turnedX, xWide);
    // Empty texts measure nothing.
    font->GetTextExtend(&page, QString(), yWide, xWide);
    EXPECT_EQ(xWide, 0);
    EXPECT_EQ(yWide, 0);
}

TEST(Font, AFaceMeasuresATextAgainAsItDidTheFirstTime)
{
    const TWO_FontFacePtr face = TW_FontResolver::Face(u"Arial"_s, 37, false, false, false, false);
    // The reference value comes straight from the metrics, past the memo, with halves rounded to
    // even. An empty text counts as 0, and a negative advance is raised to 0.
    const auto measured = [&face](const QString& text) {
        return text.isEmpty() ? 0 : std::max(0, Ext_RoundEven32(face->Metrics.horizontalAdvance(text)));
    };
    // Short texts come from the memo the second time, long ones are measured each time; enough
    // distinct texts to fill the memo and start it again.
    const QString longText = QString(300, u'W');
    for (const QString& text : {u"alpha"_s, u"alpha beta"_s, QString(), longText}) {
        EXPECT_EQ(face->TextWidth(text), measured(text)) << text.size();
        EXPECT_EQ(face->TextWidth(text), measured(text)) << text.size();
    }
    for (int i = 0; i < 33000; ++i)
        face->TextWidth(QString::number(i));
    EXPECT_EQ(face->TextWidth(u"32999"_s), measured(u"32999"_s));
    EXPECT_EQ(face->TextWidth(u"alpha beta"_s), measured(u"alpha beta"_s));
    EXPECT_GT(face->TextWidth(u"alpha beta"_s), face->TextWidth(u"alpha"_s));
}

TEST(Font, LinesWrapAtWholeWordsAndALongWordStaysWhole)
{
    auto font = MakeFont();
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    TWO_DeviceContext dc(nullptr);
    font->SelectFont(&page, dc, true, false);
    // A reference into the context's selection, so the font has to stay selected until the last
    // WrapLines call; after ReleaseFont the context has no face.
    const TWO_FontFace& face = dc.SelectedFace();
    const int32_t twoWords = face.TextWidth(u"alpha beta"_s);
    // The blank at the break belongs to neither line. In the next case three blanks stand for two
    // empty words: two blanks stay behind beta and the third is the break.
    EXPECT_EQ(TWClass_Font::WrapLines(face, u"alpha beta gamma"_s, twoWords),
              (QStringList{u"alpha beta"_s, u"gamma"_s}));
    // Blanks count as empty words: they stay at the end of the line that fits, none starts the next.
    EXPECT_EQ(TWClass_Font::WrapLines(face, u"alpha beta   gamma"_s, twoWords),
              (QStringList{u"alpha beta  "_s, u"gamma"_s}));
    EXPECT_EQ(TWClass_Font::WrapLines(face, u"alpha beta gamma delta epsilon"_s, twoWords),
              (QStringList{u"alpha beta"_s, u"gamma"_s, u"delta"_s, u"epsilon"_s}));
    EXPECT_EQ(TWClass_Font::WrapLines(face, u"Bodenverfestigungsmaßnahmen"_s, 10),
              QStringList{u"Bodenverfestigungsmaßnahmen"_s});
    // With NoWrap only the breaks in the text count. CR LF is one break, not two, and a lone CR or
    // LF is one as well, so no empty lines appear.
    EXPECT_EQ(TWClass_Font::WrapLines(face, u"one\r\ntwo\rthree\nfour"_s, TWClass_Font::NoWrap),
              (QStringList{u"one"_s, u"two"_s, u"three"_s, u"four"_s}));
    font->ReleaseFont(dc);
}

TEST(Font, MaxLinesPagesThroughALongText)
{
    auto font = MakeFont();
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    font->SelectFont(&page, dc, true, false);
    const QString text = u"1\n2\n3\n4\n5"_s;
    const int32_t line = font->GetLineHighPixels(&page);
    // Both input and output: the line to start with, and after the call the first line not yet
    // drawn, or -1 when the text is done. Five lines at two per call give 0, 2, 4, -1.
    int32_t next = 0;
    TWRect rect{10, 20, TWClass_Font::NoWrap, 0};
    EXPECT_EQ(font->DrawMultiLineText(dc, page, next, 2, false, rect, text), 2 * line);
    EXPECT_EQ(next, 2);
    EXPECT_EQ(rect.Bottom, 20 + 2 * line);
    rect = TWRect{10, 20, TWClass_Font::NoWrap, 0};
    font->DrawMultiLineText(dc, page, next, 2, false, rect, text);
    EXPECT_EQ(next, 4);
    rect = TWRect{10, 20, TWClass_Font::NoWrap, 0};
    font->DrawMultiLineText(dc, page, next, 2, false, rect, text);
    EXPECT_EQ(next, -1);
    // 2 + 2 + 1 lines were recorded. The fifth stands at 10, 20 again, since each call starts at
    // the top of the rectangle it is given.
    EXPECT_EQ(recording.size(), 5);
    EXPECT_EQ(recording.last(), u"TextOut 10 20 0 5"_s);
    // Nothing is left: an empty rectangle.
    rect = TWRect{10, 20, 500, 0};
    // With next at -1 the call draws nothing, and the rectangle shrinks to its top left corner
    // although its right edge came in as 500.
    EXPECT_EQ(font->DrawMultiLineText(dc, page, next, 2, false, rect, text), 0);
    EXPECT_EQ(rect, (TWRect{10, 20, 10, 20}));
    font->ReleaseFont(dc);
}

TEST(Font, SeparatorLinesLieBetweenTheLines)
{
    auto font = MakeFont();
    auto zLine = TW_Borlex::CreateRoot<TWClass_Line>();
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    // Gives the separators their left and right ends, 100 and 300; their heights come from the
    // text rectangle, which starts at 50.
    const TWRect extent{100, 0, 300, 0};
    const int32_t line = font->GetLineHighPixels(&page);
    // Three lines have two gaps, at 50 + line and 50 + 2 * line. Bottom alignment, 8, must not
    // move the separators, hence the same heights in both entries.
    for (const auto& [align, ys] : {std::pair{uint16_t(0), std::vector<int32_t>{50 + line, 50 + 2 * line}},
                                    std::pair{uint16_t(8), std::vector<int32_t>{50 + line, 50 + 2 * line}}}) {
        font->SetTextAlign(align);
        QStringList recording;
        TWO_DeviceContext dc(nullptr, &recording);
        font->SelectFont(&page, dc, true, false);
        int32_t next = 0;
        TWRect rect{100, 50, TWClass_Font::NoWrap, 0};
        DrawMultiLineText(*font, dc, page, next, zLine.get(), 1, 1, 0, 0, TWClass_Font::NoMaxLines, false,
                          rect, extent, u"a\nb\nc"_s, 1, nullptr);
        QStringList lines;
        for (const QString& entry : recording)
            if (entry.startsWith(u"Line"_s))
                lines.append(entry);
        ASSERT_EQ(lines.size(), 2) << align;
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(lines.at(qsizetype(i)), u"Line 100 %1 300 %1"_s.arg(ys[i])) << align;
        font->ReleaseFont(dc);
    }
    // Turned texts have none.
    font->SetFontAngle(450);
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    font->SelectFont(&page, dc, true, false);
    TWRect rect{100, 50, TWClass_Font::NoWrap, 0};
    int32_t next = 0;
    DrawMultiLineText(*font, dc, page, next, zLine.get(), 40, 100, 80, 150, TWClass_Font::NoMaxLines, false,
                      rect, extent, u"a\nb\nc"_s, 1, nullptr);
    EXPECT_EQ(std::count_if(recording.begin(), recording.end(),
                            [](const QString& e) { return e.startsWith(u"Line"_s); }),
              0);
    font->ReleaseFont(dc);
}

TEST(Font, AnExportedTextGoesIntoTheGroupLineByLine)
{
    auto font = MakeFont();
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    font->SelectFont(&page, dc, true, false);
    int32_t next = 0;
    TWRect rect{100, 50, TWClass_Font::NoWrap, 0};
    // With a group as last argument each line becomes a text element there, and the context
    // records no drawing call. No separator line is passed, so the extent can stay empty.
    DrawMultiLineText(*font, dc, page, next, nullptr, 1, 1, 0, 0, TWClass_Font::NoMaxLines, false, rect,
                      TWRect{}, u"first\nsecond"_s, 4, group.get());
    font->ReleaseFont(dc);
    EXPECT_TRUE(recording.isEmpty());
    ASSERT_EQ(group->Elements()->Count(), 2);
    auto* second = static_cast<TWClass_GrfExpText*>(group->Elements()->CollectionItemClass(1));
    EXPECT_EQ(second->Text(), u"second"_s);
    // Value 1 of the element is its vertical position, one line height below the top at 50. The
    // line height needs only the world, so it can be asked after the release.
    EXPECT_EQ(second->PointValue(1), 50 + font->GetLineHighPixels(&page));
    EXPECT_EQ(second->Font()->FontName(), u"Arial"_s);
}

TEST(Font, SelectAndReleaseGiveTheDeviceStateBack)
{
    auto font = MakeFont();
    font->SetTransparent(false);
    font->SetBackColor(0x00FF00);
    font->SetFontColor(0x0000FF);
    font->SetTextAlign(14);
    TWO_DeviceContext dc(nullptr);
    dc.SetBackgroundColor(0x111111);
    dc.SetTextColor(0x222222);
    dc.SetBackgroundMode(TWO_BackgroundMode::Transparent);
    font->SelectFont(nullptr, dc, true, false);
    EXPECT_EQ(dc.BackgroundMode(), TWO_BackgroundMode::Opaque);
    EXPECT_EQ(dc.BackgroundColor(), 0x00FF00u);
    EXPECT_EQ(dc.TextColor(), 0x0000FFu);
    EXPECT_EQ(dc.TextAlign(), 14u);
    font->ReleaseFont(dc);
    EXPECT_EQ(dc.BackgroundMode(), TWO_BackgroundMode::Transparent);
    EXPECT_EQ(dc.BackgroundColor(), 0x111111u);
    EXPECT_EQ(dc.TextColor(), 0x222222u);
    // Colours and background mode return to the caller's values, but the alignment stays at the 14
    // that the font set.
    EXPECT_EQ(dc.TextAlign(), 14u);
    EXPECT_FALSE(dc.Font().Face);
    // The caller that paints the background itself gets transparent text.
    font->SelectFont(nullptr, dc, true, true);
    EXPECT_EQ(dc.BackgroundMode(), TWO_BackgroundMode::Transparent);
    font->ReleaseFont(dc);
}

TEST(Font, StyleHtmlTagsAndNames)
{
    auto font = MakeFont();
    QString start;
    QString end;
    font->GetHTMLFontStyle(start, end);
    EXPECT_TRUE(start.isEmpty());
    font->SetFontStyle(TWClass_Font::fsBold | TWClass_Font::fsItalic);
    EXPECT_EQ(font->FontStyle(), TWClass_Font::fsBold | TWClass_Font::fsItalic);
    font->GetHTMLFontStyle(start, end);
    EXPECT_EQ(start, u"<b><i>"_s);
    EXPECT_EQ(end, u"</b></i>"_s);
    auto named = TW_Borlex::CreateRoot<TWClass_NamedFont>();
    EXPECT_EQ(named->GetUserClassName(), u"Font"_s);
    named->SetUserClassName(QString());
    EXPECT_EQ(named->EntryName(), u"untitled"_s);
    EXPECT_EQ(named->Font()->FontName(), u"Arial"_s);
    font->ResetSimpleFontParams();
    EXPECT_TRUE(font->Transparent());
    EXPECT_EQ(font->BackColor(), 0xFFFFFF);
}

TEST(Font, TheCharacterSetIsOneTheFaceOffers)
{
    auto font = MakeFont();
    const QList<TWFontCharSet> sets = font->GetFontCharSets();
    ASSERT_FALSE(sets.isEmpty());
    EXPECT_TRUE(
        std::any_of(sets.cbegin(), sets.cend(), [](const TWFontCharSet& s) { return s.CharSet == 0; }));
    EXPECT_TRUE(
        std::is_sorted(sets.cbegin(), sets.cend(), [](const TWFontCharSet& a, const TWFontCharSet& b) {
            // The comparison must be strict for std::is_sorted, so equal names may stand side by
            // side. The order matters because the first entry is the fallback used below.
            return QString::compare(a.ScriptName, b.ScriptName, Qt::CaseInsensitive) < 0;
        }));
    // Cyrillic stays; a set the face lacks becomes the first it offers.
    font->SetFontCharSet(204);
    font->CheckFontCharSet();
    EXPECT_EQ(font->FontCharSet(), 204);
    font->SetFontCharSet(222);
    font->CheckFontCharSet();
    EXPECT_EQ(font->FontCharSet(), sets.first().CharSet);
    // Without a face name the check does not fall back to the first entry of the list but sets 1.
    font->SetFontName(QString());
    font->CheckFontCharSet();
    EXPECT_EQ(font->FontCharSet(), 1);
}

} // namespace FontTestDetail
