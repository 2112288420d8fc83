/*
 * Turns the program's arguments into a CommandLine and writes the answer when no game is to start.
 * The table Options feeds the parser, the help text and the wording of parse errors, but
 * ParseCommandLine asks for each option by its name, so a new entry needs its handling there too.
 * ParseCommandLine settles the language first and the outcome after it, and prints nothing. Answer
 * does the printing and gives the exit status, while AnswerBeforeQt lets an unknown option pass so
 * that a later parse can judge it. Translatable texts are kept in Polish and go through Said on
 * their way out.
 */
#include "CommandLine.h"

#include "QtText.h"

#include <QCommandLineParser>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

constexpr int BadUsageStatus = 2;
constexpr qsizetype HelpLineWidth = 79;

const QString ProgramName = QStringLiteral("pelorix");

// The options --help lists, in its order. The value names and descriptions
// are worded when shown.
struct Option {
    // Without dashes, as QCommandLineOption and TakesValue need them; HelpText puts the dashes on.
    QStringList Names;
    const char *ValueName; // nullptr for an option without a value
    const char *Description;
};

const std::array<Option, 5> Options{{
    {{QStringLiteral("h"), QStringLiteral("help")}, nullptr, QT_TRANSLATE_NOOP("CommandLine", "Pokaż tę pomoc.")},
    {{QStringLiteral("v"), QStringLiteral("version")}, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Pokaż wersję programu.")},
    {{QStringLiteral("settings")}, QT_TRANSLATE_NOOP("CommandLine", "plik"),
     QT_TRANSLATE_NOOP("CommandLine", "Trzymaj wyniki w <plik> zamiast w zwykłym miejscu.")},
    {{QStringLiteral("seed")}, QT_TRANSLATE_NOOP("CommandLine", "n"),
     QT_TRANSLATE_NOOP("CommandLine", "Rozdawaj plansze generatora o ziarnie <n> (od 0 do 4294967295) zamiast "
                                      "ziarna wziętego z zegara.")},
    {{QStringLiteral("lang")}, QT_TRANSLATE_NOOP("CommandLine", "kod"),
     QT_TRANSLATE_NOOP("CommandLine", "Graj tym razem w języku <kod>, jednym z: %1. Bez tej opcji gra mówi "
                                      "pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po "
                                      "angielsku.")},
}};
// Picked by position, so --lang has to stay the last entry of Options.
const Option &LangOption = Options.back();

// Not listed: Qt's parser offers them, and players may still type them.
const QStringList OtherHelpNames{QStringLiteral("help-all"), QStringLiteral("?")};

bool TakesValue(const QString &name)
{
    // Names outside the table, such as help-all or an empty one, count as taking no value.
    return std::any_of(Options.begin(), Options.end(),
                       [&](const Option &option) { return option.ValueName && option.Names.contains(name); });
}

// Length and digits are checked first, so the conversion meets no sign or blank and cannot
// overflow 64 bits. 4294967295 passes; 4294967296 has ten digits as well and is stopped only by
// the comparison with the maximum. Leading zeros count towards the length: 0000000007 gives 7, but
// one more zero makes it eleven characters and it is refused.
std::optional<std::uint32_t> SeedFrom(const QString &text)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qulonglong value = text.toULongLong();
    if (value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// Changes a copy that keeps Lang, which Answer needs to word its hint in the same language as the
// reason.
CommandLine Refused(CommandLine command, const QString &why)
{
    command.Result = CommandLine::Outcome::Refuse;
    command.Text = why;
    return command;
}

// The context must match the one in the QT_TRANSLATE_NOOP marks, since Qt files a translation
// under context and source text together.
QString Said(const Translation &words, const char *polish)
{
    return words.Text("CommandLine", polish);
}

QString LanguageCodeList()
{
    QStringList codes;
    for (const Language language : BuiltInLanguages())
        codes << CodeOf(language);
    return codes.join(QStringLiteral(", "));
}

// Takes the element of Options itself: --lang is recognised by address, and a copy of its entry
// would be shown with a bare %1 instead of the language codes.
QString Described(const Translation &words, const Option &option)
{
    const QString description = Said(words, option.Description);
    return &option == &LangOption ? description.arg(LanguageCodeList()) : description;
}

// A word of wide characters runs on without spaces; it may break wherever
// its script's rules allow. Other words break only at their spaces.
QStringList Pieces(const QString &word)
{
    // Plain narrow text has as many columns as UTF-16 units and stays whole. Three wide characters
    // make 6 columns against a size of 3, so such a word goes on to be split.
    if (TerminalColumns(word) == word.size())
        return {word};
    QStringList pieces;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word);
    qsizetype start = 0;
    // The finder starts at 0 and the end of the word is a boundary too, so the pieces put together
    // give the whole word back.
    while (breaks.toNextBoundary() != -1) {
        pieces << word.sliced(start, breaks.position() - start);
        start = breaks.position();
    }
    return pieces;
}

// The description broken into lines that end by HelpLineWidth, each after
// the first indented to the column where it starts.
QString Wrapped(const QString &text, qsizetype indent)
{
    QString wrapped;
    // The caller has already filled the first line up to indent, so no padding is written for it
    // here.
    qsizetype column = indent;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The space belongs before the first piece of a word, and not at the start of a line;
        // further pieces of the same word follow without one.
        qsizetype gap = column > indent ? 1 : 0;
        for (const QString &piece : Pieces(word)) {
            const qsizetype width = TerminalColumns(piece);
            // A line may fill column 79 exactly: at column 70 a piece of 8 fits with its space,
            // one of 9 moves down. The test for column > indent keeps a piece wider than the whole
            // line from leaving an empty line before it; it simply runs over.
            if (column > indent && column + gap + width > HelpLineWidth) {
                wrapped += u'\n' + QString(indent, u' ');
                column = indent;
            } else if (gap > 0) {
                wrapped += u' ';
                ++column;
            }
            wrapped += piece;
            column += width;
            gap = 0;
        }
    }
    return wrapped;
}

// Works in two passes, because the descriptions can be aligned only once the widest head is known.
// With the Polish value names that is "  --settings <plik>" with 19 columns, so descriptions start
// after 21 columns, and "  -h, --help" with its 12 is padded by 9 spaces. Widths are measured
// after translation, as a value name may have wide characters.
QString HelpText(const Translation &words)
{
    std::array<QString, Options.size()> heads;
    qsizetype headWidth = 0;
    for (std::size_t i = 0; i < Options.size(); ++i) {
        QStringList names;
        for (const QString &name : Options[i].Names)
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        heads[i] = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        if (Options[i].ValueName)
            heads[i] += QStringLiteral(" <%1>").arg(Said(words, Options[i].ValueName));
        headWidth = std::max(headWidth, TerminalColumns(heads[i]));
    }
    // The 2 keeps a gap after the widest head, and the padding computed below is therefore never
    // negative.
    const qsizetype indent = headWidth + 2;

    QString text = Said(words, QT_TRANSLATE_NOOP("CommandLine", "Użycie: %1 [opcje]")).arg(ProgramName) + u'\n' +
                   Wrapped(Said(words, QT_TRANSLATE_NOOP("CommandLine",
                                                         "Pelorix: usuwaj grupy stykających się kul jednego koloru.")),
                           0) +
                   QStringLiteral("\n\n") + Said(words, QT_TRANSLATE_NOOP("CommandLine", "Opcje:")) + u'\n';
    for (std::size_t i = 0; i < Options.size(); ++i)
        text += heads[i] + QString(indent - TerminalColumns(heads[i]), u' ') +
                Wrapped(Described(words, Options[i]), indent) + u'\n';
    return text;
}

// The parser's own messages are English only. It fails without an unknown
// option only when an option lacks its value or one without a value is given
// one; the option is the one its message quotes.
QString ParseErrorText(const QCommandLineParser &parser, const Translation &words)
{
    if (!parser.unknownOptionNames().isEmpty())
        return Said(words, QT_TRANSLATE_NOOP("CommandLine", "Nieznana opcja '%1'."))
            .arg(parser.unknownOptionNames().first());
    // Takes what lies between the first and the last quote, so a quote inside the option's own
    // text is kept.
    const QString option = parser.errorText().section(u'\'', 1, -2);
    // Drops the two dashes: '--seed' becomes 'seed', which takes a value, while '-h' leaves an
    // empty name, which takes none. The min keeps sliced within a text shorter than two
    // characters.
    if (TakesValue(option.sliced(std::min<qsizetype>(option.size(), 2))))
        return Said(words, QT_TRANSLATE_NOOP("CommandLine", "Brak wartości po '%1'.")).arg(option);
    return Said(words, QT_TRANSLATE_NOOP("CommandLine", "Opcja '%1' nie przyjmuje wartości.")).arg(option);
}

}

qsizetype TerminalColumns(const QString &text)
{
    // The wide characters of East Asian writing, which a terminal gives two
    // columns: Hangul Jamo, the CJK scripts and punctuation, Hangul
    // syllables, compatibility ideographs and forms, full-width forms.
    static constexpr std::array<std::pair<char32_t, char32_t>, 7> Wide{{{0x1100, 0x115F},
                                                                        {0x2E80, 0xA4CF},
                                                                        {0xAC00, 0xD7A3},
                                                                        {0xF900, 0xFAFF},
                                                                        {0xFE30, 0xFE4F},
                                                                        {0xFF00, 0xFF60},
                                                                        {0xFFE0, 0xFFE6}}};
    // Counted by code points, so a surrogate pair is one character. U+4E2D lies in the second
    // range and adds 2, the letter A adds 1.
    qsizetype columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += std::any_of(Wide.begin(), Wide.end(),
                               [c](const auto &range) { return c >= range.first && c <= range.second; })
                       ? 2
                       : 1;
    return columns;
}

// Serves the parse made before an application object exists, when QCoreApplication::arguments()
// cannot be used yet.
QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The order of the checks is the order of precedence: parse errors, help, version, stray
// arguments, then the values of --lang, --settings and --seed. So --help with a bad seed still
// shows the help, and of several bad values the first in this order is reported.
CommandLine ParseCommandLine(const QStringList &arguments, Language desktopLanguage)
{
    QCommandLineParser parser;
    // The value name given here only tells the parser that a value follows; players see the names
    // that HelpText words.
    for (const Option &option : Options)
        parser.addOption(
            QCommandLineOption(option.Names, QString(), option.ValueName ? QStringLiteral("value") : QString()));
    parser.addOption(QCommandLineOption(OtherHelpNames));
    // Unlike process(), parse() neither prints nor ends the program, which leaves both to the
    // caller.
    const bool parsed = parser.parse(arguments);

    CommandLine command;
    const QString lang = QStringLiteral("lang");
    // Empty both when --lang is absent and when its code is unknown; the check further down tells
    // the two apart by isSet. Looked up before any refusal, so that errors too are worded in the
    // language asked for.
    const std::optional<Language> asked = parser.isSet(lang) ? LanguageNamed(parser.value(lang)) : std::nullopt;
    command.Lang = asked.value_or(desktopLanguage);
    const Translation words(command.Lang);

    if (!parsed) {
        command = Refused(command, ParseErrorText(parser, words));
        // Comes before the help check, so --help beside an option of Qt's own is answered only by
        // the second parse.
        if (!parser.unknownOptionNames().isEmpty())
            command.Result = CommandLine::Outcome::UnknownOption;
        return command;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(OtherHelpNames.first())) {
        command.Result = CommandLine::Outcome::Print;
        command.Text = HelpText(words);
        return command;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        command.Result = CommandLine::Outcome::Print;
        command.Text = QStringLiteral("Pelorix " PELORIX_VERSION "\n");
        return command;
    }
    if (!parser.positionalArguments().isEmpty())
        return Refused(command, Said(words, QT_TRANSLATE_NOOP("CommandLine", "Nieoczekiwany argument '%1'."))
                                    .arg(parser.positionalArguments().first()));
    // Both values go into one arg call, so a "%2" typed by the player is shown as typed and not
    // replaced by the list of codes.
    if (parser.isSet(lang) && !asked)
        return Refused(command, Said(words, QT_TRANSLATE_NOOP("CommandLine",
                                                              "Zła wartość --lang: '%1'; oczekiwany jeden z kodów: "
                                                              "%2."))
                                    .arg(parser.value(lang), LanguageCodeList()));
    const QString settings = QStringLiteral("settings");
    if (parser.isSet(settings)) {
        const QString file = parser.value(settings);
        // The parser accepts "--settings=" as an option with an empty value, so that case has to
        // be caught here.
        if (file.isEmpty())
            return Refused(command, Said(words, QT_TRANSLATE_NOOP("CommandLine", "--settings wymaga nazwy pliku.")));
        command.SettingsFile = ToStdString(file);
    }
    const QString seed = QStringLiteral("seed");
    if (parser.isSet(seed)) {
        const QString text = parser.value(seed);
        command.Seed = SeedFrom(text);
        // With --seed given, an empty Seed means a bad value; without the option it stays empty
        // and main takes the clock.
        if (!command.Seed)
            return Refused(command, Said(words, QT_TRANSLATE_NOOP("CommandLine",
                                                                  "Zła wartość --seed: '%1'; oczekiwana liczba "
                                                                  "całkowita od 0 do 4294967295."))
                                        .arg(text));
    }
    return command;
}

std::optional<int> Answer(const CommandLine &command)
{
    switch (command.Result) {
    case CommandLine::Outcome::Play:
        return std::nullopt;
    case CommandLine::Outcome::Print:
        // fputs adds no line end, so a text to be printed must bring its own, as the help and
        // version texts do.
        std::fputs(command.Text.toUtf8().constData(), stdout);
        return 0;
    case CommandLine::Outcome::Refuse:
    case CommandLine::Outcome::UnknownOption:
        break;
    }
    // Built anew from Lang, so the hint matches the language in which the reason was worded.
    const Translation words(command.Lang);
    const QString message = ProgramName + QStringLiteral(": ") + command.Text + u'\n' +
                            Said(words, QT_TRANSLATE_NOOP("CommandLine", "Spróbuj 'pelorix --help'.")) + u'\n';
    std::fputs(message.toUtf8().constData(), stderr);
    return BadUsageStatus;
}

std::optional<int> AnswerBeforeQt(const CommandLine &command)
{
    // Gives the same result as for Play, so the start goes on until Answer sees the second parse.
    if (command.Result == CommandLine::Outcome::UnknownOption)
        return std::nullopt;
    return Answer(command);
}
