/*
 * Shows bitmap patterns in an eight by two picker and keeps the picked index in step with the
 * first sign of the bound merged sign, stored on a pick and read back by SetupEdits.
 */
#include "graphics/elements/symbols/ui/TWFRM_SimpleRaster.h"

#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "gui/TSignBox.h"

using namespace Qt::StringLiterals;

TWFRM_SimpleRaster::TWFRM_SimpleRaster(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 100);
    FSignBox = new TSignBox(FindFramePanel());
    FSignBox->setObjectName(u"TheSignBox"_s);
    FSignBox->setGeometry(8, 4, 302, 90);
    FSignBox->SetColRowCnt(8, 2);
    FSignBox->SetSgnStyle(sbsBitMap);
    FSignBox->OnSgnChange = [this] {
        TWClass_MergedSign* merged = Merged();
        // The negative index has to be caught before the cast to uint16_t, which would turn -1
        // into 65535. Picking the pattern already stored reports no change.
        if (!merged || InSetup() || FSignBox->SgnIndex() < 0 ||
            merged->MainSign(1)->Index() == uint16_t(FSignBox->SgnIndex()))
            return;
        merged->MainSign(1)->SetIndex(uint16_t(FSignBox->SgnIndex()));
        PropertyChange(RedrawChange);
    };
}

TWClass_MergedSign* TWFRM_SimpleRaster::Merged() const
{
    return dynamic_cast<TWClass_MergedSign*>(FPropBorlex);
}

void TWFRM_SimpleRaster::SetupEdits()
{
    const TWClass_MergedSign* merged = Merged();
    if (!merged)
        return;
    FSignBox->SetSgnIndex(merged->MainSign(1)->Index());
    FSignBox->setEnabled(ShowEnabled());
}
