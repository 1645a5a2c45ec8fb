#include "sections/ui/TSectionToolWindow.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSpeedButton.h"

#include <QBoxLayout>
#include <QEvent>

TSectionToolWindow::TSectionToolWindow(QWidget* owner, TPost post, const QSize& minimum)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      FPost(std::move(post))
{
    setMinimumSize(minimum);
    resize(minimum);
}

TBorlexSpeedButton* TSectionToolWindow::ToolButton(QBoxLayout* layout, const QString& name, int group,
                                                   uint16_t hint, CPR_GlyphsImages1 glyph,
                                                   std::function<void()> onClick)
{
    auto* button = new TBorlexSpeedButton(this);
    button->setObjectName(name);
    button->BorlexSetup(0, 0, group, 0, hint, glyph, std::move(onClick));
    layout->addWidget(button);
    return button;
}

TBorlexSpeedButton* TSectionToolWindow::TextButton(QBoxLayout* layout, const QString& name, uint16_t text,
                                                   CPR_GlyphsImages1 glyph, std::function<void()> onClick)
{
    TBorlexSpeedButton* button = ToolButton(layout, name, 0, text, glyph, std::move(onClick));
    button->setText(LocalizedString(text));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMinimumWidth(button->sizeHint().width());
    button->setMaximumWidth(QWIDGETSIZE_MAX);
    button->resize(button->sizeHint());
    return button;
}

void TSectionToolWindow::RestoreBounds(const QRect& bounds)
{
    if (bounds.width() > 0 && bounds.height() > 0)
        setGeometry(bounds);
}

void TSectionToolWindow::hideEvent(QHideEvent* event)
{
    StoreState();
    QWidget::hideEvent(event);
}

void TSectionToolWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        ResetView();
    QWidget::changeEvent(event);
}
