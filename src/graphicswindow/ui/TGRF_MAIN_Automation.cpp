// The graphics window's answers to automation clients and to the document archive.
#include "graphicswindow/ui/TGRF_MAIN.h"

#include "documents/TW_DocumentItem.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/portal/TPortalPrintFile.h"
#include "graphicswindow/hooks/IBorlexArchiveDocuments.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"

#include <QDate>
#include <QWidget>
#include <QDateTime>
#include <QTime>

#include <optional>

using namespace Qt::StringLiterals;

namespace TGRFMainAutomationDetail {

// "The graphics window shows no document for the automation request."
constexpr uint16_t TextNoDocument = 10947;
// "The graphics window does not know the automation request "%s"."
constexpr uint16_t TextUnknownRequest = 10948;

// These names and the keys read below form the text protocol with the clients. Renaming one makes
// requests that still use the old name count as unknown or lose their options.
const QString MethodSection = u"Method"_s;
const QString ZoomCrossSection = u"ZoomCrossSection"_s;
const QString PrintOptions = u"PrintOptions"_s;

// The archive keeps its dates as day numbers; an unreadable one counts as now.
QDateTime DateTimeOfDayNumber(double dayNumber)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    if (!Ext_DecodeDateTime(dayNumber, year, month, day, hour, minute, second, msec))
        return QDateTime::currentDateTime();
    // No time zone is given, so the result is local time, just like the currentDateTime() fallback
    // above.
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec));
}

// The result is false in every case, so a caller can set the message and leave in one return
// statement. A null message is accepted for callers that do not want the text.
bool Refuse(QString* message, const QString& text)
{
    if (message)
        *message = text;
    return false;
}

} // namespace TGRFMainAutomationDetail

using namespace TGRFMainAutomationDetail;

// --- Archive ----------------------------------------------------------------------------------------

bool TGRF_MAIN::ADCCanAddGrafik(const QString& databaseName, TADCAddGraphic& grafikData)
{
    // The reset comes first so that a reused structure carries nothing over from an earlier call.
    // AddType is filled in before the tests, so the caller can read it even when the answer is
    // false.
    grafikData = TADCAddGraphic{};
    const TGRFADCAddType type = ADCGetGRFDocType();
    grafikData.AddType = type;
    if (type == grfad_unknown || type == grfad_AssistentRunning)
        return false;
    // The two layout types ask the archive for WLO, every other type that got this far for WGF.
    const bool layout = type == grfad_layout || type == grfad_dblayout;
    if (!IBorlexArchiveDocuments::Current().CanAddDocumentType(databaseName, layout ? u"WLO"_s : u"WGF"_s))
        return false;
    // The source stays empty unless the active page came from the archive. ADCObject is only
    // touched after IsADCPage() has said yes.
    std::optional<TADCGraphicSource> source;
    if (const TGRF_Page* page = GetActGRFPage(); page && page->IsADCPage())
        source = TADCGraphicSource{DateTimeOfDayNumber(page->ADCObject->ADC_DATETIME()),
                                   page->ADCObject->StoredInDB()};
    ActSurface()->Model().GetAddADCGrafData(grafikData, source);
    // GraphicData is the only sign of success looked at here: if the model left it null, there is
    // nothing to add.
    return grafikData.GraphicData != nullptr;
}

// --- Automation -------------------------------------------------------------------------------------

bool TGRF_MAIN::COM_OpenGraphicFile(const QString& params, QString* message)
{
    // The request is INI text held in memory. A Name of " zoomcrosssection " in the Method section
    // is accepted, because the value is trimmed and compared without regard to case; a missing
    // Name becomes an empty string and is refused.
    TExtMemIniFile ini;
    ini.SetStringsFromString(params);
    const QString name = ini.ReadString(MethodSection, u"Name"_s, QString()).trimmed();
    if (name.compare(ZoomCrossSection, Qt::CaseInsensitive) != 0)
        return Refuse(message, LocalizedStringFmt(TextUnknownRequest, {name}));
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    if (!graphic)
        return Refuse(message, LocalizedString(TextNoDocument));
    TWClass_GraphicElementar* frame = nullptr;
    // There are three outcomes: a frame to zoom to, a null frame, and an EBorlexError. The error's
    // own text goes to the client and skips the redraw; a null frame is refused only after the
    // redraw and the control updates below.
    try {
        frame = graphic->COM_OpenGraphicFile(ini);
    } catch (const EBorlexError& error) {
        return Refuse(message, error.Message());
    }
    if (frame)
        surface->Model().ZoomToElement(*frame);
    else
        surface->Model().FullScreenRedraw();
    SetControlStatus();
    SetControlText();
    if (!frame)
        return Refuse(message, LocalizedString(TextNoDocument));
    // A text left in the client's string from an earlier refusal must not look like the answer to
    // this request.
    if (message)
        message->clear();
    return true;
}

bool TGRF_MAIN::Print_COMPrint(const QString& comParam, QString* message)
{
    // The target, the quick view state and the file name are all checked before printing starts,
    // so a refused request prints nothing.
    TWGPaintForm* surface = ActSurface();
    if (!surface || !surface->Model().Graphic())
        return Refuse(message, LocalizedString(TextNoDocument));
    // The quick view prints the shown layout for its objects, never the thumbnails.
    const bool quickView = IsQuickViewMode();
    if (quickView) {
        // The quick view needs a current layout, at least one object, and the thumbnail border
        // absent or hidden. If one of these fails, the client gets the same answer as for a
        // missing document.
        const TWClass_QVLayouts* tree = QVLayoutsRoot();
        const TWClass_WQResult* objects = tree ? tree->WOMObjects() : nullptr;
        if ((QVThumbsBorder() && !QVThumbsBorder()->isHidden()) || !CurrentQVLayout() || !objects ||
            !objects->Objects() || objects->Objects()->Count() == 0)
            return Refuse(message, LocalizedString(TextNoDocument));
    }
    TExtMemIniFile ini;
    ini.SetStringsFromString(comParam);
    // Only the word True, in upper or lower case, asks for the dialog. A missing key, "1" or "Yes"
    // prints without it.
    const bool showDialog =
        ini.ReadString(PrintOptions, u"ShowPrintDialog"_s, QString()).compare(u"True"_s, Qt::CaseInsensitive) == 0;
    const QString device = ini.ReadString(PrintOptions, u"PrintDevice"_s, QString());
    QString fileName = ini.ReadString(PrintOptions, u"PrintFileName"_s, QString());
    // The client's file is checked as the print-file request checks it: a PDF inside the portal's
    // folders, never a path that leads elsewhere.
    if (!fileName.trimmed().isEmpty()) {
        // The name returned by the check replaces the client's text and is the one handed to
        // printing.
        try {
            fileName = CheckedPrintFileName(fileName);
        } catch (const EBorlexError& error) {
            return Refuse(message, error.Message());
        }
    }
    if (quickView)
        QuickView_ExecutePrint(showDialog, device, fileName);
    else
        surface->Model().ExecutePrint(showDialog, device, fileName);
    if (message)
        message->clear();
    return true;
}

void TGRF_MAIN::AssignStartParams(TW_Borlex* params)
{
    // The cast gives null both for a null pointer and for a parameter of another type, so both are
    // ignored quietly, as is blank text.
    const auto* text = dynamic_cast<const TWClass_String*>(params);
    if (!text || text->GetStringValue().trimmed().isEmpty())
        return;
    TExtMemIniFile ini;
    ini.SetStringsFromString(text->GetStringValue());
    // A new window has no document yet: a cut-out request finds nothing to frame then.
    if (ini.ReadString(MethodSection, u"Name"_s, QString()).trimmed().compare(ZoomCrossSection,
                                                                              Qt::CaseInsensitive) == 0 &&
        ActSurface() && ActSurface()->Model().Graphic())
        COM_OpenGraphicFile(text->GetStringValue());
}
