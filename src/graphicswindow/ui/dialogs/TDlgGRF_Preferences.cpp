/*
 * Edits the graphic editor's program-wide options on four pages: marks, undo, print and signs. The
 * constructor builds the pages, then FillControls loads them from the editor options, the graphics
 * window settings and the sign registry. Changes stay in the controls until Confirm, which first
 * loads the chosen sign library and then stores everything in memory and in the registry, so a
 * failed load leaves the options untouched. Replacing the default signs is the exception: it takes
 * effect at once and Cancel does not undo it.
 */
#include "graphicswindow/ui/dialogs/TDlgGRF_Preferences.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTabSheet.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDLGGRFUmgebungDetail {

// The palette folder and the sign libraries are stored under this key in the section UserPalOpt.
// The strings name saved settings and have to stay as they are.
const QString SubKey = u"ChildWindows\\GRFMAIN"_s;
const QString UserPalOpt = u"UserPalOpt"_s;
// The library preselected in the list for replacing the default signs.
const QString DefaultTable = u"BRLXDEF"_s;

constexpr uint16_t TextCaption = 1544;
constexpr uint16_t TextPageMarks = 1545;
constexpr uint16_t TextPageUndo = 1547;
constexpr uint16_t TextPrint = 1704;
constexpr uint16_t TextMetafileExport = 3064;
constexpr uint16_t TextPageSigns = 2556;
constexpr uint16_t TextMarkerSize = 1611;
constexpr uint16_t TextDefaultColor = 3274;
constexpr uint16_t TextFixedColor = 3275;
constexpr uint16_t TextSectionColor = 3276;
constexpr uint16_t TextPositionPoints = 5831;
constexpr uint16_t TextAnchorPoints = 8686;
constexpr uint16_t TextPropertyAlign = 3523;
constexpr uint16_t TextClipboardFormat = 3067;
constexpr uint16_t TextUseScale = 3065;
constexpr uint16_t TextDefaultSigns = 4330;
constexpr uint16_t TextChangeSigns = 4594;
constexpr uint16_t TextDraw = 1179;
constexpr uint16_t TextFrameIcons = 3311;
constexpr uint16_t TextLeft = 1017;
constexpr uint16_t TextRight = 1019;
constexpr uint16_t TextAlignLines = 1055;
constexpr uint16_t TextMaxSteps = 1548;
constexpr uint16_t TextMaxMemory = 1549;
constexpr uint16_t TextMemoryInUse = 1550;
constexpr uint16_t TextAutoPaper = 5860;
constexpr uint16_t TextLineFactor = 2626;
constexpr uint16_t TextSignScale = 2817;
constexpr uint16_t TextPaletteFolder = 1556;
constexpr uint16_t TextExecute = 3526;
constexpr uint16_t TextFolder = 1658;

// Help topics of the first three pages; the signs page has none.
constexpr int32_t HelpMarks = 3226;
constexpr int32_t HelpUndo = 3227;
constexpr int32_t HelpPrint = 3228;

// These limits are applied by UndoStepCountOf and UndoMemoryOf when OK is pressed, not by the
// fields. UndoSpinMax refers to the number shown, while UndoFallbackCount is the stored count, one
// higher: 11 stands for 10 shown steps.
constexpr int UndoSpinMax = 20;
constexpr int32_t UndoFallbackCount = 11;
constexpr int MemoryMinKB = 100;
constexpr int MemoryMaxKB = 500000;
constexpr int MemoryFallbackKB = 5000;

// BuildUndoPage passes 0 for both limits to get a field without a range.
TBorlexSpinEdit* IntegerSpin(QWidget* parent, const QString& name, double minimum, double maximum,
                             double increment)
{
    auto* spin = new TBorlexSpinEdit(parent);
    spin->setObjectName(name);
    spin->SetSpinValueType(vtInteger);
    spin->SetMinValue(minimum);
    spin->SetMaxValue(maximum);
    spin->SetIncrement(increment);
    return spin;
}

TBorlexCheckBox* CheckBox(QWidget* parent, const QString& name, uint16_t text)
{
    auto* box = new TBorlexCheckBox(parent);
    box->setObjectName(name);
    box->setText(LocalizedString(text));
    return box;
}

TBorlexRadioButton* RadioButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new TBorlexRadioButton(parent);
    button->setObjectName(name);
    button->setText(text);
    return button;
}

// The position of the library in the list, ignoring case; -1 when it is not there.
int LibraryIndex(const QStringList& libraries, const QString& name)
{
    // The first match wins when names differ only by case. The result serves as a combo box index,
    // where -1 means that nothing is selected.
    for (qsizetype i = 0; i < libraries.size(); ++i) {
        if (libraries[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace TDLGGRFUmgebungDetail

// A button that shows its colour as an icon and opens the colour dialog on a click. The choice
// stays in the button until the owner reads Color().
TGRFColorButton::TGRFColorButton(const QString& objectName, const QString& hint, QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(objectName);
    setToolTip(hint);
    // Has to come before the first SetColor, which paints the swatch in the icon size.
    setIconSize(QSize(40, 14));
    connect(this, &QToolButton::clicked, this, [this] {
        // The dialog works on a copy, so FColor and the swatch stay unchanged when no colour is
        // taken.
        uint32_t color = FColor;
        if (ChooseColorDlg(this, color))
            SetColor(color);
    });
    SetColor(0);
}

// Keeps the stored colour and the visible swatch in step, so FColor should be changed through here
// only.
void TGRFColorButton::SetColor(uint32_t color)
{
    FColor = color;
    QPixmap swatch(iconSize());
    swatch.fill(BorlexColorToQColor(color));
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    // A one pixel pen draws the right and bottom edges just outside the rectangle. For the 40 x 14
    // icon the reduced 39 x 13 rectangle puts the frame on columns 0 to 39 and rows 0 to 13, all
    // inside the pixmap.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    setIcon(QIcon(swatch));
}

// The step count and the memory, in bytes, describe the current use and are only displayed; the
// limits come from the editor options. The callback may be empty.
TDLG_GRF_Umgebung::TDLG_GRF_Umgebung(int32_t undoStepCount, int64_t undoMemory,
                                     std::function<void()> replaceDefaultSigns, QWidget* parent)
    : TBorlexDlgForm(parent), DlgBSCount(undoStepCount), DlgBSMemory(undoMemory),
      FReplaceDefaultSigns(std::move(replaceDefaultSigns))
{
    using namespace TDLGGRFUmgebungDetail;
    setObjectName(u"TDLG_GRF_Umgebung"_s);
    setWindowTitle(LocalizedString(TextCaption));
    resize(483, 370);
    auto* layout = new QVBoxLayout(this);
    FPageC = new TBorlexPageControl(this);
    FPageC->setObjectName(u"PageC"_s);
    layout->addWidget(FPageC, 1);
    // The order of the pages is fixed by their use elsewhere: SetHelpCtrlClassMode, ShowHelp and
    // the help button's state refer to them by index, 0 for marks up to 3 for signs.
    BuildMarksPage(FPageC->AddPage(LocalizedString(TextPageMarks)));
    BuildUndoPage(FPageC->AddPage(LocalizedString(TextPageUndo)));
    BuildPrintPage(
        FPageC->AddPage(LocalizedString(TextPrint) + u" / "_s + LocalizedString(TextMetafileExport)));
    BuildSignsPage(FPageC->AddPage(LocalizedString(TextPageSigns)));
    for (int i = 0; i < FPageC->count(); ++i)
        FPageC->widget(i)->setObjectName(u"P"_s + QString::number(i + 1));
    // The row gets topic 0, because the topic depends on the current page and is chosen in
    // ShowHelp.
    AddGRFOKCancelHelpRow(this, layout, FButtonOK, FButtonCancel, &FButtonHelp, 0);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { ShowHelp(); });
    // Index 3 is the signs page, for which ShowHelp has no topic.
    connect(FPageC, &QTabWidget::currentChanged, this,
            [this](int index) { FButtonHelp->setEnabled(index != 3); });
    // The watched fields lie on three different pages, so all of these have to be built before.
    FFieldCheck = new TGRFDialogFieldCheck(this, FButtonOK);
    for (TBorlexSpinEdit* field : {FP1_EdSelWide, FP2_REMaxStep, FP2_REMaxMem, FP1_EdLineFact, FRWMFFakt})
        FFieldCheck->Watch(field);
    FillControls();
}

// Builds the first page row by row; the variable row is the next free grid row.
void TDLG_GRF_Umgebung::BuildMarksPage(QWidget* page)
{
    using namespace TDLGGRFUmgebungDetail;
    auto* grid = new QGridLayout(page);
    int row = 0;
    grid->addWidget(Label(page, u"P1_SelWide"_s, LocalizedStringColon(TextMarkerSize)), row, 0);
    FP1_EdSelWide = IntegerSpin(page, u"P1_EdSelWide"_s, 3, 20, 1);
    grid->addWidget(FP1_EdSelWide, row++, 1);
    // Adds a label and a colour button but leaves row as it is, so that the caller can still put a
    // check box into column 2 of the same row. The caller has to advance row afterwards, or the
    // next line would land on top of this one.
    const auto colorRow = [&](const QString& labelName, uint16_t text, const QString& buttonName) {
        grid->addWidget(Label(page, labelName, LocalizedStringColon(text)), row, 0);
        auto* button = new TGRFColorButton(buttonName, LocalizedString(text), page);
        grid->addWidget(button, row, 1);
        return button;
    };
    FDefCol = colorRow(u"P1_Col1"_s, TextDefaultColor, u"DefCol"_s);
    ++row;
    FFixCol = colorRow(u"P1_Col2"_s, TextFixedColor, u"FixCol"_s);
    ++row;
    FSecCol = colorRow(u"P1_Col3"_s, TextSectionColor, u"SecCol"_s);
    ++row;
    FPPCol = colorRow(u"LBPPoint"_s, TextPositionPoints, u"PPCol"_s);
    FPPDraw = CheckBox(page, u"PPDraw"_s, TextDraw);
    grid->addWidget(FPPDraw, row++, 2);
    FAnchorCol = colorRow(u"lbl_Anchors"_s, TextAnchorPoints, u"AnchorCol"_s);
    FAnchorDraw = CheckBox(page, u"AnchorDraw"_s, TextDraw);
    grid->addWidget(FAnchorDraw, row++, 2);
    FCBShowFrameIcons = CheckBox(page, u"CBShowFrameIcons"_s, TextFrameIcons);
    grid->addWidget(FCBShowFrameIcons, row++, 0, 1, 3);
    grid->addWidget(Label(page, u"P1_Align"_s, LocalizedStringColon(TextPropertyAlign)), row, 0);
    FRBLeft = RadioButton(page, u"RBLeft"_s, LocalizedString(TextLeft));
    FRBRight = RadioButton(page, u"RBRight"_s, LocalizedString(TextRight));
    // Makes left and right exclude each other, so Confirm needs to ask only one of them.
    auto* sides = new QButtonGroup(page);
    sides->addButton(FRBLeft);
    sides->addButton(FRBRight);
    grid->addWidget(FRBLeft, row, 1);
    grid->addWidget(FRBRight, row++, 2);
    FCBShowAlignLines = CheckBox(page, u"CBShowAlignLines"_s, TextAlignLines);
    grid->addWidget(FCBShowAlignLines, row++, 0, 1, 3);
    grid->addWidget(Label(page, u"P1_PalDir"_s, LocalizedStringColon(TextPaletteFolder)), row, 0);
    FP1_LBPal = Label(page, u"P1_LBPal"_s, QString());
    FP1_LBPal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(FP1_LBPal, row, 1);
    FP1_SpeedPal = new TBorlexSpeedButton(page);
    FP1_SpeedPal->setObjectName(u"P1_SpeedPal"_s);
    FP1_SpeedPal->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Folder));
    // The text also serves as a field label; its colon is dropped for the tool tip.
    FP1_SpeedPal->setToolTip(LocalizedString(TextPaletteFolder).remove(u':').trimmed());
    connect(FP1_SpeedPal, &QToolButton::clicked, this, [this] { ChoosePaletteFolder(); });
    grid->addWidget(FP1_SpeedPal, row++, 2);
    // The empty row after the last one takes the spare height and keeps the others together at the
    // top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
}

void TDLG_GRF_Umgebung::BuildUndoPage(QWidget* page)
{
    using namespace TDLGGRFUmgebungDetail;
    auto* grid = new QGridLayout(page);
    grid->addWidget(Label(page, u"P2_MaxStep"_s, LocalizedString(TextMaxSteps)), 0, 0);
    // The undo fields take any whole number: OK falls back to the start values outside the limits.
    FP2_REMaxStep = IntegerSpin(page, u"P2_REMaxStep"_s, 0, 0, 1);
    grid->addWidget(FP2_REMaxStep, 0, 1);
    grid->addWidget(Label(page, u"P2_MaxMem"_s, LocalizedString(TextMaxMemory)), 1, 0);
    // In kilobytes, while the option is kept in bytes; the arrows move by 1000 kB.
    FP2_REMaxMem = IntegerSpin(page, u"P2_REMaxMem"_s, 0, 0, 1000);
    grid->addWidget(FP2_REMaxMem, 1, 1);
    grid->addWidget(Label(page, u"P2_kB"_s, u"kB"_s), 1, 2);
    // Gets its text in FillControls, from the numbers handed to the constructor.
    FP2_ActMem = Label(page, u"P2_ActMem"_s, QString());
    FP2_ActMem->setWordWrap(true);
    grid->addWidget(FP2_ActMem, 2, 0, 1, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
}

// Combines the print options with the format and scale for metafiles.
void TDLG_GRF_Umgebung::BuildPrintPage(QWidget* page)
{
    using namespace TDLGGRFUmgebungDetail;
    auto* grid = new QGridLayout(page);
    int row = 0;
    FP3_AutoPaperSelect = CheckBox(page, u"P3_AutoPaperSelect"_s, TextAutoPaper);
    grid->addWidget(FP3_AutoPaperSelect, row++, 0, 1, 3);
    grid->addWidget(Label(page, u"P1_LineFact"_s, LocalizedString(TextLineFactor)), row, 0);
    FP1_EdLineFact = IntegerSpin(page, u"P1_EdLineFact"_s, 1, 50, 1);
    grid->addWidget(FP1_EdLineFact, row++, 1);
    FP1_SignScale = CheckBox(page, u"P1_SignScale"_s, TextSignScale);
    grid->addWidget(FP1_SignScale, row++, 0, 1, 3);
    grid->addWidget(Label(page, u"LBClipF"_s, LocalizedStringColon(TextClipboardFormat)), row, 0);
    FRBWMF = RadioButton(page, u"RBWMF"_s, u"WMF"_s);
    FRBEMF = RadioButton(page, u"RBEMF"_s, u"EMF"_s);
    auto* formats = new QButtonGroup(page);
    formats->addButton(FRBWMF);
    formats->addButton(FRBEMF);
    grid->addWidget(FRBWMF, row, 1);
    grid->addWidget(FRBEMF, row++, 2);
    FCBScale = CheckBox(page, u"CBScale"_s, TextUseScale);
    grid->addWidget(FCBScale, row, 0);
    FRWMFFakt = new TBorlexSpinEdit(page);
    FRWMFFakt->setObjectName(u"RWMFFakt"_s);
    FRWMFFakt->SetSpinValueType(vtFloat);
    // A stored factor can have more digits than the eight shown, which is why FillControls
    // remembers the shown text for Confirm.
    FRWMFFakt->SetFloatDecimals(8);
    FRWMFFakt->SetIncrement(0.1);
    grid->addWidget(FRWMFFakt, row++, 1, 1, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
}

// Both lists offer the same libraries but act differently: FCBDefS counts on OK, FCBChangeBRLXDEF
// only when the button beside it is pressed.
void TDLG_GRF_Umgebung::BuildSignsPage(QWidget* page)
{
    using namespace TDLGGRFUmgebungDetail;
    auto* grid = new QGridLayout(page);
    grid->addWidget(Label(page, u"LBDefS"_s, LocalizedStringColon(TextDefaultSigns)), 0, 0);
    FCBDefS = new QComboBox(page);
    FCBDefS->setObjectName(u"CBDefS"_s);
    grid->addWidget(FCBDefS, 0, 1);
    grid->addWidget(Label(page, u"LBCDef"_s, LocalizedStringColon(TextChangeSigns)), 1, 0);
    FCBChangeBRLXDEF = new QComboBox(page);
    FCBChangeBRLXDEF->setObjectName(u"CBChangeBRLXDEF"_s);
    grid->addWidget(FCBChangeBRLXDEF, 1, 1);
    FBTChange = AddGRFDialogButton(page, nullptr, u"BTChange"_s, TextExecute,
                                   BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_OK));
    FBTChange->setToolTip(LocalizedString(TextChangeSigns).remove(u':').trimmed());
    connect(FBTChange, &QPushButton::clicked, this, [this] { ReplaceDefaultSigns(); });
    grid->addWidget(FBTChange, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
}

// Loads the controls and changes no option. Values that are converted here, such as the undo
// limits, are converted back in Confirm.
void TDLG_GRF_Umgebung::FillControls()
{
    using namespace TDLGGRFUmgebungDetail;
    const TGraphicEditorOptions& o = GraphicEditorOptions();
    FP1_EdSelWide->SetIntValue(o.MarkerWide);
    FDefCol->SetColor(o.DefaultSelectionColor);
    FFixCol->SetColor(o.FixedSelectionColor);
    FSecCol->SetColor(o.SectionToolColor);
    FPPCol->SetColor(o.PositionPointColor);
    FPPDraw->setChecked(o.ShowPositionPoint);
    FAnchorCol->SetColor(o.AnchorPointColor);
    FAnchorDraw->setChecked(o.ShowAnchorPoint);
    FCBShowFrameIcons->setChecked(o.ShowFrameIcons);
    (o.PropertyAlign == 1 ? FRBRight : FRBLeft)->setChecked(true);
    FCBShowAlignLines->setChecked(o.ShowAlignLines);
    FPaletteFolder = GraphicsWindowSettings().Values().PaletteDirectory;
    FP1_LBPal->setText(FPaletteFolder);
    FP1_LBPal->setToolTip(FPaletteFolder);
    // The option holds one more than the steps shown: a stored 11 appears as 10, and
    // UndoStepCountOf adds the one again.
    FP2_REMaxStep->SetIntValue(o.UndoStepCount - 1);
    // Whole kilobytes, rounded down: 5120000 bytes appear as 5000.
    FP2_REMaxMem->SetIntValue(int(o.UndoStepMemory / 1024));
    // The count in use is also shown one lower; the limit at 0 keeps an empty list from showing
    // -1.
    FP2_ActMem->setText(LocalizedStringFmt(
        TextMemoryInUse, {TWVariant(int32_t(DlgBSMemory / 1024)), TWVariant(std::max(DlgBSCount - 1, 0))}));
    FP3_AutoPaperSelect->setChecked(o.AutoPaperSelect);
    FP1_EdLineFact->SetIntValue(o.LinePrintFaktor);
    FP1_SignScale->setChecked(o.AutoSignScale);
    (o.WMFToClipBoard ? FRBWMF : FRBEMF)->setChecked(true);
    FCBScale->setChecked(o.UseScale);
    FRWMFFakt->SetValue(o.Scale);
    // Taken after SetValue, so it is exactly the text that Confirm meets again if the user leaves
    // the field alone.
    FShownScale = FRWMFFakt->Text();
    // The registry can be null. Both lists are then empty and the replace button is disabled.
    const TSGN_SgnReg* signs = SignRegistry();
    const QStringList libraries = signs ? signs->SGN_List() : QStringList();
    FCBDefS->addItems(libraries);
    FCBChangeBRLXDEF->addItems(libraries);
    // When the default library is not in the list, nothing is selected; Confirm then sees an empty
    // name and leaves the default as it is.
    if (signs)
        FCBDefS->setCurrentIndex(LibraryIndex(libraries, signs->DefaultSignTable()));
    FCBChangeBRLXDEF->setCurrentIndex(LibraryIndex(libraries, DefaultTable));
    FBTChange->setEnabled(!libraries.isEmpty());
}

// Opens the dialog on a given page: mode 2 shows undo and mode 3 print. Other modes leave the
// current page.
void TDLG_GRF_Umgebung::SetHelpCtrlClassMode(int mode)
{
    if (mode == 2)
        FPageC->setCurrentIndex(1);
    else if (mode == 3)
        FPageC->setCurrentIndex(2);
}

// Changes only FPaletteFolder and its label; Confirm writes the setting, so Cancel drops the
// choice.
void TDLG_GRF_Umgebung::ChoosePaletteFolder()
{
    using namespace TDLGGRFUmgebungDetail;
    // The picker works on a copy that starts at the current folder, which stays in force when the
    // picker is left without a choice.
    QString folder = FPaletteFolder;
    if (!SelectFolderDialogSimple(LocalizedStringColon(TextFolder), folder))
        return;
    // The folder is kept as chosen: names differ by case here.
    FPaletteFolder = folder;
    FP1_LBPal->setText(folder);
    FP1_LBPal->setToolTip(folder);
}

// Runs at once from the button, independent of OK. With no library selected it does nothing.
void TDLG_GRF_Umgebung::ReplaceDefaultSigns()
{
    using namespace TDLGGRFUmgebungDetail;
    const QString library = FCBChangeBRLXDEF->currentText();
    if (library.isEmpty())
        return;
    // The callback takes no argument, so the chosen library has to be stored in the registry and
    // the settings before it runs.
    ExtReg_WriteString(SubKey, UserPalOpt, u"ChangeBRLXDEF"_s, library);
    GraphicsWindowSettings().Values().ChangeBRLXDEF = library;
    // Without a callback only the choice is stored.
    if (FReplaceDefaultSigns)
        ApplicationRunGuarded(FReplaceDefaultSigns);
}

void TDLG_GRF_Umgebung::ShowHelp()
{
    using namespace TDLGGRFUmgebungDetail;
    static constexpr int32_t topics[] = {HelpMarks, HelpUndo, HelpPrint};
    const int page = FPageC->currentIndex();
    // Keeps the index inside the three topics: the signs page is 3, and a page control without a
    // page reports -1.
    if (page >= 0 && page < 3)
        ShowHelpTopic(topics[page]);
}

// Turns the number in the field into the stored count: 0 becomes 1 and 20 becomes 21. Outside 0 to
// 20, say 21 or -1, the result is 11, which the field shows as 10 next time.
int32_t TDLG_GRF_Umgebung::UndoStepCountOf(int spinValue)
{
    using namespace TDLGGRFUmgebungDetail;
    return spinValue >= 0 && spinValue <= UndoSpinMax ? spinValue + 1 : UndoFallbackCount;
}

// Kilobytes to bytes, both limits included: 5000 becomes 5120000. A value outside 100 to 500000,
// such as 50, is not moved to the nearest limit but replaced by 5000 kB.
int64_t TDLG_GRF_Umgebung::UndoMemoryOf(int kilobytes)
{
    using namespace TDLGGRFUmgebungDetail;
    const int taken = kilobytes >= MemoryMinKB && kilobytes <= MemoryMaxKB ? kilobytes : MemoryFallbackKB;
    return int64_t(taken) * 1024;
}

// Takes over all pages in one go. Everything that can refuse, the field check and the loading of
// the library, comes before the first assignment, so the options are never half changed by a
// refusal.
void TDLG_GRF_Umgebung::Confirm()
{
    using namespace TDLGGRFUmgebungDetail;
    if (FFieldCheck->Refuses())
        return;
    // The default sign library first: when it does not load, nothing is taken and the dialog
    // stays, so that another can be chosen.
    TSGN_SgnReg* signs = SignRegistry();
    const QString library = FCBDefS->currentText();
    // Without a registry or a selected library the sign part is skipped and the other options are
    // still stored.
    if (signs && !library.isEmpty()) {
        try {
            // Only tries the library here; it becomes the default further down, after the options
            // are written.
            signs->LoadSignLib(library, false);
        } catch (const std::exception& e) {
            ApplicationShowException(e);
            FCBDefS->setFocus();
            return;
        }
    }
    TGraphicEditorOptions& o = GraphicEditorOptions();
    o.MarkerWide = FP1_EdSelWide->CheckedIntValue();
    // Derived, not entered: the outer size is one more than the marker, so 3 gives 4.
    o.MarkerWideOuter = o.MarkerWide + 1;
    o.DefaultSelectionColor = FDefCol->Color();
    o.FixedSelectionColor = FFixCol->Color();
    o.SectionToolColor = FSecCol->Color();
    o.PositionPointColor = FPPCol->Color();
    o.AnchorPointColor = FAnchorCol->Color();
    o.ShowPositionPoint = FPPDraw->isChecked();
    o.ShowAnchorPoint = FAnchorDraw->isChecked();
    o.ShowFrameIcons = FCBShowFrameIcons->isChecked();
    o.ShowAlignLines = FCBShowAlignLines->isChecked();
    o.PropertyAlign = FRBRight->isChecked() ? 1 : 0;
    // The undo fields have no range of their own, so these two conversions keep a number out of
    // range from reaching the options.
    o.UndoStepCount = UndoStepCountOf(FP2_REMaxStep->IntValue());
    o.UndoStepMemory = UndoMemoryOf(FP2_REMaxMem->IntValue());
    o.AutoPaperSelect = FP3_AutoPaperSelect->isChecked();
    o.AutoSignScale = FP1_SignScale->isChecked();
    o.LinePrintFaktor = FP1_EdLineFact->CheckedIntValue();
    o.WMFToClipBoard = FRBWMF->isChecked();
    o.UseScale = FCBScale->isChecked();
    // The field shows eight decimals: an untouched one keeps the factor as it was.
    if (FRWMFFakt->Text() != FShownScale)
        o.Scale = FRWMFFakt->Value();
    // Takes no argument and works on the shared options, so it has to follow the last assignment
    // to them.
    WriteGraphicEditorOptions();
    // The palette folder and the sign library belong to the window settings, so each is written
    // twice: to the registry for the next start and to the values in memory for this run.
    ExtReg_WriteString(SubKey, UserPalOpt, u"Directory"_s, FPaletteFolder);
    GraphicsWindowSettings().Values().PaletteDirectory = FPaletteFolder;
    if (signs && !library.isEmpty()) {
        // Reached only after LoadSignLib returned without an exception for this library.
        signs->SetDefaultSignTable(library);
        ExtReg_WriteString(SubKey, UserPalOpt, u"DefaultSignLIB"_s, library);
        GraphicsWindowSettings().Values().DefaultSignLIB = library;
    }
    accept();
}

// Shows the dialog modally and returns nothing: after OK the new values are in the shared options
// and settings, and a caller cannot tell OK from Cancel by this call.
void ExecuteGraphicPreferencesDialog(int32_t undoStepCount, int64_t undoMemory,
                                     const std::function<void()>& replaceDefaultSigns, QWidget* parent)
{
    TDLG_GRF_Umgebung dialog(undoStepCount, undoMemory, replaceDefaultSigns, parent);
    CenterGRFDialog(&dialog, QPoint(-1, -1));
    dialog.exec();
}
