#include "measurements/ui/TDlgImpFilt.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/TW_DataSeqImportFilter.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgImpFiltDetail {

constexpr uint16_t TextImportFilter = 2581;
constexpr uint16_t TextNameRequired = 1643;
constexpr uint16_t TextEntryRequired = 1637;
constexpr uint16_t TextSeries = 1746;

} // namespace TDlgImpFiltDetail

using namespace TDlgImpFiltDetail;

TBorlexSpinEdit* TDlgImpFilt::NewSpinBox(QWidget* parent, const QString& name, int minimum, int maximum)
{
    auto* box = new TBorlexSpinEdit(parent);
    box->setObjectName(name);
    box->SetSpinValueType(vtInteger);
    box->SetMinValue(minimum);
    box->SetMaxValue(maximum);
    box->SetValue(minimum);
    return box;
}

QLabel* TDlgImpFilt::NewLabel(QWidget* parent, uint16_t text)
{
    auto* label = new TBorlexLabel(parent);
    label->setText(LocalizedString(text));
    return label;
}

TDlgImpFilt::TDlgImpFilt(TWClass_DataSeqImportFilter& filter, QWidget* parent)
    : TBorlexDlgForm(parent), FFilter(filter)
{
    setObjectName(u"DlgImpFilt"_s);
    setWindowTitle(LocalizedString(TextImportFilter));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    FEDName = new QLineEdit(this);
    FEDName->setObjectName(u"EDName"_s);
    form->addRow(NewLabel(this, 1087), FEDName);
    FSEDepthColumn = NewSpinBox(this, u"SEDepthColumn"_s, 1, 999);
    form->addRow(NewLabel(this, 2240), FSEDepthColumn);
    FSEDataStart = NewSpinBox(this, u"SEDataStart"_s, 1, 999);
    form->addRow(NewLabel(this, 2241), FSEDataStart);
    FSEColumnCount = NewSpinBox(this, u"SEColumnCount"_s, 1, MaxSeries);
    form->addRow(NewLabel(this, 2242), FSEColumnCount);
    FEDDelimiter = new QLineEdit(this);
    FEDDelimiter->setObjectName(u"EDDelimiter"_s);
    FEDDelimiter->setMaxLength(1);
    form->addRow(NewLabel(this, 2244), FEDDelimiter);
    FSEReduction = NewSpinBox(this, u"SEReduction"_s, 1, 9999);
    form->addRow(NewLabel(this, 2245), FSEReduction);
    layout->addLayout(form);
    layout->addWidget(NewLabel(this, 2582));
    auto* series = new QFormLayout();
    FSESeries = NewSpinBox(this, u"SESeries"_s, 1, MaxSeries);
    series->addRow(NewLabel(this, 2583), FSESeries);
    FEDSeriesName = new QLineEdit(this);
    FEDSeriesName->setObjectName(u"EDSeriesName"_s);
    series->addRow(NewLabel(this, 1087), FEDSeriesName);
    FSEDecimals = NewSpinBox(this, u"SEDecimals"_s, 0, 15);
    series->addRow(NewLabel(this, 2243), FSEDecimals);
    layout->addLayout(series);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setText(LocalizedString(1651));
    FButtonCancel->setText(LocalizedString(1652));
    disconnect(FButtonOK, nullptr, this, nullptr);
    connect(FButtonOK, &QAbstractButton::clicked, this, [this] {
        if (TakeOver())
            accept();
    });

    FFilling = true;
    FEDName->setText(FFilter.DisplayName());
    FSEDepthColumn->SetIntValue(FFilter.DepthColumn());
    FSEColumnCount->SetIntValue(int(std::max<qsizetype>(1, FFilter.SeriesCount())));
    FEDDelimiter->setText(FFilter.DecimalDelimiter());
    FSEDataStart->SetIntValue(FFilter.DataStart());
    FSEReduction->SetIntValue(std::max<int>(1, FFilter.Reduction()));
    FSESeries->SetIntValue(1);
    FCurrentSeries = 0;
    if (FFilter.SeriesCount() < 1)
        FFilter.SetSeriesCount(1);
    ShowSeries();
    FFilling = false;
    // The series follows the number as it is typed or stepped; a text that is no whole number is
    // refused when the field is left, and the series shown stays.
    connect(FSESeries->Editor(), &QLineEdit::textChanged, this, [this] {
        if (FSESeries->HasValidText() && !FSESeries->IsEmpty())
            SeriesChanged(FSESeries->CheckedIntValue());
    });
}

void TDlgImpFilt::ShowSeries()
{
    FEDSeriesName->setText(FFilter.GetSeriesName(FCurrentSeries));
    FSEDecimals->SetIntValue(FFilter.GetSeriesDecimals(FCurrentSeries));
}

void TDlgImpFilt::StoreSeries()
{
    QString name = FEDSeriesName->text().trimmed();
    if (name.isEmpty())
        name = LocalizedString(TextSeries) + u' ' + QString::number(FCurrentSeries + 1);
    FFilter.SetSeriesName(FCurrentSeries, name);
    FFilter.SetSeriesDecimals(FCurrentSeries, static_cast<uint8_t>(FSEDecimals->CheckedIntValue()));
}

void TDlgImpFilt::SeriesChanged(int number)
{
    if (FFilling || number < 1 || number > MaxSeries)
        return;
    StoreSeries();
    FCurrentSeries = number - 1;
    if (FFilter.SeriesCount() < number)
        FFilter.SetSeriesCount(number);
    FFilling = true;
    ShowSeries();
    FFilling = false;
}

bool TDlgImpFilt::TakeOver()
{
    const auto refuse = [this](uint16_t text, QLineEdit* edit) {
        MessageBoxRes(text, TextImportFilter, mtError);
        edit->setFocus();
        return false;
    };
    if (FEDName->text().trimmed().isEmpty())
        return refuse(TextNameRequired, FEDName);
    if (FEDSeriesName->text().trimmed().isEmpty())
        return refuse(TextNameRequired, FEDSeriesName);
    if (FEDDelimiter->text().isEmpty())
        return refuse(TextEntryRequired, FEDDelimiter);
    FFilter.SetDisplayName(FEDName->text().trimmed());
    FFilter.SetDepthColumn(static_cast<int16_t>(FSEDepthColumn->CheckedIntValue()));
    FFilter.SetDataStart(static_cast<int16_t>(FSEDataStart->CheckedIntValue()));
    FFilter.SetDecimalDelimiter(FEDDelimiter->text().left(1));
    FFilter.SetReduction(static_cast<int16_t>(FSEReduction->CheckedIntValue()));
    StoreSeries();
    FFilter.SetSeriesCount(FSEColumnCount->CheckedIntValue());
    return true;
}

bool ExecuteImportFilterDialog(TWClass_DataSeqImportFilter& filter, QWidget* parent)
{
    TDlgImpFilt dialog(filter, parent);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}
