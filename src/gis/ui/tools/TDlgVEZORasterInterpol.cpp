/*
 * Turns the values of one field of a layer into a coloured grid. SetupFromLayer brings in extent
 * and field names, the choice of a field loads its points, Run computes the grid and shows its
 * picture, and Save writes the grid file and can pass it to a map window. Settings and results
 * live in FInterpolation, which the widgets edit and display. FInSetup is shared by the slots of
 * the two number edits and the field list: while it is set, they ignore changes made by the code
 * itself.
 */
#include "gis/ui/tools/TDlgVEZORasterInterpol.h"

#include "gis/map/TW_VEZO_LayerElementar.h"
#include "gis/tools/TVEZORasterInterpolation.h"
#include "gis/ui/TW_GisToolButton.h"
#include "gis/ui/window/TMethVEzoWindow.h"

#include "commands/TW_MethodIdent.h"
#include "commands/TW_OpenMethods.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexSpinEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZORasterInterpolDetail {

constexpr uint16_t TextInterpolation = 4951;
constexpr uint16_t TextLayerExtent = 11266;
constexpr uint16_t TextCoordinates = 2753;
constexpr uint16_t TextCount = 11267;
constexpr uint16_t TextCellSize = 11268;
constexpr uint16_t TextField = 11269;
constexpr uint16_t TextPreferences = 1544;
constexpr uint16_t TextWeighting = 11270;
constexpr uint16_t TextGauss = 11271;
constexpr uint16_t TextMedian = 6150;
constexpr uint16_t TextAverage = 5146;
constexpr uint16_t TextColorSpectrum = 11272;
constexpr uint16_t TextPreview = 1203;
constexpr uint16_t TextCalculation = 4537;
constexpr uint16_t TextSave = 1374;
constexpr uint16_t TextGridFilter = 11273; // "Arcinfo ASCII Grid (GRD)|*.grd"
constexpr uint16_t TextGridFormat = 11278;
constexpr uint16_t TextSaveAndTransfer = 10010;
constexpr uint16_t TextStartColor = 11274;
constexpr uint16_t TextEndColor = 11275;
constexpr uint16_t TextAddLayerNeedsMap = 11822;

// Used both for the fixed size of the label and for the image asked of SampleImage, so that the
// two agree.
constexpr int SampleWidth = 160;
constexpr int SampleHeight = 14;

// Labels made without text are filled later by ShowExtent, FieldChosen, ShowColors or ShowPreview.
QLabel* Label(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A colour panel's picture is its colour.
void ShowColor(QToolButton& panel, uint32_t color)
{
    QPixmap swatch(32, 16);
    swatch.fill(BorlexColorToQColor(color));
    panel.setIcon(QIcon(swatch));
    // Otherwise the style's icon size would apply and a swatch of 32 by 16 could be scaled down to
    // it.
    panel.setIconSize(swatch.size());
}

} // namespace TDlgVEZORasterInterpolDetail

TDlgVEZORasterInterpol::TDlgVEZORasterInterpol(QWidget* parent)
    : TBorlexToolDlg(parent), FInterpolation(std::make_unique<TVEZORasterInterpolation>())
{
    using namespace TDlgVEZORasterInterpolDetail;
    setObjectName(u"DlgVEZORasterInterpol"_s);
    setWindowTitle(LocalizedStringEllipsis(TextInterpolation));
    auto* layout = new QVBoxLayout(this);

    auto* tools = new QHBoxLayout;
    TBtn_Run = GisToolButton(this, u"TBtn_Run"_s, TextCalculation, GlyphI_Calculate);
    TBtn_Save = GisToolButton(this, u"TBtn_Save"_s, TextSave, GlyphI_Save);
    FPopup_Save = new QMenu(TBtn_Save);
    FPopup_Save->setObjectName(u"FPopup_Save"_s);
    // Empty until aboutToShow lets BuildSaveMenu fill it. With InstantPopup a press opens the menu
    // directly, so the button has no clicked slot.
    TBtn_Save->setMenu(FPopup_Save);
    TBtn_Save->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(TBtn_Run);
    tools->addWidget(TBtn_Save);
    tools->addStretch(1);
    layout->addLayout(tools);

    auto* extents = new QHBoxLayout;
    Group_Dimension = new QGroupBox(LocalizedStringColon(TextLayerExtent), this);
    Group_Dimension->setObjectName(u"Group_Dimension"_s);
    auto* dimension = new QVBoxLayout(Group_Dimension);
    LB_XWidth = Label(Group_Dimension, u"LB_XWidth"_s);
    LB_YHeight = Label(Group_Dimension, u"LB_YHeight"_s);
    dimension->addWidget(LB_XWidth);
    dimension->addWidget(LB_YHeight);
    extents->addWidget(Group_Dimension);
    Group_Coords = new QGroupBox(LocalizedStringColon(TextCoordinates), this);
    Group_Coords->setObjectName(u"Group_Coords"_s);
    auto* coords = new QGridLayout(Group_Coords);
    LB_YMax = Label(Group_Coords, u"LB_YMax"_s);
    LB_XMin = Label(Group_Coords, u"LB_XMin"_s);
    LB_XMax = Label(Group_Coords, u"LB_XMax"_s);
    LB_YMin = Label(Group_Coords, u"LB_YMin"_s);
    // The labels lie as on a map: the greatest Y on top, the smallest at the bottom, X growing
    // from left to right.
    coords->addWidget(LB_YMax, 0, 1, Qt::AlignCenter);
    coords->addWidget(LB_XMin, 1, 0, Qt::AlignLeft);
    coords->addWidget(LB_XMax, 1, 2, Qt::AlignRight);
    coords->addWidget(LB_YMin, 2, 1, Qt::AlignCenter);
    extents->addWidget(Group_Coords, 1);
    layout->addLayout(extents);

    auto* grid = new QGridLayout;
    Edit_Count = new TBorlexSpinEdit(this);
    Edit_Count->setObjectName(u"Edit_Count"_s);
    Edit_Count->SetSpinValueType(vtInteger);
    // 0 is refused at the field: no cells, no cell size.
    Edit_Count->SetMinValue(1);
    // Still within a 32-bit integer, whose greatest value is 2147483647.
    Edit_Count->SetMaxValue(1e9);
    Edit_CellSize = new TBorlexSpinEdit(this);
    Edit_CellSize->setObjectName(u"Edit_CellSize"_s);
    Edit_CellSize->SetSpinValueType(vtFloat);
    Edit_CellSize->SetFloatDecimals(6);
    // Belongs to the six decimals above: 0.000001 is the smallest positive number they can show,
    // and with fewer decimals the minimum would read as 0.
    Edit_CellSize->SetMinValue(0.000001);
    Edit_CellSize->SetMaxValue(1e12);
    Cb_FieldList = new QComboBox(this);
    Cb_FieldList->setObjectName(u"Cb_FieldList"_s);
    // Keeps name, text and edit of a row together; the position in the table is the row in the
    // grid, so Edit_CellSize stands in row 1.
    const struct
    {
        const char16_t* Name;
        uint16_t Text;
        QWidget* Edit;
    } rows[] = {{u"LB_Count", TextCount, Edit_Count},
                {u"LB_CellSize", TextCellSize, Edit_CellSize},
                {u"LB_InterpolField", TextField, Cb_FieldList}};
    int row = 0;
    for (const auto& entry : rows) {
        QLabel* label = Label(this, QString::fromUtf16(entry.Name), LocalizedStringColon(entry.Text));
        label->setBuddy(entry.Edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(entry.Edit, row, 1);
        ++row;
    }
    layout->addLayout(grid);

    Group_Settings = new QGroupBox(LocalizedStringColon(TextPreferences), this);
    Group_Settings->setObjectName(u"Group_Settings"_s);
    auto* settings = new QGridLayout(Group_Settings);
    settings->addWidget(Label(Group_Settings, u"LB_WeightingMode"_s, LocalizedStringColon(TextWeighting)), 0,
                        0);
    RB_Gauss = new QRadioButton(LocalizedString(TextGauss), Group_Settings);
    RB_Gauss->setObjectName(u"RB_Gauss"_s);
    // FInterpolation hears of the weighting only through a click, and setChecked causes none, so
    // this preset has to agree with the mode it starts with.
    RB_Gauss->setChecked(true);
    RB_Median = new QRadioButton(LocalizedString(TextMedian), Group_Settings);
    RB_Median->setObjectName(u"RB_Median"_s);
    RB_Average = new QRadioButton(LocalizedString(TextAverage), Group_Settings);
    RB_Average->setObjectName(u"RB_Average"_s);
    settings->addWidget(RB_Gauss, 0, 1);
    settings->addWidget(RB_Median, 0, 2);
    settings->addWidget(RB_Average, 0, 3);
    settings->addWidget(Label(Group_Settings, u"LB_Color"_s, LocalizedStringColon(TextColorSpectrum)), 1, 0);
    Panel_StartCol = new QToolButton(Group_Settings);
    Panel_StartCol->setObjectName(u"Panel_StartCol"_s);
    Panel_StartCol->setToolTip(LocalizedString(TextStartColor));
    Panel_EndCol = new QToolButton(Group_Settings);
    Panel_EndCol->setObjectName(u"Panel_EndCol"_s);
    Panel_EndCol->setToolTip(LocalizedString(TextEndColor));
    SampleColors = Label(Group_Settings, u"SampleColors"_s);
    SampleColors->setFixedSize(SampleWidth, SampleHeight);
    settings->addWidget(Panel_StartCol, 1, 1);
    settings->addWidget(SampleColors, 1, 2);
    settings->addWidget(Panel_EndCol, 1, 3);
    LB_MinVal = Label(Group_Settings, u"LB_MinVal"_s);
    LB_MaxVal = Label(Group_Settings, u"LB_MaxVal"_s);
    settings->addWidget(LB_MinVal, 2, 1);
    settings->addWidget(LB_MaxVal, 2, 3, Qt::AlignRight);
    layout->addWidget(Group_Settings);

    Group_Preview = new QGroupBox(LocalizedStringColon(TextPreview), this);
    Group_Preview->setObjectName(u"Group_Preview"_s);
    auto* preview = new QVBoxLayout(Group_Preview);
    PreviewImage = Label(Group_Preview, u"PreviewImage"_s);
    // The picture is stretched to the size of the label without keeping its proportions, however
    // many cells the grid has.
    PreviewImage->setScaledContents(true);
    PreviewImage->setMinimumSize(240, 160);
    preview->addWidget(PreviewImage, 1);
    layout->addWidget(Group_Preview, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->hide();
    layout->addWidget(ProgressBar1);

    // Makes a slot from a member without parameters. Arguments of the signal, such as the new
    // index of the combo box, are dropped; the member reads the widget instead. ChooseColor takes
    // an argument and therefore gets lambdas of its own.
    const auto guarded = [this](void (TDlgVEZORasterInterpol::*member)()) {
        return [this, member] { ApplicationRunGuarded([this, member] { (this->*member)(); }); };
    };
    // Every change of the text, also by the spin buttons, the keys, the wheel and a refused text
    // brought back, couples the other edit.
    connect(Edit_Count->Editor(), &QLineEdit::textChanged, this,
            guarded(&TDlgVEZORasterInterpol::Edit_CountChange));
    connect(Edit_CellSize->Editor(), &QLineEdit::textChanged, this,
            guarded(&TDlgVEZORasterInterpol::Edit_CellSizeChange));
    connect(Cb_FieldList, &QComboBox::currentIndexChanged, this,
            guarded(&TDlgVEZORasterInterpol::FieldChosen));
    // clicked comes once for a choice; toggled would come twice, also from the button that loses
    // its mark.
    for (QRadioButton* button : {RB_Gauss, RB_Median, RB_Average})
        connect(button, &QRadioButton::clicked, this, guarded(&TDlgVEZORasterInterpol::WeightingChosen));
    connect(Panel_StartCol, &QToolButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ChooseColor(true); }); });
    connect(Panel_EndCol, &QToolButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ChooseColor(false); }); });
    connect(TBtn_Run, &QToolButton::clicked, this, guarded(&TDlgVEZORasterInterpol::Run));
    connect(FPopup_Save, &QMenu::aboutToShow, this, guarded(&TDlgVEZORasterInterpol::BuildSaveMenu));
    // No layer is set yet, so this shows the colours and button states that FInterpolation starts
    // with.
    ShowColors();
    UpdateButtons();
    resize(460, 640);
}

TDlgVEZORasterInterpol::~TDlgVEZORasterInterpol() = default;

void TDlgVEZORasterInterpol::SetupFromLayer(TWClass_VEZO_LayerElementar* layer)
{
    // Filling the list and the edits sends the same signals as the user's input; the flag keeps
    // FieldChosen and the coupling of the edits from reacting. The scope guard takes it back also
    // when the setup raises.
    FInSetup = true;
    const auto done = qScopeGuard([this] { FInSetup = false; });
    FLayer = layer;
    FInterpolation->SetupFromLayer(layer);
    Cb_FieldList->clear();
    Cb_FieldList->addItems(FInterpolation->FieldNames());
    // addItems on an empty combo box selects the first entry by itself. With -1 no field counts as
    // chosen, and picking the first one is then a real change of index that reaches FieldChosen.
    Cb_FieldList->setCurrentIndex(-1);
    ShowExtent();
    ShowColors();
    UpdateButtons();
}

void TDlgVEZORasterInterpol::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    FInSetup = true;
    const auto done = qScopeGuard([this] { FInSetup = false; });
    // No layer stands behind the sample, so the pointer to an earlier one is dropped and the field
    // list stays empty.
    FLayer = nullptr;
    FInterpolation->SetupHelpSample();
    Cb_FieldList->clear();
    ShowExtent();
    UpdateButtons();
}

void TDlgVEZORasterInterpol::ShowExtent()
{
    const TVEZORasterInterpolation& interpolation = *FInterpolation;
    const TGisExtent& extent = interpolation.Extent();
    LB_XMin->setText(Ext_FloatToStrGeneralDot(extent.XMin));
    LB_XMax->setText(Ext_FloatToStrGeneralDot(extent.XMax));
    LB_YMin->setText(Ext_FloatToStrGeneralDot(extent.YMin));
    LB_YMax->setText(Ext_FloatToStrGeneralDot(extent.YMax));
    LB_XWidth->setText(u"x: "_s + Ext_FloatToStrGeneralDot(interpolation.Width()));
    LB_YHeight->setText(u"y: "_s + Ext_FloatToStrGeneralDot(interpolation.Height()));
    // Both callers have set FInSetup; otherwise writing the count would start Edit_CountChange,
    // which could change the cell size before the next line shows it.
    Edit_Count->SetIntValue(interpolation.GridCount);
    Edit_CellSize->SetValue(interpolation.CellSize);
    // No field is chosen at this point, so there is no range of values to show; FieldChosen fills
    // it in.
    LB_MinVal->clear();
    LB_MaxVal->clear();
}

void TDlgVEZORasterInterpol::Edit_CountChange()
{
    // An empty field is a passing state of typing, for instance between deleting 12 and entering
    // 30, and no count; the cell size then stays as it is.
    if (FInSetup || Edit_Count->Text().trimmed().isEmpty())
        return;
    // Breaks the circle between the two edits: SetValue below changes the other text, whose slot
    // returns at once. Otherwise a rounded cell size, such as 0.333333 for a third, would be
    // turned back into a count and could replace the number being typed.
    FInSetup = true;
    const auto done = qScopeGuard([this] { FInSetup = false; });
    if (FInterpolation->CountChanged(Edit_Count->IntValue()))
        Edit_CellSize->SetValue(FInterpolation->CellSize);
}

void TDlgVEZORasterInterpol::Edit_CellSizeChange()
{
    if (FInSetup || Edit_CellSize->Text().trimmed().isEmpty())
        return;
    FInSetup = true;
    const auto done = qScopeGuard([this] { FInSetup = false; });
    // The opposite direction of Edit_CountChange: the typed cell size stays as entered and the
    // count follows, provided that CellSizeChanged returns true.
    if (FInterpolation->CellSizeChanged(Edit_CellSize->Value()))
        Edit_Count->SetIntValue(FInterpolation->GridCount);
}

void TDlgVEZORasterInterpol::FieldChosen()
{
    if (FInSetup)
        return;
    // Also runs when LoadPoints raises, so the buttons match what FInterpolation holds after the
    // failure.
    const auto done = qScopeGuard([this] { UpdateButtons(); });
    // Cleared before loading, so that neither a failed load nor a field without points leaves the
    // range of the former field on display.
    LB_MinVal->clear();
    LB_MaxVal->clear();
    FInterpolation->LoadPoints(Cb_FieldList->currentIndex() >= 0 ? Cb_FieldList->currentText() : QString());
    // With no points there is no least or greatest value, and both labels stay empty.
    if (FInterpolation->Interpolation().Count() > 0) {
        LB_MinVal->setText(Ext_FloatToStrGeneralDot(FInterpolation->MinVal()));
        LB_MaxVal->setText(Ext_FloatToStrGeneralDot(FInterpolation->MaxVal()));
    }
}

void TDlgVEZORasterInterpol::WeightingChosen()
{
    // The three buttons share one parent and exclude each other, so Gauss is what remains when
    // neither of the others is checked. The slot itself starts no calculation; that is left to
    // Run.
    FInterpolation->SetWeightingMode(RB_Median->isChecked()    ? wmMedian
                                     : RB_Average->isChecked() ? wmAverage
                                                               : wmGauss);
}

void TDlgVEZORasterInterpol::ChooseColor(bool start)
{
    // Goes into the colour dialog as the present colour and comes back as the chosen one; when the
    // dialog returns false, both ends of the spectrum stay unchanged.
    uint32_t color = start ? FInterpolation->StartColor() : FInterpolation->EndColor();
    if (!ChooseColorDlg(this, color))
        return;
    // SetColors takes both ends at once, so the end that is not being edited is passed back with
    // its present value.
    if (start)
        FInterpolation->SetColors(color, FInterpolation->EndColor());
    else
        FInterpolation->SetColors(FInterpolation->StartColor(), color);
    ShowColors();
    // Fetches the picture again without another CalculateGrid.
    ShowPreview();
}

void TDlgVEZORasterInterpol::ShowColors()
{
    using namespace TDlgVEZORasterInterpolDetail;
    ShowColor(*Panel_StartCol, FInterpolation->StartColor());
    ShowColor(*Panel_EndCol, FInterpolation->EndColor());
    SampleColors->setPixmap(QPixmap::fromImage(FInterpolation->SampleImage(SampleWidth, SampleHeight)));
}

void TDlgVEZORasterInterpol::ShowPreview()
{
    // Without an image, clear() also removes the picture of an earlier calculation.
    if (FInterpolation->OutImage().isNull())
        PreviewImage->clear();
    else
        PreviewImage->setPixmap(QPixmap::fromImage(FInterpolation->OutImage()));
}

void TDlgVEZORasterInterpol::UpdateButtons()
{
    TBtn_Run->setEnabled(FInterpolation->CanRun());
    TBtn_Save->setEnabled(FInterpolation->CanSave());
}

void TDlgVEZORasterInterpol::Run()
{
    // Covers the failing paths too: when reading the edits or the calculation raises, the bar
    // still disappears and the buttons are brought up to date.
    const auto done = qScopeGuard([this] {
        ProgressBar1->hide();
        UpdateButtons();
    });
    // The resolution as the edits show it now; a cell size of 0 or less raises.
    FInterpolation->CellSize = Edit_CellSize->Value();
    // Both values are written directly and not through CountChanged and CellSizeChanged, so
    // neither one recalculates the other.
    FInterpolation->GridCount = Edit_Count->IntValue();
    // The bar would otherwise reappear at the position where the last run ended.
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The callback runs in the middle of the calculation. Leaving out user input there keeps a
    // click from starting a second Run or changing a setting before the grid is complete; such
    // events wait until later.
    FInterpolation->CalculateGrid([this](int row, int rows) {
        // Set before the value, since QProgressBar ignores a value above its maximum: row 150 of
        // 200 would be lost at a maximum of 100.
        ProgressBar1->setMaximum(rows);
        ProgressBar1->setValue(row);
        // Once a row, so that the bar repaints.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    ShowPreview();
}

void TDlgVEZORasterInterpol::BuildSaveMenu()
{
    using namespace TDlgVEZORasterInterpolDetail;
    // The entries are made at each opening, so those of the last one have to go first.
    FPopup_Save->clear();
    QAction* grid = FPopup_Save->addAction(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Save),
                                           LocalizedString(TextGridFormat));
    grid->setObjectName(u"MI_SaveGrid"_s);
    connect(grid, &QAction::triggered, this, [this] { ApplicationRunGuarded([this] { Save(false); }); });
    QAction* transfer = FPopup_Save->addAction(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_VEZOSave),
                                               LocalizedString(TextSaveAndTransfer));
    transfer->setObjectName(u"MI_SaveAndTransfer"_s);
    connect(transfer, &QAction::triggered, this, [this] { ApplicationRunGuarded([this] { Save(true); }); });
}

void TDlgVEZORasterInterpol::Save(bool transfer)
{
    using namespace TDlgVEZORasterInterpolDetail;
    // Asked once more at the moment of saving, since the menu entries are not disabled themselves.
    if (!FInterpolation->CanSave())
        return;
    QString fileName;
    // Leaving the file dialog without a choice ends the action before anything is written.
    if (!ExecuteSaveFileDialog(LocalizedString(TextGridFilter), fileName, u"ExportMapLayer"_s))
        return;
    // Comes before the search for a map window because the layer is added by file name; if writing
    // raises, no layer is attempted.
    FInterpolation->WriteGridFile(fileName);
    if (!transfer)
        return;
    // The map window the window was opened from; else the open one.
    TMethVEzoWindow* window = nullptr;
    // Climbs the chain of parents and stops at the first map window; without one, the loop ends at
    // the top with window still null.
    for (QWidget* owner = parentWidget(); owner && !window; owner = owner->parentWidget())
        window = dynamic_cast<TMethVEzoWindow*>(owner);
    // dynamic_cast gives null both for a null pointer and for a form of another type, so the check
    // below covers either case.
    if (!window)
        window = dynamic_cast<TMethVEzoWindow*>(BorlexMethods().FindMethodForm(CWT_VEZO));
    // The file stays written; the user hears why no layer came.
    if (!window || !window->AddFileLayerToDBAndMapGeoRef(fileName, FInterpolation->LayerEPSG(),
                                                         FInterpolation->Extent(), QString()))
        throw EBorlexError::CreateRes(TextAddLayerNeedsMap);
}

void TDlgVEZORasterInterpol::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+F4 ends the dialog as rejected; Escape is not handled here and goes to the base class
    // with the other keys.
    if (event->key() == Qt::Key_F4 && event->modifiers().testFlag(Qt::ControlModifier)) {
        reject();
        return;
    }
    TBorlexToolDlg::keyPressEvent(event);
}

void ShowRasterInterpolation(TWClass_VEZO_LayerElementar* layer, const QPoint& position, QWidget* owner)
{
    // The dialog is deleted when the function is left, also by an exception. An owner as Qt parent
    // does no harm, since a deleted child leaves its parent's list.
    std::unique_ptr<TDlgVEZORasterInterpol> dialog(CreateBorlexForm<TDlgVEZORasterInterpol>(owner));
    dialog->move(position);
    // Done before exec(), so a setup that raises never brings up the window. The layer has to stay
    // alive until exec() returns.
    dialog->SetupFromLayer(layer);
    dialog->exec();
}
