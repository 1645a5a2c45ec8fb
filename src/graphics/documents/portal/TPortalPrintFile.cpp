#include "graphics/documents/portal/TPortalPrintFile.h"

#include "database/model/ObjectINVID.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/portal/TPortalPaths.h"
#include "graphics/documents/portal/TPortalResult.h"
#include "graphics/elements/groups/TW_GraphicPage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace TPortalPrintFileDetail {

// "Invalid parameter '%s' for the COM function '%s'."
constexpr uint16_t TextInvalidParameter = 5163;
// "The file %s could not be created."
constexpr uint16_t TextFileNotCreated = 1709;
// "The print file %s is refused: a path with ".." is not accepted."
constexpr uint16_t TextParentStep = 10949;
// "The print file %s is refused: only PDF files (.pdf) are written."
constexpr uint16_t TextNotPdf = 10950;
// "The print-file request names no layout."
constexpr uint16_t TextNoLayout = 10951;
constexpr int32_t CodeLayoutNotLoaded = 4;
constexpr int32_t CodeFileNotWritten = 8;

const QString Params = u"Params"_s;
const QString Objects = u"Objects"_s;

[[noreturn]] void Refuse(uint16_t textNumber, const QString& name, int32_t errorCode)
{
    AutomationState().AutomationErrorValue = errorCode;
    throw EBorlexError::CreateResFmt(textNumber, {name});
}

int32_t PageCount(const TWClass_Graphic& layout)
{
    const TWClass_GraphicPage* page = layout.Page();
    return page ? std::max(page->PageInformation.PageCount, 1) : 1;
}

} // namespace TPortalPrintFileDetail

QString CheckedPrintFileName(const QString& name)
{
    using namespace TPortalPrintFileDetail;
    const QStringList steps = name.split(QRegularExpression(u"[/\\\\]"_s));
    if (std::any_of(steps.begin(), steps.end(),
                    [](const QString& step) { return step.trimmed() == u".."_s; }))
        Refuse(TextParentStep, name, CodeFileNotWritten);
    if (QFileInfo(name.trimmed()).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) != 0)
        Refuse(TextNotPdf, name, CodeFileNotWritten);
    return TPortalPaths::ConfinedResult(name);
}

void ProducePrintFile(const QString& request, TPortalResult& result)
{
    using namespace TPortalPrintFileDetail;
    result = TPortalResult{};
    AutomationState().AutomationErrorValue = 0;
    AutomationState().AutomationPageCount = 0;
    TExtMemIniFile ini;
    ini.SetStringsFromString(request);
    if (ini.ReadString(Params, u"EXECUTE"_s, QString())
            .trimmed()
            .compare(u"ProducePrintFile"_s, Qt::CaseInsensitive) != 0)
        throw EBorlexError::CreateResFmt(TextInvalidParameter, {request, u"ProduceData"_s});
    if (ini.ReadString(Params, u"LAYOUT"_s, QString()).trimmed().isEmpty()) {
        AutomationState().AutomationErrorValue = CodeLayoutNotLoaded;
        throw EBorlexError::CreateRes(TextNoLayout);
    }
    // OutFileName is the other name of the print file.
    QString printFile = ini.ReadString(Params, u"PrintFileName"_s, QString());
    if (printFile.trimmed().isEmpty())
        printFile = ini.ReadString(Params, u"OutFileName"_s, QString());
    const QString target = printFile.trimmed().isEmpty() ? QString() : CheckedPrintFileName(printFile);

    // A project and location number stand for the location object when the request names none.
    const QString projectId = ini.ReadString(Params, u"PROJECTID"_s, QString()).trimmed();
    const int32_t locationId = ini.ReadInteger(Params, u"LOCID"_s, -1);
    if (ini.ReadString(Objects, u"ObjectID1"_s, QString()).trimmed().isEmpty() && !projectId.isEmpty() &&
        locationId >= 0)
        ini.WriteString(Objects, u"ObjectID1"_s, INVID_LocationID(projectId, locationId, u"???000"_s));

    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->PORTAL_PrepareLayout(ini.GetText(), true, false);
    layout->SetGRLPagesC();
    const int32_t pages = PageCount(*layout);
    const auto [firstPage, lastPage] = PrintPageRange(ini.ReadInteger(Params, u"StartPageNumber"_s, 0),
                                                      ini.ReadInteger(Params, u"EndPageNumber"_s, 0), pages);
    const auto writePdf = [&](QIODevice& device) {
        TBorlexPdfJob job;
        job.SetCreator(u"Borlex-System"_s);
        job.SetOutputDevice(&device);
        layout->PrintGraphFile(job, QString(), firstPage, lastPage, 1);
    };
    if (target.isEmpty()) {
        QBuffer buffer(&result.Bytes);
        buffer.open(QIODevice::WriteOnly);
        writePdf(buffer);
    } else {
        std::unique_ptr<TSafeFileWriter> file;
        try {
            file = std::make_unique<TSafeFileWriter>(target);
        } catch (const EBorlexError&) {
            Refuse(TextFileNotCreated, printFile, CodeFileNotWritten);
        }
        try {
            writePdf(file->Device());
        } catch (...) {
            AutomationState().AutomationErrorValue = CodeFileNotWritten;
            throw;
        }
        try {
            file->Commit();
        } catch (const EBorlexError&) {
            Refuse(TextFileNotCreated, printFile, CodeFileNotWritten);
        }
        result.FileName = target;
    }
    AutomationState().AutomationPageCount = pages;
    AutomationState().AutomationErrorValue = 0;
}

std::pair<int32_t, int32_t> PrintPageRange(int32_t startPageNumber, int32_t endPageNumber, int32_t pageCount)
{
    if (startPageNumber <= 0)
        return {1, pageCount};
    const int32_t first = std::min(startPageNumber, pageCount);
    return {first, std::min(std::max(endPageNumber, first), pageCount)};
}
