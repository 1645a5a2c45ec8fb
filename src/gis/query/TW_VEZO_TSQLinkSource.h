#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

// A source that takes the results of another operation of the same process, named by its user
// class name.
class TWClass_VEZO_TSQLinkSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TSQLinkSource)

    enum : uint8_t
    {
        PropLinkName = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return LinkName(); }
    int32_t ClassImageIndex() const override { return 112; }

    QString LinkName() const { return GetPVString(PropLinkName); }
    void SetLinkName(const QString& name) { SetPVString(PropLinkName, name); }
    // The user class names of the other operations of the enclosing operations; empty outside one.
    void GetPossibleLinkSources(QStringList& list) const;
};
