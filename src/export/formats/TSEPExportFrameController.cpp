#include "export/formats/TSEPExportFrameController.h"

#include "export/formats/TW_PublicationMethodExportSEP.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

namespace TSEPExportFrameControllerDetail {

constexpr uint16_t TextCatalogFile = 2219;
constexpr uint16_t TextPublicationCancelled = 2411;
constexpr uint16_t TextExportCompleted = 7321;

} // namespace TSEPExportFrameControllerDetail

QString TSEPExportFrameController::CatalogFilter()
{
    return LocalizedString(TSEPExportFrameControllerDetail::TextCatalogFile).section(u'|', 0, 0) +
           u"|*.KHY"_s;
}

bool TSEPExportFrameController::BeforeRun(const std::function<bool(QString& folder)>& chooseFolder,
                                          const std::function<bool(QString& fileName)>& chooseFile)
{
    FMethod.Cancel = false;
    QString target = FMethod.OutputDestination;
    const bool chosen = FMethod.ExportType() == texpst_SingleFiles ? chooseFolder && chooseFolder(target)
                                                                   : chooseFile && chooseFile(target);
    if (!chosen)
        return false;
    FMethod.OutputDestination = target;
    return true;
}

QString TSEPExportFrameController::AfterRunMessage() const
{
    using namespace TSEPExportFrameControllerDetail;
    return LocalizedString(FMethod.Cancel ? TextPublicationCancelled : TextExportCompleted);
}
