/*
 * Lets the user pick what a layer column is fed from: the descriptor of a table entry or, when
 * that descriptor begins with ">DOC", a macro that selects documents. The base page builds the
 * controls from the table below, and this class overrides filling and storing mainly for the table
 * row, whose text has to be turned into a descriptor and back. The dialogs do not write the source
 * themselves: they put their result into an edit, and the change of that edit stores it.
 * StoreControl has to run before AfterStore, because it notes in FWasDocuments which kind of
 * source was set before the change.
 */
#include "logs/ui/TWFRM_LogDataSource.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/ui/dialogs/TDlgVarPictADC.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"

#include <QFocusEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace TWFRMLogDataSourceDetail {

// Carried by each row here that edits a property; the group, the panels and the button have no
// code.
constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextAutomatic = 1038;
constexpr uint16_t TextTables = 1137;
constexpr uint16_t TextDataSource = 3141;
constexpr uint16_t TextDataSourceMacro = 3165;
constexpr uint16_t TextSearchDocument = 3166;
// Handed both to the filling of the table edit and to the picker, so the two agree on the image of
// an entry.
constexpr int32_t DefaultTableImage = 23;

// The EDTable row has to stay first, because ChooseTable reports its change through Controls[0].
// Rows that name a parent stand below the row of that parent. RBData and RBQuery share one ident
// and differ in Value, so they are two choices for one property.
constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Edit,
     .Name = u"EDTable",
     .Caption = TextDataSource,
     .CaptionEnd = lpc_Colon,
     .Label = u"LB1",
     .Ident = TWClass_LogDataSource::PropDataSource,
     .Code = ChangePictures},
    {.Kind = lpk_Group, .Name = u"GBMultiFrame", .Caption = 2998},
    {.Kind = lpk_Spin,
     .Name = u"EDIndex",
     .Caption = 3374,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBIndex",
     .Ident = TWClass_LogDataSource::PropMFrameObjIndex,
     .Code = ChangePictures,
     .Min = 1,
     .Max = 65000,
     .Parent = u"GBMultiFrame"},
    {.Kind = lpk_Panel, .Name = u"PNDefault"},
    {.Kind = lpk_Radio,
     .Name = u"RBData",
     .Caption = 3148,
     .Ident = TWClass_LogDataSource::PropSignSourceType,
     .Value = uint8_t(TSignSourceType::dlogsst_data),
     .Code = ChangePictures,
     .RefreshTree = true,
     .HelpValue = 1,
     .Parent = u"PNDefault",
     .Explanation = 3143,
     .ExplanationName = u"LBData"},
    {.Kind = lpk_Radio,
     .Name = u"RBQuery",
     .Caption = 2789,
     .Ident = TWClass_LogDataSource::PropSignSourceType,
     .Value = uint8_t(TSignSourceType::dlogsst_query),
     .Code = ChangePictures,
     .RefreshTree = true,
     .Parent = u"PNDefault",
     .Explanation = 3144,
     .ExplanationName = u"LBQuery"},
    {.Kind = lpk_Panel, .Name = u"PNDoc"},
    {.Kind = lpk_Edit,
     .Name = u"EDMacro",
     .Caption = TextDataSourceMacro,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBMacro",
     .Ident = TWClass_LogDataSource::PropDocumentSource,
     .Code = ChangePictures,
     .Parent = u"PNDoc"},
    {.Kind = lpk_Button, .Name = u"BTADC", .Caption = 3166, .CaptionEnd = lpc_Ellipsis, .Parent = u"PNDoc"},
};

// The descriptor an entry names in its last square brackets; none without brackets.
QString DescriptorOf(const QString& text)
{
    // "Layers [ABC]" gives "ABC". Text lacking one of the brackets, such as a half-typed "Layers
    // [AB", gives an empty descriptor, and StoreControl then stores the empty one if another was
    // set.
    return text.contains(u'[') && text.contains(u']') ? Ext_LastBracketContent(text, u'[', u']') : QString();
}

// A case-sensitive prefix test: ">DOC" and ">DOC1" both count as documents, ">doc" does not. It
// decides which panel is visible, while the tree refresh in AfterStore asks the source's
// BuildFromDocuments.
bool IsDocuments(const QString& dataSource)
{
    return dataSource.startsWith(u">DOC"_s);
}

} // namespace TWFRMLogDataSourceDetail

// BuildControls has to come first, since everything after it looks controls up by name and uses
// them without a null test.
TWFRM_LogDataSource::TWFRM_LogDataSource(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMLogDataSourceDetail::Controls, 320)
{
    using namespace TWFRMLogDataSourceDetail;
    BuildControls();
    // The legend image stands left of the table edit.
    auto* table = ControlAs<TBorlexButtonEdit>(u"EDTable"_s);
    // The image gets the same parent as the edit, so the edit's coordinates can be used for it
    // directly.
    FLeg1 = new TBorlexImage(table->parentWidget());
    FLeg1->setObjectName(u"Leg1"_s);
    FLeg1->setGeometry(table->x(), table->y() + 2, 16, 16);
    // The edit gives up 20 pixels on its left, 16 for the image and 4 as a gap, and keeps its
    // right edge: x 8 and width 300 become x 28 and width 280.
    table->setGeometry(table->x() + 20, table->y(), table->width() - 20, table->height());
    table->OnButtonClick = [this](QObject*) { ChooseTable(); };
    table->SetButtonHint(LocalizedString(TextTables));
    auto* macro = ControlAs<TBorlexButtonEdit>(u"EDMacro"_s);
    macro->OnButtonClick = [this](QObject*) { EditMacro(); };
    macro->SetButtonHint(LocalizedString(TextDataSourceMacro));
    // A user entering the field gets the macro editor.
    macro->installEventFilter(this);
    auto* chooser = ControlAs<TBorlexButton>(u"BTADC"_s);
    chooser->setToolTip(LocalizedString(TextSearchDocument));
    chooser->setIcon(GlyphButtonIcon(GlyphI_FileOpen));
    // Only one of the two panels is shown: they share their place.
    QWidget* documents = ControlNamed(u"PNDoc"_s);
    QWidget* signs = ControlNamed(u"PNDefault"_s);
    documents->move(documents->x(), signs->y());
    // Measured after the move, so the page is high enough for the taller panel whichever is shown.
    // With both panels at 100 and heights of 60 and 80, the page becomes 186 high.
    SetDesignSize(DesignWidth(),
                  std::max(signs->y() + signs->height(), documents->y() + documents->height()) + 6);
}

// Null when no object is bound or the bound one has another class. The object is looked up at each
// call, so the page holds no pointer that could go stale.
TWClass_LogDataSource* TWFRM_LogDataSource::Source() const
{
    using namespace TWFRMLogDataSourceDetail;
    return dynamic_cast<TWClass_LogDataSource*>(GetPropertyClassObject());
}

void TWFRM_LogDataSource::FillControl(const TLayerPageControl& row, QWidget* control)
{
    using namespace TWFRMLogDataSourceDetail;
    // Only the table row needs its own filling, because its property holds a bare descriptor while
    // the edit shows a whole entry with an image. Without a source it is filled from an empty
    // descriptor.
    if (row.Ident != TWClass_LogDataSource::PropDataSource) {
        TWFRM_LayerColumnPage::FillControl(row, control);
        return;
    }
    const TWClass_LogDataSource* source = Source();
    SetupTableListEntry(source ? source->DataSource() : QString(), DefaultTableImage,
                        static_cast<TBorlexButtonEdit*>(control), FLeg1,
                        TWClass_LogDataSource::PropDataSource, {});
    // Without an entry from the element the descriptor stands in brackets.
    auto* edit = static_cast<TBorlexButtonEdit*>(control);
    // The brackets make the text readable for DescriptorOf: a stored "ABC" is shown as "[ABC]" and
    // read back as "ABC", so leaving the field untouched changes nothing.
    if (edit->text().isEmpty() && source && !source->DataSource().isEmpty())
        edit->setText(u'[' + source->DataSource() + u']');
    edit->setToolTip(edit->text());
}

// For the table row the result is true only after a different descriptor was written. Other rows
// go to the base page, and so does the table row when there is no source.
bool TWFRM_LogDataSource::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    using namespace TWFRMLogDataSourceDetail;
    TWClass_LogDataSource* source = Source();
    if (row.Kind == lpk_Button) {
        // The archive chooser stores the macro through its field.
        SearchDocument();
        return false;
    }
    if (row.Ident != TWClass_LogDataSource::PropDataSource || !source)
        return TWFRM_LayerColumnPage::StoreControl(row, control);
    auto* edit = static_cast<TBorlexButtonEdit*>(control);
    edit->setToolTip(edit->text());
    // Has to be read before SetDataSource, as afterwards the old kind is lost and AfterStore could
    // not tell whether it changed.
    FWasDocuments = source->BuildFromDocuments();
    // Descriptors are compared, not the shown texts: turning "Old [ABC]" into "New [ABC]" stores
    // nothing.
    const QString descriptor = DescriptorOf(edit->text());
    if (descriptor == source->DataSource())
        return false;
    source->SetDataSource(descriptor);
    return true;
}

void TWFRM_LogDataSource::AfterStore(const TLayerPageControl& row)
{
    using namespace TWFRMLogDataSourceDetail;
    // The frame index influences nothing else on the page but the hint that names the chosen
    // object.
    if (row.Ident == TWClass_LogDataSource::PropMFrameObjIndex) {
        RefreshIndexHint();
        return;
    }
    if (row.Ident != TWClass_LogDataSource::PropDataSource)
        return;
    // Run for each stored descriptor, as the prefix that selects the panel may have come or gone
    // even if the tree can stay.
    ShowPanels();
    TWClass_LogDataSource* source = Source();
    if (source->BuildFromDocuments() == FWasDocuments)
        return;
    // Documents and tables show other parameter nodes.
    if (TWClass_Log* parameters = ParentLog()) {
        // Needed only when the kind of source changed; going from one table to another returns
        // above and leaves the tree alone. The source's node is selected after the refresh, so the
        // selection is made among the refreshed nodes.
        parameters->TreeViewUI_RefreshChildNodes(false);
        SelectTVNode(source, false);
    }
}

// The frame index has a meaning only inside a multi-object frame, so without an owning log, or
// with one outside such a frame, the group and its edit are disabled.
void TWFRM_LogDataSource::SetupPage()
{
    using namespace TWFRMLogDataSourceDetail;
    const TWClass_DrawLog* log = OwningLog();
    const bool inMultiFrame = log && log->INFO_IsPartOfMFrame();
    for (const QString& name : {u"GBMultiFrame"_s, u"EDIndex"_s})
        ControlNamed(name)->setEnabled(inMultiFrame);
    RefreshIndexHint();
    ShowPanels();
}

// Sets a fixed picture that does not depend on the bound source, which is why it shows and hides
// the panels directly instead of calling ShowPanels.
void TWFRM_LogDataSource::SetupHelpPage()
{
    using namespace TWFRMLogDataSourceDetail;
    auto* table = ControlAs<TBorlexButtonEdit>(u"EDTable"_s);
    table->setText(LocalizedString(TextAutomatic));
    table->setToolTip(table->text());
    ControlNamed(u"EDIndex"_s)->setEnabled(false);
    ControlNamed(u"GBMultiFrame"_s)->setEnabled(false);
    ControlNamed(u"PNDefault"_s)->show();
    ControlNamed(u"PNDoc"_s)->hide();
}

// The two conditions are opposites, so exactly one panel is meant to be visible at their shared
// place. Without a source it is the one with the sign choices.
void TWFRM_LogDataSource::ShowPanels()
{
    using namespace TWFRMLogDataSourceDetail;
    const TWClass_LogDataSource* source = Source();
    const bool documents = source && IsDocuments(source->DataSource());
    ControlNamed(u"PNDefault"_s)->setVisible(!documents);
    ControlNamed(u"PNDoc"_s)->setVisible(documents);
}

// Called on setup and after a new index was stored, so the hint follows the index. Outside a
// multi-object frame the text is empty, which also removes a hint left from an earlier object.
void TWFRM_LogDataSource::RefreshIndexHint()
{
    using namespace TWFRMLogDataSourceDetail;
    const TWClass_LogDataSource* source = Source();
    const TWClass_DrawLog* log = OwningLog();
    const QString hint = source && log && log->INFO_IsPartOfMFrame()
                             ? log->DATA_GetFrameObjectNameHint(source->MFrameObjIndex())
                             : QString();
    ControlNamed(u"GBMultiFrame"_s)->setToolTip(hint);
    ControlNamed(u"EDIndex"_s)->setToolTip(hint);
}

void TWFRM_LogDataSource::ChooseTable()
{
    using namespace TWFRMLogDataSourceDetail;
    TWClass_LogDataSource* source = Source();
    // Nothing is opened while the page is being filled or shows its help samples, because the
    // result would be written to the real source.
    if (!source || InSetup() || HelpMode())
        return;
    // The picker starts on the stored table and answers the chosen entry ("image TAB caption").
    QString entry = source->DataSource();
    // The entry goes in as the stored descriptor and comes back as the chosen entry. When the
    // dialog answers false, edit, image and source stay as they were.
    if (!SelectTableDialog(source, TWClass_LogDataSource::PropDataSource, DefaultTableImage, GetCenterPos(),
                           entry, LocalizedString(TextTables), LocalizedString(TextDataSource), {}))
        return;
    // The edit shows the entry, and its descriptor is stored as if typed.
    SetTableListEntry(entry, ControlAs<TBorlexButtonEdit>(u"EDTable"_s), FLeg1);
    // The edit must already show the entry here, since StoreControl takes the descriptor from the
    // edit's text and not from the variable.
    ControlChanged(TWFRMLogDataSourceDetail::Controls[0]);
}

bool TWFRM_LogDataSource::eventFilter(QObject* watched, QEvent* event)
{
    // The editor is opened through a zero timer, so the focus change is finished before a dialog
    // takes the focus away. The timer is tied to this page and does not fire once the page is
    // destroyed.
    if (event->type() == QEvent::FocusIn && watched == ControlNamed(u"EDMacro"_s)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Entered by the mouse or the keyboard; the focus coming back with the window does not
        // open it again.
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
            reason == Qt::BacktabFocusReason)
            QTimer::singleShot(0, this, [this] { EditMacro(); });
    }
    // The event is passed on in either case, so the field still receives its focus normally.
    return TWFRM_LayerColumnPage::eventFilter(watched, event);
}

// Runs the archive chooser on a helper picture source, because the dialog cannot work on a log
// data source. Only the macro text is taken back from the helper.
void TWFRM_LogDataSource::SearchDocument()
{
    TWClass_LogDataSource* source = Source();
    TWClass_DrawLog* log = OwningLog();
    if (!source || !log || InSetup() || HelpMode())
        return;
    // The archive's chooser works on a picture source of the column's element, which finds the
    // element's object; the documents are those of the object itself.
    auto picture = TW_Borlex::CreateChild<TWClass_PictureDataSource>(log);
    // The helper starts with the stored macro, so the chooser opens on the present selection.
    picture->SetPictureSourceMacro(source->DocumentSource());
    picture->SetPictureADCLink(gpadcl_location);
    if (EditVarPictureADCDialog(*picture, false))
        // Stored through the field's own change.
        ControlAs<TBorlexButtonEdit>(u"EDMacro"_s)->setText(picture->PictureSourceMacro());
    // Reached after a cancelled dialog too, so the focus does not stay on the button.
    SetFocusToTreeView();
}

void TWFRM_LogDataSource::EditMacro()
{
    using namespace TWFRMLogDataSourceDetail;
    TWClass_LogDataSource* source = Source();
    if (!source || InSetup() || HelpMode())
        return;
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDMacro"_s);
    // Starts from the text in the field, and the field is written only when the dialog was
    // accepted.
    QString macro = edit->text();
    if (EditMacroText(source, TWClass_LogDataSource::PropDocumentSource, LocalizedString(TextDataSourceMacro),
                      GetCenterPos(), macro, tedmt_makro))
        edit->setText(macro);
    // Moves the focus out of the field. If it stayed there, a further click would bring no focus
    // event, and the event filter would not open the editor again.
    SetFocusToTreeView();
}
