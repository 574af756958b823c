// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "controls/CharFilter.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

/// A push button with a tooltip.
class CVxButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CVxButton(QWidget* parent = nullptr);
    /// Sets the tooltip text; a null text does nothing.
    void SetTipText(const QString& text);
};

/// A single-line edit with a tooltip, a rule for the text the user inserts and a warning when the
/// text reaches its length limit (IDS_TEXT_AT_LIMIT, once at a time). Every way text enters goes
/// through one funnel (Insert): typed keys, Ctrl+V, Shift+Insert and the X11 Paste key, the context
/// menu's Paste, input method commits, drops and the X11 middle click. Text the program sets
/// (setText) is kept as it is; insertions stay on the undo stack.
class CVxEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CVxEdit(QWidget* parent = nullptr);
    void SetTipText(const QString& text);
    /// Sets TextLimit and the edit's own maximum length.
    void SetLimit(int characters);
    /// The rule of a character filter (21, 22, 23; any other value: none).
    void SetCharFilter(int filter) { SetRule(CharFilterRule(filter)); }
    void SetRule(TextRule rule) { m_rule = std::move(rule); }
    [[nodiscard]] const TextRule& Rule() const { return m_rule; }

    int TextLimit = -1;
    int MaxTextWarning = 1;

    /// The filtered paste of the clipboard (or of the X11 selection).
    void PasteFiltered(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    /// The funnel: what the rule admits, cut to what fits in place of the selection, inserted.
    void Insert(const QString& text, TextOrigin origin);
    /// Characters that still fit, the selection being replaced.
    [[nodiscard]] int Room() const;
    void WarnLength();
    TextRule m_rule;
};

/// The multi-line variant (the cover page note), with the same tooltip, rule and limit.
class CVxTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CVxTextEdit(QWidget* parent = nullptr);
    void SetTipText(const QString& text);
    void SetLimit(int characters);
    void SetCharFilter(int filter) { SetRule(CharFilterRule(filter)); }
    void SetRule(TextRule rule) { m_rule = std::move(rule); }
    [[nodiscard]] const TextRule& Rule() const { return m_rule; }

    int TextLimit = -1;
    int MaxTextWarning = 1;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void Insert(const QString& text, TextOrigin origin);
    [[nodiscard]] int Room() const;
    void Enforce();
    void WarnLength();
    TextRule m_rule;
    bool m_enforcing = false;
};
