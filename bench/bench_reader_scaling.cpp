// How the readers of outside files grow with their input: class XML, name-tree XML, INI and
// registry files and delimited text, each at two sizes eight times apart. Every line prints the
// time per byte at both sizes and their ratio: about 1 for a reader that grows linearly; a ratio
// above the limit of 2 means the time grows faster than the file, as it did for an element with
// tens of thousands of attributes, INI files with 100,000 sections and a delimited file that
// opens a quote and never closes it.
//
// The lines after them ("growth") take the work at n and at 2n and print the quotient of the two
// times: about 2 for work that grows with its input, 4 for work that grows with its square, as the
// building of a formula of a thousand additions, the check and translation of a layer text of
// thousands of commas and the macro parser on a rule of a thousand distinct tokens did; above the
// limit of 2.2 the line says so (take the median of several runs: a busy machine scatters them).
#include "DictionaryFileSupport.h"

#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/config/TBorlexIniDocument.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace BenchReaderScalingDetail {

constexpr double RatioLimit = 2.0;
constexpr int Growth = 8;

// The best of three runs, in nanoseconds per byte of input.
double NanosecondsPerByte(const std::function<void()>& run, qsizetype bytes)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < 3; ++round) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best / double(std::max<qsizetype>(bytes, 1));
}

// make(n) returns the input of size n and the work of reading it.
using TCase = std::function<std::pair<qsizetype, std::function<void()>>(int n)>;

void Report(const char* name, int smallN, const TCase& make)
{
    const auto [smallBytes, smallRun] = make(smallN);
    const auto [largeBytes, largeRun] = make(smallN * Growth);
    const double small = NanosecondsPerByte(smallRun, smallBytes);
    const double large = NanosecondsPerByte(largeRun, largeBytes);
    const double ratio = large / small;
    std::printf("%-44s %9lld B %8.1f ns/B  %10lld B %8.1f ns/B  large/small ns/B %5.2f (limit %.1f)%s\n",
                name, static_cast<long long>(smallBytes), small, static_cast<long long>(largeBytes), large,
                ratio, RatioLimit, ratio > RatioLimit ? "  TOO SLOW" : "");
    std::fflush(stdout);
}

constexpr double GrowthLimit = 2.2;

// The best of three runs, in milliseconds.
double Milliseconds(const std::function<void()>& run)
{
    return NanosecondsPerByte(run, 1) / 1e6;
}

// make(n) returns the work at n. The two sizes take turns, five rounds each, and the best time of
// each counts, so that a busy machine slows both alike.
void ReportGrowth(const char* name, int n, const std::function<std::function<void()>(int n)>& make)
{
    const std::function<void()> small = make(n);
    const std::function<void()> large = make(2 * n);
    double once = std::numeric_limits<double>::max();
    double twice = std::numeric_limits<double>::max();
    for (int round = 0; round < 5; ++round) {
        once = std::min(once, Milliseconds(small));
        twice = std::min(twice, Milliseconds(large));
    }
    const double growth = twice / once;
    std::printf("%-44s n %6d %8.2f ms  2n %8.2f ms  2n/n time %5.2f (linear 2, limit %.1f)%s\n", name, n,
                once, twice, growth, GrowthLimit, growth > GrowthLimit ? "  TOO SLOW" : "");
    std::fflush(stdout);
}

// Runs a read that is expected to be refused.
void Refused(const std::function<void()>& read)
{
    try {
        read();
    } catch (const EBorlexError&) {
    }
}

QByteArray CrowdedElement(int attributes)
{
    QByteArray xml = "<?xml version=\"1.0\"?><BorlexClass><FieldDefs";
    for (int i = 0; i < attributes; ++i)
        xml += " A" + QByteArray::number(i) + "=\"1\"";
    return xml + "/></BorlexClass>";
}

QString FieldDefsDocument(int fields)
{
    auto defs = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    for (int i = 0; i < fields; ++i)
        defs->AddTextFieldDef(u"FIELD%1"_s.arg(i), 40, u"Field number %1"_s.arg(i));
    return defs->SaveToClassXMLString();
}

QByteArray NameTreeDocument(int elements)
{
    QByteArray xml = "<r>";
    for (int i = 0; i < elements; ++i) {
        xml += "<e";
        for (int a = 0; a < 200; ++a)
            xml += " a" + QByteArray::number(a) + "=\"" + QByteArray::number(i) + "\"";
        xml += ">text</e>";
    }
    return xml + "</r>";
}

// 250 nested elements declaring 250 namespaces each, around n elements of a prefix declared at the
// top: resolving prefixes would look through all of them for every element.
QByteArray NamespacedDocument(int elements)
{
    QByteArray xml;
    for (int d = 0; d < 250; ++d) {
        xml += "<n";
        for (int i = 0; i < 250; ++i)
            xml += " xmlns:q" + QByteArray::number(d) + "_" + QByteArray::number(i) + "=\"u\"";
        xml += ">";
    }
    for (int e = 0; e < elements; ++e)
        xml += "<q0_0:e/>";
    for (int d = 0; d < 250; ++d)
        xml += "</n>";
    return xml;
}

QString IniSections(int sections)
{
    QString text;
    for (int i = 0; i < sections; ++i)
        text += u"[Section %1]\nKey=Value %1\n"_s.arg(i);
    return text;
}

QString RegistryFile(int keys)
{
    QString text;
    for (int i = 0; i < keys; ++i)
        text += u"[SOFTWARE\\Borlex-System\\Bench\\Key %1]\nValue=sz:\"%1\"\n"_s.arg(i);
    return text;
}

void WriteFile(const QString& fileName, const QByteArray& bytes);

// A table of ten number fields with one record, and a rule that adds n distinct tokens none of the
// fields answers: each token is a parameter of its own, looked up, bound and evaluated.
struct TManyTokensRule
{
    std::shared_ptr<TWClass_Table> Table;
    std::shared_ptr<TWClass_Plausibilities> Rules;
};

TManyTokensRule ManyTokensRule(int tokens)
{
    TManyTokensRule rule{TW_Borlex::CreateRoot<TWClass_Table>(),
                         TW_Borlex::CreateRoot<TWClass_Plausibilities>()};
    TWClass_FieldDefs* fields = rule.Table->TableStructure()->FieldDefs();
    for (int i = 0; i < 10; ++i)
        fields->AddField(u"F"_s + QString::number(i), u"N"_s, uint8_t(2), 20);
    fields->SetFieldCnt();
    TWClass_Record* record = rule.Table->AppendRecord();
    for (int i = 0; i < 10; ++i)
        record->SetValue(i, QString::number(i));
    QStringList terms;
    for (int i = 0; i < tokens; ++i)
        terms.append(u"$P"_s + QString::number(i) + u'$');
    rule.Rules->AddPlausibility(u"Sum"_s, terms.join(u'+') + u">0"_s, u"Low"_s);
    return rule;
}

// What the INI check of the fuzzer does with a file: the text read, its first sections looked
// into, written and read again, a section erased; then the file read, changed and read again.
void IniFileWork(const QString& fileName, const QByteArray& bytes)
{
    constexpr qsizetype Looked = 64;
    TBorlexIniDocument document;
    document.SetText(QString::fromUtf8(bytes));
    const QStringList names = document.SectionNames();
    for (qsizetype i = 0; i < std::min(names.size(), Looked); ++i) {
        document.SectionExists(names[i]);
        document.SectionEntries(names[i]);
        document.SectionLines(names[i]);
    }
    TBorlexIniDocument again;
    again.SetText(document.Text(u"\r\n"_s));
    if (again.SectionNames() != names)
        std::fprintf(stderr, "the sections differ\n");
    again.WriteValue(names.front(), u"BenchKey"_s, u"v"_s);
    QString read;
    again.ReadValue(names.front(), u"benchkey"_s, read);
    again.EraseSection(names.front());
    WriteFile(fileName, bytes);
    TExtIniFile ini(fileName);
    QStringList sections;
    ini.ReadSections(sections);
    for (qsizetype i = 0; i < std::min(sections.size(), Looked); ++i) {
        QStringList lines;
        ini.ReadSectionValues(sections[i], lines);
    }
    ini.WriteString(u"BenchSection"_s, u"Key"_s, u"value"_s);
    TExtIniFile reread(fileName);
    if (reread.ReadString(u"BenchSection"_s, u"Key"_s, QString()) != u"value"_s)
        std::fprintf(stderr, "the written value is missing\n");
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
}

} // namespace BenchReaderScalingDetail

int main()
{
    using namespace BenchReaderScalingDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    QTemporaryDir folder;

    Report("class XML, one element of n attributes", 3125, [](int n) {
        const QByteArray xml = CrowdedElement(n);
        return std::pair{xml.size(), std::function<void()>([xml] {
                             Refused([&] {
                                 TW_Borlex::CreateRoot<TWClass_FieldDefs>()->LoadFromClassXMLVariant(
                                     QVariant(xml));
                             });
                         })};
    });
    Report("class XML, n field definitions", 1000, [](int n) {
        const QString xml = FieldDefsDocument(n);
        return std::pair{xml.size(), std::function<void()>([xml] {
                             TW_Borlex::CreateRoot<TWClass_FieldDefs>()->LoadFromClassXMLString(xml);
                         })};
    });
    Report("name-tree XML, n elements of 200 attributes", 100, [](int n) {
        const QByteArray xml = NameTreeDocument(n);
        return std::pair{xml.size(), std::function<void()>([xml] {
                             TW_Borlex::CreateRoot<TWClass_BorlexTree>()->LoadXMLBytes(xml);
                         })};
    });
    Report("name-tree XML, n prefixed elements in 62,500 namespaces", 4000, [](int n) {
        const QByteArray xml = NamespacedDocument(n);
        return std::pair{xml.size(), std::function<void()>([xml] {
                             TW_Borlex::CreateRoot<TWClass_BorlexTree>()->LoadXMLBytes(xml);
                         })};
    });
    Report("name-tree XML, one element of n attributes", 3125, [](int n) {
        const QByteArray xml = CrowdedElement(n);
        return std::pair{xml.size(), std::function<void()>([xml] {
                             Refused([&] { TW_Borlex::CreateRoot<TWClass_BorlexTree>()->LoadXMLBytes(xml); });
                         })};
    });
    Report("INI text, n sections and their names", 12500, [](int n) {
        const QString text = IniSections(n);
        return std::pair{text.size(), std::function<void()>([text] {
                             TBorlexIniDocument document;
                             document.SetText(text);
                             if (document.SectionNames().isEmpty())
                                 std::fprintf(stderr, "no sections\n");
                         })};
    });
    Report("registry file, n keys below one key", 12500, [&folder](int n) {
        const QString fileName = folder.filePath(u"registry%1.ini"_s.arg(n));
        const QByteArray bytes = RegistryFile(n).toUtf8();
        WriteFile(fileName, bytes);
        return std::pair{bytes.size(), std::function<void()>([fileName] {
                             ExtReg_SetRegistryFileName(fileName);
                             QStringList keys;
                             Ext_RegReadSections(u"Bench"_s, keys);
                             if (keys.isEmpty())
                                 std::fprintf(stderr, "no keys\n");
                             ExtReg_SetRegistryFileName(QString());
                         })};
    });
    Report("delimited text, n lines after an open quote", 2500, [&folder](int n) {
        const QString fileName = folder.filePath(u"open%1.csv"_s.arg(n));
        QByteArray bytes = "a,\"b\n";
        for (int i = 0; i < n; ++i)
            bytes += "line " + QByteArray::number(i) + ",x,y\n";
        WriteFile(fileName, bytes);
        return std::pair{bytes.size(), std::function<void()>([fileName] {
                             auto table = TW_Borlex::CreateRoot<TWClass_Table>();
                             table->ReadFromASCII(fileName, u',', false);
                         })};
    });
    Report("delimited lines, n lines after an open quote", 2500, [](int n) {
        QStringList lines{u"a,\"b"_s};
        qsizetype bytes = 0;
        for (int i = 0; i < n; ++i) {
            lines.append(u"line %1,x,y"_s.arg(i));
            bytes += lines.last().size() + 1;
        }
        return std::pair{bytes, std::function<void()>([lines] {
                             auto table = TW_Borlex::CreateRoot<TWClass_Table>();
                             table->ReadFromASCII(lines, u',', false);
                         })};
    });

    ReportGrowth("growth: formula of n additions", 1000, [](int n) {
        QStringList terms;
        for (int i = 0; i < n; ++i)
            terms.append(QString::number(i));
        const QString text = terms.join(u'+');
        return std::function<void()>([text] {
            double value = 0.0;
            // Deeper than a formula may nest: refused once the whole text is read.
            CalculateFormulaValue(text, value);
        });
    });
    // A layer dictionary of the SEP3 kind, loaded as the program loads it.
    QTemporaryDir syslib;
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    registration->SetSyslibFolder(syslib.path());
    const TBorlexDictionaryRegistrationScope scope(*registration);
    AddDictionaryFile(*registration, u"S3PETRO"_s, (1u << dicopt_IsSEP3) | (1u << dicopt_UseExtIntCodes),
                      u",-()+"_s, [](TWClass_Dictionary& d) {
                          for (const QString& code : {u"G"_s, u"S"_s, u"s"_s})
                              AddTypedDictionaryCode(d, code, code + u" long"_s, 2, {});
                      });
    ReportGrowth("growth: layer text of n commas, checked", 1000, [](int n) {
        const QString text(n, u',');
        return std::function<void()>([text] {
            auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
            TTW_ValidInfo info;
            info.InFieldDictionary = u"S3PETRO"_s;
            tree->CheckSyntax(u"S3PETRO"_s, false, text, info);
        });
    });
    ReportGrowth("growth: layer text of n commas, translated", 1000, [](int n) {
        const QString text(n, u',');
        return std::function<void()>([text] {
            SEP3TranslateLayerText(u"S3PETRO"_s, false, text, false, false, TWB_WhatText::Klartext, 1);
        });
    });
    ReportGrowth("growth: code string of n commas, by its dictionary", 1000, [&registration](int n) {
        const QString text(n, u',');
        const TWClass_Dictionary* dictionary = registration->LoadDictionary(u"S3PETRO"_s, nullptr);
        return std::function<void()>([text, dictionary] {
            dictionary->TRANSLATE_Content(text, 0, 0, false, TSVO_TransOpts(TSVO_TransOpt::to_AppendBlanks),
                                          TWB_WhatText::Klartext);
        });
    });
    ReportGrowth("growth: macro parser, rule of n distinct tokens", 1000, [](int n) {
        const TManyTokensRule rule = ManyTokensRule(n);
        return std::function<void()>([rule] {
            auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
            parser->InitializePlausibilities(*rule.Rules, PlausiTypeSet(pt_Error));
            parser->CalculateRecordPlausibilities(*rule.Table->GetRecord(0), {});
        });
    });
    ReportGrowth("growth: INI file of n sections, as the fuzzer", 8000, [&folder](int n) {
        const QString fileName = folder.filePath(u"sections%1.ini"_s.arg(n));
        const QByteArray bytes = IniSections(n).toUtf8();
        return std::function<void()>([fileName, bytes] { IniFileWork(fileName, bytes); });
    });
    ReportGrowth("growth: INI text of n sections, read and changed", 8000, [](int n) {
        const QString text = IniSections(n);
        return std::function<void()>([text] {
            TBorlexIniDocument document;
            document.SetText(text);
            const QStringList names = document.SectionNames();
            for (qsizetype i = 0; i < std::min<qsizetype>(names.size(), 64); ++i)
                document.SectionEntries(names[i]);
            document.WriteValue(names.front(), u"Key"_s, u"changed"_s);
            if (document.Text(u"\n"_s).isEmpty())
                std::fprintf(stderr, "no text\n");
        });
    });
    return 0;
}
