#pragma once

#include "gui/CPR_GlyphsImages1.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QGridLayout;
class QVBoxLayout;
class QLayout;
class QWidget;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_SectionScene;

// The controls of the section and site-plan pages, made the same way on every page: named, with
// their caption, added to the layout when one is given. Each handler runs guarded, so that an
// error of the section reaches the error dialog and never leaves the event.
namespace SectionPageControls {

TBorlexLabel* Label(QWidget* parent, QLayout* layout, const QString& name, const QString& caption);
// A push button with its caption, the same text as tooltip and its picture.
TBorlexButton* Button(QWidget* parent, QLayout* layout, const QString& name, const QString& caption,
                      CPR_GlyphsImages1 glyph, std::function<void()> onClick);
// A check box; onClick hears the user's clicks only (never the page's own filling).
TBorlexCheckBox* Check(QWidget* parent, QLayout* layout, const QString& name, const QString& caption,
                       std::function<void(bool checked)> onClick);
TBorlexRadioButton* Radio(QWidget* parent, QLayout* layout, const QString& name, const QString& caption,
                          std::function<void()> onClick);
TBorlexGroupBox* Group(QWidget* parent, QLayout* layout, const QString& name, const QString& caption);
// A number edit of the range (whole numbers for 0 decimals). onLeft runs when the user leaves it
// or presses Enter with a number of the range; a text that is no number, or one outside the range,
// is refused by the edit at its field, bringing back the old value, and does not reach onLeft.
TBorlexSpinEdit* Spin(QWidget* parent, QLayout* layout, const QString& name, double minimum, double maximum,
                      uint8_t decimals, std::function<void(double value)> onLeft);
// A row of the grid: the caption, a number edit as Spin makes it (named name, its caption label
// "LB" + name) and the unit after it ("LBUnit" + name).
TBorlexSpinEdit* UnitRow(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& caption,
                         const QString& unit, double minimum, double maximum, uint8_t decimals,
                         std::function<void(double value)> onLeft);
// The "Position" group (X and Y on the page in centimetres, "ST4REPosX" and "ST4REPosY") and the
// "Paper size" group ("CBKPage" for the automatic page layout, "ST4LBMinT" for the smallest paper)
// of a section's or a site plan's scales page. onPosition hears a position the user left, with
// whether it is the horizontal one; onPageLayout the box's clicks.
struct TPositionAndPaper
{
    TBorlexSpinEdit* PosX = nullptr;
    TBorlexSpinEdit* PosY = nullptr;
    TBorlexCheckBox* PageLayout = nullptr;
    TBorlexLabel* PaperText = nullptr;
    // The grid of the paper group, for rows of the page's own below the check box.
    QGridLayout* PaperGrid = nullptr;
};
TPositionAndPaper PositionAndPaper(QWidget* panel, QVBoxLayout* layout,
                                   std::function<void(bool horizontal, double centimetres)> onPosition,
                                   std::function<void(bool checked)> onPageLayout);
// The head of a scene's page: the caption "Name" with its edit ("EDName") and the box "Visible"
// ("CBVisible"), both written into the scene the page shows (none while it shows none). A name
// the user left is stored without its trailing blanks and reported renamed (code 293, the tree's
// caption to be refreshed); a click on the box stores it and reports 227.
struct TSceneHead
{
    TBorlexEdit* Name = nullptr;
    TBorlexCheckBox* Visible = nullptr;
};
TSceneHead SceneHead(QWidget* panel, QVBoxLayout* layout, std::function<TWClass_SectionScene*()> scene,
                     std::function<void(uint16_t code)> changed);
// The group "Relative scenario position" of a scene that runs along the whole section: above or
// below the objects ("RBTop", "RBBottom") and how far up or down in millimetres ("EdOY"), both
// written into the scene the page shows (none while it shows none) and reported as a change of
// the section's dimension (228). An offset out of range is refused at its field.
struct TSceneSide
{
    TBorlexRadioButton* Top = nullptr;
    TBorlexRadioButton* Bottom = nullptr;
    TBorlexSpinEdit* OffsetY = nullptr;
};
TSceneSide SceneSide(QWidget* panel, QVBoxLayout* layout, std::function<TWClass_SectionScene*()> scene,
                     std::function<void(uint16_t code)> changed);
// Shows the scene's side and offset.
void ShowSceneSide(const TSceneSide& side, const TWClass_SectionScene& scene);
// Millimetres as the tenths of 16 bits a scene keeps, rounded; false where they are the stored value.
bool Tenths(double millimetres, int16_t now, int16_t& stored);
// The tenths shown as millimetres.
double Millimetres(int32_t tenths);
// The longest length in millimetres that the tenths of 16 bits hold, with a margin.
constexpr double MaxSceneMillimetres = 3000;

// The choice of a site plan's symbol, colour or size page between a fixed value and one read from
// a general-data field of every object: "RBNoRead" (fixed, with the page's caption) and "RBRead"
// ("variable"), and the list of the field lines "CBVars". onRead hears the user's choice of the
// pair, onField the field of the line chosen (the text in its last brackets).
struct TDataSourceChoice
{
    TBorlexRadioButton* Fixed = nullptr;
    TBorlexRadioButton* Variable = nullptr;
    TBorlexComboBox* Fields = nullptr;
    // The lines the list shows.
    std::shared_ptr<QStringList> Lines;
};
TDataSourceChoice DataSourceChoice(QWidget* parent, QLayout* layout, const QString& fixedCaption,
                                   std::function<void(bool readFromData)> onRead,
                                   std::function<void(const QString& field)> onField);
// Shows the lines, the choice and the field (the line naming it selected; none when no line does);
// the list is enabled only for a value read from data.
void ShowDataSource(const TDataSourceChoice& choice, const QStringList& lines, bool readFromData,
                    const QString& field, bool enabled);

// A text edit; onLeft hears the text when the user leaves it or presses Enter.
TBorlexEdit* Edit(QWidget* parent, QLayout* layout, const QString& name,
                  std::function<void(const QString& text)> onLeft);
// The text without its trailing blanks.
QString WithoutTrailingBlanks(QString text);

} // namespace SectionPageControls
