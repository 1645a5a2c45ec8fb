#pragma once

#include "logs/ui/TLogTablePage.h"

#include <QImage>

class TWClass_ColoredSegmentDef;

// The coloured segments of a value division: the number of main divisions, a preview of their
// colours (the gradient through the source colours) and the list of source colours.
class TWFRM_ColoredSegmentDef : public TLogTablePage
{
public:
    explicit TWFRM_ColoredSegmentDef(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

    // The preview of the definition at that size: division i a bar from i·W to (i + 1)·W, W the
    // width divided by the count rounded (halves to even), in gradient colour i; a gradient that
    // cannot be made shows its message instead.
    static QImage PaintPreview(TWClass_ColoredSegmentDef& definition, const QSize& size);

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;

private:
    void RefreshPreview();
};
