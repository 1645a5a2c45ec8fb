// The groundwater levels of a location object as pictures of the groundwater column: the choice of
// the calculation by object type and the calculations of the object-type families that keep
// their observations in tables of their own.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "logdata/TSVO_GWaterPics.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectGroundwaterDetail {

// A table with its field positions looked up by name.
struct TGWTable
{
    // Stays null unless the constructor found field definitions and at least one record. The other
    // members are only meaningful when it is set.
    const TWClass_Table* Table = nullptr;
    const TWClass_FieldDefs* Fields = nullptr;
    int32_t Language = 0;

    // Accepts null. A missing table, a table without field definitions and a table without records
    // all leave the members at their defaults, so callers handle the three cases with a single
    // Usable() test.
    explicit TGWTable(const TWClass_Table* table)
    {
        const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
        if (!structure || !structure->FieldDefs() || table->RecordCount() == 0)
            return;
        Table = table;
        Fields = structure->FieldDefs();
        Language = structure->Description() ? structure->Description()->Tab_Language() : 0;
    }
    bool Usable() const { return Table != nullptr; }
    // May only be called after Usable() returned true, because Fields is null otherwise. A
    // negative result stands for a column the table does not have. Value(), Depth() and
    // Dictionary() accept it, so optional columns need no check of their own.
    qsizetype Field(const QString& name) const { return Fields->FindFieldIndex(name); }
    // The field's dictionary; empty when the field has none or does not exist.
    QString Dictionary(qsizetype field) const
    {
        const TWClass_FieldDef* definition = field >= 0 ? Fields->FieldDef(field) : nullptr;
        return definition ? definition->Field_Dic() : QString();
    }
    // The definition of a code of the dictionary, in the table's language; false for a code the
    // dictionary does not define.
    bool FindCode(const QString& dictionary, const QString& value, TObjectCodeInfo& code) const
    {
        // Being found is not enough: a code without a definition also counts as unknown. Callers
        // read the code only after a true result.
        return IObjectDictionaryServices::Current().FindCode(dictionary, value, QChar(u' '), Language,
                                                             code) &&
               code.HasDefinition;
    }
};

// A negative field position reads as empty text, which makes a missing column and an empty cell
// look the same to the calculations.
QString Value(const TWClass_Record& record, qsizetype field)
{
    return field >= 0 ? record.GetValue(field) : QString();
}

// A missing column gives 0.0, which cannot be told from a real depth of zero. Where the difference
// matters, the callers first test the text from Value() for being empty.
double Depth(const TWClass_Record& record, qsizetype field)
{
    return field >= 0 ? record.GetValueReal(field) : 0.0;
}

// A text on a line of its own; no text stays empty.
QString OnOwnLine(const QString& text)
{
    return text.isEmpty() ? QString() : u'\r' + text;
}

// A date text with the time two blanks behind it, or the time on a line of its own without one.
QString WithTime(const QString& dateText, const QString& time)
{
    // The date text is expected to bring its own leading line break. "\r05.03.2020" and "14:30"
    // become "\r05.03.2020  14:30", while an empty date and "14:30" become "\r14:30".
    if (time.isEmpty())
        return dateText;
    return dateText + (dateText.isEmpty() ? u"\r"_s : u"  "_s) + time;
}

// The shared way of adding a level; only the code loop of GWATER_CalculateGeneral builds its
// pictures itself, because those also carry a long text. sNumb is the row of the observation in
// its table, or -1 when no row is passed on, as for levels from the general data. A colour of -1
// means that the level brings no colour of its own. The kind is narrowed to one byte, so it has to
// stay within 0 to 255.
void AddPicture(TSVO_GWaterPics& pics, double depth, int32_t kind, const QString& txt, const QString& txt2,
                int32_t sNumb, int32_t colour = -1)
{
    pics.Insert(new TSVO_GWaterPic(depth, static_cast<uint8_t>(kind), QString(), txt, txt2, sNumb, colour));
}

// The text of an ÖNORM observation: the date on a line of its own, the time two blanks behind it
// (or on a line of its own without date).
QString OENORMText(const TGWTable& table, const TWClass_Record& record, const QString& suffix)
{
    // The suffix selects the pair of columns: "A" reads GWDATUMA and GWUHRZEITA, "Z" reads
    // GWDATUMZ and GWUHRZEITZ. The line break is added only to a date that exists, since
    // WithTime() decides by the empty text whether the time needs its own line.
    const QString date = Value(record, table.Field(u"GWDATUM"_s + suffix));
    return WithTime(date.isEmpty() ? QString() : u'\r' + Ext_DMYToLocalDateText(date),
                    Value(record, table.Field(u"GWUHRZEIT"_s + suffix)));
}

// A depth of the general data, written with a decimal comma or point.
double GeneralDataDepth(const QString& value)
{
    // The replacement works on a copy, so the caller's text keeps its comma: "3,45" is converted
    // as "3.45".
    return Ext_StrToFloatStrict(QString(value).replace(u',', u'.'));
}

QString WithTwoDecimals(const QString& value)
{
    // An empty value is answered before formatting, so a level that was not recorded gets no
    // number text.
    return value.isEmpty() ? QString() : Ext_FormatNumberText(value, 2);
}

} // namespace TWBorlexObjectGroundwaterDetail

using namespace TWBorlexObjectGroundwaterDetail;

// Adds to pics without clearing it. Most of the calculations called here answer with pics.Count()
// > 0, so the result speaks for this call alone only if the list was empty before. The object-type
// families read tables with fixed names and ignore tabDesc; it matters for the macro and for
// GWATER_CalculateGeneral. Only that general calculation uses kindsToRemove, and with it the call
// can change records.
bool TWClass_BorlexObject::GWATER_CalculatePictures(const QString& tabDesc, TSVO_GWaterPics& pics,
                                                    const QList<uint8_t>& kindsToRemove)
{
    // "$FIELD$": one level from the general data.
    if (Ext_IsDollarMacro(tabDesc)) {
        // Cuts off the dollar sign at both ends: "$GWEIN$" has 7 characters, so mid(1, 5) leaves
        // "GWEIN". The macro is tested before the object type and therefore takes precedence over
        // the families.
        const QString value = GENDATA_GetFieldContent(tabDesc.mid(1, tabDesc.size() - 2));
        if (value.isEmpty())
            return false;
        AddPicture(pics, GeneralDataDepth(value), 1, QString(), QString(), -1);
        return true;
    }
    const QString type = ObjectDescriptor();
    const auto is = [&type](const QString& code) { return Ext_SameTextAZ(type, code); };
    if (is(u"RUPEGEOA"_s)) {
        bool found = false;
        // Two independent pairs of depth and date from the general data, drawn as kind 1 and kind
        // 4. A pair without depth is passed over and does not stop the other one. The result comes
        // from the local flag, not from the size of the list, so pictures added earlier do not
        // count.
        for (const auto& [depthField, dateField, kind] :
             {std::tuple{u"GW"_s, u"GWDATUM"_s, 1}, std::tuple{u"OBGW"_s, u"OBGWDATUM"_s, 4}}) {
            const QString value = GENDATA_GetFieldContent(depthField);
            if (value.isEmpty())
                continue;
            const QString date = GENDATA_GetFieldContent(dateField);
            AddPicture(pics, GeneralDataDepth(value), kind, u'\r' + date, QString(), -1);
            found = true;
        }
        return found;
    }
    if (is(u"TAVROAG"_s))
        return GWATER_CalculateSEP3(u"TAVROGW"_s, pics);
    // The general calculation is only the fallback: it runs when the list is still empty after
    // KLEGRWS3 was read. Otherwise tabDesc is not read and no codes are removed from its records.
    if (is(u"KLENHA"_s))
        return GWATER_CalculateSEP3(u"KLEGRWS3"_s, pics) ||
               GWATER_CalculateGeneral(tabDesc, pics, kindsToRemove);
    if (is(u"ABDBSEP3"_s))
        return GWATER_CalculateSEP3(u"S3GRUNDW"_s, pics);
    if (is(u"QPNLOCAT"_s))
        return GWATER_CalculateQPN(pics);
    if (is(u"ENISOBOR"_s) || is(u"DAXLOC_"_s))
        return GWATER_CalculateSEP3(u"E1GWATER"_s, pics);
    if (is(u"RXBORLOG"_s))
        return GWATER_CalculateSEP3(u"RXWATLEV"_s, pics);
    if (is(u"YEMENOBJ"_s))
        return GWATER_CalculateSEP3(u"YMGWATER"_s, pics);
    if (is(u"KRUVSTV2"_s)) {
        // Here both sources are added together, unlike KLENHA. The first result can be dropped
        // because the closing count of the general calculation includes the pictures added by this
        // call.
        GWATER_CalculateSEP3(u"KRU2GRDW"_s, pics);
        return GWATER_CalculateGeneral(tabDesc, pics, kindsToRemove);
    }
    if (is(u"OENBGLOC"_s) || is(u"OESRMLOC"_s))
        return GWATER_CalculateOENORM(u"ONGRUNDW"_s, pics);
    if (is(u"WDUD4022"_s))
        return GWATER_CalculateOENORM(u"WDUGW"_s, pics);
    if (is(u"TOSLOC_"_s))
        return GWATER_CalculateOENORM(u"TSGRUNDW"_s, pics);
    if (is(u"W1BORLOG"_s))
        return GWATER_CalculateW1W2(u"W1WATLEV"_s, pics);
    if (is(u"W2BORLOG"_s))
        return GWATER_CalculateW1W2(u"W2WATLEV"_s, pics);
    if (is(u"W3BORLOG"_s))
        return GWATER_CalculateW3(u"W3WATLEV"_s, pics);
    if (is(u"ARCOBJCT"_s))
        return GWATER_CalculateW3(u"ARCGWATR"_s, pics);
    if (is(u"R1BORLOG"_s))
        return GWATER_CalculateR1(u"R1WATLEV"_s, pics);
    if (is(u"Z1BORLOG"_s))
        return GWATER_CalculateZ1(u"Z1WATLEV"_s, pics);
    if (is(u"BABORLOG"_s))
        return GWATER_CalculateBotswana(u"BAAQUDET"_s, pics);
    if (is(u"ZMBORLOG"_s))
        return GWATER_CalculateZambia(pics);
    if (is(u"BOKUBRAN"_s))
        return GWATER_CalculateKUBRAN(pics);
    if (is(u"HMBORSND"_s))
        return GWATER_CalculateHOMP(u"HMWATER"_s, pics);
    // Object types without a family of their own take their levels from the general data and from
    // the coded fields of the table named by tabDesc.
    return GWATER_CalculateGeneral(tabDesc, pics, kindsToRemove);
}

namespace TWBorlexObjectGroundwaterDetail {

// The date of a groundwater record on a line of its own, the time with "h" two blanks behind it
// (or on a line of its own without date); empty without both.
QString RecordDateText(const TGWTable& table, const TWClass_Record& record)
{
    const qsizetype dateField = table.Field(u"GWDATUM"_s);
    const QString dateText = dateField >= 0 && !record.GetValueEmpty(dateField)
                                 ? u'\r' + record.GetValueDateDisplay(dateField)
                                 : QString();
    // The "h" is added only to a time that exists. Otherwise a lone "h" would pass for a time in
    // WithTime() and be shown.
    const QString time = Value(record, table.Field(u"GWZEIT"_s));
    return WithTime(dateText, time.isEmpty() ? QString() : time + u'h');
}

// The levels of a groundwater table of fixed field names; the date text once per record after a
// first or resting level that showed it.
bool CalculateFixedFields(const TWClass_Table* source, TSVO_GWaterPics& pics,
                          const std::vector<std::pair<QString, int32_t>>& levels, const QString& commentField,
                          bool commentWithDate)
{
    // Shared by GWATER_CalculateSEP3 and GWATER_CalculateW3, which differ in their columns, kinds
    // and comment rule. The order of the levels list matters: it fixes the order of the pictures
    // within a record and which of them shows the date first.
    const TGWTable table(source);
    if (!table.Usable())
        return false;
    for (int32_t r = 0; r < table.Table->RecordCount(); ++r) {
        const TWClass_Record& record = *table.Table->GetRecord(r);
        const QString dateText = RecordDateText(table, record);
        const QString commentText = OnOwnLine(Value(record, table.Field(commentField)));
        // Starts anew for each record, so the first dated level of the next record shows its date
        // again.
        bool dateShown = false;
        for (const auto& [name, kind] : levels) {
            const qsizetype field = table.Field(name);
            // A column the table lacks and an empty cell are both passed over. The test is on
            // emptiness, not on the number, so a recorded depth of zero still gets its picture.
            if (field < 0 || record.GetValueEmpty(field))
                continue;
            // Only GWS and GW give up their date once it was shown; the other columns repeat it.
            // With GWF, GWS, GW and GWR filled in a dated record, the date appears at GWF and GWR
            // but not at GWS and GW.
            const bool onceOnly = name == u"GWS"_s || name == u"GW"_s;
            const QString shownDate = onceOnly && dateShown ? QString() : dateText;
            // With commentWithDate set, GWS and GW carry the comment only where they also show a
            // date, so a record without date and time gives them none. The other columns keep the
            // comment in either case, and without the flag it stands at every level.
            const bool withComment = !(commentWithDate && onceOnly && shownDate.isEmpty());
            AddPicture(pics, record.GetValueReal(field), kind, shownDate,
                       withComment ? commentText : QString(), r);
            // A record without date text never sets the flag. GW does not set it either, which has
            // no effect in the lists used here: GW comes after GWF and GWS, and the columns behind
            // it repeat the date anyway.
            if ((name == u"GWF"_s || name == u"GWS"_s) && !dateText.isEmpty())
                dateShown = true;
        }
    }
    return pics.Count() > 0;
}

// The number of a master-data value; none for an empty value or one that is no number.
bool MasterNumber(const QString& value, double& number)
{
    // The empty test comes first, so the conversion is not tried on an empty value and number
    // keeps what it held.
    return !value.isEmpty() && Ext_TryStrToFloat(value, number);
}

} // namespace TWBorlexObjectGroundwaterDetail

// Assigns the kinds of the SEP3 family to the five level columns. GWF stands before GWS and GW so
// that it takes the date first. The comment from COMMENTS goes with each level, because the last
// argument is false.
bool TWClass_BorlexObject::GWATER_CalculateSEP3(const QString& gwTab, TSVO_GWaterPics& gwPics) const
{
    return CalculateFixedFields(TABLES_FindTable(gwTab), gwPics,
                                {{u"GWF"_s, 2}, {u"GWS"_s, 3}, {u"GW"_s, 1}, {u"GWV"_s, 7}, {u"GWR"_s, 4}},
                                u"COMMENTS"_s, false);
}

// Uses the same calculation as GWATER_CalculateSEP3, but without GWV, with the kinds 15 to 18 and
// with the comment from GWCOMS. The last argument ties the comment of GWS and GW to a shown date.
bool TWClass_BorlexObject::GWATER_CalculateW3(const QString& gwTab, TSVO_GWaterPics& gwPics) const
{
    return CalculateFixedFields(TABLES_FindTable(gwTab), gwPics,
                                {{u"GWF"_s, 18}, {u"GWS"_s, 17}, {u"GW"_s, 16}, {u"GWR"_s, 15}}, u"GWCOMS"_s,
                                true);
}

// Variant for a level held in the general data. An empty depth adds nothing, even if a date is
// recorded; an empty date still gives a picture, just without text.
void TWClass_BorlexObject::GWATER_AddGWaterPic(TSVO_GWaterPics& gwPics, uint8_t kind,
                                               const QString& dateField, const QString& depthField)
{
    if (GENDATA_GetFieldContent(depthField).isEmpty())
        return;
    AddPicture(gwPics, GENDATA_GetFieldContentReal(depthField), kind,
               OnOwnLine(GENDATA_GetFieldContent(dateField)), QString(), -1);
}

// Variant for a level held in a table record. It looks up both columns in the record itself, so it
// works without a TGWTable. A missing depth column or an empty cell adds nothing, and a missing
// date only leaves the text empty. The row is not passed on, so sNumb is -1 here too.
void TWClass_BorlexObject::GWATER_AddGWaterPic(TSVO_GWaterPics& gwPics, uint8_t kind,
                                               const QString& dateField, const QString& depthField,
                                               const TWClass_Record& record) const
{
    const qsizetype depth = record.FindFieldIndex(depthField);
    if (depth < 0 || record.GetValueEmpty(depth))
        return;
    const qsizetype date = record.FindFieldIndex(dateField);
    const QString dateText = date >= 0 && !record.GetValueEmpty(date)
                                 ? u'\r' + Ext_DateToStrDMY(record.GetValueDate(date))
                                 : QString();
    AddPicture(gwPics, record.GetValueReal(depth), kind, dateText, QString(), -1);
}

// Both levels come from the general data, one field pair for kind 1 and one for kind 4. Pairs
// without depth add nothing, so up to two pictures result.
bool TWClass_BorlexObject::GWATER_CalculateKUBRAN(TSVO_GWaterPics& gwPics)
{
    GWATER_AddGWaterPic(gwPics, 1, u"GWEINDAT"_s, u"GWEIN"_s);
    GWATER_AddGWaterPic(gwPics, 4, u"GWENDDAT"_s, u"GWEND"_s);
    return gwPics.Count() > 0;
}

// A record can give two pictures, kind 1 from ENTRYDEPTH and kind 6 from WLEND, each with its own
// date. The helper skips an empty depth, so no test is needed in the loop.
bool TWClass_BorlexObject::GWATER_CalculateQPN(TSVO_GWaterPics& gwPics) const
{
    const TWClass_Table* table = TABLES_FindTable(u"QPNWATLV"_s);
    if (!table || table->RecordCount() == 0)
        return false;
    for (int32_t r = 0; r < table->RecordCount(); ++r) {
        GWATER_AddGWaterPic(gwPics, 1, u"ENTRYDATE"_s, u"ENTRYDEPTH"_s, *table->GetRecord(r));
        GWATER_AddGWaterPic(gwPics, 6, u"WLENDDATE"_s, u"WLEND"_s, *table->GetRecord(r));
    }
    return gwPics.Count() > 0;
}

bool TWClass_BorlexObject::GWATER_CalculateZambia(TSVO_GWaterPics& gwPics)
{
    double depth = 0.0;
    const QString staticLevel = GENDATA_GetFieldContent(u"WASTATIC"_s);
    if (!staticLevel.isEmpty()) {
        // An empty WASTATIC is passed over, but one that is not a number ends the calculation
        // before WASUPMAIN is looked at.
        if (!MasterNumber(staticLevel, depth))
            return gwPics.Count() > 0;
        AddPicture(gwPics, depth, 4, OnOwnLine(GENDATA_GetFieldContent(u"TESTDATE"_s)), QString(), -1);
    }
    const QString mainLevel = GENDATA_GetFieldContent(u"WASUPMAIN"_s);
    // A WASUPMAIN that is empty or no number simply adds no picture. This level has no date, so
    // both texts stay empty.
    if (!mainLevel.isEmpty() && MasterNumber(mainLevel, depth))
        AddPicture(gwPics, depth, 10, QString(), QString(), -1);
    return gwPics.Count() > 0;
}

// Works in two passes: first the number fields of the general data that are marked for a
// groundwater sign, then the groundwater codes in the table tabDesc. The second pass can also cut
// the drawn codes out of the records, so calling it with kinds in kindsToRemove changes the
// object's data.
bool TWClass_BorlexObject::GWATER_CalculateGeneral(const QString& tabDesc, TSVO_GWaterPics& gwPics,
                                                   const QList<uint8_t>& kindsToRemove)
{
    for (const TWClass_TableStructure* structure : GeneralDataStructures()) {
        const TWClass_FieldDefs& fields = *structure->FieldDefs();
        const TWClass_Table* master = TABLES_FindTable(structure->Description()->Tab_Desc());
        // Only the first record of a general-data table is read; a table that is missing or empty
        // is passed over.
        const TWClass_Record* record = master && master->RecordCount() > 0 ? master->GetRecord(0) : nullptr;
        if (!record)
            continue;
        for (qsizetype f = 2; f < fields.Count(); ++f) {
            for (const int kind : {1, 2, 3}) {
                double depth = 0.0;
                // A field is tested for each of the three kinds, so one marked for several gives a
                // picture for each. Text that is not a number is skipped without an error: "3.5"
                // is drawn, "dry" is not.
                if (fields.FieldDef(f)->UseForSign(kind) &&
                    MasterNumber(record->GetValue(f).trimmed(), depth))
                    AddPicture(gwPics, depth, kind, QString(), QString(), -1);
            }
        }
    }
    TWClass_Table* table = TABLES_FindTable(tabDesc);
    const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure)
        return false;
    const int32_t language = structure->Description() ? structure->Description()->Tab_Language() : 0;
    const int32_t toField = structure->GetDepthToFldNr();
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    const IObjectDictionaryServices& services = IObjectDictionaryServices::Current();
    for (int32_t r = 0; r < table->RecordCount(); ++r) {
        TWClass_Record& record = *table->GetRecord(r);
        // The search starts behind the depth-to field: if that is field 3, field 4 is the first
        // one read. Without such a field it starts at 0.
        for (qsizetype f = toField >= 0 ? toField + 1 : 0; f < fields.Count(); ++f) {
            const QString dictionary = fields.FieldDef(f)->Field_Dic();
            QString value = record.GetValue(f);
            if (value.isEmpty() || dictionary.isEmpty())
                continue;
            std::vector<TObjectGroundWaterCode> codes;
            // The dictionary services split the field's text into its groundwater codes. One field
            // can hold several, and each becomes a picture with its own depth, kind, text and
            // colour.
            if (!services.GroundWaterCodes(dictionary, structure->IsSEPCompatible(int32_t(f)),
                                           structure->GetSEPDefWB(int32_t(f)), value, language, codes))
                continue;
            TObjectDictionaryInfo info;
            services.DictionaryInfo(dictionary, info);
            bool changed = false;
            for (const TObjectGroundWaterCode& code : codes) {
                gwPics.Insert(new TSVO_GWaterPic(code.Depth, static_cast<uint8_t>(code.Kind), code.LongText,
                                                 OnOwnLine(code.AddText), QString(), r, code.Colour));
                // The picture is already inserted at this point, so removing a code from the text
                // never loses its level. With an empty kindsToRemove nothing is cut.
                if (!kindsToRemove.contains(static_cast<uint8_t>(code.Kind)))
                    continue;
                // Searches the text as already shortened by earlier codes of the same field, so
                // the position has to be found anew for each code.
                const qsizetype at = value.indexOf(code.CodeText);
                if (at < 0)
                    continue;
                // One delimiter goes with the code, so that none is left doubled or at the start.
                // With a comma as delimiter, "A,GW,B" has the code at 2; from becomes 1 and length
                // 3, which leaves "A,B". In "GW,A" the code stands at 0, the delimiter behind it
                // is taken and "A" remains. A code standing alone leaves an empty text.
                qsizetype from = at;
                qsizetype length = code.CodeText.size();
                if (at == 0) {
                    if (length < value.size() && info.Delimiters.contains(value[length]))
                        ++length;
                } else if (info.Delimiters.contains(value[at - 1])) {
                    --from;
                    ++length;
                }
                value.remove(from, length);
                changed = true;
            }
            // Written back once per field after the last code, and only if something was cut.
            // Records that were merely read keep their value and state.
            if (changed) {
                record.SetValue(f, value);
                record.SetRecordState(trst_update);
            }
        }
    }
    return gwPics.Count() > 0;
}

bool TWClass_BorlexObject::GWATER_CalculateOENORM(const QString& gwTab, TSVO_GWaterPics& gwPics) const
{
    const TGWTable table(TABLES_FindTable(gwTab));
    if (!table.Usable())
        return false;
    const qsizetype kindField = table.Field(u"GWART"_s);
    const qsizetype aField = table.Field(u"GWTIEFEA"_s);
    const qsizetype zField = table.Field(u"GWTIEFEZ"_s);
    const QString dictionary = table.Dictionary(kindField);
    // The dictionary of GWART and the column GWTIEFEA are required. GWTIEFEZ may be missing,
    // because it then reads as empty and hasZ stays false.
    if (dictionary.isEmpty() || aField < 0)
        return false;
    for (int32_t r = 0; r < table.Table->RecordCount(); ++r) {
        const TWClass_Record& record = *table.Table->GetRecord(r);
        TObjectCodeInfo code;
        // A record whose GWART code is not defined is left out, since the code's graphic type
        // decides how the depths are drawn.
        if (!table.FindCode(dictionary, Value(record, kindField).trimmed(), code))
            continue;
        const double a = Depth(record, aField);
        // Tested on the text, because Depth() gives 0.0 for a missing value as well as for a
        // recorded zero.
        const bool hasZ = !Value(record, zField).isEmpty();
        const double z = Depth(record, zField);
        const QString textA = OENORMText(table, record, u"A"_s);
        switch (code.GraphicType) {
        // The graphic type of the code decides the pictures. These two types use the first depth
        // alone, even if a second one is recorded.
        case 1:
        case 4:
            AddPicture(gwPics, a, code.GraphicType, textA, QString(), r);
            break;
        // In this group the first depth is drawn as kind 1, and the code's own type goes to the
        // second depth. Without a second depth only the kind 1 picture remains.
        case 2:
        case 3:
        case 11:
        case 12:
            AddPicture(gwPics, a, 1, textA, QString(), r);
            if (hasZ)
                AddPicture(gwPics, z, code.GraphicType, OENORMText(table, record, u"Z"_s), QString(), r);
            break;
        // Here the code's own type stays with the first depth, and the second gets its kind by
        // comparison. With a = 5.0, z = 6.0 gives kind 2 and z = 3.2 gives kind 3; equal depths
        // give kind 2.
        case 7:
        case 13:
        case 14:
            AddPicture(gwPics, a, code.GraphicType, textA, QString(), r);
            if (hasZ)
                AddPicture(gwPics, z, z >= a ? 2 : 3, OENORMText(table, record, u"Z"_s), QString(), r);
            break;
        default:
            break;
        }
    }
    return gwPics.Count() > 0;
}

bool TWClass_BorlexObject::GWATER_CalculateW1W2(const QString& gwTab, TSVO_GWaterPics& gwPics) const
{
    const TGWTable table(TABLES_FindTable(gwTab));
    if (!table.Usable())
        return false;
    const qsizetype dateField = table.Field(u"DRILLDATE"_s);
    const qsizetype startField = table.Field(u"WLSTART"_s);
    const qsizetype endField = table.Field(u"WLEND"_s);
    const qsizetype depthField = table.Field(u"BHDEPTH"_s);
    // All four columns are required, unlike in calculations that treat a missing column as an
    // empty cell.
    if (dateField < 0 || startField < 0 || endField < 0 || depthField < 0)
        return false;
    // Each drilling day starts at the borehole depth the day before reached.
    double boreholeDepth = 0.0;
    // The depth is carried from row to row, so the rows must stand in drilling order. If the first
    // row has BHDEPTH 12.5, its start is drawn at 0.0 and its end at 12.5, and the second row
    // starts at 12.5.
    for (int32_t r = 0; r < table.Table->RecordCount(); ++r) {
        const TWClass_Record& record = *table.Table->GetRecord(r);
        const QString date = Value(record, dateField);
        // A row without date is left out completely. Its BHDEPTH is not taken over either, so the
        // next row starts at the last depth of a dated row.
        if (date.isEmpty())
            continue;
        const QString dateText = u'\r' + Ext_FormatDateText(date, u"DD/MM"_s);
        // The picture is placed at the borehole depth; the water level itself is only shown as its
        // second text.
        AddPicture(gwPics, boreholeDepth, 8, dateText, WithTwoDecimals(Value(record, startField)), r);
        // Without BHDEPTH the day gets its start picture only, and the next day starts at the same
        // depth. Otherwise two pictures follow at the new depth: kind 8 with the level from WLEND
        // and kind 9 without text.
        if (!Value(record, depthField).isEmpty()) {
            boreholeDepth = Depth(record, depthField);
            AddPicture(gwPics, boreholeDepth, 8, QString(), WithTwoDecimals(Value(record, endField)), r);
            AddPicture(gwPics, boreholeDepth, 9, QString(), QString(), r);
        }
    }
    return gwPics.Count() > 0;
}

bool TWClass_BorlexObject::GWATER_CalculateR1(const QString& gwTab, TSVO_GWaterPics& gwPics) const
{
    const TGWTable table(TABLES_FindTable(gwTab));
    if (!table.Usable())
        return false;
    const qsizetype dateField = table.Field(u"DRILLDATE"_s);
    const std::pair<const char16_t*, int32_t> levels[] = {
        {u"WLSTART", 1}, {u"WLUP", 3}, {u"WLDOWN", 2}, {u"WLEND", 4}};
    for (int32_t r = 0; r < table.Table->RecordCount(); ++r) {
        const TWClass_Record& record = *table.Table->GetRecord(r);
        const QString text = OnOwnLine(Value(record, dateField));
        // Up to four pictures per record, all with the same date text. A missing column reads as
        // empty and is skipped like an empty cell.
        for (const auto& [name, kind] : levels) {
            const qsizetype field = table.Field(QString::fromUtf16(name));
            if (!Value(record, field).isEmpty())
                AddPicture(gwPics, Depth(record, field), kind, text, QString(), r);
        }
    }
    // The water-level register: coded levels with their colours.
    const TGWTable levelsTable(TABLES_FindTable(u"R1WATREG"_s));
    if (levelsTable.Usable()) {
        const qsizetype levelField = levelsTable.Field(u"WATLEVEL"_s);
        const qsizetype startField = levelsTable.Field(u"WLSTART"_s);
        const qsizetype dateField2 = levelsTable.Field(u"WATDATE"_s);
        const QString dictionary = levelsTable.Dictionary(levelField);
        if (dictionary.isEmpty() || startField < 0)
            return false;
        for (int32_t r = 0; r < levelsTable.Table->RecordCount(); ++r) {
            const TWClass_Record& record = *levelsTable.Table->GetRecord(r);
            const QString levelCode = Value(record, levelField).trimmed();
            TObjectCodeInfo code;
            // These defaults serve a code the dictionary does not define: the level is still
            // drawn, as kind 0, with the raw code as its text and no colour.
            int32_t kind = 0;
            QString text = levelCode;
            int32_t colour = -1;
            if (levelsTable.FindCode(dictionary, levelCode, code)) {
                kind = code.GraphicType;
                text = code.Long;
                // The back colour 0xFFFFFF counts as no colour of its own and leaves -1.
                if (code.BackColor != 0xFFFFFF)
                    colour = static_cast<int32_t>(code.BackColor);
            }
            // The code's text takes the first place here, so the date moves to the second text,
            // unlike at the levels above.
            AddPicture(gwPics, Depth(record, startField), kind, text, u'\r' + Value(record, dateField2), r,
                       colour);
        }
    }
    return gwPics.Count() > 0;
}

bool TWClass_BorlexObject::GWATER_CalculateZ1(const QString& gwTab, TSVO_GWaterPics& gwPics) const
{
    const TGWTable table(TABLES_FindTable(gwTab));
    if (!table.Usable())
        return false;
    const qsizetype startField = table.Field(u"WLSTART"_s);
    const qsizetype dateField = table.Field(u"DRILLDATE"_s);
    for (int32_t r = 0; r < table.Table->RecordCount(); ++r) {
        const TWClass_Record& record = *table.Table->GetRecord(r);
        // Also covers a table without the WLSTART column, where each value reads as empty. Skipped
        // rows still count, so r remains the true row in the table.
        if (Value(record, startField).isEmpty())
            continue;
        AddPicture(gwPics, Depth(record, startField), 1, OnOwnLine(Value(record, dateField)), QString(), r);
    }
    return gwPics.Count() > 0;
}

bool TWClass_BorlexObject::GWATER_CalculateBotswana(const QString& gwTab, TSVO_GWaterPics& gwPics) const
{
    const TGWTable table(TABLES_FindTable(gwTab));
    if (!table.Usable())
        return false;
    const qsizetype struckField = table.Field(u"WATSTRUCK"_s);
    const qsizetype levelField = table.Field(u"WATLEVEL"_s);
    const qsizetype yieldField = table.Field(u"EYIELD"_s);
    const qsizetype tdsField = table.Field(u"TDS"_s);
    for (int32_t r = 0; r < table.Table->RecordCount(); ++r) {
        const TWClass_Record& record = *table.Table->GetRecord(r);
        // A record can give two pictures: kind 10 at the struck depth with the texts, and kind 1
        // at the water level without text. Either can be missing without affecting the other.
        if (!Value(record, struckField).isEmpty()) {
            const QString tds = Value(record, tdsField);
            const QString yield = Value(record, yieldField);
            // The two labels are always written; only the value and its unit depend on the
            // content. A record with TDS 850 and no yield gives the lines "TDS: 850 mg/l" and
            // "Yield: ".
            const QString text = u"\rTDS: "_s +
                                 (tds.isEmpty() ? QString() : Ext_DotToDecimalSeparator(tds) + u" mg/l"_s) +
                                 u"\rYield: "_s + (yield.isEmpty() ? QString() : yield + u" m\u00B3/h"_s);
            AddPicture(gwPics, Depth(record, struckField), 10, text, QString(), r);
        }
        if (!Value(record, levelField).isEmpty())
            AddPicture(gwPics, Depth(record, levelField), 1, QString(), QString(), r);
    }
    return gwPics.Count() > 0;
}

bool TWClass_BorlexObject::GWATER_CalculateHOMP(const QString& gwTab, TSVO_GWaterPics& gwPics) const
{
    const TGWTable table(TABLES_FindTable(gwTab));
    if (!table.Usable())
        return false;
    const qsizetype typeField = table.Field(u"GWTYPE"_s);
    const qsizetype depthField = table.Field(u"WDSTGW"_s);
    const qsizetype dateField = table.Field(u"WDTGW"_s);
    const qsizetype timeField = table.Field(u"WTMGW"_s);
    const QString dictionary = table.Dictionary(typeField);
    if (dictionary.isEmpty() || depthField < 0)
        return false;
    for (int32_t r = 0; r < table.Table->RecordCount(); ++r) {
        const TWClass_Record& record = *table.Table->GetRecord(r);
        TObjectCodeInfo code;
        // An undefined type code does not drop the record, as it does in GWATER_CalculateOENORM;
        // the level is drawn as kind 0.
        const int32_t kind =
            table.FindCode(dictionary, Value(record, typeField).trimmed(), code) ? code.GraphicType : 0;
        const QString date = Value(record, dateField);
        // The blank belongs to the date, so a time alone starts its line directly. Without date
        // and time the joined text is empty and OnOwnLine() adds no line break.
        const QString text = OnOwnLine((date.isEmpty() ? QString() : Ext_DMYToLocalDateText(date) + u' ') +
                                       Value(record, timeField));
        AddPicture(gwPics, Depth(record, depthField), kind, text, QString(), r);
    }
    return gwPics.Count() > 0;
}

// gwTab goes to GWATER_CalculatePictures as tabDesc and may therefore also be a "$FIELD$" macro.
// On a false result gw is 0.0, so callers have to test the result and not the number.
bool TWClass_BorlexObject::GWATER_GetHighestValue(const QString& gwTab, double& gw)
{
    gw = 0.0;
    TSVO_GWaterPics pics;
    if (!GWATER_CalculatePictures(gwTab, pics))
        return false;
    // The outer loop runs over the kinds, so a kind 1 picture wins over kind 4 wherever it stands
    // in the list. Within a kind the first picture in list order is taken; the depths are not
    // compared. Levels of other kinds alone lead to false.
    for (const int32_t kind : {1, 4}) {
        for (const TSVO_GWaterPic* picture : pics) {
            if (picture->GWType == kind) {
                gw = picture->LG;
                return true;
            }
        }
    }
    return false;
}
