#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <QStringList>

#include <cstdint>

class TWClass_WLObjectIDs;
class TWClass_WLQLSettings;
class TWClass_WLQueries;

enum class TPortalDataFormat : uint8_t
{
    gpdftm_csv = 0,
    gpdftm_json = 1,
};

// The target of a link that downloads the data of a portal layout, as CSV or JSON.
class TWClass_WLGetPortalData : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLGetPortalData)

    enum : uint8_t
    {
        PropLayoutName = 1,
        PropPortalDataFormat = 2,
        PropObjectIDs = 3,
        PropQueries = 4,
        PropQLSettings = 5,
    };

    void InitProperties() override;
    // "Download data".
    QString GetUserClassName() const override;

    QString LayoutName() const { return GetPVString(PropLayoutName); }
    void SetLayoutName(const QString& value) { SetPVString(PropLayoutName, value); }
    TPortalDataFormat PortalDataFormat() const
    {
        return static_cast<TPortalDataFormat>(GetPVByte(PropPortalDataFormat));
    }
    void SetPortalDataFormat(TPortalDataFormat value)
    {
        SetPVByte(PropPortalDataFormat, static_cast<uint8_t>(value));
    }
    TWClass_WLObjectIDs* ObjectIDs() const;
    TWClass_WLQueries* Queries() const;
    TWClass_WLQLSettings* QLSettings() const;

    // All object ids replaced by one per line of list, in list order.
    void SetObjectIDsFromList(const QStringList& list);
};
