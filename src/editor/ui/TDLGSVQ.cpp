/*
 * Builds a modal dialog in code and lets the user step a record number that starts at 1. Each step
 * changes the stored number and then calls UpdateView, which empties the result list and works out
 * again which step buttons are usable. ExecuteLayerQueryPreviewDialog runs the dialog and hands
 * the number back only when it was accepted.
 */
#include "editor/ui/TDLGSVQ.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "objects/TW_BorlexObject.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDLGSVQDetail {

TBorlexLabel* NewLabel(QWidget* parent, const QString& text)
{
    auto* label = new TBorlexLabel(parent);
    label->setText(text);
    return label;
}

} // namespace TDLGSVQDetail

// The object is held by reference, so it must outlive the dialog. A record number below 1 is
// raised to 1, so 0 and -5 both start at the first record; the upper end is not clamped here,
// UpdateView only disables Next there.
TDLGSVQ::TDLGSVQ(TWClass_BorlexObject& object, const QString& tableDescriptor, int32_t recordNumber,
                 int32_t layerID, QWidget* parent)
    : TBorlexDlgForm(parent), FObject(object), FTableDescriptor(tableDescriptor),
      FRecordNumber(recordNumber < 1 ? 1 : recordNumber), FLayerID(layerID)
{
    using namespace TDLGSVQDetail;
    setObjectName(u"DLGSVQ"_s);
    setWindowTitle(LocalizedString(2280) + u' ' + LocalizedString(2789));
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QGridLayout;
    choices->addWidget(NewLabel(this, LocalizedStringColon(4084)), 0, 0);
    CBQueries = new QComboBox(this);
    CBQueries->setObjectName(u"CBQueries"_s);
    choices->addWidget(CBQueries, 0, 1);
    choices->addWidget(NewLabel(this, LocalizedStringColon(4392)), 1, 0);
    CBClassifications = new QComboBox(this);
    CBClassifications->setObjectName(u"CBClassifications"_s);
    choices->addWidget(CBClassifications, 1, 1);
    layout->addLayout(choices);
    auto* results = new QHBoxLayout;
    auto* fill = new QVBoxLayout;
    fill->addWidget(NewLabel(this, LocalizedStringColon(1561)));
    PBFill = new QWidget(this);
    PBFill->setObjectName(u"PBFill"_s);
    PBFill->setFixedSize(120, 180);
    fill->addWidget(PBFill);
    fill->addStretch(1);
    results->addLayout(fill);
    auto* result = new QVBoxLayout;
    result->addWidget(NewLabel(this, LocalizedStringColon(1749)));
    LBResult = new QListWidget(this);
    LBResult->setObjectName(u"LBResult"_s);
    result->addWidget(LBResult, 1);
    results->addLayout(result, 1);
    layout->addLayout(results, 1);
    auto* buttons = new QHBoxLayout;
    ButtonPrevious = new TBorlexButton(this);
    ButtonPrevious->setText(LocalizedString(2285));
    ButtonNext = new TBorlexButton(this);
    ButtonNext->setText(LocalizedString(2286));
    ButtonToLayer = new TBorlexButton(this);
    ButtonToLayer->setObjectName(u"ButtonToLayer"_s);
    ButtonToLayer->setText(LocalizedString(2288));
    ButtonClose = new TBorlexButton(this);
    ButtonClose->setObjectName(u"ButtonClose"_s);
    ButtonClose->setText(LocalizedString(1659));
    buttons->addWidget(ButtonPrevious);
    buttons->addWidget(ButtonNext);
    buttons->addStretch(1);
    buttons->addWidget(ButtonToLayer);
    buttons->addWidget(ButtonClose);
    layout->addLayout(buttons);
    // Neither step handler checks the range. They rely on UpdateView having disabled the button at
    // the end of the range: stepping back from 2 gives 1, and Previous is then disabled.
    connect(ButtonPrevious, &QPushButton::clicked, this, [this] {
        --FRecordNumber;
        UpdateView();
    });
    connect(ButtonNext, &QPushButton::clicked, this, [this] {
        ++FRecordNumber;
        UpdateView();
    });
    // Accepting is what makes ExecuteLayerQueryPreviewDialog hand over the number; rejecting drops
    // it.
    connect(ButtonToLayer, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 420);
    // The layer queries come from the layer-query registry, which this program does not have yet:
    // the lists stay empty and so does the result.
    UpdateView();
}

void TDLGSVQ::UpdateView()
{
    LBResult->clear();
    // The count is asked for on each call, so Next follows the object's present state. With three
    // records, record 1 enables only Next, record 2 both buttons and record 3 only Previous; with
    // none, both are disabled.
    const int32_t count = FObject.TABLES_GetTypeDependedRecordCount(FTableDescriptor, FLayerID);
    ButtonPrevious->setEnabled(FRecordNumber > 1);
    ButtonNext->setEnabled(FRecordNumber < count);
    // Without a loaded query nothing is classified.
    if (CBQueries->currentIndex() < 0)
        return;
}

bool ExecuteLayerQueryPreviewDialog(TWClass_BorlexObject& object, const QString& tableDescriptor,
                                    int32_t& recordNumber, int32_t layerID, QWidget* parent)
{
    TDLGSVQ dialog(object, tableDescriptor, recordNumber, layerID, parent);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after acceptance, so steps made before closing the dialog otherwise leave the
    // caller's number as it was.
    recordNumber = dialog.RecordNumber();
    return true;
}
