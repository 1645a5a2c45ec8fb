// The data-sequence page's side panel of the object data editor: the list of the object's
// sequences and the page's buttons, the name of a sequence and the folder of the CSV export.
#include "editor/objecteditor/ui/TBAS_EDITOR.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/objecteditor/TDataSequencePageController.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TDlgInputNameSimple.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TBAS_EDITORDataSequencesDetail {

// Builds the data-sequence side panel and links its controls to the controller's page: the check
// box sets the automatic depth, the spin field the depth step, and the buttons come from a table
// of tags. BuildSequencePanel must run first, as it creates the shared FSndPanel and leaves it
// hidden; SetSequencePanelControls later decides whether it is seen and refreshes button captions.
// The two remaining methods ask the user for a sequence name and an export folder and hand the
// answer back by reference.
struct TSequenceButtonSpec
{
    int32_t Tag;
    const char16_t* Name;
    uint16_t Caption;
};

// The rows stand in the order of the buttons from top to bottom. The captions of BT_SND1 to
// BT_SND4 are only starting values, as SetSequenceButtonCaptions replaces them according to the
// kind of sequences.
constexpr TSequenceButtonSpec SequenceButtons[] = {
    {BT_SND1, u"BT_SND1", 2202},
    {BT_SND2, u"BT_SND2", 2203},
    {BT_SND3, u"BT_SND3", 2204},
    {BT_SND4, u"BT_SND4", 2303},
    {btn_SNDExport, u"btn_SNDExport", 2438},
    {BT_StmSond, u"BT_StmSond", 2310},
    {BT_DSCalc, u"BT_DSCalc", 3525},
};

constexpr uint16_t TextDataSequence = 2201;
constexpr uint16_t TextSequenceExists = 2081;
constexpr uint16_t TextOutputDirectory = 3515;
constexpr uint16_t TextAutomaticDepth = 2199;

} // namespace TBAS_EDITORDataSequencesDetail

using namespace TBAS_EDITORDataSequencesDetail;

QWidget* TBAS_EDITOR::BuildSequencePanel(QWidget* parent)
{
    FSndPanel = new QWidget(parent);
    // The named parts below must be direct children of this panel, because SequencePanelArranged
    // searches only that level when it reorders them.
    FSndPanel->setObjectName(u"SNDPanel"_s);
    auto* layout = new QVBoxLayout(FSndPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* caption = new QLabel(LocalizedString(TextDataSequence) + u':', FSndPanel);
    caption->setObjectName(u"SNDPanelCaption"_s);
    layout->addWidget(caption);
    layout->addWidget(BuildSequenceChoosePanel(FSndPanel));
    layout->addWidget(BuildSequenceList(FSndPanel), 1);
    auto* autoDepth = new QWidget(FSndPanel);
    autoDepth->setObjectName(u"SNDPanelAutoDepth"_s);
    auto* depthLayout = new QHBoxLayout(autoDepth);
    depthLayout->setContentsMargins(0, 0, 0, 0);
    FAutoDepth = new QCheckBox(LocalizedString(TextAutomaticDepth), autoDepth);
    FAutoDepth->setObjectName(u"CBAutoTiefe"_s);
    FDepthStep = new TBorlexSpinEdit(autoDepth);
    FDepthStep->setObjectName(u"RETiefe"_s);
    FDepthStep->SetSpinValueType(vtFloat);
    FDepthStep->SetFloatDecimals(1);
    FDepthStep->SetIncrement(0.1);
    FDepthStep->SetMinValue(0);
    FDepthStep->SetMaxValue(1000);
    // Set before the connections below, so this starting value is not written to the page's
    // DepthStep.
    FDepthStep->SetValue(0.1);
    depthLayout->addWidget(FAutoDepth);
    depthLayout->addWidget(FDepthStep);
    layout->addWidget(autoDepth);
    connect(FAutoDepth, &QCheckBox::toggled, this,
            [this](bool ticked) { Guarded([&] { FController->DataSequencePage().SetAutoDepth(ticked); }); });
    // Follows the inner line edit, so DepthStep changes with each keystroke that leaves a valid
    // number. Emptying the field keeps the last valid step instead of setting 0.
    connect(FDepthStep->Editor(), &QLineEdit::textChanged, this, [this] {
        // A text that is no number is refused when the field is left.
        if (!FDepthStep->IsEmpty() && FDepthStep->HasValidText())
            FController->DataSequencePage().DepthStep = FDepthStep->CheckedValue();
    });
    auto* buttons = new QToolBar(FSndPanel);
    buttons->setObjectName(u"SNDPanelMainButtons"_s);
    buttons->setOrientation(Qt::Vertical);
    buttons->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const TSequenceButtonSpec& spec : SequenceButtons)
        AddButton(buttons, spec.Tag, QString::fromUtf16(spec.Name), spec.Caption, false);
    layout->addWidget(buttons);
    FSndPanel->hide();
    return FSndPanel;
}

void TBAS_EDITOR::SetSequencePanelControls()
{
    // Before BuildSequencePanel has run there is nothing to show or label.
    if (!FSndPanel)
        return;
    // All three conditions are needed: the sequence editor is the active one, an object is loaded
    // and the controller has an active editor.
    FSndPanel->setVisible(FController->GBActEditor == SNDEditor && FController->BorlexObject() &&
                          FController->HasActiveEditor());
    if (TBorlexSpeedButton* exportButton = FButtons.value(btn_SNDExport))
        exportButton->setText(LocalizedString(2438) + u" .CSV"_s);
    SetSequenceButtonCaptions();
}

bool TBAS_EDITOR::InputSequenceName(uint16_t captionId, QString& name, int maxLength,
                                    const QStringList& usedNames)
{
    // Works on a copy, so name is untouched when the user cancels.
    QString entered = name;
    for (;;) {
        if (!InputNameDialogSimple(captionId, entered, QString(), maxLength, true))
            return false;
        // Trimmed before the comparison, which ignores case: with "sand" in use, " Sand " is
        // refused, and after the warning the dialog opens again with "Sand" filled in. A caller
        // that lets a sequence keep its name must leave that name out of usedNames.
        entered = entered.trimmed();
        if (!usedNames.contains(entered, Qt::CaseInsensitive))
            break;
        MessageBoxResFmt(TextSequenceExists, {TWVariant(entered)}, captionId, mtWarning);
    }
    name = entered;
    return true;
}

bool TBAS_EDITOR::SelectSequenceExportFolder(QString& folder)
{
    return SelectFolderDialog(LocalizedString(TextOutputDirectory) + u':', folder, u"ExportDataSequences"_s,
                              true);
}
