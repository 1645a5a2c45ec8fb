#pragma once

#include <QObject>

#include <cstdint>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QDialog;
class QIcon;
class QPoint;
class QWidget;
class TBorlexButton;
class TBorlexSpinEdit;

// The buttons of the graphics editor's dialogs: each with its text, a picture and a tooltip.
TBorlexButton* AddGRFDialogButton(QWidget* parent, QBoxLayout* row, const QString& objectName,
                                  uint16_t textNumber, const QIcon& picture);
// The row of OK (default), Cancel and, with a help topic above 0, Help at the right of the layout.
// OK runs confirm, Cancel rejects, Help shows the topic.
void AddGRFOKCancelHelpRow(QDialog* dialog, QBoxLayout* layout, TBorlexButton*& ok, TBorlexButton*& cancel,
                           TBorlexButton** help, int32_t helpTopic);

// Moves the dialog so that its centre lies on the screen point; a point of (-1, -1) means the
// centre of the dialog's parent window (of the screen without one).
void CenterGRFDialog(QWidget* dialog, const QPoint& center);

// Keeps a dialog open when OK follows a typed value that is refused. A field refuses a text that is
// no number of its kind (or none) and a number outside its range: with the message at the field,
// its text going back to the one it had. When the click on OK takes the focus from such a field,
// the field has refused the text already; OK then only ends that refusal and the dialog stays.
class TGRFDialogFieldCheck : public QObject
{
public:
    TGRFDialogFieldCheck(QDialog* dialog, QAbstractButton* ok);

    // A field whose text OK checks; call after every control of the dialog exists.
    void Watch(TBorlexSpinEdit* field);
    // True when a field refuses its value now (the message at the field, the focus put there) or
    // refused it on the way to OK.
    bool Refuses();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The message for the field's text; empty when the text is taken.
    static QString RefusalOf(const TBorlexSpinEdit& field);

    QDialog* FDialog;
    QAbstractButton* FOK;
    std::vector<TBorlexSpinEdit*> FFields;
    bool FRefused = false;
};
