#include "measurements/ui/TDlgImpSon.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportFilterLoader.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"
#include "measurements/ui/TDlgImpFilt.h"

#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgImpSonDetail {

constexpr uint16_t TextCaption = 2238;
constexpr uint16_t TextDelimiterRequired = 1637;
constexpr uint16_t TextMultiSeriesFilter = 2733;
constexpr uint16_t TextCannotOpenFile = 1686;
constexpr uint16_t TextReallyDeleteFilter = 2580;
constexpr uint16_t TextNewFilter = 2584;
constexpr int PreviewLines = 100;

QToolButton* ToolButton(QWidget* parent, const QString& name, uint16_t hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(hint));
    button->setToolTip(LocalizedString(hint));
    return button;
}

bool SystemEditAllowed()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return !config || config->ConfigSystem()->SystemEdit();
}

bool IsRost(const TWClass_DataSeqImportFilter& filter)
{
    return Ext_SameTextAZ(filter.Descriptor(),
                          QString::fromUtf16(TWClass_DataSeqImportFilter::RostDescriptor));
}

} // namespace TDlgImpSonDetail

using namespace TDlgImpSonDetail;

TDlgImpSon::TDlgImpSon(TWClass_DataSeqImportFiltersDefs& definitions, const QString& currentName,
                       QWidget* parent)
    : TBorlexDlgForm(parent), FDefinitions(definitions)
{
    setObjectName(u"DlgImpSon"_s);
    setWindowTitle(LocalizedString(TextCaption));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    auto* listBox = new QVBoxLayout();
    listBox->addWidget(TDlgImpFilt::NewLabel(this, 2581));
    auto* tools = new QHBoxLayout();
    FBtnNew = ToolButton(this, u"BtnNew"_s, 1084);
    FBtnEdit = ToolButton(this, u"BtnEdit"_s, 2427);
    FBtnDelete = ToolButton(this, u"BtnDelete"_s, 1717);
    tools->addWidget(FBtnNew);
    tools->addWidget(FBtnEdit);
    tools->addWidget(FBtnDelete);
    tools->addStretch(1);
    listBox->addLayout(tools);
    FDescView = new QListWidget(this);
    FDescView->setObjectName(u"DescView"_s);
    listBox->addWidget(FDescView, 1);
    top->addLayout(listBox, 1);
    auto* form = new QFormLayout();
    FSEDepthColumn = TDlgImpFilt::NewSpinBox(this, u"SEDepthColumn"_s, 1, 999);
    form->addRow(TDlgImpFilt::NewLabel(this, 2240), FSEDepthColumn);
    FSEDataStart = TDlgImpFilt::NewSpinBox(this, u"SEDataStart"_s, 1, 999);
    form->addRow(TDlgImpFilt::NewLabel(this, 2241), FSEDataStart);
    FSEColumnCount = TDlgImpFilt::NewSpinBox(this, u"SEColumnCount"_s, 1, TDlgImpFilt::MaxSeries);
    form->addRow(TDlgImpFilt::NewLabel(this, 2242), FSEColumnCount);
    FSEDecimals = TDlgImpFilt::NewSpinBox(this, u"SEDecimals"_s, 0, 15);
    form->addRow(TDlgImpFilt::NewLabel(this, 2243), FSEDecimals);
    FEDDelimiter = new QLineEdit(this);
    FEDDelimiter->setObjectName(u"EDDelimiter"_s);
    FEDDelimiter->setMaxLength(1);
    form->addRow(TDlgImpFilt::NewLabel(this, 2244), FEDDelimiter);
    FSEReduction = TDlgImpFilt::NewSpinBox(this, u"SEReduction"_s, 1, 9999);
    form->addRow(TDlgImpFilt::NewLabel(this, 2245), FSEReduction);
    top->addLayout(form);
    layout->addLayout(top, 1);
    auto* file = new QHBoxLayout();
    FBtnFile = new TBorlexButton(this);
    FBtnFile->setObjectName(u"BtnFile"_s);
    FBtnFile->setText(LocalizedString(1705));
    file->addWidget(FBtnFile);
    FLBFileName = new TBorlexLabel(this);
    FLBFileName->setObjectName(u"LBFileName"_s);
    file->addWidget(FLBFileName, 1);
    layout->addLayout(file);
    FFilePreview = new QPlainTextEdit(this);
    FFilePreview->setObjectName(u"FilePreview"_s);
    FFilePreview->setReadOnly(true);
    layout->addWidget(FFilePreview, 1);
    auto* modes = new QGroupBox(this);
    modes->setObjectName(u"RGMode"_s);
    auto* modeLayout = new QVBoxLayout(modes);
    FModeNew = new QRadioButton(LocalizedString(2732), modes);
    FModeNew->setObjectName(u"RBModeNew"_s);
    modeLayout->addWidget(FModeNew);
    FModeCurrent = new QRadioButton(LocalizedStringFmt(2731, {TWVariant(currentName)}), modes);
    FModeCurrent->setObjectName(u"RBModeCurrent"_s);
    // Import into the current data sequence only when there is one.
    FModeCurrent->setVisible(!currentName.isEmpty());
    modeLayout->addWidget(FModeCurrent);
    layout->addWidget(modes);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setText(LocalizedString(1651));
    FButtonCancel->setText(LocalizedString(1652));
    disconnect(FButtonOK, nullptr, this, nullptr);

    const auto guarded = [this](void (TDlgImpSon::*handler)()) {
        return [this, handler] { ApplicationRunGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(FButtonOK, &QAbstractButton::clicked, this, [this] {
        if (TakeOver())
            accept();
    });
    connect(FDescView, &QListWidget::itemDoubleClicked, this, [this] {
        if (TakeOver())
            accept();
    });
    connect(FDescView, &QListWidget::currentRowChanged, this, [this] { ListSelectionChanged(); });
    connect(FModeNew, &QRadioButton::clicked, this, [this] { ModeClicked(false); });
    connect(FModeCurrent, &QRadioButton::clicked, this, [this] { ModeClicked(true); });
    connect(FBtnFile, &QAbstractButton::clicked, this, guarded(&TDlgImpSon::ChooseFile));
    connect(FBtnNew, &QToolButton::clicked, this, guarded(&TDlgImpSon::NewFilter));
    connect(FBtnEdit, &QToolButton::clicked, this, guarded(&TDlgImpSon::EditFilter));
    connect(FBtnDelete, &QToolButton::clicked, this, guarded(&TDlgImpSon::DeleteFilter));
    FillList(QString());
}

void TDlgImpSon::FillList(const QString& selectDescriptor)
{
    FFilling = true;
    FDescView->clear();
    FDescriptors.clear();
    TBorlexStringList names;
    FDefinitions.Filters()->GetFilterNames(names, true);
    for (const QString& line : names.ToQStringList()) {
        FDescView->addItem(line);
        FDescriptors.append(Ext_LastBracketContent(line, u'[', u']'));
    }
    FFilling = false;
    qsizetype row = 0;
    for (qsizetype i = 0; i < FDescriptors.size(); ++i)
        if (!selectDescriptor.isEmpty() && Ext_SameTextAZ(FDescriptors[i], selectDescriptor))
            row = i;
    FDescView->setCurrentRow(FDescriptors.isEmpty() ? -1 : int(row));
    ListSelectionChanged();
}

bool TDlgImpSon::SelectFilter(const QString& descriptor)
{
    for (qsizetype i = 0; i < FDescriptors.size(); ++i)
        if (Ext_SameTextAZ(FDescriptors[i], descriptor)) {
            FDescView->setCurrentRow(int(i));
            return true;
        }
    return false;
}

void TDlgImpSon::ListSelectionChanged()
{
    if (FFilling)
        return;
    const int row = FDescView->currentRow();
    TWClass_DataSeqImportFilter* selected =
        row >= 0 && row < FDescriptors.size() ? FDefinitions.Filters()->FilterByDescriptor(FDescriptors[row])
                                              : nullptr;
    // The chosen file goes with the selection.
    if (selected && FFilter && selected != FFilter)
        selected->ImportFileName = FFilter->ImportFileName;
    FFilter = selected;
    FFilling = true;
    FModeCurrent->setChecked(FFilter && FFilter->ImportDataSeqMode == idsqm_UpdateCurrent);
    FModeNew->setChecked(!FModeCurrent->isChecked());
    FFilling = false;
    ShowValues();
}

void TDlgImpSon::ShowValues()
{
    TWClass_DataSeqImportFilter* filter = FFilter;
    if (!filter)
        return;
    FSEDepthColumn->SetIntValue(filter->DepthColumn());
    FSEColumnCount->SetIntValue(int(std::max<qsizetype>(1, filter->SeriesCount())));
    FEDDelimiter->setText(filter->DecimalDelimiter());
    FSEDataStart->SetIntValue(filter->DataStart());
    FSEDecimals->SetIntValue(filter->SeriesCount() > 0 ? filter->GetSeriesDecimals(0) : 2);
    FSEReduction->SetIntValue(filter->Reduction() > 0 ? filter->Reduction() : 1);
    const bool user = filter->IsFreeFilter();
    const bool special = IsRost(*filter) || filter->IsUniPlot();
    const bool systemEdit = SystemEditAllowed();
    for (QWidget* edit : {static_cast<QWidget*>(FSEDepthColumn), static_cast<QWidget*>(FSEColumnCount),
                          static_cast<QWidget*>(FEDDelimiter), static_cast<QWidget*>(FSEDataStart),
                          static_cast<QWidget*>(FSEDecimals)})
        edit->setEnabled(user);
    FBtnEdit->setEnabled(!user && !special && systemEdit);
    FBtnDelete->setEnabled(!user && !special && systemEdit);
    FModeNew->setEnabled(user);
    FModeCurrent->setEnabled(user);
    FSEReduction->setEnabled(!IsRost(*filter));
    if (filter->ImportDataSeqMode == idsqm_UpdateCurrent)
        FSEColumnCount->setEnabled(false);
    FBtnNew->setEnabled(systemEdit);
    FLBFileName->setText(filter->ImportFileName);
}

void TDlgImpSon::ModeClicked(bool current)
{
    if (FFilling || !FFilter)
        return;
    FFilter->ImportDataSeqMode = current ? idsqm_UpdateCurrent : idsqm_ErrorWhenExisting;
    if (current)
        FFilter->SetSeriesCount(1);
    ShowValues();
}

void TDlgImpSon::ChooseFile()
{
    if (!FFilter)
        return;
    QString fileName = FFilter->ImportFileName;
    const QString filter = IsRost(*FFilter) ? LocalizedString(9091) : LocalizedString(2206);
    if (!ExecuteOpenFileDialog(filter, fileName, u"ImportDataSequences"_s))
        return;
    LoadImportFile(fileName);
}

void TDlgImpSon::LoadImportFile(const QString& fileName)
{
    if (!FFilter)
        return;
    FFilter->ImportFileName = fileName;
    FLBFileName->setText(fileName);
    FFilePreview->clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // Nothing is imported from a file that cannot be read: OK waits for another one.
        FFilter->ImportFileName.clear();
        FLBFileName->clear();
        throw EBorlexError::CreateResFmt(TextCannotOpenFile, {TWVariant(fileName)});
    }
    QTextStream stream(&file);
    QStringList lines;
    while (lines.size() < PreviewLines && !stream.atEnd())
        lines.append(stream.readLine());
    FFilePreview->setPlainText(lines.join(u'\n'));
}

bool TDlgImpSon::TakeOver()
{
    TWClass_DataSeqImportFilter* filter = FFilter;
    if (!filter || filter->ImportFileName.isEmpty())
        return false;
    if (FEDDelimiter->text().isEmpty()) {
        MessageBoxRes(TextDelimiterRequired, TextCaption, mtError);
        FEDDelimiter->setFocus();
        return false;
    }
    const bool current = FModeCurrent->isChecked();
    if (current && (filter->IsUniPlot() || IsRost(*filter) || FSEColumnCount->CheckedIntValue() > 1)) {
        MessageBoxRes(TextMultiSeriesFilter, TextCaption, mtError);
        return false;
    }
    filter->ImportDataSeqMode = current ? idsqm_UpdateCurrent : idsqm_ErrorWhenExisting;
    filter->UsedReduction = FSEReduction->CheckedIntValue();
    if (filter->IsFreeFilter()) {
        filter->SetDepthColumn(static_cast<int16_t>(FSEDepthColumn->CheckedIntValue()));
        filter->SetDataStart(static_cast<int16_t>(FSEDataStart->CheckedIntValue()));
        filter->SetSeriesCount(FSEColumnCount->CheckedIntValue());
        filter->SetAllSeriesDecimals(static_cast<uint8_t>(FSEDecimals->CheckedIntValue()));
        filter->SetDecimalDelimiter(FEDDelimiter->text().left(1));
    }
    return true;
}

void TDlgImpSon::SaveFilters(const QString& selectDescriptor)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    try {
        if (config)
            FDefinitions.SaveToFolder(config->ConfigSystem()->SyslibFolder());
    } catch (...) {
        FillList(selectDescriptor);
        throw;
    }
    FillList(selectDescriptor);
}

void TDlgImpSon::NewFilter()
{
    auto filter = TW_Borlex::CreateRoot<TWClass_DataSeqImportFilter>();
    filter->SetDescriptor(FDefinitions.Filters()->NewDescriptor());
    filter->SetDisplayName(LocalizedString(TextNewFilter));
    filter->SetSeriesCount(1);
    if (!ExecuteImportFilterDialog(*filter, this))
        return;
    TWClass_DataSeqImportFilter* added =
        FDefinitions.Filters()->AddFilter(filter->Descriptor(), filter->DisplayName());
    const QString fileName = FFilter ? FFilter->ImportFileName : QString();
    added->AssignClass(filter.get());
    added->ImportFileName = fileName;
    SaveFilters(added->Descriptor());
}

void TDlgImpSon::EditFilter()
{
    if (!FFilter || FFilter->IsFreeFilter())
        return;
    auto copy = TW_Borlex::CreateRoot<TWClass_DataSeqImportFilter>();
    copy->AssignClass(FFilter);
    if (!ExecuteImportFilterDialog(*copy, this))
        return;
    const QString fileName = FFilter->ImportFileName;
    FFilter->AssignClass(copy.get());
    FFilter->ImportFileName = fileName;
    SaveFilters(FFilter->Descriptor());
}

void TDlgImpSon::DeleteFilter()
{
    if (!FFilter || FFilter->IsFreeFilter())
        return;
    if (MessageDialogRes(TextReallyDeleteFilter, TextCaption, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    TWClass_DataSeqImportFilter* gone = FFilter;
    FFilter = nullptr;
    FDefinitions.Filters()->FreeCollectionItem(gone);
    SaveFilters(QString());
}

bool ExecuteImportSondDialog(QString& descriptor, const QString& currentName, QWidget* parent)
{
    TWClass_DataSeqImportFiltersDefs* definitions = DataSeqImportFilters();
    if (!definitions)
        return false;
    TDlgImpSon dialog(*definitions, currentName, parent);
    if (!descriptor.isEmpty())
        dialog.SelectFilter(descriptor);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted || !dialog.Filter())
        return false;
    descriptor = dialog.Filter()->Descriptor();
    return true;
}
