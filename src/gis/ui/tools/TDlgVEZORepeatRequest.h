#pragma once

#include "gui/TBorlexToolDlg.h"

class QLabel;
class QTimer;
class TBorlexButton;

// The wait before a request is sent again, after the elevation service told that its last data
// packet was not complete: a countdown of seconds, shown modally, which the user may cancel.
class TDlgVEZORepeatRequest : public TBorlexToolDlg
{
public:
    explicit TDlgVEZORepeatRequest(QWidget* parent = nullptr);

    // Waits the seconds in the modal dialog: true when the countdown ran out, false when it was
    // cancelled.
    static bool ShowRepeatRequest(int seconds, QWidget* parent = nullptr);

    // The seconds still to wait.
    int MaxSeconds = 0;
    QLabel* LB_Text = nullptr;
    QLabel* LB_WaitTimer = nullptr;
    TBorlexButton* Btn_Cancel = nullptr;
    QTimer* Timer = nullptr;

private:
    void Tick();
};
