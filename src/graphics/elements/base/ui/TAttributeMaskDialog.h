#pragma once

#include "graphics/elements/base/IBorlexAttributeMaskDialog.h"

// The attribute record of a line or polyline edited in the record-mask dialog of the editor: the
// mask named after the attribute table, the dialog captioned as asked. Cancelled, the record is as
// it was before, whatever was typed.
class TAttributeMaskDialog final : public IBorlexAttributeMaskDialog
{
public:
    bool EditRecord(const QString& caption, const QString& tableName, TWClass_TableStructure& structure,
                    TWClass_Record& record) const override;

    // The program's dialog, installed at start-up and removed at the end.
    static void Install();
    static void Remove();
};
