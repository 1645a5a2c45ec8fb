#pragma once

#include "foundation/text/Ext_Macros.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

class TWClass_TableStructure;

// One "$"-token of a macro text: where it stands (End after the closing "$"), its parts and the
// name split at its dots; and the field it names, looked up once for the structure it was last
// resolved against.
struct TMacroToken
{
    qsizetype Start = 0;
    qsizetype End = 0;
    // False when the token names nothing (too short, no name): it stays as it stands.
    bool Parsed = false;
    TMacroTokenParts Parts;
    // The name split at "." with each part trimmed, empty parts left out.
    QStringList NameParts;
    const TWClass_TableStructure* IndexStructure = nullptr;
    qsizetype FieldIndex = -1;
    bool DepthField = false;
};

// The tokens of a text from left to right; a "$" without a closing one ends the list.
std::vector<TMacroToken> ParseMacroTokens(const QString& text);

// What the expansions of one macro over the records of a table share, for one calculation of the
// table's texts (the dictionaries, the options, the language and the datum stay the same in it):
// each text's tokens parsed once, and each stored code of a dictionary field translated once.
class TMacroExpansionMemo
{
public:
    // The tokens of the text, parsed on its first use. The reference stays valid while the memo
    // lives, also when other texts are added.
    std::vector<TMacroToken>& Tokens(const QString& text);

    // The formatted text of a stored value of a dictionary field, nullptr the first time.
    const QString* FindFormatted(const TWClass_TableStructure* structure, qsizetype fieldIndex, uint32_t options,
                                 int32_t language, const QString& format, const QString& stored) const;
    void AddFormatted(const TWClass_TableStructure* structure, qsizetype fieldIndex, uint32_t options,
                      int32_t language, const QString& format, const QString& stored, const QString& formatted);

private:
    using TFormattedKey = std::tuple<const TWClass_TableStructure*, qsizetype, uint32_t, int32_t, QString, QString>;
    std::unordered_map<QString, std::vector<TMacroToken>> FTexts;
    std::map<TFormattedKey, QString> FFormatted;
};
