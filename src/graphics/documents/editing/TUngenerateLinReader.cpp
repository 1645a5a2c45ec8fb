/*
 * Turns lines of numbers into polylines plus a result record of counts, extents and error flags.
 * ReadFile opens the file and hands it to Read, which resets the state and passes line after line
 * to ReadLine; points gather in FOpen until ClosePolyline moves them into FPolylines. Unusable
 * lines only set a flag in FResult and reading goes on, whereas a file that does not open or a
 * cancel ends in an error.
 */
#include "graphics/documents/editing/TUngenerateLinReader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <limits>

namespace TUngenerateLinReaderDetail {

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

// Begins with "END" in any letter case.
bool IsEndLine(const QByteArray& line)
{
    return line.trimmed().left(3).toUpper() == "END";
}

} // namespace TUngenerateLinReaderDetail

bool TUngenerateLinReader::ReadNumbers(QByteArray line, std::vector<double>& numbers)
{
    using namespace TUngenerateLinReaderDetail;
    numbers.clear();
    line.replace('D', 'E').replace('d', 'e');
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && IsSeparator(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && !IsSeparator(line[i]))
            ++i;
        if (start == i)
            break;
        if (int(numbers.size()) >= MaxTokens)
            return false;
        bool ok = false;
        // QByteArray::toDouble reads the C locale's form whatever the user's settings.
        const double value = line.mid(start, i - start).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return false;
        numbers.push_back(value);
    }
    return true;
}

void TUngenerateLinReader::ClosePolyline(bool ended)
{
    // Two END lines in a row, or a file that stops right after END, leave nothing to close or
    // count.
    if (!FIsOpen)
        return;
    FIsOpen = false;
    FOpen.Ended = ended;
    // Counted before the length check, so a single point followed by END raises PolyC but stores
    // no polyline.
    if (ended)
        ++FResult.PolyC;
    // A polyline needs two points; fewer make no element.
    if (FOpen.Points.size() >= 2)
        FPolylines.push_back(std::move(FOpen));
    FOpen = TUngeneratePolyline();
}

void TUngenerateLinReader::ReadLine(const QByteArray& line)
{
    using namespace TUngenerateLinReaderDetail;
    if (line.trimmed().isEmpty())
        return;
    if (IsEndLine(line)) {
        ClosePolyline(true);
        return;
    }
    FIsOpen = true;
    // Tested before parsing: in a full polyline further points enter neither PntC nor the extents.
    if (qsizetype(FOpen.Points.size()) >= MaxPoints) {
        FResult.OverMaxPP = true;
        return;
    }
    std::vector<double> numbers;
    // A line of commas alone is not blank yet yields no numbers; the empty check protects front()
    // below.
    if (line.size() > MaxLineLength || !ReadNumbers(line, numbers) || numbers.empty()) {
        FResult.HasCoordErr = true;
        return;
    }
    if (numbers.size() == 2) {
        const QPointF point(numbers[0], numbers[1]);
        FResult.MinX = std::min(FResult.MinX, point.x());
        FResult.MaxX = std::max(FResult.MaxX, point.x());
        FResult.MinY = std::min(FResult.MinY, point.y());
        FResult.MaxY = std::max(FResult.MaxY, point.y());
        ++FResult.PntC;
        FOpen.Points.push_back(point);
        return;
    }
    // Only the first number matters here: "7, 1.5, 2.5" gives identifier 7 and adds no point.
    const double id = numbers.front();
    // Converting an out-of-range double to int32_t is undefined, so the bound comes first;
    // fractions are cut off, 3.7 giving 3.
    if (std::abs(id) > double(std::numeric_limits<int32_t>::max())) {
        FResult.HasCoordErr = true;
        return;
    }
    FOpen.Identifier = int32_t(id);
}

void TUngenerateLinReader::Read(QIODevice& device)
{
    FPolylines.clear();
    FOpen = TUngeneratePolyline();
    FIsOpen = false;
    FResult = TWLU_UngResult();
    // The limits start reversed so that points narrow them; without points MinX stays above MaxX.
    FResult.MinX = 1e27;
    FResult.MaxX = -1e27;
    FResult.MinY = 1e27;
    FResult.MaxY = -1e27;
    while (!device.atEnd()) {
        // A longer line is read in pieces of which none is a coordinate line.
        QByteArray line = device.readLine(MaxLineLength + 2);
        bool tooLong = line.size() > MaxLineLength && !line.endsWith('\n');
        // Uses up the rest of the line, whose tail would otherwise be read as a line of its own.
        while (tooLong && !device.atEnd()) {
            const QByteArray rest = device.readLine(MaxLineLength + 2);
            if (rest.isEmpty() || rest.endsWith('\n'))
                break;
        }
        ProgressAction_SetActionTxtInc(QString());
        if (UserAbortRequested()) {
            FPolylines.clear();
            FOpen = TUngeneratePolyline();
            FIsOpen = false;
            RaiseUserCancelled();
        }
        if (tooLong) {
            FIsOpen = true;
            FResult.HasCoordErr = true;
            continue;
        }
        ReadLine(line);
    }
    ClosePolyline(false);
}

void TUngenerateLinReader::ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(1686, {TWVariant(fileName)});
    Read(file);
}
