// What an element asks of the object frame around it and of its graphic: the frame's data,
// macro variables, the unit system and the exception list. Outside a frame or graphic every
// question gets its neutral answer.
#include "graphics/elements/base/TW_GraphicElementar.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/IBorlexGraphicDataServices.h"
#include "graphics/elements/base/IBorlexGraphicGroup.h"
#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "queries/objectqueries/sql/TW_WQFrameQuery.h"
#include "queries/objectqueries/sql/TW_WQQueryHelper.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;

namespace TWGraphicElementarDataDetail {

// Ids of two kinds: the Text constants are handed to LocalizedString or to calls that take a text
// id, while the Class constants are compared with the classes of an element's parents.
constexpr uint16_t TextCurrent = 3134;
constexpr uint16_t TextUnknownDatabase = 2354;
constexpr uint16_t ClassSObjectFrame = 137;
constexpr uint16_t ClassMObjectFrame = 321;
constexpr uint16_t ClassLayoutList = 202;
constexpr uint16_t TextSeriesParameter = 3598;
constexpr uint16_t TextParameterLong = 3712;
constexpr uint16_t TextParameterShort = 3713;
constexpr uint16_t TextUnit = 7090;
constexpr uint16_t TextNoFrameDatabase = 2954;
constexpr uint16_t TextNoDocumentTables = 2955;

// DOCUMENTS_PrepareADCObjects stores the result as LinkType of a document set before the set is
// read.
TADC_TreeEntryType ADCTreeEntryType(TGraphPictureADCLink linkType)
{
    switch (linkType) {
    case gpadcl_database:
        return AdcTet_Database;
    case gpadcl_project:
        return AdcTet_Project;
    case gpadcl_location:
        return AdcTet_Location;
    case gpadcl_invid:
        return AdcTet_InvId;
    }
    // Reached only by a link type outside the four cases, so a new link type needs its own case
    // here or its sets are marked unknown.
    return AdcTet_Unknown;
}

// The number after the first "=", 0 when it is none (or does not fit).
int32_t ADCIDOfSourceName(const QString& sourceName)
{
    // For "%ADC_ID=42" the sign is at index 7, so the text from index 8 on, "42", gives 42. Blanks
    // around the number are dropped. "%ADC_ID" without a sign gives 0, and so does "%ADC_ID=4x",
    // because the whole rest has to be a number.
    const qsizetype equals = sourceName.indexOf(u'=');
    if (equals < 0)
        return 0;
    bool ok = false;
    const int32_t id = sourceName.mid(equals + 1).trimmed().toInt(&ok);
    return ok ? id : 0;
}

} // namespace TWGraphicElementarDataDetail

// The DATA_ methods that forward to the frame all start here. The frame is looked up anew on each
// call and not kept, and the result is null outside a frame, so each caller tests it before use.
IBorlexObjectFrame* TWClass_GraphicElementar::GetObjectFrameInterface() const
{
    return ParentSupports<IBorlexObjectFrame>();
}

// The list belongs to the frame's side: DATA_LoadMessData fills this same list, and
// DATA_GetMeasurementDescription reads its description from it.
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

// Also acts as a switch: without a project database DATA_GetDBBorlexObject returns null, and
// DATA_GetObjectTypeDefinitions has nothing to fall back on.
TPJO_Database* TWClass_GraphicElementar::DATA_PJODatabase() const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_PJODatabase() : nullptr;
}

// A non-null result is not enough for running queries or reading documents. The methods that do so
// also test WDODatabase() before they go on.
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
    // The outputs are reset before the frame is sought, so without a frame the caller gets false
    // and two empty strings instead of whatever its variables held before.
    isMesPoint = false;
    mesPointINVID.clear();
    invid.clear();
    if (const IBorlexObjectFrame* frame = GetObjectFrameInterface())
        frame->DATA_GetObjectInvidInfo(objectIndex, isMesPoint, mesPointINVID, invid);
}

// The list is not cleared here. Without a frame it keeps the entries it came with, so a caller
// that wants only this frame's ids has to pass an empty list.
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

// The index goes to the frame unchecked. Null therefore has to be expected from each call, and the
// methods below test for it before they touch the object.
TWClass_LoadedBorlexObject* TWClass_GraphicElementar::DATA_GetObject(int32_t objectIndex) const
{
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame ? frame->DATA_GetObject(objectIndex) : nullptr;
}

// Unlike the other forwarding methods, this one is not const and asks the frame through a
// non-const pointer.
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

// As with DATA_GetObjectIDs, the list is handed on without being cleared and stays unchanged
// outside a frame.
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
    // Indexing the first character of an empty string is not allowed, so a text without content
    // has to skip the capitalisation.
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    // A localized text "current" and an object named "B12" give "Current: B12". Without a frame
    // the name is empty and the result ends after the colon and blank.
    return label + u": "_s + DATA_GetObjectName(objectIndex);
}

// Tests the parents by class id and not through the frame interface, because that interface does
// not tell the two kinds of frame apart here.
bool TWClass_GraphicElementar::INFO_IsPartOfSFrame() const
{
    return HasAsParent(TWGraphicElementarDataDetail::ClassSObjectFrame);
}

bool TWClass_GraphicElementar::INFO_IsPartOfMFrame() const
{
    return HasAsParent(TWGraphicElementarDataDetail::ClassMObjectFrame);
}

// DATA_LoadMessData passes this name to the data services, so they receive an empty name when
// there is no database.
QString TWClass_GraphicElementar::DATA_DatabaseName() const
{
    const TWClass_Database* database = DATA_Database();
    return database ? database->DatabaseName() : QString();
}

// Asks for all three answers of DATA_GetObjectInvidInfo and keeps only the point's id; the two
// other variables exist just to satisfy the call.
QString TWClass_GraphicElementar::DATA_GetMesPointINVID(int32_t objectIndex) const
{
    bool isMesPoint = false;
    QString mesPointINVID;
    QString invid;
    DATA_GetObjectInvidInfo(objectIndex, isMesPoint, mesPointINVID, invid);
    return mesPointINVID;
}

// The counterpart of DATA_GetMesPointINVID: it hands out the flag and the object's id and drops
// the point's id. Both outputs are reset by the call below, even without a frame.
void TWClass_GraphicElementar::DATA_GetMesPointState(int32_t objectIndex, bool& isMesPoint,
                                                     QString& invid) const
{
    QString mesPointINVID;
    DATA_GetObjectInvidInfo(objectIndex, isMesPoint, mesPointINVID, invid);
}

void TWClass_GraphicElementar::DATA_GetINVIDList(int32_t objectIndex, uint16_t invidType, bool invArtenExcl,
                                                 const QString& invArtenField, const QString& invArten,
                                                 QStringList& invidList) const
{
    // Cleared before the first return, so a missing object gives an empty list and never the ids
    // of an earlier call.
    invidList.clear();
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject(objectIndex);
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return;
    TBorlexStringList result;
    // The point's id is fetched with the same objectIndex as the object, so both describe the same
    // entry of the frame.
    object->INVID_PrepareINVIDs(invidType, DATA_GetMesPointINVID(objectIndex), result, QString(),
                                invArtenExcl, invArtenField, invArten);
    for (int i = 0; i < result.Count(); ++i)
        invidList.append(result[i]);
}

// Short form without a filter: the exclusion flag is set, and the filter field and its value are
// both empty.
void TWClass_GraphicElementar::DATA_GetINVIDList(int32_t objectIndex, uint16_t invidType,
                                                 QStringList& invidList) const
{
    DATA_GetINVIDList(objectIndex, invidType, true, QString(), QString(), invidList);
}

void TWClass_GraphicElementar::DATA_LoadMessData(const QStringList& invidList,
                                                 const QStringList& datTypList) const
{
    // The services write into the frame's list, which is why a const method can load data. Without
    // a frame or list there is no place for the data and nothing is requested.
    TWClass_MesdataInvidList* list = DATA_GetMesData();
    if (!list)
        return;
    // The database name and the unit system are looked up inside the try block as well, so an
    // error raised while finding them is listed in the same way as a failed load.
    try {
        IBorlexGraphicDataServices::Current().LoadMeasurementData(*list, DATA_DatabaseName(), invidList,
                                                                  datTypList, INFO_UnitSystem());
    } catch (const std::exception& error) {
        // The element draws without the data; the graphic lists why after drawing.
        INFO_AddGraphicException(error);
    }
}

void TWClass_GraphicElementar::DATA_LoadMessData(const QString& invid, const QStringList& datTypList) const
{
    DATA_LoadMessData(QStringList{invid}, datTypList);
}

TWClass_MeasurementDescription* TWClass_GraphicElementar::DATA_GetMeasurementDescription() const
{
    const TWClass_MesdataInvidList* list = DATA_GetMesData();
    return list ? list->MesDescription() : nullptr;
}

// The definitions of the loaded object win. Those of the project database are used when there is
// no object and also when the object has none of its own.
TWClass_ObjectTypeDefinitions* TWClass_GraphicElementar::DATA_GetObjectTypeDefinitions() const
{
    if (const TWClass_LoadedBorlexObject* loaded = DATA_GetObject())
        if (TWClass_ObjectTypeDefinitions* definitions = loaded->ObjectTypeDefinitions())
            return definitions;
    const TPJO_Database* database = DATA_PJODatabase();
    return database ? database->DatabaseOTD() : nullptr;
}

// The fallback does not depend on the index: if the frame has no object at objectIndex, the
// database object is returned. A caller must not conclude from a non-null result that the index
// exists.
TWClass_LoadedBorlexObject* TWClass_GraphicElementar::DATA_NeedObject(int32_t objectIndex) const
{
    TWClass_LoadedBorlexObject* object = DATA_GetObject(objectIndex);
    return object ? object : DATA_GetDBBorlexObject();
}

// The same fallback as DATA_NeedObject, but starting from the default object. The table lists
// below use it, so they can offer entries when only a database object is there.
TWClass_LoadedBorlexObject* TWClass_GraphicElementar::DATA_GetElementOrDBBorlexObject() const
{
    TWClass_LoadedBorlexObject* object = DATA_GetObject();
    return object ? object : DATA_GetDBBorlexObject();
}

// Gives 0 without an object, which a caller cannot tell from a true elevation of 0.
double TWClass_GraphicElementar::DATA_GetElevation() const
{
    const TWClass_LoadedBorlexObject* object = DATA_GetObject();
    return object ? object->Elevation() : 0;
}

// False means that no common elevation applies. Outside a frame of the M kind maxElevation is then
// left untouched, so callers should set it beforehand and read it only after true.
bool TWClass_GraphicElementar::DATA_MFrameUseElevation(double& maxElevation) const
{
    if (!INFO_IsPartOfMFrame())
        return false;
    const IBorlexObjectFrame* frame = GetObjectFrameInterface();
    return frame && frame->DATA_FrameElevation(maxElevation);
}

double TWClass_GraphicElementar::DATA_GetOverAllElevation() const
{
    double maxElevation = 0;
    // With a common elevation of 120.5 reported by the frame the result is 120.5, even if the
    // element's own object lies at 98. If the frame reports none, the result is 98.
    return DATA_MFrameUseElevation(maxElevation) ? maxElevation : DATA_GetElevation();
}

// Makes sure the project, or only its database when no project id is given, is available. It
// returns no result: failures go to the graphic's exception list, and a changed database name
// marks the graphic through SetGraphBad. The parameters are passed on by reference and may differ
// afterwards.
void TWClass_GraphicElementar::DATA_TryOpenDataConnection(TWClass_ProjectParams& projectParams) const
{
    try {
        TWClass_BorlexApplication* application = BorlexApplication();
        TWClass_Databases* databases = application ? application->Databases() : nullptr;
        // Thrown and not simply returned, so that the missing database list takes the same way
        // into the exception list as the other failures.
        if (!databases)
            throw EBorlexError::CreateResFmt(TWGraphicElementarDataDetail::TextUnknownDatabase,
                                             {projectParams.PrjDatabaseName()});
        if (!projectParams.PrjID().isEmpty()) {
            databases->ProjectNeeded(projectParams, prnop_AllowChooseDB);
            if (projectParams.DatabaseNameChanged)
                SetGraphBad();
        } else {
            // Has to come before DataBaseNeed: the check receives the parameters by reference, and
            // the name is read from them again afterwards, so a name replaced by the check is the
            // one that gets opened.
            if (databases->CheckChooseDatabaseName(projectParams))
                SetGraphBad();
            databases->DataBaseNeed(projectParams.PrjDatabaseName());
        }
    } catch (const std::exception& error) {
        // The remaining elements are still drawn; the graphic lists the failure afterwards.
        INFO_AddGraphicException(error);
    }
}

// The cast yields null both for missing attributes and for attributes of another class, and in
// either case nothing is cleared.
void TWClass_GraphicElementar::ATTRIBUTES_Clear()
{
    if (auto* attributes = dynamic_cast<TWClass_GraphicElementAttributes*>(Attributes()))
        attributes->Clear();
}

TW_Borlex* TWClass_GraphicElementar::ATTRIBUTES_GraphicAttributes() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic ? graphic->GraphicAttributes() : nullptr;
}

// Needs both the attribute object and the graphic's own flag; an existing object alone does not
// count as defined.
bool TWClass_GraphicElementar::ATTRIBUTES_Defined() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic && graphic->GraphicAttributes() && graphic->GraphicAttributesDefined();
}

// Keeps the stored attributes in step with the type the element currently reports. Calling it
// again with an unchanged type returns early and preserves the values.
void TWClass_GraphicElementar::ATTRIBUTES_CheckType()
{
    auto* attributes = dynamic_cast<TWClass_GraphicElementAttributes*>(Attributes());
    if (!attributes || attributes->AttributeType == ATTRIBUTES_GetType())
        return;
    // Values of the previous type must not be read as values of the new one, so they are cleared
    // first. The type is assigned after Clear so that it stands whatever Clear does to the field.
    attributes->Clear();
    attributes->AttributeType = ATTRIBUTES_GetType();
}

// A layout list among the parents takes precedence over the graphic's quick view list. The graphic
// is tested first, so without one the result is null even if such a parent exists.
TW_Borlex* TWClass_GraphicElementar::INFO_GetPictureLayoutList() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    if (!graphic)
        return nullptr;
    if (TW_Borlex* layoutList = GetParentClass(TWGraphicElementarDataDetail::ClassLayoutList))
        return layoutList;
    return graphic->QuickViewLayoutList();
}

QString TWClass_GraphicElementar::QView_ParseQVSelectors(const QString& translatedText, bool useRTFText)
{
    // Reset before anything else, so the flag never describes an earlier text. It stays false
    // without a graphic, and also if the parsing throws, because the member is set only after the
    // call has returned.
    HasSelectorContent = false;
    const IBorlexGraphic* graphic = GetGraphicInterface();
    if (!graphic)
        return translatedText;
    bool found = false;
    const QString result = graphic->ParseQVSelectors(translatedText, useRTFText, found);
    HasSelectorContent = found;
    return result;
}

TW_Borlex* TWClass_GraphicElementar::QView_FindSelectorInstance(const QString& selectorName) const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic ? graphic->FindSelectorInstance(selectorName) : nullptr;
}

QString TWClass_GraphicElementar::INFO_GetLTPDesc() const
{
    const TWClass_LoadedBorlexObject* object = DATA_GetObject();
    return object ? object->ObjectDescriptor() : QString();
}

// The placeholder appears in two cases: the frame has no object, or its entry holds no loaded
// object.
QString TWClass_GraphicElementar::GetLocationShortName() const
{
    const TWClass_LoadedBorlexObject* object = DATA_GetObject();
    TWClass_BorlexObject* location = object ? object->LoadedObject() : nullptr;
    return location ? location->GENDATA_GetShortName() : u"???"_s;
}

// Resolves a stored source name to the descriptor that is really used. The order matters: a
// version set by automation overrides the name, an empty name means automatic choice, a known
// table stands for itself, and only then is the name tried as a group.
QString TWClass_GraphicElementar::GetFinalLogDataSourceDesc(const QString& dataSourceName) const
{
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return QString();
    const QString automationVersion = GetGraphCOMSVVersionName();
    if (!automationVersion.isEmpty())
        return object->LAYERS_GetSVDescByVersionName(automationVersion);
    QString version;
    // An empty name first asks for a version with the flag set and falls back to the object's own
    // table search. The condition runs before either branch, so version is already filled when it
    // is returned.
    if (dataSourceName.isEmpty())
        return object->LAYERS_GetVersionByIntGruppe(QString(), true, version)
                   ? version
                   : object->LAYERS_AutoFindTable();
    // Tested before the group lookup, so a name that is both a table and a group is taken as the
    // table.
    const TWClass_ObjectTypeDefinitions* definitions = DATA_GetObjectTypeDefinitions();
    if (definitions && definitions->HasTableStructureByDescriptor(dataSourceName))
        return dataSourceName;
    if (object->LAYERS_GetVersionByIntGruppe(dataSourceName, false, version))
        return version;
    // A name that nothing resolves is returned unchanged. Callers therefore cannot read a
    // non-empty result as proof that the table exists.
    return dataSourceName;
}

QString TWClass_GraphicElementar::GetFinalLogDataTableDesc(const QString& dataSourceName) const
{
    const QString desc = GetFinalLogDataSourceDesc(dataSourceName);
    // Cuts at the first colon: "TAB:2" gives "TAB", and "TAB" stays as it is. A colon in front, as
    // in ":2", gives an empty table name.
    const qsizetype colon = desc.indexOf(u':');
    return colon < 0 ? desc : desc.left(colon);
}

namespace TWGraphicElementarDataDetail {

constexpr uint16_t TextAutomatic = 1038;
constexpr uint16_t TextNoLinkedObject = 3142;

// The entry whose bracketed descriptor is the name; -1 when none is.
qsizetype FindBracketed(const QStringList& items, const QString& name)
{
    // With the entries "(Automatic)" and "Layers [LAY]" the name "LAY" gives 1. The comparison is
    // case-sensitive, and of several equal descriptors the first one wins.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (Ext_LastBracketContent(items[i], u'[', u']') == name)
            return i;
    return -1;
}

// Starts both selection lists. The entry takes index 0, which stands for an empty stored name, so
// the other entries have to be appended behind it.
QStringList AutomaticFirst()
{
    return QStringList{u'(' + LocalizedString(TextAutomatic) + u')'};
}

} // namespace TWGraphicElementarDataDetail

void TWClass_GraphicElementar::SetLogDataTabName(TDataTableList& list, const QString& dataSourceName) const
{
    using namespace TWGraphicElementarDataDetail;
    list.Items = AutomaticFirst();
    const TWClass_LoadedBorlexObject* loaded = DATA_GetElementOrDBBorlexObject();
    if (const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr) {
        TBorlexStringList tables;
        object->LAYERS_AddTableNames(tables, false);
        QStringList names;
        for (int i = 0; i < tables.Count(); ++i)
            names.append(tables[i]);
        // Sorted in a list of their own before they are appended. Sorting list.Items itself could
        // move the automatic entry away from index 0.
        names.sort();
        list.Items.append(names);
    }
    if (dataSourceName.isEmpty()) {
        list.ItemIndex = 0;
        return;
    }
    list.ItemIndex = FindBracketed(list.Items, dataSourceName);
    if (list.ItemIndex < 0) {
        // A table the object does not have stays named as stored.
        list.Items.append(u'[' + dataSourceName + u']');
        // If three entries exist and the stored name "TX" matches none, "[TX]" is appended and
        // index 3 selected. The brackets give it the form FindBracketed looks for, so it can be
        // found again.
        list.ItemIndex = list.Items.size() - 1;
    }
}

// Gives the text to show for the current choice and expects a list filled by SetLogDataTabName. An
// explicit choice shows the selected entry; for the automatic one it works out which table would
// be taken and shows that table's entry.
QString TWClass_GraphicElementar::GetLogDataTabName(const TDataTableList& list,
                                                    const QString& dataSourceName) const
{
    using namespace TWGraphicElementarDataDetail;
    const TWClass_LoadedBorlexObject* loaded = DATA_GetElementOrDBBorlexObject();
    if (!loaded || !loaded->LoadedObject())
        return LocalizedString(TextNoLinkedObject);
    if (!dataSourceName.isEmpty())
        return list.Text();
    // One object descriptor has a fixed table, compared without regard to case. For the others the
    // empty name makes GetFinalLogDataSourceDesc do its automatic choice.
    const QString automatic = INFO_GetLTPDesc().compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0
                                  ? u"SV_VERST"_s
                                  : GetFinalLogDataSourceDesc(QString());
    const qsizetype found = FindBracketed(list.Items, automatic);
    // The resolved table may not be among the entries, and then the text is empty.
    return found < 0 ? QString() : list.Items[found];
}

// Works like SetLogDataTabName, but the stored value is the version's name in front of the
// brackets and not the descriptor inside them, so FindBracketed cannot be used.
void TWClass_GraphicElementar::SetWellDataTabName(TDataTableList& list, const QString& dataSourceName) const
{
    using namespace TWGraphicElementarDataDetail;
    list.Items = AutomaticFirst();
    const TWClass_LoadedBorlexObject* loaded = DATA_GetElementOrDBBorlexObject();
    if (const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr) {
        QStringList versions;
        object->WELL_AddVersionNames(versions);
        versions.sort();
        list.Items.append(versions);
    }
    if (dataSourceName.isEmpty()) {
        list.ItemIndex = 0;
        return;
    }
    // The version is stored by its name: the text before the last bracket ("name [id]").
    list.ItemIndex = -1;
    // Starts at 1 to leave out the automatic entry and stops at the first match. For "V1 [12]" the
    // bracket is at index 3, "V1 " loses its blank and matches the stored "V1". Taking the last
    // bracket keeps names that contain one: "A [x] [7]" is compared as "A [x]".
    for (qsizetype i = 1; i < list.Items.size() && list.ItemIndex < 0; ++i) {
        const qsizetype bracket = list.Items[i].lastIndexOf(u'[');
        if (bracket >= 0 && Ext_TrimRightBlanks(list.Items[i].left(bracket)) == dataSourceName)
            list.ItemIndex = i;
    }
    if (list.ItemIndex < 0) {
        // Added without brackets, since here the plain name is the stored value. It becomes the
        // last entry and is selected, so the stored choice stays visible.
        list.Items.append(dataSourceName);
        list.ItemIndex = list.Items.size() - 1;
    }
}

QString TWClass_GraphicElementar::GetSignLevelFieldNames(const QString& dataSource, uint8_t level) const
{
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // The field names are asked for by table, so the source is resolved first and the part from
    // the colon on is removed.
    return object ? object->LAYERS_GetSignLevelFieldNames(GetFinalLogDataTableDesc(dataSource), level)
                  : QString();
}

// The cache is the graphic's and not the element's, so elements of one graphic work on the same
// document sets. It is null outside a graphic, and the DOCUMENTS_ methods then leave their
// arguments alone.
TWClass_DocumentsOfObjects* TWClass_GraphicElementar::DOCUMENTS_GetADCObjectsCache() const
{
    IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic ? graphic->DocumentsCache() : nullptr;
}

void TWClass_GraphicElementar::DOCUMENTS_GetADCLinkInfo(TGraphPictureADCLink linkType,
                                                        const QString& basicINVID, const QString& mesINVID,
                                                        QString& prjID, QString& invid)
{
    // The project id is the first six characters of the object id: "ABC123000045" gives "ABC123".
    // A shorter id is taken whole. Only the database link replaces this value below.
    prjID = basicINVID.left(6);
    invid.clear();
    switch (linkType) {
    case gpadcl_database:
        prjID = u"DBDEF"_s;
        invid = u"DATABASE"_s;
        break;
    case gpadcl_project:
        invid = u"PROJECT"_s;
        break;
    case gpadcl_location:
        invid = basicINVID;
        break;
    case gpadcl_invid:
        // The measurement point's id is preferred; without a point the link falls back to the
        // object itself.
        invid = mesINVID.isEmpty() ? basicINVID : mesINVID;
        break;
    }
}

// First step for an element with documents: it finds the ids for the link, notes them in
// graphicADCs and has the set read into the cache. DOCUMENTS_PrepareADCList relies on those ids
// and must run afterwards. False means that no documents can be had, while a failed read is
// thrown.
bool TWClass_GraphicElementar::DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink linkType,
                                                           const QString& basicINVID,
                                                           TADCGraphicADCs& graphicADCs) const
{
    using namespace TWGraphicElementarDataDetail;
    TWClass_DocumentsOfObjects* cache = DOCUMENTS_GetADCObjectsCache();
    if (!cache)
        return false;
    // Each reason is set before the test it belongs to, so a return of false leaves the matching
    // text behind. Only the missing cache above returns without setting one.
    graphicADCs.ActProblem = LocalizedString(TextNoFrameDatabase);
    TWClass_Database* database = DATA_Database();
    if (!database || !database->WDODatabase())
        return false;
    graphicADCs.ActProblem = LocalizedString(TextNoDocumentTables);
    if (!database->WDODatabase()->HasADCTabs)
        return false;
    QString prjID;
    QString invid;
    DOCUMENTS_GetADCLinkInfo(linkType, basicINVID, DATA_GetMesPointINVID(), prjID, invid);
    // DOCUMENTS_PrepareADCList finds the set in the cache by exactly this pair.
    graphicADCs.ADCObjectsPRJID = prjID;
    graphicADCs.ADCObjectsINVID = invid;
    // The database is read only when the cache hands out a set here. With null the method still
    // returns true and reads nothing.
    if (TWClass_DocumentsOfObject* set = cache->AddDistinctADCObjects(prjID, invid)) {
        set->LinkType = ADCTreeEntryType(linkType);
        try {
            database->DOCUMENTS_ReadDocumentsOfObject(*set);
        } catch (...) {
            // A set that could not be read is not kept: the next drawing tries again.
            cache->FreeI(set);
            // Passed on after the set is removed, so the caller learns of the failure and the
            // cache holds no half-read set.
            throw;
        }
    }
    return true;
}

// Picks the documents for one source name from the set that DOCUMENTS_PrepareADCObjects cached.
// Three forms are understood: a folder path, an id with the "%ADC_ID" prefix in any case, and
// otherwise a document name. Without a cached set nothing is added.
void TWClass_GraphicElementar::DOCUMENTS_PrepareADCList(const QString& adcSourceName,
                                                        TADCGraphicADCs& graphicADCs) const
{
    using namespace TWGraphicElementarDataDetail;
    const TWClass_DocumentsOfObjects* cache = DOCUMENTS_GetADCObjectsCache();
    const TWClass_DocumentsOfObject* set =
        cache ? cache->FindADCObjects(graphicADCs.ADCObjectsPRJID, graphicADCs.ADCObjectsINVID) : nullptr;
    if (!set)
        return;
    // ADCList is dereferenced without a test, so it has to be set before this method is called.
    TWClass_DocumentItems& list = *graphicADCs.ADCList;
    // The literal stands for two backslashes, the start of a network path.
    if (adcSourceName.startsWith(u"\\\\"_s)) {
        set->DocumentStructure()->GetFolderDocuments(adcSourceName, &list, false);
    } else if (adcSourceName.toUpper().startsWith(u"%ADC_ID"_s)) {
        const int32_t id = ADCIDOfSourceName(adcSourceName);
        // A prefix without a usable number ends here, so 0 is neither searched for nor noted as a
        // foreign id.
        if (id == 0)
            return;
        if (const TWClass_DocumentItem* item = set->FindADCObjectByID(id))
            list.AddClassCopyToCollection(item);
        else
            graphicADCs.ForeignADCIDs.append(QString::number(id));
    } else if (const TWClass_DocumentItem* item = set->FindFirstDokumentByName(adcSourceName)) {
        list.AddClassCopyToCollection(item);
    }
}

void TWClass_GraphicElementar::DOCUMENTS_CacheADCDATA(const TWClass_DocumentItem& adcObject) const
{
    if (TWClass_DocumentsOfObjects* cache = DOCUMENTS_GetADCObjectsCache())
        cache->CacheADCData(adcObject);
}

// The reverse of DOCUMENTS_CacheADCDATA: the item is not const because the cache may complete it.
// Without a graphic it stays as it was.
void TWClass_GraphicElementar::DOCUMENTS_FindCachedADCDATA(TWClass_DocumentItem& adcObject) const
{
    if (const TWClass_DocumentsOfObjects* cache = DOCUMENTS_GetADCObjectsCache())
        cache->FindCachedADCDATA(adcObject);
}

// Null stands both for a missing database and for a failed query; only the failure leaves an entry
// in the graphic's exception list. Errors that are not an EBorlexError pass through to the caller,
// unlike in DATA_LoadMessData.
TLoadedSingleQueryResult* TWClass_GraphicElementar::DATA_FrameQueryResultNeeded(
    TWClass_WQSingleQuery& query, TWQResultObjectType actFrameObjectType, const QString& actFrameObjectID,
    QStringList* optionalFieldList, bool useDistinct) const
{
    TWClass_Database* database = DATA_Database();
    if (!database || !database->WDODatabase())
        return nullptr;
    auto frameQuery = TW_Borlex::CreateRoot<TWClass_WQFrameQuery>();
    try {
        return frameQuery->CurrentFrameResultNeeded(*database->WDODatabase(), query, actFrameObjectType,
                                                    actFrameObjectID, optionalFieldList, useDistinct);
    } catch (const EBorlexError& error) {
        INFO_AddGraphicException(error);
        return nullptr;
    }
}

// Needs the database as well as a query of the given name in the frame. If either is missing, the
// tree stays unchanged and no error is reported.
void TWClass_GraphicElementar::AddQueryTemplateStructures(const QString& sourceName, TWClass_BorlexTree& tree,
                                                          uint32_t tvOptions) const
{
    TWClass_Database* database = DATA_Database();
    if (!database || !database->WDODatabase())
        return;
    TWClass_WQSingleQuery* query = DATA_GetSourceQuery(sourceName);
    if (!query)
        return;
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    helper->BuildTableParameters(database->WDODatabase(), *query, tree, tvOptions);
}

void TWClass_GraphicElementar::AddDataSourceQueryParams(const QString& dataSourceQueryName,
                                                        TWClass_BorlexTree& tree) const
{
    using O = TLTO_BuildFieldListOption;
    // The options travel as a plain number here, so the combined flags are converted with toInt.
    AddQueryTemplateStructures(
        dataSourceQueryName, tree,
        TLTO_BuildFieldListOptions(O::lbtvo_AppendTabDesc | O::lbtvo_AppendDatTypeDesc).toInt());
}

void TWClass_GraphicElementar::BuildInvTypeParameters(TWClass_BorlexTree& tree, uint16_t invType,
                                                      TLTO_BuildFieldListOptions options) const
{
    using O = TLTO_BuildFieldListOption;
    const TWClass_LoadedBorlexObject* object = DATA_GetObject();
    const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    // Both are required from the start, although the description is used only in the second step.
    // Without it not even the fields from the definitions are added.
    if (!object || !description)
        return;
    const TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions();
    if (!definitions)
        return;
    const QString investigation =
        definitions->BuildInvTypeParameters(tree, object->ObjectDescriptor(), options, invType);
    // The name returned by the first step selects the values of the second, so an empty one ends
    // the work even when the option for values is set.
    if (investigation.isEmpty() || !options.testFlag(O::lbtvo_AddMesswerte))
        return;
    // The caller's options are not passed through: the header flag is carried over only if it was
    // given, and the data type descriptor is added in either case.
    const TLTO_BuildFieldListOptions valueOptions =
        options.testFlag(O::lbtvo_AddMesswerteHeader) ? O::lbtvo_AddMesswerteHeader | O::lbtvo_AppendDatTypeDesc
                                                       : TLTO_BuildFieldListOptions(O::lbtvo_AppendDatTypeDesc);
    description->GUI_COMPLEX_BuildParameters(tree, nullptr, valueOptions, QString(), investigation);
}

void TWClass_GraphicElementar::AddMesParam(TWClass_BorlexTree& tree)
{
    using namespace TWGraphicElementarDataDetail;
    // Created first because the three entries below hang under it. The descriptors starting with
    // "%" are fixed names, not localized texts, so they stay the same in each language.
    TWClass_BorlexTreeNode* node =
        tree.AddNameDescriptorNode(nullptr, TextSeriesParameter, nullptr, 125, u"CALCPARS"_s);
    tree.AddNameDescriptorNode(node, TextParameterLong, nullptr, 110, u"%MESPARAMLONG"_s);
    tree.AddNameDescriptorNode(node, TextParameterShort, nullptr, 110, u"%MESPARAMSHORT"_s);
    tree.AddNameDescriptorNode(node, TextUnit, nullptr, 110, u"%MESPARAMUNIT"_s);
}

// --- Information ----------------------------------------------------------------------------------

QString TWClass_GraphicElementar::INFO_UnitSystem() const
{
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return graphic ? graphic->UnitSystemName() : QString();
}

// Const, so that methods which only read data can report as well. One error may yield several
// lines, which are handed over together; without a graphic the error is dropped.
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
    if (graphicParam.isEmpty())
        return QString();
    if (const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription())
        return description->COMPLEX_GetUIGraphicParamName(graphicParam);
    // Without a description the raw name is shown in brackets, so "X1" becomes "[X1]".
    return u'[' + graphicParam + u']';
}

const TW_MetaClass& TWClass_GraphicElementar::GetPositionFrameClass() const
{
    return TWFrame_BasicRectPos::StaticClass();
}

// The group adds its variables before the graphic does. Either may be missing, and the other one
// still contributes.
void TWClass_GraphicElementar::INFO_AppendMacroParameters(TLTO_CalculatedLocTypeVars& calcVars)
{
    if (IBorlexGraphicGroup* group = GetGraphicGroupInterface())
        group->AddCalculatedVars(calcVars);
    if (IBorlexGraphic* graphic = GetGraphicInterface())
        graphic->AddCalculatedVars(calcVars);
}

// With a programme name the fields come from the system's description, otherwise from the data
// type in the frame's description. numberFieldsOnly takes effect only in the second case. The list
// is replaced, and it is empty when the data type is empty or not found.
void TWClass_GraphicElementar::INFO_GetMesProgramFieldNames(const QString& dataType,
                                                            const QString& mesProgram, bool numberFieldsOnly,
                                                            QStringList& strings) const
{
    using O = TLTO_BuildFieldListOption;
    strings.clear();
    if (dataType.isEmpty())
        return;
    TBorlexStringList fields;
    if (!mesProgram.isEmpty()) {
        // Programmes are defined once for the system, whatever the frame's data carries.
        if (const TWClass_MeasurementDescription* system = SystemMeasurementDescription())
            system->DATATYPE_COMPLEX_GetMesProgramFields(dataType, mesProgram, fields);
    } else if (const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription()) {
        if (const TWClass_MeasurementDataType* found = description->DATATYPE_COMPLEX_FindDataType(dataType))
            found->FIELDDEFS_GetFieldNames(
                fields, numberFieldsOnly
                            ? TLTO_BuildFieldListOptions(O::lbtvo_NumberFieldsOnly | O::lbtvo_FieldNames)
                            : TLTO_BuildFieldListOptions(O::lbtvo_FieldNames));
    }
    strings = fields.ToQStringList();
}

bool TWClass_GraphicElementar::PORTAL_GetGraphicPageInfo(TPageInformation& pageInformation) const
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (!page)
        return false;
    // Written only when the element lies on a page; after false the caller's structure still has
    // its old content.
    pageInformation = page->PageInformation;
    return true;
}

// --- Links ------------------------------------------------------------------------------------------

QString TWClass_GraphicElementar::Link_CompareName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return QString();
    // Frames of both kinds answer with one shared name, so they compare as equal whatever their
    // element names are. Other elements are compared by their own name.
    if (basic->Ident() == WLOT_SObjectFrame || basic->Ident() == WLOT_MObjectFrame)
        return u"%ObjectFrameLegend"_s;
    return basic->ElementName();
}
