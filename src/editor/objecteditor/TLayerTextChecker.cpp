/*
 * Checks a layer text from top to bottom and stops at the first error. SetTable supplies the
 * structures and rules, then Check splits a line at "/" and tests its fields from left to right:
 * the depth first, then the coded fields against their dictionaries. The depths of the last main
 * line are carried along, since the next main line and the sub-layers below are measured against
 * them. Error places are found relative to a field and turned into columns of the line at the end.
 */
#include "editor/objecteditor/TLayerTextChecker.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TVAL_Types.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableValidationHooks.h"

using namespace Qt::StringLiterals;

namespace TLayerTextCheckerDetail {

// An error that runs to the end of the line, whatever its length.
constexpr int WholeLine = 2048;

int LeadingBlanks(const QString& text)
{
    int count = 0;
    while (count < text.size() && text[count].isSpace())
        ++count;
    return count;
}

bool ReadDepth(QString text, double& depth)
{
    text.replace(u',', u'.');
    return Ext_TryStrToFloat(text, depth);
}

} // namespace TLayerTextCheckerDetail

// The structures are kept as pointers and must outlive their use by Check. Without a description
// the three rules are off: no sub-layers, no zero depth, no negative depth.
void TLayerTextChecker::SetTable(const TWClass_TableStructure& tableStructure,
                                 const TWClass_TableStructure& mainStructure,
                                 const TWClass_TableStructure& subStructure)
{
    TableStructure = &tableStructure;
    MainStructure = &mainStructure;
    SubStructure = &subStructure;
    const TWClass_TableDescription* description = tableStructure.Description();
    HasComponents = description && description->LayerHasComponents();
    NullBasedLayers = description && description->NullBasedLayers();
    AllowNegativeLayerDepth = description && description->AllowNegativeLayerDepth();
}

bool TLayerTextChecker::IsSubLayerLine(const QString& line) const
{
    return HasComponents && Ext_TrimLeftBlanks(line).startsWith(u'>');
}

bool TLayerTextChecker::Check(const QStringList& lines, TTW_ValidInfo& validInfo,
                              TLayerTextFinding& finding) const
{
    using namespace TLayerTextCheckerDetail;
    finding = TLayerTextFinding();
    // Without both line structures there is nothing to check against, so the text passes with an
    // empty finding.
    if (!MainStructure || !SubStructure)
        return true;
    const int depthField = TableStructure ? TableStructure->GetDepthToFldNr() : 0;
    const auto content = [this](const QString& line) {
        return IsSubLayerLine(line) ? line.mid(line.indexOf(u'>') + 1) : line;
    };
    // A line holding just ">" counts as blank here too. Blank lines before the last filled one
    // stay in the loop and end in error 1858.
    int last = static_cast<int>(lines.size()) - 1;
    while (last >= 0 && content(lines[last]).trimmed().isEmpty())
        --last;

    const IObjectDictionaryServices& dictionaries = IObjectDictionaryServices::Current();
    // These four values outlive the line. They change when the depth of a main line passes: after
    // depths 2 and 5 the main layer runs from 2 to 5, and a sub-layer reaching 6 fails.
    double previousDepth = 0.0;
    double mainTop = 0.0;
    double mainBottom = 0.0;
    bool firstMain = true;
    for (int i = 0; i <= last; ++i) {
        // Blanks are cut at the right end only, so that positions still match the line as written.
        QString text = Ext_TrimRightBlanks(lines[i]);
        validInfo.Clear();
        // The offset q is where the current field begins in the line; the places given to stop are
        // relative to it.
        int q = 0;
        const auto stop = [&](int32_t number, int start, int length) {
            validInfo.IsValid = false;
            validInfo.ErrorNumber = number;
            validInfo.ErrorStart = start;
            validInfo.ErrorLength = length;
        };
        const bool subLayer = IsSubLayerLine(text);
        bool failed = false;
        if (subLayer && i == 0) {
            stop(4132, 0, WholeLine);
            failed = true;
        } else {
            if (subLayer) {
                // For "  >1/X" the offset becomes 3, the place just after the ">".
                q = static_cast<int>(text.indexOf(u'>')) + 1;
                text = text.mid(q);
            }
            const TWClass_TableStructure& structure = subLayer ? *SubStructure : *MainStructure;
            const int fieldCount = static_cast<int>(structure.FieldDefs()->Count());
            if (text.trimmed().isEmpty()) {
                stop(1858, 0, WholeLine);
                // Four fields allow three slashes at most. Fewer are accepted, and the missing
                // fields are read as empty below.
                failed = true;
            } else if (text.count(u'/') > fieldCount - 1) {
                stop(1864, 0, static_cast<int>(text.size()));
                failed = true;
            }
            const QStringList parts = failed ? QStringList() : text.split(u'/');
            for (int r = 0; !failed && r < fieldCount; ++r) {
                const QString raw = r < parts.size() ? parts[r] : QString();
                const TWClass_FieldDef* field = structure.FieldDefs()->FieldDef(r);
                validInfo.Clear();
                structure.PrepareValidationInfo(r, validInfo);
                validInfo.ErrorNumber = 0;
                QString value = raw;
                if (field->Field_TypeC() == u'N' && DecimalSeparator != u'.')
                    value.replace(DecimalSeparator, u'.');
                value = value.trimmed();
                const int rawLength = static_cast<int>(raw.size());
                if (value.isEmpty()) {
                    // An empty depth is an error in a main line but allowed in a sub-layer. Other
                    // empty fields pass, except SART, which is recognised by its field name
                    // whatever the kind of line.
                    if (r == 0 && !subLayer) {
                        stop(1843, 0, rawLength);
                        failed = true;
                    } else if (r > 0 && field->Field_Name().compare(u"SART"_s, Qt::CaseInsensitive) == 0) {
                        stop(1637, 0, 1);
                        failed = true;
                    }
                } else if (r > 0) {
                    const QString dictionary = field->Field_Dic();
                    TObjectDictionaryInfo info;
                    if (dictionary.isEmpty()) {
                        // A field without codes takes any text.
                    } else if (!dictionaries.DictionaryInfo(dictionary, info)) {
                        stop(1861, 0, static_cast<int>(value.size()));
                        failed = true;
                    } else {
                        validInfo.InFieldDictionary = dictionary;
                        // Line field 0 is the depth, so field r of the line is field depthField +
                        // r of the table.
                        if (TableStructure) {
                            validInfo.InFieldLayerSEP1 = TableStructure->IsSEPCompatible(depthField + r);
                            validInfo.InFieldLayerSEP1Dict = TableStructure->GetSEPDefWB(depthField + r);
                        }
                        // Such a dictionary is given the depths of the main layer the line belongs
                        // to, which field 0 has already set.
                        if (info.IsSEP3) {
                            validInfo.InLayerTop = mainTop;
                            validInfo.InLayerBottom = mainBottom;
                            validInfo.InLayerSubLayer = subLayer;
                        }
                        const TVAL_InpFldType inputType = field->DictionaryInputType();
                        // These three input types are handed on as they are; any other is checked
                        // as TVQC_Multi.
                        const bool longCodes =
                            inputType == TVKK_NoEditC || inputType == TVKK_NoEditK || inputType == TVKK_EditK;
                        ITableValidationServices::Current().ValidateDictionary(
                            value, longCodes ? inputType : TVQC_Multi, validInfo);
                        failed = !validInfo.IsValid;
                        // A finding without a place marks the whole value.
                        if (failed && validInfo.ErrorLength <= 0) {
                            validInfo.ErrorStart = 0;
                            validInfo.ErrorLength = static_cast<int32_t>(value.size());
                        }
                    }
                } else if (subLayer) {
                    double from = 0.0;
                    double to = 0.0;
                    bool hasFrom = false;
                    bool hasTo = false;
                    QString range = value;
                    range.replace(u',', u'.');
                    // One end of the range may be missing, but not both. An end equal to the top
                    // or bottom of the main layer is still inside.
                    if (!Ext_ParseFloatRange(range, from, to, hasFrom, hasTo) || (!hasFrom && !hasTo)) {
                        stop(1844, 0, rawLength);
                        failed = true;
                    } else if ((hasFrom && (from < mainTop || from > mainBottom)) ||
                               (hasTo && (to < mainTop || to > mainBottom))) {
                        stop(1876, 0, rawLength);
                        failed = true;
                    }
                } else {
                    double depth = 0.0;
                    if (!ReadDepth(value, depth)) {
                        stop(1844, 0, rawLength);
                        failed = true;
                    } else if (depth < 0.0 && !AllowNegativeLayerDepth) {
                        stop(1865, 0, rawLength);
                        failed = true;
                    } else if ((depth == 0.0 && !NullBasedLayers) ||
                               (!firstMain && !(depth > previousDepth))) {
                        stop(1845, 0, rawLength);
                        failed = true;
                    } else {
                        // The first main layer starts at 0, later ones at the bottom of the one
                        // before. The top must be taken before previousDepth is overwritten.
                        mainTop = firstMain ? 0.0 : previousDepth;
                        mainBottom = depth;
                        previousDepth = depth;
                        firstMain = false;
                    }
                }
                // A passed field moves q past its text and the slash. A failed one moves it past
                // the leading blanks, as the value was checked trimmed: in "2.0/ X" the offset is
                // 4 after the depth, and an error at X lands on column 5.
                q += failed ? LeadingBlanks(raw) : rawLength + 1;
            }
        }
        if (!failed)
            continue;
        finding.Line = i;
        finding.Column = validInfo.ErrorStart + q;
        finding.Length = validInfo.ErrorLength;
        finding.ErrorNumber = validInfo.ErrorNumber;
        // The text belonging to the error number comes first; the message left in validInfo is
        // used when that is empty.
        finding.Message = validInfo.ValidMessageByErrorNumber();
        if (finding.Message.isEmpty())
            finding.Message = validInfo.ErrorMessage;
        return false;
    }
    return true;
}
