// A stand-in of the outside calculation kernel for the tests of the analysis runs. It takes the
// input document as its one argument, writes the output file its root names in "output-filename"
// and next to it one result file per variation ("_1", "_2", ... before ".xml"), all of them decided
// by the input alone. A copy of the input is left beside the output ("_input.xml").
//
// Exit codes: 0 done; 1 wrong arguments; 2 the input does not read (not there, not well-formed,
// another root, no "output-filename"); 3 an output file cannot be written. On 1 and 2 nothing is
// written and stderr holds one line "borlex_test_kernel: <input>: <reason>".
//
// Every "parameter" of the analysis, of the first listed ground mass and of the first listed action
// with "variation" = "values" varies over its "values" (comma list), one with "range" from
// "min-value" to "max-value" by repeated addition of "inc-value"; the others keep their "value".
// Each result file holds one combination, the first parameter varying slowest: its values as single
// values in "Analysis", "GroundmassModel" (its units) and "Action" (its sections), the depths 0, 1, 2 m as
// "depth1" and, when a parameter is named "SU", "q" = 9 × SU at those depths as a series and as the
// point table "TORVIDXY".
//
// BORLEX_TEST_KERNEL_SCENARIO chooses what else happens: "results" (the default, as above);
// "errors" (the output file holds 2 errors and 1 warning); "gap" (result file 3 is left out);
// "one-series" (the data set holds "depth1" only); "noguid" (no "valueGUID" in the results);
// "noguid2" (no "valueGUID" in result file 2 only);
// "none" (no result files); "delay=N" (waits N ms before it writes). Another value is exit code 1.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QThread>
#include <QXmlStreamWriter>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Where a parameter stands: in the analysis, in the first listed ground mass or the first listed
// action, and there directly or in its unit or section Group (counted from 0).
enum class TBlock { Analysis, GroundMass, Action };

struct TParameter {
    TBlock Block = TBlock::Analysis;
    qsizetype Group = -1;
    QString GroupElement;     // the result-form name of its unit or section element
    QXmlStreamAttributes Attributes;
    QStringList Values;       // the values it takes
    QStringList ValueGUIDs;   // their GUIDs, where the input names them
};

struct TScenario {
    bool Errors = false;
    bool Gap = false;
    bool OneSeries = false;
    bool NoGUID = false;
    bool NoGUIDInSecond = false;
    bool None = false;
    int DelayMs = 0;
};

bool ReadScenario(const QString& text, TScenario& scenario)
{
    if (text.isEmpty() || text == u"results")
        return true;
    if (text.startsWith(u"delay=")) {
        bool ok = false;
        scenario.DelayMs = text.mid(6).toInt(&ok);
        return ok && scenario.DelayMs >= 0;
    }
    scenario.Errors = text == u"errors";
    scenario.Gap = text == u"gap";
    scenario.OneSeries = text == u"one-series";
    scenario.NoGUID = text == u"noguid";
    scenario.NoGUIDInSecond = text == u"noguid2";
    scenario.None = text == u"none";
    return scenario.Errors || scenario.Gap || scenario.OneSeries || scenario.NoGUID || scenario.NoGUIDInSecond || scenario.None;
}

struct TInput {
    QString Root;
    QString OutputFileName;
    QList<TParameter> Parameters;
    QXmlStreamAttributes GroundMass; // the attributes of the first listed ground mass
    QXmlStreamAttributes Action;     // and of the first listed action
    bool HasGroundMass = false;
    bool HasAction = false;
};

// A generator's element name in result form ("GroundUnitGenerator" -> "GroundUnit").
QString ResultForm(QStringView name)
{
    return (name.endsWith(u"Generator") ? name.chopped(9) : name).toString();
}

// The values of "min-value" to "max-value" by repeated addition of "inc-value".
QStringList RangeValues(const QXmlStreamAttributes& attributes)
{
    const double first = attributes.value("min-value"_L1).toDouble();
    const double last = attributes.value("max-value"_L1).toDouble();
    const double step = attributes.value("inc-value"_L1).toDouble();
    QStringList values{QString::number(first, 'g', 12)};
    if (step <= 0)
        return values;
    for (double value = first + step; value <= last + step * 1e-9 && values.size() <= 1000000; value += step)
        values << QString::number(value, 'g', 12);
    return values;
}

int Fail(const QString& input, const QString& reason, int code)
{
    std::fprintf(stderr, "borlex_test_kernel: %s: %s\n", qPrintable(input), qPrintable(reason));
    return code;
}

QStringList SplitList(const QString& text)
{
    QStringList parts = text.split(u',');
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

bool ReadInput(const QString& path, TInput& input, QString& reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    QXmlStreamReader reader(&file);
    // The open elements: name, block, group of a parameter inside it; -2 marks a later listed
    // ground mass or action, whose parameters are left alone.
    struct TOpen {
        QString Name;
        TBlock Block;
        qsizetype Group;
        QString GroupElement;
        bool Skip;
    };
    QList<TOpen> open;
    qsizetype groups = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (!open.isEmpty())
                open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        if (input.Root.isEmpty()) {
            input.Root = name;
            if (input.Root != u"AnalysisInputData" && input.Root != u"PostProcessingInputData") {
                reason = QStringLiteral("the root element is \"%1\"").arg(input.Root);
                return false;
            }
            input.OutputFileName = reader.attributes().value("output-filename"_L1).toString();
            open.append({name, TBlock::Analysis, -1, QString(), false});
            continue;
        }
        TOpen here = open.isEmpty() ? TOpen{name, TBlock::Analysis, -1, QString(), false} : open.last();
        here.Name = name;
        if (name == u"GroundmassModelGenerator" || name == u"GroundmassModel") {
            here = {name, TBlock::GroundMass, -1, QString(), input.HasGroundMass};
            if (!input.HasGroundMass)
                input.GroundMass = reader.attributes();
            input.HasGroundMass = true;
            groups = 0;
        } else if (name == u"ActionGenerator" || name == u"Action") {
            here = {name, TBlock::Action, -1, QString(), input.HasAction};
            if (!input.HasAction)
                input.Action = reader.attributes();
            input.HasAction = true;
            groups = 0;
        } else if (name != u"parameter" && here.Block != TBlock::Analysis && here.Group < 0) {
            here.Group = groups++;
            here.GroupElement = ResultForm(name);
        }
        open.append(here);
        if (name != u"parameter" || here.Skip)
            continue;
        TParameter parameter;
        parameter.Block = here.Block;
        parameter.Group = here.Group;
        parameter.GroupElement = here.GroupElement;
        parameter.Attributes = reader.attributes();
        const QStringView variation = parameter.Attributes.value("variation"_L1);
        if (variation == u"values") {
            parameter.Values = SplitList(parameter.Attributes.value("values"_L1).toString());
            if (parameter.Attributes.hasAttribute("valuesGUID"_L1))
                parameter.ValueGUIDs = SplitList(parameter.Attributes.value("valuesGUID"_L1).toString());
        } else if (variation == u"range") {
            parameter.Values = RangeValues(parameter.Attributes);
        } else {
            parameter.Values = {parameter.Attributes.value("value"_L1).toString()};
            if (parameter.Attributes.hasAttribute("valueGUID"_L1))
                parameter.ValueGUIDs = {parameter.Attributes.value("valueGUID"_L1).toString()};
        }
        input.Parameters.append(parameter);
    }
    if (reader.hasError()) {
        reason = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return false;
    }
    if (input.Root.isEmpty()) {
        reason = QStringLiteral("no root element");
        return false;
    }
    if (input.OutputFileName.isEmpty()) {
        reason = QStringLiteral("no \"output-filename\"");
        return false;
    }
    return true;
}

// The name of result file n: the output file's name with "_n" before ".xml".
QString ResultFileName(const QString& output, qsizetype n)
{
    QString base = output;
    if (base.endsWith(u".xml", Qt::CaseInsensitive))
        base.chop(4);
    return QStringLiteral("%1_%2.xml").arg(base).arg(n);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

QByteArray ResultDocument(const TInput& input, const QList<qsizetype>& choice, const TScenario& scenario)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(u"AnalysisResults"_s);
    xml.writeAttribute(u"kernel-name"_s, u"borlex_test_kernel"_s);
    xml.writeAttribute(u"kernel-version"_s, u"1"_s);
    xml.writeAttribute(u"run-date"_s, u"2024-05-17"_s);
    xml.writeAttribute(u"run-time"_s, u"12:00:00"_s);
    xml.writeStartElement(input.Root == u"PostProcessingInputData" ? u"PostProcessingAnalysis"_s : u"Analysis"_s);
    double su = 0;
    bool hasSu = false;
    const auto writeParameter = [&](qsizetype i) {
        const TParameter& parameter = input.Parameters[i];
        const qsizetype chosen = choice[i];
        xml.writeStartElement(u"parameter"_s);
        for (const QXmlStreamAttribute& attribute : parameter.Attributes) {
            const QStringView name = attribute.name();
            if (name == u"variation" || name == u"values" || name == u"valuesGUID" || name == u"value" ||
                name == u"valueGUID" || name == u"min-value" || name == u"max-value" || name == u"inc-value")
                continue;
            xml.writeAttribute(attribute.name().toString(), attribute.value().toString());
        }
        xml.writeAttribute(u"value"_s, parameter.Values[chosen]);
        if (chosen < parameter.ValueGUIDs.size() && !scenario.NoGUID)
            xml.writeAttribute(u"valueGUID"_s, parameter.ValueGUIDs[chosen]);
        xml.writeEndElement();
        if (parameter.Attributes.value("name"_L1).compare(u"SU", Qt::CaseInsensitive) == 0 && !hasSu)
            su = parameter.Values[chosen].toDouble(&hasSu);
    };
    // The block's parameters, those of its units or sections in an element of their own each.
    const auto writeBlock = [&](TBlock block) {
        qsizetype group = -1;
        for (qsizetype i = 0; i < input.Parameters.size(); ++i) {
            const TParameter& parameter = input.Parameters[i];
            if (parameter.Block != block)
                continue;
            if (parameter.Group != group) {
                if (group >= 0)
                    xml.writeEndElement();
                group = parameter.Group;
                if (group >= 0)
                    xml.writeStartElement(parameter.GroupElement);
            }
            writeParameter(i);
        }
        if (group >= 0)
            xml.writeEndElement();
    };
    writeBlock(TBlock::Analysis);
    xml.writeEndElement();
    const auto writeObject = [&](const QString& element, const QXmlStreamAttributes& attributes, TBlock block) {
        xml.writeStartElement(element);
        for (const QXmlStreamAttribute& attribute : attributes)
            if (attribute.name() != u"use-in-object-ids")
                xml.writeAttribute(attribute.name().toString(), attribute.value().toString());
        writeBlock(block);
        xml.writeEndElement();
    };
    if (input.HasGroundMass)
        writeObject(u"GroundmassModel"_s, input.GroundMass, TBlock::GroundMass);
    if (input.HasAction)
        writeObject(u"Action"_s, input.Action, TBlock::Action);
    const QList<double> depths{0, 1, 2};
    QStringList depthTexts;
    QStringList qTexts;
    for (const double depth : depths) {
        depthTexts << QString::number(depth);
        qTexts << QString::number(9 * su, 'g', 12);
    }
    xml.writeStartElement(u"DataSet"_s);
    xml.writeStartElement(u"parameterSeries"_s);
    xml.writeAttribute(u"name"_s, u"depth1"_s);
    xml.writeAttribute(u"unit"_s, u"m"_s);
    xml.writeAttribute(u"seperator"_s, u","_s);
    xml.writeCharacters(depthTexts.join(u','));
    xml.writeEndElement();
    if (hasSu && !scenario.OneSeries) {
        xml.writeStartElement(u"parameterSeries"_s);
        xml.writeAttribute(u"name"_s, u"q"_s);
        xml.writeAttribute(u"unit"_s, u"kPa"_s);
        xml.writeAttribute(u"independent-parameter-series"_s, u"depth1"_s);
        xml.writeAttribute(u"seperator"_s, u","_s);
        xml.writeCharacters(qTexts.join(u','));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(u"DataPointContainers"_s);
    if (hasSu) {
        xml.writeStartElement(u"DataPointContainer"_s);
        xml.writeAttribute(u"name"_s, u"TORVIDXY"_s);
        xml.writeAttribute(u"full-name"_s, u"XY Data"_s);
        xml.writeStartElement(u"DataPointHeaders"_s);
        for (const QString& field : {u"depth"_s, u"q"_s}) {
            xml.writeStartElement(u"DataPointHeader"_s);
            xml.writeAttribute(u"name"_s, field);
            xml.writeAttribute(u"full-name"_s, field);
            xml.writeAttribute(u"type"_s, u"float"_s);
            xml.writeAttribute(u"unit"_s, field == u"q" ? u"kPa"_s : u"m"_s);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement(u"DataPoints"_s);
        for (qsizetype i = 0; i < depths.size(); ++i) {
            xml.writeStartElement(u"DataPoint"_s);
            xml.writeStartElement(u"value"_s);
            xml.writeAttribute(u"name"_s, u"depth"_s);
            xml.writeCharacters(depthTexts[i]);
            xml.writeEndElement();
            xml.writeStartElement(u"value"_s);
            xml.writeAttribute(u"name"_s, u"q"_s);
            xml.writeCharacters(qTexts[i]);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

void WriteItem(QXmlStreamWriter& xml, const QString& element, const QString& category, const QString& message, int id)
{
    xml.writeStartElement(element);
    xml.writeTextElement(u"type"_s, element.toLower());
    xml.writeTextElement(u"category"_s, category);
    xml.writeTextElement(u"message"_s, message);
    xml.writeTextElement(u"ID"_s, QString::number(id));
    xml.writeTextElement(u"analysisGUID"_s, QString());
    xml.writeEndElement();
}

QByteArray OutputDocument(qsizetype results, const TScenario& scenario)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(u"AnalysisOutput"_s);
    if (scenario.Errors) {
        xml.writeStartElement(u"Errors"_s);
        WriteItem(xml, u"Error"_s, u"input"_s, u"The strength is out of range"_s, 101);
        WriteItem(xml, u"Error"_s, u"calculation"_s, u"The calculation does not converge"_s, 102);
        xml.writeEndElement();
        xml.writeStartElement(u"Warnings"_s);
        WriteItem(xml, u"Warning"_s, u"input"_s, u"The unit weight is low"_s, 201);
        xml.writeEndElement();
    } else {
        xml.writeEmptyElement(u"Errors"_s);
        xml.writeEmptyElement(u"Warnings"_s);
    }
    xml.writeStartElement(u"Messages"_s);
    xml.writeTextElement(u"Message"_s, QStringLiteral("%1 results written").arg(results));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2)
        return Fail(u"-"_s, u"exactly one argument, the input file, is expected"_s, 1);
    const QString inputPath = arguments[1];
    TScenario scenario;
    const QString scenarioText = qEnvironmentVariable("BORLEX_TEST_KERNEL_SCENARIO");
    if (!ReadScenario(scenarioText, scenario))
        return Fail(inputPath, u"unknown scenario \""_s + scenarioText + u'"', 1);
    TInput input;
    QString reason;
    if (!ReadInput(inputPath, input, reason))
        return Fail(inputPath, reason, 2);

    qsizetype count = 1;
    for (const TParameter& parameter : input.Parameters)
        if ((count *= parameter.Values.size()) > 1000000)
            return Fail(inputPath, u"more than 1000000 variations"_s, 2);
    // Every combination, the first varying parameter slowest.
    QList<QList<qsizetype>> combinations{QList<qsizetype>(input.Parameters.size(), 0)};
    for (qsizetype i = input.Parameters.size() - 1; i >= 0; --i) {
        QList<QList<qsizetype>> widened;
        for (qsizetype v = 0; v < input.Parameters[i].Values.size(); ++v)
            for (QList<qsizetype> combination : combinations) {
                combination[i] = v;
                widened.append(combination);
            }
        combinations = widened;
    }
    if (scenario.DelayMs > 0)
        QThread::msleep(scenario.DelayMs);
    if (scenario.None)
        combinations.clear();
    for (qsizetype n = 0; n < combinations.size(); ++n) {
        TScenario fileScenario = scenario;
        fileScenario.NoGUID = scenario.NoGUID || (scenario.NoGUIDInSecond && n == 1);
        if (!(scenario.Gap && n == 2) &&
            !WriteFile(ResultFileName(input.OutputFileName, n + 1), ResultDocument(input, combinations[n], fileScenario)))
            return Fail(inputPath, u"cannot write "_s + ResultFileName(input.OutputFileName, n + 1), 3);
    }
    QFile source(inputPath);
    QString copy = input.OutputFileName;
    if (copy.endsWith(u".xml", Qt::CaseInsensitive))
        copy.chop(4);
    copy += u"_input.xml"_s;
    if (!source.open(QIODevice::ReadOnly) || !WriteFile(copy, source.readAll()))
        return Fail(inputPath, u"cannot write "_s + copy, 3);
    if (!WriteFile(input.OutputFileName, OutputDocument(combinations.size() - (scenario.Gap && combinations.size() > 2 ? 1 : 0), scenario)))
        return Fail(inputPath, u"cannot write "_s + input.OutputFileName, 3);
    return 0;
}
