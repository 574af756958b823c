// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/MsgTipDlg.h"
#include "app/Help.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "dialogs/MsgTipLayout.h"
#include "resources/Ids.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <atomic>
#include <cmath>

// Intervals in milliseconds; the timers read them only when they are started, so a change affects
// later dialogs.
int CMsgTipDlg::ProgressTickMs = 200;
int CMsgTipDlg::SelfCloseMs = 1000;

namespace {
// The one dialog in progress mode, or null. It is atomic so that other threads can read it, and it
// is cleared only by the dialog it names.
std::atomic<CMsgTipDlg*> g_active{nullptr};
constexpr int kProgressTimer = 1;  // advances the bar while a device job runs
constexpr int kSelfCloseTimer = 2; // closes a finished job's box by itself

bool OnUiThread()
{
    // True only when an application object exists and the caller runs on its thread.
    return qApp && QThread::currentThread() == qApp->thread();
}

// The pixels the widest line needs: its advances summed unrounded, rounded up, and one more, so
// that the label's line breaking never finds it too long.
int WidestLine(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // For example, a widest line measuring 120.3 pixels gives ceil 121 plus 1, which is 122. An
    // empty text gives 0.
    return text.isEmpty() ? 0 : static_cast<int>(std::ceil(widest)) + 1;
}
} // namespace

CMsgTipDlg* ActiveProgressDialog()
{
    return g_active.load();
}

CMsgTipDlg::CMsgTipDlg(QWidget* parent) : ui::TemplateDialog(IDD_MSG_TIP, "CMsgTipDlg", parent) {}

CMsgTipDlg::~CMsgTipDlg()
{
    if (!MessageMode) {
        CMsgTipDlg* self = this;
        // Clears the pointer only if it still names this dialog, so a later progress dialog that
        // registered itself stays active.
        g_active.compare_exchange_strong(self, nullptr);
    }
}

QProgressBar* CMsgTipDlg::Bar() const
{
    return ItemAs<QProgressBar>(IDC_MSG_PROGRESS);
}

bool CMsgTipDlg::OnInitDialog()
{
    setWindowTitle(Caption);
    // Read before ArrangeContent moves the text control, so it is the height the template gave it.
    m_templateTextHeight = ControlRect(IDC_MSG_TEXT).height();
    ArrangeContent();
    // An outcome that arrived before creation was stored but not shown. It is replayed now with
    // string id -1 and no reason, so the text built when it came is not extended again.
    if (!MessageMode && m_outcome)
        ShowOutcome(-1, *m_outcome);
    if (QWidget* first = Item(IDC_MSG_FIRST); first && first->isVisible())
        first->setFocus();
    return true;
}

void CMsgTipDlg::ArrangeContent()
{
    SetItemText(IDC_MSG_TEXT, QString());
    const TextLines lines = MeasureLines(MessageText);
    // The whole text measured as one line, newlines included; ComputeMsgTipGeometry divides it by
    // the character count to get an average character width.
    const int textWidth = QFontMetrics(font()).horizontalAdvance(MessageText);
    const MsgTipGeometry g =
        ComputeMsgTipGeometry(MessageMode, TwoButtons, textWidth, static_cast<int>(MessageText.size()), lines,
                              m_templateTextHeight, WidestLine(MessageText, font()));
    ResizeClient(g.width, g.height);
    if (MessageMode) {
        ShowItem(IDC_MSG_PROGRESS, false);
        MoveControl(IDC_MSG_TEXT, g.text);
        ShowItem(IDC_MSG_FIRST, true);
        ShowItem(IDC_MSG_SECOND, g.showSecond);
        MoveControl(IDC_MSG_FIRST, g.first);
        if (g.showSecond)
            MoveControl(IDC_MSG_SECOND, g.second);
    } else {
        // Progress mode registers this dialog as the active one, and every call restarts the bar
        // at 1 along with the tick timer.
        g_active.store(this);
        ProgressCount = 1;
        SetTimer(kProgressTimer, ProgressTickMs);
        if (QProgressBar* bar = Bar()) {
            bar->setRange(1, 100);
            bar->setValue(ProgressCount);
        }
        MoveControl(IDC_MSG_TEXT, g.text);
        MoveControl(IDC_MSG_PROGRESS, g.progress);
        ShowItem(IDC_MSG_PROGRESS, true);
        MoveControl(IDC_MSG_FIRST, g.first);
        // The close button is placed now but stays hidden until an outcome other than success
        // shows it.
        ShowItem(IDC_MSG_FIRST, false);
        ShowItem(IDC_MSG_SECOND, false);
    }
    SetItemText(IDC_MSG_TEXT, MessageText);
}

void CMsgTipDlg::ShowOutcome(int stringId, JobOutcome outcome, const QString& reason)
{
    if (!OnUiThread()) {
        // Only compared, never dereferenced, off the user-interface thread.
        CMsgTipDlg* target = this;
        QMetaObject::invokeMethod(
            qApp,
            [target, stringId, outcome, reason] {
                // The dialog is only compared here. After Finish or the destructor has cleared the
                // active pointer, the queued call does nothing.
                if (ActiveProgressDialog() == target)
                    target->ShowOutcome(stringId, outcome, reason);
            },
            Qt::QueuedConnection);
        return;
    }
    // A string id with no string keeps the current text; a reason goes on its own line below it.
    if (resources::HasString(stringId))
        MessageText = resources::String(stringId);
    if (!reason.isEmpty())
        MessageText += QLatin1Char('\n') + reason;
    m_outcome = outcome;
    // Before creation, OnInitDialog replays the stored outcome. After the dialog has ended,
    // nothing is rearranged any more.
    if (!IsCreated() || m_ended)
        return;
    ArrangeContent();
    if (outcome == JobOutcome::Success) {
        KillTimer(kProgressTimer);
        SetTimer(kSelfCloseTimer, SelfCloseMs);
        if (QProgressBar* bar = Bar())
            bar->setValue(100);
    } else {
        KillTimer(kProgressTimer);
        ShowItem(IDC_MSG_PROGRESS, false);
        ShowItem(IDC_MSG_FIRST, true);
        if (QWidget* ok = Item(IDC_MSG_FIRST))
            ok->setFocus();
    }
}

// The active dialog is looked up when the call runs on the user-interface thread. With none
// active, the outcome is dropped.
void ShowProgressOutcome(int stringId, JobOutcome outcome, const QString& reason)
{
    if (OnUiThread()) {
        if (CMsgTipDlg* d = ActiveProgressDialog())
            d->ShowOutcome(stringId, outcome, reason);
        return;
    }
    QMetaObject::invokeMethod(
        qApp,
        [stringId, outcome, reason] {
            if (CMsgTipDlg* d = ActiveProgressDialog())
                d->ShowOutcome(stringId, outcome, reason);
        },
        Qt::QueuedConnection);
}

void CMsgTipDlg::OnTimer(int id)
{
    if (id == kProgressTimer) {
        ++ProgressCount;
        if (QProgressBar* bar = Bar())
            bar->setValue(qMin(ProgressCount, 100));
    } else if (id == kSelfCloseTimer) {
        KillTimer(kSelfCloseTimer);
        // OnCancel lets this through because the success outcome is already stored.
        OnCancel(); // the close message ends it like Cancel
    }
}

void CMsgTipDlg::Finish(int result)
{
    // The first button gives 1; the second button, Cancel and the self-close all give 2.
    Result = result == ui::IDOK ? 1 : 2;
    // Stops any later ShowOutcome from rearranging the ended dialog.
    m_ended = true;
    if (!MessageMode) {
        CMsgTipDlg* self = this;
        g_active.compare_exchange_strong(self, nullptr);
    }
    EndDialog(result);
}

void CMsgTipDlg::OnCommand(int id)
{
    if (id == IDC_MSG_FIRST)
        Finish(ui::IDOK);
    else if (id == IDC_MSG_SECOND)
        Finish(ui::IDCANCEL);
}

void CMsgTipDlg::OnCancel()
{
    // Escape, the close box and the self-close timer all reach here.
    if (!MessageMode && !m_outcome)
        return; // the job still runs
    Finish(ui::IDCANCEL);
}

void CMsgTipDlg::OnHelp(int)
{
    ShowContextHelp(this, kHelpMainWindow);
}

void InstallMessageDialog()
{
    SetMessageHandler([](int textId, int captionId, bool twoButtons) {
        // Owned by the active window only for stacking above a topmost main window.
        CMsgTipDlg dlg(QApplication::activeWindow());
        dlg.MessageMode = true;
        dlg.TwoButtons = twoButtons;
        dlg.MessageText = MessageText(textId);
        dlg.Caption = resources::String(captionId);
        dlg.DoModal();
        return dlg.Result;
    });
}
