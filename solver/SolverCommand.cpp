/*
 * Turns the program's arguments into a SolverCommand, or into a text that says why they were
 * refused. The layout and the seed come first by position, then options in pairs of name and
 * value, in either order. The first mistake ends the parsing, so later arguments are not looked
 * at. Ok is set only at the end, after every argument has passed.
 */
#include "SolverCommand.h"

#include <charconv>
#include <cmath>

const char *const SolverUsage = "usage: pelorix-solver LAYOUT SEED [--seconds S | --nodes N] [--threads T]\n"
                                "  LAYOUT  columns x rows x colours, e.g. 15x15x4 (up to 30x30x6)\n"
                                "  SEED    the game's seed (0..4294967295); the board is its first deal\n"
                                "  --seconds S  search for at most S seconds (default 5)\n"
                                "  --nodes N    search exactly N nodes; with the same T, the same line on\n"
                                "               every machine\n"
                                "  --threads T  search on T threads (1..256; default one per core)\n";

namespace {

// The whole text as one number, nothing before or after it.
template <typename Number>
bool ParseNumber(const std::string &text, Number &out)
{
    const char *end = text.data() + text.size();
    // from_chars takes no leading blank or plus sign and reports a number too large for the type
    // as an error. It stops at the first character it can't use, so "12x" leaves last short of
    // end.
    const auto [last, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc{} && last == end;
}

bool ParseDimension(const std::string &text, int max, int &out)
{
    return ParseNumber(text, out) && out >= 1 && out <= max;
}

bool ParseLayout(const std::string &text, SolverCommand &command)
{
    const auto first = text.find('x');
    // Without a first x the search must not go on: npos + 1 wraps to 0. In "15x15x4" the marks are
    // at 2 and 5. A further x stays in the colours' text and is refused there.
    const auto second = first == std::string::npos ? first : text.find('x', first + 1);
    if (second == std::string::npos)
        return false;
    return ParseDimension(text.substr(0, first), MaxBoardSize, command.Width) &&
           ParseDimension(text.substr(first + 1, second - first - 1), MaxBoardSize, command.Height) &&
           ParseDimension(text.substr(second + 1), MaxColors, command.Colors);
}

// A week is more than any search needs, and keeps the deadline far from the
// clock's limits.
constexpr double MaxSeconds = 7 * 24 * 3600;

constexpr int MaxThreads = 256;

bool ParseSeconds(const std::string &text, std::chrono::steady_clock::duration &out)
{
    double seconds = 0;
    // from_chars also reads "inf" and "nan" as a double, so those are turned away here.
    if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds <= 0 || seconds > MaxSeconds)
        return false;
    out = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    // A tiny positive time can round down to zero ticks of the clock, which would be no time at
    // all.
    return out.count() > 0;
}

ParsedCommand Refuse(std::string why)
{
    ParsedCommand parsed;
    parsed.Error = std::move(why);
    return parsed;
}

}

ParsedCommand ParseSolverCommand(const std::vector<std::string> &args)
{
    ParsedCommand parsed;
    SolverCommand &command = parsed.Command;
    // Two, four or six arguments pass, so the loop below can read args[i + 1] without a check of
    // its own.
    if (args.size() < 2 || args.size() > 6 || args.size() % 2 != 0)
        return Refuse("expected a layout, a seed, at most one limit and a thread count");
    if (!ParseLayout(args[0], command))
        return Refuse("bad layout '" + args[0] + "': expected e.g. 15x15x4, up to 30x30x6");
    if (!ParseNumber(args[1], command.Seed))
        return Refuse("bad seed '" + args[1] + "': expected a whole number 0..4294967295");

    command.Limits.Nodes = 0;
    command.Limits.WallClock = std::chrono::seconds(5);
    // Zero means that no thread count was given. As accepted counts start at 1, it also shows
    // whether --threads came before, and a second one falls through to the refusal at the end.
    command.Limits.Threads = 0;
    bool limited = false;
    for (std::size_t i = 2; i < args.size(); i += 2) {
        const std::string &option = args[i];
        const std::string &value = args[i + 1];
        if (option == "--seconds" || option == "--nodes") {
            if (limited)
                return Refuse("expected at most one of --seconds and --nodes");
            limited = true;
        }
        if (option == "--seconds") {
            if (!ParseSeconds(value, command.Limits.WallClock))
                return Refuse("bad --seconds '" + value + "': expected a positive number of seconds");
        } else if (option == "--nodes") {
            if (!ParseNumber(value, command.Limits.Nodes) || command.Limits.Nodes == 0)
                return Refuse("bad --nodes '" + value + "': expected a positive whole number");
            // A node count replaces the default five seconds with a week, so the clock does not
            // cut the count short.
            command.Limits.WallClock = std::chrono::hours(24 * 7);
        } else if (option == "--threads" && command.Limits.Threads == 0) {
            if (!ParseNumber(value, command.Limits.Threads) || command.Limits.Threads < 1 ||
                command.Limits.Threads > MaxThreads)
                return Refuse("bad --threads '" + value + "': expected a whole number 1..256");
        } else {
            return Refuse("unknown or repeated option '" + option + "'");
        }
    }
    parsed.Ok = true;
    return parsed;
}
