// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/JobOutcome.h"
#include "dialogs/TemplateDialog.h"

#include <optional>

class QProgressBar;

/// The one small modal box for messages, questions and device job progress (IDD_MSG_TIP).
class CMsgTipDlg : public ui::TemplateDialog
{
    Q_OBJECT
public:
    explicit CMsgTipDlg(QWidget* parent = nullptr);
    ~CMsgTipDlg() override;

    QString MessageText;
    QString Caption;
    int ProgressCount = 0;
    bool MessageMode = false;
    bool TwoButtons = false;
    int Result = 2;

    /// Sizes and places the parts for the current text and mode; restarts the progress.
    void ArrangeContent();
    /// Replaces the text and ends the progress phase: a success closes the box after a moment,
    /// any other outcome waits for the close button. An outcome that comes before the box is up
    /// is shown as it opens. Safe from any thread: calls from other threads are carried out on the
    /// user-interface thread, if this dialog is still the active progress dialog then. A reason
    /// (why the device could not be reached) is shown on a line of its own below the text.
    void ShowOutcome(int stringId, JobOutcome outcome, const QString& reason = {});

    /// Intervals of timer 1 (progress tick) and timer 2 (self-close); tests may shorten them.
    static int ProgressTickMs;
    static int SelfCloseMs;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnCommand(int id) override;
    void OnTimer(int id) override;
    void OnHelp(int controlId) override;

private:
    void Finish(int result);
    QProgressBar* Bar() const;
    int m_templateTextHeight = 20;
    bool m_ended = false;
    // Progress mode: the job's outcome once it came. Until then Esc and the close box do nothing,
    // so that no running job goes on unseen.
    std::optional<JobOutcome> m_outcome;
};

/// The dialog currently in progress mode, or null. User-interface thread.
CMsgTipDlg* ActiveProgressDialog();

/// Shows the outcome in the active progress dialog, from any thread.
void ShowProgressOutcome(int stringId, JobOutcome outcome, const QString& reason = {});

/// Makes ShowMessageById show this dialog.
void InstallMessageDialog();
