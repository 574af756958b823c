// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TemplateDialog.h"
#include "dialogs/AnchorLayout.h"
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
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace ui {

// No controls exist until Create builds them from the template.
TemplateDialog::TemplateDialog(int templateId, const char* className, QWidget* parent)
    : QDialog(parent), m_templateId(templateId)
{
    setObjectName(QString::fromLatin1(className));
    // The title-bar help button is removed; F1 reaches OnHelp through keyPressEvent instead.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(false);
}

TemplateDialog::~TemplateDialog() = default;

void TemplateDialog::SetControlFactory(int id, std::function<QWidget*(QWidget*)> factory)
{
    // Takes effect only if it is set before Create, because the controls are built then.
    m_factories[id] = std::move(factory);
}

QWidget* TemplateDialog::MakeControl(const ControlTemplate& c)
{
    // A factory for this id overrides the template's kind; its widget gets the dialog as parent.
    if (auto f = m_factories.value(c.id))
        return f(this);
    const QString& k = c.kind;
    if (k == QLatin1String("button") || k == QLatin1String("defbutton")) {
        auto* b = new QPushButton(this);
        // Auto-default is off, so only a "defbutton" is the default, and Enter is routed by
        // keyPressEvent.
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
    // An unknown kind still gets a plain widget, so every template control has one.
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
    // Both start at the designed size; the anchors place controls relative to the reference.
    m_reference = m_designed = t->size;
    resize(t->size);
    for (const ControlTemplate& c : t->controls) {
        QWidget* w = MakeControl(c);
        // The numeric object name is how ControlIdOf maps a focused widget back to its id.
        w->setObjectName(QString::number(c.id));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(c.text);
            // Only push buttons report clicks through OnCommand; check boxes and radio buttons do
            // not.
            if (qobject_cast<QPushButton*>(w))
                connect(b, &QAbstractButton::clicked, this, [this, id = c.id] { OnCommand(id); });
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(c.text);
            // Plain text, so a template text is never read as rich text.
            l->setTextFormat(Qt::PlainText);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(c.text);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(c.text);
        }
        m_controls.insert(c.id, w);
        m_order << c.id;
        m_logical.insert(c.id, c.rect);
        m_anchors.insert(c.id, anchors::FromStyles(c.styles));
        // Every added control may change the cached minimum size, so the cache is reset.
        m_minimum = QSize();
        ApplyGeometry(c.id);
        w->setVisible(!c.hasStyle("hidden"));
        w->setEnabled(!c.hasStyle("disabled"));
    }
    // Runs after all controls exist, because names come from the controls around each one.
    AssignAccessibleNames();
}

namespace {

// Text a control lends to the field beside it: a label's, or an option's that ends in a colon
// ("By group:" before its combo box).
QString LabelText(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
        QString t = static_cast<const QAbstractButton*>(w)->text().trimmed();
        if (t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xFF1A)))
            return t;
    }
    return {};
}

bool SameLine(const QRect& a, const QRect& b)
{
    // Lines match when their vertical centres differ by at most 12 pixels; centres at 30 and 42
    // match, 30 and 43 do not.
    return qAbs(a.center().y() - b.center().y()) <= 12;
}

} // namespace

QString StripMnemonic(const QString& text)
{
    // "名前(&N):" loses the whole bracket, "&Name:" the ampersand; "&&" is a real one.
    static const QRegularExpression bracket(QStringLiteral("\\(&[^&)]\\)"));
    QString out = text;
    // Removes a bracket holding an ampersand and one character other than an ampersand or a
    // closing bracket.
    out.remove(bracket);
    QString plain;
    for (qsizetype i = 0; i < out.size(); ++i) {
        // Each ampersand that has a following character is dropped and that character kept:
        // "&Name:" becomes "Name:" and "A&&B" becomes "A&B". A trailing ampersand stays.
        if (out[i] == QLatin1Char('&') && i + 1 < out.size())
            ++i;
        plain += out[i];
    }
    return plain;
}

namespace {

// The first line of a control: a tall one (a list, a note) is labelled beside its top.
QRect FirstLine(const QRect& r)
{
    // The height is capped at 30 pixels, so only the top of a tall control is compared.
    return QRect(r.left(), r.top(), r.width(), qMin(r.height(), 30));
}

// The nearest control (frames aside) on the first line of control id, to its left or right and
// close to it; 0 if none.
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
        // QRect::right is inclusive, so controls that touch have a gap of 1. A label ending at x
        // 94 before an edit starting at x 100 has a gap of 6.
        const int gap = toTheLeft ? r.left() - o.right() : o.left() - r.right();
        // A label farther off belongs to something else ("Fax recipients:" is not the name of the
        // phonebook list beyond it).
        if (gap > 0 && gap <= 40 && gap < best && SameLine(o, FirstLine(r))) {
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
    // label right before its first line, the label just above it, for an edit the button ending
    // its line ("Search"), the title of the frame around it, the dialog's caption. A label that
    // names a control is its buddy, so that the label's mnemonic reaches the control.
    for (int id : m_order) {
        QWidget* w = m_controls.value(id);
        if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
            continue;
        const QRect r = m_logical.value(id);
        QString name;
        QLabel* namedBy = nullptr;
        // A neighbour on the left that is neither a label nor an option ending in a colon yields
        // an empty name, and the next rule applies.
        if (const int left = NearestOnLine(m_order, m_controls, m_logical, id, true)) {
            name = LabelText(m_controls.value(left));
            if (!name.isEmpty())
                namedBy = qobject_cast<QLabel*>(m_controls.value(left));
        }
        if (name.isEmpty()) {
            int best = INT_MAX;
            for (int other : m_order) {
                auto* l = qobject_cast<QLabel*>(m_controls.value(other));
                const QRect lr = m_logical.value(other);
                // A label above counts only if it ends above the control's top, within 30 pixels,
                // and overlaps it horizontally; the nearest one wins.
                if (!l || l->text().isEmpty() || lr.bottom() > r.top() || r.top() - lr.bottom() > 30 ||
                    lr.left() >= r.right() || lr.right() <= r.left())
                    continue;
                if (r.top() - lr.bottom() < best) {
                    best = r.top() - lr.bottom();
                    name = l->text();
                    namedBy = l;
                }
            }
        }
        // A label already set as another control's buddy keeps it, so the first control in
        // template order wins.
        if (namedBy && !namedBy->buddy())
            namedBy->setBuddy(w);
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
                // The smallest titled frame that wholly contains the control gives the name.
                if (g && !g->title().isEmpty() && gr.contains(r) && gr.width() * gr.height() < smallest) {
                    smallest = gr.width() * gr.height();
                    name = g->title();
                }
            }
            if (name.isEmpty())
                name = windowTitle();
        }
        name = StripMnemonic(name);
        if (!name.isEmpty())
            w->setAccessibleName(name.trimmed());
    }
}

void TemplateDialog::ApplyGeometry(int id)
{
    // Logical rectangle, placed by its anchors, then moved for scrolling and mirroring.
    if (QWidget* w = m_controls.value(id))
        w->setGeometry(ToWidget(ControlRect(id)));
}

// ---- Resizing ---------------------------------------------------------------------------------

void TemplateDialog::SetResizable(bool resizable)
{
    // Setting the same value again does nothing.
    if (m_resizable == resizable)
        return;
    m_resizable = resizable;
    m_minimum = QSize();
    setWindowFlag(Qt::WindowMaximizeButtonHint, resizable);
    if (resizable)
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // Once resizable, moving the focus into the dialog scrolls the focused control into
            // view.
            if (now && isAncestorOf(now))
                EnsureVisible(ControlIdOf(now));
        });
    Relayout();
}

void TemplateDialog::SetLayoutReference(const QSize& size, const QList<int>& excluded)
{
    m_reference = size;
    // Excluded controls keep their designed rectangle and do not count toward the minimum size.
    m_excluded = excluded;
    m_minimum = QSize();
    Relayout();
}

QSize TemplateDialog::LayoutReference() const
{
    // Without a valid reference, the current size is used, so the anchors move nothing.
    return m_reference.isValid() ? m_reference : size();
}

void TemplateDialog::SetAnchors(int id, unsigned edges)
{
    m_anchors.insert(id, edges);
    m_minimum = QSize();
    ApplyGeometry(id);
}

unsigned TemplateDialog::Anchors(int id) const
{
    // Controls without anchors keep their distance from the left and top edges.
    return m_anchors.value(id, anchors::Left | anchors::Top);
}

QSize TemplateDialog::MinimumLayoutSize() const
{
    // A fixed-size dialog's minimum is its current size.
    if (!m_resizable)
        return size();
    if (!m_minimum.isValid()) {
        QList<anchors::Control> controls;
        for (int id : m_order)
            if (!m_excluded.contains(id))
                controls.append({m_logical.value(id), Anchors(id)});
        // Cached until some change resets m_minimum.
        m_minimum = anchors::MinimumSize(controls, LayoutReference());
    }
    return m_minimum;
}

QSize TemplateDialog::VisibleSize() const
{
    const int ext = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Each shown scroll bar takes its thickness off the visible area.
    return QSize(width() - (m_vbar && !m_vbar->isHidden() ? ext : 0),
                 height() - (m_hbar && !m_hbar->isHidden() ? ext : 0));
}

QSize TemplateDialog::LayoutSize() const
{
    if (!m_resizable)
        return size();
    // Never smaller than the minimum, so the controls stay laid out at that size and the scroll
    // bars show the rest.
    return VisibleSize().expandedTo(MinimumLayoutSize());
}

QRect TemplateDialog::ToWidget(const QRect& logical) const
{
    QRect r = logical;
    const QSize layout = LayoutSize();
    const QSize visible = m_resizable ? VisibleSize() : layout;
    const int h = m_hbar && !m_hbar->isHidden() ? m_hbar->value() : 0;
    const int v = m_vbar && !m_vbar->isHidden() ? m_vbar->value() : 0;
    if (m_rtl) {
        // The scroll bar starts at the right, where a right-to-left window begins; the vertical
        // bar stands on the left.
        r.moveLeft(layout.width() - r.left() - r.width());
        // With a layout 500 wide, a visible width of 400, no vertical bar and a bar value of 0,
        // shown is 100, and the content moves left by 100, so its right end shows. At a value of
        // 100, it moves by 0.
        const int shown = layout.width() - visible.width() - h;
        r.translate(width() - visible.width() - shown, 0);
    } else {
        r.translate(-h, 0);
    }
    r.translate(0, -v);
    return r;
}

QPoint TemplateDialog::ToLogical(const QPoint& widgetPos) const
{
    // ToWidget moves every rectangle the same way, so its inverse follows from one of them.
    const QRect probe = ToWidget(QRect(0, 0, 1, 1));
    const int y = widgetPos.y() - probe.top();
    if (m_rtl)
        return QPoint(probe.left() - widgetPos.x(), y);
    return QPoint(widgetPos.x() - probe.left(), y);
}

void TemplateDialog::UpdateScrollBars()
{
    if (!m_resizable)
        return;
    const QSize min = MinimumLayoutSize();
    const int ext = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool horizontal = width() < min.width();
    bool vertical = height() < min.height();
    // A bar needed in one direction takes room from the other. With a width of 400 against a
    // minimum of 390, a height too small and a bar thickness of 15, the horizontal bar is needed
    // too, because 385 is less than 390.
    if (horizontal && !vertical)
        vertical = height() - ext < min.height();
    if (vertical && !horizontal)
        horizontal = width() - ext < min.width();
    const QSize visible(width() - (vertical ? ext : 0), height() - (horizontal ? ext : 0));
    auto prepare = [this](QPointer<QScrollBar>& bar, Qt::Orientation o) {
        if (!bar) {
            bar = new QScrollBar(o, this);
            // Moving a bar lays the controls out again at the new offset.
            connect(bar, &QScrollBar::valueChanged, this, [this] { Relayout(); });
        }
        return bar.data();
    };
    if (horizontal) {
        QScrollBar* bar = prepare(m_hbar, Qt::Horizontal);
        // The range is the part of the minimum layout that does not fit; the page step is the
        // visible part.
        bar->setRange(0, min.width() - visible.width());
        bar->setPageStep(visible.width());
        bar->setSingleStep(20);
        // In right-to-left, the horizontal bar starts after the vertical bar, which stands on the
        // left.
        bar->setGeometry(m_rtl && vertical ? ext : 0, height() - ext, visible.width(), ext);
        bar->show();
        bar->raise();
    } else if (m_hbar) {
        m_hbar->hide();
        // A hidden bar goes back to 0, so it starts there when it shows again.
        m_hbar->setValue(0);
    }
    if (vertical) {
        QScrollBar* bar = prepare(m_vbar, Qt::Vertical);
        bar->setRange(0, min.height() - visible.height());
        bar->setPageStep(visible.height());
        bar->setSingleStep(20);
        bar->setGeometry(m_rtl ? 0 : width() - ext, 0, ext, visible.height());
        bar->show();
        bar->raise();
    } else if (m_vbar) {
        m_vbar->hide();
        m_vbar->setValue(0);
    }
}

void TemplateDialog::Relayout()
{
    // Setting a bar's range can change its value, which calls Relayout again from inside; the flag
    // stops that second pass.
    if (m_layingOut)
        return;
    m_layingOut = true;
    UpdateScrollBars();
    for (int id : m_order)
        ApplyGeometry(id);
    m_layingOut = false;
    // OnLayout runs after the flag is cleared, so it may call Relayout itself.
    OnLayout();
}

void TemplateDialog::EnsureVisible(int id)
{
    const bool h = m_hbar && !m_hbar->isHidden();
    const bool v = m_vbar && !m_vbar->isHidden();
    if (!m_controls.contains(id) || (!h && !v))
        return;
    const QRect r = ToWidget(ControlRect(id));
    const QSize visible = VisibleSize();
    const QRect view(m_rtl ? width() - visible.width() : 0, 0, visible.width(), visible.height());
    // How far the content has to move (right or down) to bring the control into view.
    auto shift = [](int start, int end, int viewStart, int viewEnd) {
        if (start < viewStart)
            return viewStart - start;
        // If a control spans 500 to 600 in a view from 0 to 400, the shift is -200. The limit by
        // start - viewStart keeps the start of a control wider than the view in sight.
        if (end > viewEnd)
            return -std::min(end - viewEnd, start - viewStart);
        return 0;
    };
    if (h) {
        const int dx = shift(r.left(), r.right() + 1, view.left(), view.right() + 1);
        // In right-to-left, the bar value moves the content the other way, so the sign flips.
        m_hbar->setValue(m_hbar->value() + (m_rtl ? dx : -dx));
    }
    if (v)
        m_vbar->setValue(m_vbar->value() - shift(r.top(), r.bottom() + 1, view.top(), view.bottom() + 1));
}

QSize TemplateDialog::AvailableRoom() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame's size is known only while the window is visible; before that, none is subtracted.
    // Without any screen, the room is unlimited.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    return s->availableGeometry().size() - frame.expandedTo(QSize(0, 0));
}

void TemplateDialog::FitToScreen(const QSize& wanted)
{
    ResizeClient(wanted.width(), wanted.height());
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect avail = s->availableGeometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    // Centres the window on the available area. A window larger than that area is kept at its
    // top-left corner.
    move(QPoint(avail.left() + std::max(0, (avail.width() - outer.width()) / 2),
                avail.top() + std::max(0, (avail.height() - outer.height()) / 2)));
}

void TemplateDialog::KeepOnScreen()
{
    // Does nothing for fixed dialogs, hidden windows and maximised or full-screen ones.
    if (!m_resizable || !isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QSize room = AvailableRoom();
    setMinimumSize(MinimumLayoutSize().boundedTo(room));
    if (size().width() > room.width() || size().height() > room.height())
        resize(size().boundedTo(room));
    const QRect avail = s->availableGeometry();
    const QRect outer = frameGeometry();
    QPoint to = outer.topLeft();
    // QRect::right is inclusive, hence the +1 when the frame is kept inside the available area.
    to.setX(std::max(avail.left(), std::min(to.x(), avail.right() + 1 - outer.width())));
    to.setY(std::max(avail.top(), std::min(to.y(), avail.bottom() + 1 - outer.height())));
    if (to != outer.topLeft())
        move(to);
}

void TemplateDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The window manager tells the frame's size only once the window is shown.
    if (m_resizable)
        QTimer::singleShot(0, this, &TemplateDialog::KeepOnScreen);
}

bool TemplateDialog::Create()
{
    // Builds the dialog and calls OnInitDialog only once; later calls return true.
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
    // After the loop, the timers stop and OnDestroy runs once.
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
    // Stops every timer first, so that no tick arrives after the dialog has ended.
    for (auto& [id, t] : m_timers)
        t.stop();
    done(result);
}

void TemplateDialog::SetItemText(int id, const QString& text)
{
    QWidget* w = Item(id);
    // Combo boxes and other widget kinds keep their text, although GetItemText reads a combo box's
    // current text.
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
    // A missing control counts as disabled.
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
    // An unknown id is ignored.
    if (!m_controls.contains(id))
        return;
    m_logical.insert(id, logical);
    // In a resizable dialog, a moved control may change the minimum size, so everything is laid
    // out again.
    if (m_resizable) {
        m_minimum = QSize();
        Relayout();
    } else {
        ApplyGeometry(id);
    }
}

QRect TemplateDialog::ControlRect(int id) const
{
    const QRect designed = m_logical.value(id);
    if (!m_resizable || m_excluded.contains(id))
        return designed;
    // Places the designed rectangle by its anchors, from the reference size to the layout size.
    return anchors::Place(designed, Anchors(id), LayoutReference(), LayoutSize());
}

void TemplateDialog::ResizeClient(int width, int height)
{
    if (!m_resizable) {
        resize(width, height);
        return;
    }
    const QSize room = AvailableRoom();
    setMinimumSize(MinimumLayoutSize().boundedTo(room));
    // Bounded by the screen room, but never below the minimum size.
    resize(QSize(width, height).boundedTo(room).expandedTo(minimumSize()));
    KeepOnScreen();
}

void TemplateDialog::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Right-to-left dialogs relayout too, even fixed ones, since mirroring depends on the width.
    if (m_rtl || m_resizable)
        Relayout();
}

void TemplateDialog::SetTimer(int id, int intervalMs)
{
    // Starting an id again restarts its timer; a negative interval counts as 0.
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
    // Maps the Qt timer back to the dialog's own id; unknown timers go to QDialog.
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
        // Walking up stops at a dialog, so a control in a nested dialog never reports the outer
        // one's id. The inner edit of a combo box, having no numeric name, reports the combo box's
        // id.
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
        // Enter clicks the focused push button if it is enabled; otherwise it acts as OK.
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
        // With 5 items and after = 3, the items are tried in the order 4, 0, 1, 2, 3. A negative
        // after starts at 0, and an empty box returns -1 without dividing.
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
    // An exact match anywhere in the box wins over an earlier prefix match.
    const int exact = ComboFindAfter(box, after, [&](const QString& item) { return item == text; });
    return exact >= 0 ? exact : ComboFindStringPrefix(box, after, text);
}

int ComboSelectString(QComboBox* box, int after, const QString& text)
{
    const int i = ComboFindStringPrefix(box, after, text);
    // With no match, the current selection stays.
    if (i >= 0)
        box->setCurrentIndex(i);
    return i;
}

} // namespace ui
