#pragma once

#include "schema/objecttypes/TBorlexMaskType.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ObjectEditorTestSupport {

// An input mask of a fixture table: one edit per field, one below the other.
struct TFixtureMask
{
    QString Descriptor;
    TBorlexMaskType Kind;
    QStringList Fields;
    QString Table;
};

// The input masks of a fixture object type, registered while the scope lives: the mask files lie
// in a copy of the system library's masks in the folder; the object type shows its general data
// through the general-data mask named (none when empty).
class TFixtureMasks
{
public:
    TFixtureMasks(const QString& folder, const QString& objectType, const QString& generalDataMask,
                  std::vector<TFixtureMask> masks);
    ~TFixtureMasks();
    TFixtureMasks(const TFixtureMasks&) = delete;
    TFixtureMasks& operator=(const TFixtureMasks&) = delete;

private:
    QString FObjectType;
    QString FGeneralDataMask;
    std::vector<TFixtureMask> FMasks;
    QString FPreviousFolder;
};

} // namespace ObjectEditorTestSupport
