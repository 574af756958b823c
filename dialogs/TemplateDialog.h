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
    [[nodiscard]] int TemplateId() const { return m_templateId; }

    void SetItemText(int id, const QString& text);
    [[nodiscard]] QString GetItemText(int id) const;
    void EnableItem(int id, bool enable);
    [[nodiscard]] bool IsItemEnabled(int id) const;
    void ShowItem(int id, bool show);
    [[nodiscard]] bool IsChecked(int id) const;
    void CheckItem(int id, bool checked);

    /// Moves a control to a logical rectangle (mirrored on screen in right-to-left layout).
    void MoveControl(int id, const QRect& logical);
    [[nodiscard]] QRect ControlRect(int id) const;
    /// Resizes the client area; controls keep their logical places.
    void ResizeClient(int width, int height);
    [[nodiscard]] QSize ClientSize() const { return size(); }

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
    /// F1: the control id under focus (or -1).
    virtual void OnHelp(int /*controlId*/) {}
    /// A command from a button; ids 1 and 2 go to OnOK and OnCancel by default.
    virtual void OnCommand(int id);

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void reject() override { OnCancel(); }
    void accept() override { OnOK(); }

private:
    void BuildFromTemplate();
    QWidget* MakeControl(const ControlTemplate& c);
    void ApplyGeometry(int id);
    void AssignAccessibleNames();

    int m_templateId;
    bool m_created = false;
    bool m_destroyed = false;
    bool m_rtl = false;
    QHash<int, QWidget*> m_controls;
    QList<int> m_order;
    QHash<int, QRect> m_logical;
    QHash<int, std::function<QWidget*(QWidget*)>> m_factories;
    std::map<int, QBasicTimer> m_timers;
};

/// The combo box's select-string search: the first item after `after` (wrapping round) whose
/// text begins with the text, ignoring case; -1 when none.
[[nodiscard]] int ComboFindStringPrefix(const QComboBox* box, int after, const QString& text);
/// The first item (after `after`, wrapping round) whose text equals the text exactly, else the one
/// ComboFindStringPrefix finds: a group "Al" must not be taken for "Alpha" listed before it.
[[nodiscard]] int ComboFindExactOrPrefix(const QComboBox* box, int after, const QString& text);
/// Selects the item found by ComboFindStringPrefix; returns it.
int ComboSelectString(QComboBox* box, int after, const QString& text);

} // namespace ui
