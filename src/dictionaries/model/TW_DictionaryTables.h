#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_Dictionary;
class TWClass_Table;

// A dictionary as an editable table and back: the codes, parameters and type parameters as
// records (each with the item it shows as BorlexTag), and the codes of such a table written back
// into the dictionary.

// Fills an empty table: the fields CODE_INP, CODE_DB, CODE_OPT, CODE_L<class language>, one
// CODE_L<language> per further language of the codes and, unless for dictionary editing and only
// when the dictionary has type parameters, CODE_TYP1 to CODE_TYP3; then one record per code,
// parameter and type parameter.
void Dictionary_BuildTable(TWClass_Table& table, const TWClass_Dictionary& dictionary,
                           bool forDictionaryEdit);

// Writes the table's codes into the dictionary: codes are added or get the record's long and norm
// texts and input categories; codes the table lacks are removed. A code twice (1740, unless
// sep3KTF) or an empty long text (1737) raises before anything changes. Categories that the
// comma-separated inputCategoriesCodes do not know are reported into errors (when given).
void Dictionary_RefreshCodes(const TWClass_Table& table, TWClass_Dictionary& dictionary, int32_t codeTextIdx,
                             int32_t longTextIdx, int32_t normTextIdx, int32_t categoriesIdx,
                             uint32_t defaultCodeBaseOptions, const QString& inputCategoriesCodes,
                             bool sep3KTF, QStringList* errors);
