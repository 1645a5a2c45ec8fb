/*
 * Holds the layers of a borehole or sample, finds them by depth or ground unit, and flattens them
 * into table records. For the layer table the borehole's configuration supplies the structure,
 * field positions are looked up by name, and each main layer's record is followed by those of its
 * sub-layers. The depth lookups trust the collection order, because a layer's top comes from the
 * layer before it and the last layer is taken as the deepest.
 */
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_LayerData, TW_Borlex)

namespace TWUGLLayerDataDetail {

// Writes the main ground type's property values into the fields prefix + property GUID.
void WriteProperties(const TWClass_UGL_Description& description, const QString& prefix,
                     const TWClass_FieldDefs& fields, TWClass_Record& record)
{
    // Values of further ground types in the description are not written, and a description without
    // a main ground type leaves the record untouched.
    const TWClass_UGL_GroundType* main = description.MainGroundType();
    if (!main)
        return;
    const TWClass_UGL_Properties* properties = main->UGL_Properties();
    for (qsizetype i = 0; i < properties->Count(); ++i) {
        const TWClass_UGL_Property* property = properties->Item(i);
        if (property->PropValue().isEmpty())
            continue;
        // The GUID is padded to four digits: prefix "UGL_0012_" and property 7 give
        // "UGL_0012_0007". Longer numbers are not cut, so 12345 stays whole.
        const qsizetype index =
            fields.FindFieldIndex(prefix + QString::number(property->PropertyGUID()).rightJustified(4, u'0'));
        // A property the table has no field for is passed over, so the structure decides which
        // values appear.
        if (index >= 0)
            record.SetValue(index, property->PropValue());
    }
}

} // namespace TWUGLLayerDataDetail

void TWClass_UGL_LayerData::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_UGL_Layers>(PropUGL_Layers, 1);
}

QString TWClass_UGL_LayerData::GetUserClassName() const
{
    if (const TWClass_UGL_Sample* sample = UGL_FindParent<TWClass_UGL_Sample>(this))
        return sample->GetUserClassName();
    return LocalizedString(3957);
}

TWClass_UGL_Layers* TWClass_UGL_LayerData::UGL_Layers() const
{
    return ChildAs<TWClass_UGL_Layers>(PropUGL_Layers);
}

qsizetype TWClass_UGL_LayerData::LayerCount() const
{
    return UGL_Layers()->Count();
}

TWClass_UGL_Layer* TWClass_UGL_LayerData::Layer(qsizetype index) const
{
    return UGL_Layers()->Item(index);
}

TWClass_UGL_Layer* TWClass_UGL_LayerData::AddLayer(double bottom)
{
    // The new bottom is not compared with those already present; callers must add layers in depth
    // order, or Top and MaxDepth give wrong results.
    auto* layer = UGL_Layers()->AddClassToCollection<TWClass_UGL_Layer>();
    layer->SetBottom(bottom);
    return layer;
}

TWClass_UGL_Borehole* TWClass_UGL_LayerData::Borehole() const
{
    return UGL_FindParent<TWClass_UGL_Borehole>(this);
}

QString TWClass_UGL_LayerData::InterbeddedDictionaryName() const
{
    const TWClass_UGL_Borehole* borehole = Borehole();
    const TWClass_UGL_Conf_Standard* standard = borehole ? borehole->UGL_Config_Standard() : nullptr;
    // Trimming turns a name made only of blanks into an empty one, the same result as having no
    // standard.
    return standard ? standard->InterbeddedDictionary().trimmed() : QString();
}

QString TWClass_UGL_LayerData::UnitSymbolDictionaryName() const
{
    const TWClass_UGL_Borehole* borehole = Borehole();
    const TWClass_UGL_Conf_Standard* standard = borehole ? borehole->UGL_Config_Standard() : nullptr;
    return standard ? standard->UnitSymbolDictionary().trimmed() : QString();
}

TWClass_UGL_Layer* TWClass_UGL_LayerData::FindMainLayerByDepth(double depth) const
{
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        TWClass_UGL_Layer* layer = Layer(i);
        // A boundary belongs to the layer above it: with bottoms 1.2 and 3.0, depth 1.2 finds the
        // first layer and 1.3 the second. Depth 0 needs its own case, since no layer starting at 0
        // satisfies Top < 0. Depths below the last bottom find nothing.
        if (depth == 0.0 ? layer->Top() == 0.0 : (layer->Top() < depth && depth <= layer->Bottom()))
            return layer;
    }
    return nullptr;
}

double TWClass_UGL_LayerData::MaxDepth() const
{
    return LayerCount() > 0 ? Layer(LayerCount() - 1)->Bottom() : 0.0;
}

void TWClass_UGL_LayerData::CreateBorlexLayerTable(TWClass_Table& layerTable) const
{
    using namespace TWUGLLayerDataDetail;
    const TWClass_UGL_Borehole* borehole = Borehole();
    const TWClass_UGL_Conf* configuration = borehole ? borehole->UGL_Config() : nullptr;
    if (!configuration)
        return;
    // The table is changed only once a structure exists; on the early returns it keeps its former
    // records and fields.
    std::unique_ptr<TWClass_TableStructure> structure = configuration->CreateLayerTableStructure(true, nullptr);
    if (!structure)
        return;
    layerTable.TableData()->ClearRecords();
    layerTable.TableStructure()->AssignClass(structure.get());
    // Taken after the assignment, because the positions below must match the table's new fields.
    // These four are used without a test for a negative index, so the structure has to contain
    // them.
    const TWClass_FieldDefs* fields = layerTable.TableStructure()->FieldDefs();
    const qsizetype layerId = fields->FindFieldIndex(u"LAYERID"_s);
    const qsizetype counter = fields->FindFieldIndex(u"LAYERCNTR"_s);
    const qsizetype from = fields->FindFieldIndex(u"DEPTHFROM"_s);
    const qsizetype to = fields->FindFieldIndex(u"DEPTHTO"_s);
    const QString prefix =
        u"UGL_"_s + QString::number(borehole->UGL_StandardGUID()).rightJustified(4, u'0') + u'_';
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        const TWClass_UGL_Layer* layer = Layer(i);
        TWClass_Record* record = layerTable.AppendRecord();
        // LAYERID is the zero-based layer index and LAYERCNTR tells the rows of one layer apart.
        // The third layer with two sub-layers yields id 2 with counters 0, 1 and 2.
        record->SetValue(layerId, QString::number(i));
        record->SetValue(counter, u"0"_s);
        record->SetValue(to, Ext_FloatToStrFixedDot(layer->Bottom(), 2));
        borehole->FillOutLayerRecord(*layer, *record);
        // Cleared after FillOutLayerRecord, so a main layer's record ends up with an empty
        // DEPTHFROM whatever that call wrote. Moving this line up would lose that guarantee.
        record->SetValue(from, QString());
        record->BorlexTag = static_cast<TW_Borlex*>(layer->UGL_Description());
        const TWClass_UGL_Description* description = layer->UGL_Description();
        // An interbedded main layer gets no property values in its own record; its sub-layers
        // still write theirs below.
        if (!description->IsInterbedded())
            WriteProperties(*description, prefix, *fields, *record);
        const TWClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
        for (qsizetype j = 0; j < subLayers->Count(); ++j) {
            const TWClass_UGL_SubLayer* subLayer = subLayers->Item(j);
            TWClass_Record* subRecord = layerTable.AppendRecord();
            subRecord->SetValue(layerId, QString::number(i));
            subRecord->SetValue(counter, QString::number(j + 1));
            // Sub-layer depths are optional. An undefined one is not written, which keeps it
            // distinct from a real depth of 0.00.
            if (subLayer->TopDefined())
                subRecord->SetValue(from, Ext_FloatToStrFixedDot(subLayer->Top(), 2));
            if (subLayer->BottomDefined())
                subRecord->SetValue(to, Ext_FloatToStrFixedDot(subLayer->Bottom(), 2));
            // Unlike the four fields above, the text field may be absent from the structure, and
            // the description is then left out.
            const qsizetype text = fields->FindFieldIndex(u"GEOLDESC"_s);
            if (text >= 0)
                subRecord->SetValue(text, subLayer->Description());
            subRecord->BorlexTag = static_cast<TW_Borlex*>(subLayer->UGL_Description());
            WriteProperties(*subLayer->UGL_Description(), prefix, *fields, *subRecord);
        }
    }
}

bool TWClass_UGL_LayerData::FindAllLayerByGroundUnitName(const QString& groundUnit, TWClass_Table& depthTable) const
{
    bool found = false;
    for (qsizetype i = 0; i < LayerCount(); ++i) {
        const TWClass_UGL_Layer* layer = Layer(i);
        // The comparison is exact and case-sensitive. An empty name matches the layers that have
        // no ground unit.
        if (layer->GroundUnit() != groundUnit)
            continue;
        TWClass_Record* record = depthTable.AppendRecord();
        // Columns are addressed by position, so depthTable needs at least three fields in this
        // order. Rows are added to those already there, and the depths of sample layers stay
        // relative to their sample.
        record->SetValue(0, Ext_FloatToStrGeneralDot(layer->Top()));
        record->SetValue(1, Ext_FloatToStrGeneralDot(layer->Bottom()));
        record->SetValue(2, groundUnit);
        found = true;
    }
    return found;
}
