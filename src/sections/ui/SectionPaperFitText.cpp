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

QString SizeText(int32_t width, int32_t height)
{
    return u" ( "_s + SectionCentimetresText(width) + u" x "_s + SectionCentimetresText(height) + u" cm )"_s;
}

} // namespace SectionPaperFitTextDetail

QString SectionCentimetresText(int32_t hundredths)
{
    return Ext_FloatToStrFixed(hundredths / 100.0, 1);
}

QString SectionSizeCaption(int32_t hundredths)
{
    return u" = "_s + SectionCentimetresText(hundredths) + u" cm"_s;
}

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
