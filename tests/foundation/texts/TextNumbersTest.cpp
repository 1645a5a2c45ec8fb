// Every text number the program's sources use has its row in syslib/texts.tsv, with an English
// text that is English and a German text that keeps the English text's placeholders. The numbers
// are read from the sources themselves: the arguments of every function whose parameter names a
// text number, the constants and tables those arguments come from, and the fields of the tables of
// texts (menus, captions, hints, value lists).

#include "TextNumberScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>

#include <algorithm>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace TextNumbersTestDetail {

// Texts the code uses already whose rows come with the work that builds the rest of their window
// or report; each names the issue that adds it. A number leaves this table when its row exists.
struct TWaitingText
{
    uint16_t Number;
    const char* Issue;
};
// None waits at present; a number that comes before its row is listed here.
constexpr std::array<TWaitingText, 0> WaitingTexts{};

struct TTextRow
{
    QString German;
    QString English;
};

// The rows of the readable text table by number; its columns are DEU and ENG after the number.
std::map<uint32_t, TTextRow> ReadTextTable(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << fileName.toStdString();
        return {};
    }
    std::map<uint32_t, TTextRow> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList cells = line.split(u'\t');
        bool isNumber = false;
        const uint32_t number = cells.value(0).toUInt(&isNumber);
        if (isNumber && cells.size() >= 3)
            rows[number] = {cells[1], cells[2]};
    }
    return rows;
}

QString SourceRoot()
{
    return QStringLiteral(BORLEX_SOURCE_DIR);
}

// The program's sources: what app/ and src/ hold.
std::vector<TTextNumberScan::TSource> ProgramSources()
{
    std::vector<TTextNumberScan::TSource> sources;
    for (const QString& folder : {u"src"_s, u"app"_s}) {
        QDirIterator it(SourceRoot() + u'/' + folder, {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
                continue;
            }
            sources.push_back(
                {QDir(SourceRoot()).relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll())});
        }
    }
    return sources;
}

// The scan of the program's sources and the text table, made once for the cases below.
struct TProgramTexts
{
    std::map<uint16_t, std::vector<QString>> Uses;
    std::map<uint32_t, TTextRow> Rows;
};

const TProgramTexts& ProgramTexts()
{
    static const TProgramTexts texts = [] {
        TProgramTexts result;
        TTextNumberScan scan;
        scan.Scan(ProgramSources());
        result.Uses = scan.Uses();
        result.Rows = ReadTextTable(SourceRoot() + u"/syslib/texts.tsv"_s);
        return result;
    }();
    return texts;
}

const TWaitingText* Waiting(uint16_t number)
{
    for (const TWaitingText& text : WaitingTexts)
        if (text.Number == number)
            return &text;
    return nullptr;
}

std::string Where(const std::vector<QString>& uses)
{
    return uses.empty() ? std::string() : uses.front().toStdString();
}

// German words that do not occur in English texts, and the letters only German has. A text with one
// of them in the English column was left untranslated.
bool LooksGerman(const QString& text)
{
    static const QRegularExpression german(
        uR"([äöüÄÖÜß]|\b(der|das|und|nicht|ist|wird|werden|wurde|wurden|mit|für|von|zu|zum|zur|dem|des|ein|eine|einer|eines|keine?|oder|auf|bei|aus|nach|sind|kann|können|bitte|diese[rs]?|Sie|Datei|Fehler|Bohrung|Schicht|Listen)\b)"_s);
    return german.match(text).hasMatch();
}

// What a translation must keep of the English text: its format placeholders and escapes, and its
// one menu accelerator.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(
        uR"(%(?:\d+|[-+ 0#]*\d*(?:\.\d+)?[sdfgxXuicleE%])|\\[rnt\\])"_s);
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    static const QRegularExpression accelerator(uR"((?<!&)&(?!&))"_s);
    if (accelerator.match(text).hasMatch())
        found << u"&"_s;
    found.sort();
    return found;
}

} // namespace TextNumbersTestDetail

using namespace TextNumbersTestDetail;

// The scan itself on a source of every kind of use, and of numbers that are no texts.
TEST(TextNumbers, TheScanFindsEveryKindOfUse)
{
    const QString source = uR"cpp(
        constexpr uint16_t TextTitle = 4001;        // a named text constant
        constexpr uint16_t OtherCaption = 4002;     // used through a call below
        constexpr int RowHeight = 1200;             // geometry, no text
        constexpr uint16_t ClassNumberGroup = 1117; // a class number, no text
        QString LocalizedString(uint16_t resourceId);
        void MessageBoxRes(uint16_t textNumber, uint16_t captionNumber, int type);
        struct TMenuEntry { const char16_t* Name; uint16_t Caption; int Image; };
        constexpr TMenuEntry Entries[] = {{u"Open", 4003, 1301}, {u"Close", 4004, 1302}};
        struct TPair { uint16_t Number; uint16_t Hint; };
        constexpr std::array<TPair, 1> Pairs{{{1400, 4005}}};
        constexpr uint16_t PageTexts[] = {4006, 4007};
        uint16_t ButtonHint(int tag) { if (tag) return 4008; return tag > 1 ? 4009 : 4010; }
        struct TCommand { int32_t Number = 0; uint16_t TextNumber = 0; uint16_t HintNumber = 0; };
        void Fill() {
            resize(1200, 1300);
            LocalizedString(4011);
            MessageBoxRes(flag ? 4012 : OtherCaption, 4013, 2);
            const auto label = [&](uint16_t captionId, int left) { return LocalizedString(captionId); };
            label(4014, 1500);
            TRow row{.Caption = 4015, .Width = 1600};
            validInfo.ErrorNumber = 4016;
            auto addCommand = [&table](TCommand command) { table.push_back(command); };
            addCommand({1700, 4017, 4019}); // a row handed to a function
            LocalizedString(ClassNumberGroup + 3000); // arithmetic: not a plain text number
            // LocalizedString(4020) in a comment
            QString s = u"LocalizedString(4018)"_s;
            switch (kind) { case 1067: break; }
        }
    )cpp"_s;
    TTextNumberScan scan;
    scan.Scan({{u"sample.cpp"_s, source}});
    std::set<uint16_t> found;
    for (const auto& [number, uses] : scan.Uses())
        found.insert(number);
    EXPECT_EQ(found, (std::set<uint16_t>{4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011,
                                         4012, 4013, 4014, 4015, 4016, 4017, 4019}));
}

TEST(TextNumbers, EveryTextTheSourcesUseHasItsRow)
{
    const TProgramTexts& texts = ProgramTexts();
    ASSERT_FALSE(texts.Rows.empty());
    // The program uses thousands of texts; a scan that finds few has lost its way.
    EXPECT_GT(texts.Uses.size(), 2500u);
    for (const auto& [number, uses] : texts.Uses) {
        if (Waiting(number))
            continue;
        EXPECT_TRUE(texts.Rows.count(number)) << "text " << number << " has no row; used in " << Where(uses);
    }
}

// The protocol of the SEP1 layer conversion is written in German in every language (it goes into
// the layers' notes, which SEP 3 keeps in German): its texts have no English column. Nor have the
// texts of the German layer-description form of DIN 4022, which prints in German in every language.
constexpr uint16_t GermanOnlyTexts[] = {9017, 9018, 9019, 9020, 9021, 9022, 9023, 9024, 9025, 9026,
                                        9027, 9028, 9029, 9031, 9032, 9033, 9034, 9035, 9036, 9037,
                                        9038, 9039, 9040, 9041, 9042, 9043, 9044, 9045, 9046, 9047,
                                        9048, 9049, 9050, 9051, 9052, 9053, 9054, 9055, 9058, 9102, 9107, 9108, 9109, 9110, 9111, 9122, 9124, 9126,
                                        9127, 9271, 9273, 9274, 9275, 9277, 9278, 9279, 9280,
                                        9281, 9287, 9299, 9306,
                                        // the conversion protocol's repairs, as the converter writes them
                                        9099, 9101, 9103, 9125, 9217, 9272, 9276, 9291, 11640,
                                        // the answers of the layer-query service, German for its German client
                                        11502, 11503, 11504, 11505, 11506, 11507, 11508, 11509, 11510, 11511,
                                        11513, 11514, 11820,
                                        // the options and rule-dictionary labels of the conversion configuration
                                        9144, 9145, 9146, 9147, 9155, 9156, 9157, 9300, 9301, 9302, 9303,
                                        // the archive exchange's windows and protocol lines, German as the agencies have them
                                        9115, 9116, 9120, 9220, 9221, 9222, 9225, 9226, 9228, 9343, 9344, 9345, 9346,
                                        9347, 9348,
                                        11364, 11365, 11366, 11367, 11368, 11369, 11370, 11371, 11372, 11373, 11374,
                                        11375,
                                        // the SEP3 conversion's and agencies' import protocol lines, questions and options
                                        9223, 9224, 9227, 9229, 9230, 9231, 9232, 9233, 9312, 9313, 11531,
                                        // the Ulvar exchange's and the water-level import's windows, messages and protocol lines
                                        11823, 11824, 11825, 11826, 11827, 11828, 11829, 11830, 11831, 11832, 11833,
                                        11834, 11835, 11836, 11837, 11838, 11839,
                                        // the archive update by BORLEXGUID and its target-project dialog
                                        9240, 9241, 9242, 9243, 9311,
                                        // the geothermal portal's caption and its refused target, German as the
                                        // agency has them
                                        9270, 11893,
                                        // the groundwater isoline window of the network, German as its users have it
                                        12090, 12091, 12092, 12093, 12094, 12095, 12096,
                                        // the result labels of the agency's groundwater tool, German as the
                                        // agency has them
                                        12215, 12216, 12225, 12226, 12227,
                                        // the captions of the update list's pages, German in every language
                                        9203, 9204, 9205, 9206,
                                        // the captions and messages of the agency's groundwater window
                                        12580, 12581, 12582, 12583, 12584, 12585, 12586, 12587, 12588, 12589,
                                        12590, 12591, 12592, 12593, 12594, 12597, 12598, 12599};

TEST(TextNumbers, EveryUsedTextHasItsEnglishAndGermanText)
{
    const TProgramTexts& texts = ProgramTexts();
    for (const auto& [number, uses] : texts.Uses) {
        const auto row = texts.Rows.find(number);
        if (row == texts.Rows.end())
            continue;
        const bool germanOnly = std::find(std::begin(GermanOnlyTexts), std::end(GermanOnlyTexts), number) !=
                                std::end(GermanOnlyTexts);
        EXPECT_EQ(row->second.English.isEmpty(), germanOnly) << "text " << number << ": English text";
        EXPECT_FALSE(row->second.German.isEmpty())
            << "text " << number << " has no German text: " << row->second.English.toStdString();
    }
}

TEST(TextNumbers, TheEnglishColumnHoldsEnglish)
{
    for (const auto& [number, row] : ProgramTexts().Rows)
        EXPECT_FALSE(LooksGerman(row.English))
            << "text " << number << " has German in its English column: " << row.English.toStdString();
}

TEST(TextNumbers, TheGermanTextKeepsThePlaceholdersOfTheEnglish)
{
    for (const auto& [number, row] : ProgramTexts().Rows) {
        if (row.German.isEmpty() || row.English.isEmpty())
            continue;
        EXPECT_EQ(Placeholders(row.German), Placeholders(row.English))
            << "text " << number << ": " << row.German.toStdString() << " | " << row.English.toStdString();
    }
}

TEST(TextNumbers, WaitingTextsAreStillMissing)
{
    const TProgramTexts& texts = ProgramTexts();
    std::set<uint16_t> listed;
    for (const TWaitingText& text : WaitingTexts) {
        EXPECT_TRUE(listed.insert(text.Number).second) << "text " << text.Number << " is listed twice";
        EXPECT_FALSE(texts.Rows.count(text.Number)) << "text " << text.Number << " of " << text.Issue
                                                    << " has its row now: take it off the waiting list";
    }
}
