/*
 * Moves the centre of a map view to typed co-ordinates, read either in the map's own coordinate
 * system or in a chosen EPSG system. SetupEdits binds the viewer and fills the controls from
 * FTool, which holds the mode, the code and the last points. TakeControls copies the controls back
 * into FTool before it is used or stored. OK stores the settings and then moves the map, while
 * Enter in a co-ordinate edit only moves it.
 */
#include "gis/ui/tools/TDlgVEZOSetCenterPoint.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TDlgSelectEPSGCode.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOSetCenterPointDetail {

constexpr uint16_t TextCaption = 11737; // "Go to"
constexpr uint16_t TextX = 5497;
constexpr uint16_t TextY = 11319;
constexpr uint16_t TextUseMapCS = 11317;
constexpr uint16_t TextUseOtherCS = 11318;
constexpr uint16_t TextChooseCS = 11320;
constexpr uint16_t TextOkHint = 11321;
constexpr uint16_t TextOK = 1559;
constexpr uint16_t TextEPSGCode = 5084;

TBorlexSpinEdit* CoordinateEdit(QWidget* parent, const QString& name)
{
    // Eight decimals leave room for degrees as well as metres: 0.00000001 degree of latitude is
    // about one millimetre on the ground.
    auto* edit = new TBorlexSpinEdit(parent);
    edit->setObjectName(name);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(8);
    edit->SetIncrement(1);
    edit->setMinimumWidth(160);
    return edit;
}

} // namespace TDlgVEZOSetCenterPointDetail

TDlgVEZOSetCenterPoint::TDlgVEZOSetCenterPoint(QWidget* parent) : TVEZOMapToolDlg(parent)
{
    using namespace TDlgVEZOSetCenterPointDetail;
    setObjectName(u"DlgVEZOSetCenterPoint"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Edit_X = CoordinateEdit(this, u"Edit_X"_s);
    Edit_Y = CoordinateEdit(this, u"Edit_Y"_s);
    auto* labelX = new QLabel(LocalizedStringColon(TextX), this);
    labelX->setBuddy(Edit_X);
    auto* labelY = new QLabel(LocalizedStringColon(TextY), this);
    labelY->setBuddy(Edit_Y);
    grid->addWidget(labelX, 0, 0);
    grid->addWidget(Edit_X, 0, 1);
    grid->addWidget(labelY, 1, 0);
    grid->addWidget(Edit_Y, 1, 1);
    layout->addLayout(grid);
    RB_UseMapCS = new QRadioButton(LocalizedString(TextUseMapCS), this);
    RB_UseMapCS->setObjectName(u"RB_UseMapCS"_s);
    RB_UseMapCS->setChecked(true);
    layout->addWidget(RB_UseMapCS);
    auto* other = new QHBoxLayout;
    RB_UseOtherCS = new QRadioButton(LocalizedString(TextUseOtherCS), this);
    RB_UseOtherCS->setObjectName(u"RB_UseOtherCS"_s);
    other->addWidget(RB_UseOtherCS);
    BtnEdit_EPSG = new TBorlexButtonEdit(this);
    BtnEdit_EPSG->setObjectName(u"BtnEdit_EPSG"_s);
    BtnEdit_EPSG->setReadOnly(true);
    BtnEdit_EPSG->setToolTip(LocalizedString(TextEPSGCode));
    BtnEdit_EPSG->SetButtonHint(LocalizedString(TextChooseCS));
    BtnEdit_EPSG->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { BtnEdit_EPSGButtonClick(); }); };
    other->addWidget(BtnEdit_EPSG, 1);
    layout->addLayout(other);
    BtnOk = new TBorlexButton(this);
    BtnOk->setObjectName(u"BtnOk"_s);
    BtnOk->setText(LocalizedString(TextOK));
    BtnOk->setToolTip(LocalizedString(TextOkHint));
    BtnOk->setIcon(BorlexListIcon(TBorlexPictureList::SmallGlyphs, 5));
    // QDialog would otherwise make this the default button and press it on Enter, which would
    // store the settings too.
    BtnOk->setAutoDefault(false);
    layout->addWidget(BtnOk, 0, Qt::AlignRight);
    connect(BtnOk, &QAbstractButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtnOkClick(); }); });
    connect(RB_UseMapCS, &QAbstractButton::clicked, this, [this] { RB_CSClick(); });
    connect(RB_UseOtherCS, &QAbstractButton::clicked, this, [this] { RB_CSClick(); });
    Edit_X->installEventFilter(this);
    Edit_Y->installEventFilter(this);
}

TDlgVEZOSetCenterPoint::~TDlgVEZOSetCenterPoint()
{
    // A dialog that was never bound to a viewer leaves the stored settings untouched.
    if (FViewer)
        ApplicationRunGuarded([this] { WriteSettings(); });
}

void TDlgVEZOSetCenterPoint::SetupEdits(TW_GisViewer* viewer)
{
    if (!FViewer)
        FViewer = viewer;
    FTool.ReadSettings();
    BtnEdit_EPSG->setText(QString::number(FTool.Epsg));
    const bool other = FTool.Mode == TVEZOGotoTool::UseOtherCS;
    (other ? RB_UseOtherCS : RB_UseMapCS)->setChecked(true);
    // The edits start from the last typed point in the other system, else from the point of the
    // last go-to, else from the centre of the visible map. With none of these they keep their
    // content.
    if (other) {
        Edit_X->SetValue(FTool.LastX);
        Edit_Y->SetValue(FTool.LastY);
    } else if (FTool.HasResult()) {
        Edit_X->SetValue(FTool.ResultX);
        Edit_Y->SetValue(FTool.ResultY);
    } else if (FViewer) {
        Edit_X->SetValue(FViewer->VisibleExtent().CenterX());
        Edit_Y->SetValue(FViewer->VisibleExtent().CenterY());
    }
    // Checking a radio button in code emits no clicked signal, so the state of the code edit is
    // brought in line by hand.
    RB_CSClick();
}

void TDlgVEZOSetCenterPoint::RB_CSClick()
{
    BtnEdit_EPSG->setEnabled(RB_UseOtherCS->isChecked());
}

void TDlgVEZOSetCenterPoint::TakeControls()
{
    FTool.Mode = RB_UseOtherCS->isChecked() ? TVEZOGotoTool::UseOtherCS : TVEZOGotoTool::UseMapCS;
    // The typed point is remembered only in the other system's mode. Copying it in the map's mode
    // would replace the remembered point with numbers from a different coordinate system.
    if (FTool.Mode == TVEZOGotoTool::UseOtherCS) {
        FTool.LastX = Edit_X->Value();
        FTool.LastY = Edit_Y->Value();
    }
}

void TDlgVEZOSetCenterPoint::WriteSettings()
{
    TakeControls();
    FTool.WriteSettings();
}

void TDlgVEZOSetCenterPoint::BtnOkClick()
{
    // Go takes the controls once more by itself, because the Enter key reaches it without
    // WriteSettings.
    WriteSettings();
    Go();
}

void TDlgVEZOSetCenterPoint::Go()
{
    if (!FViewer)
        return;
    TakeControls();
    // The mode is not passed along, so TakeControls has to bring FTool up to date before this
    // call. The result is used directly as the centre of the view.
    const QPointF result = FTool.Go(FViewer->CRS().EPSG(), Edit_X->Value(), Edit_Y->Value());
    FViewer->SetCenter(result.x(), result.y());
    FViewer->NotifyChanged();
    // Called last, so the owner finds the view already moved when it paints the marker.
    if (OnMoved)
        OnMoved();
}

void TDlgVEZOSetCenterPoint::BtnEdit_EPSGButtonClick()
{
    // The controls are stored before the selection opens. A code chosen there goes into FTool and
    // the edit only, and is stored with the next WriteSettings; a cancelled selection keeps the
    // old code.
    WriteSettings();
    TDlgSelectEPSGCode dialog(TDlgVEZOSetCenterPointDetail::TextChooseCS, true, FViewer ? FViewer->CRS().EPSG() : 0,
                              this);
    if (dialog.exec() == QDialog::Accepted) {
        FTool.Epsg = dialog.Code();
        BtnEdit_EPSG->setText(QString::number(FTool.Epsg));
    }
}

void TDlgVEZOSetCenterPoint::SetHelpCtrlClassMode(int32_t helpCtrlClassMode)
{
    TVEZOMapToolDlg::SetHelpCtrlClassMode(helpCtrlClassMode);
    Edit_X->SetText(u"5343823"_s);
    Edit_Y->SetText(u"7836759"_s);
}

bool TDlgVEZOSetCenterPoint::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Edit_X || watched == Edit_Y) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter goes without writing the settings.
            ApplicationRunGuarded([this] { Go(); });
            // Returning true ends the key press here, so neither the edit nor the dialog handles
            // Enter a second time.
            return true;
        }
    }
    return TVEZOMapToolDlg::eventFilter(watched, event);
}
