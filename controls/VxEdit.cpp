// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/VxEdit.h"
#include "app/Messages.h"
#include "resources/Ids.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <limits>

namespace {

// What a key press means to an edit, whatever key scheme the desktop uses.
enum class KeyMeaning { Paste, PasteSelection, Text, Other };

KeyMeaning Classify(const QKeyEvent* e)
{
    const auto mods =
        e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = e->key();
    // Ctrl+V, Shift+Insert and the Paste key of X11 keyboards (Sun's F18 row) paste; Qt takes
    // Ctrl+Shift+Insert for the X11 selection.
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Insert)
        return KeyMeaning::PasteSelection;
    if (key == Qt::Key_Paste || e->matches(QKeySequence::Paste) ||
        (mods == Qt::ControlModifier && key == Qt::Key_V) ||
        (mods == Qt::ShiftModifier && key == Qt::Key_Insert))
        return KeyMeaning::Paste;
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Return || key == Qt::Key_Enter ||
        key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return KeyMeaning::Other;
    // Ctrl with a letter is a command, whatever text the event carries (Ctrl+C copies).
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return KeyMeaning::Other;
    // Whatever the base would insert goes through the rule: not only printable letters but the
    // format characters (ZWJ, bidi marks), private-use characters and emoji the base takes too.
    if (!e->text().isEmpty() && e->text().at(0).category() != QChar::Other_Control)
        return KeyMeaning::Text;
    return KeyMeaning::Other;
}

bool ClipboardText(QClipboard::Mode mode, QString& text)
{
    if (mode == QClipboard::Selection && !QGuiApplication::clipboard()->supportsSelection())
        return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data || !data->hasText())
        return false;
    text = data->text();
    return true;
}

void ApplyTipText(QWidget* w, const QString& text)
{
    if (text.isNull())
        return;
    w->setToolTip(text);
    w->setAccessibleDescription(text);
}

// The keys an edit takes over from its base: a paste goes through the funnel (`paste`), typed
// text too (`type`). False: the base's own handling (moving, deleting, cut, copy, undo, redo,
// select all; what these bring back was admitted before).
template <class Paste, class Type> bool RouteKey(QKeyEvent* e, Paste paste, Type type)
{
    const KeyMeaning meaning = Classify(e);
    switch (meaning) {
    case KeyMeaning::Paste:
    case KeyMeaning::PasteSelection:
        e->accept();
        paste(meaning == KeyMeaning::Paste ? QClipboard::Clipboard : QClipboard::Selection);
        return true;
    case KeyMeaning::Text:
        e->accept();
        type(e->text());
        return true;
    case KeyMeaning::Other:
        break;
    }
    return false;
}

// The Cut, Undo and Redo keys of X11 keyboards (beside Paste), which the edits do not know by
// themselves: what Ctrl+X, Ctrl+Z and Ctrl+Y do.
template <class Edit> bool EditCommandKey(QKeyEvent* e, Edit* edit)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier))
        return false;
    switch (e->key()) {
    case Qt::Key_Cut:
        edit->cut();
        break;
    case Qt::Key_Undo:
        edit->undo();
        break;
    case Qt::Key_Redo:
        edit->redo();
        break;
    default:
        return false;
    }
    e->accept();
    return true;
}

// The standard menu's sub-menu inserts Unicode control characters past any rule: it goes.
void RemoveSubmenus(QMenu* menu)
{
    for (QAction* a : menu->actions())
        if (QMenu::menuInAction(a))
            menu->removeAction(a);
}

// An input method's commit (ibus, fcitx, compose and dead keys) goes through the rule and is cut to
// the room left (characters it replaces count as room); the preedit passes as it is. `deliver`
// hands the cleaned event to the edit's standard handling; true when the limit cut it.
template <class Deliver>
bool DeliverCommit(QInputMethodEvent* e, const TextRule& rule, bool editEmpty, int room, Deliver deliver)
{
    const AdmittedText admitted =
        AdmitText(rule, e->commitString(), TextOrigin::Committed, editEmpty, room + e->replacementLength());
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(admitted.Part, e->replacementStart(), e->replacementLength());
    deliver(&filtered);
    e->setAccepted(filtered.isAccepted());
    return admitted.Cut;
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

void CVxEdit::Insert(const QString& text, TextOrigin origin)
{
    if (isReadOnly())
        return;
    const AdmittedText admitted = AdmitText(m_rule, text, origin, this->text().isEmpty(), Room());
    // A dropped key leaves the selection alone; a paste replaces it, with nothing if need be.
    if (!admitted.Part.isEmpty() || (origin == TextOrigin::Pasted && hasSelectedText()))
        insert(admitted.Part);
    if (admitted.Cut)
        WarnLength();
}

void CVxEdit::PasteFiltered(QClipboard::Mode mode)
{
    QString text;
    if (ClipboardText(mode, text))
        Insert(text, TextOrigin::Pasted);
}

void CVxEdit::keyPressEvent(QKeyEvent* e)
{
    if (!isReadOnly() && EditCommandKey(e, this))
        return;
    if (!RouteKey(
            e, [this](QClipboard::Mode mode) { PasteFiltered(mode); },
            [this](const QString& typed) { Insert(typed, TextOrigin::Typed); }))
        QLineEdit::keyPressEvent(e);
}

void CVxEdit::inputMethodEvent(QInputMethodEvent* e)
{
    if (DeliverCommit(e, m_rule, text().isEmpty(), Room(),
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
    const AdmittedText admitted = AdmitText(m_rule, mime->text(), TextOrigin::Pasted, text().isEmpty(),
                                            maxLength() - static_cast<int>(text().size()));
    QMimeData cleaned;
    cleaned.setText(admitted.Part);
    QDropEvent filtered(e->position(), e->possibleActions(), &cleaned, e->buttons(), e->modifiers());
    filtered.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&filtered);
    e->setDropAction(filtered.dropAction());
    e->setAccepted(filtered.isAccepted());
    if (admitted.Cut)
        WarnLength();
}

void CVxEdit::mouseReleaseEvent(QMouseEvent* e)
{
    // The X11 middle-click paste of the primary selection.
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        e->accept();
        deselect();
        PasteFiltered(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void CVxEdit::contextMenuEvent(QContextMenuEvent* e)
{
    // Qt's own menu, its Paste routed through the funnel. Its actions carry no names (Qt 6.4), so
    // the one connected to QLineEdit::paste is found by that connection, which Qt makes by name.
    QMenu* menu = createStandardContextMenu();
    RemoveSubmenus(menu);
    for (QAction* a : menu->actions())
        if (disconnect(a, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(a, &QAction::triggered, this, &QLineEdit::paste))
            connect(a, &QAction::triggered, this, [this] { PasteFiltered(); });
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
    // The program's own texts (setPlainText) are cut to the limit too.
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

void CVxTextEdit::Insert(const QString& text, TextOrigin origin)
{
    if (isReadOnly())
        return;
    const AdmittedText admitted = AdmitText(m_rule, text, origin, toPlainText().isEmpty(), Room());
    if (!admitted.Part.isEmpty() || (origin == TextOrigin::Pasted && textCursor().hasSelection()))
        insertPlainText(admitted.Part);
    if (admitted.Cut)
        WarnLength();
}

void CVxTextEdit::keyPressEvent(QKeyEvent* e)
{
    const auto paste = [this](QClipboard::Mode mode) {
        QString text;
        if (ClipboardText(mode, text))
            Insert(text, TextOrigin::Pasted);
    };
    if (!isReadOnly() && EditCommandKey(e, this))
        return;
    if (RouteKey(e, paste, [this](const QString& typed) { Insert(typed, TextOrigin::Typed); }))
        return;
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
    // Ctrl+V, the context menu, a drop and the X11 middle-click paste all arrive here.
    if (source && source->hasText())
        Insert(source->text(), TextOrigin::Pasted);
}

void CVxTextEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu(e->pos());
    RemoveSubmenus(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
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
    if (DeliverCommit(e, m_rule, toPlainText().isEmpty(), Room(),
                      [this](QInputMethodEvent* filtered) { QPlainTextEdit::inputMethodEvent(filtered); }))
        WarnLength();
}
