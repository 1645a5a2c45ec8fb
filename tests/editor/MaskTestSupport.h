#pragma once

#include "schema/fields/TVAL_Types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class TWClass_Mask;
class TWClass_MaskItem_Edit;
class TWClass_MaskPage;
class TWClass_TableStructure;

namespace MaskTestSupport {

// A mask with the descriptor, name and size and one page.
std::unique_ptr<TWClass_Mask> NewMask(const QString& descriptor, int width = 400, int height = 300);
TWClass_MaskPage* FirstPage(const TWClass_Mask& mask);
TWClass_MaskItem_Edit* AddEdit(TWClass_MaskPage& page, const QString& fieldName, TVAL_VType type = VNoV);
// A structure of the table type whose fields are text fields, except those named in realFields.
std::unique_ptr<TWClass_TableStructure> NewStructure(uint16_t type, const QString& descriptor,
                                                     const QStringList& fields,
                                                     const QStringList& realFields = {});

} // namespace MaskTestSupport
