// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/TemplateDialog.h"

#include <QPointer>
#include <QStringList>

class CPreviewStatic;

/// The cover page settings dialog (IDD_COVER_SET): style, language, the four texts and the date,
/// with a live preview of the page. Also used hidden, to render the cover file of a job.
class CCoverSetDlg : public ui::TemplateDialog
{
    Q_OBJECT
public:
    explicit CCoverSetDlg(QWidget* parent = nullptr);

    [[nodiscard]] CPreviewStatic* Preview() const;

    void LoadSettings();
    void OnFieldsChanged();
    void OnChoiceChanged();
    void FormatCoverDate();
    void LayoutControls(int cx, int cy);
    void LayoutPreview(int cx, int cy);

    /// The date control's display format of each language list item.
    QStringList DateFormats;
    bool Loading = false;
    /// Set before Create() for the hidden dialog that only renders the cover file.
    bool RenderOnly = false;
    /// The preview frame in logical client coordinates, renewed at each layout.
    QRect PreviewArea;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnHelp(int controlId) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    [[nodiscard]] QPoint Logical(const QPoint& p) const;
    void ApplyMinimumSize();
    QPointer<CPreviewStatic> m_preview;
};

/// Renders the cover file of a job through a hidden cover dialog: `name` in the job folder, from
/// the settings of the last OK. False (with a log line) when the file could not be written.
bool RenderCoverForJob(QWidget* parent, const QString& name);
