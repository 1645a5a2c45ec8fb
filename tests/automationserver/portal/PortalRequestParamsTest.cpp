/*
 * Follows a request's URL or posted form through TRequestParams up to the text that is handed to
 * the producer. PrepareParams runs the decoding steps in their fixed order, and the tests then
 * read typed values, the site, the layout or the finished text from the result. Errors are
 * compared by number, and in places by category, through PortalErrorOf. The sites and layouts live
 * in the TPortalTestService, so a layout added by one request is seen by the next one in the same
 * test.
 */
#include "PortalTestSite.h"

#include "automationserver/portal/TRequestParams.h"
#include "automationserver/portal/web/TBorlexWebRequest.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Scramble.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PortalRequestParamsTestDetail {

// Keeps the request together with the parameters made from it. Members are destroyed in reverse
// order, so Params goes first and Request must stay declared before it.
struct TParamsRun
{
    TBorlexWebRequest Request;
    std::unique_ptr<TRequestParams> Params;
};

std::unique_ptr<TParamsRun> PrepareParams(TPortalTestService& portal, const QString& target, bool portalRequest = true,
                                    const QString& method = u"GET"_s, const QByteArray& form = QByteArray())
{
    auto run = std::make_unique<TParamsRun>();
    run->Request = TBorlexWebRequest::FromTarget(method, target, u"localhost"_s, 8080, form);
    run->Params = std::make_unique<TRequestParams>(run->Request, &portal.Config());
    // The order matters: the fields have to be decoded before the site can be looked up by PORTAL
    // or WEBSITE, and the additional settings come last. An error in one of these steps goes to
    // the caller, and no half-prepared run is returned.
    run->Params->DecodeRequest();
    run->Params->PrepareWebSiteInfo(portalRequest);
    run->Params->PrepareBorlexAdditionalSettings();
    return run;
}

// Switches the user language for one test.
class TLanguageScope
{
public:
    explicit TLanguageScope(TResourceLanguage language)
        : FBefore(UserLanguage())
    {
        SetUserLanguageValue(language);
    }
    // Runs also when a failed assertion leaves the test early, so the language does not leak into
    // later tests.
    ~TLanguageScope() { SetUserLanguageValue(FBefore); }

private:
    TResourceLanguage FBefore;
};

} // namespace PortalRequestParamsTestDetail

using namespace PortalRequestParamsTestDetail;

TEST(PortalRequestParams, TypedValuesWithDefaultsAndLimits)
{
    TPortalTestService portal;
    portal.AddSite(u"S"_s);
    struct TCase
    {
        const char16_t* Query;
        int Page, Resolution, Scale, ImageType;
        const char16_t* ContentType;
        bool ImageOnly;
        int LocId;
    };
    // A number outside its limits is replaced by the default, not moved to the nearest limit.
    // Resolution=150 and Resolution=5001 both give 1000, while 200 and 5000 are accepted as they
    // are. PageNumber=0 gives 1, Scale=0 gives 100, and text instead of a number gives the default
    // too.
    const TCase cases[] = {
        {u"PageNumber=0&Resolution=150&Scale=0", 1, 1000, 100, 12, u"image/png", false, -1},
        {u"PageNumber=3&Resolution=200&Scale=1&ImageType=pdf", 3, 200, 1, 41, u"application/pdf", false, -1},
        {u"Resolution=5001&ImageType=13&IMAGEONLY=true", 1, 1000, 100, 12, u"image/png", true, -1},
        {u"Resolution=5000&ImageType=JPG&IMAGEONLY=yes&LOCID=7", 1, 5000, 100, 2, u"image/jpg", false, 7},
        {u"pagenumber=x&imagetype=1&imageonly=1&locid=x", 1, 1000, 100, 1, u"image/jpg", true, -1},
        {u"ImageType=11", 1, 1000, 100, 11, u"image/png", false, -1},
        // The vector pictures are SVG bytes here.
        {u"ImageType=EMF", 1, 1000, 100, 22, u"image/svg+xml", false, -1},
        {u"ImageType=31", 1, 1000, 100, 31, u"image/svg+xml", false, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Query).toStdString());
        auto run = PrepareParams(portal, u"/getimage?"_s + QString::fromUtf16(c.Query));
        const TRequestParams& p = *run->Params;
        EXPECT_EQ(p.PageNumber(), c.Page);
        EXPECT_EQ(p.Resolution(), c.Resolution);
        EXPECT_EQ(p.Scale(), c.Scale);
        // The type may be given as a name in either letter case, as with pdf for 41 and JPG for 2,
        // or as a number. An unknown number such as 13 falls back to 12, which is PNG.
        EXPECT_EQ(p.ImageType(), c.ImageType);
        EXPECT_EQ(p.ImageContentType(), QString::fromUtf16(c.ContentType));
        // Only "true" and "1" switch this on in the table; "yes" counts as false.
        EXPECT_EQ(p.ImageOnly(), c.ImageOnly);
        // The value -1 stands for a location that was not given or is not a number.
        EXPECT_EQ(p.LOCID(), c.LocId);
    }
}

TEST(PortalRequestParams, TheSiteOfTheRequest)
{
    TPortalTestService portal;
    portal.AddSite(u"S"_s);
    // One site and no name: that site.
    EXPECT_EQ(PrepareParams(portal, u"/getimage?LAYOUT=a"_s)->Params->PortalNb(), 1);
    portal.AddSite(u"T"_s);
    // Two sites and no name: none.
    EXPECT_FALSE(PrepareParams(portal, u"/getimage?LAYOUT=a"_s)->Params->WebSiteInfoOK());
    EXPECT_EQ(PrepareParams(portal, u"/getimage?PORTAL=2"_s)->Params->WebSiteInfo()->Name(), u"T"_s);
    // Sites are numbered from 1 in the order they were added, so T is 2.
    EXPECT_EQ(PrepareParams(portal, u"/getimage?WEBSITE=T"_s)->Params->PortalNb(), 2);
    // With two sites, 3, 0 and -1 are out of range. The name must match in letter case as well:
    // "s" does not find S. A wrong site is an error, whereas a site not named at all is merely
    // left open.
    for (const QString& query : {u"PORTAL=3"_s, u"PORTAL=0"_s, u"PORTAL=-1"_s, u"WEBSITE=s"_s, u"WEBSITE=X"_s}) {
        // Set anew for each query, so that a category from the query before cannot satisfy the
        // check.
        TBorlexErrorCategorie category = EC_Unknown;
        EXPECT_EQ(PortalErrorOf([&] { PrepareParams(portal, u"/getimage?"_s + query); }, &category), 8146) << query.toStdString();
        EXPECT_EQ(category, EC_WebService_URL_Error);
    }
}

// Scrambled blocks of a link unscramble into fields of their own, nested ones as well.
TEST(PortalRequestParams, ScrambledBlocksAreDecoded)
{
    TPortalTestService portal;
    portal.AddSite(u"S"_s);
    // The spaces around the ampersand disappear when the fields are split. A query parameter is
    // divided only at ampersands, so Query1 keeps its second equals sign and stays one field.
    const QString inner = Ext_EncodeURLParams(u"ObjectID1=P1 & Query1=Q~Param2=5"_s);
    const QString outer = Ext_EncodeURLParams(u"LAYOUT=wells&"_s + inner + u"&PageNumber=2"_s);
    // Fields from a nested block are put behind those of the block around it. ObjectID1 and Query1
    // therefore follow PageNumber=2 in the result, although the inner block stood before it in the
    // link.
    auto run = PrepareParams(portal, u"/getportalpage?PORTAL=1&"_s + outer);
    EXPECT_EQ(run->Params->DecodedQueryFields(),
              (QStringList{u"PORTAL=1"_s, u"LAYOUT=wells"_s, u"PageNumber=2"_s, u"ObjectID1=P1"_s,
                           u"Query1=Q~Param2=5"_s}));
    EXPECT_EQ(run->Params->BorlexObjectIDs(), QStringList{u"ObjectID1=P1"_s});
    EXPECT_EQ(run->Params->BorlexQueryParams(), QStringList{u"Query1=Q~Param2=5"_s});
    EXPECT_FALSE(run->Params->HasBorlexQuickSettings());
}

TEST(PortalRequestParams, PostedQuickSettingsBecomeDayNumbers)
{
    // Has to be in force before the form is decoded, because the date is posted in German
    // notation.
    TLanguageScope german(gstr_german);
    TPortalTestService portal;
    portal.AddSite(u"S"_s);
    // Submit lists the classes 447 and 476, with %2C as the comma. Each becomes a QLConfig entry
    // of its own, numbered from 1, with the same Param1. The entry from the URL keeps its place in
    // front, and the field "other" is not taken over.
    auto run = PrepareParams(portal, u"/getportalpage?LAYOUT=a&QLConfig9=1"_s, true, u"POST"_s,
                       "Param1=17.05.2024&Submit=447%2C476&other=1");
    // 17.05.2024 is day 45429 after 30.12.1899 (python3: (date(2024,5,17)-date(1899,12,30)).days).
    EXPECT_EQ(run->Params->BorlexQuickSettings(),
              (QStringList{u"QLConfig9=1"_s, u"QLConfig1=447~Param1=45429"_s, u"QLConfig2=476~Param1=45429"_s}));
    // Without the time-line range the value stays as posted; a GET never reads a form.
    EXPECT_EQ(PrepareParams(portal, u"/getportalpage?"_s, true, u"POST"_s, "Submit=447&Param1=x+y")
                  ->Params->BorlexQuickSettings(),
              QStringList{u"QLConfig1=447~Param1=x y"_s});
    EXPECT_FALSE(PrepareParams(portal, u"/getportalpage?"_s, true, u"GET"_s, "Submit=447")->Params->HasBorlexQuickSettings());
}

TEST(PortalRequestParams, LayoutsByNameOnlyInsideTheSiteRoot)
{
    TPortalTestService portal;
    TWClass_BorlexConfigWebSite* site = portal.AddSite(u"S"_s);
    TWClass_BorlexConfigWebLayout* configured = site->Layouts()->AddItem();
    configured->SetURLName(u"Wells"_s);
    // This file lies outside the site's folder. A configured layout may do so; the limit to the
    // site root concerns names that are not configured.
    configured->SetFileName(u"/data/wells.wlo"_s);
    // This layout exists only as a file in the site's folder, not in the configuration.
    portal.AddLayoutFile(site, u"log"_s);
    portal.WriteFile(u"outside.wlo"_s, "x");

    EXPECT_EQ(PrepareParams(portal, u"/getimage?LAYOUT=wells"_s)->Params->Layout(), configured);
    // Not a portal request: only configured layouts.
    EXPECT_EQ(PortalErrorOf([&] { PrepareParams(portal, u"/getimage?LAYOUT=log"_s, false)->Params->Layout(); }), 8511);
    // The refused lookup added nothing to the configuration.
    EXPECT_EQ(site->Layouts()->Count(), 1);
    // A portal request finds the file in the site's folder and adds it to the site's layouts. The
    // pointer belongs to the site, so it stays valid after the temporary run has gone.
    TWClass_BorlexConfigWebLayout* added = PrepareParams(portal, u"/getimage?LAYOUT=log"_s)->Params->Layout();
    EXPECT_EQ(added->URLName(), u"log"_s);
    EXPECT_EQ(site->Layouts()->Count(), 2);
    // Found as configured from now on.
    EXPECT_EQ(PrepareParams(portal, u"/getimage?LAYOUT=LOG"_s)->Params->Layout(), added);
    // The names hold a step upwards, both kinds of separator, a drive colon and an encoded line
    // feed; the last one is a plain name without a file. All give the same error, so the answer
    // does not tell a forbidden name from a missing one.
    for (const QString& name : {u"../outside"_s, u"a/b"_s, u"..\\outside"_s, u"c:log"_s, u"lo%0Ag"_s,
                                u"missing"_s}) {
        TBorlexErrorCategorie category = EC_Unknown;
        EXPECT_EQ(PortalErrorOf([&] { PrepareParams(portal, u"/getimage?LAYOUT="_s + name)->Params->Layout(); }, &category), 8511)
            << name.toStdString();
        EXPECT_EQ(category, EC_WebService_URL_Error);
    }
    // None of the refused names left a layout behind.
    EXPECT_EQ(site->Layouts()->Count(), 2);
    // Without a value: the start layout, else 8510.
    EXPECT_EQ(PortalErrorOf([&] { PrepareParams(portal, u"/getimage?"_s)->Params->Layout(); }), 8510);
    // The same request that just failed with 8510 now finds this layout, because one is marked as
    // the start layout.
    configured->SetIsStartLayout(true);
    EXPECT_EQ(PrepareParams(portal, u"/getimage?"_s)->Params->Layout(), configured);
}

TEST(PortalRequestParams, TheDataRequestText)
{
    TPortalSecretStore store;
    TPortalTestService portal;
    TWClass_BorlexConfigWebSite* site = portal.AddSite(u"S"_s);
    site->SetDBUser(u"reader"_s);
    site->SetDBPassWD(u"pw"_s);
    site->SetEncodeURL(false);
    TWClass_BorlexConfigWebLayout* layout = site->Layouts()->AddItem();
    layout->SetURLName(u"log"_s);
    layout->SetFileName(u"/data/log.wlo"_s);
    auto run = PrepareParams(portal, u"/getimage?WEBSITE=S&LAYOUT=log&PRJID=PR&LOCID=12&ObjectID2=X&Query1=Q~Param1=%C3%A4"_s);
    TExtMemIniFile ini;
    // The text is read back as an INI file, so the checks depend on section and key and not on the
    // order of the lines.
    ini.SetStringsFromString(run->Params->ToCOMIniParameterString(u"ProducePortalImage"_s, u"http://h:8080"_s,
                                                                  u"/tmp/t.png"_s, true));
    const std::pair<const char16_t*, const char16_t*> expected[] = {
        {u"Params/EXECUTE", u"ProducePortalImage"},
        {u"Params/Service", u"http://h:8080"},
        {u"Params/ServiceQuery", u"WEBSITE=S&LAYOUT=log&PRJID=PR&LOCID=12&ObjectID2=X&Query1=Q~Param1=%C3%A4"},
        {u"Params/PORTAL", u"1"},
        {u"Params/PageNumber", u"1"},
        {u"Params/LAYOUT", u"/data/log.wlo"},
        {u"Params/Scale", u"100"},
        {u"Params/RESULTTYPE", u"PageCount"},
        {u"Params/TmpImageFileName", u"/tmp/t.png"},
        {u"Params/EncodeURL", u"0"},
        {u"Objects/Name", u"db_S"},
        {u"Objects/ObjectID1", u"PR0012???000"},
        {u"Objects/ObjectID2", u"X"},
        {u"Image/ImageType", u"12"},
        {u"Image/Resolution", u"1000"},
        {u"Database/Username", u"reader"},
        {u"Database/Password", u"pw"},
        {u"QueryParams/Query1", u"Q~Param1=\u00e4"},
    };
    // Only the path is split at the slash into section and key; the values may contain slashes
    // themselves.
    for (const auto& [path, value] : expected) {
        const QStringList parts = QString::fromUtf16(path).split(u'/');
        EXPECT_EQ(ini.ReadString(parts[0], parts[1], u"<none>"_s), QString::fromUtf16(value)) << parts.join(u'/').toStdString();
    }
    // A switch the request did not set is left out of the text, not written as 0.
    EXPECT_FALSE(ini.ValueExists(u"Params"_s, u"IMAGEONLY"_s));
    // A value that would add a line to the request text is refused.
    EXPECT_EQ(PortalErrorOf([&] {
                  // Decoded, the value ends in a line break and "[Database]", which would open
                  // another section in the INI text.
                  PrepareParams(portal, u"/getportaldata?LAYOUT=log&Dataformat=json%0D%0A%5BDatabase%5D"_s)
                      ->Params->ToCOMIniParameterString(u"ProducePortalData"_s, u"http://h"_s);
              }),
              11620);
    // A location number beyond the object id's four places is refused.
    EXPECT_EQ(PortalErrorOf([&] {
                  // The number 9999 is the largest that fits four places; 10000 would make the id
                  // one character longer and shift what follows.
                  PrepareParams(portal, u"/getimage?LAYOUT=log&PRJID=PR&LOCID=10000"_s)
                      ->Params->ToCOMIniParameterString(u"ProducePortalImage"_s, u"http://h"_s);
              }),
              11500);
    // Without a site there is no request text.
    portal.AddSite(u"T"_s);
    // With two sites and none named, preparing the parameters still succeeds. The error comes only
    // when the text is asked for.
    EXPECT_EQ(PortalErrorOf([&] { PrepareParams(portal, u"/getimage?LAYOUT=log"_s)->Params->ToCOMIniParameterString(u"x"_s, u""_s); }),
              8159);
}
