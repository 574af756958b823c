// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/CsvHeadings.h"

#include "controls/CharFilter.h"

#include <QList>

namespace {

using exchange::ColumnKind;
using exchange::ColumnMeaning;
using exchange::FaxRank;

// Bits that one heading can carry together: "Business Fax" sets kFax and kWork. MeaningOfHeading
// picks one kind from them by a fixed order, and RankOf reads kWork and kHome only when kFax is
// set.
enum Meaning : unsigned {
    kFax = 1u << 0,
    kWork = 1u << 1,
    kHome = 1u << 2,
    kPhone = 1u << 3,
    kOther = 1u << 4,
    kCategories = 1u << 5,
    kCompany = 1u << 6,
    kDisplay = 1u << 7,
    kMiddle = 1u << 8,
    kFirst = 1u << 9,
    kLast = 1u << 10,
    kName = 1u << 11,
};

// Where a keyword must stand in a folded heading: anywhere (a part of a compound such as
// "Telefax" or "Faxnummer"), at the start of a word, as a word of its own, or as the whole heading.
enum class At { Anywhere, WordStart, Word, Whole };

// One row of kKeywords. The meaning may hold two bits (kWork | kCompany), so one word can mark a
// heading as both a company and a work heading.
struct Keyword
{
    const char16_t* text;
    At at;
    unsigned meaning;
};

// Short aliases so that each table row stays on one line: S for anywhere, P for the start of a
// word, W for a whole word, E for the whole heading.
constexpr At S = At::Anywhere;
constexpr At P = At::WordStart;
constexpr At W = At::Word;
constexpr At E = At::Whole;

// The heading words of the contacts exports and hand-made files in the program's twelve languages
// (English, German, French, Italian, Spanish, Russian, Japanese, Chinese, Turkish, Polish, Hebrew).
// Written with their accents; they are folded as the headings are.
constexpr Keyword kKeywords[] = {
    // Fax, and what says whose fax it is.
    {u"fax", S, kFax},
    {u"faks", S, kFax},
    {u"facsimile", P, kFax},
    {u"télécopi", S, kFax},
    {u"факс", S, kFax},
    {u"ファックス", S, kFax},
    {u"ファクス", S, kFax},
    {u"传真", S, kFax},
    {u"傳真", S, kFax},
    {u"פקס", S, kFax},
    {u"business", P, kWork},
    {u"work", P, kWork},
    {u"office", P, kWork},
    {u"geschäftl", P, kWork},
    {u"büro", P, kWork},
    {u"arbeit", P, kWork},
    {u"dienstl", P, kWork},
    {u"bureau", P, kWork},
    {u"travail", P, kWork},
    {u"professionn", P, kWork},
    {u"ufficio", P, kWork},
    {u"lavoro", P, kWork},
    {u"trabajo", P, kWork},
    {u"oficina", P, kWork},
    {u"negocio", P, kWork},
    {u"рабоч", P, kWork},
    {u"служеб", P, kWork},
    {u"勤務先", S, kWork},
    {u"会社", S, kWork | kCompany},
    {u"仕事", S, kWork},
    {u"商务", S, kWork},
    {u"商務", S, kWork},
    {u"工作", S, kWork},
    {u"单位", S, kWork | kCompany},
    {u"單位", S, kWork | kCompany},
    {u"公司", S, kWork | kCompany},
    {u"iş", W, kWork},
    {u"işyeri", P, kWork},
    {u"służbow", P, kWork},
    {u"prac", P, kWork},
    {u"עבודה", S, kWork},
    {u"עסק", S, kWork},
    {u"home", P, kHome},
    {u"privat", P, kHome},
    {u"personal", P, kHome},
    {u"zuhause", P, kHome},
    {u"domicile", P, kHome},
    {u"personnel", P, kHome},
    {u"maison", P, kHome},
    {u"abitazione", P, kHome},
    {u"casa", W, kHome},
    {u"particular", P, kHome},
    {u"domicilio", P, kHome},
    {u"домашн", P, kHome},
    {u"личн", P, kHome},
    {u"自宅", S, kHome},
    {u"住宅", S, kHome},
    {u"家庭", S, kHome},
    {u"住家", S, kHome},
    {u"ev", W, kHome},
    {u"domow", P, kHome},
    {u"prywatn", P, kHome},
    {u"בית", S, kHome},
    // Telephone numbers that are no fax.
    {u"phone", S, kPhone},
    {u"tel", P, kPhone},
    {u"mobil", P, kPhone},
    {u"cell", P, kPhone},
    {u"pager", P, kPhone},
    {u"handy", W, kPhone},
    {u"portable", P, kPhone},
    {u"móvil", P, kPhone},
    {u"телефон", S, kPhone},
    {u"мобил", S, kPhone},
    {u"сотов", S, kPhone},
    {u"пейджер", S, kPhone},
    {u"電話", S, kPhone},
    {u"携帯", S, kPhone},
    {u"电话", S, kPhone},
    {u"手机", S, kPhone},
    {u"手機", S, kPhone},
    {u"cep", W, kPhone},
    {u"komórk", P, kPhone},
    {u"טלפון", S, kPhone},
    {u"נייד", S, kPhone},
    // Headings the import knows and does not read: e-mail, nicknames, phonetic names, titles and
    // affixes, and the people around the contact (whose names are not the contact's).
    {u"mail", S, kOther},
    {u"courriel", P, kOther},
    {u"posta", P, kOther},
    {u"poczta", P, kOther},
    {u"почт", S, kOther},
    {u"メール", S, kOther},
    {u"邮件", S, kOther},
    {u"郵件", S, kOther},
    {u"דואר", S, kOther},
    {u"nick", P, kOther},
    {u"spitzname", P, kOther},
    {u"rufname", P, kOther},
    {u"surnom", P, kOther},
    {u"soprannome", P, kOther},
    {u"apodo", P, kOther},
    {u"псевдоним", S, kOther},
    {u"ニックネーム", S, kOther},
    {u"昵称", S, kOther},
    {u"暱稱", S, kOther},
    {u"takma", P, kOther},
    {u"pseudonim", P, kOther},
    {u"כינוי", S, kOther},
    {u"phonetic", P, kOther},
    {u"yomi", P, kOther},
    {u"furigana", P, kOther},
    {u"フリガナ", S, kOther},
    {u"ふりがな", S, kOther},
    {u"読み", S, kOther},
    {u"拼音", S, kOther},
    {u"prefix", P, kOther},
    {u"suffix", P, kOther},
    {u"suffis", P, kOther},
    {u"sufijo", P, kOther},
    {u"title", P, kOther},
    {u"titel", P, kOther},
    {u"titre", P, kOther},
    {u"titolo", P, kOther},
    {u"título", P, kOther},
    {u"anrede", P, kOther},
    {u"civilité", P, kOther},
    {u"tratamiento", P, kOther},
    {u"обращение", S, kOther},
    {u"должност", S, kOther},
    {u"суффикс", S, kOther},
    {u"敬称", S, kOther},
    {u"役職", S, kOther},
    {u"肩書", S, kOther},
    {u"称谓", S, kOther},
    {u"稱謂", S, kOther},
    {u"职务", S, kOther},
    {u"職稱", S, kOther},
    {u"职位", S, kOther},
    {u"unvan", P, kOther},
    {u"tytuł", P, kOther},
    {u"zwrot", P, kOther},
    {u"stanowisko", P, kOther},
    {u"תואר", S, kOther},
    {u"תפקיד", S, kOther},
    {u"סיומת", S, kOther},
    {u"קידומת", S, kOther},
    {u"assist", P, kOther},
    {u"manager", P, kOther},
    {u"vorgesetz", P, kOther},
    {u"responsab", P, kOther},
    {u"jefe", P, kOther},
    {u"supervisor", P, kOther},
    {u"руковод", S, kOther},
    {u"ассистент", S, kOther},
    {u"помощник", S, kOther},
    {u"助理", S, kOther},
    {u"经理", S, kOther},
    {u"經理", S, kOther},
    {u"秘書", S, kOther},
    {u"上司", S, kOther},
    {u"アシスタント", S, kOther},
    {u"asistan", P, kOther},
    {u"yönetici", P, kOther},
    {u"asystent", P, kOther},
    {u"kierownik", P, kOther},
    {u"przełożon", P, kOther},
    {u"עוזר", S, kOther},
    {u"מנהל", S, kOther},
    {u"spouse", P, kOther},
    {u"partner", S, kOther},
    {u"child", P, kOther},
    {u"kinder", P, kOther},
    {u"conjoint", P, kOther},
    {u"enfant", P, kOther},
    {u"coniuge", P, kOther},
    {u"figli", P, kOther},
    {u"cónyuge", P, kOther},
    {u"hijo", P, kOther},
    {u"супруг", S, kOther},
    {u"дети", S, kOther},
    {u"配偶", S, kOther},
    {u"子供", S, kOther},
    {u"子女", S, kOther},
    {u"çocuk", P, kOther},
    {u"małżon", P, kOther},
    {u"dzieci", P, kOther},
    {u"בן זוג", S, kOther},
    {u"ילדים", S, kOther},
    {u"maiden", P, kOther},
    {u"short", P, kOther},
    {u"initials", P, kOther},
    {u"file as", P, kOther},
    {u"screen", P, kOther},
    {u"messenger", P, kOther},
    {u"user", P, kOther},
    {u"web", P, kOther},
    // Groups.
    {u"categor", P, kCategories},
    {u"kategor", P, kCategories},
    {u"категор", S, kCategories},
    {u"分類", S, kCategories},
    {u"分类", S, kCategories},
    {u"类别", S, kCategories},
    {u"類別", S, kCategories},
    {u"カテゴリ", S, kCategories},
    {u"קטגורי", S, kCategories},
    {u"group", P, kCategories},
    {u"grup", P, kCategories},
    {u"групп", S, kCategories},
    {u"グループ", S, kCategories},
    {u"群组", S, kCategories},
    {u"群組", S, kCategories},
    {u"分组", S, kCategories},
    {u"קבוצ", S, kCategories},
    {u"labels", W, kCategories},
    // The company.
    {u"company", P, kCompany},
    {u"organi", P, kCompany},
    {u"firm", P, kCompany},
    {u"unternehmen", P, kCompany},
    {u"société", P, kCompany},
    {u"entreprise", P, kCompany},
    {u"società", P, kCompany},
    {u"azienda", P, kCompany},
    {u"empresa", P, kCompany},
    {u"compañía", P, kCompany},
    {u"организац", S, kCompany},
    {u"компани", S, kCompany},
    {u"şirket", P, kCompany},
    {u"kurum", P, kCompany},
    {u"חברה", S, kCompany},
    {u"ארגון", S, kCompany},
    // The whole name, said so.
    {u"display name", P, kDisplay},
    {u"full name", P, kDisplay},
    {u"anzeigename", P, kDisplay},
    {u"vollständiger name", P, kDisplay},
    {u"nom complet", P, kDisplay},
    {u"nom à afficher", P, kDisplay},
    {u"nome visualizzato", P, kDisplay},
    {u"nome completo", P, kDisplay},
    {u"nombre para mostrar", P, kDisplay},
    {u"nombre completo", P, kDisplay},
    {u"отображаемое имя", S, kDisplay},
    {u"полное имя", S, kDisplay},
    {u"表示名", S, kDisplay},
    {u"氏名", S, kDisplay},
    {u"姓名", S, kDisplay},
    {u"显示名", S, kDisplay},
    {u"顯示名", S, kDisplay},
    {u"görünen ad", P, kDisplay},
    {u"tam ad", P, kDisplay},
    {u"ad soyad", P, kDisplay},
    {u"nazwa wyświetlana", P, kDisplay},
    {u"imię i nazwisko", P, kDisplay},
    {u"שם תצוגה", S, kDisplay},
    {u"שם מלא", S, kDisplay},
    {u"nome e cognome", P, kDisplay},
    {u"nombre y apellido", P, kDisplay},
    {u"nom et prénom", P, kDisplay},
    {u"prénom et nom", P, kDisplay},
    {u"vor und nachname", P, kDisplay},
    {u"фио", W, kDisplay},
    // Parts of the name.
    {u"middle", P, kMiddle},
    {u"additional name", P, kMiddle},
    {u"weitere vornamen", P, kMiddle},
    {u"zweiter vorname", P, kMiddle},
    {u"deuxième prénom", P, kMiddle},
    {u"secondo nome", P, kMiddle},
    {u"segundo nombre", P, kMiddle},
    {u"отчество", S, kMiddle},
    {u"ミドル", S, kMiddle},
    {u"中间名", S, kMiddle},
    {u"中間名", S, kMiddle},
    {u"ikinci ad", P, kMiddle},
    {u"drugie imię", P, kMiddle},
    {u"שם אמצעי", S, kMiddle},
    {u"first", P, kFirst},
    {u"given", P, kFirst},
    {u"forename", P, kFirst},
    {u"vorname", P, kFirst},
    {u"prénom", P, kFirst},
    {u"nome", W, kFirst},
    {u"nombre", W, kFirst},
    {u"имя", W, kFirst},
    {u"名", E, kFirst},
    {u"名字", E, kFirst},
    {u"ad", W, kFirst},
    {u"adı", W, kFirst},
    {u"imię", W, kFirst},
    {u"שם פרטי", S, kFirst},
    {u"last", P, kLast},
    {u"family", P, kLast},
    {u"surname", P, kLast},
    {u"nachname", P, kLast},
    {u"familienname", P, kLast},
    {u"nom", W, kLast},
    {u"cognome", P, kLast},
    {u"apellido", P, kLast},
    {u"фамилия", S, kLast},
    {u"姓", E, kLast},
    {u"姓氏", S, kLast},
    {u"soyad", P, kLast},
    {u"nazwisko", P, kLast},
    {u"שם משפחה", S, kLast},
    {u"name", W, kName},
    {u"nazwa", W, kName},
    {u"isim", W, kName},
    {u"名前", S, kName},
    {u"名称", S, kName},
    {u"名稱", S, kName},
    {u"שם", W, kName},
};

// A heading as the keywords are matched against it: letters in their base form, case folded,
// every run of other characters one space, with a space at either end (" business fax ").
QString Fold(const QString& text)
{
    // The result of FoldForMatch is cut down to letters and numbers. For example, "Business-Fax
    // #2" becomes " business fax 2 ": the dash becomes one space, and the '#' adds none because a
    // space is already there.
    const QString base = FoldForMatch(text);
    QString out;
    // Each input character adds at most one character, plus the two end spaces, so base.size() + 2
    // is enough.
    out.reserve(base.size() + 2);
    // The leading space lets a WordStart or Word pattern match the first word of the heading.
    out += u' ';
    for (QChar c : base) {
        if (c.isLetterOrNumber())
            out += c;
        else if (!out.endsWith(u' '))
            out += u' ';
    }
    // The trailing space lets a Word or Whole pattern match the last word. Because of it, an empty
    // heading folds to " ".
    if (!out.endsWith(u' '))
        out += u' ';
    return out;
}

// A keyword made ready for matching. The spaces kept around text decide where it may match, and
// whole asks for equality instead of a substring search.
struct Pattern
{
    QString text; // folded, with the spaces its place asks for
    bool whole = false;
    unsigned meaning = 0;
};

const QList<Pattern>& Patterns()
{
    // Built once, on the first call, from the whole table. The initialization of a function-local
    // static is thread-safe in C++.
    static const QList<Pattern> patterns = [] {
        QList<Pattern> list;
        for (const Keyword& k : kKeywords) {
            // Keywords fold like headings, so accents and case match. "file as" becomes " file as
            // ".
            const QString folded = Fold(QString::fromUtf16(k.text)); // " word "
            Pattern p;
            p.meaning = k.meaning;
            switch (k.at) {
            case At::Anywhere:
                // Trimmed of both spaces, so the pattern matches inside a compound word: "fax" is
                // found in " telefax ".
                p.text = folded.trimmed();
                break;
            case At::WordStart:
                // Only the leading space is kept. " tel" matches " telefon " but not " hotel ".
                p.text = folded.chopped(1);
                break;
            case At::Word:
                // Both spaces are kept. " nom " matches a heading with the word nom, but not "
                // nome " or " nombre ".
                p.text = folded;
                break;
            case At::Whole:
                // The pattern must equal the whole folded heading. " 名 " matches a heading that is
                // only that character, and not one where it is part of a longer name.
                p.text = folded;
                p.whole = true;
                break;
            }
            list << p;
        }
        return list;
    }();
    return patterns;
}

// The OR of the bits of every pattern found in the heading, or 0 when none is found. " business
// fax " gives kWork | kFax.
unsigned Meanings(const QString& text)
{
    const QString folded = Fold(text);
    unsigned found = 0;
    for (const Pattern& p : Patterns())
        if ((found & p.meaning) != p.meaning && (p.whole ? folded == p.text : folded.contains(p.text)))
            found |= p.meaning;
    return found;
}

// Work beats home: a fax heading with words of both kinds ranks WorkFax. A fax heading with
// neither ranks PlainFax. Without kFax the result is NoFax, whatever else is set.
FaxRank RankOf(unsigned meanings)
{
    if (!(meanings & kFax))
        return exchange::NoFax;
    return (meanings & kWork)   ? exchange::WorkFax
           : (meanings & kHome) ? exchange::HomeFax
                                : exchange::PlainFax;
}

// N of Google's "Phone N - Type", "Phone N - Label" and "Phone N - Value", and which of them.
bool GooglePhoneColumn(const QString& heading, ColumnMeaning& meaning)
{
    // "phone " is six characters, so a dash at index 7 or later leaves at least one character for
    // N. A heading without " - " gives -1 and is refused here.
    const qsizetype dash = heading.indexOf(QLatin1String(" - "));
    if (dash < 7 || !heading.startsWith(QLatin1String("phone "), Qt::CaseInsensitive))
        return false;
    bool ok = false;
    // "Phone x - Type" fails toInt and falls through to keyword matching. A negative N is refused
    // too, even though toInt accepts "-1".
    const int n = QStringView(heading).sliced(6, dash - 6).toInt(&ok);
    if (!ok || n < 0)
        return false;
    // The part after " - " must be the whole word, in any case. "Phone 2 - Value" gives PhoneValue
    // with PhoneIndex 2.
    const QStringView part = QStringView(heading).sliced(dash + 3);
    if (part.compare(u"type", Qt::CaseInsensitive) == 0 || part.compare(u"label", Qt::CaseInsensitive) == 0)
        meaning.Kind = ColumnKind::PhoneLabel;
    else if (part.compare(u"value", Qt::CaseInsensitive) == 0)
        meaning.Kind = ColumnKind::PhoneValue;
    else
        return false;
    meaning.PhoneIndex = n;
    return true;
}

} // namespace

namespace exchange {

// Google's pattern is tried first, because "Phone 1 - Value" also holds the keyword "phone" and
// would otherwise become a plain Phone column. A heading with no known word keeps Kind Unknown.
ColumnMeaning MeaningOfHeading(const QString& heading)
{
    ColumnMeaning meaning;
    const QString trimmed = heading.trimmed();
    if (GooglePhoneColumn(trimmed, meaning))
        return meaning;
    // "Business Fax" gives Fax with Rank WorkFax. "Company Name" holds both kCompany and kName,
    // and Company comes first in the order.
    const unsigned m = Meanings(trimmed);
    // The first kind in this order wins: "Company Main Phone" is a telephone, "Company Name" a
    // company, "Assistant's Name" no name of the contact.
    const std::pair<unsigned, ColumnKind> order[] = {
        {kFax, ColumnKind::Fax},
        {kPhone, ColumnKind::Phone},
        {kOther, ColumnKind::Other},
        {kCategories, ColumnKind::Categories},
        {kCompany, ColumnKind::Company},
        {kDisplay, ColumnKind::DisplayName},
        {kMiddle, ColumnKind::MiddleName},
        {kFirst, ColumnKind::FirstName},
        {kLast, ColumnKind::LastName},
        {kName, ColumnKind::Name},
        {kWork | kHome, ColumnKind::Other},
    };
    // Only the first entry of the order whose bits meet m counts. The last entry makes a heading
    // that only says "business" or "home" (" business street ") Other instead of Unknown.
    for (const auto& [bits, kind] : order)
        if (m & bits) {
            meaning.Kind = kind;
            break;
        }
    // Since kFax is first in the order, Rank is other than NoFax only when Kind is Fax.
    meaning.Rank = RankOf(m);
    return meaning;
}

// Labels go through the same keywords as headings. "Mobile" sets only kPhone and gives NoFax, and
// "* Home Fax" gives HomeFax.
FaxRank FaxRankOfLabel(const QString& label)
{
    QString text = label.trimmed();
    if (text.startsWith(u'*'))
        text.remove(0, 1); // Google marks the primary number
    return RankOf(Meanings(text));
}

} // namespace exchange
