/*
 * Asks a question through a check box and shows a link next to it that can be opened without
 * closing the dialog. ExecuteCbxLinkDialog fills the texts, the initial state and the address,
 * runs the dialog modally and turns the way it was closed into one bool. The link is a plain label
 * whose mouse events arrive through an event filter. OfferConversionConfigurationDownload is a
 * ready-made use of it with fixed text ids.
 */
#include "import/ui/TDlgCbxLink.h"

#include "documents/TW_DocumentHooks.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgCbxLinkDetail {
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextFileNotFound = 5498;
constexpr uint16_t TextManualInstallation = 5499;
constexpr uint16_t TextDownloadNow = 5500;

// The support page about the SEP3 conversion configuration, below the update server of the main
// INI file.
QString ManualInstallationAddress()
{
    const QString base = UpdateServerURL();
    // Without an update server the address stays empty, and LinkClick then does nothing, instead
    // of opening a path without a host.
    return base.isEmpty() ? QString() : base + u"/objecttypes/Convert/"_s;
}
constexpr int TextWidth = 380;
} // namespace TDlgCbxLinkDetail

TDlgCbxLink::TDlgCbxLink(QWidget* parent) : TBorlexDlgForm(parent)
{
    namespace D = TDlgCbxLinkDetail;
    setObjectName(u"DlgCbxLink"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    FLbl = new QLabel(this);
    FLbl->setObjectName(u"Lbl"_s);
    FLbl->setWordWrap(true);
    FLbl->setFixedWidth(D::TextWidth);
    layout->addWidget(FLbl);
    auto* row = new QHBoxLayout();
    FCbx = new QCheckBox(this);
    FCbx->setObjectName(u"cbx"_s);
    row->addWidget(FCbx);
    row->addStretch(1);
    FLblLink = new QLabel(this);
    FLblLink->setObjectName(u"lbl_Link"_s);
    FLblLink->setCursor(Qt::PointingHandCursor);
    // Plain text shows any markup in the link text literally and emits no linkActivated signal, so
    // the underline, the colour and the click handling are all supplied here.
    FLblLink->setTextFormat(Qt::PlainText);
    QFont font = FLblLink->font();
    font.setUnderline(true);
    FLblLink->setFont(font);
    FLblLink->setForegroundRole(QPalette::Link);
    FLblLink->installEventFilter(this);
    row->addWidget(FLblLink);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    FButtonOK = TBorlexButton::AddToRow(this, *buttons, u"ButtonOK"_s, D::TextOK, GlyphI_OK);
    FButtonOK->setDefault(true);
    layout->addLayout(buttons);
    connect(FButtonOK, &QPushButton::clicked, this, [this] {
        // TheBool is written only here, before accept ends exec, so the caller can read it as soon
        // as exec returns.
        TheBool = FCbx->isChecked();
        accept();
    });
}

bool TDlgCbxLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FLblLink && event->type() == QEvent::MouseButtonRelease) {
        ApplicationRunGuarded([this] { LinkClick(); });
        // The release is consumed so that the label does not handle it again; other events go on
        // to the base class.
        return true;
    }
    return TBorlexDlgForm::eventFilter(watched, event);
}

void TDlgCbxLink::LinkClick()
{
    // Only web and file addresses are handed to the desktop.
    if (!FLinkAddress.isEmpty() && IsOpenableAddress(FLinkAddress))
        ShowDocumentItem(FLinkAddress, true);
}

bool ExecuteCbxLinkDialog(const QString& caption, const QString& checkBoxText, const QString& text,
                          bool checked, const QString& linkAddress, const QString& linkText)
{
    TDlgCbxLink dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.Cbx()->setText(checkBoxText);
    dialog.Lbl()->setText(text);
    dialog.Cbx()->setChecked(checked);
    dialog.LblLink()->setText(linkText);
    dialog.SetLinkAddress(linkAddress);
    dialog.MoveToParentCenter();
    // TheBool is still false when OK was not used, so the initial state is returned instead. With
    // checked true and the box unticked, closing the window gives true, while OK gives false.
    if (dialog.exec() != QDialog::Accepted)
        return checked;
    return dialog.TheBool;
}

bool OfferConversionConfigurationDownload(const QString& caption, const QString& fileName)
{
    namespace D = TDlgCbxLinkDetail;
    // The box starts unticked, so closing the window or pressing OK straight away both mean no
    // download.
    return ExecuteCbxLinkDialog(caption, LocalizedString(D::TextDownloadNow),
                                LocalizedStringFmt(D::TextFileNotFound, {fileName}), false,
                                D::ManualInstallationAddress(), LocalizedString(D::TextManualInstallation));
}
