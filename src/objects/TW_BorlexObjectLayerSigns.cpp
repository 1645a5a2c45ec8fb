// Sign parts, norm texts and special texts of the coded fields of a layer record: the codes of
// the field's dictionary become the fill parts of the layer column, the short norm text of the
// layer and the texts of one code group.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "logdata/TWBO_GAnteile.h"
#include "objects/BorlexObjectLayers.h"
#include "objects/TLayerCodePiecesMemo.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;
using namespace BorlexObjectLayers;

namespace TWBorlexObjectLayerSignsDetail {

// A whole number of the text, or none.
bool IntegerOf(const QString& text, int32_t& value)
{
    qint64 number = 0;
    // Only success writes value, so a caller keeps its preset when the text is no number or lies
    // outside 32 bits: " 40 " gives 40, "3000000000" is refused.
    if (!Ext_TryStrToInt64(text.trimmed(), number) || number < INT32_MIN || number > INT32_MAX)
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

// A bar of a sign part: its width and start in percent.
struct TBar
{
    // The defaults describe a bar over the full width; the "start%-width%" form starts from them
    // and replaces what it can read.
    int32_t Width = 100;
    int32_t Start = 0;
};

// One part of a code: the code whose sign it carries (a code of the percent formula's list, or the
// code itself) and its bar.
struct TCodeBar
{
    // Held as a copy, because a list formula fills it from a local variable that ends with each
    // pass of the loop in BarsOfCode.
    TObjectCodeInfo Code;
    TBar Bar;
    // True for codes named in a list formula; the part is then labelled with this code instead of
    // the text cut from the field.
    bool Listed = false;
};

// The bars a code's percent formula gives; none when the formula gives no part.
std::vector<TCodeBar> BarsOfCode(const TObjectCodeInfo& code, const QString& dictionary, int32_t language,
                                 const TWClass_Record& record, const TWClass_TableStructure& structure)
{
    // The formula is tried in a fixed order: empty, the name BBAY_GROBBODEN, "start%-width%", and
    // last a list of codes. Text that fits none of the first three is therefore read as a list.
    std::vector<TCodeBar> bars;
    const QString formula = code.PercentFormula;
    if (formula.isEmpty()) {
        // Without a formula the code carries its own sign, BarWide percent wide from 0.
        bars.push_back({code, TBar{code.BarWide, 0}, false});
        return bars;
    }
    if (formula.compare(u"BBAY_GROBBODEN"_s, Qt::CaseInsensitive) == 0) {
        const TWClass_FieldDefs* fields = structure.FieldDefs();
        const double minimum = record.GetValueReal(fields ? fields->FindFieldIndex(u"GRBMIN"_s) : -1);
        const double maximum = record.GetValueReal(fields ? fields->FindFieldIndex(u"GRBMAX"_s) : -1);
        // The width comes from the record, so one code can give different bars in different
        // layers. GRBMIN 10 and GRBMAX 25 average 17.5 and give 18; in the default rounding mode a
        // half goes to the even neighbour, so 10 and 15 give 12.
        const double mean = (minimum + maximum) / 2.0;
        if (mean >= 0.0 && mean <= 100.0)
            bars.push_back({code, TBar{static_cast<int32_t>(std::nearbyint(mean)), 0}, false});
        // A mean outside 0 to 100 leaves the list empty, and the code then adds no part at all.
        return bars;
    }
    const qsizetype firstPercent = formula.indexOf(u'%');
    // Exactly two "%" and one "-" select this form. For "20%-50%" the first percent sign is at 2,
    // the dash at 3 and the second percent sign at 6, so the start is 20 and the two characters
    // behind the dash give the width 50.
    if (formula.count(u'%') == 2 && formula.count(u'-') == 1) {
        // "start%-width%".
        TBar bar;
        int32_t start = 0;
        // A start that is unreadable or outside 0 to 100 leaves the bar at 0; the width is still
        // read.
        if (IntegerOf(formula.left(firstPercent), start) && start >= 0 && start <= 100)
            bar.Start = start;
        const qsizetype dash = formula.indexOf(u'-');
        const qsizetype secondPercent = formula.indexOf(u'%', dash);
        int32_t width = 0;
        // A width that can't be read becomes 100, while a readable one out of range falls back to
        // the code's own BarWide: "20%-x%" gives 100, "20%-150%" gives BarWide.
        if (secondPercent < 0 || !IntegerOf(formula.mid(dash + 1, secondPercent - dash - 1), width))
            bar.Width = 100;
        else
            bar.Width = width >= 0 && width <= 100 ? width : code.BarWide;
        bars.push_back({code, bar, false});
        return bars;
    }
    // A list of codes of the same dictionary, each with an optional width "=NN".
    IObjectDictionaryServices& services = IObjectDictionaryServices::Current();
    // With the formula "A=60,B" the code A gets a bar of 60 and B one of its own BarWide.
    for (const QString& item : formula.split(u',')) {
        const qsizetype equals = item.indexOf(u'=');
        const QString itemCode = (equals >= 0 ? item.left(equals) : item).trimmed();
        TObjectCodeInfo other;
        // Codes the dictionary doesn't know or doesn't define are passed over, so a list of
        // nothing but such codes gives no bar.
        if (!services.FindCode(dictionary, itemCode, QChar(u' '), language, other) || !other.HasDefinition)
            continue;
        int32_t width = 0;
        // IntegerOf has to come before the range tests, since it fills width. An unreadable or
        // out-of-range width counts as none given.
        const bool hasWidth =
            equals >= 0 && IntegerOf(item.mid(equals + 1), width) && width >= 0 && width <= 100;
        bars.push_back({other, TBar{hasWidth ? width : other.BarWide, 0}, true});
    }
    return bars;
}

// Appends the extension to the norm sign, except for "%MACRON", which asks for a line over the
// letters instead of more text.
QString WithNormExtension(const QString& text, const QString& extension)
{
    if (extension.isEmpty())
        return text;
    if (extension.compare(u"%MACRON"_s, Qt::CaseInsensitive) != 0)
        return text + extension;
    // A single letter takes the combining macron U+0304, because the double macron used below
    // needs a letter on both sides.
    if (text.size() == 1)
        return text + QChar(0x0304);
    QString result;
    // U+035E spans the letter before it and the one after it, so it goes between letters and not
    // behind the last: three letters get two marks. An empty text stays empty.
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text[i];
        if (i < text.size() - 1)
            result += QChar(0x035E);
    }
    return result;
}

// A blank after every "," and ";" that lacks one.
QString BlankAfterSeparators(const QString& text)
{
    QString result;
    result.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text[i];
        // The end of the text counts as a missing blank too: "a,b;" becomes "a, b; ".
        if ((text[i] == u',' || text[i] == u';') && (i + 1 >= text.size() || text[i + 1] != u' '))
            result += u' ';
    }
    return result;
}

} // namespace TWBorlexObjectLayerSignsDetail

using namespace TWBorlexObjectLayerSignsDetail;

// Adds the parts of one field to gAnteile and its consistency codes to konsistenz. Neither is
// cleared here, so a caller can gather several fields by calling this in turn.
void TWClass_BorlexObject::LAYERS_CalulateFieldSignParts(const TWClass_Record& layerRecord,
                                                         const TWClass_TableStructure& layerStructure,
                                                         int32_t fieldNr, TWBO_GAnteile& gAnteile,
                                                         TConsistencyRefs& konsistenz,
                                                         const QString& dictionaryDesc,
                                                         int32_t anLangDrv) const
{
    const QString text = layerRecord.GetValue(fieldNr);
    IObjectDictionaryServices& services = IObjectDictionaryServices::Current();
    TObjectDictionaryInfo dictionary;
    if (text.isEmpty() || !services.DictionaryInfo(dictionaryDesc, dictionary))
        return;
    // A SEP3 field is worked out as a whole by the dictionary services, which get both result
    // objects; the cutting and walking below is for the other dictionaries.
    if (dictionary.IsSEP3) {
        services.SEP3ComponentShares(dictionaryDesc, Ext_TrimRightBlanks(text), anLangDrv, konsistenz,
                                     gAnteile);
        return;
    }
    std::vector<TObjectCodePiece> ownPieces;
    // Held: the pieces stay while they are walked, whatever the walk starts.
    const std::shared_ptr<TLayerCodePiecesMemo> memo = FCodePiecesMemo;
    // ownPieces is filled only when there is no memo. Both ways take the same dictionary, field
    // settings, text and language, so a change to one call belongs in the other as well.
    if (!memo)
        services.CutCodes(dictionaryDesc, layerStructure.IsSEPCompatible(fieldNr),
                          layerStructure.GetSEPDefWB(fieldNr), text, anLangDrv, false, ownPieces);
    const std::vector<TObjectCodePiece>& pieces =
        memo ? memo->Pieces(services, dictionaryDesc, layerStructure.IsSEPCompatible(fieldNr),
                            layerStructure.GetSEPDefWB(fieldNr), text, anLangDrv)
             : ownPieces;
    // Turns true behind the first main delimiter and stays so for the rest of this field.
    bool secondary = false;
    WalkFieldPieces(pieces, dictionary.Delimiters, true, [&](const TObjectCodePiece& piece) {
        const QString pieceDictionary =
            piece.PieceDictionary.isEmpty() ? dictionaryDesc : piece.PieceDictionary;
        bool removeSign = false;
        const TObjectCodeInfo& code = piece.Code;
        // A piece without a known code adds nothing but still runs to the end of the callback,
        // because its separator may be the main delimiter.
        const bool found = IsCodePiece(piece) && piece.CodeFound;
        // DrType 0 marks a free slot. The first consistency code of the record goes to slot 0, the
        // next to slot 1, and once slot 1 is taken further ones are ignored. Such a code can still
        // add sign parts below.
        if (found && code.IsKonsistenz && code.HasDefinition && konsistenz[1].DrType == 0) {
            TConsistencyRef& slot = konsistenz[0].DrType == 0 ? konsistenz[0] : konsistenz[1];
            slot.DrType = static_cast<uint8_t>(code.GraphicType);
            slot.SymbolNr = code.SymbolNumber;
            slot.FillSign = code.DrawSign;
            slot.LegendText = code.LongWithoutComment;
        }
        if (found && code.GraphicOptionRemoveSign) {
            // A code of this kind adds no part of its own; the callback just reports it to the
            // walk through its return value.
            removeSign = true;
        } else if (found && code.SymbolLogGroup == 0 && code.HasDefinition) {
            for (const TCodeBar& part :
                 BarsOfCode(code, pieceDictionary, anLangDrv, layerRecord, layerStructure)) {
                const TObjectCodeInfo& partCode = part.Code;
                // A number written with the piece applies to each part of its code; without one, a
                // part uses the intensity of its own code.
                const int32_t zahl = piece.Zahl != 0 ? piece.Zahl : partCode.Intensity;
                int32_t quantity = 0;
                QString extension;
                if (zahl >= 10 && zahl <= 25) {
                    // Numbers from 10 to 25 stand for tens of percent, so 12 gives 120, and they
                    // carry no norm extension.
                    quantity = zahl * 10;
                } else if (zahl == (piece.Zahl != 0 ? piece.Zahl : code.Intensity)) {
                    // The number of the piece's own code, worked out with the cut.
                    quantity = piece.NumberProzent;
                    extension = piece.NumberNormExtension;
                } else {
                    // Reached only for a listed code when the piece has no number and the two
                    // intensities differ: with 5 for the piece's code and 3 for the listed one,
                    // the values cut with the piece belong to 5 and have to be asked anew for 3.
                    quantity = services.NumberProzent(pieceDictionary, zahl);
                    extension = services.NumberNormExtension(pieceDictionary, zahl, anLangDrv);
                }
                // Behind the main delimiter only minor parts count.
                if (secondary && (zahl > 9 || quantity > 99))
                    continue;
                // A listed code appears under its own name, since the field's text names only the
                // code whose formula led to it.
                gAnteile.AddAnteil(part.Listed ? partCode.Code : piece.CutTeil, partCode.Norm, extension,
                                   partCode.LongWithoutComment, partCode.Intensity,
                                   partCode.UseCommaSeparator, zahl, quantity, part.Bar.Width, part.Bar.Start,
                                   partCode.Sign1, partCode.Sign2, partCode.SignColor, partCode.BackColor);
            }
        }
        // Tested after the parts are added, so the piece in front of the main delimiter still
        // counts as a main one. The null test keeps a dictionary without a main delimiter from
        // matching a piece that has no separator.
        if (!dictionary.CutMain.isNull() && piece.Separator == dictionary.CutMain)
            secondary = true;
        return removeSign;
    });
}

// Chooses the fields that give the layer its signs and passes each one to
// LAYERS_CalulateFieldSignParts, which does the adding.
void TWClass_BorlexObject::LAYERS_CalulateRecordSignParts(const TWClass_Record& layerRecord,
                                                          const TWClass_TableStructure& layerStructure,
                                                          int32_t aTrcDrv, uint8_t whatSignUse,
                                                          TWBO_GAnteile& gAnteile,
                                                          TConsistencyRefs& konsistenz) const
{
    const TWClass_FieldDefs* fields = layerStructure.FieldDefs();
    if (!fields)
        return;
    const uint16_t tableType = layerStructure.Description() ? layerStructure.Description()->Tab_Type() : 0;
    if (Ext_SameTextAZ(ObjectDescriptor(), u"BMLLOCAT"_s) && (tableType == 2 || tableType == 19)) {
        // The rock name of the largest percentage.
        int32_t best = 0;
        double bestValue = 0.0;
        // PERCENT1 to PERCENT9 are paired with ROCKNAME1 to ROCKNAME9 by their digit; a missing
        // percent column counts as 0.
        for (int32_t digit = 1; digit <= 9; ++digit) {
            const qsizetype field = fields->FindFieldIndex(u"PERCENT"_s + QString::number(digit));
            const double value = field >= 0 ? layerRecord.GetValueReal(field) : 0.0;
            // The strict comparison lets the lower digit win a tie: 40, 40 and 20 choose
            // ROCKNAME1. If no percentage is above 0, best stays 0 and no rock is drawn.
            if (value > bestValue) {
                bestValue = value;
                best = digit;
            }
        }
        const qsizetype rockField =
            best > 0 ? fields->FindFieldIndex(u"ROCKNAME"_s + QString::number(best)) : -1;
        const TWClass_FieldDef* rock = rockField >= 0 ? fields->FieldDef(rockField) : nullptr;
        if (rock && rock->IsDicField())
            LAYERS_CalulateFieldSignParts(layerRecord, layerStructure, static_cast<int32_t>(rockField),
                                          gAnteile, konsistenz, rock->Field_Dic(), aTrcDrv);
        // These tables end here even without a rock name; the sign levels below don't apply to
        // them.
        return;
    }
    // Only fields behind the depth-to field can give signs; the lower bound of 0 keeps a negative
    // field number from becoming an index.
    const int32_t first = std::max(layerStructure.GetDepthToFldNr() + 1, 0);
    // 0 means levels 1 to 3 in turn, any other value just that one level.
    const uint8_t fromLevel = whatSignUse == 0 ? 1 : whatSignUse;
    const uint8_t toLevel = whatSignUse == 0 ? 3 : whatSignUse;
    for (int level = fromLevel; level <= toLevel; ++level) {
        for (qsizetype i = first; i < fields->Count(); ++i) {
            const TWClass_FieldDef* field = fields->FieldDef(i);
            if (field && field->IsDicField() && field->UseForSign(level))
                LAYERS_CalulateFieldSignParts(layerRecord, layerStructure, static_cast<int32_t>(i), gAnteile,
                                              konsistenz, field->Field_Dic(), aTrcDrv);
        }
        // Tested after a whole level, so the fields of one level add up while a later level is
        // only a fallback. Parts already in gAnteile on entry would also end the search after the
        // first level.
        if (!gAnteile.Anteile().empty())
            break;
    }
}

QString TWClass_BorlexObject::LAYERS_CalculateRecordNormText(const TWClass_Record& layerRecord,
                                                             const TWClass_TableStructure& layerStructure,
                                                             int32_t translateLanguage, uint8_t whatSignUse,
                                                             bool mainComponentsOnly, bool longText) const
{
    TWBO_GAnteile parts;
    TConsistencyRefs konsistenz;
    // Needed before the walk, which reads DrType to find a free slot.
    InitConsistencyRefs(konsistenz);
    LAYERS_CalulateRecordSignParts(layerRecord, layerStructure, translateLanguage, whatSignUse, parts,
                                   konsistenz);
    QString result;
    QStringList written;
    bool lastUseComma = false;
    for (const TWBO_GA& part : parts.Anteile()) {
        // The short sign decides even when the long text is wanted: a part without one is left
        // out. With mainComponentsOnly the parts up to intensity 9 go as well.
        if (part.Intensity > 14 || part.SignRepl.isEmpty() || (mainComponentsOnly && part.Intensity <= 9))
            continue;
        const QString text = WithNormExtension(longText ? part.SignLong : part.SignRepl, part.SignDExt);
        // Compared with the extension included, so the same sign with another extension is written
        // again. A repeated text also leaves lastUseComma as it was.
        if (written.contains(text))
            continue;
        // A comma goes before minor parts and behind a part that asks for it, a plus between the
        // others: A with 12, B with 11 and C with 5 give "A+B,C", which leaves as "A+B, C".
        if (!written.isEmpty())
            result += part.Intensity <= 9 || lastUseComma ? u',' : u'+';
        result += text;
        written.append(text);
        lastUseComma = part.UseCommaSeparator;
    }
    return BlankAfterSeparators(result);
}

QString TWClass_BorlexObject::LAYERS_CalculateRecordSpecialText(const TWClass_Record& layerRecord,
                                                                const TWClass_TableStructure& layerStructure,
                                                                int32_t aTrcDrv, int32_t sonderCode,
                                                                TWB_WhatText whatText) const
{
    QString result;
    const TWClass_FieldDefs* fields = layerStructure.FieldDefs();
    if (!fields || fields->Count() < 3 || whatText == TWB_WhatText::UserDef)
        return result;
    IObjectDictionaryServices& services = IObjectDictionaryServices::Current();
    // Both variables live across all fields, so the first text of a later field is joined to the
    // last one of an earlier field.
    bool first = true;
    QChar previousSeparator;
    for (qsizetype i = 2; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        const QString text = layerRecord.GetValue(i);
        TObjectDictionaryInfo dictionary;
        if (!field || text.isEmpty() || !field->IsDicField() ||
            !services.DictionaryInfo(field->Field_Dic(), dictionary))
            continue;
        std::vector<TObjectCodePiece> pieces;
        services.CutCodes(field->Field_Dic(), layerStructure.IsSEPCompatible(static_cast<int32_t>(i)),
                          layerStructure.GetSEPDefWB(static_cast<int32_t>(i)), text, aTrcDrv, true, pieces);
        WalkFieldPieces(pieces, dictionary.Delimiters, true, [&](const TObjectCodePiece& piece) {
            const QString pieceDictionary =
                piece.PieceDictionary.isEmpty() ? field->Field_Dic() : piece.PieceDictionary;
            const TObjectCodeInfo& code = piece.Code;
            if (!IsCodePiece(piece) || !piece.CodeFound)
                return false;
            // Tested before the code group, so such a code takes effect whichever group it belongs
            // to.
            if (code.GraphicOptionRemoveSign)
                return true;
            if (!code.HasCodeGroupOption(sonderCode))
                return false;
            QString contribution;
            if (whatText == TWB_WhatText::Klartext) {
                // Left before a separator is written, so a code without a long translation leaves
                // no stray comma.
                if (code.TranslationLong.isEmpty())
                    return false;
                if (!first) {
                    // Minus and plus are put into words where the dictionary has a translation and
                    // stay as signs where it has none; other separators become a comma.
                    if (previousSeparator == u'-') {
                        const QString minus = services.MinusTranslation(pieceDictionary, aTrcDrv);
                        contribution += minus.isEmpty() ? u"-"_s : minus;
                    } else if (previousSeparator == u'+') {
                        const QString plus = services.PlusTranslation(pieceDictionary, aTrcDrv);
                        contribution += plus.isEmpty() ? u"+"_s : plus;
                    } else {
                        contribution += u',';
                    }
                }
                const QString number = services.NumberTranslation(pieceDictionary, piece.Zahl, aTrcDrv,
                                                                  code.TranslateNumberType);
                if (!number.isEmpty())
                    contribution += number + u' ';
                contribution += code.TranslationLong;
            } else {
                // Outside the plain-language text only the minus survives as a separator; a plus
                // turns into a comma too.
                if (!first)
                    contribution += previousSeparator == u'-' ? u'-' : u',';
                if (whatText == TWB_WhatText::DIN)
                    contribution += code.TranslationNorm;
                else
                    contribution +=
                        piece.CutTeil + (piece.Zahl != 0 ? QString::number(piece.Zahl) : QString());
            }
            // A marker that belongs to the code found is part of its texts already.
            if (piece.FZ != u' ' && !piece.FZ.isNull() && !code.Code.endsWith(piece.FZ))
                contribution += piece.FZ;
            result += contribution;
            first = false;
            // Only a piece that wrote something sets the separator. In A-B+C with B outside the
            // group, C is joined with the minus that stood behind A.
            previousSeparator = piece.Separator;
            return false;
        });
    }
    return result;
}

QString TWClass_BorlexObject::LAYERS_GetSignLevelFieldNames(const QString& tabDesc, uint8_t whatSignUse) const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(tabDesc);
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    if (!fields)
        return QString();
    QStringList names;
    // The start field and the level range follow the same rules as in
    // LAYERS_CalulateRecordSignParts and have to change together with them.
    const int32_t first = std::max(structure->GetDepthToFldNr() + 1, 0);
    const int fromLevel = whatSignUse == 0 ? 1 : whatSignUse;
    const int toLevel = whatSignUse == 0 ? 3 : whatSignUse;
    // No level ends the search here: every level in the range is listed in order, and a field used
    // on two levels appears twice.
    for (int level = fromLevel; level <= toLevel; ++level) {
        for (qsizetype i = first; i < fields->Count(); ++i) {
            const TWClass_FieldDef* field = fields->FieldDef(i);
            if (field && field->IsDicField() && field->UseForSign(level))
                names.append(field->Field_Long());
        }
    }
    return names.join(u'\r');
}
