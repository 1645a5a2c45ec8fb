/*
 * Shows and edits how a report's columns are defined, its fixed width and its alignment.
 * SetupEdits fills the controls from the object in FPropBorlex; the handlers connected in the
 * constructor write edits back and then call PropertyChange. The code passed there depends on the
 * edit: alignment sends 202, the way of definition 203, and the width settings ask
 * ReportWidthChangeCode. Handlers do nothing to the object while InSetup() is true or when
 * FPropBorlex is of another class.
 */
#include "reports/ui/TWFRM_ReportColsDef.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "reports/definition/TW_ReportColsDef.h"
#include "reports/ui/TWFRM_ReportColParams.h"

#include <QLineEdit>
#include <QToolButton>


using namespace Qt::StringLiterals;

namespace TWFRMReportColsDefDetail {

constexpr uint16_t ChangeLayout = 202;
constexpr uint16_t ChangeReport = 203;

// Auto-exclusive buttons exclude each other within one parent widget, so each alignment direction
// needs its own group box; in a shared parent, a vertical choice would release the horizontal one.
// Without an image list the button has no icon but keeps its hint.
QToolButton* AlignButton(QWidget* parent, const QString& name, int image, uint16_t hint, int left)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    if (TBorlexImageList* images = PropImages())
        button->setIcon(images->Icon(image));
    button->setToolTip(LocalizedString(hint));
    button->setGeometry(left, 20, 26, 24);
    return button;
}

} // namespace TWFRMReportColsDefDetail

TWFRM_ReportColsDef::TWFRM_ReportColsDef(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportColsDefDetail;
    using D = TWClass_ReportColsDef;
    SetDesignSize(300, 250);
    QWidget* panel = FindFramePanel();

    auto* creation = new TBorlexGroupBox(panel);
    creation->setObjectName(u"GBCreation"_s);
    creation->setTitle(LocalizedString(2067));
    creation->setGeometry(4, 4, 290, 66);
    FRBManually = new TBorlexRadioButton(creation);
    FRBManually->setObjectName(u"RBManually"_s);
    FRBManually->setText(LocalizedString(2068));
    FRBManually->setGeometry(8, 20, 270, 20);
    FRBDataSource = new TBorlexRadioButton(creation);
    FRBDataSource->setObjectName(u"RBDataSource"_s);
    FRBDataSource->setText(LocalizedString(2066));
    FRBDataSource->setGeometry(8, 42, 270, 20);
    SetControlIdent(FRBManually, D::PropColumDefinitionType);

    FCBFixedWidth = new TBorlexCheckBox(panel);
    FCBFixedWidth->setObjectName(u"CBFixedWidth"_s);
    FCBFixedWidth->setText(LocalizedString(5316));
    FCBFixedWidth->setGeometry(8, 76, 280, 20);
    SetControlIdent(FCBFixedWidth, D::PropUseReportWidthFixed);
    FGBWidth = new TBorlexGroupBox(panel);
    FGBWidth->setObjectName(u"GBWidth"_s);
    FGBWidth->setTitle(LocalizedString(5595));
    FGBWidth->setGeometry(4, 98, 290, 50);
    FEDWidth = new TBorlexSpinEdit(FGBWidth);
    FEDWidth->setObjectName(u"EDWidth"_s);
    FEDWidth->SetSpinValueType(vtFloat);
    FEDWidth->SetFloatDecimals(1);
    FEDWidth->SetMinValue(0);
    FEDWidth->SetMaxValue(100000);
    FEDWidth->setGeometry(8, 20, 120, 22);

    auto* horizontal = new TBorlexGroupBox(panel);
    horizontal->setObjectName(u"GBHorizontal"_s);
    horizontal->setTitle(LocalizedString(5483));
    horizontal->setGeometry(4, 154, 142, 52);
    auto* vertical = new TBorlexGroupBox(panel);
    vertical->setObjectName(u"GBVertical"_s);
    vertical->setTitle(LocalizedString(5377));
    vertical->setGeometry(152, 154, 142, 52);
    constexpr uint16_t horizontalHints[] = {1017, 5803, 1019};
    constexpr uint16_t verticalHints[] = {1020, 5803, 1021};
    // The index i picks image and hint here and is later cast to the alignment enum, so the
    // buttons must stand in the enum's order. For i = 2 the images are 214 and 211, and the left
    // edge is 8 + 2 * 30 = 68.
    for (int i = 0; i < 3; ++i)
    {
        FHorizontal[size_t(i)] =
            AlignButton(horizontal, u"BTHorizontal%1"_s.arg(i), 212 + i, horizontalHints[i], 8 + i * 30);
        FVertical[size_t(i)] = AlignButton(vertical, u"BTVertical%1"_s.arg(i), 209 + i, verticalHints[i], 8 + i * 30);
    }
    SetControlIdent(FHorizontal[0], D::PropReportHorizontalAlign);
    SetControlIdent(FVertical[0], D::PropReportVerticalAlign);

    // Both radio buttons share this lambda and hold copies of it, as the local one ends with the
    // constructor. The new type is set before the child nodes are refreshed, so that they are
    // built from it, and the change is reported last. An unchanged type returns early and spares
    // the tree the refresh.
    auto definition = [this](bool fromDataSource) {
        auto* def = dynamic_cast<D*>(FPropBorlex);
        if (InSetup() || !def)
            return;
        const auto type = fromDataSource ? TReportColumDefinitionType::rcdft_DataSource
                                         : TReportColumDefinitionType::rcdft_Manually;
        if (def->ColumDefinitionType() == type)
            return;
        def->SetColumDefinitionType(type);
        def->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(ChangeReport);
    };
    connect(FRBManually, &QRadioButton::toggled, this, [definition](bool checked) {
        ApplicationRunGuarded([&] {
            if (checked)
                definition(false);
        });
    });
    connect(FRBDataSource, &QRadioButton::toggled, this, [definition](bool checked) {
        ApplicationRunGuarded([&] {
            if (checked)
                definition(true);
        });
    });
    // The enabling is updated before the setup test, so the width group follows the box also while
    // SetupEdits is filling the page.
    connect(FCBFixedWidth, &QCheckBox::toggled, this, [this](bool checked) {
        ApplicationRunGuarded([&] {
            UpdateEnabling();
            auto* def = dynamic_cast<D*>(FPropBorlex);
            if (InSetup() || !def)
                return;
            def->SetUseReportWidthFixed(checked);
            PropertyChange(ReportWidthChangeCode(FPropBorlex));
        });
    });
    // The change code is passed as a function because it depends on the object shown at the time
    // of the edit, not on the state during construction.
    BindTenths(this, FEDWidth, D::PropReportWidthFixed, [this] { return ReportWidthChangeCode(FPropBorlex); });
    for (int i = 0; i < 3; ++i)
    {
        // clicked, unlike toggled, is not emitted by setChecked, so SetupEdits does not get here.
        // It is emitted again for a button that is already checked, which the comparison with the
        // stored alignment filters out.
        connect(FHorizontal[size_t(i)], &QToolButton::clicked, this, [this, i] {
            ApplicationRunGuarded([&] {
                auto* def = dynamic_cast<D*>(FPropBorlex);
                if (InSetup() || !def || def->ReportHorizontalAlign() == TReportHorizontalAlign(i))
                    return;
                def->SetReportHorizontalAlign(TReportHorizontalAlign(i));
                PropertyChange(ChangeLayout);
            });
        });
        connect(FVertical[size_t(i)], &QToolButton::clicked, this, [this, i] {
            ApplicationRunGuarded([&] {
                auto* def = dynamic_cast<D*>(FPropBorlex);
                if (InSetup() || !def || def->ReportVerticalAlign() == TReportVerticalAlign(i))
                    return;
                def->SetReportVerticalAlign(TReportVerticalAlign(i));
                PropertyChange(ChangeLayout);
            });
        });
    }
}

void TWFRM_ReportColsDef::SetupEdits()
{
    const auto* def = dynamic_cast<const TWClass_ReportColsDef*>(FPropBorlex);
    if (!def)
        return;
    (def->ColumDefinitionType() == TReportColumDefinitionType::rcdft_DataSource ? FRBDataSource : FRBManually)
        ->setChecked(true);
    FCBFixedWidth->setChecked(def->UseReportWidthFixed());
    // The value is used as an array index only after the range test: 0 to 2 checks a button,
    // anything else checks none. A negative value becomes a huge size_t and fails the test too.
    const auto horizontal = size_t(def->ReportHorizontalAlign());
    if (horizontal < FHorizontal.size())
        FHorizontal[horizontal]->setChecked(true);
    const auto vertical = size_t(def->ReportVerticalAlign());
    if (vertical < FVertical.size())
        FVertical[vertical]->setChecked(true);
    UpdateEnabling();
}

void TWFRM_ReportColsDef::UpdateEnabling()
{
    // The edit gets its own flag besides its group's, because Qt does not re-enable a child
    // together with its parent if the child itself was disabled.
    FGBWidth->setEnabled(FCBFixedWidth->isChecked());
    FEDWidth->setEnabled(FCBFixedWidth->isChecked());
}
