/*
 * Builds a vector layer from the archive documents a list of references names, drawing one
 * polyline per line of section. DoBuildLayer hands an empty kernel layer to the viewer first and
 * then lets BuildReference fill it, either from the points copied at an earlier build or by
 * reading the graphic again. Both paths end in AddSectionLine and note the coordinate system used
 * in FSectionSystems, from which the layer's final system is chosen. Failures collect in
 * ErrorStack, and DoLayerLoaded closes the build whatever happened. The rest keeps the selected
 * document ids in step with the shapes and writes a copy without ids as GeoJSON.
 */
#include "gis/map/TW_VEZO_LayerCrossSection.h"

#include "gis/formats/TEGISFormatConverter.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/map/TW_CrossSectionRef.h"
#include "gis/map/TW_CrossSectionRefs.h"
#include "gis/map/TW_VEZO_BufferedSectionPoints.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/query/TW_VEZO_ObjectMethod.h"
#include "gis/query/TW_VEZO_SingleObjectMethods.h"

#include "database/model/TW_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentLinksChangeInfo.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "sections/section/TSectionTypes.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_LayerCrossSection, TWClass_VEZO_LayerElementarVector)

namespace TWVEZOLayerCrossSectionDetail {

constexpr uint16_t TextDocumentMissing = 2132;
constexpr uint16_t TextFileMissing = 3692;
constexpr uint16_t TextNoUsableLine = 3747;
constexpr int32_t GeoJSONFormat = 1156;

// Null for a null object or one that is not a section; AddSectionLine takes that null and reports
// it as no usable line.
const TWClass_SectionPoints* PointsOf(const TW_Borlex* section)
{
    const auto* cross = dynamic_cast<const TWClass_Section*>(section);
    return cross ? cross->SectionPoints() : nullptr;
}

// The system of the master section when its objects are placed by an EPSG code, else 0.
uint32_t SystemOf(const TWClass_Graphic* graphic)
{
    const auto* section = graphic ? dynamic_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
    const TWClass_SectionParams* params = section ? section->SectionParams() : nullptr;
    // Only chm_UseEPSG yields a code; under another mode the code in the parameters is ignored and
    // the result is 0.
    return params && params->CoordinateHandlingMode() == TCoordinateHandlingMode::chm_UseEPSG ? params->EPSG() : 0;
}

} // namespace TWVEZOLayerCrossSectionDetail

void TWClass_VEZO_LayerCrossSection::InitProperties()
{
    TWClass_VEZO_LayerElementarVector::InitProperties();
    InitBorlexClass<TWClass_CrossSectionRefs>(PropCrossSectionRefs);
    InitBorlexClass<TWClass_VEZO_SingleObjectMethods>(PropSingleObjectMethods);
    InitProperty<TW_PropertyWord32>(PropEPSGCode);
}

void TWClass_VEZO_LayerCrossSection::CheckPropertyValues()
{
    TWClass_VEZO_LayerElementarVector::CheckPropertyValues();
    if (LayerBasic())
        LayerBasic()->SetLayerType(lt_BorlexWGF);
    const TWClass_VEZO_SingleObjectMethods* methods = SingleObjectMethods();
    // An id of -1 is what InitRuntimeFields sets, so a hotlink method chosen since then is not
    // overwritten here.
    if (methods && methods->Count() > 0 && CurrentHotlinkMethodID() == -1) {
        if (const TWClass_VEZO_ObjectMethod* first = methods->Method(0)) {
            SetCurrentHotlinkMethodID(first->MethodID());
            SetCurrentHotlinkCursorID(first->CursorID());
        }
    }
}

void TWClass_VEZO_LayerCrossSection::ChangeInternalDocumentLinks(const TW_Borlex& changeInfo)
{
    const auto* info = dynamic_cast<const TWClass_DocumentLinksChangeInfo*>(&changeInfo);
    const TWClass_StringList* map = info ? info->ADCIDMap() : nullptr;
    TWClass_CrossSectionRefs* refs = CrossSectionRefs();
    // The map is tested in the loop condition, so change information of another type, or without
    // an id map, leaves the references as they are.
    for (qsizetype i = 0; map && refs && i < refs->Count(); ++i) {
        TWClass_CrossSectionRef* ref = refs->Ref(i);
        bool ok = false;
        // The map is asked with the old id as text. With an entry of " 42 " for id 17, the trimmed
        // text converts and the reference becomes 42; an empty or non-numeric entry leaves ok
        // false and the reference stays at 17.
        const int32_t newID = ref ? map->GetValue(QString::number(ref->ADC_ID())).trimmed().toInt(&ok) : 0;
        if (ok)
            ref->SetADC_ID(newID);
    }
}

TWClass_CrossSectionRefs* TWClass_VEZO_LayerCrossSection::CrossSectionRefs() const
{
    return ChildAs<TWClass_CrossSectionRefs>(PropCrossSectionRefs);
}

TWClass_VEZO_SingleObjectMethods* TWClass_VEZO_LayerCrossSection::SingleObjectMethods() const
{
    return ChildAs<TWClass_VEZO_SingleObjectMethods>(PropSingleObjectMethods);
}

void TWClass_VEZO_LayerCrossSection::AddDocReference(const TWClass_DocumentItem& document)
{
    CrossSectionRefs()->AddRef(document.ADC_ID());
}

void TWClass_VEZO_LayerCrossSection::DoBuildLayer(TVEZOLoadMode /*mode*/)
{
    ErrorStack().clear();
    const TWClass_VEZO_Map* map = ParentMap();
    uint32_t epsg = EPSGCode();
    // The layer's own code comes first; the map's code is used only when the layer has none and
    // the settings allow it. If both are 0 the layer starts without a system.
    if (epsg == 0 && map && map->MapSettings()->EPSGCode() != 0 && map->MapSettings()->UseMasterEPSG())
        epsg = map->MapSettings()->EPSGCode();
    auto vector = std::make_unique<TW_GisLayerVector>(DisplayName());
    if (epsg != 0)
        vector->SetCRS(TW_GisCRS::FromEPSG(static_cast<int32_t>(epsg)));
    vector->AddField(u"ADC_ID"_s, TGisFieldType::Number, 0, 0);
    vector->AddField(u"Name"_s, TGisFieldType::String, 250);
    // The viewer owns the layer from here on and vector is empty, so later steps reach it through
    // TatukVectorLayer. Handing it over before the references are read means that, with a viewer
    // present, failed references still leave the lines drawn so far in a real kernel layer.
    TakeKernelLayer(std::move(vector));
    TWClass_CrossSectionRefs* refs = CrossSectionRefs();
    FSectionSystems.clear();
    for (qsizetype i = 0; refs && i < refs->Count(); ++i) {
        // A reference that stops the build ends it; the lines read before it are shown.
        if (TWClass_CrossSectionRef* ref = refs->Ref(i); ref && !BuildReference(*ref))
            break;
    }
    // The set decides the system: {25832} replaces the one given above, while {0} or {0, 25832}
    // leaves it alone, since no single code then holds for the whole layer.
    if (TW_GisLayerVector* built = TatukVectorLayer()) {
        // The lines are in the system their graphics place them by; of several systems (or one
        // graphic naming none) the graphics say none and the layer keeps the one it was given.
        if (FSectionSystems.size() == 1 && *FSectionSystems.begin() != 0)
            built->SetCRS(TW_GisCRS::FromEPSG(static_cast<int32_t>(*FSectionSystems.begin())));
        built->ShapesChanged();
    }
    // Called after failed references too, because this step applies the stored settings and tells
    // the listener that the build is over.
    DoLayerLoaded(this);
}

// The result says whether to go on, not whether the reference loaded: an unreadable document or a
// failed file preparation is recorded and still returns true, while a missing file or a failed
// content read returns false and ends the build.
bool TWClass_VEZO_LayerCrossSection::BuildReference(TWClass_CrossSectionRef& ref)
{
    using namespace TWVEZOLayerCrossSectionDetail;
    TWClass_VEZO_Map* map = ParentMap();
    TWClass_Database* database = map ? map->Database() : nullptr;
    std::unique_ptr<TWClass_DocumentItem> item;
    try {
        if (database)
            item = database->DOCUMENTS_ReadDocumentItem(ref.ADC_ID());
    } catch (const std::exception&) {
        // A read that throws is treated like a document that was not found.
        item.reset();
    }
    if (!item) {
        ErrorStack().append(MsgLoadError());
        ErrorStack().append(LocalizedStringFmt(TextDocumentMissing, {TWVariant::FromInt32(ref.ADC_ID())}));
        return true;
    }
    QString fileName;
    try {
        // The database cannot be null here, since the item could only have been read through it.
        fileName = database->DOCUMENTS_ADCPrepareOLE(*item, true);
    } catch (const std::exception& e) {
        ErrorStack().append(MsgLoadError());
        QStringList lines;
        GetErrorMessages(e, lines);
        ErrorStack().append(lines);
        return true;
    }
    // An empty name is let through: the existence check applies only when a file was named.
    if (!fileName.isEmpty() && !QFileInfo::exists(fileName)) {
        ErrorStack().append(MsgLoadError());
        ErrorStack().append(LocalizedStringFmt(TextFileMissing, {fileName}));
        return false;
    }
    const double changed = item->GetLastDate(fileName);
    TWClass_VEZO_BufferedSectionPoints* buffer = ref.BufferedSectionPoints();
    // A document without a date (0) is read every time: an unset buffered date must not match it.
    if (changed != 0 && ref.BufferedDate() == changed) {
        // The system stored with the copies is noted just as after a fresh read, so that the
        // choice of the layer's system does not depend on which graphics were read anew.
        FSectionSystems.insert(ref.BufferedEPSG());
        // The points are the stored copies, but id and name come from the item read in this build,
        // so a renamed document shows its new name.
        for (qsizetype i = 0; i < buffer->Count(); ++i)
            AddSectionLine(buffer->Line(i), item->ADC_ID(), item->ADC_NAME());
        return true;
    }
    // The old copies go before the new ones are added; otherwise the lines of both readings would
    // be drawn at the next build.
    buffer->FreeAll();
    try {
        database->DOCUMENTS_ADCPrepare(*item, TADC_PrepareOptions(TADC_PrepareOption::AdcPo_RaiseException) |
                                                  TADC_PrepareOption::AdcPo_WithOutGraphicFirstCalc);
    } catch (const std::exception& e) {
        ErrorStack().append(MsgLoadError());
        QStringList lines;
        GetErrorMessages(e, lines);
        ErrorStack().append(lines);
        return false;
    }
    // get_if gives null when the item holds another kind of content, which then counts as no
    // graphic.
    const auto* content = std::get_if<std::unique_ptr<TW_Borlex>>(&item->ADC_PRDATA);
    const auto* graphic = content ? dynamic_cast<const TWClass_Graphic*>(content->get()) : nullptr;
    ref.SetBufferedEPSG(SystemOf(graphic));
    FSectionSystems.insert(SystemOf(graphic));
    std::vector<const TWClass_SectionPoints*> lines;
    if (graphic) {
        // The line of the master section comes first, then those of the subsections. A section
        // without points adds a null entry, so that it is reported too.
        lines.push_back(PointsOf(graphic->MasterCross()));
        for (const TW_Borlex* section : graphic->SubSections())
            lines.push_back(PointsOf(section));
    } else {
        // One null entry makes the loop below run once and report that the document has no usable
        // line.
        lines.push_back(nullptr);
    }
    for (const TWClass_SectionPoints* points : lines) {
        if (points)
            buffer->AddLine(*points);
        AddSectionLine(points, item->ADC_ID(), item->ADC_NAME());
    }
    // Content that is no graphic leaves the copies out of date, so that the next build reads it again.
    ref.SetBufferedDate(graphic ? changed : 0);
    return true;
}

void TWClass_VEZO_LayerCrossSection::AddSectionLine(const TWClass_SectionPoints* points, int32_t documentID,
                                                    const QString& name)
{
    using namespace TWVEZOLayerCrossSectionDetail;
    TWClass_VEZO_Map* map = ParentMap();
    TW_GisLayerVector* vector = TatukVectorLayer();
    if (!map || !vector)
        return;
    // A polyline needs two points, so a single point is reported instead of drawn.
    if (!points || points->Count() < 2) {
        // With a single reference the text becomes a load error of the layer. With two or more it
        // goes to the map as a message with the document's name, and the layer does not count as
        // failed because of one unusable line.
        if (CrossSectionRefs()->Count() < 2)
            ErrorStack().append(LocalizedString(TextNoUsableLine));
        else if (map->OnMapMessage)
            map->OnMapMessage(name + u": "_s + LocalizedString(TextNoUsableLine));
        return;
    }
    TW_GisShape* shape = vector->CreateShape(TGisShapeType::Arc);
    for (qsizetype i = 0; i < points->Count(); ++i) {
        if (const TWClass_SectionPoint* point = points->Point(i))
            shape->AddPoint(point->XCoord(), point->YCoord());
    }
    // The id is stored with the shape because selection works through it: DoShapeSelectionChanged
    // reads this field back as text.
    shape->SetAttribute(vector->FindField(u"ADC_ID"_s), QVariant::fromValue(static_cast<qlonglong>(documentID)));
    shape->SetAttribute(vector->FindField(u"Name"_s), name);
}

void TWClass_VEZO_LayerCrossSection::GetLayerParamsFromGIS()
{
    TWClass_VEZO_LayerElementarVector::GetLayerParamsFromGIS();
    // A negative code from the kernel is stored as 0, since the property is unsigned; -1 would
    // otherwise turn into 4294967295. At the next build 0 means that the layer has no code of its
    // own.
    if (TatukLayer())
        SetEPSGCode(static_cast<uint32_t>(std::max(0, TatukLayer()->CRS().EPSG())));
}

void TWClass_VEZO_LayerCrossSection::DoShapeSelectionChanged(TW_GisShape* shape)
{
    const TW_GisLayerVector* vector = TatukVectorLayer();
    if (!shape || !vector)
        return;
    const QString id = vector->ValueText(*shape, vector->FindField(u"ADC_ID"_s));
    if (shape->Selected) {
        // Several lines of one document carry the same id, so the id is entered once however many
        // of them are selected.
        if (!id.isEmpty())
            AddSelectedObjectIDOnce(id);
    } else {
        RemoveSelectedObjectID(id);
    }
}

void TWClass_VEZO_LayerCrossSection::WEBMAP_LayerToJSON()
{
    const TW_GisLayerVector* vector = TatukVectorLayer();
    if (!vector || WEBMAP_JSONFile().isEmpty())
        return;
    // Maps a field of the copy to its index in the source. With ADC_ID at 0 and Name at 1, kept is
    // {1}, so attribute 0 of the copy is read from attribute 1 of the source.
    std::vector<qsizetype> kept;
    TW_GisLayerVector copy(vector->Name());
    copy.SetCRS(vector->CRS());
    for (qsizetype i = 0; i < vector->FieldCount(); ++i) {
        const TGisField& field = vector->Field(i);
        // The test is for the text anywhere in the name and ignores letter case, so a field called
        // old_adc_id would be left out as well.
        if (field.Deleted || field.Name.contains(u"ADC_ID"_s, Qt::CaseInsensitive))
            continue;
        kept.push_back(i);
        copy.AddField(field.Name, field.Type, field.Width, field.Decimals);
    }
    for (qsizetype s = 0; s < vector->ShapeCount(); ++s) {
        const TW_GisShape& shape = *vector->Shape(s);
        TW_GisShape* target = copy.CreateShape(shape.ShapeType());
        target->SetParts(shape.Parts());
        for (qsizetype f = 0; f < static_cast<qsizetype>(kept.size()); ++f)
            target->SetAttribute(f, shape.Attribute(kept[static_cast<size_t>(f)]));
    }
    copy.ShapesChanged();
    QString fileName = WEBMAP_JSONFile();
    ConvertGISLayer(copy, TWVEZOLayerCrossSectionDetail::GeoJSONFormat, fileName, vector->CRS().EPSG());
}
