#include "reports/definition/TW_ReportGrainCaptions.h"

#include "foundation/resources/LocalizedString.h"

QString GrainCaptionText(const TGrainCaption& caption)
{
    QString text = LocalizedString(caption.Text);
    if (caption.Unit != 0)
        text += u' ' + LocalizedString(caption.Unit);
    return text;
}
