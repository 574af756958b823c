// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/ResourceBundle.h"
#include "resources/Ids.h"

#include <QBasicTimer>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>
#include <map>

class QComboBox;
class QScrollBar;

namespace ui {

// The buttons every dialog answers with, named once with the other ids.
using ::IDCANCEL;
using ::IDOK;

/// A dialog built from a template of the current resource bundle. Controls are reached by their
/// numeric id; each control's objectName is its decimal id and the dialog's is its class name.
/// Geometry is in logical left-to-right pixels; in a right-to-left bundle the dialog mirrors it.
class TemplateDialog : public QDialog
{
    Q_OBJECT
public:
    TemplateDialog(int templateId, const char* className, QWidget* parent = nullptr);
    ~TemplateDialog() override;

    /// Runs the dialog modally: creates it from the template, runs OnInitDialog, then the loop.
    int DoModal();
    /// Creates the window without showing it (for hidden dialogs); runs OnInitDialog.
    bool Create();
    /// Ends the window's life: runs OnDestroy once (DoModal does this when its loop ends).
    void Destroy();
    [[nodiscard]] bool IsCreated() const { return m_created; }
    /// Ends the dialog with a result (EndDialog).
    void EndDialog(int result);

    [[nodiscard]] QWidget* Item(int id) const { return m_controls.value(id); }
    template <class T> [[nodiscard]] T* ItemAs(int id) const { return qobject_cast<T*>(Item(id)); }
    [[nodiscard]] QList<int> ControlIds() const { return m_order; }

    void SetItemText(int id, const QString& text);
    [[nodiscard]] QString GetItemText(int id) const;
    void EnableItem(int id, bool enable);
    [[nodiscard]] bool IsItemEnabled(int id) const;
    void ShowItem(int id, bool show);
    [[nodiscard]] bool IsChecked(int id) const;
    void CheckItem(int id, bool checked);

    /// Moves a control to a logical rectangle (mirrored on screen in right-to-left layout). In a
    /// resizable dialog the rectangle is the one for the template's client size; the anchors move
    /// it from there.
    void MoveControl(int id, const QRect& logical);
    /// Where the control is now, in logical client coordinates (anchored, neither mirrored nor
    /// scrolled).
    [[nodiscard]] QRect ControlRect(int id) const;
    /// The rectangle the control has for the template's client size.
    [[nodiscard]] QRect DesignedRect(int id) const { return m_logical.value(id); }
    /// Resizes the client area; controls keep their logical places. A resizable dialog stays
    /// within the screen's available area.
    void ResizeClient(int width, int height);

    /// Lets the user resize the window: the controls follow the anchors of their template
    /// ("anchor-ltrb" styles), and where the client area is smaller than the controls allow it
    /// scrolls, so that every control stays reachable.
    void SetResizable(bool resizable);
    [[nodiscard]] bool IsResizable() const { return m_resizable; }
    /// The client size the designed rectangles are made for (the template's by default), and the
    /// controls the layout leaves out (a part of the window that is hidden).
    void SetLayoutReference(const QSize& size, const QList<int>& excluded = {});
    [[nodiscard]] QSize LayoutReference() const;
    /// The client size of the template.
    [[nodiscard]] QSize DesignedSize() const { return m_designed; }
    void SetAnchors(int id, unsigned edges);
    [[nodiscard]] unsigned Anchors(int id) const;
    /// The smallest client area that shows every control without scrolling.
    [[nodiscard]] QSize MinimumLayoutSize() const;
    /// The size of the laid-out client area: the client, or more while it scrolls.
    [[nodiscard]] QSize LayoutSize() const;
    /// Logical client coordinates to the widget's own and back (mirrored, scrolled).
    [[nodiscard]] QRect ToWidget(const QRect& logical) const;
    [[nodiscard]] QPoint ToLogical(const QPoint& widgetPos) const;
    /// Sizes a resizable window to `wanted` where the screen has room, else to the screen's
    /// available area, and centres it there.
    void FitToScreen(const QSize& wanted);
    /// Scrolls (when the client area scrolls) so that the control is in view.
    void EnsureVisible(int id);

    /// Window timers by number.
    void SetTimer(int id, int intervalMs);
    void KillTimer(int id);
    [[nodiscard]] bool TimerActive(int id) const;

    /// Control factory for an id, used instead of the kind's default widget; call before creation.
    void SetControlFactory(int id, std::function<QWidget*(QWidget* parent)> factory);

    /// The control id of a widget or its nearest numbered ancestor; -1 when none.
    [[nodiscard]] static int ControlIdOf(const QWidget* w);

protected:
    virtual bool OnInitDialog() { return true; }
    /// The window is being destroyed (WM_DESTROY).
    virtual void OnDestroy() {}
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    virtual void OnTimer(int /*id*/) {}
    /// The controls were placed again (a resize or a scroll).
    virtual void OnLayout() {}
    /// F1: the control id under focus (or -1).
    virtual void OnHelp(int /*controlId*/) {}
    /// A command from a button; ids 1 and 2 go to OnOK and OnCancel by default.
    virtual void OnCommand(int id);

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override { OnCancel(); }
    void accept() override { OnOK(); }

private:
    void BuildFromTemplate();
    QWidget* MakeControl(const ControlTemplate& c);
    void ApplyGeometry(int id);
    void AssignAccessibleNames();
    void Relayout();
    void UpdateScrollBars();
    [[nodiscard]] QSize VisibleSize() const;
    [[nodiscard]] QSize AvailableRoom() const;
    void KeepOnScreen();

    int m_templateId;
    bool m_created = false;
    bool m_destroyed = false;
    bool m_rtl = false;
    QHash<int, QWidget*> m_controls;
    QList<int> m_order;
    QHash<int, QRect> m_logical;
    QHash<int, std::function<QWidget*(QWidget*)>> m_factories;
    bool m_resizable = false;
    QSize m_reference;
    QSize m_designed;
    QList<int> m_excluded;
    QHash<int, unsigned> m_anchors;
    QPointer<QScrollBar> m_hbar;
    QPointer<QScrollBar> m_vbar;
    bool m_layingOut = false;
    mutable QSize m_minimum; // of the layout; invalid until asked for again
    std::map<int, QBasicTimer> m_timers;
};

/// A label's text as a screen reader says it: without its mnemonic ("&Name:", "名前(&N):").
[[nodiscard]] QString StripMnemonic(const QString& text);

/// The combo box's select-string search: the first item after `after` (wrapping round) whose
/// text begins with the text, ignoring case; -1 when none.
[[nodiscard]] int ComboFindStringPrefix(const QComboBox* box, int after, const QString& text);
/// The first item (after `after`, wrapping round) whose text equals the text exactly, else the one
/// ComboFindStringPrefix finds: a group "Al" must not be taken for "Alpha" listed before it.
[[nodiscard]] int ComboFindExactOrPrefix(const QComboBox* box, int after, const QString& text);
/// Selects the item found by ComboFindStringPrefix; returns it.
int ComboSelectString(QComboBox* box, int after, const QString& text);

} // namespace ui
