#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// One jump of the back and forward history of a graphics window.
class TGO_LinkJumpItem
{
public:
    TWLinkType LinkType = glinkt_None;
    QString URL;
    QStringList RequestParams;
    QString Hint;
    // 0: none.
    int32_t ClientJumpPageNumber = 0;
};
