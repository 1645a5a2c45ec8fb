/*
 * Lets the user choose the layer column's translation type and width, and keeps the two in step.
 * The constructor builds the controls from a table and fills the type list once. The type row is
 * filled and stored here, because its value is the number inside the entry's square brackets; the
 * other rows go to the base page. On set-up, and after a list or radio row is stored, the
 * automatic width and the text naming the type in force are worked out again. Both read the page's
 * object, so without one they change no width and show no type.
 */
#include "logs/ui/TWFRM_LogLayers.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_LogLayers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRMLogLayersDetail {

constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangePictures = 203;
constexpr uint16_t ChangeColumnWidth = 210;
constexpr uint16_t TextCurrent = 3134;
// The stored width counts tenths of the millimetres shown: 75 appears as 7.5. The EdWidth row and
// RecalculateWidth must use the same factor.
constexpr int WidthScale = 10;

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Check,
     .Name = u"CBDrawLayers",
     .Caption = 3132,
     .Ident = TWClass_LogLayers::PropDrawLayers,
     .Code = ChangeRedraw,
     .RefreshTree = true,
     .HelpValue = 1},
    {.Kind = lpk_List,
     .Name = u"CBL_TRC",
     .Caption = 1127,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBNorm",
     .Ident = TWClass_LogLayers::PropLogTRC,
     .Code = ChangePictures,
     .HelpValue = 0},
    {.Kind = lpk_Label, .Name = u"LBSelNorm"},
    {.Kind = lpk_Label, .Name = u"LBWidth", .Caption = 3135, .CaptionEnd = lpc_Colon},
    // The width choice reports through the recalculated width.
    {.Kind = lpk_Radio,
     .Name = u"RBAutoWidth",
     .Caption = 1954,
     .Ident = TWClass_LogLayers::PropLogWidthAuto,
     .Value = 1,
     .HelpValue = 1},
    {.Kind = lpk_Radio,
     .Name = u"RBUserWidth",
     .Caption = 3136,
     .Ident = TWClass_LogLayers::PropLogWidthAuto,
     .Value = 0},
    {.Kind = lpk_Spin,
     .Name = u"EdWidth",
     .Ident = TWClass_LogLayers::PropLogWidth,
     .Code = ChangeColumnWidth,
     .Min = 0,
     .Max = 200,
     .Scale = WidthScale,
     .Decimals = 1,
     .HelpValue = 10},
    {.Kind = lpk_Label, .Name = u"LBmm"},
};

// The number in the entry's last square brackets; 0 for the automatic entry.
uint8_t TypeOfEntry(const QString& entry)
{
    // The automatic entry is written in round brackets, so it ends here with 0. An entry ending in
    // "[12]" gives 12; "[300]" or a text that is no number gives 0 below, since the type is kept
    // in 8 bits.
    if (!entry.contains(u'['))
        return 0;
    bool ok = false;
    const int number = Ext_LastBracketContent(entry, u'[', u']').trimmed().toInt(&ok);
    return ok && number > 0 && number <= 255 ? uint8_t(number) : 0;
}

} // namespace TWFRMLogLayersDetail

TWFRM_LogLayers::TWFRM_LogLayers(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMLogLayersDetail::Controls, 320)
{
    using namespace TWFRMLogLayersDetail;
    BuildControls();
    QWidget* edit = ControlNamed(u"EdWidth"_s);
    auto* unit = ControlAs<TBorlexLabel>(u"LBmm"_s);
    unit->setText(u"mm"_s);
    unit->setGeometry(edit->x() + edit->width() + 6, edit->y() + 2, 40, unit->height());
    // The width edit stands beside the user width choice.
    QWidget* user = ControlNamed(u"RBUserWidth"_s);
    user->resize(120, user->height());
    // The radio button is cut to 120 wide so that the edit, 130 to its right, does not lie under
    // it. The unit is placed from the edit's position and therefore has to move after it.
    edit->move(user->x() + 130, user->y() - 1);
    unit->move(edit->x() + edit->width() + 6, edit->y() + 2);
    SetDesignSize(DesignWidth(), NextTop(FindFramePanel()) + 4);
    FillTypes();
}

// Null when the page has no object or one of another class; the callers test for it.
TWClass_LogLayers* TWFRM_LogLayers::Layers() const
{
    using namespace TWFRMLogLayersDetail;
    return dynamic_cast<TWClass_LogLayers*>(GetPropertyClassObject());
}

void TWFRM_LogLayers::FillTypes()
{
    using namespace TWFRMLogLayersDetail;
    TBorlexStringList names;
    TranslationTypes().GetTypeNames(names);
    QStringList entries;
    for (int i = 0; i < names.Count(); ++i)
        entries.append(names[i]);
    // Only the type names are sorted. The automatic entry is added ahead of them and keeps index
    // 0, which FillControl, StoreControl and RefreshSelectedType rely on.
    std::sort(entries.begin(), entries.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    auto* list = ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
    list->addItem(u'(' + LocalizedString(1038) + u')');
    list->addItems(entries);
}

void TWFRM_LogLayers::FillControl(const TLayerPageControl& row, QWidget* control)
{
    using namespace TWFRMLogLayersDetail;
    if (row.Ident != TWClass_LogLayers::PropLogTRC) {
        TWFRM_LayerColumnPage::FillControl(row, control);
        return;
    }
    auto* list = static_cast<TBorlexComboBox*>(control);
    const uint8_t type = Layers() ? Layers()->LogTRC() : 0;
    int selected = 0;
    // The search starts behind the automatic entry. A stored type that the list does not hold
    // leaves index 0 selected; the stored value itself is not touched.
    for (int i = 1; i < list->count() && type != 0; ++i)
        if (TypeOfEntry(list->itemText(i)) == type)
            selected = i;
    list->setCurrentIndex(selected);
}

bool TWFRM_LogLayers::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    using namespace TWFRMLogLayersDetail;
    if (row.Ident != TWClass_LogLayers::PropLogTRC)
        return TWFRM_LayerColumnPage::StoreControl(row, control);
    auto* list = static_cast<TBorlexComboBox*>(control);
    TWClass_LogLayers* layers = Layers();
    const uint8_t type = TypeOfEntry(list->currentText());
    // Choosing the type already stored counts as no change, so its libraries are not loaded again.
    if (!layers || type == layers->LogTRC())
        return false;
    if (type != 0) {
        try {
            // Loading comes before SetLogTRC, so a type whose libraries fail to load is never
            // stored. Type 0 has nothing of its own to load.
            TranslationTypes().LoadSignSymbTables(type);
        } catch (const EBorlexError& error) {
            // The column keeps its translation type; the list shows the automatic entry.
            {
                const TSetupGuard guard(this);
                list->setCurrentIndex(0);
            }
            ApplicationShowException(error);
            return false;
        }
    }
    layers->SetLogTRC(type);
    return true;
}

void TWFRM_LogLayers::AfterStore(const TLayerPageControl& row)
{
    using namespace TWFRMLogLayersDetail;
    // The type and the choice between automatic and user width both decide what RecalculateWidth
    // does. A width typed into the spin edit is left out, as nothing else depends on it.
    if (row.Kind == lpk_List || row.Kind == lpk_Radio) {
        RecalculateWidth();
        RefreshSelectedType();
    }
}

void TWFRM_LogLayers::SetupPage()
{
    using namespace TWFRMLogLayersDetail;
    RecalculateWidth();
    RefreshSelectedType();
}

void TWFRM_LogLayers::SetupHelpPage()
{
    using namespace TWFRMLogLayersDetail;
    ControlNamed(u"LBSelNorm"_s)->hide();
    ControlNamed(u"EdWidth"_s)->setEnabled(false);
}

void TWFRM_LogLayers::RecalculateWidth()
{
    using namespace TWFRMLogLayersDetail;
    TWClass_LogLayers* layers = Layers();
    auto* edit = ControlAs<TBorlexSpinEdit>(u"EdWidth"_s);
    if (!layers)
        return;
    // Changing to the user width keeps the stored number, so the user starts from the last
    // automatic width.
    if (!layers->LogWidthAuto()) {
        edit->setEnabled(true);
        return;
    }
    edit->setEnabled(false);
    // Without a type of its own the column takes the width of the object's translation type.
    const uint16_t type = layers->LogTRC() != 0 ? layers->LogTRC() : ObjectTranslationType();
    const int32_t width = TranslationTypes().GetBoreholeLogWide(type);
    {
        // The guard must end with this block: the InSetup() test below has to see whether the page
        // itself is being filled, not this call of SetValue.
        const TSetupGuard guard(this);
        edit->SetValue(double(width) / WidthScale);
    }
    // Filling the page shows the width; only a change the user made stores it.
    if (InSetup() || width == layers->LogWidth())
        return;
    layers->SetLogWidth(int16_t(width));
    PropertyChange(ChangeColumnWidth);
}

void TWFRM_LogLayers::RefreshSelectedType()
{
    using namespace TWFRMLogLayersDetail;
    TWClass_LogLayers* layers = Layers();
    auto* label = ControlAs<TBorlexLabel>(u"LBSelNorm"_s);
    QString text;
    // The text is needed only while the column follows the object's type; with a type of its own,
    // or with no object loaded, the label is emptied.
    if (layers && layers->LogTRC() == 0 && LoadedObject()) {
        const uint16_t type = ObjectTranslationType();
        const auto* list = ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
        for (int i = 1; i < list->count(); ++i)
            if (TypeOfEntry(list->itemText(i)) == type)
                text = LocalizedString(TextCurrent) + u":  "_s + list->itemText(i);
    }
    label->setText(text);
    label->setVisible(!HelpMode());
}
