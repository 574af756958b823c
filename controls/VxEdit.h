// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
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

/// A single-line edit with a tooltip, a character filter and a warning when the text reaches its
/// length limit (IDS_TEXT_AT_LIMIT, once at a time). Filter and limit hold on every way text enters:
/// typed keys, Ctrl+V and the context menu, input method commits, drops and the X11 middle-click.
class CVxEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CVxEdit(QWidget* parent = nullptr);
    void SetTipText(const QString& text);
    /// Sets TextLimit and the edit's own maximum length.
    void SetLimit(int characters);

    int TextLimit = -1;
    int CharFilter = -1;
    int MaxTextWarning = 1;

    /// The filtered paste (Ctrl+V, the context menu, or code).
    void PasteFiltered();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void insertFromText(const QString& text);

private:
    /// Characters that still fit, the selection being replaced.
    [[nodiscard]] int Room() const;
    void WarnLength();
};

/// The multi-line variant (the cover page note), with the same tooltip, filter and limit rules.
class CVxTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CVxTextEdit(QWidget* parent = nullptr);
    void SetTipText(const QString& text);
    void SetLimit(int characters);

    int TextLimit = -1;
    int CharFilter = -1;
    int MaxTextWarning = 1;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    [[nodiscard]] int Room() const;
    void Enforce();
    void WarnLength();
    bool m_enforcing = false;
};
