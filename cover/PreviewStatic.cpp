// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/PreviewStatic.h"
#include "app/JobParams.h"
#include "app/ResourceBundle.h"
#include "cover/PageScale.h"
#include "resources/Ids.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

CPreviewStatic::CPreviewStatic(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the paint covers the whole control
    setFocusPolicy(Qt::ClickFocus);
    KeepLayouts = true;
    SetUpPage(Job().PaperSize, Job().ResolutionMode);
    UpdateCursor();
}

const QImage& CPreviewStatic::Page()
{
    const QStringList key{
        ToText, FromText, SubjectText, DateText, NoteText, QString::number(Style), QString::number(Language)};
    if (m_page.isNull() || key != m_pageKey) {
        m_page = RenderBits();
        m_pageKey = key;
        m_shown = QImage();
    }
    return m_page;
}

QImage CPreviewStatic::ViewImage(qreal devicePixelRatio)
{
    // More pixels than the page has add nothing, and the scaled page may not outgrow it.
    qreal scale = qMax<qreal>(1.0, devicePixelRatio);
    if (ZoomWidth > 0 && ZoomHeight > 0)
        scale =
            qMin(scale, qMax<qreal>(1.0, qMin(qreal(PageWidth) / ZoomWidth, qreal(PageHeight) / ZoomHeight)));
    auto pixels = [scale](int logical) { return qRound(logical * scale); };
    QImage view(qMax(1, pixels(ViewWidth)), qMax(1, pixels(ViewHeight)), QImage::Format_Grayscale8);
    const QImage& page = Page();
    const BitBlock src{page.constBits(), page.width(), page.height(), page.bytesPerLine()};
    const PixelBlock dst{view.bits(), view.width(), view.height(), view.bytesPerLine()};
    ScaleWindowAnd(src, pixels(ZoomWidth), pixels(ZoomHeight), pixels(ScrollX), pixels(ScrollY), dst,
                   Mirrored());
    view.setDevicePixelRatio(scale);
    return view;
}

void CPreviewStatic::ResetZoom()
{
    ZoomWidth = ViewWidth;
    ZoomHeight = ViewHeight;
    ScrollX = 0;
    ScrollY = 0;
    UpdateCursor();
    update();
}

void CPreviewStatic::paintEvent(QPaintEvent*)
{
    if (ViewWidth <= 0 || ViewHeight <= 0)
        return;
    // The view is kept, in the screen's own format, until the page, the zoom or the scroll change.
    const qreal ratio = devicePixelRatioF();
    const std::array<int, 7> viewKey{ViewWidth, ViewHeight, ZoomWidth,          ZoomHeight,
                                     ScrollX,   ScrollY,    qRound(ratio * 100)};
    (void)Page();
    if (m_shown.isNull() || viewKey != m_shownKey) {
        m_shown = ViewImage(ratio).convertToFormat(QImage::Format_RGB32);
        m_shownKey = viewKey;
    }
    QPainter p(this);
    p.setLayoutDirection(Mirrored() ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawImage(0, 0, m_shown);
}

void CPreviewStatic::Zoom(int delta)
{
    if (delta >= 0) {
        if (ZoomWidth < PageWidth) {
            ZoomWidth += 100;
            ZoomHeight += 100;
            update();
        }
    } else if (ZoomWidth > ViewWidth) {
        ZoomWidth -= 100;
        ZoomHeight -= 100;
        update();
    }
    UpdateCursor();
}

void CPreviewStatic::UpdateCursor()
{
    setCursor(ZoomWidth == ViewWidth ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // A screen reader says how far the page is zoomed.
    const int percent = ViewWidth > 0 ? ZoomWidth * 100 / ViewWidth : 100;
    setAccessibleDescription(resources::String(IDS_PREVIEW_ZOOM).arg(percent));
}

void CPreviewStatic::StartDrag(const QPoint& pos)
{
    DragX = pos.x();
    DragY = pos.y();
    Dragging = 1;
    setFocus(Qt::MouseFocusReason); // so that the wheel reaches the control
}

void CPreviewStatic::DragMove(const QPoint& pos)
{
    if (!Dragging)
        return;
    // The page follows the pointer, and never leaves an empty edge in view.
    ScrollX = qMax(0, ScrollX + DragX - pos.x());
    ScrollY = qMax(0, ScrollY + DragY - pos.y());
    ScrollX = qMin(ScrollX, ZoomWidth - ViewWidth);
    ScrollY = qMin(ScrollY, ZoomHeight - ViewHeight);
    DragX = pos.x();
    DragY = pos.y();
    update();
}

void CPreviewStatic::EndDrag()
{
    if (Dragging)
        update();
    Dragging = 0;
}

QPoint CPreviewStatic::PagePoint(const QPoint& pos) const
{
    // On a right-to-left page the scroll counts from the right edge, and so does the pointer.
    return Mirrored() ? QPoint(ViewWidth - 1 - pos.x(), pos.y()) : pos;
}

void CPreviewStatic::wheelEvent(QWheelEvent* e)
{
    const int delta = e->angleDelta().y();
    if (delta == 0) { // a sideways wheel does not zoom
        QWidget::wheelEvent(e);
        return;
    }
    Zoom(delta);
    e->accept();
}

void CPreviewStatic::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        StartDrag(PagePoint(e->position().toPoint()));
    e->accept(); // handled here, not passed on to the dialog's surface
}

void CPreviewStatic::mouseMoveEvent(QMouseEvent* e)
{
    DragMove(PagePoint(e->position().toPoint()));
    e->accept();
}

void CPreviewStatic::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        EndDrag();
    e->accept();
}
