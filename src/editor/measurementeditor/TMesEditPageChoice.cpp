/*
 * Chooses the editor's pages by putting the configured order in front of the possible data types
 * and filtering the joined list in one pass. A type named in both parts keeps its first place, so
 * the configured order wins and the remaining types follow in their own order. MustConfirmLoad is
 * independent of this and only compares counts.
 */
#include "editor/measurementeditor/TMesEditPageChoice.h"

#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"

namespace TMesEditPageChoiceDetail {

// Returns the first match in the description's order, or nullptr when there is none, which the
// caller treats as no page.
const TWClass_MeasurementDataType* RootDataTypeIgnoringCase(const TWClass_MeasurementDescription& description,
                                                            const QString& descriptor)
{
    const TWClass_MeasurementDataTypes* dataTypes = description.DataTypes();
    for (qsizetype i = 0; i < dataTypes->Count(); ++i) {
        const TWClass_MeasurementDataType* dataType = dataTypes->DataType(i);
        if (dataType && dataType->Descriptor().compare(descriptor, Qt::CaseInsensitive) == 0)
            return dataType;
    }
    return nullptr;
}

} // namespace TMesEditPageChoiceDetail

QStringList TMesEditPageChoice::PageDataTypes(const TWClass_MeasurementDescription& description,
                                              const QStringList& possible, const QString& orderEntry,
                                              bool measuringPointNode)
{
    QStringList ordered;
    for (const QString& part : orderEntry.split(u',')) {
        const QString descriptor = part.trimmed();
        if (!descriptor.isEmpty())
            ordered.append(descriptor);
    }
    // With the order "B,A" and the possible types A, B, C the list is B, A, A, B, C, and the pages
    // become B, A, C.
    ordered.append(possible);

    QStringList pages;
    for (const QString& descriptor : ordered) {
        // The order entry can only rearrange: a descriptor in it that is not possible is dropped.
        if (!possible.contains(descriptor, Qt::CaseInsensitive))
            continue;
        const TWClass_MeasurementDataType* dataType =
            TMesEditPageChoiceDetail::RootDataTypeIgnoringCase(description, descriptor);
        if (!dataType || dataType->Option_Hidden())
            continue;
        if (dataType->Option_BorlexClass() && !measuringPointNode)
            continue;
        if (!pages.contains(dataType->Descriptor(), Qt::CaseInsensitive))
            pages.append(dataType->Descriptor());
    }
    return pages;
}

bool TMesEditPageChoice::MustConfirmLoad(int measuringPoints, int queryMesEditCount, bool slowNetwork)
{
    // With a limit of 20, 20 points ask and 19 do not; on a slow network 6 points ask whatever the
    // limit.
    return (queryMesEditCount > 0 && measuringPoints >= queryMesEditCount) ||
           (slowNetwork && measuringPoints > 5);
}
