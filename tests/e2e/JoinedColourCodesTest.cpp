// Colour codes written joined, as the colour code list writes them ("dbr", dark brown): typed into
// the layer mask's colour field they are taken, stored as typed, and the layer preview shows them
// translated whole.
#include "BoreholeWalk.h"

#include "TBorlexWindowDriver.h"

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

TEST(JoinedColourCodes, TypedIntoTheLayerMaskTheyAreStoredAndShownWhole)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    const std::vector<TDinLayer> layers{{u"0.3"_s, u"Mu"_s, u"dbr"_s, QString()},
                                        {u"2.1"_s, u"fS,u"_s, u"hgr"_s, QString()},
                                        {u"4.8"_s, u"G,s"_s, u"br"_s, QString()}};
    const TEnteredBorehole entered = EnterBorehole(driver, site, false, true, THabits(), Name, layers);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(PlainRows(site, u"SELECT DEPTH, SOIL, COLOUR FROM BORLEX_LOC_BHLAYER ORDER BY DEPTH"_s),
              (QStringList{u"0.3|Mu|dbr"_s, u"2.1|fS,u|hgr"_s, u"4.8|G,s|br"_s}));
    ASSERT_EQ(entered.LayerTexts.size(), 3) << entered.LayerTexts.join(u" / "_s).toStdString();
    EXPECT_TRUE(entered.LayerTexts[0].contains(u"dunkelbraun"_s)) << entered.LayerTexts[0].toStdString();
    EXPECT_TRUE(entered.LayerTexts[1].contains(u"hellgrau"_s)) << entered.LayerTexts[1].toStdString();
    EXPECT_TRUE(entered.LayerTexts[2].contains(u"braun"_s)) << entered.LayerTexts[2].toStdString();
    CloseDatabaseAndQuit(driver, site);
}
