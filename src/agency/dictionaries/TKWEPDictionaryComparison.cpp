/*
 * Rebuilds the codes and the tree of file-based dictionaries from one code-list table of an
 * outside database. Run checks the table name and each descriptor, then hands the descriptor and
 * its number to RenewDictionary, which works on a freshly loaded copy and saves it as its last
 * step. An error on the way therefore leaves that dictionary's file as it was. The descriptors
 * passed over for their number are collected during the run and shown in the completion message,
 * so that message belongs after Run.
 */
#include "agency/dictionaries/TKWEPDictionaryComparison.h"

#include "agency/dictionaries/TAgencyDictionaryFiles.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTables.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

using namespace Qt::StringLiterals;

namespace {

// The columns read, in this order.
constexpr int BIDColumn = 0;
// These indexes follow the column list that RenewDictionary asks for, BID,KURZ,LANG,VATER,FOLGE;
// reordering that list means changing them too.
constexpr int KURZColumn = 1;
constexpr int LANGColumn = 2;
constexpr int VATERColumn = 3;

// Accepts ASCII 0 to 9 only, where QChar::isDigit would also take digits of other scripts. An
// empty text fails, so a descriptor of two characters or fewer is skipped.
bool AllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

TKWEPDictionaryComparison::TKWEPDictionaryComparison(TWClass_DictionaryRegistration& registration)
    : FRegistration(registration)
{
}

QStringList TKWEPDictionaryComparison::Descriptors(bool networkKWEP)
{
    QStringList list = AgencyObjectTypeDictionaries(networkKWEP ? u"ABDBKWEP"_s : u"ADANOMS"_s, true);
    const QString prefix = networkKWEP ? u"BL"_s : u"DN"_s;
    // The two fixed lists are added even when no field names them; the check, which ignores case,
    // keeps them from appearing twice.
    for (const QString& fixed : {prefix + u"30250"_s, prefix + u"30252"_s}) {
        if (!list.contains(fixed, Qt::CaseInsensitive))
            list.append(fixed);
    }
    list.sort(Qt::CaseInsensitive);
    return list;
}

void TKWEPDictionaryComparison::Run(TWDOBASDatabase& source, const QString& tableName,
                                    const QStringList& descriptors,
                                    const std::function<bool(const QString&)>& step)
{
    // The list covers the latest run only.
    FSkipped.clear();
    // The table name goes into the statement as an identifier: only one the database lists.
    QStringList tables;
    source.GetTableNames(tables, false);
    // The comparison is case-sensitive, so the name has to be spelled as the database lists it.
    if (!tables.contains(tableName))
        throw EBorlexError::CreateResFmt(11429, {tableName});
    for (const QString& descriptor : descriptors) {
        // A stop leaves the loop without an error; the dictionaries already renewed stay saved.
        if (step && !step(descriptor))
            break;
        const TWClass_DictionaryRegistrationItem* item =
            FRegistration.GetRegistrationItemByDescriptor(descriptor);
        if (!item || item->IsDatabaseDictionary())
            continue;
        // The code-list number goes into the condition unquoted: it is used only as digits.
        const QString codeList = descriptor.mid(2);
        // For "BL30250" the tail is "30250" and the condition becomes MDEFID=30250; a tail such as
        // "30A" is reported as skipped.
        if (!AllDigits(codeList)) {
            FSkipped.append(descriptor);
            continue;
        }
        RenewDictionary(source, tableName, descriptor, codeList);
    }
}

void TKWEPDictionaryComparison::RenewDictionary(TWDOBASDatabase& source, const QString& tableName,
                                                const QString& descriptor, const QString& codeList)
{
    std::unique_ptr<TWClass_Dictionary> dictionary = AgencyLoadDictionaryFile(FRegistration, descriptor);
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    source.ReadUnstructuredTableData(tableName, u"BID,KURZ,LANG,VATER,FOLGE"_s, u"MDEFID="_s + codeList,
                                     u"RANG,FOLGE"_s, false, *rows,
                                     TReadTableContentOption::rtcoo_ExpandStructure);
    // The long text is LANG and KURZ stands where the SEP3 update passes its Normtext column. The
    // -1 says that there is no Bundesland column, and the null pointer that no error list is
    // collected.
    Dictionary_RefreshCodes(*rows, *dictionary, BIDColumn, LANGColumn, KURZColumn, -1, 0, QString(), false,
                            nullptr);

    // The old tree is dropped and built again from the rows, after the codes have been refreshed.
    dictionary->TREE_Reset();
    TWClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
    for (int32_t r = 0; r < rows->RecordCount(); ++r) {
        const TWClass_Record& record = *rows->GetRecord(r);
        const QString code = record.GetValue(BIDColumn);
        const QString parentCode = record.GetValue(VATERColumn);
        TWClass_DictionaryTreeNode* parent = root;
        if (!parentCode.isEmpty()) {
            // Parents are looked up among the nodes added so far, so a parent's row must come
            // before its children's in the RANG, FOLGE order. If it does not, the error ends the
            // renewal before anything is written.
            parent = dictionary->TREE_GetTreeNodeByCodeNode(parentCode);
            if (!parent)
                AgencyRaiseMissingTreeParent(parentCode, code);
        }
        parent->AddChildNode(dicttn_code, code);
    }
    AgencySaveDictionaryFile(FRegistration, *dictionary, descriptor);
}

QString TKWEPDictionaryComparison::CompletionMessage() const
{
    QString message = LocalizedString(2629);
    // The skipped descriptors follow after a blank line, separated by commas.
    if (!FSkipped.isEmpty())
        message += u"\n\n"_s + LocalizedStringFmt(11430, {FSkipped.join(u", "_s)});
    return message;
}
