#pragma once

#include "graphics/documents/hooks/IBorlexPortalLayoutData.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The data connection of portal reports for tests, installed for the lifetime of the object: a
// layout with a multi-object frame takes the request's objects into it (and answers true when
// there were any); every connection is noted as "description:object ids".
class TW_FakePortalLayoutData : public IBorlexPortalLayoutData
{
public:
    TW_FakePortalLayoutData();
    ~TW_FakePortalLayoutData() override;

    bool DataToLayout(TWClass_Graphic& layout, const TGO_PortalData& data) const override;
    QStringList MFrameObjectIDs(const TWClass_Graphic& layout) const override;

    mutable QStringList Journal;

private:
    mutable QHash<const TWClass_Graphic*, QStringList> FFrameObjects;
    const IBorlexPortalLayoutData* FPrevious = nullptr;
};
