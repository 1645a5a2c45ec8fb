// The codes a layer-query code expression finds in a dictionary: masks as SQLite's LIKE with
// letter case compared finds them, INTREE clauses as the code tree's subtrees.
#include "CodeListTestSupport.h"

#include "dictionaries/TW_QueryCodeMatches.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace QueryCodeMatchesTestDetail {

QStringList Codes(const std::vector<TWClass_DictionaryCode*>& codes)
{
    QStringList list;
    for (const TWClass_DictionaryCode* code : codes)
        list.append(code->Code());
    return list;
}

// The dictionary's codes, in its order, that SQLite's case-sensitive LIKE matches with the mask.
QStringList LikeMatches(const TWClass_Dictionary& dictionary, const QString& mask)
{
    sqlite3* raw = nullptr;
    EXPECT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    EXPECT_EQ(sqlite3_exec(raw, "PRAGMA case_sensitive_like = ON; CREATE TABLE c (n INTEGER, code TEXT)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw, "INSERT INTO c VALUES (?, ?)", -1, &insert, nullptr);
    for (qsizetype i = 0; i < dictionary.Codes()->Count(); ++i) {
        const QByteArray code = dictionary.Codes()->CodeAt(i)->Code().toUtf8();
        sqlite3_bind_int64(insert, 1, i);
        sqlite3_bind_text(insert, 2, code.constData(), int(code.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(raw, "SELECT code FROM c WHERE code LIKE ? ORDER BY n", -1, &select, nullptr);
    const QByteArray pattern = mask.toUtf8();
    sqlite3_bind_text(select, 1, pattern.constData(), int(pattern.size()), SQLITE_TRANSIENT);
    QStringList found;
    while (sqlite3_step(select) == SQLITE_ROW)
        found.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0))));
    sqlite3_finalize(select);
    return found;
}

class QueryCodeMatchesTest : public DefaultCodeLists
{
};

} // namespace QueryCodeMatchesTestDetail

using namespace QueryCodeMatchesTestDetail;

// One letter and "%" finds the codes beginning with that letter in the same case only; "_" stands
// for one character; the masks find what SQLite's LIKE with case compared finds.
TEST_F(QueryCodeMatchesTest, MasksFindWhatACaseSensitiveLikeFinds)
{
    struct Row
    {
        QString Dictionary;
        QString Mask;
        QStringList Expected;
    };
    const std::vector<Row> rows{
        {u"S3PETRO"_s, u"S%"_s, {u"S"_s, u"Sst"_s}},
        {u"S3PETRO"_s, u"s%"_s, {u"s"_s}},
        {u"DINBODEN"_s, u"_S"_s, {u"fS"_s, u"gS"_s, u"mS"_s}},
        {u"DINBODEN"_s, u"%G"_s, {u"G"_s, u"fG"_s, u"gG"_s, u"mG"_s}},
        {u"DINBODEN"_s, u"S_t"_s, {u"Sst"_s}},
        {u"DINBODEN"_s, u"Q%"_s, {}},
        {u"DINBODEN"_s, u"%"_s, {}}, // every code: the list below is SQLite's
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString(row.Dictionary + u' ' + row.Mask).toStdString());
        const TWClass_Dictionary& dictionary = *Dic(row.Dictionary);
        const QStringList found = Codes(QueryCodeMatches(dictionary, row.Mask));
        EXPECT_EQ(found, LikeMatches(dictionary, row.Mask));
        if (row.Mask != u"%"_s)
            EXPECT_EQ(found, row.Expected);
        else
            EXPECT_EQ(found.size(), dictionary.Codes()->Count());
    }
}

// INTREE lists the code and its subtree in tree order; a dictionary without tree lists nothing for
// it; the masks' codes come first, each code once; an empty expression finds nothing.
TEST_F(QueryCodeMatchesTest, TreeClausesListSubtreesAfterTheMasks)
{
    struct Row
    {
        QString Dictionary;
        QString Expression;
        QStringList Expected;
    };
    const std::vector<Row> rows{
        {u"DINBODEN"_s, u"INTREE(S)"_s, {u"S"_s, u"fS"_s, u"mS"_s, u"gS"_s}},
        {u"S3PETRO"_s, u"INTREE(S)"_s, {}},
        {u"DINBODEN"_s, u"intree( G , U), Sst"_s, {u"Sst"_s, u"G"_s, u"fG"_s, u"mG"_s, u"gG"_s, u"U"_s}},
        {u"DINBODEN"_s, u"S%, INTREE(S)"_s, {u"S"_s, u"Sst"_s, u"fS"_s, u"mS"_s, u"gS"_s}},
        {u"DINBODEN"_s, u"INTREE(Q)"_s, {}},
        {u"DINBODEN"_s, u" , "_s, {}},
        {u"DINBODEN"_s, QString(), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString(row.Dictionary + u' ' + row.Expression).toStdString());
        EXPECT_EQ(Codes(QueryCodeMatches(*Dic(row.Dictionary), row.Expression)), row.Expected);
    }
}
