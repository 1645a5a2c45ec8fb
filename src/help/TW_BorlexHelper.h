#pragma once

#include "foundation/util/TW_SystemUtils.h"

#include <cstdint>

class QImage;

// The program's online help as the rest of the program reaches it: the help system object and
// the help window, which the program's windows install through IBorlexHelpWindow. Without a local
// help folder ([Help] "LocalRTF"), or while no help window is installed, a request shows the
// notice that the help is not installed.

class TW_BorlexHelper;

// The help system object (topic tree, history, language package) from InitHelpHelper to
// DoneHelpHelper; none outside.
TW_BorlexHelper* GlobalHelpHelper();
// Creates the help system object and installs the help behind ShowHelpTopic (called once when the
// main window is made).
void InitHelpHelper();
// Restores the quiet behaviour that was installed before InitHelpHelper.
void DoneHelpHelper();
// Whether a local help folder is set.
bool HelpInstalled();
// Opens the help window at the topic (for the general topic 56 the topic seen last, when there is
// one); without a local help folder or a help window, the information box saying that the help is
// not installed.
void ShowHelpWindow(int32_t helpClassId);
// Shows or hides the help window; the same information box where there is none.
void ToggleHelpWindow();

class TW_BorlexHelp;

// The help window (one at most). The quiet default has none: it answers false.
class IBorlexHelpWindow
{
public:
    virtual ~IBorlexHelpWindow() = default;
    // Opens the window at the topic (or brings it forward there); false when there is none.
    virtual bool ShowTopic(int32_t /*helpClassId*/) { return false; }
    // Shows or hides the window; false when there is none.
    virtual bool Toggle() { return false; }

    static IBorlexHelpWindow& Current();
    // Returns the one it replaces; nullptr restores the quiet default.
    static IBorlexHelpWindow* Install(IBorlexHelpWindow* window);
};

// The picture of a topic's illustrating window (its class in its mode, or one panel of it). The
// quiet default has none: a null image.
class IBorlexHelpPictures
{
public:
    virtual ~IBorlexHelpPictures() = default;
    virtual QImage GetControlClassImage(const TW_BorlexHelp& topic);

    static IBorlexHelpPictures& Current();
    static IBorlexHelpPictures* Install(IBorlexHelpPictures* pictures);
};
