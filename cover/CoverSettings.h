// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <cstddef>
#include <cstdint>

/// The cover page settings, kept between runs in phonebook.dat. The layout in memory is the stored
/// layout, byte for byte: the record is read and written as one block.
struct CoverSettings
{
    qint32_le Remember; // IDC_COVER_REMEMBER at the last OK
    qint32_le Style;    // CoverStyle, 0 = never chosen
    qint32_le Language; // 1..12, 0 = never chosen
    char To[258];
    char From[258];
    char Subject[258];
    char Note[1502];
};

static_assert(sizeof(CoverSettings) == 2288);
static_assert(offsetof(CoverSettings, Remember) == 0);
static_assert(offsetof(CoverSettings, Style) == 4);
static_assert(offsetof(CoverSettings, Language) == 8);
static_assert(offsetof(CoverSettings, To) == 12);
static_assert(offsetof(CoverSettings, From) == 270);
static_assert(offsetof(CoverSettings, Subject) == 528);
static_assert(offsetof(CoverSettings, Note) == 786);

/// The process-wide record; all zero at start.
CoverSettings& TheCoverSettings();

/// The cover date in the system date-time layout; lives only as long as the process, zero at start.
struct CoverDate
{
    std::uint16_t Year;
    std::uint16_t Month;
    std::uint16_t DayOfWeek; // 0 = Sunday
    std::uint16_t Day;
    std::uint16_t Hour;
    std::uint16_t Minute;
    std::uint16_t Second;
    std::uint16_t Milliseconds;
};
static_assert(sizeof(CoverDate) == 16);

CoverDate& TheCoverDate();

/// The date of a CoverDate; invalid for the zero date or any impossible one.
[[nodiscard]] QDate DateOf(const CoverDate& d);
/// A CoverDate for a day, time of day zero.
[[nodiscard]] CoverDate CoverDateOf(const QDate& date);

enum CoverStyle : int { Lined = 13, NoNote = 14, Boxed = 15 };

inline constexpr int kCoverLanguageCount = 12;
inline constexpr int kLanguageItemCount = 11;
inline constexpr int kToLimit = 128;   // characters of To, From and Subject
inline constexpr int kNoteLimit = 750; // characters of the note

inline constexpr int kEnglishCover = 5;

/// The cover language of a language name (exact comparison); English for any other text.
[[nodiscard]] int LanguageIndexFromName(const QString& name);
/// The language list item showing a cover language; 0 outside 1..12.
[[nodiscard]] int LanguageItemOf(int language);
/// The cover language chosen by a language list item; 1 for anything else.
[[nodiscard]] int LanguageOfItem(int item);
/// The string id of the text of a language list item (IDS_LANGUAGE_...).
[[nodiscard]] int LanguageItemStringId(int item);
/// The date control's display format of each language list item.
[[nodiscard]] const QStringList& DateFormats();

/// The style list item of a style (item 0 for any value but 14 and 15) and its reverse.
[[nodiscard]] int StyleItemOf(int style);
[[nodiscard]] int StyleOfItem(int item);

/// The style in effect for a stored style: 13 while never chosen.
[[nodiscard]] int EffectiveStyle(int stored);
/// The language in effect for a stored language: derived from the UI language name while never
/// chosen; a value outside 1..12 is treated the same way.
[[nodiscard]] int EffectiveLanguage(int stored, const QString& uiLanguageName);

/// The date text of a cover language for a date; false (text unchanged) outside 1..12.
[[nodiscard]] bool FormatCoverDate(int language, const QDate& date, QString& text);

/// A text field of the record as wide text (stops at the first zero byte).
[[nodiscard]] QString FieldText(const char* field, std::size_t size);
/// Overwrites the start of a field with the text's 8-bit form and its terminating zero byte; the
/// text is cut at the last whole character that fits. Bytes after the terminator stay as they are.
void StoreFieldText(char* field, std::size_t size, const QString& text);

/// The text as a field of `size` bytes gives it back once stored (StoreFieldText, then FieldText):
/// what the code page cannot hold is a '?', what does not fit is cut. The preview shows this, so
/// that it is the page that is sent.
[[nodiscard]] QString StoredFieldText(const QString& text, std::size_t size);
/// The characters of a text that the thread code page cannot hold, each once, in their order.
[[nodiscard]] QStringList UnsendableCharacters(const QString& text);

template <std::size_t N> [[nodiscard]] QString FieldText(const char (&field)[N])
{
    return FieldText(field, N);
}
template <std::size_t N> void StoreFieldText(char (&field)[N], const QString& text)
{
    StoreFieldText(field, N, text);
}

/// Windows edit controls end note lines with CR LF; Qt editors use LF alone.
[[nodiscard]] QString ToCrLf(const QString& text);
[[nodiscard]] QString FromCrLf(const QString& text);
