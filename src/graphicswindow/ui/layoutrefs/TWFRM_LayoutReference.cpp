#include "graphicswindow/ui/layoutrefs/TWFRM_LayoutReference.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexLabel.h"

#include <QFileInfo>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMLayoutReferenceDetail {

constexpr uint16_t TextLayout = 3032;
constexpr uint16_t TextFilter = 1407;

} // namespace TWFRMLayoutReferenceDetail

TWFRM_LayoutReference::TWFRM_LayoutReference(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMLayoutReferenceDetail;
    SetDesignSize(420, 40);
    QWidget* panel = FindFramePanel();
    FLBLayout = new TBorlexLabel(panel);
    FLBLayout->setObjectName(u"LBLayout"_s);
    FLBLayout->move(8, 12);
    FLBLayout->SetCaption(LocalizedStringColon(TextLayout));
    FEdLayout = new TBorlexButtonEdit(panel);
    FEdLayout->setObjectName(u"EdLayout"_s);
    FEdLayout->SetButtonGlyph(btglyph_3Dots);
    FEdLayout->setGeometry(std::max(80, FLBLayout->RightEnd() + 8), 8, 320, 22);
    FLBLayout->setBuddy(FEdLayout);
    FEdLayout->OnButtonClick = [this](QObject*) { ChooseFile(); };
    connect(FEdLayout, &QLineEdit::editingFinished, this, [this] { FileChanged(); });
    connect(FEdLayout, &QLineEdit::returnPressed, this, [this] { FileChanged(); });
}

TWFRM_LayoutReference::~TWFRM_LayoutReference()
{
    // The field loses its focus while the page goes: that is no change of the file.
    FEdLayout->disconnect(this);
}

TWClass_LayoutReference* TWFRM_LayoutReference::Reference() const
{
    return dynamic_cast<TWClass_LayoutReference*>(GetPropertyClassObject());
}

void TWFRM_LayoutReference::SetupEdits()
{
    const TSetupGuard guard(this);
    const TWClass_LayoutReference* reference = Reference();
    FEdLayout->setText(reference ? reference->RealFileName() : QString());
}

void TWFRM_LayoutReference::ChooseFile()
{
    QString fileName = FEdLayout->text();
    if (!ExecuteOpenFileDialog(LocalizedString(TWFRMLayoutReferenceDetail::TextFilter), fileName))
        return;
    FEdLayout->setText(fileName);
    FileChanged();
}

void TWFRM_LayoutReference::FileChanged()
{
    TWClass_LayoutReference* reference = Reference();
    if (InSetup() || !reference)
        return;
    const QString fileName = FEdLayout->text().trimmed();
    if (fileName.compare(reference->RealFileName(), Qt::CaseInsensitive) == 0)
        return;
    reference->SetRealFileName(fileName);
    ApplicationRunGuarded([reference, &fileName] {
        reference->ClearLayoutRuntimeInstance();
        // A missing file leaves the reference without a layout: the collection shows it empty.
        if (QFileInfo::exists(fileName))
            reference->AddLayoutRuntimeInstance();
    });
    RefreshClassNameImage();
    if (TWClass_LayoutReferenceList* list = reference->ReferenceList())
        ApplicationRunGuarded([list] { list->PrepareRuntimeLayouts(); });
}
