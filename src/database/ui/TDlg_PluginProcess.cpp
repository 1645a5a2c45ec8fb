/*
 * Shows a modal window while a plug-in program runs, with a cancel image when a handler is set.
 * SetOnUserTerminate switches between the two layouts. A click marks the request, ends the dialog
 * and then calls the handler, which so finds TerminateRequested already set.
 */
#include "database/ui/TDlg_PluginProcess.h"

#include "database/plugins/TPluginProcess.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"

#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

TDlg_PluginProcess::TDlg_PluginProcess(QWidget* parent) : TBorlexDlgForm(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    resize(360, 80);
    setWindowTitle(LocalizedString(10131));
    FPanel_Image = new QWidget(this);
    FPanel_Image->setObjectName(u"Panel_Image"_s);
    FPanel_Image->setGeometry(8, 16, 48, 48);
    FImg_Cancel = new QToolButton(FPanel_Image);
    FImg_Cancel->setObjectName(u"Img_Cancel"_s);
    FImg_Cancel->setAutoRaise(true);
    FImg_Cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    FImg_Cancel->setIconSize(QSize(32, 32));
    FImg_Cancel->setGeometry(0, 0, 48, 48);
    FPanel_Image->hide();
    FLB_Progress = new TBorlexLabel(this);
    FLB_Progress->setObjectName(u"LB_Progress"_s);
    FLB_Progress->setWordWrap(true);
    FLB_Progress->setGeometry(16, 16, 330, 48);
    connect(FImg_Cancel, &QToolButton::clicked, this, [this] { Img_CancelClick(); });
}

TDlg_PluginProcess::~TDlg_PluginProcess() = default;

void TDlg_PluginProcess::SetOnUserTerminate(std::function<void()> handler)
{
    FOnUserTerminate = std::move(handler);
    const bool cancellable = static_cast<bool>(FOnUserTerminate);
    FPanel_Image->setVisible(cancellable);
    // Move before resize, as the width is taken from the new x: in a window 360 wide the text gets
    // 360 - 16 - 14 = 330 without a handler and 360 - 64 - 14 = 282 with one.
    FLB_Progress->move(cancellable ? 64 : 16, FLB_Progress->y());
    FLB_Progress->resize(width() - FLB_Progress->x() - 14, FLB_Progress->height());
}

void TDlg_PluginProcess::SetProcessCaption(const QString& caption)
{
    FLB_Progress->SetCaption(caption);
}

void TDlg_PluginProcess::Img_CancelClick()
{
    // The QPointer also reads as null once the process object is destroyed, and the click then
    // does nothing.
    if (!FWorkerThread)
        return;
    FTerminateRequested = true;
    done(QDialog::Accepted);
    if (FOnUserTerminate)
        FOnUserTerminate();
}
