// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/CoverSettings.h"
#include "platform/CodePage.h"
#include "resources/Ids.h"

#include <array>
#include <cstring>

CoverSettings& TheCoverSettings()
{
    // A function-local static, zero-initialised and created on the first call; every caller shares
    // this one record.
    static CoverSettings settings{};
    return settings;
}

CoverDate& TheCoverDate()
{
    static CoverDate date{};
    return date;
}

QDate DateOf(const CoverDate& d)
{
    // Year, month and day zero make an invalid QDate, so the start value reads as no date.
    return QDate(d.Year, d.Month, d.Day);
}

CoverDate CoverDateOf(const QDate& date)
{
    // An invalid date gives the zero CoverDate, which DateOf turns back into an invalid date.
    CoverDate d{};
    if (!date.isValid())
        return d;
    d.Year = static_cast<std::uint16_t>(date.year());
    d.Month = static_cast<std::uint16_t>(date.month());
    // QDate::dayOfWeek counts 1 for Monday up to 7 for Sunday; % 7 turns Sunday into 0 and leaves
    // Monday at 1.
    d.DayOfWeek = static_cast<std::uint16_t>(date.dayOfWeek() % 7);
    d.Day = static_cast<std::uint16_t>(date.day());
    return d;
}

namespace {

enum class DateOrder { YearMonthDay, DayMonthYear, MonthDayYear };

// `name` is compared with UI language names. `order` and `separator` build both the cover's date
// text and the date control's format.
struct CoverLanguage
{
    const char* name;
    DateOrder order;
    char separator;
};

// Indexed by cover language - 1.
constexpr std::array<CoverLanguage, kCoverLanguageCount> kLanguages{{
    {"Simplified_Chinese", DateOrder::YearMonthDay, '/'},
    {"Traditional_Chinese", DateOrder::YearMonthDay, '/'},
    {"German", DateOrder::DayMonthYear, '.'},
    {"Turkish", DateOrder::DayMonthYear, '.'},
    {"English", DateOrder::MonthDayYear, '/'},
    {"Russian", DateOrder::DayMonthYear, '.'},
    {"French", DateOrder::DayMonthYear, '/'},
    {"Italian", DateOrder::DayMonthYear, '/'},
    {"Spanish", DateOrder::DayMonthYear, '/'},
    {"Japanese", DateOrder::YearMonthDay, '/'},
    {"Polish", DateOrder::YearMonthDay, '/'},
    {"Hebrew", DateOrder::DayMonthYear, '/'},
}};

// Language list items: the language each chooses and the string id of its text.
constexpr std::array<int, kLanguageItemCount> kItemLanguage{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
// Parallel to kItemLanguage. Cover language 10 has no item of its own: LanguageItemOf maps both 10
// and 11 to item 9, which chooses 11.
constexpr std::array<int, kLanguageItemCount> kItemStringId{IDS_LANGUAGE_SIMPLIFIED_CHINESE,
                                                            IDS_LANGUAGE_TRADITIONAL_CHINESE,
                                                            IDS_LANGUAGE_GERMAN,
                                                            IDS_LANGUAGE_TURKISH,
                                                            IDS_LANGUAGE_ENGLISH,
                                                            IDS_LANGUAGE_RUSSIAN,
                                                            IDS_LANGUAGE_FRENCH,
                                                            IDS_LANGUAGE_ITALIAN,
                                                            IDS_LANGUAGE_SPANISH,
                                                            IDS_LANGUAGE_POLISH,
                                                            IDS_LANGUAGE_HEBREW};

bool InRange(int language)
{
    return language >= 1 && language <= kCoverLanguageCount;
}

} // namespace

// An exact, case-sensitive match against the table, returning the index plus one: "German" gives
// 3.
int LanguageIndexFromName(const QString& name)
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (name == QLatin1String(kLanguages[i].name))
            return static_cast<int>(i) + 1;
    return kEnglishCover; // "Arabic", "Norwegian", an empty name: the English words and dates
}

int LanguageItemOf(int language)
{
    // Languages 1..9 are items 0..8.
    if (language >= 1 && language <= 9)
        return language - 1;
    if (language == 10 || language == 11)
        return 9;
    if (language == 12)
        return 10;
    return 0;
}

int LanguageOfItem(int item)
{
    // An item of -1, which is what an empty combo box reports, also yields language 1.
    if (item < 0 || item >= kLanguageItemCount)
        return 1;
    return kItemLanguage[static_cast<std::size_t>(item)];
}

int LanguageItemStringId(int item)
{
    if (item < 0 || item >= kLanguageItemCount)
        return 0;
    return kItemStringId[static_cast<std::size_t>(item)];
}

const QStringList& DateFormats()
{
    // The date control follows the date order of the language each item chooses.
    static const QStringList formats = [] {
        QStringList list;
        for (int item = 0; item < kLanguageItemCount; ++item) {
            const CoverLanguage& l = kLanguages[static_cast<std::size_t>(LanguageOfItem(item) - 1)];
            const QString sep(QLatin1Char(l.separator));
            switch (l.order) {
            case DateOrder::YearMonthDay:
                list << QStringLiteral("yyyy") + sep + QStringLiteral("MM") + sep + QStringLiteral("dd");
                break;
            case DateOrder::DayMonthYear:
                list << QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + QStringLiteral("yyyy");
                break;
            case DateOrder::MonthDayYear:
                list << QStringLiteral("MM") + sep + QStringLiteral("dd") + sep + QStringLiteral("yyyy");
                break;
            }
        }
        return list;
    }();
    return formats;
}

// The inverse of StyleOfItem for 13, 14 and 15; any other value shows item 0.
int StyleItemOf(int style)
{
    if (style == NoNote)
        return 1;
    if (style == Boxed)
        return 2;
    return 0;
}

int StyleOfItem(int item)
{
    if (item == 1)
        return NoNote;
    if (item == 2)
        return Boxed;
    return Lined;
}

int EffectiveStyle(int stored)
{
    // Only 0 is replaced. Any other value, in range or not, passes through unchanged.
    return stored == 0 ? int(Lined) : stored;
}

int EffectiveLanguage(int stored, const QString& uiLanguageName)
{
    return InRange(stored) ? stored : LanguageIndexFromName(uiLanguageName);
}

bool FormatCoverDate(int language, const QDate& date, QString& text)
{
    if (!InRange(language))
        return false;
    const CoverLanguage& l = kLanguages[static_cast<std::size_t>(language - 1)];
    // The year is padded to four digits, the month and day to two, whatever the order.
    const QString y = QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
    const QString m = QString::number(date.month()).rightJustified(2, QLatin1Char('0'));
    const QString d = QString::number(date.day()).rightJustified(2, QLatin1Char('0'));
    const QChar sep = QLatin1Char(l.separator);
    switch (l.order) {
    case DateOrder::YearMonthDay:
        text = y + sep + m + sep + d;
        break;
    case DateOrder::DayMonthYear:
        text = d + sep + m + sep + y;
        break;
    case DateOrder::MonthDayYear:
        text = m + sep + d + sep + y;
        break;
    }
    return true;
}

QString FieldText(const char* field, std::size_t size)
{
    return platform::FromCodePage(field, size);
}

void StoreFieldText(char* field, std::size_t size, const QString& text)
{
    // With a zero size there is no room even for the terminator, so nothing is written.
    if (size == 0)
        return;
    // The text gets size - 1 bytes, which leaves room for the zero byte: a 258-byte field takes at
    // most 257 bytes of text, with the terminator at index 257 at most.
    const QByteArray bytes = platform::ToCodePageFitting(text, size - 1);
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    field[bytes.size()] = '\0';
}

QString StoredFieldText(const QString& text, std::size_t size)
{
    if (size == 0)
        return QString();
    // The same conversion and cut as StoreFieldText, read back, without touching any record.
    return platform::FromCodePage(platform::ToCodePageFitting(text, size - 1));
}

QStringList UnsendableCharacters(const QString& text)
{
    QStringList lost;
    for (qsizetype i = 0; i < text.size();) {
        // The text is walked by code point: a surrogate pair counts as one character of length 2,
        // and a high surrogate at the very end counts alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length;
        // Characters below 0x80 are taken as held by the code page and are not tested. Characters
        // already listed are skipped, so each appears once.
        if (character.at(0).unicode() < 0x80 || lost.contains(character))
            continue;
        if (platform::FromCodePage(platform::ToCodePage(character)) != character)
            lost << character;
    }
    return lost;
}

QString ToCrLf(const QString& text)
{
    // Normalising to LF first keeps an existing CR LF from becoming CR CR LF.
    QString out = FromCrLf(text);
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}

QString FromCrLf(const QString& text)
{
    QString out = text;
    // Only CR LF pairs are joined; a lone CR stays in the text.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}
