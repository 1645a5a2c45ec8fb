// Well construction of a location object: the picture lists of the well column, the construction
// texts, and the records importers and takeovers append or rewrite.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_Math.h"
#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TSVO_WellTextPics.h"
#include "logdata/TWellTextSettings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectWellDetail {

// Starting value of the depth search. WELL_CalcPictures puts the minimum at +MinStart and the
// maximum at -MinStart, so the first record read replaces both. A minimum still equal to MinStart
// afterwards means that no record gave a depth.
constexpr double MinStart = 1.7E38;

// The code of a record's coded field in the sign language; false without definition.
bool WellCodeInfo(const TWClass_Table& table, qsizetype codeField, const TWClass_Record& record,
                  uint8_t signLanguage, TObjectCodeInfo& info)
{
    // Callers go on reading info after a false result, for instance TopDepthOnly and
    // HasDefinition, so nothing of an earlier record may remain in it.
    info = TObjectCodeInfo();
    const QString dictionary = table.TableStructure()->FieldDefs()->GetFieldDictionaryDesc(codeField);
    const QString code = record.GetValue(codeField).trimmed();
    if (dictionary.isEmpty() || code.isEmpty())
        return false;
    // A hit in the dictionary is not enough: the entry must also carry a definition, otherwise the
    // caller keeps the defaults of its picture.
    return IObjectDictionaryServices::Current().FindCode(dictionary, code, QChar(), signLanguage, info) &&
           info.HasDefinition;
}

// True only if the dictionary calls the code a measuring point and also reports the answer as
// known. A code it does not know therefore counts as an ordinary pipe.
bool IsMeasuringPoint(const TWClass_Table& table, qsizetype codeField, const TWClass_Record& record)
{
    bool known = false;
    const QString dictionary = table.TableStructure()->FieldDefs()->GetFieldDictionaryDesc(codeField);
    return IObjectDictionaryServices::Current().IsMeasurementPointCode(dictionary, record.GetValue(codeField),
                                                                       known) &&
           known;
}

// Optional columns such as VFTYP, ELTYP and ELMAT differ between table structures, so the writers
// below ask here before they set a field by its name. The table must have a structure.
bool HasField(const TWClass_Table& table, const QString& name)
{
    return table.TableStructure()->FieldDefs()->FindFieldIndex(name) >= 0;
}

// The wall thickness of step 3: not negative, 0 for a pipe not wider than two walls.
int32_t PlainWallThickness(int32_t entered, int32_t diameter)
{
    // With 5 entered, a diameter of 11 gives 5, because 11 > 10, while a diameter of 10 gives 0.
    // An entered -3 counts as 0.
    const int32_t t = std::max(entered, 0);
    return diameter > 2 * t ? t : 0;
}

// Gives the filters the record ids of the map. The versions of one filter share its INVID and so
// its mapped id: the first takes it, and every record whose id another one took gets a free id,
// so that no two records of the table share one.
void AssignFilterRecordIDs(TWClass_Table& table,
                           const std::vector<std::pair<TWClass_Record*, int32_t>>& mapped)
{
    // Example: the map gives A and B the id 5 and C the id 7, while the unmapped D already holds 7
    // and E holds 9. A, C and E keep 5, 7 and 9. B and D are refused and get 10 and 11.
    QSet<int32_t> taken;
    QSet<const TWClass_Record*> settled;
    std::vector<TWClass_Record*> refused;
    for (const auto& [record, id] : mapped) {
        if (taken.contains(id)) {
            refused.push_back(record);
        } else {
            taken.insert(id);
            record->RecordID = id;
            record->SetValueInt(1, id);
        }
        // A refused record is settled too. Otherwise the second pass would look at its old id and
        // could enter it a second time.
        settled.insert(record);
    }
    // Records the map does not name keep their ids unless a mapped one took it.
    for (int32_t i = 0; i < table.RecordCount(); ++i) {
        TWClass_Record* record = table.GetRecord(i);
        // A record without an id yet gets one when it is saved.
        if (settled.contains(record) || record->RecordID <= 0)
            continue;
        if (taken.contains(record->RecordID))
            refused.push_back(record);
        else
            taken.insert(record->RecordID);
    }
    // Counting on from the highest id in use makes each new id free without another search. This
    // needs both passes to be complete, since a later record could still hold a higher id.
    int32_t next = 0;
    for (const int32_t id : taken)
        next = std::max(next, id);
    for (TWClass_Record* record : refused) {
        record->RecordID = ++next;
        record->SetValueInt(1, next);
        // A record the map does not name has not been marked by WELL_ChangeInvIds, so its new id
        // has to be marked as a change here.
        record->SetRecordState(trst_update);
    }
}

// Rounds to four decimals, so 12.34567 becomes 12.3457. The cut depths of backfill parts go
// through it, which keeps tiny floating-point remainders from becoming parts of their own.
double Round4(double value)
{
    return std::round(value * 10000.0) / 10000.0;
}

// Takes the drawing of a code over to a well picture.
void ApplyWellCode(TSVO_WellPic& pic, const TObjectCodeInfo& code)
{
    pic.DrawType = code.GraphicType;
    pic.SymbolNr = code.SymbolNumber;
    pic.LineType = code.LineStyle;
    pic.DrawOrder = code.DrawOrder;
    pic.FillSign = code.DrawSign;
}

// Depth, diameter and wall thickness of a coded construction record as its graphic type draws them.
// topField, diameterField and thicknessField are the record's fields of top depth, diameter and
// wall thickness; a thickness still 0 takes the code's intensity. True for a line (type 4), which
// has no extent.
bool AdjustForWellGraphic(const TWClass_Table& table, const TWClass_Record& record,
                          const TObjectCodeInfo& code, qsizetype topField, qsizetype diameterField,
                          qsizetype thicknessField, double top, double& bottom, int32_t& d, int32_t& t)
{
    // The intensity goes in with its sign turned: intensity 3 gives -3. PlainWallThickness never
    // returns a negative value, so a thickness below 0 in the picture comes from the code and not
    // from the record. A pipe not wider than its two walls also arrives here with 0 and takes this
    // path.
    if (t == 0)
        t = -code.Intensity;
    switch (code.GraphicType) {
    // The callers have already used the entered bottom and diameter for the depth range and the
    // greatest width, so flattening the piece here changes only its picture, its text and its
    // depth marks.
    case 4:
        bottom = top;
        d = 0;
        return true;
    case 5:
        t = 0;
        // The thickness here carries the diameter of the piece that follows: the first record of
        // the same table whose top equals this bottom and whose diameter is not 0. For a piece
        // from 0 to 10 followed by one of diameter 125 starting at 10, t becomes 125. The depths
        // are compared exactly, so a gap of any size leaves t at 0.
        for (int32_t j = 0; j < table.RecordCount(); ++j) {
            const TWClass_Record* other = table.GetRecord(j);
            if (other->GetValueReal(topField) == bottom && other->GetValueInt(diameterField) != 0) {
                t = std::max(other->GetValueInt(diameterField), 0);
                break;
            }
        }
        break;
    case 18:
    case 19:
        // These types take the thickness as entered, past both the limit of PlainWallThickness and
        // the intensity of the code. With diameter 100 and thickness 60 the limit would have given
        // 0, but here 60 remains.
        t = record.GetValueInt(thicknessField);
        break;
    default:
        break;
    }
    return false;
}

// The object's table of the type, made when missing; nullptr where the object type has none.
TWClass_Table* WellTableNeeded(TWClass_BorlexObject& object, uint16_t tableType)
{
    if (!object.TABLES_FindStructure(tableType))
        return nullptr;
    return object.TABLES_TableNeeded(tableType);
}

// Appends a record to the table with its depth interval in topField and the field after it.
TWClass_Record* AppendWellInterval(TWClass_Table& table, qsizetype topField, double top, double bottom)
{
    // Relies on the bottom depth lying directly behind the top depth: fields 2 and 3 in table 4,
    // fields 3 and 4 in table 5. A table with another field order can't use this.
    TWClass_Record* record = table.AppendObjectRecord(false);
    record->SetValueReal(topField, 2, top);
    record->SetValueReal(topField + 1, 2, bottom);
    return record;
}

} // namespace TWBorlexObjectWellDetail

using namespace TWBorlexObjectWellDetail;

namespace {
// The text of a construction block against one record, with the calculated well variables of the
// given depths; empty when the block is not used.
QString WellBlockText(TWClass_BorlexObject& object, const TWellTableTextSettings& block,
                      const TWClass_Table& table, const TWClass_Record& record, qsizetype topField,
                      double top, double bottom, uint8_t textLanguage, double angleFactor)
{
    if (!block.UseText())
        return QString();
    // The depths come from the caller and not from the record, because a caller may have raised
    // the bottom to the top or flattened the piece. The calculated variables then agree with what
    // is drawn, while plain fields in the macro still read the record.
    TLTO_CalculatedLocTypeVars calcVars;
    calcVars.SetFILInfo(top, bottom, object.GENDATA_GetElevation(), angleFactor,
                        table.TableStructure()->FieldDefs()->GetDisplayDecimals(topField));
    return object.TRANSLATE_RecordData(block.TextMacro, textLanguage, &record, table.TableStructure(),
                                       &calcVars, QString(), TSVO_TransOpts(TSVO_TransOpt::to_UseChar13));
}
} // namespace

bool TWClass_BorlexObject::WELL_HasData(bool& lockedINVIDs) const
{
    lockedINVIDs = false;
    // One row in any of these tables is enough. Table 8 is not asked, so filter rows alone do not
    // count as well data, although WELL_AssignData does copy them.
    for (const uint16_t type : {4, 15, 5, 6, 7, 3}) {
        const TWClass_Table* table = TABLES_FindTableByType(type);
        if (table && table->RecordCount() > 0)
            return true;
    }
    return false;
}

// Takes the first section in record order that contains the depth, both ends included. With
// sections 0 to 10 of 300 and 10 to 20 of 200, depth 10 gives 300. Without a match the diameter is
// 0, and the picture methods use that 0 without looking at the result.
bool TWClass_BorlexObject::WELL_FindBoreholeDiameter(int32_t& diameter, double depth) const
{
    diameter = 0;
    const TWClass_Table* sections = TABLES_FindTableByType(4);
    if (!sections)
        return false;
    for (int32_t i = 0; i < sections->RecordCount(); ++i) {
        const TWClass_Record* record = sections->GetRecord(i);
        if (record->GetValueReal(2) <= depth && depth <= record->GetValueReal(3)) {
            diameter = record->GetValueInt(4);
            return true;
        }
    }
    return false;
}

// Fills the block's macro in two stages: first the default macro of the object type for this table
// and language, then a macro built from the fields the table really has. A block of another table
// type, or an object type without variables, is left untouched.
void TWClass_BorlexObject::WELL_CreateDefaultTranslations(uint8_t languageNumber,
                                                          TWellTableTextSettings& block) const
{
    const TWClass_ObjectTypeVars* vars = ReadObjectTypeDefinitions()->FindObjectTypeVars(ObjectDescriptor());
    if (!vars)
        return;
    // The object's own language is looked up as language 0, so asking for it by number and asking
    // for 0 find the same macro.
    const int16_t language =
        static_cast<int16_t>(languageNumber == 0 || languageNumber == GetLanguageID() ? 0 : languageNumber);
    int32_t kind = 0;
    switch (block.TabType) {
    case 4:
        kind = 7;
        break;
    case 5:
        kind = 8;
        break;
    case 6:
        kind = 9;
        break;
    case 7:
        kind = 10;
        break;
    case 8:
        kind = 11;
        break;
    default:
        return;
    }
    const TWClass_TableStructure* structure = TABLES_ReadStructure(block.TabType);
    QString macro;
    // A macro found in the object type wins. The built-in texts below are only reached without
    // one, or when the table has no structure.
    if (structure && structure->Description() &&
        vars->FindDefaultMacro(structure->Description()->Tab_Desc(), structure->Description()->IsMainTab(),
                               macro, language, kind)) {
        block.TextMacro = macro;
        return;
    }
    const auto has = [structure](const QString& name) {
        return structure && structure->FieldDefs()->FindFieldIndex(name) >= 0;
    };
    switch (block.TabType) {
    case 4:
        block.TextMacro = LocalizedString(2289) + u" $"_s + u"BLWIDE"_s + u"$mm"_s;
        break;
    case 5:
        if (!structure) {
            block.TextMacro = u"$VFCODE$"_s;
            break;
        }
        // With all three fields present the macro becomes "$VFTYP$$[ ]VFKGVON$$[ - ]VFKGBIS[mm]$".
        // The grain range is added only when both of its fields exist, so the macro never names a
        // field the structure lacks.
        block.TextMacro = has(u"VFTYP"_s) ? u"$VFTYP$"_s : u"$VFCODE$"_s;
        if (has(u"VFKGVON"_s) && has(u"VFKGBIS"_s))
            block.TextMacro += u"$[ ]"_s + u"VFKGVON"_s + u"$$[ - ]"_s + u"VFKGBIS"_s + u"[mm]$"_s;
        break;
    case 6:
        if (!structure) {
            block.TextMacro = u"$ELCODE$"_s;
            break;
        }
        block.TextMacro = has(u"ELTYP"_s) ? u"$ELTYP$"_s : u"$ELCODE$"_s;
        if (has(u"ELMAT"_s))
            block.TextMacro += u"$[ ]"_s + u"ELMAT"_s + u"$"_s;
        break;
    case 7:
        block.TextMacro = has(u"ELTYP"_s) ? u"$ELTYP$"_s : u"$ELCODE$"_s;
        break;
    default:
        // Only type 8 gets here, since the first switch has already returned for types it does not
        // list. Filters have no built-in text.
        block.TextMacro.clear();
        break;
    }
}

// Places a text at the middle of its interval and moves it down when another text is already
// close. The result depends on the order of the calls, because only texts inserted earlier are
// looked at.
void TWClass_BorlexObject::WELL_InsertWellText(TSVO_WellTextPics& texts, uint8_t align, QString& text,
                                               bool drawMarker, const QString& newText, int32_t halfDum,
                                               int32_t folgDum, double bottom, double top) const
{
    double y = (top + bottom) / 2.0;
    for (const TSVO_WellTextPic* existing : texts) {
        const double t = existing->Teufe;
        // For an interval from 10 to 20 the middle is 15. With a text at 15.2 the distance is 0.2,
        // so y becomes (20 + 15) / 2 = 17.5. The search stops after this one move, and the new
        // place is not compared with the other texts.
        if (std::max(t, y) - std::abs(std::min(t, y)) < 0.5) {
            y = (bottom + y) / 2.0;
            break;
        }
    }
    // For alignment 0, a folgDum of -1 asks for the borehole diameter at the final y, which is why
    // this follows the move above. The bottom of a section is excluded here, so a border depth
    // belongs to the section that starts there, unlike in WELL_FindBoreholeDiameter. Without a
    // matching section it stays -1.
    if (align == 0 && folgDum == -1) {
        folgDum = -1;
        if (const TWClass_Table* sections = TABLES_FindTableByType(4)) {
            for (int32_t i = 0; i < sections->RecordCount(); ++i) {
                const TWClass_Record* record = sections->GetRecord(i);
                if (record->GetValueReal(2) <= y && y < record->GetValueReal(3)) {
                    folgDum = record->GetValueInt(4);
                    break;
                }
            }
        }
    }
    texts.Insert(new TSVO_WellTextPic(y, align, folgDum, halfDum, newText, drawMarker));
    text = newText;
}

// Runs the three picture builders, which share the depth range, the texts and the depth list, and
// then works out how the pipe strings are spread over the width. The depth range and widths are
// reset here, but the lists are only appended to, so the caller has to pass them in empty for a
// fresh drawing.
bool TWClass_BorlexObject::WELL_CalcPictures(
    uint8_t signLanguage, uint8_t textLanguage, bool& backfillWidth, bool& correction, int32_t& pipeStart,
    int32_t& pipeDistance, int32_t& maxWidth, double& maxDepth, double& minDepth, TSVO_WellTextPics& texts,
    TSVO_WellDepthPics& depths, TSVO_WellPics& specialPics, TSVO_WellPics& pipePics,
    TSVO_BackFillPics& backfillPics, double angleFactor, const std::array<bool, 9>& hidePipes,
    bool hideSpecial, bool hideBorehole, const TWellTextSettings& textSettings, int32_t correctionPercent)
{
    minDepth = MinStart;
    maxDepth = -MinStart;
    maxWidth = 0;
    correction = false;
    // The order of the three calculations decides who gives way: texts of borehole and backfill
    // are placed first, and those of pipes and special parts move aside from them.
    int32_t w = WELL_CalcBackFillPics(signLanguage, textLanguage, backfillWidth, minDepth, maxDepth, texts,
                                      depths, backfillPics, angleFactor, hideBorehole, textSettings);
    maxWidth = std::max(maxWidth, w);
    int32_t d = 0;
    const int32_t n = WELL_CalcWellPictures(signLanguage, textLanguage, minDepth, maxDepth, texts, depths,
                                            pipePics, angleFactor, hidePipes, textSettings, d);
    const int32_t s = WELL_CalcSpecialPictures(signLanguage, textLanguage, minDepth, maxDepth, texts, depths,
                                               specialPics, angleFactor, hideSpecial, textSettings);
    maxWidth = std::max(maxWidth, s);
    // Neither borehole, backfill nor special parts gave a width, so it is made up from the
    // strings, at one and a half diameters each: 2 strings of 100 give 300. In the other branch
    // only maxWidth grows to the widest pipe, and w keeps the borehole width.
    if (maxWidth == 0) {
        w = n * (d + d / 2);
        maxWidth = w;
    } else if (maxWidth < d) {
        maxWidth = d;
    }
    // Construction that begins below 0 gets an empty piece above it, so that the first string
    // reaches up to 0: a minimum of 3.5 gives a piece from 0 to 3.5, and the minimum becomes 0.
    // The comparison with MinStart keeps this from happening when there was no data at all.
    if (minDepth > 0 && minDepth < MinStart) {
        auto* empty = new TSVO_WellPic();
        empty->Folge = 1;
        empty->HG = 0.0;
        empty->LG = minDepth;
        // Sorted by string and top, the piece from 0 comes first.
        pipePics.AtInsert(0, empty);
        minDepth = 0.0;
    }
    const double k = correctionPercent / 100.0 + 1.0;
    // The width left beside the strings is divided into one gap more than there are strings. With
    // w = 300, no correction, n = 2 and d = 100 the gap is (300 - 200) / 3 = 33, and the distance
    // from one string to the next is 133. Without strings the divisor is 1, so it is never 0.
    const int32_t gap = (Ext_RoundEven32(w * k) - n * d) / (n + 1);
    pipeDistance = gap + d;
    // Gap plus half a diameter is the middle of the first string: 33 + 50 = 83 in the example
    // above. If special parts made maxWidth 400 while w stays 300, half of the surplus is added in
    // front, giving 133.
    pipeStart = Ext_RoundEven32(k * (maxWidth - w)) / 2 + gap + d / 2;
    // True when the strings do not fit side by side: w = 150 with two strings of 100 is less than
    // 200. The gap is negative then, and the strings overlap.
    correction = Ext_RoundEven32(k * w) < n * d;
    // The depth list is filled only by parts that are drawn. If everything is hidden the result is
    // therefore false, even though widths and depth range were found.
    return !depths.isEmpty();
}

// Returns the greatest width of borehole sections and backfill. Backfill without a width of its
// own is cut at the borehole sections, and each part takes the diameter of the section around it.
int32_t TWClass_BorlexObject::WELL_CalcBackFillPics(uint8_t signLanguage, uint8_t textLanguage,
                                                    bool& backfillWidth, double& minDepth, double& maxDepth,
                                                    TSVO_WellTextPics& texts, TSVO_WellDepthPics& depths,
                                                    TSVO_BackFillPics& backfillPics, double angleFactor,
                                                    bool hideBorehole, const TWellTextSettings& textSettings)
{
    int32_t w = 0;
    backfillWidth = false;
    const TWClass_Table* sections = TABLES_FindTableByType(4);
    if (sections) {
        for (int32_t i = 0; i < sections->RecordCount(); ++i) {
            const TWClass_Record* record = sections->GetRecord(i);
            if (record->GetValueEmpty(2) || record->GetValueEmpty(3))
                continue;
            const double top = record->GetValueReal(2);
            const double bottom = std::max(record->GetValueReal(3), top);
            minDepth = std::min(minDepth, top);
            maxDepth = std::max(maxDepth, bottom);
            w = std::max(w, record->GetValueInt(4));
            // Hidden sections have already counted for depth range and width, so hiding the
            // borehole doesn't change the scale of the column.
            if (hideBorehole)
                continue;
            depths.append(top);
            depths.append(bottom);
            const QString text = WellBlockText(*this, textSettings.TextBorehole, *sections, *record, 2, top,
                                               bottom, textLanguage, angleFactor);
            if (textSettings.TextBorehole.UseText()) {
                QString placed;
                WELL_InsertWellText(texts, textSettings.TextBorehole.TickAlign == 1 ? 1 : 0, placed, true,
                                    text, -1, -1, bottom, top);
            }
        }
    }
    const TWClass_Table* backfill = TABLES_FindTableByType(5);
    if (!backfill || backfill->RecordCount() == 0 || !backfill->TableStructure())
        return w;
    const qsizetype widthField = backfill->TableStructure()->FieldDefs()->FindFieldIndex(u"VFWIDE"_s);
    struct TPart
    {
        const TWClass_Record* Record;
        double Top;
        double Bottom;
    };
    // A work list, not a copy of the table: the loop below appends the remainders of a cut record
    // to it. Each entry keeps a pointer to its record, so the remainders can still read code and
    // text.
    std::vector<TPart> parts;
    for (int32_t i = 0; i < backfill->RecordCount(); ++i) {
        const TWClass_Record* record = backfill->GetRecord(i);
        parts.push_back({record, record->GetValueReal(3), record->GetValueReal(4)});
    }
    QString lastText;
    // The size is read again on each pass because inserting makes the list longer. An index stays
    // valid when the vector moves its storage, where an iterator would not.
    for (size_t p = 0; p < parts.size(); ++p) {
        // This refers to the record itself and not to the list entry, so it survives the
        // insertions below.
        const TWClass_Record& record = *parts[p].Record;
        double top = parts[p].Top;
        double bottom = std::max(parts[p].Bottom, top);
        int32_t width = 0;
        if (widthField >= 0) {
            width = record.GetValueInt(widthField);
            w = std::max(w, width);
            // Tells that the table has the width field, not that a width was entered: a record
            // with width 0 sets it too.
            backfillWidth = true;
        }
        if (hideBorehole)
            continue;
        TObjectCodeInfo code;
        WellCodeInfo(*backfill, 2, record, signLanguage, code);
        auto* pic = new TSVO_BackFillPic();
        if (code.HasDefinition)
            pic->FillSign = code.DrawSign;
        pic->HG = top;
        pic->LG = bottom;
        pic->Dum = width;
        bool widthFromField = width >= 1;
        // Example: backfill from 5 to 30 without width, sections 0 to 10 of 300 and 10 to 40 of
        // 200. The first pass draws 5 to 10 with 300 and inserts 10 to 30 as a new part. The next
        // pass finds the second section and draws that part with 200. A part no section overlaps
        // is drawn whole with its own width below 1.
        if (sections && width < 1) {
            for (int32_t s = 0; s < sections->RecordCount(); ++s) {
                const TWClass_Record* section = sections->GetRecord(s);
                const double sTop = section->GetValueReal(2);
                const double sBottom = std::max(section->GetValueReal(3), sTop);
                // Sections without extent and sections that only touch the part at a border are
                // passed over. Without this a part could be cut to nothing.
                if (sBottom <= sTop || sTop >= bottom || sBottom <= top)
                    continue;
                const double overlapTop = Round4(std::max(top, sTop));
                const double overlapBottom = Round4(std::min(bottom, sBottom));
                // The remainders go directly behind the current part, the upper before the lower,
                // so they are handled next and before the following record. The comparison with
                // the previous text below relies on that.
                size_t insertAt = p + 1;
                if (overlapTop > top)
                    parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(insertAt++),
                                 {parts[p].Record, top, overlapTop});
                if (overlapBottom < bottom)
                    parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(insertAt),
                                 {parts[p].Record, overlapBottom, bottom});
                top = overlapTop;
                bottom = overlapBottom;
                pic->HG = top;
                pic->LG = bottom;
                pic->Dum = section->GetValueInt(4);
                // Only parts that took their width from a section get this line type. A part with
                // an entered width keeps the default of the picture.
                pic->LineType = -1;
                widthFromField = false;
                break;
            }
        }
        backfillPics.Insert(pic);
        if (textSettings.TextBackfill.UseText()) {
            // The text reads the record's own depths, not those of the part.
            const QString text =
                WellBlockText(*this, textSettings.TextBackfill, *backfill, record, 3, record.GetValueReal(3),
                              record.GetValueReal(4), textLanguage, angleFactor);
            const uint8_t tick = textSettings.TextBackfill.TickAlign;
            // All parts of one cut record give the same text, so only the first of them is
            // labelled. Neighbouring records with equal texts share one label in the same way.
            if (!text.isEmpty() && text != lastText) {
                QString placed;
                // A width from a section is passed as -1. WELL_InsertWellText then looks up the
                // diameter at the place where the text ends up, provided the alignment is 0.
                WELL_InsertWellText(texts, tick == 0 || tick == 2 ? 0 : 1, placed, true, text, -1,
                                    widthFromField ? width : -1, bottom, top);
                lastText = text;
            }
        }
        minDepth = std::min(minDepth, top);
        maxDepth = std::max(maxDepth, bottom);
        depths.append(top);
        depths.append(bottom);
    }
    return w;
}

// Draws the pipe strings from CategorieTables, one table for each string, and returns their
// number. The pipe table itself is only asked whether there is anything to draw.
int32_t TWClass_BorlexObject::WELL_CalcWellPictures(
    uint8_t signLanguage, uint8_t textLanguage, double& minDepth, double& maxDepth, TSVO_WellTextPics& texts,
    TSVO_WellDepthPics& depths, TSVO_WellPics& pipePics, double angleFactor,
    const std::array<bool, 9>& hidePipes, const TWellTextSettings& textSettings, int32_t& maxDiameter)
{
    maxDiameter = 0;
    const TWClass_Table* pipes = TABLES_FindTableByType(6);
    if (!pipes || pipes->RecordCount() == 0 || !pipes->TableStructure() || !CategorieTables)
        return 0;
    // Only strings with records take a number, so an empty table between two filled ones leaves
    // them as 1 and 2. The number is raised for hidden strings too, which keeps the spacing of the
    // others when one is switched off.
    int32_t p = 1;
    for (qsizetype c = 0; c < CategorieTables->Count(); ++c) {
        TWClass_Table* string = CategorieTables->Table(c);
        if (!string || string->RecordCount() == 0)
            continue;
        for (int32_t i = 0; i < string->RecordCount(); ++i) {
            TWClass_Record& record = *string->GetRecord(i);
            const double top = record.GetValueReal(5);
            double bottom = std::max(record.GetValueReal(6), top);
            minDepth = std::min(minDepth, top);
            maxDepth = std::max(maxDepth, bottom);
            int32_t d = record.GetValueInt(7);
            maxDiameter = std::max(maxDiameter, d);
            // The switches cover the strings 1 to 9, and the range check keeps the index inside
            // the array. A tenth string is always drawn. Depth range and greatest diameter have
            // been updated before this, so hidden pipes still count for them.
            if (p >= 1 && p <= 9 && hidePipes[size_t(p - 1)])
                continue;
            int32_t t = PlainWallThickness(record.GetValueInt(8), d);
            bool marker = true;
            auto* pic = new TSVO_WellPic();
            uint8_t codeAlign = 1;
            TObjectCodeInfo code;
            if (WellCodeInfo(*string, 4, record, signLanguage, code)) {
                ApplyWellCode(*pic, code);
                codeAlign = code.TextAlign == 0 ? 1 : code.TextAlign;
                // Depths, diameter and thickness may change here, so the picture is filled only
                // afterwards. A line has no extent to mark, hence no marker.
                if (AdjustForWellGraphic(*string, record, code, 5, 7, 8, top, bottom, d, t))
                    marker = false;
            }
            // The borehole diameter is taken at the top of the pipe only. A pipe that runs through
            // several sections keeps the one at its upper end, and 0 where no section covers it.
            WELL_FindBoreholeDiameter(pic->HGBLDum, top);
            pic->Folge = p;
            pic->Ws = t;
            pic->Dum = d;
            pic->LG = bottom;
            pic->HG = top;
            pipePics.Insert(pic);
            depths.append(top);
            if (!code.TopDepthOnly)
                depths.append(bottom);
            QString text = WellBlockText(*this, textSettings.TextWellDesign, *string, record, 5, top, bottom,
                                         textLanguage, angleFactor);
            // A measuring point has a filter record with the same INVID, and the text of that
            // filter is joined to the pipe's own. "PVC" and "F1" become "PVC, F1", and an empty
            // side leaves no comma behind.
            if (IsMeasuringPoint(*string, 4, record)) {
                TWClass_Record* filter = nullptr;
                TWClass_TableStructure* filterStructure = nullptr;
                if (WELL_FindFilterByInvID(record.GetValue(2), filter, filterStructure) && filter) {
                    const TWClass_Table* filterTable = filter->OwningTable();
                    if (textSettings.TextFilter.UseText() && filterTable) {
                        const QString filterText = WellBlockText(
                            *this, textSettings.TextFilter, *filterTable, *filter, 3, filter->GetValueReal(3),
                            filter->GetValueReal(4), textLanguage, angleFactor);
                        if (!filterText.isEmpty())
                            text = text.isEmpty() ? filterText : text + u", "_s + filterText;
                    }
                    if (filterStructure && filterStructure->Description() &&
                        Ext_SameTextAZ(filterStructure->Description()->Tab_Desc(), u"HMSPDATA"_s)) {
                        // A filter from this table can add a second picture to the string, at the
                        // depth held in this field. An empty field adds none, so that a missing
                        // value is not drawn as depth 0.
                        const qsizetype level = filterStructure->FieldDefs()->FindFieldIndex(u"SPDSTGW"_s);
                        if (level >= 0 && !filter->GetValueEmpty(level)) {
                            const double depth = filter->GetValueReal(level);
                            int32_t diameter = 0;
                            WELL_FindBoreholeDiameter(diameter, depth);
                            pipePics.Insert(TSVO_WellPic::CreateGW(p, diameter, depth));
                        }
                    }
                }
            }
            if (!text.isEmpty()) {
                const uint8_t tick = textSettings.TextWellDesign.TickAlign;
                // A tick setting of 1 or 2 overrules the code. With 0 the code decides, but only
                // its alignments 1 and 2 are taken, and anything else becomes 1.
                uint8_t align = codeAlign;
                if (tick == 1)
                    align = 1;
                else if (tick == 2)
                    align = 2;
                else if (tick == 0)
                    align = codeAlign == 1 || codeAlign == 2 ? codeAlign : 1;
                QString placed;
                // For pipes this argument is the number of the string, while the other builders
                // pass a diameter or -1 there. Since it starts at 1, the borehole lookup in
                // WELL_InsertWellText never starts for a pipe text.
                WELL_InsertWellText(texts, align, placed, marker, text, d / 2, p, bottom, top);
            }
        }
        ++p;
    }
    return p - 1;
}

// Works like WELL_CalcWellPictures but on table 7, where all records belong to string 1 and the
// depth fields are 3 and 4. It returns the greatest diameter instead of a number of strings.
int32_t TWClass_BorlexObject::WELL_CalcSpecialPictures(uint8_t signLanguage, uint8_t textLanguage,
                                                       double& minDepth, double& maxDepth,
                                                       TSVO_WellTextPics& texts, TSVO_WellDepthPics& depths,
                                                       TSVO_WellPics& specialPics, double angleFactor,
                                                       bool hideSpecial,
                                                       const TWellTextSettings& textSettings)
{
    int32_t s = 0;
    const TWClass_Table* special = TABLES_FindTableByType(7);
    if (!special)
        return 0;
    for (int32_t i = 0; i < special->RecordCount(); ++i) {
        const TWClass_Record& record = *special->GetRecord(i);
        const double top = record.GetValueReal(3);
        double bottom = std::max(record.GetValueReal(4), top);
        minDepth = std::min(minDepth, top);
        maxDepth = std::max(maxDepth, bottom);
        int32_t d = record.GetValueInt(5);
        s = std::max(s, d);
        // As with the borehole, hidden parts have counted for depth range and width by now.
        if (hideSpecial)
            continue;
        int32_t t = PlainWallThickness(record.GetValueInt(6), d);
        uint8_t textAlign = 2;
        auto* pic = new TSVO_WellPic();
        TObjectCodeInfo code;
        if (special->TableStructure() && WellCodeInfo(*special, 2, record, signLanguage, code)) {
            ApplyWellCode(*pic, code);
            textAlign = code.TextAlign == 0 ? 2 : code.TextAlign;
            // The result is not needed here: the text of a special part is inserted with its
            // marker even when the part is a line.
            AdjustForWellGraphic(*special, record, code, 3, 5, 6, top, bottom, d, t);
        }
        WELL_FindBoreholeDiameter(pic->HGBLDum, top);
        pic->Folge = 1;
        pic->Ws = t;
        pic->Dum = d;
        pic->HG = top;
        pic->LG = bottom;
        specialPics.Insert(pic);
        depths.append(top);
        // Without a definition the flag has its default value, because WellCodeInfo resets the
        // code before it looks.
        if (!code.TopDepthOnly)
            depths.append(bottom);
        if (special->TableStructure() && textSettings.TextSpecial.UseText()) {
            const QString text = WellBlockText(*this, textSettings.TextSpecial, *special, record, 3, top,
                                               bottom, textLanguage, angleFactor);
            if (!text.isEmpty()) {
                // Alignments from 2 upwards are turned into 0, the value WELL_InsertWellText knows
                // for the other side, so a code alignment of 0, replaced by 2 above, also ends as
                // 0. A tick setting of 1 or 2 overrules this.
                uint8_t align = textAlign >= 2 ? 0 : textAlign;
                if (textSettings.TextSpecial.TickAlign == 1)
                    align = 1;
                else if (textSettings.TextSpecial.TickAlign == 2)
                    align = 0;
                QString placed;
                WELL_InsertWellText(texts, align, placed, true, text, -1, align == 1 ? -1 : d, bottom, top);
            }
        }
    }
    return s;
}

// Collects the measuring points of all strings as pictures with legend texts. No switch hides any
// of them, and string number 0 sets them apart from the pipe pictures, which count from 1. False
// means that no measuring point was found.
bool TWClass_BorlexObject::WELL_CalcFILPics(uint8_t signLanguage, TSVO_WellPics& filterPics) const
{
    if (!CategorieTables)
        return false;
    bool any = false;
    for (qsizetype c = 0; c < CategorieTables->Count(); ++c) {
        const TWClass_Table* string = CategorieTables->Table(c);
        if (!string || !string->TableStructure())
            continue;
        for (int32_t i = 0; i < string->RecordCount(); ++i) {
            const TWClass_Record& record = *string->GetRecord(i);
            if (!IsMeasuringPoint(*string, 4, record))
                continue;
            auto* pic = new TSVO_WellPic();
            TObjectCodeInfo code;
            // A measuring point whose code has no definition still gets a picture, with default
            // drawing and without a legend text from the code.
            if (WellCodeInfo(*string, 4, record, signLanguage, code)) {
                ApplyWellCode(*pic, code);
                pic->LegendText = code.LongWithoutComment;
            }
            pic->Folge = 0;
            pic->HG = record.GetValueReal(5);
            pic->LG = std::max(record.GetValueReal(6), pic->HG);
            filterPics.Insert(pic);
            any = true;
        }
    }
    return any;
}

// Finds string, record id and row of an INVID in the string tables. All three results stay -1 for
// an empty or unknown INVID.
void TWClass_BorlexObject::WELL_FindInvIDInRTTabs(const QString& invid, int32_t& stringIndex,
                                                  int32_t& recordID, int32_t& row) const
{
    stringIndex = -1;
    recordID = -1;
    row = -1;
    if (!CategorieTables || invid.isEmpty())
        return;
    // Counts each table from 0, missing and empty ones included. It is a position in
    // CategorieTables and need not match the string numbers of WELL_CalcWellPictures, which leave
    // empty tables out.
    int32_t index = 0;
    for (qsizetype c = 0; c < CategorieTables->Count(); ++c) {
        const TWClass_Table* string = CategorieTables->Table(c);
        for (int32_t i = 0; string && i < string->RecordCount(); ++i) {
            const TWClass_Record* record = string->GetRecord(i);
            // The search goes on after a match, so with a repeated INVID the last record wins.
            if (record->GetValue(2) == invid) {
                stringIndex = index;
                recordID = record->GetValueInt(1);
                row = i;
            }
        }
        ++index;
    }
}

// The bottom comes before the top in the parameters of this and the next two methods, while
// AppendWellInterval wants the top first. Swapped depths would compile without a warning.
void TWClass_BorlexObject::WELL_AddBohrloch(int32_t diameter, double bottom, double top)
{
    TWClass_Table* table = WellTableNeeded(*this, 4);
    if (!table)
        return;
    AppendWellInterval(*table, 2, top, bottom)->SetValueInt(4, diameter);
}

void TWClass_BorlexObject::WELL_AddVerfullung(uint8_t kind, double bottom, double top)
{
    TWClass_Table* table = WellTableNeeded(*this, 5);
    if (!table)
        return;
    TWClass_Record* record = AppendWellInterval(*table, 3, top, bottom);
    const bool hasType = HasField(*table, u"VFTYP"_s);
    // Any other kind leaves a record with depths but no code. The code is written in each known
    // case, the type text only where the table has a field for it.
    if (kind == 1) {
        record->SetValue(2, u"ts"_s);
        if (hasType)
            record->SetValue(u"VFTYP"_s, u"Wassersperre"_s);
    } else if (kind == 2) {
        record->SetValue(2, u"fik"_s);
        if (hasType)
            record->SetValue(u"VFTYP"_s, u"Kiesschüttung"_s);
    }
}

void TWClass_BorlexObject::WELL_AddFilter(int32_t pipeString, const QString& material, double diameter,
                                          double bottom, double top)
{
    TWClass_Table* pipes = WellTableNeeded(*this, 6);
    if (!pipes)
        return;
    // The pipe and its filter record get the same INVID, which is the link that
    // WELL_FindFilterByInvID follows later. It is therefore fetched once and written to both.
    const QString invid = TABLES_GetNewInvID(pipes, 2);
    TWClass_Record* pipe = pipes->AppendObjectRecord(false);
    pipe->SetValue(2, invid);
    pipe->SetValueInt(3, pipeString);
    pipe->SetValue(4, u"fir"_s);
    if (HasField(*pipes, u"ELTYP"_s))
        pipe->SetValue(u"ELTYP"_s, u"Filterrohr"_s);
    if (!material.isEmpty() && HasField(*pipes, u"ELMAT"_s))
        pipe->SetValue(u"ELMAT"_s, material);
    pipe->SetValueReal(5, 2, top);
    pipe->SetValueReal(6, 2, bottom);
    pipe->SetValueReal(7, 0, diameter);
    // An object type without a filter table still gets the pipe, just without its filter record.
    if (TWClass_Table* filters = WellTableNeeded(*this, 8)) {
        TWClass_Record* filter = filters->AppendObjectRecord(false);
        filter->SetValue(2, invid);
        filter->SetValueReal(3, 2, top);
        filter->SetValueReal(4, 2, bottom);
    }
}

// Renames the INVIDs of pipes and filters by a list of "old=new" lines and gives the filters new
// record ids. The second list is keyed by the new INVID: with "A=B" and "B=12" a filter of A
// becomes B with record id 12.
void TWClass_BorlexObject::WELL_ChangeInvIds(const QStringList& invidMap, const QStringList& recordIDMap)
{
    const auto valueOf = [](const QStringList& map, const QString& name) {
        for (const QString& line : map) {
            const qsizetype eq = line.indexOf(u'=');
            // The name must match exactly and in full. Only the first equals sign divides the
            // line, so a value may contain further ones, and the first matching line wins.
            if (eq >= 0 && line.left(eq) == name)
                return line.mid(eq + 1);
        }
        return QString();
    };
    for (const TWClass_TableStructure* structure : ReadObjectTypeDefinitions()->AllStructures()) {
        if (!structure->Description())
            continue;
        const uint16_t type = structure->Description()->Tab_Type();
        if (type != 6 && type != 8 && type != 29 && type != 31)
            continue;
        TWClass_Table* table = TABLES_FindTable(structure->Description()->Tab_Desc());
        if (!table)
            continue;
        // Types 6 and 8 hold the INVID in field 2, types 29 and 31 one field later.
        const qsizetype invidField = type == 6 || type == 8 ? 2 : 3;
        const bool filters = type == 8 || type == 31;
        // The record ids the filters take from the map, by record.
        std::vector<std::pair<TWClass_Record*, int32_t>> mapped;
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            if (record->GetValueEmpty(invidField))
                continue;
            // The list has to name each INVID in use: one without a line comes back empty, and
            // that empty value is written.
            const QString newINVID = valueOf(invidMap, record->GetValue(invidField));
            record->SetValue(invidField, newINVID);
            if (filters) {
                const QString recordID = valueOf(recordIDMap, newINVID).trimmed();
                if (!Ext_IsInteger(recordID))
                    Ext_RaiseNotAnInteger(recordID);
                mapped.emplace_back(record, Ext_StrToIntOrZero(recordID));
            }
            record->SetRecordState(trst_update);
        }
        // The ids are given out only when the whole table has been read, because a free id can't
        // be chosen before all claimed ones are known.
        if (filters)
            TWBorlexObjectWellDetail::AssignFilterRecordIDs(*table, mapped);
    }
}

// Replaces the well data of this object by that of the source. The own records are deleted first,
// so the source must be a different object.
void TWClass_BorlexObject::WELL_AssignData(const TWClass_BorlexObject& source)
{
    static constexpr uint16_t Types[] = {4, 15, 5, 6, 7, 3, 8};
    // Deleting from the end keeps the remaining indexes valid. All tables are emptied, also those
    // the source lacks, so no old construction stays beside the new one.
    for (const uint16_t type : Types) {
        if (TWClass_Table* table = TABLES_FindTableByType(type))
            while (table->RecordCount() > 0)
                table->DeleteRecord(table->RecordCount() - 1);
    }
    // Values need translating only when exactly one of the two objects is SEP3. Otherwise the
    // copied text already has the right form.
    const bool convert = IsSEP3() != source.IsSEP3();
    const IObjectDictionaryServices& services = IObjectDictionaryServices::Current();
    for (const uint16_t type : Types) {
        const TWClass_Table* from = source.TABLES_FindTableByType(type);
        if (!from)
            continue;
        const TWClass_TableStructure* own = TABLES_ReadStructure(type);
        if (!own || !own->Description())
            continue;
        const QString target = own->Description()->Tab_Desc();
        TABLES_AssignDataByFieldName(source, from->Descriptor(), target, nullptr);
        TWClass_Table* to = TABLES_FindTable(target);
        // The conversion below pairs the records of both tables by their row number, which only
        // holds when the copy produced as many rows as the source has.
        if (!convert || !to || to->RecordCount() != from->RecordCount())
            continue;
        // These fields hold a code on one side and a long text on the other. Tables without an
        // entry here are copied as they are.
        std::vector<std::pair<QString, QString>> coded;
        if (type == 4)
            coded = {{u"BLVERF"_s, u"S3ASBBV"_s}, {u"BLWERK"_s, u"S3ASBBW"_s}};
        else if (type == 6)
            coded = {{u"ELMAT"_s, u"S3ASBRM"_s}};
        for (const auto& [field, dictionary] : coded) {
            const qsizetype fromField = from->TableStructure()->FieldDefs()->FindFieldIndex(field);
            const qsizetype toField = to->TableStructure()->FieldDefs()->FindFieldIndex(field);
            if (fromField < 0 || toField < 0)
                continue;
            for (int32_t i = 0; i < to->RecordCount(); ++i) {
                const QString value = from->GetRecord(i)->GetValue(fromField);
                // From a SEP3 source the code becomes its long text, and towards SEP3 the long
                // text becomes its code.
                const QString converted = source.IsSEP3() ? services.DefaultLongOfCode(dictionary, value)
                                                          : services.CodeOfDefaultLong(dictionary, value);
                // An unregistered dictionary leaves the value as it was copied.
                if (!converted.isEmpty())
                    to->GetRecord(i)->SetValue(toField, converted);
            }
        }
    }
    // Each table's INVIDs take that table's investigation type. A filter shares its pipe's INVID,
    // so where the two tables name different types the filter follows its pipe instead: the link
    // would break otherwise and the next check of the filters would drop them.
    TWClass_Table* pipes = TABLES_FindTableByType(6);
    TWClass_Table* filters = TABLES_FindTableByType(8);
    // The pairs are noted while filter and pipe still have equal INVIDs, since the renaming below
    // may make them differ. Record pointers are kept because the values used for matching are the
    // ones that change. The first pipe with the INVID counts, and a filter without a pipe is left
    // alone.
    std::vector<std::pair<TWClass_Record*, const TWClass_Record*>> links;
    for (int32_t f = 0; pipes && filters && f < filters->RecordCount(); ++f) {
        TWClass_Record* filter = filters->GetRecord(f);
        const QString invid = filter->GetValue(2);
        for (int32_t p = 0; !invid.isEmpty() && p < pipes->RecordCount(); ++p) {
            if (pipes->GetRecord(p)->GetValue(2) == invid) {
                links.emplace_back(filter, pipes->GetRecord(p));
                break;
            }
        }
    }
    INVID_ChangeASBINVID(ProjectID(), ObjectID());
    // Only filters whose INVID really drifted away are rewritten and marked as changed.
    for (const auto& [filter, pipe] : links) {
        if (filter->GetValue(2) != pipe->GetValue(2)) {
            filter->SetValue(2, pipe->GetValue(2));
            filter->SetRecordState(trst_update);
        }
    }
    // The string tables were built from the deleted pipes. They are made anew as the last step, so
    // that they start from the final records and INVIDs.
    CategorieTables.reset();
    TTABS_CreateTempTableSet(6, 6, CategorieTables, 2);
}

// Tells whether an import would keep all filters this object already has. Filters that are new in
// the import do not matter: own a and b against imported a, b and c is true, against imported a
// alone it is false.
bool TWClass_BorlexObject::WELL_CheckFilters(const TWClass_BorlexObject& importObject) const
{
    const auto filterINVIDs = [](const TWClass_BorlexObject& object) {
        QStringList list;
        if (const TWClass_Table* filters = object.TABLES_FindTableByType(8))
            for (int32_t i = 0; i < filters->RecordCount(); ++i)
                if (!filters->GetRecord(i)->GetValueEmpty(2))
                    list.append(filters->GetRecord(i)->GetValue(2));
        return list;
    };
    const QStringList own = filterINVIDs(*this);
    // Without filters of its own the object has nothing to lose, whatever the import brings.
    if (own.isEmpty())
        return true;
    QStringList imported = filterINVIDs(importObject);
    // The imported INVIDs are first rewritten to the project and object of this one. Compared as
    // they come, the same filter could look different just because it was exported from another
    // object. Only the list is changed, not the import object.
    INVID_ListChangeObject(imported, ProjectID(), ObjectID());
    for (const QString& invid : own)
        if (!imported.contains(invid))
            return false;
    return true;
}
