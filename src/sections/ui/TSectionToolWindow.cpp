#include "sections/ui/TSectionToolWindow.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSpeedButton.h"
#include "sections/ui/TSectionMapBox.h"

#include <QBoxLayout>
#include <QDropEvent>
#include <QEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

TSectionToolWindow::TDraggedNodeOf TSectionToolWindow::DraggedNodeOf;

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

std::vector<TBorlexSpeedButton*> TSectionToolWindow::MapButtons(QBoxLayout* layout, const QString& prefix,
                                                               const std::function<void(int tool)>& onTool,
                                                               std::function<void()> onShowAll)
{
    const struct
    {
        const char16_t* Name;
        uint16_t Hint;
        CPR_GlyphsImages1 Glyph;
        bool NamesWheel;
    } tools[] = {{u"SpeedZeiger", 1389, GlyphI_MouseArrow, false},
                 {u"SpeedZoomIn", 1382, GlyphI_ZoomIn, true},
                 {u"SpeedZoomOut", 1383, GlyphI_ZoomOut, true},
                 {u"SpeedPan", 2876, GlyphI_ZoomPan, false}};
    std::vector<TBorlexSpeedButton*> buttons;
    for (int tool = 0; tool < 4; ++tool) {
        TBorlexSpeedButton* button = ToolButton(layout, prefix + QString::fromUtf16(tools[tool].Name), 1,
                                                tools[tool].Hint, tools[tool].Glyph, [onTool, tool] { onTool(tool); });
        if (tools[tool].NamesWheel)
            button->setToolTip(LocalizedString(tools[tool].Hint) + u"\n("_s + LocalizedString(4691) + u')');
        buttons.push_back(button);
    }
    buttons.front()->setChecked(true);
    buttons.push_back(ToolButton(layout, prefix + u"SpeedPage"_s, 0, 1393, GlyphI_ZoomPage, std::move(onShowAll)));
    return buttons;
}

TSectionToolWindow::TToolBody TSectionToolWindow::BuildBody(QVBoxLayout* layout, const QString& caption1Name,
                                                           const QString& caption2Name)
{
    TToolBody body;
    body.Caption1 = new QLabel(this);
    body.Caption1->setObjectName(caption1Name);
    body.Caption1->setWordWrap(true);
    body.Caption2 = new QLabel(this);
    body.Caption2->setObjectName(caption2Name);
    body.Caption2->setWordWrap(true);
    layout->addWidget(body.Caption1);
    layout->addWidget(body.Caption2);
    auto* row = new QHBoxLayout;
    layout->addLayout(row, 1);
    body.Map = new TSectionMapBox(this);
    row->addWidget(body.Map, 1);
    body.Side = new QVBoxLayout;
    row->addLayout(body.Side);
    return body;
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

void TSectionToolWindow::AcceptNodeDrops(QWidget* target, std::function<void(const IBorlexQVNode& node)> drop)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
    FDropTargets.emplace_back(target, std::move(drop));
}

bool TSectionToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QWidget::eventFilter(watched, event);
    for (const auto& [target, drop] : FDropTargets) {
        if (target != watched)
            continue;
        auto* dropEvent = static_cast<QDropEvent*>(event);
        const IBorlexQVNode* node = DraggedNodeOf ? DraggedNodeOf(dropEvent->mimeData(), dropEvent->source()) : nullptr;
        if (!node) {
            dropEvent->ignore();
            return true;
        }
        dropEvent->acceptProposedAction();
        if (type == QEvent::Drop)
            ApplicationRunGuarded([&] { drop(*node); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
