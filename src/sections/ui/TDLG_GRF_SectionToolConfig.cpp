#include "sections/ui/TDLG_GRF_SectionToolConfig.h"

#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPaintBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDLGGRFSectionToolConfigDetail {

constexpr uint16_t TextJoinConfigCaption = 3272;
constexpr uint16_t TextJoinUsing = 3278;
constexpr uint16_t TextAutoConnect2 = 3270;
constexpr uint16_t TextAutoFillSign = 3271;
constexpr int32_t HelpTopicJoinConfig = 7428;
constexpr int PictureWidth = 180;
constexpr int PictureHeight = 136;

struct TBorderChoice
{
    const char16_t* Name;
    const char16_t* Picture;
    uint16_t Text;
};
constexpr std::array<TBorderChoice, 4> Choices{{{u"RBInner", u"IMInner", 3269},
                                                {u"RBCenter", u"IMCenter", 3279},
                                                {u"RBOuter", u"IMOuter", 3280},
                                                {u"RBContur", u"IMContur", 3281}}};

// A stored border outside 1 .. 3 shows as the perimeter.
int ShownBorder(int border)
{
    return border >= 1 && border <= 3 ? border : 4;
}

} // namespace TDLGGRFSectionToolConfigDetail

using namespace TDLGGRFSectionToolConfigDetail;

TDLG_GRF_SectionToolConfig::TDLG_GRF_SectionToolConfig(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"DLG_GRF_SectionToolConfig"_s);
    setWindowTitle(LocalizedString(TextJoinConfigCaption));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(LocalizedString(TextJoinUsing), this);
    label->setObjectName(u"LBJoin"_s);
    layout->addWidget(label);
    auto* choices = new QGridLayout;
    auto* radios = new QVBoxLayout;
    for (size_t i = 0; i < Choices.size(); ++i) {
        const int border = int(i) + 1;
        auto* button = new QRadioButton(LocalizedString(Choices[i].Text), this);
        button->setObjectName(QString::fromUtf16(Choices[i].Name));
        radios->addWidget(button);
        FBorders[i] = button;
        auto* picture = new TBorlexPaintBox(this);
        picture->setObjectName(QString::fromUtf16(Choices[i].Picture));
        picture->setFixedSize(PictureWidth, PictureHeight);
        picture->setAccessibleName(button->text());
        picture->OnPaint = [border](QPainter& painter, const QRect&) { PaintBorderPicture(painter, border); };
        choices->addWidget(picture, 0, 1);
        FPictures[i] = picture;
        connect(button, &QRadioButton::clicked, this, [this, border] {
            GraphicEditorOptions().ConnectionBorder = uint8_t(border);
            ShowBorder(border);
        });
    }
    radios->addStretch(1);
    choices->addLayout(radios, 0, 0);
    layout->addLayout(choices);
    FCBAutoConnect2 = new QCheckBox(LocalizedString(TextAutoConnect2), this);
    FCBAutoConnect2->setObjectName(u"CBAutoConnect2"_s);
    layout->addWidget(FCBAutoConnect2);
    FCBAutoFillSign = new QCheckBox(LocalizedString(TextAutoFillSign), this);
    FCBAutoFillSign->setObjectName(u"CBAutoFillSign"_s);
    layout->addWidget(FCBAutoFillSign);
    AddGRFOKCancelHelpRow(this, layout, FButtonOK, FButtonCancel, &FButtonHelp, HelpTopicJoinConfig);
    connect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);

    const TGraphicEditorOptions& options = GraphicEditorOptions();
    FBorderBefore = options.ConnectionBorder;
    const int shown = ShownBorder(options.ConnectionBorder);
    FBorders[size_t(shown - 1)]->setChecked(true);
    ShowBorder(shown);
    FCBAutoConnect2->setChecked(options.AutoConnect2);
    FCBAutoFillSign->setChecked(options.AutoFillSign);
}

QRadioButton* TDLG_GRF_SectionToolConfig::BorderButton(int border) const
{
    return border >= 1 && border <= 4 ? FBorders[size_t(border - 1)] : nullptr;
}

TBorlexPaintBox* TDLG_GRF_SectionToolConfig::BorderPicture(int border) const
{
    return border >= 1 && border <= 4 ? FPictures[size_t(border - 1)] : nullptr;
}

void TDLG_GRF_SectionToolConfig::ShowBorder(int border)
{
    for (size_t i = 0; i < FPictures.size(); ++i)
        FPictures[i]->setVisible(int(i) + 1 == border);
}

void TDLG_GRF_SectionToolConfig::accept()
{
    TGraphicEditorOptions& options = GraphicEditorOptions();
    for (size_t i = 0; i < FBorders.size(); ++i)
        if (FBorders[i]->isChecked())
            options.ConnectionBorder = uint8_t(i + 1);
    options.AutoConnect2 = FCBAutoConnect2->isChecked();
    options.AutoFillSign = FCBAutoFillSign->isChecked();
    WriteSectionToolOptions();
    TBorlexDlgForm::accept();
}

void TDLG_GRF_SectionToolConfig::reject()
{
    // A cancelled dialog changes nothing: the border chosen meanwhile goes back.
    GraphicEditorOptions().ConnectionBorder = FBorderBefore;
    TBorlexDlgForm::reject();
}

void TDLG_GRF_SectionToolConfig::PaintBorderPicture(QPainter& painter, int border)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(0, 0, PictureWidth, PictureHeight, Qt::white);
    // Two logs with a layer each, the right one deeper.
    const QRect left(20, 10, 30, 116);
    const QRect right(130, 10, 30, 116);
    const QRect leftLayer(20, 40, 30, 30);
    const QRect rightLayer(130, 60, 30, 35);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(QColor(150, 150, 150), Qt::BDiagPattern));
    painter.drawRect(leftLayer);
    painter.drawRect(rightLayer);
    // The joining area as the border makes it.
    const int l1 = leftLayer.left();
    const int l2 = leftLayer.left() + leftLayer.width();
    const int lm = (l1 + l2) / 2;
    const int r1 = rightLayer.left();
    const int r2 = rightLayer.left() + rightLayer.width();
    const int rm = (r1 + r2) / 2;
    const int lt = leftLayer.top();
    const int lb = leftLayer.top() + leftLayer.height();
    const int rt = rightLayer.top();
    const int rb = rightLayer.top() + rightLayer.height();
    QPolygon area;
    switch (border) {
    case 1:
        area << QPoint(l2, lt) << QPoint(r1, rt) << QPoint(r1, rb) << QPoint(l2, lb);
        break;
    case 2:
        area << QPoint(lm, lt) << QPoint(rm, rt) << QPoint(rm, rb) << QPoint(lm, lb);
        break;
    case 3:
        area << QPoint(l1, lt) << QPoint(r2, rt) << QPoint(r2, rb) << QPoint(l1, lb);
        break;
    default:
        area << QPoint(l1, lt) << QPoint(l2, lt) << QPoint(r1, rt) << QPoint(r2, rt) << QPoint(r2, rb)
             << QPoint(r1, rb) << QPoint(l2, lb) << QPoint(l1, lb);
        break;
    }
    painter.setBrush(QColor(255, 190, 90, 170));
    painter.setPen(QPen(QColor(200, 60, 0), 2));
    painter.drawPolygon(area);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(left);
    painter.drawRect(right);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(left.center().x(), left.top(), left.center().x(), left.bottom());
    painter.drawLine(right.center().x(), right.top(), right.center().x(), right.bottom());
    painter.restore();
}

bool ExecuteSectionToolConfigDialog(const QPoint& center)
{
    TDLG_GRF_SectionToolConfig dialog(QApplication::activeWindow());
    CenterGRFDialog(&dialog, center);
    return dialog.exec() == QDialog::Accepted;
}
