#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

enum class TLayerType : uint8_t
{
    ltMainLayer,
    ltSubLayer,
};

// A converted layer text and the entries moved out of it towards other fields: one errata line
// per class prefix ("G:", "Z:", ... and the depth lines "DF:", "DT:"), the prefix followed by the
// entries. A run-time record of the layer conversion; never stored.
class TSchicht
{
public:
    explicit TSchicht(TLayerType layerType) : FLayerType(layerType) {}
    virtual ~TSchicht() = default;
    TSchicht(const TSchicht&) = delete;
    TSchicht& operator=(const TSchicht&) = delete;

    const QString& Schicht() const { return FSchicht; }
    void SetSchicht(const QString& text) { FSchicht = text; }
    const QStringList& Errata() const { return FErrata; }
    QStringList& Errata() { return FErrata; }
    TLayerType LayerType() const { return FLayerType; }
    // The error number the syntax check left; 0 when the text is free of errors.
    int32_t Fehler() const { return FFehler; }
    void SetFehler(int32_t error) { FFehler = error; }
    const QString& Original() const { return FOriginal; }
    void SetOriginal(const QString& text) { FOriginal = text; }

    // Empties the text and the errata; the error number and the original stay.
    void Clear();
    // The index of the first errata line starting with the prefix; a new line of the bare prefix
    // when there is none.
    qsizetype GetWBLinkIndex(const QString& wbLink);
    // The entry goes to the prefix's line, behind the linker unless the line is still bare.
    void AddErratum(const QString& wbLink, const QString& linker, const QString& text);

private:
    QString FSchicht;
    QStringList FErrata;
    TLayerType FLayerType;
    int32_t FFehler = 0;
    QString FOriginal;
};
