/*
 * Keeps a collection of 3D points and converts it from and to text lines. Both readers go through
 * ReadNumbers, which finds three numbers after a given count of leading tokens, and then AddPoint.
 * Lines that do not parse are skipped without an error.
 */
#include "graphics/elements/portal/TW_WorldPoints3D.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/elements/portal/TW_WorldPoint3D.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WorldPoints3D, TW_Borlex)

void TWClass_WorldPoints3D::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WorldPoint3D::StaticClass());
}

void TWClass_WorldPoints3D::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WorldPoint3D::StaticClass();
    options.MinItemCount = 0;
}

// Gives null for a missing item or one of another class, so callers have to test the result.
TWClass_WorldPoint3D* TWClass_WorldPoints3D::Point(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_WorldPoint3D::StaticClass())
               ? static_cast<TWClass_WorldPoint3D*>(item)
               : nullptr;
}

TWClass_WorldPoint3D* TWClass_WorldPoints3D::AddPoint(double x, double y, double z)
{
    auto* point = AddClassToCollection<TWClass_WorldPoint3D>();
    point->SetXYZ(x, y, z);
    return point;
}

// first is the number of tokens to skip: with first 1, "7 1.5;2.5 3" gives 1.5, 2.5 and 3. Further
// tokens are ignored. On false, some outputs may already be overwritten, so they count only after
// true.
bool TWClass_WorldPoints3D::ReadNumbers(const QString& line, qsizetype first, double& x, double& y, double& z)
{
    static const QRegularExpression separators(u"[\\s,;]+"_s);
    const QStringList tokens = line.split(separators, Qt::SkipEmptyParts);
    if (tokens.size() < first + 3)
        return false;
    // "," separates tokens here, so only "." is a decimal character.
    for (qsizetype i = first; i < first + 3; ++i)
        if (tokens[i].contains(u','))
            return false;
    return Ext_TryStrToFloat(tokens[first], x) && Ext_TryStrToFloat(tokens[first + 1], y) &&
           Ext_TryStrToFloat(tokens[first + 2], z);
}

// Expects lines without a leading id and adds to the points already present.
void TWClass_WorldPoints3D::AddFromASCII(const QStringList& lines)
{
    for (const QString& line : lines) {
        double x = 0, y = 0, z = 0;
        if (ReadNumbers(line, 0, x, y, z))
            AddPoint(x, y, z);
    }
}

void TWClass_WorldPoints3D::LoadFromUngenerateTin(const QString& fileName, TWLU_UngResult& result)
{
    // Cleared before the file is opened, so a file that cannot be opened leaves an empty
    // collection.
    Clear();
    result = TWLU_UngResult();
    // The extent starts inverted so that the first point sets both ends; with no points read, the
    // minimum stays above the maximum.
    result.MinX = 1e27;
    result.MinY = 1e27;
    result.MaxX = -1e27;
    result.MaxY = -1e27;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EBorlexError::CreateResFmt(1686, {TWVariant(fileName)});
    QTextStream in(&file);
    bool stopped = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ProgressAction_SetActionTxtInc(QString());
        if (UserAbortRequested()) {
            stopped = true;
            break;
        }
        if (Count() > MaxFilePoints) {
            result.OverMaxPP = true;
            // Reading goes on without storing, so progress and user abort keep working to the end
            // of the file.
            continue;
        }
        double x = 0, y = 0, z = 0;
        QString text = line;
        // Exponents written with D, as in Fortran output, become E: "1.5D+03" is read as 1500.
        text.replace(u'D', u'E').replace(u'd', u'e');
        if (!ReadNumbers(text, 1, x, y, z))
            continue;
        result.MinX = std::min(result.MinX, x);
        result.MaxX = std::max(result.MaxX, x);
        result.MinY = std::min(result.MinY, y);
        result.MaxY = std::max(result.MaxY, y);
        ++result.PntC;
        AddPoint(x, y, z);
    }
    file.close();
    if (stopped) {
        // An aborted load keeps no partial set of points; clearing has to come before the call
        // that raises.
        Clear();
        RaiseUserCancelled();
    }
}

// Appends to lines. With writeID the output fits LoadFromUngenerateTin, which skips the first
// token; without it, it fits AddFromASCII.
void TWClass_WorldPoints3D::SaveToUngenerateTin(QStringList& lines, bool writeID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WorldPoint3D* point = Point(i);
        if (!point)
            continue;
        QString line;
        // The id is the position counted from 1, so a skipped item leaves a gap in the numbering.
        if (writeID)
            line = QString::number(i + 1) + u' ';
        line += Ext_FloatToStrFixedDot(point->X(), 5) + u' ' + Ext_FloatToStrFixedDot(point->Y(), 5) + u' ' +
                Ext_FloatToStrFixedDot(point->Z(), 5);
        lines.append(line);
    }
    // The closing line has too few tokens for ReadNumbers, so both readers pass over it.
    lines.append(u"END"_s);
}
