#pragma once

#include <QString>

#include <optional>

class TW_Borlex;
class TWClass_Dictionary;
class TWClass_UGL_Borehole;
class TWClass_UGL_Description;
class TWClass_UGL_Layer;
class TWClass_UGL_SubLayer;

// What the page of a layer or sub-layer shows; depths in the view unit, none where not defined.
struct TUGLLayerView
{
    bool MainLayer = true;
    bool SampleDescription = false;
    bool At = false;
    std::optional<double> Top;
    std::optional<double> Bottom;
    int Decimals = 2;
    bool WholeNumbers = false;
    QString UnitSymbol;
    QString GroundUnit;
    QString GroundUnitSymbol;
    QString Interbedded;
    QString Description;
    bool PlotToGraphic = false;
    bool TransparentGraphic = false;
    // The description state: the caption under the buttons and whether the text waits for a check.
    QString AutoLabel;
    bool MustCheck = false;
};

// The rules of the page of a main layer, a sample layer or a sub-layer: depths through the
// borehole's units, the interbedding with its question, and the layer text's states (generated,
// typed, typed but out of date after a change).
class TUGLLayerEditor
{
public:
    explicit TUGLLayerEditor(TW_Borlex* layerOrSubLayer);

    bool IsMainLayer() const { return FLayer != nullptr; }
    TWClass_UGL_Borehole* Borehole() const { return FBorehole; }
    TUGLLayerView Fill() const;

    // Depths in the view unit; none empties a sub-layer's depth. A main layer's new bottom moves
    // the top of the layer below, which looks at its text too.
    void SetTop(std::optional<double> value);
    void SetBottom(std::optional<double> value);
    // A remark at one depth has no bottom and is not drawn; a range is drawn.
    void SetAt(bool at);
    void SetGroundUnit(const QString& text);
    void SetGroundUnitSymbol(const QString& text);
    void SetPlotToGraphic(bool plot);
    void SetTransparentGraphic(bool transparent);
    // The typed interbedding code. "no" for an interbedded description asks first (false when
    // declined, nothing changed); the ground types follow the code.
    bool SetInterbedded(const QString& code);
    // The text typed by the user.
    void SetDescription(const QString& text);
    // The text generated anew; a text present asks first (false when declined).
    bool Generate();
    // The user has checked the text after a change.
    void Checked();
    // The interbedding code must be given, and be valid for the interbedding code list while it is
    // loaded.
    bool IsValid() const;

    // The loaded code lists of the standard: the interbedding's, and the unit symbols' of a main
    // layer when the database takes unit symbols; none otherwise.
    TWClass_Dictionary* InterbeddedDictionary() const;
    TWClass_Dictionary* UnitSymbolDictionary() const;
    // The code search of the interbedding edit: its text and selection go in and, when the user
    // applies a choice, the new text and selection come back (true).
    bool QueryInterbedded(QString& text, int& selectionStart, int& selectionLength) const;
    // The code search of the unit-symbol edit: one code (true when chosen).
    bool QueryUnitSymbol(QString& text) const;

    // The layer document of the text generation written for the translation types 0, 31 and 22
    // beside the chosen file: its name without extension, "_", the type and ".xml", in UTF-8. The
    // files written; a failed write raises its error.
    QStringList WriteDebugXML(const QString& fileName) const;

    // After a change that alters the generated text of the layer or sub-layer: a typed text stays
    // and waits for a check, a generated one is generated anew.
    static void CheckAutoCalcDescription(TW_Borlex& layerOrSubLayer);

private:
    TWClass_UGL_Description* Description() const;
    void DescriptionChanged(TW_Borlex& layerOrSubLayer) { CheckAutoCalcDescription(layerOrSubLayer); }

    TW_Borlex* FObject;
    TWClass_UGL_Layer* FLayer;
    TWClass_UGL_SubLayer* FSubLayer;
    TWClass_UGL_Borehole* FBorehole;
};
