#pragma once

// Header only: the host needs the window classes (borlex_ui), which the shared test library does
// not link; the test executables that include it do.

#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexScrollBox.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TW3PropertyFrame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSize>
#include <QStringList>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <cstdint>
#include <tuple>
#include <vector>

class TW_Borlex;
class TW3PropertyFrame;

// A property host for tests: the tree on the left, the property box with the frames on the right,
// linked by a frame handler; the handler's notifications are recorded in Notes.
class TPropertyFrameHost
{
public:
    explicit TPropertyFrameHost(QSize size = QSize(640, 420), int treeWidth = 200)
    {
        Window.resize(size);
        auto* layout = new QHBoxLayout(&Window);
        Tree = new TBorlexTreeView(&Window);
        Tree->setFixedWidth(treeWidth);
        layout->addWidget(Tree);
        Panel = new TBorlexPanel(&Window);
        auto* panelLayout = new QHBoxLayout(Panel);
        panelLayout->setContentsMargins(0, 0, 0, 0);
        Box = new TBorlexScrollBox(Panel);
        panelLayout->addWidget(Box);
        layout->addWidget(Panel, 1);
        Window.show();
        Handler.InitTreeViewLink(Tree, Panel, Box);
        Handler.OnNotify = [this](uint16_t notification, uint16_t param, TW_Borlex* sender) {
            Notes.emplace_back(notification, param, sender);
        };
    }
    ~TPropertyFrameHost()
    {
        Handler.SetPropertyObject(nullptr);
        Handler.DoneTreeViewLink();
    }
    TPropertyFrameHost(const TPropertyFrameHost&) = delete;
    TPropertyFrameHost& operator=(const TPropertyFrameHost&) = delete;

    // The frame shown in the index-th panel of the box; none past the last.
    TW3PropertyFrame* Frame(size_t index) const
    {
        const auto panels = Handler.ActivePropertyFrames();
        return index < panels.size() ? TBorlexFrameHandler::FrameOf(panels[index]) : nullptr;
    }
    // Presses and releases the mouse button on the node, as a user clicks it.
    void Click(QTreeWidgetItem* node, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = Tree->visualItemRect(node).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, Tree->viewport()->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(Tree->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Tree->viewport()->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Tree->viewport(), &release);
    }
    // Binds the object as the root of the tree and returns the frame shown first.
    TW3PropertyFrame* Open(TW_Borlex* object)
    {
        Handler.SetPropertyObject(object);
        QApplication::processEvents();
        return Frame(0);
    }
    // A frame of the class in the window, bound to the object through the handler (so that its
    // changes are recorded) and filled as the handler fills it.
    template <class TFrame> TFrame* Bind(TW_Borlex* object)
    {
        auto* frame = static_cast<TFrame*>(FrameClassOf<TFrame>().Create(Panel));
        frame->SetPropertyClassObject(object, &Handler);
        frame->RunSetupEdits();
        frame->show();
        QApplication::processEvents();
        return frame;
    }
    // The control of the window with the name (and of the class); none without one.
    template <class T = QWidget> T* Control(const QString& name) const { return Window.findChild<T*>(name); }
    // The change codes the frames reported for the sender (any sender when none), in order;
    // notifications are queued, so pending ones are delivered first.
    std::vector<uint16_t> ChangeCodes(const TW_Borlex* sender = nullptr)
    {
        QApplication::processEvents();
        std::vector<uint16_t> codes;
        for (const auto& [notification, param, from] : Notes)
            if (notification == fnt_PropertyChange && (!sender || from == sender))
                codes.push_back(param);
        return codes;
    }
    // The texts of all nodes of the tree, top down.
    QStringList NodeTexts() const
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(Tree); *it; ++it)
            texts.append((*it)->text(0));
        return texts;
    }

    // The node that shows the object; none when the tree shows none.
    QTreeWidgetItem* NodeOf(const TW_Borlex* object) const
    {
        for (QTreeWidgetItemIterator it(Tree); *it; ++it)
            if (TBorlexFrameHandler::GetNodeBorlexClass(*it) == object)
                return *it;
        return nullptr;
    }
    // Opens the object's node as a user does (its parents expanded, the node clicked) and answers
    // the first frame shown; none when the tree shows no node of the object.
    TW3PropertyFrame* OpenNode(const TW_Borlex* object)
    {
        Tree->expandAll();
        QTreeWidgetItem* node = NodeOf(object);
        if (!node)
            return nullptr;
        Tree->scrollToItem(node);
        Click(node);
        QApplication::processEvents();
        return Frame(0);
    }

    QWidget Window;
    TBorlexTreeView* Tree;
    TBorlexPanel* Panel;
    TBorlexScrollBox* Box;
    TBorlexFrameHandler Handler;
    std::vector<std::tuple<uint16_t, uint16_t, TW_Borlex*>> Notes;
};
