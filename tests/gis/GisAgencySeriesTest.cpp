// The measurement series of the agency's groundwater tool: the statistics of a series, the
// excluded intervals and their form. Expected values are python3's (tests/fixtures/gis/ref/agency.py).

#include "BorlexImagesScope.h"
#include "ButtonHintCheck.h"
#include "GisTestSupport.h"
#include "TBorlexWindowDriver.h"

#include "foundation/text/Ext_Dates.h"
#include "gis/tools/agency/TExcludeDates.h"
#include "gis/tools/agency/TWSO_Messreihe.h"
#include "gis/tools/agency/TWSO_Messwerte.h"
#include "gis/ui/tools/agency/TFrmExcludeDays.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexDateEdit.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace GisAgencySeriesTestDetail {

// Turns day.month.year text into the number the series and the intervals compare by.
double Day(const QString& dmy)
{
    return Ext_StrToDateDMY(dmy);
}

// The values of agency.py, newest first, as the groundwater tool reads them.
void FillSeries(TWSO_Messreihe& series)
{
    // The order of insertion is the order of At(): 0 is 01.09.2021 and 4 is 01.03.2019. The index
    // checks below depend on it. Two values each in 2021 and 2019 and one in 2020 make a yearly
    // maximum differ from the plain values.
    const std::pair<const char16_t*, double> values[] = {
        {u"01.09.2021", 3.2}, {u"01.02.2021", 3.6}, {u"01.05.2020", 2.9},
        {u"01.08.2019", 3.4}, {u"01.03.2019", 3.1},
    };
    for (const auto& [date, value] : values)
        series.Insert(new TWSO_Value(value, Day(QString::fromUtf16(date))));
}

// The "zemhgw" lines of agency.txt by name.
std::map<QString, double> ReferenceMeans()
{
    // Each line used has the form "zemhgw name number", split at single blanks. EXPECT stands here
    // instead of ASSERT because a function that returns a value cannot use ASSERT.
    std::map<QString, double> means;
    QFile file(GisTestSupport::Fixture(u"ref/agency.txt"_s));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u' ');
        if (cells.at(0) == u"zemhgw"_s)
            means[cells.at(1)] = cells.at(2).toDouble();
    }
    // The tests read the names "all" and "without2020" with at(), which throws when a name is
    // absent, so a changed fixture shows up here first.
    EXPECT_EQ(means.size(), 2u);
    return means;
}

} // namespace GisAgencySeriesTestDetail

using namespace GisAgencySeriesTestDetail;

// Traced by hand: the maxima are 3.6 for 2021, 2.9 for 2020 and 3.4 for 2019, together 9.9, and
// divided by three years 3.3. Without 2020 it is (3.6 + 3.4) / 2 = 3.5.
TEST(GisAgencySeries, TheMeanOfTheYearlyMaximaIsPythons)
{
    const auto reference = ReferenceMeans();
    TWSO_Messreihe series;
    FillSeries(series);
    ASSERT_TRUE(series.GetZeMHGW().has_value());
    EXPECT_NEAR(*series.GetZeMHGW(), reference.at(u"all"_s), 1e-9);
    EXPECT_NEAR(*series.GetZeMHGW(), 3.3, 1e-9);

    // The copy without 2020 holds the same values, owned by the series.
    TExcludeDates exclusions;
    exclusions.SetInterval(0, Day(u"01.01.2020"_s), Day(u"31.12.2020"_s));
    // Made with false because its values belong to the other series; a second owner would free
    // them twice.
    TWSO_Messreihe copy(false);
    series.GetCopyAndExcludeDays(copy, exclusions);
    ASSERT_EQ(copy.Count(), 4);
    // The value of 01.05.2020 at position 2 drops out, so 3.4 moves up from position 3 to 2.
    EXPECT_EQ(copy.At(2), series.At(3));
    EXPECT_NEAR(*copy.GetZeMHGW(), reference.at(u"without2020"_s), 1e-9);

    // Nothing left: no value, not zero.
    exclusions.SetInterval(0, Day(u"01.01.2019"_s), Day(u"31.12.2021"_s));
    TWSO_Messreihe none(false);
    series.GetCopyAndExcludeDays(none, exclusions);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_FALSE(none.GetZeMHGW().has_value());
    EXPECT_FALSE(TWSO_Messreihe().GetZeMHGW().has_value());
}

// Follows two series through copying, copying again and emptying. The copies take their place from
// the position in the set, so a series whose values are all excluded still has an empty entry and
// the later ones do not shift.
TEST(GisAgencySeries, TheSetOfSeriesCopiesByPositionAndEmptiesWithoutFreeing)
{
    TWSO_Messwerte values;
    values.Insert(new TWSO_Messreihe);
    values.Insert(new TWSO_Messreihe);
    FillSeries(*values.At(0));
    values.At(1)->Insert(new TWSO_Value(5.5, Day(u"17.05.2024"_s)));
    TExcludeDates exclusions;
    // Start and end are the same day, the shortest interval there is; it must still catch the
    // value of that day.
    exclusions.SetInterval(0, Day(u"17.05.2024"_s), Day(u"17.05.2024"_s));
    TWSO_Messwerte copies;
    values.GetCopyAndExcludeDays(copies, exclusions);
    ASSERT_EQ(copies.Count(), 2);
    EXPECT_EQ(copies.At(0)->Count(), 5);
    EXPECT_EQ(copies.At(1)->Count(), 0) << "the date's whole day counts as within";
    // Copying again empties the targets first.
    values.GetCopyAndExcludeDays(copies, exclusions);
    // Without the emptying the second copy would add five more values and give 10.
    EXPECT_EQ(copies.At(0)->Count(), 5);
    // Takes the values out of the copies but leaves the series in the set, so At(0) can still be
    // asked.
    copies.Delete();
    EXPECT_EQ(copies.At(0)->Count(), 0);
    EXPECT_EQ(values.At(0)->Count(), 5) << "the originals keep their values";
    // Clear, too, empties the series and keeps their number: two remain, with no values.
    values.Clear();
    EXPECT_EQ(values.Count(), 2);
    EXPECT_EQ(values.At(0)->Count(), 0);
}

// The intervals are read from 0 on and the reading stops at the first unset one, so a gap switches
// off whatever lies behind it.
TEST(GisAgencySeries, TheFirstUnsetIntervalEndsTheExclusions)
{
    TExcludeDates exclusions;
    for (int i = 0; i < TExcludeDates::Count; ++i) {
        // -999999 in both ends marks an interval as unset in a fresh object.
        EXPECT_EQ(exclusions.Start(i), -999999);
        EXPECT_EQ(exclusions.Ende(i), -999999);
    }
    exclusions.SetInterval(0, Day(u"01.01.2019"_s), Day(u"31.01.2019"_s));
    exclusions.SetInterval(1, Day(u"01.06.2019"_s), Day(u"30.06.2019"_s));
    // Interval 4 is a left-over of an earlier edit behind the unset third one.
    exclusions.SetInterval(3, Day(u"01.01.2021"_s), Day(u"31.12.2021"_s));
    // Both ends belong to an interval: 31.01.2019 is excluded, 01.02.2019 is not. 17.05.2021 lies
    // within interval 3 but is kept, because interval 2 is unset and ends the reading.
    const struct
    {
        const char16_t* Date;
        bool Excluded;
    } cases[] = {
        {u"01.01.2019", true}, {u"31.01.2019", true},  {u"01.02.2019", false}, {u"15.06.2019", true},
        {u"30.06.2019", true}, {u"17.05.2021", false}, {u"31.12.2018", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exclusions.NeedExclude(TWSO_Value(1, Day(QString::fromUtf16(c.Date)))), c.Excluded)
            << QString::fromUtf16(c.Date).toStdString();
}

TEST(GisAgencySeries, HighestLowestFirstAndLastInAPeriod)
{
    TWSO_Messreihe series;
    FillSeries(series);
    // Start values the call must overwrite; neither occurs in the series.
    double value = -1, date = -1;
    // The result is the value with the latest date, 3.2, although 3.6 is the highest number in the
    // series.
    series.GetMaxValue(value, date);
    EXPECT_EQ(value, 3.2) << "the newest of a series by date";
    EXPECT_EQ(date, Day(u"01.09.2021"_s));

    // A period is applied only when both ends are given. With one end the extremes of the whole
    // series are taken and the call fails if one of them lies beyond that end: from 01.01.2021 on,
    // the minimum 2.9 of 01.05.2020 is too early, while from 01.01.2019 on both extremes fit.
    const struct
    {
        const char16_t* Start;
        const char16_t* End;
        bool Found;
        double Minimum, Maximum;
        const char16_t* MinimumDate;
        const char16_t* MaximumDate;
    } minMax[] = {
        {u"", u"", true, 2.9, 3.6, u"01.05.2020", u"01.02.2021"},
        {u"01.01.2019", u"31.12.2019", true, 3.1, 3.4, u"01.03.2019", u"01.08.2019"},
        {u"01.01.2020", u"31.12.2021", true, 2.9, 3.6, u"01.05.2020", u"01.02.2021"},
        {u"01.01.2022", u"31.12.2022", false, 0, 0, u"", u""},
        // Only a start: the whole series counts, and its minimum lies before the start.
        {u"01.01.2021", u"", false, 0, 0, u"", u""},
        // Only an end: the maximum lies after it.
        {u"", u"31.12.2020", false, 0, 0, u"", u""},
        {u"01.01.2019", u"", true, 2.9, 3.6, u"01.05.2020", u"01.02.2021"},
    };
    // An end left open is passed as 0.
    const auto dayOrZero = [](const char16_t* text) { return *text ? Day(QString::fromUtf16(text)) : 0.0; };
    for (const auto& c : minMax) {
        double minimum = 0, maximum = 0, minimumDate = 0, maximumDate = 0;
        const bool found = series.GetMinMax(minimum, maximum, dayOrZero(c.Start), dayOrZero(c.End),
                                            minimumDate, maximumDate);
        const std::string name =
            QString::fromUtf16(c.Start).toStdString() + ".." + QString::fromUtf16(c.End).toStdString();
        ASSERT_EQ(found, c.Found) << name;
        // Without a result there are no values to compare.
        if (!found)
            continue;
        EXPECT_EQ(minimum, c.Minimum) << name;
        EXPECT_EQ(maximum, c.Maximum) << name;
        EXPECT_EQ(minimumDate, dayOrZero(c.MinimumDate)) << name;
        EXPECT_EQ(maximumDate, dayOrZero(c.MaximumDate)) << name;
    }

    // First is the oldest and last the newest, opposite to the order of the list. From 01.01.2020
    // to 30.06.2021 that gives 2.9 and 3.6, as 3.2 is dated later. With only a start the whole
    // series counts, so 3.1 of 2019 comes back for a start in 2020.
    const struct
    {
        const char16_t* Start;
        const char16_t* End;
        bool Found;
        double First, Last;
    } firstLast[] = {
        {u"", u"", true, 3.1, 3.2},
        {u"01.01.2020", u"30.06.2021", true, 2.9, 3.6},
        // A value dated on the start is the first.
        {u"01.08.2019", u"01.05.2020", true, 3.4, 2.9},
        {u"01.01.2010", u"31.12.2030", true, 3.1, 3.2},
        {u"01.01.2022", u"31.12.2022", false, 0, 0},
        {u"01.01.2020", u"", true, 3.1, 3.2},
    };
    for (const auto& c : firstLast) {
        double first = 0, last = 0, firstDate = 0, lastDate = 0;
        const bool found =
            series.GetFirstLast(first, last, dayOrZero(c.Start), dayOrZero(c.End), firstDate, lastDate);
        const std::string name =
            QString::fromUtf16(c.Start).toStdString() + ".." + QString::fromUtf16(c.End).toStdString();
        ASSERT_EQ(found, c.Found) << name;
        if (found) {
            EXPECT_EQ(first, c.First) << name;
            EXPECT_EQ(last, c.Last) << name;
        }
    }
    TWSO_Messreihe empty;
    double a = 0, b = 0, c = 0, d = 0;
    EXPECT_FALSE(empty.GetMinMax(a, b, 0, 0, c, d));
    EXPECT_FALSE(empty.GetFirstLast(a, b, 0, 0, c, d));
    // For an empty series the value is set to 0 and the date stays as the caller had it, so a
    // caller must not take the date for a result.
    value = 7;
    date = 5;
    empty.GetMaxValue(value, date);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(date, 5);
}

namespace GisAgencySeriesTestDetail {

// Typed from the day on, dots and all, as after a click into the day, then left by Tab.
void TypeDate(TBorlexWindowDriver& driver, TBorlexDateEdit* edit, const QString& text)
{
    // The window must be active before the field can take the focus, since the keys below go to
    // the widget that holds it.
    driver.Activate(edit);
    edit->setFocus();
    // Typing starts in the selected section; without this line the first digits could land in the
    // month or the year.
    edit->setSelectedSection(QDateTimeEdit::DaySection);
    // The focus is asked for again at each key. The cast to char is enough for digits and dots,
    // the only characters passed here.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
    // Leaving the field ends the entry, which the checks of its text rely on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    driver.Settle();
}

} // namespace GisAgencySeriesTestDetail

// The handler is registered before EditExcludeDays opens the form, and the intervals are read
// after that call has returned. Expectations inside the handler would go unnoticed if no form came
// up, hence the flag.
TEST(GisAgencySeries, TheFormStoresTheTypedIntervalsAndAnEmptyStartEndsTheReading)
{
    TBorlexImagesScope images;
    TBorlexWindowDriver driver;
    QWidget owner;
    TExcludeDates exclusions;
    exclusions.SetInterval(0, Day(u"01.03.2019"_s), Day(u"31.03.2019"_s));
    // Left-overs behind an unset interval are not shown and stay as they are.
    exclusions.SetInterval(3, Day(u"01.01.2015"_s), Day(u"31.12.2015"_s));
    bool seen = false;
    driver.OnWindow<TFrmExcludeDays>([&](TFrmExcludeDays& form) {
        seen = true;
        EXPECT_EQ(form.windowTitle(),
                  u"Enter up to 5 periods here that are to be left out of the calculation."_s);
        EXPECT_EQ(form.EdStart[0]->text(), u"01.03.2019"_s);
        EXPECT_EQ(form.EdEnde[0]->text(), u"31.03.2019"_s);
        // Interval 3 holds dates of 2015, but interval 1 is unset, so the form does not get as far
        // as showing it.
        EXPECT_TRUE(form.EdStart[3]->IsNull());
        EXPECT_EQ(ButtonsThatSayNothing(form), QStringList());
        for (TBorlexButton* button : {form.BtOK, form.BtCancel})
            EXPECT_FALSE(button->icon().isNull());
        TypeDate(driver, form.EdStart[1], u"01.01.2020"_s);
        TypeDate(driver, form.EdEnde[1], u"31.12.2020"_s);
        // A month 13 is refused at its field: the end keeps no such date.
        TypeDate(driver, form.EdStart[2], u"17.05.2024"_s);
        TypeDate(driver, form.EdEnde[2], u"31.13.2024"_s);
        EXPECT_NE(form.EdEnde[2]->text(), u"31.13.2024"_s);
        // The refused entry must not disturb a field filled before it.
        EXPECT_EQ(form.EdStart[1]->text(), u"01.01.2020"_s);
        driver.Click(form.BtOK);
    });
    EditExcludeDays(&owner, exclusions);
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);
    EXPECT_EQ(exclusions.Start(1), Day(u"01.01.2020"_s));
    EXPECT_EQ(exclusions.Ende(1), Day(u"31.12.2020"_s));
    EXPECT_EQ(exclusions.Start(2), Day(u"17.05.2024"_s));
    // The fourth start is empty: unset, and the reading ends there.
    EXPECT_FALSE(exclusions.IsSet(3));
    EXPECT_FALSE(exclusions.IsSet(4));
    // 15.06.2020 lies in the second interval, typed in the form, so the stored dates also work in
    // the exclusion itself.
    EXPECT_TRUE(exclusions.NeedExclude(TWSO_Value(1, Day(u"15.06.2020"_s))));

    // Cancel keeps the intervals.
    driver.OnWindow<TFrmExcludeDays>([&](TFrmExcludeDays& form) {
        TypeDate(driver, form.EdStart[0], u"02.02.2002"_s);
        driver.Click(form.BtCancel);
    });
    EditExcludeDays(&owner, exclusions);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(exclusions.Start(0), Day(u"01.03.2019"_s));
}
