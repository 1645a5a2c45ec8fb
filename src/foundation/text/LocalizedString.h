#pragma once

#include "foundation/model/TW_Variant.h"

#include <QHash>
#include <QString>

#include <cstdint>

// The text of a text number in the user's language; empty for 0 and for an unknown number.
QString LocalizedString(uint16_t resourceId);
// That text used as a format text; an empty text stays empty and is not formatted.
QString LocalizedStringFmt(uint16_t resourceId, const TWVariants& args);

// The texts of the user's language by number, filled when the text tables are loaded.
QHash<uint16_t, QString>& LocalizedStringTable();
