#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class TPJO_Database;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_ObjectTypeDefinitions;

// The print options of the DIN 4022 layer-description sheet, kept per user in the registry
// section "DIN4022". The names between two "$" in the two row texts are filled when the sheet is
// drawn.
struct TDin4022Options
{
    QString ProjectText = QStringLiteral("Projekt: $Projekt$");
    QString LocationText = QStringLiteral("Bohrung: $Longname$");
    QString PageText;
    bool DrawPageText = false;
    QString LevelText;
    bool DrawLevelText = false;
    QString SampleTypes;
    bool DrawComments = true;
    QString LogoFileName;
    bool DrawLogo = false;
    int32_t FontSize = 8;
    int32_t DepthDecimals = 2;

    // The appendix takes at most this many characters.
    static constexpr int PageTextMaxLength = 40;

    // The stored values; missing ones keep their defaults, sizes out of range fall back to them.
    static TDin4022Options Read();
    void Write() const;
};

// An object offered for printing: the query result's project and object (-1 for a result without
// an object number), and its name.
struct TDin4022PrintObject
{
    QString ProjectID;
    int32_t ObjectID = 0;
    QString Name;
};

// The objects that can be printed on the sheet: those whose object type has a table marked for
// the DIN 4022 print. The others are only counted.
class TDin4022PrintList
{
public:
    // Tests every candidate (one progress step each, with its name) and keeps the printable ones;
    // then fills the table entries ("name [descriptor]") from the last tested object type.
    void Build(TPJO_Database& physical, TWClass_Database* database,
               const std::vector<TDin4022PrintObject>& candidates);

    const std::vector<TDin4022PrintObject>& Objects() const { return FObjects; }
    int32_t LeftOut() const { return FLeftOut; }
    const QStringList& Tables() const { return FTables; }
    QString LastObjectType() const { return FLastObjectType; }

    // The table descriptor of an entry: the text inside its last "[" "]"; the whole entry without
    // brackets.
    static QString TableDescriptorOf(const QString& entry);
    // The object types whose layer tables come with their versions.
    static bool IsSEP3BaseObjectType(const QString& objectType);

private:
    std::vector<TDin4022PrintObject> FObjects;
    QStringList FTables;
    QString FLastObjectType;
    int32_t FLeftOut = 0;
};

// The DIN 4022 preview of the layer page: the object, its layer table, the layer number (from 1;
// changed to the layer the user went to) and the translation setting. True when the user chose to
// go to the shown layer. The dialog is installed by the window layer; without it nothing is shown.
using TDin4022PreviewDialog = std::function<bool(TWClass_BorlexObject& object, const QString& tableDescriptor,
                                                 int32_t& recordNumber, int32_t& translation)>;
void SetDin4022PreviewDialog(TDin4022PreviewDialog dialog);
bool ExecuteDin4022PreviewDialog(TWClass_BorlexObject& object, const QString& tableDescriptor,
                                 int32_t& recordNumber, int32_t& translation);

// Draws the layer (its number from 1, as the preview counts them) of the table into the preview's
// row: block is where the sheet's first layer block (x 300 to 2000, y 925 to 1300 in tenths of a
// millimetre) lies on the painter. The table reports install the sheet's drawing; without it the
// row keeps only its empty grid. False when the layer did not fit the block.
using TDin4022LayerDrawer = std::function<bool(QPainter& painter, const QRectF& block, TWClass_BorlexObject& object,
                                               const QString& tableDescriptor, int32_t layerNumber,
                                               int32_t translation)>;
// Returns the drawer it replaces.
TDin4022LayerDrawer SetDin4022LayerDrawer(TDin4022LayerDrawer drawer);
bool DrawDin4022PreviewLayer(QPainter& painter, const QRectF& block, TWClass_BorlexObject& object,
                             const QString& tableDescriptor, int32_t layerNumber, int32_t translation);

// The layers of the table as the table type counts them (main layers of a table with components);
// 0 when the object has no such table.
int32_t Din4022LayerCount(const TWClass_BorlexObject& object, const QString& tableDescriptor);
