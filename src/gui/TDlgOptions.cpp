#include "gui/TDlgOptions.h"

#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexListViewItem.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgOptionsDetail {

constexpr uint16_t TextProperties = 2494; // "Properties"
constexpr int MaxOptions = 32;

} // namespace TDlgOptionsDetail

TDlgOptions::TDlgOptions(const QString& caption, const QStringList& optionCaptions, uint32_t options,
                         QWidget* parent)
    : TBorlexDlgForm(parent)
{
    setObjectName(u"TDlgOptions"_s);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    FTreeList = new TBorlexCxTreeList(this);
    FTreeList->setObjectName(u"TreeList"_s);
    FTreeList->InitCheckList(TDlgOptionsDetail::TextProperties, bso_None);
    FTreeList->setMinimumSize(320, 240);
    for (int i = 0; i < std::min<int>(static_cast<int>(optionCaptions.size()), TDlgOptionsDetail::MaxOptions);
         ++i) {
        QTreeWidgetItem* node = FTreeList->AddTopTextNode(optionCaptions[i]);
        node->setCheckState(0, (options >> i) & 1u ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(FTreeList);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setDefault(true);
}

uint32_t TDlgOptions::Options() const
{
    uint32_t options = 0;
    for (int i = 0; i < FTreeList->topLevelItemCount(); ++i) {
        if (FTreeList->topLevelItem(i)->checkState(0) == Qt::Checked)
            options |= uint32_t{1} << i;
    }
    return options;
}

bool OptionsDialog(const QString& caption, const QStringList& optionCaptions, uint32_t& options)
{
    TDlgOptions dialog(caption, optionCaptions, options, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Bits beyond the shown options keep their value.
    const int shown = dialog.TreeList()->topLevelItemCount();
    const uint32_t mask = shown >= 32 ? ~uint32_t{0} : (uint32_t{1} << shown) - 1;
    const uint32_t result = (options & ~mask) | dialog.Options();
    if (result == options)
        return false;
    options = result;
    return true;
}
