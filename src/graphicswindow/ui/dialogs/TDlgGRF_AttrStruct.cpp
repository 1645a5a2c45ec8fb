/*
 * Lets the user pick the object type whose structure a graphic's elements use for their
 * attributes. FWorkDesc holds the current descriptor from construction on; FillControls shows it
 * and preselects it in the list, and Confirm replaces it just before accepting. The dialog is
 * accepted only for a real change, so choosing nothing or the same type ends like Cancel. A
 * descriptor that can't be resolved is reported once the dialog is on screen.
 */
#include "graphicswindow/ui/dialogs/TDlgGRF_AttrStruct.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TWE_ComCtrlListViewHandler.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

using namespace Qt::StringLiterals;

namespace TDlgAttrStrDetail {

constexpr uint16_t TextCaption = 2745;
constexpr uint16_t TextCurrent = 2746;
constexpr uint16_t TextAvailable = 2329;
constexpr uint16_t TextNotSelected = 2454;
constexpr uint16_t TextNotInstalled = 2747;
constexpr uint16_t TextConfirmChange = 2748;
constexpr uint16_t TextConfirmation = 1732;

} // namespace TDlgAttrStrDetail

TDlgAttrStr::TDlgAttrStr(const QString& descriptor, QWidget* parent)
    : TBorlexDlgForm(parent), FWorkDesc(descriptor)
{
    using namespace TDlgAttrStrDetail;
    setObjectName(u"TDlgAttrStr"_s);
    setWindowTitle(LocalizedString(TextCaption));
    resize(426, 221);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* current = new QLabel(LocalizedString(TextCurrent), this);
    current->setObjectName(u"LB1"_s);
    grid->addWidget(current, 0, 0);
    FAtt = new QLabel(this);
    FAtt->setObjectName(u"Att"_s);
    grid->addWidget(FAtt, 0, 1);
    auto* available = new QLabel(LocalizedString(TextAvailable), this);
    available->setObjectName(u"LBArten"_s);
    grid->addWidget(available, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    FSysTypes = new TBorlexListView(this);
    FSysTypes->setObjectName(u"SysTypes"_s);
    FSysTypes->setColumnCount(2);
    FSysTypes->setHeaderLabels({LocalizedString(TextAvailable), QString()});
    FSysTypes->setHeaderHidden(true);
    FSysTypes->setColumnWidth(0, 280);
    FSysTypes->setColumnWidth(1, 85);
    FSysTypes->setRootIsDecorated(false);
    FSysTypes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSysTypes->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(FSysTypes, 1);
    // Must come before the connect below, since it creates the buttons and fills FButtonOK and
    // FButtonCancel. It connects Cancel itself but leaves OK to this dialog, and the null argument
    // omits the Help button.
    AddGRFOKCancelHelpRow(this, layout, FButtonOK, FButtonCancel, nullptr, 0);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { Confirm(); });
    // Comes last because it writes to the label and the list created above.
    FillControls();
}

// The label has three cases: no descriptor gives the "not selected" text, a known one its
// localized name, and an unknown one the raw descriptor plus the flag that showEvent picks up.
void TDlgAttrStr::FillControls()
{
    using namespace TDlgAttrStrDetail;
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (FWorkDesc.isEmpty()) {
        FAtt->setText(LocalizedString(TextNotSelected));
    } else if (definitions && definitions->FindObjectType(FWorkDesc)) {
        // Only reached with non-null definitions, as the condition checks the pointer before
        // searching.
        FAtt->setText(definitions->ObjectTypeDisplayNameUILocalized(FWorkDesc));
    } else {
        FAtt->setText(FWorkDesc);
        FNotInstalled = true;
    }
    // Without definitions the list stays empty, so OK finds no selection and rejects. A non-empty
    // descriptor has then been marked as not installed above.
    if (!definitions)
        return;
    definitions->ListViewUI_GetObjectTypeNames(*FSysTypes->ListViewHandler(), -1, QString(), -1);
    // The list must be filled before this search. If there is no descriptor or no matching entry,
    // nothing is selected here.
    if (TBorlexListViewItem* item = FWorkDesc.isEmpty() ? nullptr : FSysTypes->FindItemByDesc(FWorkDesc)) {
        item->setSelected(true);
        FSysTypes->setCurrentItem(item);
    }
}

void TDlgAttrStr::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    if (!FNotInstalled)
        return;
    // Cleared before the message is queued, so a later show event, for instance after the dialog
    // is hidden and shown again, doesn't repeat it.
    FNotInstalled = false;
    // Said over the dialog, which stays: another object type can be chosen.
    QTimer::singleShot(0, this, [this] {
        ApplicationShowException(
            EBorlexError::CreateResFmt(TDlgAttrStrDetail::TextNotInstalled, {TWVariant(FWorkDesc)}));
    });
}

// Decides between accept, reject and staying open. FWorkDesc changes only directly before accept,
// so a rejected dialog or a declined question leaves the old descriptor in it.
void TDlgAttrStr::Confirm()
{
    using namespace TDlgAttrStrDetail;
    std::vector<TW_Borlex*> chosen;
    FSysTypes->ListViewHandler()->GetSelectedClasses(chosen);
    // Null both for an empty selection and for a selected entry that is no object type; either way
    // OK acts like Cancel.
    const auto* objectType =
        chosen.empty() ? nullptr : dynamic_cast<const TWClass_ObjectType*>(chosen.front());
    if (!objectType) {
        reject();
        return;
    }
    const QString descriptor = objectType->Descriptor();
    // There was no structure before, so nothing can be lost and no question is asked.
    if (FWorkDesc.isEmpty()) {
        FWorkDesc = descriptor;
        accept();
        return;
    }
    // Descriptors differing only in case count as the same type: "abc" against "ABC" rejects, and
    // the caller sees no change.
    if (descriptor.compare(FWorkDesc, Qt::CaseInsensitive) == 0) {
        reject();
        return;
    }
    // No is the default button, so a hasty Enter doesn't replace the structure. Any answer but Yes
    // returns to the open dialog, where another type can be picked.
    if (MessageDialogRes(TextConfirmChange, TextConfirmation, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    FWorkDesc = descriptor;
    accept();
}

// The caller's descriptor is overwritten only on accept, so a false result guarantees it is
// unchanged.
bool ExecuteAttributeStructureDialog(QString& descriptor, QWidget* parent)
{
    TDlgAttrStr dialog(descriptor, parent);
    CenterGRFDialog(&dialog, QPoint(-1, -1));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    descriptor = dialog.WorkDesc();
    return true;
}
