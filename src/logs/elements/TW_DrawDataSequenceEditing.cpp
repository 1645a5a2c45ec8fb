// The measured-curve element in the quick view (a range configuration sets the value range of its
// master axis or of the own axis of one series) and the lists its property pages offer.

#include "logs/elements/TW_DrawDataSequence.h"

#include "commands/TW_MethodIdent.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_DataSeqRangeSelElement.h"
#include "graphics/documents/quickview/TW_QVC_ElementReference.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "logs/elements/TLogMoveFeedback.h"
#include "graphics/elements/hooks/IBorlexElementReferences.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurements/model/TDataTypeTabList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_Selector.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

namespace TWDrawDataSequenceEditingDetail {

// Builds the pick lists and parameter trees offered while parts of a curve element are edited,
// ties quick-view range configurations to its axes, and draws its move feedback. The list and tree
// methods branch on the dynamic type of the source, then look upwards for the enclosing series,
// which decides the loaded object and whether a query supplies the data. In the quick view,
// QView_AddElementReferences hands out references that QView_RangeAxisParams later resolves to an
// axis; QView_PrepareConfigClass copies that axis into the configuration and QView_DoPropChange
// copies the other way. The feedback methods share the base offset of the element, which
// SetPosPoint adds to the page point.
constexpr uint16_t TextNone = 1326;
constexpr uint16_t TextNotLinked = 2715;
constexpr uint16_t TextAllDataTypes = 3325;
constexpr uint16_t TextNotChosen = 3343;
// Class number handed to GetParentClass to find the enclosing series; it has to stay in step with
// the type that SerieAbove casts to, or the cast yields null.
constexpr uint16_t DataSeqSerieClassNumber = 131;

// Returns null for a null source, for a source with no series above it, and for a parent that is
// not a series, so callers need one null check for all three cases.
const TWClass_DataSeqSerie* SerieAbove(const TW_Borlex* source)
{
    return source ? dynamic_cast<const TWClass_DataSeqSerie*>(source->GetParentClass(DataSeqSerieClassNumber))
                  : nullptr;
}

// A selector names its table or data type bare or as a list line "name [descriptor]".
QString SelectedTable(const TWClass_Selector& selector)
{
    // Trimming comes first, so " L01 " and "L01" select the same type. With a bracket in the text,
    // as in "Name [L01]", the bracket content is used and the name in front is dropped.
    const QString object = selector.SelectionObject().trimmed();
    return object.contains(u'[') ? Ext_LastBracketContent(object, u'[', u']') : object;
}

} // namespace TWDrawDataSequenceEditingDetail

// Picks the loaded object whose structures are offered for the source. Null means that nothing is
// loaded at that position, and both callers test for it.
TWClass_BorlexObject* TWClass_DrawDataSequence::EditedParameterObject(const TW_Borlex* source) const
{
    using namespace TWDrawDataSequenceEditingDetail;
    const TWClass_DataSeqSerie* serie = SerieAbove(source);
    int32_t index = 0;
    // MFrameObjIndex counts from 1 and DATA_GetObject from 0: a series set to 3 reads index 2. A
    // value of 0 or less, a series showing all objects, or a source outside a series leaves index
    // 0, the first object.
    if (serie && !serie->ShowAllMFrameObjects() && serie->MFrameObjIndex() > 0)
        index = serie->MFrameObjIndex() - 1;
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject(index);
    return loaded ? loaded->LoadedObject() : nullptr;
}

// Fills the list along three routes: a selector below a series gets data types and layer tables, a
// series parameter gets the query data sources, and other sources go to the base class.
void TWClass_DrawDataSequence::TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list)
{
    using namespace TWDrawDataSequenceEditingDetail;
    // Both conditions are needed: a selector without a series above it has no parameter definition
    // to consult and carries on to the checks below.
    if (const auto* selector = dynamic_cast<TWClass_Selector*>(source); selector && SerieAbove(source)) {
        // A selector of a series read from measurement data offers its data types; with an object
        // the layer tables follow.
        const TWClass_DataSeqParam* param = SerieAbove(source)->ParamDef();
        if (param && param->ParamFromMeasurement())
            TabList_AddDataTypes(list, DATA_GetMeasurementDescription(), TextAllDataTypes, PR_DatTypes);
        if (const TWClass_BorlexObject* object = EditedParameterObject(source)) {
            // The placeholder goes in only while the list is still empty, so it does not appear
            // between the data types added above and the tables that follow.
            if (list.isEmpty())
                TabList_AddListItem(list, u'(' + LocalizedString(TextNotChosen) + u')', PR_TreeLine);
            TBorlexStringList tables;
            object->LAYERS_AddTableNamesLV(tables, false);
            // Appending keeps the data types already in the list ahead of the tables.
            list.append(tables.ToQStringList());
        }
        return;
    }
    if (!dynamic_cast<TWClass_DataSeqParam*>(source)) {
        TWClass_GraphicElementar::TabList_AddListItems(source, propId, list);
        return;
    }
    // This entry follows the "name [descriptor]" form of list lines and is added before the query
    // sources.
    list.append(LocalizedString(TextNone) + QStringLiteral(" [1]"));
    DATA_AddQueryDataSources(list);
}

// Adds the head table fields in two passes, first all head tables, then the summary head table
// with its own options. Legend macros and tables share it. Without type definitions the tree is
// left as it was.
void TWClass_DrawDataSequence::AddHeadTableMacroParams(const TWClass_BorlexObject& object,
                                                       TWClass_BorlexTree& tree) const
{
    using O = TLTO_BuildFieldListOption;
    const TWClass_ObjectTypeDefinitions* definitions = object.ObjectTypeDefinitions();
    if (!definitions)
        return;
    definitions->BuildObjectTypeParameters(tree, nullptr, QString(), O::lbtvo_addallheadtables, -1, -1, QString(),
                                           object.ObjectDescriptor());
    definitions->BuildObjectTypeParameters(tree, nullptr, QString(),
                                           O::lbtvo_addsummaryheadtable | O::lbtvo_AppendTabDesc, -1, -1,
                                           QString(), object.ObjectDescriptor());
}

// Collects what a series can plot when its data does not come from a query: object parameters,
// sample parameters, measured values, layers and general data, in that order.
void TWClass_DrawDataSequence::AddSeriesParameters(const TWClass_BorlexObject& object, TWClass_BorlexTree& tree) const
{
    using O = TLTO_BuildFieldListOption;
    object.DATASEQ_BuildParameters(tree, nullptr, INFO_UnitSystem(), {});
    // Handed to the sample call below and read in the loop for table type 9, so the sample
    // parameters have to be built before the loop runs.
    QString sampleType;
    object.DATASEQ_BuildSampleParameters(tree, nullptr, sampleType);
    // The measured values of the samples', the filters' and the object's own investigation types.
    const TWClass_ObjectTypeDefinitions* definitions = object.ObjectTypeDefinitions();
    // Without a measurement description the whole block is skipped, including the
    // BuildInvTypeParameters calls for types 8 and 1; layers and general data are still added.
    if (const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription()) {
        // Pairs each table type with the prefix its measured values get in the tree, so that
        // values from the three origins can be told apart.
        const std::pair<uint16_t, const QString*> kinds[] = {{uint16_t(9), &TWClass_DataSeqParam::PrefixMESSamples},
                                                             {uint16_t(8), &TWClass_DataSeqParam::PrefixMESFilters},
                                                             {uint16_t(1), &TWClass_DataSeqParam::PrefixMESObject}};
        for (const auto& [tableType, prefix] : kinds) {
            // Type 9 reuses the result of the sample call instead of building again. For 8 and 1
            // the call works on the tree and also returns the investigation type; without
            // definitions the text is empty and the type is passed over.
            const QString investigation =
                tableType == 9 ? sampleType
                               : (definitions ? definitions->BuildInvTypeParameters(tree, object.ObjectDescriptor(),
                                                                                    {}, tableType)
                                              : QString());
            if (!investigation.isEmpty())
                description->GUI_COMPLEX_BuildParameters(tree, nullptr, O::lbtvo_AppendDatTypeDesc, *prefix,
                                                         investigation);
        }
    }
    object.DATASEQ_BuildLayerParameters(tree, nullptr);
    // Unlike AddHeadTableMacroParams, this call passes the general data prefix, which separates
    // these fields from the series parameters built above.
    if (definitions)
        definitions->BuildObjectTypeParameters(tree, nullptr, TWClass_DataSeqParam::PrefixGeneralData,
                                               O::lbtvo_addallheadtables, -1, -1, QString(),
                                               object.ObjectDescriptor());
}

// Fills the tree according to the type of the source and returns true on every path, so the result
// does not tell whether anything was added.
bool TWClass_DrawDataSequence::BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                                                  TWClass_BorlexTree* tree)
{
    using namespace TWDrawDataSequenceEditingDetail;
    using O = TLTO_BuildFieldListOption;
    // Set before the first return, so the caller gets the hint even when there is no tree or no
    // object.
    infoHint = LocalizedString(TextNotLinked);
    const TWClass_BorlexObject* object = EditedParameterObject(source);
    if (!tree || !object)
        return true;
    // A parameter read from a query, and what hangs below its series, offer the structures of the
    // query's template.
    const auto* param = dynamic_cast<TWClass_DataSeqParam*>(source);
    const TWClass_DataSeqSerie* serie = SerieAbove(source);
    // A parameter speaks for itself; anything else takes the definition of its series. With
    // neither, queryParam is null and the source counts as not read from a query.
    const TWClass_DataSeqParam* queryParam = param ? param : (serie ? serie->ParamDef() : nullptr);
    const bool fromQuery = queryParam && queryParam->DataSequenceSource(queryParam->ParamName()) ==
                                             TSV_DataSequenceSource::dsqsource_Query;
    const QString queryName = fromQuery ? queryParam->QueryName() : QString();

    if (param) {
        // The query test comes first, so even the depth field of a query parameter gets the
        // query's structures. Otherwise the depth field is offered the fields of table types 9 and
        // 8, and other properties get the full series set.
        if (fromQuery)
            AddDataSourceQueryParams(queryName, *tree);
        else if (propId == TWClass_DataSeqParam::PropDepthFieldName)
            for (const uint16_t tableType : {uint16_t(9), uint16_t(8)})
                object->TABLES_AddFieldNames(tableType, *tree, QString(), {}, nullptr);
        else
            AddSeriesParameters(*object, *tree);
        return true;
    }
    if (const auto* selector = dynamic_cast<const TWClass_Selector*>(source)) {
        if (fromQuery) {
            AddDataSourceQueryParams(queryName, *tree);
            return true;
        }
        const QString selected = SelectedTable(*selector);
        // Runs for both kinds of selector; the object's table fields below are added only when the
        // selector does not pick a data type.
        if (const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription())
            description->GUI_BuildSelectorParameters(*tree, nullptr, selected);
        const TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions();
        if (!selector->IsDataTypeSelection() && definitions)
            definitions->BuildObjectTypeParameters(*tree, nullptr, QString(),
                                                   O::lbtvo_addsingletable | O::lbtvo_RemoveUGLStyleSheetFields, -1,
                                                   -1, selected, object->ObjectDescriptor());
        return true;
    }
    // A curve legend gets the object's own parameters alone, whether or not its series reads from
    // a query.
    if (dynamic_cast<const TWClass_DataSeqCurveLegend*>(source)) {
        object->DATASEQ_BuildParameters(*tree, nullptr, INFO_UnitSystem(), {});
        return true;
    }
    if (dynamic_cast<const TWClass_AngleParam*>(source)) {
        // The angle comes from a parameter of the series' measurement data type ("-}  L01$WN": the
        // data type L01 behind the four characters of the prefix).
        const QString name = serie && serie->ParamDef() ? serie->ParamDef()->ParamName() : QString();
        const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
        // In "-}  L01$WN" positions 0 to 3 hold the prefix and 4 to 6 give "L01". An empty name or
        // a missing description skips the lookup and leaves the tree unfilled.
        const TWClass_MeasurementDataType* dataType =
            !name.isEmpty() && description ? description->DATATYPE_COMPLEX_FindDataType(name.mid(4, 3)) : nullptr;
        // Passing the first four characters on gives the built parameters the same prefix as the
        // series parameter they belong to.
        if (dataType)
            dataType->BuildParameters(*tree, nullptr, O::lbtvo_AddMesswerteHeader | O::lbtvo_AppendDatTypeDesc,
                                      name.left(4));
        return true;
    }
    if (dynamic_cast<const TWClass_LegendMacro*>(source)) {
        AddHeadTableMacroParams(*object, *tree);
        if (fromQuery)
            AddDataSourceQueryParams(queryName, *tree);
        else
            AddMesParam(*tree);
        return true;
    }
    if (const auto* table = dynamic_cast<const TWClass_DataSeqTable*>(source)) {
        // A table that does not allow the optional macro leaves with an empty tree, before any
        // head table fields are added.
        if (!table->OptionalMacroAllowed())
            return true;
        AddHeadTableMacroParams(*object, *tree);
        if (fromQuery) {
            AddDataSourceQueryParams(queryName, *tree);
        } else {
            const TLTO_BuildFieldListOptions values = O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader;
            // Types 9 and 8 bring their investigation tables along with values and headers; type 1
            // below gets values and headers without them.
            BuildInvTypeParameters(*tree, 9, values | O::lbtvo_AddInvTables);
            BuildInvTypeParameters(*tree, 8, values | O::lbtvo_AddInvTables);
            BuildInvTypeParameters(*tree, 1, values);
        }
        return true;
    }
    return true;
}

// Answers with this element if it can serve the configuration, otherwise null. A non-null result
// also proves that the parameters and their axis exist, which QView_AddElementReferences relies
// on.
TWClass_GraphicElementar* TWClass_DrawDataSequence::QView_IAmQVClassHandler(TW_Borlex* config)
{
    const TWClass_DataSeq* parameters = SOParams();
    const TWClass_ValueAxis* axis = parameters ? parameters->ParameterAchse() : nullptr;
    return axis && axis->AllowQuickConfig() && dynamic_cast<TWClass_QVC_DataSeqRangeSelElement*>(config) ? this
                                                                                                        : nullptr;
}

// Registers what a range configuration may be attached to: the whole element if the master axis
// applies, otherwise one entry for each series with a separate axis.
void TWClass_DrawDataSequence::QView_AddElementReferences(TW_Borlex* config, const TWL_OTypes& elementTypes,
                                                          TW_Borlex* references)
{
    auto* list = dynamic_cast<IBorlexElementReferences*>(references);
    const uint16_t kind = Basic() ? Basic()->Ident() : uint16_t(0);
    // The size comparison stands before test() so that the bit index is in range. The handler
    // check comes last and makes the unguarded access to the axis below possible.
    if (!list || kind >= elementTypes.size() || !elementTypes.test(kind) || !ElementInVisibleLayer() ||
        !QView_IAmQVClassHandler(config))
        return;
    const TWClass_DataSeq* parameters = SOParams();
    // A null detail marks the reference as meaning the master axis; QView_RangeAxisParams reads it
    // that way.
    if (parameters->ParameterAchse()->UseMasterSkala()) {
        list->AddElementReference(GetUserClassName(), this, nullptr);
        return;
    }
    TWClass_DataSeqSeries* series = Series();
    // The null test sits in the loop condition, so an element without a series list adds nothing.
    // The series pointer passed as detail is what later identifies its axis.
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        TWClass_DataSeqSerie* serie = series->Serie(i);
        if (serie && serie->DrawSeparateParamAxis())
            list->AddElementReference(GetUserClassName() + QStringLiteral(" - ") + serie->GetUserClassName(), this,
                                      serie);
    }
}

// Turns the reference stored in a configuration into the axis to read or write. Null comes back
// for a wrong configuration type, a reference to another element, missing parameters, or an axis
// that is itself missing.
TWClass_ValueAxisParams* TWClass_DrawDataSequence::QView_RangeAxisParams(TW_Borlex* config) const
{
    const auto* range = dynamic_cast<TWClass_QVC_DataSeqRangeSelElement*>(config);
    const TWClass_QVC_ElementReference* reference = range ? range->QVC_ElementReference() : nullptr;
    const TWClass_DataSeq* parameters = SOParams();
    if (!reference || reference->ElementarReference != this || !parameters || !parameters->ParameterAchse())
        return nullptr;
    TWClass_ValueAxisParams* master = parameters->ParameterAchse()->Skala();
    if (!reference->DetailReference)
        return master;
    const TWClass_DataSeqSeries* series = Series();
    // The detail is compared by address with the current series and not dereferenced. If none
    // matches, the loop runs out and the master axis is returned.
    for (qsizetype i = 0; series && i < series->Count(); ++i)
        if (series->Serie(i) == reference->DetailReference)
            return series->Serie(i)->ParamAxisSerie();
    return master;
}

// Loads the axis limits into the configuration; false means that no axis could be resolved and the
// configuration was left untouched.
bool TWClass_DrawDataSequence::QView_PrepareConfigClass(TW_Borlex* config)
{
    auto* range = dynamic_cast<TWClass_QVC_DataSeqRangeSelElement*>(config);
    const TWClass_ValueAxisParams* axis = QView_RangeAxisParams(config);
    if (!range || !axis)
        return false;
    range->SetUserFrom(axis->UserVon());
    range->SetUserTo(axis->UserBis());
    return true;
}

// Counterpart of QView_PrepareConfigClass: writes the configured limits back to the same axis. The
// action code plays no part, so each call stores both limits.
void TWClass_DrawDataSequence::QView_DoPropChange(TW_Borlex* config, int32_t /*theAction*/)
{
    const auto* range = dynamic_cast<TWClass_QVC_DataSeqRangeSelElement*>(config);
    TWClass_ValueAxisParams* axis = QView_RangeAxisParams(config);
    if (!range || !axis)
        return;
    axis->SetUserRange(true);
    axis->SetUserVon(range->UserFrom());
    axis->SetUserBis(range->UserTo());
    // Recalculation follows the three setters so that it works with the new range; called earlier
    // it would still see the old limits.
    ParamAxisChange();
    CalcDrawDC();
}

// --- Feedback while the element is moved ----------------------------------------------------------

void TWClass_DrawDataSequence::SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    // The base class goes first, since the shift below is applied to the page's position point as
    // that call leaves it. Without a page or basic data the point stays unshifted.
    TWClass_GraphicElementar::SetPosPoint(aMode, actCorner, byX, byY);
    if (TWClass_GraphicPage* page = GetGraphicPage(); page && Basic())
        ShiftLogPositionPoint(*page, Basic()->BasePX(), Basic()->BasePY());
}

// Draws its own outline with an inner box for corner 0; other corners, or an element without basic
// data, use the base class feedback. With XPos 100 and XWide 400 the inner box ends at 500, and
// the saturated addition keeps extreme values from overflowing.
void TWClass_DrawDataSequence::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                                        int32_t actCorner, int32_t byX, int32_t byY)
{
    // The inner box from the start of the series to the right edge, over the full height.
    if (const TWClass_GraphicBasic* basic = Basic(); basic && actCorner == 0)
        DrawLogMoveFeedback(
            faksDC, faxMode, world, ExtR,
            TWRect{basic->BeginPX(), ExtR.Top, Ext_AddSaturated32(basic->XPos(), basic->XWide()), ExtR.Bottom}, byX,
            byY);
    else
        TWClass_GraphicElementar::DrawFaks(faksDC, faxMode, world, actCorner, byX, byY);
}

// Uses the page point that SetPosPoint has shifted, so the same base offsets have to be used in
// both places. Nothing is drawn without a page or basic data.
void TWClass_DrawDataSequence::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    // The origin lies BasePX, BasePY before the point (PosPoint2XY); the inner box starts there.
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (const TWClass_GraphicBasic* basic = Basic(); page && basic)
        DrawLogPositionFeedback(faksDC, world, page->ObjPosPoint, basic->BasePX(), basic->BasePY(),
                                [basic](const TWRect& outer) {
                                    // Only the left and top edges move inwards: with offsets 30
                                    // and 20, an outer box starting at 100, 50 gives an inner one
                                    // starting at 130, 70, with right and bottom unchanged.
                                    return TWRect{Ext_AddSaturated32(outer.Left, basic->BasePX()),
                                                  Ext_AddSaturated32(outer.Top, basic->BasePY()), outer.Right,
                                                  outer.Bottom};
                                });
}
