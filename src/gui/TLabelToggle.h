#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>

// A left click on the label toggles its box, as on the box itself. Installed as the label's event
// filter; the label owns it.
class TLabelToggle : public QObject
{
public:
    TLabelToggle(QObject* parent, QAbstractButton* box) : QObject(parent), FBox(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && FBox->isEnabled()) {
            FBox->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* FBox;
};
