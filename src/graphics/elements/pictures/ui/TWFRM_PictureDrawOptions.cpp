#include "graphics/elements/pictures/ui/TWFRM_PictureDrawOptions.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexRadioButton.h"

using namespace Qt::StringLiterals;

namespace TWFRMPictureDrawOptionsDetail {

constexpr uint16_t TextRasterOptions = 1204;
constexpr uint16_t TextOpaque = 1012;
constexpr uint16_t TextTransparent = 1011;
constexpr uint16_t TextTransparentColor = 4128;
constexpr uint16_t TextKeep = 1424;
constexpr uint16_t TextFitToPage = 1147;
constexpr uint16_t TextFitToPortal = 4056;

} // namespace TWFRMPictureDrawOptionsDetail

TWFRM_PictureDrawOptions::TWFRM_PictureDrawOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMPictureDrawOptionsDetail;
    SetDesignSize(330, 200);
    QWidget* panel = FindFramePanel();
    FGBRastOpt = new TBorlexGroupBox(panel);
    FGBRastOpt->setObjectName(u"GBRastOpt"_s);
    FGBRastOpt->setTitle(LocalizedString(TextRasterOptions));
    FGBRastOpt->setGeometry(8, 4, 314, 92);
    const auto radio = [this](const QString& name, uint16_t text, int top) {
        auto* button = new TBorlexRadioButton(FGBRastOpt);
        button->setObjectName(name);
        button->setText(LocalizedString(text));
        button->setGeometry(10, top, 170, 20);
        SetControlIdent(button, TWClass_PictureDrawOptions::PropTransparent);
        connect(button, &QRadioButton::clicked, this, [this] { ModeClicked(); });
        return button;
    };
    FRBOpaque = radio(u"RBOpaque"_s, TextOpaque, 20);
    FRBOpaque->setChecked(true);
    FRBTransp = radio(u"RBTransp"_s, TextTransparent, 42);
    FRBTC = radio(u"RBTC"_s, TextTransparentColor, 64);
    FColorBox = new TBorlexGDIComboBox(FGBRastOpt);
    FColorBox->setObjectName(u"ColorBox"_s);
    FColorBox->setGeometry(186, 63, 120, 22);
    FColorBox->SetGDIStyle(sbsColor);
    FColorBox->SetCustomColorStyle(true);
    FColorBox->setToolTip(LocalizedString(TextTransparentColor));
    SetControlIdent(FColorBox, TWClass_PictureDrawOptions::PropTransparentColor);
    FColorBox->OnChange = [this] {
        TWClass_PictureDrawOptions* options = Options();
        if (InSetup() || !options)
            return;
        options->SetTransparentColor(int32_t(FColorBox->GDIColor()));
        PropertyChange(OptionChange);
    };
    FCBKeep = new TBorlexCheckBox(panel);
    FCBKeep->setObjectName(u"CBKeep"_s);
    FCBKeep->setText(LocalizedString(TextKeep));
    FCBKeep->setGeometry(8, 104, 314, 20);
    SetControlIdent(FCBKeep, TWClass_PictureDrawOptions::PropKeepAspect);
    connect(FCBKeep, &QCheckBox::clicked, this, [this](bool checked) {
        TWClass_PictureDrawOptions* options = Options();
        if (InSetup() || !options)
            return;
        options->SetKeepAspect(checked);
        PropertyChange(OptionChange);
    });
    FBTPage = new TBorlexButton(panel);
    FBTPage->setObjectName(u"BTPage"_s);
    FBTPage->setText(LocalizedString(TextFitToPage));
    FBTPage->setToolTip(LocalizedString(TextFitToPage));
    FBTPage->setIcon(GlyphButtonIcon(GlyphI_ZoomPage));
    FBTPage->setGeometry(8, 132, 230, 25);
    connect(FBTPage, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            PropertyChange(FitToPage);
    });
    FBTPortal = new TBorlexButton(panel);
    FBTPortal->setObjectName(u"BTPortal"_s);
    FBTPortal->setText(LocalizedString(TextFitToPortal));
    FBTPortal->setToolTip(LocalizedString(TextFitToPortal));
    FBTPortal->setIcon(GlyphButtonIcon(GlyphI_ZoomPage));
    FBTPortal->setGeometry(8, 162, 230, 25);
    connect(FBTPortal, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            PropertyChange(FitToPortalPage);
    });
}

TWClass_PictureDrawOptions* TWFRM_PictureDrawOptions::Options() const
{
    return dynamic_cast<TWClass_PictureDrawOptions*>(FPropBorlex);
}

void TWFRM_PictureDrawOptions::SetupEdits()
{
    const TWClass_PictureDrawOptions* options = Options();
    if (!options)
        return;
    if (options->Transparent())
        FRBTransp->setChecked(true);
    else if (options->TransparentByColor())
        FRBTC->setChecked(true);
    else
        FRBOpaque->setChecked(true);
    FColorBox->SetGDIColor(uint32_t(options->TransparentColor()));
    FCBKeep->setChecked(options->KeepAspect());
    const auto* element = dynamic_cast<const TWClass_GraphicElementar*>(
        options->GetParentClass(TWClass_GraphicElementar::StaticClass()));
    const bool writable = ShowEnabled();
    FBTPage->setEnabled(writable && dynamic_cast<const TWClass_DrawPicture*>(element));
    FBTPortal->setEnabled(writable && element && element->PortalEnabled());
    // An object's own graphic is drawn as it is: no raster options.
    bool raster = writable;
    if (const auto* picture = dynamic_cast<const TWClass_Picture*>(options->ParentBorlex()))
        if (const TWClass_PictureDataSource* source = picture->PictureDataSource())
            raster = raster && source->VarPictureSource() != gvps_classdata;
    FGBRastOpt->setEnabled(raster);
}

void TWFRM_PictureDrawOptions::ModeClicked()
{
    TWClass_PictureDrawOptions* options = Options();
    if (InSetup() || !options)
        return;
    options->SetTransparent(FRBTransp->isChecked());
    options->SetTransparentByColor(FRBTC->isChecked());
    PropertyChange(OptionChange);
}
