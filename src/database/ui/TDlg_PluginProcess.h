#pragma once

#include "database/plugins/TPluginProcess.h"
#include "gui/TBorlexDlgForm.h"

#include <QPointer>
#include <QString>

#include <functional>

class QToolButton;
class TBorlexLabel;

// Shown while a plug-in program runs that the program waits for: it closes when the program ends.
// With a handler for the user's end of waiting, a cancel image lets the user stop waiting (the
// plug-in program runs on).
class TDlg_PluginProcess : public TBorlexDlgForm
{
public:
    explicit TDlg_PluginProcess(QWidget* parent = nullptr);
    ~TDlg_PluginProcess() override;

    // The process waited for; none before it is known.
    void SetWorkerThread(TPluginProcess* process) { FWorkerThread = process; }
    // With a handler the cancel image shows and the text moves right beside it.
    void SetOnUserTerminate(std::function<void()> handler);
    void SetProcessCaption(const QString& caption);
    // The cancel image: stops waiting (only with a process), closes the dialog with OK and tells
    // the handler.
    void Img_CancelClick();
    // Set when the user stopped waiting.
    bool TerminateRequested() const { return FTerminateRequested; }

    TBorlexLabel* LB_Progress() const { return FLB_Progress; }
    QWidget* Panel_Image() const { return FPanel_Image; }
    QToolButton* Img_Cancel() const { return FImg_Cancel; }

private:
    QPointer<TPluginProcess> FWorkerThread;
    std::function<void()> FOnUserTerminate;
    bool FTerminateRequested = false;
    TBorlexLabel* FLB_Progress = nullptr;
    QWidget* FPanel_Image = nullptr;
    QToolButton* FImg_Cancel = nullptr;
};
