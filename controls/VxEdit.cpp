#include "controls/VxEdit.h"
#include "app/Messages.h"
#include "controls/CharFilter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace {

bool Filtered(int filter) { return filter == FaxNumberChars || filter == NameChars || filter == SearchChars; }

// What a key press means to a filtered edit, in the terms of the Windows character messages.
enum class KeyMeaning { Paste, Copy, Drop, Text, Other };

KeyMeaning Classify(const QKeyEvent* e)
{
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::ControlModifier) {
        switch (e->key()) {
        case Qt::Key_V: return KeyMeaning::Paste;
        case Qt::Key_C: return KeyMeaning::Copy;
        case Qt::Key_X:
        case Qt::Key_Z:
        case Qt::Key_Y:
        case Qt::Key_A: return KeyMeaning::Drop;
        default: return KeyMeaning::Other;
        }
    }
    if (mods == Qt::ShiftModifier && e->key() == Qt::Key_Insert)
        return KeyMeaning::Paste;
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete || e->key() == Qt::Key_Return ||
        e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape || e->key() == Qt::Key_Tab ||
        e->key() == Qt::Key_Backtab)
        return KeyMeaning::Other;
    if (!e->text().isEmpty() && e->text().at(0).isPrint())
        return KeyMeaning::Text;
    return KeyMeaning::Other;
}

QString ClipboardText(bool* hasText)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    *hasText = data && data->hasText();
    return *hasText ? data->text() : QString();
}

void ApplyTipText(QWidget* w, const QString& text)
{
    if (text.isNull())
        return;
    w->setToolTip(text);
    w->setAccessibleDescription(text);
}

// The typed characters the filter lets through; a leading space counts against an empty edit.
QString AcceptedTyped(const QString& typed, int filter, bool editEmpty)
{
    QString accepted;
    for (QChar c : typed)
        if (AcceptTypedChar(c, filter, editEmpty && accepted.isEmpty()))
            accepted += c;
    return accepted;
}

void ShowLengthWarning(int& flag)
{
    if (flag != 1)
        return;
    flag = 0;
    ShowMessageById(132, 165, false);
    flag = 1;
}

} // namespace

CVxButton::CVxButton(QWidget* parent) : QPushButton(parent) {}

void CVxButton::SetTipText(const QString& text) { ApplyTipText(this, text); }

CVxEdit::CVxEdit(QWidget* parent) : QLineEdit(parent) {}

void CVxEdit::SetTipText(const QString& text) { ApplyTipText(this, text); }

void CVxEdit::SetLimit(int characters)
{
    TextLimit = characters;
    setMaxLength(characters > 0 ? characters : 32767);
}

void CVxEdit::WarnLength() { ShowLengthWarning(MaxTextWarning); }

void CVxEdit::insertFromText(const QString& text)
{
    // The edit keeps what fits; reaching the limit warns.
    const int room = maxLength() - (static_cast<int>(this->text().size()) - static_cast<int>(selectedText().size()));
    const QString part = text.left(qMax(0, room));
    if (!part.isEmpty() || hasSelectedText())
        insert(part);
    if (text.size() > part.size())
        WarnLength();
}

void CVxEdit::PasteFiltered()
{
    bool hasText = false;
    const QString clip = ClipboardText(&hasText);
    if (!hasText)
        return;
    insertFromText(FilterPasteText(clip, CharFilter));
}

void CVxEdit::keyPressEvent(QKeyEvent* e)
{
    const KeyMeaning m = Classify(e);
    if (m == KeyMeaning::Paste) {
        e->accept();
        PasteFiltered();
        return;
    }
    if (Filtered(CharFilter) && m == KeyMeaning::Drop) {
        e->accept();
        return;
    }
    if (m == KeyMeaning::Text) {
        e->accept();
        const QString accepted = AcceptedTyped(e->text(), CharFilter, text().isEmpty());
        if (!accepted.isEmpty() || e->text().isEmpty())
            insertFromText(accepted);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CVxEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String("edit-paste")) {
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, &CVxEdit::PasteFiltered);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

CVxTextEdit::CVxTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &CVxTextEdit::Enforce);
}

void CVxTextEdit::SetTipText(const QString& text) { ApplyTipText(this, text); }

void CVxTextEdit::SetLimit(int characters)
{
    TextLimit = characters;
    Enforce();
}

void CVxTextEdit::WarnLength() { ShowLengthWarning(MaxTextWarning); }

void CVxTextEdit::Enforce()
{
    // A safety net for every way text can arrive (drops, input methods): cut to the limit.
    if (m_enforcing || TextLimit <= 0)
        return;
    const QString t = toPlainText();
    if (t.size() <= TextLimit)
        return;
    m_enforcing = true;
    QTextCursor c = textCursor();
    const int pos = c.position();
    setPlainText(t.left(TextLimit));
    c = textCursor();
    c.setPosition(qMin(pos, TextLimit));
    setTextCursor(c);
    m_enforcing = false;
    if (hasFocus())
        WarnLength();
}

void CVxTextEdit::keyPressEvent(QKeyEvent* e)
{
    const KeyMeaning m = Classify(e);
    if (Filtered(CharFilter) && m == KeyMeaning::Drop) {
        e->accept();
        return;
    }
    if (m == KeyMeaning::Text && (Filtered(CharFilter) || TextLimit > 0)) {
        e->accept();
        const QString accepted = AcceptedTyped(e->text(), CharFilter, toPlainText().isEmpty());
        const QTextCursor cur = textCursor();
        const int room = TextLimit > 0 ? TextLimit - (static_cast<int>(toPlainText().size()) -
                                                      (cur.selectionEnd() - cur.selectionStart()))
                                       : accepted.size();
        const QString part = accepted.left(qMax(0, room));
        if (!part.isEmpty())
            insertPlainText(part);
        if (accepted.size() > part.size())
            WarnLength();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && TextLimit > 0 &&
        toPlainText().size() >= TextLimit && !textCursor().hasSelection()) {
        e->accept();
        WarnLength();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void CVxTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    QString text = FilterPasteText(source->text(), CharFilter);
    if (TextLimit > 0) {
        const QTextCursor cur = textCursor();
        const int room = TextLimit - (static_cast<int>(toPlainText().size()) - (cur.selectionEnd() - cur.selectionStart()));
        if (text.size() > room) {
            insertPlainText(text.left(qMax(0, room)));
            WarnLength();
            return;
        }
    }
    insertPlainText(text);
}
