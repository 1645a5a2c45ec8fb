// The conversion of an older borehole into the customer's borehole database format: one main
// record per layer and sub-records, the codes spread over numbered fields.
#include "import/conversion/TW_BorlexObjectConverter.h"

#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "import/conversion/TSEP3TreeConverter.h"
#include "import/conversion/TSubSchicht.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QHash>

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

namespace TWRupeConversionDetail {

// Turns a source borehole object into the RUPE tables: first the master data pair by pair, then
// the layers, then the well construction tables. For a layer, the converter parses the old text
// into a tree and returns rows of items separated by "|", which SpreadRUPERow places into the
// numbered fields of a record. TRowPlacement holds a row's values back, so that a row either fits
// as a whole or changes nothing. The bottom of a layer serves as the top of the next, so the
// layers must run in record order. The construction tables are copied by field name before the
// rule tables and hashes replace their codes.
constexpr uint16_t LayerWithBottom = 9099;

// One row of a rule table. Both pointers refer to string literals, so the tables can be constexpr
// and own nothing.
struct TTextRule
{
    const char16_t* Text;
    const char16_t* Code;
};

// Tables 1, 2 and 4: the value must contain the text, ignoring case; the first row wins.
constexpr TTextRule DrillingMethods[] = {
    {u"Schappe", u"SB"},          {u"Pürckhauer", u"SB"},       {u"Gestängefreifall", u"B"},
    {u"Seilschlag", u"B"},        {u"Unbekannt", u"B"},         {u"Drehbohr", u"B"},
    {u"Gegenspül", u"B"},         {u"Tellerbohr", u"B"},        {u"Seilbohr", u"B"},
    {u"Saugstrahl", u"B"},        {u"Drillbohr", u"B"},         {u"Schnecke", u"TDSN"},
    {u"Trocken", u"T"},           {u"Spülmeißel", u"SP"},       {u"Rotary", u"SP"},
    {u"Kraftspülkopf", u"SP"},    {u"Rotationsspül", u"SP"},    {u"Rammrotationskern", u"KB"},
    {u"Stechrohrkern", u"KB"},    {u"Seilkern", u"KB"},         {u"Druckkern", u"KB"},
    {u"Counterflush", u"SPCF"},   {u"Seilfreifall", u"TSFF"},   {u"Hammerdrill", u"TSSH"},
    {u"Hammer", u"TSSH"},         {u"Rammkern", u"RAKB"},       {u"Schlauchkern", u"SLKB"},
    {u"Saugbohr", u"SPSA"},       {u"Lufthebe", u"LUHE"},       {u"Druckspül", u"SPDR"},
    {u"Trockendreh", u"TD"},
};

// The row order decides when a text names more than one tool: "Schnecke und Meißel" reaches the
// row for "Schnecke" first and gives SCHN. A new row whose text is part of an existing row's text
// belongs below that row, or it would hide it.
constexpr TTextRule DrillingTools[] = {
    {u"Schappe", u"SCHAP"},        {u"Schnecke", u"SCHN"},         {u"Sonde", u"K"},
    {u"Schlagrohr", u"K"},         {u"Rammrotationskernrohr", u"K"}, {u"Stauchrohr", u"K"},
    {u"Rammkernrohr", u"K"},       {u"Tellerbohrer", u"MEI"},      {u"Meißel", u"MEI"},
    {u"Ventilbohrer", u"VEN"},     {u"Ventilbüchse", u"VEN"},      {u"offene Bohrkrone", u"HK"},
    {u"Hohlkrone", u"HK"},         {u"Seilkernrohr", u"SK"},       {u"Doppelkernrohr", u"DK"},
    {u"Dreifachkernrohr", u"TK"},  {u"Einfachkernrohr", u"EK"},    {u"Spirale", u"SPI"},
    {u"Kiespumpe", u"KIS"},        {u"Vollkrone", u"VK"},          {u"Hartmetallkrone", u"H"},
    {u"Diamantkrone", u"D"},       {u"Greifer", u"GR"},
};

// The row "verz. Stahl" must stay above the plain "Stahl", since a text with the first also
// contains the second. "Rohr aus verz. Stahl" therefore gives SZ, while "Stahl schwarz" runs down
// to the last row and gives ST.
constexpr TTextRule CasingMaterials[] = {
    {u"PVC", u"VC"},   {u"Kunststoff", u"VC"},   {u"Zink", u"SZ"},  {u"verz. Stahl", u"SZ"},
    {u"Asbestzement", u"FZ"}, {u"Faserzement", u"FZ"}, {u"Keramik", u"SG"}, {u"Beton", u"SG"},
    {u"HDPE", u"HD"},  {u"Holz", u"LM"},         {u"Kupfer", u"CU"}, {u"Stahl", u"ST"},
};

// Taking the array by reference lets the compiler deduce its length N, so a table can grow without
// a change here. An empty text matches no row and ends like an unknown one, with an empty code.
template <std::size_t N>
QString ContainedRule(const TTextRule (&rules)[N], const QString& text)
{
    for (const TTextRule& rule : rules) {
        // With DrillingMethods, "Drehbohrung mit Schnecke" stops at the row "Drehbohr" and gives
        // B; the later row "Schnecke" with TDSN is not reached.
        if (text.contains(QString::fromUtf16(rule.Text), Qt::CaseInsensitive))
            return QString::fromUtf16(rule.Code);
    }
    return {};
}

// Tables 3 and 5 match exactly.
const QHash<QString, QString>& BackfillCodes()
{
    // Filled once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The keys are lower case and the lookup respects case: "ton" is found, "TON" is
    // not.
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> result;
        // The question mark is a translation like the others and gets written to the field. It
        // differs from a code missing here, for which the lookup gives an empty text and the field
        // is left alone.
        const std::pair<QStringList, QString> groups[] = {
            {{u"ac"_s, u"tg"_s, u"tk"_s, u"ton"_s, u"tr"_s, u"ts"_s}, u"T"_s},
            {{u"as"_s, u"nh"_s, u"unb"_s, u"fuf"_s}, u"?"_s},
            {{u"bf"_s, u"bg"_s, u"bgb"_s, u"bs"_s}, u"BG"_s},
            {{u"fuk"_s, u"fus"_s, u"gs"_s}, u"GT"_s},
            {{u"fik"_s, u"fis"_s}, u"G"_s},
            {{u"brs"_s}, u"BS"_s},
            {{u"bt"_s}, u"ZE"_s},
            {{u"gf"_s}, u"GF"_s},
        };
        // Turns the groups round into one entry per source code. Were a code listed in two groups,
        // the later group would win, because insert replaces the value of an existing key.
        for (const auto& [sources, code] : groups)
            for (const QString& source : sources)
                result.insert(source, code);
        return result;
    }();
    return codes;
}

const QHash<QString, QString>& CasingElementCodes()
{
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> result;
        // With the numbered codes added by the loop, aus1 to aus6 and ins1 to ins6, 15 source
        // codes lead to G. "ins" is also known without a number, "aus" is not.
        QStringList toG = {u"fik"_s, u"fis"_s, u"ins"_s};
        for (int i = 1; i <= 6; ++i) {
            toG.append(u"aus"_s + QString::number(i));
            toG.append(u"ins"_s + QString::number(i));
        }
        // The first group has an empty translation on purpose of the lookup: these codes are known
        // but have no counterpart. RUPECasingElement reports them as found, which blanks the
        // field, whereas an unlisted code leaves it unchanged.
        const std::pair<QStringList, QString> groups[] = {
            {{u"ak"_s, u"bk"_s, u"gez"_s, u"gw"_s, u"kon"_s, u"mg"_s, u"pu"_s, u"sak"_s, u"schr"_s, u"spi"_s,
              u"spr"_s, u"stl"_s, u"zen"_s},
             QString()},
            {toG, u"G"_s},
            {{u"sur"_s, u"ueb"_s, u"vor"_s}, u"RO"_s},
            {{u"fib"_s, u"fir"_s, u"firs"_s, u"fisb"_s}, u"FI"_s},
            {{u"fiki"_s, u"fikt"_s}, u"FIKI"_s},
            {{u"firl"_s, u"firq"_s}, u"FISB"_s},
            {{u"bt"_s}, u"ZE"_s},
            {{u"filo"_s}, u"FILO"_s},
            {{u"fisl"_s}, u"FISL"_s},
            {{u"fiwi"_s}, u"FIWI"_s},
            {{u"pak"_s}, u"DM"_s},
            {{u"roto"_s}, u"ROTO"_s},
        };
        for (const auto& [sources, code] : groups)
            for (const QString& source : sources)
                result.insert(source, code);
        return result;
    }();
    return codes;
}

// A field the record's structure does not have reads as empty, so callers need no check of their
// own and treat it like a blank value.
QString RupeFieldOf(const TWClass_Record& record, const QString& field)
{
    const qsizetype index = record.FindFieldIndex(field);
    return index >= 0 ? record.GetValue(index) : QString();
}

// A field missing from the destination is passed over without a message.
void RupeSetField(TWClass_Record& record, const QString& field, const QString& value)
{
    const qsizetype index = record.FindFieldIndex(field);
    if (index >= 0)
        record.SetValue(index, value);
}

// The values a row writes, held apart until every item found its place.
class TRowPlacement
{
public:
    // Keeps a reference, not a copy: the record must outlive the placement and should not be
    // changed until the written values are taken over.
    explicit TRowPlacement(const TWClass_Record& record) : FRecord(record) {}
    QString Value(qsizetype field) const
    {
        // A value written for this row hides the one in the record. Without this, two items of one
        // row could both find the same field empty and take it.
        return FWritten.contains(field) ? FWritten.value(field) : FRecord.GetValue(field);
    }
    void Write(qsizetype field, const QString& value) { FWritten.insert(field, value); }
    const QHash<qsizetype, QString>& Written() const { return FWritten; }

private:
    const TWClass_Record& FRecord;
    QHash<qsizetype, QString> FWritten;
};

// Takes the field only if neither the record nor an earlier item of the row has filled it; a
// refusal makes the whole row fail.
bool PlaceSingle(TRowPlacement& placement, qsizetype field, const QString& item)
{
    if (!placement.Value(field).isEmpty())
        return false;
    placement.Write(field, item);
    return true;
}

// Places an item into fields 8 and 9. "a;b" needs both empty and fills both at once, while a plain
// "a" takes 8 or, if that is taken, 9. With 8 filled and 9 free, "b" still fits but "b;c" is
// refused.
bool PlacePair(TRowPlacement& placement, const QString& item)
{
    if (item.contains(u';')) {
        if (!placement.Value(8).isEmpty() || !placement.Value(9).isEmpty())
            return false;
        const QStringList parts = item.split(u';');
        placement.Write(8, parts.value(0));
        placement.Write(9, parts.value(1));
        return true;
    }
    if (placement.Value(8).isEmpty())
        placement.Write(8, item);
    else if (placement.Value(9).isEmpty())
        placement.Write(9, item);
    else
        return false;
    return true;
}

// Places the parts of an item into consecutive slots, beginning at the first empty one. With slots
// 10, 12, 14, 16, 18 and field 10 filled, "a;b" puts a into 12 and b into 14.
bool PlaceSlots(TRowPlacement& placement, const std::array<qsizetype, 5>& slots, const QString& item)
{
    const QStringList parts = item.split(u';');
    // k is the number of separators, so the item needs k + 1 slots.
    const qsizetype k = parts.size() - 1;
    // Six or more parts can never fit five slots. The item is skipped but counts as placed, so the
    // other items of the row can still be written.
    if (k >= 5)
        return true;
    // The bound keeps start + k within the five slots. For two parts, k is 1 and start ends at 3,
    // so the last slot alone cannot take them and the item is refused.
    for (qsizetype start = 0; start < 5 - k; ++start) {
        if (!placement.Value(slots[start]).isEmpty())
            continue;
        for (qsizetype p = 0; p <= k; ++p)
            placement.Write(slots[start + p], parts[p]);
        return true;
    }
    return false;
}

// Moves the converter's messages for one layer into the object's list, under a line with the
// layer's bottom depth and its petrography text. Nothing is added for a layer without messages, so
// an empty objectLines later means that the object needs no heading.
void AppendConversionErrors(TSEP3TreeConverter& converter, double bottom, const QString& petro,
                            QStringList& objectLines)
{
    if (converter.ErrList().isEmpty())
        return;
    objectLines.append(QString());
    objectLines.append(LocalizedStringFmt(LayerWithBottom, {Ext_FloatToStrLocal(bottom)}) + u": ("_s + petro +
                       u')');
    objectLines.append(QString());
    objectLines.append(converter.ErrList());
    // The converter is used for the whole object; without clearing, the next layer would report
    // these messages again under its own depth.
    converter.ErrList().clear();
}

} // namespace TWRupeConversionDetail

using namespace TWRupeConversionDetail;

QString TWClass_BorlexObjectConverter::RUPEDrillingMethod(const QString& text)
{
    return ContainedRule(DrillingMethods, text);
}

QString TWClass_BorlexObjectConverter::RUPEDrillingTool(const QString& text)
{
    return ContainedRule(DrillingTools, text);
}

QString TWClass_BorlexObjectConverter::RUPECasingMaterial(const QString& text)
{
    return ContainedRule(CasingMaterials, text);
}

QString TWClass_BorlexObjectConverter::RUPEBackfill(const QString& code)
{
    // A missing key gives an empty text, which the caller takes as "no translation".
    return BackfillCodes().value(code);
}

// The result tells a known code from an unknown one, since the translation itself may be empty.
// "ak" gives true with an empty text; for an unlisted code the result is false and translation
// keeps its old value.
bool TWClass_BorlexObjectConverter::RUPECasingElement(const QString& code, QString& translation)
{
    const auto found = CasingElementCodes().constFind(code);
    if (found == CasingElementCodes().constEnd())
        return false;
    translation = found.value();
    return true;
}

// Distributes the items of one row, counted from 0, over the record's fields. It is all or
// nothing: if one item finds no room, the result is false and the record stays untouched. Several
// rows can be spread into the same record, and later rows take the slots the earlier ones left.
bool TWClass_BorlexObjectConverter::SpreadRUPERow(TWClass_Record& record, const QString& row)
{
    // The five slots of items 3, 4, 7 and 8, and the single fields of items 6 and 9 to 13.
    static constexpr std::pair<qsizetype, std::array<qsizetype, 5>> SlotItems[] = {
        {3, {10, 12, 14, 16, 18}}, {4, {11, 13, 15, 17, 19}}, {7, {23, 25, 27, 29, 31}}, {8, {24, 26, 28, 30, 32}}};
    static constexpr std::pair<qsizetype, qsizetype> SingleItems[] = {{6, 22},  {9, 40},  {10, 43},
                                                                      {11, 36}, {12, 37}, {13, 35}};
    const QStringList items = row.split(u'|');
    TRowPlacement placement(record);
    for (qsizetype number = 0; number < items.size(); ++number) {
        const QString& item = items[number];
        if (item.isEmpty())
            continue;
        // An item number without a rule, such as 0, 1 or 5, keeps this value and is passed over
        // without failing the row.
        bool placed = true;
        if (number == 2)
            placed = PlacePair(placement, item);
        for (const auto& [itemNumber, slots] : SlotItems)
            if (itemNumber == number)
                placed = PlaceSlots(placement, slots, item);
        for (const auto& [itemNumber, field] : SingleItems)
            if (itemNumber == number)
                placed = PlaceSingle(placement, field, item);
        if (!placed)
            return false;
    }
    // Reached only when each item was accepted. The order of the hash does not matter, as it holds
    // one value per field.
    for (auto it = placement.Written().constBegin(); it != placement.Written().constEnd(); ++it)
        record.SetValue(it.key(), it.value());
    return true;
}

// Needs the source object unchanged during the run, because records of its tables are referred to
// by pointer. Messages are added to errList; what it already holds stays.
void TWClass_BorlexObjectConverter::CONVERT_SEPToRUPE(TWClass_BorlexObject& source, const QStringList& petroConvList,
                                                      const QStringList& geneseConvList,
                                                      const QStringList& stratConvList, QStringList& errList,
                                                      TLayerStatistic* statistic)
{
    // The converter gets a raw pointer to this tree, and both are used in turn below. The tree is
    // declared first so that it is destroyed after the converter.
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    TSEP3TreeConverter converter(tree.get(), statistic, nullptr, nullptr, false);
    QStringList objectLines;

    // Master data: the pairs in order, a pair with an empty source field skipped.
    const std::pair<const char16_t*, const char16_t*> pairs[] = {
        {u"XCOORD", u"XCOORD"},     {u"YCOORD", u"YCOORD"},    {u"ZCOORDB", u"ZCOORDB"},
        {u"ZCOORDE", u"ZCOORDE"},   {u"SHORTNAME", u"SHORTNAME"}, {u"LONGNAME", u"LONGNAME"},
        {u"TK25", u"TK25"},         {u"HOEHENFIN", u"HFIND"},  {u"DATENSICHERH", u"VERTR"},
        {u"BRGART", u"ART"},        {u"KOORDFIN", u"RHF"},     {u"PROJEKT", u"BEMERKUNG"},
        {u"AUFTRAG", u"AUFGEB"},    {u"BEARBEITER", u"AUFG"},  {u"BEARB_DAT", u"AUFG_DAT"},
        {u"KOMMENTAR", u"BEMERKUNG"}, {u"AUTOR", u"USERID"},   {u"BRGORT", u"ORT"},
        {u"BOHRFIRMA", u"UNTERN"},
    };
    // The order of the pairs counts: PROJEKT and KOMMENTAR share the destination BEMERKUNG, and
    // the branch for KOMMENTAR relies on PROJEKT having been written before.
    for (const auto& [from, to] : pairs) {
        const QString sourceField = QString::fromUtf16(from);
        const QString field = QString::fromUtf16(to);
        const QString value = source.GENDATA_GetFieldContent(sourceField);
        if (value.isEmpty())
            continue;
        if (sourceField == u"DATENSICHERH"_s) {
            // The levels are merged in twos: 0 and 1 become 0, 2 and 3 become 1. Another value
            // blanks the field.
            const QString level = value == u"0"_s || value == u"1"_s   ? u"0"_s
                                  : value == u"2"_s || value == u"3"_s ? u"1"_s
                                                                       : QString();
            GENDATA_SetFieldContent(field, level, true);
        } else if (sourceField == u"BRGART"_s) {
            static const QStringList drilled = {u"BR"_s, u"BK"_s, u"BT"_s, u"DP"_s, u"SK"_s};
            GENDATA_SetFieldContent(field, drilled.contains(value) ? u"B"_s : QString(), true);
        } else if (sourceField == u"KOMMENTAR"_s) {
            const QString current = GENDATA_GetFieldContent(field);
            // The comment goes in front of what is there: project "P" and comment "K" give "K; P".
            GENDATA_SetFieldContent(field, current.isEmpty() ? value : value + u"; "_s + current, true);
        } else if (sourceField == u"AUTOR"_s) {
            // "A/B" is split over two fields, A to USERID and B to SUID. Without a slash SUID is
            // not touched.
            const QStringList parts = value.split(u'/');
            GENDATA_SetFieldContent(u"USERID"_s, parts.value(0), true);
            if (parts.size() > 1)
                GENDATA_SetFieldContent(u"SUID"_s, parts.value(1), true);
        } else {
            GENDATA_SetFieldContent(field, value, true);
        }
    }
    const QString heading = source.GENDATA_GetFieldContent(u"LONGNAME"_s);

    // Without the S3PETRO dictionary the layers are left out altogether; the master data and the
    // well construction are still converted.
    if (IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(u"S3PETRO"_s)) {
        const TWClass_Table* layers = source.TABLES_FindTable(u"TRMSVGEO"_s);
        TWClass_Table* destination =
            layers && layers->RecordCount() > 0 ? TABLES_CreateObjectTable(u"RUPESCHV"_s) : nullptr;
        if (destination) {
            destination->TableData()->ClearRecords();
            const qsizetype sourceDepth = layers->TableStructure()->GetDepthToFldNr();
            const qsizetype destinationDepth = destination->TableStructure()->GetDepthToFldNr();
            double previous = 0.0;
            std::vector<TRUPESubList> subLists;
            QStringList rows;
            for (int32_t r = 0; r < layers->RecordCount(); ++r) {
                const TWClass_Record& from = *layers->GetRecord(r);
                const QString layerNumber = QString::number(r + 1);
                // This record is still written to after sub-records have been appended below, so
                // AppendRecord must leave existing records where they are.
                TWClass_Record* main = destination->AppendRecord();
                main->SetValue(2, layerNumber);
                // A structure without a bottom depth field gives 0.0 for the layer.
                const double bottom = sourceDepth >= 0 ? from.GetValueReal(sourceDepth) : 0.0;
                if (destinationDepth >= 0)
                    main->SetValueReal(destinationDepth, 4, bottom);

                const QString strat = from.GetValue(3);
                // The fallback for a missing or unreadable stratigraphy. Split at "|" it gives an
                // empty item 0 and "#" as item 1, so field 41 gets "#" and fields 42 and 43 are
                // blank.
                QString stratRow = u"|#"_s;
                if (!strat.isEmpty()) {
                    converter.CreateTreeSEP1SEP3(u"S3STRAT"_s, strat, 0, 1);
                    converter.GetRUPEText(rows, subLists, stratConvList, 1);
                    if (!rows.isEmpty())
                        stratRow = rows.first();
                }
                const QStringList stratItems = stratRow.split(u'|');
                // Items 1 to 3 go to fields 41 to 43. Field 43 is also the target of item 10 in
                // SpreadRUPERow, so a value written here makes it count as taken for the rows
                // spread later.
                for (qsizetype i = 1; i <= 3; ++i)
                    main->SetValue(40 + i, stratItems.value(i).trimmed());

                const QString colour = from.GetValue(6);
                if (!colour.isEmpty()) {
                    // Upper case comes first so that "bu" is caught too: "bu, gr" becomes "BT, GR"
                    // and fills field 20 with BT and 21 with GR. A third colour is not written
                    // here.
                    const QString text = colour.toUpper().replace(u"BU"_s, u"BT"_s);
                    const QStringList parts = text.split(u',');
                    main->SetValue(20, parts.value(0).trimmed());
                    if (parts.size() > 1)
                        main->SetValue(21, parts.value(1).trimmed());
                }

                // Runs on through the sublayers and the genesis of one layer and starts again with
                // the next. Two entries from the sublayers and one from the genesis get the
                // numbers 1, 2 and 3.
                int32_t counter = 0;
                const auto addSubRecords = [&](const std::vector<TRUPESubList>& entries) {
                    for (const TRUPESubList& entry : entries) {
                        ++counter;
                        TWClass_Record* sub = destination->AppendRecord();
                        sub->SetValue(2, layerNumber);
                        sub->SetValue(3, QString::number(counter));
                        sub->SetValue(7, entry.Name);
                        for (const QString& row : entry.Rows)
                            SpreadRUPERow(*sub, row);
                    }
                };
                const QString petro = from.GetValue(4);
                if (!petro.isEmpty()) {
                    // The real depth range is passed here, as in MakeSublayers below; stratigraphy
                    // and genesis use the fixed range 0 to 1.
                    converter.CreateTreeSEP1SEP3(u"S3PETRO"_s, petro, previous, bottom);
                    // The tree now takes the main layer's text alone, so that the rows fetched
                    // next describe the main record without the sublayers.
                    tree->CreateTreeSEP3(u"S3PETRO"_s, converter.Hauptschicht().Schicht(), 0, 1, false);
                    converter.GetRUPEText(rows, subLists, petroConvList, 0);
                    for (const QString& row : rows)
                        SpreadRUPERow(*main, row);
                    converter.MakeSublayers(previous, bottom);
                    for (qsizetype s = 0; s < converter.SubLayerCount(); ++s) {
                        const TSubSchicht* sublayer = converter.GetSubLayer(s);
                        // The sublayer's text is wrapped in its key, giving "S,key(text)", and
                        // replaces the tree's content before the next GetRUPEText. What comes back
                        // in subLists becomes sub-records of this layer.
                        tree->CreateTreeSEP3(u"S3PETRO"_s,
                                             u"S,"_s + sublayer->SARTKey() + u'(' + sublayer->Schicht() + u')', 0, 1,
                                             false);
                        converter.GetRUPEText(rows, subLists, petroConvList, 0);
                        addSubRecords(subLists);
                    }
                    // The sublayers belong to this layer and must not be met again when the next
                    // one is handled.
                    converter.ClearSubLayers();
                }
                const QString genese = from.GetValue(5);
                if (!genese.isEmpty()) {
                    converter.CreateTreeSEP1SEP3(u"S3GENES"_s, genese, 0, 1);
                    converter.GetRUPEText(rows, subLists, geneseConvList, 0);
                    // These rows come after those of the petrography and can take only the fields
                    // that are still empty.
                    for (const QString& row : rows)
                        SpreadRUPERow(*main, row);
                    addSubRecords(subLists);
                }
                // Keeps the four source texts as they were read, with the slashes even where a
                // part is empty: only strat "a" and colour "c" give "a//c/".
                main->SetValue(45, strat + u'/' + petro + u'/' + colour + u'/' + genese);
                // Called after the genesis, so that messages from the three texts of the layer are
                // gathered under one heading.
                AppendConversionErrors(converter, bottom, petro, objectLines);
                previous = bottom;
            }
        }
        if (!objectLines.isEmpty()) {
            errList.append(QString());
            errList.append(heading + u": "_s);
            errList.append(QString(50, u'='));
            errList.append(objectLines);
        }
        TABLES_SetUpdateFlagsBeforeImport();
    }

    // Well construction: copied by field names, then translated record by record, paired by
    // record id (an empty source record is not copied and must not shift the others).
    const auto translate = [&](const QString& from, const QString& to,
                               const std::function<void(const TWClass_Record&, TWClass_Record&)>& rule) {
        // The copy must come first: it creates the records whose ids are matched below, and the
        // rule then overwrites single fields in them.
        TABLES_AssignDataByFieldName(source, from, to, nullptr);
        const TWClass_Table* sourceTable = source.TABLES_FindTable(from);
        TWClass_Table* destinationTable = TABLES_FindTable(to);
        if (!sourceTable || !destinationTable || !rule)
            return;
        QHash<int32_t, const TWClass_Record*> byId;
        for (int32_t i = 0; i < sourceTable->RecordCount(); ++i)
            byId.insert(sourceTable->GetRecord(i)->RecordID, sourceTable->GetRecord(i));
        for (int32_t i = 0; i < destinationTable->RecordCount(); ++i) {
            TWClass_Record& record = *destinationTable->GetRecord(i);
            if (const TWClass_Record* original = byId.value(record.RecordID))
                rule(*original, record);
        }
    };
    // An empty value means that no translation was found, and what the copy by names put into the
    // field stays.
    const auto setWhenFound = [](TWClass_Record& record, const QString& field, const QString& value) {
        if (!value.isEmpty())
            RupeSetField(record, field, value);
    };
    translate(u"ASBBOHRL"_s, u"RUPEBOHR"_s, [&](const TWClass_Record& from, TWClass_Record& to) {
        setWhenFound(to, u"BVERF"_s, RUPEDrillingMethod(RupeFieldOf(from, u"BLVERF"_s)));
        setWhenFound(to, u"WERK"_s, RUPEDrillingTool(RupeFieldOf(from, u"BLWERK"_s)));
    });
    translate(u"ASBVERFL"_s, u"RUPERIVF"_s, [&](const TWClass_Record& from, TWClass_Record& to) {
        setWhenFound(to, u"VFCODE"_s, RUPEBackfill(RupeFieldOf(from, u"VFCODE"_s)));
        setWhenFound(to, u"KVON"_s, RupeFieldOf(from, u"VFKGVON"_s));
        setWhenFound(to, u"KBIS"_s, RupeFieldOf(from, u"VFKGBIS"_s));
    });
    translate(u"ASBROHRE"_s, u"RUPEROHR"_s, [&](const TWClass_Record& from, TWClass_Record& to) {
        QString element;
        // The field is set directly, not through setWhenFound, because an empty translation of a
        // known element must blank it.
        if (RUPECasingElement(RupeFieldOf(from, u"ELCODE"_s), element))
            RupeSetField(to, u"ELCODE"_s, element);
        setWhenFound(to, u"SPEZ"_s, RUPECasingMaterial(RupeFieldOf(from, u"ELMAT"_s)));
    });
    // Without a rule the work ends after the copy by field names.
    translate(u"ASBFILTR"_s, u"RUPEFILT"_s, nullptr);
    translate(u"ASBSEINB"_s, u"RUPESEIN"_s, nullptr);
}
