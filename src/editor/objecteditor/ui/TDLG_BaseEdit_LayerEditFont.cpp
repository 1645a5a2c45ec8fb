/*
 * Lets the user pick name, size and boldness of a font and keeps the choice in one shared settings
 * object. The constructor presets the controls from LayerEditorFontSettings(). Nothing is written
 * back until ExecuteLayerEditFontDialog sees the dialog accepted and calls StoreSettings(), so
 * Cancel leaves the settings as they were.
 */
#include "editor/objecteditor/ui/TDLG_BaseEdit_LayerEditFont.h"

#include "editor/objecteditor/TLayerTextEditorController.h"
#include "foundation/resources/LocalizedString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TDLG_BaseEdit_LayerEditFont::TDLG_BaseEdit_LayerEditFont(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(LocalizedString(1022));
    FontNames = new QComboBox(this);
    FontNames->addItems({QStringLiteral("Courier New"), QStringLiteral("FixedSys")});
    FontSizes = new QComboBox(this);
    for (int size = 8; size <= 12; ++size)
        FontSizes->addItem(QString::number(size));
    Bold = new QCheckBox(LocalizedString(3046), this);
    const TLayerEditorFontSettings& settings = LayerEditorFontSettings();
    // findText gives -1 for a value that is not in the list, and max turns that into the first
    // entry. A stored size of 14 is shown as 8, and OK then stores 8.
    FontNames->setCurrentIndex(std::max(0, FontNames->findText(settings.Name)));
    FontSizes->setCurrentIndex(std::max(0, FontSizes->findText(QString::number(settings.Size))));
    Bold->setChecked(settings.Bold);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(LocalizedString(1651));
    buttons->button(QDialogButtonBox::Cancel)->setText(LocalizedString(1652));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FontNames, &QComboBox::currentIndexChanged, this, [this] { UpdateSizeList(); });
    auto* form = new QFormLayout;
    form->addRow(FontNames);
    form->addRow(FontSizes);
    form->addRow(Bold);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The change signal was connected after the name was preset, so the size box needs this first
    // call to match the name.
    UpdateSizeList();
}

void TDLG_BaseEdit_LayerEditFont::UpdateSizeList()
{
    // Disabling keeps the selected size, so StoreSettings() still writes a valid number for
    // "FixedSys".
    FontSizes->setEnabled(FontNames->currentText() != QStringLiteral("FixedSys"));
}

void TDLG_BaseEdit_LayerEditFont::StoreSettings() const
{
    TLayerEditorFontSettings& settings = LayerEditorFontSettings();
    settings.Name = FontNames->currentText();
    settings.Size = FontSizes->currentText().toInt();
    settings.Bold = Bold->isChecked();
}

bool ExecuteLayerEditFontDialog(const QPoint& screenPoint, QWidget* owner)
{
    TDLG_BaseEdit_LayerEditFont dialog(owner);
    dialog.move(screenPoint);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreSettings();
    return true;
}
