// The pictures of the layer column: the fill sign and consistency references of every layer, the
// components drawn inside layers and the special signs of one symbol group.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/text/Ext_Strings.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logdata/TWBO_GAnteile.h"
#include "objects/TLayerCodePiecesMemo.h"
#include "objects/BorlexObjectLayers.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;
using namespace BorlexObjectLayers;

namespace TWBorlexObjectLayerPicturesDetail {

// Turns the layer records of a borehole table into pictures: fill signs cut to the depth range,
// component symbols and bands, and the special signs of one code group. The record calculation is
// the core: it sorts the sign parts of one record into main, sub and additional signs, and the
// table, merge and component methods call it for each sign level they need. The table walks pass a
// running depth from one main record to the next, so records must be visited in table order.
// Results go into the caller's list, whose settings also steer the calculation, and the return
// value says whether that list holds anything.
bool IsMainColumns(TLayerSignType type)
{
    return type == dlogst_maincols || type == dlogst_mainprozent;
}

// Appends a sign at the first free slot. There is no bounds check here: the caller stops at place
// 4, so at most four signs are added. The place code is set later by SetPlaceCodes, and the
// relative width and start are narrowed to one byte.
void AddMainSign(TLayerSign& sign, const TWBO_GA& part, int32_t index)
{
    TCodeSignRef& main = sign.MainSigns[static_cast<size_t>(sign.MainSignsC)];
    main = TCodeSignRef{index,
                        0,
                        part.BackC,
                        part.SignC,
                        static_cast<uint8_t>(part.RelWide),
                        static_cast<uint8_t>(part.RelStart)};
    ++sign.MainSignsC;
}

// The place codes of the main signs: the position of each signature inside the column.
void SetPlaceCodes(TLayerSign& sign, const std::array<int32_t, 5>& numbers, bool mainColumns)
{
    // A first part with number 13 takes the fixed code 5 and stands apart, so the remaining m
    // signs are placed as if they began at index k. With four signs and a leading 13, k is 1 and m
    // is 3, and the codes become 5, 3, 4, 4.
    const int32_t k = numbers[1] == 13 ? 1 : 0;
    if (k == 1 && sign.MainSignsC > 0)
        sign.MainSigns[0].Quantity = 5;
    const int32_t m = sign.MainSignsC - k;
    auto code = [&sign, k](int32_t j, uint8_t value) {
        sign.MainSigns[static_cast<size_t>(k + j)].Quantity = value;
    };
    switch (m) {
    case 1:
        code(0, 1);
        break;
    // The recorded number decides between two layouts. With k = 0 and numbers 11 and 12,
    // numbers[2] is 12 and both signs get code 3; with 11 and 5 they get codes 2 and 4.
    case 2:
        // The number recorded for the second main sign, at place k + 2.
        if (numbers[static_cast<size_t>(k + 2)] > 9) {
            code(0, 3);
            code(1, 3);
        } else {
            code(0, 2);
            code(1, 4);
        }
        break;
    case 3:
        code(0, 3);
        code(1, 4);
        code(2, 4);
        // The two signs swapped here both carry code 4, so the swap changes only their order, not
        // the codes by position. It has to follow the code assignments only in the sense that both
        // slots must already be filled.
        if (!mainColumns)
            std::swap(sign.MainSigns[static_cast<size_t>(k + 1)], sign.MainSigns[static_cast<size_t>(k + 2)]);
        break;
    case 4:
        // Four remaining signs occur only without a leading 13, because the caller makes no more
        // than four signs in total.
        if (k == 0) {
            for (int32_t j = 0; j < 4; ++j)
                code(j, 4);
            if (!mainColumns)
                std::swap(sign.MainSigns[1], sign.MainSigns[2]);
        }
        break;
    default:
        break;
    }
}

// The range of a picture cut to the list's depth range; false when it lies outside.
bool CutToRange(bool autoRange, double von, double bis, double& hg, double& lg)
{
    // With an automatic range the depths pass unchanged. Otherwise a layer from 2.0 to 5.0 in a
    // list range from 3.0 to 10.0 comes out as 3.0 to 5.0.
    if (autoRange)
        return true;
    if (!RangeOverlaps(hg, lg, von, bis))
        return false;
    hg = std::max(hg, von);
    lg = std::min(lg, bis);
    return true;
}

} // namespace TWBorlexObjectLayerPicturesDetail

using namespace TWBorlexObjectLayerPicturesDetail;

// Builds the fill sign in three passes over the same parts: main signs first, then sub signs, then
// symbols. The order matters because the sub sign pass depends on which intensities the main pass
// has accepted. Both outputs are reset at the start, so nothing from an earlier record survives in
// a reused variable.
void TWClass_BorlexObject::LAYERS_CalculateRecordPicture(const TWClass_Record& layerRecord,
                                                         const TWClass_TableStructure& layerStructure,
                                                         int32_t aTrcDrv, uint8_t whatSignUse,
                                                         TLayerSignType layerSignType,
                                                         TLayerSign& createdSign,
                                                         TConsistencyRefs& konsistenz) const
{
    InitConsistencyRefs(konsistenz);
    createdSign = TLayerSign();
    const bool mainColumns = IsMainColumns(layerSignType);
    TWBO_GAnteile parts;
    LAYERS_CalulateRecordSignParts(layerRecord, layerStructure, aTrcDrv, whatSignUse, parts, konsistenz);
    // Without parts the sign stays empty, but whatever the call above stored in the consistency
    // references is still handed back.
    if (parts.Anteile().empty())
        return;

    // A sign of the symbol types 10 and 11 is drawn as a symbol, never as a fill.
    const QString signTable = IObjectDictionaryServices::Current().SignTable(aTrcDrv);
    const IBorlexSignLibraries& signs = IBorlexSignLibraries::Current();
    // Only the first sign number of a part decides whether it is a symbol; the second is not
    // looked up.
    const auto isSymbol = [&](const TWBO_GA& part) {
        const int32_t type = signs.GetSignTypeByNumber(signTable, part.SignNo1);
        return type == 10 || type == 11;
    };

    // Main signs; numbers[p] is the number of the part at place p (1 to 4).
    std::array<int32_t, 5> numbers{};
    // The next free place, which stays one above MainSignsC throughout the loop. Both move
    // together, and that is what keeps AddMainSign within four slots.
    int32_t place = 1;
    bool madeMain11or12 = false;
    bool madeMain12 = false;
    for (const TWBO_GA& part : parts.Anteile()) {
        if (place > 4)
            break;
        if (isSymbol(part))
            continue;
        const bool mainIntensity = part.Intensity >= 10 && part.Intensity <= 14;
        // In the main columns, intensity 10 to 14 or a share of 100 is enough. Elsewhere the parts
        // already accepted count too: after an 11 or 12, a part with intensity 10 or share 100 is
        // refused, while 11 to 14 remain possible until a 12 has been accepted. So 11 followed by
        // 13 gives two main parts, but 12 followed by 13 gives one.
        const bool main = (mainColumns && (mainIntensity || part.SignProz == 100)) ||
                          ((part.Intensity == 10 || part.SignProz == 100) && !madeMain11or12) ||
                          (part.Intensity >= 11 && part.Intensity <= 14 && !madeMain12);
        if (!main)
            continue;
        // A first part with number 14 and no signature of its own holds the place open. The next
        // main part lends it its signature without using up a new place, and the colours, width
        // and start of the first part remain.
        if (createdSign.MainSignsC > 0 && numbers[1] == 14 && createdSign.MainSigns[0].Index == 0) {
            createdSign.MainSigns[0].Index = part.SignNo1;
            createdSign.MainSigns[0].Quantity = 0;
        } else {
            AddMainSign(createdSign, part, part.SignNo1);
            numbers[static_cast<size_t>(place++)] = part.OriZahl;
            // A second signature of the same part takes a place of its own and repeats the part's
            // number, so a single part with number 12 and two signatures reaches SetPlaceCodes as
            // 12 and 12. The place test keeps a part that starts at place 4 from running past the
            // last slot.
            if (part.SignNo2 > 0 && place <= 4) {
                AddMainSign(createdSign, part, part.SignNo2);
                numbers[static_cast<size_t>(place++)] = part.OriZahl;
            }
        }
        // Legend entries are counted per part, not per signature. A part that only lent its
        // signature also gets one, so this counter can run ahead of the places and needs its own
        // limit.
        if (createdSign.MainLegendSignsC < 4)
            part.ToLegendSign(
                createdSign.MainLegendSigns[static_cast<size_t>(createdSign.MainLegendSignsC++)]);
        // Only parts accepted as main signs reach this point, so a skipped symbol with intensity
        // 11 or 12 does not block later parts.
        madeMain11or12 = madeMain11or12 || part.Intensity == 11 || part.Intensity == 12;
        madeMain12 = madeMain12 || part.Intensity == 12;
    }
    // The codes depend on the final number of main signs, so they can only be set once the loop
    // has ended.
    SetPlaceCodes(createdSign, numbers, mainColumns);

    for (const TWBO_GA& part : parts.Anteile()) {
        // A main part of intensity 12 suppresses the sub signs altogether. The flag no longer
        // changes here, so the loop ends on its first pass or not at all.
        if (madeMain12)
            break;
        // A part below intensity 10 with a share from 1 to 99 is a sub sign. A share of 100 counts
        // only when an 11 or 12 is among the main signs, and a share of 0 never does.
        const bool minor = part.Intensity < 10 && ((part.SignProz >= 1 && part.SignProz <= 99) ||
                                                   (part.SignProz == 100 && madeMain11or12));
        // Sub signs and their legend entries grow in step, with room for six of each; further
        // parts are dropped without notice.
        if (!minor || createdSign.SubSignsC >= 6 || createdSign.SubLegendSignsC >= 6)
            continue;
        part.ToSubSign(createdSign.SubSigns[static_cast<size_t>(createdSign.SubSignsC++)]);
        part.ToLegendSign(createdSign.SubLegendSigns[static_cast<size_t>(createdSign.SubLegendSignsC++)]);
    }
    // Symbols kept out of the main signs are collected here by sign number, up to four, and only
    // with intensity 10 or a share of 100. A main part of intensity 12 does not suppress them.
    for (const TWBO_GA& part : parts.Anteile()) {
        if (createdSign.AddSignsC < 4 && isSymbol(part) && (part.Intensity == 10 || part.SignProz == 100))
            createdSign.AddSigns[static_cast<size_t>(createdSign.AddSignsC++)] = part.SignNo1;
    }
}

// Adds one picture per main record that passes the depth check and lies in the list's range, and
// for BOKUBRAN objects also the components inside it. The sign level affects the signs and the
// break percentage, not which main records get a picture; the merging method below relies on that
// when it pairs two runs by index.
bool TWClass_BorlexObject::LAYERS_CalculateTablePictures(const QString& tabDesc, uint8_t signLevel,
                                                         TSVO_LayerPics& resDINPic, int32_t& breakProz) const
{
    // Set before the first exit, so a caller that stores the value after a failed run still gets a
    // defined one.
    breakProz = 60;
    // Ground-description boreholes are not layer tables: their pictures come with the ground
    // descriptions.
    const auto* table = dynamic_cast<const TWClass_Table*>(TABLES_FindLayerDataClass(tabDesc));
    const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure || !structure->Description())
        return false;
    breakProz = structure->CalcBreakProz(signLevel);
    const QList<TWClass_Record*> mains = MainRecords(*table);
    if (mains.isEmpty())
        return false;
    const int32_t fromField = structure->GetDepthFromFldNr();
    const int32_t toField = structure->GetDepthToFldNr();
    // Without depths there is no column to draw.
    if (toField < 0)
        return false;
    const bool components = HasComponents(*table);
    const bool nullBased = structure->Description()->NullBasedLayers();

    // KUBRAN draws some layers with their components as symbols or bands.
    const bool kubran = Ext_SameTextAZ(ObjectDescriptor(), u"BOKUBRAN"_s);
    const TWClass_FieldDefs* fields = structure->FieldDefs();
    // The layer type is expected in the field directly behind the lower depth, so its position
    // follows from the structure and not from a field name.
    const int32_t typeField = toField + 1;
    const TWClass_FieldDef* typeDef =
        kubran && typeField < fields->Count() ? fields->FieldDef(typeField) : nullptr;
    const QString typeDictionary = typeDef ? typeDef->Field_Dic() : QString();
    const qsizetype shareField = fields->FindFieldIndex(u"SBESTPROZ"_s);
    const qsizetype orderField = fields->FindFieldIndex(u"SBESTFOLGE"_s);
    IObjectDictionaryServices& services = IObjectDictionaryServices::Current();
    // Gives -1 when there is no type dictionary, the code is not found or it has no definition.
    // The dictionary name is filled only for BOKUBRAN objects, so for other types the lookup is
    // never tried.
    const auto graphicTypeOf = [&](const TWClass_Record& record) -> int32_t {
        TObjectCodeInfo code;
        if (typeDictionary.isEmpty() ||
            !services.FindCode(typeDictionary, record.GetValue(typeField).trimmed(), QChar(u' '),
                               resDINPic.ATRCDrv, code) ||
            !code.HasDefinition)
            return -1;
        return code.GraphicType;
    };

    // The layers of one soil cut their codes once; a calculation inside another keeps the outer's.
    struct TMemoScope
    {
        std::shared_ptr<TLayerCodePiecesMemo>& Memo;
        std::shared_ptr<TLayerCodePiecesMemo> OuterMemo;
        // Puts the outer memo back on every way out of the method, including an exception from one
        // of the calculations below.
        ~TMemoScope() { Memo = std::move(OuterMemo); }
    } memoScope{FCodePiecesMemo, FCodePiecesMemo};
    FCodePiecesMemo = std::make_shared<TLayerCodePiecesMemo>();
    double hg = 0.0;
    double lg = 0.0;
    for (int32_t i = 0; i < mains.size(); ++i) {
        const TWClass_Record* record = mains[i];
        if (LAYERS_CheckRecordRange(*table, *record, i, nullBased, components, fromField, toField, hg, lg)) {
            // The cut works on copies. The loop needs the uncut lower depth afterwards as the
            // start of the next layer, and a cut value would shift that layer.
            double top = hg;
            double bottom = lg;
            if (CutToRange(resDINPic.AutoRange, resDINPic.Von, resDINPic.Bis, top, bottom)) {
                TLayerSign sign;
                TConsistencyRefs konsistenz;
                LAYERS_CalculateRecordPicture(*record, *structure, resDINPic.ATRCDrv, signLevel,
                                              resDINPic.BSDrawTrc, sign, konsistenz);
                auto* picture = new TSVO_LayerPic(sign, konsistenz, top, bottom);
                // The picture only points to the record and does not copy it, so the pointer is
                // good only as long as the table keeps that record. The layer query texts read
                // their values through it.
                picture->LayerRecord = record;
                resDINPic.Insert(picture);
                const int32_t drawType = kubran ? graphicTypeOf(*record) : -1;
                // Only 0 to 3 are converted to the draw type; with anything else, including -1,
                // the picture keeps the type it was constructed with.
                if (drawType >= 0 && drawType <= 3)
                    picture->DrawType = static_cast<TSVO_LayerDrawType>(drawType);
                // Draw type 0 gets no component pictures, even when the table has components for
                // the layer.
                if (drawType > 0 && drawType <= 3 && components) {
                    const int32_t layerID = record->GetValueInt(structure->GetDepthLayerIDFld());
                    for (const TWClass_Record* part : ComponentRecords(*table, layerID)) {
                        const int32_t graphicType = graphicTypeOf(*part);
                        if (graphicType != 1 && graphicType != 2)
                            continue;
                        // Held by a smart pointer until it is inserted, so an exception in the
                        // lookups or the sign calculation does not leak it.
                        auto component = std::make_unique<TSVO_ComponentPic>();
                        component->DrawType = graphicType == 1 ? svocdt_symbol : svocdt_layer;
                        LAYERS_GetLayerBegEnd(*table, part, component->HG, component->LG);
                        component->Mitte = (component->HG + component->LG) / 2.0;
                        TObjectCodeInfo code;
                        // The same lookup has just succeeded inside graphicTypeOf, which returns
                        // only the graphic type; it is repeated to get the symbol number, and its
                        // result needs no test.
                        services.FindCode(typeDictionary, part->GetValue(typeField).trimmed(), QChar(u' '),
                                          resDINPic.ATRCDrv, code);
                        component->SymbolNr = code.SymbolNumber;
                        // The calculation requires a place for the consistency references, but a
                        // component picture takes over only the fill sign.
                        TConsistencyRefs partKonsistenz;
                        LAYERS_CalculateRecordPicture(*part, *structure, resDINPic.ATRCDrv, signLevel,
                                                      resDINPic.BSDrawTrc, component->FillSign,
                                                      partKonsistenz);
                        // A missing field, an empty value or a share outside 0 to 100 leaves the
                        // component's initial share in place, so an empty entry is not mistaken
                        // for a share of 0.
                        const int32_t share = shareField >= 0 ? part->GetValueInt(shareField) : -1;
                        if (shareField >= 0 && !part->GetValueEmpty(shareField) && share >= 0 && share <= 100)
                            component->Anteil = share;
                        if (orderField >= 0 && !part->GetValueEmpty(orderField))
                            component->Folge = part->GetValueInt(orderField);
                        picture->SubPicsNeeded().Insert(component.release());
                    }
                }
            }
        }
        // Runs for skipped layers as well, so the next record always starts from the lower depth
        // last determined. After a layer that ends at 2.5, the next range check is entered with an
        // upper depth of 2.5.
        hg = lg;
    }
    // Pictures of layer tables keep the order of their main records; only those of other table
    // types are sorted and then have their upper depths adjusted.
    if (!IsLayerTableType(structure->Description()->Tab_Type())) {
        resDINPic.SortUp();
        resDINPic.AdjustHG();
    }
    resDINPic.ReduceComponents();
    return resDINPic.Count() > 0;
}

// Without merging, one run at the merge level is enough. With merging, the signs come from a run
// at the sign level and the background colours from a second run at the background level, and both
// are joined picture by picture.
bool TWClass_BorlexObject::LAYERS_CalculateMergedTablePictures(const QString& tabDesc,
                                                               TSVO_LayerPics& resDINPic) const
{
    int32_t breakProz = 0;
    if (!resDINPic.DoMerge) {
        const bool made = LAYERS_CalculateTablePictures(tabDesc, resDINPic.MergeLevel, resDINPic, breakProz);
        resDINPic.BreakProz = breakProz;
        return made;
    }
    const bool made = LAYERS_CalculateTablePictures(tabDesc, resDINPic.SignLevel, resDINPic, breakProz);
    resDINPic.BreakProz = breakProz;
    if (!made)
        return false;
    TSVO_LayerPics backgrounds;
    // The second run needs the same settings as the first, above all the same depth range, or
    // picture i of one list would not belong to picture i of the other.
    backgrounds.AssignProperties(resDINPic);
    int32_t backgroundBreak = 0;
    // The result is deliberately not tested: pictures without a counterpart fall back to white
    // below. The break percentage of this run is dropped, and the one from the sign level stands.
    LAYERS_CalculateTablePictures(tabDesc, resDINPic.BackColorLevel, backgrounds, backgroundBreak);
    // The first main sign alone supplies the background; a fill without main signs counts as
    // white.
    const auto firstBackground = [](const TLayerSign& sign) {
        return sign.MainSignsC > 0 ? sign.MainSigns[0].BackColor : SignColorWhite;
    };
    for (qsizetype i = 0; i < resDINPic.Count(); ++i) {
        TSVO_LayerPic* picture = resDINPic.At(i);
        const TSVO_LayerPic* other = i < backgrounds.Count() ? backgrounds.At(i) : nullptr;
        picture->FillSign.MergeSignAndBackColor(other ? firstBackground(other->FillSign) : SignColorWhite);
        // Components are paired by index within their layer in the same way as the layers
        // themselves, with white where the second run has no partner.
        if (TSVO_ComponentPicsWeight* subPics = picture->SubPics()) {
            const TSVO_ComponentPicsWeight* otherSubPics = other ? other->SubPics() : nullptr;
            for (qsizetype j = 0; j < subPics->Count(); ++j) {
                const TSVO_ComponentPic* otherComponent =
                    otherSubPics && j < otherSubPics->Count() ? otherSubPics->At(j) : nullptr;
                subPics->At(j)->FillSign.MergeSignAndBackColor(
                    otherComponent ? firstBackground(otherComponent->FillSign) : SignColorWhite);
            }
        }
    }
    return true;
}

namespace TWBorlexObjectLayerPicturesDetail {

// The fill of a component record by the merge settings of the list: the sign level with the
// background of the background level, or the merge level alone.
TLayerSign ComponentFill(const TWClass_BorlexObject& object, const TWClass_Record& record,
                         const TWClass_TableStructure& structure, const TSVO_ComponentPics& settings)
{
    TLayerSign sign;
    // Required by the calculation but not passed on. Both calls below can share it because each
    // one resets it first.
    TConsistencyRefs konsistenz;
    if (!settings.DoMerge) {
        object.LAYERS_CalculateRecordPicture(record, structure, settings.ATRCDrv, settings.MergeLevel,
                                             settings.BSDrawTrc, sign, konsistenz);
        return sign;
    }
    object.LAYERS_CalculateRecordPicture(record, structure, settings.ATRCDrv, settings.SignLevel,
                                         settings.BSDrawTrc, sign, konsistenz);
    TLayerSign background;
    object.LAYERS_CalculateRecordPicture(record, structure, settings.ATRCDrv, settings.BackColorLevel,
                                         settings.BSDrawTrc, background, konsistenz);
    sign.MergeSignAndBackColor(background.MainSignsC > 0 ? background.MainSigns[0].BackColor
                                                         : SignColorWhite);
    return sign;
}

} // namespace TWBorlexObjectLayerPicturesDetail

// Draws records by the graphic type of their layer type code: 1 becomes a symbol at one depth, 2 a
// filled band. It goes through all records of the table, main layers included, and leaves the
// sorting out to the code. The named field must exist and be a dictionary field, otherwise nothing
// is drawn.
bool TWClass_BorlexObject::LAYERS_ComponentsKWEP_Z1(const QString& tabDesc, const QString& layerTypeField,
                                                    TSVO_ComponentPics& resCOMPic) const
{
    const TWClass_Table* table = TABLES_FindTable(tabDesc);
    if (!table || table->RecordCount() == 0 || !HasComponents(*table))
        return false;
    const TWClass_TableStructure& structure = *table->TableStructure();
    const qsizetype typeField = structure.FieldDefs()->FindFieldIndex(layerTypeField);
    const TWClass_FieldDef* typeDef = typeField >= 0 ? structure.FieldDefs()->FieldDef(typeField) : nullptr;
    if (!typeDef || !typeDef->IsDicField())
        return false;
    IObjectDictionaryServices& services = IObjectDictionaryServices::Current();
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        const TWClass_Record* record = table->GetRecord(i);
        TObjectCodeInfo code;
        if (!services.FindCode(typeDef->Field_Dic(), record->GetValue(typeField).trimmed(), QChar(u' '),
                               resCOMPic.ATRCDrv, code) ||
            !code.HasDefinition || (code.GraphicType != 1 && code.GraphicType != 2))
            continue;
        double hg = 0.0;
        double lg = 0.0;
        bool hgCalculated = false;
        bool lgCalculated = false;
        LAYERS_GetLayerBegEnd(*table, record, hg, lg, hgCalculated, lgCalculated);
        if (code.GraphicType == 1) {
            // A symbol without a number has nothing to show and is left out.
            if (code.SymbolNumber == 0)
                continue;
            // The starting value is the middle of the record, so 2.0 to 4.0 gives 3.0.
            double depth = (hg + lg) / 2.0;
            if (hgCalculated && !lgCalculated)
                depth = hg;
            else if (lgCalculated && !hgCalculated)
                depth = lg;
            // A symbol is tested as a single point with both limits included. A record that
            // overlaps the range is still left out when its symbol depth lies outside.
            if (!resCOMPic.AutoRange && (depth < resCOMPic.Von || depth > resCOMPic.Bis))
                continue;
            auto* component = new TSVO_ComponentPic();
            component->DrawType = svocdt_symbol;
            component->HG = hg;
            component->LG = lg;
            component->Mitte = depth;
            component->SymbolNr = code.SymbolNumber;
            component->LegendText = code.LongWithoutComment;
            resCOMPic.Insert(component);
            continue;
        }
        // Bands need only overlap the range. They keep their full depths here and are not cut as
        // the layer pictures are.
        if (!resCOMPic.AutoRange && !RangeOverlaps(hg, lg, resCOMPic.Von, resCOMPic.Bis))
            continue;
        const TLayerSign sign = ComponentFill(*this, *record, structure, resCOMPic);
        // Sub signs alone do not make a band; it needs at least one main sign or symbol.
        if (sign.MainSignsC == 0 && sign.AddSignsC == 0)
            continue;
        auto* component = new TSVO_ComponentPic();
        component->HG = hg;
        component->LG = lg;
        component->FillSign = sign;
        // The text is built from the fill sign, so the sign has to be assigned first.
        component->BuildLegendTextFromFillSign();
        resCOMPic.Insert(component);
    }
    return resCOMPic.Count() > 0;
}

// Draws the sub-layers marked for plotting, for four object types only; other types return false
// before any table is looked up. Unlike the method above, it inserts a component even when its
// fill has no signs.
bool TWClass_BorlexObject::LAYERS_ComponentsW1(const QString& tabDesc, TSVO_ComponentPics& resCOMPic) const
{
    const QString objectType = ObjectDescriptor();
    const bool r1 = Ext_SameTextAZ(objectType, u"R1BORLOG"_s);
    if (!r1 && !Ext_SameTextAZ(objectType, u"W1BORLOG"_s) && !Ext_SameTextAZ(objectType, u"W3BORLOG"_s) &&
        !Ext_SameTextAZ(objectType, u"MEBORLOG"_s))
        return false;
    // Ground-description boreholes are not layer tables: their sub-layers come with the ground
    // descriptions.
    const TWClass_Table* table = TABLES_FindTable(tabDesc);
    if (!table || table->RecordCount() == 0 || !HasComponents(*table))
        return false;
    const TWClass_TableStructure& structure = *table->TableStructure();
    const int32_t plotField = structure.GetPlotLayerFld();
    const qsizetype fractionField = structure.FieldDefs()->FindFieldIndex(u"DOMFRACT"_s);
    const int32_t counterField = structure.GetDepthLayerCntFld();
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        const TWClass_Record* record = table->GetRecord(i);
        // The mark must be exactly "1", since the value is not trimmed. Without a plot field every
        // record is skipped, and testing the field number first keeps GetValue from being called
        // with a negative index.
        if (record->IsMainLayer(counterField) || plotField < 0 || record->GetValue(plotField) != u"1"_s)
            continue;
        double hg = 0.0;
        double lg = 0.0;
        bool hgCalculated = false;
        bool lgCalculated = false;
        LAYERS_GetLayerBegEnd(*table, record, hg, lg, hgCalculated, lgCalculated);
        if (!resCOMPic.AutoRange && !RangeOverlaps(hg, lg, resCOMPic.Von, resCOMPic.Bis))
            continue;
        auto* component = new TSVO_ComponentPic();
        component->HG = hg;
        component->LG = lg;
        component->FillSign = ComponentFill(*this, *record, structure, resCOMPic);
        component->BuildLegendTextFromFillSign();
        // For R1BORLOG a component is transparent as soon as one of its depths was calculated. For
        // the other types an empty DOMFRACT value decides, and a table without that field gives no
        // transparent components.
        component->Transparent = r1 ? (hgCalculated || lgCalculated)
                                    : (fractionField >= 0 && record->GetValueEmpty(fractionField));
        resCOMPic.Insert(component);
    }
    return resCOMPic.Count() > 0;
}

namespace TWBorlexObjectLayerPicturesDetail {

// The special picture of one record for the code group: the first two codes of the group that
// have a graphic fill its consistency slots. None when the record has no such code.
std::unique_ptr<TSVO_SpecialPic> SpecialOfRecord(const TWClass_Record& record,
                                                 const TWClass_TableStructure& structure, int32_t spezCode,
                                                 double hg, double lg)
{
    std::unique_ptr<TSVO_SpecialPic> picture;
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    const int32_t language = structure.Description() ? structure.Description()->Tab_Language() : 0;
    IObjectDictionaryServices& services = IObjectDictionaryServices::Current();
    // Counts across all fields, so the two slots may be filled from one field or from two; the
    // first matches in field order win.
    int32_t filled = 0;
    // The search starts behind the lower depth field. If the structure has none and reports -1, it
    // starts at field 0.
    for (qsizetype i = std::max(structure.GetDepthToFldNr() + 1, 0); i < fields->Count() && filled < 2; ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        const QString text = record.GetValue(i);
        TObjectDictionaryInfo dictionary;
        if (!field || text.isEmpty() || !field->IsDicField() ||
            !services.DictionaryInfo(field->Field_Dic(), dictionary))
            continue;
        std::vector<TObjectCodePiece> pieces;
        services.CutCodes(field->Field_Dic(), structure.IsSEPCompatible(static_cast<int32_t>(i)),
                          structure.GetSEPDefWB(static_cast<int32_t>(i)), text, language, false, pieces);
        for (const TObjectCodePiece& piece : pieces) {
            if (filled >= 2)
                break;
            const TObjectCodeInfo& code = piece.Code;
            // The special code is the symbol group plus 15, so 17 selects the codes of group 2.
            // Codes without a definition or with graphic type 0 do not use up a slot.
            if (!IsCodePiece(piece) || !piece.CodeFound || code.SymbolLogGroup + 15 != spezCode ||
                !code.HasDefinition || code.GraphicType == 0)
                continue;
            // Created only at the first match, so a null result tells the caller that the record
            // has no such code.
            if (!picture)
                picture = std::make_unique<TSVO_SpecialPic>(hg, lg);
            TConsistencyRef& slot = picture->Konsistenz[static_cast<size_t>(filled++)];
            slot.DrType = static_cast<uint8_t>(code.GraphicType);
            slot.SymbolNr = code.SymbolNumber;
            slot.FillSign = code.DrawSign;
            slot.LegendText = code.LongWithoutComment;
        }
    }
    return picture;
}

} // namespace TWBorlexObjectLayerPicturesDetail

// Collects the special signs of one code group. Components, when requested, show their own signs
// over their own depths, and the sign of the layer is spread over the stretches between them. No
// depth range is applied here.
bool TWClass_BorlexObject::LAYERS_CalcSpezialPictures(const QString& tabDesc, int32_t spezCode,
                                                      bool useComponentData, TSVO_SpecialPics& resGrf) const
{
    const TWClass_Table* table = TABLES_FindTable(tabDesc);
    const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure || !structure->Description() || table->RecordCount() == 0)
        return false;
    const bool components = HasComponents(*table);
    const bool withComponents = useComponentData && components;
    const int32_t fromField = structure->GetDepthFromFldNr();
    const int32_t toField = structure->GetDepthToFldNr();
    if (toField < 0)
        return false;
    const bool nullBased = structure->Description()->NullBasedLayers();
    const QList<TWClass_Record*> mains = MainRecords(*table);
    double hg = 0.0;
    double lg = 0.0;
    for (int32_t i = 0; i < mains.size(); ++i) {
        const TWClass_Record* main = mains[i];
        if (LAYERS_CheckRecordRange(*table, *main, i, nullBased, components, fromField, toField, hg, lg)) {
            std::unique_ptr<TSVO_SpecialPic> layerPicture =
                SpecialOfRecord(*main, *structure, spezCode, hg, lg);
            const QList<TWClass_Record*> parts =
                withComponents ? ComponentRecords(*table, main->GetValueInt(structure->GetDepthLayerIDFld()))
                               : QList<TWClass_Record*>();
            // Without components the sign of the layer covers its full depth in one picture.
            if (parts.isEmpty()) {
                if (layerPicture)
                    resGrf.Insert(layerPicture.release());
            } else {
                std::vector<std::pair<double, double>> covered;
                for (const TWClass_Record* part : parts) {
                    double top = 0.0;
                    double bottom = 0.0;
                    LAYERS_GetLayerBegEnd(*table, part, top, bottom);
                    // Noted for each component, with or without a special sign of its own, so the
                    // sign of the layer is never drawn over a component.
                    covered.emplace_back(top, bottom);
                    if (std::unique_ptr<TSVO_SpecialPic> picture =
                            SpecialOfRecord(*part, *structure, spezCode, top, bottom))
                        resGrf.Insert(picture.release());
                }
                // The layer's own sign fills what no component covers.
                if (layerPicture) {
                    // The sweep below moves only downwards and needs the components ordered by
                    // upper depth. For a layer from 0 to 10 with components at 2 to 4 and 3 to 6,
                    // it leaves 0 to 2 and 6 to 10.
                    std::sort(covered.begin(), covered.end());
                    double cursor = hg;
                    for (const auto& [top, bottom] : covered) {
                        if (top > cursor) {
                            auto* gap = new TSVO_SpecialPic(cursor, top);
                            gap->Konsistenz = layerPicture->Konsistenz;
                            resGrf.Insert(gap);
                        }
                        // The maximum keeps the cursor from moving back up when a component lies
                        // inside an earlier one: after 2 to 8, one from 3 to 5 leaves it at 8.
                        cursor = std::max(cursor, bottom);
                    }
                    // The stretch below the last component; it is missing when the components
                    // reach the lower depth of the layer.
                    if (cursor < lg) {
                        auto* gap = new TSVO_SpecialPic(cursor, lg);
                        gap->Konsistenz = layerPicture->Konsistenz;
                        resGrf.Insert(gap);
                    }
                }
            }
        }
        hg = lg;
    }
    return resGrf.Count() > 0;
}
