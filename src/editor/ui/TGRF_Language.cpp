#include "editor/ui/TGRF_Language.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LanguageRegistryHook.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategories.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategory.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TGRF_LanguageDetail {

TBorlexLabel* NewLabel(QWidget* parent, const QString& text)
{
    auto* label = new TBorlexLabel(parent);
    label->setText(text);
    return label;
}

} // namespace TGRF_LanguageDetail

TGRF_Language::TGRF_Language(bool showTranslation, TWClass_ObjectType* objectType, QWidget* parent)
    : TBorlexDlgForm(parent), FObjectType(objectType)
{
    using namespace TGRF_LanguageDetail;
    setObjectName(u"GRF_Language"_s);
    setWindowFlag(Qt::FramelessWindowHint, true);
    auto* layout = new QVBoxLayout(this);
    TLLanguages = new QTreeWidget(this);
    TLLanguages->setObjectName(u"TLLanguages"_s);
    TLLanguages->setColumnCount(1);
    TLLanguages->setHeaderLabels({LocalizedString(1988)});
    TLLanguages->setRootIsDecorated(false);
    TLLanguages->header()->setSectionResizeMode(QHeaderView::Stretch);
    const TResourceLanguage current = UserDataInputLanguage();
    for (int language = 0; language <= TResourceLanguageLast; ++language) {
        auto* item = new QTreeWidgetItem(
            TLLanguages, {LocalizedString(TWClass_StringResources::GetLanguageNameResourceID(language))});
        if (TBorlexImageList* images = PropImages())
            item->setIcon(0, images->Icon(TWClass_StringResources::GetLanguageImageIndex(language)));
        if (language == current)
            TLLanguages->setCurrentItem(item);
    }
    connect(TLLanguages, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    layout->addWidget(TLLanguages, 1);

    LBHint = new TBorlexLabel(this);
    LBHint->setWordWrap(true);
    LBHint->setText(LocalizedStringFmt(1989, {TWVariant(LocalizedString(1038))}) + u"\n\n"_s +
                    LocalizedString(1991));
    layout->addWidget(LBHint);

    PNTranslation = new TBorlexPanel(this);
    auto* translation = new QHBoxLayout(PNTranslation);
    translation->addWidget(
        NewLabel(PNTranslation, LocalizedString(4319) + u" - "_s + LocalizedString(1203) + u':'));
    CBTranslation = new QComboBox(PNTranslation);
    CBTranslation->setObjectName(u"CBTranslation"_s);
    TBorlexStringList types;
    TranslationTypes().GetTypeNamesAuto(types);
    for (int i = 0; i < types.Count(); ++i) {
        const auto* type = static_cast<const TWClass_TranslationType*>(types.Objects(i));
        const uint32_t id = type ? type->GetTranslationID() : 0;
        CBTranslation->addItem(types[i], id);
        if (id == UserDataPreviewTranslation())
            CBTranslation->setCurrentIndex(i);
    }
    translation->addWidget(CBTranslation, 1);
    layout->addWidget(PNTranslation);
    PNTranslation->setVisible(showTranslation);

    PNCategory = new TBorlexPanel(this);
    auto* category = new QHBoxLayout(PNCategory);
    category->addWidget(NewLabel(PNCategory, LocalizedStringColon(2995)));
    CBCategory = new QComboBox(PNCategory);
    CBCategory->setObjectName(u"CBCategory"_s);
    category->addWidget(CBCategory, 1);
    layout->addWidget(PNCategory);
    const TWClass_ObjectTypeInputCategories* categories =
        objectType ? objectType->InputCategories() : nullptr;
    const bool withCategories = categories && categories->Count() > 0;
    PNCategory->setVisible(withCategories);
    if (withCategories) {
        TBorlexStringList names;
        categories->GetCategoriesNamesDefault(names);
        for (int i = 0; i < names.Count(); ++i) {
            const auto* item = static_cast<const TWClass_ObjectTypeInputCategory*>(names.Objects(i));
            const QString code = item ? item->CategoryCode() : QString();
            CBCategory->addItem(names[i], code);
            if (code == objectType->CurrentInputCategory())
                CBCategory->setCurrentIndex(i);
        }
        CBCategory->setEnabled(!objectType->SystemInputCategory());
    }

    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
    resize(320, showTranslation ? 420 : 380);
}

int32_t TGRF_Language::ChosenLanguage() const
{
    const QTreeWidgetItem* item = TLLanguages->currentItem();
    if (!item)
        return UserDataInputLanguage();
    // The text of the focused entry names the language.
    for (int language = 0; language <= TResourceLanguageLast; ++language) {
        if (item->text(0) == LocalizedString(TWClass_StringResources::GetLanguageNameResourceID(language)))
            return language;
    }
    return UserDataInputLanguage();
}

uint32_t TGRF_Language::ChosenTranslation() const
{
    return CBTranslation->currentData().toUInt();
}

QString TGRF_Language::ChosenCategory() const
{
    return CBCategory->currentData().toString();
}

bool ExecuteLanguageDialog(const QPoint& screenPoint, bool showTranslation,
                           const QString& objectTypeDescriptor, QWidget* parent)
{
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    TWClass_ObjectType* objectType = definitions && !objectTypeDescriptor.isEmpty()
                                         ? definitions->FindObjectType(objectTypeDescriptor)
                                         : nullptr;
    TGRF_Language dialog(showTranslation, objectType, parent);
    dialog.MoveToPosition(screenPoint, ewpt_TopLeft);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const int32_t language = dialog.ChosenLanguage();
    const uint32_t translation = showTranslation ? dialog.ChosenTranslation() : UserDataPreviewTranslation();
    const bool categoryShown = !dialog.PNCategory->isHidden();
    const QString category = categoryShown ? dialog.ChosenCategory() : QString();
    const bool languageChanged =
        language != UserDataInputLanguage() || translation != UserDataPreviewTranslation();
    const bool categoryChanged =
        categoryShown && objectType && category != objectType->CurrentInputCategory();
    if (!languageChanged && !categoryChanged)
        return false;
    SetUserDataInputLanguage(language);
    SetUserDataPreviewTranslation(translation);
    WriteLanguageRegistryInteger(QString::fromUtf16(UserDataInputLanguageValueName), language);
    WriteLanguageRegistryInteger(QString::fromUtf16(UserDataPreviewValueName),
                                 static_cast<int32_t>(translation));
    if (categoryChanged) {
        objectType->SetCurrentInputCategory(category);
        ExtReg_WriteString(QString(), u"InputCategories"_s, objectType->Descriptor(), category);
    }
    return true;
}
