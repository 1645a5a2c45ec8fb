#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

class TTW_ValidInfo;
class TWClass_TableStructure;

// Where the check of a layer text stopped: the line (from 0), the column of the first character in
// error (from 0), how many characters are in error, the text number and the message.
struct TLayerTextFinding
{
    int Line = -1;
    int Column = 0;
    int Length = 0;
    int32_t ErrorNumber = 0;
    QString Message;
};

// The syntax check of a layer table written as text: one main layer per line with its fields
// joined by "/", sub-layers (components) as lines beginning with ">" under their main layer. It
// checks the depths line by line (order, sign, zero, the range of a sub-layer within its main
// layer), the required "SART" of a sub-layer, the field count, and every coded field against its
// dictionary. Blank lines after the last layer are accepted. It reads the lines only; the editor
// places the caret on the finding.
class TLayerTextChecker
{
public:
    // The field structure of a main line and of a sub-layer line (field 0 is the depth), and the
    // table's own structure, whose field depthToField + r gives the coding rules of line field r.
    const TWClass_TableStructure* MainStructure = nullptr;
    const TWClass_TableStructure* SubStructure = nullptr;
    const TWClass_TableStructure* TableStructure = nullptr;
    bool HasComponents = false;
    bool NullBasedLayers = false;
    bool AllowNegativeLayerDepth = false;
    // The decimal separator the numbers of the text are written with.
    QChar DecimalSeparator = u'.';

    // Fills the rule fields above from the table's structure and its main and sub-layer line
    // structures.
    void SetTable(const TWClass_TableStructure& tableStructure, const TWClass_TableStructure& mainStructure,
                  const TWClass_TableStructure& subStructure);
    // True when the lines pass; otherwise false with the first finding. validInfo is reused for
    // every field (cleared before each).
    bool Check(const QStringList& lines, TTW_ValidInfo& validInfo, TLayerTextFinding& finding) const;
    // A line is a sub-layer line ("   >...") only when the table has components.
    bool IsSubLayerLine(const QString& line) const;
};
