#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What the derived values of a location object ask of the program around it: a question to the
// user (district and elevation look-ups), the attribute of a GIS file at a position (the map sheets
// of the borehole-point maps) and the valid-keys tree of a code list. The quiet default, which
// headless runs keep, answers no, finds no attribute and builds no tree.
class IObjectEditServices
{
public:
    IObjectEditServices() = default;
    virtual ~IObjectEditServices() = default;
    IObjectEditServices(const IObjectEditServices&) = delete;
    IObjectEditServices& operator=(const IObjectEditServices&) = delete;

    // A question with Yes and No; true for Yes.
    virtual bool ConfirmYesNo(const QString& text, const QString& caption) const;
    // The value of the field of the GIS file at (x, y) of the EPSG system; false when none.
    virtual bool GetFieldValueFromGISFile(const QString& fileName, const QString& fieldName, double x,
                                          double y, int32_t epsg, QString& value) const;
    // The code list's tree restricted to the keys (empty: the restriction removed).
    virtual void BuildValidKeysTree(const QString& dictionary, const QStringList& keys) const;

    static const IObjectEditServices& Current();
    // Not owned; none restores the default. Returns the services it replaces.
    static const IObjectEditServices* Install(const IObjectEditServices* services);
};
