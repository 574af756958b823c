// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemLanguage.h"

#include <QStringList>
#include <cstdlib>
#include <initializer_list>

namespace platform {
namespace {

// Maps POSIX locale names, and the locale variables of the environment, to numeric language ids
// through the kLocales table. LangIdFromLocaleName strips codeset and modifier, normalises case
// and separators, then tries the most specific candidate first and the language alone last.
// LangIdOfFirstSet chooses which variable's value to map, and the two public callers differ only
// in the middle variable they consult. A name that matches no entry, as well as "C", "POSIX" and
// an empty name, yields 0x0409, the same id the en_US and en entries carry.
struct LocaleId
{
    const char* name; // language, or language_COUNTRY
    // Several names may share one id, e.g. "he" and "iw", or "zh_CN" and "zh".
    unsigned id;
};

// Language and country pairs first, then the language alone as the fallback of its family.
constexpr LocaleId kLocales[] = {
    {"zh_CN", 0x0804}, {"zh_SG", 0x1004}, {"zh_TW", 0x0404},    {"zh_HK", 0x0C04}, {"zh_MO", 0x1404},
    {"en_US", 0x0409}, {"en_GB", 0x0809}, {"en_AU", 0x0C09},    {"en_CA", 0x1009}, {"en_NZ", 0x1409},
    {"en_IE", 0x1809}, {"en_ZA", 0x1C09}, {"en_JM", 0x2009},    {"en_BZ", 0x2809}, {"en_TT", 0x2C09},
    {"en_ZW", 0x3009}, {"en_PH", 0x3409}, {"en_IN", 0x4009},    {"en_MY", 0x4409}, {"en_SG", 0x4809},
    {"de_DE", 0x0407}, {"de_CH", 0x0807}, {"de_AT", 0x0C07},    {"de_LU", 0x1007}, {"de_LI", 0x1407},
    {"fr_FR", 0x040C}, {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C},    {"fr_CH", 0x100C}, {"fr_LU", 0x140C},
    {"fr_MC", 0x180C}, {"it_IT", 0x0410}, {"it_CH", 0x0810},    {"es_ES", 0x0C0A}, {"es_MX", 0x080A},
    {"es_GT", 0x100A}, {"es_CR", 0x140A}, {"es_PA", 0x180A},    {"es_DO", 0x1C0A}, {"es_VE", 0x200A},
    {"es_CO", 0x240A}, {"es_PE", 0x280A}, {"es_AR", 0x2C0A},    {"es_EC", 0x300A}, {"es_CL", 0x340A},
    {"es_UY", 0x380A}, {"es_PY", 0x3C0A}, {"es_BO", 0x400A},    {"es_SV", 0x440A}, {"es_HN", 0x480A},
    {"es_NI", 0x4C0A}, {"es_PR", 0x500A}, {"es_US", 0x540A},    {"ar_SA", 0x0401}, {"ar_IQ", 0x0801},
    {"ar_EG", 0x0C01}, {"ar_LY", 0x1001}, {"ar_DZ", 0x1401},    {"ar_MA", 0x1801}, {"ar_TN", 0x1C01},
    {"ar_OM", 0x2001}, {"ar_YE", 0x2401}, {"ar_SY", 0x2801},    {"ar_JO", 0x2C01}, {"ar_LB", 0x3001},
    {"ar_KW", 0x3401}, {"ar_AE", 0x3801}, {"ar_BH", 0x3C01},    {"ar_QA", 0x4001}, {"nb_NO", 0x0414},
    {"nn_NO", 0x0814}, {"sv_SE", 0x041D}, {"sv_FI", 0x081D},    {"pt_BR", 0x0416}, {"pt_PT", 0x0816},
    {"nl_NL", 0x0413}, {"nl_BE", 0x0813}, {"zh", 0x0804},       {"en", 0x0409},    {"de", 0x0407},
    {"fr", 0x040C},    {"it", 0x0410},    {"es", 0x0C0A},       {"ru", 0x0419},    {"ja", 0x0411},
    {"he", 0x040D},    {"iw", 0x040D},    {"tr", 0x041F},       {"pl", 0x0415},    {"ar", 0x0401},
    {"nb", 0x0414},    {"no", 0x0414},    {"nn", 0x0814},       {"sv", 0x041D},    {"pt", 0x0816},
    {"nl", 0x0413},    {"ko", 0x0412},    {"cs", 0x0405},       {"da", 0x0406},    {"el", 0x0408},
    {"fi", 0x040B},    {"hu", 0x040E},    {"uk", 0x0422},       {"bg", 0x0402},    {"ca", 0x0403},
    {"sk", 0x041B},    {"sl", 0x0424},    {"hr", 0x041A},       {"ro", 0x0418},    {"sq", 0x041C},
    {"bs", 0x141A},    {"sr", 0x281A},    {"sr@latin", 0x241A}, {"be", 0x0423},    {"mk", 0x042F},
    {"kk", 0x043F},    {"ky", 0x0440},    {"tg", 0x0428},       {"tt", 0x0444},    {"mn", 0x0450},
    {"ba", 0x046D},    {"sah", 0x0485},   {"tk", 0x0442},       {"uz", 0x0443},    {"uz@cyrillic", 0x0843},
    {"az", 0x042C},    {"et", 0x0425},    {"lv", 0x0426},       {"lt", 0x0427},    {"vi", 0x042A},
    {"th", 0x041E},    {"fa", 0x0429},    {"ur", 0x0420},       {"ug", 0x0480},    {"ckb", 0x0492},
    {"is", 0x040F},    {"eu", 0x042D},    {"gl", 0x0456},       {"af", 0x0436},    {"id", 0x0421},
    {"ms", 0x043E},    {"ga", 0x083C},    {"cy", 0x0452},
};

} // namespace

// Example: "de_CH.UTF-8" gives name "de_CH", candidates de_CH then de, and de_CH matches first
// with 0x0807.
unsigned LangIdFromLocaleName(const QString& locale)
{
    // language[_COUNTRY][.codeset][@modifier]; the modifier tells the script ("sr_RS@latin").
    QString name = locale.section(QLatin1Char('@'), 0, 0);
    // The modifier loses any codeset of its own and is lowered: "sr_RS@Latin" gives "latin".
    const QString modifier = locale.section(QLatin1Char('@'), 1).section(QLatin1Char('.'), 0, 0).toLower();
    name = name.section(QLatin1Char('.'), 0, 0);
    // Only exact "C" and "POSIX" are caught here; "c" reaches the table, matches nothing and ends
    // at the same 0x0409.
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return 0x0409;
    // Accepts "pt-BR" as "pt_BR".
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    // Upper-cased to match the table, so "pt_br" finds "pt_BR"; any part after a second '_' is
    // ignored.
    const QString country = name.section(QLatin1Char('_'), 1, 1).toUpper();
    const QString full = country.isEmpty() ? language : language + QLatin1Char('_') + country;
    QStringList candidates;
    // "sr_RS@latin" tries sr_RS@latin, sr@latin, sr_RS, sr; sr@latin is in the table, so 0x241A
    // wins over sr's 0x281A.
    if (!modifier.isEmpty())
        candidates << full + QLatin1Char('@') + modifier << language + QLatin1Char('@') + modifier;
    candidates << full << language;
    // Candidate order decides, not table order: every table entry is checked for one candidate
    // before the next is tried.
    for (const QString& candidate : candidates)
        for (const auto& l : kLocales)
            if (candidate == QLatin1String(l.name))
                return l.id;
    return 0x0409;
}

namespace {

// The language id of the first of the variables that is set and not empty.
unsigned LangIdOfFirstSet(std::initializer_list<const char*> variables)
{
    // Tried in the given order; an empty value counts as unset, so LC_ALL="" falls through to the
    // next variable.
    for (const char* var : variables) {
        const char* v = std::getenv(var);
        // Only the first set variable is mapped: an unknown locale there gives 0x0409 without
        // consulting the later variables.
        if (v && *v)
            return LangIdFromLocaleName(QString::fromLocal8Bit(v));
    }
    return 0x0409;
}

} // namespace

unsigned SystemDefaultLangId()
{
    return LangIdOfFirstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
}

unsigned CharacterLangId()
{
    return LangIdOfFirstSet({"LC_ALL", "LC_CTYPE", "LANG"});
}

} // namespace platform
