#include "measurements/ui/TDlgFieldDefs.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace TDlgFieldDefsDetail {

constexpr int32_t ImageWithValues = 420;
constexpr int32_t ImageWithoutValues = 110;
constexpr int ValueCountColumn = 1;

TBorlexButton* MakeFieldDefsButton(QWidget* parent, const QString& name, uint16_t textId, int x)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(textId));
    button->setGeometry(x, 372, 100, 25);
    return button;
}

TBorlexImage* ShowImage(QWidget* parent, int32_t index, int x, int y)
{
    auto* image = new TBorlexImage(parent);
    if (const TBorlexImageList* images = PropImagesMasked())
        image->SetImageFromImageList(*images, index);
    image->setGeometry(x, y, 16, 16);
    return image;
}

} // namespace TDlgFieldDefsDetail

using namespace TDlgFieldDefsDetail;

TDlgFieldDefs::TDlgFieldDefs(TWClass_MeasurementDataType* dataType, TWClass_FieldDefs* fieldDefs, TMode mode,
                             QWidget* parent)
    : TBorlexSubForm(parent), FDataType(dataType), FFieldDefs(fieldDefs), FMode(mode)
{
    resize(560, 410);
    FLBAction = new TBorlexLabel(this);
    FLBAction->setObjectName(u"LBAction"_s);
    FLBAction->move(32, 10);
    FLA = ShowImage(this, 154, 8, 10);
    FLA->setObjectName(u"LA"_s);
    auto* fieldsPanel = new TBorlexPanel(this);
    fieldsPanel->setObjectName(u"PNFields"_s);
    fieldsPanel->setGeometry(0, 32, 560, 270);
    FParameters = new TBorlexCxTreeList(fieldsPanel);
    FParameters->setObjectName(u"Parameters"_s);
    FParameters->PlaceInParent(fieldsPanel, 8, 5, 8, 30);
    FParameters->AddSortedColumnRes(6462, -1, bso_Ascending);
    FParameters->AddColumnRes(5189, 30);
    FParameters->AddColumnRes(3470, 35);
    FParameters->AddColumnRes(6317, 30);
    FParameters->AddColumnRes(2854, 30);
    FParameters->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FParameters->setRootIsDecorated(false);
    FParameters->SetReadOnlyView();

    auto* legend = new TBorlexPanel(this);
    legend->setObjectName(u"PNLegend"_s);
    legend->setGeometry(0, 304, 560, 60);
    FPNLegend = legend;
    ShowImage(legend, ImageWithValues, 8, 6);
    auto* lbl1 = new TBorlexLabel(legend);
    lbl1->setObjectName(u"LBL1"_s);
    lbl1->SetCaption(LocalizedString(5201) + u' ' + LocalizedString(5204));
    lbl1->move(30, 6);
    ShowImage(legend, ImageWithoutValues, 8, 30);
    auto* lbl2 = new TBorlexLabel(legend);
    lbl2->setObjectName(u"LBL2"_s);
    lbl2->SetCaption(LocalizedString(5202));
    lbl2->move(30, 30);

    FButtonOK = MakeFieldDefsButton(this, u"ButtonOK"_s, 4680, 232);
    FButtonOK->setDefault(true);
    TBorlexButton* cancel = MakeFieldDefsButton(this, u"ButtonCancel"_s, 1652, 340);
    TBorlexButton* help = MakeFieldDefsButton(this, u"ButtonHelp"_s, 2684, 448);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(help, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TDlgFieldDefs::showEvent(QShowEvent* event)
{
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    TBorlexSubForm::showEvent(event);
}

void TDlgFieldDefs::FormShow()
{
    FFieldsWithValues = 0;
    setWindowTitle(LocalizedStringColon(6420) + u' ' +
                   (FDataType ? FDataType->DisplayNameUILocalized() : QString()));
    const bool removed = FMode == fdm_Removed;
    FLBAction->SetCaption(LocalizedStringColon(removed ? 5180 : 5179));
    if (const TBorlexImageList* images = PropImagesMasked())
        FLA->SetImageFromImageList(*images, removed ? 419 : 154);
    FParameters->setColumnHidden(ValueCountColumn, !removed);
    FPNLegend->setVisible(removed);
    FParameters->clear();
    const TBorlexImageList* images = PropImagesMasked();
    for (qsizetype i = 0; FFieldDefs && i < FFieldDefs->Count(); ++i) {
        TWClass_FieldDef* field = FFieldDefs->FieldDef(i);
        if (!field)
            continue;
        TBorlexListViewItem* node = FParameters->AddTextNode(field);
        node->setText(0, field->Field_Long());
        node->setText(ValueCountColumn,
                      field->ValueCount >= 0 ? QString::number(field->ValueCount) : QString());
        node->setText(2, field->Field_Name());
        node->setText(3, field->Field_Unit());
        node->setText(4, field->FieldTypeName());
        int32_t image = ImageWithoutValues;
        // -2: the values could not be counted; they may exist.
        if (removed && (field->ValueCount > 0 || field->ValueCount == -2)) {
            image = ImageWithValues;
            ++FFieldsWithValues;
        }
        node->SetImageIndex(image);
        if (images)
            node->setIcon(0, images->Icon(image));
    }
}

void TDlgFieldDefs::ButtonOKClick()
{
    if (FMode == fdm_Added) {
        accept();
        return;
    }
    const QString breaks = u"\r\n\r\n"_s;
    int answer = mrNo;
    if (FFieldsWithValues == 0)
        answer = MessageDialogText(LocalizedString(5205) + u' ' + LocalizedString(5206) + breaks +
                                       LocalizedString(5172),
                                   LocalizedString(6942), {mbYes, mbNo}, mbYes, mtConfirmation);
    else
        answer = MessageDialogText(LocalizedString(5203) + u' ' + LocalizedString(5204) + breaks +
                                       LocalizedString(2102) + breaks + LocalizedString(5172),
                                   LocalizedString(6942), {mbYes, mbNo}, mbNo, mtWarning);
    if (answer == mrYes)
        accept();
}

bool ExecuteFieldDefsDialog(TWClass_MeasurementDataType* dataType, TWClass_FieldDefs* fieldDefs,
                            TDlgFieldDefs::TMode mode)
{
    TDlgFieldDefs dialog(dataType, fieldDefs, mode);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}
