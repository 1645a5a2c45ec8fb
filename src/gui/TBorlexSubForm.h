#pragma once

#include "commands/TW_MessageDialogs.h"

#include <QDialog>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <utility>

class TBorlexPanel;

// The base of every window of the program except the main window: context help on F1 (caught by
// an event filter on the form, so that it works whichever control has the focus), placement
// helpers, and the hooks through which a change of the user language or of the unit system
// reaches the window. Descendants override only the hooks they need.
//
// Forms are made by CreateBorlexForm, which runs the creation hooks after the constructor, so that
// they reach the descendant's overrides.
class TBorlexSubForm : public QDialog
{
public:
    explicit TBorlexSubForm(QWidget* parent = nullptr);
    ~TBorlexSubForm() override;

    // ---- Hooks
    // Hints and control tags in the user language.
    virtual void CreateHintsAndTags() {}
    // Captions and texts in the user language.
    virtual void SetControlText() {}
    // Puts the window into an illustrative state for a help topic (the number chooses it).
    virtual void SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/) {}
    // The window's own help topic; -1 for none.
    virtual int32_t GetHelpID() const { return -1; }
    // Opens the window's help topic, the general topic 56 without one.
    virtual void CallHelp();
    virtual void BeforeLanguageChanged() {}
    virtual void AfterLanguageChanged() {}
    // CreateHintsAndTags, then SetControlText.
    virtual void LanguageChanged();
    virtual void UnitSystemChanged() {}

    // ---- Placement
    // The screen point at the form's centre.
    QPoint GetCenterPos() const;
    QPoint GetLeftTopPos() const { return pos(); }
    // Moves the form so that its top-left corner (ewpt_TopLeft) or its centre (ewpt_Center) is
    // at the screen point, kept on the desktop; ewpt_Ignore leaves it where it is.
    void MoveToPosition(const QPoint& point, TEW_PosType posType);
    // Centres the form on ActiveControlCenter, kept on the desktop.
    void MoveToParentCenter();
    // The form's outer bounds (frame included) 30 pixels inside each edge of its screen.
    void ShowNearFullScreen();
    static QRect NearFullScreenRect(const QRect& screen);
    // The first panel of that name among the form's children, searched depth first; none.
    TBorlexPanel* FindPanel(const QString& panelName) const;
    // The form fades in when it is shown as a modal window.
    void AddModalTransition();
    bool HasModalTransition() const { return FModalTransition; }

    // Runs after the constructor of the most derived class (CreateBorlexForm).
    virtual void AfterCreate() {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool FModalTransition = false;
};

// A new form of the class; its creation hooks have run.
template <class T, class... Args> T* CreateBorlexForm(Args&&... args)
{
    T* form = new T(std::forward<Args>(args)...);
    form->AfterCreate();
    return form;
}

// The form the user works with: the modal form on top (not the main window), else the active
// window (not the main window), else the command window in front of the command area, else the
// main window.
QWidget* ActiveProgramForm();
// A screen point to centre dialogs on: the centre of the frame that holds the focused control of
// the active program form, else that form's centre when it is one of the program's forms; the
// main window's centre for another form; the screen's centre without a main window.
QPoint ActiveControlCenter();
QPoint ScreenCenter();
