// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

/// Page size in pixels of a fax page.
struct PageSize
{
    int width;
    int height;
};

/// The stored (width, height) pair of the page-size table; paper and resolution outside their
/// ranges fall back to A4 and mode 1.
[[nodiscard]] PageSize StoredPageSize(int paperSize, int resolutionMode);
/// The page size drawn for a paper size and resolution mode: the stored height doubled for mode 0
/// and halved for mode 2.
[[nodiscard]] PageSize CoverPageSize(int paperSize, int resolutionMode);

/// Layout constants and font cell heights of a resolution mode (mode 1 for one outside 0..3).
struct CoverConstants
{
    int TitleX;
    int TitleY;
    int RuleGap;
    int Margin;
    int BottomMargin;
    int Indent;
    int TitleHeight;
    int BodyHeight;
};
[[nodiscard]] CoverConstants CoverConstantsOf(int resolutionMode);

/// The title word and the five labels (To, From, Subject, Date, Note) of a cover language; empty
/// outside 1..12.
[[nodiscard]] const QStringList& CoverLabels(int language);

inline constexpr const char* kCoverFontFace = "宋体";

/// The first i in 1..limit for which `test` holds, limit + 1 when none does; `test` must hold for
/// every i after the first. Measuring is dear, so the search starts at `guess` and steps away from
/// it, doubling the step, before it halves: an answer next to the guess costs two or three tests.
[[nodiscard]] qsizetype FirstTrueNear(qsizetype guess, qsizetype limit,
                                      const std::function<bool(qsizetype)>& test);

/// The line height of a font: the height of "A" measured in it.
[[nodiscard]] int LineHeightOf(const QFont& font);
/// A cover font of the given weight whose line height is the cell height (the pixel size is
/// searched so that the measured height matches; the closest smaller one when none does).
[[nodiscard]] QFont CoverFont(int cellHeight, int weight);

/// The font a text is drawn in: the given one, or its regular weight when it is lighter than
/// regular and its face lacks letters of the text.
[[nodiscard]] QFont ScriptFont(const QFont& font, const QString& text);

/// The cover page: geometry, fonts, texts and the drawing of the three styles.
class CoverPage
{
public:
    CoverPage();
    virtual ~CoverPage() = default;

    /// Fixes page size, layout constants, fonts and pens for a paper size and resolution mode.
    void SetUpPage(int paperSize, int resolutionMode);

    /// The text of one page item: 1 the title, 2..6 a label and its value, else empty.
    [[nodiscard]] QString ItemText(int item) const;
    /// Draws a text that may break into several lines; returns the y of the last line drawn.
    int DrawWrapped(QPainter& p, int x, int y, const QString& text, bool underline, bool bullet);
    /// The bullet of a field whose first line is at y.
    void DrawBullet(QPainter& p, int x, int y);
    /// Draws the page of the current Style; nothing for any other value.
    void DrawCover(QPainter& p);

    /// The whole page as one bit a pixel (QImage::Format_Mono, index 1 ink): white, the cover
    /// drawn on it.
    [[nodiscard]] QImage RenderBits();
    /// The same page one byte a pixel, every pixel 0 or 255, as the cover file holds it.
    [[nodiscard]] QImage RenderPage();
    /// Writes the page as raw pixels into a file of the job folder; false (and a log line) when
    /// the file cannot be created or written completely.
    bool RenderCoverFile(const QString& name, QString* reason = nullptr);
    /// The same, to a full path.
    bool WritePageFile(const QString& path, QString* reason = nullptr);

    /// True when the page is drawn mirrored (the Hebrew cover).
    [[nodiscard]] bool Mirrored() const { return Language == 12; }

    int PageWidth = 0;
    int PageHeight = 0;
    QFont TitleFont;
    QFont BodyFont;
    QPen ThickPen;
    QPen ThinPen;
    QPen UnderlinePen;
    QString ToText;
    QString FromText;
    QString SubjectText;
    QString DateText;
    QString NoteText;
    int Style = 13;
    int Language = 1;
    int TitleX = 0;
    int TitleY = 0;
    int RuleGap = 0;
    int Margin = 0;
    int BottomMargin = 0;
    int Indent = 0;
    /// Set by the preview: the line breaks of a text are found once and kept, so an edit measures
    /// only the text it changed.
    bool KeepLayouts = false;

private:
    /// The first too-wide prefix of a line (limit + 1 when it fits), kept when KeepLayouts is set.
    [[nodiscard]] qsizetype LineBreak(const QFont& font, const QString& text, qsizetype limit, int maxW);
    void PrepareSurface(QPainter& p) const;
    void TextAt(QPainter& p, int x, int y, const QString& text) const;
    void HLine(QPainter& p, int x1, int x2, int y, const QPen& pen) const;
    void FillBox(QPainter& p, int x, int y, int w, int h) const;
    void Outline(QPainter& p, int top) const;
    QHash<QString, qsizetype> m_breaks;
};
