/*
 * Offers two actions in one dialog, running a configured calculation or setting a new base line,
 * and reports the chosen one as a number. Each of the two execute buttons sets FOperation and then
 * accepts; ExecuteDSCalcDialog reads it after exec() and fills the one output that belongs to it.
 * The list lines hold indexes into the configuration's calculations rather than pointers, so those
 * calculations must keep their order while a list is shown.
 */
#include "editor/objecteditor/ui/TDlgDSCalc.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/config/TW_DataseqCalculations.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexSpinEdit.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgDSCalcDetail {

constexpr uint16_t DSCalcTextCalculating = 3525;
constexpr uint16_t DSCalcTextExecute = 3526;
constexpr uint16_t DSCalcTextBaseLineGroup = 2647;
constexpr uint16_t DSCalcTextBaseLine = 2645;

// Null without a configuration; the list then stays empty and no selection resolves to a
// calculation.
TWClass_DataseqCalculations* ConfiguredCalculations()
{
    TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->DataseqCalculations() : nullptr;
}

} // namespace TDlgDSCalcDetail

using namespace TDlgDSCalcDetail;

TDlgDSCalc::TDlgDSCalc(bool allowBaseLine, QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"TDlgDSCalc"_s);
    setWindowTitle(LocalizedString(DSCalcTextCalculating));
    auto* layout = new QVBoxLayout(this);
    auto* calculations = new QGroupBox(LocalizedString(DSCalcTextCalculating), this);
    auto* calculationLayout = new QVBoxLayout(calculations);
    TemplateList = new QListWidget(calculations);
    TemplateList->setObjectName(u"LBTemplates"_s);
    FillDataseqCalculationList(*TemplateList);
    calculationLayout->addWidget(TemplateList);
    ButtonExecute = new TBorlexButton(calculations);
    ButtonExecute->setObjectName(u"BTExecute"_s);
    ButtonExecute->setText(LocalizedString(DSCalcTextExecute));
    // Nothing is selected yet; the selection handler below switches the button on once a line
    // resolves to a calculation.
    ButtonExecute->setEnabled(false);
    calculationLayout->addWidget(ButtonExecute, 0, Qt::AlignRight);
    layout->addWidget(calculations, 1);

    auto* baseLine = new QGroupBox(LocalizedString(DSCalcTextBaseLineGroup), this);
    auto* baseLineLayout = new QHBoxLayout(baseLine);
    baseLineLayout->addWidget(new QLabel(LocalizedString(DSCalcTextBaseLine), baseLine));
    BaseLineEdit = new TBorlexSpinEdit(baseLine);
    BaseLineEdit->setObjectName(u"SEBaseLine"_s);
    // A value from 0 to 100 with two decimals, changed in steps of 0.1. It starts at 0.5 whatever
    // base line the caller of ExecuteDSCalcDialog holds, as the constructor is not given that
    // value.
    BaseLineEdit->SetSpinValueType(vtFloat);
    BaseLineEdit->SetFloatDecimals(2);
    BaseLineEdit->SetIncrement(0.1);
    BaseLineEdit->SetMinValue(0);
    BaseLineEdit->SetMaxValue(100);
    BaseLineEdit->SetValue(0.5);
    BaseLineEdit->setEnabled(allowBaseLine);
    baseLineLayout->addWidget(BaseLineEdit);
    ButtonBaseLine = new TBorlexButton(baseLine);
    ButtonBaseLine->setObjectName(u"BTBaseLine"_s);
    ButtonBaseLine->setText(LocalizedString(DSCalcTextExecute));
    // Edit and button are switched together, so operation 2 cannot be chosen where the base line
    // may not be changed.
    ButtonBaseLine->setEnabled(allowBaseLine);
    baseLineLayout->addWidget(ButtonBaseLine);
    layout->addWidget(baseLine);

    ButtonCancel = new TBorlexButton(this);
    ButtonCancel->setObjectName(u"BtCancel"_s);
    ButtonCancel->setText(MessageDialogButtonCaption(mbCancel));
    layout->addWidget(ButtonCancel, 0, Qt::AlignRight);

    connect(TemplateList, &QListWidget::itemSelectionChanged, this,
            [this] { ButtonExecute->setEnabled(Calculation() != nullptr); });
    connect(ButtonExecute, &QPushButton::clicked, this, [this] {
        // Looked up again at the click, so operation 1 is not reported without a calculation
        // behind it.
        if (!Calculation())
            return;
        // Set before accept(), because the caller reads the operation as soon as exec() has
        // returned.
        FOperation = 1;
        accept();
    });
    connect(ButtonBaseLine, &QPushButton::clicked, this, [this] {
        FOperation = 2;
        accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TWClass_DataseqCalculation* TDlgDSCalc::Calculation() const
{
    return SelectedDataseqCalculation(*TemplateList);
}

// Clearing first drops the old lines together with their selection, so the function can be called
// again on a filled list.
void FillDataseqCalculationList(QListWidget& list)
{
    list.clear();
    const TBorlexImageList* images = PropImages();
    if (const TWClass_DataseqCalculations* calculations = ConfiguredCalculations())
        for (qsizetype i = 0; i < calculations->CalculationCount(); ++i)
            if (const TWClass_DataseqCalculation* calculation = calculations->Calculation(i)) {
                // Passing the list as parent appends the item and makes the list its owner.
                auto* item = new QListWidgetItem(calculation->GetUserClassName(), &list);
                // The index is stored because empty places are skipped and the row can differ from
                // it: with calculations at 0 and 2 and none at 1, row 1 holds index 2.
                item->setData(Qt::UserRole, int(i));
                if (images)
                    item->setIcon(images->Icon(calculation->ClassImageIndex()));
            }
}

// Turns the stored index back into the configuration's object, without making a copy. A list not
// filled by FillDataseqCalculationList lacks that index, and its lines would read as 0.
TWClass_DataseqCalculation* SelectedDataseqCalculation(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    const TWClass_DataseqCalculations* calculations = ConfiguredCalculations();
    if (selected.isEmpty() || !calculations)
        return nullptr;
    return calculations->Calculation(selected.front()->data(Qt::UserRole).toInt());
}

// On cancel both outputs keep the caller's values; otherwise just the one belonging to the
// returned number is written. Without a parent the active window takes that place.
int32_t ExecuteDSCalcDialog(TWClass_DataseqCalculation*& calculation, bool allowBaseLine, double& baseLine,
                            QWidget* parent)
{
    TDlgDSCalc dialog(allowBaseLine, parent ? parent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    if (dialog.Operation() == 1)
        calculation = dialog.Calculation();
    else if (dialog.Operation() == 2)
        baseLine = dialog.BaseLineEdit->CheckedValue();
    return dialog.Operation();
}
