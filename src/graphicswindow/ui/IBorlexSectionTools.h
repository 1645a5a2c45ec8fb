#pragma once

#include "graphics/documents/hooks/IBorlexSections.h"

#include <cstdint>
#include <functional>

class QPoint;
class QWidget;
class TW_Borlex;
class TWClass_Graphic;
class TWClass_SignOutLine;

// What the tool windows of cross sections and site plans need of the graphics window that owns
// them: the window they float over, and where their notices go ("Borlex-MWW" 36 and 38 with the
// tool the user switched to).
struct TSectionToolsHost
{
    QWidget* Owner = nullptr;
    std::function<void(int32_t code, int32_t detail)> Post;
};

// The tool windows of cross sections and site plans (the line tool, the objects tool of a
// section, the objects tool of a site plan), which the cross-section subsystem builds. The
// graphics window reaches them only here: they follow the node its property tree selects, hide
// with the panel's connection, and answer which node a tool switch selects. The quiet default has
// no windows.
class IBorlexSectionTools
{
public:
    IBorlexSectionTools() = default;
    virtual ~IBorlexSectionTools() = default;
    IBorlexSectionTools(const IBorlexSectionTools&) = delete;
    IBorlexSectionTools& operator=(const IBorlexSectionTools&) = delete;

    // The node selected in the property tree (none): a section's objects show its objects tool and
    // hide the line tool, its line of section the line tool and hide the objects tool, a site
    // plan's objects its tool; every other tool window hides. The windows are made once per host.
    virtual void FollowSelection(const TSectionToolsHost& /*host*/, TW_Borlex* /*selected*/) const {}
    // Every tool window of the host hides (the current sections keep where they stood).
    virtual void HideAll(const TSectionToolsHost& /*host*/) const {}
    // The node of the tool window's current section (code 36) or site plan (38) that a switch to
    // the tool selects (1 objects, 2 line or scenes of a plan, 3 parameters, 4 scenes); none.
    virtual TW_Borlex* ToolNode(const TSectionToolsHost& /*host*/, int32_t /*code*/, int32_t /*tool*/) const
    {
        return nullptr;
    }
    // The texts of the host's windows follow the language.
    virtual void LanguageChanged(const TSectionToolsHost& /*host*/) const {}
    // The windows of the host go before the host does.
    virtual void Release(const TSectionToolsHost& /*host*/) const {}
    // The question a finished cross section asks whether its objects stay linked to the database;
    // empty: no question, the section's choice stands.
    virtual TSectionFinishDialog FinishDialog() const { return {}; }
    // "Join layers": the fill of the area that joins the layers the graphic's layer-joining tool
    // picked, edited in the result fill, in a dialog centred on the screen point; true on OK. The
    // quiet default offers no choice, so nothing is joined.
    virtual bool JoinLayersDialog(TWClass_Graphic& /*graphic*/, TWClass_SignOutLine& /*result*/,
                                  const QPoint& /*center*/) const
    {
        return false;
    }
    // The settings of the layer-joining tool in a dialog centred on the screen point; true on OK.
    virtual bool SectionToolConfigDialog(const QPoint& /*center*/) const { return false; }

    static const IBorlexSectionTools& Current();
    // Makes the hook current (none: the quiet default) and returns the one it replaces.
    static const IBorlexSectionTools* Install(const IBorlexSectionTools* hook);
};
