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
    // The query names and the quick-view selector names, sorted, of the layout layoutName of the
    // layout list that holds the graphic of context; empty without such a layout or for a name
    // that is not a plain name.
    virtual QStringList LayoutQueryNames(const TW_Borlex& /*context*/, const QString& /*layoutName*/)
    {
        return {};
    }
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
