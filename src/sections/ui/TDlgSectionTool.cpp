#include "sections/ui/TDlgSectionTool.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TGO_SectionToolItem.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TSignBox.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgSectionToolDetail {

constexpr uint16_t TextJoinLayersCaption = 3268;
constexpr uint16_t TextDoubleClick = 3273;
constexpr uint16_t TextFill = 1561;
constexpr uint16_t TextColor = 1031;
constexpr uint16_t TextBackground = 3161;
constexpr uint16_t TextEdit = 2427;
constexpr int32_t HelpTopicJoinLayers = 7426;
// The previews show 200 x 200 world units.
constexpr int32_t PreviewWorld = 200;
constexpr int PreviewSize = 120;

TWO_System PreviewWorldOf(const QRect& rect)
{
    return TWO_System(0, 0, PreviewWorld, PreviewWorld, rect.left() + 1, rect.top() + 1, rect.right() - 1,
                      rect.bottom() - 1, false, UnFit);
}

} // namespace TDlgSectionToolDetail

using namespace TDlgSectionToolDetail;

TDlgSectionTool::TDlgSectionTool(TWClass_Graphic& graphic, TWClass_SignOutLine& result, QWidget* parent)
    : TBorlexDlgForm(parent), FGraphic(graphic), FResult(result),
      FBoundary(TW_Borlex::CreateRoot<TWClass_Line>())
{
    setObjectName(u"DlgSectionTool"_s);
    setWindowTitle(LocalizedString(TextJoinLayersCaption));
    auto* layout = new QVBoxLayout(this);

    auto* previews = new QGridLayout;
    FLeftSign = Preview(u"LeftSign"_s);
    FResSign = Preview(u"ResSign"_s);
    FRightSign = Preview(u"RightSign"_s);
    previews->addWidget(FLeftSign, 0, 0, Qt::AlignHCenter);
    previews->addWidget(FResSign, 0, 1, Qt::AlignHCenter);
    previews->addWidget(FRightSign, 0, 2, Qt::AlignHCenter);
    FLB1 = new QLabel(LocalizedString(TextDoubleClick), this);
    FLB1->setObjectName(u"LB1"_s);
    FLB1->setWordWrap(true);
    FLB1->setMaximumWidth(PreviewSize + 20);
    FLB2 = new QLabel(LocalizedString(TextDoubleClick), this);
    FLB2->setObjectName(u"LB2"_s);
    FLB2->setWordWrap(true);
    FLB2->setMaximumWidth(PreviewSize + 20);
    previews->addWidget(FLB1, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    previews->addWidget(FLB2, 1, 2, Qt::AlignHCenter | Qt::AlignTop);
    layout->addLayout(previews);
    FLeftSign->OnPaint = [this](QPainter& painter, const QRect& rect) { PaintLayer(painter, rect, false); };
    FRightSign->OnPaint = [this](QPainter& painter, const QRect& rect) { PaintLayer(painter, rect, true); };
    FResSign->OnPaint = [this](QPainter& painter, const QRect& rect) { PaintResult(painter, rect); };

    // The user palette's fills and colours.
    const TWClass_UserPalette* palette = ActiveUserPalette();
    FPaletteGroup = new QGroupBox(palette ? palette->PaletteName() : QString(), this);
    FPaletteGroup->setObjectName(u"GBPalette"_s);
    auto* boxes = new QGridLayout(FPaletteGroup);
    auto* fillLabel =
        new QLabel(LocalizedString(TextFill) + u"/"_s + LocalizedString(TextColor) + u":"_s, FPaletteGroup);
    fillLabel->setObjectName(u"LBSign"_s);
    auto* colorLabel = new QLabel(LocalizedStringColon(TextBackground), FPaletteGroup);
    colorLabel->setObjectName(u"LBColor"_s);
    FSignBox = new TSignBox(FPaletteGroup);
    FSignBox->setObjectName(u"SignBox"_s);
    FSignBox->SetShowNames(true);
    FSignBox->SetColRowCnt(2, 3);
    FSignBox->SetSgnStyle(sbsUsrFill);
    FSignBox->setMinimumSize(180, 150);
    FColorBox = new TSignBox(FPaletteGroup);
    FColorBox->setObjectName(u"ColorBox"_s);
    FColorBox->SetShowNames(true);
    FColorBox->SetColRowCnt(2, 3);
    FColorBox->SetSgnStyle(sbsUsrColor);
    FColorBox->setMinimumSize(180, 150);
    boxes->addWidget(fillLabel, 0, 0);
    boxes->addWidget(colorLabel, 0, 1);
    boxes->addWidget(FSignBox, 1, 0);
    boxes->addWidget(FColorBox, 1, 1);
    layout->addWidget(FPaletteGroup);
    FSignBox->OnSgnChange = [this] { ApplicationRunGuarded([this] { FillChosen(); }); };
    FColorBox->OnSgnChange = [this] { ApplicationRunGuarded([this] { ColorChosen(); }); };

    auto* editRow = new QHBoxLayout;
    FBTEdit = AddGRFDialogButton(this, editRow, u"BTEdit"_s, TextEdit,
                                 BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_EditSysParam));
    FBTEdit->setText(LocalizedString(TextEdit) + u"..."_s);
    editRow->addStretch(1);
    layout->addLayout(editRow);
    connect(FBTEdit, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { EditResult(); }); });

    AddGRFOKCancelHelpRow(this, layout, FButtonOK, FButtonCancel, &FButtonHelp, HelpTopicJoinLayers);
    connect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);
}

TDlgSectionTool::~TDlgSectionTool() = default;

TBorlexPaintBox* TDlgSectionTool::Preview(const QString& name)
{
    auto* box = new TBorlexPaintBox(this);
    box->setObjectName(name);
    box->setFixedSize(PreviewSize, PreviewSize);
    box->installEventFilter(this);
    return box;
}

const TGO_SectionToolItem* TDlgSectionTool::Item(bool last) const
{
    const TGO_SectionTool& tool = FGraphic.SectionTool();
    return tool.Count() > 0 ? tool.Item(last ? tool.Count() - 1 : 0) : nullptr;
}

void TDlgSectionTool::PaintLayer(QPainter& painter, const QRect& rect, bool last) const
{
    painter.fillRect(rect, Qt::white);
    const TGO_SectionToolItem* item = Item(last);
    const TSGN_SgnReg* registry = SignRegistry();
    if (!item || !registry)
        return;
    TWO_DeviceContext dc(&painter);
    registry->DINFillRect(&dc, nullptr, PreviewWorldOf(rect), 0, QString(), false,
                          TWRect{0, 0, PreviewWorld, PreviewWorld}, item->SignTab, item->LayerSign, 1,
                          nullptr, FBoundary.get(), true, false, false, uint8_t(item->SignMergeTRC),
                          item->BreakProz);
}

void TDlgSectionTool::PaintResult(QPainter& painter, const QRect& rect) const
{
    painter.fillRect(rect, Qt::white);
    const TWO_System world = PreviewWorldOf(rect);
    TWO_DeviceContext dc(&painter);
    FResult.DrawRectangle(&dc, nullptr, world, 0, TWRect{0, 0, PreviewWorld, PreviewWorld}, true);
    const TWClass_GraphicSign* sign = FResult.Sign();
    const TWClass_MergedSign* signs = sign ? sign->SignDefs() : nullptr;
    const TSGN_SgnReg* registry = SignRegistry();
    if (!signs || signs->SignType() != FTWL_Vector || !registry)
        return;
    registry->FillWithHatch(&dc, world, QRegion(0, 0, PreviewWorld, PreviewWorld), sign->DrawSign(), false,
                            false, 0, 1, PreviewWorld, nullptr, signs->SignTab());
}

void TDlgSectionTool::TakeLayerFill(bool last)
{
    const TGO_SectionToolItem* item = Item(last);
    TWClass_GraphicSign* sign = FResult.Sign();
    TWClass_MergedSign* signs = sign ? sign->SignDefs() : nullptr;
    if (!item || !signs)
        return;
    TDrawSign drawSign;
    item->LayerSign.CreateMainSign(0, drawSign);
    signs->SetSignType(FTWL_Vector);
    signs->SetSignTab(item->SignTab);
    sign->BuildFromDrawSign(drawSign);
    FResSign->update();
}

void TDlgSectionTool::FillChosen()
{
    GraphicEditorOptions().PaletteApplyIndex = FSignBox->SgnIndex();
    const TWClass_UserPalette* palette = ActiveUserPalette();
    if (palette && FResult.Sign())
        palette->SelectedGraphicSignToSign(*FResult.Sign(), WLOT_DrawPolyLine);
    FResSign->update();
}

void TDlgSectionTool::ColorChosen()
{
    GraphicEditorOptions().PaletteApplyIndex = FColorBox->SgnIndex();
    const TWClass_UserPalette* palette = ActiveUserPalette();
    TWClass_GraphicSign* sign = FResult.Sign();
    TWClass_SignColors* colors = sign ? sign->Colors() : nullptr;
    if (!palette || !colors)
        return;
    const uint32_t color = uint32_t(palette->SelectedColor());
    if (sign->SignDefs() && sign->SignDefs()->SignType() == FTWL_Vector)
        colors->SetBackColor(color);
    else
        colors->SetSignColor(color);
    colors->SetUserDefined(true);
    FResSign->update();
}

void TDlgSectionTool::EditResult()
{
    if (TWClass_GraphicSign* sign = FResult.Sign())
        ExecuteClassPropertiesDialog(sign, QString(), nullptr, GetCenterPos(), ewpt_Center, {}, -1, -1, -1,
                                     {}, this);
    FResSign->update();
}

bool TDlgSectionTool::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == FLeftSign || watched == FRightSign) {
            ApplicationRunGuarded([this, last = watched == FRightSign] { TakeLayerFill(last); });
            return true;
        }
        if (watched == FResSign) {
            ApplicationRunGuarded([this] { EditResult(); });
            return true;
        }
    }
    return TBorlexDlgForm::eventFilter(watched, event);
}

bool ExecuteJoinLayersDialog(TWClass_Graphic& graphic, TWClass_SignOutLine& result, const QPoint& center)
{
    TDlgSectionTool dialog(graphic, result, QApplication::activeWindow());
    CenterGRFDialog(&dialog, center);
    return dialog.exec() == QDialog::Accepted;
}
