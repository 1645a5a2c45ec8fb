// What an element asks of the object frame around it and of its graphic: the frame's data,
// macro variables, the unit system and the exception list. Outside a frame or graphic every
// question gets its neutral answer.
#include "graphics/elements/base/TW_GraphicElementar.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/IBorlexGraphicGroup.h"
#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"

using namespace Qt::StringLiterals;

namespace TWGraphicElementarDataDetail {

constexpr uint16_t TextCurrent = 3134;

} // namespace TWGraphicElementarDataDetail

IBorlexObjectFrame* TWClass_GraphicElementar::GetObjectFrameInterface() const
{
    return ParentSupports<IBorlexObjectFrame>();
}

TWClass_MesdataInvidList* TWClass_GraphicElementar::DATA_GetMesData() const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_GetMesData() : nullptr;
}

QString TWClass_GraphicElementar::DATA_ProjectID() const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_ProjectID() : QString();
}

TPJO_Database* TWClass_GraphicElementar::DATA_PJODatabase() const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_PJODatabase() : nullptr;
}

TWClass_Database* TWClass_GraphicElementar::DATA_Database() const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_Database() : nullptr;
}

TWClass_LoadedBorlexObject* TWClass_GraphicElementar::DATA_FirstObject() const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_FirstObject() : nullptr;
}

QString TWClass_GraphicElementar::DATA_GetFirstINVID() const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_GetFirstINVID() : QString();
}

int32_t TWClass_GraphicElementar::DATA_ObjectCount() const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_ObjectCount() : 0;
}

QString TWClass_GraphicElementar::DATA_GetSelectedObjectINVID() const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_GetSelectedObjectINVID() : QString();
}

void TWClass_GraphicElementar::DATA_GetObjectInvidInfo(int32_t objectIndex, bool& isMesPoint,
                                                       QString& mesPointINVID, QString& invid) const
{
    isMesPoint = false;
    mesPointINVID.clear();
    invid.clear();
    if (const IBorlexObjectFrame* frame = GetObjectFrameInterface())
        frame->DATA_GetObjectInvidInfo(objectIndex, isMesPoint, mesPointINVID, invid);
}

void TWClass_GraphicElementar::DATA_GetObjectIDs(QStringList& list) const
{
    if (const IBorlexObjectFrame* frame = GetObjectFrameInterface())
        frame->DATA_GetObjectIDs(list);
}

QString TWClass_GraphicElementar::DATA_GetObjectName(int32_t objectIndex) const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_GetObjectName(objectIndex) : QString();
}

QString TWClass_GraphicElementar::DATA_GetMessPointNameHint(int32_t dataSourceType, int32_t objectIndex,
                                                            int32_t mesPointIndex) const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_GetMessPointNameHint(dataSourceType, objectIndex, mesPointIndex) : QString();
}

TWClass_LoadedBorlexObject* TWClass_GraphicElementar::DATA_GetObject(int32_t objectIndex) const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_GetObject(objectIndex) : nullptr;
}

TWClass_LoadedBorlexObject* TWClass_GraphicElementar::DATA_TryLoadLocation(const QString& projectID,
                                                                           int32_t locationID)
{
    IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_TryLoadLocation(projectID, locationID) : nullptr;
}

TWClass_LoadedBorlexObject* TWClass_GraphicElementar::DATA_GetDBBorlexObject() const
{
    // Only an element with a project database has a database object.
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame && DATA_PJODatabase() ? frame->DATA_GetDBBorlexObject() : nullptr;
}

void TWClass_GraphicElementar::DATA_AddQueryDataSources(QStringList& list) const
{
    if (const IBorlexObjectFrame* frame = GetObjectFrameInterface())
        frame->DATA_AddQueryDataSources(list);
}

TWClass_WQSingleQuery* TWClass_GraphicElementar::DATA_GetSourceQuery(const QString& sourceName) const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_GetSourceQuery(sourceName) : nullptr;
}

QString TWClass_GraphicElementar::DATA_GetFrameObjectNameHint(int32_t objectIndex) const
{
    QString label = LocalizedString(TWGraphicElementarDataDetail::TextCurrent);
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    return label + u": "_s + DATA_GetObjectName(objectIndex);
}

// --- Information ----------------------------------------------------------------------------------

QString TWClass_GraphicElementar::INFO_UnitSystem() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic ? graphic->UnitSystemName() : QString();
}

void TWClass_GraphicElementar::INFO_AddGraphicException(const std::exception& error) const
{
    IBorlexGraphic* graphic = GetGraphicInterface();
    if (!graphic)
        return;
    QStringList lines;
    GetErrorMessages(error, lines);
    graphic->AddGraphicExceptions(lines);
}

QString TWClass_GraphicElementar::INFO_GetUIGraphicParamName(const QString& graphicParam) const
{
    // The display names come from the frame's measurement description; without one the
    // parameter stands in brackets.
    if (graphicParam.isEmpty())
        return QString();
    return u'[' + graphicParam + u']';
}

const TW_MetaClass& TWClass_GraphicElementar::GetPositionFrameClass() const
{
    return TWFrame_BasicRectPos::StaticClass();
}

void TWClass_GraphicElementar::INFO_AppendMacroParameters(TLTO_CalculatedLocTypeVars& calcVars)
{
    if (IBorlexGraphicGroup* group = GetGraphicGroupInterface())
        group->AddCalculatedVars(calcVars);
    if (IBorlexGraphic* graphic = GetGraphicInterface())
        graphic->AddCalculatedVars(calcVars);
}

void TWClass_GraphicElementar::INFO_GetMesProgramFieldNames(const QString& /*dataType*/,
                                                            const QString& /*mesProgram*/,
                                                            bool /*numberFieldsOnly*/,
                                                            QStringList& strings) const
{
    // The field names come from the measurement description of the frame's data.
    strings.clear();
}

bool TWClass_GraphicElementar::PORTAL_GetGraphicPageInfo(TPageInformation& pageInformation) const
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (!page)
        return false;
    pageInformation = page->PageInformation;
    return true;
}

// --- Links ------------------------------------------------------------------------------------------

QString TWClass_GraphicElementar::Link_CompareName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return QString();
    if (basic->Ident() == WLOT_SObjectFrame || basic->Ident() == WLOT_MObjectFrame)
        return u"%ObjectFrameLegend"_s;
    return basic->ElementName();
}

void TWClass_GraphicElementar::Link_RefreshDependingElements()
{
    // Elements that depend on others (legends, curves) live in groups; the element links
    // recalculate them. Outside a group there is nothing to refresh.
}
