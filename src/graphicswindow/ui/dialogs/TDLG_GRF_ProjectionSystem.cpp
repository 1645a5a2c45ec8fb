/*
 * Edits the projection and the display units of one graphic page, writing straight into that page.
 * A number field passes through FieldLeft to TakeField, which stores the value or restores the old
 * text through FieldText. The check boxes store their state when toggled, while the unit grids are
 * taken over only by the refresh button or by Confirm. FFilling silences the handlers while
 * FillFields loads the controls. FRefusedOnLeave carries a refusal from a field losing its focus
 * to the Confirm that the same click sets off.
 */
#include "graphicswindow/ui/dialogs/TDLG_GRF_ProjectionSystem.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/groups/TW_ProjectionUnit.h"
#include "graphics/elements/groups/TW_ProjectionUnits.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TDLGGRFProjectionSystemDetail {

constexpr uint16_t TextCaption = 1267;
constexpr uint16_t TextGroupParams = 1251;
constexpr uint16_t TextDrawingArea = 1252;
constexpr uint16_t TextProjection = 1253;
constexpr uint16_t TextScale = 1254;
constexpr uint16_t TextUnits = 1255;
constexpr uint16_t TextPosition = 1256;
constexpr uint16_t TextSize = 1257;
constexpr uint16_t TextToRight = 1258;
constexpr uint16_t TextToDown = 1259;
constexpr uint16_t TextActivate = 1260;
constexpr uint16_t TextFactor = 1261;
constexpr uint16_t TextUnit = 1262;
constexpr uint16_t TextRefresh = 1269;
constexpr uint16_t TextPreview = 1270;
constexpr uint16_t TextAreaTooLarge = 1241;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextNoNumber = 6064;
constexpr int32_t HelpTopic = 3383;
constexpr int UnitNameLength = 20;

QString Colon(uint16_t textNumber)
{
    // The colon is added only when the localized text does not already end in one.
    QString text = LocalizedString(textNumber);
    if (!text.endsWith(u':'))
        text += u':';
    return text;
}

// The page outline fitted into the box.
class TProjectionPreviewBox : public QWidget
{
public:
    // The box keeps a reference and reads the size at each paint, so the page has to outlive it
    // and later changes need only an update().
    TProjectionPreviewBox(const TWClass_GraphicPage& page, QWidget* parent) : QWidget(parent), FPage(page)
    {
        setMinimumSize(140, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const TWClass_PageParams* params = FPage.GetPageParams();
        const double width = params ? params->PageSizeX() : 0;
        const double height = params ? params->PageSizeY() : 0;
        // A page without parameters or without a size leaves the box white, and the divisions
        // below never meet a zero.
        if (width <= 0 || height <= 0)
            return;
        // The smaller ratio keeps the proportions and leaves at least 5 pixels on every side. A
        // 2000 x 1000 page in a 140 x 100 box gives min(0.065, 0.09) = 0.065, thus an outline of
        // 130 x 65 at (5, 17.5).
        const double scale = std::min((this->width() - 10) / width, (this->height() - 10) / height);
        const QRectF outline((this->width() - width * scale) / 2, (this->height() - height * scale) / 2,
                             width * scale, height * scale);
        painter.setPen(Qt::black);
        painter.drawRect(outline);
    }

private:
    const TWClass_GraphicPage& FPage;
};

} // namespace TDLGGRFProjectionSystemDetail

TDLG_GRF_ProjectionSystem::TDLG_GRF_ProjectionSystem(TWClass_GraphicPage& page, QWidget* parent)
    : TBorlexDlgForm(parent), FPage(page)
{
    using namespace TDLGGRFProjectionSystemDetail;
    setObjectName(u"TDLG_GRF_ProjectionSystem"_s);
    setWindowTitle(LocalizedString(TextCaption));
    auto* layout = new QVBoxLayout(this);

    auto* params = new TBorlexGroupBox(this);
    params->setObjectName(u"GBPrjParams"_s);
    params->setTitle(LocalizedString(TextGroupParams));
    auto* grid = new QGridLayout(params);
    grid->addWidget(new QLabel(u"X:"_s, params), 0, 1);
    grid->addWidget(new QLabel(u"Y:"_s, params), 0, 2);
    // Row 0 holds the X and Y headings, so the field rows start at 1. The columns are label, X, Y
    // and an optional unit; the label's shortcut leads to the X field.
    const auto addRow = [&](int row, const QString& labelName, uint16_t text, TBorlexSpinEdit* x,
                            TBorlexSpinEdit* y, const QString& unit) {
        auto* label = new QLabel(Colon(text), params);
        label->setObjectName(labelName);
        label->setBuddy(x);
        grid->addWidget(label, row, 0);
        grid->addWidget(x, row, 1);
        grid->addWidget(y, row, 2);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, params), row, 3);
    };
    // Qt's default tab order follows the order of creation, so making each X field before its Y
    // field lets Tab run through the table row by row.
    FEdPapX = AddNumberField(params, u"EdPapX"_s, 2);
    FEDPapY = AddNumberField(params, u"EDPapY"_s, 2);
    FEDPrjX = AddNumberField(params, u"EDPrjX"_s, 4);
    FEDPrjY = AddNumberField(params, u"EDPrjY"_s, 4);
    FEdScaleX = AddNumberField(params, u"EdScaleX"_s, 2);
    FEdScaleY = AddNumberField(params, u"EdScaleY"_s, 2);
    addRow(1, u"LBVorlage"_s, TextDrawingArea, FEdPapX, FEDPapY, u"cm"_s);
    addRow(2, u"LBProjektion"_s, TextProjection, FEDPrjX, FEDPrjY, QString());
    addRow(3, u"LBPrjScale"_s, TextScale, FEdScaleX, FEdScaleY, QString());
    const auto addCheck = [&](const QString& name, uint16_t text, int row) {
        auto* box = new TBorlexCheckBox(params);
        box->setObjectName(name);
        box->setText(LocalizedString(text));
        grid->addWidget(box, row, 0, 1, 4);
        // One handler stores all three boxes, whichever was toggled. During FillFields this would
        // do harm: setting the first box would write the states of the other two, not loaded yet,
        // over the page's values. The FFilling test prevents that.
        connect(box, &QCheckBox::toggled, this, [this] {
            if (FFilling)
                return;
            TWClass_ProjectionParams* p = FPage.GetProjectionParams();
            p->SetXDirectionRight(FCBToRight->isChecked());
            p->SetYDirectionDown(FCBToDown->isChecked());
            p->SetUseProjection(FCBIsOn->isChecked());
            RefreshPreview();
        });
        return box;
    };
    FCBToRight = addCheck(u"CBToRight"_s, TextToRight, 4);
    FCBToDown = addCheck(u"CBToDown"_s, TextToDown, 5);
    FCBIsOn = addCheck(u"CBIsOn"_s, TextActivate, 6);
    layout->addWidget(params);

    auto* lower = new QHBoxLayout;
    auto* units = new TBorlexGroupBox(this);
    units->setObjectName(u"GBUnits"_s);
    units->setTitle(LocalizedString(TextUnits));
    auto* unitsLayout = new QGridLayout(units);
    auto* posLabel = new QLabel(LocalizedString(TextPosition), units);
    posLabel->setObjectName(u"LBUPos"_s);
    auto* sizeLabel = new QLabel(LocalizedString(TextSize), units);
    sizeLabel->setObjectName(u"LBUSize"_s);
    FSGPosUnits = AddUnitGrid(units, u"SGPosUnits"_s);
    FSGSizeUnits = AddUnitGrid(units, u"SGSizeUnits"_s);
    posLabel->setBuddy(FSGPosUnits);
    sizeLabel->setBuddy(FSGSizeUnits);
    unitsLayout->addWidget(posLabel, 0, 0);
    unitsLayout->addWidget(sizeLabel, 0, 1);
    unitsLayout->addWidget(FSGPosUnits, 1, 0);
    unitsLayout->addWidget(FSGSizeUnits, 1, 1);
    lower->addWidget(units, 2);

    auto* preview = new TBorlexGroupBox(this);
    preview->setObjectName(u"GB3"_s);
    preview->setTitle(LocalizedString(TextPreview));
    auto* previewLayout = new QVBoxLayout(preview);
    FMonBox = new TProjectionPreviewBox(FPage, preview);
    FMonBox->setObjectName(u"MonBox"_s);
    previewLayout->addWidget(FMonBox, 1);
    const auto addLabel = [&](const QString& name) {
        auto* label = new QLabel(preview);
        label->setObjectName(name);
        previewLayout->addWidget(label);
        return label;
    };
    FLBX1 = addLabel(u"LBX1"_s);
    FLBY1 = addLabel(u"LBY1"_s);
    FLBX2 = addLabel(u"LBX2"_s);
    FLBY2 = addLabel(u"LBY2"_s);
    auto* choice = new QHBoxLayout;
    FRBPos = new TBorlexRadioButton(preview);
    FRBPos->setObjectName(u"RBPos"_s);
    FRBPos->setText(LocalizedString(TextPosition));
    // Checked before the signal is connected, so no preview refresh runs while the dialog is still
    // being built.
    FRBPos->setChecked(true);
    FRBSize = new TBorlexRadioButton(preview);
    FRBSize->setObjectName(u"RBSize"_s);
    FRBSize->setText(LocalizedString(TextSize));
    choice->addWidget(FRBPos);
    choice->addWidget(FRBSize);
    previewLayout->addLayout(choice);
    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // choosing either one toggles this one.
    connect(FRBPos, &QRadioButton::toggled, this, [this] { RefreshPreview(); });
    lower->addWidget(preview, 1);
    layout->addLayout(lower, 1);

    auto* refreshRow = new QHBoxLayout;
    FBTAktu = AddGRFDialogButton(this, refreshRow, u"BTAktu"_s, TextRefresh,
                                 BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Restart));
    refreshRow->addStretch(1);
    layout->addLayout(refreshRow);
    // The grid cells have no handler of their own, so edited units reach the page and the corner
    // labels only after this button has taken them over.
    connect(FBTAktu, &QPushButton::clicked, this, [this] {
        TakeUnitGrids();
        RefreshPreview();
        FButtonOK->setFocus();
    });
    AddGRFOKCancelHelpRow(this, layout, FButtonOK, FButtonCancel, &FButtonHelp, HelpTopic);
    // The click goes to Confirm, which accepts the dialog only once all values have been taken.
    connect(FButtonOK, &QPushButton::clicked, this, [this] { Confirm(); });
    FillFields();
    RefreshPreview();
}

TBorlexSpinEdit* TDLG_GRF_ProjectionSystem::AddNumberField(QWidget* parent, const QString& name, int decimals)
{
    auto* field = new TBorlexSpinEdit(parent);
    field->setObjectName(name);
    field->SetSpinValueType(vtFloat);
    field->SetFloatDecimals(uint8_t(decimals));
    field->SetIncrement(1);
    // The field is captured by the lambda because one handler serves all six fields and has to
    // know which was left.
    connect(field, &QAbstractSpinBox::editingFinished, this, [this, field] { FieldLeft(field); });
    return field;
}

QTableWidget* TDLG_GRF_ProjectionSystem::AddUnitGrid(QWidget* parent, const QString& name)
{
    using namespace TDLGGRFProjectionSystemDetail;
    auto* grid = new QTableWidget(UnitRows, 2, parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels({LocalizedString(TextFactor), LocalizedString(TextUnit)});
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setTabKeyNavigation(true);
    // A cell opens for editing as soon as it becomes current, so factors and names can be typed
    // one after another with Tab.
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    return grid;
}

void TDLG_GRF_ProjectionSystem::FillUnitGrid(QTableWidget& grid, const TWClass_ProjectionUnits* units)
{
    grid.clearContents();
    // A missing list gives an empty grid, and the count is limited to the rows the grid has.
    const qsizetype count = units ? std::min<qsizetype>(units->Count(), UnitRows) : 0;
    for (int row = 0; row < count; ++row) {
        const TWClass_ProjectionUnit* unit = units->Unit(row);
        if (!unit)
            continue;
        // The shortest form that reads back as the same double is shown, so taking over an
        // unedited row does not round its factor: 0.3048 appears as 0.3048, without trailing
        // digits.
        grid.setItem(row, 0,
                     new QTableWidgetItem(QString::number(unit->ProjectionUnitFactor(), 'g',
                                                          QLocale::FloatingPointShortest)));
        grid.setItem(row, 1, new QTableWidgetItem(unit->ProjectionUnitName()));
    }
}

void TDLG_GRF_ProjectionSystem::FillFields()
{
    // Setting the controls emits their signals. With the flag up, the handlers return early and no
    // half-loaded state is written back into the page.
    FFilling = true;
    const TWClass_ProjectionParams* p = FPage.GetProjectionParams();
    // The page stores the drawing-area position in hundredths of a centimetre, so 250 shows as
    // 2.5. A scale is shown times 100, so 0.25 appears as 25, while world positions are shown as
    // they are. TakeField has to undo exactly these conversions.
    FEdPapX->SetValue(p->PaperPosX() / 100.0);
    FEDPapY->SetValue(p->PaperPosY() / 100.0);
    FEDPrjX->SetValue(p->WorldPosX());
    FEDPrjY->SetValue(p->WorldPosY());
    FEdScaleX->SetValue(p->ScaleX() * 100.0);
    FEdScaleY->SetValue(p->ScaleY() * 100.0);
    FCBToRight->setChecked(p->XDirectionRight());
    FCBToDown->setChecked(p->YDirectionDown());
    FCBIsOn->setChecked(p->UseProjection());
    FillUnitGrid(*FSGPosUnits, FPage.GetPositionUnits());
    FillUnitGrid(*FSGSizeUnits, FPage.GetSizeUnits());
    FFilling = false;
}

// Formats the value the page still holds, to put back into a refused field. The factors must match
// FillFields and the decimals those given to AddNumberField: a stored paper position of 1234 comes
// back with two decimals as 12.34, world positions with four.
QString TDLG_GRF_ProjectionSystem::FieldText(TBorlexSpinEdit* field) const
{
    const TWClass_ProjectionParams* p = FPage.GetProjectionParams();
    double value = 0;
    int decimals = 2;
    if (field == FEdPapX)
        value = p->PaperPosX() / 100.0;
    else if (field == FEDPapY)
        value = p->PaperPosY() / 100.0;
    else if (field == FEDPrjX)
        value = p->WorldPosX(), decimals = 4;
    else if (field == FEDPrjY)
        value = p->WorldPosY(), decimals = 4;
    else if (field == FEdScaleX)
        value = p->ScaleX() * 100.0;
    else
        value = p->ScaleY() * 100.0;
    return Ext_FloatToStrFixed(value, decimals);
}

// Returns true when the value was stored and false when it was refused. While the fields are being
// filled it reports success without touching the page.
bool TDLG_GRF_ProjectionSystem::TakeField(TBorlexSpinEdit* field, bool showRefusal)
{
    using namespace TDLGGRFProjectionSystemDetail;
    if (FFilling)
        return true;
    const double value = field->Value();
    TWClass_ProjectionParams* p = FPage.GetProjectionParams();
    const bool paper = field == FEdPapX || field == FEDPapY;
    // An emptied field, or one whose digits make no finite number, keeps the value it had.
    if (field->IsEmpty() || !field->HasValidText() || !std::isfinite(value)) {
        // The old text goes back before the message appears. The field is valid again from then
        // on, so a second check would find nothing wrong; that is why FieldLeft has to remember
        // the refusal in FRefusedOnLeave.
        field->SetText(FieldText(field));
        if (showRefusal)
            RefuseEditValueAt(field, LocalizedString(TextNoNumber));
        return false;
    }
    // Beyond the limit the page position would leave any paper (and the 32-bit page units).
    if (paper && std::fabs(value) > DrawingAreaLimit) {
        // The limit holds for both signs and includes its end: 1000 and -1000 are taken, 1000.01
        // is refused. World positions and scales are not limited here.
        field->SetText(FieldText(field));
        if (showRefusal)
            MessageBoxRes(TextAreaTooLarge, TextInputControl, mtWarning);
        return false;
    }
    // Rounding matters because the product may fall just below the whole number: 2.3 * 100.0
    // yields 229.99999999999997, which a plain cast would cut to 229 instead of 230.
    if (field == FEdPapX)
        p->SetPaperPosX(int32_t(std::lround(value * 100.0)));
    else if (field == FEDPapY)
        p->SetPaperPosY(int32_t(std::lround(value * 100.0)));
    else if (field == FEDPrjX)
        p->SetWorldPosX(value);
    else if (field == FEDPrjY)
        p->SetWorldPosY(value);
    else if (field == FEdScaleX)
        p->SetScaleX(value / 100.0);
    else if (field == FEdScaleY)
        p->SetScaleY(value / 100.0);
    return true;
}

void TDLG_GRF_ProjectionSystem::FieldLeft(TBorlexSpinEdit* field)
{
    if (FFilling)
        return;
    // Only a refusal on the way to OK keeps the dialog open; a later value taken ends it.
    FRefusedOnLeave = !TakeField(field, true);
    // Runs after the value has been stored, since the corner labels are computed from the page and
    // not from the fields.
    RefreshPreview();
}

void TDLG_GRF_ProjectionSystem::TakeUnitGrid(const QTableWidget& grid, TWClass_ProjectionUnits& units)
{
    using namespace TDLGGRFProjectionSystemDetail;
    // The list is rebuilt from nothing, so an emptied row removes its unit and gaps close up:
    // units in rows 0 and 5 become entries 0 and 1.
    units.FreeAll();
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QTableWidgetItem* factorItem = grid.item(row, 0);
        const QTableWidgetItem* nameItem = grid.item(row, 1);
        double factor = 0;
        // A cell that was never filled has no item, so the pointer is tested before its text is
        // read. Text that is no number, or a factor of 0, makes the whole row count as blank, even
        // when it has a name.
        if (!factorItem || !Ext_TryStrToFloat(factorItem->text(), factor) || factor == 0)
            continue;
        // The cut comes before the trimming, so leading blanks use up part of the 20 characters. A
        // row with a factor but no name is still added, with an empty name.
        const QString name = nameItem ? nameItem->text().left(UnitNameLength).trimmed() : QString();
        units.AddUnit(name, factor);
    }
}

void TDLG_GRF_ProjectionSystem::TakeUnitGrids()
{
    TakeUnitGrid(*FSGPosUnits, *FPage.GetPositionUnits());
    TakeUnitGrid(*FSGSizeUnits, *FPage.GetSizeUnits());
}

void TDLG_GRF_ProjectionSystem::RefreshPreview()
{
    const TWClass_PageParams* params = FPage.GetPageParams();
    // Without page parameters both sizes are 0, and the two corners then show the same
    // coordinates.
    const int32_t width = params ? params->PageSizeX() : 0;
    const int32_t height = params ? params->PageSizeY() : 0;
    const TWClass_ProjectionUnits* units = FRBSize->isChecked() ? FPage.GetSizeUnits() : FPage.GetPositionUnits();
    // GetWX and GetWY turn a page position into a world value, and GetKoordTxt forms the text in
    // the chosen units. The first pair describes the corner at 0, 0 and the second the one at full
    // width and height.
    FLBX1->setText(u"X"_s + FPage.GetKoordTxt(0, units, FPage.GetWX(0)));
    FLBY1->setText(u"Y"_s + FPage.GetKoordTxt(0, units, FPage.GetWY(0)));
    FLBX2->setText(u"X"_s + FPage.GetKoordTxt(width, units, FPage.GetWX(width)));
    FLBY2->setText(u"Y"_s + FPage.GetKoordTxt(height, units, FPage.GetWY(height)));
    FMonBox->update();
}

// For example, 2000 is typed as drawing-area X and OK is clicked. Losing the focus refuses the
// value, restores the old one and sets the flag, so this call only clears the flag and returns.
// Without the flag the dialog would close with the old value; the next click goes on normally.
void TDLG_GRF_ProjectionSystem::Confirm()
{
    // A value refused while the click on OK took the focus keeps the dialog open.
    if (std::exchange(FRefusedOnLeave, false))
        return;
    // The fields are all taken again, because OK can be triggered while one still has the focus
    // and has not reported its value. The first refusal ends the loop and puts the cursor into
    // that field.
    for (TBorlexSpinEdit* field : {FEdPapX, FEDPapY, FEDPrjX, FEDPrjY, FEdScaleX, FEdScaleY}) {
        if (!TakeField(field, true)) {
            field->setFocus();
            return;
        }
    }
    // The unit lists are replaced only after every number field has been accepted, so a refused OK
    // leaves them as they were.
    TakeUnitGrids();
    accept();
}

// A late editingFinished would otherwise reach FieldLeft, which writes to the page and the labels
// while the dialog is being taken apart.
TDLG_GRF_ProjectionSystem::~TDLG_GRF_ProjectionSystem()
{
    // Fields losing their focus while the dialog goes report nothing to it.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

bool ExecuteProjectionSystemDialog(TWClass_GraphicPage& page, const QPoint& screenPoint, QWidget* parent)
{
    TDLG_GRF_ProjectionSystem dialog(page, parent);
    CenterGRFDialog(&dialog, screenPoint);
    // After a Cancel the page still contains the edits made so far, so on false the caller has to
    // discard the page it passed in.
    return dialog.exec() == QDialog::Accepted;
}
