// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/CoverPage.h"
#include "app/JobParams.h"
#include "app/Language.h"
#include "app/Log.h"
#include "cover/CoverFonts.h"
#include "cover/CoverSettings.h"
#include "cover/PageBits.h"
#include "cover/SettingsFile.h"
#include "platform/SaveFile.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <array>

namespace {

// Fax pages are 1728 pixels wide (8 per mm over 215 mm). The stored heights are the lines of the
// page at 3.85 (standard), 7.7 (fine) and 15.4 (superfine) lines per mm: mode 0 stores the
// standard count, which is doubled, mode 2 the superfine count, which is halved, so modes 0 to 2
// give fine pages and mode 3 a superfine one.
constexpr std::array<std::array<PageSize, 4>, 3> kPageSizes{{
    {{{1728, 1143}, {1728, 2287}, {1728, 4573}, {1728, 4573}}}, // A4, 297 mm
    {{{1728, 1075}, {1728, 2151}, {1728, 4302}, {1728, 4302}}}, // Letter, 279.4 mm
    {{{1728, 1369}, {1728, 2738}, {1728, 5476}, {1728, 5476}}}, // Legal, 355.6 mm
}};

constexpr std::array<CoverConstants, 4> kConstants{{
    {60, 60, 5, 60, 60, 20, 72, 48},
    {100, 100, 10, 60, 100, 20, 72, 48},
    {100, 100, 10, 60, 100, 20, 72, 48},
    {150, 150, 15, 80, 150, 25, 110, 65},
}};

int ValidPaper(int paperSize)
{
    return (paperSize >= 0 && paperSize <= 2) ? paperSize : 0;
}
int ValidMode(int resolutionMode)
{
    return (resolutionMode >= 0 && resolutionMode <= 3) ? resolutionMode : 1;
}

// The first i in 1..limit whose first i characters of `text` measure wider than maxW; limit + 1
// when there is none. The search starts where the characters' own advances put the edge.
qsizetype FirstWidePrefix(const QFontMetrics& fm, const QString& text, qsizetype limit, int maxW)
{
    auto tooWide = [&](qsizetype i) {
        // Never measure or cut between the two halves of a surrogate pair.
        if (i < text.size() && text.at(i - 1).isHighSurrogate())
            ++i;
        // The prefix is measured as shaped among the characters that follow it; a few dozen of
        // them are all the context shaping looks at, and the rest of a long note is not shaped
        // again for every measurement.
        constexpr qsizetype kContext = 64;
        return fm.horizontalAdvance(text.left(i + kContext), static_cast<int>(i)) > maxW;
    };
    qsizetype guess = 1;
    for (int sum = 0; guess < limit; ++guess) {
        sum += fm.horizontalAdvance(text.at(guess - 1));
        if (sum > maxW)
            break;
    }
    return FirstTrueNear(guess, limit, tooWide);
}

} // namespace

qsizetype FirstTrueNear(qsizetype guess, qsizetype limit, const std::function<bool(qsizetype)>& test)
{
    // The answer lies in [lo, hi].
    qsizetype lo = 1;
    qsizetype hi = limit + 1;
    auto probe = [&](qsizetype i) {
        if (i < lo || i >= hi)
            return;
        if (test(i))
            hi = i;
        else
            lo = i + 1;
    };
    probe(guess);
    probe(guess - 1);
    // Step away from the guess, doubling the step, until the answer is passed, then halve.
    for (qsizetype step = 1; lo < hi; step *= 2) {
        const bool up = lo >= guess;
        const qsizetype at = up ? lo + step - 1 : hi - step;
        if (at < lo || at >= hi)
            break;
        probe(at);
        if (up ? hi == at : lo == at + 1)
            break;
    }
    while (lo < hi)
        probe(lo + (hi - lo) / 2);
    return hi;
}

PageSize StoredPageSize(int paperSize, int resolutionMode)
{
    return kPageSizes[static_cast<std::size_t>(ValidPaper(paperSize))]
                     [static_cast<std::size_t>(ValidMode(resolutionMode))];
}

PageSize CoverPageSize(int paperSize, int resolutionMode)
{
    const int mode = ValidMode(resolutionMode);
    PageSize s = StoredPageSize(paperSize, mode);
    if (mode == 0)
        s.height *= 2;
    else if (mode == 2)
        s.height /= 2;
    return s;
}

CoverConstants CoverConstantsOf(int resolutionMode)
{
    return kConstants[static_cast<std::size_t>(ValidMode(resolutionMode))];
}

const QStringList& CoverLabels(int language)
{
    static const std::array<QStringList, kCoverLanguageCount> labels{{
        {u"传真"_qs, u"收件人:"_qs, u"发件人:"_qs, u"主题:"_qs, u"日期:"_qs, u"备注:"_qs},
        {u"傳真"_qs, u"收件者:"_qs, u"寄件者:"_qs, u"主題:"_qs, u"日期:"_qs, u"備註:"_qs},
        {u"Faxen"_qs, u"Empfänger:"_qs, u"Sender:"_qs, u"Betreff:"_qs, u"Datum:"_qs, u"Hinweis:"_qs},
        {u"Faksla"_qs, u"Alıcı:"_qs, u"Gönderen:"_qs, u"Konu:"_qs, u"Tarih:"_qs, u"Not:"_qs},
        {u"Fax"_qs, u"To:"_qs, u"From:"_qs, u"Subject:"_qs, u"Date:"_qs, u"Note:"_qs},
        {u"Факс"_qs, u"Получатель:"_qs, u"Отправитель:"_qs, u"Тема:"_qs, u"Дата:"_qs, u"Примечание:"_qs},
        {u"Fax"_qs, u"Destinataire:"_qs, u"Expéditeur:"_qs, u"Objet:"_qs, u"Date:"_qs, u"Note:"_qs},
        {u"Fax"_qs, u"Destinatario:"_qs, u"Mittente:"_qs, u"Oggetto:"_qs, u"Data:"_qs, u"Nota:"_qs},
        {u"Fax"_qs, u"Destinatario:"_qs, u"Remitente:"_qs, u"Asunto:"_qs, u"Fecha:"_qs, u"Nota:"_qs},
        {u"ファックス"_qs, u"受信者:"_qs, u"送信者:"_qs, u"件名:"_qs, u"日付:"_qs, u"注記:"_qs},
        {u"Faks"_qs, u"Addressee:"_qs, u"Nadawcy:"_qs, u"Motyw:"_qs, u"Data:"_qs, u"Uwaga:"_qs},
        {u"פקס"_qs, u"נמען:"_qs, u"סנדר:"_qs, u"נושא:"_qs, u"תאריך:"_qs, u"הערה:"_qs},
    }};
    static const QStringList none;
    if (language < 1 || language > kCoverLanguageCount)
        return none;
    return labels[static_cast<std::size_t>(language - 1)];
}

int LineHeightOf(const QFont& font)
{
    // Asked for every line drawn; measuring lays out text each time.
    static QHash<QFont, int> heights;
    if (auto it = heights.constFind(font); it != heights.constEnd())
        return *it;
    const int h = QFontMetrics(font).size(Qt::TextSingleLine, u"A"_qs).height();
    if (heights.size() >= 256)
        heights.clear();
    heights.insert(font, h);
    return h;
}

QFont CoverFont(int cellHeight, int weight)
{
    static QHash<quint64, QFont> cache;
    const quint64 key = (static_cast<quint64>(cellHeight) << 32) | static_cast<quint32>(weight);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    InstallCoverFonts();
    QFont font(QString::fromUtf8(kCoverFontFace));
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setWeight(static_cast<QFont::Weight>(weight));
    // The cell height is the font's line height: find the pixel size that measures exactly that,
    // else the largest one that stays below it.
    int best = 1;
    for (int px = 1; px <= cellHeight * 2; ++px) {
        font.setPixelSize(px);
        const int h = LineHeightOf(font);
        if (h <= cellHeight)
            best = px;
        if (h >= cellHeight)
            break;
    }
    font.setPixelSize(best);
    cache.insert(key, font);
    return font;
}

CoverPage::CoverPage()
{
    ThickPen = QPen(Qt::black, 3, Qt::SolidLine);
    ThinPen = QPen(Qt::black, 1, Qt::SolidLine);
    UnderlinePen = QPen(Qt::black, 1, Qt::SolidLine);
}

void CoverPage::SetUpPage(int paperSize, int resolutionMode)
{
    const PageSize size = CoverPageSize(paperSize, resolutionMode);
    PageWidth = size.width;
    PageHeight = size.height;
    const CoverConstants c = CoverConstantsOf(resolutionMode);
    TitleX = c.TitleX;
    TitleY = c.TitleY;
    RuleGap = c.RuleGap;
    Margin = c.Margin;
    BottomMargin = c.BottomMargin;
    Indent = c.Indent;
    TitleFont = CoverFont(c.TitleHeight, 700);
    BodyFont = CoverFont(c.BodyHeight, 100);
}

QString CoverPage::ItemText(int item) const
{
    const QStringList& labels = CoverLabels(Language);
    if (labels.isEmpty())
        return QString();
    const QString two = u"  "_qs;
    switch (item) {
    case 1:
        return labels[0];
    case 2:
        return two + labels[1] + two + ToText;
    case 3:
        return two + labels[2] + two + FromText;
    case 4:
        return two + labels[3] + two + SubjectText;
    case 5:
        return two + labels[4] + two + DateText;
    case 6:
        return two + labels[5] + two + NoteText;
    default:
        return QString();
    }
}

void CoverPage::PrepareSurface(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setBackgroundMode(Qt::TransparentMode);
    // The Hebrew page is mirrored: positions count from the right edge, the text reads right to
    // left. Every other page is drawn left to right, whatever the user interface's direction.
    p.setLayoutDirection(Mirrored() ? Qt::RightToLeft : Qt::LeftToRight);
    p.setPen(QPen(Qt::black));
}

void CoverPage::TextAt(QPainter& p, int x, int y, const QString& text) const
{
    if (text.isEmpty())
        return;
    const int h = LineHeightOf(p.font());
    constexpr int flags = Qt::AlignTop | Qt::AlignAbsolute | Qt::TextSingleLine | Qt::TextDontClip;
    p.setPen(QPen(Qt::black));
    const QRect rect = Mirrored() ? QRect(0, y, PageWidth - x, h) : QRect(x, y, PageWidth - x, h);
    const int align = Mirrored() ? Qt::AlignRight : Qt::AlignLeft;
    // A face without a bold cut is emboldened by striking it again, shifted along the reading
    // direction and down, as far as the font configuration's strength says.
    const int bold = EmboldenPixels(p.font(), text);
    const int step = Mirrored() ? -1 : 1;
    QImage* page = PageBits(p);
    // On the one-bit page glyphs are set from their kept images, where the layout allows it.
    if (page && bold == 0 && !Mirrored() && StampText(*page, rect.topLeft(), p.font(), text))
        return;
    if (!page || bold == 0) {
        for (int dy = 0; dy <= bold; ++dy)
            for (int dx = 0; dx <= bold; ++dx)
                p.drawText(rect.translated(dx * step, dy), flags | align, text);
        return;
    }
    // On the one-bit page the strikes are one drawing spread by whole pixels: the same ink,
    // without drawing large glyphs again and again. Glyphs may reach past their line's box.
    const int top = qMax(0, y - h);
    QImage strip(page->width(), (y - top) + 2 * h + bold, QImage::Format_Mono);
    strip.setColorTable(page->colorTable());
    strip.fill(0);
    {
        QPainter s(&strip);
        s.setRenderHints(p.renderHints());
        s.setBackgroundMode(Qt::TransparentMode);
        s.setLayoutDirection(p.layoutDirection());
        s.setFont(p.font());
        s.setPen(QPen(Qt::black));
        s.drawText(rect.translated(0, -top), flags | align, text);
    }
    SpreadInk(strip, bold, step);
    for (int row = 0; row < strip.height() && top + row < page->height(); ++row) {
        const uchar* from = strip.constScanLine(row);
        uchar* to = page->scanLine(top + row);
        for (qsizetype i = 0; i < strip.bytesPerLine(); ++i)
            to[i] |= from[i];
    }
}

void CoverPage::FillBox(QPainter& p, int x, int y, int w, int h) const
{
    if (w <= 0 || h <= 0)
        return;
    const QRect box(Mirrored() ? PageWidth - x - w : x, y, w, h);
    // On the page's own one-bit surface the ink goes straight into the bits: the paint engine's
    // general path for one-bit surfaces costs more than the rest of the page together.
    if (QImage* page = PageBits(p))
        FillBits(*page, box);
    else
        p.fillRect(box, Qt::black);
}

void CoverPage::HLine(QPainter& p, int x1, int x2, int y, const QPen& pen) const
{
    // A pen of width w covers the w rows centred on y; the end point itself is not drawn.
    const int w = qMax(1, pen.width());
    FillBox(p, qMin(x1, x2), y - (w - 1) / 2, qAbs(x2 - x1), w);
}

void CoverPage::Outline(QPainter& p, int top) const
{
    const int left = Margin;
    const int right = PageWidth - Margin;
    const int bottom = PageHeight - BottomMargin;
    const int y0 = qMin(top, bottom);
    const int y1 = qMax(top, bottom);
    const int w = qMax(1, ThinPen.width());
    FillBox(p, left, y0, right - left, w);
    FillBox(p, left, y1 - w, right - left, w);
    FillBox(p, left, y0, w, y1 - y0);
    FillBox(p, right - w, y0, w, y1 - y0);
}

void CoverPage::DrawBullet(QPainter& p, int x, int y)
{
    const int s = LineHeightOf(p.font()) / 4;
    FillBox(p, x, y + 16, s, s);
}

QFont ScriptFont(const QFont& font, const QString& text)
{
    // Fallback faces for scripts the Song face lacks (Hebrew) have no thin cut, or one without
    // those glyphs: a light text in such a script is drawn at the regular weight, as the system's
    // own font linking would.
    if (font.weight() >= QFont::Normal)
        return font;
    const QRawFont raw = QRawFont::fromFont(font);
    for (QChar c : text) {
        if (c.isLetter() && !c.isSurrogate() && !raw.supportsCharacter(c)) {
            QFont regular = font;
            regular.setWeight(QFont::Normal);
            return regular;
        }
    }
    return font;
}

qsizetype CoverPage::LineBreak(const QFont& font, const QString& text, qsizetype limit, int maxW)
{
    const QFontMetrics fm(font);
    if (!KeepLayouts)
        return FirstWidePrefix(fm, text, limit, maxW);
    const QString key = font.key() + QLatin1Char('/') + QString::number(maxW) + QLatin1Char('/') +
                        QString::number(limit) + QLatin1Char('/') + text;
    if (auto it = m_breaks.constFind(key); it != m_breaks.constEnd())
        return *it;
    if (m_breaks.size() >= 1024)
        m_breaks.clear();
    const qsizetype wide = FirstWidePrefix(fm, text, limit, maxW);
    m_breaks.insert(key, wide);
    return wide;
}

int CoverPage::DrawWrapped(QPainter& p, int x, int y, const QString& text, bool underline, bool bullet)
{
    const QFont selected = p.font();
    const int lineH = LineHeightOf(selected);
    p.setFont(ScriptFont(selected, text));
    const int maxW = PageWidth - 2 * (Margin + Indent);
    const int xR = PageWidth - Margin;
    const int bottom = PageHeight - BottomMargin;
    const int y0 = y;
    auto lineDone = [&](const QString& line) {
        TextAt(p, x, y, line);
        if (underline)
            HLine(p, x, xR, y + lineH + 5, UnderlinePen);
    };

    if (y + lineH < bottom) {
        QString rest = text;
        for (;;) {
            qsizetype cut = -1;  // characters of the line
            qsizetype next = -1; // where the rest starts
            // The scan stops at the first i whose first i characters are wider than maxW, or whose
            // last one is a carriage return.
            const qsizetype cr = rest.indexOf(QLatin1Char('\r'));
            const qsizetype limit = cr >= 0 ? cr + 1 : rest.size();
            if (const qsizetype wide = LineBreak(p.font(), rest, limit, maxW); wide <= limit) {
                cut = wide - 1;
                if (cut > 0 && rest.at(cut - 1).isHighSurrogate())
                    --cut;
                next = cut;
            } else if (cr >= 0) {
                cut = cr;
                next = qMin(cr + 2, rest.size()); // past the line feed that follows
            }
            if (cut < 0) {
                lineDone(rest);
                break;
            }
            lineDone(rest.left(cut));
            rest = rest.mid(next);
            y += lineH + 20;
            if (y + lineH >= bottom)
                break;
        }
    }
    p.setFont(selected);
    if (bullet)
        DrawBullet(p, x, y0);
    return y;
}

void CoverPage::DrawCover(QPainter& p)
{
    if (Style != Lined && Style != NoNote && Style != Boxed)
        return;
    p.setFont(TitleFont);
    const int titleH = LineHeightOf(TitleFont);
    const int bodyH = LineHeightOf(BodyFont);
    const int indented = Margin + Indent;
    TextAt(p, TitleX, TitleY, ItemText(1));
    const int y1 = TitleY + 5 + titleH;
    HLine(p, Margin, PageWidth - Margin, y1, ThickPen);
    const int y2 = y1 + RuleGap;

    if (Style == Lined) {
        HLine(p, Margin, PageWidth - Margin, y2, ThinPen);
        p.setFont(BodyFont);
        int y = DrawWrapped(p, Margin, y2 + 2 * titleH, ItemText(2), true, true);
        for (int item = 3; item <= 5; ++item)
            y = DrawWrapped(p, Margin, y + 2 * bodyH, ItemText(item), true, true);
        const int top = y + 3 * bodyH;
        Outline(p, top);
        DrawWrapped(p, indented, top + bodyH, u"    "_qs + NoteText, false, false);
    } else if (Style == NoNote) {
        p.setFont(BodyFont);
        int y = DrawWrapped(p, PageWidth / 2, y1 + 2 * titleH, ItemText(5), false, true);
        for (int item = 2; item <= 4; ++item)
            y = DrawWrapped(p, indented, y + 3 * bodyH, ItemText(item), false, true);
    } else {
        HLine(p, Margin, PageWidth - Margin, y2, ThinPen);
        p.setFont(BodyFont);
        const int y5 = DrawWrapped(p, PageWidth / 2, y2 + 2 * titleH, ItemText(5), false, true);
        const int top = y5 + 2 * titleH;
        Outline(p, top);
        int y = DrawWrapped(p, indented, top + 2 * bodyH, ItemText(2), false, true);
        for (int item : {3, 4, 6})
            y = DrawWrapped(p, indented, y + 2 * bodyH, ItemText(item), false, true);
    }
}

QImage CoverPage::RenderBits()
{
    // Only paper and ink may reach the fax: a one-bit surface holds nothing else, so no pass over
    // the page is spent on in-between values (a partly covered pixel takes the nearer colour).
    QImage page(qMax(1, PageWidth), qMax(1, PageHeight), QImage::Format_Mono);
    page.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    page.fill(0);
    {
        QPainter p(&page);
        PrepareSurface(p);
        DrawCover(p);
    }
    return page;
}

QImage CoverPage::RenderPage()
{
    const QImage bits = RenderBits();
    QImage page(bits.size(), QImage::Format_Grayscale8);
    for (int row = 0; row < page.height(); ++row)
        BitsToBytes(bits.constScanLine(row), page.width(), page.scanLine(row));
    return page;
}

bool CoverPage::WritePageFile(const QString& path, QString* reason)
{
    const QImage page = RenderBits();
    // The driver reads the page once, right after this job; it need not outlive a crash.
    platform::SaveFileWriter file(path, platform::SaveFileWriter::Durability::Transient);
    if (!file.Open()) {
        WriteLog(u"RenderCoverFile: cannot create "_qs + path, kLogPlain);
        LogWriteFailure(path, file.Reason());
        if (reason)
            *reason = file.Reason();
        return false;
    }
    // The 0/255 bytes are made a block of rows at a time, small enough to stay in the cache
    // until they are written.
    bool ok = page.width() == PageWidth && page.height() == PageHeight;
    const int blockRows = qMax(1, (64 * 1024) / qMax(1, PageWidth));
    QByteArray block(qsizetype(blockRows) * PageWidth, Qt::Uninitialized);
    for (int row = 0; ok && row < PageHeight; row += blockRows) {
        const int rows = qMin(blockRows, PageHeight - row);
        for (int i = 0; i < rows; ++i)
            BitsToBytes(page.constScanLine(row + i), PageWidth,
                        reinterpret_cast<uchar*>(block.data()) + std::ptrdiff_t{i} * PageWidth);
        ok = file.Write(block.constData(), qint64(rows) * PageWidth);
    }
    if (!ok || !file.Commit()) {
        WriteLog(u"RenderCoverFile: cannot write "_qs + path, kLogPlain);
        LogWriteFailure(path, file.Reason());
        if (reason)
            *reason = file.Reason();
        return false;
    }
    return true;
}

bool CoverPage::RenderCoverFile(const QString& name, QString* reason)
{
    return WritePageFile(JobFolderFile(Job().JobFolder, name), reason);
}
