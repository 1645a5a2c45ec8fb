/*
 * Edits a TWClass_PublicationConfig: a list of node class numbers, shown as check boxes, and a
 * text of conditions. The constructor makes one box for each row of ConfigNodeClasses and records
 * it with its class number in FBoxes, from which SetupEdits and NodeClassBox work. Toggling a box
 * adds or removes its number and typing replaces the conditions, each followed by
 * PropertyChange(0). Filling the controls happens under a TSetupGuard, so that the handlers do not
 * write shown values back.
 */
#include "export/ui/publish/TWFRM_PublicationConfig.h"

#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationConfig.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationConfigDetail {

constexpr int ConfigFrameWidth = 440;

// Text is the resource number of the box's caption, ClassNumber the value kept in the config's ID
// list.
struct TConfigNodeClass
{
    uint16_t Text;
    uint16_t ClassNumber;
};

// The row order is the order on the page, and a new row needs no other code for its box and
// handler. The space is used up, though: a seventh box would start at y = 102 and run into the
// conditions label at 110.
constexpr TConfigNodeClass ConfigNodeClasses[] = {
    {2324, TWClass_Publication::ClassDatabaseNode},    {2084, TWClass_Publication::ClassProjectNode},
    {2390, TWClass_Publication::ClassObjectQueryNode}, {2385, TWClass_Publication::ClassObjectNode},
    {2396, TWClass_Publication::ClassMesQueryNode},    {6681, TWClass_Publication::ClassMesPointNode},
};

} // namespace TWFRM_PublicationConfigDetail

using namespace TWFRM_PublicationConfigDetail;

TWFRM_PublicationConfig::TWFRM_PublicationConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(ConfigFrameWidth, 270);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBNodeClasses"_s, LocalizedStringColon(2389), 8, 8);
    int row = 0;
    for (const TConfigNodeClass& entry : ConfigNodeClasses) {
        auto* box = new TBorlexCheckBox(panel);
        box->setObjectName(u"CBNodeClass"_s + QString::number(entry.ClassNumber));
        box->setText(LocalizedString(entry.Text));
        // row % 2 picks the column and row / 2 the line: the fourth box (row 3) sits at x = 226, y
        // = 54.
        box->setGeometry(16 + (row % 2) * 210, 30 + (row / 2) * 24, 200, 21);
        const uint16_t classNumber = entry.ClassNumber;
        connect(box, &QCheckBox::toggled, this, [this, classNumber](bool checked) {
            if (InSetup())
                return;
            ApplicationRunGuarded([this, classNumber, checked] {
                auto* config = dynamic_cast<TWClass_PublicationConfig*>(GetPropertyClassObject());
                // Without a config or its ID list the toggle is ignored and no change is reported.
                if (!config || !config->WOMClassIDs())
                    return;
                if (checked)
                    config->WOMClassIDs()->AddNotExistingID(classNumber);
                else
                    config->WOMClassIDs()->DeleteID(classNumber);
                PropertyChange(0);
            });
        });
        FBoxes.push_back({classNumber, box});
        ++row;
    }
    TBorlexLabel::Place(panel, u"LBConditions"_s,
                        LocalizedString(3478) + u" / "_s + LocalizedStringColon(2147), 8, 110);
    FMemoConditions = new TBorlexMemo(panel);
    FMemoConditions->setObjectName(u"MemoConditions"_s);
    FMemoConditions->setGeometry(8, 130, ConfigFrameWidth - 16, 132);
    FMemoConditions->setToolTip(LocalizedString(2147));
    connect(FMemoConditions, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            if (auto* config = dynamic_cast<TWClass_PublicationConfig*>(GetPropertyClassObject())) {
                // Only the ends of the whole text are trimmed; blank lines between conditions
                // stay.
                config->SetConditions(FMemoConditions->toPlainText().trimmed());
                PropertyChange(0);
            }
        });
    });
}

TBorlexCheckBox* TWFRM_PublicationConfig::NodeClassBox(uint16_t classNumber) const
{
    for (const TNodeBox& entry : FBoxes)
        if (entry.ClassNumber == classNumber)
            return entry.Box;
    return nullptr;
}

void TWFRM_PublicationConfig::SetupEdits()
{
    TSetupGuard guard(this);
    const auto* config = dynamic_cast<const TWClass_PublicationConfig*>(GetPropertyClassObject());
    const TWClass_IDList* ids = config ? config->WOMClassIDs() : nullptr;
    // Without a config or an ID list every box is unticked, so nothing remains from the object
    // shown before. setChecked() fires toggled when the state changes, which is why the guard is
    // needed.
    for (const TNodeBox& entry : FBoxes)
        entry.Box->setChecked(ids && ids->HasID(entry.ClassNumber));
    FMemoConditions->setPlainText(config ? config->Conditions() : QString());
}

void TWFRM_PublicationConfig::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (helpCtrlClassMode) {
        // The sample text is for display only: the guard keeps the memo's handler from storing it
        // as the config's conditions.
        TSetupGuard guard(this);
        FMemoConditions->setPlainText(u"LOCTYPE=ENISOBOR"_s);
    }
}
