/*
 * Runs a small modal dialog that lists names and asks whether to move or copy, and turns the
 * answer into a row number and a mode. The constructor builds the widgets and keeps OK disabled
 * until a click selects an entry; the function at the end shows the dialog and reads the widgets
 * once it has closed. Rows stand in the order of the names passed in, so the returned row is an
 * index into that list.
 */
#include "editor/measurementeditor/ui/TDlg_MesEdit_MesPointLink.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace TDlg_MesEdit_MesPointLinkDetail {

constexpr uint16_t TextCaption = 8812;     // "Assignment to measurement point"
constexpr uint16_t TextExplanation = 8813; // choose the measuring point of the records
constexpr uint16_t TextMove = 2967;        // "Move"
constexpr uint16_t TextCopy = 6403;        // "&Copy"
constexpr int ImageOK = 5;
constexpr int ImageCancel = 1;

} // namespace TDlg_MesEdit_MesPointLinkDetail

TDlg_MesEdit_MesPointLink::TDlg_MesEdit_MesPointLink(const QStringList& names, QWidget* parent)
    : TBorlexDlgForm(parent)
{
    setObjectName(u"Dlg_MesEdit_MesPointLink"_s);
    setWindowTitle(LocalizedString(TDlg_MesEdit_MesPointLinkDetail::TextCaption));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(LocalizedString(TDlg_MesEdit_MesPointLinkDetail::TextExplanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    FList = new QListWidget(this);
    FList->setObjectName(u"LBxMesPoints"_s);
    FList->addItems(names);
    layout->addWidget(FList, 1);
    FMove = new QRadioButton(LocalizedString(TDlg_MesEdit_MesPointLinkDetail::TextMove), this);
    FMove->setObjectName(u"RBMove"_s);
    // Both radio buttons have the dialog as parent and so exclude each other; with this preset an
    // untouched dialog yields mode 0.
    FMove->setChecked(true);
    FCopy = new QRadioButton(LocalizedString(TDlg_MesEdit_MesPointLinkDetail::TextCopy), this);
    FCopy->setObjectName(u"RBCopy"_s);
    layout->addWidget(FMove);
    layout->addWidget(FCopy);
    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    FBtHelp = AddHelpButton(layout);
    // The ampersand marks the shortcut key in a caption and would appear literally in a tooltip.
    FBtOK->setToolTip(FBtOK->text().remove(u'&'));
    FBtCancel->setToolTip(FBtCancel->text().remove(u'&'));
    if (const TBorlexImageList* images = SmallGlyphImages()) {
        FBtOK->setIcon(images->Icon(TDlg_MesEdit_MesPointLinkDetail::ImageOK));
        FBtCancel->setIcon(images->Icon(TDlg_MesEdit_MesPointLinkDetail::ImageCancel));
    }
    // OK once an entry is clicked.
    FBtOK->setEnabled(false);
    connect(FList, &QListWidget::itemClicked, this, [this] { FBtOK->setEnabled(FList->currentRow() >= 0); });
    resize(380, 320);
}

int ExecuteMesPointLinkDialog(QWidget* parent, const QStringList& names, int& mode)
{
    auto dialog = std::make_unique<TDlg_MesEdit_MesPointLink>(names, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The dialog object outlives exec, so its widgets can still be read here.
    mode = dialog->CopyButton()->isChecked() ? 1 : 0;
    return accepted ? dialog->PointList()->currentRow() : -1;
}
