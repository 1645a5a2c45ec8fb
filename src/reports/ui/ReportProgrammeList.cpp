/*
 * Fills a combo box with the measurement programmes of a data type and reads the chosen one back.
 * The first entry stands for no programme, so entries sit one place after the sorted names, and
 * both functions rely on that.
 */
#include "reports/ui/ReportProgrammeList.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexComboBox.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesPrograms.h"

namespace ReportProgrammeListDetail {

constexpr uint16_t TextAllParameters = 6367;

} // namespace ReportProgrammeListDetail

void FillProgrammeList(TBorlexComboBox* list, const QString& dataType, const QString& programme)
{
    using namespace ReportProgrammeListDetail;
    list->clear();
    QStringList names;
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    // An empty or unknown data type, or no system description, leaves names empty, and the list
    // then holds just its first entry.
    if (const TWClass_MeasurementDataType* type =
            description && !dataType.isEmpty() ? description->DATATYPE_COMPLEX_FindDataType(dataType) : nullptr;
        type && type->MesPrograms()) {
        TBorlexStringList found;
        type->MesPrograms()->GetNames(found);
        names = found.ToQStringList();
    }
    names.sort(Qt::CaseInsensitive);
    list->addItem(u'<' + LocalizedString(TextAllParameters) + u'>');
    list->addItems(names);
    const qsizetype index = names.indexOf(programme);
    // With names A, B, C, programme B has index 1 and selects entry 2. An empty programme selects
    // entry 0, an absent one -1. The search respects case, although the sort does not.
    list->setCurrentIndex(programme.isEmpty() ? 0 : index < 0 ? -1 : int(index) + 1);
}

QString ProgrammeOfEntry(const TBorlexComboBox* list, int index)
{
    // The -1 of an absent programme also gives an empty string, just like entry 0.
    return index <= 0 ? QString() : list->itemText(index);
}
