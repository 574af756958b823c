// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/TemplateDialog.h"

class QProgressBar;

/// Outcomes of a device job shown by the progress dialog.
inline constexpr int kOutcomeSuccess = 16;
inline constexpr int kOutcomeFailure = 17;
inline constexpr int kOutcomeTimeout = 18;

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
    /// Replaces the text and ends the progress phase (16 success, 17 failure, 18 time-out).
    /// Safe from any thread: calls from other threads are carried out on the user-interface
    /// thread, if this dialog is still the active progress dialog then.
    void ShowOutcome(int stringId, int outcome);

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
};

/// The dialog currently in progress mode, or null. User-interface thread.
CMsgTipDlg* ActiveProgressDialog();

/// Shows the outcome in the active progress dialog, from any thread.
void ShowProgressOutcome(int stringId, int outcome);

/// Makes ShowMessageById show this dialog.
void InstallMessageDialog();
