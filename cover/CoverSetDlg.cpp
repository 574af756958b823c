// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/CoverSetDlg.h"
#include "app/Help.h"
#include "app/JobParams.h"
#include "app/Language.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/VxEdit.h"
#include "cover/CoverLayout.h"
#include "cover/CoverSettings.h"
#include "cover/PreviewStatic.h"
#include "resources/Ids.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMouseEvent>
#include <QShortcut>

namespace {
// Used only as the preview widget's object name, in its decimal text, which OnInitDialog sets.
constexpr int kPreviewId = 0xFFFF;
} // namespace

// The template builds the To, From and Subject controls as CVxEdit and the note as CVxTextEdit
// through these factories, which the ItemAs<CVxEdit> and ItemAs<CVxTextEdit> lookups below rely
// on. Mouse tracking lets mouseMoveEvent see moves with no button held.
CCoverSetDlg::CCoverSetDlg(QWidget* parent) : ui::TemplateDialog(IDD_COVER_SET, "CCoverSetDlg", parent)
{
    for (int id : {IDC_COVER_TO, IDC_COVER_FROM, IDC_COVER_SUBJECT})
        SetControlFactory(id, [](QWidget* p) { return new CVxEdit(p); });
    SetControlFactory(IDC_COVER_NOTE, [](QWidget* p) { return new CVxTextEdit(p); });
    setMouseTracking(true);
    SetResizable(true);
}

// Null until OnInitDialog creates the preview; being a QPointer, it also reads null once that
// widget is destroyed.
CPreviewStatic* CCoverSetDlg::Preview() const
{
    return m_preview;
}

// Order matters: the preview must exist before LoadSettings, which uses m_preview without a check.
// The change signals are connected before loading, and the Loading flag holds them back until one
// final refresh.
bool CCoverSetDlg::OnInitDialog()
{
    ui::TemplateDialog::OnInitDialog();

    m_preview = new CPreviewStatic(this);
    m_preview->setObjectName(QString::number(kPreviewId));
    // An empty rectangle until LayoutPreview places the preview in its frame.
    m_preview->setGeometry(QRect());
    m_preview->setAccessibleName(resources::String(IDS_PANEL_COVER_PREVIEW));
    // The frames have no title of their own; a screen reader still names each panel.
    const std::pair<int, int> panels[] = {{IDC_COVER_PREVIEW, IDS_PANEL_COVER_PREVIEW},
                                          {IDC_COVER_STYLE_FRAME, IDS_PANEL_COVER_STYLE},
                                          {IDC_COVER_TEXT_FRAME, IDS_PANEL_COVER_TEXTS}};
    for (const auto& [id, name] : panels)
        if (QWidget* frame = Item(id))
            frame->setAccessibleName(resources::String(name));
    // The preview's zoom from the keyboard, wherever the focus is in the dialog.
    const std::pair<QKeySequence, void (CPreviewStatic::*)()> keys[] = {
        {QKeySequence::ZoomIn, &CPreviewStatic::ZoomIn},
        // Where plus is a shifted key (Shift and = on an American keyboard), and on the keypad.
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus), &CPreviewStatic::ZoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &CPreviewStatic::ZoomIn},
        {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus), &CPreviewStatic::ZoomIn},
        {QKeySequence::ZoomOut, &CPreviewStatic::ZoomOut},
        {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus), &CPreviewStatic::ZoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &CPreviewStatic::ResetZoom},
        {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0), &CPreviewStatic::ResetZoom}};
    for (const auto& [key, zoom] : keys) {
        auto* shortcut = new QShortcut(key, this);
        // The init-capture copies the member-function pointer, so the lambda does not refer to the
        // loop's binding once the loop has ended.
        connect(shortcut, &QShortcut::activated, this, [this, zoom = zoom] {
            // The QPointer is null if the preview has been destroyed, so a late shortcut does
            // nothing.
            if (m_preview)
                (m_preview->*zoom)();
        });
    }

    // The item order matches StyleOfItem and StyleItemOf: 0 Lined, 1 NoNote, 2 Boxed.
    // QComboBox::activated fires only on a user's choice, so the setCurrentIndex calls in
    // LoadSettings do not reach OnChoiceChanged.
    if (auto* styles = ItemAs<QComboBox>(IDC_COVER_STYLE)) {
        for (int id : {IDS_STYLE_LINED, IDS_STYLE_WITHOUT_NOTE, IDS_STYLE_BOXED})
            styles->addItem(resources::String(id));
        styles->setCurrentIndex(0);
        connect(styles, &QComboBox::activated, this, &CCoverSetDlg::OnChoiceChanged);
    }
    if (auto* languages = ItemAs<QComboBox>(IDC_COVER_LANGUAGE)) {
        // One item for each language list index 0..10, in the order that LanguageOfItem maps to
        // cover languages.
        for (int item = 0; item < kLanguageItemCount; ++item)
            languages->addItem(resources::String(LanguageItemStringId(item)));
        languages->setCurrentIndex(0);
        connect(languages, &QComboBox::activated, this, &CCoverSetDlg::OnChoiceChanged);
    }
    // Kept here because LoadSettings indexes it by language list item to set the date control's
    // format.
    DateFormats = ::DateFormats();

    // QLineEdit::textChanged also fires on programmatic changes, so the SetItemText calls in
    // LoadSettings arrive here and are stopped by Loading.
    for (int id : {IDC_COVER_TO, IDC_COVER_FROM, IDC_COVER_SUBJECT})
        if (auto* e = ItemAs<CVxEdit>(id))
            connect(e, &QLineEdit::textChanged, this, &CCoverSetDlg::OnFieldsChanged);
    if (auto* note = ItemAs<CVxTextEdit>(IDC_COVER_NOTE))
        connect(note, &QPlainTextEdit::textChanged, this, &CCoverSetDlg::OnFieldsChanged);
    if (auto* date = ItemAs<QDateEdit>(IDC_COVER_DATE))
        connect(date, &QDateEdit::dateChanged, this, &CCoverSetDlg::OnFieldsChanged);

    LoadSettings();

    for (int id : {IDC_COVER_TO, IDC_COVER_FROM, IDC_COVER_SUBJECT}) {
        if (auto* e = ItemAs<CVxEdit>(id)) {
            e->SetTipText(resources::String(IDS_TIP_LINE_LIMIT));
            e->MaxTextWarning = 1;
            e->SetLimit(kToLimit);
        }
    }
    if (auto* note = ItemAs<CVxTextEdit>(IDC_COVER_NOTE)) {
        note->SetTipText(resources::String(IDS_TIP_NOTE_LIMIT));
        note->MaxTextWarning = 1;
        note->SetLimit(kNoteLimit);
    }

    // The template's size where the screen has room; the anchors give the preview, the note and
    // the fields' frame what the user adds.
    if (!RenderOnly)
        FitToScreen(OpeningSize());
    // Runs in both modes, so the preview has its view size before it is painted or rendered.
    LayoutPreview();
    return true;
}

QSize CCoverSetDlg::OpeningSize() const
{
    return DesignedSize();
}

// A stored style of 0 becomes Lined. A stored language outside 1..12 comes from the UI language
// name: with stored 0 and the name "German", the language is 3.
void CCoverSetDlg::LoadSettings()
{
    Loading = true;
    const CoverSettings& s = TheCoverSettings();
    const int style = EffectiveStyle(s.Style);
    const int language = EffectiveLanguage(s.Language, LanguageName());
    m_preview->Style = style;
    m_preview->Language = language;

    SetItemText(IDC_COVER_TO, FieldText(s.To));
    SetItemText(IDC_COVER_FROM, FieldText(s.From));
    SetItemText(IDC_COVER_SUBJECT, FieldText(s.Subject));
    // The record keeps note lines with CR LF; the Qt editor uses LF alone.
    SetItemText(IDC_COVER_NOTE, FromCrLf(FieldText(s.Note)));

    if (auto* styles = ItemAs<QComboBox>(IDC_COVER_STYLE))
        styles->setCurrentIndex(StyleItemOf(style));
    if (auto* languages = ItemAs<QComboBox>(IDC_COVER_LANGUAGE))
        languages->setCurrentIndex(LanguageItemOf(language));
    if (auto* date = ItemAs<QDateEdit>(IDC_COVER_DATE)) {
        // The date control follows the system's language, not the cover's.
        date->setDisplayFormat(
            DateFormats.value(LanguageItemOf(LanguageIndexFromName(SystemLanguageName()))));
        const QDate stored = DateOf(TheCoverDate());
        // The zero CoverDate at start is an invalid QDate, so the first opening shows today.
        date->setDate(stored.isValid() ? stored : QDate::currentDate());
    }
    CheckItem(IDC_COVER_REMEMBER, s.Remember != 0);
    EnableItem(IDC_COVER_NOTE, style != NoNote);

    // Loading is cleared before the single refresh; otherwise OnFieldsChanged would return at once
    // and the preview would keep no texts.
    Loading = false;
    OnFieldsChanged();
}

// Each text takes the round trip through its record field's size, so the '?' marks and cuts appear
// in the preview. sizeof s.To is 258, which leaves at most 257 bytes of text. The note gets CR LF
// first, so each line break costs two bytes, as it does when stored.
void CCoverSetDlg::OnFieldsChanged()
{
    if (Loading || !m_preview)
        return;
    // The texts as the record will hold them, in the code page: the preview is the page sent.
    const CoverSettings& s = TheCoverSettings();
    m_preview->ToText = StoredFieldText(GetItemText(IDC_COVER_TO), sizeof s.To);
    m_preview->FromText = StoredFieldText(GetItemText(IDC_COVER_FROM), sizeof s.From);
    m_preview->SubjectText = StoredFieldText(GetItemText(IDC_COVER_SUBJECT), sizeof s.Subject);
    m_preview->NoteText = StoredFieldText(ToCrLf(GetItemText(IDC_COVER_NOTE)), sizeof s.Note);
    // The date control's dateChanged also lands here, so the date text is rebuilt on every field
    // change.
    FormatCoverDate();
    m_preview->update();
}

// Without the combo boxes, the style falls back to Lined (item 0) and the language to 1
// (LanguageOfItem(-1)). The date text depends on the language, so it is formatted again.
void CCoverSetDlg::OnChoiceChanged()
{
    if (!m_preview)
        return;
    const auto* styles = ItemAs<QComboBox>(IDC_COVER_STYLE);
    const auto* languages = ItemAs<QComboBox>(IDC_COVER_LANGUAGE);
    const int style = StyleOfItem(styles ? styles->currentIndex() : 0);
    const int language = LanguageOfItem(languages ? languages->currentIndex() : -1);
    EnableItem(IDC_COVER_NOTE, style != NoNote);
    m_preview->Style = style;
    m_preview->Language = language;
    FormatCoverDate();
    m_preview->update();
}

// For a language outside 1..12, ::FormatCoverDate returns false and leaves DateText as it was;
// that result is ignored here.
void CCoverSetDlg::FormatCoverDate()
{
    const auto* date = ItemAs<QDateEdit>(IDC_COVER_DATE);
    if (!date || !m_preview)
        return;
    (void)::FormatCoverDate(m_preview->Language, date->date(), m_preview->DateText);
}

// The check runs on the editors' own texts, not the converted ones, so every character the code
// page cannot carry is named. Any answer but 1 returns without storing anything. What is stored
// are the preview's already converted and cut texts, so the record holds exactly what the preview
// showed, the note with CR LF.
void CCoverSetDlg::OnOK()
{
    // Say which characters the page cannot carry; the user may go back and change them.
    const QStringList lost =
        UnsendableCharacters(GetItemText(IDC_COVER_TO) + GetItemText(IDC_COVER_FROM) +
                             GetItemText(IDC_COVER_SUBJECT) + GetItemText(IDC_COVER_NOTE));
    if (!lost.isEmpty() && ShowMessageById(IDS_CHARACTERS_NOT_SENT, IDS_FAX, true, {lost.join(u' ')}) != 1)
        return;
    CoverSettings& s = TheCoverSettings();
    s.Style = m_preview->Style;
    s.Language = m_preview->Language;
    StoreFieldText(s.To, m_preview->ToText);
    StoreFieldText(s.From, m_preview->FromText);
    StoreFieldText(s.Subject, m_preview->SubjectText);
    StoreFieldText(s.Note, m_preview->NoteText);
    if (const auto* date = ItemAs<QDateEdit>(IDC_COVER_DATE))
        TheCoverDate() = CoverDateOf(date->date());
    s.Remember = IsChecked(IDC_COVER_REMEMBER) ? 1 : 0;
    EndDialog(ui::IDOK);
}

void CCoverSetDlg::OnHelp(int controlId)
{
    ShowContextHelp(this, HelpContextForControl(controlId, kHelpCoverDialog));
}

void CCoverSetDlg::OnLayout()
{
    LayoutPreview();
}

// The zoom and scroll are reset only when the frame rectangle or the fitted size has changed. A
// call with the same geometry only moves the preview and repaints it.
void CCoverSetDlg::LayoutPreview()
{
    if (!m_preview)
        return;
    const QRect area = ControlRect(IDC_COVER_PREVIEW);
    const QRect r = CoverPreviewRect(area, Job().PaperSize);
    m_preview->setGeometry(ToWidget(r));
    if (area != PreviewArea || m_preview->ViewWidth != r.width() || m_preview->ViewHeight != r.height()) {
        // A new size resets the zoom; a scroll of the window only moves the preview.
        PreviewArea = area;
        m_preview->ViewWidth = m_preview->ZoomWidth = r.width();
        m_preview->ViewHeight = m_preview->ZoomHeight = r.height();
        m_preview->ScrollX = 0;
        m_preview->ScrollY = 0;
        m_preview->UpdateCursor();
    }
    m_preview->update();
    update(); // the bands of the dialog around the preview
}

void CCoverSetDlg::mousePressEvent(QMouseEvent* e)
{
    if (m_preview && e->button() == Qt::LeftButton) {
        // PreviewArea is in logical client coordinates, so the event position is converted before
        // the test. A press anywhere stops a drag in progress.
        if (PreviewArea.contains(ToLogical(e->position().toPoint())))
            m_preview->setFocus(Qt::MouseFocusReason); // so that the wheel reaches it
        m_preview->Dragging = 0;
    }
    ui::TemplateDialog::mousePressEvent(e);
}

void CCoverSetDlg::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_preview && e->button() == Qt::LeftButton)
        m_preview->Dragging = 0;
    ui::TemplateDialog::mouseReleaseEvent(e);
}

void CCoverSetDlg::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // A move within two pixels of the dialog's left or top edge stops a preview drag.
    if (m_preview && (p.x() < 2 || p.y() < 2))
        m_preview->Dragging = 0;
    ui::TemplateDialog::mouseMoveEvent(e);
}

// RenderOnly is set before Create, so the hidden dialog skips FitToScreen. The preview texts come
// from LoadSettings, that is, from the record. With no preview the result is false and `reason` is
// left untouched.
bool RenderCoverForJob(QWidget* parent, const QString& name, QString* reason)
{
    CCoverSetDlg dialog(parent);
    dialog.RenderOnly = true;
    dialog.Create();
    CPreviewStatic* preview = dialog.Preview();
    return preview && preview->RenderCoverFile(name, reason);
}
