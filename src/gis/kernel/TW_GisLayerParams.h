#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

// The parameter text of a kernel layer in INI form: a first section "[TatukGIS Layer]" and further
// sections that apply between their MinScale and MaxScale. Keys are found without regard to case;
// keys and sections the program does not know are kept, comments and blank lines too, and a text
// that was not changed is written back exactly as it was read.
class TW_GisLayerParams
{
public:
    static const QString FirstSectionName; // "TatukGIS Layer"

    TW_GisLayerParams() = default;
    // Raises 10975 naming the line (from 1) of a line that is neither a section, a "key=value"
    // entry, a comment nor blank, and of an entry before the first section.
    void SetText(const QString& text);
    QString Text() const;
    bool IsEmpty() const { return FSections.empty() && FPrefix.isEmpty(); }

    qsizetype SectionCount() const { return static_cast<qsizetype>(FSections.size()); }
    QString SectionName(qsizetype section) const;
    // The section of the name (ignoring case), -1 when absent.
    qsizetype FindSection(const QString& name) const;
    // The value of the key in the section (the first section by default); empty when absent.
    QString Value(const QString& key, qsizetype section = 0) const;
    bool HasValue(const QString& key, qsizetype section = 0) const;
    // Sets the value where the key stands or appends "key=value" to the section; a missing first
    // section is created.
    void SetValue(const QString& key, const QString& value, qsizetype section = 0);
    // "key=value" of every entry of the section, in order.
    QStringList Entries(qsizetype section = 0) const;

    // The scale range of a section: 0 for none.
    double MinScale(qsizetype section) const;
    double MaxScale(qsizetype section) const;
    // Whether the section applies at the scale number (1:scale).
    bool SectionAppliesAt(qsizetype section, double scale) const;
    // "Visible" of the first section: anything but "NO"/"FALSE"/"0" is visible.
    bool Visible() const;
    // The altitude-map zone lines of a pixel section (keys "AltitudeMapZone..." in order).
    QStringList AltitudeZoneLines(qsizetype section = 0) const;

    // A colour of the kernel: a name ("RED", "GRAY", ...) or "$" and the hexadecimal value in
    // blue-green-red order ("$FF8000" is red 0, green 128, blue 255). False for anything else,
    // "RENDER" included.
    static bool ParseColor(const QString& text, QColor& color);
    // A size of the kernel: a negative value is pixels, a positive one twips (1/1440 inch).
    static int SizeToPixels(int size, double dpi);

private:
    struct TLine
    {
        QString Raw; // the line with its line break as read
        QString Key; // empty for a comment or blank line
        QString Value;
    };
    struct TSection
    {
        QString Raw;
        QString Name;
        std::vector<TLine> Lines;
    };
    static QString LineEnd(const QString& raw);
    const TLine* FindLine(const QString& key, qsizetype section) const;

    QString FPrefix; // comments and blank lines before the first section
    std::vector<TSection> FSections;
};
