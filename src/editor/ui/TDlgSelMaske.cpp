/*
 * Offers the masks of one kind together with a choice between normal and enlarged display, then
 * loads the chosen mask. The constructor presets both choices, the size from the stored setting
 * and the mask from the installed registration. List rows run parallel to FLines, which is how
 * SelectedDescriptor gets from a row to a descriptor that the list does not show.
 * ExecuteSelectMaskDialog stores the size and passes it to the mask class before it loads the
 * mask.
 */
#include "editor/ui/TDlgSelMaske.h"

#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexButton.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgSelMaskeDetail {

// The constructor reads the display size from this place and ExecuteSelectMaskDialog writes it
// back, so both have to use the same three strings.
const QString EditDimensionKey = u"ChildWindows\\LOCEDIT"_s;
const QString EditDimensionSection = u"EditOptions"_s;
const QString EditDimensionName = u"EditDimension"_s;

QString NameOfLine(const QString& line)
{
    // "Chest [abc]" gives "Chest"; a line without a bracket is taken whole.
    const qsizetype open = line.lastIndexOf(u'[');
    return (open < 0 ? line : line.left(open)).trimmed();
}

} // namespace TDlgSelMaskeDetail

TDlgSelMaske::TDlgSelMaske(const QStringList& masks, TBorlexMaskType maskType, QWidget* parent)
    : TBorlexDlgForm(parent), FLines(masks)
{
    using namespace TDlgSelMaskeDetail;
    setObjectName(u"DlgSelMaske"_s);
    setWindowTitle(LocalizedString(2279));
    auto* layout = new QVBoxLayout(this);
    LBMasks = new QListWidget(this);
    LBMasks->setObjectName(u"LBMasks"_s);
    for (const QString& line : FLines)
        LBMasks->addItem(NameOfLine(line));
    layout->addWidget(LBMasks, 1);
    auto* size = new QGroupBox(LocalizedString(2670), this);
    auto* sizes = new QHBoxLayout(size);
    RBNormal = new QRadioButton(LocalizedString(2671), size);
    RBNormal->setObjectName(u"RBNormal"_s);
    RBEnlarged = new QRadioButton(LocalizedString(2672), size);
    RBEnlarged->setObjectName(u"RBEnlarged"_s);
    // A missing value counts as 0 and means normal; any other number means enlarged.
    const bool enlarged =
        ExtReg_ReadInteger(EditDimensionKey, EditDimensionSection, EditDimensionName, 0) != 0;
    (enlarged ? RBEnlarged : RBNormal)->setChecked(true);
    sizes->addWidget(RBNormal);
    sizes->addWidget(RBEnlarged);
    layout->addWidget(size);
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
    connect(LBMasks, &QListWidget::itemDoubleClicked, this, [this] { accept(); });

    // The mask last used for the kind is chosen.
    const TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
    // The kind serves as an index, so it is checked against the size of the list first. Without a
    // registration or an entry the name stays empty and the loop below selects nothing.
    const QString last = registration && maskType < registration->LastUsedMasks.size()
                             ? registration->LastUsedMasks[maskType]
                             : QString();
    // The loop runs on after a match, so of several lines with the same descriptor the last one
    // ends up current.
    for (qsizetype i = 0; i < FLines.size(); ++i) {
        if (!last.isEmpty() && Ext_SameTextAZ(Ext_LastBracketContent(FLines[i], u'[', u']'), last))
            LBMasks->setCurrentRow(static_cast<int>(i));
    }
    resize(360, 320);
}

QString TDlgSelMaske::SelectedDescriptor() const
{
    const int row = LBMasks->currentRow();
    return row >= 0 && row < FLines.size() ? Ext_LastBracketContent(FLines[row], u'[', u']') : QString();
}

TWClass_Mask* ExecuteSelectMaskDialog(const QStringList& masks, TBorlexMaskType maskType,
                                      const QString& inputCategoryName, QWidget* parent)
{
    using namespace TDlgSelMaskeDetail;
    // With nothing to choose from, a message takes the place of the dialog; its text names the
    // input category if there is one.
    if (masks.isEmpty()) {
        const QString text = inputCategoryName.isEmpty()
                                 ? LocalizedString(2679)
                                 : LocalizedStringFmt(3011, {TWVariant(u'\'' + inputCategoryName + u'\'')}) +
                                       u"\r\n\r\n"_s + LocalizedString(3031);
        MessageBoxTextAt(text, LocalizedString(2279), mtInformation, -1, -1);
        return nullptr;
    }
    TDlgSelMaske dialog(masks, maskType, parent);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const QString descriptor = dialog.SelectedDescriptor();
    TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
    // This check comes before the size is stored, so an OK without a descriptor leaves the setting
    // as it was.
    if (descriptor.isEmpty() || !registration)
        return nullptr;
    // 1 stands for enlarged and 0 for normal, matching the test in the constructor. The value is
    // kept for the next dialog and also set for the masks of the running program.
    const int32_t dimension = dialog.RBEnlarged->isChecked() ? 1 : 0;
    ExtReg_WriteInteger(EditDimensionKey, EditDimensionSection, EditDimensionName, dimension);
    TWClass_Mask::SetEditDimension(dimension);
    // Loaded afresh, so that a mask changed on disk since is read again.
    registration->UnloadBorlexMask(descriptor);
    return registration->TryLoadBorlexMask(maskType, descriptor);
}
