/*
 * Builds the controls that section pages share and wires each to a callback of the page. A control
 * gets its parent, object name and place in one step, and its callback runs inside
 * ApplicationRunGuarded when the user acts. The larger builders combine the small ones and return
 * structs of pointers, which the Show functions later fill from the stored data. The handlers
 * listen to signals that Qt sends for user actions and not for setChecked or setCurrentIndex, so
 * filling a page does not report a change back. Scene handlers ask for their scene at each event,
 * so they follow a change of scene.
 */
#include "sections/ui/SectionPageControls.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/section/TSectionGenDataFields.h"
#include "sections/section/TW_SectionScene.h"

#include <QGridLayout>
#include <QLayout>
#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace SectionPageControls {

namespace {

// The parent owns the control and deletes it. A null layout leaves the placing to the caller,
// which the grid rows need because they give a cell.
template <class T> T* Made(QWidget* parent, QLayout* layout, const QString& name)
{
    auto* control = new T(parent);
    control->setObjectName(name);
    if (layout)
        layout->addWidget(control);
    return control;
}

// Keeps the text a number edit had when the user entered it, brings it back when the user leaves
// the edit emptied (the value stays as stored, and the field shows it), and tells a field left as
// it was entered, whose value is not stored again.
class TEmptiedTextGuard : public QObject
{
public:
    // The spin edit is the parent, so the guard lives as long as the edit it watches.
    explicit TEmptiedTextGuard(TBorlexSpinEdit* spin) : QObject(spin), FSpin(spin) { spin->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FSpin && event->type() == QEvent::FocusIn)
            FEntered = FSpin->Text();
        // The event is only observed; false lets it go on to the edit.
        return false;
    }
    void RestoreWhenEmpty() const
    {
        // A field that was already empty when entered stays empty.
        if (FSpin->IsEmpty() && !FEntered.trimmed().isEmpty())
            FSpin->SetText(FEntered);
    }
    // The field left as it was entered: its shown (rounded) text is no value typed.
    bool Unchanged() const { return FSpin->Text() == FEntered; }
    // A stored value is the new text to compare with.
    void Took() { FEntered = FSpin->Text(); }

private:
    TBorlexSpinEdit* FSpin;
    QString FEntered;
};

} // namespace

TBorlexLabel* Label(QWidget* parent, QLayout* layout, const QString& name, const QString& caption)
{
    auto* label = Made<TBorlexLabel>(parent, layout, name);
    label->SetCaption(caption);
    return label;
}

TBorlexButton* Button(QWidget* parent, QLayout* layout, const QString& name, const QString& caption,
                      CPR_GlyphsImages1 glyph, std::function<void()> onClick)
{
    auto* button = Made<TBorlexButton>(parent, layout, name);
    button->setText(caption);
    button->setToolTip(caption);
    // Without an image list the button keeps just its caption.
    if (const TBorlexImageList* images = GlyphImages())
        button->setIcon(images->Icon(int(glyph)));
    // The button is also the context object, so the connection ends with it. The callback is moved
    // into the handler, which outlives this call.
    QObject::connect(button, &QPushButton::clicked, button,
                     [onClick = std::move(onClick)] { ApplicationRunGuarded([&] { onClick(); }); });
    return button;
}

TBorlexCheckBox* Check(QWidget* parent, QLayout* layout, const QString& name, const QString& caption,
                       std::function<void(bool checked)> onClick)
{
    auto* check = Made<TBorlexCheckBox>(parent, layout, name);
    check->setText(caption);
    QObject::connect(check, &QCheckBox::clicked, check, [onClick = std::move(onClick)](bool checked) {
        ApplicationRunGuarded([&] { onClick(checked); });
    });
    return check;
}

TBorlexRadioButton* Radio(QWidget* parent, QLayout* layout, const QString& name, const QString& caption,
                          std::function<void()> onClick)
{
    auto* radio = Made<TBorlexRadioButton>(parent, layout, name);
    radio->setText(caption);
    QObject::connect(radio, &QRadioButton::clicked, radio, [onClick = std::move(onClick)](bool checked) {
        // Clicking a radio button that is already on sends clicked with true again, so onClick can
        // run without a change. A callback for which that matters has to compare, as the one in
        // SceneSide does.
        if (checked)
            ApplicationRunGuarded([&] { onClick(); });
    });
    return radio;
}

TBorlexGroupBox* Group(QWidget* parent, QLayout* layout, const QString& name, const QString& caption)
{
    auto* group = Made<TBorlexGroupBox>(parent, layout, name);
    group->setTitle(caption);
    return group;
}

// Builds a number edit that passes its value to onLeft only when editing ends with a changed,
// valid number inside the limits. Other input leaves the stored value alone.
TBorlexSpinEdit* Spin(QWidget* parent, QLayout* layout, const QString& name, double minimum, double maximum,
                      uint8_t decimals, std::function<void(double value)> onLeft)
{
    auto* spin = Made<TBorlexSpinEdit>(parent, layout, name);
    spin->SetSpinValueType(decimals == 0 ? vtInteger : vtFloat);
    spin->SetFloatDecimals(decimals);
    // An exponent typed into the field stays in it, so that leaving refuses "2e8" instead of
    // storing the 28 that would be left without the letter.
    spin->SetEditGeneral(decimals == 0);
    spin->SetMinValue(minimum);
    spin->SetMaxValue(maximum);
    auto* emptied = new TEmptiedTextGuard(spin);
    const auto left = [spin, emptied, minimum, maximum, onLeft = std::move(onLeft)] {
        // Has to come first: a restored text equals the entered one, so the next test then ends
        // the handler and nothing is stored.
        emptied->RestoreWhenEmpty();
        // Comparing texts protects stored precision. A stored 1.234 shown with two decimals as
        // 1.23 would otherwise be replaced by 1.23 just by passing through the field.
        if (emptied->Unchanged() || spin->IsEmpty() || !spin->HasValidText())
            return;
        const double value = spin->Value();
        // NaN needs the isfinite test, because both comparisons with a limit are false for it.
        // With limits 0 and 100, a value of 250 ends here without a call.
        if (!std::isfinite(value) || value < minimum || value > maximum)
            return;
        // The new text becomes the one to compare with only after success, so Enter followed by
        // leaving the field stores once. After a failure the old text remains, and leaving again
        // tries the value once more.
        if (ApplicationRunGuarded([&] { onLeft(value); }))
            emptied->Took();
    };
    QObject::connect(spin->Editor(), &QLineEdit::editingFinished, spin, left);
    return spin;
}

// Fills one grid row with caption, edit and unit in columns 0 to 2. The label names derive from
// the edit's name: "EdOY" gives "LBEdOY" and "LBUnitEdOY".
TBorlexSpinEdit* UnitRow(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& caption,
                         const QString& unit, double minimum, double maximum, uint8_t decimals,
                         std::function<void(double value)> onLeft)
{
    grid->addWidget(Label(parent, nullptr, u"LB"_s + name, caption), row, 0);
    TBorlexSpinEdit* spin = Spin(parent, nullptr, name, minimum, maximum, decimals, std::move(onLeft));
    grid->addWidget(spin, row, 1);
    grid->addWidget(Label(parent, nullptr, u"LBUnit"_s + name, unit), row, 2);
    return spin;
}

TPositionAndPaper PositionAndPaper(QWidget* panel, QVBoxLayout* layout,
                                   std::function<void(bool horizontal, double centimetres)> onPosition,
                                   std::function<void(bool checked)> onPageLayout)
{
    constexpr uint16_t TextPosition = 1256;
    constexpr uint16_t TextPaper = 1047;
    constexpr uint16_t TextPageLayout = 1368;
    constexpr uint16_t TextMin = 1364;
    // Centimetres on the page.
    constexpr double MaxPosition = 100000;
    TPositionAndPaper made;
    TBorlexGroupBox* position = Group(panel, layout, u"GBPosition"_s, LocalizedString(TextPosition));
    auto* positionGrid = new QGridLayout(position);
    const auto positionRow = [&](const QString& name, const QString& caption, int row, bool horizontal) {
        // The inner handler holds its own copies of onPosition and horizontal, because it runs
        // long after this function has returned. Only the outer helper may capture by reference.
        return UnitRow(position, positionGrid, row, name, caption, u"cm"_s, -MaxPosition, MaxPosition, 2,
                       [onPosition, horizontal](double value) { onPosition(horizontal, value); });
    };
    made.PosX = positionRow(u"ST4REPosX"_s, u"X:"_s, 0, true);
    made.PosY = positionRow(u"ST4REPosY"_s, u"Y:"_s, 1, false);
    TBorlexGroupBox* paper = Group(panel, layout, u"GBPaper"_s, LocalizedString(TextPaper));
    made.PaperGrid = new QGridLayout(paper);
    made.PageLayout = Check(paper, nullptr, u"CBKPage"_s, LocalizedString(TextPageLayout), std::move(onPageLayout));
    made.PaperGrid->addWidget(made.PageLayout, 0, 0, 1, 2);
    // Rows 1 to 8 are not filled here; PaperGrid is returned so that the caller can use them.
    made.PaperGrid->addWidget(Label(paper, nullptr, u"ST4Min"_s, LocalizedString(TextMin)), 9, 0);
    made.PaperText = Label(paper, nullptr, u"ST4LBMinT"_s, QString());
    made.PaperGrid->addWidget(made.PaperText, 9, 1);
    return made;
}

TBorlexEdit* Edit(QWidget* parent, QLayout* layout, const QString& name,
                  std::function<void(const QString& text)> onLeft)
{
    auto* edit = Made<TBorlexEdit>(parent, layout, name);
    // Unlike Spin, this does not compare texts: onLeft can be called with an unchanged text and
    // has to test for that itself.
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, onLeft = std::move(onLeft)] {
        ApplicationRunGuarded([&] { onLeft(edit->text()); });
    });
    return edit;
}

// Blanks at the start and inside stay. "A b  " becomes "A b", and a text of blanks only becomes
// empty.
QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

TSceneHead SceneHead(QWidget* panel, QVBoxLayout* layout, std::function<TWClass_SectionScene*()> scene,
                     std::function<void(uint16_t code)> changed)
{
    constexpr uint16_t TextName = 2051;
    constexpr uint16_t TextVisible = 5938;
    constexpr uint16_t ChangeSceneObjects = 227;
    constexpr uint16_t ChangeMarked = 293;
    TSceneHead made;
    Label(panel, layout, u"LBName"_s, LocalizedString(TextName));
    made.Name = Edit(panel, layout, u"EDName"_s, [scene, changed](const QString& text) {
        TWClass_SectionScene* shown = scene();
        const QString name = WithoutTrailingBlanks(text);
        // Compared after the blanks are cut, so typing "Name " over "Name" changes and reports
        // nothing.
        if (!shown || name == shown->SceneName())
            return;
        // Stored before changed is called, so whoever reacts to the code reads the new name.
        shown->SetSceneName(name);
        changed(ChangeMarked);
    });
    made.Visible = Check(panel, layout, u"CBVisible"_s, LocalizedString(TextVisible), [scene, changed](bool checked) {
        if (TWClass_SectionScene* shown = scene()) {
            shown->SetVisible(checked);
            changed(ChangeSceneObjects);
        }
    });
    return made;
}

TSceneSide SceneSide(QWidget* panel, QVBoxLayout* layout, std::function<TWClass_SectionScene*()> scene,
                     std::function<void(uint16_t code)> changed)
{
    constexpr uint16_t TextTop = 1020;
    constexpr uint16_t TextBottom = 1021;
    constexpr uint16_t TextRelativePosition = 1358;
    constexpr uint16_t ChangeDimension = 228;
    TSceneSide made;
    TBorlexGroupBox* position = Group(panel, layout, u"GBPosition"_s, LocalizedString(TextRelativePosition));
    auto* grid = new QGridLayout(position);
    // Shared by both radio buttons, each of which keeps a copy. The comparison stops a click on
    // the side already chosen from reporting a new dimension.
    const auto side = [scene, changed](TSectionSceneYPosition where) {
        TWClass_SectionScene* shown = scene();
        if (!shown || shown->SectionSceneYPosition() == where)
            return;
        shown->SetSectionSceneYPosition(where);
        changed(ChangeDimension);
    };
    // Both radio buttons have the group box as parent, which makes Qt switch one off when the
    // other is chosen.
    made.Top = Radio(position, nullptr, u"RBTop"_s, LocalizedString(TextTop),
                     [side] { side(TSectionSceneYPosition::ssyp_top); });
    made.Bottom = Radio(position, nullptr, u"RBBottom"_s, LocalizedString(TextBottom),
                        [side] { side(TSectionSceneYPosition::ssyp_bottom); });
    grid->addWidget(made.Top, 0, 0);
    grid->addWidget(made.Bottom, 0, 1);
    auto* offsetGrid = new QGridLayout();
    // A grid of its own keeps the widths of the offset row apart from those of the radio buttons
    // above.
    grid->addLayout(offsetGrid, 1, 0, 1, 3);
    made.OffsetY = UnitRow(position, offsetGrid, 0, u"EdOY"_s, u"Y:"_s, u"mm"_s, -MaxSceneMillimetres,
                           MaxSceneMillimetres, 1, [scene, changed](double value) {
                               TWClass_SectionScene* shown = scene();
                               int16_t stored = 0;
                               // The offset is held in tenths of a millimetre: 12.5 typed becomes
                               // 125, and nothing is reported when 125 is already stored.
                               if (!shown || !Tenths(value, shown->OffsetY(), stored))
                                   return;
                               shown->SetOffsetY(stored);
                               changed(ChangeDimension);
                           });
    return made;
}

void ShowSceneSide(const TSceneSide& side, const TWClass_SectionScene& scene)
{
    const bool top = scene.SectionSceneYPosition() == TSectionSceneYPosition::ssyp_top;
    // Of the two calls, the one with true does the switching, since Qt does not let the active
    // button of an exclusive group be switched off directly.
    side.Top->setChecked(top);
    side.Bottom->setChecked(!top);
    side.OffsetY->SetValue(Millimetres(scene.OffsetY()));
}

// Converts to the stored unit and tells whether that differs from now. The caller must keep the
// input within what int16_t holds in tenths, about 3276.7 either way. With the default rounding
// mode 0.25 gives 2 and 0.75 gives 8. The output is written even when the result is false.
bool Tenths(double millimetres, int16_t now, int16_t& stored)
{
    // Rounded to the nearest tenth, halves to the even one.
    stored = static_cast<int16_t>(std::nearbyint(millimetres * 10));
    return stored != now;
}

double Millimetres(int32_t tenths)
{
    // Dividing by 10.0 keeps the fraction: 125 gives 12.5, where a whole-number division would
    // give 12.
    return tenths / 10.0;
}

TDataSourceChoice DataSourceChoice(QWidget* parent, QLayout* layout, const QString& fixedCaption,
                                   std::function<void(bool readFromData)> onRead,
                                   std::function<void(const QString& field)> onField)
{
    constexpr uint16_t TextVariable = 1457;
    TDataSourceChoice made;
    // The handler below and the returned struct share this one list. ShowDataSource replaces its
    // content, not the pointer, so the handler reads the lines now on show.
    made.Lines = std::make_shared<QStringList>();
    made.Fixed = Radio(parent, layout, u"RBNoRead"_s, fixedCaption, [onRead] { onRead(false); });
    made.Variable = Radio(parent, layout, u"RBRead"_s, LocalizedString(TextVariable), [onRead] { onRead(true); });
    made.Fields = Made<TBorlexComboBox>(parent, layout, u"CBVars"_s);
    made.Fields->setToolTip(LocalizedString(TextVariable));
    QObject::connect(made.Fields, &QComboBox::activated, made.Fields,
                     [lines = made.Lines, onField = std::move(onField)](int index) {
                         // The index is checked against the shared list, because the field name is
                         // looked up there and not in the combo box text.
                         if (index >= 0 && index < lines->size())
                             ApplicationRunGuarded([&] { onField(SectionGenDataFields::FieldOfLine(lines->at(index))); });
                     });
    return made;
}

void ShowDataSource(const TDataSourceChoice& choice, const QStringList& lines, bool readFromData,
                    const QString& field, bool enabled)
{
    *choice.Lines = lines;
    // The old entries have to go first, as addItems appends. The combo box and the shared list
    // must hold the same lines in the same order, or a choice would name another field.
    choice.Fields->clear();
    choice.Fields->addItems(lines);
    choice.Fields->setCurrentIndex(int(SectionGenDataFields::LineOfField(lines, field)));
    choice.Fixed->setChecked(!readFromData);
    choice.Variable->setChecked(readFromData);
    choice.Fixed->setEnabled(enabled);
    choice.Variable->setEnabled(enabled);
    // The field list can be used only while the value is read from the data; the two radio buttons
    // depend on enabled alone.
    choice.Fields->setEnabled(enabled && readFromData);
}

} // namespace SectionPageControls
