#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TLTO_CalculatedLocTypeVars;
class TW_Borlex;

// What the link classes need to know of the layouts and quick-view classes they lead to; these
// live in the graphics above. The graphics install the service at start-up.
class IBorlexPortalLinkTargets
{
public:
    virtual ~IBorlexPortalLinkTargets() = default;

    // The report names, sorted, of the layout list listName (".WLL", else ".WLC") in the folder
    // of the graphic document that holds context; empty for a missing file or a list without
    // reports. A file that cannot be loaded raises the loader's error.
    virtual QStringList LayoutListReportNames(const TW_Borlex& /*context*/, const QString& /*listName*/)
    {
        return {};
    }
    // The destination layout layoutName of a link in the graphic of context is a layout of the
    // layout list that holds that graphic, else the file layoutName + ".WLO" beside the graphic's
    // file. Its frame query names, sorted; empty without such a layout, for a name that is not a
    // plain name, or for a file that does not read.
    virtual QStringList LayoutQueryNames(const TW_Borlex& /*context*/, const QString& /*layoutName*/)
    {
        return {};
    }
    // The quick-view classes that destination layout offers, as selection-list lines: the class's
    // image, a tab, its user name, " [", its class number and "]"; sorted by that caption. Empty
    // as above.
    virtual QStringList LayoutQVCNames(const TW_Borlex& /*context*/, const QString& /*layoutName*/)
    {
        return {};
    }
    // The quick-view configuration class of the number: its user name, image and the captions of
    // its portal parameters (parameterCount -1: it declares none). False for a number that is no
    // such class.
    virtual bool QuickViewClassInfo(uint16_t /*classNumber*/, QString& /*userName*/, int32_t& /*imageIndex*/,
                                    int32_t& /*parameterCount*/, QStringList& /*parameters*/)
    {
        return false;
    }

    // The calculation macros of the group and graphic of the element that holds context.
    virtual void AppendMacroParameters(const TW_Borlex& /*context*/, TLTO_CalculatedLocTypeVars& /*calcVars*/)
    {
    }

    static IBorlexPortalLinkTargets& Current();
    // Returns the service replaced; none restores the quiet one.
    static IBorlexPortalLinkTargets* Install(IBorlexPortalLinkTargets* hook);
};
