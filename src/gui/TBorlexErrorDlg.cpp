#include "gui/TBorlexErrorDlg.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/errors/TW_ErrorReport.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TW_DialogPlacement.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace TBorlexErrorDlgDetail {

constexpr uint16_t TextCaption = 1653;
constexpr uint16_t TextReport = 1654;
constexpr uint16_t TextPrevious = 1655;
constexpr uint16_t TextNext = 1656;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextSave = 2428;
constexpr uint16_t TextHelp = 3005;
constexpr uint16_t TextSendSupport = 5358;
constexpr uint16_t TextError = 2787;
// An error with this number tells that the user stopped an action: it is shown whole.
constexpr uint16_t UserStoppedErrorNumber = 3014;

template <class W> W* Named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// The memo breaks lines at LF alone.
QString DisplayText(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s);
}

// The report is plain text whatever the name's extension.
QString AskSaveFileName(const QString& filter)
{
    QString fileName;
    return ExecuteSaveDialog({filter}, fileName, QString(), true) ? fileName : QString();
}

} // namespace TBorlexErrorDlgDetail

TBorlexErrorDlg::TBorlexErrorDlg(QWidget* parent)
    : QDialog(parent), FSaveFileNamePrompt(&TBorlexErrorDlgDetail::AskSaveFileName)
{
    using namespace TBorlexErrorDlgDetail;
    setWindowTitle(LocalizedString(TextCaption));

    Label1 = Named(new QLabel(LocalizedString(TextReport), this), u"Label1"_s);
    Prev = Named(new QToolButton(this), u"Prev"_s);
    Prev->setText(LocalizedString(TextPrevious));
    Prev->setIcon(BorlexStandardIcon(style(), QStyle::SP_ArrowBack));
    Prev->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Next = Named(new QToolButton(this), u"Next"_s);
    Next->setText(LocalizedString(TextNext));
    Next->setIcon(BorlexStandardIcon(style(), QStyle::SP_ArrowForward));
    Next->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* panel = Named(new QFrame(this), u"Panel1"_s);
    panel->setFrameShape(QFrame::StyledPanel);
    BorlexMsgMemo = Named(new QPlainTextEdit(panel), u"BorlexMsgMemo"_s);
    BorlexMsgMemo->setReadOnly(true);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(BorlexMsgMemo);

    OKBtn = Named(new QPushButton(LocalizedString(TextOK), this), u"OKBtn"_s);
    OKBtn->setDefault(true);
    BTSave = Named(new QPushButton(LocalizedString(TextSave), this), u"BTSave"_s);
    BtnHelp = Named(new QPushButton(LocalizedString(TextHelp), this), u"BtnHelp"_s);
    BtnHelp->hide();
    lbl_SendSupport = Named(new QLabel(LocalizedString(TextSendSupport), this), u"lbl_SendSupport"_s);
    btn_SendSupport = Named(new QToolButton(this), u"btn_SendSupport"_s);
    btn_SendSupport->setIcon(
        QIcon::fromTheme(u"mail-send"_s, BorlexStandardIcon(style(), QStyle::SP_ArrowRight)));
    btn_SendSupport->setToolTip(LocalizedString(TextSendSupport));

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addStretch();
    top->addWidget(Prev);
    top->addWidget(Next);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lbl_SendSupport);
    bottom->addWidget(btn_SendSupport);
    bottom->addStretch();
    bottom->addWidget(BtnHelp);
    bottom->addWidget(BTSave);
    bottom->addWidget(OKBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(panel, 1);
    layout->addLayout(bottom);
    resize(520, 260);

    connect(Prev, &QToolButton::clicked, this, &TBorlexErrorDlg::PrevClick);
    connect(Next, &QToolButton::clicked, this, &TBorlexErrorDlg::NextClick);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(BTSave, &QPushButton::clicked, this, &TBorlexErrorDlg::BTSaveClick);
    connect(BtnHelp, &QPushButton::clicked, this, &TBorlexErrorDlg::BtnHelpClick);
    connect(btn_SendSupport, &QToolButton::clicked, this, &TBorlexErrorDlg::SendSupportClick);

    FPrevOnException =
        SetApplicationExceptionHook([dialog = QPointer<TBorlexErrorDlg>(this)](const std::exception& e) {
            if (dialog)
                dialog->ShowException(e);
        });
}

TBorlexErrorDlg::~TBorlexErrorDlg()
{
    SetApplicationExceptionHook(std::move(FPrevOnException));
}

void TBorlexErrorDlg::SetSaveFileNamePrompt(TSaveFileNamePrompt prompt)
{
    FSaveFileNamePrompt =
        prompt ? std::move(prompt) : TSaveFileNamePrompt(&TBorlexErrorDlgDetail::AskSaveFileName);
}

void TBorlexErrorDlg::ShowException(const std::exception& e)
{
    if (AutomationState().AutomationQuietMode)
        return;
    const bool borlex = dynamic_cast<const EBorlexError*>(&e) != nullptr;
    if (!borlex && FPrevOnException) {
        FPrevOnException(e);
        return;
    }
    if (isVisible()) {
        // Raised while the dialog is up (from its own buttons, or while the mail program runs):
        // the shown error stays as it is.
        MessageBoxText(GetErrorMessageText(e, true), LocalizedString(TBorlexErrorDlgDetail::TextError), 1);
        return;
    }
    SetTheException(e);
    exec();
}

void TBorlexErrorDlg::SetTheException(const std::exception& e)
{
    if (const auto* borlex = dynamic_cast<const EBorlexError*>(&e)) {
        FTheException = *borlex;
        FForeignException = false;
    } else {
        FTheException = EBorlexError::CreateStr(QString::fromUtf8(e.what()));
        FForeignException = true;
    }
}

void TBorlexErrorDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // shown again by the window system (restored), not a new show
    PlaceDialogAtActiveControl(this);
    if (FTheException) {
        NotifyErrorShown(*FTheException);
        if (QStringList* log = ErrorModuleList()) {
            GetErrorMessagesReversed(*FTheException, *log);
            log->append(QString());
        }
    }
    FCurItem = 0;
    ShowCurrentLine();
}

void TBorlexErrorDlg::ShowCurrentLine()
{
    BtnHelp->hide();
    if (!FTheException) {
        Prev->setEnabled(false);
        Next->setEnabled(false);
        BorlexMsgMemo->clear();
        return;
    }
    const EBorlexError& e = *FTheException;
    if (FForeignException || e.WDError() == TBorlexErrorDlgDetail::UserStoppedErrorNumber) {
        Prev->setEnabled(false);
        Next->setEnabled(false);
        BorlexMsgMemo->setPlainText(TBorlexErrorDlgDetail::DisplayText(e.Message()));
    } else {
        const QStringList& lines = e.Errors();
        const int32_t count = int32_t(lines.size());
        Prev->setEnabled(FCurItem > 0);
        Next->setEnabled(FCurItem < count - 1);
        BorlexMsgMemo->setPlainText(TBorlexErrorDlgDetail::DisplayText(lines.value(count - 1 - FCurItem)));
    }
    if (!FForeignException && e.ErrorHelpClassID() > 0)
        BtnHelp->show();
}

void TBorlexErrorDlg::PrevClick()
{
    if (FCurItem > 0)
        --FCurItem;
    ShowCurrentLine();
}

void TBorlexErrorDlg::NextClick()
{
    if (FTheException && FCurItem < FTheException->Errors().size() - 1)
        ++FCurItem;
    ShowCurrentLine();
}

void TBorlexErrorDlg::BtnHelpClick()
{
    if (FTheException && !FForeignException)
        ShowHelpTopic(FTheException->ErrorHelpClassID());
}

void TBorlexErrorDlg::BTSaveClick()
{
    if (!FTheException)
        return;
    try {
        const QString fileName = FSaveFileNamePrompt(u"*.TXT"_s);
        if (!fileName.isEmpty())
            SaveErrorReport(fileName, *FTheException);
    } catch (const std::exception& e) {
        ReportOwnError(e);
    }
}

void TBorlexErrorDlg::SendSupportClick()
{
    if (!FTheException)
        return;
    // The mail program may run a while with events processed: the dialog may be gone after, and
    // the shown error may have changed.
    const QPointer<TBorlexErrorDlg> guard(this);
    const EBorlexError report = *FTheException;
    try {
        std::unique_ptr<QTemporaryFile> file = SendErrorReportToSupport(report);
        if (guard)
            FReportFiles.push_back(std::move(file));
    } catch (const std::exception& e) {
        if (guard)
            ReportOwnError(e);
    }
}

void TBorlexErrorDlg::ReportOwnError(const std::exception& e)
{
    ApplicationShowException(e);
}

TBorlexErrorDlg* InstallBorlexErrorDlg(QWidget* mainWindow)
{
    auto* dialog = new TBorlexErrorDlg(mainWindow);
    if (!mainWindow)
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog, [dialog] { delete dialog; });
    return dialog;
}
