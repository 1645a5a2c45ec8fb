#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <vector>

// How a window comes to the front of the command area.
enum TBorlexTransition : uint8_t
{
    btr_None,
    btr_Blend, // a command window brought to the front
    btr_Wipe,  // the window shown when the front one closes
};

// The command area of the main window: the container in which the non-modal command windows
// are shown, one of them in front at a time, either filling the area or centred in it. The
// main window creates it and installs it; until then command windows show as windows of their
// own.
class TBorlexCommandArea : public QWidget
{
public:
    explicit TBorlexCommandArea(QWidget* parent = nullptr);
    ~TBorlexCommandArea() override;

    // The installed area, none without one. An area uninstalls itself when it is destroyed.
    static TBorlexCommandArea* Installed();
    static void Install(TBorlexCommandArea* area);

    // Puts the form into the area (as a child) in front of the others, which are hidden; fill
    // makes it fill the area, otherwise it is centred and keeps its size.
    void ShowForm(QWidget* form, TBorlexTransition transition, bool fill);
    // Takes the form out of the area (it becomes a hidden window without parent); the form in
    // front before it stays in front, none when it was the front one.
    void RemoveForm(QWidget* form);
    // The form in front; none while the area shows none.
    QWidget* FrontForm() const;
    // Every form in the area, in the order they came in.
    std::vector<QWidget*> Forms() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TAreaForm
    {
        QPointer<QWidget> Form;
        bool Fill = false;
    };
    void Place(const TAreaForm& entry);
    void Prune();

    std::vector<TAreaForm> FForms;
    QPointer<QWidget> FFront;
};
