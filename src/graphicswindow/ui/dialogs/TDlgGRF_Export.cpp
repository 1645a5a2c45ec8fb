/*
 * Lets the user choose the format of a graphic export and its options in a modal dialog that edits
 * its own copy of the parameters, FWorkEP. The constructor builds the option panels, fills them
 * and only then connects the change handlers; after that ChooseFormat shows the panel that belongs
 * to the selected format. Pixel size and DPI are two views of one value, linked through
 * CurMaxSize, and FInSetup stops their handlers from triggering each other. Confirm moves the
 * remaining control values into the copy, and ExecuteImageExportDialog hands it to the caller. The
 * DXF options bypass the copy, so Cancel does not take them back.
 */
#include "graphicswindow/ui/dialogs/TDlgGRF_Export.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

using namespace Qt::StringLiterals;

namespace TDLGGRFExportBildDetail {

// Key and section for the DXF and PNG options. They name stored user settings, so a changed
// spelling would lose what was saved before.
const QString SubKey = u"ChildWindows\\GRFMAIN"_s;
const QString Graphic = u"Graphic"_s;

// Numbers of the localized texts, as LocalizedString takes them.
constexpr uint16_t TextCaption = 1410;
constexpr uint16_t TextOutputType = 2613;
constexpr uint16_t TextColorDepth = 2636;
constexpr uint16_t TextPreferences = 1545;
constexpr uint16_t TextResolution = 2637;
constexpr uint16_t TextPixel = 2639;
constexpr uint16_t TextJpegQuality = 2638;
constexpr uint16_t TextLow = 2642;
constexpr uint16_t TextHigh = 2641;
constexpr uint16_t TextScaleUnits = 3066;
constexpr uint16_t TextFactor = 1261;
constexpr uint16_t TextNone = 1326;
constexpr uint16_t TextDXFOptions = 3265;
constexpr uint16_t TextBlocks = 3266;
constexpr uint16_t TextLinear = 3267;
constexpr uint16_t TextRemoveSolids = 4331;
constexpr uint16_t TextDrawingUnit = 4332;
constexpr uint16_t TextMm = 5351;
constexpr uint16_t TextCm = 4333;
constexpr uint16_t TextNoOptions = 10063;
constexpr uint16_t TextPngTransparent = 10618;
constexpr int32_t HelpTopic = 3470;

// The formats in the order of the list, with their texts.
struct TFormatItem
{
    uint16_t Text;
    TExportFileType Type;
};
// The position in this table is also the index in the combo box: FillControls adds the entries in
// this order and ChooseFormat looks them up by it. Index 3, for example, is BMP with text 2634.
// Sorting the combo box on its own would select wrong formats.
constexpr TFormatItem FormatItems[] = {{2616, eft_WMF}, {2903, eft_EMF}, {2614, eft_DXF}, {2634, eft_BMP},
                                       {2635, eft_JPG}, {1546, eft_PNG}, {10062, eft_PDF}};
// The position is the value kept in ColRes, so index 4 means 24 bits. The six entries have to
// match FColorDepth and the loops over it.
const char16_t* const ColorDepths[] = {u"1", u"4", u"8", u"16", u"24", u"32"};

// Tenths of a millimetre in an inch.
constexpr int32_t TenthMmPerInch = 254;

TBorlexRadioButton* Radio(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new TBorlexRadioButton(parent);
    button->setObjectName(name);
    button->setText(text);
    return button;
}

QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace TDLGGRFExportBildDetail

// The product is formed in 64 bits, because pixels times extent can exceed 32 bits; the quotient
// itself has to fit into int32_t. 300 DPI on an extent of 2000 gives 300 x 2000 / 254 = 2362.2, so
// 2362 pixels.
int32_t TDLG_GRF_ExportBild::MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return 0;
    return int32_t(std::llround(double(int64_t(a) * b) / double(c)));
}

// The steps depend on their order: panels first, since everything after them uses their controls,
// then the values, then the connections. FInSetup is true from its initializer until the last
// line.
TDLG_GRF_ExportBild::TDLG_GRF_ExportBild(const TWL_ExportParams& params, QWidget* parent)
    : TBorlexDlgForm(parent), FWorkEP(params)
{
    using namespace TDLGGRFExportBildDetail;
    setObjectName(u"TDLG_GRF_ExportBild"_s);
    setWindowTitle(LocalizedString(TextCaption));
    resize(302, 299);
    auto* layout = new QVBoxLayout(this);
    auto* panelFormat = new QWidget(this);
    panelFormat->setObjectName(u"PanelFormat"_s);
    auto* formatRow = new QHBoxLayout(panelFormat);
    formatRow->setContentsMargins(0, 0, 0, 0);
    formatRow->addWidget(NamedLabel(panelFormat, u"LB_ExportFormat"_s, LocalizedStringColon(TextOutputType)));
    FCbxFileTypes = new QComboBox(panelFormat);
    FCbxFileTypes->setObjectName(u"CbxFileTypes"_s);
    formatRow->addWidget(FCbxFileTypes, 1);
    layout->addWidget(panelFormat);
    BuildBitmapPanel();
    BuildMetafilePanel();
    BuildDXFPanel();
    FPanelNoOptions = new QWidget(this);
    FPanelNoOptions->setObjectName(u"PanelNoOptions"_s);
    auto* noOptions = new QVBoxLayout(FPanelNoOptions);
    auto* noOptionsLabel = NamedLabel(FPanelNoOptions, u"LB_NoOptions"_s, LocalizedString(TextNoOptions));
    noOptionsLabel->setAlignment(Qt::AlignCenter);
    noOptions->addWidget(noOptionsLabel);
    for (QWidget* panel : {FPanelBitmapOptions, FPanelWMFOptions, FPanelDXFOptions, FPanelNoOptions})
        layout->addWidget(panel, 1);
    // FButtonOK is still null before this call, so the row has to exist before OK is connected and
    // the field check is made.
    AddGRFOKCancelHelpRow(this, layout, FButtonOK, FButtonCancel, &FButtonHelp, HelpTopic);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { Confirm(); });
    FFieldCheck = new TGRFDialogFieldCheck(this, FButtonOK);
    FFieldCheck->Watch(FEDRes);
    FFieldCheck->Watch(FEDDPI);
    // Runs before the connections below, so filling the fields does not recalculate them or write
    // the DXF settings.
    FillControls();
    connect(FCbxFileTypes, &QComboBox::currentIndexChanged, this, [this](int item) { ChooseFormat(item); });
    connect(FEDRes->Editor(), &QLineEdit::textChanged, this, [this] { ResolutionChanged(); });
    connect(FEDDPI->Editor(), &QLineEdit::textChanged, this, [this] { DPIChanged(); });
    connect(FTQu, &QSlider::valueChanged, this, [this](int value) { FLc->setText(QString::number(value)); });
    // Switching a radio button emits toggled for the one that goes off and the one that goes on,
    // so the handler runs twice. It reads all the controls afresh each time, so the second run
    // only repeats the first.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             FRBDXFBlocks, FRBDXFLiniear, FCBDXFRemSolid, FRBcmm, FRBmm, FRBcm})
        connect(button, &QAbstractButton::toggled, this, [this] { DXFOptionsChanged(); });
    // From here on the handlers react to the user.
    FInSetup = false;
}

// One panel serves BMP, JPG and PNG. The parts that do not apply to the selected one are disabled
// or hidden by ChooseFormat, not left out here.
void TDLG_GRF_ExportBild::BuildBitmapPanel()
{
    using namespace TDLGGRFExportBildDetail;
    FPanelBitmapOptions = new QWidget(this);
    FPanelBitmapOptions->setObjectName(u"PanelBitmapOptions"_s);
    auto* row = new QHBoxLayout(FPanelBitmapOptions);
    row->setContentsMargins(0, 0, 0, 0);
    FRGColor = new QGroupBox(LocalizedString(TextColorDepth), FPanelBitmapOptions);
    FRGColor->setObjectName(u"RGColor"_s);
    auto* depths = new QVBoxLayout(FRGColor);
    auto* depthGroup = new QButtonGroup(FRGColor);
    // Button i stands for ColRes i, which lets Confirm store the index of the checked button
    // directly.
    for (int i = 0; i < 6; ++i) {
        FColorDepth[i] =
            Radio(FRGColor, u"RGColor"_s + QString::number(i), QString::fromUtf16(ColorDepths[i]));
        depthGroup->addButton(FColorDepth[i], i);
        depths->addWidget(FColorDepth[i]);
    }
    row->addWidget(FRGColor);
    auto* options = new QGroupBox(LocalizedString(TextPreferences), FPanelBitmapOptions);
    options->setObjectName(u"GBOptions"_s);
    auto* grid = new QGridLayout(options);
    grid->addWidget(NamedLabel(options, u"LRes"_s, LocalizedStringColon(TextResolution)), 0, 0, 1, 2);
    FEDRes = new TBorlexSpinEdit(options);
    FEDRes->setObjectName(u"EDRes"_s);
    FEDRes->SetSpinValueType(vtInteger);
    // No side of an exported picture is larger than the image writers make one.
    FEDRes->SetMinValue(10);
    FEDRes->SetMaxValue(TWClass_Graphic::MaxImageSide);
    FEDRes->SetIncrement(100);
    grid->addWidget(FEDRes, 1, 0);
    grid->addWidget(NamedLabel(options, u"LPix"_s, LocalizedString(TextPixel)), 1, 1);
    // Second view of the value in FEDRes: a change in either field recalculates the other when the
    // graphic's extent is known.
    FEDDPI = new TBorlexSpinEdit(options);
    FEDDPI->setObjectName(u"EDDPI"_s);
    FEDDPI->SetSpinValueType(vtInteger);
    FEDDPI->SetMinValue(10);
    FEDDPI->SetMaxValue(3000);
    FEDDPI->SetIncrement(10);
    grid->addWidget(FEDDPI, 2, 0);
    grid->addWidget(NamedLabel(options, u"LDPI"_s, u"DPI"_s), 2, 1);
    FLCom = NamedLabel(options, u"LCom"_s, LocalizedString(TextJpegQuality));
    grid->addWidget(FLCom, 3, 0, 1, 2);
    auto* quality = new QHBoxLayout;
    FLn = NamedLabel(options, u"Ln"_s, LocalizedString(TextLow));
    FTQu = new QSlider(Qt::Horizontal, options);
    FTQu->setObjectName(u"TQu"_s);
    FTQu->setRange(0, 100);
    FTQu->setTickInterval(25);
    FTQu->setTickPosition(QSlider::TicksBelow);
    FLh = NamedLabel(options, u"Lh"_s, LocalizedString(TextHigh));
    quality->addWidget(FLn);
    quality->addWidget(FTQu, 1);
    quality->addWidget(FLh);
    grid->addLayout(quality, 4, 0, 1, 2);
    // Shows the slider position as a number; it stays empty until FillControls sets it.
    FLc = NamedLabel(options, u"Lc"_s, QString());
    FLc->setAlignment(Qt::AlignCenter);
    grid->addWidget(FLc, 5, 0, 1, 2);
    FCBPngTransparent = new TBorlexCheckBox(options);
    FCBPngTransparent->setObjectName(u"CBPngTransparent"_s);
    FCBPngTransparent->setText(LocalizedString(TextPngTransparent));
    grid->addWidget(FCBPngTransparent, 6, 0, 1, 2);
    row->addWidget(options, 1);
}

// This panel has nothing to edit. It shows the scale factor that is set in the preferences dialog,
// and FillControls supplies the text.
void TDLG_GRF_ExportBild::BuildMetafilePanel()
{
    using namespace TDLGGRFExportBildDetail;
    FPanelWMFOptions = new QWidget(this);
    FPanelWMFOptions->setObjectName(u"PanelWMFOptions"_s);
    auto* layout = new QVBoxLayout(FPanelWMFOptions);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(LocalizedString(TextScaleUnits), FPanelWMFOptions);
    group->setObjectName(u"GBWMFScale"_s);
    auto* inner = new QVBoxLayout(group);
    FLBScale = NamedLabel(group, u"LBScale"_s, QString());
    inner->addWidget(FLBScale);
    inner->addStretch(1);
    layout->addWidget(group);
}

void TDLG_GRF_ExportBild::BuildDXFPanel()
{
    using namespace TDLGGRFExportBildDetail;
    FPanelDXFOptions = new QWidget(this);
    FPanelDXFOptions->setObjectName(u"PanelDXFOptions"_s);
    auto* layout = new QVBoxLayout(FPanelDXFOptions);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(LocalizedString(TextDXFOptions), FPanelDXFOptions);
    group->setObjectName(u"RGDXF"_s);
    auto* structure = new QVBoxLayout(group);
    FRBDXFBlocks = Radio(group, u"RBDXFBlocks"_s, LocalizedString(TextBlocks));
    FRBDXFLiniear = Radio(group, u"RBDXFLiniear"_s, LocalizedString(TextLinear));
    // The structure and the drawing unit are independent choices, so each set of radio buttons
    // gets its own exclusive group.
    auto* structures = new QButtonGroup(group);
    structures->addButton(FRBDXFBlocks);
    structures->addButton(FRBDXFLiniear);
    structure->addWidget(FRBDXFBlocks);
    structure->addWidget(FRBDXFLiniear);
    layout->addWidget(group);
    FCBDXFRemSolid = new TBorlexCheckBox(FPanelDXFOptions);
    FCBDXFRemSolid->setObjectName(u"CBDXFRemSolid"_s);
    FCBDXFRemSolid->setText(LocalizedString(TextRemoveSolids));
    layout->addWidget(FCBDXFRemSolid);
    layout->addWidget(NamedLabel(FPanelDXFOptions, u"LBDXFScale"_s, LocalizedStringColon(TextDrawingUnit)));
    FRBcmm = Radio(FPanelDXFOptions, u"RBcmm"_s, u"0.1 "_s + LocalizedString(TextMm));
    FRBmm = Radio(FPanelDXFOptions, u"RBmm"_s, u"1 "_s + LocalizedString(TextMm));
    FRBcm = Radio(FPanelDXFOptions, u"RBcm"_s, u"1 "_s + LocalizedString(TextCm));
    auto* units = new QButtonGroup(FPanelDXFOptions);
    auto* unitRow = new QHBoxLayout;
    for (TBorlexRadioButton* unit : {FRBcmm, FRBmm, FRBcm}) {
        units->addButton(unit);
        unitRow->addWidget(unit);
    }
    layout->addLayout(unitRow);
    layout->addStretch(1);
}

// Sets the controls from two sources: format, colour depth, resolution and JPEG quality come from
// FWorkEP, the DXF, PNG and scale options from the program-wide editor options.
void TDLG_GRF_ExportBild::FillControls()
{
    using namespace TDLGGRFExportBildDetail;
    // A FileType that is not in the table ends up as the first entry, WMF, and ChooseFormat then
    // stores that in FWorkEP.
    int selected = 0;
    for (int i = 0; i < int(std::size(FormatItems)); ++i) {
        FCbxFileTypes->addItem(LocalizedString(FormatItems[i].Text), int(FormatItems[i].Type));
        if (FormatItems[i].Type == FWorkEP.FileType)
            selected = i;
    }
    FCbxFileTypes->setCurrentIndex(selected);
    // Called directly because the combo box is not connected yet; without it the panels of all
    // formats would show at once.
    ChooseFormat(selected);
    // A ColRes above 5 has no button and falls back to index 4, 24 bits.
    FColorDepth[FWorkEP.ColRes <= 5 ? FWorkEP.ColRes : 4]->setChecked(true);
    // Without the graphic's extent the resolution cannot be linked: both fields keep what was
    // chosen last.
    if (FWorkEP.PortalResolution == -1) {
        // A PortalResolution of -1 means that no pixel size is given, so the DPI leads. With 300
        // DPI and a CurMaxSize of 2540 tenths of a millimetre the field shows 300 x 2540 / 254 =
        // 3000 pixels.
        FEDDPI->SetIntValue(FWorkEP.DPI);
        FEDRes->SetIntValue(FWorkEP.CurMaxSize > 0 ? MulDiv(FWorkEP.DPI, FWorkEP.CurMaxSize, TenthMmPerInch)
                                                   : FWorkEP.MaxRes);
    } else {
        // Here the given pixel size leads and the DPI follows: 1000 pixels on 2540 tenths of a
        // millimetre are 1000 x 254 / 2540 = 100 DPI.
        FEDRes->SetIntValue(FWorkEP.PortalResolution);
        FEDDPI->SetIntValue(FWorkEP.CurMaxSize > 0
                                ? MulDiv(FWorkEP.PortalResolution, TenthMmPerInch, FWorkEP.CurMaxSize)
                                : FWorkEP.DPI);
    }
    FTQu->setValue(FWorkEP.JPGCom);
    // Read back from the slider, which limits the value to 0 to 100: a JPGCom of 120 is shown as
    // 100.
    FLc->setText(QString::number(FTQu->value()));
    // A DXFExportScale of 1 selects 0.1 mm and 10 selects 1 mm; any other value selects 1 cm.
    const TGraphicEditorOptions& o = GraphicEditorOptions();
    (o.DXFExportBlockStructure ? FRBDXFBlocks : FRBDXFLiniear)->setChecked(true);
    FCBDXFRemSolid->setChecked(o.DXFRemoveSolids);
    (o.DXFExportScale == 1 ? FRBcmm : o.DXFExportScale == 10 ? FRBmm : FRBcm)->setChecked(true);
    FCBPngTransparent->setChecked(o.PngTransparentBackground);
    FLBScale->setText(o.UseScale ? LocalizedString(TextFactor) + u": "_s + Ext_FloatToStrGeneral(o.Scale)
                                 : LocalizedString(TextNone));
}

// Stores the format in FWorkEP at once and shows the one panel that belongs to it. Both
// FillControls and the combo box call it.
void TDLG_GRF_ExportBild::ChooseFormat(int item)
{
    using namespace TDLGGRFExportBildDetail;
    // A combo box without a selection reports -1; the format chosen before then stays.
    if (item < 0 || item >= int(std::size(FormatItems)))
        return;
    const TExportFileType type = FormatItems[item].Type;
    FWorkEP.FileType = type;
    const bool bitmap = type == eft_BMP || type == eft_JPG || type == eft_PNG;
    FPanelBitmapOptions->setVisible(bitmap);
    FPanelWMFOptions->setVisible(type == eft_WMF || type == eft_EMF);
    FPanelDXFOptions->setVisible(type == eft_DXF);
    FPanelNoOptions->setVisible(type == eft_PDF);
    // Disabling the group keeps its checked button, so Confirm still reads a colour depth for PNG
    // and the formats without this panel.
    FRGColor->setEnabled(type == eft_BMP || type == eft_JPG);
    for (QWidget* control : std::initializer_list<QWidget*>{FLCom, FLn, FLh, FTQu, FLc})
        control->setEnabled(type == eft_JPG);
    FCBPngTransparent->setVisible(type == eft_PNG);
}

// Derives the DPI from the pixel size: 2000 pixels on 2540 tenths of a millimetre give 200 DPI.
// DPIChanged does the reverse.
void TDLG_GRF_ExportBild::ResolutionChanged()
{
    using namespace TDLGGRFExportBildDetail;
    // The handler runs on each keystroke, so the text can be empty or unfinished; the DPI then
    // keeps its value. Without an extent there is nothing to link.
    if (FInSetup || FWorkEP.CurMaxSize <= 0 || FEDRes->IsEmpty() || !FEDRes->HasValidText())
        return;
    // Setting the DPI changes its text and would call DPIChanged, which would overwrite the number
    // being typed with one from the rounded DPI. With an extent of 3000, 1000 pixels give 85 DPI,
    // and 85 DPI would give back 1004 pixels.
    FInSetup = true;
    FEDDPI->SetIntValue(MulDiv(FEDRes->IntValue(), TenthMmPerInch, FWorkEP.CurMaxSize));
    FInSetup = false;
}

void TDLG_GRF_ExportBild::DPIChanged()
{
    using namespace TDLGGRFExportBildDetail;
    if (FInSetup || FWorkEP.CurMaxSize <= 0 || FEDDPI->IsEmpty() || !FEDDPI->HasValidText())
        return;
    // Same guard in the other direction, so that ResolutionChanged leaves the DPI being typed
    // alone.
    FInSetup = true;
    FEDRes->SetIntValue(MulDiv(FEDDPI->IntValue(), FWorkEP.CurMaxSize, TenthMmPerInch));
    FInSetup = false;
}

// Copies all the DXF controls into the shared options and the registry, whichever of them changed.
// OK has nothing left to do for them.
void TDLG_GRF_ExportBild::DXFOptionsChanged()
{
    using namespace TDLGGRFExportBildDetail;
    if (FInSetup)
        return;
    TGraphicEditorOptions& o = GraphicEditorOptions();
    o.DXFExportBlockStructure = FRBDXFBlocks->isChecked();
    o.DXFRemoveSolids = FCBDXFRemSolid->isChecked();
    // The unit is kept in tenths of a millimetre: 1 for 0.1 mm, 10 for 1 mm, 100 for 1 cm.
    o.DXFExportScale = FRBcmm->isChecked() ? 1 : FRBmm->isChecked() ? 10 : 100;
    ExtReg_WriteBool(SubKey, Graphic, u"DXFExportBlockStructure"_s, o.DXFExportBlockStructure);
    ExtReg_WriteBool(SubKey, Graphic, u"DXFRemoveSolids"_s, o.DXFRemoveSolids);
    ExtReg_WriteInteger(SubKey, Graphic, u"DXFExportScale"_s, o.DXFExportScale);
}

void TDLG_GRF_ExportBild::Confirm()
{
    using namespace TDLGGRFExportBildDetail;
    // The resolution only counts for the picture formats.
    const TExportFileType type = FWorkEP.FileType;
    // For the other formats the fields are hidden, and a bad number in them must not keep the
    // dialog open.
    if ((type == eft_BMP || type == eft_JPG || type == eft_PNG) && FFieldCheck->Refuses())
        return;
    // If no button is checked, ColRes keeps its value.
    for (uint8_t i = 0; i < 6; ++i) {
        if (FColorDepth[i]->isChecked())
            FWorkEP.ColRes = i;
    }
    FWorkEP.JPGCom = FTQu->value();
    // The formats that skip the check above can get here with an empty or invalid text; MaxRes
    // then stays as it was.
    if (!FEDRes->IsEmpty() && FEDRes->HasValidText())
        FWorkEP.MaxRes = FEDRes->CheckedIntValue();
    // Unlike the DXF options, the PNG background is stored on OK only, and only when PNG is the
    // chosen format.
    if (type == eft_PNG) {
        GraphicEditorOptions().PngTransparentBackground = FCBPngTransparent->isChecked();
        ExtReg_WriteBool(SubKey, Graphic, u"PNGTransparentBackground"_s, FCBPngTransparent->isChecked());
    }
    accept();
}

// The static is set to the defaults on the first call. Callers share it by reference, so what one
// of them changes holds for the rest of the run.
TWL_ExportParams& ProgramExportParams()
{
    static TWL_ExportParams params = DefaultExportParams();
    return params;
}

bool ExecuteImageExportDialog(TWL_ExportParams& params, QWidget* parent)
{
    // The dialog copies params, which is why leaving it with Cancel needs no restoring.
    TDLG_GRF_ExportBild dialog(params, parent);
    CenterGRFDialog(&dialog, QPoint(-1, -1));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    params = dialog.WorkEP();
    // Done for each format on OK, so the three shared options match params even after an export
    // without a resolution, such as PDF.
    TGraphicEditorOptions& o = GraphicEditorOptions();
    o.ImageLargestSide = params.MaxRes;
    o.ImagePixelFormat = params.ColRes;
    o.ImageJpegQuality = params.JPGCom;
    return true;
}
