#include "foundation/model/TBorlexEditSpellChecker.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SpellElementsTestDetail {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Warning = 0xFF4BACC6; // RGB 75, 172, 198

// Two pixels a character, so that the expected underlines do not depend on installed fonts.
int TwoPixelsAChar(const QString& text)
{
    return 2 * static_cast<int>(text.size());
}

// The colours of one pixel row as a string: '.' white, 'r' red, 'w' warning, '?' anything else.
std::string Row(const QImage& image, int y)
{
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        row += pixel == White ? '.' : pixel == Red ? 'r' : pixel == Warning ? 'w' : '?';
    }
    return row;
}

QImage Draw(const TBorlexEditSpellChecker& checker, const QRect& rect)
{
    QImage image(32, 6, QImage::Format_ARGB32);
    image.fill(White);
    QPainter painter(&image);
    const QPen pen(Qt::black);
    painter.setPen(pen);
    checker.DrawSpellElements(painter, rect, TwoPixelsAChar);
    // The painter's own pen is back.
    EXPECT_EQ(painter.pen(), pen);
    painter.end();
    return image;
}

TEST(SpellElementsTest, UnderlinesAreCutAtTheRightEdge)
{
    TBorlexEditSpellChecker checker;
    checker.Content = u"abcdefghijklmnopqrstuvwxyz"_s;
    checker.SpellElements.emplace_back(2, u"cd"_s, TSpellErrorType::mispct_Error);
    // Reaches beyond the right edge (x 24 of 28).
    checker.SpellElements.emplace_back(10, u"klmn"_s, TSpellErrorType::mispct_InputCategoryWarning);
    // Starts at the right edge.
    checker.SpellElements.emplace_back(12, u"mn"_s, TSpellErrorType::mispct_Error);

    // Left 4, right edge 4 + 24 = 28, underline row 1 + 1.
    const QImage image = Draw(checker, QRect(4, 1, 24, 4));

    EXPECT_EQ(Row(image, 2), "........rrrr............wwww....");
    for (int y : {0, 1, 3, 4, 5})
        EXPECT_EQ(Row(image, y), std::string(32, '.')) << "row " << y;
}

TEST(SpellElementsTest, NothingIsDrawnForEmptyTextOrBeyondTheRectangle)
{
    TBorlexEditSpellChecker checker;
    checker.Content = u"abc"_s;
    checker.SpellElements.emplace_back(1, QString(), TSpellErrorType::mispct_Error);
    // A position beyond the content measures the whole content.
    checker.SpellElements.emplace_back(400, u"x"_s, TSpellErrorType::mispct_Error);

    const QImage image = Draw(checker, QRect(0, 0, 6, 4));

    for (int y = 0; y < image.height(); ++y)
        EXPECT_EQ(Row(image, y), std::string(32, '.')) << "row " << y;
}

} // namespace SpellElementsTestDetail
