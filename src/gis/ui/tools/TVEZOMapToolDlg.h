#pragma once

#include "gui/TBorlexToolDlg.h"

#include <functional>

// A tool window of the map window that lives as long as the map window: Ctrl+F4 and Esc hide it,
// and the map window hears when it hides (to take away what it drew for it).
class TVEZOMapToolDlg : public TBorlexToolDlg
{
public:
    explicit TVEZOMapToolDlg(QWidget* parent = nullptr);

    std::function<void()> OnHidden;

protected:
    // Esc hides the window; a window that closes something of its own first answers it here.
    virtual void EscapePressed() { hide(); }
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
