#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <QStringList>

#include <cstdint>

class TWClass_WLObjectIDs;
class TWClass_WLQLSettings;
class TWClass_WLQueries;

enum class TPortalPageOption : uint8_t
{
    ppo_CreateHTMLPage = 0,
    ppo_CreateImageOnly = 1,
    ppo_CreatePDF = 2,
};

// The target of a link to a layout of the portal: the layout with the objects, queries and
// quick-layout settings it is shown for, as a page, its picture alone or a PDF.
class TWClass_WLGetPortalPage : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLGetPortalPage)

    enum : uint8_t
    {
        PropLayoutName = 1,
        PropObjectIDs = 2,
        PropQueries = 3,
        PropQLSettings = 4,
        PropPortalPageOption = 5,
    };

    void InitProperties() override;
    // "Go to portal page".
    QString GetUserClassName() const override;
    // The object ids only outside a time-line axis (which hands over its own objects).
    void TreeViewUI_CreateChildNodes() override;

    QString LayoutName() const { return GetPVString(PropLayoutName); }
    void SetLayoutName(const QString& value) { SetPVString(PropLayoutName, value); }
    TPortalPageOption PortalPageOption() const
    {
        return static_cast<TPortalPageOption>(GetPVByte(PropPortalPageOption));
    }
    void SetPortalPageOption(TPortalPageOption value)
    {
        SetPVByte(PropPortalPageOption, static_cast<uint8_t>(value));
    }
    TWClass_WLObjectIDs* ObjectIDs() const;
    TWClass_WLQueries* Queries() const;
    TWClass_WLQLSettings* QLSettings() const;

    // All object ids replaced by one per line of list, in list order.
    void SetObjectIDsFromList(const QStringList& list);
};
