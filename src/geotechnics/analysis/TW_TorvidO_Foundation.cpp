/*
 * Turns a stored foundation into the set of input values its kind needs, writes it as kernel XML
 * and sketches it when its type is a spudcan. The central distinction is generator against result:
 * a generator derives its values from the norms of its own analyses, a result from the configured
 * result list. Loading and creation bring the foundation type and analyses into place first and
 * then call PrepareProperties, which reads both. The type itself is stored only as a GUID and
 * looked up in the analysis configuration whenever it is needed, so callers have to cope with a
 * null type. Section values live in a second collection beside the main set, and the code that
 * prepares, converts or writes values treats the two in parallel.
 */
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/analysis/TorvidAnalysisObjects.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"
#include "geotechnics/analysis/TorvidReferenceCollector.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TW_BorlexObject.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TorvidO_Foundation, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_TorvidO_Foundations, TW_Borlex)

namespace TWTorvidOFoundationDetail {

// The foundation type of the earlier spudcans, whose objects were stored without analyses.
constexpr auto OldSpudcanTypeGUID = u"{80E96BE2-3C89-42E6-9501-B970EE9F043D}";
// The values the spudcan sketch reads: a section's width and height, the can's shape and the
// ratio of its plan view.
constexpr auto SectionWidthGUID = u"{F3F3D393-E517-4367-BEBC-F3F18F9978DF}";
constexpr auto SectionHeightGUID = u"{80D273AE-2167-4ADA-A07A-A75FF1E32EF6}";
constexpr auto ShapeGUID = u"{4C10E884-2922-4210-9DAC-C9F08CED4BE9}";
constexpr auto RatioGUID = u"{F445865E-E052-42ED-942D-4EA1B95D4DF7}";

// Walks up from the parent, so the object itself is not tested, and returns the nearest enclosing
// foundation type. Null means the foundation is not one of a type's predefined ones.
TWClass_Torvid_FoundationType* EnclosingFoundationType(const TW_Borlex* object)
{
    for (TW_Borlex* parent = object->ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (parent->InheritsFrom(TWClass_Torvid_FoundationType::StaticClass()))
            return static_cast<TWClass_Torvid_FoundationType*>(parent);
    }
    return nullptr;
}

// The references the current norms of the analyses name for the foundation type: of the
// foundation itself or of its sections.
void PrepareSet(TWClass_InputPropertiesValues& set, const TWClass_TorvidO_Analyses& analyses,
                const QString& foundationTypeGUID, bool sections, const QString& unitSystemGUID)
{
    // References from all matching entries are gathered before the set is touched, so the set is
    // prepared once for the union of what the norms ask, not once per norm.
    TTorvidReferenceCollector collector;
    auto norms = TW_Borlex::CreateRoot<TWClass_Torvid_Analyse_Norms>();
    analyses.GetNormConfigs(*norms);
    for (qsizetype i = 0; i < norms->Count(); ++i) {
        const TWClass_Torvid_Analyse_Norm* norm = norms->Item(i);
        const TWClass_Torvid_Analyse_FD* entries = norm ? norm->Foundations() : nullptr;
        // A missing norm or one without foundation entries leaves entries null, and the loop
        // condition then skips it.
        for (qsizetype j = 0; entries && j < entries->Count(); ++j) {
            const TWClass_Torvid_Analyse_FD_Type* entry = entries->Item(j);
            if (entry && entry->FoundationTypeGUID() == foundationTypeGUID)
                collector.Add(sections ? entry->FoundationSectionPropertyRefs() : entry->FoundationPropertyRefs());
        }
    }
    // Runs even when no norm matched; the set is then prepared from an empty collector.
    collector.PrepareSet(set, unitSystemGUID);
}

// The value of the property in the set; none.
const TWClass_InputPropertyValue* ValueOf(const TWClass_InputPropertiesValues* set, QStringView guid)
{
    // Accepts a null set so that callers can pass on a section lookup unchecked.
    return set ? set->GetPropertyValueByGUID(guid.toString()) : nullptr;
}

// Packs the colour with red in the lowest byte and drops alpha: red 255, green 128, blue 0 gives
// 255 + 128 * 256 = 33023, or 0x0080FF.
uint32_t ColorOf(const QColor& color)
{
    return uint32_t(color.red()) | (uint32_t(color.green()) << 8) | (uint32_t(color.blue()) << 16);
}

} // namespace TWTorvidOFoundationDetail

using namespace TWTorvidOFoundationDetail;

// --- The foundation --------------------------------------------------------------------------------

void TWClass_TorvidO_Foundation::InitProperties()
{
    // Defaults are set only where the declaring call returns true, that is, where the property was
    // just made. A GUID or unit system that is already present therefore survives another pass
    // through here.
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitBorlexClass<TWClass_InputPropertiesValues>(PropInputPropertiesValues);
    InitBorlexClass<TWClass_InputPropertiesValuesCollection>(PropSubInputPropertyValues);
    InitProperty<TW_PropertyString>(PropFoundationTypeGUID);
    InitProperty<TW_PropertyString>(PropComment);
    InitProperty<TW_PropertyString>(PropTreeName);
    // The result is kept because MigrateOldSpudcan later has to tell an object stored without an
    // analysis list from one whose list is merely empty.
    AnalysesAdded = InitBorlexClass<TWClass_TorvidO_Analyses>(PropTorvidO_Analyses);
    if (InitProperty<TW_PropertyString>(PropUnitSystemGUID))
        SetUnitSystemGUID(QString::fromLatin1(TorvidDefaultUnitSystemGUID));
    InitProperty<TW_PropertyByte>(PropIsConfigCustom);
    InitProperty<TW_PropertyString>(PropVariationName);
    InitProperty<TW_PropertyString>(PropFullName);
    InitProperty<TW_PropertyString>(PropConfigVersion);
}

QString TWClass_TorvidO_Foundation::GetUserClassName() const
{
    if (IsGenerator())
        return TextOrLocalized(Name(), 1042);
    return TreeName().isEmpty() ? Name() : TreeName();
}

// With an unknown or empty type GUID the caption falls back to the foundation's own name.
QString TWClass_TorvidO_Foundation::GetFrameMainCaption() const
{
    const TWClass_Torvid_FoundationType* type = GetFoundationType();
    return type ? type->Name() : GetUserClassName();
}

void TWClass_TorvidO_Foundation::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

void TWClass_TorvidO_Foundation::TreeViewUI_CreateChildNodes()
{
    // The lists come with their items, each analysis and section a node of its own.
    if (IsGenerator())
        TreeViewUI_AddChildClass(TorvidO_Analyses());
    const TWClass_Torvid_FoundationType* type = GetFoundationType();
    if (type && type->HasSections())
        TreeViewUI_AddChildClass(SubInputPropertyValues());
}

// Has to agree with the conditions in TreeViewUI_CreateChildNodes: a generator has at least its
// analyses node, a result has children only through a type with sections.
bool TWClass_TorvidO_Foundation::TreeViewUI_NodeHasChildren() const
{
    const TWClass_Torvid_FoundationType* type = GetFoundationType();
    return IsGenerator() || (type && type->HasSections());
}

void TWClass_TorvidO_Foundation::WObjectClassData_AfterLoad()
{
    TorvidWriteObjectName(this, GetUserClassName());
    // Migration comes before the preparation, because PrepareProperties collects its references
    // from the analyses. In the other order an old spudcan would be prepared without the norms of
    // the analysis added here.
    MigrateOldSpudcan();
    PrepareProperties();
}

void TWClass_TorvidO_Foundation::MigrateOldSpudcan()
{
    // Both conditions are needed: the flag is also set on newly made foundations, and a foundation
    // of the old type that was stored with its list must keep that list as it is.
    if (!AnalysesAdded || FoundationTypeGUID() != QStringView(OldSpudcanTypeGUID))
        return;
    auto* analysis = TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
    analysis->SetGUID(QStringView(OldSpudcanTypeGUID).toString());
    analysis->PrepareModelNorms(true);
    // Cleared so that a second call does not add another analysis.
    AnalysesAdded = false;
}

void TWClass_TorvidO_Foundation::WObjectClassData_AfterCreate(bool createCopy)
{
    TWClass_BorlexObject* object = EnclosingObject();
    // A copy already has its content, so the configured template is applied only to a new
    // foundation.
    if (!createCopy) {
        const TWClass_Torvid_Config& config = AnalysisConfiguration();
        if (const TW_Borlex* foundationTemplate = config.FoundationTemplate()) {
            AssignClass(foundationTemplate);
            const bool custom = foundationTemplate->InheritsFrom(StaticClass()) &&
                                static_cast<const TWClass_TorvidO_Foundation*>(foundationTemplate)->IsConfigCustom();
            // The template's name also goes into the object's field, since AssignClass changes
            // only the class data. The object may be null, as for a foundation that lies inside a
            // foundation type.
            if (object && foundationTemplate->InheritsFrom(StaticClass()))
                object->GENDATA_SetFieldContent(
                    u"LONGNAME"_s, static_cast<const TWClass_TorvidO_Foundation*>(foundationTemplate)->Name(), true);
            // A custom template does not impose its own unit system; the configuration's default
            // replaces the one just assigned.
            if (custom)
                SetUnitSystemGUID(config.DefaultUnitSystemGUID);
        }
        PrepareProperties();
    }
    // Has to follow AssignClass: a template or a copied source brings its own GUID along, and two
    // foundations would otherwise share it.
    SetGUID(Ext_NewGUIDString());
    // Inside a foundation type the enclosing type decides, whatever type the template or the copy
    // named. The values depend on the type, so they are prepared again after the change.
    if (const TWClass_Torvid_FoundationType* type = EnclosingFoundationType(this)) {
        SetFoundationTypeGUID(type->GUID());
        PrepareProperties();
    }
    // Comes last because it passes on the GUID, which has to be the new one.
    TorvidMarkInputObject(this, GUID());
}

void TWClass_TorvidO_Foundation::WObjectClassData_SetName(const QString& newName)
{
    SetName(newName);
}

// The version passed in is ignored; what gets recorded is the file version of the configuration in
// use.
void TWClass_TorvidO_Foundation::WObjectClassData_SetVersion(const QString&)
{
    SetConfigVersion(AnalysisConfiguration().ConfigFileVersion());
}

bool TWClass_TorvidO_Foundation::HasClassEditPreview() const
{
    const TWClass_Torvid_FoundationType* type = GetFoundationType();
    return type && type->DrawType() == TTorvidFoundationDrawType::torvfddt_spudcan;
}

void TWClass_TorvidO_Foundation::DrawClassEditPreview(QPainter& painter, const QRect& rect, int32_t mode)
{
    if (!HasClassEditPreview())
        return;
    // Only width and colour of the painter's pen are taken over; the sketch is drawn with a solid
    // line whatever the pen's style.
    const QPen pen = painter.pen();
    TWO_DeviceContext dc(&painter);
    dc.SetPen(TWO_Pen(TWO_PenStyle::Solid, pen.width(), ColorOf(pen.color())));
    // The editor shows the plan view too; a layout draws the side view.
    DrawSpudcanPreview(dc, rect, mode == 1 ? PreviewPlanView : 0);
}

bool TWClass_TorvidO_Foundation::IsGenerator() const
{
    if (EnclosingFoundationType(this))
        return true;
    return TorvidIsInputObject(this);
}

// The GUID is handed out even when the answer is false. True means that the configuration also
// knows the type.
bool TWClass_TorvidO_Foundation::FoundationTypeGUID(QString& guid) const
{
    guid = FoundationTypeGUID();
    return GetFoundationType() != nullptr;
}

QString TWClass_TorvidO_Foundation::SectionsCaption() const
{
    const TWClass_Torvid_FoundationType* type = GetFoundationType();
    return type ? type->SectionsName() : QString();
}

TWClass_InputPropertiesValues* TWClass_TorvidO_Foundation::InputPropertiesValues() const
{
    return ChildAs<TWClass_InputPropertiesValues>(PropInputPropertiesValues);
}

TWClass_InputPropertiesValuesCollection* TWClass_TorvidO_Foundation::SubInputPropertyValues() const
{
    return ChildAs<TWClass_InputPropertiesValuesCollection>(PropSubInputPropertyValues);
}

TWClass_TorvidO_Analyses* TWClass_TorvidO_Foundation::TorvidO_Analyses() const
{
    return ChildAs<TWClass_TorvidO_Analyses>(PropTorvidO_Analyses);
}

// Looked up afresh on each call, so a changed type GUID or configuration takes effect at once.
// Null when the GUID is empty or the configuration has no foundation classes.
TWClass_Torvid_FoundationType* TWClass_TorvidO_Foundation::GetFoundationType() const
{
    const TWClass_Torvid_FoundationClasses* classes = AnalysisConfiguration().Torvid_FoundationClasses();
    const QString guid = FoundationTypeGUID();
    return classes && !guid.isEmpty() ? classes->FoundFoundationType(guid) : nullptr;
}

TWClass_BorlexObject* TWClass_TorvidO_Foundation::EnclosingObject() const
{
    return TorvidEnclosingObject(this);
}

void TWClass_TorvidO_Foundation::PrepareProperties()
{
    TWClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    // A result needs no known type here: its main set and its sections all get the same configured
    // list, independent of any norm.
    if (!IsGenerator()) {
        const TWClass_Torvid_Config& config = AnalysisConfiguration();
        config.PrepareResultInputPropertiesValues(*InputPropertiesValues());
        for (qsizetype i = 0; i < sections->Count(); ++i) {
            if (TWClass_InputPropertiesValues* set = sections->Set(i))
                config.PrepareResultInputPropertiesValues(*set);
        }
        return;
    }
    const TWClass_Torvid_FoundationType* type = GetFoundationType();
    // With an unknown type there is nothing to match the norm entries against, so a generator's
    // existing values stay untouched.
    if (!type)
        return;
    // Main set and sections use the same type GUID; the flag selects which references of the
    // matching norm entries are collected.
    PrepareSet(*InputPropertiesValues(), *TorvidO_Analyses(), type->GUID(), false, UnitSystemGUID());
    if (!type->HasSections())
        return;
    for (qsizetype i = 0; i < sections->Count(); ++i) {
        if (TWClass_InputPropertiesValues* set = sections->Set(i))
            PrepareSet(*set, *TorvidO_Analyses(), type->GUID(), true, UnitSystemGUID());
    }
}

// Applies the stored unit system to the main set and the sections, so after SetUnitSystemGUID this
// call is what carries the change into the values.
void TWClass_TorvidO_Foundation::SetupUnitSystem()
{
    InputPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
    const TWClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    for (qsizetype i = 0; i < sections->Count(); ++i) {
        if (TWClass_InputPropertiesValues* set = sections->Set(i))
            set->SetupUnitSystem(UnitSystemGUID());
    }
}

// Converts to the system passed in and leaves the stored UnitSystemGUID as it is. Sections are
// converted even if the type is unknown.
void TWClass_TorvidO_Foundation::UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID)
{
    InputPropertiesValues()->UNITS_GRAPHIC_UnitSystemConvert(unitSystemGUID);
    const TWClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    for (qsizetype i = 0; i < sections->Count(); ++i) {
        if (TWClass_InputPropertiesValues* set = sections->Set(i))
            set->UNITS_GRAPHIC_UnitSystemConvert(unitSystemGUID);
    }
}

int TWClass_TorvidO_Foundation::VariationCount() const
{
    const int count = InputPropertiesValues()->VariationCount();
    const TWClass_Torvid_FoundationType* type = GetFoundationType();
    // Main and section variations combine freely: 3 of the main set and 4 of the sections make 12.
    // Without a known type only the main set counts.
    return type && type->HasSections() ? count * SubInputPropertyValues()->VariationCount() : count;
}

void TWClass_TorvidO_Foundation::RefreshFieldContentOnSVObject()
{
    TorvidWriteObjectNames(this, GetUserClassName(), TreeName());
}

void TWClass_TorvidO_Foundation::TorvidXML(_xmlNode* parent, bool useActionInAnalysisName,
                                           bool writeAnalysisResult) const
{
    const TWClass_Torvid_FoundationType* type = GetFoundationType();
    // The type is checked before a node is added, so an unknown type leaves no half-filled element
    // in the parent.
    if (!parent || !type)
        return;
    _xmlNode* node = nullptr;
    if (writeAnalysisResult) {
        node = TBorlexXmlDocument::AddChild(parent, "Action");
        TBorlexXmlDocument::SetAttribute(node, "variation", VariationName());
        TBorlexXmlDocument::SetAttribute(node, "tree-name", TreeName());
        TBorlexXmlDocument::SetAttribute(node, "full-name", FullName());
    } else {
        node = TBorlexXmlDocument::AddChild(parent, "ActionGenerator");
        if (useActionInAnalysisName)
            TBorlexXmlDocument::SetAttribute(node, "use-in-object-ids", "yes");
    }
    TBorlexXmlDocument::SetAttribute(node, "name", Name());
    TBorlexXmlDocument::SetAttribute(node, "guid", GUID());
    // The type travels as an enum parameter of its own, ahead of the input values.
    _xmlNode* typeParameter = TBorlexXmlDocument::AddChild(node, "parameter");
    TBorlexXmlDocument::SetAttribute(typeParameter, "guid", type->GUID());
    TBorlexXmlDocument::SetAttribute(typeParameter, "name", type->XMLParameterName());
    TBorlexXmlDocument::SetAttribute(typeParameter, "type", "enum");
    TBorlexXmlDocument::SetAttribute(typeParameter, "value", type->XMLName());
    InputPropertiesValues()->TorvidXML(node);
    if (!type->HasSections())
        return;
    // The caption serves as element name, and XML names cannot contain spaces. "Section Generator"
    // becomes "SectionGenerator" for a generator and "Section" for a result.
    QString sectionName = type->SectionsName().remove(u' ');
    if (writeAnalysisResult)
        sectionName.remove(u"Generator"_s, Qt::CaseSensitive);
    const TWClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    for (qsizetype i = 0; i < sections->Count(); ++i) {
        if (const TWClass_InputPropertiesValues* set = sections->Set(i))
            set->TorvidXML(TBorlexXmlDocument::AddChild(node, sectionName));
    }
}

void TWClass_TorvidO_Foundation::DrawSpudcanPreview(TWO_DeviceContext& dc, const QRect& rect, int32_t options) const
{
    const TWClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    double D = 0;
    double S = 0;
    for (qsizetype i = 0; i < sections->Count(); ++i) {
        const TWClass_InputPropertiesValues* set = sections->Set(i);
        const TWClass_InputPropertyValue* width = ValueOf(set, SectionWidthGUID);
        if (!width)
            continue;
        // D becomes the largest section width and S the sum of the heights; a section without a
        // width value adds to neither.
        D = std::max(D, width->RealValue());
        if (const TWClass_InputPropertyValue* height = ValueOf(set, SectionHeightGUID))
            S += height->RealValue();
    }
    // Without any positive width a default of 3 keeps the proportions below from collapsing to
    // zero. The sketch then has H = 1, e = 0.6, l = 1, W = 4.2 and t = 2.1.
    if (D == 0)
        D = 3;
    // The extra unit is the strip from y = 0 to 1 for leg and collar; the can occupies the S below
    // it. All x positions derive from D, with a margin e on both sides and the axis at t.
    const double H = S + 1;
    const double e = D / 5;
    const double l = D / 3;
    const double W = D + 2 * e;
    const double t = D / 2 + e;

    const bool planView = (options & PreviewPlanView) != 0;
    QString shape = u"unknown"_s;
    double ratio = 1;
    const double y0 = H + D / 10;
    if (planView) {
        const TWClass_InputPropertiesValues* main = InputPropertiesValues();
        if (const TWClass_InputPropertyValue* value = ValueOf(main, ShapeGUID))
            shape = value->InputValue();
        // A ratio of zero is passed over, since D is divided by it below; 1 gives equal sides.
        if (const TWClass_InputPropertyValue* value = ValueOf(main, RatioGUID); value && value->RealValue() != 0)
            ratio = value->RealValue();
    }
    const double drawingHeight = planView ? y0 + D : H;

    // World y runs from the top of the rectangle down to the drawing height at its bottom.
    const TWO_System system(0, drawingHeight, W, 0, rect.left(), rect.top() + rect.height(), rect.left() + rect.width(),
                            rect.top(), true, Center);
    // Leg and collar.
    system.Line(dc, e + l, 0, D + e - l, 0);
    system.Line(dc, e + l, 0, e, 0.7);
    system.Line(dc, e, 0.7, e, 1);
    system.Line(dc, D + e - l, 0, D + e, 0.7);
    system.Line(dc, D + e, 0.7, D + e, 1);
    system.Line(dc, 0, 1, W, 1);
    // The can from its tip upwards, section by section.
    double g = H;
    // g and u carry the depth and half width at which the previous section ended. Starting with u
    // = 0 lets the first section taper to a point on the axis, so the section order runs from tip
    // to top.
    double u = 0;
    for (qsizetype i = 0; i < sections->Count(); ++i) {
        const TWClass_InputPropertiesValues* set = sections->Set(i);
        if (!set || set->Count() < 2)
            continue;
        // Read by position, unlike the GUID lookup above: the first value is taken as width, the
        // second as height, so the order within a section matters.
        const double width = set->Value(0) ? set->Value(0)->RealValue() : 0;
        const double height = set->Value(1) ? set->Value(1)->RealValue() : 0;
        const double y = g - height;
        const double v = width / 2;
        // Widths 2 and 6 with heights 1 and 0.5 give H = 2.5. The left edge runs from (t, 2.5) to
        // (t - 1, 1.5) and on to (t - 3, 1), where it meets the collar line.
        system.Line(dc, t - u, g, t - v, y);
        system.Line(dc, t + u, g, t + v, y);
        u = v;
        g = y;
    }
    if (!planView)
        return;
    // The initial "unknown" matches no branch, so without a shape value the plan area stays empty.
    // Circle and square disregard the ratio.
    if (Ext_SameTextIgnoreCase(shape, u"Circular")) {
        system.Circle(dc, t, y0 + D / 2, D / 2);
    } else if (Ext_SameTextIgnoreCase(shape, u"Square")) {
        system.Rectangle(dc, t - D / 2, y0, t + D / 2, y0 + D);
    } else if (Ext_SameTextIgnoreCase(shape, u"Rectangular")) {
        // The ratio is width over depth: D = 6 with a ratio of 2 draws 6 wide and 3 deep.
        system.Rectangle(dc, t - D / 2, y0, t + D / 2, y0 + D / ratio);
    } else if (Ext_SameTextIgnoreCase(shape, u"Triangular")) {
        // A right-angled triangle, with the right angle at the lower left and the same width and
        // depth as the rectangle would have.
        system.Line(dc, t - D / 2, y0, t - D / 2, y0 + D / ratio);
        system.Line(dc, t - D / 2, y0 + D / ratio, t + D / 2, y0 + D / ratio);
        system.Line(dc, t + D / 2, y0 + D / ratio, t - D / 2, y0);
    }
}

// --- The predefined foundations --------------------------------------------------------------------

void TWClass_TorvidO_Foundations::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_TorvidO_Foundation::StaticClass());
}

QString TWClass_TorvidO_Foundations::GetUserClassName() const
{
    return LocalizedString(4354);
}

void TWClass_TorvidO_Foundations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The general options are filled first, so that the settings for foundation items are applied
    // on top of them.
    TW_Borlex::GetCollectionClassInfo(options);
    TorvidCollectionOptions(options, TWClass_TorvidO_Foundation::StaticClass(),
                            TWClass_TorvidO_Foundation::PropGUID);
}

void TWClass_TorvidO_Foundations::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_TorvidO_Foundation* TWClass_TorvidO_Foundations::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_TorvidO_Foundation>(this, index);
}
