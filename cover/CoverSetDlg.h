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
    /// Places the preview control in the preview frame, keeping the page's proportions; a new
    /// frame size resets the zoom.
    void LayoutPreview();

    /// The date control's display format of each language list item.
    QStringList DateFormats;
    bool Loading = false;
    /// Set before Create() for the hidden dialog that only renders the cover file.
    bool RenderOnly = false;
    /// The preview frame in logical client coordinates, renewed at each layout.
    QRect PreviewArea;
    /// The dialog's window size when it opens: the template's, within the screen.
    [[nodiscard]] QSize OpeningSize() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnHelp(int controlId) override;
    void OnLayout() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QPointer<CPreviewStatic> m_preview;
};

/// Renders the cover file of a job through a hidden cover dialog: `name` in the job folder, from
/// the settings of the last OK. False (with a log line) when the file could not be written.
bool RenderCoverForJob(QWidget* parent, const QString& name, QString* reason = nullptr);
