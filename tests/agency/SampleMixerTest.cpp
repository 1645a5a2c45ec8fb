// The mixed samples of a project on the test's backend: numbering, the samples offered for a
// mixture, members added and removed, and a mixture deleted; the rows are read back.
#include "AgencyExchangeFixture.h"

#include "agency/samples/TSampleMixer.h"

namespace SampleMixerTest {

using namespace AgencyExchangeFixture;

using SampleMixer = TAgencyExchangeTest;

// Borehole 1 with three samples: one new, one old, and one that is a mixture's own row.
void StoreSamples(TObjectDatabaseAccess& access)
{
    // All samples share the depth range 1 to 2, which comes back as "(1-2)" in the display text.
    const auto sample = [](const QString& invid, const QString& name, const QString& status, const QString& part) {
        return std::map<QString, QString>{{u"INVID"_s, invid}, {u"INVNAME"_s, name}, {u"STATUS"_s, status},
                                          {u"PART"_s, part},   {u"INVZBEG"_s, u"1"_s}, {u"INVZEND"_s, u"2"_s}};
    };
    // The spelling varies on purpose. P1 has "neu" in small letters and must still count as new,
    // while P3 is new but carries "MIP" in PART and must never be offered. An INVID is made of
    // project, four-digit object number, PRB and a running number, as in W00001 0001 PRB001.
    StoreObject(access, u"W00001"_s, 1, u"SMPBORE"_s, {{u"LONGNAME"_s, u"B1"_s}, {u"SHORTNAME"_s, u"B1"_s}},
                {{u"TRMPROBE"_s,
                  {sample(u"W000010001PRB001"_s, u"P1"_s, u"neu"_s, QString()),
                   sample(u"W000010001PRB002"_s, u"P2"_s, u"ALT"_s, QString()),
                   sample(u"W000010001PRB003"_s, u"P3"_s, u"NEU"_s, u"MIP"_s)}}});
}

QStringList Invids(const std::vector<TMixerSample>& samples)
{
    QStringList invids;
    for (const TMixerSample& sample : samples)
        invids.append(sample.INVID);
    return invids;
}

TEST_P(SampleMixer, MixturesAreNumberedAfterTheHighestAndStartWithoutMembers)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    StoreSamples(*FWorkAccess);
    TSampleMixer mixer(*FWork, u"W00001"_s);
    EXPECT_EQ(mixer.NextNumber(), 1);
    // Create returns the object number of the mixture, not its running number; the later calls and
    // the column reads use it as the key.
    const int32_t first = mixer.Create();
    ASSERT_EQ(mixer.MixedSamples().size(), 1u);
    EXPECT_EQ(mixer.MixedSamples()[0].SHORTNAME, u"MIP1"_s);
    EXPECT_EQ(mixer.MixedSamples()[0].LONGNAME, u"MP 1"_s);
    TPJO_Database& work = *FWork->WDODatabase();
    EXPECT_EQ(Column(work, u"LOC_TRMPROBE"_s, u"INVNAME"_s, u"W00001"_s, first), QStringList{u"MP 1"_s});
    EXPECT_EQ(Column(work, u"LOC_TRMPROBE"_s, u"PART"_s, u"W00001"_s, first), QStringList{u"mip"_s});
    // The mixture also gets a sample row of its own. Its INVID pads the object number to four
    // digits, so object 2 would give W000010002PRB001.
    EXPECT_EQ(Column(work, u"LOC_TRMPROBE"_s, u"INVID"_s, u"W00001"_s, first),
              QStringList{u"W00001"_s + QStringLiteral("%1").arg(first, 4, 10, QChar(u'0')) + u"PRB001"_s});
    // The first mixture gets a member so that the end of the test can show that a later mixture
    // does not take it over.
    mixer.AddMembers(first, {u"W000010001PRB001"_s});

    // Mixture 7 beside 1: the next is 8, and it has no members.
    StoreObject(*FWorkAccess, u"W00001"_s, 70, u"SMPMIXED"_s, {{u"LONGNAME"_s, u"MP 7"_s}, {u"SHORTNAME"_s, u"MIP7"_s}});
    // Mixture 7 was stored past the mixer, so its registers have to be read again before it can
    // count it.
    mixer.ReadRegisters();
    // The number follows the highest one, 7 + 1 = 8. Counting the two mixtures would give 3, and
    // the object number 70 plays no part.
    EXPECT_EQ(mixer.NextNumber(), 8);
    const int32_t eighth = mixer.Create();
    EXPECT_EQ(Column(work, u"LOC_SMPSTAMM"_s, u"SHORTNAME"_s, u"W00001"_s, eighth), QStringList{u"MIP8"_s});
    EXPECT_EQ(mixer.Members(eighth), QStringList());
    EXPECT_EQ(mixer.Members(first), QStringList{u"W000010001PRB001"_s});
}

TEST_P(SampleMixer, OnlyNewSamplesThatAreNoMixtureNorMemberAreOffered)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    StoreSamples(*FWorkAccess);
    TSampleMixer mixer(*FWork, u"W00001"_s);
    const int32_t mixture = mixer.Create();
    // With true only new samples remain, which leaves P1. With false the old P2 joins it, but P3
    // stays out in both cases as a mixture's own row.
    EXPECT_EQ(Invids(mixer.Candidates({}, true)), QStringList{u"W000010001PRB001"_s});
    EXPECT_EQ(Invids(mixer.Candidates({}, false)), (QStringList{u"W000010001PRB001"_s, u"W000010001PRB002"_s}));
    EXPECT_EQ(mixer.DisplayText(u"W000010001PRB002"_s), u"B1: P2 (1-2)"_s);
    // An INVID that belongs to no known sample is returned unchanged instead of as an empty text.
    EXPECT_EQ(mixer.DisplayText(u"W000010009PRB009"_s), u"W000010009PRB009"_s);

    mixer.AddMembers(mixture, {u"W000010001PRB001"_s, u"W000010001PRB002"_s});
    const QStringList members = mixer.Members(mixture);
    EXPECT_EQ(members, (QStringList{u"W000010001PRB001"_s, u"W000010001PRB002"_s}));
    // Members are left out because they are passed in as the first argument; with P1 and P2 both
    // taken, nothing is left to offer.
    EXPECT_EQ(Invids(mixer.Candidates(members, false)), QStringList());
    EXPECT_EQ(Column(*FWork->WDODatabase(), u"LOC_SMPMIXMB"_s, u"MEMBER"_s, u"W00001"_s, mixture), members);

    mixer.RemoveMember(mixture, u"W000010001PRB001"_s);
    EXPECT_EQ(Column(*FWork->WDODatabase(), u"LOC_SMPMIXMB"_s, u"MEMBER"_s, u"W00001"_s, mixture),
              QStringList{u"W000010001PRB002"_s});
    // The mixture still has P2 as a member at this point, so the empty member table below shows
    // that Delete removes the member rows along with the object.
    mixer.Delete(mixture);
    EXPECT_TRUE(mixer.MixedSamples().empty());
    EXPECT_EQ(Column(*FWork->WDODatabase(), u"LOC_SMPSTAMM"_s, u"LONGNAME"_s, u"W00001"_s, mixture), QStringList());
    EXPECT_EQ(Column(*FWork->WDODatabase(), u"LOC_SMPMIXMB"_s, u"MEMBER"_s, u"W00001"_s, mixture), QStringList());
}

BORLEX_INSTANTIATE_BACKEND_TESTS(SampleMixer);

} // namespace SampleMixerTest
