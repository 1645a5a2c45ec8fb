// The petrographic frequency table of the geothermal portal on the test's backend: codes trimmed,
// empty ones left out, case kept apart, the most frequent first, written as a whole file.
#include "AgencyExchangeFixture.h"

#include "agency/geothermal/TPESKGeothermal.h"

#include <QFile>

namespace PESKGeothermalTest {

using namespace AgencyExchangeFixture;

using PESKGeothermal = TAgencyExchangeTest;

TEST_P(PESKGeothermal, BlanksAroundACodeCountOnceCaseCountsApartAndTheMostFrequentComeFirst)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    const auto layers = [](const QStringList& codes) {
        TRows rows;
        for (const QString& code : codes)
            rows.append(std::map<QString, QString>{{u"PETH1"_s, code}});
        return rows;
    };
    StoreObject(*FWorkAccess, u"W00001"_s, 1, u"KRU2"_s, {{u"LONGNAME"_s, u"Well 1"_s}},
                {{u"KRU2SVDA"_s, layers({u"GS"_s, u" gs "_s, u""_s, u"ms"_s})}});
    StoreObject(*FWorkAccess, u"W00001"_s, 2, u"KRU2"_s, {{u"LONGNAME"_s, u"Well 2"_s}},
                {{u"KRU2SVDA"_s, layers({u"gs"_s, u"ms"_s, u"gs"_s, u"  "_s})}});
    const std::vector<TPETHCount> counts = TPESKGeothermal::CountPETH(*FWork->WDODatabase(), nullptr);
    QStringList rows;
    for (const TPETHCount& count : counts)
        rows.append(count.PETH + u'=' + QString::number(count.COUNTP));
    EXPECT_EQ(rows, (QStringList{u"gs=3"_s, u"ms=2"_s, u"GS=1"_s}));

    const QString file = FDir.filePath(u"peth.csv"_s);
    TPESKGeothermal::WritePETHStatistics(counts, file, u";"_s);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("gs;3;\r\nms;2;\r\nGS;1;\r\n"));
}

TEST(PESKGeothermalCondition, OnlyASemicolonOutsideQuotesRefusesTheCondition)
{
    struct TCase
    {
        QString Condition;
        bool Refused;
    };
    for (const TCase& c : {TCase{QString(), false}, TCase{u"(GISGW>0) AND (GISGW<500)"_s, false},
                           TCase{u"LONGNAME = 'a;b'"_s, false}, TCase{u"\"A;B\" > 0"_s, false},
                           TCase{u"GISGW>0; DELETE FROM BORLEX_LOC_LOCREG"_s, true},
                           TCase{u"LONGNAME = 'a''b'; DROP TABLE X"_s, true}, TCase{u";"_s, true}}) {
        bool refused = false;
        try {
            TPESKGeothermal::CheckCondition(c.Condition);
        } catch (const EBorlexError&) {
            refused = true;
        }
        EXPECT_EQ(refused, c.Refused) << c.Condition.toStdString();
    }
}

BORLEX_INSTANTIATE_BACKEND_TESTS(PESKGeothermal);

} // namespace PESKGeothermalTest
