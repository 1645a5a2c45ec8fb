#pragma once

#include <QString>

class TWClass_VEZO_Map;

// The agency's borehole search by K-5 sheet and running number over one layer of the map,
// through the map's search: the first match selected and centred, the view at 1:5000.
class TVEZOPlenkSearchBRG
{
public:
    // The settings, per user under "ChildWindows\VEZO" (the defaults when empty).
    QString LayerName;
    QString SheetField;
    QString NumberField;

    void LoadSettings();
    void StoreSettings() const;

    // A text literal of the map-search condition: in single quotes, quotes inside doubled.
    static QString Literal(const QString& value);
    // The sheet field equal to the sheet, and with a number also the number field equal to it.
    QString Condition(const QString& sheet, const QString& number) const;
    // Runs the search's first step; the number of matches (8131 for a layer the map lacks, 8133
    // for a missing field).
    int Search(TWClass_VEZO_Map& map, const QString& sheet, const QString& number) const;
};
