/*
 * Edits a folder, a shapefile and one of that shapefile's attribute fields. Folder and file can be
 * typed or picked in a dialog, and both ways end in the same apply method, which writes to the
 * attached object only if the text differs. A new shapefile also rebuilds the field list, because
 * the choices come from the file itself. Loading and help mode run under a setup guard, so filling
 * the controls is not taken for user input.
 */
#include "gis/ui/frames/TWFRM_VEZO_BehaviorPleSubMap.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/query/TW_VEZO_BehaviorPleSubMap.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace TWFRMVEZOBehaviorPleSubMapDetail {

constexpr uint16_t TextFolderLabel = 5785;
constexpr uint16_t TextShapeLabel = 3827;
constexpr uint16_t TextFieldLabel = 5023;
constexpr uint16_t TextFolderCaption = 1658;
constexpr uint16_t TextShapeFilter = 5756;

// Returns null during setup, so a handler or apply method that runs while the controls are being
// filled does nothing.
TWClass_VEZO_BehaviorPleSubMap* Edited(const TW3PropertyFrame& frame)
{
    return frame.InSetup() ? nullptr
                           : dynamic_cast<TWClass_VEZO_BehaviorPleSubMap*>(frame.GetPropertyClassObject());
}

} // namespace TWFRMVEZOBehaviorPleSubMapDetail

TWFRM_VEZO_BehaviorPleSubMap::TWFRM_VEZO_BehaviorPleSubMap(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVEZOBehaviorPleSubMapDetail;
    namespace C = SectionPageControls;
    SetDesignSize(300, 150);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);

    C::Label(panel, layout, u"LB_Folder"_s, LocalizedStringColon(TextFolderLabel));
    FFolder = new TBorlexButtonEdit(panel);
    FFolder->setObjectName(u"BtnEdit_Folder"_s);
    FFolder->SetButtonGlyph(btglyph_3Dots);
    FFolder->setToolTip(LocalizedString(TextFolderLabel));
    FFolder->SetButtonHint(LocalizedString(TextFolderCaption));
    layout->addWidget(FFolder);
    FFolder->OnButtonClick = [this](QObject*) {
        ApplicationRunGuarded([this] {
            // The dialog starts from the text now in the edit, and cancelling it leaves both edit
            // and object as they were.
            QString folder = FFolder->text();
            if (!SelectFolderDialogSimple(LocalizedStringColon(TextFolderCaption), folder))
                return;
            FFolder->setText(folder);
            // Needed because setText does not emit editingFinished, so a picked folder would
            // otherwise show in the edit without being stored.
            ApplyFolder();
        });
    };
    // editingFinished comes on Enter or loss of focus rather than per keystroke, so half-typed
    // paths are not stored. It can also come with the text unchanged, which ApplyFolder filters
    // out.
    connect(FFolder, &QLineEdit::editingFinished, this, [this] { ApplicationRunGuarded([this] { ApplyFolder(); }); });

    C::Label(panel, layout, u"LB_Shape"_s, LocalizedStringColon(TextShapeLabel));
    FShape = new TBorlexButtonEdit(panel);
    FShape->setObjectName(u"BtnEdit_Shape"_s);
    FShape->SetButtonGlyph(btglyph_3Dots);
    FShape->setToolTip(LocalizedString(TextShapeLabel));
    layout->addWidget(FShape);
    FShape->OnButtonClick = [this](QObject*) {
        ApplicationRunGuarded([this] {
            QString fileName = FShape->text();
            if (!ExecuteOpenFileDialog(LocalizedString(TextShapeFilter), fileName))
                return;
            FShape->setText(fileName);
            ApplyShape();
        });
    };
    connect(FShape, &QLineEdit::editingFinished, this, [this] { ApplicationRunGuarded([this] { ApplyShape(); }); });

    C::Label(panel, layout, u"LB_Field"_s, LocalizedStringColon(TextFieldLabel));
    FField = new TBorlexCBDropDownList(panel);
    FField->setObjectName(u"CB_Field"_s);
    FField->setToolTip(LocalizedString(TextFieldLabel));
    layout->addWidget(FField);
    // activated is emitted for a user's choice only; the setCurrentIndex call in FillFields does
    // not trigger it.
    connect(FField, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([&] {
            if (TWClass_VEZO_BehaviorPleSubMap* subMap = Edited(*this); subMap && index >= 0)
                subMap->SetMappingField(FField->itemText(index));
        });
    });
    layout->addStretch(1);
    SetControlIdent(FFolder, TWClass_VEZO_BehaviorPleSubMap::PropSourceFolder);
    SetControlIdent(FShape, TWClass_VEZO_BehaviorPleSubMap::PropMappingShape);
    SetControlIdent(FField, TWClass_VEZO_BehaviorPleSubMap::PropMappingField);
}

QStringList TWFRM_VEZO_BehaviorPleSubMap::ShapeFieldNames(const QString& fileName)
{
    QStringList names;
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return names;
    // Opening the file may throw, and this runs while the page is loading, so a bad file must not
    // stop the other controls from being filled.
    try {
        const std::unique_ptr<TW_GisLayer> layer = TW_GisFiles::Open(fileName);
        // A layer that is not a vector layer leaves the list empty, as does a missing file.
        if (const auto* vector = dynamic_cast<const TW_GisLayerVector*>(layer.get())) {
            for (qsizetype i = 0; i < vector->FieldCount(); ++i) {
                // Fields marked as deleted are left out, so a position in the returned list need
                // not match the field index in the layer. Callers go by name.
                if (!vector->Field(i).Deleted)
                    names.append(vector->Field(i).Name);
            }
        }
    } catch (const std::exception&) {
        // A file that does not open offers no fields; the settings check names the file.
        names.clear();
    }
    return names;
}

void TWFRM_VEZO_BehaviorPleSubMap::ApplyFolder()
{
    TWClass_VEZO_BehaviorPleSubMap* subMap = TWFRMVEZOBehaviorPleSubMapDetail::Edited(*this);
    if (!subMap || subMap->SourceFolder() == FFolder->text())
        return;
    subMap->SetSourceFolder(FFolder->text());
}

// Stores the shapefile path and then reloads the field choices. An unchanged path returns early,
// which spares opening the file again each time the edit loses focus.
void TWFRM_VEZO_BehaviorPleSubMap::ApplyShape()
{
    TWClass_VEZO_BehaviorPleSubMap* subMap = TWFRMVEZOBehaviorPleSubMapDetail::Edited(*this);
    if (!subMap || subMap->MappingShape() == FShape->text())
        return;
    subMap->SetMappingShape(FShape->text());
    // The guard must come after the call to Edited, which would return null under it.
    const TSetupGuard guard(this);
    FillFields(subMap->MappingShape(), subMap->MappingField());
}

void TWFRM_VEZO_BehaviorPleSubMap::FillFields(const QString& fileName, const QString& field)
{
    FField->clear();
    FField->addItems(ShapeFieldNames(fileName));
    // findText gives -1 for a field the file does not have, and the list then shows no entry. The
    // field name stored in the object is not altered by this.
    FField->setCurrentIndex(FField->findText(field));
    // Depends on the file's existence, not on the fields found: an empty path or a folder disables
    // the list.
    FField->setEnabled(QFileInfo(fileName).isFile());
}

void TWFRM_VEZO_BehaviorPleSubMap::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* subMap = dynamic_cast<TWClass_VEZO_BehaviorPleSubMap*>(FPropBorlex);
    if (!subMap)
        return;
    FFolder->setText(subMap->SourceFolder());
    FShape->setText(subMap->MappingShape());
    // Uses the object's values, so the list is built even though the handlers are inactive here.
    FillFields(subMap->MappingShape(), subMap->MappingField());
}

void TWFRM_VEZO_BehaviorPleSubMap::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the sample paths below from being stored. The field list is not rebuilt for them.
    const TSetupGuard guard(this);
    FFolder->setText(u"N:\\referenced images"_s);
    FShape->setText(u"N:\\referenced images\\InfoShape.shp"_s);
}
