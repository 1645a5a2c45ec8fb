#pragma once

#include "gui/CPR_GlyphsImages1.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class IBorlexQVNode;
class QBoxLayout;
class QLabel;
class QMimeData;
class QObject;
class QVBoxLayout;
class TBorlexSpeedButton;
class TSectionMapBox;

// The base of the floating tool windows of sections and site plans: a tool window over the
// graphics window that stays on top, with its buttons made in one way (a picture and a tooltip
// each). Hiding stores where the window stood into the current section (StoreState); a change of
// the window's state (minimised, maximised, restored) shows the whole map again (ResetView).
class TSectionToolWindow : public QWidget
{
public:
    using TPost = std::function<void(int32_t code, int32_t detail)>;

    TSectionToolWindow(QWidget* owner, TPost post, const QSize& minimum);

    // The node a drag carries onto a tool's map or list: an object, a measuring point or a query
    // of the databases tree (the source is the tree); none for anything else. The shell installs
    // it; without it nothing is dropped.
    using TDraggedNodeOf = std::function<const IBorlexQVNode*(const QMimeData* data, const QObject* source)>;
    static TDraggedNodeOf DraggedNodeOf;

protected:
    // A tool button of the group (0: none) with its hint text and picture.
    TBorlexSpeedButton* ToolButton(QBoxLayout* layout, const QString& name, int group, uint16_t hint,
                                   CPR_GlyphsImages1 glyph, std::function<void()> onClick);
    // A button with its caption beside the picture; the caption is its tooltip too.
    TBorlexSpeedButton* TextButton(QBoxLayout* layout, const QString& name, uint16_t text, CPR_GlyphsImages1 glyph,
                                   std::function<void()> onClick);
    // The map's buttons: pointer, zoom in and zoom out (their hints name the wheel) and pan, one
    // group of which the first is down, then "Show all". onTool is told the tool's number (0
    // pointer, 1 zoom in, 2 zoom out, 3 pan). The buttons are named prefix + "SpeedZeiger" and so on.
    std::vector<TBorlexSpeedButton*> MapButtons(QBoxLayout* layout, const QString& prefix,
                                                const std::function<void(int tool)>& onTool,
                                                std::function<void()> onShowAll);
    // Under the buttons: two caption labels (word-wrapped), then the map beside a column for the
    // tool's own controls.
    struct TToolBody
    {
        QLabel* Caption1 = nullptr;
        QLabel* Caption2 = nullptr;
        TSectionMapBox* Map = nullptr;
        QVBoxLayout* Side = nullptr;
    };
    TToolBody BuildBody(QVBoxLayout* layout, const QString& caption1Name, const QString& caption2Name);
    // The widget takes the drags DraggedNodeOf knows and hands their node to drop.
    void AcceptNodeDrops(QWidget* target, std::function<void(const IBorlexQVNode& node)> drop);
    // Restores the bounds a section kept (none when empty).
    void RestoreBounds(const QRect& bounds);
    virtual void StoreState() {}
    virtual void ResetView() {}

    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    TPost FPost;

private:
    std::vector<std::pair<QWidget*, std::function<void(const IBorlexQVNode&)>>> FDropTargets;
};
