#include "queries/ui/TDlgGetQueryPars.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDown.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexScrollBox.h"
#include "gui/TBorlexSpinEdit.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QApplication>
#include <QColor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlgGetQueryParsDetail {

constexpr uint16_t ParamsTitle = 2512;
constexpr uint16_t TextRequired = 5926;
constexpr uint16_t TextOptional = 5927;
constexpr int LeftMargin = 5;
constexpr int RowIndent = 15;
constexpr int PlainEditWidth = 250;
constexpr int DistanceEditWidth = 130;
constexpr int DateEditWidth = 130;

const QColor RequiredColour(255, 0, 0);
const QColor OptionalColour(0, 0, 255);
// The colour of the rows' box (red 255, green 231, blue 181).
const QColor BoxColour(255, 231, 181);

QString ValueText(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = dynamic_cast<const QComboBox*>(control))
        return combo->currentText();
    return QString();
}

} // namespace TDlgGetQueryParsDetail

using namespace TDlgGetQueryParsDetail;

TDlgGetQueryPars::TDlgGetQueryPars(TPJO_Database* database, TWClass_WQSingleQuery& single, QWidget* parent)
    : TBorlexDlgForm(parent), FDatabase(database), FModel(database, single)
{
    resize(720, 460);
    auto* layout = new QVBoxLayout(this);
    FLCap = PlaceQueryText(this, u"LCap"_s, QString(), 0, 0, 700, 36);
    FLCap->setMinimumHeight(36);
    layout->addWidget(FLCap);
    FLBRequired = PlaceQueryLabel(this, u"LBRequired"_s, QString(), 0, 0);
    SetQueryTextColor(FLBRequired, RequiredColour);
    layout->addWidget(FLBRequired);
    FLBOptional = PlaceQueryLabel(this, u"LBOptional"_s, QString(), 0, 0);
    SetQueryTextColor(FLBOptional, OptionalColour);
    layout->addWidget(FLBOptional);
    FParamBox = new TBorlexScrollBox(this);
    FParamBox->setObjectName(u"ParamBox"_s);
    FParamBox->setWidgetResizable(false);
    FRowsPanel = new QWidget;
    FRowsPanel->setObjectName(u"ParamRows"_s);
    FRowsPanel->setAutoFillBackground(true);
    QPalette palette = FRowsPanel->palette();
    palette.setColor(QPalette::Window, BoxColour);
    FRowsPanel->setPalette(palette);
    FParamBox->setWidget(FRowsPanel);
    layout->addWidget(FParamBox, 1);
    FLBHint = PlaceQueryLabel(this, u"LBHint"_s, QString(), 0, 0);
    layout->addWidget(FLBHint);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FButtonOK = PlaceQueryButton(this, u"BtnOK"_s, 1651, GlyphI_OK, 1651, 0, 0);
    FButtonOK->setDefault(true);
    FButtonCancel = PlaceQueryButton(this, u"BtnCancel"_s, 1652, GlyphI_CancelWork, 1652, 0, 0);
    FButtonHelp = PlaceQueryButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help, 2684, 0, 0);
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    buttons->addWidget(FButtonHelp);
    layout->addLayout(buttons);
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    CreateHintsAndTags();
}

TDlgGetQueryPars::~TDlgGetQueryPars()
{
    // The spin edits go with the dialog: the conditions must not keep them.
    for (const TWQ_QueryParamsModel::TRow& row : FModel.Rows()) {
        if (row.Condition)
            row.Condition->DistanceEdit = nullptr;
    }
}

void TDlgGetQueryPars::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(ParamsTitle));
    FLCap->SetCaption(FModel.Caption());
    FLBRequired->SetCaption(LocalizedString(TextRequired));
    FLBOptional->SetCaption(LocalizedString(TextOptional));
    FLBHint->SetCaption(TWQ_QueryParamsModel::OperatorHint());
}

void TDlgGetQueryPars::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    if (!FFirstActivate)
        return;
    FFirstActivate = false;
    ApplicationRunGuarded([this] { BuildRows(); });
}

QWidget* TDlgGetQueryPars::CreateValueControl(const TWQ_QueryParamsModel::TRow& row, QWidget* parent)
{
    using TControl = TWQ_QueryParamsModel::TValueControl;
    switch (row.Control) {
    case TControl::Date:
    case TControl::DateTime: {
        auto* date = new TBorlexDateEdit(parent);
        if (row.Control == TControl::DateTime)
            date->CxDateEditSetDateTimeKind();
        date->SetValue(row.DateTime);
        date->resize(DateEditWidth, 22);
        return date;
    }
    case TControl::Combo: {
        auto* combo = new TBorlexCBDropDown(parent);
        combo->addItems(row.ComboItems);
        if (combo->lineEdit())
            combo->lineEdit()->setMaxLength(255);
        combo->setCurrentText(row.Value);
        combo->resize(PlainEditWidth, 22);
        return combo;
    }
    case TControl::ButtonEdit: {
        auto* edit = new TBorlexButtonEdit(parent);
        edit->setMaxLength(255);
        edit->setText(row.Value);
        edit->setReadOnly(row.ReadOnlyValue);
        edit->resize(PlainEditWidth, 22);
        edit->OnButtonClick = [this, &row, edit](QObject*) {
            ApplicationRunGuarded([this, &row, edit] { SearchCode(row, *edit); });
        };
        return edit;
    }
    case TControl::Edit:
        break;
    }
    auto* edit = new TBorlexEdit(parent);
    edit->setMaxLength(255);
    edit->setText(row.Value);
    edit->resize(row.HasDistance ? DistanceEditWidth : PlainEditWidth, 22);
    return edit;
}

void TDlgGetQueryPars::SearchCode(const TWQ_QueryParamsModel::TRow& row, QLineEdit& edit)
{
    TWClass_DictionaryRegistration* registration =
        dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    TWClass_Dictionary* dictionary =
        registration ? registration->LoadDictionary(row.DictionaryDescriptor,
                                                    FDatabase ? FDatabase->OwnerDatabase() : nullptr)
                     : nullptr;
    if (!dictionary)
        return;
    TDictionaryQueryHelper helper;
    helper.EditText = edit.text();
    helper.EditSelStart = edit.selectionStart() < 0 ? edit.cursorPosition() : edit.selectionStart();
    helper.EditSelLength = static_cast<int32_t>(edit.selectedText().size());
    helper.InpFldType = row.InputType;
    helper.FieldData = edit.text();
    if (!ExecuteDictionaryQuery(dictionary, helper))
        return;
    edit.setText(helper.QK_MultiChanged ? helper.FieldData : helper.EditText);
    edit.setSelection(helper.EditSelStart, helper.EditSelLength);
}

void TDlgGetQueryPars::BuildRows()
{
    using TKind = TWQ_QueryParamsModel::TRowKind;
    FModel.BuildRows();
    const int rowHeight = std::abs(FRowsPanel->fontMetrics().height()) + 6;
    int top = 5;
    int widestParam = 0;
    for (const TWQ_QueryParamsModel::TRow& row : FModel.Rows()) {
        auto* label = PlaceQueryLabel(FRowsPanel, u"LBRow"_s + QString::number(FRowLabels.size()),
                                      row.Caption, row.Kind == TKind::Heading ? LeftMargin : RowIndent, top);
        FRowLabels.push_back(label);
        if (row.Kind == TKind::Param) {
            SetQueryTextColor(label, row.Required ? RequiredColour : OptionalColour);
            TParamControls controls;
            controls.Label = label;
            auto* op = new TBorlexEdit(FRowsPanel);
            op->setObjectName(u"EDOperator"_s + QString::number(FParams.size()));
            op->setMaxLength(15);
            op->resize(50, 22);
            op->setText(row.Operator);
            op->setEnabled(row.OperatorEnabled);
            controls.Operator = op;
            controls.Value = CreateValueControl(row, FRowsPanel);
            controls.Value->setObjectName(u"EDValue"_s + QString::number(FParams.size()));
            if (row.HasDistance && row.Control == TWQ_QueryParamsModel::TValueControl::Edit) {
                controls.PlusMinus = PlaceQueryLabel(FRowsPanel, u"LBPlusMinus"_s, u"+ -"_s, 0, top);
                auto* spin = new TBorlexSpinEdit(FRowsPanel);
                spin->setObjectName(u"EDDistance"_s + QString::number(FParams.size()));
                spin->SetSpinValueType(vtFloat);
                spin->SetFloatDecimals(2);
                spin->SetIncrement(100);
                spin->SetMinValue(0);
                spin->SetMaxValue(10000000);
                spin->SetValue(row.Distance);
                spin->resize(80, 22);
                controls.Distance = spin;
                row.Condition->DistanceEdit = spin;
            }
            widestParam = std::max(widestParam, label->width());
            FParams.push_back(controls);
        }
        top += rowHeight;
    }
    // The columns line up behind the widest parameter label.
    for (size_t i = 0; i < FParams.size(); ++i) {
        const TParamControls& controls = FParams[i];
        const int y = controls.Label->y() - 3;
        controls.Operator->move(widestParam + 20, y);
        controls.Value->move(widestParam + 90, y);
        if (controls.PlusMinus)
            controls.PlusMinus->move(widestParam + 230, controls.Label->y());
        if (controls.Distance)
            controls.Distance->move(widestParam + 260, y);
    }
    int width = 0;
    // The rows are made while the dialog is shown: they show themselves.
    for (QWidget* child : FRowsPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->show();
        width = std::max(width, child->x() + child->width());
    }
    FRowsPanel->resize(std::max(width + 10, FParamBox->viewport()->width()), top + 5);
    if (!FParams.empty())
        FParams.front().Value->setFocus();
}

std::vector<TWQ_QueryParamsModel::TEntry> TDlgGetQueryPars::Entries() const
{
    std::vector<TWQ_QueryParamsModel::TEntry> entries;
    for (const TParamControls& controls : FParams) {
        TWQ_QueryParamsModel::TEntry entry;
        entry.Operator = controls.Operator->text();
        if (const auto* date = dynamic_cast<const TBorlexDateEdit*>(controls.Value)) {
            entry.DateTime = date->GetValue();
            entry.Value = date->text();
        } else {
            entry.Value = ValueText(controls.Value);
        }
        if (controls.Distance)
            entry.Distance = controls.Distance->CheckedValue();
        entries.push_back(entry);
    }
    return entries;
}

void TDlgGetQueryPars::ButtonOKClick()
{
    if (FFirstActivate)
        BuildRows();
    try {
        FModel.Accept(Entries());
    } catch (const std::exception&) {
        const int failed = FModel.FailedParam;
        if (failed >= 0 && failed < static_cast<int>(FParams.size())) {
            QWidget* control = FModel.FailedOnOperator ? static_cast<QWidget*>(FParams[failed].Operator)
                                                       : FParams[failed].Value;
            control->setFocus();
        }
        throw;
    }
    accept();
}

bool ShowQueryParamsDialog(TW_Borlex* database, TW_Borlex* singleQuery)
{
    auto* single = dynamic_cast<TWClass_WQSingleQuery*>(singleQuery);
    if (!single || !TWQ_QueryParamsModel::OwnerQuery(*single))
        return true;
    if (AutomationState().AutomationQuietMode)
        return false;
    const auto* owner = dynamic_cast<TWClass_Database*>(database);
    TDlgGetQueryPars dialog(owner ? owner->WDODatabase() : nullptr, *single, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return dialog.Model().CheckAfterOK();
}
