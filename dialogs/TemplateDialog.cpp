// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TemplateDialog.h"
#include "platform/ui/ListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

TemplateDialog::TemplateDialog(int templateId, const char* className, QWidget* parent)
    : QDialog(parent), m_templateId(templateId)
{
    setObjectName(QString::fromLatin1(className));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(false);
}

TemplateDialog::~TemplateDialog() = default;

void TemplateDialog::SetControlFactory(int id, std::function<QWidget*(QWidget*)> factory)
{
    m_factories.insert(id, std::move(factory));
}

QWidget* TemplateDialog::MakeControl(const ControlTemplate& c)
{
    if (auto f = m_factories.value(c.id))
        return f(this);
    const QString& k = c.kind;
    if (k == QLatin1String("button") || k == QLatin1String("defbutton")) {
        auto* b = new QPushButton(this);
        b->setAutoDefault(false);
        b->setDefault(k == QLatin1String("defbutton"));
        return b;
    }
    if (k == QLatin1String("checkbox"))
        return new QCheckBox(this);
    if (k == QLatin1String("radio"))
        return new QRadioButton(this);
    if (k == QLatin1String("static")) {
        auto* l = new QLabel(this);
        l->setWordWrap(c.hasStyle("wordwrap"));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    if (k == QLatin1String("frame"))
        return new QGroupBox(this);
    if (k == QLatin1String("edit"))
        return new QLineEdit(this);
    if (k == QLatin1String("multiedit"))
        return new QPlainTextEdit(this);
    if (k == QLatin1String("listview"))
        return new ListView(this);
    if (k == QLatin1String("combo")) {
        auto* cb = new QComboBox(this);
        cb->setEditable(false);
        cb->setMaxVisibleItems(12);
        return cb;
    }
    if (k == QLatin1String("date")) {
        auto* d = new QDateEdit(this);
        d->setCalendarPopup(true);
        d->setLayoutDirection(Qt::LeftToRight); // digits and separators read left to right everywhere
        return d;
    }
    if (k == QLatin1String("progress")) {
        auto* p = new QProgressBar(this);
        p->setTextVisible(false);
        return p;
    }
    return new QWidget(this);
}

void TemplateDialog::BuildFromTemplate()
{
    const DialogTemplate* t = resources::Template(m_templateId);
    if (!t)
        t = resources::BuiltinTemplate(m_templateId);
    m_rtl = resources::RightToLeft();
    setLayoutDirection(m_rtl ? Qt::RightToLeft : Qt::LeftToRight);
    QFont f(resources::FontFamily());
    f.setPixelSize(resources::FontPixelSize());
    setFont(f);
    if (!t)
        return;
    setWindowTitle(t->caption);
    resize(t->size);
    for (const ControlTemplate& c : t->controls) {
        QWidget* w = MakeControl(c);
        w->setObjectName(QString::number(c.id));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(c.text);
            if (qobject_cast<QPushButton*>(w))
                connect(b, &QAbstractButton::clicked, this, [this, id = c.id] { OnCommand(id); });
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(c.text);
            l->setTextFormat(Qt::PlainText);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(c.text);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(c.text);
        }
        m_controls.insert(c.id, w);
        m_order << c.id;
        m_logical.insert(c.id, c.rect);
        ApplyGeometry(c.id);
        w->setVisible(!c.hasStyle("hidden"));
        w->setEnabled(!c.hasStyle("disabled"));
    }
    AssignAccessibleNames();
}

namespace {

// Text a control lends to the field beside it: a label's, or an option's that ends in a colon
// ("By group:" before its combo box).
QString LabelText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
        const QString t = static_cast<const QAbstractButton*>(w)->text().trimmed();
        if (t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xFF1A)))
            return t;
    }
    return {};
}

bool SameLine(const QRect& a, const QRect& b)
{
    return qAbs(a.center().y() - b.center().y()) <= 12;
}

// The nearest control (frames aside) on the line of rectangle r, to its left or right; 0 if none.
int NearestOnLine(const QList<int>& order, const QHash<int, QWidget*>& controls,
                  const QHash<int, QRect>& rects, int id, bool toTheLeft)
{
    const QRect r = rects.value(id);
    int nearest = 0;
    int best = INT_MAX;
    for (int other : order) {
        if (other == id || qobject_cast<QGroupBox*>(controls.value(other)))
            continue;
        const QRect o = rects.value(other);
        const int gap = toTheLeft ? r.left() - o.right() : o.left() - r.right();
        if (gap > 0 && gap < best && SameLine(o, r)) {
            best = gap;
            nearest = other;
        }
    }
    return nearest;
}

} // namespace

void TemplateDialog::AssignAccessibleNames()
{
    // Labels, frames and buttons with a text are named by that text, which code may change later
    // ("Phonebook >>"), so they get no fixed name. Any other control takes, in this order: the
    // label right before it on its line, the label just above it, for an edit the button ending
    // its line ("Search"), the title of the frame around it, the dialog's caption.
    for (int id : m_order) {
        QWidget* w = m_controls.value(id);
        if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
            continue;
        const QRect r = m_logical.value(id);
        QString name;
        if (const int left = NearestOnLine(m_order, m_controls, m_logical, id, true))
            name = LabelText(m_controls.value(left));
        if (name.isEmpty()) {
            int best = INT_MAX;
            for (int other : m_order) {
                auto* l = qobject_cast<QLabel*>(m_controls.value(other));
                const QRect lr = m_logical.value(other);
                if (!l || l->text().isEmpty() || lr.bottom() > r.top() || r.top() - lr.bottom() > 30 ||
                    lr.left() >= r.right() || lr.right() <= r.left())
                    continue;
                if (r.top() - lr.bottom() < best) {
                    best = r.top() - lr.bottom();
                    name = l->text();
                }
            }
        }
        if (name.isEmpty() && qobject_cast<QLineEdit*>(w)) {
            const int right = NearestOnLine(m_order, m_controls, m_logical, id, false);
            if (auto* b = qobject_cast<QPushButton*>(m_controls.value(right)))
                name = b->text();
        }
        if (name.isEmpty()) {
            int smallest = INT_MAX;
            for (int other : m_order) {
                auto* g = qobject_cast<QGroupBox*>(m_controls.value(other));
                const QRect gr = m_logical.value(other);
                if (g && !g->title().isEmpty() && gr.contains(r) && gr.width() * gr.height() < smallest) {
                    smallest = gr.width() * gr.height();
                    name = g->title();
                }
            }
            if (name.isEmpty())
                name = windowTitle();
        }
        name.remove(QLatin1Char('&'));
        if (!name.isEmpty())
            w->setAccessibleName(name.trimmed());
    }
}

void TemplateDialog::ApplyGeometry(int id)
{
    QWidget* w = m_controls.value(id);
    if (!w)
        return;
    QRect r = m_logical.value(id);
    if (m_rtl)
        r.moveLeft(width() - r.left() - r.width());
    w->setGeometry(r);
}

bool TemplateDialog::Create()
{
    if (!m_created) {
        m_created = true;
        BuildFromTemplate();
        return OnInitDialog();
    }
    return true;
}

int TemplateDialog::DoModal()
{
    // Modal from the start: initialisation may show the window before the loop runs.
    setWindowModality(Qt::ApplicationModal);
    Create();
    const int result = exec();
    Destroy();
    return result;
}

void TemplateDialog::Destroy()
{
    if (m_created && !m_destroyed) {
        m_destroyed = true;
        for (auto& [id, t] : m_timers)
            t.stop();
        OnDestroy();
    }
}

void TemplateDialog::EndDialog(int result)
{
    for (auto& [id, t] : m_timers)
        t.stop();
    done(result);
}

void TemplateDialog::SetItemText(int id, const QString& text)
{
    QWidget* w = Item(id);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
}

QString TemplateDialog::GetItemText(int id) const
{
    QWidget* w = Item(id);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return QString();
}

void TemplateDialog::EnableItem(int id, bool enable)
{
    if (QWidget* w = Item(id))
        w->setEnabled(enable);
}

bool TemplateDialog::IsItemEnabled(int id) const
{
    QWidget* w = Item(id);
    return w && w->isEnabled();
}

void TemplateDialog::ShowItem(int id, bool show)
{
    if (QWidget* w = Item(id))
        w->setVisible(show);
}

bool TemplateDialog::IsChecked(int id) const
{
    auto* b = qobject_cast<QAbstractButton*>(Item(id));
    return b && b->isChecked();
}

void TemplateDialog::CheckItem(int id, bool checked)
{
    if (auto* b = qobject_cast<QAbstractButton*>(Item(id)))
        b->setChecked(checked);
}

void TemplateDialog::MoveControl(int id, const QRect& logical)
{
    if (!m_controls.contains(id))
        return;
    m_logical.insert(id, logical);
    ApplyGeometry(id);
}

QRect TemplateDialog::ControlRect(int id) const
{
    return m_logical.value(id);
}

void TemplateDialog::ResizeClient(int width, int height)
{
    resize(width, height);
}

void TemplateDialog::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (m_rtl)
        for (int id : m_order)
            ApplyGeometry(id);
}

void TemplateDialog::SetTimer(int id, int intervalMs)
{
    m_timers[id].start(qMax(0, intervalMs), this);
}

void TemplateDialog::KillTimer(int id)
{
    auto it = m_timers.find(id);
    if (it != m_timers.end())
        it->second.stop();
}

bool TemplateDialog::TimerActive(int id) const
{
    auto it = m_timers.find(id);
    return it != m_timers.end() && it->second.isActive();
}

void TemplateDialog::timerEvent(QTimerEvent* e)
{
    for (auto& [id, t] : m_timers) {
        if (t.timerId() == e->timerId()) {
            OnTimer(id);
            return;
        }
    }
    QDialog::timerEvent(e);
}

void TemplateDialog::OnCommand(int id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

int TemplateDialog::ControlIdOf(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const TemplateDialog*>(w))
            return -1;
        bool ok = false;
        const int id = w->objectName().toInt(&ok);
        if (ok)
            return id;
    }
    return -1;
}

void TemplateDialog::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        e->accept();
        OnCancel();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget* focus = focusWidget();
        if (qobject_cast<QPlainTextEdit*>(focus)) // multi-line edits take Enter themselves
            break;
        e->accept();
        if (auto* b = qobject_cast<QPushButton*>(focus); b && b->isEnabled()) {
            b->click();
            return;
        }
        OnCommand(IDOK);
        return;
    }
    case Qt::Key_F1:
        e->accept();
        OnHelp(ControlIdOf(focusWidget()));
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

void TemplateDialog::closeEvent(QCloseEvent* e)
{
    // The close box goes the cancel way; the dialog ends only through EndDialog.
    e->ignore();
    OnCancel();
}

namespace {
// The first item after `after`, wrapping round to item 0 and `after` itself, that matches.
template <class Match> int ComboFindAfter(const QComboBox* box, int after, Match match)
{
    const int n = box->count();
    for (int k = 1; k <= n; ++k) {
        const int i = ((after < 0 ? -1 : after) + k) % n;
        if (match(box->itemText(i)))
            return i;
    }
    return -1;
}
} // namespace

int ComboFindStringPrefix(const QComboBox* box, int after, const QString& text)
{
    return ComboFindAfter(box, after,
                          [&](const QString& item) { return item.startsWith(text, Qt::CaseInsensitive); });
}

int ComboFindExactOrPrefix(const QComboBox* box, int after, const QString& text)
{
    const int exact = ComboFindAfter(box, after, [&](const QString& item) { return item == text; });
    return exact >= 0 ? exact : ComboFindStringPrefix(box, after, text);
}

int ComboSelectString(QComboBox* box, int after, const QString& text)
{
    const int i = ComboFindStringPrefix(box, after, text);
    if (i >= 0)
        box->setCurrentIndex(i);
    return i;
}

} // namespace ui
