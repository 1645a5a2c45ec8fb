#include "sections/ui/SectionPaperFitText.h"

#include "foundation/graphics/Ext_PaperSizes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"

using namespace Qt::StringLiterals;

namespace SectionPaperFitTextDetail {

constexpr uint16_t TextNotShown = 1371;
constexpr uint16_t TextPortrait = 1372;
constexpr uint16_t TextLandscape = 1373;
// The paper rows up to A0; the next one is the largest user size.
constexpr int LastStandardRow = 5;
constexpr int UserRow = 6;

// Tenths of a millimetre as centimetres with one decimal.
QString Centimetres(int32_t tenths)
{
    return Ext_FloatToStrFixed(tenths / 100.0, 1);
}

QString SizeText(int32_t width, int32_t height)
{
    return u" ( "_s + Centimetres(width) + u" x "_s + Centimetres(height) + u" cm )"_s;
}

} // namespace SectionPaperFitTextDetail

QString SectionPaperFitText(int32_t width, int32_t height, int32_t ownWidth, int32_t ownHeight)
{
    using namespace SectionPaperFitTextDetail;
    int32_t index = 0;
    bool turned = false;
    FindPaperSize(width, height, index, turned);
    if (index <= LastStandardRow) {
        const TBorlexPaperSize& paper = PaperSizeRow(index);
        return QString::fromUtf16(paper.Name) + u' ' + LocalizedString(turned ? TextLandscape : TextPortrait) +
               (turned ? SizeText(paper.Height, paper.Width) : SizeText(paper.Width, paper.Height));
    }
    if (index == UserRow)
        return u">A0"_s + SizeText(ownWidth, ownHeight);
    return LocalizedString(TextNotShown);
}
