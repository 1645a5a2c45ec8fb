/*
 * Implements the drawing document, a graphic or a layout depending on an option bit: its children,
 * layers, pages, selection, files and first calculation. Accessors look a child up by its property
 * number and answer a neutral value when it is missing. A load reads into a second document and
 * moves the contents over only once that has succeeded; CALC_Initialization then inserts layouts,
 * renews the selectors and calculates. Reading and calculating are separate steps, and the
 * calculation relies on the read before it. Saving goes through a scope that keeps embedded parts
 * out of the stream.
 */
#include "graphics/documents/document/TW_Graphic.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "graphics/documents/hooks/IBorlexSections.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TW_Math.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_EmbeddedPartsTakeOut.h"
#include "graphics/documents/document/TW_GraphicAttributes.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_GraphicUnitSystems.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/documents/hooks/IBorlexGraphicNotify.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Graphic, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_GraphicReadOnly, TWClass_Graphic)
BORLEX_CLASS_IMPL(TWFrame_GraphicLayout, TWClass_Graphic)

namespace TWGraphicDetail {

constexpr uint16_t TextLayout = 3032;
constexpr uint16_t TextGraphic = 1169;
constexpr uint16_t TextUntitled = 1042;
constexpr uint16_t TextOpenGraphic = 1078;
// "The file is stored in the oldest graphic format, which this program version does not read."
constexpr uint16_t TextOldestFormat = 10650;
// "Note: The file opened contains Borlex 4 time series elements. ..."
constexpr uint16_t TextTimeSeriesConverted = 3438;

// Class numbers of the children and of the parents that change what a document is.
constexpr uint16_t ClassSection = 223;
constexpr uint16_t ClassSitePlan = 299;
constexpr uint16_t ClassQVConfig = 446;
constexpr uint16_t ClassGraphicExtConfig = 519;
constexpr uint16_t ClassSections = 343;
constexpr uint16_t ClassSiteplans = 792;
constexpr uint16_t ClassGraphicElementar = 110;
constexpr uint16_t ClassLayoutCollection = 201;
constexpr uint16_t ClassLayoutList = 202;

const TW_MetaClass& ChildClass(uint16_t number)
{
    return TW_ClassRegistry::Current().BorlexClassOrBase(number);
}

// The counter behind the session ids of all documents of the process.
std::atomic<uint16_t>& SessionCounter()
{
    static std::atomic<uint16_t> counter{0};
    return counter;
}

// Unites a rectangle into another; an empty one adds nothing.
void UniteRect(TWRect& target, const TWRect& rect)
{
    // A rectangle without width or height counts as empty, as does one whose sides are swapped.
    const auto empty = [](const TWRect& r) { return r.Left >= r.Right || r.Top >= r.Bottom; };
    if (empty(rect))
        return;
    // An empty target is replaced, not widened: uniting (0, 0, 0, 0) with (100, 100, 200, 200)
    // side by side would stretch the result to the origin.
    if (empty(target)) {
        target = rect;
        return;
    }
    target.Left = std::min(target.Left, rect.Left);
    target.Top = std::min(target.Top, rect.Top);
    target.Right = std::max(target.Right, rect.Right);
    target.Bottom = std::max(target.Bottom, rect.Bottom);
}

// The progress window belongs to the main thread; loader threads load without it.
bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no main thread to compare with, and the answer is no.
    return app && QThread::currentThread() == app->thread();
}

// Clears the layout bit while the document writes itself as a graphic and restores it, also
// after a failure.
class TAsGraphicScope
{
public:
    explicit TAsGraphicScope(TWClass_Graphic& graphic)
        : FGraphic(graphic),
          FWasLayout(graphic.GetItemOption(TWClass_Graphic::PropGraphicOptions, TWClass_Graphic::BitIsLayout))
    {
        if (FWasLayout)
            FGraphic.SetIsLayout(false);
    }
    ~TAsGraphicScope()
    {
        if (FWasLayout)
            FGraphic.SetIsLayout(true);
    }
    TAsGraphicScope(const TAsGraphicScope&) = delete;
    TAsGraphicScope& operator=(const TAsGraphicScope&) = delete;

private:
    TWClass_Graphic& FGraphic;
    bool FWasLayout;
};

// 1631 "bad block" after the lines of the failure.
[[noreturn]] void RaiseBadBlock(const std::exception& failure)
{
    QStringList lines;
    GetErrorMessages(failure, lines);
    // The text of 1631 goes last because LoadBorlexClassFromStream recognises an error already
    // reported as a bad block by its number or by this last line.
    lines.append(LocalizedString(1631));
    EBorlexError error = EBorlexError::CreateRes(1631);
    error.SetErrors(lines);
    error.SetMessage(GetErrorMessageText(error, true));
    throw error;
}

// Some element of the list, or of a group or frame within it, is a chart.
bool HoldsCharts(const TWClass_GraphicObjects* objects)
{
    bool found = false;
    TWClass_GraphicObjects::ForEachDeep(objects, [&found](TWClass_GraphicElementar& element) {
        // The walk offers no early end, so a hit is carried along: once found is true, later
        // elements cannot reset it.
        found = found || (element.Basic() && element.Basic()->Ident() == WLOT_DrawWDChart);
    });
    return found;
}

} // namespace TWGraphicDetail

TWClass_Graphic::TWClass_Graphic() = default;
TWClass_Graphic::~TWClass_Graphic()
{
    // Here, not in DoneRuntimeFields: the base destructor no longer reaches this class's override.
    ReleaseSignPreview();
}

// --- Object model ---------------------------------------------------------------------------------

void TWClass_Graphic::InitProperties()
{
    using namespace TWGraphicDetail;
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropLListID);
    InitProperty<TW_PropertyWord32>(PropGraphicOptions);
    InitProperty<TW_PropertyString>(PropDescription);
    InitBorlexClass<TWClass_GraphicLayers>(PropGraphicLayers);
    InitBorlexClass<TWClass_GraphicPage>(PropGraphicPage);
    InitBorlexClass<TWClass_GraphicObjects>(PropGraphicObjects);
    InitProperty<TW_PropertyWord32>(PropReferenzGraphicOptions);
    // The children given by number get their class from the registry at run time, so this code
    // does not depend on their types.
    InitBorlexClass(ChildClass(ClassSection), PropMasterCross);
    InitBorlexClass(ChildClass(ClassSitePlan), PropMasterSitePlan);
    InitBorlexClass(ChildClass(ClassQVConfig), PropQVConfig);
    InitBorlexClass(ChildClass(ClassGraphicExtConfig), PropGraphicExtConfig);
    InitBorlexClass<TWClass_GraphicAttributes>(PropGraphicAttributes);
    InitBorlexClass(ChildClass(ClassSections), PropSubSections);
    InitBorlexClass(ChildClass(ClassSiteplans), PropSubSiteplans);
    InitBorlexClass<TWClass_GraphicUnitSystems>(PropGraphicUnitSystems);
}

void TWClass_Graphic::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FMultiSelected = CreateRoot<TWClass_MultiSelectedObjects>();
    FADCObjectsCache = CreateRoot<TWClass_DocumentsOfObjects>();
    TheSize = 0;
    // Must come before CreateSessionID, since the reset sets the session id to 0.
    ResetRuntimeState();
    CreateSessionID();
}

void TWClass_Graphic::DoneRuntimeFields()
{
    ReleaseSignPreview();
    FMultiSelected.reset();
    FBackSteps.reset();
    FADCObjectsCache.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_Graphic::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (TWClass_GraphicPage* page = Page()) {
        // Page count and current page follow from the calculation and not from stored values; both
        // start at 1 until SetGRLPagesC has counted the pages.
        page->PageInformation.CurrentPage = 1;
        page->PageInformation.PageCount = 1;
    }
    // Only the quick-layout bit: the copy in ident 7 stays as stored, so that the load can check it.
    SetItemOption(PropGraphicOptions, BitIsQuickLayout, false);
    SetItemOption(PropReferenzGraphicOptions, BitIsQuickLayout, false);
}

void TWClass_Graphic::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 33;
}

const TW_MetaClass& TWClass_Graphic::GetFrameClass(const TW_Borlex* referenceType) const
{
    // The right to edit is tested first, so a document that may not be edited gets the read-only
    // frame even when it is opened from a layout list.
    if (!CanEdit())
        return TWFrame_GraphicReadOnly::StaticClass();
    if (dynamic_cast<const TWClass_LayoutList*>(referenceType))
        return TWFrame_GraphicLayout::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

QString TWClass_Graphic::GetUserClassName() const
{
    using namespace TWGraphicDetail;
    if (!Description().isEmpty())
        return Description();
    return LocalizedString(IsLayout() ? TextLayout : TextGraphic);
}

int32_t TWClass_Graphic::ClassImageIndex() const
{
    return IsLayout() ? 145 : 59;
}

QString TWClass_Graphic::GetDocumentType() const
{
    return IsLayout() ? u"WLO"_s : u"WGF"_s;
}

void TWClass_Graphic::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_Graphic::TreeViewUI_CreateChildNodes()
{
    // A document that cannot be edited shows no child nodes at all.
    if (!CanEdit())
        return;
    if (TWClass_GraphicPage* page = Page()) {
        if (TW_Borlex* pageParams = page->GetChildObject(TWClass_GraphicPage::PropPageParams))
            TreeViewUI_AddChildClass(pageParams);
    }
    if (TW_Borlex* layers = GetChildObject(PropGraphicLayers))
        TreeViewUI_AddChildClass(layers);
    // The quick settings the layout offers, with the live settings below them.
    if (TWClass_GraphicQVClasses* quickSettings = QVClasses())
        TreeViewUI_AddChildClass(quickSettings);
    // The cross sections and site plans have their nodes once one of them has begun (its tools
    // follow them); classes not built yet keep their data in the document but have no node.
    const IBorlexSections& sections = IBorlexSections::Current();
    if (TW_Borlex* master = MasterCross(); master && sections.WorkStarted(*master))
        if (TW_Borlex* list = GetChildObject(PropSubSections))
            TreeViewUI_AddChildClass(list);
    if (TW_Borlex* master = MasterSitePlan(); master && sections.WorkStarted(*master))
        if (TW_Borlex* list = GetChildObject(PropSubSiteplans))
            TreeViewUI_AddChildClass(list);
    for (uint8_t ident : {PropGraphicExtConfig, PropGraphicObjects, PropGraphicUnitSystems}) {
        if (TW_Borlex* child = GetChildObject(ident); child && !child->ClassType().IsStandIn())
            TreeViewUI_AddChildClass(child);
    }
}

TW_Borlex* TWClass_Graphic::TreeViewUI_DefaultClass()
{
    return GraphicLayersObject();
}

int32_t TWClass_Graphic::GetHelpClassID(int referenceType) const
{
    return referenceType == TWGraphicDetail::ClassLayoutList ? 3728 : 33;
}

// --- Items ------------------------------------------------------------------------------------------

void TWClass_Graphic::SetGraphicOption(int bit, bool value)
{
    SetItemOption(PropGraphicOptions, bit, value);
    // Copies the whole word, not just the bit, so that after each change both option words agree
    // in full.
    SetPVWord32(PropReferenzGraphicOptions, GraphicOptions());
}

TWClass_GraphicPage* TWClass_Graphic::Page() const
{
    return ChildAs<TWClass_GraphicPage>(PropGraphicPage);
}

TWClass_GraphicUnitSystems* TWClass_Graphic::GraphicUnitSystems() const
{
    return ChildAs<TWClass_GraphicUnitSystems>(PropGraphicUnitSystems);
}

TWClass_GraphicAttributes* TWClass_Graphic::Attributes() const
{
    return ChildAs<TWClass_GraphicAttributes>(PropGraphicAttributes);
}

TWClass_GraphicObjects* TWClass_Graphic::GraphicObjects() const
{
    return ChildAs<TWClass_GraphicObjects>(PropGraphicObjects);
}

// --- Kind and options -----------------------------------------------------------------------------

bool TWClass_Graphic::IsLayout() const
{
    // A document inside a layout collection is a layout even while its own bit is clear.
    return GetItemOption(PropGraphicOptions, BitIsLayout) ||
           HasAsParent(TWGraphicDetail::ClassLayoutCollection);
}

bool TWClass_Graphic::IsTiledQuickLayout() const
{
    const TWClass_GraphicPage* page = Page();
    return IsQuickLayout() && page && page->PageInformation.Tiled_SingleFrameCount > 1;
}

bool TWClass_Graphic::IsInsertedPicture() const
{
    return HasAsParent(TWGraphicDetail::ClassGraphicElementar);
}

bool TWClass_Graphic::INFO_IsDIN4022PlaceHolder(QString& tableDescription) const
{
    const QString text = Description();
    // Splits at the first colon: "System Print DIN4022:Table A:1" is accepted and yields "Table
    // A:1". Case is ignored but spaces are not trimmed, and the description is filled in even when
    // the answer is false.
    const qsizetype colon = text.indexOf(u':');
    const QString head = colon < 0 ? text : text.left(colon);
    tableDescription = colon < 0 ? QString() : text.mid(colon + 1);
    return head.compare(u"system print DIN4022"_s, Qt::CaseInsensitive) == 0;
}

void TWClass_Graphic::CheckReferenzGraphicOptions() const
{
    // Only this one bit has to agree; the others may differ. The check is useful only on a
    // document as it was read, because SetGraphicOption overwrites the second word and with it any
    // difference.
    const uint32_t mask = 1u << BitIsTramloPrint;
    if ((GraphicOptions() & mask) != (ReferenzGraphicOptions() & mask))
        throw EBorlexError::CreateRes(3251);
}

// --- Layers -------------------------------------------------------------------------------------------

TWClass_GraphicLayers* TWClass_Graphic::GraphicLayers() const
{
    return ChildAs<TWClass_GraphicLayers>(PropGraphicLayers);
}

TWClass_Layers* TWClass_Graphic::Layers() const
{
    const TWClass_GraphicLayers* layers = GraphicLayers();
    return layers ? layers->Layers() : nullptr;
}

uint8_t TWClass_Graphic::ActLayer() const
{
    const TWClass_GraphicLayers* layers = GraphicLayers();
    // 0 also stands for "no layer"; LAYER_SetOrAdd takes it as a request for a new one.
    return layers ? layers->ActLayer() : 0;
}

QString TWClass_Graphic::LAYER_GetName(uint8_t layer) const
{
    const TWClass_Layers* layers = Layers();
    return layers ? layers->NameByNumber(layer) : QString();
}

int32_t TWClass_Graphic::LAYER_NumberByName(const QString& name) const
{
    const TWClass_Layers* layers = Layers();
    return layers ? layers->NumberByName(name) : -1;
}

bool TWClass_Graphic::LAYER_Visible(uint8_t layer) const
{
    const TWClass_Layers* layers = Layers();
    return layers && layers->LayerVisTab[layer];
}

bool TWClass_Graphic::LAYER_IsSectionObjectLayer(uint8_t layer) const
{
    const TWClass_Layers* layers = Layers();
    return layers && layers->IsSectionObjectLayer(layer);
}

bool TWClass_Graphic::LAYER_IsSitePlanLayer(uint8_t layer) const
{
    const TWClass_Layers* layers = Layers();
    return layers && layers->IsSitePlanLayer(layer);
}

bool TWClass_Graphic::LAYER_IsEmbeddedLayoutLayer(uint8_t layer) const
{
    const TWClass_Layers* layers = Layers();
    return layers && layers->IsEmbeddedLayoutLayer(layer);
}

bool TWClass_Graphic::LAYER_IsNormal(uint8_t layer) const
{
    // Without a layer list the three tests are all false, so each number then counts as normal.
    return !LAYER_IsSectionObjectLayer(layer) && !LAYER_IsSitePlanLayer(layer) &&
           !LAYER_IsEmbeddedLayoutLayer(layer);
}

bool TWClass_Graphic::LAYER_IsWork(uint8_t layer) const
{
    // The active layer can be worked on even while it is hidden; the others need both the "all
    // layers" switch and visibility. Layers of sections, site plans and embedded layouts are
    // excluded in either case, even when active.
    return (layer == ActLayer() || (LAYER_AllEnabled() && LAYER_Visible(layer))) && LAYER_IsNormal(layer);
}

bool TWClass_Graphic::LAYER_AllEnabled() const
{
    const TWClass_GraphicLayers* layers = GraphicLayers();
    return layers && layers->UseAllLayers();
}

bool TWClass_Graphic::LAYER_OutputEnabled(uint8_t layer, TWL_DestType destination) const
{
    const TWClass_Layers* layers = Layers();
    // Without layer tables nothing can be switched off, so everything is put out.
    if (!layers)
        return true;
    // The printer table applies to printing, the screen table only to a quick layout on the
    // screen. Other combinations start as enabled: for an ordinary graphic on the screen the
    // screen table has no say here.
    bool result = true;
    if (destination == WLDT_Printer)
        result = layers->LayerPrinterTab[layer];
    else if (destination == WLDT_Screen && IsQuickLayout())
        result = layers->LayerScreenTab[layer];
    // The page rule below matters only for a layer still enabled, and then only for quick layouts
    // or printing.
    if (!result || (!IsQuickLayout() && destination != WLDT_Printer))
        return result;
    const TWClass_Layer* entry = layers->ByNumber(layer);
    // A number without an entry has no page rule, so the answer of the table stands.
    if (!entry)
        return result;
    const TWClass_GraphicPage* page = Page();
    // Without a page object the document counts as having one page, which is the current one.
    const int32_t current = page ? page->PageInformation.CurrentPage : 1;
    const int32_t count = page ? page->PageInformation.PageCount : 1;
    return entry->ShownOnPage(current, count);
}

void TWClass_Graphic::LAYER_Delete(uint8_t layer)
{
    if (TWClass_Layers* layers = Layers())
        layers->DeleteLayer(layer);
}

int32_t TWClass_Graphic::LAYER_SetOrAdd(uint8_t layer, const QString& name, int optionBit)
{
    TWClass_Layers* layers = Layers();
    if (!layers)
        return -1;
    // An existing layer is only renamed, and optionBit is not applied to it. Number 0 or a number
    // not in the list leads to a new layer, which has a number of its own; callers must therefore
    // go on with the number returned, not the one they passed.
    if (layer != 0) {
        if (TWClass_Layer* entry = layers->ByNumber(layer)) {
            entry->SetName(name);
            return layer;
        }
    }
    TWClass_Layer* added = layers->AddNewLayer(name);
    if (optionBit != -1)
        added->SetItemOption(TWClass_Layer::PropOptions, optionBit, true);
    // Called after the option bit is set, so the new entry is complete by then.
    layers->CreateVisTab();
    return added->Number();
}

// --- Identity, names, notification -------------------------------------------------------------------

uint16_t TWClass_Graphic::NextSessionID(std::atomic<uint16_t>& counter)
{
    uint16_t current = counter.load(std::memory_order_relaxed);
    uint16_t next = 0;
    // Ids run from 1 to 65535 and then start at 1 again; 0 is left out because ResetRuntimeState
    // uses it for "no session". If another thread changes the counter in between, the exchange
    // fails and reloads current, and the next value is worked out afresh, so two threads cannot
    // both take the same step.
    do {
        next = current == 65535 ? 1 : uint16_t(current + 1);
    } while (!counter.compare_exchange_weak(current, next, std::memory_order_relaxed));
    return next;
}

void TWClass_Graphic::CreateSessionID()
{
    // The preview library is named after the session: a new session must not leave the old one behind.
    ReleaseSignPreview();
    FSessionID = NextSessionID(TWGraphicDetail::SessionCounter());
}

void TWClass_Graphic::ResetRuntimeState()
{
    CurrentElementName.clear();
    IsBadGraph = false;
    IsBadQVCGraph = false;
    IsChangedGraph = false;
    IsNewGraph = true;
    // The layout bit is cleared in each word by itself; SetGraphicOption would instead copy the
    // whole first word over the second.
    SetItemOption(PropGraphicOptions, BitIsLayout, false);
    SetItemOption(PropReferenzGraphicOptions, BitIsLayout, false);
    // Has to run while FSessionID still holds the old value, because the preview library is named
    // after the session.
    ReleaseSignPreview();
    FSessionID = 0;
    QVLayoutList = nullptr;
    FCOM_SVVersionName.clear();
    FCOM_ASBVersionName.clear();
    FGraphicStates = 0;
    W4_ActPrnPage = 1;
    FClassFileName.clear();
    W4_SingleSelectedGroup = nullptr;
    W4_SelectedElement = nullptr;
    W4_PolyStarted = false;
    W4_LastPolyPointOK = false;
    W4_MouseLButtonOK = false;
    W4_FirstMouseMove = true;
    W4_CountSelected = 0;
    PrintFrameResolution = 1000;
}

void TWClass_Graphic::SetCOM_VersionName(const QString& text)
{
    // "A", a tab and "B" set the first name to "A" and the second to "B". Without a tab only the
    // first name changes and the second keeps its value.
    const qsizetype tab = text.indexOf(u'\t');
    if (tab < 0) {
        FCOM_SVVersionName = text;
        return;
    }
    FCOM_SVVersionName = text.left(tab);
    FCOM_ASBVersionName = text.mid(tab + 1);
}

QString TWClass_Graphic::GetShortFileName() const
{
    // The flag decides, not the file name: a document that lost parts in its conversion has a file
    // name but still shows as untitled, since it can only be saved under a new one.
    if (IsNewGraph)
        return LocalizedString(TWGraphicDetail::TextUntitled);
    return QFileInfo(FClassFileName).fileName();
}

QString TWClass_Graphic::GetPrintFileName() const
{
    // The description is preferred, and either text is free to hold characters a file name cannot,
    // hence the conversion after it.
    const QString name = Description().isEmpty() ? ExtractFileBaseName(FClassFileName) : Description();
    return MakeValidFileName(name);
}

// A document without a sink of its own notifies the quiet one, so callers need no test for null.
void TWClass_Graphic::Notify(int32_t code, int32_t param) const
{
    (FNotifySink ? *FNotifySink : IBorlexGraphicNotify::Quiet()).Notify(code, param);
}

void TWClass_Graphic::RequestRedraw() const
{
    Notify(IBorlexGraphicNotify::Redraw, 1);
}

void TWClass_Graphic::AddGraphicState(TGraphicState state)
{
    // The states are bits of one byte, so only 0 to 7 have a place: state 3 sets the value 8.
    // Higher ones are ignored.
    if (state <= 7)
        FGraphicStates = uint8_t(FGraphicStates | (1u << state));
}

void TWClass_Graphic::RemoveGraphicState(TGraphicState state)
{
    if (state <= 7)
        FGraphicStates = uint8_t(FGraphicStates & ~(1u << state));
}

// --- Files --------------------------------------------------------------------------------------------

const TSTMIdf& TWClass_Graphic::GraphicIdf()
{
    // Looked up once, on the first call. The name must be known to FindStreamIdentifier, as its
    // result is used directly.
    static const TSTMIdf idf = FindStreamIdentifier(u"Borlex20-CADGRF"_s)->Idf;
    return idf;
}

const TSTMIdf& TWClass_Graphic::LayoutIdf()
{
    static const TSTMIdf idf = FindStreamIdentifier(u"Borlex20-CADSHB"_s)->Idf;
    return idf;
}

TSTMIdf TWClass_Graphic::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassID;
    // The kind at the moment of writing picks the identifier in the stream, and a later load takes
    // the kind from that identifier. This is why SaveAsGraphicToStream changes the layout bit for
    // the length of the write.
    return IsLayout() ? LayoutIdf() : GraphicIdf();
}

void TWClass_Graphic::SaveBorlexClassToStream(TBorlexStream& stream)
{
    // The parts inserted from embedded layouts are inserted again after every load; they are
    // back in the document when the write ends, also after a failure.
    TWEmbeddedPartsTakeOut takeOut(*this, TWEmbeddedPartsTakeOut::EmbeddedLayoutsActive(*this));
    TW_Borlex::SaveBorlexClassToStream(stream);
}

void TWClass_Graphic::SaveAsGraphicToStream(TBorlexStream& stream)
{
    // Declared before the write so that the bit returns after it, also when the write throws.
    TWGraphicDetail::TAsGraphicScope asGraphic(*this);
    SaveBorlexClassToStream(stream);
}

void TWClass_Graphic::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    using namespace TWGraphicDetail;
    bool layout = false;
    TSTMVersion version;
    try {
        version = stream.CheckStream(GraphicIdf());
    } catch (const EBorlexError& e) {
        // Only 1633 leads to a second try with the layout identifier; other errors leave at once.
        // If the second try fails as well, this document has not been touched yet.
        if (e.WDError() != 1633)
            throw;
        version = stream.CheckStream(LayoutIdf());
        layout = true;
    }
    // Nested readers of this load see which generation they read.
    TWLoadedVersionScope graphicVersion(GraphicIdf().STM_ID, version);
    TWLoadedVersionScope layoutVersion(LayoutIdf().STM_ID, version);

    std::unique_ptr<TWClass_Graphic> loaded;
    QStringList leftOut;
    bool convertedCharts = false;
    try {
        // The identifier that matched also names the family whose old generations are asked for.
        const QString& family = (layout ? LayoutIdf() : GraphicIdf()).STM_ID;
        if (TW_LegacyHandOver::IsLegacy(family, version)) {
            // The oldest format is read as a tree of its own and converted into a new document;
            // without a converter such a file is refused, and never written.
            loaded = CreateRoot<TWClass_Graphic>();
            TW_LegacyHandOver::LoadOrRefuseAsBadBlock(family, version, stream, *loaded, TextOldestFormat);
            // The converter names the parts it left out; the document then is no copy of its file.
            leftOut = loaded->ExceptionStack;
            convertedCharts = HoldsCharts(loaded->GraphicObjects());
        } else {
            // Read into a document of its own, so that a failure leaves this one as it was; it is
            // declared from the stream alone, without defaults made first.
            loaded.reset(static_cast<TWClass_Graphic*>(CreateShell(StaticClass(), nullptr).release()));
            std::optional<TWStringFormatScope> ansiTexts;
            // Streams with VLo 16 are read with ANSI texts. The optional holds that setting for
            // this block only, so later reads are not affected.
            if (version.VLo == 16)
                ansiTexts.emplace(sfAnsiSystem);
            TSReader reader(stream);
            // The record begins behind the stream header, whose identifier and version were
            // already checked above.
            loaded->SkipStreamHeader(reader);
            loaded->ReadObjectRecord(reader);
        }
        // Before the kind is written into both option words.
        loaded->CheckReferenzGraphicOptions();
    } catch (const EBorlexError& e) {
        // Rewinds the stream so that the caller finds it at its start, not at the point of
        // failure.
        stream.SetPosition(0);
        // An error that already says "bad block", by its number or by its last line, passes
        // unchanged; otherwise nested loads would repeat the text.
        if (e.WDError() == 1631 || (!e.Errors().isEmpty() && e.Errors().last() == LocalizedString(1631)))
            throw;
        // A failure that has a text number of its own keeps it; one without says "bad block".
        if (e.WDError() == 0 || e.WDError() == EBorlexError::ForeignErrorNumber)
            RaiseBadBlock(e);
        RaiseChainedErrorRes(e, 1, 1631);
    } catch (const std::exception& e) {
        stream.SetPosition(0);
        RaiseBadBlock(e);
    }
    // From here on the old contents are gone. It comes after all reading and checking, so a bad
    // stream cannot cost the document what it held.
    TakeItemsFrom(*loaded);
    // The kind comes from the identifier that matched, not from the bit stored in the record; both
    // option words are set to it.
    SetIsLayout(layout);
    CreateSessionID();
    TheSize = stream.Size();
    // A document that lost parts in its conversion keeps their names and is saved only under a new
    // name: a plain save would destroy them in the old file.
    ExceptionStack = leftOut;
    IsNewGraph = !leftOut.isEmpty();
    // Converted charts are whole, but their axes may read otherwise than they did: a note only.
    if (convertedCharts)
        ExceptionStack.append(LocalizedString(TextTimeSeriesConverted));
}

void TWClass_Graphic::TakeItemsFrom(TWClass_Graphic& loaded)
{
    // The selection goes first, because it points at elements that FreeAll destroys.
    ClearSelection();
    FreeAll();
    loaded.MoveStructureTo(this);
}

void TWClass_Graphic::SaveToFile(const QString& fileName)
{
    const QString oldDescription = Description();
    if (oldDescription.isEmpty()) {
        const QString name = QFileInfo(fileName).fileName();
        // Cut at the first dot: "plan.v2.wgf" gives the description "plan". It is set before the
        // write so that the stream contains it, and it stays after a successful save.
        const qsizetype dot = name.indexOf(u'.');
        SetDescription(dot < 0 ? name : name.left(dot));
    }
    TBorlexStream stream;
    try {
        SaveBorlexClassToStream(stream);
        stream.SaveToFile(fileName);
    } catch (...) {
        // A failed save must not leave behind a description the user never gave.
        SetDescription(oldDescription);
        throw;
    }
    // The state changes only after the file is written; after a failure the document keeps its
    // former name and still counts as new if it did before.
    TheSize = stream.Size();
    IsBadGraph = false;
    IsBadQVCGraph = false;
    IsNewGraph = false;
    FClassFileName = fileName;
}

void TWClass_Graphic::LoadFromFileExt(const QString& fileName, IBorlexGraphicNotify* sink)
{
    using namespace TWGraphicDetail;
    // The optional stays empty on loader threads; on the main thread the scope lasts to the end of
    // this method and also ends when the load throws.
    std::optional<TProgressActionScope> progress;
    if (OnMainThread())
        progress.emplace(TextOpenGraphic, 0, false);
    ReadFromFile(fileName);
    // Set between the two steps, so that notifications sent by the calculation reach the new sink.
    SetNotifySink(sink);
    CalculateAfterRead();
}

void TWClass_Graphic::ReadFromFile(const QString& fileName)
{
    try {
        // Tested inside the try block, so that a missing file is also reported as 1632 with the
        // file name, with 3692 as its cause.
        if (!QFile::exists(fileName))
            throw EBorlexError::CreateResFmt(3692, {fileName});
        TBorlexStream stream;
        stream.LoadFromFile(fileName);
        LoadBorlexClassFromStream(stream);
        // Reached only after a complete load; a failed one leaves the former file name in place.
        FClassFileName = fileName;
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1632, -1, {fileName});
    }
}

void TWClass_Graphic::CalculateAfterRead()
{
    try {
        // Works on the document read before and names its file in an error, so ReadFromFile has to
        // have succeeded first.
        CALC_Initialization();
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1632, -1, {FClassFileName});
    }
}

std::unique_ptr<TWClass_Graphic> TWClass_Graphic::GetCopyOfGraphic(bool asLayout, bool /*layoutListLost*/)
{
    // Copies by writing and reading back, so the copy shares no object with this document and gets
    // a session id of its own. Parts inserted from embedded layouts are not in the stream and
    // therefore not in the copy, which is not calculated here either. It is written as a graphic
    // and given the kind asked for afterwards.
    TBorlexStream stream;
    SaveAsGraphicToStream(stream);
    auto copy = CreateRoot<TWClass_Graphic>();
    copy->LoadBorlexClassFromStream(stream);
    copy->SetIsLayout(asLayout);
    copy->ClearSelection();
    return copy;
}

// --- Pages and calculation -----------------------------------------------------------------------

void TWClass_Graphic::SetGRLPagesC()
{
    TWClass_GraphicPage* page = Page();
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!page || !objects)
        return;
    // The element with the most pages decides, with 1 as the least: elements of 1, 3 and 2 pages
    // give 3. A current page of 5 then falls back to 3, the last one.
    int32_t pages = 1;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (const TWClass_GraphicElementar* element = objects->ElementAt(i))
            pages = std::max(pages, element->CALC_GetPageCount());
    }
    page->PageInformation.PageCount = pages;
    if (page->PageInformation.CurrentPage > pages)
        page->PageInformation.CurrentPage = pages;
    if (page->PageInformation.CurrentPage < 1)
        page->PageInformation.CurrentPage = 1;
    // A picture inside an element is part of another document, so a change of its own pages is not
    // announced.
    if (!IsInsertedPicture())
        Notify(IBorlexGraphicNotify::PagesChanged, 0);
    PORTAL_GetLinkMapFullPage();
}

int32_t TWClass_Graphic::GetMaxExtend() const
{
    const TWClass_GraphicPage* page = Page();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    if (!params)
        return 0;
    return std::max(params->PageSizeX(), params->PageSizeY());
}

void TWClass_Graphic::GetMaxExtendSize(int32_t largestSide, int32_t& width, int32_t& height,
                                       int32_t& pixelsPerMetre) const
{
    // Cleared first, so that each early return leaves a picture of size 0.
    width = height = pixelsPerMetre = 0;
    const TWClass_GraphicPage* page = Page();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    const int32_t extend = GetMaxExtend();
    if (!params || extend <= 0 || largestSide <= 0)
        return;
    // Page units per pixel. A page of 2100 by 2970 with a largest side of 1000 gives 2.97, hence
    // 707 by 1000 pixels; the width of 0.21 m then gives 3367 pixels per metre.
    const double factor = double(extend) / largestSide;
    // A page size read from a file may lie far outside what a picture can have: the conversions
    // keep to the int range, and a negative side gives no picture.
    width = std::clamp(Ext_RoundEven32(params->PageSizeX() / factor), 0, largestSide);
    height = std::clamp(Ext_RoundEven32(params->PageSizeY() / factor), 0, largestSide);
    // Page units are tenths of a millimetre.
    const double widthMetres = params->PageSizeX() / 10000.0;
    pixelsPerMetre = widthMetres > 0 ? Ext_RoundEven32(width / widthMetres) : 0;
}

void TWClass_Graphic::CALC_Initialization()
{
    // Whatever the calculation leaves, the document starts unselected on its active layer and the
    // database choices of this connection are not offered to the next.
    struct TFinish
    {
        TWClass_Graphic& Graphic;
        ~TFinish()
        {
            // An exception that leaves a destructor ends the program, so failures are held back
            // here.
            try {
                Graphic.ClearSelection();
                Graphic.W4_ShowActLayer();
                if (TWClass_BorlexApplication* application = BorlexApplication()) {
                    if (TWClass_Databases* databases = application->Databases())
                        databases->ResetChooseRenameDatabases();
                }
            } catch (...) {
                // The failure of the calculation, if any, is the one the caller hears of.
            }
        }
    } finish{*this};
    // Runs first, so that the inserted elements are already present when the selectors are made
    // and the drawing is calculated.
    LAYOUTSNIPPETS_InsertLayouts();
    // The live selectors are made again from the offered classes, for the elements as loaded.
    QView_RefreshClasses();
    TWO_DeviceContext information(nullptr);
    CalcAllDraw(information, true);
    if (TWClass_GraphicObjects* objects = GraphicObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            // The try block lies inside the loop, so one element without its library does not keep
            // the following ones from loading theirs.
            try {
                if (TWClass_GraphicElementar* element = objects->ElementAt(i))
                    element->LoadSgnSymTabs(QString());
            } catch (const std::exception&) {
                // A missing sign library shows as missing signs, not as a failed load.
            }
        }
    }
}

void TWClass_Graphic::ClearSelection()
{
    if (TWClass_GraphicObjects* objects = GraphicObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            if (TWClass_GraphicElementar* element = objects->ElementAt(i))
                element->SetSelectionFlag(false);
        }
    }
    // The pointers and the counter are separate from the flags of the elements; all of them must
    // be reset together, or later code would find a selected element that is not marked as such.
    W4_SelectedElement = nullptr;
    W4_SingleSelectedGroup = nullptr;
    W4_CountSelected = 0;
    // The list exists only between InitRuntimeFields and DoneRuntimeFields.
    if (FMultiSelected)
        FMultiSelected->SelectedObjects().clear();
}

int32_t TWClass_Graphic::GetActiveGraphPage() const
{
    const TWClass_GraphicPage* page = Page();
    return page ? page->PageInformation.CurrentPage : 1;
}

void TWClass_Graphic::SetActiveGraphPage(int32_t value)
{
    TWClass_GraphicPage* page = Page();
    if (!page)
        return;
    ClearScreenBuffers();
    // A page outside the range leads to page 1, unlike in SetGRLPagesC, which falls back to the
    // last page: with 3 pages, 7 becomes 1.
    if (value < 1 || value > page->PageInformation.PageCount)
        value = 1;
    // The page number is kept in three places. All are set before the link map is fetched, so that
    // it is made for the new page.
    LinkMapItems()->PageNumber = value;
    page->PageInformation.LinkMapItemsPageNumber = value;
    page->PageInformation.CurrentPage = value;
    PORTAL_GetLinkMapFullPage();
}

// --- IBorlexGraphic -------------------------------------------------------------------------------

TWClass_GraphicPage* TWClass_Graphic::GraphicPage()
{
    TWClass_GraphicPage* page = Page();
    // The flag is worked out anew on each call, so a caller that gets its page here sees the
    // present state; Page() returns it without this update.
    if (page)
        page->PageInformation.IsTiledQuickLayout = IsTiledQuickLayout();
    return page;
}

void TWClass_Graphic::AddUpdRectNew(const TWRect& rect)
{
    TWGraphicDetail::UniteRect(W4_UpdRectNew, rect);
}

void TWClass_Graphic::AddUpdRectOld(const TWRect& rect)
{
    TWGraphicDetail::UniteRect(W4_UpdRectOld, rect);
}

TW_Borlex* TWClass_Graphic::QuickViewLayoutList() const
{
    // A layout list among the parents goes before the one set in QVLayoutList, which serves
    // documents that stand outside such a list.
    if (TW_Borlex* list = GetParentClass(TWGraphicDetail::ClassLayoutList))
        return list;
    return QVLayoutList;
}

QString TWClass_Graphic::UnitSystemName() const
{
    const TWClass_GraphicUnitSystems* unitSystems = GraphicUnitSystems();
    return unitSystems ? unitSystems->DefaultUnitSystem() : QString();
}

TW_Borlex* TWClass_Graphic::GraphicAttributes() const
{
    return Attributes();
}

bool TWClass_Graphic::GraphicAttributesDefined() const
{
    const TWClass_GraphicAttributes* attributes = Attributes();
    return attributes && attributes->Defined();
}

bool TWClass_Graphic::PortalEnabled() const
{
    const auto* config = ChildAs<TWClass_GraphicExtConfig>(PropGraphicExtConfig);
    // Without an extended configuration the portal functions count as switched off.
    return config && config->EnablePortalFunctions();
}
