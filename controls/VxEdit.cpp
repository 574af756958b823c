// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/VxEdit.h"
#include "app/Messages.h"
#include "controls/CharFilter.h"
#include "resources/Ids.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <limits>

namespace {

bool Filtered(int filter)
{
    return filter == FaxNumberChars || filter == NameChars || filter == SearchChars;
}

// What a key press means to a filtered edit, in the terms of the Windows character messages.
enum class KeyMeaning { Paste, Copy, Drop, Text, Other };

KeyMeaning Classify(const QKeyEvent* e)
{
    const auto mods =
        e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::ControlModifier) {
        switch (e->key()) {
        case Qt::Key_V:
            return KeyMeaning::Paste;
        case Qt::Key_C:
            return KeyMeaning::Copy;
        case Qt::Key_X:
        case Qt::Key_Z:
        case Qt::Key_Y:
        case Qt::Key_A:
            return KeyMeaning::Drop;
        default:
            return KeyMeaning::Other;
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

QString ClipboardText(bool* hasText, QClipboard::Mode mode = QClipboard::Clipboard)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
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
        if (c.isPrint() && AcceptTypedChar(c, filter, editEmpty && accepted.isEmpty()))
            accepted += c;
    return accepted;
}

// An input method's commit (ibus, fcitx, compose and dead keys) is typed text: the same filter,
// then cut to the room left (characters it replaces count as room). The preedit passes as it is.
// `deliver` hands the cleaned event to the edit's standard handling; true when the limit cut it.
template <class Deliver>
bool DeliverFilteredCommit(QInputMethodEvent* e, int filter, bool editEmpty, int room, Deliver deliver)
{
    const QString accepted = AcceptedTyped(e->commitString(), filter, editEmpty);
    const QString part = accepted.left(qMax(0, room + e->replacementLength()));
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(part, e->replacementStart(), e->replacementLength());
    deliver(&filtered);
    e->setAccepted(filtered.isAccepted());
    return part.size() < accepted.size();
}

void ShowLengthWarning(int& flag)
{
    if (flag != 1)
        return;
    flag = 0;
    ShowMessageById(IDS_TEXT_AT_LIMIT, IDS_FAX, false);
    flag = 1;
}

} // namespace

CVxButton::CVxButton(QWidget* parent) : QPushButton(parent) {}

void CVxButton::SetTipText(const QString& text)
{
    ApplyTipText(this, text);
}

CVxEdit::CVxEdit(QWidget* parent) : QLineEdit(parent) {}

void CVxEdit::SetTipText(const QString& text)
{
    ApplyTipText(this, text);
}

void CVxEdit::SetLimit(int characters)
{
    TextLimit = characters;
    setMaxLength(characters > 0 ? characters : 32767);
}

void CVxEdit::WarnLength()
{
    ShowLengthWarning(MaxTextWarning);
}

int CVxEdit::Room() const
{
    return maxLength() - (static_cast<int>(text().size()) - static_cast<int>(selectedText().size()));
}

void CVxEdit::insertFromText(const QString& text)
{
    // The edit keeps what fits; reaching the limit warns.
    const QString part = text.left(qMax(0, Room()));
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

void CVxEdit::inputMethodEvent(QInputMethodEvent* e)
{
    if (DeliverFilteredCommit(e, CharFilter, text().isEmpty(), Room(),
                              [this](QInputMethodEvent* filtered) { QLineEdit::inputMethodEvent(filtered); }))
        WarnLength();
}

void CVxEdit::dropEvent(QDropEvent* e)
{
    const QMimeData* mime = e->mimeData();
    // A move inside this edit brings no new text.
    if (!mime || !mime->hasText() || e->source() == this || isReadOnly()) {
        QLineEdit::dropEvent(e);
        return;
    }
    // The drop lands at the pointer with the selection dropped, so nothing is replaced.
    const QString allowed = FilterPasteText(mime->text(), CharFilter);
    const QString part = allowed.left(qMax(0, maxLength() - static_cast<int>(text().size())));
    QMimeData cleaned;
    cleaned.setText(part);
    QDropEvent filtered(e->position(), e->possibleActions(), &cleaned, e->buttons(), e->modifiers());
    filtered.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&filtered);
    e->setDropAction(filtered.dropAction());
    e->setAccepted(filtered.isAccepted());
    if (part.size() < allowed.size())
        WarnLength();
}

void CVxEdit::mouseReleaseEvent(QMouseEvent* e)
{
    // The X11 middle-click paste of the primary selection, filtered like Ctrl+V.
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        e->accept();
        deselect();
        bool hasText = false;
        const QString selection = ClipboardText(&hasText, QClipboard::Selection);
        if (hasText)
            insertFromText(FilterPasteText(selection, CharFilter));
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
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

void CVxTextEdit::SetTipText(const QString& text)
{
    ApplyTipText(this, text);
}

void CVxTextEdit::SetLimit(int characters)
{
    TextLimit = characters;
    Enforce();
}

void CVxTextEdit::WarnLength()
{
    ShowLengthWarning(MaxTextWarning);
}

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
        const QString part = accepted.left(qMax(0, Room()));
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
    // Ctrl+V, the context menu, a drop and the X11 middle-click paste all arrive here.
    const QString text = FilterPasteText(source->text(), CharFilter);
    const int room = Room();
    if (text.size() > room) {
        insertPlainText(text.left(qMax(0, room)));
        WarnLength();
        return;
    }
    insertPlainText(text);
}

int CVxTextEdit::Room() const
{
    if (TextLimit <= 0)
        return std::numeric_limits<int>::max() / 2;
    const QTextCursor cur = textCursor();
    return TextLimit - (static_cast<int>(toPlainText().size()) - (cur.selectionEnd() - cur.selectionStart()));
}

void CVxTextEdit::inputMethodEvent(QInputMethodEvent* e)
{
    if (DeliverFilteredCommit(
            e, CharFilter, toPlainText().isEmpty(), Room(),
            [this](QInputMethodEvent* filtered) { QPlainTextEdit::inputMethodEvent(filtered); }))
        WarnLength();
}
