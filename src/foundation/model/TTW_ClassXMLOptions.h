#pragma once

#include <QFlags>

#include <cstdint>

// What a class-XML document carries beyond the content itself.
enum class TTW_ClassXMLOption : uint8_t
{
    // Every object element names its identifier for object paths (attributes
    // "BorlexObjectIdentifier" and "CaseSensitiveIdentifier"); readers ignore them.
    twxmlco_AddObjectPathInfo = 1u << 0,
};
Q_DECLARE_FLAGS(TTW_ClassXMLOptions, TTW_ClassXMLOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTW_ClassXMLOptions)
