/*
 * Lets the user set how many segments a value range has and shows their colours as a strip of
 * bars, above an embedded list of the source colours. A new count is stored in the definition
 * first and the strip is drawn from the definition afterwards, so PaintPreview never looks at the
 * controls. PaintPreview is static and needs just a definition and a size.
 */
#include "logs/ui/TWFRM_ColoredSegmentDef.h"

#include "foundation/errors/EBorlexError.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/TBorlexImage.h"
#include "gui/TWFRM_Collection.h"
#include "logs/params/TW_ColoredSegmentDef.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMColoredSegmentDefDetail {

using enum TLogControlKind;
using S = TWClass_ColoredSegmentDef;

constexpr uint16_t ChangePictures = 203;
constexpr int PreviewTop = 34;
constexpr int PreviewWidth = 284;
constexpr int PreviewHeight = 24;

// clang-format off
constexpr TLogPageRow Rows[] = {
    {.Name = "LB_DividerCount", .Kind = Label, .Caption = 3191, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "ED_DividerCount", .Kind = Spin, .Ident = S::PropSegmentCount, .Code = ChangePictures, .Left = 200, .Top = 6, .Width = 80, .Min = 4, .Max = 1000},
};
// clang-format on

} // namespace TWFRMColoredSegmentDefDetail

namespace DSQG = TWFRMColoredSegmentDefDetail;

std::span<const TLogPageRow> TWFRM_ColoredSegmentDef::ControlRows()
{
    return DSQG::Rows;
}

TWFRM_ColoredSegmentDef::TWFRM_ColoredSegmentDef(QWidget* owner)
    : TLogTablePage(owner, DSQG::Rows, 300, DSQG::PreviewTop + DSQG::PreviewHeight + 8)
{
    auto* preview = new TBorlexImage(FindFramePanel());
    preview->setObjectName(u"Image_Preview"_s);
    preview->setGeometry(8, DSQG::PreviewTop, DSQG::PreviewWidth, DSQG::PreviewHeight);
    // The list starts 8 pixels below the strip, at 34 + 24 + 8 = 66, which is also the height
    // given to the base page. An object of another class gives the list nothing to edit.
    AddSubFrame(FrameClassOf<TWFRM_Collection>(), u"CollectionFrame"_s, DSQG::PreviewTop + DSQG::PreviewHeight + 8,
                [](TW_Borlex& object) -> TW_Borlex* {
                    auto* definition = dynamic_cast<TWClass_ColoredSegmentDef*>(&object);
                    return definition ? definition->SourceColors() : nullptr;
                });
}

QImage TWFRM_ColoredSegmentDef::PaintPreview(TWClass_ColoredSegmentDef& definition, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    try {
        // The gradient is calculated anew on each call, before its colours are read below.
        definition.CalculateGradient();
    } catch (const EBorlexError& error) {
        // The preview says why it shows no colours; the page goes on.
        painter.setPen(Qt::red);
        painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, error.Message());
        return image;
    }
    const int32_t count = definition.SegmentCount();
    const TWClass_ColorPalette* colours = definition.GradienColors();
    if (count <= 0 || !colours)
        return image;
    // At 284 pixels, 8 divisions give 35.5, rounded to 36, and the last bar is clipped at the
    // edge; 40 divisions give 7 and leave 4 pixels white. From 568 divisions on the width rounds
    // to 0 and the loop draws no bar.
    const auto width = static_cast<int>(std::nearbyint(double(size.width()) / count));
    for (int32_t i = 0; i < count && width > 0; ++i)
        painter.fillRect(QRect(i * width, 0, width, size.height()),
                         BorlexColorToQColor(static_cast<uint32_t>(colours->GetColor(i))));
    return image;
}

void TWFRM_ColoredSegmentDef::RefreshPreview()
{
    auto* preview = findChild<TBorlexImage*>(u"Image_Preview"_s);
    auto* definition = dynamic_cast<TWClass_ColoredSegmentDef*>(FPropBorlex);
    if (!preview || !definition)
        return;
    preview->setPixmap(QPixmap::fromImage(PaintPreview(*definition, preview->size())));
}

void TWFRM_ColoredSegmentDef::SetupEdits()
{
    TLogTablePage::SetupEdits();
    RefreshPreview();
}

bool TWFRM_ColoredSegmentDef::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    double stored = 0;
    // Without a usable number, or with the count already stored, the method ends here, without a
    // redraw or a change report.
    if (!TypedSpinValue(row, stored) || int32_t(stored) == object.GetPVInt32(row.Ident))
        return true;
    object.SetPVInt32(row.Ident, int32_t(stored));
    RefreshPreview();
    PropertyChange(row.Code);
    return true;
}

void TWFRM_ColoredSegmentDef::ShowHelpValues()
{
    ShowRowValue("ED_DividerCount", 4);
}
