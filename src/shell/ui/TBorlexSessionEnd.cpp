#include "shell/ui/TBorlexSessionEnd.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_OpenMethods.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace TBorlexSessionEndDetail {

constexpr int EndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The socket pair of the installed object: the handler writes into [0], the notifier reads [1].
int SignalPair[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SignalPair[0], &byte, 1);
}

// A window that waits for the user gives way: its loop ends as on Cancel or Escape.
void GiveWay(QWidget* widget)
{
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
        dialog->reject();
    else if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
        menu->close();
}

} // namespace TBorlexSessionEndDetail

TBorlexSessionEnd::TBorlexSessionEnd(std::function<void()> quit) : FQuit(std::move(quit))
{
    using namespace TBorlexSessionEndDetail;
    BorlexProgramFlags().SessionEnding = false;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalPair) != 0)
        return;
    auto* notifier = new QSocketNotifier(SignalPair[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(SignalPair[1], &byte, 1);
        EndSession();
    });
    struct sigaction action
    {
    };
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : EndSignals)
        ::sigaction(signal, &action, nullptr);
}

TBorlexSessionEnd::~TBorlexSessionEnd()
{
    using namespace TBorlexSessionEndDetail;
    for (const int signal : EndSignals)
        std::signal(signal, SIG_DFL);
    if (qApp)
        qApp->removeEventFilter(this);
    for (int& socket : SignalPair) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
}

void TBorlexSessionEnd::EndSession()
{
    TBorlexProgramFlags& flags = BorlexProgramFlags();
    if (flags.SessionEnding)
        return;
    flags.SessionEnding = true;
    // A long operation stops at its next step, as after the user's cancel.
    flags.ActionCancelRequested = true;
    // Windows opened from now on give way as soon as they show.
    qApp->installEventFilter(this);
    for (QWidget* widget : QApplication::topLevelWidgets())
        TBorlexSessionEndDetail::GiveWay(widget);
    // The rest runs when the loops of those windows have returned.
    QTimer::singleShot(0, this, [this] { FinishSession(); });
}

void TBorlexSessionEnd::FinishSession()
{
    if (FFinishing)
        return;
    FFinishing = true;
    // Command windows close without asking; their edits are not saved.
    BorlexMethods().CloseAllBorlexMethods();
    if (FQuit)
        FQuit();
}

bool TBorlexSessionEnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && (qobject_cast<QDialog*>(widget) || qobject_cast<QMenu*>(widget))) {
            const QPointer<QWidget> guard(widget);
            QTimer::singleShot(0, this, [guard] {
                if (guard)
                    TBorlexSessionEndDetail::GiveWay(guard);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
