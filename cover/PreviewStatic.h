// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cover/CoverPage.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>

/// The page preview of the cover dialog: the cover shrunk (or zoomed by the wheel) into the
/// control, dragged with the left button while zoomed. Its creation fixes the page from the job's
/// paper size and resolution mode.
class CPreviewStatic : public QWidget, public CoverPage
{
    Q_OBJECT
public:
    explicit CPreviewStatic(QWidget* parent = nullptr);

    int ViewWidth = 0;
    int ViewHeight = 0;
    int ScrollX = 0;
    int ScrollY = 0;
    int ZoomWidth = 0;
    int ZoomHeight = 0;
    int Dragging = 0;
    int DragX = 0;
    int DragY = 0;

    /// What a paint shows: the page scaled to the zoom size, the view-sized window at the scroll
    /// position. At a device pixel ratio above 1 it has that many more pixels (as far as the page
    /// has them) and says so in its own ratio, so that a high-density screen shows it sharp.
    [[nodiscard]] QImage ViewImage(qreal devicePixelRatio = 1.0);
    /// Keys of the preview (Ctrl++, Ctrl+-, Ctrl+0): a zoom step in or out, or back to the whole page.
    void ZoomIn() { Zoom(1); }
    void ZoomOut() { Zoom(-1); }
    void ResetZoom();
    /// One wheel step: delta >= 0 zooms in by 100 pixels, delta < 0 out; then the cursor.
    void Zoom(int delta);
    /// The arrow while not zoomed, the pointing hand while zoomed.
    void UpdateCursor();

    /// A drag in page terms: the pointer's position, counted from the right edge on a
    /// right-to-left page as the scroll is.
    void StartDrag(const QPoint& pos);
    void DragMove(const QPoint& pos);
    void EndDrag();

protected:
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    [[nodiscard]] QPoint PagePoint(const QPoint& pos) const;
    // The page drawn last and what it was drawn from, so a drag does not redraw the cover.
    [[nodiscard]] const QImage& Page();
    QImage m_page;
    QStringList m_pageKey;
    // The view shown last and the view size, zoom and scroll it was made for.
    QImage m_shown;
    std::array<int, 7> m_shownKey{};
};
