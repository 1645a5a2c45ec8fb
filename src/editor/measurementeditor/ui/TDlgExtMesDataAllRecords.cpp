/*
 * Shows a modal dialog that picks one of five work status codes and the group of values it goes
 * to, and hands both back through ExecuteWorkStatusDialog. The dialog keeps no status of its own:
 * StatusCode works it out from the text in the box at each call. OK passes through accept, which
 * holds the dialog open until that text names a status. After OK the caller's function reads
 * StatusCode and Scope from the controls, which still hold the user's choice.
 */
#include "editor/measurementeditor/ui/TDlgExtMesDataAllRecords.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexImageList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace TDlgExtMesDataAllRecordsDetail {

constexpr uint16_t TextCaption = 6059;     // "Additional information"
constexpr uint16_t TextExplanation = 6061; // assign the properties for all parameters of the record
constexpr uint16_t TextWorkStatus = 6044;  // "Work status"
constexpr uint16_t TextRow = 7611;
constexpr uint16_t TextColumn = 7612;
constexpr uint16_t TextValue = 6151; // "Measurement value"
constexpr uint16_t TextAll = 6109;   // "all columns and rows"
// The texts of the work status codes 1 to 5.
constexpr uint16_t StatusTexts[] = {6041, 6068, 6071, 6069, 6070};
constexpr uint16_t TextNoStatus = 11400;
constexpr int ImageOK = 5;
constexpr int ImageCancel = 1;

} // namespace TDlgExtMesDataAllRecordsDetail

TDlgExtMesDataAllRecords::TDlgExtMesDataAllRecords(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"DlgExtMesDataAllRecords"_s);
    setWindowTitle(LocalizedString(TDlgExtMesDataAllRecordsDetail::TextCaption));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(LocalizedString(TDlgExtMesDataAllRecordsDetail::TextExplanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* statusRow = new QHBoxLayout;
    auto* statusLabel = new QLabel(LocalizedString(TDlgExtMesDataAllRecordsDetail::TextWorkStatus), this);
    FStatus = new QComboBox(this);
    FStatus->setObjectName(u"CBWorkStatus"_s);
    // The box takes typed text as well; only one of the five texts names a status.
    FStatus->setEditable(true);
    // Enter on a typed text would otherwise add it to the list as a further entry, though
    // StatusCode would still find no code for it.
    FStatus->setInsertPolicy(QComboBox::NoInsert);
    for (const uint16_t text : TDlgExtMesDataAllRecordsDetail::StatusTexts)
        FStatus->addItem(LocalizedString(text));
    // Adding the first entry to an empty box selects it, so the selection is taken back here. An
    // untouched dialog thus has no status and is refused on OK.
    FStatus->setCurrentIndex(-1);
    statusLabel->setBuddy(FStatus);
    statusRow->addWidget(statusLabel);
    statusRow->addWidget(FStatus, 1);
    layout->addLayout(statusRow);
    FRow = new QRadioButton(LocalizedString(TDlgExtMesDataAllRecordsDetail::TextRow), this);
    FRow->setObjectName(u"RBRow"_s);
    // The three buttons share one parent, so Qt keeps exactly one of them checked once this one is
    // set.
    FRow->setChecked(true);
    FColumn = new QRadioButton(LocalizedString(TDlgExtMesDataAllRecordsDetail::TextColumn), this);
    FColumn->setObjectName(u"RBColumn"_s);
    FValue = new QRadioButton(LocalizedString(TDlgExtMesDataAllRecordsDetail::TextValue), this);
    FValue->setObjectName(u"RBValue"_s);
    for (QRadioButton* each : {FRow, FColumn, FValue})
        layout->addWidget(each);
    FAll = new QCheckBox(LocalizedString(TDlgExtMesDataAllRecordsDetail::TextAll), this);
    FAll->setObjectName(u"CBAll"_s);
    layout->addWidget(FAll);
    // The buttons are only disabled, not unchecked, so clearing the box brings the earlier choice
    // back. Scope must therefore ask FAll first.
    connect(FAll, &QCheckBox::toggled, this, [this](bool all) {
        for (QRadioButton* each : {FRow, FColumn, FValue})
            each->setEnabled(!all);
    });
    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    FBtOK->setToolTip(FBtOK->text().remove(u'&'));
    FBtCancel->setToolTip(FBtCancel->text().remove(u'&'));
    if (const TBorlexImageList* images = SmallGlyphImages()) {
        FBtOK->setIcon(images->Icon(TDlgExtMesDataAllRecordsDetail::ImageOK));
        FBtCancel->setIcon(images->Icon(TDlgExtMesDataAllRecordsDetail::ImageCancel));
    }
}

QString TDlgExtMesDataAllRecords::StatusCode() const
{
    const QString text = FStatus->currentText();
    // Codes count from 1 and the array from 0: the third text, 6071, gives "3". The comparison is
    // exact, so a differing letter case or an extra space names no status.
    for (int code = 1; code <= 5; ++code)
        if (text == LocalizedString(TDlgExtMesDataAllRecordsDetail::StatusTexts[code - 1]))
            return QString::number(code);
    return QString();
}

void TDlgExtMesDataAllRecords::accept()
{
    if (StatusCode().isEmpty()) {
        RefuseEditValueAt(FStatus, LocalizedString(TDlgExtMesDataAllRecordsDetail::TextNoStatus));
        FStatus->setFocus();
        return;
    }
    TBorlexDlgForm::accept();
}

TMesWorkStatusScope TDlgExtMesDataAllRecords::Scope() const
{
    if (FAll->isChecked())
        return mwss_All;
    if (FColumn->isChecked())
        return mwss_Column;
    if (FValue->isChecked())
        return mwss_Value;
    return mwss_Row;
}

bool ExecuteWorkStatusDialog(QWidget* parent, QString& code, TMesWorkStatusScope& scope)
{
    auto dialog = std::make_unique<TDlgExtMesDataAllRecords>(parent);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    // The closed dialog is only hidden, so its controls can still be read here. After a cancel
    // both output arguments stay as the caller set them.
    code = dialog->StatusCode();
    scope = dialog->Scope();
    return !code.isEmpty();
}
